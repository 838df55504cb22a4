/*
 * Runs the Go To Line dialog, turns its two fields into one UTF-16 offset and sends the caret
 * there; it also acts on clicks in the status bar. The line field is resolved first, because the
 * character position counts from the start of that line. The caret moves before an error is shown,
 * so one good field takes effect even when the other is refused.
 */
#include "editor/view/GoToLine.h"

#include "editor/dialogs/Presenter.h"
#include "editor/program/WindowHelpers.h"
#include "editor/view/CaretOperations.h"
#include "editor/view/TGoToLineForm.h"
#include "editor/view/TextPositions.h"
#include "platform/DialogService.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/TaskDialog.h"
#include "util/ui/FormHelpers.h"

#include <Qsci/qsciscintilla.h>

#include <QLabel>
#include <QLineEdit>

#include <memory>
#include <optional>
#include <string>

namespace {

int showMessage(const GoToLineHost &host, const char16_t *text, const char16_t *title, unsigned style,
                const char16_t *instruction)
{
    if (host.messageBox)
        return host.messageBox(text, title, style, instruction);
    return ShowTaskDialog(windowHandleOf(host.window), text, title, style, instruction, nullptr);
}

// A field's number; nothing for an empty field, -1 for one that is no
// number the dialog can take.
std::optional<long long> fieldNumber(const QLineEdit *edit)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    long long n = text.toLongLong(&ok);
    // The callers accept only numbers from 1 up, so -1 ends in the same error message as a typed
    // 0.
    return ok ? n : -1;
}

}

int EditGoToLineClick(QsciScintilla *view, const GoToLineHost &host)
{
    if (!view)
        return -1;
    auto form = std::make_unique<TGoToLineForm>(host.window);
    TextPositions positions(*view);
    if (positions.length() == 0) {
        showMessage(host, u"This document is empty. Can't go to a line.", u"ZEL Tagwarden: Document Empty",
                    MB_OK | MB_ICONINFORMATION, u"This document is empty.");
        return 2;
    }
    // Taken before the dialog runs; the same count serves the label, the range check and the error
    // text.
    const int lineCount = positions.lineCount();
    form->GoToLineLabel->setText(QStringLiteral("Go to &line (1-%1):").arg(lineCount));
    KeepFormOnDesktop(form.get());
    const int result = host.runForm ? host.runForm(form.get()) : presenter().runForm(form.get());
    if (result != QDialog::Accepted)
        return 1;

    // Stays empty when neither field gives a usable number; caret, scrolling and focus are then
    // left alone and the result is still 0.
    std::optional<int> target;
    int targetLine = -1;
    bool badLine = false;
    if (std::optional<long long> line = fieldNumber(form->GoToLineEdit)) {
        if (*line >= 1 && *line <= lineCount) {
            targetLine = int(*line - 1);
            target = positions.lineStart(targetLine);
        } else {
            badLine = true;
        }
    }
    bool badChar = false;
    if (std::optional<long long> character = fieldNumber(form->GoToCharEdit)) {
        if (*character >= 1) {
            // Without a usable line number the character position counts on the caret's own line.
            const int line = targetLine >= 0 ? targetLine : positions.lineOf(positions.caret());
            const int length = positions.lineLength(line);
            // length + 1 stands for the end of the line, before its break. On a line of 10 units
            // starting at offset 40, an entry of 99 is cut to 11 and gives 40 + 11 - 1 = 50.
            const long long position = std::min<long long>(*character, length + 1);
            target = positions.lineStart(line) + int(position) - 1;
        } else {
            badChar = true;
        }
    }
    if (target) {
        GoToOffsetAndFlash(view, *target, true, host.colouring);
        view->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
        SafeSetFocus(view);
    }
    // At most one message appears: when both fields are bad, only the line is reported.
    if (badLine) {
        const std::u16string text = u"Valid line numbers are 1 to " + QString::number(lineCount).toStdU16String() + u".";
        showMessage(host, text.c_str(), u"ZEL Tagwarden: Invalid Line Number", MB_OK | MB_ICONERROR,
                    u"The line number entered is invalid.");
    } else if (badChar) {
        showMessage(host, u"You've entered an invalid character position.", u"ZEL Tagwarden: Invalid Character Position",
                    MB_OK | MB_ICONERROR, u"The character position is invalid.");
    }
    return 0;
}

bool EditorStatusBarLabelClick(int item, QsciScintilla *view, const GoToLineHost &host)
{
    if (!view)
        return false;
    if (item == StatusBarPositionItem)
        EditGoToLineClick(view, host);
    else if (item == StatusBarOverwriteItem)
        view->setOverwriteMode(!view->overwriteMode());
    // Read after the toggle, so the caller gets the new mode; an item that is not handled here
    // just reports the current one.
    return view->overwriteMode();
}
