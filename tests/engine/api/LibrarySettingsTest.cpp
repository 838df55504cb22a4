// Options kept in the settings store between processes, portable mode, and
// a fresh user's first start, each in host processes of their own.
#include "ZelLibrary.h"
#include "engine/config/CfgStoreW.h"
#include "platform/Utf.h"
#include "tests/engine/config/CfgFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// Moves on by one character after each match, so overlapping matches count too: "aa" occurs twice
// in "aaa".
int occurrences(const std::string &text, const std::string &part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The settings file that the host processes and this process share for one user. Portable mode
// uses another file.
fs::path userSettings(const FreshUser &user)
{
    return user.configHome() / "zel-tagwarden" / "registry.ini";
}

}

TEST(LibrarySettings, OptionsWrittenByOneProcessAreReadByTheNext)
{
    FreshUser user;
    // Each command gives one answer, in order, and $0 stands for the answer of command 0, here the
    // new handle. Five commands must therefore give five answers.
    HostRun writer = runHost({"new:9", "setflag:$0:1008:0:305419896", "setflag:$0:1003:0x40:1", "setflag:$0:1012:0:7",
                              "write:$0"});
    ASSERT_EQ(writer.exitCode, 0) << writer.errors;
    ASSERT_EQ(writer.answers.size(), 5u);
    EXPECT_EQ(writer.answers[0], 0);
    EXPECT_EQ(writer.answers[4], 0) << writer.errors;
    std::string stored = readText(userSettings(user));
    EXPECT_TRUE(has(stored, "[HCU_Software\\Bramwick\\ZEL Tagwarden Lite v6\\Validator DLL\\Validator]")) << stored;
    // The number is stored just as it was set. 305419896 is 0x12345678, in which bit 0x8000 is
    // clear, so the bit seen by the reader below was added while reading.
    EXPECT_TRUE(has(stored, "ValidatorFlags40=305419896")) << stored;

    // A second process, so the values can only come from the file. $4 is the handle of "new:1",
    // the fifth command, which does not read the settings.
    HostRun reader = runHost({"new:9", "getflag:$0:1008:0", "getflag:$0:1003:0x40", "getflag:$0:1012:0", "new:1",
                              "getflag:$4:1008:0"});
    ASSERT_EQ(reader.exitCode, 0) << reader.errors;
    ASSERT_EQ(reader.answers.size(), 6u);
    EXPECT_EQ(reader.answers[1], 305419896 | 0x8000) << "reading always sets the validator bit 0x8000";
    EXPECT_EQ(reader.answers[2], 1);
    EXPECT_EQ(reader.answers[3], 32766) << "the network settings are not stored";
    EXPECT_EQ(reader.answers[5], 0x3701eb17) << "a configuration that does not read keeps its defaults";
    EXPECT_EQ(reader.errors, "");
}

