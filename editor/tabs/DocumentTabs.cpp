/*
 * Runs the document tabs of the main window: selecting, closing and marking them, and keeping the
 * view, caption and status bar in step with the document selected. Clicks, menu commands and tab
 * bar signals end in SelectTab or CloseFileTab. SelectTab admits one selection at a time and
 * leaves the work to SelectTabWork, which puts the document in the strip's view and then refreshes
 * the window. CloseFileTab selects a modified document first, asks, saves through DocumentSaving,
 * and removes the tab last. The document and strip lists belong to the program state, so methods
 * that need them cope with there being no program.
 */
#include "editor/tabs/DocumentTabs.h"

#include "editor/document/DocumentText.h"
#include "editor/document/ProgramState.h"
#include "editor/document/fileinfoclass.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/WindowHelpers.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/tabs/DocumentSaving.h"
#include "editor/schemes/SchemeLexers.h"
#include "editor/tabs/MessageHighlight.h"
#include "editor/tabs/TabOpener.h"
#include "editor/tabs/TabsWindow.h"
#include "editor/tabs/tabinfoclass.h"
#include "editor/view/CaretOperations.h"
#include "editor/view/EditDocument.h"
#include "editor/view/EditViewSetup.h"
#include "editor/view/LineColouring.h"
#include "platform/DialogService.h"
#include "platform/Exception.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/JXTDInfo.h"
#include "util/StrStoreWView.h"
#include "util/TaskDialog.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>

#include <memory>
#include <string>

namespace {

using Sci = QsciScintillaBase;

// The object MainDocumentTabs() hands out. The constructor sets it before its early return, so it
// is available even when there is no program yet.
DocumentTabs *theTabs = nullptr;

// Name of a dynamic property on the status bar that remembers which ShownState the label shows, so
// that UpdateModifiedIndicator can skip writing the same text again.
constexpr char kShownState[] = "zelModifiedState";
enum ShownState : int { ShownNone = 0, ShownReadOnly = 1, ShownChanged = 2, ShownUnchanged = 4 };



}

DocumentTabs *MainDocumentTabs()
{
    return theTabs;
}

// Registers every tab strip of the window in the program's strip list and hooks its signal and
// mouse events to this object. Without a program it stops early and no strip is connected.
DocumentTabs::DocumentTabs(TabsWindow &window)
    : window_(window), opener_(std::make_unique<TabOpener>(*this)), saving_(std::make_unique<DocumentSaving>(*this))
{
    theTabs = this;
    prgclass *program = Program();
    if (!program)
        return;
    volatileclass &state = *program->state;
    // The lists live in the program state and may already have a deleter, so one is set only where
    // none is present. This comes before the pushes below, which hand over objects made with new.
    if (!state.documents.getDeleter())
        state.documents.setDeleter(DeleteDocument);
    if (!state.tabStrips.getDeleter())
        state.tabStrips.setDeleter(DeleteTabInfo);
    for (const TabSet &set : window_.tabSets()) {
        if (!set.tabs)
            continue;
        // Each strip gets its own tabinfoclass, but all of them point to the same document list.
        state.tabStrips.push(new tabinfoclass(&state.documents, set.view, set.tabs));
        connect(set.tabs, &QTabBar::currentChanged, this, [this, tabs = set.tabs](int) { TabControlChange(tabs); });
        set.tabs->installEventFilter(this);
        if (set.view)
            DefineMessageHighlight(*set.view);
    }
}

// The tab bars may be gone already: their filter goes with this object.
DocumentTabs::~DocumentTabs()
{
    // Clears the pointer only if it still names this object, so destroying an older instance
    // leaves a newer one registered.
    if (theTabs == this)
        theTabs = nullptr;
}

PointerArrayManagerW *DocumentTabs::documents() const
{
    prgclass *program = Program();
    return program ? &program->state->documents : nullptr;
}

