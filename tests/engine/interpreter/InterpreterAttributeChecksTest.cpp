/*
 * Calls the interpreter's built-in checks on a tag's attributes and on the elements open around
 * it, and compares the answer, the messages filed and their positions. Most tests set up a tag or
 * feed a row of tags to the fake engine, then run a call written as program text; a few call the
 * interpreter's methods directly with lists of names. Messages pile up in the engine for the
 * length of a test, so the indexes into the filed list depend on the order of the calls. Calls in
 * a program type that does not allow them are refused with -99 and an error number.
 */
#include "TagCheckTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The filed count is what this one call adds, not the total so far.
struct AnswerCase {
    const char16_t *call;
    int answer;
    size_t filed;
};

// The cases run in order on the same TagChecks object, and their messages stay there for the
// caller to inspect afterwards.
void expectAnswers(TagChecks &in, std::initializer_list<AnswerCase> cases, unsigned type = PROGRAM_TAG_NAME)
{
    for (const AnswerCase &c : cases) {
        const size_t before = in.engine.filed().size();
        EXPECT_EQ(in.answer(c.call, type), c.answer) << u8(c.call);
        EXPECT_EQ(in.engine.filed().size() - before, c.filed) << u8(c.call);
    }
}

}

TEST(AttributeChecks, RequireAllAttributesNamesTheFirstMissing)
{
    // The answer is the position, from 1, of the first listed name the tag lacks, or 0 when it has
    // them all. Names match in any case: "src" finds SRC, so 'src', 'alt', 'title' answers 2. With
    // a first argument of 0 the answer is the same but nothing is filed. In the call with 15, two
    // texts and a number precede the names; they are not counted, so the missing 'alt' is 1, and
    // the texts are added to the message.
    TagChecks in;
    in.engine.setTag(u"img", {{u"SRC", u"a.png"}});
    expectAnswers(in, {{u"requireAllAttributes(0, 'src', 'alt', 'title')", 2, 0},
                       {u"requireAllAttributes(1, 'src', 'alt')", 2, 1},
                       {u"requireAllAttributes(15, 'Text one.', 'Text two.', 5, 'alt', 'src')", 1, 1},
                       {u"requireAllAttributes(1, 'src')", 0, 0}});
    const auto filed = in.engine.filed();
    EXPECT_EQ(filed[0].text, "The \"img\" element must have all of these attributes: \"src\" \"alt\".");
    EXPECT_EQ(filed[0].line, TagCheckEngine::kTagLine);
    EXPECT_EQ(filed[0].column, 2);
    EXPECT_EQ(filed[1].text, "The \"img\" element must have all of these attributes: \"alt\" \"src\". Text one. Text two.");
    // An attribute with an empty value still counts as present.
    in.engine.setTag(u"img", {{u"src", u"a.png"}, {u"alt", u""}});
    EXPECT_EQ(in.answer(u"requireAllAttributes(1, 'src', 'alt')"), 0);
}

TEST(AttributeChecks, RequireOneAttributeByReturnMode)
{
    // The tag has id first and name second, and the call lists href, name, id. RETURN_ATTINDEX
    // gives the tag position of the first listed name that is present: name, 2.
    // RETURN_FIRSTATTINDEX gives the earliest matching attribute of the tag: id, 1.
    // RETURN_LISTINDEX gives the position in the call: name, 2. With none present the answer is
    // -1.
    TagChecks in;
    in.engine.setTag(u"a", {{u"id", u"x"}, {u"name", u"y"}});
    expectAnswers(in, {{u"requireOneAttribute(1, RETURN_ATTINDEX, 'href', 'name', 'id')", 2, 0},
                       {u"requireOneAttribute(1, RETURN_FIRSTATTINDEX, 'href', 'name', 'id')", 1, 0},
                       {u"requireOneAttribute(1, RETURN_LISTINDEX, 'href', 'name', 'id')", 2, 0},
                       {u"requireOneAttribute(1, RETURN_ATTINDEX, 'href', 'rel')", -1, 1},
                       {u"requireOneAttribute(0, RETURN_ATTINDEX, 'href')", -1, 0}});
    EXPECT_EQ(in.engine.filed()[0].text, "The \"a\" element must have one of these attributes: \"href\" \"rel\".");
    EXPECT_EQ(in.engine.filed()[0].line, TagCheckEngine::kTagLine);

    // A plain name array ends with an empty string. Leaving it out would let the search run past
    // the end.
    const char16_t *const names[] = {u"href", u"name", u"id", u""};
    EXPECT_EQ(in.interpreter.requireOneAttributeRP(in.errors, 0, 8, names, nullptr, true), 1);
    StrStoreW rel(u"rel");
    StrStoreW name(u"NAME");
    PointerArrayManagerW list;
    list.push(&rel);
    // The names may also come as a list of string objects. "rel" is missing and "NAME" matches
    // name in another case, so the answer is 2.
    list.push(&name);
    EXPECT_EQ(in.interpreter.requireOneAttributeRP(in.errors, 0, 1, nullptr, &list, false), 2);

    // As a statement, and refused where no tag is checked.
    ASSERT_TRUE(in.run(u"requireOneAttribute(1, RETURN_ATTINDEX, 'href');", PROGRAM_ATTRIBUTE));
    // One message is from the 'href', 'rel' case and one from the statement. The direct calls
    // passed 0 as their first argument and filed nothing.
    EXPECT_EQ(in.engine.filed().size(), 2u);
    EXPECT_EQ(in.answer(u"requireOneAttribute(1, 2, 'id')", PROGRAM_END_OF_DOCUMENT), -99);
    EXPECT_EQ(in.errorNumber(), 98093002);
}

