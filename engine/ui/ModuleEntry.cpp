// The dialog module file's entry point, and the library functions its code
// calls, answered by the library that opened it. Linked into
// libzelvalidator_ui.so only: a program that links the dialogs' code
// together with the engine has the real functions instead. The module keeps
// no process-wide object of its own; its copy of the dialog-service slot
// points at the library's service, so that the dialogs' own questions go
// where the library's go.
#include "engine/api/HelpSeams.h"
#include "engine/api/Library.h"
#include "engine/api/RegistryOptions.h"
#include "engine/api/UiLayoutStamp.h"
#include "engine/api/UiModule.h"
#include "engine/ui/DialogModule.h"
#include "platform/DialogService.h"

#include <atomic>
#include <type_traits>

namespace {

// The library that opened the module last. The module outlives any library
// (it is never unloaded), so one that is unloaded and loaded again, at
// another address, must replace the host it left behind.
std::atomic<UiHost *> theHost{nullptr};

class HostDialogService final : public DialogService {
public:
    DialogAnswer show(const DialogRequest &request) override { return theHost.load()->dialogService().show(request); }
};

}

ProgramConfigClass *programConfig()
{
    return theHost.load()->programConfig();
}

std::atomic<intptr_t> &applicationWindow()
{
    return theHost.load()->applicationWindow();
}

StrStoreExW &tipFormPosition()
{
    return theHost.load()->tipFormPosition();
}

int writeToRegistry(intptr_t window, int handle, int flags)
{
    return theHost.load()->writeToRegistry(window, handle, flags);
}

int displayHelp(intptr_t window, int id, const char16_t *text, int flags)
{
    return theHost.load()->displayHelp(window, id, text, flags);
}

int displayMessage(intptr_t window, int id, int flags)
{
    return theHost.load()->displayMessage(window, id, flags);
}

extern "C" __attribute__((visibility("default"))) UiModule *
zel_ui_module_open(int interfaceVersion, uint64_t layoutStamp, UiHost *host)
{
    if (interfaceVersion != kUiInterfaceVersion || layoutStamp != uiLayoutStamp() || !host)
        return nullptr;
    // Never destroyed, as the library's service it forwards to.
    if (!theHost.exchange(host))
        installDialogService(new HostDialogService);
    return &qtUiModule();
}

static_assert(std::is_same_v<decltype(zel_ui_module_open), UiModuleOpen>);
