// Numbered programs 81, 84 to 88, 91 and 92 over the element just closed:
// what a picture holds, a select's selected and placeholder options, the
// controls of a label, the groups of a dl, the summary of details, the
// caption of a figure, the text of a time without datetime, and the grid
// of a table's cells.
#include "ProgramTestSupport.h"

namespace {

// Builds small documents from tokens, runs a numbered program as the last element closes and
// compares what it files. A token starting with "/" is an end tag, one starting with "#" is text,
// and the others are start tags with their attributes. Most tests go through checkCases() and
// errorLines(), which compare the lines of the errors; the table test compares message texts
// through tableFindings(), and the time test counts messages. Each document gets its own Programs
// object, so no finding carries over to the next.
std::vector<std::string> tableFindings(std::initializer_list<std::u16string> tokens)
{
    Programs p;
    p.engine.docType = kHtml5;
    p.engine.build(tokens);
    p.runs(u"92", PROGRAM_TAG_NAME_CLOSE);
    return p.texts();
}

// The lines (each token stands on its own line, from 1) at which the
// program files an error when the last element of the tokens closes.
std::vector<int> errorLines(const char16_t *program, std::initializer_list<std::u16string> tokens)
{
    Programs p;
    p.engine.docType = kHtml5;
    // The document type must be set before this, and the program runs last, on the finished tree.
    p.engine.build(tokens);
    p.runs(program, PROGRAM_TAG_NAME_CLOSE);
    std::vector<int> lines;
    for (const auto &m : p.engine.filed()) {
        // A message of another type fails the test but its line is still collected, so the
        // comparison of lines shows it too.
        EXPECT_EQ(m.type, MSGTYPE_ERROR) << m.text;
        lines.push_back(m.line);
    }
    return lines;
}

// An initializer_list does not own its strings. They live as long as the list written in the
// checkCases() call, so a case must not be kept beyond it.
struct ContentCase {
    const char16_t *program;
    std::initializer_list<std::u16string> tokens;
    std::vector<int> lines;
};

// The row in a failure message counts from 0 in the order of the list, since the cases carry no
// names.
void checkCases(std::initializer_list<ContentCase> cases)
{
    int row = 0;
    for (const ContentCase &c : cases) {
        EXPECT_EQ(errorLines(c.program, c.tokens), c.lines) << "case " << row;
        ++row;
    }
}

}

TEST(ContentModelPrograms, APictureHoldsSourcesThenOneImg)
{
    checkCases({
        {u"81", {u"picture", u"source srcset=a.png media=(min-width:9em)", u"script", u"/script", u"img src=b.png",
                 u"/picture"}, {}},
        // A source without media or type always matches: only the img
        // without srcset may follow it.
        {u"81", {u"picture", u"source srcset=a.png", u"img src=b.png", u"/picture"}, {}},
        {u"81", {u"picture", u"source srcset=a.png", u"source srcset=b.png type=image/webp", u"img src=c.png",
                 u"/picture"}, {2}},
        {u"81", {u"picture", u"source srcset=a.png", u"img srcset=b.png", u"/picture"}, {2}},
        {u"81", {u"picture", u"img src=a.png", u"source srcset=b.png media=print", u"/picture"}, {3}},
        {u"81", {u"picture", u"img src=a.png", u"img src=b.png", u"/picture"}, {3}},
        {u"81", {u"picture", u"source srcset=a.png type=image/avif", u"/picture"}, {1}},
        {u"81", {u"picture", u"span", u"/span", u"img src=a.png", u"/picture"}, {2}},
        {u"81", {u"picture", u"# words", u"img src=a.png", u"/picture"}, {1}},
        {u"81", {u"picture", u"#   ", u"img src=a.png", u"/picture"}, {}},
        // Another element's close runs no check.
        {u"81", {u"div", u"span", u"/span", u"/div"}, {}},
    });
}