PointerArrayManagerW *DocumentTabs::tabList() const
{
    prgclass *program = Program();
    return program ? &program->state->tabStrips : nullptr;
}

QTabBar *DocumentTabs::tabControlOf(const QsciScintilla *view) const
{
    for (const TabSet &set : window_.tabSets())
        if (set.view == view)
            return set.tabs;
    return nullptr;
}

QsciScintilla *DocumentTabs::viewOf(const QTabBar *tabControl) const
{
    for (const TabSet &set : window_.tabSets())
        if (set.tabs == tabControl)
            return set.view;
    return nullptr;
}

// Reports an error when the active view has no strip. Callers for which that is a normal case use
// tabControlOf directly, as GetCurrentFile does.
QTabBar *DocumentTabs::GetCurrentTabControl()
{
    QTabBar *tabs = tabControlOf(window_.activeView());
    if (!tabs)
        ReportFunctionError(0, u"GetCurrentTabControl", u"retval is NULL");
    return tabs;
}

fileinfoclass *DocumentTabs::GetCurrentFile()
{
    QTabBar *tabs = tabControlOf(window_.activeView());
    if (!tabs)
        return nullptr;
    if (tabs->currentIndex() < 0 && tabs->count()) {
        // A strip with tabs but none selected gets its first tab selected here. Signals are
        // blocked so that a mere query does not start TabControlChange and a whole selection.
        const QSignalBlocker quiet(tabs);
        tabs->setCurrentIndex(0);
    }
    return GetDocumentOfTab(tabs, -1);
}

// Turns an index into a document and passes it to SelectTab. An index past the end means the last
// tab, a negative one the current tab, or the first if none is current: with 5 tabs, 9 becomes 4.
// Returns 6 when selection is switched off and 4 for an empty strip.
int DocumentTabs::SelectTabWithIndex(QTabBar *tabControl, int index, int *outFlags, int selectionFlags)
{
    if (!tabSelectionAllowed)
        return 6;
    if (!tabControl)
        tabControl = GetCurrentTabControl();
    if (!tabControl)
        return ZELError(-5, u"SelectTabWithIndex", 1);
    if (!tabControl->count())
        return 4;
    if (index >= tabControl->count())
        index = tabControl->count() - 1;
    if (index < 0)
        index = std::max(tabControl->currentIndex(), 0);
    return SelectTab(tabControl, GetDocumentOfTab(tabControl, index), outFlags, selectionFlags);
}

// Guards SelectTabWork against re-entry: a selection started while another is running returns 5
// unless it carries 0x8000.
int DocumentTabs::SelectTab(QTabBar *tabControl, fileinfoclass *document, int *outFlags, int selectionFlags)
{
    if (!tabSelectionAllowed)
        return 6;
    if (selectionDepth_ > 0 && !(selectionFlags & 0x8000))
        return 5;
    ++selectionDepth_;
    // Lowers the depth on every way out, exceptions included. A depth left above zero would make
    // later selections without 0x8000 return 5.
    struct Leave {
        int &depth;
        ~Leave() { --depth; }
    } leave{selectionDepth_};
    return SelectTabWork(tabControl, document, outFlags, selectionFlags);
}

// Swaps the document in a view. Flash lines and the highlight of the outgoing document are removed
// first, while the view still shows it; lexer and line colours follow the attach because they
// apply to the new document.
void DocumentTabs::showDocumentInView(QsciScintilla *view, fileinfoclass &document)
{
    prgclass *program = Program();
    if (!view || !program)
        return;
    LineColouring *colouring = window_.lineColouring();
    if (colouring)
        colouring->flashLines().RemoveFlashLinesOfView(view);
    if (EditDocument *shown = EditDocumentOf(view))
        if (auto *previous = static_cast<fileinfoclass *>(shown->tag))
            previous->Text().clearHighlight();
    window_.attachDocument(view, document.Edit());
    ApplySchemeLexer(*view, document.Edit(), *program->options);
    if (colouring)
        colouring->ColourAllLines(view);
}

