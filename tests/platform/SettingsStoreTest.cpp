/*
 * Drives RegistryKey objects against the one store returned by settingsStore(), whose keys are
 * kept as sections of INI text. The fixture points that shared store at paths in a temporary
 * folder before each of its tests and at default-constructed locations afterwards, so no test sees
 * another's settings. Tests write through a key, then judge the result by reading it back, by
 * listing names or by comparing the exact text of the user file. The test of the default locations
 * leaves the store alone and changes environment variables for the length of a scope instead.
 */
#include "platform/RegistryKey.h"
#include "platform/SettingsStore.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <thread>

namespace fs = std::filesystem;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Neither file is created here. A test that needs existing content writes the file itself
        // and relocates the store again.
        locations.userFile = u16path(folder / "config/zel-tagwarden/registry.ini");
        locations.machineFile = u16path(folder / "etc/registry.ini");
        settingsStore().relocate(locations);
    }
    // TearDown runs before the fixture's members are destroyed, so the store is pointed elsewhere
    // while the folder object still exists.
    void TearDown() override { settingsStore().relocate(SettingsLocations()); }

    std::string userFileText() const { return readFileText(fs::path(locations.userFile)); }

    TempFolder folder;
    SettingsLocations locations;
};

// Sets a variable for one scope, or unsets it when value is null, and puts the earlier state back
// in the destructor. Only the pointer to the name is kept, so the name must outlive the object;
// the tests pass literals.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const char *value) : name_(name)
    {
        // The old text is copied because setenv may invalidate the pointer getenv returned. A
        // variable that was unset leaves old_ empty, which the destructor tells apart from one set
        // to an empty string.
        if (const char *old = std::getenv(name))
            old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char *name_;
    std::optional<std::string> old_;
};

}

TEST(SettingsLocations, FollowXdgConfigHomeWhenAbsolute)
{
    ScopedEnv home("HOME", "/home/someone");
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/tmp/cfg");
        EXPECT_EQ(SettingsLocations::fromEnvironment().userFile, u"/tmp/cfg/zel-tagwarden/registry.ini");
    }
    // A relative path, an empty string and an unset variable all count as no setting, so the path
    // falls back to .config under HOME.
    for (const char *ignored : {"relative/cfg", "", static_cast<const char *>(nullptr)}) {
        ScopedEnv xdg("XDG_CONFIG_HOME", ignored);
        EXPECT_EQ(SettingsLocations::fromEnvironment().userFile, u"/home/someone/.config/zel-tagwarden/registry.ini");
    }
    EXPECT_EQ(SettingsLocations::fromEnvironment().machineFile, u"/etc/xdg/zel-tagwarden/registry.ini");
    EXPECT_TRUE(SettingsLocations::fromEnvironment().defaultUsersFile.empty());
}

TEST_F(SettingsStoreTest, KeysAndValuesIgnoreCaseAndPersistInPortableSections)
{
    RegistryKey w;
    // Leading, trailing and doubled backslashes drop out of the path, as CurrentPath shows on the
    // next line.
    ASSERT_TRUE(w.OpenKey(u"\\Software\\\\Bramwick\\Tagwarden\\", true));
    EXPECT_EQ(w.CurrentPath(), u"Software\\Bramwick\\Tagwarden");
    ASSERT_TRUE(w.writeValueText(u"Flags", u"5"));
    EXPECT_TRUE(w.CloseKey());

    RegistryKey r;
    ASSERT_TRUE(r.OpenKeyReadOnly(u"SOFTWARE\\bramwick\\TAGWARDEN"));
    EXPECT_EQ(r.readValueText(u"flags"), u"5");
    // The same value name was writable through w; it is the read-only opening that makes this
    // write fail.
    EXPECT_FALSE(r.writeValueText(u"flags", u"6"));
    EXPECT_TRUE(r.KeyExists(u"software"));
    EXPECT_TRUE(r.KeyExists(u""));
    EXPECT_FALSE(r.KeyExists(u"Software\\Other"));
    EXPECT_FALSE(r.OpenKey(u"Software\\Other", false));
    // Lookups ignore case, but the file keeps the spelling used when the key and value were
    // created, not the one r used to read them.
    EXPECT_EQ(userFileText(), "[HCU_Software\\Bramwick\\Tagwarden]\nFlags=5\n");
}

