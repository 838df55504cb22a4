/*
 * Carries out Options menu commands for word wrapping, the engine's checks, its log file and its
 * configuration, and opens one web link. Wrapping lives in the interface settings' flags40, while
 * the checks and logging live in the engine's configuration, reached through configHandle. The
 * menu ticks only mirror the engine: the popup handlers refresh them, and a click reads the flag
 * back after setting it.
 */
#include "editor/options/OptionsMenuCommands.h"

#include "editor/engine/EngineCalls.h"
#include "editor/engine/EngineExports.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/tabs/TabOpener.h"
#include "editor/window/DocumentTabsSeam.h"
#include "editor/window/StatusMessenger.h"
#include "editor/window/TZELQEForm.h"
#include "platform/DialogService.h"
#include "platform/FileSystem.h"
#include "util/JXTDInfo.h"
#include "util/ui/TJXTipForm.h"

#include <QAction>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

constexpr uint32_t kWordWrap = 0x2;
constexpr uint32_t kWrapAtMargin = 0x200000;
constexpr uint32_t kLogging = 0x8;
constexpr uint32_t kLogNoticeTip = 0x80;

struct EngineCheckRow {
    const char *item;
    int identifier;
    uint32_t mask;
};

// EngineCheckClick indexes this table with the EngineCheck value, so the rows must stay in the
// order of that enumeration.
const EngineCheckRow kEngineChecks[] = {
    {"OptionsEnableAccessibilityChecking", ZELCFGVALIDATORFLAGS250, 0x100000},
    {"OptionsEnableCSSChecking", ZELCFGCSSFLAGS, 0x1},
    {"OptionsEnableHTMLTidy", ZELCFGTIDYFLAGS, 0x1},
    {"OptionsEnableNsgmls", ZELCFGNSGMLSFLAGS, 0x1},
    {"OptionsEnablePHP", ZELCFGPHPFLAGS, 0x1},
    {"OptionsEnableJavaScript", ZELCFGJAVASCRIPTFLAGS, 0x10000},
};

constexpr char16_t kLogNotice[] =
    u"To enable or disable logging, go to the 'Logging' page in the Validator Engine Options. If logging has never "
    u"been enabled, then the log file will not contain any logging information.\n\nLogging can be used to keep a "
    u"record of validation activity in a text-based log file. The log file can include the number of errors and "
    u"warnings generated for each document validated as well as the time and date of each validation (and more).";

// Handlers that use Program() without a null test call this first and rely on its answer.
bool ready()
{
    prgclass *program = Program();
    return program && program->state->mainWindowReady;
}

// The engine's configuration handle, made on first use; -1 when there is
// none (the engine has said why).
int configHandle()
{
    prgclass *program = Program();
    if (!program || !program->state->engineBound())
        return -1;
    // An exception becomes -1, so the menu handlers have one failure value to test and nothing to
    // catch.
    try {
        return program->state->ConfigHandle();
    } catch (const std::exception &) {
        return -1;
    }
}

void setTicked(TZELQEForm &form, const char *item, bool on)
{
    if (QAction *action = form.action(item))
        action->setChecked(on);
}

bool ticked(TZELQEForm &form, const char *item)
{
    QAction *action = form.action(item);
    return action && action->isChecked();
}

bool engineFlag(int handle, int identifier, uint32_t mask)
{
    // No handle reads as off, and so does a zero or negative answer from the engine.
    return handle >= 0 && EngineGetFlag(handle, identifier, mask) > 0;
}

void refreshWrapping(TZELQEForm &form)
{
    form.UpdateMenuChecks();
    form.UpdateLayout(0);
}

std::u16string logFileName()
{
    const int handle = configHandle();
    if (handle < 0)
        return {};
    const char16_t *name = Engine().ZELGetStringW(handle, ZELCFGLOGFILE);
    return name ? name : u"";
}

}

void OptionsWordWrapClick(TZELQEForm &form)
{
    if (!ready())
        return;
    Program()->interfaceSettings->flags40 ^= kWordWrap;
    refreshWrapping(form);
}

void OptionsWrapAtMarginClick(TZELQEForm &form)
{
    if (!ready())
        return;
    interfaceclass &ui = *Program()->interfaceSettings;
    ui.flags40 ^= kWrapAtMargin;
    // Wrapping at the margin needs word wrap, so turning it on turns on both: flags40 goes from 0
    // to 0x200002. Turning it off again leaves word wrap on, at 0x2.
    if ((ui.flags40 & kWrapAtMargin) && !(ui.flags40 & kWordWrap)) {
        ui.flags40 |= kWordWrap;
        form.ShowStatusMessage(u"Turning on word wrap too.", 0);
    }
    refreshWrapping(form);
}