TEST(ContentModelPrograms, ASelectHasOneSelectedOptionAndARequiredOneAPlaceholder)
{
    checkCases({
        {u"84", {u"select", u"option selected", u"/option", u"option", u"/option", u"/select"}, {}},
        {u"84", {u"select", u"option selected", u"/option", u"optgroup", u"option selected", u"/option",
                 u"/optgroup", u"/select"}, {5}},
        {u"84", {u"select multiple", u"option selected", u"/option", u"option selected", u"/option", u"/select"}, {}},
        // Required and showing one option: the first option is the
        // placeholder, with an empty value or without text.
        {u"84", {u"select required", u"option value=", u"# Choose", u"/option", u"option", u"# A", u"/option",
                 u"/select"}, {}},
        {u"84", {u"select required", u"option", u"/option", u"option", u"# A", u"/option", u"/select"}, {}},
        {u"84", {u"select required", u"option", u"# Choose", u"/option", u"/select"}, {2}},
        {u"84", {u"select required", u"optgroup", u"option value=", u"/option", u"/optgroup", u"/select"}, {3}},
        {u"84", {u"select required", u"/select"}, {1}},
        {u"84", {u"select required size=4", u"option", u"# A", u"/option", u"/select"}, {}},
        {u"84", {u"select required multiple", u"option", u"# A", u"/option", u"/select"}, {}},
    });
}

TEST(ContentModelPrograms, ALabelLabelsOneControlTheOneItsForNames)
{
    checkCases({
        {u"85", {u"label", u"# Name", u"input", u"/label"}, {}},
        {u"85", {u"label for=n", u"input id=n", u"/label"}, {}},
        {u"85", {u"label", u"input type=hidden", u"select", u"/select", u"/label"}, {}},
        {u"85", {u"label", u"input", u"span", u"textarea", u"/textarea", u"/span", u"/label"}, {4}},
        {u"85", {u"label for=n", u"input id=m", u"/label"}, {2}},
        {u"85", {u"label for=n", u"input", u"/label"}, {2}},
        {u"85", {u"label for=n", u"# Name", u"/label"}, {}},
    });
}

TEST(ContentModelPrograms, ADlHoldsGroupsOfTermsThenDescriptions)
{
    checkCases({
        {u"86", {u"dl", u"dt", u"/dt", u"dt", u"/dt", u"dd", u"/dd", u"dd", u"/dd", u"dt", u"/dt", u"dd", u"/dd",
                 u"/dl"}, {}},
        {u"86", {u"dl", u"div", u"dt", u"/dt", u"dd", u"/dd", u"/div", u"div", u"dt", u"/dt", u"dd", u"/dd",
                 u"/div", u"/dl"}, {}},
        {u"86", {u"dl", u"script", u"/script", u"dt", u"/dt", u"template", u"/template", u"dd", u"/dd", u"/dl"}, {}},
        {u"86", {u"dl", u"/dl"}, {}},
        {u"86", {u"dl", u"dd", u"/dd", u"/dl"}, {2}},
        {u"86", {u"dl", u"dt", u"/dt", u"dd", u"/dd", u"dt", u"/dt", u"/dl"}, {6}},
        {u"86", {u"dl", u"div", u"dt", u"/dt", u"dd", u"/dd", u"dt", u"/dt", u"dd", u"/dd", u"/div", u"/dl"}, {2}},
        {u"86", {u"dl", u"div", u"/div", u"/dl"}, {2}},
        {u"86", {u"dl", u"div", u"dt", u"/dt", u"dd", u"/dd", u"/div", u"dt", u"/dt", u"dd", u"/dd", u"/dl"}, {2}},
    });
}

TEST(ContentModelPrograms, DetailsBeginWithTheirOneSummary)
{
    checkCases({
        {u"87", {u"details", u"summary", u"/summary", u"p", u"/p", u"/details"}, {}},
        {u"87", {u"details", u"#  ", u"summary", u"/summary", u"/details"}, {}},
        {u"87", {u"details", u"p", u"/p", u"/details"}, {1}},
        {u"87", {u"details", u"p", u"/p", u"summary", u"/summary", u"/details"}, {4}},
        {u"87", {u"details", u"# Open me", u"summary", u"/summary", u"/details"}, {3}},
        {u"87", {u"details", u"summary", u"/summary", u"summary", u"/summary", u"/details"}, {4}},
    });
}

TEST(ContentModelPrograms, AFigcaptionIsTheFiguresFirstOrLastChild)
{
    checkCases({
        {u"88", {u"figure", u"figcaption", u"/figcaption", u"img", u"p", u"/p", u"/figure"}, {}},
        {u"88", {u"figure", u"img", u"figcaption", u"/figcaption", u"/figure"}, {}},
        {u"88", {u"figure", u"# Words", u"/figure"}, {}},
        {u"88", {u"figure", u"img", u"figcaption", u"/figcaption", u"p", u"/p", u"/figure"}, {3}},
        {u"88", {u"figure", u"# Words", u"figcaption", u"/figcaption", u"# more", u"/figure"}, {3}},
        {u"88", {u"figure", u"figcaption", u"/figcaption", u"img", u"figcaption", u"/figcaption", u"/figure"}, {5}},
    });
}

