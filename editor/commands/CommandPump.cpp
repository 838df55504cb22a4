/*
 * Turns the entries of the run-time state's command queue into calls on a CommandHandlers object.
 * ProcessQueuedCommands takes the front entry off the queue and splits off its first word,
 * commandOf looks that word up in kCommands, and a switch calls the matching handler. An entry
 * with no known command goes to openDocuments, which consumes the remaining words. The base
 * handlers reach the window and the program hooks through global accessors, or have empty bodies
 * for a derived class to fill. A file-wide flag keeps a second run from starting inside the first.
 */
#include "editor/commands/CommandPump.h"

#include "editor/engine/EngineCalls.h"
#include "editor/engine/EngineExports.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/ProductNames.h"
#include "editor/program/ProgramHooks.h"
#include "editor/program/WindowHelpers.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"
#include "platform/DialogService.h"
#include "platform/TextCase.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/JXTDInfo.h"
#include "util/PathProcessorW.h"
#include "util/StrStoreWView.h"
#include "util/TaskDialog.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <random>
#include <string>

namespace {

// Re-entry through a nested event loop (a modal dialog a command opened)
// finds this set and returns: commands never run inside each other.
bool pumpRunning = false;

// The tip bits serve twice: they are tested in the interface settings' tipFlags and passed on
// unchanged to showNotice.
constexpr uint32_t kIntegratedBrowserTip = 0x40;
constexpr uint32_t kPhpSyntaxCheckTip = 0x4000;
constexpr uint32_t kUpdateQuestionBit = UpdateQuestionBit;

enum class Command {
    None,
    LinkCheckMessage,
    EngineOptions,
    ConfigurationEditor,
    EditorOptions,
    AddAssociations,
    BringToFront,
    RemoveAssociations,
    Quit,
    FullScreenNotice,
    IntegratedBrowserNotice,
    PhpNotice,
    Pause,
    StartupTips,
    AskForUpdates,
    Updates64,
    Updates67,
    FileTimeChange,
    FileTypesPage,
};

struct CommandName {
    const char16_t *word;
    Command command;
};

// In the order they are compared.
const CommandName kCommands[] = {
    {u"-LinkCheckMessage", Command::LinkCheckMessage},
    {u"-1", Command::EngineOptions},
    {u"-2", Command::ConfigurationEditor},
    {u"-4", Command::EditorOptions},
    {u"-6", Command::AddAssociations},
    {u"-BringToFront", Command::BringToFront},
    {u"-x", Command::RemoveAssociations},
    {u"-Quit", Command::Quit},
    {u"-IFACETIPFLAGFULLSCREEN", Command::FullScreenNotice},
    {u"-IFACETIPFLAGINTEGRATEDBROWSER", Command::IntegratedBrowserNotice},
    {u"-IFACETIPFLAGPHPSYNTAXCHECK", Command::PhpNotice},
    {u"-PAUSE", Command::Pause},
    {u"-ShowStartupTips", Command::StartupTips},
    {u"-CheckForUpdates", Command::AskForUpdates},
    {u"-CheckForUpdates2", Command::Updates64},
    {u"-CheckForUpdates3", Command::Updates67},
    {u"-CheckForFileTimeChange", Command::FileTimeChange},
    {u"-EditorOptionsOpenFileTypesPage", Command::FileTypesPage},
};

// The first matching row wins, and case is ignored. A word found in no row gives None, which the
// pump treats as the start of a document list.
Command commandOf(const StrStoreW &word)
{
    for (const CommandName &c : kCommands) {
        if (c.command == Command::Quit) {
            // Only the first five characters count here, so "-quitNow" quits as well. The other
            // rows need the whole word, which is what keeps "-CheckForUpdates2" apart from
            // "-CheckForUpdates".
            if (compareIgnoreCaseNW(word.getString(), c.word, 5) == 0 && word.getStringLength() >= 5)
                return c.command;
        } else if (compareIgnoreCaseW(word.getString(), c.word) == 0) {
            return c.command;
        }
    }
    return Command::None;
}

void askToCheckForUpdates(CommandHandlers &handlers, volatileclass &state)
{
    JXTDInfo info;
    info.SetFooterWarning(u"If you don't want to be asked this again, then you can disable the option to periodically "
                          u"ask to check for a new version. This option is in the 'Startup' page at 'Options->Editor "
                          u"Options'.",
                          0);
    const std::u16string text = std::u16string(u"We recommend that you check for an update to ") +
                                u"ZEL Tagwarden Lite v" + kEditorShortVersion +
                                u". An Internet connection is required.\n\nDo you want to check for an update (or "
                                u"new version) now? (Recommended)";
    const int answer = ShowTaskDialog(windowHandleOf(handlers.mainWindow()), text.c_str(),
                                      u"ZEL Tagwarden: Check For Updates?", MB_YESNO | MB_ICONQUESTION,
                                      u"Check for updates?", &info);
    // Any answer but IDYES lands in the second branch, which tells the engine only when one is
    // bound.
    if (answer == IDYES)
        handlers.checkForUpdates(96);
    else if (state.engineBound())
        Engine().ZELSetInteger3(ZELUPDATECHECKSTATUS, 16);
    // The question bit is cleared whatever the answer was, so this request counts as dealt with.
    state.runStateFlags &= ~kUpdateQuestionBit;
}

// Opens every word of the entry: none of them is a command, and a switch
// the start left in its command line ("-b5", "-o") names no document.
void openDocuments(CommandHandlers &handlers, StrStoreW word, StrStoreW &rest)
{
    handlers.bringToFront();
    // word is the function's own copy and is overwritten with each next word, while rest is the
    // caller's string and shrinks as words are taken from it. The first word of length zero ends
    // the loop.
    while (word.getStringLength()) {
        if (word.getString()[0] != u'-') {
            // File URLs are turned into paths before the scheme test. What still has a scheme
            // after that is handed on unchanged, and any other name is expanded to a full path.
            PathProcessorW::fileUrlToPath(word);
            if (!PathProcessorW::hasScheme(word.getString()))
                PathProcessorW::expandToFullPath(word);
            handlers.openDocument(word);
        }
        StrStoreW::takeFirstWord(word, rest, 7);
    }
}

}

