/*
 * Works out at start-up where the program keeps its files and settings, and later hands out
 * strings that callers need not free. The constructor settles the temporary folder, the program
 * folder, portable mode, the user data folder and last the shared settings object, in that order,
 * since later steps read what earlier ones stored. Returned strings are heap copies kept in two
 * rings, one per character width, that share one lock.
 */
#include "engine/config/ProgramConfigClass.h"

#include "engine/config/ProductInfo.h"
#include "platform/AnsiCodePage.h"
#include "platform/DialogService.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/JXRegistryExW.h"

#include <cstring>

namespace {

const char kEmptyAnsi[1] = {0};
const char16_t kEmptyWide[1] = {0};

void reportMissingTempFolder(const std::u16string &folder)
{
    DialogRequest r;
    r.kind = DialogRequest::Kind::TaskDialog;
    r.title = u"Tagwarden: Temporary Folder Does Not Exist";
    r.icon = DialogRequest::Icon::Error;
    r.instruction = u"The temporary folder \"" + folder + u"\" does not exist.";
    r.text = u"This may cause miscellaneous problems and should be fixed.";
    r.buttons = messageBoxButtons(MB_OK);
    r.defaultButton = IDOK;
    r.style = MB_OK | MB_ICONERROR;
    dialogService().show(r);
}

// The copy is made before the lock is taken, so the lock covers only the slot change. Storing it
// frees the string that held the slot, which ends the life of a pointer given out 1024 copies
// earlier. After slot 1023, next becomes (1023 + 1) % 1024 = 0.
template <class Slot, class Unit>
const Unit *storeInRing(std::recursive_mutex &lock, Slot &ring, unsigned &next, std::unique_ptr<Unit[]> copy)
{
    std::lock_guard<std::recursive_mutex> guard(lock);
    // Taken before the move, which leaves copy null.
    const Unit *answer = copy.get();
    ring[next] = std::move(copy);
    next = (next + 1) % ProgramConfigClass::kRingSlots;
    return answer;
}

std::unique_ptr<char16_t[]> wideCopy(const char16_t *text, size_t n)
{
    auto copy = std::make_unique<char16_t[]>(n + 1);
    std::memcpy(copy.get(), text, n * sizeof(char16_t));
    copy[n] = 0;
    return copy;
}

}

ProgramSetup ProgramSetup::fromSystem(std::thread::id mainThread)
{
    ProgramSetup s;
    s.programFolder = executableFolder();
    s.tempBase = systemTempFolder();
    s.dataHome = userDataHome();
    s.mainThread = mainThread;
    return s;
}

ProgramConfigClass::ProgramConfigClass(const ProgramSetup &setup) : mainThread(setup.mainThread)
{
    // A missing base folder and an empty answer from privateTempFolder both end as an empty text,
    // so one test covers both. Setting up then goes on with an empty tempFolder.
    std::u16string temp = folderExists(setup.tempBase) ? privateTempFolder(setup.tempBase) : std::u16string();
    if (temp.empty())
        reportMissingTempFolder(setup.tempBase);
    tempFolder.setString(temp.c_str());

    programFolder.setString(setup.programFolder.c_str());
    std::u16string ini = setup.programFolder + u"/" + kOptionsIniName;
    // With an empty program folder the ini path would start at the root, so that case never turns
    // portable mode on.
    if (!setup.programFolder.empty() && fileExists(ini.c_str())) {
        optionsIniPath.setString(ini.c_str());
        flags.fetch_or(kPortableFlag);
    }
    chooseUserDataFolder(setup);
    openSettings(setup.messageOwner);
}

// Defined here, where JXRegistryExW is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete the object.
ProgramConfigClass::~ProgramConfigClass() = default;

