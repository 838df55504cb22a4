/*
 * Checks the interpreter's queries about the tag being read and the elements around it: attribute
 * names, values and locations, child position, open ranges, start tag attributes of a closed
 * element, and advice on presentational attributes. Each test sets a tag on the engine, feeds
 * tokens to its structure store, or does both, and then asks under a chosen program type, because
 * the type decides whether a query is served. Two of the tests also run one program text
 * repeatedly, so that answers given from memos are held to the same results as answers read
 * afresh.
 */
#include "ValuesTestSupport.h"

#include "engine/interpreter/Cursor.h"

#include "platform/NumberText.h"
#include "util/JXNodeClassW.h"

#include <gtest/gtest.h>

namespace {

// One row of expectQueries. When error is not 0 the value is not compared, so refused rows carry a
// mere placeholder there.
struct Query {
    const char16_t *expression;
    const char *value; // an integer's as decimal text
    int error;         // 0: none
};

// Each query alone, integer or string by its first letters, in a program
// of the type.
void expectQueries(Values &in, unsigned type, std::initializer_list<Query> queries)
{
    for (const Query &q : queries) {
        std::u16string e = q.expression;
        // The prefixes must tell string queries from integer ones that begin alike: getAttIndex
        // and isInRange stay integers, while getAttValue also covers getAttValueEx.
        bool text = e.rfind(u"getAttName", 0) == 0 || e.rfind(u"getAttValue", 0) == 0 || e.rfind(u"getTagName", 0) == 0 ||
                    e.rfind(u"isInRangeEx", 0) == 0;
        // Integers are turned into decimal text so that one table can hold both kinds of answer.
        std::string value = text ? in.stringIn(type, q.expression) : std::to_string(in.integerIn(type, q.expression));
        // The number is compared for served queries too. Rows after a refused one expect 0 again,
        // so an error must not outlast its own query.
        EXPECT_EQ(in.errorNumber(), q.error) << u8(q.expression) << ": " << in.errorText();
        if (!q.error) {
            EXPECT_EQ(value, q.value) << u8(q.expression);
        }
    }
}

}

TEST(TagQueries, TheCurrentTagsNameAttributesAndValues)
{
    Values in;
    // Attributes count from 1 and number 0 is the tag name, so with three attributes getAttName(4)
    // is the first number out of range. The three differ on purpose: SRC holds a character
    // reference, which shows decoded (a&b) against raw (a&amp;b) reading; alt has no value, so
    // hasEqual(2) is 0 and not even an empty string matches it; class has blanks around its value,
    // yet 'NOTE' matches it, as case and outer blanks do not count.
    in.engine.setTag(u"img", {{u"SRC", u"a&amp;b"}, {u"alt", nullptr}, {u"class", u" note "}});
    expectQueries(in, PROGRAM_TAG_NAME,
                  {
                      {u"getTagName()", "img", 0},
                      {u"getNumAttributes()", "3", 0},
                      {u"getAttName(0)", "img", 0},
                      {u"getAttName(1)", "SRC", 0},
                      {u"getAttName(4)", "", 98081603},
                      {u"getAttIndex('src')", "1", 0},
                      {u"getAttIndex('title')", "0", 0},
                      {u"getAttValue(1)", "a&b", 0},
                      {u"getAttValueEx(1, 2)", "a&amp;b", 0},
                      {u"getAttValueEx(1, 1)", "a&b", 0},
                      {u"getAttValueEx(-1, 1)", "", 98081702},
                      {u"hasEqual(1)", "1", 0},
                      {u"hasEqual(2)", "0", 0},
                      {u"hasEqual(4)", "0", 98081708},
                      {u"hasAttWithStringValue('CLASS', 'NOTE')", "1", 0},
                      {u"hasAttWithStringValue('alt', '', 3)", "0", 0},
                      // The rest of the list is not evaluated once a name is
                      // present (getValueString(8) would be refused here).
                      {u"hasAtt('title', 'ALT', getValueString(8))", "1", 0},
                      {u"hasAtt('title', 'id')", "0", 0},
                  });
    // Index -1 stands for the attribute being run. The tag name program above refuses it with
    // 98081702, while an attribute value program has such an attribute and answers.
    expectQueries(in, PROGRAM_ATTRIBUTE_VALUE, {{u"getAttValueEx(-1, 1)", "checked", 0}});

    // Neither flag leaves the output as it was.
    StrStoreW out(u"kept");
    // The last query ran as an attribute value program, so the type is set back before the method
    // is called directly.
    in.runType(PROGRAM_TAG_NAME);
    // The last argument holds the flags: 1 gives the decoded value and 2 the raw one, as the rows
    // above show, and 0 asks for neither. The output is filled beforehand because an empty one
    // could not tell "not written" from "written empty".
    in.interpreter.getAttValueEx(in.errors, out, 1, 0);
    EXPECT_EQ(u8(out), "kept");
}

