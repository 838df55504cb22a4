// Numbered programs 1, 2, 29, 30 and 35: text placement and element nesting.
#include "ProgramTestSupport.h"

namespace {

// Counts messages of one type; each comparison adds 1 or 0.
int countOfType(const std::vector<TagCheckEngine::Filed> &filed, int type)
{
    int n = 0;
    for (const auto &f : filed)
        n += f.type == type;
    return n;
}

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

}

TEST(TextPlacementPrograms, TextIsCheckedAgainstTheElementsOpenAroundIt)
{
    struct Case {
        const char16_t *open;
        int docType;
        int errors;
        int warnings;
        const char *text; // of the one message, or null
    };
    // The elements around the text are asked from the innermost outwards until one settles the
    // matter. In "dl ul li" the "li" does so at once, which is why the "dl", an error on its own,
    // gives nothing. For "ul ruby rb" in HTML5 the search goes on past the ruby to the "ul" and
    // warns.
    const Case cases[] = {
        {u"html body ul", kHtml401Transitional, 0, 1, "Text stands inside the \"ul\" list but outside its list items"},
        {u"html body menu", kHtml401Transitional, 0, 1, "inside the \"menu\" list"},
        // A list item ends the program: the definition list around is not asked.
        {u"html body dl ul li", kHtml401Transitional, 0, 0, nullptr},
        // Text in ruby ends it too, unless the document is HTML5.
        {u"html body ul ruby rb", kHtml401Transitional, 0, 0, nullptr},
        {u"html body ul ruby rb", kHtml5, 0, 1, "\"ul\" list"},
        {u"html body dl", kHtml401Transitional, 1, 0, nullptr},
        {u"html body table tr", kHtml401Transitional, 1, 0, nullptr},
        {u"html body table tr td", kHtml401Transitional, 0, 0, nullptr},
        {u"html head", kHtml401Transitional, 1, 0, nullptr},
        // Text straight in the body: wrong only in the strict XHTML types.
        {u"html body", kXhtml10Strict, 1, 0, "Text stands directly inside \"body\""},
        {u"html body", kXhtml11, 1, 0, "Text stands directly inside \"body\""},
        {u"html body", kHtml401Transitional, 0, 0, nullptr},
        {u"html body div", kXhtml10Strict, 0, 0, nullptr},
        {u"html", kHtml401Transitional, 1, 0, nullptr},
    };
    for (const Case &c : cases) {
        Programs p;
        p.engine.docType = c.docType;
        p.engine.feed(c.open);
        p.engine.setText(u"words", 50);
        // A variable of the interpreter, separate from engine.docType: the text rules depend on
        // both, so it is set before program 1 runs.
        p.run(u"#documenttype = 0;");
        p.runs(u"1", PROGRAM_TEXT);
        const auto filed = p.engine.filed();
        EXPECT_EQ(countOfType(filed, MSGTYPE_ERROR), c.errors) << u8(c.open);
        EXPECT_EQ(countOfType(filed, MSGTYPE_WARNING), c.warnings) << u8(c.open);
        // The text is compared just when there is one message; a wrong number has already failed
        // the counts above.
        if (c.text && filed.size() == 1) {
            EXPECT_TRUE(contains(filed[0].text, c.text)) << filed[0].text;
        }
    }
}

