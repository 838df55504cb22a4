// SettingsPass: one pass over values in the shared settings store (the
// program-wide values and markers, a configuration's product keys): every
// failed open, read or write makes the pass answer -1 but does not stop it.
// Borrows the settings object for the pass.
#pragma once

#include "util/JXRegistryExW.h"
#include "util/StrStoreW.h"

#include <string>

class SettingsPass {
public:
    explicit SettingsPass(JXRegistryExW &reg) : reg_(reg) {}

    void open(const std::u16string &key) { note(reg_.OpenKey(key.c_str(), true)); }
    void readInt(const char16_t *name, int &value, int options = JXRegistryExW::WriteDefault) { note(reg_.ReadInteger(name, value, options)); }
    void readText(const char16_t *name, StrStoreW &value, int options = JXRegistryExW::WriteDefault) { note(reg_.ReadString(name, value, options)); }
    void readFlag(const char16_t *name, bool &value) { note(reg_.ReadBool(name, value)); }
    void writeInt(const char16_t *name, int value) { note(reg_.WriteInteger(name, value)); }
    void writeText(const char16_t *name, const char16_t *value) { note(reg_.WriteString(name, value)); }
    void writeIfMissing(const char16_t *name, const std::u16string &value)
    {
        if (!reg_.ValueExists(name))
            writeText(name, value.c_str());
    }
    void note(bool ok) { ok_ = ok_ && ok; }
    int answer() const { return ok_ ? 0 : -1; }

private:
    JXRegistryExW &reg_;
    bool ok_ = true;
};
