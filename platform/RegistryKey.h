// RegistryKey: a registry object over the settings store, standing in for
// the class library's registry class: a root key, one open key at a time,
// and the values of that key. Key paths and value names ignore case; a path
// is always taken from the root (a leading backslash is allowed, empty parts
// are dropped). Values are texts; integers are kept as decimal texts, as in
// the portable ini file. Failures answer false (or nothing), never raise.
// Objects are owned by whoever makes them; the store they stand on is
// process-wide.
#pragma once

#include "platform/SettingsStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Access rights of an open key; without KEY_SET_VALUE a key opened for
// writing only reads.
inline constexpr uint32_t KEY_QUERY_VALUE = 0x0001;
inline constexpr uint32_t KEY_SET_VALUE = 0x0002;
inline constexpr uint32_t KEY_READ = 0x20019;
inline constexpr uint32_t KEY_WRITE = 0x20006;
inline constexpr uint32_t KEY_ALL_ACCESS = 0xF003F;

class RegistryKey {
public:
    explicit RegistryKey(RegistryRoot root = HKEY_CURRENT_USER);
    virtual ~RegistryKey();
    RegistryKey(const RegistryKey &) = delete;
    RegistryKey &operator=(const RegistryKey &) = delete;

    RegistryRoot RootKey() const { return root_; }
    // Closes the open key without saving.
    void SetRootKey(RegistryRoot root);
    uint32_t Access() const { return access_; }
    void SetAccess(uint32_t access) { access_ = access; }
    // The open key's path, normalised; empty when none is open.
    const std::u16string &CurrentPath() const { return currentPath_; }
    bool HasCurrentKey() const { return open_; }

    // Opens a key (closing the open one without saving: changes reach the
    // file at CloseKey, so that a pass over many keys writes it once),
    // creating it when allowed and the root is writable; false when it does
    // not exist and cannot be made.
    bool OpenKey(const char16_t *key, bool canCreate);
    bool OpenKeyReadOnly(const char16_t *key);
    // Closes the open key and saves the store's pending changes; false when
    // they could not be saved (they stay pending).
    bool CloseKey();

    bool KeyExists(const char16_t *key) const;
    // Deletes a key with its subkeys (never the root itself).
    bool DeleteKey(const char16_t *key);
    // The names of the open key's subkeys and values.
    std::vector<std::u16string> GetKeyNames() const;
    std::vector<std::u16string> GetValueNames() const;

    bool ValueExists(const char16_t *name) const;
    // True also when there was no such value; false when it could not go.
    bool DeleteValue(const char16_t *name);
    // Renames only when the new name does not exist and the old value does.
    void RenameValue(const char16_t *oldName, const char16_t *newName);

    // A value of the open key; nullopt when missing or no key is open.
    std::optional<std::u16string> readValueText(const char16_t *name) const;
    // False when no key is open, it was opened read-only or the root is not
    // writable.
    bool writeValueText(const char16_t *name, std::u16string_view text);

    // A key path as the store keeps it: no leading, trailing or doubled
    // backslashes.
    static std::u16string normalizedKeyPath(const char16_t *key);

private:
    bool open(const char16_t *key, bool canCreate, bool readOnly);
    void release();
    std::u16string sectionOf(const std::u16string &path) const;

    RegistryRoot root_;
    uint32_t access_ = KEY_ALL_ACCESS;
    bool open_ = false;
    bool writable_ = false;
    std::u16string currentPath_;
};