TEST(TagQueries, EachQueryRefusesTheProgramsItDoesNotServe)
{
    // The name is the one the message reports, which need not be the one called: getAttValue
    // reports getAttValueEx() and isNChildTag reports isNChildTagRP().
    struct Gate {
        const char16_t *expression;
        unsigned type;
        const char *name;
    };
    const Gate gates[] = {
        {u"getTagName()", PROGRAM_TEXT, "getTagName()"},
        {u"getNumAttributes()", PROGRAM_DOCUMENT_START, "getNumAttributes()"},
        {u"getAttValue(1)", PROGRAM_COMMENT, "getAttValueEx()"},
        {u"hasAtt('a')", PROGRAM_TAG_NAME_CLOSE, "hasAtt()"},
        {u"hasAttStartTag('a')", PROGRAM_TAG_NAME, "hasAttStartTag()"},
        {u"hasAttWithStringValue('a', 'b')", PROGRAM_ATTRIBUTE, "hasAttWithStringValue()"},
        {u"isNChildTag(1)", PROGRAM_TAG_NAME_CLOSE, "isNChildTagRP()"},
        {u"isInRange('a')", PROGRAM_DOCTYPE, "isInRange()"},
        {u"isInRangeEx(0, 'a')", PROGRAM_END_OF_DOCUMENT, "isInRangeEx()"},
    };
    for (const Gate &g : gates) {
        Values in;
        // A tag with an attribute is present, so the refusal comes from the program type and not
        // from a lack of anything to read.
        in.engine.setTag(u"a", {{u"href", u"x"}});
        // The sigil gives the variable its type: # takes an integer and $ a string.
        std::u16string program = u"#r = " + std::u16string(g.expression) + u";";
        // Here the short prefix getAtt is enough, because the table has no getAttIndex row, which
        // would need the integer form.
        if (std::u16string(g.expression).rfind(u"getTagName", 0) == 0 || std::u16string(g.expression).rfind(u"getAtt", 0) == 0 ||
            std::u16string(g.expression).rfind(u"isInRangeEx", 0) == 0)
            program = u"$r = " + std::u16string(g.expression) + u";";
        EXPECT_FALSE(in.run(program.c_str(), g.type)) << u8(g.expression);
        // The whole message is compared, so the prefix is fixed as well as the name.
        EXPECT_EQ(in.errorText(), std::string("cannot do this or use this function in this program type: ") + g.name);
    }
}

TEST(TagQueries, LocationsOfNamesAndValues)
{
    Values in;
    // One attribute with a value and one without, so that both the value's own location and the
    // fallback to the name can be asked for.
    in.engine.setTag(u"a", {{u"href", u"x.html"}, {u"name", nullptr}});
    in.runType(PROGRAM_TAG_NAME);
    struct Case {
        const char16_t *expression;
        int line, column, error;
    };
    // Number 0 has a name location but no value location, so the same number is served by
    // getAttLocation and refused by getAttValueLocation. In getLocation(6, 12) the second argument
    // comes back as the line, with column 1; with 0 there the answer is -1, -1 and still no error.
    // The last row shows that parentheses around a location are accepted.
    const Case cases[] = {
        {u"getAttLocation(0)", 5, 2, 0},
        {u"getAttLocation(1)", 5, 10, 0},
        {u"getAttValueLocation(1)", 5, 16, 0},
        // Without a value the name stands for it.
        {u"getAttValueLocation(2)", 5, 20, 0},
        {u"getAttValueLocation(0)", -1, -1, 98081603},
        {u"getLocation(6, 12)", 12, 1, 0},
        {u"getLocation(6, 0)", -1, -1, 0},
        {u"(getLocation(3, 0))", -1, -1, 0},
    };
    for (const Case &c : cases) {
        in.cursor.reset(0);
        in.cursor.setString(c.expression);
        // A new store for each row: the error of getAttValueLocation(0) would otherwise still
        // stand when the next row expects 0.
        in.errors = ErrorStoreW();
        // Also new for each row, so that a location left by one row cannot pass for the answer of
        // the next.
        SpecificLocationW at;
        // A location is neither an integer nor a string, so its reader is called on the cursor
        // directly instead of through an assignment.
        in.interpreter.getLocationExpression(at, in.cursor, in.errors);
        EXPECT_EQ(in.errorNumber(), c.error) << u8(c.expression);
        EXPECT_EQ(at.line, c.line) << u8(c.expression);
        EXPECT_EQ(at.charLocation, c.column) << u8(c.expression);
    }
    in.cursor.reset(0);
    in.cursor.setString(u"getAttValueLocation(0)");
    in.errors = ErrorStoreW();
    SpecificLocationW at;
    in.interpreter.getLocationExpression(at, in.cursor, in.errors);
    // The loop compares numbers alone, so the text is checked here. Its bracketed name serves both
    // getAttLocation and getAttValueLocation.
    EXPECT_EQ(in.errorText(), "attribute number 0 out of range for getAtt[Value]Location()");
}

