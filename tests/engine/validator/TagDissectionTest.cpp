// Tag dissection: the tag text of the current token split into located
// name, attribute and value records, and the messages of broken tags.
#include "DocumentRunSupport.h"

#include "engine/model/StructureStoreW.h"
#include "util/JXNodeClassW.h"

namespace {

// One dissected part, the tag name or an attribute, in a form that can be compared and printed.
// quote is 0 for no quotes, 1 for single and 2 for double ones. hasValue tells "href=x" from a
// bare "readonly", whose value is empty too.
struct Record {
    std::string name;
    std::string value;
    int quote;
    bool hasValue;
    bool operator==(const Record &) const = default;
};

// Lets a failed comparison print readable records. It has to stay in the namespace of Record for
// the test library to find it.
std::ostream &operator<<(std::ostream &os, const Record &r)
{
    return os << r.name << "=" << r.value << " q" << r.quote << (r.hasValue ? " v" : "");
}

struct Message {
    int id;
    int column; // -1: not checked
    // A column of -1 on either side matches any column, so a row can check a message's number
    // without fixing its place.
    bool operator==(const Message &o) const { return id == o.id && (column < 0 || o.column < 0 || column == o.column); }
};

std::ostream &operator<<(std::ostream &os, const Message &m)
{
    return os << m.id << "@" << m.column;
}

// A row of the table: the tag text without its "<" and ">", the mode for dissectTag(), and what
// must come out. The last two fields have defaults, so most rows leave them off.
struct Case {
    const char *label;
    const char16_t *tag;
    int mode;
    std::vector<Record> records;
    std::vector<Message> messages;
    std::vector<std::pair<uint32_t, bool>> validatorOptions = {};
    bool recovery = false;
};

// Runs dissectTag() on a hand-built token, without the tokenizer, and turns the engine's records
// and messages into plain values for comparison.
class TagDissection : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.loaded);
        run.withoutPrograms();
    }

    // Dissects the tag text, located from line 1, column 2 (after its "<").
    void dissect(const char16_t *tag, int mode, bool recovery)
    {
        ASSERT_EQ(run.prepare(u"x"), 0);
        ValEngineClassW &e = *run.engine;
        // The token is emptied and then filled as the tokenizer would leave it: text with
        // locations, a list of three numbers whose second one carries the recovery mark, and the
        // read position at 1.
        e.token.reset(1);
        located::addRange(e.token, tag, 1, 2);
        e.token.ensureNumbers().resizeFill(3, 0);
        e.token.ensureNumbers()[1] = recovery ? 1 : 0;
        e.token.readPos = 1;
        EXPECT_TRUE(e.dissectTag(mode, 1));
        // The parts are read from the token, which stays as it was: a slash
        // or "?" cut off leaves it whole.
        EXPECT_EQ(u8(e.token.getString()), u8(tag));
        EXPECT_EQ(e.token.readPos, 1u);
    }

    // Copies the engine's records. recordCount sets the end, because the record objects are reused
    // from tag to tag and may outlive the tag that filled them.
    std::vector<Record> records()
    {
        std::vector<Record> out;
        TagDisArrayW &t = run.engine->tags;
        for (int i = 0; i < t.recordCount; ++i) {
            TagDisClassW &r = *t.record(i);
            // The value is read in its written form, as it stood in the tag.
            out.push_back({u8(r.getString()), u8(r.getWrittenValue().getString()), r.quoteKind, r.hasValue});
        }
        return out;
    }

    std::vector<Message> messages()
    {
        std::vector<Message> out;
        // The notice that a fragment's first tag opened its outer sections
        // is a message, not a finding of the dissection.
        for (const Filed &f : run.kept())
            if (f.type != MSGTYPE_COMMENT && f.type != MSGTYPE_MESSAGE)
                out.push_back({f.id, f.column});
        return out;
    }

    DocumentRun run;
};

