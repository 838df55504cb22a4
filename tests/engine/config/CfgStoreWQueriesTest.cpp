/*
 * Checks the store's lookups, edits and derived lists on one small configuration whose records
 * refer to each other. The fixture loads it afresh for each test, so a test may delete or
 * deactivate freely. Tests then call the store by number (mode 0) or by sorted position (mode 1)
 * and compare lists copied into vectors. Two pieces of derived state run through many of them: the
 * expanded attribute list of a tag, rebuilt on reading when it is stale, and the active
 * categories, kept in position order.
 */
#include "engine/config/CfgStoreW.h"

#include "CfgFixture.h"
#include "platform/DialogService.h"
#include "platform/Exception.h"
#include "platform/TextCase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::u16string str(const char16_t *s)
{
    return s ? std::u16string(s) : std::u16string(u"<null>");
}

// Copies the numbers into a vector, so that a whole list can be compared, order included, and
// printed when a check fails.
std::vector<int> values(const IntStoreW &list)
{
    return std::vector<int>(list.data(), list.data() + list.getCount());
}

// Reading list 3 is more than a lookup: when slot 5 of the tag is 0, asking for it rebuilds the
// expanded attributes and sets the slot to 1. The other lists are read as stored.
std::vector<int> listOf(CfgStoreW &store, int table, int number, int list)
{
    std::vector<int> out;
    int count = store.GetListCount(table, 0, number, list);
    for (int i = 0; i < count; ++i)
        out.push_back(store.GetListItem(table, 0, number, list, i));
    return out;
}

FixtureRecord rec(int number, const std::u16string &name, int type, int category, std::vector<int> list0 = {},
                  std::vector<int> list2 = {})
{
    FixtureRecord r = fixtureRecord(number, name, type, category);
    r.lists[0] = std::move(list0);
    r.lists[2] = std::move(list2);
    return r;
}

// Categories: 2 "zeta", 3 "alpha", 4 "mid" (position order alpha, mid,
// zeta); 2 and 3 active. Attribute groups 4 and 7 contain each other.
FixtureConfig queryConfig()
{
    FixtureConfig c;
    c.active = {2, 3};
    auto &tags = c.tables[CFG_TABLE_TAGS];
    // Tags stand at the position equal to their number, so tests may patch div as c.tables[0][5].
    // Attributes do not: number 7 stands at position 5.
    tags = {rec(0, u"(everywhere)", 1, 0), rec(1, u"(first tag)", 2, 0),
            rec(2, u"p", 0, 2, {5}),       rec(3, u"P", 0, 4),
            rec(4, u"p", 0, 0),            rec(5, u"div", 0, 2, {0}, {4, 2, 5, 5}),
            rec(6, u"span", 0, 3, {5, 2}, {5})};
    // p names div (5) in two lists, so deleting div has two repairs to make in one record.
    tags[2].lists[1] = {5, 6};
    // Slot 5 tells the state of the expanded list: 0 means it must be rebuilt, 1 that it is
    // current, and -1, an unset slot, that the list written in the file stands.
    for (FixtureRecord &t : tags)
        if (t.type == 0)
            t.slots = {0, 0, -1, -1, -1, 0};
    auto &atts = c.tables[CFG_TABLE_ATTRIBUTES];
    atts = {rec(0, u"(ignore all)", 1, 0), rec(1, u"class", 0, 2, {1}), rec(2, u"title", 0, 2, {0, 1}),
            rec(3, u"id", 0, 2, {0}),      rec(4, u"(core)", 100, 2, {3, 7}), rec(7, u"(nested)", 100, 2, {1, 4, 7}),
            rec(5, u"style", 0, 2, {0}),   rec(6, u"lang", 0, 2, {0})};
    c.tables[CFG_TABLE_VALUE_TYPES] = {rec(0, u"left", 0, 2), rec(1, u"right", 0, 2), rec(2, u"unused", 0, 2),
                                       rec(3, u"(pos integer)", 1, 0)};
    c.tables[CFG_TABLE_CATEGORIES] = {rec(0, u"(all)", 1, -1), rec(1, u"(undefined)", 2, -1), rec(2, u"zeta", 0, -1),
                                      rec(3, u"alpha", 0, -1), rec(4, u"mid", 0, -1)};
    c.tables[CFG_TABLE_ENTITIES] = {rec(0, u"hellip", 0, 2), rec(1, u"old", 0, 1)};
    return c;
}

