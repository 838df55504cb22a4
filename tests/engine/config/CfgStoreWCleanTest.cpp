/*
 * Checks what Clean removes from a configuration store and what it tells the user. A test fills
 * the store from fixture bytes or from the built-ins, queues the button for the confirmation
 * dialog, calls Clean, and then reads the recorded dialog requests and the tables. The button has
 * to be queued before the call, since Clean asks its question while it runs.
 */
#include "engine/config/CfgStoreW.h"

#include "CfgFixture.h"
#include "platform/DialogService.h"

#include <gtest/gtest.h>

namespace {

FixtureRecord rec(int number, const std::u16string &name, int type, int category, std::vector<int> list0 = {},
                  std::vector<int> list2 = {})
{
    FixtureRecord r = fixtureRecord(number, name, type, category);
    r.lists[0] = std::move(list0);
    r.lists[2] = std::move(list2);
    return r;
}

// A configuration with something to clean in every table: records of the
// undefined category, an attribute and a value type nothing uses.
FixtureConfig cleanConfig()
{
    FixtureConfig c;
    c.active = {2};
    // Records refer to each other by number: the third list of a tag names attributes, the first
    // list of an attribute names value types, or member attributes when its type is 100. So p
    // keeps id (2), which keeps value type 1, while speed (3) hangs on blink alone.
    c.tables[0] = {rec(0, u"(everywhere)", 1, 0), rec(2, u"p", 0, 2, {0}, {2}), rec(3, u"blink", 0, 1, {0}, {3})};
    c.tables[1] = {rec(0, u"(ignore all)", 1, 0), rec(2, u"id", 0, 2, {1}), rec(3, u"speed", 0, 2, {2}),
                   rec(4, u"lang", 0, 2, {1}), rec(5, u"(unused group)", 100, 2, {4})};
    c.tables[2] = {rec(0, u"(pos integer)", 1, 0), rec(1, u"(string 4)", 4, 0), rec(2, u"fast", 0, 2),
                   rec(3, u"slow", 0, 2), rec(4, u"gone", 0, 1)};
    c.tables[3] = {rec(0, u"(all)", 1, -1), rec(1, u"(undefined)", 2, -1), rec(2, u"html", 0, -1)};
    c.tables[4] = {rec(0, u"(numeric entities)", 1, 0), rec(1, u"hellip", 0, 2), rec(2, u"old", 0, 1)};
    return c;
}

class CfgStoreWClean : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the store goes before the error store it points
    // to, and the scope before the dialog service it was given.
    ScriptedDialogService dialogs;
    ScopedDialogService scope{&dialogs};
    ErrorStoreW ownerErrors;
    CfgStoreW store{&ownerErrors, nullptr};
};

TEST_F(CfgStoreWClean, AnsweringNoChangesNothing)
{
    ASSERT_EQ(readFixture(store, fixtureFile(cleanConfig())), 1);
    dialogs.pushButton(IDNO);
    EXPECT_EQ(store.Clean(42), 0);
    ASSERT_EQ(dialogs.count(), 1u);
    const DialogRequest q = dialogs.requests()[0];
    EXPECT_EQ(q.parentWindow, 42);
    EXPECT_EQ(q.title, u"ZEL Tagwarden: Clean Configuration?");
    EXPECT_EQ(q.instruction, u"Clean configuration?");
    EXPECT_EQ(q.icon, DialogRequest::Icon::Question);
    EXPECT_EQ(q.text.rfind(u"This function will remove all nonbuilt-in tag names", 0), 0u);
    EXPECT_NE(q.text.find(u"\n\nAre you sure you wish to clean the configuration?"), std::u16string::npos);
    EXPECT_EQ(store.GetCount(0), 3);
    EXPECT_TRUE(store.IsUnchanged());
}

TEST_F(CfgStoreWClean, NothingToRemoveReportsFourZeros)
{
    // ResetToBuiltIns answers 0 for success, where readFixture answers 1.
    ASSERT_EQ(store.ResetToBuiltIns(), 0);
    dialogs.pushButton(IDYES);
    EXPECT_EQ(store.Clean(0), 1);
    // One button was queued for two dialogs: the question takes it, and the results dialog that
    // follows gets by without one.
    ASSERT_EQ(dialogs.count(), 2u);
    const DialogRequest r = dialogs.requests()[1];
    EXPECT_EQ(r.title, u"ZEL Tagwarden: Cleaning Results");
    EXPECT_EQ(r.instruction, u"Success!");
    EXPECT_EQ(r.icon, DialogRequest::Icon::Information);
    EXPECT_EQ(r.text, u"0 tag names deleted, 0 attributes deleted, 0 attribute values deleted, and 0 entities deleted.");
    EXPECT_EQ(store.GetCount(2), 30);
}

TEST_F(CfgStoreWClean, RemovesUndefinedAndUnusedUserRecords)
{
    ASSERT_EQ(readFixture(store, fixtureFile(cleanConfig())), 1);
    dialogs.pushButton(IDYES);
    EXPECT_EQ(store.Clean(0), 1);
    ASSERT_EQ(dialogs.count(), 2u);
    // blink (undefined); speed (only blink used it), lang and the unused
    // group; fast and slow (only speed used them) and gone (undefined); old.
    EXPECT_EQ(dialogs.requests()[1].text,
              u"1 tag names deleted, 3 attributes deleted, 3 attribute values deleted, and 1 entities deleted.");
    EXPECT_EQ(store.SearchForName(0, 0, u"blink"), -1);
    EXPECT_EQ(store.SearchForName(0, 0, u"p"), 2);
    EXPECT_EQ(store.SearchForName(1, 0, u"id"), 2);
    EXPECT_EQ(store.SearchForName(1, 0, u"(ignore all)"), 0) << "built-ins stay";
    EXPECT_EQ(store.SearchForName(2, 0, u"(pos integer)"), 0);
    // Five value types less fast, slow and gone leave the two built-ins.
    EXPECT_EQ(store.GetCount(2), 2);
    EXPECT_EQ(store.SearchForName(4, 0, u"hellip"), 1);
    EXPECT_EQ(store.GetCount(4), 2);
    EXPECT_FALSE(store.IsUnchanged());
}

}
