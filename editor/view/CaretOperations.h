// Moving the caret on the user's behalf (a chosen message, Go To Line, a
// matching tag, an inserted tag, a position restored after a reload), with
// the optional flash of the target line. Lines and columns count from 0;
// offsets are UTF-16 units from the start of the document, line breaks
// included (TextPositions.h). Free functions over a view the caller owns;
// a failure inside the editor component gives the neutral answer stated,
// never an exception.
#pragma once

class LineColouring;
class QWidget;
class QsciScintilla;
class QsciScintillaBase;

struct ColumnAndLine {
    int column = 0;
    int line = 0;
};

struct ClampedOffset {
    // The offset lay between its line's start and its last character's end.
    bool onLine = false;
    int offset = 0;
};

// A selection with its ends in order, and which end the caret is at.
struct SelectionRange {
    int start = 0;
    int end = 0;
    bool caretAtStart = false;
};

// No view: column 0, line 0.
ColumnAndLine GetCursorLineAndColumn(const QsciScintilla *view);
// text: a view or an edit document's host. -1 without one or for a line
// outside the document.
int GetLineStartOffset(const QsciScintillaBase *text, int line);
// An offset inside a line break (or past the text) becomes the end of its
// line's last character.
ClampedOffset ClampOffsetToLine(const QsciScintillaBase *text, int offset);
// False, doing nothing, without a view or for an offset outside 0 ..
// length; otherwise the caret goes to the clamped offset and, with flash on,
// the options' focus-line flag set and a line colouring given, the line
// flashes there.
bool GoToOffsetAndFlash(QsciScintilla *view, int offset, bool flash, LineColouring *colouring);
// Flag bits of GoToLineAndColumnInView.
enum : int {
    GoToFlash = 0x1,
    GoToNoScroll = 0x2,
    GoToNoFocus = 0x4,
};
// A negative line is the caret's line, a negative column the line's start;
// a column past the line's end stops after its last character. Nothing for
// a line outside the document.
void GoToLineAndColumnInView(QsciScintilla *view, int line, int column, int flags, LineColouring *colouring);
// The same for the document code (flags GoToFlash and GoToNoScroll); false
// when the editor component failed or there is no view.
bool GoToLineAndColumn(QsciScintilla *view, int column, int line, int flags, LineColouring *colouring);
// Scrolls the document line to the top; false without a view, for a
// negative line or when the component failed.
bool SetEditViewTopLine(QsciScintilla *view, int line);

// The view's selection in order: callers that rework a selection take this
// range and put the caret back on its side last (RestoreSelection); the
// view itself is not touched. No view: an empty range at 0.
SelectionRange ForwardSelection(const QsciScintilla *view);
void RestoreSelection(QsciScintilla *view, const SelectionRange &range);

// The window's focused control when it is an editor view, else null.
QsciScintilla *GetFocusedEditView(QWidget *window);