class CfgStoreWQueries : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(readFixture(store, fixtureFile(queryConfig())), 1); }

    // Leaving the number at -1 asks the store for the first free one. Category 2 is active in the
    // loaded configuration.
    int add(int table, const char16_t *name, int number = -1)
    {
        TagTemplateW t;
        t.name = name;
        t.category = 2;
        t.type = 0;
        t.number = number;
        return store.AddRecord(table, t);
    }

    ScriptedDialogService dialogs;
    ScopedDialogService scope{&dialogs};
    ErrorStoreW ownerErrors;
    CfgStoreW store{&ownerErrors, nullptr};
};

// Names that differ in case compare equal and then sort by number, so p (2), P (3) and p (4) are
// neighbours. Either spelling finds the first of the run, whether a number or a position is asked
// for.
TEST_F(CfgStoreWQueries, SearchForNameAnswersTheFirstOfNamesDifferingInCase)
{
    for (const char16_t *probe : {u"p", u"P"}) {
        EXPECT_EQ(store.SearchForName(0, 0, probe), 2);
        int first = store.SearchForName(0, 1, probe);
        EXPECT_EQ(store.GetNumber(0, 1, first), 2);
        EXPECT_EQ(store.GetNumber(0, 1, first + 1), 3);
        EXPECT_EQ(store.GetNumber(0, 1, first + 2), 4);
    }
    EXPECT_EQ(store.SearchForName(0, 0, u"pre"), -1);
    EXPECT_EQ(store.SearchForName(0, 0, u""), -1);
    EXPECT_EQ(store.SearchForName(0, 0, nullptr), -1);
    EXPECT_EQ(store.SearchForName(7, 0, u"p"), -1);
    // The name is looked up before the index type is judged: with type 2 an unknown name just
    // gives -1, while a known one throws.
    EXPECT_EQ(store.SearchForName(0, 2, u"nothing"), -1);
    try {
        store.SearchForName(0, 2, u"p");
        ADD_FAILURE() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.message(), u"CfgStoreW::SearchForName() bad indextype");
    }
}

TEST_F(CfgStoreWQueries, CollectTagsByNameKeepsUsableRecordsOnly)
{
    IntStoreW out;
    out.addInt(99);
    int position = 0;
    // The call empties the output list first, which is why 99 is gone. It sets the position one
    // past the run of three equal names, counting the unusable tag too.
    EXPECT_EQ(store.CollectTagsByName(position, out, u"P", true), 2);
    // 3 is in the inactive category "mid"; 4 is in "(all)".
    EXPECT_EQ(values(out), (std::vector<int>{2, 4}));
    EXPECT_EQ(position, store.SearchForName(0, 1, u"p") + 3);

    store.DeactivateCategory(2);
    // The position passed in is already past the run, yet tag 4 is found: the argument is a
    // result, not a starting point. Tag 2 drops out with its category; tag 4 stays because
    // category 0 needs no activation.
    store.CollectTagsByName(position, out, u"p", true);
    EXPECT_EQ(values(out), (std::vector<int>{4}));

    // A name that is not found sets the position to -1 but leaves the list of the previous call in
    // place, so a caller must look at the position before using the list.
    store.CollectTagsByName(position, out, u"nothing", false);
    EXPECT_EQ(position, -1);
    EXPECT_EQ(values(out), (std::vector<int>{4}));
}

TEST_F(CfgStoreWQueries, RecordAddressingByNumberAndPosition)
{
    EXPECT_EQ(str(store.GetName(0, 0, 5)), u"div");
    EXPECT_EQ(store.GetName(0, 0, 900), nullptr) << "a number without a record";
    EXPECT_EQ(store.GetType(0, 0, -1), -1);
    EXPECT_EQ(store.GetSlot(0, 0, -1, 0), -1);
    EXPECT_EQ(store.GetName(0, 1, store.GetCount(0)), nullptr);
    EXPECT_EQ(store.GetName(0, 2, 0), nullptr);
    EXPECT_EQ(store.GetName(6, 0, 0), nullptr);
    EXPECT_EQ(store.GetString(0, 0, 5, 4), nullptr);
    EXPECT_EQ(str(store.GetString(0, 0, 5, 3)), u"");
    // Both misses answer with a reference to the same object, whatever the table.
    EXPECT_EQ(&store.GetName_StrStoreW(0, 0, 900), &store.GetName_StrStoreW(1, 0, 901));
    EXPECT_EQ(store.GetNumber(0, 7, 0), 0) << "any mode but 0 takes a position";
    // After a load the index covers the numbers 0 to 998, so 900 is a plain miss while 999 lies
    // outside it and throws.
    EXPECT_THROW(store.GetName(0, 0, 999), Exception);

    CfgStoreW fresh(&ownerErrors, nullptr);
    ASSERT_EQ(fresh.ResetToBuiltIns(), 0);
    try {
        // In a store just reset the tag index is shorter: the two built-in tags have the numbers 0
        // and 1, so 2 is already past its end.
        fresh.GetType(0, 0, 2);
        ADD_FAILURE() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.message(), u"int &IntStoreW::operator[]: bad index");
    }
}

