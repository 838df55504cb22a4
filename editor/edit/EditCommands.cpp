/*
 * Carries out the undo, clipboard, indent, selection tool, bookmark and fold commands on the main
 * window's Scintilla views. The EditCommands constructor connects actions, looked up by name, to
 * handlers that choose their view at each call: the focused one for undo, clipboard, line and
 * indent commands, the current one for tools, bookmarks and folds. Undo, redo and the selection
 * tools first pass CheckViewWritable, which may switch them to another view. When a view's own
 * history is empty, undo and redo offer a whole-document copy held by the document.
 * AfterCharacterTyped adds end tags while the user types.
 */
#include "editor/edit/EditCommands.h"

#include "editor/document/DocumentText.h"
#include "editor/document/DocumentValidation.h"
#include "editor/document/ProgramState.h"
#include "editor/document/fileinfoclass.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/WindowHelpers.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/tabs/tabinfoclass.h"
#include "editor/tags/ElementNames.h"
#include "editor/tags/TagInsertion.h"
#include "editor/view/CaretOperations.h"
#include "editor/view/EditDocument.h"
#include "editor/view/TextPositions.h"
#include "editor/window/StatusMessenger.h"
#include "editor/window/TZELQEForm.h"
#include "platform/DialogService.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/JXTDInfo.h"
#include "util/PointerArrayManagerW.h"
#include "util/StrStoreWView.h"
#include "util/TaskDialog.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QThread>

#include <algorithm>
#include <string>

namespace {

using Sci = QsciScintillaBase;

// The cast is unchecked, so the tag of a view's EditDocument must be a fileinfoclass or null.
fileinfoclass *documentOf(const QsciScintilla *view)
{
    EditDocument *edit = EditDocumentOf(view);
    return edit ? static_cast<fileinfoclass *>(edit->tag) : nullptr;
}

fileinfoclass *currentDocument()
{
    DocumentTabs *tabs = MainDocumentTabs();
    return tabs ? tabs->GetCurrentFile() : nullptr;
}

QString qtext(std::u16string_view s)
{
    return QString::fromUtf16(s.data(), qsizetype(s.size()));
}

bool isDocumentView(TZELQEForm &form, const QWidget *w)
{
    return w && (w == form.LMDEdit1 || w == form.LMDEdit2);
}

// The bookmark's marker in the views (0 to 9; the line colours use the
// numbers from 19 up).
int bookmarkMarker(int number)
{
    return number;
}

// The names are static literals because Qt's property calls take a C string. There is no range
// check here: the number must be 0 to 9, which SetBookmark and GoToBookmark test first.
const char *bookmarkColumnProperty(int number)
{
    static const char *const names[] = {"zelBookmark0", "zelBookmark1", "zelBookmark2", "zelBookmark3",
                                        "zelBookmark4", "zelBookmark5", "zelBookmark6", "zelBookmark7",
                                        "zelBookmark8", "zelBookmark9"};
    return names[number];
}

int foldLevel(QsciScintilla &view, int line)
{
    return int(view.SendScintilla(Sci::SCI_GETFOLDLEVEL, line));
}

bool isFoldHeader(QsciScintilla &view, int line)
{
    return foldLevel(view, line) & Sci::SC_FOLDLEVELHEADERFLAG;
}

// The fold level word also carries flag bits such as the header flag, so levels can be compared
// only after masking.
int levelNumber(QsciScintilla &view, int line)
{
    return foldLevel(view, line) & Sci::SC_FOLDLEVELNUMBERMASK;
}

// Scintilla is asked only to toggle, so the current state is read first. A line is toggled when it
// is expanded and should contract, or is contracted and should expand; otherwise it is left alone.
void foldLine(QsciScintilla &view, int line, bool contract)
{
    const bool expanded = view.SendScintilla(Sci::SCI_GETFOLDEXPANDED, line) != 0;
    if (expanded == contract)
        view.SendScintilla(Sci::SCI_TOGGLEFOLD, line);
}

// The headers of lines first .. last: those one level below base (top
// folds) or all of them, folded or unfolded, innermost first.
void foldRange(QsciScintilla &view, int first, int last, int topLevel, bool contract, bool everyLevel)
{
    for (int line = last; line >= first; --line)
        if (isFoldHeader(view, line) && (everyLevel || levelNumber(view, line) == topLevel))
            foldLine(view, line, contract);
}

}

// The first line's ending speaks for the whole document. A text of a single line has no ending to
// look at, so the view's end-of-line mode decides instead.
std::u16string DocumentLineBreak(const QsciScintilla &view)
{
    // SendScintilla is not a const method, though the messages sent here only read.
    auto &v = const_cast<QsciScintilla &>(view);
    const long lines = v.SendScintilla(Sci::SCI_GETLINECOUNT);
    if (lines > 1) {
        const long end = v.SendScintilla(Sci::SCI_GETLINEENDPOSITION, 0L);
        const int first = int(v.SendScintilla(Sci::SCI_GETCHARAT, end));
        return first == '\r' && v.SendScintilla(Sci::SCI_GETCHARAT, end + 1) == '\n' ? u"\r\n" : u"\n";
    }
    return v.SendScintilla(Sci::SCI_GETEOLMODE) == Sci::SC_EOL_LF ? u"\n" : u"\r\n";
}

