/*
 * Runs the tag-checking built-ins on small documents and compares their answers and the messages
 * they file. A test feeds words to the engine, where a name opens an element and the name after a
 * slash closes it, then sets the current tag and runs a call under a program type, which can
 * refuse the call. Later feeds continue the same document and filed messages pile up, so expected
 * counts depend on the order of steps. Each fed word takes the next line number, so an expected
 * line is the word's place in the document.
 */
#include "TagCheckTestSupport.h"

#include <gtest/gtest.h>
#include <iterator>

namespace {

// One call on one document, run as a program of the given type. answer is the call's result, with
// -99 where it fails; errors and warnings count the messages filed by that call.
struct UsedCase {
    const char16_t *document;
    const char16_t *call;
    unsigned type;
    int answer;
    int errors;
    int warnings;
};

// Two tests share these rows. An answer of 0 means the element was not there to check, 1 that it
// holds none of the names, and a higher number is the place of the name found, the element itself
// being 1: in 'form', 'input', 'select' a select gives 3. Flag 1 files the message, as the two
// "form p /p" rows show. The flags add up: 67 is 64 + 2 + 1, 33 is 32 + 1, and 17 is 16 + 1, where
// 16 puts a count of stop names before the message argument.
const UsedCase kUsedCases[] = {
    // A name found after the open element's start.
    {u"form p input", u"checkTagUsed(1, 0, 'form', 'input', 'select')", PROGRAM_TAG_NAME, 2, 0, 0},
    {u"form p select", u"checkTagUsed(1, 0, 'form', 'input', 'select')", PROGRAM_TAG_NAME, 3, 0, 0},
    {u"form p /p", u"checkTagUsed(1, 0, 'form', 'input', 'select')", PROGRAM_TAG_NAME, 1, 1, 0},
    {u"form p /p", u"checkTagUsed(0, 0, 'form', 'input', 'select')", PROGRAM_TAG_NAME, 1, 0, 0},
    // Only elements after the start of the open one count.
    {u"input form p", u"checkTagUsed(1, 0, 'form', 'input')", PROGRAM_TAG_NAME, 1, 1, 0},
    {u"p", u"checkTagUsed(1, 0, 'form', 'input')", PROGRAM_TAG_NAME, 0, 0, 0},
    // The closed element of the end tag being processed.
    {u"head title /title /head", u"checkTagUsed(67, 'No title.', 0, 'title')", PROGRAM_TAG_NAME_CLOSE, 2, 0, 0},
    {u"head meta /head", u"checkTagUsed(67, 'No title.', 0, 'title')", PROGRAM_TAG_NAME_CLOSE, 1, 1, 0},
    {u"p", u"checkTagUsed(3, 0, 'b')", PROGRAM_TAG_NAME, 0, 0, 0},
    // No names: containing something, or nothing.
    {u"div", u"checkTagUsed(33, 0, 'div')", PROGRAM_TAG_NAME, 1, 0, 1},
    {u"div /div", u"checkTagUsed(33, 0, 'div')", PROGRAM_TAG_NAME, 0, 0, 0},
    {u"div span", u"checkTagUsed(33, 0, 'div')", PROGRAM_TAG_NAME, 2, 0, 0},
    {u"div", u"checkTagUsed(1, 0, 'div')", PROGRAM_TAG_NAME, 1, 0, 0},
    {u"div span", u"checkTagUsed(1, 0, 'div')", PROGRAM_TAG_NAME, 2, 1, 0},
    // Leaving out the last component.
    {u"form input", u"checkTagUsed(5, 0, 'form', 'input')", PROGRAM_TAG_NAME, 1, 1, 0},
    // Stop names: what stands inside them is passed over.
    {u"form table input /table", u"checkTagUsed(9, 0, 'table', 'form', 'input')", PROGRAM_TAG_NAME, 1, 1, 0},
    {u"form table /table input", u"checkTagUsed(9, 0, 'table', 'form', 'input')", PROGRAM_TAG_NAME, 2, 0, 0},
    {u"form ul input /ul", u"checkTagUsed(17, 2, 0, 'table', 'ul', 'form', 'input')", PROGRAM_TAG_NAME, 1, 1, 0},
    // The gate.
    {u"form input", u"checkTagUsed(1, 0, 'form', 'input')", PROGRAM_DOCTYPE, -99, 0, 0},
    // Names in either quotes with blanks around them, a name made of two
    // texts, a comment before a name, too few stop names.
    {u"form p select", u"checkTagUsed(1, 0, 'form' , \"input\" ,'select' )", PROGRAM_TAG_NAME, 3, 0, 0},
    {u"form p input", u"checkTagUsed(1, 0, 'form', 'in' + 'put')", PROGRAM_TAG_NAME, 2, 0, 0},
    {u"form p input", u"checkTagUsed(1, 0, 'form', /* x */ 'input')", PROGRAM_TAG_NAME, 2, 0, 0},
    {u"form ul input /ul", u"checkTagUsed(17, 2, 0, 'table')", PROGRAM_TAG_NAME, -99, 0, 0},
};

// Each comparison adds 0 or 1 to the count.
int countOfType(const std::vector<TagCheckEngine::Filed> &filed, int type)
{
    int n = 0;
    for (const TagCheckEngine::Filed &f : filed)
        n += f.type == type;
    return n;
}

}

