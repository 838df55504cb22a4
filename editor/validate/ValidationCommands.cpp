/*
 * Connects the main window's actions, results list, notice and drag events to handlers that
 * validate documents, walk their messages and send the editor to a message's line. Handlers that
 * need the current document ask the tabs for it when they run, so none is held between calls.
 * Navigation works through the list's selection: a command selects a row, the selection signal
 * runs ResultsListViewSelectItem, and ShowSelectedMessage finally calls GoToMessageLine. The form
 * needs its actions, menus, list and notice before the constructor runs, because they are looked
 * up once there.
 */
#include "editor/validate/ValidationCommands.h"

#include "editor/dialogs/Presenter.h"
#include "editor/document/DocumentText.h"
#include "editor/edit/CountText.h"
#include "editor/document/DocumentValidation.h"
#include "editor/document/ProgramState.h"
#include "editor/document/fileinfoclass.h"
#include "editor/engine/EngineCalls.h"
#include "editor/engine/EngineExports.h"
#include "editor/files/FileDialogFilters.h"
#include "editor/program/WindowHelpers.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/results/ResultsList.h"
#include "editor/results/msginfoclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/toolsclass.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/tabs/ValidationCommand.h"
#include "editor/tools/TextTools.h"
#include "editor/view/EditDocument.h"
#include "editor/view/LineColouring.h"
#include "editor/window/DocumentTabsSeam.h"
#include "editor/window/TZELQEForm.h"
#include "platform/DialogService.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/JXTDInfo.h"
#include "util/PointerArrayManagerW.h"
#include "util/StrStoreWView.h"
#include "util/TaskDialog.h"
#include "util/TextTests.h"
#include "util/ui/WindowControl.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <string>