std::u16string SelectedText(const QsciScintilla &view)
{
    return view.selectedText().toStdU16String();
}

// Tests the given view first and then, if that one cannot be written, the form's current view. The
// view argument is a reference: after a switch the caller must use the new view, and anything it
// learned about the old one, such as its selection, no longer holds. Bit 0 of flags keeps the
// focus where it is. The status message appears only when both tries fail.
bool CheckViewWritable(TZELQEForm &form, QsciScintilla *&view, unsigned flags)
{
    auto writable = [](QsciScintilla *v) {
        if (!v || v->isReadOnly())
            return false;
        // The view and its document each have a read-only state, and either one blocks writing. A
        // view without a document is judged by its own state alone.
        fileinfoclass *document = documentOf(v);
        return !document || !document->Text().readOnly();
    };
    if (writable(view))
        return true;
    if (view && view != form.CurrentEditView && isDocumentView(form, form.CurrentEditView)) {
        view = form.CurrentEditView;
        if (!(flags & 1))
            SafeSetFocus(view);
        if (writable(view))
            return true;
    }
    form.ShowStatusMessage(u"Cannot do this with a read-only document or view.", StatusRed | StatusBeep);
    return false;
}

// Finds the name of the start tag still open at the end of the line, the typed ">" not included.
// For <p class="x" it returns p, and for <h1 it returns h1. It returns an empty string for <br/
// and for <!-- because of their last character, for </p because no letter or digit follows the
// "<", and for <my-tag because "-" cannot end a name here.
std::u16string StartTagNameBefore(std::u16string_view line)
{
    if (line.empty() || line.back() == u'/' || line.back() == u'-' || line.back() == u'>')
        return {};
    // Searching from the end finds the last tag opened, so <b><i yields i and not b.
    const size_t open = line.rfind(u'<');
    if (open == std::u16string_view::npos)
        return {};
    size_t end = open + 1;
    auto alphanumeric = [](char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    };
    while (end < line.size() && alphanumeric(line[end]))
        ++end;
    if (end == open + 1)
        return {};
    if (end < line.size()) {
        const char16_t next = line[end];
        if (next != u' ' && next != u'\t' && next != u'\r' && next != u'\n' && next != u'\f' && next != u'>')
            return {};
    }
    return std::u16string(line.substr(open + 1, end - open - 1));
}