// The lists of names are looked up once and then answered from memos: an
// element opened or closed later, or another document in the same store,
// must still be seen.
TEST(TextPlacementPrograms, TextRunAgainSeesElementsOpenedClosedOrResetSinceTheLastRun)
{
    Programs p;
    p.engine.docType = kHtml401Transitional;
    p.run(u"#documenttype = 0;");
    // Feeds further tokens into the same store, so elements opened by earlier calls are still
    // open. Messages are cleared first, so the result counts this run alone.
    auto warningsAfter = [&](const char16_t *tokens) {
        p.engine.messages.clear();
        p.engine.feed(tokens);
        p.engine.setText(u"words", 50);
        p.runs(u"1", PROGRAM_TEXT);
        return countOfType(p.engine.filed(), MSGTYPE_WARNING);
    };
    // The innermost open element decides each step: "ul" warns, "li" inside it is fine, closing
    // "li" brings the "ul" warning back, and closing "ul" leaves plain body text.
    EXPECT_EQ(warningsAfter(u"html body"), 0);
    EXPECT_EQ(warningsAfter(u"ul"), 1);
    EXPECT_EQ(warningsAfter(u"li"), 0);
    EXPECT_EQ(warningsAfter(u"/li"), 1);
    EXPECT_EQ(warningsAfter(u"/ul"), 0);

    p.engine.store.reset(&p.engine.storeErrors);
    p.nextDocument();
    p.run(u"#documenttype = 0;");
    EXPECT_EQ(warningsAfter(u"html body menu"), 1);
    // This time the store is reset without nextDocument, so the interpreter's memos must notice
    // from the store itself that "menu" is gone. A stale answer would give 1 here.
    p.engine.store.reset(&p.engine.storeErrors);
    EXPECT_EQ(warningsAfter(u"html body"), 0);
}

TEST(TextPlacementPrograms, ListTextIsFiledAtTheTextAndOtherKindsOfDocumentHaveTheirOwnRules)
{
    Programs p;
    p.engine.docType = kHtml401Transitional;
    p.engine.feed(u"html body ol");
    p.engine.setText(u"stray", 50);
    // Messages are not cleared anywhere in this test, so the counts add up: one after the first
    // two runs, two after the next two.
    EXPECT_EQ(p.answer(u"1", PROGRAM_TEXT), -1);
    p.run(u"#documenttype = 4;");
    EXPECT_EQ(p.answer(u"1", PROGRAM_TEXT), 0);
    auto filed = p.engine.filed();
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(filed[0].line, 50);
    EXPECT_EQ(filed[0].number, 1);

    p.run(u"#documenttype = 5;");
    p.runs(u"1", PROGRAM_TEXT);
    p.run(u"#documenttype = 2;");
    p.runs(u"1", PROGRAM_TEXT);
    filed = p.engine.filed();
    ASSERT_EQ(filed.size(), 2u);
    ASSERT_EQ(countOfType(filed, MSGTYPE_ERROR), 1);
    // The assertion above leaves exactly one error among the two messages, so if it is not the
    // first it must be the second.
    const auto &error = filed[0].type == MSGTYPE_ERROR ? filed[0] : filed[1];
    EXPECT_EQ(error.text, "Cannot have any text outside of any tag in a ZEL Tag Inserter configuration file.");
    EXPECT_EQ(error.line, 50);
}

TEST(TextPlacementPrograms, BlocksInsideTheClosedElementAreNamedOneByOne)
{
    Programs p;
    p.engine.feed(u"body p div /div span /span table /table /p");
    p.engine.setTag(u"p");
    p.runs(u"2", PROGRAM_TAG_NAME_CLOSE);
    const auto texts = p.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "The block-level element \"div\" is inside the \"p\" element (start tag in line 2), which "
                        "may contain only text and inline elements.");
    EXPECT_TRUE(contains(texts[1], "\"table\""));

    // In list order, each name once however deep and often it stands.
    Programs nested;
    // "table" comes first in the document, but "div" is expected first because the order is that
    // of the program's list. The three "div" elements give a single message.
    nested.engine.feed(u"body p table tr td div div /div /div /td /tr /table div /div /p");
    nested.engine.setTag(u"p");
    nested.runs(u"2", PROGRAM_TAG_NAME_CLOSE);
    const auto names = nested.texts();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(contains(names[0], "\"div\""));
    EXPECT_TRUE(contains(names[1], "\"table\""));

    Programs inline_;
    inline_.engine.feed(u"body p span /span /p");
    inline_.engine.setTag(u"p");
    inline_.runs(u"2", PROGRAM_TAG_NAME_CLOSE);
    EXPECT_TRUE(inline_.engine.filed().empty());
}

