/*
 * Creates the process-wide objects on first use, hands them out through accessors and tears them
 * down in a fixed order. The accessors give null before attach and after detach, so callers have
 * to check. The current configuration values live apart from these objects, behind a mutex of
 * their own, and can be used whether or not the library is attached.
 */
#include "engine/api/Library.h"

#include "engine/api/HandleTable.h"
#include "engine/api/ProgressForm.h"
#include "engine/api/RegistryOptions.h"
#include "engine/api/UiModule.h"
#include "engine/config/ProgramConfigClass.h"
#include "platform/DialogService.h"
#include "util/AccessControlW.h"
#include "util/PointerArrayManagerW.h"
#include "util/StrStoreW.h"

#include <memory>
#include <mutex>

namespace {

// Captured while the library is being loaded, on the loading thread.
const std::thread::id theLoadingThread = std::this_thread::get_id();

struct LibraryObjects {
    std::unique_ptr<ProgramConfigClass> program;
    std::unique_ptr<AccessControlW> access;
    std::unique_ptr<PointerArrayManagerW> handles;
};

LibraryObjects objects;
// A second view of objects.program that any thread can read; detach clears it before the owner
// lets the object go.
std::atomic<ProgramConfigClass *> programPointer{nullptr};
std::atomic<bool> attachedOk{false};
std::once_flag attachOnce;
std::mutex detachMutex;

// Constructed at the end of attach, so that it is destroyed before the
// process-wide objects attach brought into being.
struct DetachAtUnload {
    ~DetachAtUnload() { detachLibrary(); }
};

void attach()
{
    // Qt dialogs where the host runs a QApplication on the calling thread;
    // headless answers everywhere else. A service the host installed first
    // stays.
    installUiDialogServiceIfNone();
    // Objects that detach may still use must exist before the detacher.
    dialogService();
    // Called for its side effect: the first call constructs the static string.
    helpFilePath();
    tipFormPosition();
    ProgramSetup setup = ProgramSetup::fromSystem(theLoadingThread);
    setup.messageOwner = applicationWindow().load();
    objects.program = std::make_unique<ProgramConfigClass>(setup);
    objects.access = std::make_unique<AccessControlW>();
    objects.access->setRegistry(objects.program->registry());
    objects.handles = std::make_unique<PointerArrayManagerW>(deleteValidatorClass);
    // From here on programConfig() answers, which is before the registry values are read.
    programPointer.store(objects.program.get());
    ReadMainProgramConfigFromRegistry();
    static DetachAtUnload detacher;
    attachedOk.store(true);
}

}

bool ensureLibraryAttached()
{
    std::call_once(attachOnce, [] {
        try {
            attach();
        } catch (...) {
            // Swallowing the exception lets call_once count the attempt as done, so a failed
            // attach is not tried again and every later call answers false.
            attachedOk.store(false);
        }
    });
    // Both tests count: if reading the registry throws, the program pointer is already set and
    // only attachedOk tells of the failure.
    return attachedOk.load() && programPointer.load();
}

void detachLibrary()
{
    // Detaches run one at a time; a second one finds the pointer null and returns.
    std::lock_guard<std::mutex> guard(detachMutex);
    ProgramConfigClass *program = programPointer.load();
    if (!program)
        return;
    destroyProgressWindow();
    {
        // The inner scope releases handleLock before the program, which owns that mutex, is
        // destroyed below.
        std::lock_guard<std::recursive_mutex> lock(program->handleLock);
        // Comes before the table goes, since the destructor of a job walks the table for results
        // that still point at it.
        freeHandle(0, 1);
        objects.handles.reset();
    }
    programPointer.store(nullptr);
    attachedOk.store(false);
    objects.access.reset();
    objects.program.reset();
}

ProgramConfigClass *programConfig()
{
    return programPointer.load();
}

AccessControlW *accessControl()
{
    return objects.access.get();
}

PointerArrayManagerW *handleTable()
{
    return objects.handles.get();
}

std::thread::id loadingThread()
{
    return theLoadingThread;
}

StrStoreW &helpFilePath()
{
    static StrStoreW path;
    return path;
}

std::atomic<intptr_t> &applicationWindow()
{
    static std::atomic<intptr_t> window{0};
    return window;
}

std::atomic<int> &helpCookie()
{
    static std::atomic<int> cookie{0};
    return cookie;
}

namespace {

struct CurrentState {
    std::mutex lock;
    CurrentConfiguration values;
};

CurrentState &currentState()
{
    static CurrentState state;
    return state;
}

}

CurrentConfiguration currentConfiguration()
{
    CurrentState &state = currentState();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.values;
}

void setCurrentConfiguration(ConfigClass *config, CfgStoreW *store, intptr_t parentWindow)
{
    CurrentState &state = currentState();
    std::lock_guard<std::mutex> guard(state.lock);
    state.values.config = config;
    state.values.store = store;
    if (parentWindow)
        state.values.parentWindow = parentWindow;
}

// Clears a pointer only when it still names the object that is going: if A was made current after
// B, forgetting B leaves A in place. The two pointers are checked separately, and the parent
// window is kept.
void forgetCurrentConfiguration(const ConfigClass *config, const CfgStoreW *store)
{
    CurrentState &state = currentState();
    std::lock_guard<std::mutex> guard(state.lock);
    if (config && state.values.config == config)
        state.values.config = nullptr;
    if (store && state.values.store == store)
        state.values.store = nullptr;
}
