/*
 * Moves settings between the registry-style store and the library's objects. One part reads or
 * writes a single configuration by handle and tells the user the outcome of a save. The other,
 * ReadMainProgramConfigFromRegistry, sets up the process: it settles the install and user folders
 * first, then copies or refreshes the user's files from them, and last records the help, library
 * and editor paths. The helpers between them copy files, compare versions and show errors. The
 * folder order matters, since each later step builds its paths from the folders settled earlier.
 */
#include "engine/api/RegistryOptions.h"

#include "engine/api/DllError.h"
#include "engine/api/HandleTable.h"
#include "engine/api/Library.h"
#include "engine/api/ProgressForm.h"
#include "engine/config/CfgStoreW.h"
#include "engine/config/ConfigClass.h"
#include "engine/config/ProductInfo.h"
#include "engine/config/ProgramConfigClass.h"
#include "engine/config/SettingsPass.h"
#include "platform/DialogService.h"
#include "platform/Exception.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/NumberText.h"
#include "platform/SystemErrorText.h"
#include "platform/Utf.h"
#include "util/AccessControlW.h"
#include "util/FileCopy.h"
#include "util/JXRegistryExW.h"
#include "util/StrStoreW.h"

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace {

// The message goes into the instruction and the body text stays empty, which is why the request is
// turned into a task dialog after it is built as a message box.
void showResult(intptr_t window, const char16_t *title, const char16_t *instruction, unsigned icon)
{
    DialogRequest r = messageBoxRequest(window, u"", title, MB_OK | icon);
    r.kind = DialogRequest::Kind::TaskDialog;
    r.instruction = instruction;
    dialogService().show(r);
}

}

// The store is created before its pointer is taken, so the current configuration is not registered
// without it. The returned pointer still belongs to the configuration.
CfgStoreW *MakeCurrent(ConfigClass &config, intptr_t parentWindow)
{
    config.EnsureCfgStore(1);
    setCurrentConfiguration(&config, config.cfgStore.get(), parentWindow);
    return config.cfgStore.get();
}

// Only kind 1 has a title; other kinds clear the output. The result is 0 in both cases.
int ProductTitle(StrStoreW &out, int kind)
{
    out.setString(kind == 1 ? kProductTitle : u"");
    return 0;
}

// Orders two record numbers by their position in the table, not by the numbers themselves.
// Positions 3 and 7 give -4, so a comes first; equal positions give 0. The two functions below do
// the same for tables 1 and 2.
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
    // Checks handle and type together, so the cast below is reached only for a configuration.
    // Success answers the handle itself, -1 means a bad handle and -2 a failed read.
    HandleHold hold(handle, HANDLE_TYPE_CONFIG);
    if (!hold)
        return ZELError(-1, u"ZELReadFromRegistry", ZELERR_BAD_HANDLE);
    return static_cast<ConfigClass *>(hold.object())->ReadFromRegistry() < 0 ? -2 : handle;
}

// Answers like readFromRegistry, but also talks to the user: a failed save is shown whatever flags
// says, a successful one only when bit 0 is set.
int writeToRegistry(intptr_t window, int handle, int flags)
{
    // The inner block ends the hold on the handle before a dialog opens. Otherwise the
    // configuration would stay held for as long as the user leaves the message on the screen.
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

// Bits in what choose the files: 1 the inserter files, 2 leaves out the user's own inserter file,
// 4 the default configuration. The first run passes 13, which includes 1 and 4 but not 2, so the
// user's file is installed too. An update passes 7, so that file is not touched. Nothing is
// returned; a caller that needs the outcome has to look for the files.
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
        // Tested only inside the first group: bit 2 without bit 1 has no effect.
        if (!(what & 2))
            copy(u"userinsertercfg.txt");
    }
    if (what & 4)
        copy(kDefaultConfigurationName);
}

