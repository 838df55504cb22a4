#include "engine/api/RegistryOptions.h"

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
#include "util/AccessControlW.h"
#include "util/FileCopy.h"
#include "util/JXRegistryExW.h"
#include "util/StrStoreW.h"

#include <initializer_list>
#include <mutex>
#include <string>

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
    CurrentConfiguration &current = currentConfiguration();
    current.store = config.cfgStore.get();
    current.config = &config;
    if (parentWindow)
        current.parentWindow = parentWindow;
    return current.store;
}

int ProductTitle(StrStoreW &out, int kind)
{
    out.setString(kind == 1 ? kProductTitle : u"");
    return 0;
}

int CompareAttributeNumbers(int a, int b)
{
    const CfgStoreW *store = currentConfiguration().store;
    return recordPosition(store, 0, a) - recordPosition(store, 0, b);
}

int CompareValueTypeNumbers(int a, int b)
{
    const CfgStoreW *store = currentConfiguration().store;
    return recordPosition(store, 1, a) - recordPosition(store, 1, b);
}

int CompareCategoryNumbers(int a, int b)
{
    const CfgStoreW *store = currentConfiguration().store;
    return recordPosition(store, 2, a) - recordPosition(store, 2, b);
}

// The passes share the one settings object; the handle lock keeps two threads
// from working it at once.
int readFromRegistry(int handle)
{
    std::lock_guard<std::recursive_mutex> guard(programConfig()->handleLock);
    ConfigClass *config = lookupConfig(handle);
    if (!config)
        return ZELError(-1, u"ZELReadFromRegistry", ZELERR_BAD_HANDLE);
    return config->ReadFromRegistry() < 0 ? -2 : handle;
}

