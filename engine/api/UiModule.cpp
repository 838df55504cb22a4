#include "engine/api/UiModule.h"

#include "engine/api/Library.h"
#include "engine/api/RegistryOptions.h"
#include "engine/api/UiLayoutStamp.h"
#include "engine/api/zelvalidator.h"
#include "platform/DialogService.h"
#include "platform/Utf.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

namespace {

class LibraryHost final : public UiHost {
public:
    DialogService &dialogService() override { return ::dialogService(); }
    ProgramConfigClass *programConfig() override { return ::programConfig(); }
    std::atomic<intptr_t> &applicationWindow() override { return ::applicationWindow(); }
    StrStoreExW &tipFormPosition() override { return ::tipFormPosition(); }
    int writeToRegistry(intptr_t window, int handle, int flags) override
    {
        return ::writeToRegistry(window, handle, flags);
    }
    int displayHelp(intptr_t window, int command, const char16_t *topic, int data) override
    {
        return ZELDisplayHelpW(window, command, topic, data);
    }
    int displayMessage(intptr_t window, int message, int flags) override
    {
        return ZELDisplayMessage(window, message, flags);
    }
};

struct ModuleState {
    std::once_flag loadOnce;
    std::atomic<UiModule *> loaded{nullptr};
    std::atomic<UiModule *> linked{nullptr};
    // Written once, inside loadOnce, before anyone may read it.
    std::u16string error;
    std::atomic<bool> failed{false};
};

// Never destroyed: the library's detach work, which runs at exit in no
// fixed order with the statics made after it, still asks for the module.
ModuleState &state()
{
    static ModuleState &s = *new ModuleState;
    return s;
}

// Qt Widgets is in the process when the host linked or loaded it; asking
// with RTLD_NOLOAD maps nothing.
bool qtWidgetsLoaded()
{
    void *qt = dlopen(ZEL_QT_WIDGETS_SONAME, RTLD_LAZY | RTLD_NOLOAD);
    if (!qt)
        return false;
    dlclose(qt);
    return true;
}

std::string moduleFile()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void *>(&qtWidgetsLoaded), &info) || !info.dli_fname)
        return kUiModuleFileName;
    std::string own = info.dli_fname;
    const size_t slash = own.rfind('/');
    return slash == std::string::npos ? kUiModuleFileName : own.substr(0, slash + 1) + kUiModuleFileName;
}

void load(ModuleState &s)
{
    const std::string file = moduleFile();
    // Never unloaded once in use: the dialogs' objects and Qt's hold on its
    // classes outlive any single call.
    void *module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    std::string why;
    if (!module) {
        const char *text = dlerror();
        why = text ? text : "it could not be loaded";
    } else if (auto *open = reinterpret_cast<UiModuleOpen *>(dlsym(module, kUiModuleOpenName))) {
        if (UiModule *ui = open(kUiInterfaceVersion, uiLayoutStamp(), &libraryUiHost())) {
            s.loaded.store(ui);
            return;
        }
        why = "it belongs to another build of the library";
    } else {
        why = "it has no entry point";
    }
    // A module that cannot be used is never asked again: nothing of it stays.
    if (module)
        dlclose(module);
    s.error = u"The dialog module " + utf8ToUtf16(file) + u" could not be used (" + utf8ToUtf16(why) +
              u"), so the library cannot show its dialogs. Reinstall ZEL Tagwarden to restore it.";
    s.failed.store(true);
}

}

UiModule *uiModule()
{
    ModuleState &s = state();
    if (UiModule *ui = loadedUiModule())
        return ui;
    if (!qtWidgetsLoaded())
        return nullptr;
    std::call_once(s.loadOnce, [&s] { load(s); });
    return s.loaded.load();
}

UiModule *loadedUiModule()
{
    ModuleState &s = state();
    if (UiModule *ui = s.linked.load())
        return ui;
    return s.loaded.load();
}

std::u16string uiModuleError()
{
    ModuleState &s = state();
    return s.failed.load() && !s.linked.load() ? s.error : std::u16string();
}

void useLinkedUiModule(UiModule *module)
{
    if (module)
        module->useHost(libraryUiHost());
    state().linked.store(module);
}

UiHost &libraryUiHost()
{
    // Never destroyed, as the module state.
    static LibraryHost &host = *new LibraryHost;
    return host;
}

namespace {

// Where a dialog was asked for and the module is missing or broken: tells
// the user on standard error, through the headless service.
void reportMissingUiModule(intptr_t parentWindow)
{
    const std::u16string error = uiModuleError();
    if (error.empty())
        return;
    HeadlessDialogService headless;
    headless.show(messageBoxRequest(parentWindow, error, u"ZEL Tagwarden: Dialogs Not Available",
                                    MB_OK | MB_ICONERROR));
}

class ModuleDialogService final : public DialogService {
public:
    DialogAnswer show(const DialogRequest &request) override
    {
        DialogAnswer answer;
        if (UiModule *ui = uiModule()) {
            if (ui->showDialog(request, answer))
                return answer;
        } else {
            reportMissingUiModule(request.parentWindow);
        }
        return headless_.show(request);
    }

private:
    HeadlessDialogService headless_;
};

}

bool installUiDialogServiceIfNone()
{
    static ModuleDialogService service;
    return installDialogServiceIfNone(&service);
}