namespace {

// Null while there is no program object, so callers test the result before they read a flag.
interfaceclass *settings()
{
    prgclass *program = Program();
    return program ? program->interfaceSettings.get() : nullptr;
}

// Null without tabs. Asked anew on each call, since a tab change makes another document the
// current one.
fileinfoclass *currentDocument()
{
    DocumentTabs *tabs = MainDocumentTabs();
    return tabs ? tabs->GetCurrentFile() : nullptr;
}

// A null row gives -1, which GoToNextMessage turns into the first row and ViewPreviousMessageClick
// into the last.
int rowIndex(QTreeWidget &list, QTreeWidgetItem *row)
{
    return row ? list.indexOfTopLevelItem(row) : -1;
}

QTreeWidgetItem *selectedRow(QTreeWidget &list)
{
    const QList<QTreeWidgetItem *> rows = list.selectedItems();
    return rows.isEmpty() ? nullptr : rows.first();
}

// Selects the row afresh, so that the list tells its selection even when
// the row was the one selected.
void selectRow(QTreeWidget &list, QTreeWidgetItem *row)
{
    // When a row was selected this raises itemSelectionChanged by itself;
    // ResultsListViewSelectItem then finds no selected row and does nothing, so only the selection
    // made below hands over a message.
    list.clearSelection();
    list.setCurrentItem(row);
    row->setSelected(true);
    list.scrollToItem(row);
}

// The local files a drag carries; none for anything else.
QStringList droppedFiles(const QMimeData *data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    // Addresses that are not local files are passed over, so a mixed drag yields just its file
    // paths, in their order. eventFilter takes an empty result as a drag to leave alone.
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

}

// The error and warning lines may overlap: a document with 2 errors and 1 warning counts in both,
// so the lines need not add up to the number validated.
std::u16string ValidateAllSummaryText(const ValidateAllCounts &c)
{
    return CountedText(c.validated, u"document") + u" validated\n" + CountedText(c.notValidatable, u"document") +
           u" can't be validated\n" + CountedText(c.withErrors, u"document") + u" with errors\n" +
           CountedText(c.withWarnings, u"document") + u" with warnings\n" + DecimalText(c.totalErrors) + u" total errors\n" +
           DecimalText(c.totalWarnings) + u" total warnings";
}

// "/home/a/page.html" gives "page.html"; a name without a slash comes back whole, and one that
// ends in a slash gives an empty text.
std::u16string DroppedNameShown(const std::u16string &name)
{
    const size_t slash = name.find_last_of(u'/');
    return slash == std::u16string::npos ? name : name.substr(slash + 1);
}

// The form is the QObject parent and so deletes this object. Run it once per form: a second run
// would connect the handlers twice, which BindValidationCommands prevents.
ValidationCommands::ValidationCommands(TZELQEForm &form) : QObject(&form), form_(form)
{
    // ValidationCommandsOf searches for this very name. Changed here alone, it would no longer be
    // found and BindValidationCommands would make a second object.
    setObjectName(QStringLiteral("ValidationCommands"));
    bind("ValidateBigBtn", &ValidationCommands::ToolsValidateClick);
    bind("ValidateBtn", &ValidationCommands::ToolsValidateClick);
    bind("ViewNextMessage", &ValidationCommands::ViewNextMessageClick);
    bind("ViewPreviousMessage", &ValidationCommands::ViewPreviousMessageClick);
    bind("ResultsListRefresh", &ValidationCommands::ResultsListRefreshClick);
    bind("ResultsListClear", &ValidationCommands::ResultsListClearClick);
    bind("ViewRefreshMainWindow", &ValidationCommands::ViewRefreshMainWindowClick);
    bind("ToolsConvert", &ValidationCommands::ToolsConvertClick);
    if (QAction *options = form.action("OptionsValidatorEngineOptions2"))
        connect(options, &QAction::triggered, this, [this] {
            if (ready())
                OpenValidatorOptions(&form_, 0);
        });
    if (QAction *copy = form.action("ResultsPopupCopyToClipboardInText"))
        connect(copy, &QAction::triggered, this, [this] { CopyResults(2); });
    if (QAction *copy = form.action("ResultsPopupCopySelectedToClipboardInText"))
        connect(copy, &QAction::triggered, this, [this] { CopyResults(8); });

    // The results window's toggles and the symbols in the views.
    struct Toggle {
        const char *name;
        FlagBit bit;
        bool layout;
        int refreshFlags;
    };
    // Two of the actions share bit 0x8 of Flags2V45, so either one flips the same setting. The
    // layout column picks UpdateLayout or UpdateInterface, and the last number is the argument it
    // gets.
    const Toggle toggles[] = {
        {"ResultsWindowMsgSingleClickBtn", {FlagWord::Flags2V45, 0x200}, false, 512},
        {"ResultsWindowSelectBtn", {FlagWord::Flags2V45, 0x2000}, false, 4096},
        {"ViewSpecialSymbols", {FlagWord::Flags2V45, 0x8}, true, 4},
        {"ViewSymbolsBtn", {FlagWord::Flags2V45, 0x8}, true, 4},
        {"ViewWrapBookmark", {FlagWord::Flags3, 0x100}, true, 4},
    };
    for (const Toggle &t : toggles)
        if (QAction *a = form.action(t.name))
            connect(a, &QAction::triggered, this, [this, a, t] {
                // The stored flag decides, and the check mark is read back from it. The two
                // therefore agree even when Qt has already toggled a checkable action before
                // sending the signal.
                form_.setFlag(t.bit, !form_.flagValue(t.bit));
                a->setChecked(form_.flagValue(t.bit));
                if (t.layout)
                    form_.UpdateLayout(t.refreshFlags);
                else
                    form_.UpdateInterface(t.refreshFlags);
            });

    // The Validate drop-down's items are made anew as the engine's modes
    // become known: they are told apart by name when chosen.
    if (QMenu *dropDown = form.menu("ValidateBigBtn"))
        connect(dropDown, &QMenu::triggered, this, [this](QAction *a) {
            // A mode item carries its mode number in the action's data, so new modes need no new
            // connection here. Items with other names do nothing.
            const QString name = a->objectName();
            if (name == QLatin1String("ValidateCurrentItem"))
                ToolsValidateClick();
            else if (name == QLatin1String("ValidateAllItem"))
                ValidateAllDocuments(0);
            else if (name.startsWith(QLatin1String("ValidationMode")))
                ValidationModeItemClick(a->data().toInt());
        });
    if (QMenu *popup = form.ResultsPopupMenu)
        connect(popup, &QMenu::aboutToShow, this, &ValidationCommands::ResultsPopupMenuPopup);

    auto *revalidate = new QAction(QStringLiteral("Revalidate Last Document"), &form);
    revalidate->setObjectName(QStringLiteral("RevalidateLastDocument1"));
    revalidate->setShortcut(QKeySequence(QStringLiteral("F12")));
    // Adding the action to the form itself makes F12 work although no menu is given the action
    // here.
    form.addAction(revalidate);
    connect(revalidate, &QAction::triggered, this, [this] {
        if (ready())
            RevalidateLastDocument();
    });

    // Message line highlighting as the options set it: the lines that carry
    // a message take its kind's colours.
    form.UpdateInterface(0x80);

    QTreeWidget *list = form.ResultsListView;
    // Set before the event filters are installed, because eventFilter tells its watched objects
    // apart by these pointers. Without them a key press in the list would fall through to the drag
    // handling and be ignored.
    list_ = list;
    notice_ = form.MessagesPanel;
    // A header click is the messages' own sort; the view never sorts.
    list->setSortingEnabled(false);
    list->header()->setSectionsClickable(true);
    connect(list->header(), &QHeaderView::sectionClicked, this, &ValidationCommands::ResultsListViewColumnClick);
    connect(list, &QTreeWidget::itemSelectionChanged, this, &ValidationCommands::ResultsListViewSelectItem);
    // Qt sends itemClicked for the first click of a double click as well, so ResultsClicked runs
    // with 1 before it runs with 2.
    connect(list, &QTreeWidget::itemClicked, this, [this] { ResultsClicked(1); });
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this] { ResultsClicked(2); });
    list->installEventFilter(this);
    form.MessagesPanel->installEventFilter(this);
    form.MessagesPanel->setCursor(Qt::PointingHandCursor);

    // Files dropped on a view open in tabs instead of going into its text.
    for (QsciScintilla *view : {form.LMDEdit1, form.LMDEdit2})
        if (view)
            view->viewport()->installEventFilter(this);
    // The views' viewports receive drags over the text, the form those over the rest of the
    // window. Both filters end in the same switch in eventFilter.
    form.setAcceptDrops(true);
    form.installEventFilter(this);
}