bool ProgramConfigClass::appDataSwitchedOff()
{
    // Uses a settings object of its own, because registry_ is not made until openSettings, which
    // the constructor calls after this.
    JXRegistryExW probe(false);
    probe.SetRootKey(HKEY_CURRENT_USER);
    if (!probe.OpenKeyReadOnly(kProductKey))
        return false;
    StrStoreW value;
    bool read = probe.ValueExists(u"AppDataFolder") && probe.ReadString(u"AppDataFolder", value, 0);
    probe.CloseKey();
    return read && compareIgnoreCaseW(value.getString(), u"none") == 0;
}

void ProgramConfigClass::openSettings(intptr_t messageOwner)
{
    registry_ = std::make_unique<JXRegistryExW>(true);
    // Paths have no drive letter here: only the program folder is compacted.
    registry_->SetDriveText(u"");
    std::u16string folder = programFolder.getString();
    folder += u"/";
    registry_->SetFolderText(folder.c_str());
    if (!portable())
        return;
    // A false answer and an exception count the same: the user is told, the portable bit alone is
    // cleared, and registry_ is kept.
    bool switched = false;
    try {
        switched = registry_->SetIniFile(true, optionsIniPath.getString());
    } catch (...) {
    }
    if (!switched) {
        showMessageBox(messageOwner,
                       std::u16string(u"Cannot use \"") + optionsIniPath.getString() +
                           u"\". Is the file read-only?\n\nTurning portable mode off.",
                       u"Error - Turning Portable Mode Off", MB_OK | MB_ICONERROR);
        flags.fetch_and(~kPortableFlag);
    }
}

int ProgramConfigClass::FindBrowser(int options)
{
    if (!(options & 1) || browserPath.getStringLength())
        return 0;
    std::unique_ptr<JXRegistryExW> machine;
    try {
        machine = std::make_unique<JXRegistryExW>(false);
    } catch (...) {
        return -2;
    }
    machine->SetRootKey(HKEY_LOCAL_MACHINE);
    // A missing key leaves browserPath empty and still answers 0, so a later call looks again.
    if (machine->OpenKeyReadOnly(u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\IEXPLORE.EXE")) {
        machine->ReadString(u"", browserPath, 0);
        machine->CloseKey();
    }
    return 0;
}

// Portable mode comes first, and the registry switch is then not even read. On the two early
// returns below it, userDataAvailable stays false and both folders stay unset.
void ProgramConfigClass::chooseUserDataFolder(const ProgramSetup &setup)
{
    if (portable()) {
        std::u16string folder = setup.programFolder + u"/PortableUserData";
        userDataAvailable = true;
        appDataFolder.setString(folder.c_str());
        userDataFolder.setString(folder.c_str());
        return;
    }
    if (appDataSwitchedOff())
        return;
    if (setup.dataHome.empty())
        return;
    userDataAvailable = true;
    appDataFolder.setString(setup.dataHome.c_str());
    std::u16string folder = setup.dataHome + u"/" + kUserDataSubfolder;
    userDataFolder.setString(folder.c_str());
}

const char *ProgramConfigClass::ReturnAnsiString(const char16_t *text)
{
    if (!text)
        return nullptr;
    if (!*text)
        return kEmptyAnsi;
    std::string bytes = wideToAnsi(text);
    auto copy = std::make_unique<char[]>(bytes.size() + 1);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    copy[bytes.size()] = 0;
    return storeInRing(ringLock, ansiRing_, ansiNext_, std::move(copy));
}

const char16_t *ProgramConfigClass::ReturnWideString(const char16_t *text)
{
    if (!text)
        return nullptr;
    if (!*text)
        return kEmptyWide;
    return storeInRing(ringLock, wideRing_, wideNext_, wideCopy(text, u16len(text)));
}

const char16_t *ProgramConfigClass::ReturnStrStore(const StrStoreW &text)
{
    if (text.getStringLength() == 0)
        return kEmptyWide;
    return storeInRing(ringLock, wideRing_, wideNext_, wideCopy(text.getString(), text.getStringLength()));
}
