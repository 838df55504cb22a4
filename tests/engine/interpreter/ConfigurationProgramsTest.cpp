// The configuration store with the configuration language's side of it: the
// function index of its program text and its load program.
#include "engine/interpreter/ConfigurationPrograms.h"

#include "engine/config/CfgStoreW.h"
#include "engine/interpreter/CompiledProgramSet.h"
#include "engine/interpreter/InterpreterW.h"
#include "platform/DialogService.h"
#include "tests/engine/config/CfgFixture.h"
#include "tests/engine/config/CfgStoreWChecks.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Drives a CfgStoreW together with its ConfigurationPrograms: program text is set or loaded, then
// its functions are looked up, its onConfigLoad() is run and its programs are compiled.
// withProgram() puts the text in string 5, where the store looks for functions, and adds record 2,
// "p", to table 0. Most tests turn such a configuration into file bytes with fixtureFile() and
// load them with readFixture(), which gives 1 on success. Results are read back from the store,
// its error list, the interpreter's symbols and the scripted dialogs.
FixtureConfig withProgram(const std::u16string &program)
{
    FixtureConfig c;
    c.strings.resize(10);
    c.strings[5] = program;
    c.tables[0].push_back(fixtureRecord(2, u"p"));
    return c;
}

// The store owns programs through the unique_ptr; the raw pointer is kept to reach the interpreter
// afterwards. Members are initialized in declaration order, so programs and ownerErrors must stay
// above store, and dialogs above scope.
class CfgStoreWProgram : public ::testing::Test {
protected:
    ScriptedDialogService dialogs;
    ScopedDialogService scope{&dialogs};
    ErrorStoreW ownerErrors;
    ConfigurationPrograms *programs = new ConfigurationPrograms(nullptr);
    CfgStoreW store{&ownerErrors, std::unique_ptr<CfgStorePrograms>(programs)};
};

TEST_F(CfgStoreWProgram, IndexesDefinitionsThatStartALine)
{
    // One text holds the accepted and the refused forms, with both "\n" and "\r\n" line ends and
    // the keyword in both cases.
    const std::u16string text = u"function first()\n{ }\r\n  function indented() { }\n"
                                u"$x = 1; function inline() { }\nFUNCTION   Second ( ) { }\nfunctionless() { }";
    ASSERT_TRUE(store.SetConfigurationString(5, StrStoreW(text.c_str())));
    int first = store.FindProgramFunction(u"FIRST");
    // The index gives the offset of the opening parenthesis, here 14, the length of "function
    // first". The lookup ignores case.
    EXPECT_EQ(first, int(text.find(u"()")));
    // The tokenizer leaves the read position past the blanks after the name.
    EXPECT_EQ(store.FindProgramFunction(u"second"), int(text.find(u"( )")));
    // Leading blanks or a statement earlier on the line keep a definition out of the index. A
    // longer word that starts with "function" is no keyword, and the prefix "fir" does not find
    // "first".
    EXPECT_EQ(store.FindProgramFunction(u"indented"), -1);
    EXPECT_EQ(store.FindProgramFunction(u"inline"), -1);
    EXPECT_EQ(store.FindProgramFunction(u"functionless"), -1);
    EXPECT_EQ(store.FindProgramFunction(u"fir"), -1);
    // The second spelling of the method must answer from the same index.
    EXPECT_EQ(store.findProgramFunction(u"first"), first);
}

TEST_F(CfgStoreWProgram, UnterminatedCommentStopsIndexingUntilTheTextChanges)
{
    // The comment opened on the second line swallows the definition of b, while a was indexed
    // before it and stays usable.
    store.SetConfigurationString(5, StrStoreW(u"function a() { }\nfunction /* open\nfunction b() { }\n"));
    EXPECT_GE(store.FindProgramFunction(u"a"), 0);
    EXPECT_EQ(store.FindProgramFunction(u"b"), -1);
    EXPECT_EQ(store.GetOwnErrors().getNumber(), 98081601);
    // New text has to replace the index and also clear the error the old text left, or the lookup
    // of b and the error check below would fail.
    store.SetConfigurationString(5, StrStoreW(u"function b() { }\n"));
    EXPECT_GE(store.FindProgramFunction(u"b"), 0);
    EXPECT_FALSE(store.GetOwnErrors().hasError());
}

