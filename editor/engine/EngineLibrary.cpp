// Loading and binding the engine library, the editor's one configuration
// handle, and the way out when the engine cannot be used.
#include "editor/engine/EngineCalls.h"
#include "editor/engine/EngineExports.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/ProductNames.h"
#include "editor/program/TSplashForm.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/spell/SpellCheckerOptions.h"
#include "editor/tips/AccessControlW.h"
#include "platform/Exception.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Utf.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/JXTDInfo.h"
#include "util/StrStoreWView.h"
#include "platform/DialogService.h"
#include "util/TaskDialog.h"
#include "util/ui/WindowControl.h"

#include <charconv>
#include <dlfcn.h>
#include <optional>
#include <string>

namespace {

// Where a library name is looked for: as it stands when it holds a "/",
// else beside the program, then in ../lib, then where the installation's
// layout puts it (a library folder such as ../lib/x86_64-linux-gnu).
std::vector<std::u16string> candidatesOf(const StrStoreW &name)
{
    std::u16string n(textView(name));
    if (n.empty())
        return {};
    if (n.find(u'/') != std::u16string::npos)
        return {n};
    std::u16string folder = Program() ? std::u16string(textView(Program()->programFolder)) : executableFolder();
    return {folder + u"/" + n, folder + u"/../lib/" + n, folder + u"/" ZEL_LIBRARY_FROM_PROGRAM "/" + n};
}

#if defined(__SANITIZE_ADDRESS__)
// A library that has loaded its dialog module keeps what the module may
// still call until the process ends; unmapping it would hide those roots
// from the leak checker.
constexpr int kKeepMapped = RTLD_NODELETE;
#else
constexpr int kKeepMapped = 0;
#endif

void *openLibrary(const StrStoreW &name)
{
    for (const std::u16string &path : candidatesOf(name)) {
        if (!fileExists(path.c_str()))
            continue;
        // Lazy binding: the library is linked without undefined symbols,
        // so nothing is left to fail later.
        if (void *module = dlopen(utf16ToUtf8(path).c_str(), RTLD_LAZY | RTLD_LOCAL | kKeepMapped))
            return module;
    }
    return nullptr;
}

// "%.4f" of version / 10000, the same under every locale.
std::u16string versionText(int32_t version)
{
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, double(version) / 10000.0,
                                      std::chars_format::fixed, 4);
    return error == std::errc() ? utf8ToUtf16(std::string(buffer, end)) : std::u16string();
}

void showLoadFailure(QWidget *window, const std::u16string &text, const char16_t *title, const char16_t *instruction)
{
    JXTDInfo info;
    ShowTaskDialog(windowHandleOf(window), text.c_str(), title, MB_OK | MB_ICONERROR, instruction, &info);
}

}

bool volatileclass::engineBound() const
{
    return engineLibrary && Engine().complete();
}

bool volatileclass::engineUsable() const
{
    // Widened: the engine's answer could sit at the end of the range.
    return engineBound() && int64_t(engineVersion) + 50 >= kEditorVersion;
}

int volatileclass::LoadDLL(QWidget *window)
{
    std::optional<WindowControl> cursor;
    if (MainWindow()) {
        cursor.emplace(WindowControl::ScreenCursor, nullptr);
        cursor->setScreenCursor(Qt::WaitCursor);
    }
    SetSplashStatus(u"Loading DLL...", 1);
    if (engineLibrary) {
        dlclose(engineLibrary);
        engineLibrary = nullptr;
    }
    int result = 0;
    engineLibrary = openLibrary(firstLibraryName);
    if (!engineLibrary)
        engineLibrary = openLibrary(secondLibraryName);
    if (!engineLibrary) {
        showLoadFailure(window,
                        u"Cannot load validator DLL (this DLL is required). Reinstalling this software using the setup "
                        u"program may correct the problem.",
                        firstLibraryName.getString(), u"Can't load DLL. Can't continue.");
        result = -1;
    } else {
        SetSplashStatus(u"Initializing DLL pointers...", 0);
        if (InitDLLPointers(engineLibrary) != 0) {
            showLoadFailure(window,
                            u"Cannot initialize DLL pointers. This is usually caused by an older version of \"" +
                                std::u16string(textView(firstLibraryName)) + u"\" or \"" +
                                std::u16string(textView(secondLibraryName)) +
                                u"\" on your system.\n\nPlease try reinstalling and/or upgrading to the latest "
                                u"version so that the DLL is updated.",
                            u"ZEL Tagwarden: DLL Pointer Initialization Error", u"Can't initialize DLL pointers.");
            result = -2;
        }
    }
    if (result == 0) {
        EngineExports &e = Engine();
        engineVersion = int32_t(e.ZELGetInteger3EZ(ZELENGINEVERSION));
        e.ZELSetString3W(ZELEDITORVERSIONTEXT, kEditorVersionText);
        StrStoreW edition(kEditorEdition);
        edition.trim(0);
        e.ZELSetString3W(ZELEDITOREDITIONTEXT, edition.getString());
        if (!engineUsable()) {
            showLoadFailure(window,
                            u"The validator DLL version (" + versionText(engineVersion) +
                                u") is too old for this version of the integrated editor (" + kEditorVersionText +
                                u"). Reinstalling this software using the setup program may correct the problem.",
                            u"ZEL Tagwarden: DLL Version Is Too Old", u"Validator DLL is too old.");
            result = -3;
        }
    }
    if (result == 0) {
        Engine().ZELSetFlag2(ZELGLOBALFLAGS, ZELGLOBALFLAGEDITORBOUND, 1);
        Engine().ZELSetPointer(ZELSPELLOPTIONSCALLBACK, reinterpret_cast<intptr_t>(&SpellCheckerOptions));
    }
    if (result < 0)
        QuitOnFatalError();
    return result;
}

int volatileclass::LoadDLLConfig()
{
    if (!engineBound() && LoadDLL(nullptr) != 0)
        throw Exception(u"volatileclass::LoadDLLConfig(): DLL missing or bad");
    EngineExports &e = Engine();
    if (engineConfigHandle >= 0) {
        e.ZELFreeHandle(engineConfigHandle, 0);
        engineConfigHandle = -1;
    }
    int handle = e.ZELGetNewHandle(ZELNEWCONFIG);
    // Kept at once: the report of a configuration that does not load asks
    // for this handle, and would otherwise make another, and report again.
    engineConfigHandle = handle < 0 ? -1 : handle;
    if (handle < 0)
        return -1;
    e.ZELSetStringW(handle, ZELCFGCALLERNAME, u"ZELEditor");
    e.ZELReadFromRegistry(handle, 0);
    if (e.ZELHTMLConfiguration(0, handle, ZELCONFIGLOADDEFAULT) < 0) {
        ReportEngineCallError(EngineErrorConfigurationFile);
    } else {
        if (prgclass *program = Program()) {
            const char16_t *version = e.ZELGetStringW(handle, ZELCFGVERSION);
            program->accessControl->configurationVersion.setString(version ? version : u"");
        }
        OnConfigurationLoaded(*this, 2);
    }
    return handle;
}

int volatileclass::ConfigHandle()
{
    if (engineConfigHandle >= 0)
        return engineConfigHandle;
    try {
        return LoadDLLConfig();
    } catch (const Exception &) {
        return -1;
    }
}

void volatileclass::QuitOnFatalError()
{
    commandQueue.clear(false, 0);
    QueueCommand(u"-Quit", QueueAtEnd);
    runStateFlags |= FatalQuitBit;
}
