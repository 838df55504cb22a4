// prgclass: the one program object. It decides between registry mode and
// portable mode ("zeloptions.ini" beside the program), finds the program,
// install and user data folders, and owns the settings objects, the
// run-time state, the command-pump lock and the settings store. Made by the
// start-up after the application object, reached through Program() (null
// while there is none), destroyed last: with it the engine library goes.
#pragma once

#include "util/StrStoreW.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class interfaceclass;
class JXRegistryExW;
class prgconfigclass;
class toolsclass;
class volatileclass;
namespace editor {
class AccessControlW;
}

// Where the program object finds itself: taken from the system, or given by
// a test.
struct ProgramPlaces {
    // The running program's folder, without a trailing "/".
    std::u16string programFolder;
    // The per-user application data folder ($XDG_DATA_HOME).
    std::u16string dataHome;

    static ProgramPlaces fromSystem();
};

class prgclass {
public:
    // Program flag bits.
    enum : uint32_t { PortableMode = 0x100 };

    explicit prgclass(const ProgramPlaces &places = ProgramPlaces::fromSystem());
    ~prgclass();
    prgclass(const prgclass &) = delete;
    prgclass &operator=(const prgclass &) = delete;

    bool portable() const { return (programFlags & PortableMode) != 0; }

    std::unique_ptr<interfaceclass> interfaceSettings;
    std::unique_ptr<volatileclass> state;
    std::unique_ptr<prgconfigclass> options;
    std::unique_ptr<toolsclass> tools;
    std::unique_ptr<editor::AccessControlW> accessControl;
    // Taken only with try_lock, by the command pump, against re-entry from
    // nested event loops.
    std::unique_ptr<std::mutex> commandPumpLock;
    std::unique_ptr<JXRegistryExW> registry;
    // Program folder + "/zeloptions.ini" in portable mode, else empty.
    StrStoreW optionsIniPath;
    StrStoreW programFolder;
    // No drive letters here: always empty.
    StrStoreW programDrive;
    // The installed data (share/zel-tagwarden); replaced by InstallDirV100.
    StrStoreW installFolder;
    StrStoreW dataRoot;
    StrStoreW userDataFolder;
    bool userDataFolderKnown = false;
    uint32_t programFlags = 0;

private:
    bool appDataSwitchedOff();
};

// The program object; null while there is none.
prgclass *Program();
void setProgram(prgclass *program);
