// The registry object's deletions and fixed-buffer text access, used by the
// editor's lists and settings; each works in registry and in ini mode.
#include "util/JXRegistryExW.h"

#include "platform/SettingsFile.h"
#include "util/StrStoreWView.h"

#include <algorithm>
#include <exception>

namespace {

std::u16string_view viewOf(const char16_t *s)
{
    return s ? std::u16string_view(s) : std::u16string_view();
}

void copyCut(char16_t *buffer, int size, std::u16string_view text)
{
    size_t n = std::min(text.size(), size_t(size - 1));
    std::copy_n(text.data(), n, buffer);
    buffer[n] = 0;
}

}

bool JXRegistryExW::DeleteKey(const char16_t *key)
{
    if (flags_ & IniMode)
        return DeleteKeyIni(key);
    try {
        return RegistryKey::DeleteKey(key);
    } catch (const std::exception &) {
        return false;
    }
}

bool JXRegistryExW::DeleteKeyIni(const char16_t *key)
{
    if (!ini_ && iniFileName_.getStringLength())
        ini_ = settingsStore().openIniFile(std::u16string(textView(iniFileName_)));
    if (!ini_)
        return false;
    const char16_t *prefix = rootSectionPrefix(RootKey());
    if (!prefix || (RootKey() != HKEY_CURRENT_USER && RootKey() != HKEY_LOCAL_MACHINE))
        return false;
    std::u16string section = std::u16string(prefix) + std::u16string(viewOf(key));
    try {
        // A file that may not be written keeps the section: that is no
        // deletion.
        if (!ini_->eraseSection(section, false))
            return false;
    } catch (const std::exception &) {
        return false;
    }
    ++pendingChanges_;
    return true;
}

void JXRegistryExW::DeleteKeyIfEmpty(const char16_t *key)
{
    CloseKey();
    if (flags_ & IniMode) {
        if (!ini_ || (RootKey() != HKEY_CURRENT_USER && RootKey() != HKEY_LOCAL_MACHINE))
            return;
        std::u16string section = std::u16string(rootSectionPrefix(RootKey())) + std::u16string(viewOf(key));
        bool empty;
        try {
            empty = ini_->valueNames(section).empty();
        } catch (const std::exception &) {
            ReportIniError(3);
            return;
        }
        if (empty && ini_->sectionExists(section, false)) {
            ini_->eraseSection(section, false);
            ++pendingChanges_;
        }
        return;
    }
    if (!RegistryKey::OpenKeyReadOnly(key))
        return;
    bool empty = RegistryKey::GetValueNames().empty();
    RegistryKey::CloseKey();
    if (empty)
        DeleteKey(key);
}

bool JXRegistryExW::DeleteValue(const char16_t *name)
{
    try {
        if (!(flags_ & IniMode))
            return RegistryKey::DeleteValue(name);
        if (!ini_)
            return false;
        if (ini_->valueExists(section_, viewOf(name))) {
            if (!ini_->remove(section_, viewOf(name)))
                return false;
            ++pendingChanges_;
        }
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

std::vector<std::u16string> JXRegistryExW::GetValueNames() const
{
    if (!(flags_ & IniMode))
        return RegistryKey::GetValueNames();
    return ini_ ? ini_->valueNames(section_) : std::vector<std::u16string>();
}

bool JXRegistryExW::ReadStringBuffer(const char16_t *name, char16_t *buffer, int size, int options)
{
    if (!buffer || size < 1)
        return false;
    buffer[size - 1] = 0;
    auto writeBack = [&] {
        if (!(options & WriteDefault) || ((options & SkipEmptyDefault) && !buffer[0]))
            return true;
        return WriteStringEx(name, buffer, options & PathValue);
    };
    if (!(flags_ & IniMode)) {
        bool missing;
        auto text = readWithMirror(name, missing);
        if (text)
            copyCut(buffer, size, *text);
        return !missing || writeBack();
    }
    requireIni();
    std::optional<std::u16string> text;
    try {
        text = ini_->read(section_, viewOf(name));
    } catch (const std::exception &) {
        ReportIniError(3);
        return false;
    }
    if (!text)
        return writeBack();
    if (options & PathValue) {
        StrStoreW path;
        assignText(path, *text);
        ExpandPath(path);
        copyCut(buffer, size, textView(path));
    } else {
        copyCut(buffer, size, *text);
    }
    return true;
}

bool JXRegistryExW::WriteStringEx(const char16_t *name, const char16_t *text, int options)
{
    if (!(flags_ & IniMode)) {
        try {
            return writeValueText(name, viewOf(text));
        } catch (const std::exception &) {
            return false;
        }
    }
    requireIni();
    return WriteStringIni(name, text ? text : u"", options & PathValue);
}
