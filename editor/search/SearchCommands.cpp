/*
 * Connects the form's search actions to handlers that show the dialog, repeat a search, replace
 * through all open tabs, find a matching tag and enclose lines in an element. One options record
 * serves every showing of the dialog and is packed into the form's searchOptions after a plain
 * find or replace. Apart from it, each view has its own arguments and state, which Find Again
 * uses, and a new search in one view is copied to the other. The object is a child of the form and
 * is looked up there by name.
 */
#include "editor/search/SearchCommands.h"

#include "editor/document/DocumentText.h"
#include "editor/edit/CountText.h"
#include "editor/document/fileinfoclass.h"
#include "editor/edit/EditCommands.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/prgclass.h"
#include "editor/search/FindReplaceDialog.h"
#include "editor/search/MatchingTag.h"
#include "editor/search/ViewScanLines.h"
#include "editor/settings/interfaceclass.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/tags/TagInsertion.h"
#include "editor/view/CaretOperations.h"
#include "editor/window/TZELQEForm.h"
#include "platform/DialogService.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/JXTDInfo.h"
#include "util/PointerArrayManagerW.h"
#include "util/StrStoreWView.h"
#include "util/TaskDialog.h"
#include "util/TextTests.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QMenu>
#include <QTabBar>

#include <string>

namespace {

using Sci = QsciScintillaBase;


}

SearchCommands::SearchCommands(TZELQEForm &form) : QObject(&form), form_(form)
{
    // SearchCommandsOf looks for this name. Without it BindSearchCommands would create and connect
    // a second object, and each action would run twice.
    setObjectName(QStringLiteral("SearchCommands"));
    // The four search settings the settings keep: the options, the
    // direction, the start switch and nothing yet.
    const uint8_t kept = form.searchOptions[0];
    // keepOptions packs the same bits, so the two must change together. A kept value of 0x11 means
    // case sensitive and confirm replace.
    options_.args.caseSensitive = kept & 0x1;
    options_.args.regularExpressions = kept & 0x2;
    options_.args.wholeWords = kept & 0x4;
    options_.args.substitution = kept & 0x8;
    options_.args.confirmReplace = kept & 0x10;
    options_.args.backward = form.searchOptions[1] != 0;
    // An action the form does not have is skipped. Readiness is tested at each trigger, not here,
    // so binding may happen before startup is complete.
    auto bind = [this, &form](const char *name, void (SearchCommands::*handler)(), bool whenReady) {
        if (QAction *a = form.action(name))
            connect(a, &QAction::triggered, this, [this, handler, whenReady] {
                if (!whenReady || form_.startupComplete())
                    (this->*handler)();
            });
    };
    for (const char *name : {"SearchFind", "SearchFindBtn"})
        bind(name, &SearchCommands::SearchFindClick, true);
    for (const char *name : {"SearchReplace", "SearchReplaceBtn"})
        bind(name, &SearchCommands::SearchReplaceClick, true);
    bind("SearchFindAgain", &SearchCommands::SearchFindAgainClick, true);
    bind("SearchReplaceAllOpen", &SearchCommands::SearchReplaceAllOpenClick, true);
    bind("ViewLastReplaceAllOpenResults", &SearchCommands::ViewLastReplaceAllOpenResultsClick, true);
    bind("SearchDisplayContinueMessage", &SearchCommands::SearchDisplayContinueMessageClick, true);
    bind("SearchFindMatchingTag", &SearchCommands::SearchFindMatchingTagClick, false);
    bind("EditorPopupEncloseInCustomElement", &SearchCommands::EditorPopupEncloseInCustomElementClick, false);
    if (QMenu *options = form.menu("SearchReplaceIInAllOptions"))
        connect(options, &QMenu::aboutToShow, this, &SearchCommands::SearchReplaceIInAllOptionsPopup);
}

void SearchCommands::keepOptions()
{
    const SearchArgs &a = options_.args;
    // Whole words with a backward direction, for example, gives 0x4 here and 1 in the second byte.
    form_.searchOptions[0] = uint8_t((a.caseSensitive ? 0x1 : 0) | (a.regularExpressions ? 0x2 : 0) |
                                     (a.wholeWords ? 0x4 : 0) | (a.substitution ? 0x8 : 0) |
                                     (a.confirmReplace ? 0x10 : 0));
    form_.searchOptions[1] = a.backward ? 1 : 0;
}

