#include "platform/RegistryKey.h"

namespace {

std::u16string_view nameOf(const char16_t *name)
{
    return name ? std::u16string_view(name) : std::u16string_view();
}

}

RegistryKey::RegistryKey(RegistryRoot root) : root_(root) {}

RegistryKey::~RegistryKey()
{
    CloseKey();
}

void RegistryKey::SetRootKey(RegistryRoot root)
{
    release();
    root_ = root;
}

std::u16string RegistryKey::normalizedKeyPath(const char16_t *key)
{
    std::u16string path;
    std::u16string_view rest = nameOf(key);
    while (!rest.empty()) {
        size_t cut = rest.find(u'\\');
        std::u16string_view part = rest.substr(0, cut);
        if (!part.empty()) {
            if (!path.empty())
                path += u'\\';
            path += part;
        }
        if (cut == std::u16string_view::npos)
            break;
        rest.remove_prefix(cut + 1);
    }
    return path;
}

std::u16string RegistryKey::sectionOf(const std::u16string &path) const
{
    const char16_t *prefix = rootSectionPrefix(root_);
    return prefix ? prefix + path : std::u16string();
}

bool RegistryKey::OpenKey(const char16_t *key, bool canCreate)
{
    return open(key, canCreate, false);
}

bool RegistryKey::OpenKeyReadOnly(const char16_t *key)
{
    return open(key, false, true);
}

bool RegistryKey::open(const char16_t *key, bool canCreate, bool readOnly)
{
    release();
    auto hive = settingsStore().hive(root_);
    if (!hive)
        return false;
    hive->refreshIfChanged();
    std::u16string path = normalizedKeyPath(key);
    std::u16string section = sectionOf(path);
    // Opening for creation needs the right to write, as on a machine where the
    // user has no rights for the machine's keys.
    if (canCreate && hive->readOnly())
        return false;
    if (canCreate && !path.empty())
        hive->addSection(section);
    else if (!path.empty() && !hive->sectionExists(section, true))
        return false;
    open_ = true;
    writable_ = !readOnly && !hive->readOnly() && (access_ & KEY_SET_VALUE);
    currentPath_ = std::move(path);
    return true;
}

void RegistryKey::release()
{
    open_ = false;
    writable_ = false;
    currentPath_.clear();
}

bool RegistryKey::CloseKey()
{
    release();
    return settingsStore().save();
}

bool RegistryKey::KeyExists(const char16_t *key) const
{
    auto hive = settingsStore().hive(root_);
    if (!hive)
        return false;
    std::u16string path = normalizedKeyPath(key);
    return path.empty() || hive->sectionExists(sectionOf(path), true);
}

bool RegistryKey::DeleteKey(const char16_t *key)
{
    auto hive = settingsStore().hive(root_);
    std::u16string path = normalizedKeyPath(key);
    if (!hive || path.empty())
        return false;
    return hive->eraseSection(sectionOf(path), true);
}

std::vector<std::u16string> RegistryKey::GetKeyNames() const
{
    auto hive = settingsStore().hive(root_);
    if (!hive || !open_)
        return {};
    std::u16string prefix = sectionOf(currentPath_);
    if (!currentPath_.empty())
        prefix += u'\\';
    return hive->subsectionNames(prefix);
}

std::vector<std::u16string> RegistryKey::GetValueNames() const
{
    auto hive = settingsStore().hive(root_);
    if (!hive || !open_)
        return {};
    return hive->valueNames(sectionOf(currentPath_));
}

bool RegistryKey::ValueExists(const char16_t *name) const
{
    auto hive = settingsStore().hive(root_);
    return hive && open_ && hive->valueExists(sectionOf(currentPath_), nameOf(name));
}

bool RegistryKey::DeleteValue(const char16_t *name)
{
    auto hive = settingsStore().hive(root_);
    return hive && open_ && writable_ && hive->remove(sectionOf(currentPath_), nameOf(name));
}

void RegistryKey::RenameValue(const char16_t *oldName, const char16_t *newName)
{
    auto hive = settingsStore().hive(root_);
    if (hive && open_ && writable_)
        hive->rename(sectionOf(currentPath_), nameOf(oldName), nameOf(newName));
}

std::optional<std::u16string> RegistryKey::readValueText(const char16_t *name) const
{
    auto hive = settingsStore().hive(root_);
    if (!hive || !open_)
        return std::nullopt;
    return hive->read(sectionOf(currentPath_), nameOf(name));
}

bool RegistryKey::writeValueText(const char16_t *name, std::u16string_view text)
{
    auto hive = settingsStore().hive(root_);
    return hive && open_ && writable_ && hive->write(sectionOf(currentPath_), nameOf(name), text);
}