TEST(TextPlacementPrograms, StrictContentModelsJudgeTheChildrenOfTheClosedElement)
{
    struct Case {
        int program;
        const char16_t *document;
        int docType;
        int errors;
    };
    // Program 30 can file two errors for one element. In a strict "blockquote" a "span" is itself
    // out of place and also leaves the element without a block child, hence 2, while bare text
    // gives just the second of these. "area" likewise gives 2 in "div" but none in "map".
    const Case cases[] = {
        {29, u"p div /div /p", kHtml401Strict, 1},
        {29, u"p div /div /p", kHtml401Transitional, 0},
        {29, u"p div /div /p", kHtml5, 0},
        {29, u"p SPAN /SPAN /p", kHtml401Strict, 0},
        // XHTML names are compared with case.
        {29, u"p SPAN /SPAN /p", kXhtml11, 1},
        {29, u"p em /em img /p", kXhtml10Strict, 0},
        // Only text: no block child.
        {30, u"blockquote #words /blockquote", kHtml401Strict, 1},
        {30, u"blockquote span /span /blockquote", kHtml401Strict, 2},
        {30, u"blockquote p /p /blockquote", kHtml401Strict, 0},
        {30, u"noscript script /script /noscript", kHtml401Strict, 0},
        // Strict types let script, ins and del stand among the blocks.
        {30, u"form script /script p /p /form", kXhtml10Strict, 0},
        {30, u"body ins /ins /body", kHtml401Strict, 0},
        {30, u"map area /map", kHtml401Strict, 0},
        {30, u"div area /div", kHtml401Strict, 2},
        {30, u"blockquote span /span /blockquote", kHtml401Transitional, 0},
    };
    for (const Case &c : cases) {
        Programs p;
        p.engine.docType = c.docType;
        p.engine.feed(c.document);
        // No current tag is set here: the programs judge the element closed last by the feed,
        // together with the document type. A program number other than 29 runs 30.
        p.runs(c.program == 29 ? u"29" : u"30", PROGRAM_TAG_NAME_CLOSE);
        EXPECT_EQ(countOfType(p.engine.filed(), MSGTYPE_ERROR), c.errors) << c.program << " " << u8(c.document);
    }
}

TEST(TextPlacementPrograms, BlocksInsideInlineElementsAreReportedOncePerEnclosingElement)
{
    Programs p;
    p.engine.feed(u"body b p /p /b font div /div /font em strong ul /ul /strong /em");
    p.runs(u"35", PROGRAM_END_OF_DOCUMENT);
    const auto filed = p.engine.filed();
    ASSERT_EQ(filed.size(), 4u);
    EXPECT_TRUE(filed[0].text.starts_with(
        "[28] The \"p\" tag is contained in a \"b\" element (with \"b\" start tag in line 2). Although"));
    EXPECT_EQ(filed[0].line, 3);
    EXPECT_TRUE(contains(filed[0].text, "1. End the \"b\" tag before using the \"p\" tag."));
    EXPECT_TRUE(contains(filed[1].text, "[30] The \"div\" tag is contained in a \"font\" element"));
    // A block inside two inline elements: once for each, outermost first.
    EXPECT_TRUE(contains(filed[2].text, "\"ul\" tag is contained in a \"em\" element"));
    EXPECT_TRUE(contains(filed[3].text, "\"ul\" tag is contained in a \"strong\" element"));
    for (const auto &f : filed)
        EXPECT_EQ(f.type, MSGTYPE_WARNING);
}

TEST(TextPlacementPrograms, TheWholeDocumentWalksStopAtTheWarningLimit)
{
    // The "p" and the "div" each stand inside 20000 open "span" elements, so one message per
    // enclosing element would come to 40000. The depth also puts the walk through nested elements
    // to the test.
    Programs p;
    std::u16string deep = u"body";
    for (int i = 0; i < 20000; ++i)
        deep += u" span";
    deep += u" p div";
    p.engine.feed(deep);
    // Has to be set before the run. The ten messages expected are the total for both programs, so
    // a limit counted separately for each could let more through.
    p.engine.output.maxWarnings = 10;
    p.runs(u"35, 38", PROGRAM_END_OF_DOCUMENT);
    EXPECT_EQ(p.engine.filed().size(), 10u);
    EXPECT_TRUE(p.engine.messages.isWarningLimitReached());
}