CommandHandlers::~CommandHandlers() = default;

// The window is looked up on each call and not kept, so a handler never holds a pointer to a
// window that has gone. Callers must expect null.
QWidget *CommandHandlers::mainWindow()
{
    MainWindowLink *link = MainWindow();
    return link ? link->window() : nullptr;
}

void CommandHandlers::bringToFront()
{
    BringFormToFront(mainWindow(), 1);
}

void CommandHandlers::openEngineOptions()
{
    OpenValidatorOptions(nullptr, 1);
}

// With an empty body the command still leaves the queue; it just has no effect unless a derived
// class overrides the handler.
void CommandHandlers::openConfigurationEditor() {}
void CommandHandlers::openEditorOptions(int) {}
void CommandHandlers::addFileAssociations() {}

void CommandHandlers::removeFileAssociations()
{
    programHooks().removeFileAssociations(mainWindow(), 0);
}

void CommandHandlers::showNotice(uint32_t) {}
void CommandHandlers::showStartupTips() {}
void CommandHandlers::checkForUpdates(int) {}
void CommandHandlers::checkFilesChangedOnDisk(int) {}
void CommandHandlers::openDocument(const StrStoreW &) {}

void CommandHandlers::closeMainWindow()
{
    // QWidget::close only asks: the window's close event may refuse. The result is not passed on,
    // and the pump stops after this call either way.
    if (QWidget *window = mainWindow())
        window->close();
}

