// DocumentText: the text of one document as the document object needs it,
// over the edit document that the views show (EditDocument, one Scintilla
// document for both views): its lines, its file with a code page and a
// byte-order mark, its modified state (Scintilla's save point, plus a
// "modified" that no edit caused, for a file that vanished), read-only,
// compound edits, the highlight of a message's characters, and two marker
// sets: the message places ("mark" + number, data: the message) and the
// line kinds (one per coloured line, data: the kind), both kept in place
// as the text is edited. Offsets are the editor's (UTF-16 units,
// TextPositions.h). Owned by its document object; owns its edit document.
#pragma once

#include "editor/document/OffsetMarkers.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

class EditDocument;
class QsciScintilla;

// The indicator that marks a message's characters (views give it a look).
inline constexpr int kMessageHighlightIndicator = 19;

class DocumentText : public QObject {
    Q_OBJECT
public:
    DocumentText();
    ~DocumentText() override;
    DocumentText(const DocumentText &) = delete;
    DocumentText &operator=(const DocumentText &) = delete;

    EditDocument &edit() const { return *edit_; }
    QsciScintilla &host() const;

    std::u16string text() const;
    // Replaces the whole text as one edit that can be undone; markers in it
    // go to its start.
    void setText(std::u16string_view text);
    // The lines as a text file holds them: a final line break ends the last
    // line and opens none.
    int lineCount() const;
    std::u16string line(int index) const;
    int length() const;
    // A character other than white space; it stops at the first one.
    bool hasVisibleText() const;
    // -1 outside the lines (Scintilla's lines: one more after a final break).
    int lineStart(int line) const;
    int lineEnd(int line) const;
    // The 0-based line of an offset (clamped into the text).
    int lineOf(int offset) const;

    // The file's text, read with the code page (0: the byte-order mark,
    // then UTF-8 when valid, else Windows-1252; negative: the mark or the
    // charset the text declares, else as 0); the code page and mark
    // used become this text's. Replaces the text without undo; clears the
    // markers; saved. False, with an error text, when it cannot be read.
    bool load(const char16_t *path, int codePage, std::u16string &error);
    // Writes the text with the line break to the path (replacing a file
    // safely: a failure leaves the old one). A negative code page: UTF-8
    // without a mark. False, with an error text, when it failed.
    bool save(const char16_t *path, int codePage, bool byteOrderMark, std::u16string_view lineBreak,
              std::u16string &error) const;
    int codePage = 0;
    bool usePreamble = false;
    // The characters that end a word in this text's file type.
    QString wordSeparators;

    bool modified() const;
    // False: a save point here. True: modified although no edit was made.
    void setModified(bool modified);
    bool readOnly() const;
    void setReadOnly(bool on);
    void beginCompoundEdit();
    void endCompoundEdit();
    void clearUndo();

    OffsetMarkers &messageMarkers() { return messageMarkers_; }
    const OffsetMarkers &messageMarkers() const { return messageMarkers_; }
    // The offsets of a message marker; -1 when there is none.
    int messageMarkerOffset(int number) const;
    void addMessageMarker(int number, int offset, intptr_t data);

    // 0 for a line without a kind.
    int lineMarkerKind(int line) const;
    void setLineMarker(int line, int kind);
    void clearLineMarkers();
    bool hasLineMarkers() const { return !lineMarkers_.empty(); }

    // start .. end (offsets) in the message highlight.
    void addHighlight(int start, int end);
    void clearHighlight();

signals:
    // The modified state changed (an edit, an undo back to the save point,
    // a save, setModified).
    void modifiedChanged(bool modified);

private:
    void textChanged(int type, long position, long length);
    void reportModified();

    std::unique_ptr<EditDocument> edit_;
    OffsetMarkers messageMarkers_;
    // Keyed by a number of their own; their lines are looked up by position.
    OffsetMarkers lineMarkers_;
    int nextLineMarker_ = 0;
    mutable std::unordered_map<int, int> lineKinds_;
    mutable uint64_t lineKindsGeneration_ = ~uint64_t(0);
    bool forcedModified_ = false;
    bool reportedModified_ = false;
};