// Flags: 2 stops if the tab is already current, 0x40 leaves editor sheet and focus alone, 0x1000
// skips the indicator and results summary, 0x2000 leaves the tab bar untouched, 0x4000 hides the
// tab instead of selecting it, 0x10000 refreshes as if the tab had changed, 1 and 0x40000 check
// the disk. Returns 0 when done, 1 when the disk check returned 1, 2 when already current, 3 when
// exiting; 4 and 6 are as in SelectTabWithIndex, and negative values are errors.
int DocumentTabs::SelectTabWork(QTabBar *tabControl, fileinfoclass *document, int *outFlags, int selectionFlags)
{
    if (ProgramExiting())
        return 3;
    if (!tabSelectionAllowed)
        return 6;
    if (!document)
        return ReportFunctionError(-2, u"SelectTabWork", u"ficptr is NULL");
    // Hiding a tab must not pull the editor sheet to the front or move the focus, so 0x4000 brings
    // 0x40 with it.
    if (selectionFlags & 0x4000)
        selectionFlags |= 0x40;
    if (!tabControl)
        tabControl = GetCurrentTabControl();
    if (!tabControl)
        return ZELError(-5, u"SelectTabWork", 1);
    if (!tabControl->count())
        return 4;
    // Navigation buttons, caption and results belong to the whole window, so they are updated
    // below only when this strip is the one of the active view.
    const bool current = tabControl == tabControlOf(window_.activeView());
    bool changed = selectionFlags & 0x10000;
    int index = GetTabIndexOfDocument(tabControl, document);
    if (index < 0)
        index = std::max(tabControl->currentIndex(), 0);
    index = std::min(index, tabControl->count() - 1);
    tabinfoclass *info = TabInfoOf(tabControl);
    if (!info)
        return ReportFunctionError(-3, u"SelectTabWork", u"tabinfo is NULL");
    if (!info->documents)
        return ReportFunctionError(-4, u"SelectTabWork", u"filearray is NULL");
    // This return comes before the disk check at the end, so a caller passing 3 for the current
    // tab learns nothing about the file. CloseFileTab makes that check itself.
    if ((selectionFlags & 2) && index == tabControl->currentIndex()) {
        if (!(selectionFlags & 0x40))
            window_.showEditorSheet();
        return 2;
    }
    QsciScintilla *view = info->view;
    if (!(selectionFlags & 0x4000) && view && EditDocumentOf(view) != &document->Edit())
        showDocumentInView(view, *document);
    if (!(selectionFlags & 0x2000)) {
        // setCurrentIndex would emit currentChanged and lead back here through TabControlChange,
        // so the bar is moved with its signals blocked.
        const QSignalBlocker quiet(tabControl);
        if (!(selectionFlags & 0x4000)) {
            tabControl->setTabVisible(index, true);
            if (index != tabControl->currentIndex()) {
                if (selectionFlags & 0x20000)
                    tabControl->setCurrentIndex(0);
                tabControl->setCurrentIndex(index);
                changed = true;
            }
        } else if (tabControl->isTabVisible(index)) {
            tabControl->setTabVisible(index, false);
        }
        if (current)
            UpdateTabNavigationButtons(tabControl);
    }
    // 28 is 4 + 8 + 16: the modified state, the insert mode and the caret position, all of which
    // can differ in the newly shown document.
    if (changed && !(selectionFlags & 0x1000))
        UpdateModifiedIndicator(28, !document->IsModified(), document->Text().readOnly());
    document->RefreshModifiedMark();
    if (!(selectionFlags & 0x40)) {
        switchingTabs = true;
        window_.showEditorSheet();
        SafeSetActiveControl(window_.window(), view);
        switchingTabs = false;
    }
    if (current && changed) {
        window_.updateCaption();
        window_.showDocumentResults(document, 0);
        if (!(selectionFlags & 0x1000))
            window_.showResultsSummary();
    }
    int result = 0;
    if (!(selectionFlags & 0x4000)) {
        // Mode 1 only reports a changed file, mode 2 asks about reloading it. Flag 1 wins if both
        // are given.
        const int mode = (selectionFlags & 1) ? 1 : (selectionFlags & 0x40000) ? 2 : 0;
        if (mode && saving_->CheckFilesChangedOnDisk(mode, outFlags) == 1)
            result = 1;
    }
    return result;
}