TEST(TagChecks, CheckTagUsedAnswersAndMessageKinds)
{
    const auto &cases = kUsedCases;
    for (const UsedCase &c : cases) {
        TagChecks in;
        in.engine.feed(c.document);
        // x is none of the names the rows ask for, so the answers come from the fed document and
        // not from the current tag.
        in.engine.setTag(u"x");
        EXPECT_EQ(in.answer(c.call, c.type), c.answer) << u8(c.document) << " / " << u8(c.call);
        const auto filed = in.engine.filed();
        EXPECT_EQ(countOfType(filed, MSGTYPE_ERROR), c.errors) << u8(c.document) << " / " << u8(c.call);
        EXPECT_EQ(countOfType(filed, MSGTYPE_WARNING), c.warnings) << u8(c.document) << " / " << u8(c.call);
        // The refused type must raise an error that names the built-in, beyond giving -99.
        if (c.type == PROGRAM_DOCTYPE) {
            EXPECT_EQ(in.errorNumber(), 98093002);
            EXPECT_NE(in.errorText().find("checkTagUsed()"), std::string::npos);
        }
    }
}

// A program run again reads its calls' quoted names once: every run must
// answer, file, fail and leave the cursor as a run that reads them afresh.
TEST(TagChecks, ChecksRunAgainAnswerAsReadAfresh)
{
    // The rows added below bring only a document, a call and a type. Their three zeros are
    // fillers, since this test takes its expectations from the fresh run.
    std::vector<UsedCase> calls(std::begin(kUsedCases), std::end(kUsedCases));
    for (const char16_t *document : {u"ul li /li li /li li /li /ul", u"ul li /li /ul"}) {
        for (const char16_t *call : {u"checkTagContents(1, 65, 0, 'ul', 'li', 'li')",
                                     u"checkTagContents(1, 65, 0, 'ul', '', \"li\" )",
                                     u"checkTagContents(1, 81, 0, 'Not so.', 'ul', 'li')"})
            calls.push_back({document, call, PROGRAM_TAG_NAME_CLOSE, 0, 0, 0});
    }
    for (const UsedCase &c : calls) {
        // The arithmetic and the second statement prove that reading resumes right behind the
        // call's closing parenthesis: an answer of 2 must give #r = 5, and #z must still become 3.
        // After a failed call, both runs must agree on what was left unset.
        const std::u16string program = u"#r = " + std::u16string(c.call) + u" * 2 + 1; #z = 3;";
        const std::string what = u8(c.document) + " / " + u8(c.call);
        TagChecks fresh;
        fresh.engine.feed(c.document);
        fresh.engine.setTag(u"x");
        // Some rows are meant to fail, so success is recorded here and compared, not asserted.
        const bool ran = fresh.run(program.c_str(), c.type);
        std::vector<std::string> texts;
        for (const TagCheckEngine::Filed &f : fresh.engine.filed())
            texts.push_back(f.text);

        TagChecks in;
        in.engine.feed(c.document);
        in.engine.setTag(u"x");
        in.cursor.setString(program.c_str());
        // Declared outside the loop so that the three runs hand over the same address along with
        // the same cursor.
        const int key = 0;
        for (int run = 0; run < 3; ++run) {
            in.interpreter.executeProgram(in.cursor, in.errors, &key, c.type);
            EXPECT_EQ(!in.errors.hasError(), ran) << what;
            EXPECT_EQ(in.errorNumber(), fresh.errorNumber()) << what;
            EXPECT_EQ(in.errorText(), fresh.errorText()) << what;
            EXPECT_EQ(cursor::pos(in.cursor), cursor::pos(fresh.cursor)) << what;
            EXPECT_EQ(in.intVar(u"r"), fresh.intVar(u"r")) << what;
            EXPECT_EQ(in.intVar(u"z"), fresh.intVar(u"z")) << what;
            // Messages pile up in the engine, so the list equals that of the single fresh run only
            // after the first round.
            if (run == 0) {
                std::vector<std::string> filed;
                for (const TagCheckEngine::Filed &f : in.engine.filed())
                    filed.push_back(f.text);
                EXPECT_EQ(filed, texts) << what;
            }
        }
    }
}

