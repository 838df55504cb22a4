/*
 * Checks how a settings file is shared by several writers. Each SettingsFile holds the view it
 * loaded and a list of pending changes; save applies those changes to what the file holds at that
 * moment and replaces the file, so changes saved by others survive. Other tests cover the cases
 * where a save must be refused with the file untouched and the changes still pending, and what a
 * save or load leaves beside the file.
 */
#include "platform/SettingsFile.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Two SettingsFile objects on one path behave as two processes do: each has
// its own view and its own pending changes.
struct TwoWriters {
    // The order of the members matters: file is built from folder, and a and b from file.
    // Destruction runs the other way, so the folder outlives both writers.
    TempFolder folder;
    fs::path file = folder / "settings.ini";
    SettingsFile a{u16path(file), false};
    SettingsFile b{u16path(file), false};

    explicit TwoWriters(const std::string &seed = std::string())
    {
        // Without a seed no file is made, and both writers start from a missing one.
        if (!seed.empty())
            writeFileText(file, seed);
        // Both load before either writes, so each save by one makes the view of the other stale.
        a.load();
        b.load();
    }
};

// A save replaces the file, so a new inode tells that it wrote.
ino_t inodeOf(const fs::path &file)
{
    // Zeroed first, so a file that cannot be found gives inode 0.
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_ino;
}

// Reads the file through a fresh IniFile, so the answer shows what is on disk and not the view of
// a writer.
std::u16string valueIn(const fs::path &file, std::u16string_view section, std::u16string_view name)
{
    IniFile ini;
    ini.parse(readFileText(file));
    return ini.readString(section, name, u"(missing)");
}

}

TEST(SettingsFile, WritingTheValueHeldIsNoChangeUnlessAnotherWriterReplacedTheFile)
{
    TwoWriters w("[S]\nv=1\n");
    const ino_t before = inodeOf(w.file);
    // The name differs in case only, so this is the value already held: the write succeeds but
    // leaves nothing to save.
    EXPECT_TRUE(w.a.write(u"S", u"V", u"1"));
    EXPECT_FALSE(w.a.hasPendingChanges());
    ASSERT_TRUE(w.a.save());
    EXPECT_EQ(inodeOf(w.file), before) << "an unchanged value rewrote the file";

    // b saves another value; a's view is stale, so its write of the value it
    // read must still reach the file.
    w.b.write(u"S", u"v", u"2");
    ASSERT_TRUE(w.b.save());
    EXPECT_TRUE(w.a.write(u"S", u"v", u"1"));
    EXPECT_TRUE(w.a.hasPendingChanges());
    ASSERT_TRUE(w.a.save());
    EXPECT_EQ(valueIn(w.file, u"S", u"v"), u"1");
}

TEST(SettingsFile, SavesMergeWithWhatAnotherWriterSavedMeanwhile)
{
    TwoWriters w("[S]\nold=1\nkept=1\n[T]\nt=1\n");
    w.a.write(u"S", u"x", u"from a");
    w.a.write(u"S", u"shared", u"a");
    w.b.write(u"s", u"y", u"from b");
    w.b.remove(u"S", u"OLD");
    w.b.write(u"S", u"Shared", u"b");
    w.b.eraseSection(u"T", false);
    ASSERT_TRUE(w.a.save());
    // b loaded before a saved, yet its save starts from the file a wrote. For the value both set,
    // the later save wins.
    ASSERT_TRUE(w.b.save());

    EXPECT_EQ(valueIn(w.file, u"S", u"x"), u"from a");
    EXPECT_EQ(valueIn(w.file, u"S", u"y"), u"from b");
    EXPECT_EQ(valueIn(w.file, u"S", u"shared"), u"b");
    EXPECT_EQ(valueIn(w.file, u"S", u"old"), u"(missing)");
    EXPECT_EQ(valueIn(w.file, u"S", u"kept"), u"1");
    EXPECT_EQ(valueIn(w.file, u"T", u"t"), u"(missing)");
    EXPECT_FALSE(w.a.hasPendingChanges());
    EXPECT_FALSE(w.b.hasPendingChanges());
    // Saving also brings the view up to date with what the other writer added.
    EXPECT_EQ(w.b.read(u"S", u"x"), u"from a");
}

