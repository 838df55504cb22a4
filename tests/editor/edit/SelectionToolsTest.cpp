// The Selection submenu's transformations on texts with either line break:
// what each makes of a selection and the status text it reports.
#include "editor/edit/SelectionTools.h"

#include <gtest/gtest.h>

namespace {

// Runs each selection tool on a small text and compares the three things it answers: whether to
// replace the selection, the new text and the status message. A ToolCase is one row of the table
// further down; the parameterized test hands its tool, selection and line break to
// RunSelectionTool and checks the answer against the rest of the row. No window or document is
// involved. A separate test covers LineBreakOf, which finds the kind of line break a text uses.
struct ToolCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores only.
    const char *name;
    SelectionTool tool;
    std::u16string lineBreak;
    std::u16string selected;
    // False means the selection stays as it is; result is then not compared and the rows leave it
    // empty.
    bool replace;
    std::u16string result;
    std::u16string message;
};

class SelectionTools : public ::testing::TestWithParam<ToolCase> {};

TEST_P(SelectionTools, TransformTheSelectionAndTellWhatHappened)
{
    const ToolCase &c = GetParam();
    const SelectionToolResult r = RunSelectionTool(c.tool, c.selected, c.lineBreak);
    EXPECT_EQ(r.replace, c.replace);
    if (c.replace) {
        EXPECT_EQ(r.text, c.result);
    }
    EXPECT_EQ(r.message, c.message);
}

// Some rows pin down less obvious rules. RemoveDoubleLineBreaks makes a single pass: three breaks
// in a row become two, not one. RemoveDuplicateLines drops the second x but keeps repeated blank
// lines. Sorting by case puts B and C before a, and a selection without a final break gets none.
// Messages count what really changed: Lowercase turns AbC into abc and reports 2, while
// ToReferences counts the CR and the LF one by one, so 3 with the accented letter. RemoveTags does
// not end a tag at a ">" inside a quoted attribute.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionTools,
    ::testing::Values(
        ToolCase{"SortCaseSensitive", SelectionTool::SortCaseAscending, u"\r\n", u"B\r\na\r\nC\r\n", true,
                 u"B\r\nC\r\na\r\n", u"3 lines sorted."},
        ToolCase{"SortIgnoringCase", SelectionTool::SortNoCaseAscending, u"\r\n", u"B\r\na\r\nC\r\n", true,
                 u"a\r\nB\r\nC\r\n", u"3 lines sorted."},
        ToolCase{"SortKeepsLfLineEnds", SelectionTool::SortCaseDescending, u"\n", u"a\nc\nb", true, u"c\nb\na",
                 u"3 lines sorted."},
        ToolCase{"BlankLinesCrLf", SelectionTool::RemoveAllBlankLines, u"\r\n", u"a\r\n\r\n\r\nb", true, u"a\r\nb",
                 u"2 blank lines removed."},
        ToolCase{"BlankLinesLf", SelectionTool::RemoveAllBlankLines, u"\n", u"a\n\n\nb", true, u"a\nb",
                 u"2 blank lines removed."},
        ToolCase{"DoubleLineBreaksOnePass", SelectionTool::RemoveDoubleLineBreaks, u"\r\n", u"a\r\n\r\n\r\nb", true,
                 u"a\r\n\r\nb", u"1 blank line removed."},
        ToolCase{"DoubleLineBreaksLf", SelectionTool::RemoveDoubleLineBreaks, u"\n", u"a\n\n\nb", true, u"a\n\nb",
                 u"1 blank line removed."},
        ToolCase{"NoBlankLines", SelectionTool::RemoveAllBlankLines, u"\n", u"a\nb", false, u"",
                 u"No blank lines removed."},
        ToolCase{"DuplicateNonEmptyLines", SelectionTool::RemoveDuplicateLines, u"\n", u"x\n\nx\n\ny", true,
                 u"x\n\n\ny", u"1 duplicate line removed."},
        ToolCase{"DuplicatesKeepCrLf", SelectionTool::RemoveDuplicateLines, u"\r\n", u"x\r\ny\r\nx\r\n", true,
                 u"x\r\ny\r\n", u"1 duplicate line removed."},
        ToolCase{"LineEndsKeepTheirBreaks", SelectionTool::WhitespaceAtLineEnds, u"\n", u"a  \n\t\nb \t", true,
                 u"a\n\nb", u"Whitespace characters removed."},
        ToolCase{"LineEndsKeepCrLf", SelectionTool::WhitespaceAtLineEnds, u"\r\n", u"a \r\n \r\nb", true,
                 u"a\r\n\r\nb", u"Whitespace characters removed."},
        ToolCase{"LineEndsUnchanged", SelectionTool::WhitespaceAtLineEnds, u"\n", u"a\nb", false, u"",
                 u"No lines changed."},
        ToolCase{"References", SelectionTool::ToReferences, u"\r\n", u"\u00e9\r\n", true, u"&#233;&#13;&#10;",
                 u"3 characters were changed to character references."},
        ToolCase{"Entities", SelectionTool::ToEntities, u"\n", u"a<b & \"c\"", true, u"a&lt;b &amp; \"c\"",
                 u"2 characters changed to entities."},
        ToolCase{"CapitalizedAlready", SelectionTool::Capitalize, u"\n", u"Hello World", false, u"",
                 u"No characters were changed."},
        ToolCase{"Lowercase", SelectionTool::Lowercase, u"\n", u"AbC", true, u"abc",
                 u"2 characters changed to lowercase."},
        ToolCase{"ReferencesBack", SelectionTool::ReferencesToChars, u"\n", u"&amp;&#65;", true, u"&A",
                 u"2 character references were changed to characters."},
        ToolCase{"Tags", SelectionTool::RemoveTags, u"\n", u"<b title=\"a>b\">x</b>", true, u"x", u"2 tags removed."}),
    [](const ::testing::TestParamInfo<ToolCase> &info) { return std::string(info.param.name); });

// Only the first break counts, even in a text that mixes both kinds. The second argument is the
// answer for a text without any break.
TEST(LineBreaks, TheFirstBreakOfATextTellsItsKind)
{
    EXPECT_EQ(LineBreakOf(u"a\r\nb\nc", u"\n"), u"\r\n");
    EXPECT_EQ(LineBreakOf(u"a\nb\r\n", u"\r\n"), u"\n");
    EXPECT_EQ(LineBreakOf(u"ab", u"\r\n"), u"\r\n");
}

}
