/*
 * Checks how the store reads configuration bytes: valid files of several versions, files it must
 * refuse, and paths it cannot open. Most tests build a fixture, damage or vary it, and pass it
 * through Read, which answers 1 or 0, or through LoadFile, which has its own codes. After a
 * refused read the store has to be empty, with nothing left of the file loaded before. The shared
 * helpers check that emptiness and the name order of the tables.
 */
#include "engine/config/CfgStoreW.h"

#include "CfgFixture.h"
#include "CfgStoreWChecks.h"
#include "platform/DialogService.h"
#include "platform/TextCase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

// The temporary stream closes at the end of the statement, so the bytes are on disk before a test
// opens the path.
void writeFixtureFile(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class CfgStoreWRead : public ::testing::Test {
protected:
    ScriptedDialogService dialogs;
    ScopedDialogService scope{&dialogs};
    ErrorStoreW ownerErrors;
    CfgStoreW store{&ownerErrors, nullptr};
};

// The fixture lists p before HTML and body, and zeta before alpha. Searching by name relies on
// sorted tables, so the reader has to sort them and rebuild the indexes from the new positions.
TEST_F(CfgStoreWRead, LoadsVersion10AndSortsTablesWithTheEngineComparator)
{
    ASSERT_EQ(readInto(store, fixtureFile(smallConfig())), 1);
    EXPECT_TRUE(store.IsLoaded());
    EXPECT_TRUE(store.IsUnchanged());
    EXPECT_EQ(str(store.GetFileName().getString()), u"fixture.cfg");
    EXPECT_EQ(str(store.GetConfigurationString(1)->getString()), u"2.0");
    expectOrdered(store);
    // Every record is found by its name, whatever order the file had.
    for (int t = 0; t < CfgStoreW::kTables; ++t)
        for (int p = 0; p < store.GetCount(t); ++p)
            EXPECT_EQ(store.SearchForName(t, 1, store.GetName(t, 1, p)), p);
    EXPECT_EQ(store.SearchForName(0, 0, u"html"), 2);
    EXPECT_EQ(store.GetSlot(0, 0, 4, 0), 1);
    EXPECT_EQ(store.GetSlot(0, 0, 4, 3), -1);
    // No built-ins are added to a version 10 file.
    EXPECT_EQ(store.GetCount(2), 1);
    // The active list follows category positions: alpha (2) before zeta (3).
    ASSERT_EQ(store.GetActiveCategories().getCount(), 2u);
    EXPECT_EQ(store.GetActiveCategories()[0], 2);
    EXPECT_EQ(store.GetActiveCategories()[1], 3);
    EXPECT_EQ(dialogs.count(), 0u);
}

// Reading into a filled store must replace its records, not add to them.
TEST_F(CfgStoreWRead, SecondLoadOfTheSameFileGivesTheSameStore)
{
    std::string bytes = fixtureFile(smallConfig());
    ASSERT_EQ(readInto(store, bytes), 1);
    std::vector<std::u16string> first;
    for (int p = 0; p < store.GetCount(0); ++p)
        first.push_back(str(store.GetName(0, 1, p)));
    ASSERT_EQ(readInto(store, bytes), 1);
    ASSERT_EQ(store.GetCount(0), int(first.size()));
    for (int p = 0; p < store.GetCount(0); ++p)
        EXPECT_EQ(str(store.GetName(0, 1, p)), first[size_t(p)]);
}

// One file version with the values expected after loading it. The two slot fields show which steps
// ran: a step that ran leaves 0, one that was skipped leaves the slot unset at -1.
struct UpgradeCase {
    int version;
    const char16_t *string0;
    const char16_t *string1;
    int addedValueTypes;
    int tagSlot4;
    int valueTypeSlot2;
};

// GoogleTest finds this by its name and signature and uses it to show the parameter in failure
// messages.
void PrintTo(const UpgradeCase &u, std::ostream *os)
{
    *os << "version " << u.version;
}

// The base class already derives from testing::Test, so the parameter support comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class CfgStoreWUpgrade : public CfgStoreWRead, public ::testing::WithParamInterface<UpgradeCase> {};

// An old file passes through the steps of its own version and of the later ones. Version 2, for
// instance, has its version text replaced by "1" and gets slot 4 on tags, slot 2 on value types
// and six value types; version 8 gets five value types and no slots. The format version still
// reports the file's own, and upgrading does not count as a change.
TEST_P(CfgStoreWUpgrade, RunsTheUpgradeStepsFromItsVersionOn)
{
    const UpgradeCase &u = GetParam();
    FixtureConfig c;
    c.version = u.version;
    c.strings = {u"desc", u"ver"};
    // Version 1 files hold version 1 records, which have the fixed block of five slots and no
    // string columns.
    int recordVersion = u.version == 1 ? 1 : 4;
    FixtureRecord tag = fixtureRecord(0, u"p");
    tag.version = recordVersion;
    tag.slots = {1, 0};
    c.tables[0].push_back(tag);
    // The file's value type takes number 5 and leaves 0 free, which is where (URI/URL) is expected
    // below.
    FixtureRecord value = fixtureRecord(5, u"left");
    value.version = recordVersion;
    c.tables[2].push_back(value);
    ASSERT_EQ(readInto(store, fixtureFile(c)), 1);
    EXPECT_EQ(store.GetFormatVersion(), u.version);
    EXPECT_EQ(str(store.GetConfigurationString(0)->getString()), u.string0);
    EXPECT_EQ(str(store.GetConfigurationString(1)->getString()), u.string1);
    EXPECT_EQ(store.GetCount(2), 1 + u.addedValueTypes);
    EXPECT_EQ(store.GetSlot(0, 0, 0, 4), u.tagSlot4);
    EXPECT_EQ(store.GetSlot(2, 0, 5, 2), u.valueTypeSlot2);
    EXPECT_EQ(store.GetSlot(0, 0, 0, 0), 1);
    if (u.addedValueTypes) {
        // Added with the next free numbers after the file's own.
        int uri = store.SearchForName(2, 0, u"(URI/URL)");
        int media = store.SearchForName(2, 0, u"(media query list)");
        if (u.addedValueTypes == 6) {
            EXPECT_EQ(uri, 0);
            EXPECT_EQ(store.GetType(2, 0, uri), 22);
            EXPECT_EQ(store.GetSlot(2, 0, uri, 0), 9);
        } else {
            EXPECT_EQ(uri, -1);
        }
        EXPECT_EQ(store.GetType(2, 0, media), 27);
        int boolean = store.SearchForName(2, 0, u"(boolean-html5)");
        EXPECT_EQ(store.GetSlot(2, 0, boolean, 0), 7);
        EXPECT_EQ(store.GetSlot(2, 0, boolean, 1), 5);
        EXPECT_EQ(store.GetCategory(2, 0, boolean), 0);
    }
    expectOrdered(store);
    EXPECT_TRUE(store.IsUnchanged());
}

INSTANTIATE_TEST_SUITE_P(
    Versions, CfgStoreWUpgrade,
    ::testing::Values(UpgradeCase{1, u"Originally a version 1 configuration", u"1", 6, 0, 0},
                      UpgradeCase{2, u"desc", u"1", 6, 0, 0}, UpgradeCase{3, u"desc", u"ver", 6, -1, 0},
                      UpgradeCase{4, u"desc", u"ver", 6, -1, 0}, UpgradeCase{5, u"desc", u"ver", 6, -1, 0},
                      UpgradeCase{6, u"desc", u"ver", 6, -1, -1}, UpgradeCase{7, u"desc", u"ver", 6, -1, -1},
                      UpgradeCase{8, u"desc", u"ver", 5, -1, -1}, UpgradeCase{10, u"desc", u"ver", 0, -1, -1}),
    [](const auto &info) { return "Version" + std::to_string(info.param.version); });

// The file gives 9 for slots 2 and 3. Slots 0 and 1 come through as written, while the upgrade
// overwrites the two nines with 0.
TEST_F(CfgStoreWRead, VersionOneRecordTakesItsSlotsFromTheFixedBlock)
{
    FixtureConfig c;
    c.version = 1;
    FixtureRecord r = fixtureRecord(7, u"img");
    r.version = 1;
    r.slots = {2, 5, 9, 9, -1};
    c.tables[0].push_back(r);
    ASSERT_EQ(readInto(store, fixtureFile(c)), 1);
    EXPECT_EQ(store.GetSlot(0, 0, 7, 0), 2);
    EXPECT_EQ(store.GetSlot(0, 0, 7, 1), 5);
    // The upgrade from version 1 sets slots 2 and 3.
    EXPECT_EQ(store.GetSlot(0, 0, 7, 2), 0);
    EXPECT_EQ(store.GetSlot(0, 0, 7, 3), 0);
    EXPECT_EQ(str(store.GetString(0, 0, 7, 0)), u"");
}

// A record may announce more strings than the four columns kept. The surplus must still be read
// past, or record b would start in the middle of "extra4"; its list entry 42 and its text show
// that it starts in the right place.
TEST_F(CfgStoreWRead, RecordWithSixStringsFillsFourColumnsAndTheNextRecordFollows)
{
    for (int recordVersion : {2, 3, 4}) {
        FixtureConfig c;
        c.version = 4;
        FixtureRecord a = fixtureRecord(0, u"a");
        a.version = recordVersion;
        a.columns = {u"c0", u"c1", u"c2", u"c3", u"extra4", u"extra5"};
        FixtureRecord b = fixtureRecord(1, u"b");
        b.version = recordVersion;
        b.columns = {u"next"};
        b.lists[4] = {42};
        c.tables[1] = {a, b};
        ASSERT_EQ(readInto(store, fixtureFile(c)), 1) << recordVersion;
        EXPECT_EQ(str(store.GetString(1, 0, 0, 0)), u"c0");
        EXPECT_EQ(str(store.GetString(1, 0, 0, 3)), u"c3");
        EXPECT_EQ(store.GetString(1, 0, 0, 4), nullptr);
        EXPECT_EQ(str(store.GetString(1, 0, 1, 0)), u"next");
        EXPECT_EQ(store.GetListItem(1, 0, 1, 4, 0), 42);
    }
}

TEST_F(CfgStoreWRead, RefusedVersionsLeaveAnEmptyStore)
{
    for (int version : {0, 9, 11, -1, 0x7fffffff}) {
        // A good file is loaded first, so that an empty store afterwards proves the refusal
        // cleared it.
        ASSERT_EQ(readInto(store, fixtureFile(smallConfig())), 1);
        FixtureConfig c = smallConfig();
        c.version = version;
        EXPECT_EQ(readInto(store, fixtureFile(c)), 0) << version;
        expectEmpty(store);
    }
}

// The answers are 0 for a loaded file, -1 for one that cannot be opened and -2 for one that opens
// but is refused. The last two differ in effect: -1 keeps the store as it was, -2 leaves it empty.
TEST_F(CfgStoreWRead, LoadFileAnswersByOutcome)
{
    EXPECT_EQ(store.LoadFile(u"/nonexistent/folder/none.cfg", -1), -1);
    ASSERT_EQ(store.ResetToBuiltIns(), 0);
    EXPECT_EQ(store.LoadFile(u"/nonexistent/folder/none.cfg", -1), -1);
    EXPECT_EQ(store.GetCount(2), 30) << "a file that cannot be opened leaves the store alone";

    std::string path = ::testing::TempDir() + "cfgstore_load.cfg";
    FILE *f = std::fopen(path.c_str(), "wb");
    std::string bytes = fixtureFile(smallConfig());
    // The file ends with the four-byte string count of its last record, so leaving out three bytes
    // cuts that number after its first byte.
    std::fwrite(bytes.data(), 1, bytes.size() - 3, f);
    std::fclose(f);
    std::u16string wide(path.begin(), path.end());
    EXPECT_EQ(store.LoadFile(wide.c_str(), -1), -2);
    expectEmpty(store);

    f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    EXPECT_EQ(store.LoadFile(wide.c_str(), -1), 0);
    EXPECT_EQ(str(store.GetFileName().getString()), wide);
    std::remove(path.c_str());
}

// Opening a named pipe for reading normally waits for a writer, and /dev/zero has no end, so a
// plain open and read could hang here. Such paths must count as files that cannot be opened, which
// keeps the store's contents.
TEST_F(CfgStoreWRead, PathsThatAreNoFileCannotBeOpenedAndNeverBlock)
{
    ASSERT_EQ(store.ResetToBuiltIns(), 0);
    std::string folder = ::testing::TempDir() + "cfgstore_not_a_file";
    // Leftovers of an interrupted run are removed first, because mkfifo fails on an existing path.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string fifo = folder + "/fifo.cfg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string &path : {folder, fifo, std::string("/dev/null"), std::string("/dev/zero")}) {
        std::u16string wide(path.begin(), path.end());
        EXPECT_EQ(store.LoadFile(wide.c_str(), -1), -1) << path;
        StrStoreW version;
        EXPECT_FALSE(CfgStoreW::ReadVersionText(wide.c_str(), version)) << path;
    }
    EXPECT_EQ(store.GetCount(2), 30) << "the store keeps what it had";
    EXPECT_EQ(dialogs.count(), 0u);
    std::filesystem::remove_all(folder);
}

