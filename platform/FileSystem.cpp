#include "platform/FileSystem.h"

#include "platform/U16.h"
#include "platform/Utf.h"

#include <cerrno>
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
    // A folder opens for reading here, but it is no file.
    struct stat st;
    bool file = ::fstat(::fileno(f), &st) == 0 && !S_ISDIR(st.st_mode);
    std::fclose(f);
    return file;
}

namespace {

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

// Writes into a temporary file beside target and renames it over target. The
// target's permissions survive; a new target gets newMode. Whatever fails, the
// old target is unchanged and the temporary file is gone.
template <typename Fill>
bool replaceFile(const std::string &dst, mode_t newMode, Fill fill)
{
    mode_t mode = newMode;
    struct stat old;
    if (::stat(dst.c_str(), &old) == 0)
        mode = old.st_mode & 07777;

    std::string temp = dst + ".XXXXXX";
    int out = ::mkostemp(temp.data(), O_CLOEXEC);
    if (out < 0)
        return false;
    bool ok = fill(out);
    if (ok && ::fchmod(out, mode) != 0)
        ok = false;
    if (ok && ::fsync(out) != 0)
        ok = false;
    if (::close(out) != 0)
        ok = false;
    if (ok && ::rename(temp.c_str(), dst.c_str()) != 0)
        ok = false;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

}

bool copyFileReplacing(const char16_t *source, const char16_t *target)
{
    if (!source || !target || !*source || !*target)
        return false;
    std::string src = nativePath(source), dst = nativePath(target);
    int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat st;
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return false;
    }
    bool ok = replaceFile(dst, st.st_mode & 07777, [in](int out) {
        char buf[65536];
        for (;;) {
            ssize_t r = ::read(in, buf, sizeof buf);
            if (r < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            if (r == 0)
                return true;
            if (!writeAll(out, buf, size_t(r)))
                return false;
        }
    });
    ::close(in);
    return ok;
}

bool writeFileReplacing(const char16_t *target, std::string_view bytes, unsigned newFileMode)
{
    if (!target || !*target)
        return false;
    return replaceFile(nativePath(target), mode_t(newFileMode & 07777),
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
