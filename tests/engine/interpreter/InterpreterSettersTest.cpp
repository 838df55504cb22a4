/*
 * Runs short programs that call the numbered setters, then reads back the engine, store and handle
 * maps those calls wrote to. A number picks the target, and the kind of program decides whether a
 * call is allowed and where it lands: a load program fills a configuration store, while a
 * document's program changes the engine's store until the changes are taken back. Two tests keep
 * one program pointer while the text behind it is replaced, so nothing remembered under that
 * pointer may outlive the text. State gathers within a test, so the order of its calls matters.
 */
#include "ValuesTestSupport.h"

#include "platform/NumberText.h"

#include <gtest/gtest.h>

namespace {

// The interpreter a configuration store owns, running its load program.
class LoadProgram : public Interp {
public:
    // The body runs once store is built, so the interpreter receives the address of a live object.
    // On destruction the store goes first, before the interpreter held by the base.
    LoadProgram() { interpreter.setConfigurationStore(&store); }
    bool load(const char16_t *program) { return run(program, PROGRAM_CONFIGURATION_LOAD); }

    FakeStore store;
};

}

TEST(NumberedSetters, SetValueIntAppliesEachValueToTheEngine)
{
    Values in;
    in.engine.docType = 0x400;
    // Setter 20 is expected to hand this -1 back in #e and to leave its 3 here.
    in.handles.integers[{2, 5004}] = -1;
    ASSERT_TRUE(in.run(u"#a = setValueInt(2, 5); #b = setValueInt(3, 32); setValueInt(6, 1, 2);"
                       u"setValueInt(9, 2); setValueInt(5, 77); #c = setValueInt(42, 1); #d = setValueInt(4);"
                       u"#e = setValueInt(20, 3); setValueInt(7, 9);"));
    EXPECT_EQ(in.intVar(u"a"), 0);
    EXPECT_EQ(in.engine.flagNumbers[1], 5);
    EXPECT_EQ(in.engine.flagNumbers[2], -1);
    EXPECT_EQ(in.engine.flagNumbers[3], 9);
    // Setter 3 adds bits: 0x400 | 32 is 0x420. That change runs the hook once; passing 0x400 again
    // further down changes no bit, so the count stays at 1.
    EXPECT_EQ(in.engine.docType, 0x420);
    EXPECT_EQ(in.engine.hookRuns, 1);
    EXPECT_EQ(in.engine.flagWord, 3);
    // Setter 9 was given 2 and the state reads -1; given 1 at the end of this block, it reads 1.
    EXPECT_EQ(in.engine.httpsState, -1);
    EXPECT_EQ(in.engine.messageIds, std::vector<int>{77});
    EXPECT_EQ(in.intVar(u"c"), -1);
    EXPECT_EQ(in.intVar(u"d"), 0);
    EXPECT_EQ(in.intVar(u"e"), -1);
    EXPECT_EQ((in.handles.integers[{2, 5004}]), 3);
    EXPECT_EQ(in.text(27), "[9] ");

    in.interpreter.setValueInt(in.errors, 3, 0x400);
    EXPECT_EQ(in.engine.hookRuns, 1);
    // Setter 8 replaces the type instead of adding to it: the bits of 0x420 are gone afterwards,
    // and the hook runs a second time.
    in.interpreter.setValueInt(in.errors, 8, 0x40000);
    EXPECT_EQ(in.engine.docType, 0x40000);
    EXPECT_EQ(in.engine.hookRuns, 2);
    in.interpreter.setValueInt(in.errors, 9, 1);
    EXPECT_EQ(in.engine.httpsState, 1);

    Values none(false);
    ASSERT_TRUE(none.run(u"#a = setValueInt(2, 5); #b = setValueInt(1, 5); #c = setValueInt(50, 5);"));
    EXPECT_EQ(none.intVar(u"a"), 0);
    EXPECT_EQ(none.intVar(u"b"), 0);
    EXPECT_EQ(none.intVar(u"c"), 0);
}

