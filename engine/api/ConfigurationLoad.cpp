#include "engine/api/ConfigurationLoad.h"

#include "engine/api/HandleTable.h"
#include "engine/api/Library.h"
#include "engine/api/RegistryOptions.h"
#include "engine/config/CfgStoreW.h"
#include "engine/config/ConfigClass.h"
#include "engine/config/ProductInfo.h"
#include "engine/config/ProgramConfigClass.h"
#include "platform/FileSystem.h"
#include "platform/DialogService.h"
#include "util/StrStoreWView.h"
#include "util/TaskDialog.h"

#include <mutex>

void showConfigurationLoadDialog(intptr_t window, bool loaded)
{
    if (loaded)
        ShowTaskDialog(window, u"", u"ZEL Tagwarden: Success", MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND,
                       u"The configuration was loaded successfully.", nullptr);
    else
        ShowTaskDialog(window, u"", u"ZEL Tagwarden: Error Loading Configuration File",
                       MB_OK | MB_ICONERROR | MB_SETFOREGROUND, u"An error occurred loading the configuration.",
                       nullptr);
}

namespace {

// Runs with the configuration's handle held, not the handle table: the load
// hook may take long, and other handles stay usable meanwhile. The store
// changes under the job lock, so that no run works on it halfway.
int loadHeld(intptr_t window, int handle, int flags)
{
    HandleHold hold(handle, HANDLE_TYPE_CONFIG);
    auto *config = static_cast<ConfigClass *>(hold.object());
    if (!config)
        return -1;
    std::lock_guard<std::recursive_mutex> jobLock(programConfig()->jobLock);
    if (flags & 0x400)
        MakeCurrent(*config, window);
    StrStoreW name = (flags & 0x2000) ? config->general.nextConfigurationFile : config->general.defaultConfigurationFile;
    config->EnsureCfgStore(1);
    CfgStoreW &store = *config->cfgStore;
    int loaded = store.LoadFile(name.getString(), handle);
    // The user's copy of the default configuration is missing when it could
    // not be made (a full disk, a read-only home): the installed one is read
    // in place, so that the user can still check documents.
    if (loaded == -1 && textView(name) == textView(config->general.DefaultFileName(1))) {
        const std::u16string installed =
            std::u16string(textView(programConfig()->installFolder)) + u"/" + kDefaultConfigurationName;
        if (textView(name) != installed && fileExists(installed.c_str()))
            loaded = store.LoadFile(installed.c_str(), handle);
    }
    // File names are case-sensitive here: a next file spelt like the default
    // one in another case is another file, and no reason to offer the
    // default.
    if (loaded == -1 && (flags & 0x1) && textView(name) == textView(config->general.defaultConfigurationFile) &&
        config->CheckFiles(1) > 0)
        loaded = store.LoadFile(config->general.defaultConfigurationFile.getString(), handle);
    if (loaded < 0) {
        MakeCurrent(*config, window);
        return loaded == -1 ? -3 : -2;
    }
    config->ResetCachedNumbers();
    return handle;
}

}

// The dialogs of flag 0x200 come after the job lock is gone.
int loadConfigurationFile(intptr_t window, int handle, int flags)
{
    if (!(flags & (0x1 | 0x2000)))
        return lookupConfig(handle) ? handle : -1;
    const int answer = loadHeld(window, handle, flags);
    if ((flags & 0x200) && answer != -1)
        showConfigurationLoadDialog(window, answer >= 0);
    return answer;
}
