/*
 * Builds the program object in an order its parts depend on: first the folders and the choice of
 * portable mode, then the settings store, then the objects that use the store. Portable mode is
 * taken from the ini file's presence and dropped again when the store cannot switch to that file.
 * The destructor takes the parts down explicitly and saves the store at the end. The object does
 * not register itself; whoever makes it calls setProgram, and Program() hands that pointer out
 * without owning it.
 */
#include "editor/program/prgclass.h"

#include "editor/program/ProductNames.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/settings/toolsclass.h"
#include "editor/tips/AccessControlW.h"
#include "platform/DialogService.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/TextCase.h"
#include "util/JXRegistryExW.h"

namespace {

prgclass *theProgram = nullptr;

}

ProgramPlaces ProgramPlaces::fromSystem()
{
    return {executableFolder(), userDataHome()};
}

prgclass *Program()
{
    return theProgram;
}

void setProgram(prgclass *program)
{
    theProgram = program;
}

prgclass::prgclass(const ProgramPlaces &places)
{
    programFolder.setString(places.programFolder.c_str());
    // The installed data, found as the engine library finds it. Without
    // one the settings loader lets the program folder stand in, unwritten.
    installFolder.setString(installDataFolder(places.programFolder).c_str());

    std::u16string ini = places.programFolder + u"/" + kOptionsIniName;
    // With an empty program folder the path would point into the root folder, so that case never
    // counts as portable.
    if (!places.programFolder.empty() && fileExists(ini.c_str())) {
        optionsIniPath.setString(ini.c_str());
        programFlags |= PortableMode;
    }

    // In portable mode dataRoot and userDataFolder are the same folder; otherwise the second is a
    // subfolder of the first. When neither branch applies, both stay empty and userDataFolderKnown
    // stays false.
    if (portable()) {
        userDataFolderKnown = true;
        std::u16string data = places.programFolder + u"/" + kPortableUserDataName;
        dataRoot.setString(data.c_str());
        userDataFolder.setString(data.c_str());
    } else if (!appDataSwitchedOff() && !places.dataHome.empty()) {
        userDataFolderKnown = true;
        dataRoot.setString(places.dataHome.c_str());
        std::u16string data = places.dataHome + u"/" + kUserDataSubfolder;
        userDataFolder.setString(data.c_str());
    }

    registry = std::make_unique<JXRegistryExW>(true);
    // Paths stored through the ini file stay relative to the program's own
    // folder, so that a portable installation can move.
    registry->SetDriveText(u"");
    std::u16string folder = places.programFolder + u"/";
    registry->SetFolderText(folder.c_str());
    if (portable()) {
        // An exception counts like a refusal: the user is told and the start goes on without
        // portable mode.
        bool switched = false;
        try {
            switched = registry->SetIniFile(true, optionsIniPath.getString());
        } catch (...) {
        }
        if (!switched) {
            showMessageBox(0,
                           u"Cannot use \"" + std::u16string(optionsIniPath.getString()) +
                               u"\". Is the file read-only?\n\nTurning portable mode off.",
                           u"Error - Turning Portable Mode Off", MB_OK | MB_ICONERROR);
            programFlags &= ~PortableMode;
        }
    }

    state = std::make_unique<volatileclass>();
    tools = std::make_unique<toolsclass>();
    options = std::make_unique<prgconfigclass>();
    commandPumpLock = std::make_unique<std::mutex>();
    accessControl = std::make_unique<editor::AccessControlW>();
    // A borrowed pointer, like the two passed to interfaceSettings below: the store and the state
    // must be made before their users and outlive them.
    accessControl->registry = registry.get();
    interfaceSettings = std::make_unique<interfaceclass>(registry.get(), state.get());
}

prgclass::~prgclass()
{
    // Explicit, because by declaration order the registry and the state would be destroyed before
    // interfaceSettings, which was given pointers to both.
    interfaceSettings.reset();
    options.reset();
    tools.reset();
    accessControl.reset();
    commandPumpLock.reset();
    state.reset();
    if (registry) {
        // An exception leaving a destructor would end the process, so a failed save is dropped.
        try {
            registry->CloseAndSave();
        } catch (...) {
        }
        registry.reset();
    }
}

bool prgclass::appDataSwitchedOff()
{
    // A store of its own, since the constructor calls this before the registry member exists.
    JXRegistryExW probe(false);
    probe.SetRootKey(HKEY_CURRENT_USER);
    if (!probe.OpenKey(kProductKey, true))
        return false;
    StrStoreW value;
    bool read = probe.ValueExists(u"AppDataFolder") && probe.ReadString(u"AppDataFolder", value, 0);
    probe.CloseAndSave();
    // "none" and "NONE" both switch the folder off; a missing, unreadable or empty value does not.
    return read && value.getStringLength() && compareIgnoreCaseW(value.getString(), u"none") == 0;
}
