// Plain registry functions of the editor on the per-user or machine
// settings, past any portable ini file: a key path under a root, opened for
// one call and closed (and saved) again. For settings that belong to the
// desktop rather than to one installation, such as the file associations.
#pragma once

#include "platform/SettingsStore.h"
#include "util/StrStoreW.h"

#include <optional>
#include <string>

// Deletes the key itself: true when it is gone afterwards (also when it was
// never there); false when it still has subkeys or cannot be deleted.
bool DeleteRegistryKey(RegistryRoot root, const char16_t *key);
// The value's text; when the key or value is missing and create is set, the
// default text is written first and read back. Nothing on failure.
std::optional<std::u16string> ReadRegistryValue(const char16_t *name, const char16_t *defaultText, RegistryRoot root,
                                                const char16_t *key, bool create);
// ReadRegistryValue into value (which holds the default on entry); false,
// value unchanged, when there is none.
bool ReadRegistryString(const char16_t *name, StrStoreW &value, bool create, RegistryRoot root, const char16_t *key);
// Creates or opens the key for writing and, when both are given, writes the
// text as the value; false when the key cannot be made or the write fails.
bool WriteRegistryString(const char16_t *name, const char16_t *text, RegistryRoot root, const char16_t *key);
