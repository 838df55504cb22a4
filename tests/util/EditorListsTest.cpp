// The editor's list format in a registry key, in registry mode and in the
// portable ini file alike, and the registry object's deletions.
#include "util/JXRegistryExW.h"
#include "util/RegistryFunctions.h"
#include "util/StringArrayStoreW.h"

#include "platform/DialogService.h"
#include "platform/SettingsFile.h"
#include "platform/Utf.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

constexpr const char16_t *kKey = u"Software\\Bramwick\\ZEL Tagwarden Lite v6\\Editor\\Reopen";

// Makes a null pointer comparable, since building a std::u16string from null is undefined.
std::u16string text(const char16_t *s)
{
    return s ? std::u16string(s) : u"(null)";
}

// Runs each test twice, with the parameter false for registry mode and true for the ini file. The
// settings are moved into a temporary folder first, so the tests share no stored values with each
// other or with the user's own settings.
class ListStorage : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        SettingsLocations locations;
        locations.userFile = u16path(folder / "config/registry.ini");
        locations.defaultUsersFile = u16path(folder / "users.ini");
        // Must come before the first use of registry, or keys would be read from and written to
        // the usual settings files.
        settingsStore().relocate(locations);
        // This is the program folder; the compaction test expects paths below it to be shortened
        // in ini mode.
        registry.SetFolderText(u16path(folder / "app/").c_str());
        if (ini()) {
            writeFileText(folder / "app/zeloptions.ini", "");
            ASSERT_TRUE(registry.SetIniFile(true, u16path(folder / "app/zeloptions.ini").c_str()));
        }
    }
    bool ini() const { return GetParam(); }

    // The stored text of one value, read as a fresh object would.
    std::u16string stored(const char16_t *name)
    {
        // A second object sees only what was really saved. Ini mode belongs to the object, so the
        // reader has to be switched to the file as well.
        JXRegistryExW reader;
        if (ini())
            reader.SetIniFile(true, u16path(folder / "app/zeloptions.ini").c_str());
        reader.SetRootKey(HKEY_CURRENT_USER);
        reader.OpenKey(kKey, false);
        // Asked first so that a missing value can be told from one that is stored empty.
        if (!reader.ValueExists(name))
            return u"(absent)";
        StrStoreW value;
        reader.ReadString(name, value, 0);
        return value.getString();
    }

    TempFolder folder;
    ScriptedDialogService dialogs;
    // Declared after dialogs because it takes its address. Members are destroyed in reverse order,
    // so this one is gone before dialogs is.
    ScopedDialogService scoped{&dialogs};
    JXRegistryExW registry;
};

TEST_P(ListStorage, ThreeEntriesOfFifteenWriteThreeValuesAndDeleteTheRest)
{
    // With flags 0 each string goes to the front, so adding c, b, a gives the list a, b, c.
    StringArrayStoreW list(15);
    for (const char16_t *s : {u"/a/c.htm", u"/a/b.htm", u"/a/a.htm"})
        list.addStringEx2(s, SAS_PTR_TEXT, nullptr, 0);
    // A longer list before leaves values that must go.
    StringArrayStoreW longer(15);
    for (int i = 0; i < 6; ++i)
        longer.addStringEx2((u"/old" + std::u16string(1, char16_t(u'0' + i))).c_str(), SAS_PTR_TEXT, nullptr, 0);
    // Leaves String0 to String5 in the key. The shorter save that follows must remove String3 to
    // String5, or old entries would come back on the next load.
    ASSERT_TRUE(longer.saveToRegistry(&registry, HKEY_CURRENT_USER, kKey, 15, 0));
    ASSERT_TRUE(list.saveToRegistry(&registry, HKEY_CURRENT_USER, kKey, 15, 0));

    EXPECT_EQ(stored(u"String0"), u"/a/a.htm");
    EXPECT_EQ(stored(u"String2"), u"/a/c.htm");
    EXPECT_EQ(stored(u"String3"), u"(absent)");
    EXPECT_EQ(stored(u"FormatVersion"), u"1");

    StringArrayStoreW back(15);
    ASSERT_TRUE(back.loadFromRegistry(&registry, HKEY_CURRENT_USER, kKey, 15, 0));
    ASSERT_EQ(back.getCount(), 3u);
    EXPECT_EQ(text(back.getString(0)), u"/a/a.htm");
    EXPECT_EQ(text(back.getString(2)), u"/a/c.htm");
}