void SearchCommands::CopySearchArgumentsToOtherView(QsciScintilla *view)
{
    // Any view other than LMDEdit1 has LMDEdit1 as its counterpart.
    QsciScintilla *other = view == form_.LMDEdit1 ? form_.LMDEdit2 : form_.LMDEdit1;
    if (!view || !other)
        return;
    // This reference is still read after the second lookup, which may insert an entry, so views_
    // must be a container whose references survive insertion.
    const ViewSearch &from = views_[view];
    ViewSearch &to = views_[other];
    // With equal arguments the other view's entry is left alone, its state included.
    if (!(to.args == from.args))
        to = from;
}

void SearchCommands::SearchFindClick()
{
    QsciScintilla *view = GetFocusedEditView(&form_);
    if (!view)
        return;
    const int result = searchDialogRunner().run(&form_, *view, false, QStringLiteral("Find Text"), options_);
    // Done whatever the result, since an accepted dialog has changed the options even when nothing
    // was found.
    keepOptions();
    if (result == 1)
        form_.ShowSearchNotFound(options_.args.search.c_str(), 1);
    // A text that was not found is still remembered, so Find Again can try it once more; only a
    // cancel leaves the view's search as it was.
    if (result != 2) {
        views_[view] = {options_.args, 1};
        CopySearchArgumentsToOtherView(view);
    }
}

void SearchCommands::SearchReplaceClick()
{
    QsciScintilla *view = GetFocusedEditView(&form_);
    // Tested before the dialog, so nobody fills in a form for a view that cannot be changed.
    if (!view || !CheckViewWritable(form_, view, 0))
        return;
    const int result = searchDialogRunner().run(&form_, *view, true, QStringLiteral("Replace Text"), options_);
    keepOptions();
    // Unlike a find, this returns before views_ is written: Find Again goes on repeating the
    // view's earlier search.
    if (result == 1) {
        form_.ShowSearchNotFound(options_.args.search.c_str(), 1);
        return;
    }
    if (result == 2) {
        form_.MessageBoxEx(u"Replace cancelled.", u"ZEL Tagwarden: Replace Results", nullptr, u"Replace results.",
                           MessageNoDialog);
        return;
    }
    views_[view] = {options_.args, 2};
    CopySearchArgumentsToOtherView(view);
    const int n = options_.replacements;
    const std::u16string text = CountedText(unsigned(n), u"replacement") + u" made.";
    form_.MessageBoxEx(text.c_str(), u"ZEL Tagwarden: Replace Results", nullptr, u"Replace results.",
                       n > 0 ? MessageInformation : MessageNoDialog);
}

void SearchCommands::SearchFindAgainClick()
{
    QsciScintilla *view = GetFocusedEditView(&form_);
    if (!view)
        return;
    // A view not searched yet gets a default entry here and falls to the default case below.
    ViewSearch &search = views_[view];
    switch (search.state) {
    case 1:
        if (!FindNext(*view, search.args))
            form_.ShowSearchNotFound(search.args.search.c_str(), 1);
        break;
    case 2:
        // When the view is not writable, the && stops before ReplaceNext and the "not found"
        // message is not shown.
        if (CheckViewWritable(form_, view, 0) && !ReplaceNext(*view, search.args))
            form_.ShowSearchNotFound(search.args.search.c_str(), 1);
        break;
    default:
        // Arguments without a known state are repeated as a find, and the state is set so that
        // later calls go straight to case 1. With no text nothing happens.
        if (!search.args.search.empty()) {
            search.state = 1;
            if (!FindNext(*view, search.args))
                form_.ShowSearchNotFound(search.args.search.c_str(), 1);
        }
    }
}

