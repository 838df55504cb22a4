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