namespace {

constexpr int W = JXRegistryExW::WriteDefault;
constexpr int X = JXRegistryExW::PathValue;

// Adds the separator itself, so folders are expected without a trailing one;
// ReadMainProgramConfigFromRegistry strips it from the install folder for this reason.
std::u16string inFolder(const StrStoreW &folder, const char16_t *name)
{
    return std::u16string(folder.getString()) + u"/" + name;
}

// Uses the application window as parent, as the settings are read without a window argument.
void showProgramError(const char16_t *title, const std::u16string &text)
{
    DialogRequest r = messageBoxRequest(applicationWindow().load(), text, title, MB_OK | MB_ICONERROR);
    r.kind = DialogRequest::Kind::TaskDialog;
    r.instruction = u"Error!";
    dialogService().show(r);
}

// One line where no window shows it: this user's files cannot be written
// (a full disk, a read-only home), so the installed default configuration is
// read in place; said once, as the failed saves of the settings that follow
// are the same fault.
void showUserFilesNotice(const std::u16string &what, int error)
{
    // When the system has no text for the error, its number is shown instead, for example "error
    // 28".
    std::u16string reason;
    if (!systemErrorText(error, reason))
        reason = u"error " + decimalText(error);
    DialogRequest r = messageBoxRequest(applicationWindow().load(),
                                        what + u" (" + reason +
                                            u"): the installed default configuration is used in place, and settings "
                                            u"may not be saved.",
                                        u"ZEL Tagwarden: Files Not Written", MB_OK | MB_ICONWARNING);
    r.notice = true;
    dialogService().show(r);
    JXRegistryExW::SaveFailureAlreadyTold();
}

// Version texts compared part by part at the dots: parts of digits by their
// number, other parts as texts.
int compareVersionTexts(std::u16string_view a, std::u16string_view b)
{
    // Cuts off the text up to the first dot and moves rest behind it: "10.2" gives "10" and leaves
    // "2". Without a dot the whole text is taken and rest becomes empty, which lets the loop below
    // end.
    auto part = [](std::u16string_view &rest) {
        size_t dot = rest.find(u'.');
        std::u16string_view p = rest.substr(0, dot);
        rest = dot == std::u16string_view::npos ? std::u16string_view() : rest.substr(dot + 1);
        return p;
    };
    // An empty part does not count as digits, so it is compared as text.
    auto digits = [](std::u16string_view p) {
        return !p.empty() && std::all_of(p.begin(), p.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
    };
    // Runs until both texts are used up. The shorter one then supplies empty parts, which sort
    // before anything else: "9.0" is lower than "9.0.1", and "9" is lower than "9.0".
    while (!a.empty() || !b.empty()) {
        std::u16string_view x = part(a), y = part(b);
        if (digits(x) && digits(y)) {
            // Numbers are compared without converting them, so long digit runs cannot overflow.
            // Without leading zeros the longer number is the larger: "10" against "9" is decided
            // by length, although "1" sorts before "9". The size test keeps a single "0".
            while (x.size() > 1 && x.front() == u'0')
                x.remove_prefix(1);
            while (y.size() > 1 && y.front() == u'0')
                y.remove_prefix(1);
            if (x.size() != y.size())
                return x.size() < y.size() ? -1 : 1;
        }
        // Digit parts that get here have the same length, so text order is also number order.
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
    // Both paths are built from the same file name, so they are equal exactly when the user data
    // folder is the install folder. In that case there is no separate copy to refresh.
    std::u16string installed = inFolder(program.installFolder, kDefaultConfigurationName);
    std::u16string copy = inFolder(program.userDataFolder, kDefaultConfigurationName);
    StrStoreW installedVersion, copyVersion;
    // The order saves work: the installed file's version is read only when a separate copy exists.
    // A user without a copy does not get one here.
    if (installed == copy || !fileExists(copy.c_str()) ||
        !CfgStoreW::ReadVersionText(installed.c_str(), installedVersion))
        return;
    // An equal or newer copy stays. With "10.2" installed, a copy at "10.10" is kept, because 10
    // is greater than 2. If the copy's version cannot be read, the comparison is skipped and the
    // file is replaced.
    if (CfgStoreW::ReadVersionText(copy.c_str(), copyVersion) &&
        compareVersionTexts(installedVersion.getString(), copyVersion.getString()) <= 0)
        return;
    CopyFileWithBackup(installed.c_str(), copy.c_str(), COPY_BACKUP);
}

// Pairs the registry value that holds an earlier install folder with the folder name of that
// version's user data.
struct EarlierInstall {
    const char16_t *value;
    const char16_t *version;
};

// Carries the user files of an earlier installation over on the first run.
void carryOverEarlierInstall(SettingsPass &pass, ProgramConfigClass &program)
{
    const bool appData = program.appDataFolder.getStringLength() > 0;
    StrStoreW earlierInstall;
    StrStoreW earlierData;
    // Newest first: the first version with a recorded install folder wins, and older ones are not
    // looked at.
    for (EarlierInstall e : {EarlierInstall{u"InstallDirV90", u"9.0"}, EarlierInstall{u"InstallDirV80", u"8.0"},
                             EarlierInstall{u"InstallDirV70", u"7.0"}}) {
        pass.readText(e.value, earlierInstall, X);
        if (!earlierInstall.getStringLength())
            continue;
        // The earlier data folder is found by swapping the version in the current path, so a path
        // ending in "10.0" becomes one ending in "9.0". If the path does not contain the expected
        // part or the folder does not exist, earlierData stays empty.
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
        // Leaves the loop even when no data folder was found, so the install folder and the data
        // folder cannot come from different versions.
        break;
    }
    // For these older versions only the install folder is looked up, so their dictionaries are not
    // carried over.
    if (!earlierInstall.getStringLength()) {
        for (const char16_t *value : {u"InstallDirV65", u"InstallDirV60", u"InstallDirV55"}) {
            pass.readText(value, earlierInstall, X);
            if (earlierInstall.getStringLength())
                break;
        }
    }
    if (!earlierInstall.getStringLength())
        return;
    // COPY_ONLY_WHEN_MISSING is added only when there is an application data folder.
    unsigned flags = COPY_BACKUP | COPY_KEEP_BACKUP | (appData ? unsigned(COPY_ONLY_WHEN_MISSING) : 0u);
    for (const char16_t *name : {u"log.txt", u"userinsertercfg.txt"})
        CopyFileFromOlderFolders(name, program.userDataFolder.getString(), earlierData.getString(),
                                 earlierInstall.getString(), flags);
    // earlierData is filled only with an application data folder, and in that case the caller has
    // already tried to create the target Dictionary folder.
    if (!earlierData.getStringLength())
        return;
    std::u16string from = std::u16string(earlierData.getString()) + u"/Dictionary";
    std::u16string to = std::u16string(program.userDataFolder.getString()) + u"/Dictionary";
    for (const std::u16string &name : filesWithSuffix(from, u".adu"))
        CopyFileWithBackup((from + u"/" + name).c_str(), (to + u"/" + name).c_str(), flags);
}

}

// Runs the whole start-up pass in one go and answers -1 without a registry object, otherwise what
// the pass has gathered. Problems with folders or files are shown to the user and do not end the
// function early, so the paths at the end are still recorded.
int ReadMainProgramConfigFromRegistry()
{
    ProgramConfigClass &program = *programConfig();
    // Held until the function returns, dialogs included, so other threads that take this lock wait
    // for the complete set of values. Being recursive, it can be taken again by the same thread.
    std::lock_guard<std::recursive_mutex> settings(program.settingsLock);
    JXRegistryExW *registry = program.registry();
    if (!registry)
        return -1;
    JXRegistryExW &reg = *registry;
    SettingsPass pass(reg);
    // The order counts: the state is reset, the root is chosen, and only then is the product key
    // opened below that root.
    reg.Reset(true);
    reg.SetRootKey(HKEY_CURRENT_USER);
    pass.open(kProductKey);

    const int installRead = W | JXRegistryExW::SkipEmptyDefault | X;
    // The value with the version in its name goes first; the general one is read only when that
    // gave nothing.
    pass.readText(u"InstallDirV100", program.installFolder, installRead);
    if (!program.installFolder.getStringLength())
        pass.readText(u"InstallDir", program.installFolder, installRead);
    if (!program.installFolder.getStringLength()) {
        // A fresh user: the data installed beside the library, or where the
        // installation's layout puts it (a library folder such as
        // lib/x86_64-linux-gnu lies deeper below the prefix).
        const std::u16string library = moduleFolder(reinterpret_cast<const void *>(&ReadMainProgramConfigFromRegistry));
        // The folder beside the library has priority. The path from the installation's layout is
        // taken only if it exists; otherwise the install folder stays empty and the error branch
        // below runs.
        std::u16string installed = installDataFolder(library);
        const std::u16string laidOut = library + u"/" + utf8ToUtf16(ZEL_DATA_FROM_LIBRARY);
        if (installed.empty() && !library.empty() && folderExists(laidOut))
            installed = laidOut;
        program.installFolder.setString(installed.c_str());
    }
    // Strips trailing separators of both kinds, so "/opt/zel//" becomes "/opt/zel" and paths built
    // with inFolder get a single one. The size test keeps the root folder "/" from becoming empty.
    std::u16string install = program.installFolder.getString();
    while (install.size() > 1 && (install.back() == u'/' || install.back() == u'\\'))
        install.pop_back();
    program.installFolder.setString(install.c_str());
    // Has to follow the clean-up above, so that the user folder gets the final form of the path.
    if (!program.userDataAvailable)
        program.userDataFolder = program.installFolder;
    const bool appData = program.appDataFolder.getStringLength() > 0;

    // Without an install folder there is nothing to copy from, so the file steps are skipped. The
    // pass is given false, and the plain names at the end are still written.
    if (install.empty()) {
        showProgramError(u"ZEL Tagwarden: Registry Error",
                         u"An important registry entry cannot be found. ZEL Tagwarden Lite may not run properly. "
                         u"Please reinstall ZEL Tagwarden Lite to try to correct the problem.");
        pass.note(false);
    } else {
        // Copied only now, when both folders have their final values.
        if (AccessControlW *access = accessControl()) {
            access->installFolder = program.installFolder;
            access->userDataFolder = program.userDataFolder;
        }
        // Starts as true, so a user with no stored value is treated as new.
        bool firstRun = true;
        pass.readFlag(u"FirstTimeAfterInstallDLLV100", firstRun);
        if (firstRun) {
            bool created = createFolders(program.userDataFolder.getString());
            // Saved at once, because later calls may overwrite errno before the notice is built.
            const int createError = errno;
            if (!created) {
                showUserFilesNotice(std::u16string(u"The folder \"") + program.userDataFolder.getString() +
                                        u"\" cannot be created",
                                    createError);
            } else if (appData) {
                std::u16string dictionary = inFolder(program.userDataFolder, u"Dictionary");
                if (!createFolders(dictionary.c_str()))
                    showProgramError(u"ZEL Tagwarden: Program Error",
                                     u"A serious error has occurred trying to create the directory \"" + dictionary +
                                         u"\". Dictionary files cannot be copied.");
            }
            // Comes before the installed files are copied. The log.txt copy further down uses
            // COPY_ONLY_WHEN_MISSING, so a log brought over from an earlier version is the one
            // that stays.
            if (created)
                carryOverEarlierInstall(pass, program);
            // From the next start on, the update branch below is taken instead.
            pass.writeInt(u"FirstTimeAfterInstallDLLV100", 0);
            if (created && appData) {
                // Cleared so that the notice below cannot report an error left over from an
                // earlier call.
                errno = 0;
                InstallUserFiles(program.installFolder.getString(), program.userDataFolder.getString(), 13, 4);
                const std::u16string copy = inFolder(program.userDataFolder, kDefaultConfigurationName);
                // InstallUserFiles returns nothing, so a failed copy is recognised by the missing
                // file, and only if there was a source to copy. When errno is still 0, EIO stands
                // in for it.
                if (!fileExists(copy.c_str()) &&
                    fileExists(inFolder(program.installFolder, kDefaultConfigurationName).c_str()))
                    showUserFilesNotice(u"The default configuration cannot be copied into \"" +
                                            std::u16string(program.userDataFolder.getString()) + u"\"",
                                        errno ? errno : EIO);
                CopyFileWithBackup(inFolder(program.installFolder, u"log.txt").c_str(),
                                   inFolder(program.userDataFolder, u"log.txt").c_str(), COPY_ONLY_WHEN_MISSING);
            }
            pass.writeInt(u"LastUpdateFilesVersion_liteV100", kEngineVersion);
        } else {
            // Starts at 0, so a user without the value counts as older than this engine.
            int lastUpdate = 0;
            pass.readInt(u"LastUpdateFilesVersion_liteV100", lastUpdate);
            if (appData && lastUpdate < kEngineVersion) {
                // The stored number is raised afterwards, so this copy runs once for each engine
                // update. With 7 the user's own inserter file is left out.
                InstallUserFiles(program.installFolder.getString(), program.userDataFolder.getString(), 7, 1);
                pass.writeInt(u"LastUpdateFilesVersion_liteV100", kEngineVersion);
            } else if (appData) {
                // The engine is not newer than the last update, yet the installed default
                // configuration may be, so its own version text decides.
                refreshDefaultConfiguration(program);
            }
        }
    }

    if (!install.empty()) {
        // Set before the read below as a starting value, so a stored help path can replace it.
        std::u16string help = inFolder(program.installFolder, u"Documentation") + u"/zelvalidator.chm";
        helpFilePath().setString(help.c_str());
    }
    pass.readText(u"HTMLHelpFileV100", helpFilePath(), installRead);

    // Skipped in portable mode, so the full paths of a portable copy are not recorded.
    if (!install.empty() && !program.portable()) {
        // Where this installation lies: the library itself, and the editor in
        // the bin folder beside the library's folder (prefix/lib, prefix/bin).
        std::u16string library = modulePath(reinterpret_cast<const void *>(&ReadMainProgramConfigFromRegistry));
        // The inner folderOf gives the library's folder and the outer one its parent:
        // "/opt/zel/lib/x.so" leads to "/opt/zel/bin/" followed by the editor's name.
        std::u16string editor = folderOf(folderOf(library)) + u"/bin/" + kEditorName;
        // Values already present stay, so a path recorded earlier survives later starts. Each path
        // is stored under a general name and a versioned one.
        pass.writeIfMissing(u"ValidatorEngineDLLFullPath", library);
        pass.writeIfMissing(u"ValidatorEngineDLLFullPathV100", library);
        pass.writeIfMissing(u"EditorEXEFullPath", editor);
        pass.writeIfMissing(u"EditorEXEFullPathV100", editor);
    }
    // These plain file names do not depend on the install folder, so they are written in portable
    // mode and after the registry error too.
    pass.writeIfMissing(u"ValidatorEngineDLL", kLibraryName);
    pass.writeIfMissing(u"ValidatorEngineDLLV100", kLibraryName);
    pass.writeIfMissing(u"EditorEXE", kEditorName);
    pass.writeIfMissing(u"EditorEXEV100", kEditorName);
    pass.writeIfMissing(u"ValidatorEXE", u"vantoria");
    // Saved while the settings lock is still held and before the pass is asked for its answer.
    reg.CloseAndSave();
    return pass.answer();
}