int DocumentTabs::CloseTabWithIndex(QTabBar *tabControl, int index, int closeFlags)
{
    if (!tabControl)
        tabControl = GetCurrentTabControl();
    if (!tabControl)
        return ZELError(-1, u"CloseTabWithIndex", 1);
    return CloseFileTab(tabControl, GetDocumentOfTab(tabControl, index), closeFlags);
}

// Returns 0 when closed, 1 when cancelled, 2 when the program is exiting, 3 when Save All was
// chosen, and a negative value for errors or a failed save. With CloseAskOnly the question and the
// save still happen but the tab stays, so a caller can settle several documents before closing
// any.
int DocumentTabs::CloseFileTab(QTabBar *tabControl, fileinfoclass *document, int closeFlags)
{
    if (ProgramExiting())
        return 2;
    if (!tabControl)
        tabControl = GetCurrentTabControl();
    if (!tabControl)
        return ZELError(-1, u"CloseFileTab", 1);
    if (!document)
        return ReportFunctionError(-2, u"CloseFileTab", u"ficptr is NULL");
    int index = GetTabIndexOfDocument(tabControl, document);
    if (index < 0)
        index = tabControl->currentIndex();
    if (index < 0)
        return ReportFunctionError(-7, u"CloseFileTab", u"tabindextoclose<0");
    // Taken before the tab is selected for the question or deleted, since both can change the
    // current index.
    const bool wasSelected = index == tabControl->currentIndex();
    const int tableFlags = (closeFlags & CloseQuiet) | ((closeFlags & CloseSelect64WhileAsking) ? 64 : 0);
    int result = 0;
    if (document->IsModified() && !(closeFlags & CloseWithoutAsking)) {
        // 100 saves, 102 saves and makes the result 3, 101 closes without saving, and any other
        // answer cancels. Starting at 100 makes CloseSaveWithoutAsking go straight to the save.
        int answer = 100;
        if (!(closeFlags & CloseSaveWithoutAsking)) {
            int diskState = 0;
            const int selected = SelectTab(tabControl, document, &diskState,
                                           ((closeFlags & CloseOneOfSeveral) ? 1 : 3) | tableFlags);
            // SelectTab reports a changed file for a tab it had to switch to. With flags 3 it
            // returns 2 for a tab that was already current, before looking at the disk, so that
            // case is checked here.
            const bool changedOnDisk =
                selected == 1 || (wasSelected && saving_->CheckFilesChangedOnDisk(1, nullptr) == 1);
            StrStoreW caption;
            document->GetCaption(caption, 1);
            const std::u16string instruction = u"Save changes to " + std::u16string(textView(caption)) + u"?";
            JXTDInfo info;
            info.flags |= JXTD_SAVE_BUTTONS;
            if (!(closeFlags & CloseOne))
                info.flags |= JXTD_NO_CANCEL;
            if (closeFlags & CloseOfferSaveAll)
                info.AddCustomButton(u"Save &All");
            std::u16string text;
            if (changedOnDisk) {
                const char16_t *onDisk =
                    u"This file has also changed on disk. If you save, then the changes on disk will be lost.";
                text = std::u16string(u"\n\n") + onDisk;
                info.SetFooterWarning(onDisk, 0);
            } else {
                info.SetUnsavedChangesWarning(1);
            }
            answer = ShowTaskDialog(windowHandleOf(window_.window()), text.c_str(), u"ZEL Tagwarden: Save Changes?",
                                    MB_ICONQUESTION | MB_SETFOREGROUND, instruction.c_str(), &info);
        }
        if (answer == 100 || answer == 102) {
            // The tab is removed only after the save succeeded. A cancelled or failed save returns
            // with the document still open and its changes kept.
            const int saved = saving_->SaveFileTab(tabControl, document, 0, nullptr);
            if (saved == 1)
                return 1;
            if (saved < 0)
                return -3;
            if (answer == 102)
                result = 3;
        } else if (answer != 101) {
            return 1;
        }
    }
    if (closeFlags & CloseAskOnly)
        return result;
    // The message is built now because the document is not to be used after DeleteTab below.
    StrStoreW name;
    document->GetString(name, 1);
    const std::u16string closed = u"Closed \"" + std::u16string(textView(name)) + u"\".";
    if ((closeFlags & CloseRemember) && document->hasFile)
        if (prgclass *program = Program()) {
            // The code page is stored beside the path only if the path got a place in the list and
            // the document has a code page above zero.
            int at = -1;
            program->state->openAtExit.addStringEx2(document->path.getString(), SAS_PTR_TEXT, &at, SAS_NO_CUT);
            if (at >= 0 && document->currentCodePage > 0)
                program->state->openAtExit.setData(unsigned(at), 0, document->currentCodePage);
        }
    tabinfoclass::DeleteTab(tabList(), document, document->owningList ? document->owningList : documents(),
                            ((closeFlags & CloseOneOfSeveral) ? 3 : 1) | ((closeFlags & CloseReselect68) ? 4 : 0) |
                                (closeFlags & CloseQuiet));
    // The tab that moved into the closed one's place is selected, or the new last one: closing
    // index 4 of 5 leaves 4 tabs and selects 3. 0x10000 forces the refresh, as the bar may already
    // stand on that index. When closing several, this is skipped for each tab.
    if (!(closeFlags & CloseOneOfSeveral) && wasSelected && tabControl->count())
        SelectTabWithIndex(tabControl, std::min(index, tabControl->count() - 1), nullptr,
                           ((closeFlags & CloseReselect68) ? 68 : 64) | (closeFlags & CloseQuiet) | 0x10000);
    if (!(closeFlags & (CloseQuiet | CloseQuietStatus)))
        ShowStatus(closed, StatusGreen);
    if (!(closeFlags & CloseNoPlaceholder))
        opener_->UpdateTabControls();
    window_.updateInterface(16);
    return result;
}