// Each refusal has to leave the table and the unchanged flag as they were. The cases are a number
// in use, one past the last (998), a negative one other than -1, a name that is too long and a
// table that does not exist.
TEST_F(CfgStoreWQueries, AddRecordRefusesNumbersThatWouldBreakTheIndex)
{
    EXPECT_EQ(add(0, u"dup", 5), -1);
    EXPECT_EQ(add(0, u"far", 999), -1);
    EXPECT_EQ(add(0, u"negative", -2), -1);
    EXPECT_EQ(add(0, std::u16string(82, u'x').c_str()), -1);
    EXPECT_EQ(add(9, u"table"), -1);
    EXPECT_EQ(str(store.GetName(0, 0, 5)), u"div");
    EXPECT_TRUE(store.IsUnchanged());

    EXPECT_EQ(add(0, u"a"), 7) << "the first free number";
    EXPECT_EQ(add(0, u"zz", 998), 998);
    EXPECT_FALSE(store.IsUnchanged());
    // Inserting moves later records to new positions, so every number is looked up by its name
    // again. Numbers 3 and 4 answer 2 because they share the name p.
    for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 998})
        EXPECT_EQ(store.SearchForName(0, 0, store.GetName(0, 0, n)), n == 3 || n == 4 ? 2 : n);
    EXPECT_EQ(store.GetNumber(0, 1, store.GetCount(0) - 1), 998);
}

TEST_F(CfgStoreWQueries, AFullTableTakesNoFurtherRecord)
{
    CfgStoreW full(&ownerErrors, nullptr);
    for (int i = 0; i < CfgStoreW::kNumbers; ++i) {
        TagTemplateW t;
        // Makes a distinct name for each number: the letter repeats after 26 records, and the
        // count of trailing z then grows. Number 27, for example, becomes "nbz".
        std::u16string name = u"n" + std::u16string(1, char16_t(u'a' + i % 26)) + std::u16string(size_t(i / 26), u'z');
        t.name = name.c_str();
        ASSERT_EQ(full.AddRecord(5, t), i);
    }
    TagTemplateW t;
    t.name = u"one more";
    EXPECT_EQ(full.NextFreeNumber(5), -1);
    EXPECT_EQ(full.AddRecord(5, t), -1);
    EXPECT_EQ(full.GetCount(5), CfgStoreW::kNumbers);
}

// div lists 4, 2, 5 and 5. Group 4 gives 3 and group 7; group 7 gives 1, then names 4 and itself,
// which must not be followed again. The set 1, 2, 3, 5 sorted by name is class, id, style, title.
TEST_F(CfgStoreWQueries, ExpandedAttributesFollowGroupsAndNamesWithoutLooping)
{
    bool unchanged = store.IsUnchanged();
    // class (via the nested groups), id, style, title: attribute name order.
    EXPECT_EQ(listOf(store, 0, 5, 3), (std::vector<int>{1, 3, 5, 2}));
    EXPECT_EQ(store.GetSlot(0, 0, 5, 5), 1);
    EXPECT_EQ(store.IsUnchanged(), unchanged) << "expanding is not a change";

    IntStoreW out, visited;
    // Starting inside the cycle also ends: 7 gives 1, its member 4 gives 3, and the ways back to 7
    // add nothing. A number without a record answers 0.
    EXPECT_EQ(store.CollectGroupAttributes(out, visited, 7), 1);
    EXPECT_EQ(values(out), (std::vector<int>{1, 3}));
    EXPECT_EQ(store.CollectGroupAttributes(out, visited, 900), 0);
}

