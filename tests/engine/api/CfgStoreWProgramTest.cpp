/*
 * Puts program text into string 5 of a configuration store and checks what the store makes of it:
 * which function definitions it finds by name, and what a load does with an onConfigLoad function
 * in the text. The text arrives either straight through SetConfigurationString or inside a fixture
 * image that readFixture loads. The fixture keeps a raw pointer to the programs object the store
 * owns, so a test can look into the interpreter after a load. Dialogs go to a scripted service,
 * whose request count tells a silent load from a reported one.
 */
#include "engine/api/LibraryHandleValues.h"
#include "engine/config/CfgStoreW.h"
#include "engine/interpreter/ConfigurationPrograms.h"

#include "CfgFixture.h"
#include "engine/interpreter/InterpreterW.h"
#include "platform/DialogService.h"

#include <gtest/gtest.h>

namespace {

// The strings are sized to ten so that index 5, the one that holds the program, exists. Record 2,
// named p, in table 0 lets a test see that the tables were loaded even when the program fails.
FixtureConfig withProgram(const std::u16string &program)
{
    FixtureConfig c;
    c.strings.resize(10);
    c.strings[5] = program;
    c.tables[0].push_back(fixtureRecord(2, u"p"));
    return c;
}

class CfgStoreWProgram : public ::testing::Test {
protected:
    ScriptedDialogService dialogs;
    ScopedDialogService scope{&dialogs};
    ErrorStoreW ownerErrors;
    // The store on the next line takes ownership, so this pointer is good only while the store
    // lives. It has to be declared before the store, whose initializer reads it.
    ConfigurationPrograms *programs = new ConfigurationPrograms(&libraryHandleValues());
    CfgStoreW store{&ownerErrors, std::unique_ptr<CfgStorePrograms>(programs)};
};

TEST_F(CfgStoreWProgram, IndexesDefinitionsThatStartALine)
{
    // Only two of the five candidates count: first begins the text and Second begins a line, in
    // capitals and with extra blanks. The indented one follows two blanks, the inline one follows
    // a statement, and functionless has no blank after the keyword.
    const std::u16string text = u"function first()\n{ }\r\n  function indented() { }\n"
                                u"$x = 1; function inline() { }\nFUNCTION   Second ( ) { }\nfunctionless() { }";
    ASSERT_TRUE(store.SetConfigurationString(5, StrStoreW(text.c_str())));
    int first = store.FindProgramFunction(u"FIRST");
    // The answer is the offset of the opening parenthesis, not of the name: "function " takes 9
    // characters and "first" 5, so first is found at 14.
    EXPECT_EQ(first, int(text.find(u"()")));
    // The tokenizer leaves the read position past the blanks after the name.
    EXPECT_EQ(store.FindProgramFunction(u"second"), int(text.find(u"( )")));
    EXPECT_EQ(store.FindProgramFunction(u"indented"), -1);
    EXPECT_EQ(store.FindProgramFunction(u"inline"), -1);
    EXPECT_EQ(store.FindProgramFunction(u"functionless"), -1);
    // A name has to match whole; the beginning of one finds nothing.
    EXPECT_EQ(store.FindProgramFunction(u"fir"), -1);
    EXPECT_EQ(store.findProgramFunction(u"first"), first);
}

TEST_F(CfgStoreWProgram, UnterminatedCommentStopsIndexingUntilTheTextChanges)
{
    // The comment opened after the second keyword runs to the end of the text and hides b,
    // although b starts a line. The definition of a comes before it and stays findable.
    store.SetConfigurationString(5, StrStoreW(u"function a() { }\nfunction /* open\nfunction b() { }\n"));
    EXPECT_GE(store.FindProgramFunction(u"a"), 0);
    EXPECT_EQ(store.FindProgramFunction(u"b"), -1);
    EXPECT_EQ(store.GetOwnErrors().getNumber(), 98081601);
    // New text is indexed afresh, and once b has been looked up in it the error of the old text is
    // gone.
    store.SetConfigurationString(5, StrStoreW(u"function b() { }\n"));
    EXPECT_GE(store.FindProgramFunction(u"b"), 0);
    EXPECT_FALSE(store.GetOwnErrors().hasError());
}

TEST_F(CfgStoreWProgram, ConfigurationWithoutLoadHookLoadsSilently)
{
    ASSERT_EQ(readFixture(store, fixtureFile(withProgram(u"function other()\n{\n  $x = 'y';\n}\n"))), 1);
    EXPECT_EQ(dialogs.count(), 0u);
    ASSERT_EQ(readFixture(store, fixtureFile(withProgram(u""))), 1);
    EXPECT_EQ(dialogs.count(), 0u);
}

TEST_F(CfgStoreWProgram, LoadHookRunsInTheStoresInterpreter)
{
    // The 3 given to readFixture is the engine handle that the interpreter reports below.
    ASSERT_EQ(readFixture(store, fixtureFile(withProgram(u"function onConfigLoad()\n{\n  #loaded = 7;\n}\n")), 3), 1);
    EXPECT_EQ(dialogs.count(), 0u);
    int32_t value = 0;
    EXPECT_TRUE(programs->interpreter().getSymbols().getSymbolValueInt(&value, u"loaded", 0));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(programs->interpreter().getEngineHandle(), 3);
    // Running the hook does not make the store count as changed.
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
    ASSERT_EQ(readFixture(store, fixtureFile(withProgram(
                                     u"function onConfigLoad()\n{\n  if (0) #a = 1;\n  #second = 2;\n}\n"))),
              1);
    EXPECT_EQ(dialogs.count(), 0u);
    int32_t value = 0;
    EXPECT_TRUE(programs->interpreter().getSymbols().getSymbolValueInt(&value, u"second", 0));
    EXPECT_EQ(value, 2);
    // Both hooks name #a only under if (0), so a symbol called a would mean that a skipped
    // statement had run.
    EXPECT_FALSE(programs->interpreter().getSymbols().findSymbol(u"a", nullptr, nullptr));
}

TEST_F(CfgStoreWProgram, FailingLoadHookShowsOneErrorDialogAndTheLoadSucceeds)
{
    // $never is read without having been set, which fails while the hook runs, after the tables
    // are in place. That is why the load still answers 1 and tag p is found.
    ASSERT_EQ(readFixture(store, fixtureFile(withProgram(u"function onConfigLoad()\n{\n  #x = $never;\n}\n"))), 1);
    EXPECT_TRUE(store.IsLoaded());
    EXPECT_EQ(store.SearchForName(0, 0, u"p"), 2);
    ASSERT_EQ(dialogs.count(), 1u);
    DialogRequest r = dialogs.requests()[0];
    EXPECT_EQ(r.title, u"ZEL Tagwarden: Error");
    EXPECT_EQ(r.instruction, u"Error!");
    EXPECT_EQ(r.icon, DialogRequest::Icon::Error);
    EXPECT_EQ(r.parentWindow, 0);
    const std::u16string lead =
        u"An error occurred running the onConfigLoad() function for the configuration being loaded:\n\n";
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with the lead; the interpreter's own message follows it.
    ASSERT_EQ(r.text.rfind(lead, 0), 0u) << std::string(r.text.begin(), r.text.end());
    EXPECT_NE(r.text.find(u": ", lead.size()), std::u16string::npos);
}

}