void ProcessQueuedCommands(CommandHandlers &handlers)
{
    prgclass *program = Program();
    // The program is tested first because its state is read next. A nested call returns here,
    // before the release object exists, and so leaves the outer run's flag set.
    if (!program || pumpRunning)
        return;
    volatileclass &state = *program->state;
    if (!state.commandQueue.getCount())
        return;
    pumpRunning = true;
    // Clears the flag on every way out, an exception included; if it stayed set, no later call
    // would run a command.
    struct Release {
        ~Release() { pumpRunning = false; }
    } release;
    // QPointer turns null if a command destroys the window that was active, so giving the focus
    // back cannot touch a deleted widget. Without a QApplication there is no active window to ask
    // for.
    QPointer<QWidget> foreground = qobject_cast<QApplication *>(QCoreApplication::instance())
                                       ? QApplication::activeWindow()
                                       : nullptr;
    auto giveForegroundBack = [&foreground] {
        if (foreground)
            foreground->activateWindow();
    };
    bool stop = false;
    // The count is read again on each pass, so commands queued by a running handler are handled in
    // this same run.
    while (state.commandQueue.getCount() && !stop) {
        // Text and mark are both read before the entry is deleted, since index 0 then belongs to
        // the next entry. Deleting before running also means that a nested event loop no longer
        // finds this command in the queue.
        StrStoreW rest(state.commandQueue.getString(0));
        const bool fromAnotherStart = state.commandQueue.getData(0, 0) == 1;
        state.commandQueue.deleteAt(0, true);
        if (!rest.getStringLength())
            continue;
        StrStoreW word;
        // For "a.html b.html" word becomes "a.html" and rest keeps "b.html". Only openDocuments
        // uses rest: in "-1 a.html" the options open and the name is dropped.
        StrStoreW::takeFirstWord(word, rest, 7);
        if (!word.getStringLength())
            continue;
        switch (commandOf(word)) {
        // Known but without action. Lacking its own row and case, the word would reach
        // openDocuments, which brings the window to the front.
        case Command::LinkCheckMessage: break;
        case Command::EngineOptions:
            handlers.bringToFront();
            handlers.openEngineOptions();
            giveForegroundBack();
            break;
        case Command::ConfigurationEditor:
            handlers.bringToFront();
            handlers.openConfigurationEditor();
            giveForegroundBack();
            break;
        case Command::EditorOptions:
            handlers.bringToFront();
            handlers.openEditorOptions(0);
            giveForegroundBack();
            break;
        case Command::AddAssociations: handlers.addFileAssociations(); break;
        case Command::BringToFront: handlers.bringToFront(); break;
        case Command::RemoveAssociations: handlers.removeFileAssociations(); break;
        case Command::Quit:
            // Entries behind this one stay in the queue, as they do after "-PAUSE".
            stop = true;
            if (fromAnotherStart) {
                handlers.closeMainWindow();
            } else {
                // The program's own "-Quit" closes nothing here; it only sets two bits in the
                // run-state flags.
                state.runStateFlags |= QuitSignalBit | QuietStartBit;
            }
            break;
        case Command::FullScreenNotice: handlers.showNotice(0x20); break;
        case Command::IntegratedBrowserNotice: {
            static std::minstd_rand dice;
            dice.seed(std::random_device{}());
            // The draw is made only when the tip bit is set, and then picks either notice about
            // half the time. With the bit clear it is always 0x100.
            const bool browser = (program->interfaceSettings->tipFlags & kIntegratedBrowserTip) && dice() % 2 == 0;
            handlers.showNotice(browser ? kIntegratedBrowserTip : 0x100);
            break;
        }
        case Command::PhpNotice:
            if (program->interfaceSettings->tipFlags & kPhpSyntaxCheckTip)
                handlers.showNotice(kPhpSyntaxCheckTip);
            break;
        case Command::Pause: stop = true; break;
        case Command::StartupTips: handlers.showStartupTips(); break;
        case Command::AskForUpdates: askToCheckForUpdates(handlers, state); break;
        case Command::Updates64: handlers.checkForUpdates(64); break;
        case Command::Updates67: handlers.checkForUpdates(67); break;
        case Command::FileTimeChange: handlers.checkFilesChangedOnDisk(4); break;
        case Command::FileTypesPage: handlers.openEditorOptions(1); break;
        case Command::None: openDocuments(handlers, word, rest); break;
        }
    }
}