TEST(SettingsFile, ATreeEraseLeavesOtherWritersValuesOutsideIt)
{
    TwoWriters w("[K]\na=1\n[K\\Sub]\nb=1\n[Keep]\nc=1\n");
    // Changes are replayed in order: this write comes before the erase and is lost, while "late"
    // comes after it and creates the section again.
    w.a.write(u"K\\Sub", u"early", u"dropped by the erase");
    w.a.eraseSection(u"k", true);
    w.a.write(u"K\\Sub", u"late", u"1");
    w.b.write(u"Keep", u"d", u"4");
    ASSERT_TRUE(w.b.save());
    ASSERT_TRUE(w.a.save());

    IniFile ini;
    ini.parse(readFileText(w.file));
    // K\Sub now stands last because it was made anew. Keep is no part of the tree, as no separator
    // follows its K.
    EXPECT_EQ(ini.sectionNames(), (std::vector<std::u16string>{u"Keep", u"K\\Sub"}));
    EXPECT_EQ(ini.valueNames(u"K\\Sub"), (std::vector<std::u16string>{u"late"}));
    EXPECT_EQ(ini.valueNames(u"Keep"), (std::vector<std::u16string>{u"c", u"d"}));
}

TEST(SettingsFile, SeesAnotherWritersSaveAndKeepsItsOwnChanges)
{
    TwoWriters w("[S]\nv=0\n");
    w.a.write(u"S", u"mine", u"pending");
    w.b.write(u"S", u"v", u"1");
    ASSERT_TRUE(w.b.save());
    w.a.refreshIfChanged();
    EXPECT_EQ(w.a.read(u"S", u"v"), u"1");
    EXPECT_EQ(w.a.read(u"S", u"mine"), u"pending");
    EXPECT_TRUE(w.a.hasPendingChanges());
}

TEST(SettingsFile, ReplacesTheFileKeepingPermissionsAndLinks)
{
    TempFolder folder;
    fs::path real = folder / "real/settings.ini", link = folder / "link.ini";
    writeFileText(real, "[S]\nv=0\n");
    fs::permissions(real, fs::perms(0640));
    fs::create_symlink(real, link);

    // Opened through the link: the save must replace the file it points to, since a rename over
    // the link itself would leave the real file with the old value.
    SettingsFile file(u16path(link), false);
    ASSERT_TRUE(file.load());
    file.write(u"S", u"v", u"1");
    ASSERT_TRUE(file.save());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(valueIn(real, u"S", u"v"), u"1");
    EXPECT_EQ(fs::status(real).permissions(), fs::perms(0640));

    SettingsFile fresh(u16path(folder / "new/deeper/fresh.ini"), false);
    fresh.write(u"S", u"v", u"1");
    // Nothing was loaded here and the folders do not exist; save makes them, open to their owner
    // alone.
    ASSERT_TRUE(fresh.save());
    EXPECT_EQ(fs::status(folder / "new/deeper/fresh.ini").permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(folder / "new").permissions(), fs::perms(0700));

    // The lock file may stay, but a temporary file left by the save would raise the count to 2.
    size_t entries = 0;
    for (const auto &e : fs::directory_iterator(folder / "real"))
        entries += e.path().filename() != "settings.ini.lock";
    EXPECT_EQ(entries, 1u);
}