// The text is string 1 of the file. A version 1 file is still accepted and resets the output to
// empty, so the "2.0" from the call before does not linger; version 9 is refused as it is by Read.
TEST_F(CfgStoreWRead, VersionTextIsReadWithoutLoadingTheFile)
{
    std::string path = ::testing::TempDir() + "cfgstore_version.cfg";
    std::u16string wide(path.begin(), path.end());
    FixtureConfig c = smallConfig();
    writeFixtureFile(path, fixtureFile(c));
    StrStoreW version;
    EXPECT_TRUE(CfgStoreW::ReadVersionText(wide.c_str(), version));
    EXPECT_EQ(str(version.getString()), u"2.0");

    c.version = 1;
    writeFixtureFile(path, fixtureFile(c));
    EXPECT_TRUE(CfgStoreW::ReadVersionText(wide.c_str(), version)) << "a version 1 file has no strings";
    EXPECT_EQ(str(version.getString()), u"");
    c.version = 9;
    writeFixtureFile(path, fixtureFile(c));
    EXPECT_FALSE(CfgStoreW::ReadVersionText(wide.c_str(), version));
    std::remove(path.c_str());
}

// Tries each shorter length from 0 bytes up to one byte less than the whole, so a cut falls inside
// every kind of field. No prefix may pass as a smaller configuration.
TEST_F(CfgStoreWRead, EveryTruncationIsRefused)
{
    std::string bytes = fixtureFile(smallConfig());
    for (size_t n = 0; n < bytes.size(); ++n) {
        EXPECT_EQ(readInto(store, bytes.substr(0, n)), 0) << n;
        expectEmpty(store);
    }
}