TEST_F(CfgStoreWQueries, ExpandingEveryTagGivesEachTagTheWholeOfTheGroupsItShares)
{
    // span names the nested group that div reaches through (core): what one
    // tag's expansion followed must not be missing from the next one's.
    FixtureConfig c = queryConfig();
    // span now expands to class and id through group 7, lang (6) directly, and id (3) a second
    // time, which must appear once: 1, 3, 6.
    c.tables[0][6].lists[2] = {7, 6, 3};
    ASSERT_EQ(readFixture(store, fixtureFile(c)), 1);
    ASSERT_EQ(store.ExpandAllTagAttributes(0), 1);
    EXPECT_EQ(listOf(store, 0, 5, 3), (std::vector<int>{1, 3, 5, 2}));
    EXPECT_EQ(listOf(store, 0, 6, 3), (std::vector<int>{1, 3, 6}));
    for (int tag : {5, 6}) {
        std::vector<int> together = listOf(store, 0, tag, 3);
        // Expanding one tag alone has to give the same list as expanding all tags in one pass.
        ASSERT_EQ(store.ExpandTagAttributes(0, tag, 1), 1);
        EXPECT_EQ(listOf(store, 0, tag, 3), together) << "tag " << tag;
    }
}

// With two slots written, slot 5 reads as unset, so reading list 3 gives the file's {6} rather
// than a rebuilt list. An explicit ExpandTagAttributes call replaces it all the same.
TEST_F(CfgStoreWQueries, UnsetSlot5KeepsTheWrittenList)
{
    FixtureConfig c = queryConfig();
    c.tables[0][5].slots = {0, 0};
    c.tables[0][5].lists[3] = {6};
    ASSERT_EQ(readFixture(store, fixtureFile(c)), 1);
    EXPECT_EQ(listOf(store, 0, 5, 3), (std::vector<int>{6}));
    EXPECT_EQ(store.ExpandTagAttributes(0, 5, 1), 1);
    EXPECT_EQ(listOf(store, 0, 5, 3), (std::vector<int>{1, 3, 5, 2}));
}

TEST_F(CfgStoreWQueries, DeletingAnAttributeRepairsEveryTag)
{
    // All tags are expanded first, so that the deletion meets current lists and has to mark them
    // stale.
    ASSERT_EQ(store.ExpandAllTagAttributes(0), 1);
    ASSERT_EQ(store.DeleteTag(1, 0, 5), 1);
    EXPECT_EQ(store.SearchForName(1, 0, u"style"), -1);
    EXPECT_EQ(store.GetName(1, 0, 5), nullptr);
    EXPECT_EQ(listOf(store, 0, 5, 2), (std::vector<int>{4, 2})) << "both occurrences removed";
    EXPECT_EQ(listOf(store, 0, 6, 2), (std::vector<int>{}));
    // Checked before list 3 is read, because that read rebuilds the list and sets the slot back to
    // 1.
    EXPECT_EQ(store.GetSlot(0, 0, 5, 5), 0);
    EXPECT_EQ(listOf(store, 0, 5, 3), (std::vector<int>{1, 3, 2}));
    // The index still finds every other record.
    for (int n : {0, 1, 2, 3, 4, 6, 7})
        EXPECT_EQ(store.SearchForName(1, 0, store.GetName(1, 0, n)), n);

    ASSERT_EQ(store.DeleteTag(1, 0, 3), 1);
    EXPECT_EQ(listOf(store, 1, 4, 0), (std::vector<int>{7})) << "removed from groups too";
    EXPECT_EQ(store.GetSlot(0, 0, 6, 5), 0) << "a group change invalidates every tag";
}

// The first list of an attribute means value types for a plain attribute but member attributes for
// type 100. Deleting value type 1 must therefore take 1 out of class and title, and leave the 1 in
// the nested group.
TEST_F(CfgStoreWQueries, DeletingAValueTypeLeavesGroupMembersAlone)
{
    ASSERT_EQ(store.DeleteTag(2, 0, 1), 1);
    EXPECT_EQ(listOf(store, 1, 1, 0), (std::vector<int>{}));
    EXPECT_EQ(listOf(store, 1, 2, 0), (std::vector<int>{0}));
    EXPECT_EQ(listOf(store, 1, 7, 0), (std::vector<int>{1, 4, 7})) << "attribute 1, not value type 1";
}

