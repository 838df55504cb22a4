/*
 * Runs JXRegistryExW against real files in a temporary folder, once with the registry-like user
 * file and once with a portable ini file. The tests open a key, read or write values and save,
 * then parse the file afresh from disk, so that pending changes and saved ones can be told apart.
 * The settings store and the once-only error reports outlive a single object; the fixture
 * therefore points the store at new locations and clears the reports before each test. Dialogs go
 * to a scripted service whose recorded requests are checked. For the two-process tests the binary
 * starts itself again, with the task handed over in environment variables.
 */
#include "util/JXRegistryExW.h"

#include "platform/DialogService.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/NumberText.h"
#include "platform/Utf.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable.
extern char **environ;

namespace fs = std::filesystem;

namespace {

// In both modes its values are saved in the section named "HCU_" followed by this text.
constexpr const char16_t *kKey = u"Software\\Bramwick\\ZEL Tagwarden Lite v6\\Test";

// Copies by the stored length instead of stopping at the first null character.
std::u16string text(const StrStoreW &s)
{
    return std::u16string(s.getString(), s.getStringLength());
}

// The store on a private folder, a scripted dialog service, and the portable
// ini file beside a pretend program.
class Settings : public ::testing::Test {
protected:
    // The store must be relocated before clearReports() runs, since that already works with a
    // JXRegistryExW. The ini file's folder is created here, but not the file, so tests start
    // without one.
    void SetUp() override
    {
        locations.userFile = u16path(folder / "config/zel-tagwarden/registry.ini");
        locations.machineFile = u16path(folder / "etc/registry.ini");
        locations.defaultUsersFile = u16path(folder / "users.ini");
        settingsStore().relocate(locations);
        iniFile = folder / "app/zeloptions.ini";
        fs::create_directories(iniFile.parent_path());
        clearReports();
    }
    // The store is shared beyond the fixture, so it is pointed back at its default locations
    // before the temporary folder goes away.
    void TearDown() override { settingsStore().relocate(SettingsLocations()); }

    // A successful ini write clears the once-only error reports.
    void clearReports()
    {
        // Declared ahead of r, so r is destroyed first and its file's folder is still there until
        // then.
        TempFolder scratch;
        JXRegistryExW r;
        r.SetIniFile(true, u16path(scratch / "scratch.ini").c_str());
        r.OpenKey(u"K", true);
        // Gives the save below a change to write; the reports are cleared by that write.
        r.WriteInteger(u"v", 1);
        r.CloseAndSave();
        dialogs.clear();
    }

    // A failing ASSERT returns from this helper only; the calling test goes on.
    void useIni(JXRegistryExW &r) { ASSERT_TRUE(r.SetIniFile(true, u16path(iniFile).c_str())); }

    // Parses the file anew on each call, so it shows what has reached the disk and nothing that is
    // still pending.
    IniFile savedIni() const
    {
        IniFile ini;
        ini.parse(readFileText(iniFile));
        return ini;
    }
    IniFile savedRegistry() const
    {
        IniFile ini;
        ini.parse(readFileText(fs::path(locations.userFile)));
        return ini;
    }