TEST(TagChecks, CheckTagUsedFilesAtTheCurrentTagWithItsTextOrOurs)
{
    TagChecks in;
    in.engine.feed(u"head meta /head");
    in.engine.setTag(u"/head");
    ASSERT_TRUE(in.run(u"checkTagUsed(67, 'A head needs a title.', 0, 'title');", PROGRAM_TAG_NAME_CLOSE));
    // Goes on with the same document. The first call brought its own text; this one passes 0 and
    // gets a text built from its names, the first as the container and the others as the elements
    // it lacks.
    in.engine.feed(u"form p");
    in.engine.setTag(u"p");
    EXPECT_EQ(in.answer(u"checkTagUsed(1, 0, 'form', 'input', 'select')"), 1);
    const auto filed = in.engine.filed();
    ASSERT_EQ(filed.size(), 2u);
    EXPECT_EQ(filed[0].text, "A head needs a title.");
    // The numbers run on across the two programs, 1 and then 2, although a new program and tag
    // came in between.
    EXPECT_EQ(filed[0].number, 1);
    EXPECT_EQ(filed[1].text, "The \"form\" element contains none of these elements: \"input\" \"select\".");
    EXPECT_EQ(filed[1].number, 2);
    for (const auto &f : filed) {
        EXPECT_EQ(f.line, TagCheckEngine::kTagLine);
        EXPECT_EQ(f.column, 2);
    }
}

TEST(TagChecks, CheckTagUsedLeavesItsDetailVariables)
{
    TagChecks in;
    in.engine.feed(u"body form p SELECT");
    in.engine.setTag(u"select");
    // 0x80 | 0x100 | 0x200
    EXPECT_EQ(in.answer(u"checkTagUsed(896, 0, 'form', 'input', 'select')"), 3);
    EXPECT_EQ(in.strVar(u"checktagusedtagname"), "SELECT");
    EXPECT_EQ(in.intVar(u"checktagusedtagnameid"), 3);
    EXPECT_EQ(in.intVar(u"checktagusedopenlinenum"), 2);

    // The numbered programs' core reads the same arguments from a word list.
    const char16_t *const texts[] = {u"form", u"input", u"select", u""};
    // Called directly with no flags, the core gives the same 3 as the script call above.
    EXPECT_EQ(in.interpreter.checkTagUsedRP(in.errors, 0, 0, texts, nullptr, false), 3);
    // A count beyond the list reads no further than its end.
    EXPECT_EQ(in.interpreter.checkTagUsedRP(in.errors, 0x10, 0x7fffffff, texts, nullptr, false), 0);
    const char16_t *const one[] = {u"p"};
    // Closes the form, so the calls below, with flag 2 and true as the last argument, look into
    // the element just closed. That element is not in their lists but still counts as place 1, so
    // p, the first name listed, answers 2.
    in.engine.feed(u"/form");
    EXPECT_EQ(in.interpreter.checkTagUsedRP(in.errors, 2, 0, one, nullptr, true), 2);
    const char16_t *const missing[] = {u"input"};
    EXPECT_EQ(in.interpreter.checkTagUsedRP(in.errors, 3, 0, missing, nullptr, true), 1);
    // Of the calls in this test only the last has flag 1, hence a single message.
    EXPECT_EQ(in.engine.filed().size(), 1u);
}

