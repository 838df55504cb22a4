/*
 * Runs the spell check commands. SpellCheck picks a view, refuses unsuitable documents, loads the
 * dictionary and hands over to checkView, which walks the words and asks the user about each
 * misspelled one. For all documents it selects each tab in turn and calls itself for one document,
 * using the result 1 to notice a cancelled check. The live spelling switch changes a settings bit,
 * mirrors it in the spell service and redraws the squiggles.
 */
#include "editor/spell/SpellCheckCommands.h"

#include "editor/dialogs/Presenter.h"
#include "editor/document/ProgramState.h"
#include "editor/document/fileinfoclass.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/prgclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/spell/LiveSpelling.h"
#include "editor/spell/SpellService.h"
#include "editor/spell/SpellWordParser.h"
#include "editor/spell/TSpellCheckDialog.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/view/EditDocument.h"
#include "editor/window/DocumentTabsSeam.h"
#include "editor/window/TZELQEForm.h"
#include "util/JXTDInfo.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QHash>
#include <QTabBar>

namespace {

constexpr int kPlainText = 8;

long utf8Length(const QString &text, int from, int count)
{
    return text.mid(from, count).toUtf8().size();
}

// Plain text files have no markup to leave out.
bool isHtml(const QsciScintilla &view)
{
    const EditDocument *edit = EditDocumentOf(&view);
    // A view without a document record is parsed as HTML.
    const auto *document = edit ? static_cast<const fileinfoclass *>(edit->tag) : nullptr;
    return !document || document->fileType != kPlainText;
}

void refuse(TZELQEForm &form, int reason)
{
    // When both bits are set the empty document is named. A reason of 0 gives the general message.
    const char16_t *instruction = (reason & SpellBlankDocument)      ? u"Can't spell check an empty document."
                                  : (reason & SpellReadOnlyDocument) ? u"Can't spell check a read only document."
                                                                     : u"Can't spell check this document.";
    JXTDInfo info;
    form.MessageBoxEx(instruction, u"ZEL Tagwarden: Cannot Spell Check", &info, instruction, MessageError);
}

// Checks the view's text (or its selection); false when the user cancelled.
// checked: the words looked at.
bool checkView(TZELQEForm &form, QsciScintilla &view, bool selectionOnly, SpellService &spelling, int &checked)
{
    checked = 0;
    long base = 0;
    QString text;
    if (selectionOnly) {
        // Offsets found in the selected text count from its start, so base moves them to document
        // positions; it stays 0 for the whole text.
        base = view.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
        text = view.selectedText();
    } else {
        text = view.text();
    }
    const std::u16string units = text.toStdU16String();
    // The words come from a copy taken before any change, so replacement text is not itself
    // checked.
    const std::vector<SpellWord> words = FindSpellWords(units, isHtml(view));
    QHash<QString, QString> changeAll;
    TSpellCheckDialog dialog(&form);
    long delta = 0;
    long before = 0;
    int counted = 0;
    bool cancelled = false;
    // Groups all replacements of this check into one undo step. The loop is left by break, not
    // return, so that the group is closed on every path.
    view.beginUndoAction();
    for (const SpellWord &w : words) {
        before += utf8Length(text, counted, w.start - counted);
        counted = w.start;
        const QString word = text.mid(w.start, w.length);
        ++checked;
        // before is the byte offset in the original text and delta the growth through replacements
        // so far. After "teh" becomes "their", delta is 2, and a word that began at byte 10 is
        // found at 12.
        const long position = base + before + delta;
        const long length = word.toUtf8().size();
        auto replace = [&](const QString &with) {
            const QByteArray bytes = with.toUtf8();
            view.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, position, position + length);
            view.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, bytes.size(), bytes.constData());
            delta += bytes.size() - length;
        };
        // Looked up before the dictionary, so a word given Change All is replaced without asking
        // again. The match is exact: "Teh" is not covered by "teh".
        if (auto found = changeAll.constFind(word); found != changeAll.constEnd()) {
            replace(*found);
            continue;
        }
        if (spelling.isCorrect(word))
            continue;
        // Selects the word in the view so the user sees it in its place while the dialog is open.
        view.SendScintilla(QsciScintillaBase::SCI_SETSEL, position, position + length);
        const int line = int(view.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position));
        dialog.showWord(word, view.text(line).trimmed(), spelling.suggestions(word));
        const int choice = presenter().runForm(&dialog);
        if (choice == TSpellCheckDialog::IgnoreAll) {
            spelling.ignoreAll(word);
        } else if (choice == TSpellCheckDialog::Change || choice == TSpellCheckDialog::ChangeAll) {
            if (choice == TSpellCheckDialog::ChangeAll)
                changeAll.insert(word, dialog.replacement());
            replace(dialog.replacement());
        } else if (choice == TSpellCheckDialog::Add) {
            // A failed save is only reported; the check goes on with the next word.
            if (!spelling.addWord(word))
                form.ShowStatusMessage(u"The word could not be added to the dictionary.", StatusRed);
        } else if (choice != TSpellCheckDialog::Ignore) {
            // Any result not handled above ends the check. Replacements already made stay in the
            // text.
            cancelled = true;
            break;
        }
    }
    view.endUndoAction();
    return !cancelled;
}

}

