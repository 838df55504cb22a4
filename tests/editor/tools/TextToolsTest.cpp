// The engine's text tools on the current document: one new version with
// the old one kept for Undo Last Major Change, the edit control's own undo
// empty, and what the status bar says.
#include "editor/document/DocumentText.h"
#include "editor/tools/TextTools.h"
#include "editor/view/EditDocument.h"
#include "tests/editor/tabs/TabsTestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QLabel>

namespace {

using TextToolsTest = TabsFixture;

std::string textOf(fileinfoclass &document)
{
    return document.Text().host().text().toStdString();
}

std::string statusText(TZELQEForm &form)
{
    return form.StatusTextStatusBarLabel->text().toStdString();
}

TEST_F(TextToolsTest, LowerCasingMakesANewVersionWhoseUndoCopyKeepsTextAndCodePageAndQuotingCountsValues)
{
    write("upper.html", "<P CLASS=\"a\">caf\xE9</P>\n");
    startEditor();
    ASSERT_EQ(AddNewFileTab(*form, file("upper.html").u16string().c_str(), 1252, 0), 0);
    fileinfoclass *before = current();
    ASSERT_EQ(before->currentCodePage, 1252);
    ASSERT_EQ(RunToolOnDocument(form.get(), ToolLowercase, ToolReplaceText), 0) << statusText(*form);
    fileinfoclass *after = current();
    ASSERT_NE(after, before);
    EXPECT_EQ(textOf(*after), "<p class=\"a\">caf\xC3\xA9</p>");
    EXPECT_TRUE(after->IsModified());
    EXPECT_EQ(after->currentCodePage, 1252);
    EXPECT_FALSE(after->Text().host().isUndoAvailable());
    ASSERT_EQ(after->undoCopy.get(), before);
    EXPECT_EQ(textOf(*before).substr(0, 14), "<P CLASS=\"a\">c");
    EXPECT_EQ(before->currentCodePage, 1252);
    EXPECT_EQ(GetDocumentOfTab(&tabs(), 0), after);
    EXPECT_NE(statusText(*form).find("processing completed successfully."), std::string::npos) << statusText(*form);

    // Lower case already: nothing changes, the same document stays.
    ASSERT_EQ(RunToolOnDocument(form.get(), ToolLowercase, ToolReplaceText), 0);
    EXPECT_EQ(current(), after);
    EXPECT_NE(statusText(*form).find(" did not change anything."), std::string::npos) << statusText(*form);
    EXPECT_EQ(current()->undoCopy.get(), before);

    // Quoting counts the values, in the singular for one. (One editor run:
    // the engine library keeps its configuration for the process.)
    write("one.html", "<p class=a>x</p>\n");
    write("three.html", "<p class=a id=b title=c>x</p>\n");
    ASSERT_EQ(open(file("one.html")), 0);
    ASSERT_EQ(RunToolOnDocument(form.get(), ToolQuote, ToolReplaceText), 0);
    EXPECT_EQ(statusText(*form), "1 attribute value quoted.");
    EXPECT_EQ(textOf(*current()), "<p class=\"a\">x</p>");
    ASSERT_EQ(open(file("three.html")), 0);
    ASSERT_EQ(RunToolOnDocument(form.get(), ToolQuote, ToolReplaceText), 0);
    EXPECT_EQ(statusText(*form), "3 attribute values quoted.");
}

}

namespace {

TEST_F(TextToolsTest, ToolsRunOnAnyTextAndOnAFileFromDiskWhichTheyRewrite)
{
    startEditor();
    fileinfoclass *open = current();
    const std::u16string openText = open->Text().text();

    // Any edit document's text: replaced in one step the control cannot undo.
    fileinfoclass loose(nullptr);
    loose.Text().setText(u"<P ID=\"x\">One</P>\r\n<BR>\r\n");
    ASSERT_EQ(RunJobOnDocumentText(form.get(), loose.Text(), nullptr, ToolLowercase), 0);
    EXPECT_EQ(loose.Text().text(), u"<p id=\"x\">One</p>\r\n<br>");
    EXPECT_FALSE(loose.Text().host().isUndoAvailable());

    // A file from disk: read in its own encoding and rewritten; the open
    // document is never touched.
    write("disk.html", "<P>caf\xe9</P>\n");
    const std::u16string disk = file("disk.html").u16string();
    EXPECT_EQ(RunToolOnDocument(form.get(), ToolLowercase, ToolFromDisk | ToolQuiet, disk.c_str()), 0);
    EXPECT_EQ(readFileText(file("disk.html")), "<p>caf\xe9</p>\r\n");
    EXPECT_EQ(current(), open);
    EXPECT_EQ(current()->Text().text(), openText);
    // A file that is not there fails, and writes nothing.
    EXPECT_LT(RunToolOnDocument(form.get(), ToolLowercase, ToolFromDisk | ToolQuiet,
                                file("missing.html").u16string().c_str()),
              0);
    EXPECT_FALSE(std::filesystem::exists(file("missing.html")));
}

TEST_F(TextToolsTest, CaseToolsKeepTheCaretAndTopLineWhileRemovingTagsDoesNot)
{
    std::string page;
    for (int i = 0; i < 80; ++i)
        page += "<P>Line " + std::to_string(i) + "</P>\n";
    write("long.html", page);
    startEditor();
    ASSERT_EQ(open(file("long.html")), 0);
    QsciScintilla *view = form->CurrentEditView;
    ASSERT_NE(view, nullptr);
    view->setFirstVisibleLine(30);
    view->setCursorPosition(40, 5);
    for (int type : {ToolLowercase, ToolUppercase}) {
        ASSERT_EQ(RunToolOnDocument(form.get(), type, ToolReplaceText | ToolQuiet), 0) << type;
        int line = -1, column = -1;
        view->getCursorPosition(&line, &column);
        EXPECT_EQ(line, 40) << type;
        EXPECT_EQ(column, 5) << type;
        EXPECT_EQ(view->firstVisibleLine(), 30) << type;
    }
    ASSERT_EQ(RunToolOnDocument(form.get(), ToolRemoveTags, ToolReplaceText | ToolQuiet), 0);
    int line = -1, column = -1;
    view->getCursorPosition(&line, &column);
    EXPECT_NE(line, 40);
    EXPECT_EQ(current()->Text().text().find(u"<"), std::u16string::npos);
}

}