TEST(ContentModelPrograms, EveryRowAndColumnOfATableHasACellThatBeginsInIt)
{
    // The cell spanning two columns is fine because both columns have a cell that begins in the
    // first row.
    EXPECT_TRUE(tableFindings({u"table", u"tr", u"td", u"/td", u"td", u"/td", u"/tr", u"tr", u"td colspan=2", u"/td",
                               u"/tr", u"/table"})
                    .empty());
    // A rowspan of 0 reaches to the end of the row group, so the one cell of the second row moves
    // to column 2 and still begins in that row.
    EXPECT_TRUE(tableFindings({u"table", u"tbody", u"tr", u"td rowspan=0", u"/td", u"td", u"/td", u"/tr", u"tr", u"td",
                               u"/td", u"/tr", u"/tbody", u"/table"})
                    .empty());
    // The expected vector holds one string made of two adjacent literals, so exactly one finding
    // is allowed.
    EXPECT_EQ(tableFindings({u"table", u"tr", u"td colspan=2", u"/td", u"/tr", u"/table"}),
              std::vector<std::string>{"Column 2 of this table has no cell that begins in it: the col elements or "
                                       "the colspan values make the table wider than its cells."});
    // The colgroup alone sets the width to 3, while the row has cells in columns 1 and 2.
    EXPECT_EQ(tableFindings({u"table", u"colgroup span=3", u"/colgroup", u"tr", u"td", u"/td", u"td", u"/td", u"/tr",
                             u"/table"}),
              std::vector<std::string>{"Column 3 of this table has no cell that begins in it: the col elements or "
                                       "the colspan values make the table wider than its cells."});
    EXPECT_EQ(tableFindings({u"table", u"tr", u"td", u"/td", u"/tr", u"tr", u"/tr", u"/table"}),
              std::vector<std::string>{"Row 2 of this table has no cell that begins in it: an empty row, or one "
                                       "whose every place a rowspan above covers, is no row of the table."});
    // The second cell covers column 2 of rows 1 and 2. The cell in row 2 begins in column 1 and
    // spans into that place, which is the overlap. Both rows and both columns still have a
    // beginning cell, so no other finding is added.
    EXPECT_EQ(tableFindings({u"table", u"tr", u"td", u"/td", u"td rowspan=2", u"/td", u"/tr", u"tr",
                             u"td colspan=2", u"/td", u"/tr", u"/table"}),
              std::vector<std::string>{"This cell overlaps another cell of the table: a rowspan or colspan above or "
                                       "before it already covers its place."});
    // A rowspan past its row group is told of by the row count check.
    EXPECT_TRUE(tableFindings({u"table", u"tr", u"td rowspan=3", u"/td", u"/tr", u"/table"}).empty());
}

TEST(ContentModelPrograms, ATimeWithoutDatetimeHoldsItsValueAsText)
{
    // Only the number of messages is compared here, not their type or line.
    struct Case {
        std::initializer_list<std::u16string> tokens;
        size_t errors;
    };
    // Blanks around the value are allowed, and a datetime attribute makes the text free. In the
    // last case 2026 alone would do as a year, but HTML allows no child elements in a time without
    // datetime, so the b is an error.
    const Case cases[] = {
        {{u"p", u"time", u"# 2026-05-04", u"/time"}, 0},
        {{u"p", u"time", u"#  PT2H ", u"/time"}, 0},
        {{u"p", u"time", u"# next Tuesday", u"/time"}, 1},
        {{u"p", u"time datetime=2026-05-04", u"# next Monday", u"/time"}, 0},
        {{u"p", u"time", u"b", u"# 2026", u"/b", u"/time"}, 1},
    };
    for (const Case &c : cases) {
        Programs p;
        p.engine.docType = kHtml5;
        p.engine.build(c.tokens);
        p.runs(u"91", PROGRAM_TAG_NAME_CLOSE);
        EXPECT_EQ(p.engine.filed().size(), c.errors) << p.texts().size();
    }
}
