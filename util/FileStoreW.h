// FileStoreW: a text file held as a list of lines. Loads a whole file,
// decides its encoding (byte-order marks, the charset an XML declaration, a
// meta element or a CSS charset rule declares, a UTF-16 test, and for bytes
// that declare nothing whether they are UTF-8), converts it
// and splits it into lines; walks the lines with a cursor, appends text split
// at line ends, and writes the lines back in a chosen encoding and line end.
// The job's document, the output and structure lines, templates, the log
// entry and multi-line node texts are FileStoreW objects. The store owns its
// lines and its error store.
#pragma once

#include "util/ErrorStoreW.h"
#include "util/IntStoreW.h"
#include "util/PointerArrayManagerW.h"
#include "util/SpecificLocationW.h"
#include "util/StrStoreExW.h"
#include "util/StrStoreW.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// True for the Unicode code pages 1200, 1201, 12000, 12001, 65000 and 65001.
bool isUnicodeCodePage(int codePage);
// True for a text that is empty or holds only white space (a blank line).
bool isBlankText(const StrStoreW &text);

class FileStoreW {
public:
    static constexpr int kFailed = -1000000000;
    // Larger files are refused as an allocation failure: a document must not
    // exhaust memory.
    static constexpr int64_t kMaxFileBytes = int64_t(64) << 20;
    // A document of more lines is refused: each line is an object of its own.
    static constexpr unsigned kMaxLines = 2000000;

    // Information words.
    enum { InfoLoadedSize = 0, InfoLastLine = 1, InfoLastLineOpen = 2 };

    // Loading flags.
    enum : unsigned {
        LoadJoinCrCrLf = 1,     // CR CR LF ends one line, not two
        LoadNoUtf16Test = 2,    // skip the UTF-16 test
        LoadDetectEncoding = 4, // look for marks and declared charsets
    };
    // Appending flags.
    enum : unsigned {
        AppendKeepOpen = 1,
        AppendDecodeBasic = 2,   // "&amp;", "&lt;", "&gt;"
        AppendOpenUnlessLf = 4,  // keep the last line open unless the text ends with LF
        AppendDecodeAll = 8,     // every character reference
    };
    // Writing flags (writeTo, saveFile).
    enum : unsigned {
        WriteUtf16Le = 1,
        WriteAnsi = 2,
        WriteAppend = 4, // saveFile only
        WriteUtf8 = 8,
        WriteUtf16Be = 0x10,
        WriteAnsiAsUtf8 = 0x20,
        WriteAnsiAsUtf16Le = 0x40,
    };
    // writeLines answers.
    enum { WriteMissingLine = -3, WriteFailed = -4, WriteCannotConvert = -5 };

    FileStoreW();
    FileStoreW(const FileStoreW &) = delete;
    ~FileStoreW();
    // Copies lines, error, file name, information words, whole text and work
    // string; cursor, code page and mark flag are those of a reset store.
    FileStoreW &operator=(const FileStoreW &other);

    void reset();
    void appendStore(const FileStoreW &other);
    bool equals(const FileStoreW &other) const;

    // What stopped the last load, for the user: the file is missing, cannot
    // be opened (a folder, a pipe, a device, no permission), is larger than
    // kMaxFileBytes, has more than kMaxLines lines or could not be read.
    enum class LoadProblem { None, Missing, CannotOpen, TooLarge, TooManyLines, CannotRead };

    // Loading: 1, or kFailed with the error recorded and the problem kept. A
    // negative code page means unknown (ANSI unless detected). Only a regular
    // file is opened (never waiting for a pipe's writer) and it is read to its
    // end whatever size it reports (files under /proc report none).
    int loadFileEx(const char16_t *fileName, const char *mode, int codePage, unsigned flags);
    int loadFileEx(FILE *stream, bool close, int codePage, unsigned flags);
    int loadWholeFile(FILE *stream, int codePage, unsigned flags);
    // The code page that marks or a declared charset give the bytes (a meta
    // element as a browser's prescan finds it); -1 for none.
    static int detectEncoding(const char *data, size_t size);
    // The loaded text as lines (CR LF, LF or CR ends one); false, with no
    // lines, for a text of more than kMaxLines.
    bool splitIntoLines();

    void appendText(const char16_t *text, unsigned flags = 0);
    void appendText(const StrStoreW &text, unsigned flags = 0);
    // Takes the text and splits it at line ends (CR LF or LF).
    void appendLine(std::unique_ptr<StrStoreW> text, unsigned flags = 0);

    // Reading lines: null for an index outside the lines.
    const char16_t *getLine(int index, SpecificLocationW *location = nullptr);
    const char16_t *getLineText(int index);
    const char *getLineAnsi(int index, SpecificLocationW *location = nullptr);
    // The line with tabs as blanks, in the work string.
    const char16_t *getLineCopy(int index, SpecificLocationW *location = nullptr);
    const char16_t *getNextLine(SpecificLocationW *location = nullptr, bool *atEnd = nullptr);
    // Flag 1 case-sensitive, flag 2 put the cursor on the match. -1 none, -2
    // for a null text.
    int findLineStartingWith(const char16_t *text, unsigned flags);
    // Flag 1 required, 2 collapse white space, 4 go on over line ends. 1
    // found, 0 not, -2 for a null marker.
    int readUntilText(StrStoreExW &out, const char16_t *marker, unsigned flags);