TEST(LibrarySettings, ReadingFromEmptySettingsWritesTheDefaultsBack)
{
    FreshUser user;
    // No write command is given: creating a handle with 9 is enough to fill the empty settings.
    HostRun run = runHost({"new:9", "getflag:$0:1008:0"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.answers[0], 0);
    // This default already contains 0x8000, so the bit that reading adds does not change it.
    EXPECT_EQ(run.answers[1], 0x3701eb17);
    std::string stored = readText(userSettings(user));
    for (const char *value : {"MaximumErrors=20", "LineLength=60", "OutputViewer=xdg-open", "TipFlagsDLL=",
                              "DefaultTimeFormat=hh':'mm':'ss tt", "ConvertToolFileType=1", "Version=10.02"})
        EXPECT_TRUE(has(stored, value)) << value << "\n" << stored;
    EXPECT_FALSE(has(stored, "LogFileV100")) << "file names are not written back";
}

TEST(LibrarySettings, FreshUserGetsAWorkingLibraryWithTheBuildsDataFolder)
{
    FreshUser user;
    // The flag asked for with 26000 and 256 is 0 here and 1 in the portable test, which is how
    // these tests recognise the mode.
    HostRun run = runHost({"new:1", "getflag2:26000:256"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.answers[0], 0);
    EXPECT_EQ(run.answers[1], 0);
    EXPECT_EQ(run.errors, "") << "no dialog on a first start";
    std::string stored = readText(userSettings(user));
    // The build tree lies as an installation does: lib/ and bin/ beside share/.
    fs::path library = fs::canonical(ZEL_VALIDATOR_LIBRARY);
    // Two levels up from the data folder is the common prefix, and the library must lie two levels
    // below it as well. canonical resolves links first, so the paths compare as plain text.
    fs::path prefix = fs::canonical(ZEL_BUILD_DATA_DIR).parent_path().parent_path();
    EXPECT_EQ(library.parent_path().parent_path(), prefix);
    for (const std::string &value :
         {"ValidatorEngineDLLFullPath=" + library.string(), "ValidatorEngineDLLFullPathV100=" + library.string(),
          "EditorEXEFullPath=" + (prefix / "bin/zel").string(), std::string("ValidatorEngineDLL=libzelvalidator.so"),
          std::string("EditorEXE=zel"), std::string("ValidatorEXE=vantoria")})
        EXPECT_TRUE(has(stored, value)) << value << "\n" << stored;
    EXPECT_TRUE(has(stored, "FirstTimeAfterInstallDLLV100=0")) << stored;
    EXPECT_TRUE(fs::is_directory(user.dataHome() / "Bramwick/ZEL Tagwarden Lite/10.0")) << "the user data folder is made";
}

TEST(LibrarySettings, PortableModeKeepsTheOptionsBesideTheProgram)
{
    FreshUser user;
    fs::path program = user.root() / "app";
    fs::create_directories(program);
    // Portable mode depends on an options file beside the running program, so the host is copied
    // into a folder of its own. An empty file is enough to switch it on.
    fs::copy_file(ZEL_API_HOST, program / "zel_api_host");
    { std::ofstream(program / "zeloptions.ini"); }
    std::string host = (program / "zel_api_host").string();

    // Lies inside the program folder on purpose: that part of the path is stored as "**:\",
    // leaving "**:\PortableUserData/mine.txt".
    const std::string logFile = (program / "PortableUserData/mine.txt").string();
    // The flag is asked first, so the handle is the second answer and the commands refer to it as
    // $1.
    HostRun writer =
        runHost({"getflag2:26000:256", "new:9", "setflag:$1:1009:0:42", "setstring:$1:7008:" + logFile, "write:$1"}, host);
    ASSERT_EQ(writer.exitCode, 0) << writer.errors;
    EXPECT_EQ(writer.answers[0], 1);
    EXPECT_EQ(writer.answers[3], 0) << writer.errors;
    EXPECT_EQ(writer.answers[4], 0) << writer.errors;
    std::string ini = readText(program / "zeloptions.ini");
    EXPECT_TRUE(has(ini, "[HCU_Software\\Bramwick\\ZEL Tagwarden Lite v6\\Validator DLL\\Validator]")) << ini;
    EXPECT_TRUE(has(ini, "OutputFlags40=42")) << ini;
    EXPECT_TRUE(has(ini, "LogFileV100=**:\\PortableUserData/mine.txt")) << "names in the program folder are compacted\n" << ini;
    EXPECT_FALSE(has(readText(userSettings(user)), "OutputFlags40")) << "the user's settings stay untouched";

    HostRun reader = runHost({"new:9", "getflag:$0:1009:0"}, host);
    ASSERT_EQ(reader.exitCode, 0) << reader.errors;
    // 42 does not contain the added bit: 0x2a | 0x1000000 gives 0x100002a.
    EXPECT_EQ(reader.answers[1], 42 | 0x1000000) << "reading always sets the output bit 0x1000000";

    // The ordinary host, run for the same user, sees neither the 42 nor portable mode. It gets the
    // default, which already has bit 0x1000000 set.
    HostRun elsewhere = runHost({"new:9", "getflag:$0:1009:0", "getflag2:26000:256"});
    EXPECT_EQ(elsewhere.answers[1], 0x3fe0076b);
    EXPECT_EQ(elsewhere.answers[2], 0);
}

TEST(LibrarySettings, UnwritableSettingsFileKeepsOptionsInMemoryAndIsReportedOnce)
{
    FreshUser user;
    // A file where the settings folder should be: nothing can be saved there.
    { std::ofstream(user.configHome() / "zel-tagwarden") << "in the way"; }
    // The second handle is made after the first was set to 77 and still reads the default: an
    // option belongs to its handle until it is saved.
    HostRun run = runHost({"new:9", "setflag:$0:1008:0:77", "new:9", "getflag:$0:1008:0", "getflag:$2:1008:0", "write:$0"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.answers.size(), 6u);
    EXPECT_EQ(run.answers[0], 0);
    EXPECT_EQ(run.answers[2], 1) << run.errors;
    // Without bit 0x8000, because that bit is added when settings are read, not when a flag is
    // set.
    EXPECT_EQ(run.answers[3], 77);
    EXPECT_EQ(run.answers[4], 0x3701eb17);
    EXPECT_EQ(run.answers[5], -2) << "an explicit save still fails";
    EXPECT_FALSE(has(run.errors, "ZELReadFromRegistry() failed")) << run.errors;
    // Two handles are created and one save is asked for, yet the user sees a single message.
    EXPECT_EQ(occurrences(run.errors, "Cannot update"), 1) << run.errors;
}

namespace {

// The value of name in the section whose header is exactly [section], or
// "(missing)".
std::string storedValue(const std::string &text, const std::string &section, const std::string &name)
{
    // The closing bracket and line break are part of the search, so a section whose name only
    // begins with this one does not match.
    size_t at = text.find("[" + section + "]\n");
    if (at == std::string::npos)
        return "(missing)";
    // The section ends before the next header, or at the end of the text if it is the last one.
    size_t end = text.find("\n[", at + 1);
    std::string body = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    // The line break in front keeps "Flags40" from matching inside "ValidatorFlags40". The first
    // entry is found too, because body starts with the header line.
    size_t line = body.find("\n" + name + "=");
    if (line == std::string::npos)
        return "(missing)";
    // Skips the line break, the name and the equals sign: 7 + 2 = 9 characters for "Flags40".
    size_t start = line + name.size() + 2;
    // The last entry of a section has no line break left in body. The search then gives npos, and
    // substr takes everything up to the end.
    return body.substr(start, body.find('\n', start) - start);
}

const std::string kOptionsKey = "HCU_Software\\Bramwick\\ZEL Tagwarden Lite v6\\Validator DLL\\";

}

// Two configurations of this process read their options, two other
// processes change and save options meanwhile, then each configuration here
// changes one of its own and saves: nobody puts back a value it only read.
TEST(LibrarySettings, SavesKeepWhatOtherWritersChangedMeanwhile)
{
    FreshUser user;
    ZelLibrary zel;
    ASSERT_TRUE(zel.load());
    // Both configurations must read their options before the host processes below write. Made
    // later, they would already hold the new values and could not put back old ones.
    int first = zel.GetNewHandle(9), second = zel.GetNewHandle(9);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);

    // Each process changes a different option, with a number used nowhere else, so a lost change
    // can be traced to its writer.
    HostRun output = runHost({"new:9", "setflag:$0:1009:0:273", "write:$0"});
    HostRun entity = runHost({"new:9", "setflag:$0:1010:0:546", "write:$0"});
    ASSERT_EQ(output.answers, (std::vector<long long>{0, 0, 0})) << output.errors;
    ASSERT_EQ(entity.answers, (std::vector<long long>{0, 0, 0})) << entity.errors;

    EXPECT_EQ(zel.SetFlag(first, 1008, 0, 819), 0);
    // A file name the settings did not hold when the second one read them.
    EXPECT_EQ(zel.SetStringW(first, 7008, u"/elsewhere/log.txt"), 0);
    // On success the answer is the handle itself, not 0.
    EXPECT_EQ(zel.WriteToRegistry(0, first, 0), first);
    EXPECT_EQ(zel.SetFlag(second, 1011, 0, 1092), 0);
    // The later save is the one at risk: second read its options before 273, 546, 819 and the log
    // file name were stored, and must write only its own 1092.
    EXPECT_EQ(zel.WriteToRegistry(0, second, 0), second);

    std::string stored = readText(userSettings(user));
    EXPECT_EQ(storedValue(stored, kOptionsKey + "Validator", "OutputFlags40"), "273") << stored;
    EXPECT_EQ(storedValue(stored, kOptionsKey + "Validator", "EntityFlags40"), "546") << stored;
    EXPECT_EQ(storedValue(stored, kOptionsKey + "Validator", "ValidatorFlags40"), "819") << stored;
    EXPECT_EQ(storedValue(stored, kOptionsKey + "General", "Flags40"), "1092") << stored;
    // This name was absent when second read the settings, so its save must not clear it either.
    EXPECT_EQ(storedValue(stored, kOptionsKey + "Logging", "LogFileV100"), "/elsewhere/log.txt") << stored;
    EXPECT_EQ(zel.FreeHandle(0, 1), 0);
}

TEST(LibrarySettings, SettingsFileBeyondTheReadBoundsIsNeverWrittenBack)
{
    FreshUser user;
    std::string big = "[HCU_Software\\Other]\n";
    // Makes a file of nearly 1.9 million bytes, all in a section that the options do not use.
    for (int i = 0; i < 200000; ++i)
        big += "v" + std::to_string(i) + "=1\n";
    fs::create_directories(userSettings(user).parent_path());
    { std::ofstream(userSettings(user), std::ios::binary) << big; }

    HostRun run = runHost({"new:9", "setflag:$0:1008:0:77", "write:$0", "getflag:$0:1008:0"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.answers.size(), 4u);
    EXPECT_EQ(run.answers[0], 0);
    // Saving after an incomplete read would drop the entries that were not read, so the save has
    // to fail.
    EXPECT_EQ(run.answers[2], -2) << "the save is refused, not answered as done";
    EXPECT_EQ(run.answers[3], 77) << "the options stay in memory";
    EXPECT_EQ(occurrences(run.errors, "is too large to be read completely"), 1) << run.errors;
    // Compared inside EXPECT_TRUE so that a failure does not print both texts in full.
    EXPECT_TRUE(readText(userSettings(user)) == big) << "the file is left as it is";
}

// An installed default configuration with a higher version text replaces
// the user's copy (kept as ".bak") on the next start; an equal or higher one
// in the copy stays.
TEST(LibrarySettings, UpdatedInstalledConfigurationReachesTheUsersCopy)
{
    // The version is read from the installed file, so the cases below stay right when that file
    // gets a new version.
    StrStoreW installedVersion;
    ASSERT_TRUE(CfgStoreW::ReadVersionText(utf8ToUtf16(ZEL_DEFAULT_CONFIGURATION).c_str(), installedVersion));
    std::string installed = utf16ToUtf8(installedVersion.getString());
    // Builds a small configuration file whose second string is the version text.
    auto configurationOf = [](const std::string &version) {
        FixtureConfig c;
        c.strings = {u"the user's copy", utf8ToUtf16(version)};
        return fixtureFile(c);
    };
    struct Case {
        std::string copy;
        bool refreshed;
    };
    // Appending ".1" or putting "10" in front both make a higher version. The latter shows that
    // numbers are compared, not characters: 5.0 would become 105.0, which sorts lower as text. A
    // copy that is not a configuration at all is replaced like an old one.
    const Case cases[] = {
        {configurationOf("0.9"), true},
        {configurationOf(installed), false},
        {configurationOf(installed + ".1"), false},
        {configurationOf("10" + installed), false},
        {"not a configuration file", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.copy);
        // A new user for each case, so no copy or backup from the case before is found.
        FreshUser user;
        ASSERT_EQ(runHost({"new:1"}).exitCode, 0);
        fs::path copy = user.dataHome() / "Bramwick/ZEL Tagwarden Lite/10.0/tagwardV100.cfg";
        // The path must be the one the library really uses; otherwise the text written next would
        // go into a file that nobody reads.
        ASSERT_TRUE(readText(copy) == readText(ZEL_DEFAULT_CONFIGURATION)) << "the first start copies it";
        { std::ofstream(copy, std::ios::binary | std::ios::trunc) << c.copy; }

        // The second start compares the versions. It must do so without a message, whether or not
        // the copy is replaced.
        HostRun run = runHost({"new:1"});
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(run.errors, "");
        fs::path backup = copy.string() + ".bak";
        if (c.refreshed) {
            EXPECT_TRUE(readText(copy) == readText(ZEL_DEFAULT_CONFIGURATION));
            // The backup must hold the old copy byte for byte, even when that was not a readable
            // configuration.
            EXPECT_TRUE(readText(backup) == c.copy);
        } else {
            EXPECT_TRUE(readText(copy) == c.copy);
            // A copy that stays must not leave a backup behind.
            EXPECT_FALSE(fs::exists(backup));
        }
    }
}