    // Members are destroyed in reverse order: the dialog service is declared before the scope
    // object that holds its address, and the folder outlasts them both.
    TempFolder folder;
    SettingsLocations locations;
    fs::path iniFile;
    ScriptedDialogService dialogs;
    ScopedDialogService scopedDialogs{&dialogs};
};

// Registry mode and ini mode must behave alike for the typed reads.
class BothModes : public Settings, public ::testing::WithParamInterface<bool> {
protected:
    // The mode has to be set before the key is opened, because it decides where the key is looked
    // for. Tests call this again after a save to reopen the key on the same object.
    void prepare(JXRegistryExW &r)
    {
        if (GetParam())
            useIni(r);
        ASSERT_TRUE(r.OpenKey(kKey, true));
    }
    // Returns nothing for a missing value, so that it differs from one saved as empty text. The
    // value is copied because the pointer leads into the local ini object.
    std::optional<std::u16string> saved(const char16_t *name) const
    {
        IniFile ini = GetParam() ? savedIni() : savedRegistry();
        const std::u16string *v = ini.findValue(std::u16string(u"HCU_") + kKey, name);
        return v ? std::optional<std::u16string>(*v) : std::nullopt;
    }
};

// readlink() adds no terminating null and returns -1 on failure, so the string is built from the
// returned length and is empty if the link cannot be read.
std::string selfPath()
{
    char buffer[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return std::string(buffer, n > 0 ? size_t(n) : 0);
}

// Starts this test binary again to run the child half below with the given
// task; the child finds the settings through the environment alone.
pid_t startChild(const fs::path &configHome, const std::string &task, const std::string &iniFile = std::string())
{
    // The inherited settings variables are dropped before new ones are added; otherwise a name
    // could stand twice in the child's environment, or an old ini path could switch a registry run
    // to ini mode.
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("XDG_CONFIG_HOME=") && !std::string_view(*e).starts_with("ZEL_REGISTRY_"))
            env.push_back(*e);
    env.push_back("XDG_CONFIG_HOME=" + configHome.string());
    env.push_back("ZEL_REGISTRY_CHILD_TASK=" + task);
    if (!iniFile.empty())
        env.push_back("ZEL_REGISTRY_CHILD_INI=" + iniFile);
    // Holds pointers into the strings of env, so env must not change from here until the child is
    // started. posix_spawn() expects a null pointer at the end.
    std::vector<char *> envp;
    for (auto &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    // The filter confines the child to the one test that does its task, so it does not run the
    // whole suite and start children of its own.
    std::string program = selfPath(), filter = "--gtest_filter=JXRegistryExWChildProcess.RunsTheTaskItIsGiven";
    char *argv[] = {program.data(), filter.data(), nullptr};
    pid_t pid = -1;
    // posix_spawn() returns an error number, not -1, hence the test against 0. The -1 returned
    // here makes childSucceeded() answer false.
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        return -1;
    return pid;
}

// Blocks until the child ends. A failed check makes the test program exit with a code other than
// 0, so the child's EXPECTs count in the parent; death by a signal counts as failure too.
bool childSucceeded(pid_t pid)
{
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}

// The child half of the two-process tests; skipped unless started by them.
TEST(JXRegistryExWChildProcess, RunsTheTaskItIsGiven)
{
    const char *task = std::getenv("ZEL_REGISTRY_CHILD_TASK");
    if (!task)
        GTEST_SKIP() << "runs only as a child process of the two-process tests";
    const char *ini = std::getenv("ZEL_REGISTRY_CHILD_INI");
    JXRegistryExW r;
    if (ini) {
        ASSERT_TRUE(r.SetIniFile(true, utf8ToUtf16(ini).c_str()));
    }
    // Opens without creating. In registry mode this works only if the parent has saved something
    // under the key before starting the child.
    ASSERT_TRUE(r.OpenKey(kKey, false));
    std::string t(task);
    // The names differ in case from those the parent wrote, "number" for "Number", so the lookup
    // must ignore case across processes too. The text holds a line break, which has to survive a
    // file made of lines.
    if (t == "read") {
        int number = 0;
        StrStoreW words(u"default");
        EXPECT_TRUE(r.ReadInteger(u"number", number));
        EXPECT_TRUE(r.ReadString(u"WORDS", words));
        EXPECT_EQ(number, 42);
        EXPECT_EQ(text(words), u"two\nlines");
        // The answer the parent looks for once this process has ended.
        EXPECT_TRUE(r.WriteString(u"Child", u"was here"));
        EXPECT_TRUE(r.CloseAndSave());
        return;
    }
    // Any other task is a name prefix: "a" writes a0 to a39, with one open and one save per value
    // to give many chances of meeting another process's save.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(r.OpenKey(kKey, true));
        std::u16string name = utf8ToUtf16(t + std::to_string(i));
        ASSERT_TRUE(r.WriteInteger(name.c_str(), i));
        ASSERT_TRUE(r.CloseAndSave());
    }
}

TEST_P(BothModes, SecondProcessReadsWhatTheFirstSaved)
{
    JXRegistryExW r;
    prepare(r);
    ASSERT_TRUE(r.WriteInteger(u"Number", 42));
    ASSERT_TRUE(r.WriteString(u"Words", u"two\nlines"));
    ASSERT_TRUE(r.CloseAndSave());

    // The child's configuration home is the folder above "zel-tagwarden/registry.ini", so it
    // arrives at the same user file as the fixture. An empty ini path leaves the child in registry
    // mode.
    EXPECT_TRUE(childSucceeded(startChild(folder / "config", "read", GetParam() ? iniFile.string() : "")));

    StrStoreW child;
    // The parent has had these settings loaded before; reopening the key must bring in what the
    // child saved in the meantime.
    prepare(r);
    EXPECT_TRUE(r.ReadString(u"child", child));
    EXPECT_EQ(text(child), u"was here");
}

TEST_P(BothModes, ConcurrentSavesOfTwoProcessesMerge)
{
    std::string ini = GetParam() ? iniFile.string() : "";
    {
        // This first save creates the key, which the children open without creating it.
        JXRegistryExW r;
        prepare(r);
        r.WriteInteger(u"Before", 1);
        r.CloseAndSave();
    }
    // Both children are started before either is waited for, and the loop below saves from this
    // process as well, so three writers compete for one file.
    pid_t a = startChild(folder / "config", "a", ini), b = startChild(folder / "config", "b", ini);
    JXRegistryExW r;
    for (int i = 0; i < 20; ++i) {
        prepare(r);
        r.WriteInteger((u"p" + decimalText(i)).c_str(), i);
        ASSERT_TRUE(r.CloseAndSave());
    }
    // Both children must have ended before the file is read for the count.
    EXPECT_TRUE(childSucceeded(a));
    EXPECT_TRUE(childSucceeded(b));

    IniFile saved = GetParam() ? savedIni() : savedRegistry();
    std::u16string section = std::u16string(u"HCU_") + kKey;
    // One value from before, 40 from each child and 20 from this process make 101. A save that
    // wrote back just its own view of the file would lose some of them.
    EXPECT_EQ(saved.valueNames(section).size(), 1u + 40 + 40 + 20);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(saved.readInteger(section, u"a" + decimalText(i), -1), i);
        EXPECT_EQ(saved.readInteger(section, u"b" + decimalText(i), -1), i);
    }
}

