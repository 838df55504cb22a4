// ZELHTMLConfiguration: loading, resetting and cleaning a configuration's
// configuration store by flag bits, the interactive choice of a file, and
// the load's result dialogs. The configuration's handle is held for the
// whole call, so a free meanwhile waits for its end; the store itself is
// changed under the job lock, so that no job runs on it halfway through a
// change. The call's own dialogs are shown with no lock held.
#include "engine/api/ChooseConfiguration.h"
#include "engine/api/ConfigurationLoad.h"
#include "engine/api/DllError.h"
#include "engine/api/ExportGuard.h"
#include "engine/api/HandleTable.h"
#include "engine/api/Library.h"
#include "engine/api/RegistryOptions.h"
#include "engine/api/zelvalidator.h"
#include "engine/config/CfgStoreW.h"
#include "engine/config/ConfigClass.h"
#include "engine/config/ProgramConfigClass.h"
#include "platform/DialogService.h"
#include "util/TaskDialog.h"

#include <mutex>

namespace {

constexpr char16_t kFunction[] = u"ZELHTMLConfiguration";

using JobLock = std::lock_guard<std::recursive_mutex>;

void showDialog(intptr_t window, const char16_t *title, const char16_t *instruction, unsigned icon)
{
    ShowTaskDialog(window, u"", title, MB_OK | icon | MB_SETFOREGROUND, instruction, nullptr);
}

bool confirmReset(intptr_t window)
{
    return ShowTaskDialog(window,
                          u"Resetting the configuration is a very rare thing to do.\n\nResetting will remove all user "
                          u"defined tags, attributes, programs, and more when you want to create a completely new "
                          u"configuration file from scratch. You'll need to add your own tags, attributes, and more in "
                          u"order to create a new configuration file.\n\nAre you sure that you want to do this?",
                          u"ZEL Tagwarden: Reset Configuration?", MB_YESNO | MB_ICONQUESTION | MB_SETFOREGROUND,
                          u"Are you sure you want to reset the configuration file?", nullptr) == IDYES;
}

// True when every selected reset succeeded.
bool resetStore(ConfigClass &config, int flags)
{
    CfgStoreW &store = *config.cfgStore;
    bool ok = true;
    if (flags & ZELCONFIGRESETEMPTY) {
        try {
            ok = store.Clear(1, true) == 1;
        } catch (...) {
            ok = false;
        }
    }
    if ((flags & ZELCONFIGRESETBUILTINS) && store.ResetToBuiltIns() < 0)
        ok = false;
    config.ResetCachedNumbers();
    return ok;
}

int htmlConfiguration(intptr_t window, int handle, int flags)
{
    HandleHold hold(handle, HANDLE_TYPE_CONFIG);
    auto *config = static_cast<ConfigClass *>(hold.object());
    if (!config)
        return ZELError(-1, kFunction, ZELERR_BAD_HANDLE);
    if (flags & ZELCONFIGDONOTHING)
        return 0;
    if (flags & (ZELCONFIGSAVE | ZELCONFIGSAVEAS))
        return -9;
    std::recursive_mutex &jobLock = programConfig()->jobLock;
    int answer = handle;

    // A failed load has shown what it had to: nothing after it may report
    // success or work on the emptied store.
    if (flags & (ZELCONFIGLOADDEFAULT | ZELCONFIGLOADNEXT)) {
        int loaded = loadConfigurationFile(window, handle, flags);
        if (loaded < 0)
            return loaded;
    }

    if (flags & (ZELCONFIGRESETEMPTY | ZELCONFIGRESETBUILTINS)) {
        bool go = true;
        if (flags & ZELCONFIGCONFIRMRESET) {
            go = confirmReset(window);
            answer = go ? 1 : 0;
        }
        if (go) {
            bool ok = true;
            {
                JobLock lock(jobLock);
                MakeCurrent(*config, window);
                if (flags & ZELCONFIGRESETCARRYOUT)
                    ok = resetStore(*config, flags);
            }
            if ((flags & ZELCONFIGRESETCARRYOUT) && !(flags & ZELCONFIGNORESETDIALOG)) {
                if (ok)
                    showDialog(window, u"ZEL Tagwarden: Configuration Reset", u"The configuration has been reset.",
                               MB_ICONINFORMATION);
                else
                    showDialog(window, u"ZEL Tagwarden: Configuration Not Reset",
                               u"An error occurred while resetting the configuration.", MB_ICONERROR);
            }
        }
    }

    if (flags & ZELCONFIGCLEAN) {
        JobLock lock(jobLock);
        config->EnsureCfgStore(1);
        config->cfgStore->Clean(window);
    }

    if (flags & ZELCONFIGCHOOSEANDLOAD) {
        {
            JobLock lock(jobLock);
            MakeCurrent(*config, window);
            config->ResetCachedNumbers();
        }
        if (ChooseAndLoadConfiguration(window, 1, 1) < 0)
            answer = -5;
    }

    if (flags & ZELCONFIGSHOWLOADERROR)
        showConfigurationLoadDialog(window, false);
    if (flags & ZELCONFIGSHOWLOADSUCCESS)
        showConfigurationLoadDialog(window, true);
    return answer;
}

}

extern "C" {

int32_t ZELHTMLConfiguration(intptr_t window, int32_t handle, int32_t flags)
{
    return guardedExport(kFunction, int32_t(-2), [&] { return htmlConfiguration(window, handle, flags); });
}
}
