/*
 * Finds the settings files from the environment, loads one for each root and hands them out as
 * shared pointers. The store's mutex guards the pointers and the table of ini files, while each
 * SettingsFile locks its own contents. Ini files are remembered by real path through weak
 * pointers, so callers share one object while it is held and the store does not keep it alive.
 */
#include "platform/SettingsStore.h"

#include "platform/FileSystem.h"
#include "platform/Utf.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

std::u16string homeFolder()
{
    const char *home = std::getenv("HOME");
    // A relative or unset HOME is passed over for the password database; an empty result means
    // neither gave an absolute path.
    if (home && home[0] == '/')
        return fileNameToUtf16(home);
    std::vector<char> buffer(16384);
    struct passwd entry, *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return fileNameToUtf16(found->pw_dir);
    return std::u16string();
}

std::shared_ptr<SettingsFile> loadedFile(const std::u16string &path, bool readOnly)
{
    auto file = std::make_shared<SettingsFile>(path, readOnly);
    // The object is returned even when loading fails, so the pointers of the three roots are not
    // null.
    file->load();
    return file;
}

// One key per file however it is named: the real path of the file, or of its
// folder while the file does not exist yet.
std::u16string canonicalFileName(const std::u16string &path)
{
    auto real = [](const std::string &p) -> std::string {
        char *r = ::realpath(p.c_str(), nullptr);
        if (!r)
            return std::string();
        std::string s(r);
        std::free(r);
        return s;
    };
    std::string native = nativePath(path);
    if (std::string r = real(native); !r.empty())
        return fileNameToUtf16(r);
    size_t slash = native.rfind('/');
    // If /a/link leads to /b, the new file /a/link/x.ini gets the key /b/x.ini. A name without a
    // folder, or directly under the root folder, is returned as given.
    if (slash != std::string::npos && slash > 0)
        if (std::string r = real(native.substr(0, slash)); !r.empty())
            return fileNameToUtf16(r + native.substr(slash));
    return path;
}

}

const char16_t *rootSectionPrefix(RegistryRoot root)
{
    switch (root) {
    case HKEY_CURRENT_USER: return u"HCU_";
    case HKEY_LOCAL_MACHINE: return u"HLM_";
    case HKEY_USERS: return u"HU_";
    default: return nullptr;
    }
}

SettingsLocations SettingsLocations::fromEnvironment()
{
    SettingsLocations l;
    std::u16string config;
    const char *xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        config = fileNameToUtf16(xdg);
    else if (std::u16string home = homeFolder(); !home.empty())
        config = home + u"/.config";
    if (!config.empty())
        l.userFile = config + u"/zel-tagwarden/registry.ini";
    l.machineFile = u"/etc/xdg/zel-tagwarden/registry.ini";
    return l;
}

SettingsStore::SettingsStore(const SettingsLocations &locations)
{
    relocate(locations);
}

void SettingsStore::relocate(const SettingsLocations &locations)
{
    // Loaded before the lock is taken, so that other threads do not wait for the disk. Anyone
    // still holding an old pointer keeps working on the old file.
    auto user = loadedFile(locations.userFile, false);
    auto machine = loadedFile(locations.machineFile, true);
    auto users = loadedFile(locations.defaultUsersFile, true);
    std::lock_guard lock(mutex_);
    locations_ = locations;
    user_ = std::move(user);
    machine_ = std::move(machine);
    users_ = std::move(users);
}

SettingsLocations SettingsStore::locations() const
{
    std::lock_guard lock(mutex_);
    return locations_;
}

std::shared_ptr<SettingsFile> SettingsStore::hive(RegistryRoot root) const
{
    std::lock_guard lock(mutex_);
    switch (root) {
    case HKEY_CURRENT_USER: return user_;
    case HKEY_LOCAL_MACHINE: return machine_;
    case HKEY_USERS: return users_;
    default: return nullptr;
    }
}

bool SettingsStore::save()
{
    // hive() releases the store's mutex before the save, which may wait long for another process.
    auto user = hive(HKEY_CURRENT_USER);
    return user->save();
}

std::shared_ptr<SettingsFile> SettingsStore::openIniFile(const std::u16string &path)
{
    if (path.empty())
        return nullptr;
    std::u16string key = canonicalFileName(path);
    // Held across lookup, load and insertion, so that two threads cannot create separate objects
    // for one file and miss each other's changes.
    std::lock_guard lock(mutex_);
    std::erase_if(iniFiles_, [](const auto &entry) { return entry.second.expired(); });
    if (auto it = iniFiles_.find(key); it != iniFiles_.end())
        if (auto file = it->second.lock()) {
            file->refreshIfChanged();
            return file;
        }
    auto file = std::make_shared<SettingsFile>(key, false);
    // A file that cannot be read is not remembered, so the next call tries it afresh.
    if (!file->load())
        return nullptr;
    iniFiles_[key] = file;
    return file;
}

SettingsStore &settingsStore()
{
    // Never destroyed, so that registry objects that outlive static
    // destruction still find it.
    static SettingsStore *store = new SettingsStore(SettingsLocations::fromEnvironment());
    return *store;
}
