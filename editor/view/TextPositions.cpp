/*
 * Converts between UTF-16 offsets and Scintilla's byte positions by way of lines: the document's
 * line index gives the offset where a line starts, and only the rest of the way inside that line
 * is counted. When the code page is not UTF-8, offsets and positions are taken as equal and the
 * index is not used.
 */
#include "editor/view/TextPositions.h"

#include <Qsci/qsciscintillabase.h>

#include <algorithm>

namespace {

using Sci = QsciScintillaBase;

}

TextPositions::TextPositions(const QsciScintillaBase &view) : view_(view)
{
    // The index lives with the document; every reader after the first finds
    // it there, so it is built once and kept current by Scintilla.
    if (utf8() && !(view_.SendScintilla(Sci::SCI_GETLINECHARACTERINDEX) & Sci::SC_LINECHARACTERINDEX_UTF16))
        view_.SendScintilla(Sci::SCI_ALLOCATELINECHARACTERINDEX, Sci::SC_LINECHARACTERINDEX_UTF16);
}

bool TextPositions::utf8() const
{
    return view_.SendScintilla(Sci::SCI_GETCODEPAGE) == Sci::SC_CP_UTF8;
}

int TextPositions::lineCount() const
{
    return int(view_.SendScintilla(Sci::SCI_GETLINECOUNT));
}

int TextPositions::lineStart(int line) const
{
    if (line < 0 || line >= lineCount())
        return -1;
    if (!utf8())
        return int(view_.SendScintilla(Sci::SCI_POSITIONFROMLINE, line));
    return int(view_.SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, line, Sci::SC_LINECHARACTERINDEX_UTF16));
}

long TextPositions::lineStartPosition(int line) const
{
    if (line < 0 || line >= lineCount())
        return -1;
    return view_.SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
}

int TextPositions::lineLength(int line) const
{
    int start = lineStart(line);
    if (start < 0)
        return -1;
    // Scintilla's line end lies before the line break, so CR and LF are not counted.
    return offsetOf(view_.SendScintilla(Sci::SCI_GETLINEENDPOSITION, line)) - start;
}

int TextPositions::length() const
{
    return offsetOf(view_.SendScintilla(Sci::SCI_GETTEXTLENGTH));
}

int TextPositions::lineOf(int offset) const
{
    return int(view_.SendScintilla(Sci::SCI_LINEFROMPOSITION, positionOf(offset)));
}

long TextPositions::positionOf(int offset) const
{
    long end = view_.SendScintilla(Sci::SCI_GETTEXTLENGTH);
    if (offset <= 0)
        return 0;
    if (!utf8())
        return std::min<long>(offset, end);
    // Handles the end and anything past it before the index is asked for a line.
    if (offset >= length())
        return end;
    int line = int(view_.SendScintilla(Sci::SCI_LINEFROMINDEXPOSITION, offset, Sci::SC_LINECHARACTERINDEX_UTF16));
    long base = view_.SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
    int units = offset - lineStart(line);
    if (units <= 0)
        return base;
    // Scintilla refuses an offset between the halves of a surrogate pair
    // (answering 0); the unit before it is the pair's start.
    long position = view_.SendScintilla(Sci::SCI_POSITIONRELATIVECODEUNITS, base, units);
    // With units above 0 a good answer lies beyond base, so anything else means refusal. In the
    // example above, offset 5 splits the pair: 2 units are refused, 1 unit gives byte 5, where the
    // pair starts. If the pair opens the line, base itself is its start.
    if (position <= base && units > 1)
        position = view_.SendScintilla(Sci::SCI_POSITIONRELATIVECODEUNITS, base, units - 1);
    return position <= base ? base : position;
}

int TextPositions::offsetOf(long position) const
{
    long end = view_.SendScintilla(Sci::SCI_GETTEXTLENGTH);
    position = std::clamp<long>(position, 0, end);
    if (!utf8())
        return int(position);
    int line = int(view_.SendScintilla(Sci::SCI_LINEFROMPOSITION, position));
    long base = view_.SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
    // In the same example byte 9 gives 3 + 3 = 6, the reverse of positionOf.
    return lineStart(line) + int(view_.SendScintilla(Sci::SCI_COUNTCODEUNITS, base, position));
}

int TextPositions::caret() const
{
    return offsetOf(view_.SendScintilla(Sci::SCI_GETCURRENTPOS));
}

int TextPositions::anchor() const
{
    // The selection's other end; equal to caret() when nothing is selected.
    return offsetOf(view_.SendScintilla(Sci::SCI_GETANCHOR));
}