TEST_P(ListStorage, DataTravelsInThePrefixAndUnsetDataIsDropped)
{
    // SAS_APPEND keeps the order of adding, so the indexes used by setData match the lines above.
    StringArrayStoreW list(15);
    list.addStringEx2(u"/p/one.htm", SAS_PTR_TEXT, nullptr, SAS_APPEND);
    list.addStringEx2(u"/p/two.htm", SAS_PTR_TEXT, nullptr, SAS_APPEND);
    list.addStringEx2(u"/p/three.htm", SAS_PTR_TEXT, nullptr, SAS_APPEND);
    // The arguments are entry, slot and value. Entry 1 gets 12 and 40 and is stored as
    // "::2,12,40::" before its text: the number of values, then the values themselves.
    list.setData(0, 0, 12);
    list.setData(1, 0, 12);
    list.setData(1, 1, 40);
    // -1 stands for unset. An entry with nothing else set is stored without a prefix, and after
    // saving it has no data object at all.
    list.setData(2, 1, -1);
    ASSERT_TRUE(list.saveToRegistry(&registry, HKEY_CURRENT_USER, kKey, -1, 0));
    EXPECT_EQ(stored(u"String0"), u"::1,12::/p/one.htm");
    EXPECT_EQ(stored(u"String1"), u"::2,12,40::/p/two.htm");
    EXPECT_EQ(stored(u"String2"), u"/p/three.htm");
    EXPECT_EQ(list.entry(2)->data, nullptr);

    StringArrayStoreW back(15);
    ASSERT_TRUE(back.loadFromRegistry(&registry, HKEY_CURRENT_USER, kKey, -1, 0));
    ASSERT_EQ(back.getCount(), 3u);
    EXPECT_EQ(back.getData(1, 0), 12);
    EXPECT_EQ(back.getData(1, 1), 40);
    // Reading a slot beyond the stored ones gives -1, the same as unset.
    EXPECT_EQ(back.getData(1, 2), -1);
    EXPECT_EQ(text(back.getString(1)), u"/p/two.htm");
}

TEST_P(ListStorage, CountedListsReadOnlyWhatTheKeyHolds)
{
    StringArrayStoreW list(-1);
    for (const char16_t *s : {u"c", u"b", u"a"})
        list.addStringEx2(s, SAS_PTR_TEXT, nullptr, 0);
    // The limit -2 makes this a counted list, whose length is stored in NumberOfStrings beside the
    // entries.
    ASSERT_TRUE(list.saveToRegistry(&registry, HKEY_CURRENT_USER, kKey, -2, 0));
    EXPECT_EQ(stored(u"NumberOfStrings"), u"3");

    // A count from an edited file far beyond what is there reads what is.
    registry.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(registry.OpenKey(kKey, true));
    // The loader must not trust this number for its loop or for memory: only three values are
    // there, and three entries come back.
    ASSERT_TRUE(registry.WriteInteger(u"NumberOfStrings", 2000000000));
    registry.CloseAndSave();
    StringArrayStoreW back(-1);
    EXPECT_TRUE(back.loadFromRegistry(&registry, HKEY_CURRENT_USER, kKey, -2, 0));
    EXPECT_EQ(back.getCount(), 3u);

    // A value missing in the middle loses none after it; a count and a
    // number far beyond the rest cost nothing.
    registry.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(registry.OpenKey(kKey, true));
    // Leaves String0 with "a", String2 with "c" and the far one, so the loaded list closes the gap
    // and reads a, c, far.
    ASSERT_TRUE(registry.DeleteValue(u"String1"));
    ASSERT_TRUE(registry.WriteString(u"String1999999999", u"far"));
    registry.CloseAndSave();
    // The list still holds three entries from the load before. The count of three shows that
    // loading replaces them instead of adding to them.
    EXPECT_TRUE(back.loadFromRegistry(&registry, HKEY_CURRENT_USER, kKey, -2, 0));
    ASSERT_EQ(back.getCount(), 3u);
    EXPECT_EQ(text(back.getString(1)), u"c");
    EXPECT_EQ(text(back.getString(2)), u"far");

    // Without NumberOfStrings a counted list is empty.
    registry.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(registry.OpenKey(kKey, true));
    // The values themselves stay in the key, so the empty result comes from the missing count
    // alone. It is a successful load, not an error.
    ASSERT_TRUE(registry.DeleteValue(u"NumberOfStrings"));
    registry.CloseAndSave();
    EXPECT_TRUE(back.loadFromRegistry(&registry, HKEY_CURRENT_USER, kKey, -2, 0));
    EXPECT_EQ(back.getCount(), 0u);
}

