// The Go To Line command and the status bar's clicks on the caret position
// and the overwrite indicator. The main window calls these from its
// handlers, only once its start-up is complete, with its active view; what
// they tell the user goes through the window's message box.
#pragma once

#include <functional>

class LineColouring;
class QDialog;
class QWidget;
class QsciScintilla;

struct GoToLineHost {
    // Owns the dialog and parents the message boxes.
    QWidget *window = nullptr;
    // The flash of the target line; null: no flash.
    LineColouring *colouring = nullptr;
    // The window's message box (text, title, style, instruction) answering
    // the button pressed; when empty, a task dialog over the window.
    std::function<int(const char16_t *text, const char16_t *title, unsigned style, const char16_t *instruction)>
        messageBox;
    // Runs the dialog modally and answers its result; when empty, the
    // editor's presenter.
    std::function<int(QDialog *form)> runForm;
};

// 0 after the dialog was confirmed (a valid part of the input is carried
// out, an invalid one reported), 1 cancelled, 2 an empty document, -1
// without a view.
int EditGoToLineClick(QsciScintilla *view, const GoToLineHost &host);

enum : int {
    StatusBarPositionItem = 0,
    StatusBarOverwriteItem = 2,
};
// The position item opens Go To Line; the overwrite item toggles the view's
// overwrite mode. Answers the view's overwrite mode afterwards (false
// without a view).
bool EditorStatusBarLabelClick(int item, QsciScintilla *view, const GoToLineHost &host);
