// A configuration's settings passes: which option of the configuration is
// kept under which key and value name of the shared settings store, read,
// noted as read and written back when changed.
#include "engine/config/ConfigClass.h"

#include "engine/config/ProductInfo.h"
#include "engine/config/ProgramConfigClass.h"
#include "engine/config/SettingsPass.h"
#include "platform/Exception.h"
#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "platform/NumberText.h"
#include "util/JXRegistryExW.h"
#include "util/StrStoreExW.h"
#include "util/TipFormPosition.h"

#include <initializer_list>
#include <map>
#include <mutex>
#include <string>

namespace {

constexpr int W = JXRegistryExW::WriteDefault;
constexpr int X = JXRegistryExW::PathValue;

std::u16string subkey(const ConfigClass &c, const char16_t *name)
{
    return std::u16string(c.registryKey.getString()) + u"\\" + name;
}

std::u16string interfaceKeyFor(const ConfigClass &c)
{
    std::u16string key = subkey(c, u"Interface");
    if (c.callerName.getStringLength())
        key += std::u16string(u"\\") + c.callerName.getString();
    return key;
}

// The first existing sound file of a list, else the text stays empty.
void chooseSound(StrStoreW &sound, std::initializer_list<const char16_t *> candidates)
{
    if (sound.getStringLength())
        return;
    for (const char16_t *candidate : candidates) {
        if (fileExists(candidate)) {
            sound.setString(candidate);
            return;
        }
    }
}

JXRegistryExW &sharedRegistry(ProgramConfigClass *program)
{
    JXRegistryExW *reg = program ? program->registry() : nullptr;
    if (!reg)
        throw Exception(u"WriteToRegistry2(): registry is NULL");
    return *reg;
}

// One walk over the values a configuration keeps in the settings serves
// the three passes over them:
// - Read: reads each value, writing the default back where it is missing
//   (path values excepted);
// - Capture (right after a read): notes the text of each value as the
//   configuration took it, also of one the settings do not hold (a path
//   value left out): leaving that alone keeps what another process writes
//   there meanwhile;
// - Write: writes each value whose text differs from the text noted when it
//   was last read or written, so that a save merges only this
//   configuration's own changes into what other processes saved meanwhile.
class StoredValues {
public:
    enum class Mode { Read, Capture, Write };
    using Texts = std::map<std::u16string, std::u16string>;

    StoredValues(JXRegistryExW &reg, Mode mode, const Texts &baseline)
        : reg_(reg), mode_(mode), baseline_(baseline)
    {
    }

    void key(std::u16string path)
    {
        path_ = std::move(path);
        opened_ = false;
        if (mode_ == Mode::Read)
            openKey();
    }
    void integer(const char16_t *name, int &value)
    {
        if (mode_ == Mode::Read) {
            ok_ = reg_.ReadInteger(name, value, W) && ok_;
            return;
        }
        std::u16string text = decimalText(value);
        if (wanted(name, text))
            note(name, std::move(text), mode_ == Mode::Capture || reg_.WriteInteger(name, value));
    }
    void word(const char16_t *name, uint32_t &value)
    {
        int v = int(value);
        integer(name, v);
        value = uint32_t(v);
    }
    // A path value is kept relative to the program in ini mode and never
    // written back when missing.
    void text(const char16_t *name, StrStoreW &value, bool path = false)
    {
        if (mode_ == Mode::Read) {
            ok_ = reg_.ReadString(name, value, path ? X : W) && ok_;
            return;
        }
        std::u16string text(value.getString());
        if (wanted(name, text))
            note(name, std::move(text), mode_ == Mode::Capture || reg_.WriteString(name, value, path ? X : 0));
    }

    bool ok() const { return ok_; }
    // Capture: the texts as read; Write: the texts written.
    Texts &noted() { return noted_; }

private:
    std::u16string keyOf(const char16_t *name) const { return foldedName(path_ + u"\\" + name); }

    void openKey()
    {
        ok_ = reg_.OpenKey(path_.c_str(), true) && ok_;
        opened_ = true;
    }
    bool wanted(const char16_t *name, const std::u16string &text)
    {
        if (mode_ == Mode::Capture)
            return true;
        auto it = baseline_.find(keyOf(name));
        if (it != baseline_.end() && it->second == text)
            return false;
        // Keys are opened as the first value written needs them.
        if (!opened_)
            openKey();
        return true;
    }
    void note(const char16_t *name, std::u16string text, bool done)
    {
        ok_ = ok_ && done;
        if (done)
            noted_[keyOf(name)] = std::move(text);
    }