TEST_F(CfgStoreWQueries, DeletingATagOrCategoryRepairsReferences)
{
    ASSERT_EQ(store.DeleteTag(0, 0, 5), 1);
    EXPECT_EQ(listOf(store, 0, 2, 0), (std::vector<int>{}));
    EXPECT_EQ(listOf(store, 0, 2, 1), (std::vector<int>{6}));
    EXPECT_EQ(listOf(store, 0, 6, 0), (std::vector<int>{2}));

    store.ActivateCategory(4);
    // Deleting a category does two things: its records move to category 1, here tag P, and it
    // leaves the active list.
    ASSERT_EQ(store.DeleteTag(3, 0, 4), 1);
    EXPECT_EQ(store.GetCategory(0, 0, 3), 1) << "user records go to (undefined)";
    EXPECT_FALSE(store.IsCategoryActive(4));
    EXPECT_EQ(values(store.GetActiveCategories()), (std::vector<int>{3, 2}));
    // Attribute 1 belonged to category 2 and becomes undefined, while the built-in attribute 0
    // keeps category 0. A second deletion finds no record and answers 0.
    ASSERT_EQ(store.DeleteTag(3, 0, 2), 1);
    EXPECT_EQ(store.GetCategory(1, 0, 0), 0) << "built-in records stay usable";
    EXPECT_EQ(store.GetCategory(1, 0, 1), 1);
    EXPECT_EQ(store.DeleteTag(3, 0, 2), 0);
}

TEST_F(CfgStoreWQueries, DeleteUndefinedCatsRemovesUserRecordsOfUndefinedCategories)
{
    EXPECT_EQ(store.DeleteUndefinedCats(4), 1);
    EXPECT_EQ(store.SearchForName(4, 0, u"old"), -1);
    EXPECT_EQ(store.SearchForName(4, 0, u"hellip"), 0);
    EXPECT_EQ(store.DeleteUndefinedCats(0), 0);
}

// By name the categories stand as alpha (3), mid (4), zeta (2), so activating 4 puts it between
// the others instead of at the end. Activating an active category still answers 1, but
// deactivating an inactive one answers 0.
TEST_F(CfgStoreWQueries, ActiveCategoriesStayInThisStoresPositionOrder)
{
    EXPECT_EQ(values(store.GetActiveCategories()), (std::vector<int>{3, 2}));
    EXPECT_EQ(store.ActivateCategory(3), 1);
    EXPECT_EQ(store.ActivateCategory(4), 1);
    EXPECT_EQ(values(store.GetActiveCategories()), (std::vector<int>{3, 4, 2}));
    EXPECT_TRUE(store.IsCategoryActive(4));
    EXPECT_EQ(store.ActivateCategory(99), 0);
    EXPECT_EQ(store.ActivateCategory(1000), 0);
    EXPECT_EQ(store.DeactivateCategory(4), 1);
    EXPECT_EQ(store.DeactivateCategory(4), 0);
    EXPECT_EQ(values(store.GetActiveCategories()), (std::vector<int>{3, 2}));
    EXPECT_TRUE(store.IsCategoryUsable(0));
    EXPECT_FALSE(store.IsCategoryUsable(1));
    EXPECT_FALSE(store.IsCategoryUsable(-1));
    EXPECT_EQ(store.DeactivateAllCategories(), 1);
    EXPECT_FALSE(store.IsCategoryActive(3));
    EXPECT_FALSE(store.IsUnchanged());
}

TEST_F(CfgStoreWQueries, RestoringActiveCategoriesTellsCachingReaders)
{
    // The list is copied, since a reference would follow the activation on the next line and
    // restore nothing.
    IntStoreW saved = store.GetActiveCategories();
    store.ActivateCategory(4);
    // Readers that cache results compare the generation, so it must grow on a restore as well.
    const uint64_t before = store.GetGeneration();
    store.RestoreActiveCategories(saved);
    EXPECT_FALSE(store.IsCategoryActive(4));
    EXPECT_GT(store.GetGeneration(), before);
}

