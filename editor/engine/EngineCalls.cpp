/*
 * Guards the editor's calls into the engine library and reports the ones that fail. The wrappers
 * call through the pointer table of Engine() only after engineThere agrees, and they hand failures
 * to ReportEngineCallError while still returning a code. That function turns kind bits into one
 * message, shown through the main window or, without one, as a plain task dialog. The
 * configuration handle is kept by volatileclass, whose LoadDLLConfig also reports through here, so
 * the configuration message has to work in the middle of a load.
 */
#include "editor/engine/EngineCalls.h"

#include "editor/engine/EngineExports.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/ProductNames.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "platform/FileSystem.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/JXTDInfo.h"
#include "platform/DialogService.h"
#include "util/TaskDialog.h"

#include <string>

namespace {

// The library is loaded with all of its exports: only then may a bound
// pointer be called.
bool engineThere()
{
    // Without a program object there is no run-time state to ask, which counts as not loaded.
    // engineBound tests the library handle as well as the pointers, since the pointers keep their
    // values after the library is closed.
    prgclass *program = Program();
    return program && program->state->engineBound();
}

struct KindText {
    unsigned bit;
    const char16_t *text;
    const char16_t *title;
};

// The order matters, because ReportEngineCallError walks the whole table and the last match wins.
// The configuration file kind is absent since its text is built at run time.
const KindText kKindTexts[] = {
    {EngineErrorConfigurationEditor, u"The Configuration Editor could not be opened.",
     u"Tagwarden: Error Opening Configuration Editor"},
    {EngineErrorNewHandle, u"ZELGetNewHandle() or GetNewHandle() failed.", u"Tagwarden: ZELGetNewHandle() Failed"},
    {EngineErrorSetInteger, u"ZELSetInteger() failed.", u"Tagwarden: ZELSetInteger() Failed"},
    {EngineErrorRunJob, u"ZELRunJob() failed.", u"Tagwarden: ZELRunJob() Failed"},
    {EngineErrorFreeHandle, u"ZELFreeHandle() failed.", u"Tagwarden: ZELFreeHandle() Failed"},
    {EngineErrorSetString, u"ZELSetStringW() failed.", u"Tagwarden: ZELSetStringW() Failed"},
    {EngineErrorGetFlag, u"ZELGetFlag() failed.", u"Tagwarden: ZELGetFlag() Failed"},
    {EngineErrorSetFlag, u"ZELSetFlag() failed.", u"Tagwarden: ZELSetFlag() Failed"},
    {EngineErrorSetString3, u"ZELSetString3() failed.", u"Tagwarden: ZELSetString3() Failed"},
};

std::u16string configurationFileText()
{
    std::u16string file;
    if (prgclass *program = Program()) {
        volatileclass &state = *program->state;
        int handle = state.engineConfigHandle;
        // A report raised inside LoadDLLConfig finds the handle already stored and skips this
        // branch, which keeps the two functions from calling each other in circles.
        if (handle < 0) {
            try {
                handle = state.LoadDLLConfig();
            } catch (...) {
                // LoadDLLConfig throws when the library cannot be loaded. The message is then
                // still shown, with nothing between the quotes.
                handle = -1;
            }
        }
        // A handle alone does not prove that the library is bound, hence the second test. A null
        // name leaves the string empty, as assigning a null pointer to it would be undefined.
        if (handle >= 0 && engineThere())
            if (const char16_t *name = Engine().ZELGetStringW(handle, ZELCFGDEFAULTCONFIGFILE))
                file = name;
    }
    return u"There was an error opening the configuration file \"" + file +
           u"\". The configuration could not be loaded.\n\nIf Tagwarden was trying to load the default configuration "
           u"file (for example, at startup) then it may have tried to load an incorrect or missing configuration "
           u"file.\n\nReinstalling this application may restore the configuration file.";
}

}

int ReportEngineCallError(unsigned kinds)
{
    std::u16string text, title;
    if (kinds & EngineErrorConfigurationFile) {
        text = configurationFileText();
        title = u"Tagwarden: Error Opening Configuration File";
    }
    // Later matches overwrite earlier ones: 0x14 first takes the ZELGetNewHandle() text, then ends
    // with the one for ZELRunJob().
    for (const KindText &k : kKindTexts)
        if (kinds & k.bit) {
            text = k.text;
            title = k.title;
        }
    // Zero, or a bit without a text such as 0x400, ends here.
    if (text.empty())
        return 0;
    JXTDInfo info;
    std::u16string footer = u"Please <a href=\"" + std::u16string(kSupportPage) +
                            u"\">contact Bramwick</a> if you believe that you've found a bug or need assistance.";
    info.SetFooterWarning(footer.c_str(), 2);
    if (MainWindowLink *window = MainWindow())
        window->MessageBoxEx(text.c_str(), title.c_str(), &info, u"", MessageError);
    else
        ShowTaskDialog(0, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR, u"Function failure.", &info);
    return 0;
}

