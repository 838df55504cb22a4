#include "platform/FileSystem.h"

#include "platform/Folders.h"
#include "platform/LocalTime.h"
#include "platform/SystemErrorText.h"
#include "platform/U16.h"
#include "platform/Utf.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

std::string nativePath(const char16_t *path)
{
    return path ? fileNameToBytes(std::u16string_view(path, u16len(path))) : std::string();
}

std::string nativePath(const std::u16string &path)
{
    return fileNameToBytes(path);
}

FILE *openFile(const char16_t *path, const char *mode)
{
    if (!path || !*path)
        return nullptr;
    return std::fopen(nativePath(path).c_str(), mode);
}

namespace {

OpenFailure failureOf(int error)
{
    OpenFailure f;
    f.error = error;
    f.kind = error == ENOENT || error == ENOTDIR ? OpenFailure::Missing
             : error == EACCES || error == EPERM ? OpenFailure::Denied
             : error == EISDIR                   ? OpenFailure::Folder
                                                 : OpenFailure::Other;
    return f;
}

// What a file that is no plain file is.
OpenFailure failureOfMode(mode_t mode)
{
    OpenFailure f;
    f.kind = S_ISDIR(mode)    ? OpenFailure::Folder
             : S_ISFIFO(mode) ? OpenFailure::Pipe
             : S_ISSOCK(mode) ? OpenFailure::Socket
                              : OpenFailure::Device;
    return f;
}

// Opening a fifo for reading would wait for a writer, and opening a device
// may make it act (a tape rewinds, a watchdog starts): only a plain file is
// opened, without blocking, and its status is checked again once it is open.
// -1 when it cannot be opened or is no plain file, with the reason in why.
int openPlainFileWithoutBlocking(const char16_t *path, OpenFailure &why)
{
    why = OpenFailure();
    if (!path || !*path) {
        why.kind = OpenFailure::Missing;
        return -1;
    }
    const std::string native = nativePath(path);
    struct stat st;
    if (::stat(native.c_str(), &st) != 0) {
        why = failureOf(errno);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        why = failureOfMode(st.st_mode);
        return -1;
    }
    int fd = ::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = failureOf(errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = ::fstat(fd, &st) == 0 ? failureOfMode(st.st_mode) : failureOf(errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

}

bool fileExists(const char16_t *path)
{
    if (!path || !*path)
        return false;
    struct stat st;
    if (::stat(nativePath(path).c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    // A fifo or a device counts when it could be read, asked without opening it.
    if (!S_ISREG(st.st_mode))
        return !S_ISSOCK(st.st_mode) && ::access(nativePath(path).c_str(), R_OK) == 0;
    OpenFailure why;
    int fd = openPlainFileWithoutBlocking(path, why);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

FILE *openRegularFileForReading(const char16_t *path, OpenFailure *why)
{
    OpenFailure failure;
    int fd = openPlainFileWithoutBlocking(path, failure);
    FILE *stream = nullptr;
    if (fd >= 0) {
        int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0)
            stream = ::fdopen(fd, "rb");
        if (!stream) {
            failure = failureOf(errno);
            ::close(fd);
        }
    }
    if (why)
        *why = failure;
    return stream;
}

std::u16string openFailureText(const OpenFailure &failure)
{
    std::u16string system;
    switch (failure.kind) {
    case OpenFailure::None: return u"";
    case OpenFailure::Folder: return u"it is a folder, not a file";
    case OpenFailure::Pipe: return u"it is a pipe (FIFO), not a regular file";
    case OpenFailure::Device: return u"it is a device, not a regular file";
    case OpenFailure::Socket: return u"it is a socket, not a regular file";
    case OpenFailure::Missing:
        return systemErrorText(failure.error ? failure.error : ENOENT, system) ? system : u"it does not exist";
    case OpenFailure::Denied:
    case OpenFailure::Other:
        if (systemErrorText(failure.error, system))
            return system;
        return failure.kind == OpenFailure::Denied ? u"Permission denied" : u"it cannot be opened";
    }
    return u"";
}

bool fileModifiedTime(FILE *stream, LocalTime &out)
{
    struct stat st;
    if (!stream || ::fstat(fileno(stream), &st) != 0)
        return false;
    return localTimeOf(int64_t(st.st_mtim.tv_sec), int(st.st_mtim.tv_nsec / 1000000), out);
}

bool fileTimeAndSize(FILE *stream, int64_t &modified, int64_t &size)
{
    struct stat st;
    if (!stream || ::fstat(fileno(stream), &st) != 0)
        return false;
    modified = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    size = int64_t(st.st_size);
    return true;
}

namespace {

// The process umask without changing it (umask() itself sets it, which races
// with other threads creating files).
mode_t currentUmask()
{
    if (FILE *f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            unsigned mask;
            if (std::sscanf(line, "Umask: %o", &mask) == 1) {
                std::fclose(f);
                return mode_t(mask & 0777);
            }
        }
        std::fclose(f);
    }
    return 022;
}

bool writeAll(int fd, const char *data, size_t n)
{
    while (n) {
        ssize_t w = ::write(fd, data, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += w;
        n -= size_t(w);
    }
    return true;
}

// Copies all of in over out from their starts; out is cut to in's length.
bool copyContents(int in, int out)
{
    if (::lseek(out, 0, SEEK_SET) != 0)
        return false;
    char buf[65536];
    off_t at = 0;
    for (;;) {
        ssize_t r = ::pread(in, buf, sizeof buf, at);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return false;
        if (r == 0)
            return ::ftruncate(out, at) == 0;
        if (!writeAll(out, buf, size_t(r)))
            return false;
        at += r;
    }
}

// After a rename the folder's entry is what must reach the disk. Best effort:
// the new file is in place whatever this answers.
void syncFolderOf(const std::string &path)
{
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}

SafeFileWriter::~SafeFileWriter()
{
    discard();
}

bool SafeFileWriter::open(const char16_t *path, bool append, int newFileMode)
{
    discard();
    target_ = nativePath(path);
    if (target_.empty())
        return false;
    append_ = append;
    if (append) {
        stream_ = std::fopen(target_.c_str(), "ab");
        struct stat st;
        if (stream_ && ::fstat(fileno(stream_), &st) == 0 && S_ISREG(st.st_mode)) {
            oldSize_ = st.st_size;
            return true;
        }
        discard();
        return false;
    }

    struct stat st;
    if (::lstat(target_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char *real = ::realpath(target_.c_str(), nullptr)) {
            target_ = real;
            std::free(real);
        }
    }
    const bool exists = ::stat(target_.c_str(), &st) == 0;
    if (exists) {
        // A file we may not write stays as it is, as opening it would refuse.
        if (!S_ISREG(st.st_mode) || ::access(target_.c_str(), W_OK) != 0)
            return false;
        mode_ = st.st_mode & 07777;
    } else {
        mode_ = newFileMode >= 0 ? mode_t(newFileMode & 07777) : (0666 & ~currentUmask());
    }
    temp_ = target_ + ".XXXXXX";
    int fd = ::mkostemp(temp_.data(), O_CLOEXEC);
    if (fd < 0) {
        temp_.clear();
        // The folder takes no new file (read-only, or the name too long for
        // the temporary one), but the file itself may be written.
        return exists && openInPlace();
    }
    stream_ = ::fdopen(fd, "wb");
    if (!stream_) {
        ::close(fd);
        ::unlink(temp_.c_str());
        temp_.clear();
        return false;
    }
    return true;
}

bool SafeFileWriter::openInPlace()
{
    std::string folder = fileNameToBytes(privateTempFolder(systemTempFolder()));
    if (folder.empty())
        return false;
    int in = ::open(target_.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    copy_ = folder + "/saved-XXXXXX";
    int saved = ::mkostemp(copy_.data(), O_CLOEXEC);
    bool ok = saved >= 0 && copyContents(in, saved) && ::fsync(saved) == 0;
    ::close(in);
    if (saved >= 0)
        ::close(saved);
    int out = ok ? ::open(target_.c_str(), O_WRONLY | O_CLOEXEC) : -1;
    if (out >= 0)
        stream_ = ::fdopen(out, "wb");
    if (!stream_) {
        if (out >= 0)
            ::close(out);
        if (saved >= 0)
            ::unlink(copy_.c_str());
        copy_.clear();
        return false;
    }
    inPlace_ = true;
    return true;
}

// Puts the old text back into the target. The copy is removed once that
// worked; otherwise it stays, the only place the old text is left.
bool SafeFileWriter::restoreFromCopy()
{
    int in = ::open(copy_.c_str(), O_RDONLY | O_CLOEXEC);
    int out = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
    bool ok = in >= 0 && out >= 0 && copyContents(in, out) && ::fsync(out) == 0;
    if (in >= 0)
        ::close(in);
    if (out >= 0)
        ::close(out);
    if (ok)
        ::unlink(copy_.c_str());
    copy_.clear();
    inPlace_ = false;
    return ok;
}

bool SafeFileWriter::commit()
{
    if (!stream_)
        return false;
    bool ok = std::fflush(stream_) == 0 && !std::ferror(stream_);
    if (inPlace_) {
        // The new text may be shorter than the old.
        off_t end = ok ? ::lseek(fileno(stream_), 0, SEEK_CUR) : -1;
        ok = ok && end >= 0 && ::ftruncate(fileno(stream_), end) == 0;
    }
    ok = ok && ::fsync(fileno(stream_)) == 0;
    if (!append_ && !inPlace_)
        ok = ok && ::fchmod(fileno(stream_), mode_) == 0;
    ok = std::fclose(stream_) == 0 && ok;
    stream_ = nullptr;
    if (inPlace_) {
        if (ok) {
            ::unlink(copy_.c_str());
            copy_.clear();
            inPlace_ = false;
        } else {
            restoreFromCopy();
        }
    } else if (!append_) {
        ok = ok && ::rename(temp_.c_str(), target_.c_str()) == 0;
        if (ok)
            syncFolderOf(target_);
        else
            ::unlink(temp_.c_str());
        temp_.clear();
    } else if (!ok && ::truncate(target_.c_str(), oldSize_) != 0) {
        ok = false;
    }
    return ok;
}

void SafeFileWriter::discard()
{
    if (!stream_)
        return;
    std::fclose(stream_);
    stream_ = nullptr;
    if (inPlace_) {
        restoreFromCopy();
    } else if (!append_) {
        ::unlink(temp_.c_str());
        temp_.clear();
    } else if (::truncate(target_.c_str(), oldSize_) != 0) {
        // Nothing more can be done for a file that will not shrink back.
    }
}

namespace {

// Writes into a temporary file beside target and renames it over target
// (SafeFileWriter). Whatever fails, the old target is unchanged.
template <typename Fill>
bool replaceFile(const char16_t *target, mode_t newMode, Fill fill)
{
    SafeFileWriter out;
    if (!out.open(target, false, int(newMode)))
        return false;
    return fill(fileno(out.stream())) && out.commit();
}

}

bool copyFileReplacing(const char16_t *source, const char16_t *target)
{
    if (!source || !target || !*source || !*target)
        return false;
    std::string src = nativePath(source);
    int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat st;
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return false;
    }
    bool ok = replaceFile(target, st.st_mode & 07777, [in](int out) { return copyContents(in, out); });
    ::close(in);
    return ok;
}

bool writeFileReplacing(const char16_t *target, std::string_view bytes, unsigned newFileMode)
{
    if (!target || !*target)
        return false;
    return replaceFile(target, mode_t(newFileMode & 07777),
                       [bytes](int out) { return writeAll(out, bytes.data(), bytes.size()); });
}

bool createFolders(const char16_t *path, unsigned mode)
{
    if (!path || !*path)
        return false;
    std::string p = nativePath(path);
    struct stat st;
    for (size_t pos = 1;; ++pos) {
        pos = p.find('/', pos);
        std::string part = p.substr(0, pos);
        if (::mkdir(part.c_str(), mode_t(mode & 07777)) != 0 && errno != EEXIST)
            return false;
        if (pos == std::string::npos)
            break;
    }
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
