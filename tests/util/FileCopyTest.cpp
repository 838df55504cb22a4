/*
 * Runs the file copy helpers against real files in a temporary folder that is made before a case
 * and removed after it. Cases write small texts, call the helper with UTF-16 paths, then read the
 * target and its .bak neighbour back to see what was replaced, kept or skipped.
 */
#include "util/FileCopy.h"

#include "platform/Utf.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class FileCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp() fills in the X characters in place, so it needs a writable buffer; afterwards
        // the same string holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "zel-filecopy-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "old1");
        fs::create_directories(root / "old2");
        fs::create_directories(root / "user");
    }
    void TearDown() override { fs::remove_all(root); }

    std::u16string path(const std::string &relative) const { return utf8ToUtf16((root / relative).string()); }
    void write(const std::string &relative, const std::string &text) const { std::ofstream(root / relative) << text; }
    std::string read(const std::string &relative) const
    {
        std::ifstream in(root / relative);
        // A text of its own lets a comparison tell an absent file from an empty one.
        if (!in)
            return "(missing)";
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path root;
};

}

TEST_F(FileCopyTest, ExistsWhenTheFileOpens)
{
    write("a", "x");
    EXPECT_TRUE(FileExistsW(path("a").c_str()));
    EXPECT_FALSE(FileExistsW(path("b").c_str()));
    EXPECT_FALSE(FileExistsW(path("old1").c_str()));
    EXPECT_FALSE(FileExistsW(nullptr));
}

TEST_F(FileCopyTest, CopyWithBackupAnswersWhatItDid)
{
    // Option 1 asks for a backup, 2 keeps a backup that is already there, and 4 copies only to a
    // missing target. With 3 and an existing t.bak the answer is 1 and nothing changes. A backup
    // that cannot be made, because there is no target yet, answers -2, but the copy is still done.
    struct Case {
        const char *name;
        bool target, backup;
        unsigned options;
        int result;
        std::string targetAfter, backupAfter;
    } cases[] = {
        {"plain copy", true, false, 0, 0, "new", "(missing)"},
        {"only when missing, present", true, false, 4, 2, "old", "(missing)"},
        {"only when missing, absent", false, false, 4, 0, "new", "(missing)"},
        {"backup made", true, true, 1, 0, "new", "old"},
        {"backup kept", true, true, 3, 1, "old", "bak"},
        {"backup impossible", false, false, 1, -2, "new", "(missing)"},
    };
    for (auto &c : cases) {
        fs::remove(root / "t");
        fs::remove(root / "t.bak");
        write("s", "new");
        if (c.target)
            write("t", "old");
        if (c.backup)
            write("t.bak", "bak");
        EXPECT_EQ(CopyFileWithBackup(path("s").c_str(), path("t").c_str(), c.options), c.result) << c.name;
        EXPECT_EQ(read("t"), c.targetAfter) << c.name;
        EXPECT_EQ(read("t.bak"), c.backupAfter) << c.name;
    }
    EXPECT_EQ(CopyFileWithBackup(path("missing").c_str(), path("t").c_str(), 0), -1);
    // The target still holds "new" from the last table row, so a missing source leaves it alone.
    EXPECT_EQ(read("t"), "new");
}

TEST_F(FileCopyTest, OlderFoldersCopyInTurn)
{
    write("old1/log.txt", "first");
    write("old2/log.txt", "second");
    // Both folders are copied in order with options 3: "first" lands in user, then the second copy
    // moves it to the .bak file and puts "second" in its place.
    CopyFileFromOlderFolders(u"log.txt", path("user").c_str(), path("old1").c_str(), path("old2").c_str(), 3);
    EXPECT_EQ(read("user/log.txt"), "second");
    EXPECT_EQ(read("user/log.txt.bak"), "first");

    fs::remove(root / "user/log.txt");
    fs::remove(root / "user/log.txt.bak");
    // Options 7 add the 4, so the second copy finds log.txt present and is skipped; the first
    // folder wins.
    CopyFileFromOlderFolders(u"log.txt", path("user").c_str(), path("old1").c_str(), path("old2").c_str(), 7);
    EXPECT_EQ(read("user/log.txt"), "first");

    fs::remove(root / "user/log.txt");
    CopyFileFromOlderFolders(u"log.txt", path("user").c_str(), u"", path("old2").c_str(), 0);
    EXPECT_EQ(read("user/log.txt"), "second");
}