// The form is the parent, so Qt frees this object with it. The form's views, menus and actions
// must exist by now, because the lookups below happen once and skip whatever they do not find.
EditCommands::EditCommands(TZELQEForm &form) : QObject(&form), form_(form)
{
    // EditCommandsOf finds the object by this name, so the two strings must stay the same.
    setObjectName(QStringLiteral("EditCommands"));
    sleep = [](int ms) { QThread::msleep(ms); };
    // Wraps a handler so that it does nothing until startup is complete. The test is made at each
    // trigger, not when connecting, and the handler is copied into the wrapper because the
    // connection outlives this constructor.
    auto ready = [this](std::function<void()> f) {
        return [this, f] {
            if (form_.startupComplete())
                f();
        };
    };
    for (const char *name : {"EditUndo", "EditUndoBtn"})
        bind(name, ready([this] { EditUndoClick(); }));
    for (const char *name : {"EditRedo", "EditRedoHidden", "EditRedoBtn"})
        bind(name, ready([this] { EditRedoClick(); }));
    bind("EditUndoLastMajorChange", [this] { EditUndoLastMajorChangeClick(); });
    bind("EditRedoLastMajorChange", [this] { EditRedoLastMajorChangeClick(); });
    for (const char *name : {"EditCut", "EditHiddenCut", "EditCutBtn", "EditorPopupCut", "GenericMemoPopupCut"})
        bind(name, ready([this] { EditCutClick(); }));
    for (const char *name : {"EditCopy", "EditCopyBtn", "EditorPopupCopy", "GenericMemoPopupCopy"})
        bind(name, ready([this] { EditCopyClick(); }));
    for (const char *name : {"EditPaste", "EditPasteBtn", "EditorPopupPaste", "GenericMemoPopupPaste"})
        bind(name, ready([this] { EditPasteClick(); }));
    bind("EditDeleteLine", [this] { EditDeleteLineClick(); });
    bind("EditDeleteToEndOfLine", [this] { EditDeleteToEndOfLineClick(); });
    bind("EditHiddenShiftPlusEnter", [this] { EditHiddenShiftPlusEnterClick(); });
    for (const char *name : {"IndentBtn", "EditorPopupIndent", "SpTBXItem2"})
        bind(name, [this] { IndentBtnClick(); });
    for (const char *name : {"UnindentBtn", "EditorPopupUnindent", "SpTBXItem1"})
        bind(name, [this] { UnindentBtnClick(); });

    const struct {
        const char *name;
        SelectionTool tool;
    } tools[] = {
        {"EditorPopupLowercase", SelectionTool::Lowercase},
        {"EditorPopupUppercase", SelectionTool::Uppercase},
        {"EditorPopupInvertCase", SelectionTool::InvertCase},
        {"EditorPopupCapitalize", SelectionTool::Capitalize},
        {"EditorPopupConvertToEntities", SelectionTool::ToEntities},
        {"ConvertToReferences", SelectionTool::ToReferences},
        {"EditorPopupChangeReferencesToChars", SelectionTool::ReferencesToChars},
        {"EditorPopupRemoveTags", SelectionTool::RemoveTags},
        {"EditorPopupRemoveAllBlankLines", SelectionTool::RemoveAllBlankLines},
        {"EditorPopupRemoveEveryOtherLineBreak", SelectionTool::RemoveDoubleLineBreaks},
        {"EditorPopupRemoveDuplicateLines", SelectionTool::RemoveDuplicateLines},
        {"EditorPopupWhitespaceAtLineEnds", SelectionTool::WhitespaceAtLineEnds},
        {"EditorPopupWhitespaceChars", SelectionTool::WhitespaceChars},
        {"EditPopupSortLinesCaseAscending", SelectionTool::SortCaseAscending},
        {"EditPopupSortLinesCaseDescending", SelectionTool::SortCaseDescending},
        {"EditPopupSortLinesNoCaseAscending", SelectionTool::SortNoCaseAscending},
        {"EditPopupSortLinesNoCaseDescending", SelectionTool::SortNoCaseDescending},
    };
    // The tool is captured by value, since the table is gone once the constructor returns.
    for (const auto &t : tools)
        bind(t.name, [this, tool = t.tool] { RunTool(tool); });

    for (int i = 0; i <= 9; ++i) {
        if (QAction *set = form.findChild<QAction *>(QStringLiteral("EditorPopupToggleBookmark%1").arg(i)))
            connect(set, &QAction::triggered, this, [this, i] { SetBookmark(i); });
        if (QAction *go = form.findChild<QAction *>(QStringLiteral("EditorPopupGotoBookmark%1").arg(i)))
            connect(go, &QAction::triggered, this, [this, i] { GoToBookmark(i); });
    }
    bind("EditFoldFoldAllTopFolds", [this] { FoldAll(true, false); });
    bind("EditFoldUnfoldAllTopFolds", [this] { FoldAll(false, false); });
    bind("EditFoldFoldAll", [this] { FoldAll(true, true); });
    bind("EditFoldUnfoldAll", [this] { FoldAll(false, true); });
    bind("EditFoldFoldCurrentTop", [this] { FoldCurrentTop(); });
    bind("EditFoldFoldTopsHere", [this] { FoldHere(true, false); });
    bind("EditFoldFoldAllHere", [this] { FoldHere(true, true); });
    bind("EditFoldUnfoldTopsHere", [this] { FoldHere(false, false); });
    bind("EditFoldUnfoldAllHere", [this] { FoldHere(false, true); });

    const struct {
        const char *name;
        FlagBit bit;
        int layoutFlags;
    } toggles[] = {
        {"ViewFoldBar", {FlagWord::Flags4, 0x400}, 4},
        {"ViewBookmarkGutter", {FlagWord::Flags4, 0x800}, 4},
        {"ViewSplitView", {FlagWord::Flags40, 0x8000}, 0},
        {"ViewSplitViewBtn", {FlagWord::Flags40, 0x8000}, 0},
        {"ViewHorzSplit", {FlagWord::Flags40, 0x400000}, 0},
        {"ViewHorzSplitBtn", {FlagWord::Flags40, 0x400000}, 0},
    };
    // Several actions can stand for the same bit. The tick is read back from the stored flag after
    // the flip, and the layout is updated last so that it sees the new value. setChecked does not
    // emit triggered, so the handler does not call itself.
    for (const auto &t : toggles)
        if (QAction *a = form.action(t.name))
            connect(a, &QAction::triggered, this, [this, a, t] {
                form_.setFlag(t.bit, !form_.flagValue(t.bit));
                a->setChecked(form_.flagValue(t.bit));
                form_.UpdateLayout(t.layoutFlags);
            });

    if (QMenu *edit = form.menu("Edit1"))
        connect(edit, &QMenu::aboutToShow, this, &EditCommands::Edit1Popup);
    if (form.EditorPopupMenu)
        connect(form.EditorPopupMenu, &QMenu::aboutToShow, this, &EditCommands::EditorPopupMenuPopup);
    if (QMenu *toggle = form.menu("EditorPopupToggleBookmark"))
        connect(toggle, &QMenu::aboutToShow, this, &EditCommands::EditorPopupToggleBookmarkPopup);
    if (QMenu *go = form.menu("EditorPopupGotoBookmark"))
        connect(go, &QMenu::aboutToShow, this, &EditCommands::EditorPopupGotoBookmarkPopup);
    // Each bookmark number has its own marker, all with the same symbol, and both views need the
    // definitions to draw them.
    for (QsciScintilla *view : {form.LMDEdit1, form.LMDEdit2})
        if (view)
            for (int i = 0; i <= 9; ++i)
                view->markerDefine(QsciScintilla::Bookmark, bookmarkMarker(i));
    // Only this view is filtered, so the Tab handling in eventFilter applies to it alone.
    if (form.LMDEdit1)
        form.LMDEdit1->installEventFilter(this);
}

