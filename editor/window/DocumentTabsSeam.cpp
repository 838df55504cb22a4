/*
 * Connects the main window to its documents. One helper object per window hands the document code
 * the window's views, labels and refresh calls, and carries out queued commands. The free
 * functions below are the way in: most look that object up by name under the window and pass the
 * call to its tabs, saving or opener part, while a few go straight to the program's document list
 * or to the record behind a view or tab. SetUpDocumentTabs has to run first; until then the
 * functions that need the helper do nothing or return a neutral value.
 */
#include "editor/window/DocumentTabsSeam.h"

#include "editor/commands/CommandPump.h"
#include "editor/document/DocumentText.h"
#include "editor/document/DocumentValidation.h"
#include "editor/document/fileinfoclass.h"
#include "editor/files/FileAssociations.h"
#include "editor/program/WindowHelpers.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/results/ResultsList.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/tabs/DocumentSaving.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/schemes/SchemeLexers.h"
#include "editor/tabs/TabOpener.h"
#include "editor/tabs/TabsWindow.h"
#include "editor/tabs/ValidationCommand.h"
#include "editor/tabs/tabinfoclass.h"
#include "editor/tips/LongLineNotice.h"
#include "editor/tips/StartupTips.h"
#include "editor/update/UpdateCheck.h"
#include "editor/validate/ValidationCommands.h"
#include "editor/view/EditDocument.h"
#include "editor/view/EditViewSetup.h"
#include "editor/view/LineColouring.h"
#include "editor/window/TZELQEForm.h"
#include "editor/window/WindowViews.h"
#include "util/PointerArrayManagerW.h"
#include "util/StrStoreWView.h"

#include <Qsci/qsciscintilla.h>

#include <QPointer>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <memory>

namespace {

// The window's side of its documents: what they and their tabs ask of it,
// and what the queued commands do in it. A child of the window.
class FormDocuments : public QObject, public TabsWindow, public CommandHandlers {
public:
    explicit FormDocuments(TZELQEForm &form) : QObject(&form), form_(form)
    {
        // documentsOf() finds the object by this text, so the two literals have to stay the same.
        setObjectName(QStringLiteral("FormDocuments"));
        // Registered before the tabs are built, so code running inside the DocumentTabs
        // constructor can already reach this window. tabs_ is still null during that time, which
        // is why currentDocument() and documentModifiedChanged() test it.
        setDocumentsWindow(this);
        tabs_ = std::make_unique<DocumentTabs>(*this);
    }
    ~FormDocuments() override
    {
        // The tabs go first, while this object is still registered and the window can still be
        // asked for things. reset() empties tabs_ before it destroys the old object, so a call to
        // currentDocument() from that destruction gets null.
        tabs_.reset();
        // The records point at this window's tab controls.
        if (prgclass *program = Program())
            program->state->tabStrips.clear(true, 0);
        // Unregisters only itself: if another object has been registered since, that one stays in
        // place.
        if (DocumentsWindow() == this)
            setDocumentsWindow(nullptr);
    }

    DocumentTabs &tabs() const { return *tabs_; }

    // DocumentWindow.
    QWidget *window() override { return &form_; }
    QList<QsciScintilla *> documentViews() override { return {form_.LMDEdit1, form_.LMDEdit2}; }
    QsciScintilla *activeView() override { return form_.CurrentEditView; }
    LineColouring *lineColouring() override { return &form_.lineColouring(); }
    QTreeWidget *resultsList() override { return form_.ResultsListView; }
    QLabel *messagesPanel() override { return form_.MessagesPanel; }
    QsciScintilla *messagePane() override { return form_.LMDResultsMessageEdit; }
    bool messagesSheetActive() override
    {
        return form_.ResultsPageControl && form_.ResultsPageControl->currentWidget() == form_.MessagesSheet;
    }
    void showEditorSheet() override
    {
        if (form_.MainPageControl)
            form_.MainPageControl->setCurrentWidget(form_.LMDEditorsSheet);
    }
    // Null while the tabs are being built or destroyed, as well as when there is no current file.
    fileinfoclass *currentDocument() override { return tabs_ ? tabs_->GetCurrentFile() : nullptr; }
    void refreshTabCaption(fileinfoclass &document, int flags) override
    {
        tabinfoclass::UpdateTabCaption(tabs_->tabList(), &document, document.owningList, flags);
    }
    int showResultsSummary() override { return ShowResultsSummary(*tabs_); }
    void resultsSelectionChanged(int flags) override
    {
        if (ValidationCommands *commands = ValidationCommandsOf(form_))
            commands->ResultsSelectionChanged(nullptr, unsigned(flags));
    }
    void showFixedNotice(unsigned flags) override { form_.ShowFixedNotice(flags); }
    void documentModifiedChanged(fileinfoclass &document) override
    {
        if (tabs_)
            tabs_->OnDocumentChanged(document);
    }
    void documentSchemeChanged(fileinfoclass &document) override
    {
        prgclass *program = Program();
        if (!program)
            return;
        // Does not stop at the first match, since both views may show the same document and each
        // needs its lexer applied. Views are matched by the address of the EditDocument they hold,
        // so a document shown in neither view is left alone here.
        for (QsciScintilla *view : documentViews())
            if (view && EditDocumentOf(view) == &document.Edit())
                ApplySchemeLexer(*view, document.Edit(), *program->options);
    }