TEST_F(TagDissection, SplitsNamesAttributesAndValuesAndReportsBrokenTags)
{
    const uint32_t spacesAroundEqual = 0x2;
    const uint32_t noSpaceWarning = 0x100000;
    // The text starts in column 2, so a character's column is its index plus 2. In "a href = x"
    // the "=" has index 7 and is reported in column 9; in a title="x"y the "y" has index 11 and is
    // reported in column 13. A quoted value whose closing quote is missing is kept, but with quote
    // 0.
    const Case cases[] = {
        {"values unquoted and quoted", u"a href=x title='y z'", 0,
         {{"a", "", 0, false}, {"href", "x", 0, true}, {"title", "y z", 1, true}}, {}},
        {"spaces around '='", u"a href = x", 0, {{"a", "", 0, false}, {"href", "x", 0, true}}, {{61, 9}},
         {{spacesAroundEqual, false}}},
        {"spaces around '=' allowed", u"a href = x", 0, {{"a", "", 0, false}, {"href", "x", 0, true}}, {}},
        {"attributes without values", u"input readonly disabled", 0,
         {{"input", "", 0, false}, {"readonly", "", 0, false}, {"disabled", "", 0, false}}, {}},
        {"'=' and nothing after it", u"a href=", 0, {{"a", "", 0, false}, {"href", "", 0, false}}, {{60, 4}}},
        {"a misplaced '='", u"a =\"x\"", 0, {{"a", "", 0, false}}, {{77, 4}}},
        {"a quoted tag name", u"\"a\"", 0, {{"a", "", 2, false}}, {{55, 3}}},
        {"a quoted value followed by text", u"a title=\"x\"y", 0,
         {{"a", "", 0, false}, {"title", "x", 2, true}, {"y", "", 0, false}}, {{57, 13}}},
        {"a quoted value followed by a blank", u"a title=\"x\" y", 0,
         {{"a", "", 0, false}, {"title", "x", 2, true}, {"y", "", 0, false}}, {}},
        {"a quote inside an unquoted value", u"a title=x\"y", 0, {{"a", "", 0, false}, {"title", "x\"y", 0, true}},
         {{63, 11}}},
        {"a closing quote missing", u"a title=\"x", 0, {{"a", "", 0, false}, {"title", "x", 0, true}}, {{56, -1}}},
        {"recovery ends a value where an attribute begins", u"a title=\"x href=\"z\"", 0,
         {{"a", "", 0, false}, {"title", "x", 2, true}, {"href", "z", 2, true}}, {}, {}, true},
        {"the empty-element slash", u"br/", 0, {{"br", "", 0, false}}, {{109, 4}}, {{noSpaceWarning, true}}},
        {"the empty-element slash after a blank", u"br /", 0, {{"br", "", 0, false}}, {}, {{noSpaceWarning, true}}},
        {"an end tag of a slash alone", u"/", 1, {}, {{88, -1}}},
        {"the XML declaration's closing '?'", u"?xml version=\"1.0\" encoding=\"UTF-8\"?", 2,
         {{"?xml", "", 0, false}, {"version", "1.0", 2, true}, {"encoding", "UTF-8", 2, true}}, {}},
    };
    for (const Case &c : cases) {
        // Options are changed before dissect() and not after it, because dissect() prepares the
        // run and dissects in one go.
        for (auto [mask, on] : c.validatorOptions)
            run.setOption(ZELCFGVALIDATORFLAGS40, mask, on);
        dissect(c.tag, c.mode, c.recovery);
        EXPECT_EQ(records(), c.records) << c.label;
        EXPECT_EQ(messages(), c.messages) << c.label << "\n" << run.summary();
        // Puts each option back by inverting it. This works as long as a row lists the opposite of
        // the default; a row that repeated a default would leave the option changed for the rows
        // after it.
        for (auto [mask, on] : c.validatorOptions)
            run.setOption(ZELCFGVALIDATORFLAGS40, mask, !on);
    }
}

