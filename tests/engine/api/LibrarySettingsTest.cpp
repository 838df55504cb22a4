// Options kept in the settings store between processes, portable mode, and
// a fresh user's first start, each in host processes of their own.
#include "ZelLibrary.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

int occurrences(const std::string &text, const std::string &part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

fs::path userSettings(const FreshUser &user)
{
    return user.configHome() / "zel-tagwarden" / "registry.ini";
}

}

TEST(LibrarySettings, OptionsWrittenByOneProcessAreReadByTheNext)
{
    FreshUser user;
    HostRun writer = runHost({"new:9", "setflag:$0:1008:0:305419896", "setflag:$0:1003:0x40:1", "setflag:$0:1012:0:7",
                              "write:$0"});
    ASSERT_EQ(writer.exitCode, 0) << writer.errors;
    ASSERT_EQ(writer.answers.size(), 5u);
    EXPECT_EQ(writer.answers[0], 0);
    EXPECT_EQ(writer.answers[4], 0) << writer.errors;
    std::string stored = readText(userSettings(user));
    EXPECT_TRUE(has(stored, "[HCU_Software\\Bramwick\\ZEL Tagwarden Lite v6\\Validator DLL\\Validator]")) << stored;
    EXPECT_TRUE(has(stored, "ValidatorFlags40=305419896")) << stored;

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
    HostRun run = runHost({"new:9", "getflag:$0:1008:0"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.answers[0], 0);
    EXPECT_EQ(run.answers[1], 0x3701eb17);
    std::string stored = readText(userSettings(user));
    for (const char *value : {"MaximumErrors=20", "LineLength=60", "OutputViewer=notepad.exe", "TipFlagsDLL=",
                              "DefaultTimeFormat=hh':'mm':'ss tt", "ConvertToolFileType=1", "Version=10.02"})
        EXPECT_TRUE(has(stored, value)) << value << "\n" << stored;
    EXPECT_FALSE(has(stored, "LogFileV100")) << "file names are not written back";
}

TEST(LibrarySettings, FreshUserGetsAWorkingLibraryWithTheBuildsDataFolder)
{
    FreshUser user;
    HostRun run = runHost({"new:1", "getflag2:26000:256"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.answers[0], 0);
    EXPECT_EQ(run.answers[1], 0);
    EXPECT_EQ(run.errors, "") << "no dialog on a first start";
    std::string stored = readText(userSettings(user));
    std::string installed = fs::canonical(ZEL_BUILD_DATA_DIR).string();
    EXPECT_TRUE(has(stored, "ValidatorEngineDLLFullPath=" + installed + "/libzelvalidatorliteV100.so")) << stored;
    EXPECT_TRUE(has(stored, "FirstTimeAfterInstallDLLV100=0")) << stored;
    EXPECT_TRUE(fs::is_directory(user.dataHome() / "Bramwick/ZEL Tagwarden Lite/10.0")) << "the user data folder is made";
}

TEST(LibrarySettings, PortableModeKeepsTheOptionsBesideTheProgram)
{
    FreshUser user;
    fs::path program = user.root() / "app";
    fs::create_directories(program);
    fs::copy_file(ZEL_API_HOST, program / "zel_api_host");
    { std::ofstream(program / "zeloptions.ini"); }
    std::string host = (program / "zel_api_host").string();

    HostRun writer = runHost({"getflag2:26000:256", "new:9", "setflag:$1:1009:0:42", "write:$1"}, host);
    ASSERT_EQ(writer.exitCode, 0) << writer.errors;
    EXPECT_EQ(writer.answers[0], 1);
    EXPECT_EQ(writer.answers[3], 0) << writer.errors;
    std::string ini = readText(program / "zeloptions.ini");
    EXPECT_TRUE(has(ini, "[HCU_Software\\Bramwick\\ZEL Tagwarden Lite v6\\Validator DLL\\Validator]")) << ini;
    EXPECT_TRUE(has(ini, "OutputFlags40=42")) << ini;
    EXPECT_TRUE(has(ini, "OutputFileV100=**:\\PortableUserData/output.txt")) << "names in the program folder are compacted\n" << ini;
    EXPECT_FALSE(has(readText(userSettings(user)), "OutputFlags40")) << "the user's settings stay untouched";

    HostRun reader = runHost({"new:9", "getflag:$0:1009:0"}, host);
    ASSERT_EQ(reader.exitCode, 0) << reader.errors;
    EXPECT_EQ(reader.answers[1], 42 | 0x1000000) << "reading always sets the output bit 0x1000000";

    HostRun elsewhere = runHost({"new:9", "getflag:$0:1009:0", "getflag2:26000:256"});
    EXPECT_EQ(elsewhere.answers[1], 0x3fe0076b);
    EXPECT_EQ(elsewhere.answers[2], 0);
}

TEST(LibrarySettings, UnwritableSettingsFileKeepsOptionsInMemoryAndIsReportedOnce)
{
    FreshUser user;
    // A file where the settings folder should be: nothing can be saved there.
    { std::ofstream(user.configHome() / "zel-tagwarden") << "in the way"; }
    HostRun run = runHost({"new:9", "setflag:$0:1008:0:77", "new:9", "getflag:$0:1008:0", "getflag:$2:1008:0", "write:$0"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.answers.size(), 6u);
    EXPECT_EQ(run.answers[0], 0);
    EXPECT_EQ(run.answers[2], 1) << run.errors;
    EXPECT_EQ(run.answers[3], 77);
    EXPECT_EQ(run.answers[4], 0x3701eb17);
    EXPECT_EQ(run.answers[5], -2) << "an explicit save still fails";
    EXPECT_FALSE(has(run.errors, "ZELReadFromRegistry() failed")) << run.errors;
    EXPECT_EQ(occurrences(run.errors, "Cannot update"), 1) << run.errors;
}
