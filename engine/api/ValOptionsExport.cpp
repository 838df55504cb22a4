// ZELOpenValidatorOptions: runs a configuration's options dialog modally
// over its owner where a QApplication runs on the calling thread; anywhere
// else it asks the dialog service instead and never blocks. The dialog
// itself lives in the dialog module (engine/api/UiModule.h).
#include "engine/api/DllError.h"
#include "engine/api/ExportGuard.h"
#include "engine/api/HandleTable.h"
#include "engine/api/Library.h"
#include "engine/api/RegistryOptions.h"
#include "engine/api/UiModule.h"
#include "engine/api/zelvalidator.h"
#include "engine/config/ConfigClass.h"
#include "engine/config/ProductInfo.h"
#include "engine/config/ProgramConfigClass.h"
#include "platform/DialogService.h"

#include <mutex>
#include <string>

namespace {

constexpr char16_t kFunction[] = u"ZELOpenValidatorOptions";

std::u16string dialogTitle()
{
    return std::u16string(u"Validator Engine Options - ZEL Tagwarden Lite ") + kProductVersion;
}

// The first of the flag bits 0x2, 0x8, 0x10, ... 0x200 that is set picks the
// page the dialog opens on.
int startPageFor(int flags)
{
    static constexpr int kBits[][2] = {{0x2, 1},   {0x8, 2},    {0x10, 4},   {0x20, 8},
                                       {0x40, 16}, {0x80, 32}, {0x100, 64}, {0x200, 128}};
    for (const auto &b : kBits)
        if (flags & b[0])
            return b[1];
    return 0;
}

// One run of the dialog. The handle stays locked while it runs, so a free
// meanwhile waits for the end; however the run ends, the dialog goes
// first (it saves its place into the configuration), then the lock.
class DialogRun {
public:
    DialogRun(UiModule &ui, ConfigClass &config, int handle)
        : ui_(ui), config_(config), handle_(handle), form_(ui.newOptionsDialog(config))
    {
        // Locked only once the dialog exists: a dialog that could not be
        // made must not leave the handle locked for good.
        lockHandle(handle_, ZELHANDLELOCK);
        config_.optionsDialog = form_;
    }
    ~DialogRun()
    {
        // Without its configuration (the library went away meanwhile) the
        // dialog has nothing left to unlink or unlock.
        ProgramConfigClass *program = programConfig();
        const bool linked = program && ui_.optionsDialogHasConfiguration(form_);
        if (linked) {
            std::lock_guard<std::recursive_mutex> guard(program->handleLock);
            if (config_.optionsDialog == form_)
                config_.optionsDialog = nullptr;
        }
        ui_.deleteOptionsDialog(form_);
        if (linked)
            lockHandle(handle_, ZELHANDLEUNLOCK);
    }
    DialogRun(const DialogRun &) = delete;
    DialogRun &operator=(const DialogRun &) = delete;

    TValOptionsForm *form() { return form_; }

private:
    UiModule &ui_;
    ConfigClass &config_;
    int handle_;
    TValOptionsForm *form_;
};

int openValidatorOptions(intptr_t window, int handle, int flags)
{
    std::unique_lock<std::recursive_mutex> lock(programConfig()->handleLock);
    ConfigClass *config = lookupConfig(handle);
    if (!config)
        return ZELError(-1, kFunction, ZELERR_BAD_HANDLE);
    UiModule *ui = uiModule();
    const bool windows = ui && ui->canShowDialogs();
    if (TValOptionsForm *open = config->optionsDialog) {
        lock.unlock();
        if (windows)
            ui->raiseOptionsDialog(open);
        return 1;
    }
    if (!windows) {
        lock.unlock();
        const std::u16string missing = uiModuleError();
        if (!missing.empty())
            return ReportDllError(-3, kFunction, missing.c_str());
        // Nothing can be edited without the dialog: the answer is Cancel,
        // whatever the service says, so nothing is stored or written.
        dialogService().show(standInRequest(window, dialogTitle()));
        return 2;
    }

    DialogRun run(*ui, *config, handle);
    lock.unlock();
    std::u16string failure;
    const int result = ui->runOptionsDialog(run.form(), window, startPageFor(flags), failure);
    if (result < 0)
        return ReportDllError(-3, kFunction, failure.c_str());
    // The configuration went away with the library while the dialog ran.
    if (!ui->optionsDialogHasConfiguration(run.form()))
        return 2;
    if ((flags & 1) && result == 1 && writeToRegistry(window, handle, 0) < 0)
        return -2;
    return result == 2 ? 2 : 0;
}

}

extern "C" {

int32_t ZELOpenValidatorOptions(intptr_t window, int32_t handle, int32_t flags)
{
    return guardedExport(kFunction, int32_t(-3), [&] { return openValidatorOptions(window, handle, flags); });
}
}