TEST(NumberedSetters, TheLoadProgramSetsTheStoresTextsListsAndState)
{
    LoadProgram in;
    ASSERT_TRUE(in.load(u"setValueString(3, 'd1', 'd2'); setValueString(2, 'x'); setValueString(4, 'P2');"
                        u"setValueString(5, 'P3'); setValueString(6, 'P4'); setValueString(7, 'P5');"
                        u"setValueString(9, 'k7'); setValueString(19, '+'); setValueString(10, 'arial');"
                        u"setValueString(99, 'none'); setValueInt(50, 10, 11, 12);"
                        u"#old = setValueInt(1, 4); #again = setValueInt(1, 1);"));
    // The number in the program is not the number of the store's list: 3 arrives as 2, 2 as 1 and
    // 9 as 7, while 19 and 10 stay as they are. Both texts of the first call become entries of
    // their own, the order is that of the calls, and 99 adds nothing.
    const std::vector<std::pair<int, std::string>> special = {
        {2, "d1"}, {2, "d2"}, {1, "x"}, {3, "P2"}, {4, "P3"}, {5, "P4"}, {6, "P5"}, {7, "k7"}, {19, "+"}, {10, "arial"}};
    EXPECT_EQ(in.store.special, special);
    EXPECT_EQ(in.store.categories, (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(in.intVar(u"old"), 0);
    // The setter returns the state it found and then adds its bits: 0 becomes 4, and 4 | 1 is the
    // 5 checked next.
    EXPECT_EQ(in.intVar(u"again"), 4);
    EXPECT_EQ(in.store.state, 5);

    // The same calls in a document's program reach no load-time list.
    Values doc;
    ASSERT_TRUE(doc.run(u"setValueString(3, 'd'); setValueInt(50, 10); setValueString(1, 'w109');"
                        u"setValueString(12, 'b', 'A', 'a', 'c');"));
    EXPECT_TRUE(doc.engine.store.special.empty());
    EXPECT_TRUE(doc.engine.store.categories.empty());
    EXPECT_EQ(doc.engine.warning109, "w109");
    // 'a' repeats 'A' when case is ignored, so three of the four texts remain, in the order given
    // and with the spelling that came first.
    EXPECT_EQ(doc.value(37), 3);
    EXPECT_EQ(doc.text(26), "\"b\", \"A\", and \"c\"");
}

TEST(NumberedSetters, SetFlagReadsAndChangesTheOptionWords)
{
    Values in;
    in.handles.words[{1, 1000}] = 0x2;
    in.handles.words[{1, 1008}] = 0x1234;
    in.handles.words[{3, 3000}] = 0;
    // A last argument of -1 reads a flag without changing it. Set 1 takes a mask, so 0x2 with mask
    // 4 switched on becomes 0x6. Set 50 is replaced whole: the old 0x1234 comes back and 85, which
    // is 0x55, is stored.
    ASSERT_TRUE(in.run(u"#a = setFlag(1, 2, -1); #b = setflag(1, 4, 1); #c = setFlag(50, 0, 85);"
                       u"#d = setFlag(200, 8, 1); #e = setFlag(1, 2, 7);"));
    EXPECT_EQ(in.intVar(u"a"), 1);
    EXPECT_EQ(in.intVar(u"b"), 0);
    EXPECT_EQ((in.handles.words[{1, 1000}]), 0x6u);
    EXPECT_EQ(in.intVar(u"c"), 0x1234);
    EXPECT_EQ((in.handles.words[{1, 1008}]), 0x55u);
    EXPECT_EQ(in.intVar(u"d"), 0);
    EXPECT_EQ((in.handles.words[{3, 3000}]), 0x8u);
    EXPECT_EQ(in.intVar(u"e"), 1);
    // The three writes are those of #b, #c and #d. Neither -1 nor 7 as the last argument causes a
    // write, and both calls still report the bit as 1.
    EXPECT_EQ(in.handles.flagSets, 3);

    // Flag set 300 is the engine's flag word.
    ASSERT_TRUE(in.run(u"#f = setFlag(300, 1, 1); #g = setFlag(300, 1, 1); #h = setFlag(300, 5, 1);"
                       u"#i = setFlag(300, 4, -1); setFlag(300, 2, 1); setFlag(300, 1, 0);"));
    EXPECT_EQ(in.intVar(u"f"), 0);
    EXPECT_EQ(in.intVar(u"g"), 1);
    EXPECT_EQ(in.intVar(u"h"), -1);
    EXPECT_EQ(in.intVar(u"i"), 0);
    // Flag 2 leaves 128 behind once flag 1 is cleared, so in this set the second argument is a
    // flag's number and not a mask. Number 5 has no flag and answered -1.
    EXPECT_EQ(in.engine.flagWord, 128);

    expectProgramErrors({{u"setFlag(99, 1, 1); #b = 1;", 99090901, "bad flagset for setFlag()"},
                         {u"setFlag(1, 1, 1); #b = 1;", 99090901, nullptr}});
    const struct {
        const char16_t *program;
        int number;
    } failures[] = {{u"setFlag(16, 1, 1);", 99090901}, {u"setFlag(2, 1, 1);", 99090902}};
    for (const auto &f : failures) {
        Values v;
        EXPECT_FALSE(v.run(f.program)) << u8(f.program);
        EXPECT_EQ(v.errorNumber(), f.number) << u8(f.program);
    }
    // The kind of program decides: setFlag(1, ...) succeeded in the document runs above, but a
    // load program stops at it with an error that names the function.
    LoadProgram load;
    EXPECT_FALSE(load.load(u"setFlag(1, 1, 1);"));
    EXPECT_EQ(load.errorText(), "cannot do this or use this function in this program type: setFlag()");
}

TEST(NumberedSetters, ADocumentsChangesToTheStoreAreGivenBackAfterItsRun)
{
    Values in;
    // Type 42 has a program and a value in slot 2, type 44 has a program but no value there, and
    // 43 is not set up. The last two both answer -1, yet the write to 44 takes effect.
    in.engine.store.valueTypes[42].program = u"original";
    in.engine.store.valueTypes[42].slots[2] = 0;
    in.engine.store.valueTypes[44].program = u"";
    in.engine.store.state = 0x10;
    ASSERT_TRUE(in.run(u"#a = setFlagEx(1, 1, 42, 5); #b = setFlagEx(1, 1, 44, 1); #c = setFlagEx(1, 1, 43, 1);"
                       u"setValueStringEx(1, 1, 42, 'changed'); setValueStringEx(1, 1, 42, 'twice');"
                       u"setValueStringEx(1, 2, 42, 'no'); setValueInt(1, 3); #d = setFlagEx(1, 1, 42, 0);"));
    EXPECT_EQ(in.intVar(u"a"), 0);
    EXPECT_EQ(in.intVar(u"b"), -1);
    EXPECT_EQ(in.intVar(u"c"), -1);
    // The 5 passed first was stored as 1, which this call returns before it writes 0.
    EXPECT_EQ(in.intVar(u"d"), 1);
    EXPECT_EQ(u8(in.engine.store.valueTypes[42].program), "twice");
    EXPECT_EQ(in.engine.store.valueTypeSlot(44, 2), 1);
    EXPECT_EQ(in.engine.store.state, 0x13);

    // The program was changed twice and must come back as "original", not as "changed", so what is
    // kept is the value from before the first change.
    in.interpreter.restoreConfigurationChanges();
    EXPECT_EQ(u8(in.engine.store.valueTypes[42].program), "original");
    EXPECT_EQ(in.engine.store.valueTypeSlot(42, 2), 0);
    EXPECT_EQ(in.engine.store.valueTypeSlot(44, 2), -1);
    EXPECT_EQ(in.engine.store.state, 0x10);

    // The load program's changes are the configuration's own.
    LoadProgram load;
    load.store.valueTypes[42].program = u"original";
    ASSERT_TRUE(load.load(u"setFlagEx(1, 1, 42, 1); setValueStringEx(1, 1, 42, 'P1');"));
    load.interpreter.restoreConfigurationChanges();
    EXPECT_EQ(u8(load.store.valueTypes[42].program), "P1");
    EXPECT_EQ(load.store.valueTypeSlot(42, 2), 1);
}

TEST(NumberedSetters, AReplacedProgramRunsItsNewText)
{
    Values in;
    in.engine.store.valueTypes[42].program = u"if (0) { #a = 1; } #b = 2;";
    // This pointer is also the key passed to executeProgram. It stays the same when the text is
    // replaced, so the key alone cannot show that the text is new.
    const StrStoreW *program = in.engine.store.valueTypeProgram(42);
    StrStoreExW working;
    auto runValueTypeProgram = [&] {
        working.reset(0);
        working.setString(program->getString());
        in.interpreter.executeProgram(working, in.errors, program, PROGRAM_ATTRIBUTE_VALUE);
        return !in.errors.hasError();
    };
    ASSERT_TRUE(runValueTypeProgram());
    EXPECT_EQ(in.intVar(u"b"), 2);
    // Both texts start with if (0), but the part to skip ends at a different place. A skip
    // remembered from the old text would land in the wrong spot of the new one, so #d being 3
    // shows a fresh reading.
    ASSERT_TRUE(in.run(u"setValueStringEx(1, 1, 42, 'if (0) #c = 1; #d = 3;');"));
    ASSERT_TRUE(runValueTypeProgram()) << in.errorText();
    EXPECT_EQ(in.intVar(u"d"), 3);
    EXPECT_FALSE(in.defined(u"c"));
}

// A function the program calls replaces the program's text: the program
// reads on in the text it runs, not from what was remembered of it.
TEST(NumberedSetters, AProgramReadsOnAfterAFunctionItCallsReplacedItsText)
{
    Values in;
    const char16_t *const text = u"#a = 1; @f(); #b = 2; if (#a) #c = 5;";
    in.engine.store.valueTypes[42].program = text;
    in.engine.store.functions =
        std::make_unique<FunctionIndex>(StrStoreW(u"function f() { setValueStringEx(1, 1, 42, '#d = 4;'); }\n"));
    in.interpreter.resetForDocument(&in.engine);
    const StrStoreW *program = in.engine.store.valueTypeProgram(42);
    StrStoreExW working;
    // The first run reads the text afresh, and later ones may be answered from memory. Restoring
    // at the end of each pass gives every run the same starting text.
    for (int run = 0; run < 3; ++run) {
        working.reset(0);
        working.setString(text);
        in.interpreter.executeProgram(working, in.errors, program, PROGRAM_ATTRIBUTE_VALUE);
        ASSERT_FALSE(in.errors.hasError()) << in.errorText();
        EXPECT_EQ(u8(in.engine.store.valueTypes[42].program), "#d = 4;");
        EXPECT_EQ(in.intVar(u"b"), 2);
        EXPECT_EQ(in.intVar(u"c"), 5);
        in.interpreter.restoreConfigurationChanges();
        EXPECT_EQ(u8(in.engine.store.valueTypes[42].program), u8(text));
    }
}

TEST(NumberedSetters, SmallSettersOfTheCurrentTagAndStructure)
{
    Values in;
    // Attribute 1 holds an entity so that the raw and the decoded value differ: flag 1 makes
    // getAttValue return "a&amp;b", and clearing it gives "a&b". With two attributes on the tag,
    // asking for the third answers -1.
    in.engine.setTag(u"a", {{u"href", u"a&amp;b"}, {u"title", u"t"}});
    int p = in.engine.feeder.start(u"p");
    std::u16string program = u"#k = setFlagEx(2, 1, 1, 1); $raw = getAttValue(1); #n = setFlagEx(2, 2, 2, 1);"
                             u"#o = setFlagEx(2, 1, 3, 1); setValidated(2, 3); #s = setInt('count', 12);"
                             u"setClosed(" + decimalText(p) + u"); #t = isFlagSet(12345);";
    ASSERT_TRUE(in.run(program.c_str(), PROGRAM_TAG_NAME)) << in.errorText();
    EXPECT_EQ(in.intVar(u"k"), 0);
    EXPECT_EQ(in.strVar(u"raw"), "a&amp;b");
    EXPECT_EQ(in.intVar(u"n"), 0);
    EXPECT_TRUE(in.engine.tags.record(2)->getFlagWord() & TagDisClassW::kNoCaseRule);
    EXPECT_EQ(in.intVar(u"o"), -1);
    EXPECT_TRUE(in.engine.tags.record(2)->known);
    EXPECT_TRUE(in.engine.tags.record(2)->accepted);
    EXPECT_EQ(in.intVar(u"s"), 12);
    EXPECT_EQ(in.intVar(u"count"), 12);
    EXPECT_EQ(in.engine.structure.getComponentInt(p, StructureStoreW::IntClosed, 0, 0), 1);
    EXPECT_EQ(in.intVar(u"t"), 1);
    ASSERT_TRUE(in.run(u"setFlagEx(2, 1, 1, 0); $decoded = getAttValue(1);", PROGRAM_TAG_NAME));
    EXPECT_EQ(in.strVar(u"decoded"), "a&b");

    struct Failure {
        const char16_t *program;
        unsigned type;
        int number;
    };
    const Failure failures[] = {
        {u"setValidated(0, 1);", PROGRAM_TAG_NAME, 98081703},
        {u"setValidated(3, 1);", PROGRAM_TAG_NAME, 98081703},
        {u"setValidated(1, 1);", PROGRAM_TEXT, 98093002},
        {u"setClosed(99);", PROGRAM_TAG_NAME, 98081801},
        {u"setClosed(0);", PROGRAM_DOCUMENT_START, 98093002},
        // setClosedEx reads nothing: its argument list is a statement of its
        // own, and no statement.
        {u"setClosedEx(1);", PROGRAM_TAG_NAME, 98081301},
    };
    for (const Failure &f : failures) {
        // The tag has a single attribute here, so in setValidated both 0 and 3 are out of range.
        Values v;
        v.engine.setTag(u"a", {{u"href", u"x"}});
        EXPECT_FALSE(v.run(f.program, f.type)) << u8(f.program);
        EXPECT_EQ(v.errorNumber(), f.number) << u8(f.program);
    }
}