void EditCommands::bind(const char *name, std::function<void()> handler)
{
    if (QAction *a = form_.action(name))
        connect(a, &QAction::triggered, this, std::move(handler));
}

void EditCommands::status(const std::u16string &text)
{
    form_.ShowStatusMessage(text.c_str(), StatusGreen);
}

// Another program can hold the clipboard for a moment, so a failed action is tried again: up to 11
// tries with 10 pauses of 100 ms, about one second in all, during which the calling thread waits.
// The action must be fit to run more than once. An exception counts as a failed try, and the error
// box comes only after the last one.
bool EditCommands::clipboardAction(const std::function<bool()> &action)
{
    for (int attempt = 0; attempt <= 10; ++attempt) {
        if (attempt)
            sleep(100);
        try {
            if (action())
                return true;
        } catch (...) {
        }
    }
    form_.MessageBoxEx(u"Failed. The clipboard may be locked or temporarily unavailable. Please try again later.",
                       u"Error", nullptr, u"There's a problem with the clipboard.", MessageError);
    return false;
}

// An editable combo box with the focus gets the undo for its own text; one without a line edit
// swallows the command, so the document is not changed from there. In a view, single steps come
// first, and the last major change is offered only when none are left.
void EditCommands::EditUndoClick()
{
    QWidget *focused = form_.focusWidget();
    if (auto *combo = qobject_cast<QComboBox *>(focused)) {
        if (combo->lineEdit())
            combo->lineEdit()->undo();
        return;
    }
    QsciScintilla *view = GetFocusedEditView(&form_);
    if (!view || !CheckViewWritable(form_, view, 0))
        return;
    if (view->isUndoAvailable()) {
        try {
            view->undo();
        } catch (const std::exception &e) {
            // An exception with an empty text is passed over without a message.
            if (*e.what()) {
                const std::u16string text = u"Undo failed: " + QString::fromUtf8(e.what()).toStdU16String();
                form_.ShowStatusMessage(text.c_str(), StatusRed | StatusBeep);
            }
        } catch (...) {
            form_.ShowStatusMessage(u"Undo failed.", StatusRed | StatusBeep);
        }
        return;
    }
    offerMajorChange(true);
}

void EditCommands::EditRedoClick()
{
    QsciScintilla *view = GetFocusedEditView(&form_);
    if (!view || !CheckViewWritable(form_, view, 0))
        return;
    if (view->isRedoAvailable()) {
        view->redo();
        return;
    }
    offerMajorChange(false);
}

// Asks before bringing back the stored copy, naming the change when it has a description: with
// "Sort" the question ends in undo "Sort"? and without one it speaks of the last major change or
// tool. Without a copy it returns silently, so plain undo with nothing left does nothing.
void EditCommands::offerMajorChange(bool undo)
{
    fileinfoclass *document = currentDocument();
    fileinfoclass *copy = !document ? nullptr : undo ? document->undoCopy.get() : document->redoCopy.get();
    if (!copy)
        return;
    const std::u16string description(textView(copy->changeDescription));
    const std::u16string text =
        (undo ? u"Are you sure you want to undo " : u"Are you sure you want to redo ") +
        (description.empty() ? std::u16string(undo ? u"the last major change or tool?" : u"the major change or tool?")
                             : u"\"" + description + u"\"?");
    if (ShowMessageFromStore(&form_, StrStoreW(text.c_str()), undo ? u"ZEL Tagwarden: Undo?" : u"ZEL Tagwarden: Redo?",
                             MessageYesNo,
                             undo ? u"Undo the last major change or tool?" : u"Redo the major change or tool?",
                             nullptr) == IDYES)
        restoreMajorChange(undo);
}

void EditCommands::EditUndoLastMajorChangeClick()
{
    restoreMajorChange(true);
}

void EditCommands::EditRedoLastMajorChangeClick()
{
    restoreMajorChange(false);
}

