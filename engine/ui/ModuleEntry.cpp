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

#include <type_traits>

namespace {

UiHost *theHost = nullptr;

class HostDialogService final : public DialogService {
public:
    DialogAnswer show(const DialogRequest &request) override { return theHost->dialogService().show(request); }
};

}

ProgramConfigClass *programConfig()
{
    return theHost->programConfig();
}

std::atomic<intptr_t> &applicationWindow()
{
    return theHost->applicationWindow();
}

StrStoreExW &tipFormPosition()
{
    return theHost->tipFormPosition();
}

int writeToRegistry(intptr_t window, int handle, int flags)
{
    return theHost->writeToRegistry(window, handle, flags);
}

int displayHelp(intptr_t window, int id, const char16_t *text, int flags)
{
    return theHost->displayHelp(window, id, text, flags);
}

int displayMessage(intptr_t window, int id, int flags)
{
    return theHost->displayMessage(window, id, flags);
}

extern "C" __attribute__((visibility("default"))) UiModule *
zel_ui_module_open(int interfaceVersion, uint64_t layoutStamp, UiHost *host)
{
    if (interfaceVersion != kUiInterfaceVersion || layoutStamp != uiLayoutStamp() || !host)
        return nullptr;
    if (!theHost) {
        theHost = host;
        // Never destroyed, as the library's service it forwards to.
        installDialogService(new HostDialogService);
    }
    return &qtUiModule();
}

static_assert(std::is_same_v<decltype(zel_ui_module_open), UiModuleOpen>);