// Commands that test this do nothing until the form reports its startup complete, so an early
// shortcut or click has no effect.
bool ValidationCommands::ready() const
{
    return form_.startupComplete();
}

// A name the form has no action for is passed over, and the remaining bindings still go ahead.
void ValidationCommands::bind(const char *name, void (ValidationCommands::*handler)())
{
    if (QAction *a = form_.action(name))
        connect(a, &QAction::triggered, this, handler);
}

QTreeWidget *ValidationCommands::messagesList()
{
    // The page is brought to the front before the rows are counted, so an empty list still shows
    // the messages page together with the notice.
    if (form_.ResultsPageControl->currentWidget() != form_.MessagesSheet)
        form_.ResultsPageControl->setCurrentWidget(form_.MessagesSheet);
    if (!form_.ResultsListView->topLevelItemCount()) {
        form_.ShowFixedNotice(1);
        return nullptr;
    }
    return form_.ResultsListView;
}

void ValidationCommands::focusEditor()
{
    SafeSetFocus(form_.CurrentEditView);
}

void ValidationCommands::ToolsValidateClick()
{
    // The -1 goes where ValidationModeItemClick passes the mode that was chosen.
    if (DocumentTabs *tabs = MainDocumentTabs(); tabs && ready())
        ValidateIt(*tabs, nullptr, ValidateCurrentDocument, -1);
}