// Swaps the whole document object for the stored copy in the same slot of the document list, then
// brings the tabs and the view in line with it. The menu commands come here directly;
// offerMajorChange comes here after its own question, so a modified document can lead to a second
// one.
void EditCommands::restoreMajorChange(bool undo)
{
    DocumentTabs *tabs = MainDocumentTabs();
    fileinfoclass *document = currentDocument();
    if (!tabs || !document)
        return;
    fileinfoclass *copy = undo ? document->undoCopy.get() : document->redoCopy.get();
    if (!copy)
        return;
    const char16_t *function =
        undo ? u"TZELQEForm::EditUndoLastMajorChangeClick()" : u"TZELQEForm::EditRedoLastMajorChangeClick()";
    // Changes made since the major change are not in the copy, so a modified document needs the
    // user's consent first.
    if (document->IsModified()) {
        JXTDInfo info;
        info.SetFooterWarning(undo ? u"You will lose your changes if you undo." : u"You will lose your changes if you redo.",
                              0);
        if (ShowTaskDialog(windowHandleOf(&form_),
                           undo ? u"You will lose your changes if you undo. Do you still want to undo?"
                                : u"You will lose your changes if you redo. Do you still want to redo?",
                           undo ? u"ZEL Tagwarden: Undo?" : u"ZEL Tagwarden: Redo?", MB_YESNO | MB_ICONQUESTION,
                           undo ? u"Undo and lose changes?" : u"Redo and lose changes?", &info) != IDYES)
            return;
    }
    // The slot is looked up before anything is changed, because the copy must take the old
    // document's place in the list for its position to stay the same.
    PointerArrayManagerW *list = tabs->documents();
    const int index = list ? list->indexOf(document) : -1;
    if (index < 0) {
        ReportFunctionError(-1, function, u"could not get ficindex");
        return;
    }
    // On failure the method leaves here, before the undo and redo links or the tabs are touched.
    if (!list->setPointer(copy, unsigned(index), false, false, 0)) {
        ReportFunctionError(-1, function, u"ficptr->filearray->setPointer() failed");
        return;
    }
    // The replaced document is passed on as the opposite step: after an undo it becomes the redo
    // point of the copy, and after a redo its undo point.
    if (undo)
        SetRedoPointCopy(copy, document);
    else
        SetUndoPointCopy(copy, document, nullptr);
    copy->SetSaved(true);
    // The tabs still refer to the old document until this call, so it has to come before the tab
    // is selected again. A failure is reported, but the remaining steps still run.
    if (tabinfoclass::UpdateForFileInfoChange(tabs->tabList(), copy, document, list, 10) < 0)
        ReportFunctionError(-1, function, u"tabinfoclass::UpdateForFileInfoChange() failed");
    tabs->SelectTabWithIndex(nullptr, -1, nullptr, 0);
    copy->AssignScheme();
    ShowDocumentMessages(copy, 2);
}

// Chooses the target by focus: a text field first, then a document view. A plain line edit is
// taken only when pasting, while a combo box's line edit is taken for all three commands. The raw
// pointers in the lambdas are sound because clipboardAction runs them before it returns.
void EditCommands::onClipboard(const std::function<void(QLineEdit &)> &lineAction,
                               const std::function<void(QsciScintilla &)> &viewAction, bool paste)
{
    QWidget *focused = form_.focusWidget();
    QLineEdit *line = paste ? qobject_cast<QLineEdit *>(focused) : nullptr;
    if (auto *combo = qobject_cast<QComboBox *>(focused))
        line = combo->lineEdit();
    if (line) {
        clipboardAction([line, lineAction] {
            lineAction(*line);
            return true;
        });
        return;
    }
    // A combo box that cannot be edited has the focus, so the command ends here and does not fall
    // through to a document.
    if (qobject_cast<QComboBox *>(focused))
        return;
    if (QsciScintilla *view = GetFocusedEditView(&form_))
        clipboardAction([view, viewAction] {
            // Returning false counts as a failed try, so a missing clipboard is waited for like a
            // locked one.
            if (!QGuiApplication::clipboard())
                return false;
            viewAction(*view);
            return true;
        });
}

void EditCommands::EditCutClick()
{
    onClipboard([](QLineEdit &l) { l.cut(); }, [](QsciScintilla &v) { v.cut(); }, false);
}

void EditCommands::EditCopyClick()
{
    onClipboard([](QLineEdit &l) { l.copy(); }, [](QsciScintilla &v) { v.copy(); }, false);
}

void EditCommands::EditPasteClick()
{
    // Only into this window: another of its windows may be the active one.
    if (QApplication::activeWindow() && QApplication::activeWindow() != &form_)
        return;
    onClipboard([](QLineEdit &l) { l.paste(); }, [](QsciScintilla &v) { v.paste(); }, true);
}

void EditCommands::EditDeleteLineClick()
{
    if (QsciScintilla *view = GetFocusedEditView(&form_))
        view->SendScintilla(Sci::SCI_LINEDELETE);
}

void EditCommands::EditDeleteToEndOfLineClick()
{
    if (QsciScintilla *view = GetFocusedEditView(&form_))
        view->SendScintilla(Sci::SCI_DELLINERIGHT);
}

void EditCommands::EditHiddenShiftPlusEnterClick()
{
    if (QsciScintilla *view = GetFocusedEditView(&form_))
        view->SendScintilla(Sci::SCI_NEWLINE);
}

// The list holds the indents of the lines above, nearest first, and the first one beyond the
// current indent in the wanted direction wins. With 2, 6 above and a current indent of 4,
// indenting gives 6 and unindenting gives 2. With no match it moves by one width, so 4 with width
// 4 gives 8 or 0. A width below 1 counts as 1, and the result does not go below 0 when
// unindenting.
int SmartIndentTarget(const std::vector<int> &earlier, int current, int width, bool in)
{
    for (int indent : earlier)
        if (in ? indent > current : indent < current)
            return indent;
    return in ? current + std::max(width, 1) : std::max(0, current - std::max(width, 1));
}

