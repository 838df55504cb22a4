#include "platform/FileSystem.h"

#include "platform/LocalTime.h"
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
    return path ? utf16ToUtf8(std::u16string_view(path, u16len(path))) : std::string();
}

std::string nativePath(const std::u16string &path)
{
    return utf16ToUtf8(path);
}

FILE *openFile(const char16_t *path, const char *mode)
{
    if (!path || !*path)
        return nullptr;
    return std::fopen(nativePath(path).c_str(), mode);
}

bool fileExists(const char16_t *path)
{
    FILE *f = openFile(path, "rb");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

bool fileModifiedTime(FILE *stream, LocalDateTime &out)
{
    struct stat st;
    if (!stream || ::fstat(fileno(stream), &st) != 0)
        return false;
    return localTimeOf(int64_t(st.st_mtim.tv_sec), int(st.st_mtim.tv_nsec / 1000000), out);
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
    if (::stat(target_.c_str(), &st) == 0) {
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
        return false;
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

bool SafeFileWriter::commit()
{
    if (!stream_)
        return false;
    bool ok = std::fflush(stream_) == 0 && !std::ferror(stream_);
    ok = ok && ::fsync(fileno(stream_)) == 0;
    if (!append_)
        ok = ok && ::fchmod(fileno(stream_), mode_) == 0;
    ok = std::fclose(stream_) == 0 && ok;
    stream_ = nullptr;
    if (!append_) {
        ok = ok && ::rename(temp_.c_str(), target_.c_str()) == 0;
        if (!ok)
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
    if (!append_) {
        ::unlink(temp_.c_str());
        temp_.clear();
    } else if (::truncate(target_.c_str(), oldSize_) != 0) {
        // Nothing more can be done for a file that will not shrink back.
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
    SafeFileWriter out;
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode) || !out.open(target, false, int(st.st_mode & 07777))) {
        ::close(in);
        return false;
    }
    bool ok = true;
    char buf[65536];
    for (;;) {
        ssize_t r = ::read(in, buf, sizeof buf);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        if (r == 0)
            break;
        if (std::fwrite(buf, 1, size_t(r), out.stream()) != size_t(r)) {
            ok = false;
            break;
        }
    }
    ::close(in);
    return ok && out.commit();
}
