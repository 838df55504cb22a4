#include "platform/FileSystem.h"
#include "platform/Utf.h"

#include "../support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <signal.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

bool setImmutable(const fs::path &folder, bool on)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

// A folder that takes no new entry while it lives: without write permission,
// or, for root whom permissions do not stop, immutable.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder))
    {
        if (geteuid() != 0)
            ::chmod(folder_.c_str(), 0555);
        else
            setImmutable(folder_, true);
        const fs::path probe = folder_ / "probe";
        int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ok_ = fd < 0;
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.c_str());
        }
    }
    ~ReadOnlyFolder()
    {
        if (geteuid() != 0)
            ::chmod(folder_.c_str(), 0755);
        else
            setImmutable(folder_, false);
    }
    bool ok() const { return ok_; }

private:
    fs::path folder_;
    bool ok_ = false;
};

// TMPDIR pointed at a folder of the test's, so that the copies a save keeps
// can be looked for.
class ScopedTempDir {
public:
    explicit ScopedTempDir(const fs::path &folder)
    {
        if (const char *old = std::getenv("TMPDIR"))
            old_ = old, hadOld_ = true;
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    ~ScopedTempDir()
    {
        if (hadOld_)
            ::setenv("TMPDIR", old_.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

private:
    std::string old_;
    bool hadOld_ = false;
};

size_t entriesIn(const fs::path &folder)
{
    size_t n = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::recursive_directory_iterator(); ++it)
        if (it->is_regular_file())
            ++n;
    return n;
}

struct stat statOf(const fs::path &p)
{
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st;
}

class SafeFileWriterInPlace : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(docs_.path().empty());
        ASSERT_FALSE(temp_.path().empty());
    }
    // A name one character short of the longest: its temporary file's name
    // ("NAME.XXXXXX") is too long for any folder.
    fs::path longName() const { return docs_ / std::string(250, 'n'); }

    TempFolder docs_;
    TempFolder temp_;
    ScopedTempDir tmpdir_{temp_.path()};
};

}

TEST_F(SafeFileWriterInPlace, SavesAWritableFileWhereNoTemporaryFileCanBeMade)
{
    struct Case {
        const char *name;
        bool readOnlyFolder;
    } cases[] = {{"a name too long for its temporary file", false}, {"a read-only folder", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = c.readOnlyFolder ? docs_ / "doc.html" : longName();
        writeFileText(target, "the old text, longer than the new");
        ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
        const ino_t inode = statOf(target).st_ino;
        {
            ReadOnlyFolder guard(docs_.path());
            if (c.readOnlyFolder && !guard.ok()) {
                std::cout << "no read-only folder on this machine; case skipped\n";
                continue;
            }
            EXPECT_TRUE(writeFileReplacing(u16path(target).c_str(), "new text"));
        }
        EXPECT_EQ(readFileText(target), "new text");
        EXPECT_EQ(statOf(target).st_ino, inode) << "written in place";
        EXPECT_EQ(statOf(target).st_mode & 07777, 0640u);
        EXPECT_EQ(entriesIn(docs_.path()), 1u) << "nothing left beside it";
        EXPECT_EQ(entriesIn(temp_.path()), 0u) << "the copy of the old text is gone";
        fs::remove(target);
    }
    // A file that does not exist yet cannot be written in place.
    EXPECT_FALSE(writeFileReplacing(u16path(longName()).c_str(), "new text"));
    EXPECT_FALSE(fs::exists(longName()));
}

TEST_F(SafeFileWriterInPlace, AFailedWriteInPlacePutsTheOldTextBack)
{
    const fs::path target = longName();
    writeFileText(target, "the old text");

    // A write that was not committed.
    {
        SafeFileWriter writer;
        ASSERT_TRUE(writer.open(u16path(target).c_str(), false));
        std::fputs("half of a new", writer.stream());
        std::fflush(writer.stream());
        ASSERT_EQ(readFileText(target).substr(0, 13), "half of a new");
    }
    EXPECT_EQ(readFileText(target), "the old text");
    EXPECT_EQ(entriesIn(temp_.path()), 0u);

    // A write the disk refuses part way: here a file size limit.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    small.rlim_cur = 4096;
    auto previous = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool saved = writeFileReplacing(u16path(target).c_str(), std::string(20000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved);
    EXPECT_EQ(readFileText(target), "the old text");
    EXPECT_EQ(entriesIn(temp_.path()), 0u);
}

// Opening a device may make it act, so reading a path that names one (as a
// configuration file name may) must not open it. The kernel notes every open
// of the device's node; a watch on it shows whether one happened.
TEST(FileSystem, APathNamingADeviceIsNeverOpened)
{
    const char *device = "/dev/null";
    int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    auto opensSeen = [&] {
        char buffer[4096];
        int seen = 0;
        for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;)
            for (char *p = buffer; p < buffer + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event *>(p)->len)
                seen += (reinterpret_cast<inotify_event *>(p)->mask & IN_OPEN) != 0;
        return seen;
    };
    if (::inotify_add_watch(watch, device, IN_OPEN) < 0) {
        ::close(watch);
        GTEST_SKIP() << "no watch on " << device << " here";
    }
    EXPECT_EQ(openRegularFileForReading(u"/dev/null"), nullptr);
    EXPECT_TRUE(fileExists(u"/dev/null")) << "it can be read";
    EXPECT_EQ(opensSeen(), 0);

    // The watch sees an open when one happens.
    ::close(::open(device, O_RDONLY | O_CLOEXEC));
    EXPECT_EQ(opensSeen(), 1);
    ::close(watch);
}

// Why a file could not be opened, in a user's words; a pipe without a writer
// is refused at once.
TEST(FileSystem, AFileThatCannotBeOpenedSaysWhy)
{
    TempFolder folder;
    const fs::path dir = folder / "dir", fifo = folder / "fifo", locked = folder / "locked";
    fs::create_directory(dir);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    writeFileText(locked, "x");
    ::chmod(locked.c_str(), 0);
    const struct {
        std::u16string path;
        OpenFailure::Kind kind;
        const char16_t *text;
    } cases[] = {
        {u"/no/such/file", OpenFailure::Missing, u"No such file or directory"},
        {fileNameToUtf16(dir.string()), OpenFailure::Folder, u"it is a folder, not a file"},
        {fileNameToUtf16(fifo.string()), OpenFailure::Pipe, u"it is a pipe (FIFO), not a regular file"},
        {u"/dev/zero", OpenFailure::Device, u"it is a device, not a regular file"},
        {fileNameToUtf16(locked.string()), OpenFailure::Denied, u"Permission denied"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(utf16ToUtf8(c.path));
        if (c.kind == OpenFailure::Denied && ::geteuid() == 0)
            continue;
        OpenFailure why;
        EXPECT_EQ(openRegularFileForReading(c.path.c_str(), &why), nullptr);
        EXPECT_EQ(why.kind, c.kind);
        EXPECT_EQ(openFailureText(why), c.text);
    }
}
