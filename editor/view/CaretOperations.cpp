/*
 * Reads, moves and restores the caret and selection of a QScintilla view. Callers work in text
 * offsets, which TextPositions converts to Scintilla's own positions; an offset must be converted
 * before it goes into a Scintilla message. GoToLineAndColumn calls GoToLineAndColumnInView, which
 * turns line and column into an offset for GoToOffsetAndFlash, where the caret is set and the line
 * may be flashed.
 */
#include "editor/view/CaretOperations.h"

#include "editor/program/WindowHelpers.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/view/LineColouring.h"
#include "editor/view/TextPositions.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

namespace {

using Sci = QsciScintillaBase;

// Interface Flags4: flash the line the caret is sent to.
constexpr uint32_t kFlashLinesFlag = 0x400000;

}

// A null view gives the default ColumnAndLine. After an exception the column is 0, while a line
// already found is kept.
ColumnAndLine GetCursorLineAndColumn(const QsciScintilla *view)
{
    ColumnAndLine at;
    if (!view)
        return at;
    try {
        TextPositions positions(*view);
        int caret = positions.caret();
        at.line = positions.lineOf(caret);
        at.column = caret - positions.lineStart(at.line);
    } catch (...) {
        at.column = 0;
    }
    return at;
}

int GetLineStartOffset(const QsciScintillaBase *text, int line)
{
    return text ? TextPositions(*text).lineStart(line) : -1;
}

// If a line starts at 10 and lineLength gives 5, offsets 10 to 15 come back unchanged with true,
// and 16 on that same line becomes 15 with false.
ClampedOffset ClampOffsetToLine(const QsciScintillaBase *text, int offset)
{
    if (!text)
        return {false, offset};
    TextPositions positions(*text);
    const int line = positions.lineOf(offset);
    const int start = positions.lineStart(line);
    const int end = start + positions.lineLength(line);
    if (offset >= start && offset <= end)
        return {true, offset};
    return {false, end};
}

bool GoToOffsetAndFlash(QsciScintilla *view, int offset, bool flash, LineColouring *colouring)
{
    if (!view || offset < 0)
        return false;
    try {
        TextPositions positions(*view);
        // The offset just after the last character is still a valid caret place, so only larger
        // ones are refused.
        if (offset > positions.length())
            return false;
        const int target = ClampOffsetToLine(view, offset).offset;
        view->SendScintilla(Sci::SCI_SETEMPTYSELECTION, positions.positionOf(target));
        // Makes the new column the one that later up and down moves try to keep.
        view->SendScintilla(Sci::SCI_CHOOSECARETX);
        const interfaceclass *ui = colouring ? colouring->interfaceSettings() : nullptr;
        // The caret has already moved by now, so leaving out the flash still counts as success.
        if (!flash || !ui || !(ui->flags4 & kFlashLinesFlag))
            return true;
        const prgconfigclass *options = colouring->options();
        colouring->flashLines().AddFlashLine(
            new FlashLineClass(view, target, options ? options->focusLineBgColor : 0x008000));
        colouring->watchPaints(view);
        colouring->EditViewGetLineAttrs(view, positions.lineOf(target));
        if (view->isVisible())
            view->viewport()->repaint();
        return true;
    } catch (...) {
        return false;
    }
}

void GoToLineAndColumnInView(QsciScintilla *view, int line, int column, int flags, LineColouring *colouring)
{
    if (!view)
        return;
    TextPositions positions(*view);
    if (line < 0)
        line = positions.lineOf(positions.caret());
    const int start = positions.lineStart(line);
    if (start < 0)
        return;
    // With a start of 100 and a length of 20, column 5 gives 105, column 35 is cut to 120, and a
    // negative column gives 100.
    const int target = start + (column >= 0 ? std::min(column, positions.lineLength(line)) : 0);
    GoToOffsetAndFlash(view, target, (flags & GoToFlash) != 0, colouring);
    if (!(flags & GoToNoScroll))
        view->SendScintilla(Sci::SCI_SCROLLCARET);
    if (!(flags & GoToNoFocus))
        SafeSetFocus(view);
}

bool GoToLineAndColumn(QsciScintilla *view, int column, int line, int flags, LineColouring *colouring)
{
    if (!view)
        return false;
    try {
        // The mask lets only two flags through, so the view takes the focus even when the caller
        // passes GoToNoFocus.
        GoToLineAndColumnInView(view, line, column, flags & (GoToFlash | GoToNoScroll), colouring);
        return true;
    } catch (...) {
        return false;
    }
}

bool SetEditViewTopLine(QsciScintilla *view, int line)
{
    if (!view || line < 0)
        return false;
    try {
        // Wrapped or folded text makes display lines differ from document lines, and
        // SCI_SETFIRSTVISIBLELINE counts display lines.
        long shown = view->SendScintilla(Sci::SCI_VISIBLEFROMDOCLINE, line);
        view->SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, shown);
        return true;
    } catch (...) {
        return false;
    }
}

SelectionRange ForwardSelection(const QsciScintilla *view)
{
    if (!view)
        return {};
    TextPositions positions(*view);
    const int caret = positions.caret();
    const int anchor = positions.anchor();
    // Anchor 12 and caret 5 give 5, 12 and true; an empty selection gives false.
    return {std::min(caret, anchor), std::max(caret, anchor), caret < anchor};
}

void RestoreSelection(QsciScintilla *view, const SelectionRange &range)
{
    if (!view)
        return;
    TextPositions positions(*view);
    const long start = positions.positionOf(range.start);
    const long end = positions.positionOf(range.end);
    // SCI_SETSEL takes the anchor first and the caret second, so the ends are swapped for a
    // selection whose caret was at its start.
    view->SendScintilla(Sci::SCI_SETSEL, range.caretAtStart ? end : start, range.caretAtStart ? start : end);
}

QsciScintilla *GetFocusedEditView(QWidget *window)
{
    // The focus may sit on a child of a view, so the parents are searched too, up to and including
    // the window.
    for (QWidget *w = window ? window->focusWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto *view = qobject_cast<QsciScintilla *>(w))
            return view;
        if (w == window)
            break;
    }
    return nullptr;
}