TEST(SettingsFile, NeverReplacesWhatItCannotRead)
{
    TempFolder folder;
    fs::create_directory(folder / "a folder.ini");
    SettingsFile dir(u16path(folder / "a folder.ini"), false);
    EXPECT_FALSE(dir.load());
    dir.write(u"S", u"v", u"1");
    EXPECT_FALSE(dir.save());
    EXPECT_TRUE(fs::is_directory(folder / "a folder.ini"));

    ASSERT_EQ(::mkfifo((folder / "fifo.ini").c_str(), 0600), 0);
    SettingsFile fifo(u16path(folder / "fifo.ini"), false);
    // A plain open of a pipe for reading waits for a writer, and none comes here, so load has to
    // refuse it without waiting.
    EXPECT_FALSE(fifo.load());
}

// Writing back a file that was read only in part would lose the rest: every
// save of it is refused and the file stays as it is, whether it was beyond
// the bounds when it was read or grew beyond them before the save.
TEST(SettingsFile, FileReadOnlyInPartIsNeverWritten)
{
    std::string tooManyEntries = "[S]\n";
    // One item too many, because the section header counts as well.
    for (size_t i = 0; i < IniFile::kMaxItems; ++i)
        tooManyEntries += "v" + std::to_string(i) + "=1\n";
    std::string longLine = "[S]\nv=1\nlong=" + std::string(IniFile::kMaxLineUnits + 1, 'x') + "\n";
    std::string tooLarge = "[S]\n";
    // The current size goes into the name, which keeps the names distinct as the text grows.
    while (tooLarge.size() <= IniFile::kMaxFileBytes)
        tooLarge += "v" + std::to_string(tooLarge.size()) + "=" + std::string(1000000, 'x') + "\n";

    // Two ways of meeting the bound for each of three texts: the file is too big when loaded, or a
    // small one is replaced by a big one after the load.
    for (bool grewLater : {false, true})
        for (const std::string *big : {&tooManyEntries, &longLine, &tooLarge}) {
            SCOPED_TRACE(std::string(grewLater ? "grown before the save, " : "read so, ") +
                         std::to_string(big->size()) + " bytes");
            TempFolder folder;
            fs::path path = folder / "settings.ini";
            writeFileText(path, grewLater ? "[S]\nv=0\n" : *big);
            SettingsFile file(u16path(path), false);
            // A read in part is still a successful load; readInPart is what tells the difference.
            ASSERT_TRUE(file.load());
            EXPECT_EQ(file.readInPart(), !grewLater);
            if (grewLater) {
                // Another process's save, as the rename of a new file.
                writeFileText(folder / "other.ini", *big);
                fs::rename(folder / "other.ini", path);
            }
            file.write(u"S", u"mine", u"1");
            EXPECT_FALSE(file.save());
            EXPECT_FALSE(file.save()) << "and not on a second try either";
            // Holds in the second way too: the refused save has read the grown file and found it
            // too big.
            EXPECT_TRUE(file.readInPart());
            EXPECT_TRUE(file.hasPendingChanges());
            // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts, which are very
            // large, on a failure.
            EXPECT_TRUE(readFileText(path) == *big) << "the file is left as it is";
        }
}

TEST(SettingsFile, FailedSaveKeepsTheChangesForTheNextSave)
{
    TempFolder folder;
    writeFileText(folder / "blocker", "a file where the folder should be");
    SettingsFile file(u16path(folder / "blocker/settings.ini"), false);
    // The parent of this path is a plain file, so there is nothing to read; that counts as a file
    // not yet made, and load succeeds.
    ASSERT_TRUE(file.load());
    file.write(u"S", u"v", u"1");
    EXPECT_FALSE(file.save());
    EXPECT_TRUE(file.hasPendingChanges());

    fs::remove(folder / "blocker");
    // No second write is needed: the change kept from the failed save is stored once the folder
    // can be made.
    EXPECT_TRUE(file.save());
    EXPECT_EQ(valueIn(folder / "blocker/settings.ini", u"S", u"v"), u"1");
}

