/*
 * Waits for the character that completes a line break, then walks back from the end of the line
 * above the caret and deletes its run of spaces and tabs.
 */
#include "editor/options/TrailingBlanks.h"

#include <Qsci/qsciscintilla.h>

void StripBlanksBeforeBreak(QsciScintilla &view, int character, bool keepBlanks)
{
    using Sci = QsciScintillaBase;
    if (keepBlanks)
        return;
    const long eolMode = view.SendScintilla(Sci::SCI_GETEOLMODE);
    // In CR LF mode the '\r' is passed over and the '\n' does the work; a lone '\r' counts only
    // where it is the whole break.
    const bool lineBreak = character == '\n' || (character == '\r' && eolMode == Sci::SC_EOL_CR);
    if (!lineBreak)
        return;
    const long caret = view.SendScintilla(Sci::SCI_GETCURRENTPOS);
    const long line = view.SendScintilla(Sci::SCI_LINEFROMPOSITION, caret);
    if (line <= 0)
        return;
    const long start = view.SendScintilla(Sci::SCI_POSITIONFROMLINE, line - 1);
    const long end = view.SendScintilla(Sci::SCI_GETLINEENDPOSITION, line - 1);
    long keep = end;
    // With "ab \t" keep goes from 4 to 2 and two characters go; a line of blanks only is emptied.
    while (keep > start) {
        const int c = int(view.SendScintilla(Sci::SCI_GETCHARAT, keep - 1));
        if (c != ' ' && c != '\t')
            break;
        --keep;
    }
    if (keep == end)
        return;
    view.SendScintilla(Sci::SCI_DELETERANGE, keep, end - keep);
}