    JXRegistryExW &reg_;
    const Mode mode_;
    const Texts &baseline_;
    Texts noted_;
    std::u16string path_;
    bool opened_ = false;
    bool ok_ = true;
};

// Every value a configuration keeps in the settings, in the order of its
// keys.
void walkStoredValues(ConfigClass &c, StoredValues &v)
{
    v.key(subkey(c, u"Logging"));
    v.word(u"Flags40", c.log.flags);
    v.text(u"LogFileV100", c.log.logFile, true);

    v.key(subkey(c, u"Tools"));
    v.text(u"DefaultTimeFormat", c.tools.timeFormat);
    v.text(u"DefaultDateFormat", c.tools.dateFormat);
    v.word(u"Flags40", c.tools.flags);
    v.integer(u"ConvertToolFileType", c.tools.lineEndKind);

    v.key(subkey(c, u"General"));
    v.word(u"Flags40", c.general.flags);
    v.text(u"DefaultConfigurationFileNameV100", c.general.defaultConfigurationFile, true);
    v.text(u"OutputViewer", c.general.outputViewer);
    v.text(u"OutputFileV100", c.general.outputFile, true);

    v.key(subkey(c, u"Validator"));
    v.word(u"EntityFlags40", c.validator.entityFlags);
    v.word(u"OutputFlags40", c.validator.outputFlags);
    v.word(u"ValidatorFlags40", c.validator.validatorFlags);
    v.word(u"ValidatorFlags250", c.validator.validatorFlags2);
    v.word(u"ValidatorFlags3", c.validator.validatorFlags3);
    v.text(u"ErrorsOrWarningsSound", c.validator.errorsSound);
    v.text(u"NoErrorsOrWarningsSound", c.validator.noErrorsSound);
    v.integer(u"LineLength", c.validator.lineLength);
    v.integer(u"MaximumErrors", c.validator.maximumErrors);
    v.integer(u"MaximumWarnings", c.validator.maximumWarnings);

    v.key(subkey(c, u"Interface"));
    v.integer(u"ProgressBarLeft", c.interface.progressLeft);
    v.integer(u"ProgressBarTop", c.interface.progressTop);
    v.word(u"TipFlagsDLL", c.interface.tipFlags);
    v.text(u"TipFormPosition", tipFormPosition());
    v.key(interfaceKeyFor(c));
    v.text(u"EngineOptionsFormPosition", c.interface.optionsFormPosition);
}

}

int ConfigClass::ReadFromRegistry()
{
    ProgramConfigClass *program = host_.programConfig();
    std::lock_guard<std::recursive_mutex> settings(program->settingsLock);
    JXRegistryExW &reg = sharedRegistry(program);
    SettingsPass pass(reg);
    reg.Reset(true);
    reg.SetRootKey(HKEY_CURRENT_USER);
    pass.open(kProductKey);
    pass.writeText(u"Version", kProductVersion);
    reg.SetRootKey(registryRoot);
    pass.open(kEarlierProductKey);
    pass.writeText(u"ExternalCapability", u"9");
    pass.writeText(u"Version", kProductVersion);

    StoredValues read(reg, StoredValues::Mode::Read, storedValues);
    walkStoredValues(*this, read);
    pass.note(read.ok());
    if (general.defaultConfigurationFile.getStringLength() == 0) {
        general.ResetConfigurationFileName(1);
    } else if (general.defaultConfigurationFile.getString()[0] == u'\\') {
        std::u16string path = program->userDataFolder.getString();
        path += u"/";
        path += general.defaultConfigurationFile.getString() + 1;
        general.defaultConfigurationFile.setString(path.c_str());
    }
    validator.outputFlags |= 0x1000000u;
    validator.validatorFlags2 &= ~0x10u;
    chooseSound(validator.errorsSound, {u"/usr/share/sounds/freedesktop/stereo/dialog-error.oga",
                                        u"/usr/share/sounds/freedesktop/stereo/suspend-error.oga"});
    chooseSound(validator.noErrorsSound, {u"/usr/share/sounds/freedesktop/stereo/complete.oga",
                                          u"/usr/share/sounds/freedesktop/stereo/dialog-information.oga"});
    ApplyFixedDefaults(1);

    // The options as this configuration took them (the fixed bits, chosen
    // sounds and defaults of missing values included): the next write
    // leaves alone what has not changed since.
    StoredValues held(reg, StoredValues::Mode::Capture, storedValues);
    walkStoredValues(*this, held);
    storedValues = std::move(held.noted());

    // A settings file that cannot be written keeps the options in memory;
    // the settings layer reports that once, and the options still stand.
    reg.CloseAndSave();
    return pass.answer();
}

int ConfigClass::WriteToRegistry()
{
    ProgramConfigClass *program = host_.programConfig();
    std::lock_guard<std::recursive_mutex> settings(program->settingsLock);
    JXRegistryExW &reg = sharedRegistry(program);
    reg.SetRootKey(registryRoot);
    host_.progressWindowPosition(interface.progressLeft, interface.progressTop);
    StoredValues changes(reg, StoredValues::Mode::Write, storedValues);
    walkStoredValues(*this, changes);
    reg.CloseKey();
    bool saved = reg.CloseAndSave();
    if (!saved || !changes.ok())
        return -1;
    for (auto &[key, text] : changes.noted())
        storedValues[key] = std::move(text);
    return 0;
}

int WriteToRegistry2(ConfigClass &config, int flags)
{
    if (!(flags & 1))
        return 0;
    ProgramConfigClass *program = config.host().programConfig();
    std::lock_guard<std::recursive_mutex> settings(program->settingsLock);
    JXRegistryExW &reg = sharedRegistry(program);
    bool ok = true;
    if (flags & 2)
        ok = reg.OpenKey(subkey(config, u"General").c_str(), true);
    ok = reg.WriteString(u"DefaultConfigurationFileNameV100", config.general.defaultConfigurationFile, X) && ok;
    if (flags & 2) {
        reg.CloseKey();
        ok = reg.CloseAndSave() && ok;
    }
    return ok ? 0 : -1;
}