// Each entry breaks one rule on numbers, references, indexes or record headers. Valid numbers run
// from 0 to 998, so 999 is the first one out of range. Table 2 holds a single record, so the index
// entry 1 already points past it.
TEST_F(CfgStoreWRead, DamagedFieldsAreRefused)
{
    struct Damage {
        const char *what;
        void (*apply)(FixtureConfig &);
    };
    // Lambdas without captures convert to the plain function pointers of this table.
    const Damage damages[] = {
        {"duplicate number", [](FixtureConfig &c) { c.tables[0][3].number = 4; }},
        {"number 999", [](FixtureConfig &c) { c.tables[1][2].number = 999; }},
        {"negative number", [](FixtureConfig &c) { c.tables[2][0].number = -3; }},
        {"parent beyond the numbers", [](FixtureConfig &c) { c.tables[0][2].lists[0] = {5000}; }},
        {"negative attribute", [](FixtureConfig &c) { c.tables[0][2].lists[2] = {-7}; }},
        {"value type beyond the numbers", [](FixtureConfig &c) { c.tables[1][1].lists[0] = {999}; }},
        {"active category 999", [](FixtureConfig &c) { c.active = {999}; }},
        {"negative active category", [](FixtureConfig &c) { c.active = {-2}; }},
        {"index entry past the records", [](FixtureConfig &c) { c.indexes[2] = {1}; }},
        {"index longer than the numbers", [](FixtureConfig &c) { c.indexes[5] = std::vector<int>(1000, -1); }},
        {"record version 5", [](FixtureConfig &c) { c.tables[3][0].version = 5; }},
        {"record version 0", [](FixtureConfig &c) { c.tables[3][0].version = 0; }},
        {"negative string count", [](FixtureConfig &c) { c.tables[1][0].stringCount = -2; }},
    };
    for (const Damage &d : damages) {
        // The configuration is built anew for each entry, so a refusal comes from that one damage
        // and not from an earlier one.
        FixtureConfig c = smallConfig();
        d.apply(c);
        EXPECT_EQ(readInto(store, fixtureFile(c)), 0) << d.what;
        expectEmpty(store);
    }
}