TEST(TagChecks, CheckTagContentsSequenceMode)
{
    // 1 + 0x40: exactly the children in order.
    TagChecks three;
    three.engine.feed(u"ul li /li li /li li /li /ul");
    EXPECT_EQ(three.answer(u"checkTagContents(1, 65, 0, 'ul', 'li', 'li')", PROGRAM_TAG_NAME_CLOSE), 0);
    auto filed = three.engine.filed();
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(filed[0].line, 6) << "at the refused third li";
    EXPECT_EQ(filed[0].text, "\"li\" is out of place inside \"ul\" (expected in order: \"li\", \"li\").");

    TagChecks one;
    one.engine.feed(u"ul li /li /ul");
    EXPECT_EQ(one.answer(u"checkTagContents(1, 65, 0, 'ul', 'li', 'li')", PROGRAM_TAG_NAME_CLOSE), 0);
    filed = one.engine.filed();
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(filed[0].line, 1) << "at the ul lacking its second li";

    // The zelignore element between the two items is passed over, so the sequence still counts as
    // exact.
    TagChecks exact;
    exact.engine.feed(u"ul li /li zelignore /zelignore li /li /ul");
    EXPECT_EQ(exact.answer(u"checkTagContents(1, 65, 0, 'ul', 'li', 'li')", PROGRAM_TAG_NAME_CLOSE), 0);
    EXPECT_TRUE(exact.engine.filed().empty());
}

TEST(TagChecks, CheckTagContentsSetModeReportsEveryRefusedChild)
{
    TagChecks in;
    in.engine.feed(u"select option /option #text zelignore /zelignore b /b");
    // Feed takes words parted by blanks, so text made of white space has to be added directly. It
    // files no message but still takes a line, which matters for the numbers below.
    in.engine.feeder.text(StructureStoreW::KindText, u"  ");
    in.engine.feed(u"/select p select optgroup /optgroup");
    in.engine.feeder.text(StructureStoreW::KindText, u" \t ");
    in.engine.feed(u"ZELIGNORE /ZELIGNORE /select");
    EXPECT_EQ(in.answer(u"checkTagContents(1, 1, 0, 'select', 'option', 'optgroup')", PROGRAM_END_OF_DOCUMENT), 0);
    const auto filed = in.engine.filed();
    ASSERT_EQ(filed.size(), 3u) << "the text and the b of the first select, the ZELIGNORE of the nested one";
    EXPECT_EQ(filed[0].line, 4);
    EXPECT_EQ(filed[0].text, "Text is not allowed directly inside \"select\" (allowed: \"option\", \"optgroup\").");
    EXPECT_EQ(filed[1].line, 7);
    EXPECT_EQ(filed[1].text, "\"b\" is not allowed inside \"select\" (allowed: \"option\", \"optgroup\").");
    EXPECT_EQ(filed[2].line, 16);

    // The same list in a later close program walks the tree again, filing
    // the first select's children once more; flag 0x8 looks at the element
    // just closed only.
    TagChecks close;
    // 17 is 16 + 1, where 16 announces a message text of the call's own, and 25 adds 8. The select
    // closed last holds just an allowed option, so the call with 8 files nothing; the walk over
    // the tree still meets the b in the first select. The narrow call goes first, while the
    // message list is empty.
    close.engine.feed(u"select b /b /select select option /option /select");
    const char16_t *whole = u"checkTagContents(1, 17, 0, 'Wrong child.', 'select', 'option')";
    const char16_t *closedOnly = u"checkTagContents(1, 25, 0, 'Wrong child.', 'select', 'option')";
    EXPECT_EQ(close.answer(closedOnly, PROGRAM_TAG_NAME_CLOSE), 0);
    EXPECT_TRUE(close.engine.filed().empty());
    EXPECT_EQ(close.answer(whole, PROGRAM_TAG_NAME_CLOSE), 0);
    ASSERT_EQ(close.engine.filed().size(), 1u);
    EXPECT_EQ(close.engine.filed()[0].text, "Wrong child.");
}