// Null means the current document, and with none open it throws. SetSaved is called only when the
// state really changes, and the status bar is touched only for the document it describes.
void DocumentTabs::SetFileSaved(fileinfoclass *document)
{
    if (!document)
        document = GetCurrentFile();
    if (!document)
        throw Exception(u"TZELQEForm::SetFileSaved(): file is NULL");
    if (document->IsModified())
        document->SetSaved(true);
    if (document == GetCurrentFile())
        UpdateModifiedIndicator(4, !document->IsModified(), document->Text().readOnly());
}

void DocumentTabs::SetFileChanged(fileinfoclass *document)
{
    if (!document)
        document = GetCurrentFile();
    if (!document)
        throw Exception(u"TZELQEForm::SetFileChanged(): file is NULL");
    if (!document->IsModified())
        document->SetSaved(false);
    if (document == GetCurrentFile())
        UpdateModifiedIndicator(4, !document->IsModified(), document->Text().readOnly());
}

// Flags: 1 changed, 2 unchanged, 0x20 read only, 4 picks one of these from the arguments, 0x40
// takes them from the current document instead, 8 insert mode, 0x10 caret, 128 clears the label.
// For example, 28 with saved and readOnly both false becomes 29 and shows CHANGED. Returns 1 if
// the window is not ready for it or the program is exiting, else 0.
int DocumentTabs::UpdateModifiedIndicator(int flags, bool saved, bool readOnly)
{
    prgclass *program = Program();
    if (!program || ProgramExiting() || !window_.ready())
        return 1;
    QStatusBar *bar = window_.statusBar();
    QLabel *modified = window_.modifiedLabel();
    int shown = bar ? bar->property(kShownState).toInt() : ShownNone;
    auto write = [&](int state, const char *text) {
        if (shown == state || !modified)
            return;
        modified->setText(QString::fromLatin1(text));
        modified->show();
        shown = state;
    };
    if (flags & 0x40) {
        if (fileinfoclass *document = GetCurrentFile()) {
            flags |= 4;
            saved = !document->IsModified();
            readOnly = document->Text().readOnly();
        } else {
            // With no current document there is no state to tell, so the label is cleared.
            flags |= 128;
        }
    }
    if (flags & 4)
        flags |= readOnly ? 0x20 : saved ? 2 : 1;
    // Read only takes precedence: a changed document that is also read only shows READ ONLY.
    if (flags & 0x20)
        write(ShownReadOnly, "READ ONLY");
    else if (flags & 1)
        write(ShownChanged, "CHANGED");
    else if (flags & 2)
        write(ShownUnchanged, "UNCHANGED");
    QsciScintilla *view = window_.activeView();
    if ((flags & 8) && window_.insertLabel())
        window_.insertLabel()->setText(view && view->SendScintilla(Sci::SCI_GETOVERTYPE) ? QStringLiteral("OVR")
                                                                                      : QStringLiteral("INS"));
    if ((flags & 0x10) && window_.caretLabel()) {
        QString where;
        if (view && EditDocumentOf(view)) {
            // Line and column count from zero here and from one on screen, so the start of the
            // text reads "1: 1".
            const ColumnAndLine at = GetCursorLineAndColumn(view);
            where = QStringLiteral("%1: %2").arg(at.line + 1).arg(at.column + 1);
        }
        window_.caretLabel()->setText(where);
    }
    if ((flags & 128) && modified) {
        modified->clear();
        modified->hide();
        // The remembered state must be reset along with the label. Otherwise the next document in
        // the same state would be taken as already shown and the label would stay hidden.
        shown = ShownNone;
    }
    if (bar)
        bar->setProperty(kShownState, shown);
    return 0;
}

