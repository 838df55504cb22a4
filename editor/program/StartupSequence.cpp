/*
 * Brings the editor from its command line to a running event loop and takes it down again.
 * RunEditor sets up the application, reads the few flags needed early and lets StartupSequence
 * decide whether this process goes on. Only then is the main window made and shown. Both the early
 * ends and a caught exception pass through the same teardown, and the exit code tells which way
 * the start went.
 */
#include "editor/program/StartupSequence.h"

#include "editor/commands/CommandQueue.h"
#include "editor/commands/InstanceHandOver.h"
#include "editor/dialogs/Presenter.h"
#include "editor/engine/EngineCalls.h"
#include "editor/program/EditorApplication.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/ProductNames.h"
#include "editor/program/ProgramHooks.h"
#include "editor/program/TSplashForm.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/EditorSettings.h"
#include "editor/settings/interfaceclass.h"
#include "platform/SecretStore.h"
#include "platform/Utf.h"
#include "platform/qt/KeychainSecretStore.h"
#include "util/EditorText.h"
#include "util/JXRegistryExW.h"
#include "util/JXTDInfo.h"
#include "platform/DialogService.h"
#include "util/TaskDialog.h"

#include <QIcon>

#include <memory>
#include <string>
#include <vector>

// The window icon lives in the editor's static library: nothing would pull
// it in without a call.
static void loadEditorPictures()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this function stands outside
    // the unnamed one below.
    Q_INIT_RESOURCE(editor);
}

namespace {

constexpr uint32_t kAskBeforeAnotherInstance = 0x10000000;

// The text search is a cheap first test. After it, "-b" and then "-b0" to "-b9" are tried as whole
// words, so "-b3" is found on the fourth digit.
bool isBatchSwitch(const StrStoreW &line)
{
    if (line.findText(u"-b", 4) < 0)
        return false;
    if (containsWord(line.getString(), u"-b"))
        return true;
    char16_t word[] = u"-b0";
    for (char16_t d = u'0'; d <= u'9'; ++d) {
        word[2] = d;
        if (containsWord(line.getString(), word))
            return true;
    }
    return false;
}

bool askRunAnotherInstance()
{
    JXTDInfo info;
    info.SetFooterWarning(u"This question can be disabled in the 'Startup' page at 'Options->Editor Options'.", 0);
    int answer = ShowTaskDialog(
        0,
        u"Another instance of ZEL Tagwarden is already running.\n\nNote that running another instance is not "
        u"recommended due to potential conflicts among running instances when changing program options and/or "
        u"disabling/enabling flags.\n\nDo you still want to run another instance?",
        u"Tagwarden: Run Another Instance?", MB_YESNO | MB_ICONQUESTION, u"Run another instance?", &info);
    // Only No refuses; a dialog that ends with another answer counts as consent.
    return answer != IDNO;
}

void applicationIcon()
{
    loadEditorPictures();
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(kDesktopName));
    if (icon.isNull())
        icon = QIcon(QStringLiteral(":/icons/zel-tagwarden.svg"));
    QApplication::setWindowIcon(icon);
}

}

// Runs before LoadEditorSettings because StartupSequence needs flags2V45 for its question about
// another instance. A value that is not stored leaves the word in memory unchanged.
void ReadEarlyFlags(prgclass &program)
{
    JXRegistryExW &reg = *program.registry;
    reg.SetDefaultUserMirror(true);
    reg.SetRootKey(HKEY_CURRENT_USER);
    std::u16string key = std::u16string(kProductKey) + u"\\Editor\\Interface";
    if (reg.OpenKey(key.c_str(), true)) {
        for (auto [name, word] : {std::pair{u"Flags2V45", &program.interfaceSettings->flags2V45},
                                  std::pair{u"Flags5", &program.interfaceSettings->flags5}}) {
            if (!reg.ValueExists(name))
                continue;
            // The word goes through an int and back without losing bits: 0x80000000 becomes
            // negative and returns as 0x80000000.
            int value = int(*word);
            reg.ReadInteger(name, value, 0);
            *word = uint32_t(value);
        }
    }
    reg.CloseKey();
    reg.CloseAndSave();
}