TEST(TagChecks, CheckTagContentsFirstListedChildAndHeaderCells)
{
    TagChecks in;
    // The caption asked for first is absent and colgroup is not in the list, so thead is the first
    // listed child.
    in.engine.feed(u"table #x colgroup /colgroup thead /thead tbody /tbody /table");
    // 0x28: the position of the first listed child of the element just closed.
    EXPECT_EQ(in.answer(u"checkTagContents(1, 40, 0, 'table', 'caption', 'thead', 'tbody')",
                        PROGRAM_TAG_NAME_CLOSE),
              2);
    EXPECT_TRUE(in.engine.filed().empty());
    // Reporting: the text before the first listed child is refused.
    EXPECT_EQ(in.answer(u"checkTagContents(1, 41, 0, 'table', 'caption', 'thead', 'tbody')",
                        PROGRAM_TAG_NAME_CLOSE),
              2);
    // The count is 1 although an unlisted colgroup also stands before thead.
    EXPECT_EQ(in.engine.filed().size(), 1u);
    // None listed at all.
    EXPECT_EQ(in.answer(u"checkTagContents(1, 41, 0, 'table', 'caption')", PROGRAM_TAG_NAME_CLOSE), 0);
    // The earlier message is still in the list, so this call added two.
    EXPECT_EQ(in.engine.filed().size(), 3u) << "the text again, and no listed child at all";

    // A th counts when it stands directly in the row, not when it is nested in a td. The second
    // table joins the same document, and the answer turns to 1 because the table just closed is
    // now that one.
    TagChecks cells;
    cells.engine.feed(u"table tr td th /th /td /tr /table");
    EXPECT_EQ(cells.answer(u"checkTagContents(2)", PROGRAM_TAG_NAME_CLOSE), 0);
    cells.engine.feed(u"table tr th /th /tr /table");
    EXPECT_EQ(cells.answer(u"checkTagContents(2)", PROGRAM_TAG_NAME_CLOSE), 1);

    // With nothing fed there is no closed element, and the calls answer 0 instead of failing. The
    // last one also shows that a first argument of 3 is accepted and finds nothing.
    TagChecks nothing;
    EXPECT_EQ(nothing.answer(u"checkTagContents(2)", PROGRAM_TAG_NAME_CLOSE), 0);
    EXPECT_EQ(nothing.answer(u"checkTagContents(1, 8, 0, 'ul', 'li')", PROGRAM_TAG_NAME_CLOSE), 0);
    EXPECT_EQ(nothing.answer(u"checkTagContents(3, 1, 0, 'ul', 'li')", PROGRAM_TAG_NAME_CLOSE), 0);
}

TEST(TagChecks, CheckTagContentsWalksDeepTreesWithoutRecursion)
{
    TagChecks in;
    std::u16string deep;
    // The elements are left open, so each div holds the next and p ends up 100000 levels deep. A
    // walk that called itself for each level would need as many stack frames.
    for (int i = 0; i < 100000; ++i)
        deep += u"div ";
    in.engine.feed(deep + u"p");
    EXPECT_EQ(in.answer(u"checkTagContents(1, 1, 0, 'div', 'div')", PROGRAM_END_OF_DOCUMENT), 0);
    ASSERT_EQ(in.engine.filed().size(), 1u);
    // Each div is allowed inside a div, so the p, word 100001, is the one child refused.
    EXPECT_EQ(in.engine.filed()[0].line, 100001);
}