// Works on the selected lines, or on the caret's line without a selection. Smart mode aligns with
// indents used above; otherwise the view's own indent and unindent move each line.
void EditCommands::indentSelectedLines(bool in)
{
    QsciScintilla *view = GetFocusedEditView(&form_);
    if (!view)
        return;
    int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0;
    view->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
    // getSelection reports -1 for every position when nothing is selected.
    if (lineFrom < 0) {
        int index = 0;
        view->getCursorPosition(&lineFrom, &index);
        lineTo = lineFrom;
    } else if (lineTo > lineFrom && indexTo == 0) {
        // A selection that ends at a line's start leaves that line alone.
        --lineTo;
    }
    prgclass *program = Program();
    const bool smart = program && (program->interfaceSettings->flags4 & 0x4000000);
    // Grouping the edits lets one undo take back the whole block. Each begin needs its end, so no
    // return may be added between them.
    view->beginUndoAction();
    if (smart) {
        // The block keeps its shape: every line moves by the first line's step.
        std::vector<int> earlier;
        // Walking upwards gives the nearest-first order that SmartIndentTarget relies on. Blank
        // lines are left out because their indent says nothing about the text's structure.
        for (int line = lineFrom - 1; line >= 0; --line)
            if (!view->text(line).trimmed().isEmpty())
                earlier.push_back(view->indentation(line));
        const int current = view->indentation(lineFrom);
        // An indentation width of 0 means that the view uses its tab width.
        const int width = view->indentationWidth() ? view->indentationWidth() : view->tabWidth();
        // The step is a difference, not a target. With 6 above and selected lines at 4 and 8,
        // indenting gives a step of 2 and the lines go to 6 and 10.
        const int step = SmartIndentTarget(earlier, current, width, in) - current;
        // Blank lines gain no trailing whitespace, except that the first line is moved even when
        // blank, so that the command works on an empty line. The lower bound matters when a line
        // is indented less than the first: a step of -4 takes a line at 2 to 0.
        for (int line = lineFrom; line <= lineTo; ++line)
            if (!view->text(line).trimmed().isEmpty() || line == lineFrom)
                view->setIndentation(line, std::max(0, view->indentation(line) + step));
    } else {
        for (int line = lineFrom; line <= lineTo; ++line)
            if (in)
                view->indent(line);
            else
                view->unindent(line);
    }
    view->endUndoAction();
}

// Takes Tab and Shift+Tab for block indenting when text is selected in a writable view. In other
// cases it returns false and the view handles the key itself, as with Tab and no selection.
bool EditCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || watched != form_.LMDEdit1)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // The keypad bit is dropped so that it does not count as a held modifier.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool tab = key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier;
    // Qt usually reports Shift+Tab as Key_Backtab, but it can also arrive as Key_Tab with Shift,
    // so both forms are accepted.
    const bool backTab = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier);
    if ((!tab && !backTab) || !form_.LMDEdit1->hasSelectedText() || form_.LMDEdit1->isReadOnly())
        return false;
    indentSelectedLines(tab);
    // True stops the event here; otherwise the view would handle the same key a second time.
    return true;
}

void EditCommands::IndentBtnClick()
{
    indentSelectedLines(true);
}

void EditCommands::UnindentBtnClick()
{
    indentSelectedLines(false);
}

// Reads the selection, lets RunSelectionTool work out the new text and a message, and writes the
// text back. The selection is tested again after CheckViewWritable because that call may have
// switched to another view.
void EditCommands::RunTool(SelectionTool tool)
{
    QsciScintilla *view = form_.CurrentEditView;
    if (!view || !view->hasSelectedText())
        return;
    // A tool changes text: never in a read-only document, and never a
    // count of changes that were not made.
    if (!CheckViewWritable(form_, view, 0) || !view->hasSelectedText())
        return;
    const std::u16string selected = SelectedText(*view);
    const std::u16string lineBreak = DocumentLineBreak(*view);
    SelectionToolResult result = RunSelectionTool(tool, selected, lineBreak);
    // Unchanged text is not written back, so it adds no undo step and does not mark the document
    // as modified. The message is shown either way.
    if (result.replace && result.text != selected)
        view->replaceSelectedText(qtext(result.text));
    status(result.message);
}

void EditCommands::SortLines(QsciScintilla *view, unsigned flags)
{
    if (!view || !view->hasSelectedText() || !CheckViewWritable(form_, view, 0))
        return;
    int count = 0;
    const std::u16string sorted = SortSelectedLines(SelectedText(*view), flags, DocumentLineBreak(*view), count);
    view->replaceSelectedText(qtext(sorted));
    status(QString::number(count).toStdU16String() + (count == 1 ? u" line sorted." : u" lines sorted."));
}