TEST_P(BothModes, TwoObjectsSeeEachOthersWritesBeforeAnySave)
{
    JXRegistryExW a, b;
    prepare(a);
    prepare(b);
    // Written through a, read through b with nothing saved: both objects must work on the same
    // values in memory.
    ASSERT_TRUE(a.WriteInteger(u"Shared", 7));
    int value = 0;
    EXPECT_TRUE(b.ReadInteger(u"shared", value));
    EXPECT_EQ(value, 7);
    // Still absent from the file, so b cannot have got the 7 from disk.
    EXPECT_FALSE(saved(u"Shared"));
    EXPECT_TRUE(b.CloseAndSave());
    EXPECT_TRUE(a.CloseAndSave());
    EXPECT_EQ(saved(u"Shared"), u"7");
}

TEST_P(BothModes, MissingValuesKeepTheDefaultAndAreWrittenBackAsAsked)
{
    JXRegistryExW r;
    prepare(r);
    int i0 = 5, i1 = 6;
    // Options of 0 leave the file alone; WriteDefault below stores the default for a missing
    // value. Both answer true and leave the variable as it was.
    EXPECT_TRUE(r.ReadInteger(u"NotWritten", i0, 0));
    EXPECT_TRUE(r.ReadInteger(u"Written", i1, JXRegistryExW::WriteDefault));
    bool flag = true;
    // Called without options, ReadBool writes the missing default back, which is why "Bool" is
    // found as "1" after the save.
    EXPECT_TRUE(r.ReadBool(u"Bool", flag));
    StrStoreW empty(u""), full(u"text"), plain(u"kept");
    // SkipEmptyDefault holds back the writing of empty text only: "EmptySkipped" stays out of the
    // file while "FullWritten" is saved.
    const int skipEmpty = JXRegistryExW::WriteDefault | JXRegistryExW::SkipEmptyDefault;
    EXPECT_TRUE(r.ReadString(u"EmptySkipped", empty, skipEmpty));
    EXPECT_TRUE(r.ReadString(u"FullWritten", full, skipEmpty));
    EXPECT_TRUE(r.ReadString(u"NotWrittenText", plain, 0));
    EXPECT_EQ(i0, 5);
    EXPECT_EQ(text(plain), u"kept");
    ASSERT_TRUE(r.CloseAndSave());

    EXPECT_FALSE(saved(u"NotWritten"));
    EXPECT_EQ(saved(u"Written"), u"6");
    EXPECT_EQ(saved(u"Bool"), u"1");
    EXPECT_FALSE(saved(u"EmptySkipped"));
    EXPECT_EQ(saved(u"FullWritten"), u"text");
    EXPECT_FALSE(saved(u"NotWrittenText"));
}