TEST_P(ListStorage, EmptyValuesAreSkippedAndLongOnesCut)
{
    registry.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(registry.OpenKey(kKey, true));
    // The empty String1 takes no place in the list, so the long String2 ends up at index 1, cut
    // from 1500 to 1023 characters.
    registry.WriteString(u"String0", u"first");
    registry.WriteString(u"String1", u"");
    registry.WriteString(u"String2", std::u16string(1500, u'x').c_str());
    registry.CloseAndSave();
    StringArrayStoreW back(15);
    ASSERT_TRUE(back.loadFromRegistry(&registry, HKEY_CURRENT_USER, kKey, 15, 0));
    ASSERT_EQ(back.getCount(), 2u);
    EXPECT_EQ(text(back.getString(0)), u"first");
    EXPECT_EQ(std::u16string(back.getString(1)).size(), 1023u);
}

// The last argument 1 asks for compaction. In ini mode the program folder is stored as "**:\",
// which lets the file move along with the program, while registry mode keeps the full path.
TEST_P(ListStorage, PathsInTheProgramFolderAreCompactedInIniModeOnly)
{
    const std::u16string inProgram = u16path(folder / "app/pages/a.htm");
    StringArrayStoreW list(15);
    list.addStringEx2(inProgram.c_str(), SAS_PTR_TEXT, nullptr, 0);
    list.setData(0, 0, 7);
    ASSERT_TRUE(list.saveToRegistry(&registry, HKEY_CURRENT_USER, kKey, 15, 1));
    // The data prefix stays in front of the shortened path, so loading has to take the prefix off
    // before it expands the path.
    EXPECT_EQ(stored(u"String0"), ini() ? u"::1,7::**:\\pages/a.htm" : u"::1,7::" + inProgram);
    StringArrayStoreW back(15);
    ASSERT_TRUE(back.loadFromRegistry(&registry, HKEY_CURRENT_USER, kKey, 15, 1));
    EXPECT_EQ(text(back.getString(0)), inProgram);
    EXPECT_EQ(back.getData(0, 0), 7);
}

TEST_P(ListStorage, DeletingKeysAndValues)
{
    registry.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(registry.OpenKey(kKey, true));
    registry.WriteString(u"String0", u"x");
    registry.CloseAndSave();
    // The key still holds String0, so this call must leave it alone.
    registry.DeleteKeyIfEmpty(kKey);
    EXPECT_EQ(stored(u"String0"), u"x");
    // The root key set at the top still holds after CloseAndSave, so opening needs only the path.
    ASSERT_TRUE(registry.OpenKey(kKey, true));
    EXPECT_TRUE(registry.DeleteValue(u"String0"));
    // Deleting a value that is not there counts as success.
    EXPECT_TRUE(registry.DeleteValue(u"NeverThere"));
    registry.CloseAndSave();
    EXPECT_EQ(stored(u"String0"), u"(absent)");
    ASSERT_TRUE(registry.OpenKey(kKey, true));
    registry.WriteString(u"String0", u"y");
    registry.CloseAndSave();
    // Unlike DeleteKeyIfEmpty, this removes the key together with the value it holds.
    EXPECT_TRUE(registry.DeleteKey(kKey));
    registry.CloseAndSave();
    EXPECT_EQ(stored(u"String0"), u"(absent)");
    if (ini()) {
        // In the file the key is named by its path after "HCU_". The name itself must go, not just
        // the values under it.
        EXPECT_EQ(readFileText(folder / "app/zeloptions.ini").find("HCU_Software\\Bramwick\\ZEL Tagwarden Lite v6\\Editor\\Reopen"),
                  std::string::npos);
    }
}

// Names the two runs, so that a failure tells which storage it came from.
INSTANTIATE_TEST_SUITE_P(Modes, ListStorage, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "Ini" : "Registry"; });