QsciScintilla *GetSpellCheckView(TZELQEForm &form)
{
    auto *focused = qobject_cast<QsciScintilla *>(QApplication::focusWidget());
    // A read-only view with the focus is passed over in favour of the current one. The result can
    // still be null, which callers must test.
    if (focused && (focused == form.LMDEdit1 || focused == form.LMDEdit2) && focused != form.CurrentEditView &&
        !focused->isReadOnly())
        return focused;
    return form.CurrentEditView ? form.CurrentEditView : form.LMDEdit1;
}

bool CanSpellCheck(const QsciScintilla *view, int &reason)
{
    // A null view fails with no reason bit set.
    reason = 0;
    if (!view)
        return false;
    if (view->isReadOnly())
        reason |= SpellReadOnlyDocument;
    // Text of nothing but white space counts as blank, and this bit can be set together with the
    // read-only one.
    if (view->text().trimmed().isEmpty())
        reason |= SpellBlankDocument;
    return reason == 0;
}

int SpellCheck(TZELQEForm &form, int flags)
{
    if (!Program() || ProgramExiting())
        return 2;
    if (flags & SpellAllDocuments) {
        DocumentTabs *tabs = MainDocumentTabs();
        QTabBar *tabControl = tabs ? tabs->tabControlOf(form.CurrentEditView ? form.CurrentEditView : form.LMDEdit1)
                                   : nullptr;
        if (!tabControl)
            return -3;
        const int count = tabControl->count();
        for (int i = 0; i < count; ++i) {
            // The nested call finds its view through the form, so the tab has to be selected
            // before it. SpellSelection is not passed on: this run checks whole documents.
            SelectTabWithIndex(form, tabControl, i, 0);
            const bool last = i == count - 1;
            // The closing message is held back until the last tab, so the user gets one at the end
            // instead of one per document.
            const int result = SpellCheck(form, SpellOneDocument | (last ? 0 : SpellNoEndMessage));
            // Only a cancelled check asks; a refused document returns 0 and the run moves on.
            // After the last tab there is nothing left to cancel.
            if (result == 1 && !last) {
                JXTDInfo info;
                if (form.MessageBoxEx(u"Cancel all remaining spell checks?",
                                      u"ZEL Tagwarden: Cancel Remaining Spell Checks?", &info, u"Cancel spell checks?",
                                      MessageYesNo) == IDYES)
                    break;
            }
        }
        return 0;
    }
    QsciScintilla *view = GetSpellCheckView(form);
    if (!view)
        return -4;
    int reason = 0;
    if (!CanSpellCheck(view, reason)) {
        refuse(form, reason);
        return 0;
    }
    SpellService *spelling = SpellServiceOf(&form);
    if (!spelling || !spelling->ensureLoaded()) {
        // The American dictionary comes with a package; another one was
        // chosen in the spelling options.
        const QString dictionary = spelling ? spelling->dictionaryFolder + QLatin1Char('/') + spelling->dictionaryName
                                            : QStringLiteral("/usr/share/hunspell/en_US");
        const QString text = QStringLiteral("The spelling dictionary (%1) could not be loaded. ").arg(dictionary) +
                             (dictionary.endsWith(QLatin1String("/en_US"))
                                  ? QStringLiteral("Install the package hunspell-en-us to check spelling.")
                                  : QStringLiteral("Choose another dictionary in the spelling options."));
        JXTDInfo info;
        form.MessageBoxEx(reinterpret_cast<const char16_t *>(text.utf16()), u"ZEL Tagwarden: Cannot Spell Check",
                          &info, u"No spelling dictionary.", MessageError);
        return 0;
    }
    // With nothing selected the flag is ignored and the whole text is checked.
    const bool selection = (flags & SpellSelection) && view->hasSelectedText();
    form.ShowStatusMessage(selection ? u"Beginning spell check for selected text only..."
                                     : u"Beginning smart spell check...",
                           0);
    int checked = 0;
    const bool completed = checkView(form, *view, selection, *spelling, checked);
    // Ignoring or adding a word changes no text, so the views would not schedule a recheck for it
    // themselves.
    RefreshLiveSpelling(form);
    if (!(flags & SpellNoEndMessage)) {
        const QString text = QString::fromUtf16(completed ? u"The spell check is complete."
                                                          : u"The spell check was cancelled.") +
                             QStringLiteral("\n\n") +
                             (checked == 1 ? QStringLiteral("1 word checked.")
                                           : QStringLiteral("%1 words checked.").arg(checked));
        JXTDInfo info;
        form.MessageBoxEx(reinterpret_cast<const char16_t *>(text.utf16()), u"ZEL Tagwarden: Spell Check", &info,
                          nullptr, MessageInformation | MessageNoEcho);
    }
    // A cancelled check tells the all-documents run to ask.
    return completed ? 0 : 1;
}

void OptionsLiveSpellClick(TZELQEForm &form)
{
    prgclass *program = Program();
    if (!program)
        return;
    // Flips the bit that LiveSpelling::enabled() reads, so it must happen before the refresh
    // below. The service's copy is brought into line so the options dialog starts from the same
    // state.
    program->interfaceSettings->flags3 ^= 0x80;
    if (SpellService *spelling = SpellServiceOf(&form))
        spelling->options = (program->interfaceSettings->flags3 & 0x80) ? spelling->options | SpellOptionLive
                                                                        : spelling->options & ~SpellOptionLive;
    form.UpdateMenuChecks();
    RefreshLiveSpelling(form);
}
