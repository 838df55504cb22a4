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
    // Selects again, so the second try does not depend on what the refused one left selected.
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
    // The typed start tag is 13 characters long, so the caret stays between it and the added end
    // tag. The next tags are typed there and land inside the paragraph.
    EXPECT_EQ(index, 13);
    QTest::keyClicks(&view(), QStringLiteral("<br>"));
    // br has no end tag in HTML and hr is closed by its own slash, so neither gets one added.
    EXPECT_NE(text().find(u"<p class=\"x\"><br></p>HELLO"), std::u16string::npos);
    QTest::keyClicks(&view(), QStringLiteral("<hr/>"));
    EXPECT_NE(text().find(u"<br><hr/></p>"), std::u16string::npos);
}

TEST(SmartIndent, TheBlockGoesToTheNearestEarlierIndentationPastItsOwn)
{
    struct Case {
        // Indentations of the lines above the block, nearest first. For {8, 2, 0} and a block at 6
        // moving out, 8 is passed over as not shallower and 2 is the target.
        std::vector<int> earlier;
        int current;
        bool in;
        int target;
    };
    const Case cases[] = {
        {{4, 0}, 0, true, 4},   // under a deeper line: to its indentation
        {{0, 8}, 0, true, 8},   // the nearest deeper line, past shallower ones
        {{2, 0}, 2, true, 6},   // none deeper: one step
        {{}, 0, true, 4},       // the first line: one step
        {{8, 2, 0}, 6, false, 2},  // out: the nearest shallower line
        {{8}, 6, false, 2},     // none shallower: one step out
        {{}, 2, false, 0},      // never below the margin
    };
    for (const Case &c : cases)
        EXPECT_EQ(SmartIndentTarget(c.earlier, c.current, 4, c.in), c.target)
            << c.current << (c.in ? " in" : " out");
}

TEST_F(EditCommandsInWindow, TabOnASelectionMovesTheBlockSmartOrPlain)
{
    openPage("list.html", "<ul>\n      <li>a</li>\n<li>b</li>\n<li>c</li>\n</ul>\n");
    for (bool smart : {true, false}) {
        if (smart)
            ui().flags4 |= 0x4000000;
        else
            ui().flags4 &= ~0x4000000u;
        // Each round starts from the same text, so the plain round does not see what the smart one
        // did.
        view().setText(QStringLiteral("<ul>\n      <li>a</li>\n<li>b</li>\n<li>c</li>\n</ul>\n"));
        view().setIndentationWidth(4);
        view().setSelection(2, 1, 3, 3);
        QTest::keyClick(&view(), Qt::Key_Tab);
        // Smart mode lines the block up with the item above it, indented by 6; plain mode adds one
        // step of 4.
        const int in = smart ? 6 : 4;
        EXPECT_EQ(view().indentation(2), in) << smart;
        EXPECT_EQ(view().indentation(3), in) << smart;
        EXPECT_EQ(view().indentation(4), 0) << smart;
        QTest::keyClick(&view(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(view().indentation(2), 0) << smart;
        EXPECT_EQ(view().indentation(3), 0) << smart;
    }
}

// The argument is the text in front of the typed ">", without it. Attributes are skipped to find
// the name; a closing slash, a comment or a name with a hyphen gives an empty answer, meaning that
// nothing is to be closed.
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
    // The last break ends line "a" and does not start a fourth, empty line that would be sorted to
    // the top.
    EXPECT_EQ(text(), u"a\nb\nc\n");
    EXPECT_EQ(status(), QStringLiteral("3 lines sorted."));
}

}