    // TabsWindow.
    QList<TabSet> tabSets() override
    {
        // Pairs each tab control with the view its documents appear in, in the same order as
        // documentViews(). A change to one list has to be made in the other.
        return {{form_.LMDTabControl1, form_.LMDEdit1}, {form_.LMDTabControl2, form_.LMDEdit2}};
    }
    void attachDocument(QsciScintilla *view, EditDocument &document) override
    {
        AttachDocumentToView(form_, view, &document);
    }
    bool ready() override { return form_.startupComplete(); }
    void updateCaption() override { form_.UpdateCaption(nullptr, nullptr); }
    int updateInterface(int flags) override { return form_.UpdateInterface(flags); }
    int showDocumentResults(fileinfoclass *document, int flags) override
    {
        return form_.ShowDocumentResults(document, flags);
    }
    bool resultsWindowShown() override
    {
        // Without a program object the answer is false, the same as for a cleared bit.
        prgclass *program = Program();
        return program && (program->interfaceSettings->flags40 & 0x400);
    }
    void showResultsWindow() override { form_.ViewResultsClick(); }
    QAction *firstTabButton() override { return form_.action("FirstTabBtn"); }
    QAction *lastTabButton() override { return form_.action("LastTabBtn"); }
    QLabel *caretLabel() override { return form_.DocLocationStatusBarLabel; }
    QLabel *insertLabel() override { return form_.EditorStatusBarInsOvrLabel; }
    QLabel *modifiedLabel() override { return form_.DocModifiedStatusBarLabel; }
    QStatusBar *statusBar() override { return form_.TBXStatusBar; }

    // CommandHandlers.
    QWidget *mainWindow() override { return &form_; }
    void checkForUpdates(int options) override
    {
        if (UpdateChecker *checker = WindowUpdateChecker())
            checker->CheckForUpdates(nullptr, options);
    }
    void openDocument(const StrStoreW &name) override
    {
        // Only the source and the flag are set; the other parameters keep their defaults. The
        // opener's result is dropped, so the command queue does not learn from here whether the
        // document opened.
        AddNewFileTabParmClass parameters;
        parameters.source = name.getString();
        parameters.openFlags = OpenFromWeb;
        tabs_->opener().AddNewFileTab(parameters);
    }
    void checkFilesChangedOnDisk(int mode) override { tabs_->saving().CheckFilesChangedOnDisk(mode, nullptr); }
    void showNotice(uint32_t tipFlag) override { ShowNotice(tipFlag); }
    void addFileAssociations() override { AddFileAssociations(&form_, true, false); }
    void removeFileAssociations() override
    {
        RemoveFileAssociations(&form_, false);
        RestoreSourceViewer(&form_, 1);
    }
    void showStartupTips() override { ShowStartupTips(false); }
    // Page 1 is passed on as 1 and every other number becomes 0, so page 3 opens the same as page
    // 0.
    void openEditorOptions(int page) override { form_.ShowEditorOptions(page == 1 ? 1 : 0); }

    // The line count of the current document at the last idle.
    const void *idleDocument = nullptr;
    // Starts at -1, which no real line count equals. Together with the null idleDocument, this
    // makes the first idle with a document count as a new document.
    int idleLineCount = -1;

private:
    TZELQEForm &form_;
    std::unique_ptr<DocumentTabs> tabs_;
};

FormDocuments *documentsOf(TZELQEForm &form)
{
    // The class has no Q_OBJECT of its own, so the search tells objects apart by name and not by
    // type. No other direct child of the window may carry this name, because the result is cast
    // without a further check. Null before SetUpDocumentTabs().
    return form.findChild<FormDocuments *>(QStringLiteral("FormDocuments"), Qt::FindDirectChildrenOnly);
}

PointerArrayManagerW *documentList()
{
    prgclass *program = Program();
    return program ? &program->state->documents : nullptr;
}

}

