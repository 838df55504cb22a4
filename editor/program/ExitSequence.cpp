/*
 * Runs the end of the program in two phases. While documents are being closed the exit can still
 * be refused; once they are closed, state.exiting is set and the remaining steps run without
 * another chance to cancel. The later steps first gather values from the windows into the settings
 * objects, then write them out. A quit signal takes a shorter way that discards unsaved changes.
 */
#include "editor/program/ExitSequence.h"

#include "editor/engine/EngineExports.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/ProgramHooks.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/EditorSettings.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/JXRegistryExW.h"
#include "util/ui/TJXTipForm.h"
#include "util/ui/WindowControl.h"

#include <QMainWindow>
#include <QMenuBar>

namespace {

constexpr int kCloseAllAsking = 25;
constexpr int kCloseAllDiscarding = 27;
constexpr int kCloseAllRest = 11;
constexpr uint32_t kReopenDocumentsAtStart = 0x400000;
constexpr uint32_t kPasswordSecurity = 0x40;
constexpr uint32_t kFullScreen = 0x800;
constexpr uint32_t kMaximized = 0x4000;

// A maximized or full-screen window stores its last normal bounds, so that the next run does not
// take the screen's size for the normal one; if those are not known, the stored bounds stay. Full
// screen without maximized turns flags40 0x4800 into 0x0800.
void keepWindowBounds(prgclass &program, QWidget *form)
{
    interfaceclass &ui = *program.interfaceSettings;
    volatileclass &state = *program.state;
    if (!form)
        return;
    const bool maximized = form->isMaximized();
    if ((ui.flags40 & kFullScreen) || maximized) {
        if (state.normalBoundsKnown) {
            ui.mainFormLeft = state.normalLeft;
            ui.mainFormTop = state.normalTop;
            ui.mainFormWidth = state.normalWidth;
            ui.mainFormHeight = state.normalHeight;
        }
    } else {
        const QRect bounds = form->geometry();
        ui.mainFormLeft = bounds.left();
        ui.mainFormTop = bounds.top();
        ui.mainFormWidth = bounds.width();
        ui.mainFormHeight = bounds.height();
    }
    if (maximized)
        ui.flags40 |= kMaximized;
    else
        ui.flags40 &= ~kMaximized;
}

}

bool OnMainFormCloseQuery()
{
    ProgramHooks &hooks = programHooks();
    // Remembered so that a refused exit does not start a timer that was off before.
    const bool timerRan = hooks.dynamicHelpTimerRunning();
    hooks.setDynamicHelpTimerRunning(false);
    bool mayClose = ExitSequence();
    if (!mayClose)
        hooks.setDynamicHelpTimerRunning(timerRan);
    return mayClose;
}

bool ExitSequence()
{
    prgclass *program = Program();
    if (!program)
        return true;
    volatileclass &state = *program->state;
    ProgramHooks &hooks = programHooks();
    MainWindowLink *link = MainWindow();
    QWidget *form = link ? link->window() : nullptr;

    // This comes before the engine test, so the tip window goes even when nothing else is to be
    // done.
    if (TJXTipForm *tip = JXTipForm()) {
        tip->close();
        delete tip;
    }
    if (!state.engineBound())
        return true;
    const bool quit = state.hasRunState(QuitSignalBit);
    if (quit && link)
        link->ShowStatusMessage(u"Quit signal received--exiting--unsaved changes will be lost.", StatusRed);
    // Emptied before each attempt, so that names from an exit the user cancelled do not stay in
    // the list.
    state.openAtExit.clear(false, 0);
    if (!hooks.closeAllDocuments(quit ? kCloseAllDiscarding : kCloseAllAsking))
        return false;
    if (!quit && !hooks.closeAllDocuments(kCloseAllRest))
        return false;

    WindowControl cursor(WindowControl::ScreenCursor, nullptr);
    cursor.setScreenCursor(Qt::WaitCursor);
    hooks.stopTimers();
    hooks.keepSearchAndToolbarState();
    // Set only after the last point of refusal; set earlier, a cancelled exit would leave the
    // editor running while marked as exiting.
    state.exiting = true;
    state.ClearPendingLists();
    hooks.savePrinterOptions();
    if (link) {
        link->ShowStatusMessage(u"Exiting...", StatusGreen);
        form->setWindowTitle(QStringLiteral("ZEL Tagwarden - Exiting..."));
        form->setEnabled(false);
        if (auto *mainWindow = qobject_cast<QMainWindow *>(form); mainWindow && mainWindow->menuBar())
            mainWindow->menuBar()->setEnabled(false);
    }
    hooks.detachViews();
    hooks.destroyTools();
    hooks.freeDocumentCopies();
    // After a quit signal the list is not written, even when the option is on.
    if (!quit && (program->options->optionFlags & kReopenDocumentsAtStart))
        hooks.writeOpenFiles(state.openAtExit);
    if (program->interfaceSettings->flags3 & kPasswordSecurity)
        DeleteStoredWebCredentials(*program, form, 2, 0);
    hooks.keepPanelFontAndPosition();
    // Must come before SaveEditorSettings, since it only changes the settings in memory. A null
    // form leaves them as they are.
    keepWindowBounds(*program, form);
    hooks.keepDropWindowPosition();
    hooks.writeRecentLists();
    program->registry->CloseAndSave();
    hooks.destroyInserters();
    SaveEditorSettings(*program);
    // An engine too old for this editor gets no configuration made in it
    // now: its options stay as they were.
    if (state.engineUsable()) {
        // A negative handle skips only the engine's options; the steps after it still run.
        int handle = state.ConfigHandle();
        if (handle >= 0)
            Engine().ZELWriteToRegistry(windowHandleOf(form), handle, 0);
    }
    hooks.saveSpellChecker();
    state.ClearDocumentList(1);
    return true;
}