// Each number marks at most one line in a document: an earlier mark with the same number is
// removed before the new one is set. Using a number again on its own line therefore keeps the mark
// and updates the column.
void EditCommands::SetBookmark(int number)
{
    QsciScintilla *view = form_.CurrentEditView;
    if (!view || number < 0 || number > 9)
        return;
    const int marker = bookmarkMarker(number);
    // The message takes a bit mask of markers and returns -1 when no line has one of them; number
    // 3 gives the mask 8.
    if (view->SendScintilla(Sci::SCI_MARKERNEXT, 0L, long(1u << marker)) >= 0) {
        view->SendScintilla(Sci::SCI_MARKERDELETEALL, long(marker));
        form_.ShowStatusMessage(u"Deleted old bookmark.", 0);
    }
    int line = 0, index = 0;
    view->getCursorPosition(&line, &index);
    view->markerAdd(line, marker);
    // A marker records only a line, so the column is kept as a property of the edit document,
    // where GoToBookmark reads it back.
    if (EditDocument *edit = EditDocumentOf(view))
        edit->setProperty(bookmarkColumnProperty(number), index);
}

// The marker moves with its line as text is edited, but the stored column does not, so the line
// may have become shorter. A column of 40 on a line of length 12 becomes 12, and a column that was
// not stored reads as 0.
void EditCommands::GoToBookmark(int number)
{
    QsciScintilla *view = form_.CurrentEditView;
    if (!view || number < 0 || number > 9)
        return;
    const long line = view->SendScintilla(Sci::SCI_MARKERNEXT, 0L, long(1u << bookmarkMarker(number)));
    if (line < 0)
        return;
    int column = 0;
    if (EditDocument *edit = EditDocumentOf(view))
        column = edit->property(bookmarkColumnProperty(number)).toInt();
    const int length = view->lineLength(int(line));
    view->setCursorPosition(int(line), std::max(0, std::min(column, length)));
    view->ensureCursorVisible();
}

// The ticks are worked out each time the menu opens, because bookmarks differ between documents.
// Without a current view nothing is ticked.
void EditCommands::EditorPopupToggleBookmarkPopup()
{
    QsciScintilla *view = form_.CurrentEditView;
    for (int i = 0; i <= 9; ++i)
        if (QAction *a = form_.findChild<QAction *>(QStringLiteral("EditorPopupToggleBookmark%1").arg(i))) {
            a->setCheckable(true);
            a->setChecked(view && view->SendScintilla(Sci::SCI_MARKERNEXT, 0L, long(1u << bookmarkMarker(i))) >= 0);
        }
}

void EditCommands::EditorPopupGotoBookmarkPopup()
{
    QsciScintilla *view = form_.CurrentEditView;
    for (int i = 0; i <= 9; ++i)
        if (QAction *a = form_.findChild<QAction *>(QStringLiteral("EditorPopupGotoBookmark%1").arg(i)))
            a->setEnabled(view && view->SendScintilla(Sci::SCI_MARKERNEXT, 0L, long(1u << bookmarkMarker(i))) >= 0);
}

void EditCommands::FoldAll(bool contract, bool everyLevel)
{
    QsciScintilla *view = form_.CurrentEditView;
    if (!view)
        return;
    // Fold levels are set by the lexer as it styles text, and Scintilla styles lazily. Styling
    // from 0 to -1, the document's end, makes the levels of lines not yet displayed valid before
    // they are read.
    view->SendScintilla(Sci::SCI_COLOURISE, 0L, -1L);
    const int lines = view->lines();
    // Top folds have headers at the base level itself, so that is the level to match when not
    // every level is wanted.
    foldRange(*view, 0, lines - 1, Sci::SC_FOLDLEVELBASE, contract, everyLevel);
}

// Contracts the nearest fold that encloses the caret's line. On a header line that is the fold
// around it, not the one it starts. Outside any fold it only beeps.
void EditCommands::FoldCurrentTop()
{
    QsciScintilla *view = form_.CurrentEditView;
    if (!view)
        return;
    view->SendScintilla(Sci::SCI_COLOURISE, 0L, -1L);
    int line = 0, index = 0;
    view->getCursorPosition(&line, &index);
    const long parent = view->SendScintilla(Sci::SCI_GETFOLDPARENT, long(line));
    if (parent < 0) {
        QApplication::beep();
        return;
    }
    foldLine(*view, int(parent), true);
}

// Works on the folds inside the one that encloses the caret and leaves that enclosing fold as it
// is.
void EditCommands::FoldHere(bool contract, bool everyLevel)
{
    QsciScintilla *view = form_.CurrentEditView;
    if (!view)
        return;
    view->SendScintilla(Sci::SCI_COLOURISE, 0L, -1L);
    int line = 0, index = 0;
    view->getCursorPosition(&line, &index);
    const long parent = view->SendScintilla(Sci::SCI_GETFOLDPARENT, long(line));
    if (parent < 0) {
        QApplication::beep();
        return;
    }
    // A level of -1 makes Scintilla use the parent's own level to find the last line that belongs
    // to it.
    const long last = view->SendScintilla(Sci::SCI_GETLASTCHILD, parent, -1L);
    // The range starts after the parent so that its own header is not touched. Direct children are
    // one level deeper: under a parent at 0x401, the headers at 0x402 match.
    foldRange(*view, int(parent) + 1, int(last), levelNumber(*view, int(parent)) + 1, contract, everyLevel);
}