void DocumentTabs::OnDocumentChanged(fileinfoclass &document)
{
    prgclass *program = Program();
    // The tab tells the state of its document whichever view changed it.
    document.RefreshModifiedMark();
    if (!program || ProgramExiting() || program->state->hasRunState(MainWindowBuildingBit))
        return;
    // Caption and status bar describe the active view, so a change to a document shown elsewhere
    // ends here with only its tab mark refreshed.
    if (EditDocumentOf(window_.activeView()) != &document.Edit())
        return;
    if (fileinfoclass *current = GetCurrentFile())
        UpdateModifiedIndicator(4, !current->IsModified(), current->Text().readOnly());
    window_.updateCaption();
    // A placeholder that has been edited holds the user's text, so from then on it counts as an
    // ordinary document.
    if (document.IsPlaceholder() && document.IsModified())
        document.SetStateFlag(PlaceholderState, false);
}

// Returns -1 for no strip or an empty one. The search stops at the last tab without testing it, so
// if all tabs are hidden that index is returned; GetLastVisibleTab likewise ends at 0.
int DocumentTabs::GetFirstVisibleTab(QTabBar *tabControl) const
{
    if (!tabControl || !tabControl->count())
        return -1;
    int i = 0;
    while (i < tabControl->count() - 1 && !tabControl->isTabVisible(i))
        ++i;
    return i;
}

int DocumentTabs::GetLastVisibleTab(QTabBar *tabControl) const
{
    if (!tabControl || !tabControl->count())
        return -1;
    int i = tabControl->count() - 1;
    while (i > 0 && !tabControl->isTabVisible(i))
        --i;
    return i;
}

