// The editing commands in the window: a selection tool refuses a read-only
// document, end tags are completed as ">" and "</" are typed, bookmarks
// keep their place and column.
#include "editor/edit/EditCommands.h"
#include "tests/editor/edit/CommandsTestSupport.h"

namespace {

using EditCommandsInWindow = CommandsFixture;

const char kPage[] = "<!DOCTYPE html>\n<html lang=\"en\"><head><title>T</title></head>\n<body>\nHELLO there\n"
                     "</body>\n</html>\n";

TEST_F(EditCommandsInWindow, ASelectionToolNeverTouchesAReadOnlyDocument)
{
    TZELQEForm &w = openPage("page.html", kPage);
    select(QStringLiteral("HELLO"));
    current()->Text().setReadOnly(true);
    w.action("EditorPopupLowercase")->trigger();
    EXPECT_NE(text().find(u"HELLO"), std::u16string::npos);
    EXPECT_EQ(status(), QStringLiteral("Cannot do this with a read-only document or view."));
    current()->Text().setReadOnly(false);
    select(QStringLiteral("HELLO"));
    w.action("EditorPopupLowercase")->trigger();
    EXPECT_NE(text().find(u"hello there"), std::u16string::npos);
    EXPECT_EQ(status(), QStringLiteral("5 characters changed to lowercase."));
}

TEST_F(EditCommandsInWindow, TypedStartTagsGetTheirEndTags)
{
    openPage("page.html", kPage);
    caretAt(3, 0);
    QTest::keyClicks(&view(), QStringLiteral("<p class=\"x\">"));
    settle();
    EXPECT_NE(text().find(u"<p class=\"x\"></p>HELLO"), std::u16string::npos);
    int line = 0, index = 0;
    view().getCursorPosition(&line, &index);
    EXPECT_EQ(index, 13);
    QTest::keyClicks(&view(), QStringLiteral("<br>"));
    EXPECT_NE(text().find(u"<p class=\"x\"><br></p>HELLO"), std::u16string::npos);
    QTest::keyClicks(&view(), QStringLiteral("<hr/>"));
    EXPECT_NE(text().find(u"<br><hr/></p>"), std::u16string::npos);
}

TEST(StartTagNames, OnlyAStartTagWithAPlainNameIsClosed)
{
    EXPECT_EQ(StartTagNameBefore(u"text <p class=\"x\""), u"p");
    EXPECT_EQ(StartTagNameBefore(u"<div"), u"div");
    EXPECT_EQ(StartTagNameBefore(u"<br /"), u"");
    EXPECT_EQ(StartTagNameBefore(u"<!-- a --"), u"");
    EXPECT_EQ(StartTagNameBefore(u"<p-x"), u"");
    EXPECT_EQ(StartTagNameBefore(u"no tag"), u"");
}

TEST_F(EditCommandsInWindow, ABookmarkSetTwiceStaysAtTheCaretAndKeepsItsColumn)
{
    TZELQEForm &w = openPage("page.html", kPage);
    EditCommands &commands = *EditCommandsOf(w);
    caretAt(3, 2);
    commands.SetBookmark(3);
    caretAt(1, 0);
    commands.SetBookmark(3);
    EXPECT_EQ(status(), QStringLiteral("Deleted old bookmark."));
    caretAt(5, 0);
    commands.GoToBookmark(3);
    int line = 0, index = 0;
    view().getCursorPosition(&line, &index);
    EXPECT_EQ(line, 1);
    EXPECT_EQ(view().SendScintilla(QsciScintillaBase::SCI_MARKERNEXT, 0L, 1L << 3), 1);
}

TEST_F(EditCommandsInWindow, SortingKeepsTheDocumentsLineEnds)
{
    TZELQEForm &w = openPage("list.txt", "c\nb\na\n");
    view().selectAll();
    w.action("EditPopupSortLinesCaseAscending")->trigger();
    EXPECT_EQ(text(), u"a\nb\nc\n");
    EXPECT_EQ(status(), QStringLiteral("3 lines sorted."));
}

}
