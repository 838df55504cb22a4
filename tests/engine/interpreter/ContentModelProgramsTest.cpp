// Numbered programs 91 and 92 over the element just closed: the text of a
// time without datetime, and the grid of a table's cells.
#include "ProgramTestSupport.h"

namespace {

std::vector<std::string> tableFindings(std::initializer_list<std::u16string> tokens)
{
    Programs p;
    p.engine.docType = kHtml5;
    p.engine.build(tokens);
    p.runs(u"92", PROGRAM_TAG_NAME_CLOSE);
    return p.texts();
}

}

TEST(ContentModelPrograms, EveryRowAndColumnOfATableHasACellThatBeginsInIt)
{
    EXPECT_TRUE(tableFindings({u"table", u"tr", u"td", u"/td", u"td", u"/td", u"/tr", u"tr", u"td colspan=2", u"/td",
                               u"/tr", u"/table"})
                    .empty());
    EXPECT_TRUE(tableFindings({u"table", u"tbody", u"tr", u"td rowspan=0", u"/td", u"td", u"/td", u"/tr", u"tr", u"td",
                               u"/td", u"/tr", u"/tbody", u"/table"})
                    .empty());
    EXPECT_EQ(tableFindings({u"table", u"tr", u"td colspan=2", u"/td", u"/tr", u"/table"}),
              std::vector<std::string>{"Column 2 of this table has no cell that begins in it: the col elements or "
                                       "the colspan values make the table wider than its cells."});
    EXPECT_EQ(tableFindings({u"table", u"colgroup span=3", u"/colgroup", u"tr", u"td", u"/td", u"td", u"/td", u"/tr",
                             u"/table"}),
              std::vector<std::string>{"Column 3 of this table has no cell that begins in it: the col elements or "
                                       "the colspan values make the table wider than its cells."});
    EXPECT_EQ(tableFindings({u"table", u"tr", u"td", u"/td", u"/tr", u"tr", u"/tr", u"/table"}),
              std::vector<std::string>{"Row 2 of this table has no cell that begins in it: an empty row, or one "
                                       "whose every place a rowspan above covers, is no row of the table."});
    EXPECT_EQ(tableFindings({u"table", u"tr", u"td", u"/td", u"td rowspan=2", u"/td", u"/tr", u"tr",
                             u"td colspan=2", u"/td", u"/tr", u"/table"}),
              std::vector<std::string>{"This cell overlaps another cell of the table: a rowspan or colspan above or "
                                       "before it already covers its place."});
    // A rowspan past its row group is told of by the row count check.
    EXPECT_TRUE(tableFindings({u"table", u"tr", u"td rowspan=3", u"/td", u"/tr", u"/table"}).empty());
}

TEST(ContentModelPrograms, ATimeWithoutDatetimeHoldsItsValueAsText)
{
    struct Case {
        std::initializer_list<std::u16string> tokens;
        size_t errors;
    };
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