TEST(StoredEntryText, PrefixesThatDoNotFollowTheFormAreMalformed)
{
    // A well-formed prefix has a count of at least 1 and exactly that many numbers that fit an
    // int; blanks before a number are allowed. A malformed one never loses the text after it.
    // Numbers read before the fault may stay, as the 5 in "::2,5::abc" does, but the count of
    // 2000000000 keeps none. Without the closing "::" everything after the opening one becomes the
    // text.
    struct Case {
        const char16_t *stored;
        bool wellFormed;
        const char16_t *text;
        std::vector<int> data;
    } cases[] = {
        {u"plain text", true, u"plain text", {}},
        {u"::1,12::/a.htm", true, u"/a.htm", {12}},
        {u"::2, -3, 40::b", true, u"b", {-3, 40}},
        {u"::x::abc", false, u"abc", {}},
        {u"::0::abc", false, u"abc", {}},
        {u"::2,5::abc", false, u"abc", {5}},
        {u"::1,99999999999::abc", false, u"abc", {}},
        {u"::2000000000,1,2::tail", false, u"tail", {}},
        {u"::1,4", false, u"1,4", {4}},
    };
    for (const Case &c : cases) {
        // A new object for each case, so no data is left from the one before.
        StringArrayStoreObject entry(u"");
        EXPECT_EQ(entry.setFromStoredText(nullptr, c.stored, 0), c.wellFormed) << utf16ToUtf8(text(c.stored));
        EXPECT_EQ(text(entry.text->getString()), c.text) << utf16ToUtf8(text(c.stored));
        std::vector<int> data;
        // A null data pointer counts as an empty list here, since entries without numbers may have
        // no data object.
        for (unsigned i = 0; entry.data && i < entry.data->getCount(); ++i)
            data.push_back((*entry.data)[i]);
        EXPECT_EQ(data, c.data) << utf16ToUtf8(text(c.stored));
    }
}

TEST(RegistryFunctions, ReadWriteAndDeleteKeysOutsideTheIniFile)
{
    TempFolder folder;
    SettingsLocations locations;
    locations.userFile = u16path(folder / "registry.ini");
    settingsStore().relocate(locations);
    const char16_t *key = u"Software\\Classes\\zel.html";

    // Preset so that a failed read can be seen to leave the caller's text alone.
    StrStoreW value(u"fallback");
    EXPECT_FALSE(ReadRegistryString(u"Editor", value, false, HKEY_CURRENT_USER, key));
    EXPECT_EQ(text(value.getString()), u"fallback");
    // With true a missing value is no failure: the current text is stored as the new value. The
    // next read shows this, as it returns "fallback" and not its own default "other".
    EXPECT_TRUE(ReadRegistryString(u"Editor", value, true, HKEY_CURRENT_USER, key));
    EXPECT_EQ(text(value.getString()), u"fallback");
    EXPECT_EQ(ReadRegistryValue(u"Editor", u"other", HKEY_CURRENT_USER, key, true), u"fallback");
    EXPECT_TRUE(WriteRegistryString(u"Editor", u"/usr/bin/zel", HKEY_CURRENT_USER, key));
    // With no default and the flag false, this gives only what is stored, and nullopt once the key
    // has been deleted.
    EXPECT_EQ(ReadRegistryValue(u"Editor", nullptr, HKEY_CURRENT_USER, key, false), u"/usr/bin/zel");
    EXPECT_NE(readFileText(folder / "registry.ini").find("Editor=/usr/bin/zel"), std::string::npos);
    // The machine's settings take no writes.
    EXPECT_FALSE(WriteRegistryString(u"Editor", u"x", HKEY_LOCAL_MACHINE, key));

    // A key with a subkey stays; without, it goes; a missing one is gone.
    EXPECT_TRUE(WriteRegistryString(nullptr, nullptr, HKEY_CURRENT_USER, u"Software\\Classes\\zel.html\\shell"));
    // The subkey has to be deleted first; only then can its parent go.
    EXPECT_FALSE(DeleteRegistryKey(HKEY_CURRENT_USER, key));
    EXPECT_TRUE(DeleteRegistryKey(HKEY_CURRENT_USER, u"Software\\Classes\\zel.html\\shell"));
    EXPECT_TRUE(DeleteRegistryKey(HKEY_CURRENT_USER, key));
    EXPECT_EQ(ReadRegistryValue(u"Editor", nullptr, HKEY_CURRENT_USER, key, false), std::nullopt);
    EXPECT_TRUE(DeleteRegistryKey(HKEY_CURRENT_USER, key));
    EXPECT_EQ(readFileText(folder / "registry.ini").find("zel.html"), std::string::npos);
}

}