TEST_F(CfgStoreWRead, DamagedHeaderAndListsAreRefused)
{
    std::string good = fixtureFile(smallConfig());
    // Overwrites four bytes of a copy, low byte first as the fixture writes them, and leaves the
    // good bytes for the next patch.
    auto patched = [&](size_t offset, int32_t v) {
        std::string b = good;
        for (int i = 0; i < 4; ++i)
            b[offset + size_t(i)] = char(uint32_t(v) >> (8 * i));
        return b;
    };
    // Header counts start at byte 12.
    EXPECT_EQ(readInto(store, patched(12, -1)), 0);
    EXPECT_EQ(readInto(store, patched(12, 1000)), 0);
    // The fixture has five tags, so announcing six makes the reader take the following table's
    // first record as a tag and run out of bytes at the end.
    EXPECT_EQ(readInto(store, patched(12, 6)), 0) << "more records announced than the file holds";
    // The first string's kind, then its count.
    EXPECT_EQ(readInto(store, patched(36, 3)), 0);
    EXPECT_EQ(readInto(store, patched(40, 100001)), 0);
    EXPECT_EQ(readInto(store, patched(40, -5)), 0);
    expectEmpty(store);
}

// A negative count is refused in a version 4 record, but in a version 3 record it means no
// strings. The fixture writes nothing after the count, so record b has to be found directly behind
// it.
TEST_F(CfgStoreWRead, OlderRecordWithNegativeStringCountReadsNoStrings)
{
    FixtureConfig c;
    c.version = 5;
    FixtureRecord r = fixtureRecord(0, u"a");
    r.version = 3;
    r.stringCount = -4;
    c.tables[0].push_back(r);
    c.tables[0].push_back(fixtureRecord(1, u"b"));
    ASSERT_EQ(readInto(store, fixtureFile(c)), 1);
    EXPECT_EQ(store.SearchForName(0, 0, u"b"), 1);
}