TEST_P(BothModes, PresentValuesAreReadAsTheirTypeAsks)
{
    JXRegistryExW r;
    prepare(r);
    r.WriteString(u"Twelve", u"12");
    r.WriteString(u"Word", u"abc");
    r.WriteInteger(u"Zero", 0);
    r.WriteBool(u"Yes", true);
    int twelve = 0, word = 9;
    bool zero = true, yes = false, wordFlag = true;
    StrStoreW asText;
    EXPECT_TRUE(r.ReadInteger(u"TWELVE", twelve, JXRegistryExW::WriteDefault));
    // The value is there but is no number. The read still answers true, and what lands in word
    // depends on the mode.
    EXPECT_TRUE(r.ReadInteger(u"Word", word, JXRegistryExW::WriteDefault));
    EXPECT_TRUE(r.ReadBool(u"zero", zero));
    EXPECT_TRUE(r.ReadBool(u"Yes", yes));
    // Unlike the integer read, this keeps the default in both modes: "abc" leaves the flag true
    // even where ReadInteger gives 0.
    EXPECT_TRUE(r.ReadBool(u"Word", wordFlag));
    EXPECT_TRUE(r.ReadString(u"Zero", asText));
    EXPECT_EQ(twelve, 12);
    // Registry mode keeps the default; the ini file reads a non-number as 0.
    EXPECT_EQ(word, GetParam() ? 0 : 9);
    EXPECT_FALSE(zero);
    EXPECT_TRUE(yes);
    EXPECT_TRUE(wordFlag);
    EXPECT_EQ(text(asText), u"0");
    ASSERT_TRUE(r.CloseAndSave());
    EXPECT_EQ(saved(u"Yes"), u"1");
}