void SetUpDocumentTabs(TZELQEForm &form)
{
    // A second call for the same window changes nothing, so there is one helper and one set of
    // tabs per window.
    if (documentsOf(form))
        return;
    // The pointer is not kept: the window, as parent, owns the object and deletes it.
    new FormDocuments(form);
    // The window colours a line by the kind of message its document marked
    // on it.
    form.lineColouring().markerKind = [](const QsciScintilla *view, int line) {
        // The tag of an EditDocument holds the address of its fileinfoclass record;
        // ViewHasVisibleText() relies on the same link. A view without a document, or a document
        // without a record, gives kind 0.
        const EditDocument *shown = EditDocumentOf(view);
        const auto *document = shown ? static_cast<const fileinfoclass *>(shown->tag) : nullptr;
        return document ? document->GetLineMarkerKind(line) : 0;
    };
}

std::optional<TabDocument> SelectedTabDocument(TZELQEForm &, QTabBar *tabControl)
{
    fileinfoclass *document = GetDocumentOfTab(tabControl, -1);
    if (!document)
        return std::nullopt;
    TabDocument shown;
    shown.document = document;
    StrStoreW name;
    document->GetString(name, 10);
    shown.displayName = textView(name);
    shown.modified = document->IsModified();
    shown.readOnly = document->Text().readOnly();
    return shown;
}

CurrentDocumentState CurrentDocument(TZELQEForm &form)
{
    CurrentDocumentState state;
    FormDocuments *documents = documentsOf(form);
    fileinfoclass *document = documents ? documents->tabs().GetCurrentFile() : nullptr;
    // With no current file the default state goes back and exists is not set here, so callers
    // should look at exists before the other fields.
    if (!document)
        return state;
    state.exists = true;
    state.hasVisibleText = !IsDocumentBlank(&document->Text());
    state.readOnly = document->Text().readOnly();
    state.editable = document->IsEditable();
    state.canReload = document->HasSourceToReload();
    state.hasUndoCopy = document->undoCopy != nullptr;
    state.hasRedoCopy = document->redoCopy != nullptr;
    state.lineCount = document->Text().lineCount();
    return state;
}

bool AnyDocumentModified(TZELQEForm &)
{
    PointerArrayManagerW *list = documentList();
    // Without a program there is no list, and that counts as nothing modified.
    return list && !NoDocumentModified(list);
}

std::optional<bool> ViewHasVisibleText(const QsciScintilla *view)
{
    const EditDocument *shown = EditDocumentOf(view);
    const auto *document = shown ? static_cast<const fileinfoclass *>(shown->tag) : nullptr;
    // No value means that the view has no document record, which is different from false, the
    // answer for a document that is there but blank.
    if (!document)
        return std::nullopt;
    return !IsDocumentBlank(&document->Text());
}

int AddNewFileTab(TZELQEForm &form, const char16_t *fileName, int codePage, unsigned openFlags)
{
    FormDocuments *documents = documentsOf(form);
    // 1 is returned when the window has no helper yet; otherwise the result is the opener's own.
    if (!documents)
        return 1;
    AddNewFileTabParmClass parameters;
    parameters.source = fileName;
    parameters.codePage = codePage;
    parameters.openFlags = int(openFlags);
    return documents->tabs().opener().AddNewFileTab(parameters);
}

void SelectTabWithIndex(TZELQEForm &form, QTabBar *tabControl, int index, unsigned flags)
{
    if (FormDocuments *documents = documentsOf(form))
        documents->tabs().SelectTabWithIndex(tabControl, index, nullptr, int(flags));
}

void SelectViewTabAgain(TZELQEForm &form, QsciScintilla *view)
{
    FormDocuments *documents = documentsOf(form);
    // While a tab switch is under way this call is dropped, so that selecting again cannot start a
    // second switch inside the first.
    if (!documents || documents->tabs().switchingTabs)
        return;
    DocumentTabs &tabs = documents->tabs();
    if (QTabBar *tabControl = tabs.tabControlOf(view); tabControl && tabControl->count())
        tabs.SelectTabWithIndex(tabControl, -1, nullptr, 0);
}

void UpdateTabControls(TZELQEForm &form)
{
    if (FormDocuments *documents = documentsOf(form))
        documents->tabs().opener().UpdateTabControls();
}

