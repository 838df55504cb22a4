#include "util/RegistryFunctions.h"

#include "platform/RegistryKey.h"

bool DeleteRegistryKey(RegistryRoot root, const char16_t *key)
{
    RegistryKey reg(root);
    if (!reg.OpenKeyReadOnly(key))
        return true;
    const bool hasSubkeys = !reg.GetKeyNames().empty();
    reg.CloseKey();
    if (hasSubkeys)
        return false;
    if (!reg.DeleteKey(key))
        return false;
    return reg.CloseKey();
}

std::optional<std::u16string> ReadRegistryValue(const char16_t *name, const char16_t *defaultText, RegistryRoot root,
                                                const char16_t *key, bool create)
{
    if (!name)
        return std::nullopt;
    {
        RegistryKey reg(root);
        if (reg.OpenKeyReadOnly(key))
            if (std::optional<std::u16string> text = reg.readValueText(name))
                return text;
    }
    if (!create || !WriteRegistryString(name, defaultText ? defaultText : u"", root, key))
        return std::nullopt;
    RegistryKey reg(root);
    return reg.OpenKeyReadOnly(key) ? reg.readValueText(name) : std::nullopt;
}

bool ReadRegistryString(const char16_t *name, StrStoreW &value, bool create, RegistryRoot root, const char16_t *key)
{
    std::optional<std::u16string> text = ReadRegistryValue(name, value.getString(), root, key, create);
    if (!text)
        return false;
    value.setStringAndStringLength(text->c_str(), int(text->size()));
    return true;
}

bool WriteRegistryString(const char16_t *name, const char16_t *text, RegistryRoot root, const char16_t *key)
{
    RegistryKey reg(root);
    reg.SetAccess(KEY_WRITE | KEY_QUERY_VALUE);
    if (!reg.OpenKey(key, true))
        return false;
    bool ok = !name || !text || reg.writeValueText(name, text);
    return reg.CloseKey() && ok;
}