int StartupSequence(prgclass &program, const StrStoreW &commandLine, bool &stop)
{
    // Set first, so that each early return ends the run; only the last lines clear it. The codes
    // are 7 when a running instance took the command, 10 for an open options dialog, 6 when
    // command line processing ends the start, and 1 when the settings cannot be loaded.
    stop = true;
    volatileclass &state = *program.state;
    // With a command line the question is not asked: the text goes straight to the other instance.
    // When sending fails, the start goes on here as a further instance.
    if (FindCommandWindow()) {
        if (commandLine.getStringLength()) {
            if (SendCommandToInstance(commandLine.getString()))
                return 7;
        } else if (program.interfaceSettings->flags2V45 & kAskBeforeAnotherInstance) {
            if (!askRunAnotherInstance()) {
                if (SendCommandToInstance(u""))
                    return 7;
            } else {
                // RunEditor held the splash back because another instance was found, so it is
                // shown once the user agrees.
                ShowSplash();
            }
        } else if (SendCommandToInstance(u"")) {
            return 7;
        }
    }
    if (EngineOptionsDialogOpenInInstance()) {
        JXTDInfo info;
        ShowTaskDialog(0, u"Before running ZEL Tagwarden Lite, both the options dialog box and Configuration Editor "
                          u"must be closed.",
                       u"Tagwarden: Close Window First", MB_OK | MB_ICONINFORMATION, u"Please close window.", &info);
        return 10;
    }
    if (state.startedWithCommandLine && !ProcessCommandLine(nullptr, commandLine))
        return 6;
    SetSplashStatus(u"Reading registry...", 0);
    if (!LoadEditorSettings(program))
        return 1;
    ++state.programRuns;
    // The event loop is not running yet; repaint draws at once, where update would wait for it.
    if (TSplashForm *splash = SplashForm())
        splash->repaint();
    stop = false;
    return 0;
}

void PostStartupSetup(prgclass &program)
{
    // The window factory must have called setMainWindow by now, or the whole set-up is skipped.
    MainWindowLink *link = MainWindow();
    if (!link)
        return;
    QWidget *form = link->window();
    new TZELEditorMessageWindow(form);
    programHooks().afterMainWindowBuilt(form, program.state->hasRunState(FirstRunBit));
}

int RunEditor(int argc, char **argv, MainWindowFactory makeMainWindow)
{
    EditorApplication app(argc, argv);
    // No application display name: Qt would append it to every window's
    // title, and the dialogs' titles are the editor's own.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopName));
    // Otherwise closing the last visible window, even a dialog during the start, could end the
    // application by itself.
    QApplication::setQuitOnLastWindowClosed(false);
    applicationIcon();
    installPresenterFromEnvironment();
    // Static, because installSecretStore is given its address and the object must outlast this
    // function's locals.
    static KeychainSecretStore keychain(QString::fromLatin1(kSecretService));
    installSecretStore(&keychain);

    std::vector<std::u16string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(utf8ToUtf16(argv[i]));
    StrStoreW commandLine = joinCommandLine(arguments);

    // An exception anywhere in the start is shown and ends it; what was
    // made is taken down in order below.
    int exitCode = 1;
    // Declared outside the try block so that the teardown can reach them, and after app so that
    // the window goes before the application object.
    std::unique_ptr<prgclass> program;
    std::unique_ptr<QWidget> form;
    try {
        program = std::make_unique<prgclass>();
        setProgram(program.get());
        volatileclass &state = *program->state;

        if (containsWord(commandLine.getString(), u"-quietstart")) {
            commandLine.removeSwitch(u"-quietstart");
            state.runStateFlags |= QuietStartBit;
        }
        ReadEarlyFlags(*program);
        if (!FindCommandWindow())
            ShowSplash();
        // A batch switch sets the quiet bit only after startedWithCommandLine is true, so
        // StartupSequence still processes its command line.
        if (commandLine.getStringLength() && !state.hasRunState(QuietStartBit)) {
            state.startedWithCommandLine = true;
            if (isBatchSwitch(commandLine))
                state.runStateFlags |= QuietStartBit;
        }

        bool stop = true;
        exitCode = StartupSequence(*program, commandLine, stop);
        if (!stop) {
            SetSplashStatus(u"Creating main editor form...", 0);
            OnConfigurationLoaded(state, 1);
            form = makeMainWindow();
            PostStartupSetup(*program);
            SetSplashStatus(u"Running...", 0);
            form->show();
            QApplication::exec();
        }
    } catch (...) {
        ShowCurrentException();
        exitCode = 1;
    }
    DestroySplash();
    // Cleared before the object is deleted, so that code testing Program(), as ExitSequence does,
    // finds null instead of a dangling pointer.
    setProgram(nullptr);
    program.reset();
    form.reset();
    return exitCode;
}
