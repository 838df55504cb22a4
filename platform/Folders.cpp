/*
 * Asks the environment, the password database, /proc and the dynamic loader where things live,
 * handles the answers as byte strings and converts them to UTF-16 on the way out. The TMPDIR and
 * XDG variables count only when they hold an absolute path; otherwise a fixed fallback takes over.
 * A failed lookup comes back as an empty string, which the functions built on it test for or pass
 * along. Nothing is cached, so a changed environment shows in the next call.
 */
#include "platform/Folders.h"

#include "platform/Utf.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <dlfcn.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string envValue(const char *name)
{
    const char *v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// The size test keeps the root folder: "/tmp//" becomes "/tmp", but "/" stays "/".
std::u16string withoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return fileNameToUtf16(path);
}

// Resolves symbolic links and ".." parts; a path that does not exist gives an empty string.
std::string realPath(const char *path)
{
    char buffer[PATH_MAX];
    if (!path || !realpath(path, buffer))
        return {};
    return buffer;
}

std::string homeFolder()
{
    std::string home = envValue("HOME");
    if (!home.empty())
        return home;
    // The password entry lives in storage that a later lookup may overwrite, so its text is copied
    // out at once.
    if (const passwd *pw = getpwuid(getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return {};
}

bool isDirectory(const std::string &path)
{
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}

std::u16string executablePath()
{
    return fileNameToUtf16(realPath("/proc/self/exe"));
}

std::u16string executableFolder()
{
    return folderOf(executablePath());
}

std::u16string modulePath(const void *address)
{
    Dl_info info{};
    // The loader may report a relative name, which would depend on the current folder; only an
    // absolute one is used.
    if (dladdr(address, &info) && info.dli_fname && info.dli_fname[0] == '/') {
        std::string path = realPath(info.dli_fname);
        if (!path.empty())
            return fileNameToUtf16(path);
    }
    // The main program's own symbols may come back without a usable path.
    return executablePath();
}

std::u16string moduleFolder(const void *address)
{
    std::u16string path = modulePath(address);
    return path.empty() ? std::u16string() : folderOf(path);
}

std::u16string systemTempFolder()
{
    std::string base = envValue("TMPDIR");
    if (base.empty() || base[0] != '/')
        base = "/tmp";
    return withoutTrailingSlash(base);
}

std::u16string privateTempFolder(const std::u16string &base)
{
    std::string path = fileNameToBytes(base) + "/zel-tagwarden-" + std::to_string(getuid());
    // A folder left by an earlier run is accepted here; the checks below decide whether it can be
    // used.
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat st;
    // lstat looks at the name itself, so a symbolic link in its place is refused instead of
    // followed.
    if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        return {};
    if ((st.st_mode & 0777) != 0700 && chmod(path.c_str(), 0700) != 0)
        return {};
    return fileNameToUtf16(path);
}

std::u16string userRuntimeFolder()
{
    std::string runtime = envValue("XDG_RUNTIME_DIR");
    struct stat st;
    // The mask 0077 picks the group and other bits: mode 0700 passes, 0750 leaves 0050 and falls
    // through to the private folder.
    if (!runtime.empty() && runtime[0] == '/' && stat(runtime.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
        st.st_uid == getuid() && (st.st_mode & 0077) == 0)
        return withoutTrailingSlash(runtime);
    return privateTempFolder(systemTempFolder());
}

// An XDG base folder: the variable when it holds an absolute path, else
// the fallback below the home folder.
static std::u16string xdgFolder(const char *variable, const char *belowHome)
{
    std::string set = envValue(variable);
    if (!set.empty() && set[0] == '/')
        return withoutTrailingSlash(set);
    std::string home = homeFolder();
    if (home.empty())
        return {};
    return withoutTrailingSlash(home + belowHome);
}

std::u16string userDataHome()
{
    return xdgFolder("XDG_DATA_HOME", "/.local/share");
}

std::u16string userConfigHome()
{
    return xdgFolder("XDG_CONFIG_HOME", "/.config");
}

std::u16string installDataFolder(const std::u16string &moduleFolder)
{
    if (moduleFolder.empty())
        return {};
    std::string candidate = realPath((fileNameToBytes(moduleFolder) + "/../share/zel-tagwarden").c_str());
    return isDirectory(candidate) ? fileNameToUtf16(candidate) : std::u16string();
}

std::u16string folderOf(const std::u16string &path)
{
    // "/usr/lib" gives "/usr", "/usr" gives "/", and a name without a slash gives an empty text.
    size_t slash = path.rfind(u'/');
    if (slash == std::u16string::npos)
        return {};
    if (slash == 0)
        return u"/";
    return path.substr(0, slash);
}

bool folderExists(const std::u16string &path)
{
    return isDirectory(fileNameToBytes(path));
}

std::u16string userLoginName()
{
    if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_name)
        return fileNameToUtf16(entry->pw_name);
    return fileNameToUtf16(envValue("USER"));
}

std::vector<std::u16string> filesWithSuffix(const std::u16string &folder, const std::u16string &suffix)
{
    std::vector<std::u16string> names;
    std::string path = fileNameToBytes(folder);
    DIR *dir = opendir(path.c_str());
    if (!dir)
        return names;
    while (dirent *entry = readdir(dir)) {
        std::u16string name = fileNameToUtf16(entry->d_name);
        struct stat st;
        // The length test comes first because the subtraction would wrap around for a name shorter
        // than the suffix.
        if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        // Uses the raw bytes of the name, not the converted text, to reach the file. stat follows
        // links, so a link to a plain file is listed too.
        if (stat((path + "/" + entry->d_name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
            names.push_back(name);
    }
    closedir(dir);
    return names;
}