TEST(TagQueries, ChildPositionCountsTheParentsChildren)
{
    // In the tokens a plain word opens an element and a word with a slash closes it. The value is
    // 1 when the tag is child number n of its parent, otherwise 0.
    struct Case {
        const char16_t *tokens;
        const char16_t *tag;
        int n, value;
    };
    // Siblings count whatever their name: in "ul p /p li" the p is child 1, so the li is not, and
    // in "p span /span br" the br is child 2. The br rows cover an element without content, which
    // does not become the current node, so its parent is found differently from that of an li.
    const Case cases[] = {
        // The element of a start tag with content is the current node: its
        // own (empty) children are not counted.
        {u"ul li", u"li", 1, 1},
        {u"ul li /li li", u"li", 2, 2},
        {u"ul p /p li", u"li", 1, 0},
        {u"p br", u"br", 1, 1},
        {u"p span /span br", u"br", 2, 2},
    };
    for (const Case &c : cases) {
        Values in;
        // The tokens come first, so the element of the tag is already in the structure when the
        // query counts.
        in.engine.feeder.feed(c.tokens);
        in.engine.setTag(c.tag);
        EXPECT_EQ(in.integerIn(PROGRAM_TAG_NAME, (u"isNChildTag(" + decimalText(c.n) + u")").c_str()), c.value)
            << u8(c.tokens) << " " << c.n;
    }
}

TEST(TagQueries, RangeQueriesStartWhereTheProgramStands)
{
    struct Case {
        const char16_t *tokens;
        unsigned type;
        const char16_t *expression;
        int value;
    };
    const Case cases[] = {
        // Text right after <li> is inside it; the tag's own programs stand
        // outside it.
        {u"ul li", PROGRAM_TEXT, u"isInRange('li')", 1},
        {u"ul li", PROGRAM_TAG_NAME, u"isInRange('li')", 0},
        {u"ul li", PROGRAM_TAG_NAME, u"isInRange('x', 'UL')", 1},
        {u"ul li", PROGRAM_ATTRIBUTE, u"isInRange('li')", 0},
        {u"ul li b /b", PROGRAM_TEXT, u"isInRange('li')", 1},
        {u"ul li b /b", PROGRAM_TEXT, u"isInRange('b')", 0},
        {u"p br", PROGRAM_TAG_NAME, u"isInRange('p')", 1},
        {u"p /p", PROGRAM_TEXT, u"isInRange('p', 'div')", 0},
        // The rest of the list is not read once a name is found.
        {u"ul li", PROGRAM_TEXT, u"isInRange('ul', getValueString(8))", 1},
        {u"ul li", PROGRAM_TEXT, u"isInRange( \"ol\" , 'ul' , 'li')", 1},
        {u"ul li", PROGRAM_TEXT, u"isInRange('o' + 'l', 'x', /**/ 'li')", 1},
    };
    for (const Case &c : cases) {
        // A new interpreter for each row, so neither open elements nor remembered names come from
        // the row before.
        Values in;
        in.engine.feeder.feed(c.tokens);
        EXPECT_EQ(in.integerIn(c.type, c.expression), c.value) << u8(c.tokens) << " " << u8(c.expression);
        EXPECT_EQ(in.errorNumber(), 0) << u8(c.expression);
        // Run again, the names read once answer alike and the program reads
        // on after the call.
        const std::u16string program = u"#r = " + std::u16string(c.expression) + u" * 2 + 1; #z = 3;";
        // The multiplication, the addition and the second statement all follow the call, so a
        // wrong reading position after its closing parenthesis would spoil r or z.
        StrStoreExW text(program.c_str(), 0);
        const int key = 0;
        // The first run reads the names from the text and the second can use what was remembered.
        // Both pass the same text object and the same key address.
        for (int run = 0; run < 2; ++run) {
            // Running moves the cursor through the text, so it must go back to the start before
            // each run.
            cursor::setPos(text, 0);
            in.interpreter.executeProgram(text, in.errors, &key, c.type);
            EXPECT_FALSE(in.errors.hasError()) << in.errorText();
            // Operators group from the right: value * 2 + 1 is value * (2 + 1). So 1 gives 3 and 0
            // gives 0, where the usual precedence would give 1.
            EXPECT_EQ(in.intVar(u"r"), 3 * c.value) << u8(c.expression);
            EXPECT_EQ(in.intVar(u"z"), 3) << u8(c.expression);
        }
    }

    Values in;
    in.engine.feeder.feed(u"div ul li");
    // The answer is "ul" although the list spells it 'UL', so it is not a copy of the name in the
    // list.
    EXPECT_EQ(in.stringIn(PROGRAM_TEXT, u"isInRangeEx(1, 'ol', 'UL', 'div')"), "ul");
    EXPECT_EQ(in.intVar(u"isinrangeexline"), 2);
    EXPECT_EQ(in.stringIn(PROGRAM_TEXT, u"isInRangeEx(1, 'ol')"), "");
    // A query that finds nothing leaves the variable alone: 2 is still the line from the call
    // before.
    EXPECT_EQ(in.intVar(u"isinrangeexline"), 2);
    // The '.' appended after the call shows that the string form, too, reads on at the right place
    // in both runs.
    StrStoreExW text(u"$f = isInRangeEx(0, 'ol', 'UL', 'div') + '.';", 0);
    const int key = 0;
    for (int run = 0; run < 2; ++run) {
        cursor::setPos(text, 0);
        in.interpreter.executeProgram(text, in.errors, &key, PROGRAM_TEXT);
        EXPECT_EQ(in.strVar(u"f"), "ul.");
    }
}

