/*
 * Wraps window and focus calls, and the reporting of failures, so that callers need not check
 * first whether the main window or the program object exists. focusAllowed and focusable are the
 * common gate for both focus functions. The error functions end in ReportFunctionError, which
 * picks the main window's message box or, without one, a plain task dialog. Most of the other
 * functions take a null widget and answer it with a fixed value.
 */
#include "editor/program/WindowHelpers.h"

#include "editor/program/TSplashForm.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/program/MainWindowLink.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/JXTDInfo.h"
#include "platform/DialogService.h"
#include "platform/TextCase.h"
#include "util/StrStoreW.h"
#include "util/TaskDialog.h"

#include <QApplication>

#include <string>

namespace {

// False without a program object, while the editor exits or Qt shuts down, and until
// MainWindowBuildingBit is cleared. The program pointer is tested first because the later
// conditions read its state.
bool focusAllowed()
{
    prgclass *program = Program();
    return program && !program->state->exiting && !QCoreApplication::closingDown() &&
           !program->state->hasRunState(MainWindowBuildingBit);
}

bool focusable(QWidget *control)
{
    return control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus;
}

}

intptr_t GetMainFormHandle(int option)
{
    return (option & 1) && MainWindow() ? windowHandleOf(MainWindow()->window()) : 0;
}

int BringFormToFront(QWidget *form, int flags)
{
    if (!form)
        return -1;
    // Bit 1 is a shorthand that is widened by addition: 1 becomes 0x6F and 0x81 becomes 0xAF. Bit
    // 0x10 stays as the caller passed it, so 0x11 gives 0x7F. Without 0x80 the caller must not
    // also pass a bit that the sum adds, as it would carry into the next ones.
    if (flags & 1)
        flags = (flags & 0x80) ? (flags & 0x91) + 0x2E : flags + 0x6E;
    // The main window is restored before the form is touched, whichever form was asked for.
    if ((flags & 0x40) && MainWindow() && MainWindow()->window()->isMinimized())
        MainWindow()->window()->showNormal();
    if ((flags & 0x20) && form->isMinimized())
        SetFormWindowState(form, 0);
    if (flags & 0x02)
        form->show();
    if (flags & 0x08)
        form->raise();
    if (flags & 0x04)
        form->setFocus();
    if (flags & 0x10)
        form->activateWindow();
    return 0;
}

int SafeSetFocus(QWidget *control)
{
    if (!control)
        return -1;
    if (!focusAllowed() || !focusable(control))
        return 0;
    // An exception from the focus change is swallowed, and the result is then the same as after a
    // success.
    try {
        control->setFocus();
    } catch (...) {
    }
    return control == SplashForm() ? 2 : 1;
}

// The form is only tested for null; the focus goes to the control directly. Unlike SafeSetFocus, a
// missing control gives 0, not -1.
int SafeSetActiveControl(QWidget *form, QWidget *control)
{
    if (!form || !control || !focusAllowed() || !focusable(control))
        return 0;
    try {
        control->setFocus();
    } catch (...) {
    }
    return 1;
}

int SetFormWindowState(QWidget *form, int state)
{
    if (!form)
        return -1;
    prgclass *program = Program();
    if (program && program->state->exiting)
        return 0;
    switch (state) {
    case 2: form->showMaximized(); break;
    case 1: form->showMinimized(); break;
    case 0:
        // showNormal() would also show a hidden window and end full screen, so it is called only
        // for a minimised or maximised one.
        if (form->isMinimized() || form->isMaximized())
            form->showNormal();
        break;
    // Other values are taken as Qt's own window state bits and replace the present state.
    default: form->setWindowState(Qt::WindowStates(state)); break;
    }
    return 0;
}

bool SetWindowOnTop(QWidget *window, bool on, bool show)
{
    if (!window)
        return true;
    // Changing a window's flags hides it: a window on screen is shown again.
    const bool wasVisible = window->isVisible();
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != on)
        window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (show || wasVisible)
        window->show();
    return true;
}

// Returns the code unchanged, so that a caller can report and return in one statement. A null name
// or text counts as empty.
int ReportFunctionError(int code, const char16_t *functionName, const char16_t *text)
{
    std::u16string message = u"ZEL Tagwarden error in function or function call for " +
                             std::u16string(functionName ? functionName : u"") + u"(): " +
                             std::u16string(text ? text : u"");
    JXTDInfo info;
    if (MainWindowLink *window = MainWindow())
        window->MessageBoxEx(message.c_str(), u"ZEL Tagwarden Error", &info, u"Error in function or function call.",
                             MessageError);
    else
        ShowTaskDialog(0, message.c_str(), u"ZEL Tagwarden Error", MB_OK | MB_ICONERROR,
                       u"Error in function or function call.", &info);
    return code;
}

// With kind 1, a name of "Load" gives "... function call for Load(): NULL passed for needed
// parameter". Any other kind reports ZELError itself, and functionName is not used.
int ZELError(int code, const char16_t *functionName, int kind)
{
    if (kind == 1)
        return ReportFunctionError(code, functionName, u"NULL passed for needed parameter");
    return ReportFunctionError(code, u"ZELError", u"internal error in ZELError(); an error generated another error");
}

bool AddPrinterErrorDetail(const char16_t *exceptionText, StrStoreW &message, JXTDInfo *info)
{
    if (!exceptionText || !*exceptionText)
        return true;
    message.appendString(u"\n\nError: ");
    message.appendString(exceptionText);
    // The detail is already in the message here; the comparison, which ignores case, decides only
    // the footer and the result.
    if (compareIgnoreCaseW(exceptionText, u"Invalid (or not set) default system printer") != 0)
        return true;
    if (info)
        info->SetFooterWarning(u"Please make sure that at least one printer has been added (installed) and that a "
                               u"default printer has been set.",
                               0);
    return false;
}

// The texts are literals: the pointer is never null, stays valid and must not be freed.
const char16_t *GetValidateFirstText(int kind)
{
    switch (kind) {
    case 1: return u"You must first validate the document (F6 or click here) to see the messages.";
    case 2: return u"You must first validate the document (F6 or click here) to extract the links.";
    case 3: return u"You must first validate the document (F6 or click here) to see the structure.";
    default: return u"";
    }
}

void EnableMainForm(bool on)
{
    if (MainWindowLink *window = MainWindow())
        window->window()->setEnabled(on);
}