void ValidationCommands::ValidationModeItemClick(int mode)
{
    if (DocumentTabs *tabs = MainDocumentTabs(); tabs && ready())
        ValidateIt(*tabs, nullptr, ValidateCurrentDocument, mode);
}

// Validates the documents in list order, then goes back to the tab that was current at the start.
// The progress window is hidden and the status bar refreshed before the modal summary opens, so
// neither waits for the user to close it.
void ValidationCommands::ValidateAllDocuments(unsigned flags)
{
    DocumentTabs *tabs = MainDocumentTabs();
    interfaceclass *ui = settings();
    PointerArrayManagerW *list = tabs ? tabs->documents() : nullptr;
    if (!tabs || !ui || !list || ProgramExiting())
        return;
    // Both must agree: the caller leaves bit 1 clear, and the user's setting still has 0x800000,
    // which the check box in the dialog can clear below.
    const bool summary = !(flags & 1) && (ui->flags4 & 0x800000);
    fileinfoclass *remembered = tabs->GetCurrentFile();
    ValidateAllCounts counts;
    const unsigned count = list->getCount();
    for (unsigned i = 0; i < count; ++i) {
        auto *document = static_cast<fileinfoclass *>(list->getPointer(i));
        if (!document)
            continue;
        // A blank document cannot be validated: counted so, never asked about
        // in the middle of the walk.
        if (!document->IsValidatable() || IsDocumentBlank(&document->Text())) {
            ++counts.notValidatable;
            continue;
        }
        // Comes before the comparison with the current document below, so a document that becomes
        // current here is validated through the tabs like any other current one.
        if (document->CheckFileTimeChanged(0) == 1)
            tabs->SelectTab(nullptr, document, nullptr, 0x40000);
        // Paints at once. An update() would only queue the painting, and this loop does not itself
        // return to the event loop between documents.
        form_.repaint();
        // The current document goes through the tabs' own validation. The others are validated
        // directly, without their tabs being selected.
        if (document == tabs->GetCurrentFile())
            ValidateIt(*tabs, nullptr, ValidateCurrentDocument | ValidateKeepProgress, -1);
        else
            fileinfoclass::Validate(document, -1, 40);
        // Example: one document with 3 errors and another with 2 errors and 1 warning give
        // withErrors 2, totalErrors 5, withWarnings 1 and totalWarnings 1. GetInteger(1) supplies
        // the errors and GetInteger(2) the warnings.
        if (summary) {
            ++counts.validated;
            if (const int errors = document->GetInteger(1); errors > 0) {
                ++counts.withErrors;
                counts.totalErrors += errors;
            }
            if (const int warnings = document->GetInteger(2); warnings > 0) {
                ++counts.withWarnings;
                counts.totalWarnings += warnings;
            }
        }
    }
    // The walk may have selected another tab. When the remembered one is still current, a needless
    // selection is avoided.
    if (remembered && tabs->GetCurrentFile() != remembered)
        tabs->SelectTab(nullptr, remembered, nullptr, 0);
    // The engine is called only once the program state says it is bound.
    if (prgclass *program = Program(); program && program->state->engineBound())
        Engine().ZELSetInteger3(ZELPROGRESSWINDOWHIDE, 1);
    ::ShowResultsSummary(*tabs);
    if (!summary)
        return;
    JXTDInfo info;
    info.verificationText = std::make_unique<StrStoreW>(u"Show these results");
    info.flags |= JXTD_VERIFY_CHECKED;
    const std::u16string text = ValidateAllSummaryText(counts);
    ShowTaskDialog(windowHandleOf(&form_), text.c_str(), u"ZEL Tagwarden: Validate All Results",
                   MB_OK | MB_ICONINFORMATION, u"The 'validate all' results are...", &info);
    // The dialog writes the state of the box back into info.flags. Unticking it clears the
    // setting, so later runs skip the summary; a ticked box needs no change, since the bit had to
    // be set to get here.
    if (!(info.flags & JXTD_VERIFY_CHECKED))
        ui->flags4 &= ~0x800000u;
}

