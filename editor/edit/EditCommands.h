// EditCommands: the main window's editing commands: undo and redo (falling
// back to the document's version from before its last major change), the
// clipboard with retries, line commands, indenting, the selection tools of
// the Selection submenu, bookmarks, folding, the split view toggles, the
// state of the Edit menu and the editor's pop-up, and the typing helpers
// that complete end tags.
//
// Two targets: the focused control (clipboard, undo, delete-line, indent)
// and the active view, the document view that last had the focus
// (selection tools, folds, bookmarks). One per main window, a child of it
// (BindEditCommands); reached through EditCommandsOf.
#pragma once

#include "editor/edit/SelectionTools.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QsciScintilla;
class TZELQEForm;

// True when the view and its document are both writable. A read-only view
// that is not the active view gives way to the active view (which takes
// the focus unless flags bit 1 is set); otherwise the user is told in red.
bool CheckViewWritable(TZELQEForm &form, QsciScintilla *&view, unsigned flags);
// The line break the view's document uses ("\r\n" or "\n").
std::u16string DocumentLineBreak(const QsciScintilla &view);
// The view's selected text, in UTF-16.
std::u16string SelectedText(const QsciScintilla &view);
// Where smart indent takes a block whose first line is indented by
// current: in, to the nearest earlier indentation deeper than it; out, to
// the nearest earlier one shallower; without such a line, one indent step
// (width) in or out. earlier: the indentations of the non-blank lines
// above, nearest first.
int SmartIndentTarget(const std::vector<int> &earlier, int current, int width, bool in);

class EditCommands : public QObject {
public:
    explicit EditCommands(TZELQEForm &form);

    void EditUndoClick();
    void EditRedoClick();
    void EditUndoLastMajorChangeClick();
    void EditRedoLastMajorChangeClick();
    void EditCutClick();
    void EditCopyClick();
    void EditPasteClick();
    void EditDeleteLineClick();
    void EditDeleteToEndOfLineClick();
    void EditHiddenShiftPlusEnterClick();
    void IndentBtnClick();
    void UnindentBtnClick();
    // Runs a selection tool on the active view.
    void RunTool(SelectionTool tool);
    // Flags bit 1 case-sensitive, bit 2 descending.
    void SortLines(QsciScintilla *view, unsigned flags);
    void SetBookmark(int number);
    void GoToBookmark(int number);
    void Edit1Popup();
    void EditorPopupMenuPopup();
    void EditorPopupToggleBookmarkPopup();
    void EditorPopupGotoBookmarkPopup();
    // Fold commands: whole document (top or every level) or within the
    // fold that encloses the caret's line.
    void FoldAll(bool contract, bool everyLevel);
    void FoldCurrentTop();
    void FoldHere(bool contract, bool everyLevel);
    // After a character was typed into a document view; lastTyped is the
    // one typed before it.
    void AfterCharacterTyped(QsciScintilla *view, int character, int lastTyped);

    // The clipboard waits between its retries (a seam for the tests).
    std::function<void(int milliseconds)> sleep;

private:
    void bind(const char *name, std::function<void()> handler);
    void status(const std::u16string &text);
    bool clipboardAction(const std::function<bool()> &action);
    void restoreMajorChange(bool undo);
    // Nothing left to undo (redo) in the view: the version from before
    // (after) the last major change, when the user says so.
    void offerMajorChange(bool undo);
    // The focused line edit (a combo box's; for paste also a plain one) or
    // editor view, through the clipboard with retries.
    void onClipboard(const std::function<void(QLineEdit &)> &lineAction,
                     const std::function<void(QsciScintilla &)> &viewAction, bool paste);
    void indentSelectedLines(bool in);
    // Tab and Shift+Tab on a selection in the first view move the block.
    bool eventFilter(QObject *watched, QEvent *event) override;

    TZELQEForm &form_;
};

EditCommands *BindEditCommands(TZELQEForm &form);
EditCommands *EditCommandsOf(TZELQEForm &form);
// The name of a start tag that ">" just closed on a line that reads text
// before the ">", or empty when no end tag should follow (an empty-element
// tag, a comment, no name, a name followed by something else).
std::u16string StartTagNameBefore(std::u16string_view lineBeforeCaret);