void SearchCommands::SearchReplaceAllOpenClick()
{
    DocumentTabs *tabs = MainDocumentTabs();
    QsciScintilla *view = form_.CurrentEditView;
    prgclass *program = Program();
    if (!tabs || !view || !program)
        return;
    interfaceclass &ui = *program->interfaceSettings;
    form_.ShowStatusMessage(u"NOTE: Replacing in all open documents.", 0);
    // Kept because the loop selects one tab after another; this document is selected again at the
    // end, also after a cancel.
    fileinfoclass *remembered = tabs->GetCurrentFile();
    QTabBar *tabControl = tabs->tabControlOf(view);
    const unsigned n = tabs->documents() ? tabs->documents()->getCount() : 0;
    // One object serves all the prompts, so the check box carries over from one document to the
    // next.
    JXTDInfo info;
    info.verificationText = std::make_unique<StrStoreW>(u"Show these continue/result messages");
    info.flags |= JXTD_VERIFY_CHECKED;
    unsigned total = 0, withReplacements = 0, visited = 0;
    bool cancelled = false;
    SearchArgs args;
    for (unsigned i = 0; i < n && !cancelled; ++i) {
        tabs->SelectTabWithIndex(tabControl, int(i), nullptr, 0x40006);
        fileinfoclass *document = tabs->GetCurrentFile();
        if (!document)
            continue;
        QsciScintilla *shown = tabs->viewOf(tabControl);
        if (!shown)
            shown = view;
        // Set before the dialog opens, so that it shows these values: each document is to be
        // replaced whole, from its start forwards.
        options_.args.fromStart = true;
        options_.args.backward = false;
        unsigned count = 0;
        // Only the first tab shows the dialog. Its arguments are copied to args, and the later
        // tabs are replaced with them unasked.
        if (i == 0) {
            const int result = searchDialogRunner().run(&form_, *shown, true, QStringLiteral("Replace Text"), options_);
            cancelled = result == 2;
            // After a cancel the record may still hold the count of an earlier run, so it is not
            // read. The max keeps a negative count from turning into a huge unsigned one.
            count = cancelled ? 0 : unsigned(std::max(0, options_.replacements));
            args = options_.args;
            args.search = options_.searchHistory.empty() ? options_.args.search : options_.searchHistory.front();
            args.replace = options_.replaceHistory.empty() ? options_.args.replace : options_.replaceHistory.front();
            // Set again because the user may have changed the direction or the start switch in the
            // dialog.
            args.backward = false;
            args.fromStart = true;
        } else if (!shown->isReadOnly() && !document->Text().readOnly()) {
            // A read-only document is passed over with no replacements.
            count = unsigned(ReplaceAll(*shown, args));
        }
        total += count;
        if (count > 0)
            ++withReplacements;
        // A read-only document counts as visited; a tab without a document does not, having left
        // the turn above.
        ++visited;
        StrStoreW name;
        document->GetString(name, 0x110);
        const std::u16string status =
            CountedText(count, u"replacement") + u" made in \"" + std::u16string(textView(name)) + u"\".";
        form_.ShowStatusMessage(status.c_str(), 0);
        if (cancelled) {
            form_.ShowStatusMessage(u"Replace in all open documents cancelled.", 0);
            break;
        }
        // Read on every turn, because clearing the check box in one prompt lets the remaining
        // documents run without asking.
        if (ui.flags3 & 0x8000) {
            // Stays so for the last document, whose prompt has only an OK button.
            int answer = IDYES;
            if (i + 1 < n) {
                const std::u16string text = status + u"\n\nContinue to next document?";
                answer = ShowTaskDialog(windowHandleOf(&form_), text.c_str(), u"ZEL Tagwarden: Continue to Next Document?",
                                        MB_YESNO | MB_ICONQUESTION, u"Continue to next document?", &info);
            } else {
                ShowTaskDialog(windowHandleOf(&form_), status.c_str(), u"ZEL Tagwarden: Last Document Replace Results",
                               MB_OK | MB_ICONINFORMATION, u"Last document replace results...", &info);
            }
            // The flag is only ever cleared here, which holds for later runs too;
            // SearchDisplayContinueMessageClick can turn it on again.
            if (!(info.flags & JXTD_VERIFY_CHECKED))
                ui.flags3 &= ~0x8000u;
            // Answering No is not a cancel: the replacements made so far are still summed up
            // below.
            if (answer != IDYES)
                break;
        }
    }
    // After a cancel lastResults_ keeps the summary of the run before.
    if (!cancelled) {
        // Documents not reached count as having no replacements. With 5 open, 3 visited and 2
        // changed, the text says 3 documents with no replacements.
        lastResults_ = CountedText(n, u"open document") + u"\n" + CountedText(visited, u"visited document") + u"\n" +
                       CountedText(withReplacements, u"document") + u" with replacements\n" +
                       CountedText(n - withReplacements, u"document") + u" with no replacements\n" +
                       CountedText(total, u"total replacement");
        form_.MessageBoxEx(lastResults_.c_str(), u"ZEL Tagwarden: Replace Results", nullptr,
                           u"The replace results are...", MessageInformation | MessageNoEcho);
    }
    if (remembered)
        tabs->SelectTab(nullptr, remembered, nullptr, 6);
}

