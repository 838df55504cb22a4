// The interface between the library and its dialogs. Everything that needs Qt
// Widgets (the options dialog, the progress window, task dialogs, file
// dialogs, message boxes) lives in a module of its own,
// libzelvalidator_ui.so beside libzelvalidator.so, so that a process that
// never shows a dialog (a command-line check, an editor's background
// validation) never maps Qt. The library loads the module with dlopen on the
// first call that could show a dialog, and only in a process that has Qt
// Widgets loaded already: without it no QApplication can run, so the
// headless answers hold and nothing is loaded.
//
// Both sides are built from the same sources in the same build, so C++
// types cross it as they are; the interface number below tells a
// module of another build. The module never owns the library's objects: it
// works on the configurations and texts it is handed, and reaches the
// library's process-wide objects through the UiHost it is opened with.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

class ConfigClass;
class DialogService;
class UiHost;
class ProgramConfigClass;
class StrStoreExW;
class StrStoreW;
class TValOptionsForm;
struct DialogAnswer;
struct DialogRequest;

// Raised with every change of UiModule or UiHost.
constexpr int kUiInterfaceVersion = 2;

// What the module offers. Every call runs on the calling thread; those that
// show a window do so only where a QApplication runs on it.
class UiModule {
public:
    // The library's objects and work the dialogs reach, given before any
    // other call and kept until the next.
    virtual void useHost(UiHost &host) = 0;
    // Whether a QApplication runs on the calling thread (and is not closing
    // down).
    virtual bool canShowDialogs() = 0;
    // Shows the request as a Qt dialog; false (answer untouched) where none
    // can be shown on this thread.
    virtual bool showDialog(const DialogRequest &request, DialogAnswer &answer) = 0;
    // The open dialog for one existing file (util/ui/FileDialogs.h).
    virtual bool askFileToOpen(intptr_t owner, const char16_t *title, const char16_t *filter,
                               const char16_t *defaultSuffix, StrStoreW &fileName) = 0;

    // The progress window (engine/api/ProgressForm.h); the bar is a handle
    // only setProgressValue reads.
    virtual int showProgressWindow(ConfigClass &config, int value) = 0;
    virtual int hideProgressWindow(int value) = 0;
    virtual void destroyProgressWindow() = 0;
    virtual void *progressBar() = 0;
    virtual void setProgressValue(void *bar, int percent) = 0;
    virtual bool progressWindowPosition(int &left, int &top) = 0;

    // The options dialog of one configuration (engine/ui/ValOptionsForm.h),
    // linked to it; freed with deleteOptionsDialog only.
    virtual TValOptionsForm *newOptionsDialog(ConfigClass &config) = 0;
    virtual void deleteOptionsDialog(TValOptionsForm *dialog) = 0;
    // False once the configuration went away while the dialog ran.
    virtual bool optionsDialogHasConfiguration(const TValOptionsForm *dialog) = 0;
    // Runs it modally over the owner window (else the application's window,
    // else the active one) on the start page; answers 1 OK, 2 Cancel, or a
    // negative number with failure set when an exception ended the run.
    virtual int runOptionsDialog(TValOptionsForm *dialog, intptr_t owner, int startPage,
                                 std::u16string &failure) = 0;
    virtual void raiseOptionsDialog(TValOptionsForm *dialog) = 0;
    // The dialog's configuration is being destroyed, on any thread.
    virtual void closeOptionsDialog(TValOptionsForm *dialog) = 0;

protected:
    ~UiModule() = default;
};

// What the library lends the module: its process-wide objects and the
// exports' work the dialogs start.
class UiHost {
public:
    virtual DialogService &dialogService() = 0;
    virtual ProgramConfigClass *programConfig() = 0;
    virtual std::atomic<intptr_t> &applicationWindow() = 0;
    virtual StrStoreExW &tipFormPosition() = 0;
    virtual int writeToRegistry(intptr_t window, int handle, int flags) = 0;
    virtual int displayHelp(intptr_t window, int command, const char16_t *topic, int data) = 0;
    virtual int displayMessage(intptr_t window, int message, int flags) = 0;

protected:
    ~UiHost() = default;
};

// The module's one entry point: its interface for this host, or null when
// the module was built for another interface number or with other type
// layouts (engine/api/UiLayoutStamp.h).
using UiModuleOpen = UiModule *(int interfaceVersion, uint64_t layoutStamp, UiHost *host);
inline constexpr char kUiModuleOpenName[] = "zel_ui_module_open";
inline constexpr char kUiModuleFileName[] = "libzelvalidator_ui.so";

// The module for a call that may show a dialog: one linked into the program
// (useLinkedUiModule), else the loaded one, loaded on first use where Qt
// Widgets is in the process. Null where Qt is not loaded, or the module
// could not be loaded (uiModuleError says why).
UiModule *uiModule();
// The module if it is linked or already loaded; never loads it.
UiModule *loadedUiModule();
// Why the module could not be loaded; empty while nothing went wrong.
std::u16string uiModuleError();
// Programs that link the module's code (the tests) use it in place of the
// file, with the library's host; null goes back to the file.
void useLinkedUiModule(UiModule *module);
// The library's side of UiHost, which every module it uses is given.
UiHost &libraryUiHost();
// Installs the library's dialog service unless a service (a host's or a
// test's) is installed already: Qt dialogs through the module where a
// QApplication runs on the calling thread, headless answers elsewhere; where
// the module is missing or broken each request also says so on standard
// error.
bool installUiDialogServiceIfNone();