// Moves by selecting a row; the selection signal then takes the editor to the message. The plain
// step wraps from the last row to the first, while the search for an error or warning runs from
// the new row to the end of the list and leaves the selection alone when it finds none.
int ValidationCommands::GoToNextMessage(unsigned flags)
{
    DocumentTabs *tabs = MainDocumentTabs();
    fileinfoclass *document = currentDocument();
    if (!tabs || !document)
        return 2;
    // Here -1 leads to a validation instead of a move, so the first call validates and a later one
    // can walk the messages.
    if (document->GetInteger(8) == -1) {
        // 65 is 1 with 0x40 added, the same bit as NextNavigationOnly, so the caller's wish is
        // passed on to the validation.
        ValidateIt(*tabs, nullptr, (flags & NextNavigationOnly) ? 65 : 1, -1);
        return 1;
    }
    QTreeWidget *shown = messagesList();
    if (!shown)
        return 2;
    QTreeWidget &list = *shown;
    const int count = list.topLevelItemCount();
    // With 5 rows: no selection gives -1 + 1 = 0, row 2 gives 3, and row 4 gives 5, which is past
    // the end and becomes 0.
    int row = rowIndex(list, selectedRow(list)) + 1;
    if (row <= 0 || row >= count)
        row = 0;
    if (flags & NextErrorOrWarning) {
        // Starts with the row computed above, not the selected one, so repeated calls advance.
        // With 5 rows, row 2 selected and no error or warning in rows 3 and 4, row reaches 5 and
        // the call returns 0.
        for (; row < count; ++row) {
            const msginfoclass *m = MessageOfRow(list.topLevelItem(row));
            if (m && (m->kind == ErrorMessageKind || m->kind == WarningMessageKind))
                break;
        }
        if (row >= count)
            return 0;
    }
    selectRow(list, list.topLevelItem(row));
    // NextNavigationOnly leaves the keyboard focus where it is.
    if (!(flags & NextNavigationOnly))
        focusEditor();
    return 0;
}

void ValidationCommands::ShowResultsSummary()
{
    if (DocumentTabs *tabs = MainDocumentTabs())
        ::ShowResultsSummary(*tabs);
}

void ValidationCommands::ViewNextMessageClick()
{
    if (ready())
        GoToNextMessage(NextMessage);
}

void ValidationCommands::ViewPreviousMessageClick()
{
    DocumentTabs *tabs = MainDocumentTabs();
    fileinfoclass *document = currentDocument();
    if (!ready() || !tabs || !document)
        return;
    // As in GoToNextMessage, a document with -1 here is validated instead of walked.
    if (document->GetInteger(8) == -1) {
        ToolsValidateClick();
        return;
    }
    QTreeWidget *shown = messagesList();
    if (!shown)
        return;
    QTreeWidget &list = *shown;
    const int count = list.topLevelItemCount();
    const int selected = rowIndex(list, selectedRow(list));
    // With 5 rows, row 3 gives 2, while row 0 or no selection gives 4. messagesList returns null
    // for an empty list, so count is at least 1 here and row cannot become -1.
    const int row = selected <= 0 ? count - 1 : selected - 1;
    selectRow(list, list.topLevelItem(row));
    focusEditor();
}

// Runs for every change of the selection, also when it is cleared; without a selected row nothing
// is handed over. Flag 8 is not passed, so the caret is not kept.
void ValidationCommands::ResultsListViewSelectItem()
{
    if (ProgramExiting())
        return;
    if (QTreeWidgetItem *row = selectedRow(*form_.ResultsListView))
        ResultsSelectionChanged(MessageOfRow(row), 2);
}