TEST_F(CfgStoreWProgram, ConfigurationWithoutLoadHookLoadsSilently)
{
    // Neither a text with some other function nor an empty one has a hook to run, and neither may
    // be treated as an error.
    ASSERT_EQ(readFixture(store, fixtureFile(withProgram(u"function other()\n{\n  $x = 'y';\n}\n"))), 1);
    EXPECT_EQ(dialogs.count(), 0u);
    ASSERT_EQ(readFixture(store, fixtureFile(withProgram(u""))), 1);
    EXPECT_EQ(dialogs.count(), 0u);
}

TEST_F(CfgStoreWProgram, LoadHookRunsInTheStoresInterpreter)
{
    // The 3 passed to the load must come back as the interpreter's engine handle. The symbol is
    // stored without its "#", hence the lookup of "loaded".
    ASSERT_EQ(readFixture(store, fixtureFile(withProgram(u"function onConfigLoad()\n{\n  #loaded = 7;\n}\n")), 3), 1);
    EXPECT_EQ(dialogs.count(), 0u);
    int32_t value = 0;
    EXPECT_TRUE(programs->interpreter().getSymbols().getSymbolValueInt(&value, u"loaded", 0));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(programs->interpreter().getEngineHandle(), 3);
    // Running the hook must not mark the freshly loaded configuration as changed.
    EXPECT_TRUE(store.IsUnchanged());
}

TEST_F(CfgStoreWProgram, ReloadedShorterLoadHookRunsItsOwnStatements)
{
    // Both hooks skip a statement at the same place; the second text is
    // shorter, so it can take the first one's buffer.
    ASSERT_EQ(readFixture(store, fixtureFile(withProgram(
                                     u"function onConfigLoad()\n{\n  if (0) { #a = 1; #b = 2; #c = 3; }\n"
                                     u"  #first = 1;\n}\n"))),
              1);
    // The symbol second is set only by this text, so statements left over from the first hook
    // would leave it unset.
    ASSERT_EQ(readFixture(store, fixtureFile(withProgram(
                                     u"function onConfigLoad()\n{\n  if (0) #a = 1;\n  #second = 2;\n}\n"))),
              1);
    EXPECT_EQ(dialogs.count(), 0u);
    int32_t value = 0;
    EXPECT_TRUE(programs->interpreter().getSymbols().getSymbolValueInt(&value, u"second", 0));
    EXPECT_EQ(value, 2);
    // The assignment to #a is skipped by if (0) in both texts, so the symbol must not exist at
    // all; a wrong jump target would create it.
    EXPECT_FALSE(programs->interpreter().getSymbols().findSymbol(u"a", nullptr, nullptr));
}

TEST_F(CfgStoreWProgram, FailingLoadHookShowsOneErrorDialogAndTheLoadSucceeds)
{
    // Reading $never, which has no value, makes the hook fail at run time. The load still returns
    // 1 and the records stay searchable.
    ASSERT_EQ(readFixture(store, fixtureFile(withProgram(u"function onConfigLoad()\n{\n  #x = $never;\n}\n"))), 1);
    EXPECT_TRUE(store.IsLoaded());
    // With 0 as second argument the search answers with the record's number, 2, and not with its
    // position, which would be 0.
    EXPECT_EQ(store.SearchForName(0, 0, u"p"), 2);
    // A fatal check, because the next line indexes the first request.
    ASSERT_EQ(dialogs.count(), 1u);
    DialogRequest r = dialogs.requests()[0];
    EXPECT_EQ(r.title, u"ZEL Tagwarden: Error");
    EXPECT_EQ(r.instruction, u"Error!");
    EXPECT_EQ(r.icon, DialogRequest::Icon::Error);
    EXPECT_EQ(r.parentWindow, 0);
    const std::u16string lead =
        u"An error occurred running the onConfigLoad() function for the configuration being loaded:\n\n";
    // rfind with position 0 tests for a prefix: it gives 0 only if the text begins with lead. The
    // error's own description has to follow, with a ": " somewhere in it.
    ASSERT_EQ(r.text.rfind(lead, 0), 0u) << std::string(r.text.begin(), r.text.end());
    EXPECT_NE(r.text.find(u": ", lead.size()), std::u16string::npos);
}

}