// Brings the Edit menu up to date just before it opens. The undo and redo items take their
// captions from the stored copies' descriptions, with a general caption when there is no copy or
// no description.
void EditCommands::Edit1Popup()
{
    fileinfoclass *document = currentDocument();
    if (QAction *undo = form_.action("EditUndoLastMajorChange")) {
        const bool has = document && document->undoCopy;
        undo->setEnabled(has);
        const std::u16string description = has ? std::u16string(textView(document->undoCopy->changeDescription)) : u"";
        undo->setText(description.empty() ? QStringLiteral("Undo Major Change Or Tool")
                                          : QStringLiteral("Undo ") + qtext(description));
    }
    if (QAction *redo = form_.action("EditRedoLastMajorChange")) {
        const bool has = document && document->redoCopy;
        redo->setEnabled(has);
        const std::u16string description = has ? std::u16string(textView(document->redoCopy->changeDescription)) : u"";
        redo->setText(description.empty() ? QStringLiteral("Redo Major Change Or Tool")
                                          : QStringLiteral("Redo ") + qtext(description));
    }
    QsciScintilla *view = GetFocusedEditView(&form_);
    if (!view)
        view = form_.CurrentEditView;
    fileinfoclass *shown = documentOf(view);
    // The fold commands work on the current view, so the submenu is off when the focus is in
    // another view or the document is blank.
    if (QAction *fold = form_.action("EditFold"))
        fold->setEnabled(view && view == form_.CurrentEditView && shown && !IsDocumentBlank(&shown->Text()));
    if (QAction *selection = form_.action("EditSelection"))
        selection->setEnabled(view && view->hasSelectedText());
}

void EditCommands::EditorPopupMenuPopup()
{
    QsciScintilla *view = form_.CurrentEditView;
    if (!view)
        return;
    fileinfoclass *document = currentDocument();
    // With no document both values are true, which turns off every item set below.
    const bool readOnly = !document || document->Text().readOnly();
    const bool blank = !document || IsDocumentBlank(&document->Text());
    auto enable = [this](const char *name, bool on) {
        if (QAction *a = form_.action(name))
            a->setEnabled(on);
    };
    enable("EditorPopupSave", document && document->IsEditable());
    const QClipboard *clipboard = QGuiApplication::clipboard();
    enable("EditorPopupPaste", clipboard && !clipboard->text().isEmpty() && !readOnly);
    for (const char *name :
         {"EditorPopupSelectAll", "EditorPopupToggleBookmark", "EditorPopupGotoBookmark", "EditorPopupValidate"})
        enable(name, !blank);
    enable("EditorPopupInsert", !readOnly);
}

// Handles two typed sequences, each with its own setting bit. A "/" after "<" is passed to
// InsertAutoEndTag, and a ">" that finishes a start tag gets the matching end tag behind the
// caret.
void EditCommands::AfterCharacterTyped(QsciScintilla *view, int character, int lastTyped)
{
    prgclass *program = Program();
    if (!program || !view)
        return;
    const interfaceclass &ui = *program->interfaceSettings;
    if (character == '/' && lastTyped == '<' && (ui.flags4 & 0x10000000) && GetFocusedEditView(&form_)) {
        InsertAutoEndTag(form_, 1);
        return;
    }
    if (character != '>' || !(ui.flags3 & 0x400))
        return;
    int line = 0, index = 0;
    view->getCursorPosition(&line, &index);
    // Only the text up to the caret on its own line is read, so a tag begun on an earlier line
    // gets no end tag.
    const QString text = view->text(line).left(index);
    // The line up to the typed ">", without it.
    if (!text.endsWith(QLatin1Char('>')))
        return;
    const std::u16string before = text.left(text.size() - 1).toStdU16String();
    const std::u16string name = StartTagNameBefore(before);
    // An end tag is added only for names found in the program's endTagNames list.
    if (name.empty() || !FindElementName(program->state->endTagNames, name.c_str()))
        return;
    const long caret = view->SendScintilla(Sci::SCI_GETCURRENTPOS);
    // The name keeps the case in which it was typed: after <DIV class="x"> the text added is
    // </DIV>.
    const QByteArray endTag = (QStringLiteral("</") + qtext(name) + QLatin1Char('>')).toUtf8();
    view->SendScintilla(Sci::SCI_INSERTTEXT, caret, endTag.constData());
    // The caret goes back between the two tags, so typing continues inside the element.
    view->SendScintilla(Sci::SCI_SETEMPTYSELECTION, caret);
}

// Can be called repeatedly: a second EditCommands on the same form would connect every action
// twice, and one click would run each command two times.
EditCommands *BindEditCommands(TZELQEForm &form)
{
    if (EditCommands *bound = EditCommandsOf(form))
        return bound;
    return new EditCommands(form);
}

EditCommands *EditCommandsOf(TZELQEForm &form)
{
    return form.findChild<EditCommands *>(QStringLiteral("EditCommands"), Qt::FindDirectChildrenOnly);
}