int writeToRegistry(intptr_t window, int handle, int flags)
{
    std::unique_lock<std::recursive_mutex> guard(programConfig()->handleLock);
    ConfigClass *config = lookupConfig(handle);
    if (!config)
        return ZELError(-1, u"ZELWriteToRegistry", ZELERR_BAD_HANDLE);
    int written = config->WriteToRegistry();
    guard.unlock();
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

// One pass over the settings: every failed open, read or write makes it
// answer -1 but does not stop it.
class Pass {
public:
    explicit Pass(JXRegistryExW &reg) : reg_(reg) {}

    void open(const std::u16string &key) { note(reg_.OpenKey(key.c_str(), true)); }
    void readInt(const char16_t *name, int &value, int options = W) { note(reg_.ReadInteger(name, value, options)); }
    void readWord(const char16_t *name, uint32_t &value)
    {
        int v = int(value);
        readInt(name, v);
        value = uint32_t(v);
    }
    void readText(const char16_t *name, StrStoreW &value, int options = W) { note(reg_.ReadString(name, value, options)); }
    void readFlag(const char16_t *name, bool &value) { note(reg_.ReadBool(name, value)); }
    void writeInt(const char16_t *name, int value) { note(reg_.WriteInteger(name, value)); }
    void writeWord(const char16_t *name, uint32_t value) { writeInt(name, int(value)); }
    void writeText(const char16_t *name, const StrStoreW &value, int options = 0)
    {
        note(reg_.WriteString(name, value, options));
    }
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

}

int ConfigClass::ReadFromRegistry()
{
    JXRegistryExW &reg = sharedRegistry();
    Pass pass(reg);
    reg.Reset(true);
    reg.SetRootKey(HKEY_CURRENT_USER);
    pass.open(kProductKey);
    pass.writeText(u"Version", kProductVersion);

    reg.SetRootKey(registryRoot);
    pass.open(subkey(*this, u"Logging"));
    pass.readWord(u"Flags40", log.flags);
    pass.readText(u"LogFileV100", log.logFile, X);
    pass.open(kEarlierProductKey);
    pass.writeText(u"ExternalCapability", u"9");
    pass.writeText(u"Version", kProductVersion);

    pass.open(subkey(*this, u"Tools"));
    pass.readText(u"DefaultTimeFormat", tools.timeFormat);
    pass.readText(u"DefaultDateFormat", tools.dateFormat);
    pass.readWord(u"Flags40", tools.flags);
    pass.readInt(u"ConvertToolFileType", tools.lineEndKind);

    pass.open(subkey(*this, u"General"));
    pass.readWord(u"Flags40", general.flags);
    pass.readText(u"DefaultConfigurationFileNameV100", general.defaultConfigurationFile, X);
    if (general.defaultConfigurationFile.getStringLength() == 0) {
        general.ResetConfigurationFileName(1);
    } else if (general.defaultConfigurationFile.getString()[0] == u'\\') {
        std::u16string path = programConfig()->userDataFolder.getString();
        path += u"/";
        path += general.defaultConfigurationFile.getString() + 1;
        general.defaultConfigurationFile.setString(path.c_str());
    }
    pass.readText(u"OutputViewer", general.outputViewer);
    pass.readText(u"OutputFileV100", general.outputFile, X);

    pass.open(subkey(*this, u"Validator"));
    pass.readWord(u"EntityFlags40", validator.entityFlags);
    pass.readWord(u"OutputFlags40", validator.outputFlags);
    validator.outputFlags |= 0x1000000u;
    pass.readWord(u"ValidatorFlags40", validator.validatorFlags);
    pass.readWord(u"ValidatorFlags250", validator.validatorFlags2);
    validator.validatorFlags2 &= ~0x10u;
    pass.readWord(u"ValidatorFlags3", validator.validatorFlags3);
    pass.readText(u"ErrorsOrWarningsSound", validator.errorsSound);
    pass.readText(u"NoErrorsOrWarningsSound", validator.noErrorsSound);
    chooseSound(validator.errorsSound, {u"/usr/share/sounds/freedesktop/stereo/dialog-error.oga",
                                        u"/usr/share/sounds/freedesktop/stereo/suspend-error.oga"});
    chooseSound(validator.noErrorsSound, {u"/usr/share/sounds/freedesktop/stereo/complete.oga",
                                          u"/usr/share/sounds/freedesktop/stereo/dialog-information.oga"});
    pass.readInt(u"LineLength", validator.lineLength);
    pass.readInt(u"MaximumErrors", validator.maximumErrors);
    pass.readInt(u"MaximumWarnings", validator.maximumWarnings);

    pass.open(subkey(*this, u"Interface"));
    pass.readInt(u"ProgressBarLeft", interface.progressLeft);
    pass.readInt(u"ProgressBarTop", interface.progressTop);
    pass.readWord(u"TipFlagsDLL", interface.tipFlags);
    pass.readText(u"TipFormPosition", tipFormPosition());
    if (callerName.getStringLength()) {
        reg.CloseKey();
        pass.open(interfaceKeyFor(*this));
    }
    pass.readText(u"EngineOptionsFormPosition", interface.optionsFormPosition);

    // A settings file that cannot be written keeps the options in memory;
    // the settings layer reports that once, and the options still stand.
    reg.CloseAndSave();
    ApplyFixedDefaults(1);
    return pass.answer();
}

int ConfigClass::WriteToRegistry()
{
    JXRegistryExW &reg = sharedRegistry();
    Pass pass(reg);
    reg.SetRootKey(registryRoot);
    pass.open(subkey(*this, u"Logging"));
    pass.writeWord(u"Flags40", log.flags);
    pass.writeText(u"LogFileV100", log.logFile, X);

    pass.open(subkey(*this, u"Tools"));
    pass.writeText(u"DefaultTimeFormat", tools.timeFormat);
    pass.writeText(u"DefaultDateFormat", tools.dateFormat);
    pass.writeWord(u"Flags40", tools.flags);
    pass.writeInt(u"ConvertToolFileType", tools.lineEndKind);

    pass.open(subkey(*this, u"General"));
    pass.writeWord(u"Flags40", general.flags);
    pass.note(WriteToRegistry2(*this, 1) == 0);
    pass.writeText(u"OutputViewer", general.outputViewer);
    pass.writeText(u"OutputFileV100", general.outputFile, X);

    pass.open(subkey(*this, u"Validator"));
    pass.writeWord(u"EntityFlags40", validator.entityFlags);
    pass.writeWord(u"OutputFlags40", validator.outputFlags);
    pass.writeWord(u"ValidatorFlags40", validator.validatorFlags);
    pass.writeWord(u"ValidatorFlags250", validator.validatorFlags2);
    pass.writeWord(u"ValidatorFlags3", validator.validatorFlags3);
    pass.writeText(u"ErrorsOrWarningsSound", validator.errorsSound);
    pass.writeText(u"NoErrorsOrWarningsSound", validator.noErrorsSound);
    pass.writeInt(u"LineLength", validator.lineLength);
    pass.writeInt(u"MaximumErrors", validator.maximumErrors);
    pass.writeInt(u"MaximumWarnings", validator.maximumWarnings);

    progressWindowPosition(interface.progressLeft, interface.progressTop);
    pass.open(subkey(*this, u"Interface"));
    pass.writeInt(u"ProgressBarLeft", interface.progressLeft);
    pass.writeInt(u"ProgressBarTop", interface.progressTop);
    pass.writeWord(u"TipFlagsDLL", interface.tipFlags);
    pass.writeText(u"TipFormPosition", tipFormPosition());
    if (callerName.getStringLength()) {
        reg.CloseKey();
        pass.open(interfaceKeyFor(*this));
    }
    pass.writeText(u"EngineOptionsFormPosition", interface.optionsFormPosition);
    reg.CloseKey();
    pass.note(reg.CloseAndSave());
    return pass.answer();
}

int WriteToRegistry2(ConfigClass &config, int flags)
{
    if (!(flags & 1))
        return 0;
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
            }
        }
    }

    if (!install.empty()) {
        std::u16string help = inFolder(program.installFolder, u"Documentation") + u"/zelvalidator.chm";
        helpFilePath().setString(help.c_str());
    }
    pass.readText(u"HTMLHelpFileV100", helpFilePath(), installRead);

    if (!install.empty() && !program.portable()) {
        std::u16string library = install + u"/libzelvalidatorliteV100.so";
        std::u16string editor = install + u"/zel";
        pass.writeIfMissing(u"ValidatorEngineDLLFullPath", library);
        pass.writeIfMissing(u"ValidatorEngineDLLFullPathV100", library);
        pass.writeIfMissing(u"EditorEXEFullPath", editor);
        pass.writeIfMissing(u"EditorEXEFullPathV100", editor);
    }
    pass.writeIfMissing(u"ValidatorEngineDLL", u"libzelvalidatorliteV100.so");
    pass.writeIfMissing(u"ValidatorEngineDLLV100", u"libzelvalidatorliteV100.so");
    pass.writeIfMissing(u"EditorEXE", u"zel");
    pass.writeIfMissing(u"EditorEXEV100", u"zel");
    pass.writeIfMissing(u"ValidatorEXE", u"vantoria");
    reg.CloseAndSave();
    return pass.answer();
}