TEST_F(CfgStoreWProgram, LoadHookSetsTheStoresListsStateAndValueTypes)
{
    // The hook writes lists, the state, and a slot and a string of value type 42. The last call
    // names 5000, which has no record here, and its result is kept in #far.
    FixtureConfig c = withProgram(u"function onConfigLoad()\n{\n  setValueString(3, 'd1', 'd2'); setValueInt(50, 10, 11, 10);\n"
                                  u"  #s = setValueInt(1, 4); setFlagEx(1, 1, 42, 1); setValueStringEx(1, 1, 42, 'P1');\n"
                                  u"  #far = setFlagEx(1, 1, 5000, 1);\n}\n");
    // Record 42 must exist in table 2 before the load, since the hook's calls address it by
    // number.
    c.tables[2].push_back(fixtureRecord(42, u"x"));
    ASSERT_EQ(readFixture(store, fixtureFile(c)), 1);
    EXPECT_EQ(dialogs.count(), 0u);
    const StringArrayStoreW *doctypes = store.doctypeList();
    ASSERT_EQ(doctypes->getCount(), 2u);
    EXPECT_EQ(std::u16string(doctypes->getString(0)), u"d1");
    const IntStoreW &categories = store.GetLoadTimeCategories();
    // The hook passed 10, 11, 10: the repeated 10 is dropped and the order of first appearance is
    // kept.
    ASSERT_EQ(categories.getCount(), 2u);
    EXPECT_EQ(categories[0], 10);
    EXPECT_EQ(categories[1], 11);
    EXPECT_EQ(store.GetState(2), 4);
    EXPECT_EQ(store.GetSlot(2, 0, 42, 2), 1);
    EXPECT_EQ(std::u16string(store.GetString(2, 0, 42, 0)), u"P1");
    int32_t far = 0;
    EXPECT_TRUE(programs->interpreter().getSymbols().getSymbolValueInt(&far, u"far", 0));
    // A failed call reports -1 to the program and raises no dialog.
    EXPECT_EQ(far, -1);

    // What a run gives back: a slot it set becomes unset again.
    EXPECT_TRUE(store.setValueTypeSlot(42, 2, -1));
    EXPECT_EQ(store.GetSlot(2, 0, 42, 2), -1);
    EXPECT_FALSE(store.setValueTypeSlot(5000, 2, 1));
    EXPECT_EQ(store.valueTypeProgram(5000), nullptr);
    store.setStoreState(0);
    EXPECT_EQ(store.GetState(2), 0);
}

namespace {

// The store's reading with its programs: the function index and the load
// program read what a mutated file leaves of the program text.
class CfgStoreWRead : public ::testing::Test {
protected:
    // No pointer to the programs is kept here, since the reading tests look at the store alone.
    ScriptedDialogService dialogs;
    ScopedDialogService scope{&dialogs};
    ErrorStoreW ownerErrors;
    CfgStoreW store{&ownerErrors, std::make_unique<ConfigurationPrograms>(nullptr)};
};

}