INSTANTIATE_TEST_SUITE_P(RegistryAndIni, BothModes, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Ini" : "Registry"; });

TEST_F(Settings, OpeningAKeyThatCannotBeOpenedAnswersFalse)
{
    JXRegistryExW r;
    EXPECT_FALSE(r.OpenKey(u"Software\\Missing", false));
    int value = 3;
    // With no key open the default has nowhere to be written, so WriteDefault makes the read fail.
    // The same read with options 0 has nothing to write and answers true.
    EXPECT_FALSE(r.ReadInteger(u"v", value, JXRegistryExW::WriteDefault));
    EXPECT_TRUE(r.ReadInteger(u"v", value, 0));
    EXPECT_EQ(value, 3);

    r.SetRootKey(HKEY_LOCAL_MACHINE);
    // Asking for creation does not help under the machine root: neither form opens this key, and
    // the write after them fails.
    EXPECT_FALSE(r.OpenKey(u"SOFTWARE\\Vendor", true));
    EXPECT_FALSE(r.OpenKeyReadOnly(u"SOFTWARE\\Vendor"));
    EXPECT_FALSE(r.WriteInteger(u"v", 1));
    // Nothing is pending, so the save succeeds. The refusals above are told by return values
    // alone, without a dialog.
    EXPECT_TRUE(r.CloseAndSave());
    EXPECT_EQ(dialogs.count(), 0u);
}

TEST_F(Settings, MirrorSuppliesValuesMissingForTheUserAndCopiesThem)
{
    // The file is written after SetUp has run, so the store is relocated once more to take it in.
    writeFileText(folder / "users.ini",
                  "[HU_.DEFAULT\\Software\\Bramwick\\ZEL Tagwarden Lite v6\\Test]\nNumber=7\nText=from default\n");
    settingsStore().relocate(locations);

    // Without the mirror the value 7 of the default user stays out of sight and the caller's 1 is
    // kept.
    JXRegistryExW plain;
    ASSERT_TRUE(plain.OpenKey(kKey, true));
    int number = 1;
    EXPECT_TRUE(plain.ReadInteger(u"Number", number, 0));
    EXPECT_EQ(number, 1);

    JXRegistryExW mirrored(true);
    ASSERT_TRUE(mirrored.OpenKey(kKey, true));
    EXPECT_TRUE(mirrored.Flags() & JXRegistryExW::MirrorKeyOpen);
    // Here the mirror's 7 takes the place of the caller's default, and WriteDefault copies it into
    // the user's own key.
    EXPECT_TRUE(mirrored.ReadInteger(u"Number", number, JXRegistryExW::WriteDefault));
    EXPECT_EQ(number, 7);
    // The leading backslash still leads to the same key. With options 0 the mirror's text is
    // returned but not copied, so "Text" must be missing from the saved file.
    ASSERT_TRUE(mirrored.OpenKeyReadOnly((u"\\" + std::u16string(kKey)).c_str()));
    StrStoreW t;
    EXPECT_TRUE(mirrored.ReadString(u"Text", t, 0));
    EXPECT_EQ(text(t), u"from default");
    EXPECT_TRUE(mirrored.CloseAndSave());
    EXPECT_EQ(savedRegistry().readString(std::u16string(u"HCU_") + kKey, u"Number", u""), u"7");
    EXPECT_FALSE(savedRegistry().valueExists(std::u16string(u"HCU_") + kKey, u"Text"));

    mirrored.Reset(false);
    EXPECT_FALSE(mirrored.Mirror());
    EXPECT_FALSE(mirrored.Flags() & JXRegistryExW::MirrorOn);
}

TEST_F(Settings, IniSectionsAreTheRootPrefixAndTheKeyAsGiven)
{
    JXRegistryExW r;
    useIni(r);
    ASSERT_TRUE(r.OpenKey(u"\\Software\\A", false));
    // The section is plain joining: "HCU_" and "\Software\A" keep the leading backslash, which
    // makes it a different section from one opened without it.
    EXPECT_EQ(r.CurrentSection(), u"HCU_\\Software\\A");
    r.WriteInteger(u"v", 1);
    r.SetRootKey(HKEY_LOCAL_MACHINE);
    // In ini mode a key opened as read-only still takes writes; "w" is counted as pending and
    // saved below.
    ASSERT_TRUE(r.OpenKeyReadOnly(u"SOFTWARE\\B"));
    r.WriteInteger(u"w", 2);
    EXPECT_EQ(r.PendingChanges(), 2);
    r.CloseKey();
    EXPECT_EQ(r.CurrentSection(), u"Section_Error");
    // This root has no section prefix in ini mode, so opening raises an exception instead of
    // answering false. The two changes made before it must still be saved.
    r.SetRootKey(HKEY_USERS);
    try {
        r.OpenKey(u"X", true);
        ADD_FAILURE() << "a bad root opened";
    } catch (const Exception &e) {
        EXPECT_EQ(e.message(), u"JXRegistryExW::OpenKeyIni(): bad RootKey");
    }
    ASSERT_TRUE(r.CloseAndSave());
    EXPECT_EQ(r.PendingChanges(), 0);
    EXPECT_EQ(readFileText(iniFile), "[HCU_\\Software\\A]\nv=1\n\n[HLM_SOFTWARE\\B]\nw=2\n");
    // In ini mode nothing may be written to the registry file.
    EXPECT_FALSE(fs::exists(fs::path(locations.userFile)));
}

TEST_F(Settings, IniFormsFailLoudlyWithoutAnIniFile)
{
    JXRegistryExW r;
    // Fails both when the call returns without raising and when the message differs. Other
    // exception types pass through to the test framework.
    auto raises = [](auto call, const char16_t *message) {
        try {
            call();
            ADD_FAILURE() << "did not raise";
        } catch (const Exception &e) {
            EXPECT_EQ(e.message(), message);
        }
    };
    raises([&] { r.SetIniFile(true, u""); }, u"filename is NULL or empty");
    raises([&] { r.SetIniFile(true, nullptr); }, u"filename is NULL or empty");
    useIni(r);
    // The save lets go of the ini object, so typed reads and writes raise until OpenKey brings it
    // back.
    r.CloseAndSave();
    int v = 0;
    raises([&] { r.ReadInteger(u"v", v, 0); }, u"2011021801: ini is NULL");
    raises([&] { r.WriteString(u"v", u"x"); }, u"2011021801: ini is NULL");
    EXPECT_TRUE(r.OpenKey(u"K", true));
    EXPECT_TRUE(r.ReadInteger(u"v", v, 0));

    // A folder under the file's name cannot be opened as a file. SetIniFile must then answer
    // false, show one dialog and leave ini mode, which useIni() had switched on.
    fs::create_directory(folder / "folder.ini");
    EXPECT_FALSE(r.SetIniFile(true, u16path(folder / "folder.ini").c_str()));
    EXPECT_FALSE(r.Flags() & JXRegistryExW::IniMode);
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.requests()[0].title, u"Error - Cannot Create Object");
    EXPECT_EQ(dialogs.requests()[0].text, u"Cannot create needed object for \"" + u16path(folder / "folder.ini") +
                                              u"\".\n\nIs the drive and file still there? Is it read-only?\n\n"
                                              u"Please save any work if needed, fix this problem, and then restart "
                                              u"the program.");
}

