// Numbered programs 18 and 34 and the table grid count: "headers"
// references and rows of different lengths.
#include "ProgramTestSupport.h"

#include "engine/interpreter/TableGrid.h"


namespace {

bool isCell(const std::u16string &token)
{
    // The space in the prefixes keeps "thead" from passing as a "th" with attributes.
    return token == u"td" || token == u"th" || token.starts_with(u"td ") || token.starts_with(u"th ");
}

// Builds the document, a cell ending where the next cell or the row's end
// follows it, closes its table and runs program 34 on it.
std::vector<TagCheckEngine::Filed> tableMessages(std::initializer_list<std::u16string> document, int docType = 0)
{
    Programs p;
    p.engine.docType = docType;
    const std::vector<std::u16string> tokens(document);
    // Tokens are built one at a time so that an end tag can be slipped in between. Each token,
    // inserted ones too, takes a line of its own, which is what the line numbers expected in the
    // tests count.
    for (size_t i = 0; i < tokens.size(); ++i) {
        p.engine.build({tokens[i]});
        // A cell followed by its own end tag or by a nested table is left as written; closing it
        // here would put the nested table outside the cell.
        if (isCell(tokens[i]) && i + 1 < tokens.size() && (isCell(tokens[i + 1]) || tokens[i + 1] == u"/tr"))
            p.engine.build({tokens[i].substr(0, 2) == u"th" ? u"/th" : u"/td"});
    }
    p.engine.setTag(u"table");
    p.runs(u"34", PROGRAM_TAG_NAME_CLOSE);
    return p.engine.filed();
}

std::string listOf(const std::string &text)
{
    // Cuts the row list out from between two fixed phrases of the message. When either is missing
    // the whole text comes back, so a failed comparison shows the message itself.
    const std::string from = "starting with the first row: ";
    const size_t start = text.find(from);
    const size_t end = text.find(". Note that");
    return start == std::string::npos || end == std::string::npos ? text
                                                                   : text.substr(start + from.size(),
                                                                                 end - start - from.size());
}

}

TEST(TablePrograms, RowsOfDifferentLengthsAreListedWithTheirLines)
{
    const auto filed = tableMessages({u"table", u"tr", u"td", u"td", u"td", u"/tr", u"tr", u"td", u"td", u"td",
                                      u"/tr", u"tr", u"td", u"td", u"/tr", u"/table"});
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(filed[0].type, MSGTYPE_ERROR);
    EXPECT_EQ(filed[0].line, 1);
    EXPECT_EQ(filed[0].text,
              "This table doesn't appear to have the same number of cells in each of its 3 rows. Number of cells in "
              "each row, starting with the first row: 3 (line 2), 3 (line 10), 2 (line 18). Note that for the "
              "purposes of this message, a table cell with a \"colspan\" or \"rowspan\" value greater than 1 is "
              "considered to be multiple cells.");
    // HTML5 lets rows differ in length.
    const auto html5 = tableMessages({u"table", u"tr", u"td", u"td", u"/tr", u"tr", u"td", u"/tr", u"/table"},
                                     kHtml5);
    // The rows have 2 and 1 cells, so there is still a message, but as a warning instead of an
    // error.
    ASSERT_EQ(html5.size(), 1u);
    EXPECT_EQ(html5[0].type, MSGTYPE_WARNING);
}

TEST(TablePrograms, TheGridCountsSpansAndLeavesOutRowsThatCannotBeCompared)
{
    struct Case {
        std::initializer_list<std::u16string> document;
        const char *list; // null: no message about the rows
    };
    // In the first case row one has 2 + 1 = 3 cells and row two has the 2 carried down plus its
    // own 1, also 3, so nothing is filed. Without the extra cell the rows have 2 and 3. A row left
    // out of the comparison is still listed, as NA, once the remaining rows differ.
    const Case cases[] = {
        // A first-row cell spanning two rows and two columns.
        {{u"table", u"tr", u"td rowspan=2 colspan=2", u"td", u"/tr", u"tr", u"td", u"/tr", u"/table"}, nullptr},
        {{u"table", u"tr", u"td rowspan=2 colspan=2", u"/tr", u"tr", u"td", u"/tr", u"/table"},
         "2 (line 2), 3 (line 6)"},
        // colspan 0 or not a number: the row is left out of the comparison.
        {{u"table", u"tr", u"td", u"td", u"/tr", u"tr", u"td colspan=0", u"/tr", u"tr", u"td", u"td", u"/tr",
          u"/table"},
         nullptr},
        {{u"table", u"tr", u"td", u"td", u"/tr", u"tr", u"td colspan=x", u"td", u"td", u"/tr", u"tr", u"td", u"/tr",
          u"/table"},
         "2 (line 2), NA, 1 (line 16)"},
        // One row.
        {{u"table", u"tr", u"td", u"/tr", u"/table"}, nullptr},
        // Rows of the row groups and direct rows, in document order; a
        // nested table is not counted for the outer one.
        {{u"table", u"thead", u"tr", u"th", u"/tr", u"/thead", u"tbody", u"tr", u"td", u"/td", u"td", u"table",
          u"tr", u"td", u"/tr", u"/table", u"/td", u"/tr", u"/tbody", u"tr", u"td", u"/tr", u"/table"},
         "1 (line 3), 2 (line 9), 1 (line 22)"},
    };
    for (const Case &c : cases) {
        const auto filed = tableMessages(c.document);
        // A null list demands that nothing at all is filed, not merely that no row message is.
        if (!c.list) {
            EXPECT_TRUE(filed.empty()) << filed.size();
            continue;
        }
        ASSERT_EQ(filed.size(), 1u);
        EXPECT_EQ(listOf(filed[0].text), c.list);
    }
}

