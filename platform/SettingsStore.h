// SettingsStore: the one process-wide settings store behind the registry
// layer, shared by every registry object of both deliverables. Each root key
// is a SettingsFile whose sections are the root's prefix followed by the key
// path ("HCU_Software\Bramwick\..."), the scheme of the portable ini file:
// - HKEY_CURRENT_USER: $XDG_CONFIG_HOME/zel-tagwarden/registry.ini (default
//   ~/.config), read and written;
// - HKEY_LOCAL_MACHINE: /etc/xdg/zel-tagwarden/registry.ini when it exists,
//   read only, as on a machine where the user has no rights;
// - HKEY_USERS: empty, read only (a test may give it a file).
// The store also hands out the ini files of portable mode: one SettingsFile
// per file, shared while anyone holds it. Reached through settingsStore();
// thread-safe.
#pragma once

#include "platform/SettingsFile.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

using RegistryRoot = uint32_t;
inline constexpr RegistryRoot HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr RegistryRoot HKEY_CURRENT_USER = 0x80000001u;
inline constexpr RegistryRoot HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr RegistryRoot HKEY_USERS = 0x80000003u;

// The section prefix of a root ("HCU_", "HLM_", "HU_"); null for a root the
// store does not keep.
const char16_t *rootSectionPrefix(RegistryRoot root);

struct SettingsLocations {
    // Empty: the current user's settings live in memory only and saving fails.
    std::u16string userFile;
    std::u16string machineFile;
    std::u16string defaultUsersFile;

    // The places named above, from XDG_CONFIG_HOME (when absolute), else HOME.
    static SettingsLocations fromEnvironment();
};

class SettingsStore {
public:
    explicit SettingsStore(const SettingsLocations &locations);

    // Moves the store to other files (tests); unsaved changes are dropped.
    void relocate(const SettingsLocations &locations);
    SettingsLocations locations() const;

    // The file of a root; null for a root the store does not keep.
    std::shared_ptr<SettingsFile> hive(RegistryRoot root) const;
    // Saves the current user's pending changes; see SettingsFile::save.
    bool save();

    // The shared document of an ini file, read again when another process
    // replaced it; null when the file exists but cannot be read.
    std::shared_ptr<SettingsFile> openIniFile(const std::u16string &path);

private:
    mutable std::mutex mutex_;
    SettingsLocations locations_;
    std::shared_ptr<SettingsFile> user_, machine_, users_;
    std::map<std::u16string, std::weak_ptr<SettingsFile>> iniFiles_;
};

// The process's store, made from the environment on first use.
SettingsStore &settingsStore();
