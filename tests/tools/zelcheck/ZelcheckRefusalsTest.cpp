// What zelcheck tells a user about a document it does not check: every such
// document fails the run (exit 2) with the reason on standard error, and no
// special file makes it wait. Also its options and the names it prints.
#include "ZelcheckFixture.h"

#include "engine/config/ProductInfo.h"
#include "platform/Utf.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

struct Refusal {
    const char *name;
    // The document zelcheck is given; empty for the one the case makes.
    std::string path;
    const char *reason;
};

}

TEST_F(Zelcheck, ADocumentThatCannotBeReadFailsWithTheRealReason)
{
    const std::string folder = (folder_ / "a-folder.html").string();
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    // Nobody ever writes into the pipe: opening it must not wait for a writer.
    const std::string fifo = (folder_ / "pipe.html").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string locked = page("locked.html", "<p>x</p>\n");
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    std::string nul(4096, '\0');
    for (size_t i = 0; i < nul.size(); i += 7)
        nul[i] = 'A';
    const std::vector<Refusal> cases = {
        {"missing", (folder_ / "missing.html").string(), "does document exist?"},
        {"folder", folder, "it is a folder"},
        {"fifo", fifo, "it is a pipe (FIFO), not a regular file"},
        {"zero device", "/dev/zero", "it is a device, not a regular file"},
        {"random device", "/dev/urandom", "it is a device, not a regular file"},
        {"null device", "/dev/null", "it is a device, not a regular file"},
        {"no permission", locked, "Permission denied"},
        {"binary data", page("image.html", nul), "it is not a text document"},
        {"style sheet", page("style.css", "p { color: red }\n"), "This style sheet was not checked"},
        {"too many lines", page("lines.html", std::string(2000001, '\n')), "more than 2000000 lines"},
        {"too many characters", page("long.html", std::string(8 * 1024 * 1024 + 1, 'x')),
         "ZEL Tagwarden checks documents of up to"},
    };
    for (const Refusal &c : cases) {
        SCOPED_TRACE(c.name);
        // Root reads any file: the permission case says nothing then.
        if (std::string(c.name) == "no permission" && ::geteuid() == 0)
            continue;
        const Checked run = zelcheck({c.path});
        EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
        EXPECT_TRUE(has(run.err, "zelcheck: " + c.path + ": not checked")) << run.err;
        EXPECT_TRUE(has(run.err, c.reason)) << run.err;
        // The one line of the reason: no window texts around it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_FALSE(has(run.out, "Source document is empty")) << run.out;
    }
}

// A regular file is read to its end, whatever size it reports: files under
// /proc report none.
TEST_F(Zelcheck, AFileThatReportsNoSizeIsReadToItsEnd)
{
    if (::access("/proc/cpuinfo", R_OK) != 0)
        GTEST_SKIP() << "no /proc/cpuinfo";
    const Checked run = zelcheck({"--format=key", "/proc/cpuinfo"});
    EXPECT_NE(run.exitCode, 2) << run.err;
    EXPECT_FALSE(has(run.out, "Source document is empty")) << run.out;
    EXPECT_TRUE(has(run.out, "LINESCHECKED=")) << run.out;
    EXPECT_FALSE(has(run.out, "LINESCHECKED=0\n")) << run.out;
}

// A name that is no UTF-8 reaches the file and comes back as it is; the JSON
// text escapes its odd bytes.
TEST_F(Zelcheck, AFileNameThatIsNoUtf8IsCheckedAndPrintedAsItIs)
{
    const std::string name = page(std::string("caf\xE9-\xFF.html"), "<!DOCTYPE html>\n<p>x</span></p>\n");
    Checked run = zelcheck({name});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_TRUE(has(run.out, name + ":2:")) << run.out;

    run = zelcheck({"--format", "json", name});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_TRUE(has(run.out, "caf\\udce9-\\udcff.html\"")) << run.out;
    // Every byte of the JSON text is UTF-8.
    EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(run.out)), run.out);

    // A missing file of such a name is named so on standard error.
    const std::string missing = (folder_ / "gone-\xE9.html").string();
    run = zelcheck({"--format=json", missing});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(has(run.err, "zelcheck: " + missing + ": not checked")) << run.err;
    EXPECT_TRUE(has(run.out, "gone-\\udce9.html\"")) << run.out;
}