void ValidationCommands::ResultsSelectionChanged(msginfoclass *message, unsigned flags)
{
    if (!message && (flags & 0x10) && (flags & 2))
        message = MessageOfRow(selectedRow(*form_.ResultsListView));
    // A message that is still null after the fallback above ends the call without a move.
    if (message)
        ShowSelectedMessage(currentDocument(), message, flags & 8);
}

void ValidationCommands::ShowSelectedMessage(fileinfoclass *document, msginfoclass *message, bool keepCaret)
{
    if (!document)
        return;
    if (!selectionTimer_) {
        // Nothing is connected to its timeout here: the timer serves as a clock that is read
        // through isActive().
        selectionTimer_ = new QTimer(this);
        selectionTimer_->setObjectName(QStringLiteral("ResultsSelectionTimer"));
        selectionTimer_->setInterval(750);
        selectionTimer_->setSingleShot(true);
    }
    // One click raises both the selection and the click: a message handed
    // over is not handed over again within the interval.
    if (selectionTimer_->isActive() && handedOver_ == message)
        return;
    GoToMessageLine(document, message, keepCaret ? 1 : 0);
    handedOver_ = message;
    // A running timer is not restarted, so the interval counts from the first hand-over. Message A
    // at 0 ms starts it; B at 300 ms differs and goes through; B again at 500 ms is dropped; B at
    // 800 ms goes through, as the 750 ms are over.
    if (!selectionTimer_->isActive())
        selectionTimer_->start();
}

void ValidationCommands::ResultsClicked(int flags)
{
    interfaceclass *ui = settings();
    if (!ready() || ProgramExiting() || !ui)
        return;
    // A double click moves the focus to the editor in any case, a single click only with bit 0x200
    // set, the one ResultsWindowMsgSingleClickBtn toggles.
    if ((flags & 2) || ((flags & 1) && (ui->flags2V45 & 0x200)))
        focusEditor();
}

int ValidationCommands::CopyResults(unsigned flags)
{
    fileinfoclass *document = currentDocument();
    if (!document)
        return -1;
    // Flag 8 wins when both are given: only the selection is copied and the focus stays put. With
    // neither flag nothing is copied, yet the result is still 0.
    if (flags & (2 | 8)) {
        document->CopyMessagesToClipboard((flags & 8) ? 9 : 1);
        if (!(flags & 8))
            focusEditor();
    }
    return 0;
}

void ValidationCommands::ResultsPopupMenuPopup()
{
    fileinfoclass *document = currentDocument();
    if (QAction *validate = form_.action("ResultsPopupValidateHTML"))
        validate->setEnabled(document && !IsDocumentBlank(&document->Text()));
    // A negative resultHandle counts as having no results, which disables both clearing and
    // copying.
    const bool results = document && document->resultHandle >= 0;
    for (const char *name : {"ResultsListClear", "ResultsPopupCopyToClipboard"})
        if (QAction *a = form_.action(name))
            a->setEnabled(results);
}

void ValidationCommands::ResultsListRefreshClick()
{
    if (!ready())
        return;
    form_.ShowDocumentResults(currentDocument(), 39);
    focusEditor();
}

void ValidationCommands::ResultsListClearClick()
{
    if (fileinfoclass *document = currentDocument())
        document->ClearMessages(3);
    focusEditor();
}

void ValidationCommands::ResultsListViewColumnClick(int column)
{
    if (fileinfoclass *document = currentDocument())
        document->SortMessagesByColumn(column, 1);
}

void ValidationCommands::ViewRefreshMainWindowClick()
{
    form_.update();
    form_.repaint();
}

