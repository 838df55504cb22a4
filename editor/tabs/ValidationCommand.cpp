/*
 * Sends a document to validation and reports on it in the results window or the status bar.
 * ValidateIt handles its flag bits in order, the current document first and then a given one; a
 * given document that turns out to be the current one goes back through the first branch. From
 * here only that first branch fills the results window and selects a row. ShowResultsSummary
 * validates nothing: it reads the counts from the result the current document already holds.
 */
#include "editor/tabs/ValidationCommand.h"

#include "editor/document/DocumentValidation.h"
#include "editor/document/ProgramState.h"
#include "editor/document/fileinfoclass.h"
#include "editor/engine/EngineExports.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/WindowHelpers.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/results/ResultsList.h"
#include "editor/results/msginfoclass.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/tabs/TabsWindow.h"
#include "platform/DialogService.h"
#include "platform/Exception.h"
#include "util/PointerArrayManagerW.h"
#include "util/StrStoreWView.h"
#include "util/TextTests.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCoreApplication>
#include <QTreeWidget>

#include <string>

namespace {


// The first error or warning row, else the first row, becomes the list's
// current row; the editor stays where it is.
void selectFirstMessage(QTreeWidget *list, bool errorOrWarning)
{
    // An empty list has no row 0: topLevelItem(0) would be null and there would be nothing to
    // select.
    if (!list || !list->topLevelItemCount())
        return;
    QTreeWidgetItem *row = list->topLevelItem(0);
    if (errorOrWarning)
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (const msginfoclass *m = MessageOfRow(list->topLevelItem(i));
                m && (m->kind == ErrorMessageKind || m->kind == WarningMessageKind)) {
                // The search ends at the first match. With rows of the kinds comment, warning,
                // error, row 1 is taken, not the later error.
                row = list->topLevelItem(i);
                break;
            }
    list->setCurrentItem(row);
    list->scrollToItem(row);
}

}

int ShowResultsSummary(DocumentTabs &tabs)
{
    if (ProgramExiting())
        return 1;
    fileinfoclass *document = tabs.GetCurrentFile();
    if (!document)
        return 2;
    MainWindowLink *link = MainWindow();
    if (!link)
        return 0;
    // A negative handle stands for no result. The old text is cleared, so that counts shown
    // earlier don't stay beside a document without any.
    if (document->resultHandle < 0 || !Program()->state->engineBound()) {
        link->ShowStatusMessage(u"", StatusClear);
        return 0;
    }
    std::u16string text;
    const struct {
        int identifier;
        const char16_t *word;
    } counts[] = {{ZELRESULTERRORCOUNT, u"error"},
                  {ZELRESULTWARNINGCOUNT, u"warning"},
                  {ZELRESULTMESSAGECOUNT, u"message"},
                  {ZELRESULTCOMMENTCOUNT, u"comment"}};
    for (const auto &c : counts) {
        const int n = Engine().ZELGetIntegerEZ(document->resultHandle, c.identifier);
        StrStoreW word;
        makePlural(word, c.word, n);
        // The text is empty only on the first pass, so the comma comes between counts and never in
        // front.
        if (!text.empty())
            text += u", ";
        // to_string gives plain ASCII digits, which may be widened one by one to UTF-16.
        const std::string digits = std::to_string(n);
        text += std::u16string(digits.begin(), digits.end()) + u" " + std::u16string(textView(word));
    }
    link->ShowStatusMessage((text + u".").c_str(), StatusGreen);
    return 0;
}

int ValidateIt(DocumentTabs &tabs, fileinfoclass *document, int flags, int validationMode)
{
    if (ProgramExiting())
        return -2;
    const int validateFlags = (flags & ValidateKeepProgress) ? 0x20 : 0;
    TabsWindow &window = tabs.window();
    if (flags & ValidateCurrentDocument) {
        fileinfoclass *current = tabs.GetCurrentFile();
        if (!current)
            return 1;
        if (IsDocumentBlank(&current->Text())) {
            MainWindowLink *link = MainWindow();
            PointerArrayManagerW *list = tabs.documents();
            // With at most one document in the list there is no other tab to switch to, so opening
            // a file is offered. With several, or without a list, only the hint below is shown.
            if (link && list && list->getCount() <= 1) {
                if (link->MessageBoxEx(u"The current document is empty and cannot be validated. Would you like to "
                                       u"open a document to validate now?",
                                       u"ZEL Tagwarden: Open Document Now?", nullptr, u"Open a document now?",
                                       MessageYesNo) == IDYES)
                    if (QAction *open = link->window()->findChild<QAction *>(QStringLiteral("FileOpen")))
                        open->trigger();
            } else if (link)
                link->MessageBoxEx(u"Please select a different document, open a document, or create a new document "
                                   u"and try again.",
                                   u"ZEL Tagwarden: Empty Document", nullptr,
                                   u"The current document is empty and cannot be validated.", MessageInformation);
            // Also reached after a document was opened above: this call doesn't go on to validate
            // it.
            return 1;
        }
        SetValidatingStatus(nullptr, 1);
        if (fileinfoclass::Validate(current, validationMode, validateFlags) < 0) {
            SetValidatingStatus(nullptr, 3);
            return 0;
        }
        if (!window.resultsWindowShown())
            window.showResultsWindow();
        window.showDocumentResults(current, 4);
        selectFirstMessage(window.resultsList(), current->GetInteger(8192) > 0);
        if (!(flags & ValidateNavigationOnly))
            SafeSetFocus(window.activeView());
    }
    if (flags & ValidateGivenDocument) {
        // Tested before the comparison below, where a null document would equal a missing current
        // file.
        if (!document)
            throw Exception(u"TZELQEForm::ValidateIt(): ficptr is NULL");
        // The inner call doesn't carry ValidateGivenDocument, so it goes one level deep and ends.
        if (document == tabs.GetCurrentFile())
            return ValidateIt(tabs, nullptr, ValidateCurrentDocument | (flags & ValidateNavigationOnly), -1);
        fileinfoclass::Validate(document, validationMode, validateFlags | 8);
    }
    return 0;
}
