// The dialog module file's entry point. The library that opens the module
// hands it the host its dialogs reach the library through; the module keeps
// no process-wide object of its own. Its copy of the dialog-service slot
// points at the library's service, so that the dialogs' own questions go
// where the library's go, and its copy of the tip window's place points at
// the library's. Linked into libzelvalidator_ui.so only: a program that links
// the dialogs' code together with the engine has the library's own instead.
#include "engine/api/UiLayoutStamp.h"
#include "engine/api/UiModule.h"
#include "engine/ui/DialogModule.h"
#include "platform/DialogService.h"
#include "util/TipFormPosition.h"

#include <atomic>
#include <type_traits>

namespace {

class HostDialogService final : public DialogService {
public:
    DialogAnswer show(const DialogRequest &request) override { return dialogHost().dialogService().show(request); }
};

}

extern "C" __attribute__((visibility("default"))) UiModule *
zel_ui_module_open(int interfaceVersion, uint64_t layoutStamp, UiHost *host)
{
    if (interfaceVersion != kUiInterfaceVersion || layoutStamp != uiLayoutStamp() || !host)
        return nullptr;
    UiModule &module = qtUiModule();
    // A library that is unloaded and loaded again, at another address,
    // opens the module again and replaces the host it left behind.
    module.useHost(*host);
    useTipFormPosition(&host->tipFormPosition());
    // Never destroyed, as the library's service it forwards to.
    static std::atomic<bool> serviceInstalled{false};
    if (!serviceInstalled.exchange(true))
        installDialogService(new HostDialogService);
    return &module;
}

static_assert(std::is_same_v<decltype(zel_ui_module_open), UiModuleOpen>);