// A program run again answers its range queries through memos kept with the
// names' tokens: each answer must be the one the same query gives when read
// afresh, as elements open and close and when the store starts over.
TEST(TagQueries, RangeQueriesRunAgainFollowTheElementsOpenNow)
{
    // The first two answers take bits 1 and 2 of the result, so ul and li both open give 3. The
    // third falls in a higher bit.
    const char16_t *const query = u"isInRange('ul') + 2 * isInRange('li') + 4 * isInRange('ZelStructureStoreNodeTree')";
    const std::u16string program = u"#r = " + std::u16string(query) + u";";
    Values in;
    // Text and key live through all the steps. A new text object for each step would have no
    // remembered names to test.
    StrStoreExW text(program.c_str(), 0);
    const int key = 0;
    // Each step adds to the elements left by those before: after "/p ul" and "li" both are open
    // (3), "/li" leaves ul (1), "/ul" leaves none (0), and "ol li" opens an li without a ul (2).
    const std::vector<std::pair<const char16_t *, int>> steps = {
        {u"p", 0}, {u"/p ul", 1}, {u"li", 3}, {u"/li", 1}, {u"/ul", 0}, {u"ol li", 2},
    };
    auto check = [&](const char16_t *tokens, int expected) {
        in.engine.feeder.feed(tokens);
        cursor::setPos(text, 0);
        in.interpreter.executeProgram(text, in.errors, &key, PROGRAM_TEXT);
        // ASSERT leaves the lambda and not the test, so the steps after a failed one still run.
        ASSERT_FALSE(in.errors.hasError()) << in.errorText();
        // The remembered answer is taken first, because the fresh query below is a separate text.
        // A missing r becomes -1, whose low bits are 3, so the comparison with the fresh answer is
        // what catches it.
        const int remembered = in.intVar(u"r").value_or(-1);
        EXPECT_EQ(remembered, in.integerIn(PROGRAM_TEXT, query)) << u8(tokens);
        // The mask drops the third query's bit, which is checked against the fresh answer only.
        EXPECT_EQ(remembered & 3, expected) << u8(tokens);
    };
    for (const auto &[tokens, expected] : steps)
        check(tokens, expected);
    // An ol and an li are still open here. The 0 expected after the next p shows that answers
    // remembered before the reset are not used again.
    in.engine.structure.reset(&in.engine.structureErrors);
    check(u"p", 0);
    check(u"ul li", 3);
}