TEST_F(CfgStoreWRead, MutatedFilesNeverBreakTheReader)
{
    FixtureConfig c = smallConfig();
    // The empty middle column makes the reader pass over an unset string between two set ones.
    c.tables[0][2].columns = {u"note", u"", u"prog"};
    c.tables[4].push_back(fixtureRecord(0, u"hellip"));
    // Mutated program texts reach the function index and the load hook.
    c.strings.resize(10);
    c.strings[5] = u"function onConfigLoad()\n{\n  if (#a == 1) { $b = 'x'; } /* c */\n}\nfunction f()\n{\n}\n";
    const std::string good = fixtureFile(c);
    // The fixed seed repeats the same mutations on each run of a build, so a failing iteration can
    // be reached again.
    std::mt19937 random(20240611);
    int loaded = 0;
    // The same store takes each mutated file in turn, so a load must also replace or clear
    // whatever the one before left.
    for (int iteration = 0; iteration < 3000; ++iteration) {
        std::string b = good;
        int edits = 1 + int(random() % 4);
        for (int e = 0; e < edits; ++e) {
            size_t at = random() % b.size();
            switch (random() % 5) {
            case 0: b[at] = char(random()); break;
            case 1: b[at] = char(b[at] ^ (1 << (random() % 8))); break;
            case 2: b.erase(at, 1 + random() % 8); break;
            case 3: b.insert(at, std::string(1 + random() % 8, char(random()))); break;
            default: {
                // A 32-bit field set to an extreme value.
                static const int32_t extremes[] = {-1, 0, 1, 998, 999, 0x7fffffff, int32_t(0x80000000), 100001};
                // Rounds down to a multiple of four, so 10 becomes 8, and then writes the value
                // low byte first: 998 becomes E6 03 00 00. The loop bound cuts the write short at
                // the end of the buffer.
                at -= at % 4;
                int32_t v = extremes[random() % 8];
                for (int i = 0; i < 4 && at + size_t(i) < b.size(); ++i)
                    b[at + size_t(i)] = char(uint32_t(v) >> (8 * i));
            }
            }
            // An erase can remove the last byte, and the next edit takes a remainder by b.size(),
            // which must not be zero.
            if (b.empty())
                b = "x";
        }
        if (readInto(store, b)) {
            ++loaded;
            expectOrdered(store);
            for (int t = 0; t < CfgStoreW::kTables; ++t)
                for (int p = 0; p < store.GetCount(t); ++p) {
                    // Records may share a name and the search may land on an earlier one, so the
                    // result is bounded by p and not equal to it.
                    EXPECT_EQ(store.SearchForName(t, 1, store.GetName(t, 1, p)) <= p, true);
                    // The count is not compared; the call is there to walk a list that came from
                    // damaged bytes.
                    store.GetListCount(t, 1, p, 3);
                }
        } else {
            // A refused file must leave nothing behind, not even records read before the damage
            // was met.
            expectEmpty(store);
        }
        if (HasFailure())
            break;
    }
    // Without one accepted file the checks on loaded records would have been skipped and the test
    // would prove little.
    EXPECT_GT(loaded, 0);
}

// A load leaves the configuration's programs compiled for its jobs: the
// records' programs, the program strings and the functions text, each
// text once.
TEST_F(CfgStoreWProgram, ALoadCompilesTheConfigurationsPrograms)
{
    FixtureConfig c = withProgram(u"function f()\n{\n  #n = 1;\n}\n");
    c.strings[2] = u"#start = 1;";
    c.tables[0][0].columns = {u"", u"#tag = 1;", u"#close = 1;"};
    ASSERT_EQ(readFixture(store, fixtureFile(c)), 1);
    CompiledProgramSet *set = store.compiledPrograms();
    ASSERT_NE(set, nullptr);
    EXPECT_NE(set->find(u"#start = 1;"), nullptr);
    EXPECT_NE(set->find(u"#tag = 1;"), nullptr);
    EXPECT_NE(set->find(u"#close = 1;"), nullptr);
    EXPECT_EQ(set->find(u"#other = 1;"), nullptr);
    // Four texts: string 2, string 5 and the two filled columns of the record. The empty column
    // adds none.
    EXPECT_EQ(set->programCount(), 4u);

    // A configuration loaded again keeps only its own programs.
    ASSERT_EQ(readFixture(store, fixtureFile(withProgram(u""))), 1);
    // The pointer from the first load is used again, so a reload must refill the same set object.
    EXPECT_EQ(set->find(u"#tag = 1;"), nullptr);
}