int EngineFreeHandle(int handle, int options)
{
    // Tested before the library, so a handle that was never made can be freed even when nothing is
    // loaded.
    if (handle < 0)
        return 0;
    if (!engineThere())
        return EngineNotBound;
    int result = Engine().ZELFreeHandle(handle, options);
    if (result < 0)
        ReportEngineCallError(EngineErrorFreeHandle);
    return result;
}

int EngineGetFlag(int handle, int identifier, uint32_t mask)
{
    if (!engineThere())
        return EngineNotBound;
    int result = Engine().ZELGetFlag(handle, identifier, mask);
    // A negative number converts to true, so callers have to test for failure before using the
    // answer as a flag.
    if (result < 0)
        ReportEngineCallError(EngineErrorGetFlag);
    return result;
}

int EngineNewJobHandle()
{
    if (!engineThere())
        return EngineNotBound;
    int result = Engine().ZELGetNewHandle(ZELNEWJOB);
    if (result < 0) {
        // Folds all negative codes into one: -5 comes back as -1, the same value as
        // EngineNotBound.
        result = -1;
        ReportEngineCallError(EngineErrorNewHandle);
    }
    return result;
}

int EngineRunJob(QWidget *window, int configHandle, int jobHandle)
{
    if (configHandle < 0 || !engineThere())
        return EngineNotBound;
    int result = Engine().ZELRunJob(windowHandleOf(window), configHandle, jobHandle, 0);
    // A result of -10 goes back without a message, while -3, for instance, is reported and then
    // returned as well.
    if (result < 0 && result != -10 && result != -20)
        ReportEngineCallError(EngineErrorRunJob);
    return result;
}

int EngineSetInteger(int handle, int identifier, int value)
{
    if (!engineThere())
        return EngineNotBound;
    int result = Engine().ZELSetInteger(handle, identifier, value);
    // The unbound case has already returned without a message, so one appears here only when the
    // engine itself answered with a failure.
    if (result < 0)
        ReportEngineCallError(EngineErrorSetInteger);
    return result;
}

int EngineSetString(int handle, int identifier, const char16_t *text)
{
    if (!engineThere())
        return EngineNotBound;
    int result = Engine().ZELSetStringW(handle, identifier, text);
    if (result < 0)
        ReportEngineCallError(EngineErrorSetString);
    return result;
}

int EngineSetFlag(int handle, int identifier, uint32_t mask, bool on)
{
    if (!engineThere())
        return EngineNotBound;
    int result = Engine().ZELSetFlag(handle, identifier, mask, on ? 1 : 0);
    if (result < 0)
        ReportEngineCallError(EngineErrorSetFlag);
    return result;
}

int OnConfigurationLoaded(volatileclass &, int)
{
    return 0;
}

void OpenValidatorOptions(QWidget *window, int options)
{
    prgclass *program = Program();
    if (!program)
        return;
    // ConfigHandle comes before engineThere because it may load the library on the way to making a
    // handle.
    int handle = program->state->ConfigHandle();
    if (handle >= 0 && engineThere())
        Engine().ZELOpenValidatorOptions(windowHandleOf(window), handle, options);
}

int ShowNoLogFileMessage(QWidget *window, const char16_t *logFile)
{
    // A null or empty name counts as a missing file, and the order of the tests keeps null from
    // being read.
    if (logFile && *logFile && fileExists(logFile))
        return 1;
    JXTDInfo info;
    if (MainWindowLink *main = MainWindow())
        main->MessageBoxEx(u"There is currently no log file on disk.", u"Tagwarden: No Log File On Disk", &info,
                           u"No log file.", MessageInformation);
    else
        ShowTaskDialog(windowHandleOf(window), u"There is currently no log file on disk.",
                       u"Tagwarden: No Log File On Disk", MB_OK | MB_ICONINFORMATION, u"No log file.", &info);
    return 0;
}