TEST_F(CfgStoreWProgram, LoadHookSetsTheStoresListsStateAndValueTypes)
{
    // The repeated 10 in the category list is dropped, which leaves 10 and 11. The calls that end
    // in Ex name a value type by number: 42 gets slot 2 and string 0 set, while 5000 does not
    // exist and makes setFlagEx answer -1.
    FixtureConfig c = withProgram(u"function onConfigLoad()\n{\n  setValueString(3, 'd1', 'd2'); setValueInt(50, 10, 11, 10);\n"
                                  u"  #s = setValueInt(1, 4); setFlagEx(1, 1, 42, 1); setValueStringEx(1, 1, 42, 'P1');\n"
                                  u"  #far = setFlagEx(1, 1, 5000, 1);\n}\n");
    // Without this record the calls for 42 would have nothing to write to, just like the one for
    // 5000.
    c.tables[2].push_back(fixtureRecord(42, u"x"));
    ASSERT_EQ(readFixture(store, fixtureFile(c)), 1);
    EXPECT_EQ(dialogs.count(), 0u);
    const StringArrayStoreW *doctypes = store.doctypeList();
    ASSERT_EQ(doctypes->getCount(), 2u);
    EXPECT_EQ(std::u16string(doctypes->getString(0)), u"d1");
    const IntStoreW &categories = store.GetLoadTimeCategories();
    ASSERT_EQ(categories.getCount(), 2u);
    EXPECT_EQ(categories[0], 10);
    EXPECT_EQ(categories[1], 11);
    EXPECT_EQ(store.GetState(2), 4);
    EXPECT_EQ(store.GetSlot(2, 0, 42, 2), 1);
    EXPECT_EQ(std::u16string(store.GetString(2, 0, 42, 0)), u"P1");
    int32_t far = 0;
    EXPECT_TRUE(programs->interpreter().getSymbols().getSymbolValueInt(&far, u"far", 0));
    EXPECT_EQ(far, -1);

    // What a run gives back: a slot it set becomes unset again.
    EXPECT_TRUE(store.setValueTypeSlot(42, 2, -1));
    EXPECT_EQ(store.GetSlot(2, 0, 42, 2), -1);
    // An unknown value type is refused, not created: the setter answers false and the program
    // lookup null.
    EXPECT_FALSE(store.setValueTypeSlot(5000, 2, 1));
    EXPECT_EQ(store.valueTypeProgram(5000), nullptr);
    store.setStoreState(0);
    EXPECT_EQ(store.GetState(2), 0);
}
