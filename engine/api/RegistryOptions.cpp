#include "engine/api/RegistryOptions.h"

#include "engine/api/CfgStoreW.h"
#include "engine/api/ConfigClass.h"
#include "engine/api/DllError.h"
#include "engine/api/HandleTable.h"
#include "engine/api/Library.h"
#include "engine/api/ProductInfo.h"
#include "engine/api/ProgramConfigClass.h"
#include "engine/api/ProgressForm.h"
#include "platform/DialogService.h"
#include "platform/Exception.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/NumberText.h"
#include "util/AccessControlW.h"
#include "util/FileCopy.h"
#include "util/JXRegistryExW.h"
#include "util/StrStoreW.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace {

void showResult(intptr_t window, const char16_t *title, const char16_t *instruction, unsigned icon)
{
    DialogRequest r = messageBoxRequest(window, u"", title, MB_OK | icon);
    r.kind = DialogRequest::Kind::TaskDialog;
    r.instruction = instruction;
    dialogService().show(r);
}

}

int ConfigClass::ApplyFixedDefaults(int flags)
{
    if (flags & 1) {
        validator.validatorFlags |= 0x8000u;
        general.flags &= ~0x80u;
        validator.validatorFlags2 &= ~0x100000u;
    }
    return 0;
}

CfgStoreW *MakeCurrent(ConfigClass &config, intptr_t parentWindow)
{
    config.EnsureCfgStore(1);
    setCurrentConfiguration(&config, config.cfgStore.get(), parentWindow);
    return config.cfgStore.get();
}

int ProductTitle(StrStoreW &out, int kind)
{
    out.setString(kind == 1 ? kProductTitle : u"");
    return 0;
}

int CompareAttributeNumbers(const CfgStoreW &store, int a, int b)
{
    return recordPosition(&store, 0, a) - recordPosition(&store, 0, b);
}

int CompareValueTypeNumbers(const CfgStoreW &store, int a, int b)
{
    return recordPosition(&store, 1, a) - recordPosition(&store, 1, b);
}

int CompareCategoryNumbers(const CfgStoreW &store, int a, int b)
{
    return recordPosition(&store, 2, a) - recordPosition(&store, 2, b);
}

// A pass holds the configuration's handle, not the handle table: gets and
// sets on other handles go on meanwhile.
int readFromRegistry(int handle)
{
    HandleHold hold(handle, HANDLE_TYPE_CONFIG);
    if (!hold)
        return ZELError(-1, u"ZELReadFromRegistry", ZELERR_BAD_HANDLE);
    return static_cast<ConfigClass *>(hold.object())->ReadFromRegistry() < 0 ? -2 : handle;
}

int writeToRegistry(intptr_t window, int handle, int flags)
{
    int written;
    {
        HandleHold hold(handle, HANDLE_TYPE_CONFIG);
        if (!hold)
            return ZELError(-1, u"ZELWriteToRegistry", ZELERR_BAD_HANDLE);
        written = static_cast<ConfigClass *>(hold.object())->WriteToRegistry();
    }
    if (written < 0) {
        showResult(window, u"ZEL Tagwarden: Error Saving Options To Registry",
                   u"An error occurred saving the options to the registry.", MB_ICONERROR);
        return -2;
    }
    if (flags & 1)
        showResult(window, u"ZEL Tagwarden: Success", u"The options have been successfully saved.", MB_ICONINFORMATION);
    return handle;
}

namespace {

constexpr int W = JXRegistryExW::WriteDefault;
constexpr int X = JXRegistryExW::PathValue;

// The program-wide values and markers: every failed open, read or write
// makes the pass answer -1 but does not stop it.
class Pass {
public:
    explicit Pass(JXRegistryExW &reg) : reg_(reg) {}