// Slots 0 to 49 can be read, with -1 for an unset one. That is why -1 cannot be stored as a value:
// the refused call leaves the 3 in place.
TEST_F(CfgStoreWQueries, SlotsAndColumnsRefuseWhatTheyCannotHold)
{
    EXPECT_EQ(store.SetSlot(0, 0, 5, 7, 3), 1);
    EXPECT_EQ(store.SetSlot(0, 0, 5, 7, -1), 0);
    EXPECT_EQ(store.GetSlot(0, 0, 5, 7), 3);
    EXPECT_EQ(store.SetSlot(0, 0, 5, 50, 1), 0);
    EXPECT_EQ(store.GetSlot(0, 0, 5, 50), -1);
    EXPECT_EQ(store.GetSlot(0, 0, 5, 49), -1);

    StrStoreW text(u"note");
    // A record that does not exist is refused silently; a bad column or a missing text on an
    // existing record also shows an error dialog. Columns run from 0 to 3.
    EXPECT_EQ(store.SetTagStringStore(0, 0, 900, 0, &text), 0);
    EXPECT_EQ(dialogs.count(), 0u);
    EXPECT_EQ(store.SetTagStringStore(0, 0, 5, 4, &text), 0);
    EXPECT_EQ(store.SetTagStringStore(0, 0, 5, 0, nullptr), 0);
    ASSERT_EQ(dialogs.count(), 2u);
    EXPECT_EQ(dialogs.requests()[0].title, u"ZEL Tagwarden Error");
    EXPECT_EQ(dialogs.requests()[0].text,
              u"ZEL Tagwarden CfgStoreW class error in function or function call for SetTagStringStore(): "
              u"TagStoreW::GetStringStore() failed");
    EXPECT_EQ(store.SetTagStringStore(0, 0, 5, 0, &text), 1);
    EXPECT_EQ(str(store.GetString(0, 0, 5, 0)), u"note");
    EXPECT_EQ(store.GetStringRef(0, 0, 5, 0)->getStringLength(), 4u);
}

TEST_F(CfgStoreWQueries, ChangesClearTheUnchangedFlag)
{
    EXPECT_TRUE(store.IsUnchanged());
    // Writing back an equal text succeeds without counting as a change. Index 10 is past the ten
    // strings and is refused.
    StrStoreW same(*store.GetConfigurationString(3));
    EXPECT_TRUE(store.SetConfigurationString(3, same));
    EXPECT_TRUE(store.IsUnchanged());
    EXPECT_FALSE(store.SetConfigurationString(10, same));
    EXPECT_TRUE(store.SetConfigurationString(3, StrStoreW(u"text")));
    EXPECT_FALSE(store.IsUnchanged());
    store.Clear(1, true);
    EXPECT_TRUE(store.IsUnchanged());
    EXPECT_EQ(store.SetCategory(0, 1, 0, 2), 0) << "nothing to change in an empty store";
}

TEST_F(CfgStoreWQueries, UnusedAttributesAndValueTypes)
{
    IntStoreW unused;
    store.CollectUnusedAttributes(unused);
    // lang and the built-in (ignore all); the groups are used by div.
    EXPECT_EQ(values(unused), (std::vector<int>{0, 6}));
    // The call replaces what the list held. Value type 3 counts as unused although group (core)
    // lists a 3, because that 3 is a member attribute.
    store.CollectUnusedValueTypes(unused);
    EXPECT_EQ(values(unused), (std::vector<int>{2, 3}));
}