void ValidationCommands::ToolsConvertClick()
{
    prgclass *program = Program();
    if (!ready() || !program || ProgramExiting())
        return;
    interfaceclass &ui = *program->interfaceSettings;
    FileRequest request;
    request.owner = &form_;
    request.title = u"Select File to Convert";
    request.filter = QtFileFilter(ui.filterText);
    request.filterIndex = ui.defaultFilterIndex;
    // The file converted last is offered again, in its folder.
    request.fileName = std::u16string(textView(program->tools->lastToolFile));
    std::vector<std::u16string> chosen;
    int filterIndex = request.filterIndex;
    // A cancelled dialog, an empty choice and an empty first name all end here, before the
    // remembered filter is changed.
    if (!presenter().askFiles(request, chosen, filterIndex) || chosen.empty() || chosen.front().empty())
        return;
    ui.defaultFilterIndex = filterIndex;
    // The job converts the file on disk; no open document is touched.
    RunToolOnDocument(&form_, ToolConvertTextFormat, ToolFromDisk, chosen.front().c_str());
}

void ValidationCommands::OnDropFiles(const QStringList &names)
{
    if (ProgramExiting())
        return;
    WindowControl cursor(WindowControl::ScreenCursor, nullptr);
    cursor.setScreenCursor(Qt::WaitCursor);
    BringFormToFront(&form_, 0);
    const int count = int(names.size());
    for (int i = 0; i < count; ++i) {
        const QString &name = names[i];
        // A folder is skipped but keeps its place in the count: dropping a.html, a folder and
        // b.html shows "[1<>3] a.html" and then "[3<>3] b.html".
        if (QFileInfo(name).isDir())
            continue;
        const std::u16string full = name.toStdU16String();
        const std::u16string shown =
            u"[" + DecimalText(i + 1) + u"<>" + DecimalText(count) + u"] " + DroppedNameShown(full);
        form_.setWindowTitle(QString::fromStdU16String(shown));
        form_.StatusTextStatusBarLabel->setText(QString::fromStdU16String(shown));
        AddNewFileTab(form_, full.c_str(), -1, i + 1 < count ? 0x300u : 0u);
    }
    form_.UpdateCaption(nullptr, nullptr);
}

// Handles the list, the notice, and for any other watched object (the form and the views'
// viewports) only drags. True ends the event here; false lets the object handle it as usual.
bool ValidationCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_) {
        QTreeWidget *list = list_;
        if (event->type() == QEvent::FocusIn) {
            // Clicking the row that was selected selects it again.
            list->clearSelection();
        } else if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->matches(QKeySequence::Copy) ||
                (key->key() == Qt::Key_C && key->modifiers() == Qt::ControlModifier)) {
                // The list's own copy wins over the window's Copy.
                event->accept();
                // Qt sends ShortcutOverride first and, once that is accepted, delivers the key to
                // the list as a KeyPress. Copying on the second event alone gives one copy per key
                // press.
                if (event->type() == QEvent::KeyPress)
                    CopyResults(8);
                return true;
            }
        }
        return false;
    }
    if (watched == notice_) {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            ToolsValidateClick();
            return true;
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Qt's drag enter and drag move events both derive from QDropEvent, so one cast serves the
        // two.
        auto *drag = static_cast<QDropEvent *>(event);
        // A drag without local files is left to the widget, so text can still be dragged within a
        // view.
        if (droppedFiles(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList files = droppedFiles(drop->mimeData());
        if (files.isEmpty())
            return false;
        drop->acceptProposedAction();
        OnDropFiles(files);
        return true;
    }
    default: return false;
    }
}

// A repeated call returns the object already bound, so the signals are connected just once. A new
// object belongs to the form, and callers must not delete it.
ValidationCommands *BindValidationCommands(TZELQEForm &form)
{
    if (ValidationCommands *bound = ValidationCommandsOf(form))
        return bound;
    return new ValidationCommands(form);
}

// Null until BindValidationCommands has run for this form.
ValidationCommands *ValidationCommandsOf(TZELQEForm &form)
{
    return form.findChild<ValidationCommands *>(QStringLiteral("ValidationCommands"), Qt::FindDirectChildrenOnly);
}
