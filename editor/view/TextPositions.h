// TextPositions: offsets into a view's text as the rest of the editor counts
// them (UTF-16 code units from the start of the document, line breaks as
// stored, so CR LF is two units and a character outside the BMP two), and
// the Scintilla positions (UTF-8 bytes) they stand for. Every conversion
// between the two goes through here. A short-lived reader over a view it
// does not own; the UTF-16 line index it relies on belongs to the document
// and is made once, on first use, for as long as the document lives.
#pragma once

class QsciScintillaBase;

class TextPositions {
public:
    explicit TextPositions(const QsciScintillaBase &view);

    // In UTF-16 units.
    int length() const;
    int lineCount() const;
    // -1 for a line outside 0 .. lineCount() - 1.
    int lineStart(int line) const;
    // Without its line break; -1 outside.
    int lineLength(int line) const;
    // The line holding an offset (clamped into the text); an offset inside a
    // line break belongs to the line it ends.
    int lineOf(int offset) const;

    // The offset clamped to 0 .. length(); one that falls between the two
    // halves of a surrogate pair stands for the character's start.
    long positionOf(int offset) const;
    long lineStartPosition(int line) const;
    int offsetOf(long position) const;

    int caret() const;
    int anchor() const;

private:
    bool utf8() const;

    const QsciScintillaBase &view_;
};