TEST(SettingsFile, ReadOnlyFileRefusesEveryChange)
{
    TempFolder folder;
    writeFileText(folder / "machine.ini", "[S]\nv=1\n");
    SettingsFile file(u16path(folder / "machine.ini"), true);
    ASSERT_TRUE(file.load());
    // Reading works as in a writable file, again without regard to case.
    EXPECT_EQ(file.read(u"s", u"V"), u"1");
    EXPECT_FALSE(file.write(u"S", u"v", u"2"));
    EXPECT_FALSE(file.remove(u"S", u"v"));
    EXPECT_FALSE(file.addSection(u"T"));
    EXPECT_FALSE(file.eraseSection(u"S", true));
    EXPECT_FALSE(file.rename(u"S", u"v", u"w"));
    EXPECT_FALSE(file.hasPendingChanges());
    EXPECT_EQ(file.read(u"S", u"v"), u"1");
}

// A save killed before its rename left its temporary file behind; the next
// save removes such files, and nothing else beside the settings file.
TEST(SettingsFile, ASaveRemovesTheTemporaryFilesOfEarlierSavesThatWereKilled)
{
    TempFolder folder;
    const fs::path path = folder / "registry.ini";
    writeFileText(path, "[S]\nv=1\n");
    const std::vector<std::string> stale = {"registry.ini.Ab12Cd", "registry.ini.zzzzzz"};
    // Near misses of the pattern "name, dot, six letters or digits": three characters, seven
    // characters, a hyphen among them, and the name of another file.
    const std::vector<std::string> kept = {"registry.ini.bak", "registry.ini.Ab12Cd7", "registry.ini.ab-12c",
                                           "other.ini.Ab12Cd"};
    for (const std::string &name : stale)
        writeFileText(folder / name, std::string(4096, 'x'));
    for (const std::string &name : kept)
        writeFileText(folder / name, "keep");
    SettingsFile file(u16path(path), false);
    ASSERT_TRUE(file.load());
    file.write(u"S", u"w", u"2");
    ASSERT_TRUE(file.save());
    for (const std::string &name : stale)
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const std::string &name : kept)
        EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_EQ(valueIn(path, u"S", u"w"), u"2");
}

// A file of random bytes holds no settings: it is kept as NAME.bad, said
// once, and the settings start afresh; a settings file is never taken so.
TEST(SettingsFile, AFileOfRandomBytesIsKeptAsItsBadCopyAndReplaced)
{
    std::string random;
    unsigned seed = 12345;
    for (int i = 0; i < 4096; ++i) {
        // Unsigned arithmetic wraps, so the same bytes come out on every run. The next line takes
        // bits 16 to 23, as the low bits of such a generator repeat after a short period.
        seed = seed * 1103515245 + 12345;
        random += char(seed >> 16);
    }
    TempFolder folder;
    const fs::path path = folder / "registry.ini";
    writeFileText(path, random);
    SettingsFile file(u16path(path), false);
    ASSERT_TRUE(file.load());
    EXPECT_FALSE(file.readInPart());
    // Taking the name also clears it, so the second call returns an empty one.
    EXPECT_EQ(file.takeDamagedCopy(), u16path(path) + u".bad");
    EXPECT_EQ(file.takeDamagedCopy(), u"") << "told once";
    EXPECT_EQ(readFileText(folder / "registry.ini.bad"), random);
    file.write(u"S", u"v", u"1");
    ASSERT_TRUE(file.save());
    EXPECT_EQ(valueIn(path, u"S", u"v"), u"1");

    // A byte order mark, a raw tab, an empty file and a lone comment are all fit for a settings
    // file, so none of them may be set aside as damaged.
    for (const std::string text : {"[S]\nv=1\n", "\xEF\xBB\xBF[S]\r\nv=\"a\tb\"\r\n", "", "; only a comment\n"}) {
        writeFileText(path, text);
        SettingsFile good(u16path(path), false);
        ASSERT_TRUE(good.load());
        EXPECT_EQ(good.takeDamagedCopy(), u"") << text;
    }
}