TEST(AttributeChecks, RequireMutuallyExclusiveAttributes)
{
    // Two of the listed attributes give -1, whether or not a message is asked for. Exactly one
    // gives its position: data is 2 both in the tag and in the list. None gives -2, so a caller
    // can tell "none" from "too many".
    TagChecks in;
    in.engine.setTag(u"object", {{u"type", u"t"}, {u"data", u"d"}, {u"src", u"s"}});
    expectAnswers(in, {{u"requireMutuallyExclusiveAttributes(1, 0, 'src', 'data')", -1, 1},
                       {u"requireMutuallyExclusiveAttributes(0, 0, 'src', 'data')", -1, 0},
                       {u"requireMutuallyExclusiveAttributes(1, 0, 'href', 'data')", 2, 0},
                       {u"requireMutuallyExclusiveAttributes(1, RETURN_LISTINDEX, 'href', 'data')", 2, 0},
                       {u"requireMutuallyExclusiveAttributes(1, RETURN_LISTINDEX, 'href', 'id')", -2, 0}});
    EXPECT_EQ(in.engine.filed()[0].text,
              "The \"object\" element may have only one of these attributes: \"src\" \"data\".");
    EXPECT_EQ(in.engine.filed()[0].column, 2);
}

TEST(AttributeChecks, CheckRangeAsksForAnElementInsideTheOpenOne)
{
    struct Case {
        const char16_t *document;
        int answer;
        size_t filed;
    };
    // Flag 2 leaves out the li being checked, so "ul li" has no outer li and answers 0. Otherwise
    // the answer is a position among the names, with li as 1: ol inside the outer li gives 3, ul
    // gives 2. An answer of 1 means an outer li is open with neither list inside it. In the last
    // row the li was never closed, so it is still open after /ul.
    const Case cases[] = {
        {u"ul li", 0, 0},
        {u"ul li ol li", 3, 0},
        {u"ol li ul li", 2, 0},
        {u"ul li li", 1, 1},
        {u"ul li /ul li", 1, 1},
    };
    for (const Case &c : cases) {
        TagChecks in;
        in.engine.feed(c.document);
        in.engine.setTag(u"li");
        EXPECT_EQ(in.answer(u"checkRange(3, 0, 'li', 'ul', 'ol')"), c.answer) << u8(c.document);
        const auto filed = in.engine.filed();
        ASSERT_EQ(filed.size(), c.filed) << u8(c.document);
        if (!filed.empty()) {
            EXPECT_EQ(filed[0].text,
                      "Inside a \"li\" element, this element must be within one of these elements: \"ul\" \"ol\".");
            EXPECT_EQ(filed[0].line, TagCheckEngine::kTagLine);
        }
    }

    TagChecks in;
    in.engine.feed(u"ul li");
    in.engine.setTag(u"li");
    // Without flag 2 the li being checked is the open one, and no ul is open
    // inside it.
    EXPECT_EQ(in.answer(u"checkRange(1, 0, 'li', 'ul', 'li')"), 1);
    ASSERT_TRUE(in.run(u"checkRange(3, 0, 'li', 'ul', 'ol');", PROGRAM_TAG_NAME));
    EXPECT_EQ(in.answer(u"checkRange(3, 0, 'li', 'ul')", PROGRAM_DOCTYPE), -99);
    EXPECT_EQ(in.errorNumber(), 98093002);
    EXPECT_NE(in.errorText().find("checkRange()"), std::string::npos);

    // Together with 'li' these make 99 names, which the call still accepts; it answers 0 because
    // no outer li is open. Adding 'ul' makes 100 and exceeds the limit.
    std::u16string names;
    for (int i = 0; i < 98; ++i)
        names += u", 'x'";
    EXPECT_EQ(in.answer(u"checkRange(3, 0, 'li'" + names + u")"), 0);
    EXPECT_EQ(in.errorNumber(), 0);
    EXPECT_EQ(in.answer(u"checkRange(3, 0, 'li'" + names + u", 'ul')"), -99);
    EXPECT_EQ(in.errorNumber(), 101061201);
    EXPECT_EQ(in.errorText(), "maximum number of parameters exceeded");
}