TEST_F(Settings, CannotUpdateIsShownOnceUntilAWriteSucceeds)
{
    JXRegistryExW r;
    useIni(r);
    auto attempt = [&](int value) {
        r.OpenKey(u"K", true);
        r.WriteInteger(u"v", value);
        return r.UpdateIniFile(false);
    };
    // A folder in the file's place blocks the write even for the root user, whom file permissions
    // would not stop.
    fs::create_directory(iniFile);
    EXPECT_FALSE(attempt(1));
    EXPECT_FALSE(attempt(2));
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.requests()[0].title, u"Error - Cannot Update INI File");
    EXPECT_EQ(dialogs.requests()[0].style, MB_OK | MB_ICONERROR);
    EXPECT_TRUE(dialogs.requests()[0].text.starts_with(u"Cannot update \"" + u16path(iniFile) + u"\"."));

    // The successful write arms the report again, so the next failure shows a second dialog; the
    // two failures before it shared the first.
    fs::remove(iniFile);
    EXPECT_TRUE(attempt(3));
    EXPECT_EQ(savedIni().readInteger(u"HCU_K", u"v", 0), 3);
    fs::remove(iniFile);
    fs::create_directory(iniFile);
    EXPECT_FALSE(attempt(4));
    EXPECT_EQ(dialogs.count(), 2u);
    fs::remove(iniFile);
}

TEST_F(Settings, FailedRegistrySaveIsReportedByCloseAndSave)
{
    // A plain file named "config" keeps the folders above the user file from being created, so the
    // save must fail.
    writeFileText(folder / "config", "a file where the folder should be");
    JXRegistryExW r;
    ASSERT_TRUE(r.OpenKey(kKey, true));
    ASSERT_TRUE(r.WriteInteger(u"v", 1));
    EXPECT_FALSE(r.CloseAndSave());
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_TRUE(dialogs.requests()[0].text.starts_with(u"Cannot update \"" + locations.userFile + u"\"."));

    fs::remove(folder / "config");
    // The failed change was kept: this save stores it with no new open or write.
    EXPECT_TRUE(r.CloseAndSave());
    EXPECT_EQ(savedRegistry().readInteger(std::u16string(u"HCU_") + kKey, u"v", 0), 1);
}

TEST_F(Settings, FailedIniSaveKeepsItsChangesForTheNextUpdate)
{
    JXRegistryExW r;
    useIni(r);
    r.OpenKey(u"K", true);
    r.WriteInteger(u"v", 1);
    fs::create_directory(iniFile);
    EXPECT_FALSE(r.CloseAndSave());
    // The count stays at 1 after the failed save; a reset here would lose the change, as the next
    // save would find nothing to do.
    EXPECT_EQ(r.PendingChanges(), 1);

    fs::remove(iniFile);
    EXPECT_TRUE(r.CloseAndSave()) << "the next save writes them without new changes";
    EXPECT_EQ(r.PendingChanges(), 0);
    EXPECT_EQ(savedIni().readInteger(u"HCU_K", u"v", 0), 1);
}