TEST_F(SettingsStoreTest, KeyOperationsActOnTheOpenKeyAndItsSubkeys)
{
    RegistryKey k;
    ASSERT_TRUE(k.OpenKey(u"A\\B\\C", true));
    // The path counts from the root even though A\B\C is open. Were it relative, D would not turn
    // up beside B in the listing of A below.
    ASSERT_TRUE(k.OpenKey(u"A\\D", true));
    k.writeValueText(u"old", u"1");
    k.writeValueText(u"taken", u"2");
    // Renaming onto a name already in use changes nothing, so neither value is lost.
    k.RenameValue(u"old", u"taken");
    EXPECT_EQ(k.readValueText(u"old"), u"1");
    k.RenameValue(u"old", u"new");
    // The renamed value moves to the end: old was written before taken, yet new is listed after
    // it.
    EXPECT_EQ(k.GetValueNames(), (std::vector<std::u16string>{u"taken", u"new"}));
    EXPECT_TRUE(k.DeleteValue(u"taken"));
    // Deleting a value that does not exist also counts as success.
    EXPECT_TRUE(k.DeleteValue(u"never there"));
    EXPECT_FALSE(k.ValueExists(u"taken"));

    ASSERT_TRUE(k.OpenKey(u"a", false));
    // Only direct children are listed, so C is missing. A itself was never opened for creation and
    // exists through the keys below it.
    EXPECT_EQ(k.GetKeyNames(), (std::vector<std::u16string>{u"B", u"D"}));
    ASSERT_TRUE(k.OpenKey(u"", false));
    EXPECT_EQ(k.GetKeyNames(), (std::vector<std::u16string>{u"A"}));
    // An empty path is refused, so the root cannot be wiped by a missing name.
    EXPECT_FALSE(k.DeleteKey(u""));
    // Deleting a key takes its subkeys with it: A\B goes and so does A\B\C, while its sibling A\D
    // stays.
    EXPECT_TRUE(k.DeleteKey(u"a\\b"));
    EXPECT_FALSE(k.KeyExists(u"A\\B\\C"));
    EXPECT_TRUE(k.KeyExists(u"A\\D"));
    k.CloseKey();
    EXPECT_EQ(userFileText(), "[HCU_A\\D]\nnew=1\n");
}

TEST_F(SettingsStoreTest, MachineSettingsAreOptionalAndReadOnly)
{
    RegistryKey machine(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(machine.OpenKeyReadOnly(u"SOFTWARE\\Vendor"));

    writeFileText(folder / "etc/registry.ini", "[HLM_SOFTWARE\\Vendor]\nPath=/opt/vendor\n");
    // The file was written after the store had been pointed at its path, so the same locations are
    // given again before the key is opened.
    settingsStore().relocate(locations);
    ASSERT_TRUE(machine.OpenKeyReadOnly(u"software\\vendor"));
    EXPECT_EQ(machine.readValueText(u"Path"), u"/opt/vendor");
    EXPECT_FALSE(machine.OpenKey(u"SOFTWARE\\Vendor", true));
    EXPECT_FALSE(machine.DeleteKey(u"SOFTWARE\\Vendor"));

    for (RegistryRoot root : {HKEY_USERS, HKEY_CLASSES_ROOT}) {
        RegistryKey other(root);
        EXPECT_FALSE(other.OpenKey(u".DEFAULT\\Software", true));
        EXPECT_FALSE(other.OpenKeyReadOnly(u".DEFAULT"));
    }
    // The refused openings and the refused deletion above must not leave a user file behind
    // either.
    EXPECT_FALSE(fs::exists(fs::path(locations.userFile)));
}

TEST_F(SettingsStoreTest, KeysOpenedWithoutWriteAccessOnlyRead)
{
    RegistryKey k;
    k.SetAccess(KEY_READ);
    // Opening with the create argument succeeds under KEY_READ, but the key then refuses writes.
    ASSERT_TRUE(k.OpenKey(u"Software\\X", true));
    EXPECT_FALSE(k.writeValueText(u"v", u"1"));
    k.SetAccess(KEY_ALL_ACCESS);
    ASSERT_TRUE(k.OpenKey(u"Software\\X", true));
    EXPECT_TRUE(k.writeValueText(u"v", u"1"));
    // Changing the root drops the open key, so the next write has no key to go to and fails.
    k.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(k.HasCurrentKey());
    EXPECT_FALSE(k.writeValueText(u"v", u"2"));
}

TEST_F(SettingsStoreTest, ThreadsWritingThroughTheirOwnKeysLoseNothing)
{
    std::vector<std::thread> threads;
    // Each thread has its own RegistryKey but shares the store. The names run from t0_a to t3_y
    // without a repeat, so 4 threads with 25 writes must leave exactly 100 values; a smaller count
    // means one write overwrote another's.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            RegistryKey k;
            for (int i = 0; i < 25; ++i) {
                k.OpenKey(u"Software\\Threads", true);
                std::u16string name = u"t" + std::u16string(1, char16_t(u'0' + t)) + u"_" +
                                      std::u16string(1, char16_t(u'a' + i));
                k.writeValueText(name.c_str(), u"1");
                k.CloseKey();
            }
        });
    for (auto &t : threads)
        t.join();
    settingsStore().relocate(locations);
    RegistryKey k;
    ASSERT_TRUE(k.OpenKeyReadOnly(u"Software\\Threads"));
    EXPECT_EQ(k.GetValueNames().size(), 100u);
}

TEST_F(SettingsStoreTest, OneIniFileIsOneSharedDocument)
{
    writeFileText(folder / "app/zeloptions.ini", "[HCU_X]\nv=1\n");
    auto a = settingsStore().openIniFile(u16path(folder / "app/zeloptions.ini"));
    // This path is spelled differently but names the same file, so both calls must return the same
    // document. Otherwise the write through a would not show through b.
    auto b = settingsStore().openIniFile(u16path(folder / "app/../app/zeloptions.ini"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    a->write(u"HCU_X", u"v", u"2");
    EXPECT_EQ(b->read(u"HCU_X", u"v"), u"2");

    // A path that names a directory gives no document, and neither does an empty path.
    fs::create_directory(folder / "folder.ini");
    EXPECT_FALSE(settingsStore().openIniFile(u16path(folder / "folder.ini")));
    EXPECT_FALSE(settingsStore().openIniFile(u""));
}