TEST(AttributeChecks, CheckRangeExTestsOnlyInTextPrograms)
{
    TagChecks in;
    in.engine.feed(u"body p");
    in.engine.setText(u"  some text ", 7);
    // In a tag program the call answers 0 and files nothing, although no form is open. The same
    // call in a text program files a message.
    expectAnswers(in, {{u"checkRangeEx(3, 'form')", 0, 0}, {u"checkRangeEx(3, 'form')", 0, 0}}, PROGRAM_TAG_NAME);
    expectAnswers(in, {{u"checkRangeEx(3, 'form')", 0, 1},
                       {u"checkRangeEx(1, 'form')", 0, 0},
                       {u"checkRangeEx(3, 'form', 'P', 'body')", 2, 0}},
                  PROGRAM_TEXT);
    auto filed = in.engine.filed();
    EXPECT_EQ(filed[0].text, "This text must be inside one of these elements: \"form\".");
    EXPECT_EQ(filed[0].line, 7);
    EXPECT_EQ(filed[0].column, 3) << "the text without its blanks";

    // Called directly, the method files its message too: the count goes from 1 to 2. Once a form
    // is open the answer is its position in the list, 2.
    const char16_t *const names[] = {u"table", u"form", u""};
    EXPECT_EQ(in.interpreter.openTagIndexRP(3, names), 0);
    EXPECT_EQ(in.engine.filed().size(), 2u);
    in.engine.feed(u"form");
    EXPECT_EQ(in.interpreter.openTagIndexRP(3, names), 2);
}

TEST(AttributeChecks, CheckVersion)
{
    // The answer is 1 when the version asked for is not above the running one, so 10.0211 passes
    // and 10.0212 does not. A new release means changing these numbers.
    TagChecks in;
    expectAnswers(in, {{u"checkVersion(10.02)", 1, 0},
                       {u"checkVersion(10.0211)", 1, 0},
                       {u"checkVersion(10.0212)", 0, 0},
                       {u"checkVersion(9)", 1, 0}});
}

TEST(AttributeChecks, EveryConstantListKeepsItsOwnMemos)
{
    // More lists than the slots that answer for recent ones: lists that share
    // a slot take turns, and each must still be answered by its own memos.
    const char16_t *const pool[] = {u"ul", u"ol", u"li", u"dl", u"table"};
    // The vector gets its full size at once, because the memos are looked up by the address of
    // each name array and growing it later would move the arrays. The 300 lists have only five
    // different contents, so many are equal in text and differ only in address.
    std::vector<std::array<const char16_t *, 3>> lists(300);
    for (size_t i = 0; i < lists.size(); ++i)
        lists[i] = {u"li", pool[i % std::size(pool)], u""};
    TagChecks in;
    in.engine.feed(u"ul li ol li");
    in.engine.setTag(u"li");
    // An empty program is run just to set the program type, since the checks called directly below
    // depend on it.
    ASSERT_TRUE(in.run(u"", PROGRAM_TAG_NAME));
    std::vector<StructureTagRangeMemo *> first;
    // The first pass records the memos of each list, and the second expects the same ones after
    // the other lists have used the slots in between. In both passes the answer with memos must
    // equal the answer worked out without them.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < lists.size(); ++i) {
            const char16_t *const *names = lists[i].data();
            StructureTagRangeMemo *memos = in.interpreter.constantNameMemos(names);
            if (pass == 0)
                first.push_back(memos);
            EXPECT_EQ(memos, first[i]) << i;
            EXPECT_EQ(in.interpreter.checkRangeRP(in.errors, 2, 0, names, memos),
                      in.interpreter.checkRangeRP(in.errors, 2, 0, names))
                << i;
        }
    }
    // Sorting puts equal pointers side by side, so finding no equal neighbours means no two lists
    // share memos. It has to wait until both passes are over, because they use the original order.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(std::adjacent_find(first.begin(), first.end()), first.end());
}