void SearchCommands::ViewLastReplaceAllOpenResultsClick()
{
    if (lastResults_.empty())
        form_.MessageBoxEx(u"No results available.", u"ZEL Tagwarden: Not Available", nullptr,
                           u"ZEL Tagwarden: Not Available", MessageInformation | MessageNoEcho);
    else
        form_.MessageBoxEx(lastResults_.c_str(), u"ZEL Tagwarden: Replace Results", nullptr, u"Replace results.",
                           MessageInformation | MessageNoEcho);
}

void SearchCommands::SearchReplaceIInAllOptionsPopup()
{
    prgclass *program = Program();
    // The flag is the only source of the tick; with no program the action is shown unticked.
    if (QAction *a = form_.action("SearchDisplayContinueMessage"))
        a->setChecked(program && (program->interfaceSettings->flags3 & 0x8000));
}

void SearchCommands::SearchDisplayContinueMessageClick()
{
    if (prgclass *program = Program())
        program->interfaceSettings->flags3 ^= 0x8000u;
    // Brings the tick back in line with the flag, whatever the click itself did to the action.
    SearchReplaceIInAllOptionsPopup();
}

void SearchCommands::SearchFindMatchingTagClick()
{
    QsciScintilla *view = GetFocusedEditView(&form_);
    if (!view)
        return;
    const ColumnAndLine caret = GetCursorLineAndColumn(view);
    ViewScanLines lines(*view);
    const MatchingTagResult result = FindMatchingTag(lines, caret.line, caret.column);
    if (!result.found) {
        form_.ShowStatusMessage(result.message.c_str(), StatusRed | StatusBeep);
        return;
    }
    form_.ShowStatusMessage(result.message.c_str(), StatusGreen);
    // The column is where the name starts, so for a "</div>" at column 0 the caret goes to column
    // 2, after the "</".
    GoToLineAndColumnInView(view, result.line, result.column, GoToFlash, &form_.lineColouring());
    view->SendScintilla(Sci::SCI_SCROLLCARET);
}

void SearchCommands::EditorPopupEncloseInCustomElementClick()
{
    JXTDInfo info;
    info.inputKind = JXTD_INPUT_EDIT;
    // Offers the name used last time, so the same element can be applied again with just OK.
    info.inputText.setString(lastCustomElement_.c_str());
    const int answer = ShowInputTaskDialog(
        windowHandleOf(&form_),
        u"Please enter the element name. Each selected line will be enclosed with this element's start and end "
        u"tags.\n\nDo not enter the '<' and '>' characters. For example, for the \"span\" element, enter only "
        u"\"span\" without the quotes.\n",
        u"Tagwarden: Specify Element Name", MB_OKCANCEL | MB_ICONQUESTION,
        u"What element do you want to enclose each line in?", &info);
    const QString entered = QString::fromStdU16String(std::u16string(textView(info.inputText))).trimmed();
    // No name would make "<>" and "</>" around every line: as a cancel.
    if (answer != IDOK || entered.isEmpty()) {
        form_.ShowStatusMessage(u"Cancelled.", StatusGreen);
        return;
    }
    const std::u16string name = entered.toStdU16String();
    EncloseSelectedLines(form_, name, 0);
    // Stored only after a name was accepted, so a cancel keeps the earlier proposal.
    lastCustomElement_ = name;
}

SearchCommands *BindSearchCommands(TZELQEForm &form)
{
    // Makes repeated calls harmless: the object already bound is returned and no action is
    // connected twice.
    if (auto *bound = SearchCommandsOf(form))
        return bound;
    // Nobody has to delete it, since the constructor makes the form its parent.
    return new SearchCommands(form);
}

SearchCommands *SearchCommandsOf(TZELQEForm &form)
{
    // Null until BindSearchCommands has run for this form.
    return form.findChild<SearchCommands *>(QStringLiteral("SearchCommands"), Qt::FindDirectChildrenOnly);
}