TEST(TagChecks, CheckTagAttributesReadsTheElementJustClosed)
{
    TagChecks in;
    // Asked before anything is fed: no element has been closed, so the answer is 0.
    EXPECT_EQ(in.answer(u"checkTagAttributes(1, 0, 'class', 'layout')", PROGRAM_TAG_NAME_CLOSE), 0);
    in.engine.feed(u"div /div");
    // Closing the div made its parent current again, so the div is reached as that node's first
    // child.
    JXNodeClassW *div = in.engine.store.getCurrentNode()->childAt(0);
    div->AddAttribute(u"CLASS", u"Page-Layout", 0);
    div->AddAttribute(u"title", u"", 0);
    // Both parts ignore case, and the value may be a part of the attribute's: 'layout' is found in
    // Page-Layout.
    EXPECT_EQ(in.answer(u"checkTagAttributes(1, 0, 'class', 'layout')", PROGRAM_TAG_NAME_CLOSE), 1);
    EXPECT_EQ(in.answer(u"checkTagAttributes(1, 0, 'class', 'grid')", PROGRAM_TAG_NAME_CLOSE), 0);
    // An empty value matches nothing, not even an attribute that is itself empty.
    EXPECT_EQ(in.answer(u"checkTagAttributes(1, 0, 'title', '')", PROGRAM_TAG_NAME_CLOSE), 0);
    // The element's own name does not count as an attribute.
    EXPECT_EQ(in.answer(u"checkTagAttributes(1, 0, 'div', 'div')", PROGRAM_TAG_NAME_CLOSE), 0);
    EXPECT_EQ(in.answer(u"checkTagAttributes(2, 0)", PROGRAM_TAG_NAME_CLOSE), 0);
}

TEST(TagChecks, CheckAttributesWarnsOnceAtTheFirstValue)
{
    TagChecks in;
    // src ends with a blank and href begins with one. The call lists href first but the tag has
    // src first: the message is placed by the order in the tag, while its list of names follows
    // the call. id has no outer blanks and rel is absent, so neither is named.
    in.engine.setTag(u"a", {{u"title", u"ok"}, {u"src", u"b "}, {u"href", u" a"}, {u"id", u"x"}});
    ASSERT_TRUE(in.run(u"checkAttributes(1, 'href', 'id', 'src', 'rel');", PROGRAM_TAG_NAME));
    auto filed = in.engine.filed();
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(filed[0].type, MSGTYPE_WARNING);
    EXPECT_EQ(filed[0].line, TagCheckEngine::kTagLine);
    EXPECT_EQ(filed[0].column, 20) << "the src value, the attribute written first";
    EXPECT_EQ(filed[0].text, "Attribute values should not begin or end with white space: the value of the \"src\" "
                             "attribute does (attributes concerned: \"href\" \"src\").");

    // With a first argument of 0 the call is accepted for an attribute value and files nothing,
    // though both values still have their blanks. The next call is refused because of its program
    // type, so the total stays at one message.
    ASSERT_TRUE(in.run(u"checkAttributes(0, 'href', 'src');", PROGRAM_ATTRIBUTE_VALUE));
    EXPECT_FALSE(in.run(u"checkAttributes(1, 'href');", PROGRAM_END_OF_DOCUMENT));
    EXPECT_EQ(in.errorNumber(), 98093002);
    EXPECT_NE(in.errorText().find("processCheckAttributes()"), std::string::npos);
    EXPECT_EQ(in.engine.filed().size(), 1u);
}

TEST(TagChecks, CheckStyleHandsStyleTextToTheCssChecker)
{
    TagChecks in;
    in.engine.feed(u"style");
    in.engine.feeder.text(StructureStoreW::KindText, u"p { color: red }");
    in.engine.feed(u"/style");
    in.engine.setTag(u"style");

    // CSS checking off: nothing at all, not even the gate.
    ASSERT_TRUE(in.run(u"checkStyle(3);"));
    EXPECT_EQ(in.engine.styleAttributes, 0);

    in.engine.css = true;
    // 3 is 1 + 2. Flag 1 is carried out first, then flag 2 meets the program type and fails, so
    // the style attributes have been handled but no sheet was passed on.
    EXPECT_FALSE(in.run(u"checkStyle(3);"));
    EXPECT_EQ(in.errorNumber(), 98093002);
    EXPECT_NE(in.errorText().find("checkStyle()"), std::string::npos);
    EXPECT_EQ(in.engine.styleAttributes, 1) << "flag 1 did its work before the gate";
    EXPECT_TRUE(in.engine.sheets.empty());

    in.engine.setTag(u"/style");
    // Flag 2 alone, in a close program as it requires, passes on the text inside the closed style
    // element as one sheet.
    EXPECT_EQ(in.answer(u"checkStyle(2)", PROGRAM_TAG_NAME_CLOSE), 0);
    ASSERT_EQ(in.engine.sheets.size(), 1u);
    EXPECT_EQ(u8(in.engine.sheets[0].c_str()), "p { color: red }");
}