TEST_F(CfgStoreWQueries, SpecialStringsAndNameLists)
{
    auto set = [&](int kind, const char16_t *text) { return store.SetSpecialString(kind, StrStoreW(text)); };
    EXPECT_EQ(store.GetNameList(10)->getCount(), 19u);
    EXPECT_EQ(str(store.GetNameList(10)->getString(0)), u"arial");
    EXPECT_EQ(str(store.GetNameList(10)->getString(18)), u"verdana");
    // The kinds differ in how they take a text: 19 appends to the text of kind 3, 2 collects a
    // list, and 11 ignores an empty text.
    EXPECT_EQ(set(3, u"$doctypecount++;"), 0);
    set(19, u" $more++;");
    set(6, u"comment");
    set(2, u"<!DOCTYPE a>");
    set(2, u"<!DOCTYPE b>");
    set(11, u"Garamond");
    set(11, u"");
    set(13, u"dtd");
    // Twenty-five texts go in and twenty stay, newest first: entry 0 is the last one, an x and 24
    // y, so its character 24 is still a y.
    for (int i = 0; i < 25; ++i)
        set(14, (u"x" + std::u16string(size_t(i), u'y')).c_str());
    EXPECT_EQ(str(store.GetSpecialText(3)->getString()), u"$doctypecount++; $more++;");
    EXPECT_EQ(str(store.GetSpecialText(6)->getString()), u"comment");
    EXPECT_EQ(store.GetSpecialText(8), nullptr);
    EXPECT_EQ(str(store.GetNameList(2)->getString(1)), u"<!DOCTYPE b>");
    EXPECT_EQ(store.GetNameList(11)->getCount(), 1u);
    // The font-name checks read the same two lists.
    const InterpreterConfiguration &checked = store;
    EXPECT_EQ(checked.webSafeFontNames(), store.GetNameList(10));
    EXPECT_EQ(checked.acceptedTypefaces(), store.GetNameList(11));
    EXPECT_EQ(store.GetNameList(14)->getCount(), 20u) << "the newest twenty";
    EXPECT_EQ(store.GetNameList(14)->getString(0)[0], u'x');
    EXPECT_EQ(store.GetNameList(14)->getString(0)[24], u'y');
    set(10, u"custom");
    EXPECT_EQ(str(store.GetNameList(10)->getString(0)), u"custom");
    set(10, u"");
    EXPECT_EQ(store.GetNameList(10)->getCount(), 0u);
    store.AddState(2, 5);
    store.AddState(1, 8);
    EXPECT_EQ(store.GetState(2), 5);
    // State 1 reads back as 1 although 8 was added; state 2 keeps its value, and an unknown state
    // gives -1.
    EXPECT_EQ(store.GetState(1), 1);
    EXPECT_EQ(store.GetState(3), -1);

    store.GetLoadTimeCategories().addInt(4);
    // Clear treats the lists differently: 10 returns to its 19 defaults, 2, 11 and the load-time
    // categories are emptied, while list 13, the text of kind 3 and the states survive.
    store.Clear(1, true);
    EXPECT_EQ(store.GetNameList(10)->getCount(), 19u);
    EXPECT_EQ(store.GetNameList(11)->getCount(), 0u);
    EXPECT_EQ(store.GetNameList(2)->getCount(), 0u);
    EXPECT_EQ(store.GetLoadTimeCategories().getCount(), 0u);
    EXPECT_EQ(str(store.GetSpecialText(3)->getString()), u"$doctypecount++; $more++;") << "kept by Clear";
    EXPECT_EQ(store.GetNameList(13)->getCount(), 1u);
    EXPECT_EQ(store.GetState(2), 5);
}

// Built-in numbers are fixed, since other records refer to them: (media query list) must be 29 and
// (string 4) must be 17. The type is a separate value, 27 for number 29.
TEST(CfgStoreWBuiltIns, ResetGivesTheBuiltInTablesInOrder)
{
    ErrorStoreW errors;
    CfgStoreW store(&errors, nullptr);
    ASSERT_EQ(store.ResetToBuiltIns(), 0);
    EXPECT_TRUE(store.IsUnchanged());
    EXPECT_FALSE(store.IsLoaded());
    EXPECT_EQ(str(store.GetFileName().getString()), u"(no configuration file loaded)");
    const int counts[] = {2, 1, 30, 2, 4, 0};
    for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(store.GetCount(t), counts[t]);
        for (int p = 1; p < store.GetCount(t); ++p)
            EXPECT_LT(collateNamesW(store.GetName(t, 1, p - 1), store.GetName(t, 1, p)), 0);
    }
    EXPECT_EQ(store.SearchForName(2, 0, u"(media query list)"), 29);
    EXPECT_EQ(store.GetType(2, 0, 29), 27);
    EXPECT_EQ(store.SearchForName(2, 0, u"(string 4)"), 17);
    EXPECT_EQ(store.SearchForName(2, 0, u"(single alphanum wchar_t)"), 21);
    EXPECT_EQ(store.GetSlot(2, 0, 17, 0), 7);
    EXPECT_EQ(store.GetSlot(2, 0, 17, 1), 6);
    EXPECT_EQ(store.GetSlot(2, 0, 17, 2), -1);
    EXPECT_EQ(store.GetSlot(1, 0, 0, 0), 4);
    EXPECT_EQ(store.GetCategory(3, 0, 1), -1);
    EXPECT_EQ(store.GetType(3, 0, 1), 2);
    EXPECT_EQ(store.GetType(0, 0, 1), 2);
    EXPECT_EQ(store.GetType(4, 0, 3), 4);
    EXPECT_FALSE(store.HasUserTagNames());
    EXPECT_EQ(str(store.GetValidationModeName(1, 0)), u"All");
    EXPECT_EQ(store.GetValidationModeName(1, 1), nullptr);
}

}