TEST_F(Zelcheck, HelpVersionAndWrongOptions)
{
    Checked run = zelcheck({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.starts_with("usage: zelcheck")) << run.out;
    EXPECT_EQ(run.err, "");

    run = zelcheck({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(has(run.out, utf16ToUtf8(kProductVersion))) << run.out;

    const std::string p = page("a.html", "<!DOCTYPE html>\n<html><head><title>t</title></head><body><p>x</p>"
                                         "</body></html>\n");
    for (const std::vector<std::string> &form :
         {std::vector<std::string>{"--format=key", p}, std::vector<std::string>{"-f", "key", p},
          std::vector<std::string>{"--format", "key", p}}) {
        run = zelcheck(form);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(has(run.out, "ENDOFFILE=YES")) << run.out;
    }

    for (const std::vector<std::string> &wrong :
         {std::vector<std::string>{"--format=xml", p}, std::vector<std::string>{"--colour", p},
          std::vector<std::string>{"--format"}, std::vector<std::string>{}}) {
        run = zelcheck(wrong);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(has(run.err, "usage: zelcheck")) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// A configuration file that does not load says what was wrong with it, and
// where, in one line.
TEST_F(Zelcheck, ADamagedConfigurationSaysWhatIsWrongAndWhere)
{
    const std::string good = readFileText(ZEL_DEFAULT_CONFIGURATION);
    ASSERT_GT(good.size(), 1000u);
    auto withInt = [&](size_t offset, uint32_t value) {
        std::string bytes = good;
        for (int i = 0; i < 4; ++i)
            bytes[offset + i] = char((value >> (8 * i)) & 0xFF);
        return bytes;
    };
    const std::string folder = (folder_ / "folder.cfg").string();
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const struct {
        const char *name;
        std::string bytes;
        const char *reason;
    } cases[] = {
        {"empty", "", "too short to hold the header's format version (at byte offset 0)"},
        {"version", withInt(0, 0x7FFFFFFF), "the header's format version is 2147483647"},
        {"header", good.substr(0, 20), "the header ends before its field 6 of 9 (at byte offset 20)"},
        {"count", withInt(12, uint32_t(-5)), "the header's record count of table 0 (tags) is -5, outside 0 to 999"},
        {"cut short", good.substr(0, good.size() * 3 / 4), "cannot be read (at byte offset "},
    };
    const std::string p = page("a.html", "<p>x</p>\n");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string cfg = page(std::string(c.name) + ".cfg", c.bytes);
        const Checked run = zelcheck({"--config", cfg, p});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(has(run.err, cfg + " could not be loaded (-2): ")) << run.err;
        EXPECT_TRUE(has(run.err, c.reason)) << run.err;
        EXPECT_EQ(run.out, "");
    }
    const Checked run = zelcheck({"--config", folder, p});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(has(run.err, folder + " could not be loaded (-3): it is a folder, not a file")) << run.err;
}

// A user whose files cannot be written (a full disk, a read-only home; here
// the home lies below a plain file) still checks documents with the
// installed default configuration, and is told so in one line.
TEST_F(Zelcheck, AUserWhoseFilesCannotBeWrittenStillChecksAndIsToldOnce)
{
    const std::string blocker = page("blocker", "a file, not a folder");
    setenv("HOME", blocker.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (blocker + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (blocker + "/data").c_str(), 1);
    const Checked run = zelcheck({page("a.html", "<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head>"
                                                 "<body><p>x</span></p></body></html>\n")});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_TRUE(has(run.out, "a.html:2:")) << run.out;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(has(run.err, "\"" + blocker + "/data/")) << run.err;
    EXPECT_TRUE(has(run.err, "(Not a directory): the installed default configuration is used in place")) << run.err;
}

// A settings file of random bytes is kept as registry.ini.bad, said once,
// and replaced by fresh settings.
TEST_F(Zelcheck, ASettingsFileOfRandomBytesIsKeptAndToldOnce)
{
    const auto settings = folder_ / "config" / "zel-tagwarden";
    std::filesystem::create_directories(settings);
    std::string random;
    unsigned seed = 99;
    for (int i = 0; i < 8192; ++i) {
        seed = seed * 1103515245 + 12345;
        random += char(seed >> 16);
    }
    writeFileText(settings / "registry.ini", random);
    const std::string p = page("a.html", "<p>x</p>\n");
    Checked run = zelcheck({p});
    EXPECT_NE(run.exitCode, 2) << run.err;
    EXPECT_EQ(readFileText(settings / "registry.ini.bad"), random);
    size_t told = 0;
    for (size_t at = run.err.find("registry.ini.bad"); at != std::string::npos; at = run.err.find("registry.ini.bad", at + 1))
        ++told;
    EXPECT_EQ(told, 1u) << run.err;
    EXPECT_NE(readFileText(settings / "registry.ini"), random);

    run = zelcheck({p});
    EXPECT_FALSE(has(run.err, "registry.ini")) << run.err;
}