TEST(TablePrograms, RowSpansBeyondTheTrTagsAreReported)
{
    // The first cell reaches down three rows while there are two "tr" tags. The rows have 1 + 1 =
    // 2, 1 carried + 2 = 3, and 1 carried alone.
    const auto filed = tableMessages({u"table", u"tr", u"td rowspan=3", u"td", u"/tr", u"tr", u"td", u"td", u"/tr",
                                      u"/table"});
    ASSERT_EQ(filed.size(), 2u);
    std::string rows;
    std::string tags;
    // Sorts the two messages by their opening words, so the test does not depend on their order.
    // If both were of one kind, the other string would stay empty and its expectation would fail.
    for (const auto &f : filed)
        (f.text.starts_with("This table contains") ? tags : rows) = f.text;
    EXPECT_EQ(tags, "This table contains 2 \"tr\" tags but has 3 rows. Something is wrong with the table structure. "
                    "Perhaps \"rowspan\" has been used to specify more rows than there are \"tr\" tags, so please "
                    "check the \"rowspan\" attributes.");
    // The third row has no "tr" tag of its own, so no line.
    EXPECT_EQ(listOf(rows), "2 (line 2), 3 (line 8), 1");
}

TEST(TablePrograms, HugeSpansAreCappedWhereHtmlCapsThem)
{
    // Row spans are capped at 65534 and column spans at 1000. Row one then has 1000 + 1 = 1001
    // cells, row two adds its own cell for 1002, and the rows below have the 1001 carried down.
    std::initializer_list<std::u16string> tall = {u"table", u"tr", u"td rowspan=2000000000 colspan=2000000000",
                                                  u"td rowspan=2000000000", u"/tr", u"tr", u"td", u"/tr", u"/table"};
    const auto filed = tableMessages(tall);
    ASSERT_EQ(filed.size(), 2u);
    std::string rows;
    std::string tags;
    for (const auto &f : filed)
        (f.text.starts_with("This table contains") ? tags : rows) = f.text;
    EXPECT_NE(tags.find("contains 2 \"tr\" tags but has 65534 rows."), std::string::npos) << tags;
    EXPECT_NE(rows.find("each of its 65534 rows."), std::string::npos);
    EXPECT_NE(listOf(rows).find("1001 (line 2), 1002 (line 8), 1001, "), std::string::npos);
    // The list stops after 1000 rows: 65534 - 1000 = 64534 are left for the closing phrase. The
    // failure output is cut to 80 characters because the list is long.
    EXPECT_TRUE(listOf(rows).ends_with(", 1001, and 64534 more rows")) << listOf(rows).substr(0, 80);

    // Drives the grid directly, without a program or messages. Handled row by row, 20000 cells of
    // 65534 rows each would make about 1.3 billion steps.
    InterpreterW::prg34datastruct grid;
    ProgramEngine engine;
    engine.build({u"tr"});
    for (int i = 0; i < 20000; ++i)
        engine.build({u"td rowspan=65534 colspan=1000", u"/td"});
    engine.build({u"/tr"});
    // The grid is pointed at the "tr" node, which belongs to the engine's store. The row is
    // counted first, then finish is called, and the result is read after that; this single row
    // yields all 65534 entries.
    grid.childNode = engine.store.getRootNode().childAt(0);
    grid.countRow();
    grid.finish();
    // Must stop the test on failure, since the next line reads index 65533. The expected
    // 20,000,000 in that last row still fits an int.
    ASSERT_EQ(grid.cellsPerRow.getCount(), 65534u);
    EXPECT_EQ(grid.cellsPerRow[65533], 20000 * 1000);
}

TEST(TablePrograms, HeadersMustNameCollectedCellIds)
{
    struct Case {
        const char16_t *headers;
        int errors;
    };
    // Names are split at spaces, and a double space does not make an empty name. They are compared
    // with case, so "Name" does not match "name", and each unknown name gives its own error: "x y
    // z" gives three.
    for (const Case &c : {Case{u"name age", 0}, Case{u"name  city", 1}, Case{u"Name", 1}, Case{u"", 0},
                          Case{u"x y z", 3}}) {
        Programs p;
        // Fills the array of collected ids that program 18 looks names up in. A new Programs for
        // each case keeps ids from carrying over.
        p.run(u"addValue('tablecellidusedarray', 'name'); addValue('tablecellidusedarray', 'age');");
        p.engine.setTag(u"td", {{u"headers", c.headers}});
        p.runs(u"18");
        EXPECT_EQ(p.engine.filed().size(), size_t(c.errors)) << u8(c.headers);
    }
    Programs p;
    p.engine.setTag(u"td", {{u"headers", u"city"}});
    p.runs(u"18");
    EXPECT_EQ(p.texts(), std::vector<std::string>{"The \"headers\" attribute names \"city\", but no header cell with "
                                                  "this id has been seen in the document before this cell."});
}