void DocumentTabs::UpdateTabNavigationButtons(QTabBar *tabControl)
{
    if (!tabControl)
        tabControl = tabControlOf(window_.activeView());
    if (!tabControl)
        return;
    const int selected = tabControl->currentIndex();
    if (QAction *first = window_.firstTabButton())
        first->setEnabled(selected > 0 && selected > GetFirstVisibleTab(tabControl));
    if (QAction *last = window_.lastTabButton())
        last->setEnabled(tabControl->count() >= 2 && selected < GetLastVisibleTab(tabControl));
}

// Runs when the bar has changed its tab by itself. 0x12000 combines 0x2000, since the bar is
// already in place, with 0x10000, since comparing indexes would no longer show a change.
void DocumentTabs::TabControlChange(QTabBar *tabControl)
{
    switchingTabs = true;
    SelectTabWithIndex(tabControl, tabControl->currentIndex(), nullptr, 0x12000);
    if (focusAfterOpening)
        SafeSetFocus(viewOf(tabControl));
    switchingTabs = false;
}

// Steps through the tabs in a circle. Adding n keeps the value from going negative: from tab 0 of
// 3, step -1 gives (0 - 1 + 3) % 3 = 2. Hidden tabs are not skipped; selecting one makes it
// visible. Flag 2 makes this do nothing further when there is just one tab.
void DocumentTabs::selectNeighbour(int step)
{
    if (!window_.ready())
        return;
    QTabBar *tabs = tabControlOf(window_.activeView());
    if (!tabs || !tabs->count())
        return;
    const int n = tabs->count();
    SelectTabWithIndex(tabs, (std::max(tabs->currentIndex(), 0) + step + n) % n, nullptr, 2);
}

void DocumentTabs::ViewNextDocumentClick()
{
    selectNeighbour(1);
}

void DocumentTabs::ViewPreviousDocumentClick()
{
    selectNeighbour(-1);
}

void DocumentTabs::FirstTabBtnClick()
{
    QTabBar *tabs = tabControlOf(window_.activeView());
    if (tabs && tabs->count())
        SelectTabWithIndex(tabs, GetFirstVisibleTab(tabs), nullptr, 0);
}

void DocumentTabs::LastTabBtnClick()
{
    QTabBar *tabs = tabControlOf(window_.activeView());
    if (tabs && tabs->count())
        SelectTabWithIndex(tabs, GetLastVisibleTab(tabs), nullptr, 0);
}

void DocumentTabs::FileCloseClick()
{
    if (window_.ready())
        CloseTabWithIndex(tabControlOf(window_.activeView()), -1, CloseOne);
}

// A press beside the tabs gives index -1 and is ignored. Any button but the middle one selects the
// tab, so a right click does too, which QTabBar does not do by itself.
void DocumentTabs::TabMouseDown(QTabBar *tabControl, Qt::MouseButton button, const QPoint &at)
{
    const int index = tabControl ? tabControl->tabAt(at) : -1;
    if (index < 0)
        return;
    fileinfoclass *document = GetDocumentOfTab(tabControl, index);
    if (!document)
        return;
    if (button == Qt::MiddleButton)
        CloseFileTab(tabControl, document, CloseOne);
    else if (index != tabControl->currentIndex())
        SelectTab(tabControl, document, nullptr, 2);
}

// Sees a press before the tab bar does. After a left press the tab is normally current already
// when the bar handles it, so the bar has no change left to signal.
bool DocumentTabs::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        if (auto *tabs = qobject_cast<QTabBar *>(watched)) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const Qt::MouseButton button = mouse->button();
            TabMouseDown(tabs, button, mouse->position().toPoint());
            // The middle button's close is all a press does; the others go
            // on to the tab bar.
            if (button == Qt::MiddleButton)
                return true;
        }
    return QObject::eventFilter(watched, event);
}