TEST_F(CfgStoreWRead, MillionEntryListsLoadExpandAndClean)
{
    // Lists are as long as a file makes them: nothing may walk them
    // quadratically (membership tests, one removal at a time). Quadratic
    // work here takes hours and runs into the test's time limit; the speed
    // itself is not asserted, so that a busy machine cannot fail it.
    const int kEntries = 1000000;
    FixtureConfig c = smallConfig();
    // Adds the attributes 3 to 899, which are 897 records, next to the fixture's 0 to 2.
    for (int a = 3; a < 900; ++a)
        c.tables[1].push_back(fixtureRecord(a, u"a" + std::u16string(size_t(a / 26 + 1), char16_t(u'a' + a % 26)), 0, 2));
    FixtureRecord group = fixtureRecord(950, u"(group)", 100, 2);
    // This reference into the tag table stays valid because the code below adds records to the
    // attribute table only.
    auto &p = c.tables[0][2];
    for (int i = 0; i < kEntries; ++i) {
        p.lists[2].push_back(3 + i % 897);
        // 7 and 897 have no common factor, so the steps of seven reach each of the 897 attributes,
        // in a different order from the tag's own list.
        group.lists[0].push_back(3 + (i * 7) % 897);
        c.active.push_back(i % 2 ? 2 : 3);
    }
    p.lists[2].push_back(950);
    c.tables[1].push_back(group);
    c.tables[0][3].lists[0] = std::vector<int>(size_t(kEntries), 4);
    ASSERT_EQ(readInto(store, fixtureFile(c)), 1);
    // A million entries alternate between categories 3 and 2, and the duplicates must collapse to
    // two.
    EXPECT_EQ(store.GetActiveCategories().getCount(), 2u);
    // The tag's own entries 2 and 1 and the 897 added attributes make 899; the group brings in the
    // same 897 again and adds nothing.
    EXPECT_EQ(store.GetListCount(0, 0, 4, 3), 899);
    // Tag 2 names tag 4 as many times as there are entries, and one deletion has to remove them
    // all.
    ASSERT_EQ(store.DeleteTag(0, 0, 4), 1);
    EXPECT_EQ(store.GetListCount(0, 0, 2, 0), 0);
}

}