    void open(const std::u16string &key) { note(reg_.OpenKey(key.c_str(), true)); }
    void readInt(const char16_t *name, int &value, int options = W) { note(reg_.ReadInteger(name, value, options)); }
    void readText(const char16_t *name, StrStoreW &value, int options = W) { note(reg_.ReadString(name, value, options)); }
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

JXRegistryExW &sharedRegistry()
{
    JXRegistryExW *reg = programConfig() ? programConfig()->registry() : nullptr;
    if (!reg)
        throw Exception(u"WriteToRegistry2(): registry is NULL");
    return *reg;
}

std::u16string inFolder(const StrStoreW &folder, const char16_t *name)
{
    return std::u16string(folder.getString()) + u"/" + name;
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
    std::lock_guard<std::recursive_mutex> settings(programConfig()->settingsLock);
    JXRegistryExW &reg = sharedRegistry();
    Pass pass(reg);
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
        std::u16string path = programConfig()->userDataFolder.getString();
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
    std::lock_guard<std::recursive_mutex> settings(programConfig()->settingsLock);
    JXRegistryExW &reg = sharedRegistry();
    reg.SetRootKey(registryRoot);
    progressWindowPosition(interface.progressLeft, interface.progressTop);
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
    std::lock_guard<std::recursive_mutex> settings(programConfig()->settingsLock);
    JXRegistryExW &reg = sharedRegistry();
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

void InstallUserFiles(const char16_t *sourceFolder, const char16_t *targetFolder, int what, int copyFlags)
{
    auto copy = [&](const char16_t *name) {
        std::u16string source = std::u16string(sourceFolder) + u"/" + name;
        std::u16string target = std::u16string(targetFolder) + u"/" + name;
        CopyFileWithBackup(source.c_str(), target.c_str(), unsigned(copyFlags));
    };
    if (what & 1) {
        for (const char16_t *name :
             {u"cssinsertercfg.txt", u"javascriptinsertercfg.txt", u"phpinsertercfg.txt", u"taginsertercfg.txt"})
            copy(name);
        if (!(what & 2))
            copy(u"userinsertercfg.txt");
    }
    if (what & 4)
        copy(kDefaultConfigurationName);
}

namespace {

void showProgramError(const char16_t *title, const std::u16string &text)
{
    DialogRequest r = messageBoxRequest(applicationWindow().load(), text, title, MB_OK | MB_ICONERROR);
    r.kind = DialogRequest::Kind::TaskDialog;
    r.instruction = u"Error!";
    dialogService().show(r);
}

// Version texts compared part by part at the dots: parts of digits by their
// number, other parts as texts.
int compareVersionTexts(std::u16string_view a, std::u16string_view b)
{
    auto part = [](std::u16string_view &rest) {
        size_t dot = rest.find(u'.');
        std::u16string_view p = rest.substr(0, dot);
        rest = dot == std::u16string_view::npos ? std::u16string_view() : rest.substr(dot + 1);
        return p;
    };
    auto digits = [](std::u16string_view p) {
        return !p.empty() && std::all_of(p.begin(), p.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
    };
    while (!a.empty() || !b.empty()) {
        std::u16string_view x = part(a), y = part(b);
        if (digits(x) && digits(y)) {
            while (x.size() > 1 && x.front() == u'0')
                x.remove_prefix(1);
            while (y.size() > 1 && y.front() == u'0')
                y.remove_prefix(1);
            if (x.size() != y.size())
                return x.size() < y.size() ? -1 : 1;
        }
        if (int c = x.compare(y))
            return c < 0 ? -1 : 1;
    }
    return 0;
}

// An updated installed default configuration reaches a user who has a copy:
// a copy whose version text is lower (or that is no configuration file) is
// replaced and kept as ".bak". An installed file that cannot be read
// replaces nothing.
void refreshDefaultConfiguration(const ProgramConfigClass &program)
{
    std::u16string installed = inFolder(program.installFolder, kDefaultConfigurationName);
    std::u16string copy = inFolder(program.userDataFolder, kDefaultConfigurationName);
    StrStoreW installedVersion, copyVersion;
    if (installed == copy || !fileExists(copy.c_str()) ||
        !CfgStoreW::ReadVersionText(installed.c_str(), installedVersion))
        return;
    if (CfgStoreW::ReadVersionText(copy.c_str(), copyVersion) &&
        compareVersionTexts(installedVersion.getString(), copyVersion.getString()) <= 0)
        return;
    CopyFileWithBackup(installed.c_str(), copy.c_str(), COPY_BACKUP);
}

struct EarlierInstall {
    const char16_t *value;
    const char16_t *version;
};

// Carries the user files of an earlier installation over on the first run.
void carryOverEarlierInstall(Pass &pass, ProgramConfigClass &program)
{
    const bool appData = program.appDataFolder.getStringLength() > 0;
    StrStoreW earlierInstall;
    StrStoreW earlierData;
    for (EarlierInstall e : {EarlierInstall{u"InstallDirV90", u"9.0"}, EarlierInstall{u"InstallDirV80", u"8.0"},
                             EarlierInstall{u"InstallDirV70", u"7.0"}}) {
        pass.readText(e.value, earlierInstall, X);
        if (!earlierInstall.getStringLength())
            continue;
        if (appData) {
            std::u16string folder = program.userDataFolder.getString();
            std::u16string from = u"Bramwick/ZEL Tagwarden Lite/10.0";
            size_t at = folder.find(from);
            if (at != std::u16string::npos) {
                folder.replace(at, from.size(), std::u16string(u"Bramwick/ZEL Tagwarden Lite/") + e.version);
                if (folderExists(folder))
                    earlierData.setString(folder.c_str());
            }
        }
        break;
    }
    if (!earlierInstall.getStringLength()) {
        for (const char16_t *value : {u"InstallDirV65", u"InstallDirV60", u"InstallDirV55"}) {
            pass.readText(value, earlierInstall, X);
            if (earlierInstall.getStringLength())
                break;
        }
    }
    if (!earlierInstall.getStringLength())
        return;
    unsigned flags = COPY_BACKUP | COPY_KEEP_BACKUP | (appData ? unsigned(COPY_ONLY_WHEN_MISSING) : 0u);
    for (const char16_t *name : {u"log.txt", u"userinsertercfg.txt"})
        CopyFileFromOlderFolders(name, program.userDataFolder.getString(), earlierData.getString(),
                                 earlierInstall.getString(), flags);
    if (!earlierData.getStringLength())
        return;
    std::u16string from = std::u16string(earlierData.getString()) + u"/Dictionary";
    std::u16string to = std::u16string(program.userDataFolder.getString()) + u"/Dictionary";
    for (const std::u16string &name : filesWithSuffix(from, u".adu"))
        CopyFileWithBackup((from + u"/" + name).c_str(), (to + u"/" + name).c_str(), flags);
}

}

int ReadMainProgramConfigFromRegistry()
{
    ProgramConfigClass &program = *programConfig();
    std::lock_guard<std::recursive_mutex> settings(program.settingsLock);
    JXRegistryExW *registry = program.registry();
    if (!registry)
        return -1;
    JXRegistryExW &reg = *registry;
    Pass pass(reg);
    reg.Reset(true);
    reg.SetRootKey(HKEY_CURRENT_USER);
    pass.open(kProductKey);

    const int installRead = W | JXRegistryExW::SkipEmptyDefault | X;
    pass.readText(u"InstallDirV100", program.installFolder, installRead);
    if (!program.installFolder.getStringLength())
        pass.readText(u"InstallDir", program.installFolder, installRead);
    if (!program.installFolder.getStringLength()) {
        // A fresh user: the data installed beside the library.
        std::u16string installed = installDataFolder(moduleFolder(reinterpret_cast<const void *>(&ReadMainProgramConfigFromRegistry)));
        program.installFolder.setString(installed.c_str());
    }
    std::u16string install = program.installFolder.getString();
    while (install.size() > 1 && (install.back() == u'/' || install.back() == u'\\'))
        install.pop_back();
    program.installFolder.setString(install.c_str());
    if (!program.userDataAvailable)
        program.userDataFolder = program.installFolder;
    const bool appData = program.appDataFolder.getStringLength() > 0;

    if (install.empty()) {
        showProgramError(u"ZEL Tagwarden: Registry Error",
                         u"An important registry entry cannot be found. ZEL Tagwarden Lite may not run properly. "
                         u"Please reinstall ZEL Tagwarden Lite to try to correct the problem.");
        pass.note(false);
    } else {
        if (AccessControlW *access = accessControl()) {
            access->installFolder = program.installFolder;
            access->userDataFolder = program.userDataFolder;
        }
        bool firstRun = true;
        pass.readFlag(u"FirstTimeAfterInstallDLLV100", firstRun);
        if (firstRun) {
            bool created = createFolders(program.userDataFolder.getString());
            if (!created) {
                showProgramError(u"ZEL Tagwarden: Program Error",
                                 std::u16string(u"A serious error has occurred trying to create the directory \"") +
                                     program.userDataFolder.getString() + u"\". Files cannot be copied.");
            } else if (appData) {
                std::u16string dictionary = inFolder(program.userDataFolder, u"Dictionary");
                if (!createFolders(dictionary.c_str()))
                    showProgramError(u"ZEL Tagwarden: Program Error",
                                     u"A serious error has occurred trying to create the directory \"" + dictionary +
                                         u"\". Dictionary files cannot be copied.");
            }
            if (created)
                carryOverEarlierInstall(pass, program);
            pass.writeInt(u"FirstTimeAfterInstallDLLV100", 0);
            if (created && appData) {
                InstallUserFiles(program.installFolder.getString(), program.userDataFolder.getString(), 13, 4);
                CopyFileWithBackup(inFolder(program.installFolder, u"log.txt").c_str(),
                                   inFolder(program.userDataFolder, u"log.txt").c_str(), COPY_ONLY_WHEN_MISSING);
            }
            pass.writeInt(u"LastUpdateFilesVersion_liteV100", kEngineVersion);
        } else {
            int lastUpdate = 0;
            pass.readInt(u"LastUpdateFilesVersion_liteV100", lastUpdate);
            if (appData && lastUpdate < kEngineVersion) {
                InstallUserFiles(program.installFolder.getString(), program.userDataFolder.getString(), 7, 1);
                pass.writeInt(u"LastUpdateFilesVersion_liteV100", kEngineVersion);
            } else if (appData) {
                refreshDefaultConfiguration(program);
            }
        }
    }

    if (!install.empty()) {
        std::u16string help = inFolder(program.installFolder, u"Documentation") + u"/zelvalidator.chm";
        helpFilePath().setString(help.c_str());
    }
    pass.readText(u"HTMLHelpFileV100", helpFilePath(), installRead);

    if (!install.empty() && !program.portable()) {
        // Where this installation lies: the library itself, and the editor in
        // the bin folder beside the library's folder (prefix/lib, prefix/bin).
        std::u16string library = modulePath(reinterpret_cast<const void *>(&ReadMainProgramConfigFromRegistry));
        std::u16string editor = folderOf(folderOf(library)) + u"/bin/" + kEditorName;
        pass.writeIfMissing(u"ValidatorEngineDLLFullPath", library);
        pass.writeIfMissing(u"ValidatorEngineDLLFullPathV100", library);
        pass.writeIfMissing(u"EditorEXEFullPath", editor);
        pass.writeIfMissing(u"EditorEXEFullPathV100", editor);
    }
    pass.writeIfMissing(u"ValidatorEngineDLL", kLibraryName);
    pass.writeIfMissing(u"ValidatorEngineDLLV100", kLibraryName);
    pass.writeIfMissing(u"EditorEXE", kEditorName);
    pass.writeIfMissing(u"EditorEXEV100", kEditorName);
    pass.writeIfMissing(u"ValidatorEXE", u"vantoria");
    reg.CloseAndSave();
    return pass.answer();
}