TEST_F(TagDissection, EmptyElementMarkAndItsWarningText)
{
    run.setOption(ZELCFGVALIDATORFLAGS40, 0x100000, true);
    dissect(u"br/", 0, false);
    // The slash is cut from the name and survives as this mark on the first record.
    EXPECT_TRUE(run.engine->tags.record(0)->emptyElement);
    EXPECT_EQ(run.first(109).text.substr(0, 40), "Consider adding a space character before");

    // A configuration program's own wording replaces the built-in one.
    ASSERT_EQ(run.prepare(u"x"), 0);
    run.engine->setWarning109Text(StrStoreW(u"Write <br /> here."));
    // Written out instead of calling dissect(), which would prepare the run anew; this way the
    // wording is set after prepare() and before the dissection.
    run.engine->token.reset(1);
    located::addRange(run.engine->token, u"br/", 1, 2);
    run.engine->dissectTag(0, 1);
    EXPECT_EQ(run.first(109).text, "Write <br /> here.");
    EXPECT_EQ(run.first(109).column, 4);

    // Without this bit a slash has no special meaning, so it stays in the name: "br/" and no mark.
    run.setOption(ZELCFGVALIDATORFLAGS40, 0x10000, false);
    dissect(u"br/", 0, false);
    EXPECT_FALSE(run.engine->tags.record(0)->emptyElement) << "only with XML compatibility";
    EXPECT_EQ(records(), (std::vector<Record>{{"br/", "", 0, false}}));
}

TEST_F(TagDissection, PartsKeepTheLocationsOfTheirCharacters)
{
    dissect(u"a  title='y z'", 0, false);
    TagDisClassW &title = *run.engine->tags.record(1);
    // Index 3 in the tag text, after "a" and two blanks, plus 2 gives column 5.
    EXPECT_EQ(located::whereOf(title, 0), (located::Where{1, 5, -1}));
    // The value's third character, "z", has index 12 in the tag, hence column 14. The opening
    // quote is not part of the value but still counts for the place.
    EXPECT_EQ(located::whereOf(title.getWrittenValue(), 2), (located::Where{1, 14, -1}));
}

TEST_F(TagDissection, ANameOfPlainTextKeepsNothingOfThePreviousTag)
{
    dissect(u"a href=x", 1, false);
    TagDisClassW &name = *run.engine->tags.record(0);
    // Leaves numbers behind in the first record on purpose. The next dissection reuses that same
    // object, which is why this reference can be checked again below.
    name.ensureNumbers().resizeFill(2, 7);
    ValEngineClassW &e = *run.engine;
    e.token.reset(1);
    // Plain text carries no locations, so a record made from it must have none either, and not
    // those of "a href=x".
    e.token.setString(u"b");
    EXPECT_TRUE(e.dissectTag(1, 1));
    ASSERT_EQ(e.tags.recordCount, 1);
    EXPECT_EQ(u8(name.getString()), "b");
    EXPECT_FALSE(name.hasLocationData());
    EXPECT_TRUE(!name.numbers() || name.numbers()->getCount() == 0);
}

}

TEST_F(TagDissection, AReportedElementStillHasItsAttributesInTheStructure)
{
    // The numbered programs that read the document tree (a link's "href",
    // a cell's spans) find the attributes of an unknown element too.
    dissect(u"nosuchelement href=\"x.html\" hidden", 0, false);
    ASSERT_TRUE(run.engine->elementNotAllowed);
    const JXNodeClassW *node = run.engine->result->structure->getLastNode();
    ASSERT_NE(node, nullptr);
    // One more than the two attributes written in the tag.
    EXPECT_EQ(node->attributeCount(), 3u);
    // An attribute without a value is looked up with FindAttribute() below, since it has no text
    // to compare.
    ASSERT_NE(node->GetAttribute(u"href", 1), nullptr);
    EXPECT_EQ(std::u16string(node->GetAttribute(u"href", 1)), u"x.html");
    EXPECT_NE(node->FindAttribute(u"hidden", 1), nullptr);

    // A known element in its place records nothing of its own accord.
    dissect(u"html lang=\"en\"", 0, false);
    ASSERT_FALSE(run.engine->elementNotAllowed);
    EXPECT_EQ(run.engine->result->structure->getLastNode()->attributeCount(), 1u);
}