void OptionsValidatorEngineOptionsPopup(TZELQEForm &form)
{
    // Without a configuration the handle is -1 and every row is unticked.
    const int handle = configHandle();
    for (const EngineCheckRow &row : kEngineChecks)
        setTicked(form, row.item, engineFlag(handle, row.identifier, row.mask));
}

void EngineCheckClick(TZELQEForm &form, EngineCheck check)
{
    const EngineCheckRow &row = kEngineChecks[int(check)];
    // Takes the tick as the user's wish, so the action must have changed its own state before this
    // runs.
    const bool wanted = ticked(form, row.item);
    const int handle = configHandle();
    if (handle >= 0)
        EngineSetFlag(handle, row.identifier, row.mask, wanted);
    // The tick is set from the engine's answer, so it drops back when there is no handle or the
    // flag was not taken.
    setTicked(form, row.item, engineFlag(handle, row.identifier, row.mask));
}

void OptionsLoggingPopup(TZELQEForm &form)
{
    setTicked(form, "OptionsLoggingEnable", engineFlag(configHandle(), ZELCFGLOGGINGFLAGS40, kLogging));
}

void OptionsLoggingEnableClick(TZELQEForm &form)
{
    const int handle = configHandle();
    // Unlike the engine checks, this flips the value the engine holds and does not look at the
    // tick.
    if (handle >= 0)
        EngineSetFlag(handle, ZELCFGLOGGINGFLAGS40, kLogging, !engineFlag(handle, ZELCFGLOGGINGFLAGS40, kLogging));
    OptionsLoggingPopup(form);
    form.UpdateMenuChecks();
}

void OptionsLoggingViewClick(TZELQEForm &form)
{
    if (!ready())
        return;
    ShowTips(nullptr, kLogNotice, &Program()->interfaceSettings->tipFlags, 0, kLogNoticeTip);
    const std::u16string log = logFileName();
    // A false result ends the command, here and in the delete command, before the log name is used
    // further.
    if (!ShowNoLogFileMessage(&form, log.c_str()))
        return;
    AddNewFileTab(form, log.c_str(), 0, 0);
}

void OptionsLoggingDeleteClick(TZELQEForm &form)
{
    const std::u16string log = logFileName();
    if (!ShowNoLogFileMessage(&form, log.c_str()))
        return;
    JXTDInfo info;
    // Any answer but Yes leaves the file and its tab untouched.
    if (ShowMessageFromStore(&form, StrStoreW(u"Are you sure you want to delete the log file?"),
                             u"Tagwarden: Delete Log File?", MB_YESNO | MB_ICONQUESTION, u"Delete log file?",
                             &info) != IDYES)
        return;
    if (DocumentTabs *tabs = MainDocumentTabs()) {
        QTabBar *tabControl = nullptr;
        // The tab is closed before the file is deleted, after a second question; cancelling that
        // keeps both.
        if (fileinfoclass *open = tabs->opener().FindOpenFile(log.c_str(), &tabControl)) {
            JXTDInfo closeInfo;
            if (ShowMessageFromStore(&form,
                                     StrStoreW(u"The log file is currently open in the editor. Deleting the log "
                                               u"file will close it."),
                                     u"Tagwarden: Log File Will Close", MB_OKCANCEL | MB_ICONQUESTION,
                                     u"The log file will close when deleted.", &closeInfo) != IDOK)
                return;
            tabs->CloseFileTab(tabControl, open, CloseOne | CloseWithoutAsking);
            // The user kept the tab (it holds changes): the file stays.
            if (tabs->opener().FindOpenFile(log.c_str(), nullptr))
                return;
        }
    }
    // unlink returns 0 on success. On failure the user gets a message, but a tab closed above
    // stays closed.
    if (::unlink(nativePath(log).c_str()) != 0) {
        JXTDInfo errorInfo;
        form.MessageBoxEx(u"An error occurred while attempting to delete the log file. The log file could not be "
                          u"deleted.",
                          u"Tagwarden: Error Deleting Log File", &errorInfo, u"Can't delete log file.", MessageError);
    }
}

void SettingsHTMLConfigLoad1Click(TZELQEForm &form)
{
    const int handle = configHandle();
    if (handle < 0)
        return;
    // A negative result skips the follow-up, so OnConfigurationLoaded runs only after the engine
    // reports success.
    if (Engine().ZELHTMLConfiguration(reinterpret_cast<intptr_t>(&form), handle, 128) >= 0)
        if (prgclass *program = Program())
            OnConfigurationLoaded(*program->state, 2);
}

void LinksWCAG10Click(TZELQEForm &form)
{
    prgclass *program = Program();
    // The help export needs the engine to be bound but no configuration handle, so none is made
    // here.
    if (!program || !program->state->engineBound())
        return;
    Engine().ZELDisplayHelpW(reinterpret_cast<intptr_t>(&form), ZELHELPURL, u"https://www.w3.org/TR/WCAG10/", 0);
}