void UpdateModifiedIndicator(TZELQEForm &form, unsigned flags)
{
    FormDocuments *documents = documentsOf(form);
    if (!documents)
        return;
    DocumentTabs &tabs = documents->tabs();
    fileinfoclass *document = tabs.GetCurrentFile();
    // Without a document, bit 4 is exchanged for bit 128 and the other bits stay: 5 becomes 129,
    // and 4 alone becomes 128.
    if (!document && (flags & 4))
        flags = (flags & ~4u) | 128;
    // Without a document both of the last arguments are false, so "not modified" is reported only
    // for a document that exists.
    tabs.UpdateModifiedIndicator(int(flags), document && !document->IsModified(), document && document->Text().readOnly());
}

void RefreshSchemesOfDocuments(TZELQEForm &form, int flags)
{
    // This is the overload taking the document list, not a call back into this function. It covers
    // the documents of the whole list; the window's interface is refreshed afterwards, and only if
    // bit 2 is set (flags 3 does so, flags 1 does not).
    RefreshSchemesOfDocuments(documentList(), flags);
    if (flags & 2)
        form.UpdateInterface(0x4000000);
}

void CheckFilesChangedOnDisk(TZELQEForm &form, int mode)
{
    if (FormDocuments *documents = documentsOf(form))
        documents->checkFilesChangedOnDisk(mode);
}

void RunQueuedCommands(TZELQEForm &form)
{
    // The helper passes itself as the CommandHandlers, so the queued commands end up in its
    // overrides above.
    if (FormDocuments *documents = documentsOf(form))
        ProcessQueuedCommands(*documents);
}

int ShowDocumentMessagesOf(TZELQEForm &form, const void *document, int flags)
{
    FormDocuments *documents = documentsOf(form);
    if (!documents)
        return 0;
    // The untyped pointer has to be the address of a fileinfoclass, as nothing checks it. Null
    // stands for the current document.
    auto *shown = const_cast<fileinfoclass *>(static_cast<const fileinfoclass *>(document));
    if (!shown)
        shown = documents->tabs().GetCurrentFile();
    return ShowDocumentMessages(shown, flags);
}

void DocumentIdleSteps(TZELQEForm &form)
{
    FormDocuments *documents = documentsOf(form);
    if (!documents)
        return;
    // Comes before the test of the messages sheet, so the notice is offered whichever results page
    // is in front.
    OfferLongLineNotice(documents->tabs().GetCurrentFile());
    if (!documents->messagesSheetActive())
        return;
    fileinfoclass *document = documents->tabs().GetCurrentFile();
    if (!document)
        return;
    const int lines = document->Text().lineCount();
    // Example: document A had 120 lines at the last idle. Still 120: nothing to do. Now 121: the
    // list is refreshed. Document B in front instead: its address and count are only recorded.
    // Nothing is recorded while the messages sheet is hidden, so a change made in that time is
    // noticed at the first idle after the sheet returns.
    if (document == documents->idleDocument && lines == documents->idleLineCount)
        return;
    // Has to be worked out before idleDocument is overwritten, or it would be true every time.
    const bool sameDocument = document == documents->idleDocument;
    documents->idleDocument = document;
    // Recorded before the refresh and whatever its result, so a refresh that returns nonzero is
    // not repeated at every idle, only after the next change of the count.
    documents->idleLineCount = lines;
    // A new document's list is filled by its tab's selection; a changed
    // line count refreshes the list as Refresh View does.
    if (sameDocument && form.ShowDocumentResults(document, 39) == 0)
        SafeSetFocus(form.CurrentEditView);
}

void RunTabCommand(TZELQEForm &form, TabCommand command)
{
    FormDocuments *documents = documentsOf(form);
    if (!documents)
        return;
    DocumentTabs &tabs = documents->tabs();
    switch (command) {
    case TabCommand::FileNew: tabs.opener().FileNewClick(); break;
    case TabCommand::FileClose: tabs.FileCloseClick(); break;
    case TabCommand::FileReload: tabs.saving().FileReloadClick(); break;
    case TabCommand::NextDocument: tabs.ViewNextDocumentClick(); break;
    case TabCommand::PreviousDocument: tabs.ViewPreviousDocumentClick(); break;
    case TabCommand::FirstDocument: tabs.FirstTabBtnClick(); break;
    case TabCommand::LastDocument: tabs.LastTabBtnClick(); break;
    }
}

bool CloseAllDocuments(TZELQEForm &form, int options)
{
    FormDocuments *documents = documentsOf(form);
    // True when CloseALLFiles returns 0, and also when the window has no helper and so nothing to
    // close.
    return !documents || documents->tabs().saving().CloseALLFiles(options) == 0;
}

void FreeDocumentCopies(TZELQEForm &)
{
    // Works on the program's whole document list; the window passed in plays no part.
    FreeLastMajorChangeCopies(documentList());
}