TEST(TagQueries, StartTagAttributesOfTheClosedElement)
{
    Values in;
    auto &feed = in.engine.feeder;
    feed.start(u"div");
    // getLastNode gives the element just started, so each attribute must be added before the next
    // start.
    in.engine.structure.getLastNode()->AddAttribute(u"class", u"outer", 0);
    feed.start(u"div");
    in.engine.structure.getLastNode()->AddAttribute(u"id", u"inner", 0);
    feed.end(u"div");
    feed.end(u"div");
    // The outer div closed last, so the queries must read its attributes and not those of the
    // inner div, which is newer: class is found, ignoring case, and id is not. Asking for 'div'
    // gives 1 because the tag name counts as well.
    in.engine.setTag(u"div");
    expectQueries(in, PROGRAM_TAG_NAME_CLOSE,
                  {
                      {u"hasAttStartTag('CLASS')", "1", 0},
                      {u"hasAttStartTag('id')", "0", 0},
                      {u"hasAttStartTag('div')", "1", 0},
                  });
}

TEST(TagQueries, PresentationalAttributeAdvice)
{
    struct Case {
        int docType;
        const char16_t *tag;
        const char16_t *attribute;
        const char16_t *value;
        const char *advice;
    };
    // With docType 0x40000 the advice says "Use" where it otherwise says "Consider using". The
    // attribute is quoted as the caller spelled it ("WIDTH") while the CSS property stays in lower
    // case. For align the wording depends on tag and value: center on a table gives margins, Right
    // on an img gives "float: right", and top gives a choice of properties. An attribute that is
    // not presentational, such as onclick, gives empty text.
    const Case cases[] = {
        {0, u"td", u"width", u"5", "Consider using the CSS \"width\" property instead of the \"width\" attribute."},
        {0x40000, u"td", u"WIDTH", u"5", "Use the CSS \"width\" property instead of the \"WIDTH\" attribute."},
        {0, u"td", u"onclick", u"x", ""},
        {0, u"table", u"align", u"center",
         " Instead of align=\"center\", consider using the following CSS to center the table: \"margin-left: auto; "
         "margin-right: auto\". This is the correct CSS way but it may not work with some (mostly older) browsers."},
        {0, u"img", u"align", u"Right", " Consider using the CSS \"float: right\" instead."},
        {0x40000, u"img", u"align", u"top", " Use the appropriate CSS \"float\" or \"text-align\" property instead."},
        {0, u"body", u"bgcolor", u"red", " Consider using the CSS \"background-color\" property instead."},
    };
    for (const Case &c : cases) {
        Values in;
        in.engine.docType = c.docType;
        in.engine.setTag(c.tag, {{c.attribute, c.value}});
        in.runType(PROGRAM_TAG_NAME);
        StrStoreW out;
        in.interpreter.getPresentationalAttributeAdvice(in.errors, out, c.attribute);
        EXPECT_EQ(u8(out), c.advice) << u8(c.attribute);
    }

    Values in;
    in.engine.setTag(u"p", {{u"align", u"justify"}, {u"class", u"c"}});
    // getValueString(18) gathers the advice for the whole tag. The class attribute adds nothing,
    // so the text is that of align alone.
    EXPECT_EQ(in.text(18, PROGRAM_TAG_NAME),
              " Instead of align=\"justify\", consider using the CSS \"text-align: justify\" instead.");
    in.engine.setTag(u"body", {{u"text", u"black"}, {u"bgcolor", u"white"}, {u"vlink", u"red"}});
    in.runType(PROGRAM_TAG_NAME);
    StrStoreW all;
    int first = -1;
    // A null filter takes all the attributes of the tag.
    in.interpreter.collectPresentationalAdvice(in.errors, all, nullptr, &first);
    StrStoreW some;
    // The empty string ends the list. Names match without regard to case, and their order here
    // differs from the tag's on purpose.
    const char16_t *const filter[] = {u"VLINK", u"text", u""};
    in.interpreter.collectPresentationalAdvice(in.errors, some, filter, &first);
    // The text attribute, number 1, is the first with advice in both calls.
    EXPECT_EQ(first, 1);
    StrStoreW bgcolor, text, vlink;
    in.interpreter.getPresentationalAttributeAdvice(in.errors, bgcolor, u"bgcolor");
    in.interpreter.getPresentationalAttributeAdvice(in.errors, text, u"text");
    in.interpreter.getPresentationalAttributeAdvice(in.errors, vlink, u"vlink");
    // The pieces are joined without a separator and in the tag's order, also for the filtered
    // call: text comes before vlink although the filter names VLINK first.
    EXPECT_EQ(u8(all), u8(bgcolor) + u8(text) + u8(vlink));
    EXPECT_EQ(u8(some), u8(text) + u8(vlink));
}