TEST_F(Settings, SettingsFileReadOnlyInPartIsKeptAndReportedOnce)
{
    // One section with kMaxItems values is enough for the reader to take in only a part. Saving
    // from that part would cut off the rest, so the save must be refused.
    std::string big = "[HCU_Other]\n";
    for (size_t i = 0; i < IniFile::kMaxItems; ++i)
        big += "v" + std::to_string(i) + "=1\n";
    for (bool ini : {false, true}) {
        SCOPED_TRACE(ini ? "ini mode" : "registry mode");
        fs::path file = ini ? iniFile : fs::path(locations.userFile);
        writeFileText(file, big);
        // The store has to be pointed at its files again after the big one is written, and the
        // reports cleared, or the second round would stay silent because of the first.
        settingsStore().relocate(locations);
        clearReports();
        JXRegistryExW r;
        if (ini)
            useIni(r);
        ASSERT_TRUE(r.OpenKey(kKey, true));
        r.WriteInteger(u"v", 1);
        EXPECT_FALSE(r.CloseAndSave());
        r.OpenKey(kKey, true);
        r.WriteInteger(u"v", 2);
        EXPECT_FALSE(r.CloseAndSave());
        // Two refused saves, one dialog.
        ASSERT_EQ(dialogs.count(), 1u);
        EXPECT_EQ(dialogs.requests()[0].title, u"Error - Cannot Update INI File");
        EXPECT_TRUE(dialogs.requests()[0].text.starts_with(u"Cannot update \"" + u16path(file) +
                                                             u"\": the file is too large to be read completely"))
            << utf16ToUtf8(dialogs.requests()[0].text);
        // Compared with == inside EXPECT_TRUE, because EXPECT_EQ would print both huge texts on a
        // mismatch.
        EXPECT_TRUE(readFileText(file) == big);
    }
}

TEST_F(Settings, PathsAreKeptRelativeToTheProgramInIniModeOnly)
{
    JXRegistryExW r;
    r.SetFolderText(u"/opt/zel/");
    r.SetDriveText(u"/opt");
    StrStoreW out;
    // In registry mode paths pass through unchanged, and a marked path is not expanded.
    r.CompactPath(out, u"/opt/zel/data/x.cfg", false);
    EXPECT_EQ(text(out), u"/opt/zel/data/x.cfg");
    StrStoreW marked(u"**:\\x");
    EXPECT_FALSE(r.ExpandPath(marked));

    useIni(r);
    // The folder text is cut off and replaced by "**:\", the drive text by "*:".
    // "/opt/zel/data/x.cfg" begins with both, and the longer folder match must win, giving
    // "**:\data/x.cfg". The comparison minds case, so "/OPT/zel/z.txt" is stored whole.
    struct Case {
        const char16_t *path;
        const char16_t *stored;
    } cases[] = {
        {u"/opt/zel/data/x.cfg", u"**:\\data/x.cfg"},
        {u"/opt/other/y.txt", u"*:/other/y.txt"},
        {u"/OPT/zel/z.txt", u"/OPT/zel/z.txt"},
        {u"/home/u/w.txt", u"/home/u/w.txt"},
    };
    ASSERT_TRUE(r.OpenKey(u"Paths", true));
    for (const auto &c : cases)
        r.WriteString(c.path, c.path, JXRegistryExW::PathValue);
    ASSERT_TRUE(r.CloseAndSave());
    IniFile ini = savedIni();
    ASSERT_TRUE(r.OpenKey(u"Paths", true));
    for (const auto &c : cases) {
        // The raw file holds the short form, while ReadString with PathValue must give the full
        // path back.
        EXPECT_EQ(ini.readString(u"HCU_Paths", c.path, u""), c.stored);
        StrStoreW back;
        EXPECT_TRUE(r.ReadString(c.path, back, JXRegistryExW::PathValue));
        EXPECT_EQ(text(back), c.path);
    }
    // With true the result is appended: out still holds the path from the first call, and "**:\a"
    // is added after it.
    r.CompactPath(out, u"/opt/zel/a", true);
    EXPECT_EQ(text(out), u"/opt/zel/data/x.cfg**:\\a");

    // An empty drive text must count as "not set"; as a prefix it would match every path and mark
    // "/anything" too.
    r.SetDriveText(u"");
    r.CompactPath(out, u"/anything", false);
    EXPECT_EQ(text(out), u"/anything");
}

TEST_F(Settings, IniModeKeepsBooleansWrittenDirectly)
{
    JXRegistryExW r;
    useIni(r);
    ASSERT_TRUE(r.OpenKey(u"K", true));
    EXPECT_TRUE(r.WriteBool(u"On", true));
    EXPECT_TRUE(r.WriteBool(u"Off", false));
    // Leaving ini mode must itself save what is pending, as there is no CloseAndSave before the
    // file is checked.
    ASSERT_TRUE(r.SetIniFile(false, nullptr));
    EXPECT_FALSE(r.Flags() & JXRegistryExW::IniMode);
    EXPECT_EQ(savedIni().readString(u"HCU_K", u"On", u""), u"1");
    EXPECT_EQ(savedIni().readString(u"HCU_K", u"Off", u""), u"0");
}