    int64_t getSize(unsigned flags) const;
    // Flag 1 join (flag 2 with CR LF, else LF); flag 4 answers the text.
    const char16_t *joinLines(StrStoreW &target, unsigned flags) const;
    int copyToLocatedString(StrStoreExW *target, unsigned flags);
    int collapseBlankLines();
    bool hasNonBlankLine() const;
    void decodeEntities();
    void recountLineLengths();
    void minimizeMemory();

    bool looksLikeStyleSheet() const;
    bool looksLikeScript() const;
    bool isLinkList(int *count) const;

    // 0, or a negative answer of writeLines.
    int writeTo(FILE *stream, const char16_t *lineEnd, unsigned flags);
    // mark: -1 the store's mark flag, else whether to write a byte-order mark.
    // Null line end: CR LF. 0, WriteMissingLine, WriteFailed or
    // WriteCannotConvert (a code page we cannot write).
    int writeLines(FILE *stream, int codePage, int mark, const char16_t *lineEnd);
    // 0 saved; -1 cannot be opened; -2 writing failed. A failed save leaves
    // the old file as it was.
    int saveFile(const char16_t *fileName, const char16_t *lineEnd, unsigned flags);

    // The text cursor (FileStoreWCursor.cpp): the read location's line from
    // 1 and column from 1 (below 1 counts as 1). The current character is the
    // one at the cursor; 0 at a line's end or past the last line. White space
    // is isSpaceW's.
    char16_t peekChar();
    // The current character's address in its line (its terminator at the
    // line's end); null past the last line.
    const char16_t *cursorPointer();
    // The character after the current one on the line (0 at its end); flag 1:
    // the first one after it that is no white space.
    char16_t peekNextChar(unsigned flags);
    // Onto the next character that is no white space, across lines: 0; 1
    // (cursor unchanged) when only white space is left.
    int skipWhiteSpace();
    // Past the last line, or at the end of the last line.
    bool atEnd();
    // The line goes on with text from the current character (flag 1: after
    // white space on this line); flag 2 moves past it.
    bool matchText(const char16_t *text, unsigned flags);
    // After the current character on its line; flag bit 0 must be set.
    bool findCharInLine(char16_t c, unsigned flags);
    bool lineContainsText(const char16_t *text, unsigned flags);
    // The text from the current character up to the character (after it on
    // the line) into out, and the cursor onto it: 1; 0 when it is not there.
    int readUntilCharInLine(StrStoreExW *out, char16_t c, unsigned flags);
    // The lines from the cursor up to the character into out (the part before
    // it on its line); the cursor ends on it, or at the end of the text.
    // Flags bits 1 and 3 go to the line append. 0.
    int readLinesUntilChar(FileStoreW *out, char16_t c, unsigned flags);
    // The same up to a marker, the cursor past it: 0; -3 the text ended
    // first (the lines so far kept), -1 no out store, -2 no marker.
    int readLinesUntilText(FileStoreW *out, const char16_t *marker, unsigned flags);
    // The next token: a quoted text (line ends as blanks, quotes dropped),
    // one of "/", "<", "=", ">", or a word of letters, digits and "-" after
    // its first character; empty when the text is used up.
    void readToken(StrStoreW &out);
    void setCursor(int line, int column);
    void setCursorToPointer(const char16_t *p);

    // Line edits of the editing commands (FileStoreWCursor.cpp).
    // Later copies of non-empty lines go (case-sensitive); answers how many.
    int removeDuplicateLines();
    void sortLinesAscending();
    void sortLinesDescending();
    void sortLinesAscendingNoCase();
    void sortLinesDescendingNoCase();
    // Any line holds "<!doctype" or "<html", ignoring case.
    bool containsHtmlMarkers() const;

    unsigned getLineCount() const { return lines_.getCount(); }
    // The line object itself (null outside the lines).
    StrStoreW *lineAt(unsigned index) const;
    int getInfo(unsigned word) const { return info_[word]; }
    int getLoadedCodePage() const { return loadedCodePage_; }
    // The code page writeTo uses (0 the ANSI code page).
    void setCodePage(int codePage) { loadedCodePage_ = codePage; }
    bool getWriteMark() const { return writeMark_; }
    void setWriteMark(bool mark) { writeMark_ = mark; }
    const char16_t *getCurrentLine() const { return currentLine_; }
    const StrStoreW &getFileName() const { return fileName_; }
    SpecificLocationW &getCursor() { return cursor_; }
    // Null when no error was recorded since the last reset.
    ErrorStoreW *getErrorStore() const { return errors_.get(); }
    // The problem of the last load and the reason in a user's words ("it is
    // a folder, not a file"); None and empty after a load that worked.
    LoadProblem getLoadProblem() const { return loadProblem_; }
    const std::u16string &getLoadProblemText() const { return loadProblemText_; }

private:
    void recordError(int number, const char16_t *text);
    void recordProblem(LoadProblem problem, std::u16string text);
    // The cursor's line (null past the last) and its index in it.
    StrStoreW *cursorLine(unsigned &index);
    void sortLines(int (*compare)(const void *, const void *));
    void pushLine(std::unique_ptr<StrStoreW> line);
    const char16_t *handOut(int index, SpecificLocationW *location, bool makeCurrent);

    bool writeMark_ = true;
    const char16_t *currentLine_ = nullptr;
    IntStoreW info_;
    StrStoreW fileName_;
    // The loaded text, held only while it is split into lines.
    std::u16string wholeText_;
    StrStoreExW work_;
    SpecificLocationW cursor_;
    PointerArrayManagerW lines_;
    int loadedCodePage_ = 0;
    std::unique_ptr<ErrorStoreW> errors_;
    LoadProblem loadProblem_ = LoadProblem::None;
    std::u16string loadProblemText_;
};
