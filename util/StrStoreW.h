// StrStoreW: the system's one string type, a growable, heap-held,
// zero-terminated UTF-16 text with its length and capacity. Copied deeply,
// never shared. Setting sizes exactly; appending adds slack by the current
// length; a buffer over 1024 units falls back to 1024 when a short text is
// set, so a string that once held a document does not keep megabytes.
//
// The buffer lives on the C heap so that it can be handed over
// (adoptBuffer). A string without text allocates nothing: it answers a shared
// empty text, capacity 0, until a unit is set. StrStoreW_NoPreAlloc answers
// a null text instead until it is first set. A text of up to three units that
// is set or copied exactly is kept inside the string itself (capacity 4):
// a document tree holds hundreds of thousands of such names and texts.
// Allocation failures raise EOutOfMemoryError naming the operation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

class Exception;

class StrStoreW {
public:
    StrStoreW(void);
    explicit StrStoreW(const char *ansiText);
    StrStoreW(const char16_t *text);
    // Flag bit 0: capacity exactly length + 1 (no minimum of 32).
    StrStoreW(const char16_t *text, unsigned flags);
    // The units start..end inclusive (none when end < start); the copy ends at
    // a 0 unit inside the range.
    StrStoreW(const char16_t *start, const char16_t *end, unsigned flags);
    // An empty text with the given capacity (at least 1); the first argument is
    // not used.
    StrStoreW(int unused, int capacity);
    explicit StrStoreW(int value);
    explicit StrStoreW(unsigned value);
    StrStoreW(const StrStoreW &other);
    StrStoreW(const StrStoreW &other, unsigned flags);
    ~StrStoreW();

    StrStoreW &operator=(const StrStoreW &other);

    const char16_t *getString() const { return buffer_; }
    unsigned getStringLength() const { return length_; }
    unsigned getCapacity() const { return capacity_; }

    void setString(const char16_t *text);
    // count -1: up to the terminator. The source holds at least count units.
    void setStringAndStringLength(const char16_t *text, int count = -1);
    // 8-bit text in the ANSI code page; count -1: up to its terminator.
    void setStringAndStringLength(const char *ansiText, int count = -1);
    void setStringRange(const char16_t *first, const char16_t *last);
    void setStringRangeA(const char *first, const char *last);

    // count -1: up to the terminator. With a count and trim, 0 units at the
    // end of the counted range are dropped first.
    void appendString(const char16_t *text, int count = -1, bool trim = false);
    void appendStringA(const char *ansiText, int count = -1);
    void appendRepeated(char16_t c, int n);
    StrStoreW &appendExceptionText(const Exception &e);

    // Takes a buffer from the C heap (malloc) as its own; null empties the
    // string and answers 1, else 0.
    int adoptBuffer(char16_t *heapText, unsigned length);

    // Cuts the text to n - 1 units (growing the buffer to exactly n when
    // needed); with a fill unit all n - 1 units become it.
    void setStringLength(unsigned n, char16_t fill = 0);
    void resetWithLength(unsigned n);
    void unAllocate(unsigned n);
    void minimizeMemory();

    // The text in the ANSI code page, owned by the string; the same pointer
    // while the text is unchanged.
    const char *getStringA();

    // Reads one stored string record (kind, count, text) from the stream.
    bool LoadString2(FILE *stream, bool limit, bool versioned);

    // Conversions and escapes (StrStoreWConvert.cpp).

    // Sets the text from bytes in a Windows code page and answers the new
    // length. No bytes: empty, 0. An unusable code page: the user is told, the
    // bytes are taken as UTF-16LE units, 0.
    int setStringFromCodePage(const char *bytes, int64_t count, int codePage);
    // Writes the text's bytes in the code page into *buffer (a new[] array),
    // replacing it when it is null, its size is not given or it holds fewer
    // than the bytes + 2 (the old one is deleted only when its size was
    // given); two 0 bytes follow the bytes. Answers the byte count, -4 for a
    // negative code page, -1 for a null text. count -1: up to the terminator.
    // Flag bit 0: a new buffer is sized exactly (bytes + 2), else with 1024
    // bytes to spare.
    static int convertWideCharToMultiByte(const char16_t *text, char **buffer, int codePage, int *bufferSize = nullptr,
                                          int count = -1, unsigned flags = 0);
    // The same for zero-terminated UTF-8, with room for 4 bytes a unit;
    // answers the byte count without the terminator, -1 for a null text.
    static int convertUnicodeToUtf8(const char16_t *text, char **buffer, int *bufferSize = nullptr, int count = -1,
                                    unsigned flags = 0);
    // The charset value after "charset=" (ignoring case), empty when absent.
    const char16_t *setCharsetFromContentType(const char16_t *contentType);
    // The system's message for an error number (errno); 0, or -1 with a
    // failure text.
    int getErrorString(int code);

    // Asked for a reference name the table lacks (the units between "&" and
    // the next ";", not terminated, pointing into the string being decoded,
    // which it must not change); true when the caller accepts the name.
    using ReferenceCallback = bool (*)(void *user, const char16_t *name, size_t length);
    // Decodes numeric and named character references in place. Flags: 2
    // answer the number of "&" left unresolved, 0x10 the number decoded, 8 a
    // decoded no-break space becomes a blank. Without 2 or 0x10 answers 1 when
    // the text holds no "&", else 0.
    int decodeEntities(ReferenceCallback callback = nullptr, void *user = nullptr, unsigned flags = 0);
    // The source with "&", "<", ">" and the double quote escaped (flag 2 keeps
    // "<" and ">", flag 4 the double quote); count receives the number of
    // replacements.
    const char16_t *assignEscapedHtml(const StrStoreW &source, int *count = nullptr, unsigned flags = 0);
    // Backslash, double quote, "/", backspace, form feed, line feed, carriage
    // return and tab become their JSON escapes; nothing else changes.
    void escapeJsonString();
    // Decodes "%" and two hexadecimal digits (not "%00"), and "+" as a blank
    // unless flag bit 0. Flag bit 1: answers the number decoded; otherwise 1
    // when nothing was decoded, else 0.
    int decodeUrlEscapes(unsigned flags = 0);
    // The number of "%" not followed by two hexadecimal digits.
    int countBadPercentEscapes() const;
    // A backslash and the unit after it become that unit ("n" a line feed);
    // answers the number decoded, -1 (nothing changed) for a backslash left
    // without a unit to escape at the end.
    int decodeBackslashEscapes();
    // Replaces non-overlapping occurrences left to right (the replacement is
    // never rescanned); answers the number of replacements.
    int replaceString(const char16_t *find, const char16_t *replacement, bool caseSensitive, bool firstOnly);

    // Editing, search and tests (StrStoreWEdit.cpp).
    // White space is the fixed white-space table; edits build the new text
    // aside and assign it back, so they never shrink the buffer.

    // mode 0: both ends, 1: the start, 2: the end.
    void trim(int mode = 0);
    // Each run of white space becomes one blank; flag 1: quoted parts are
    // copied unchanged; flag 2: runs are removed instead.
    void collapseSpaces(unsigned flags = 0);
    // Collapses and trims, then shortens to |n| units marked with "...":
    // n > 0 keeps the start, n < 0 the end.
    void abbreviate(int n);
    // Before the unit at index; index = length appends, beyond it nothing.
    void insertAt(const char16_t *text, int index);
    // After the first occurrence of the marker, ignoring case.
    void insertAfterText(const char16_t *text, const char16_t *marker);
    // Flag 1: the last n units; else flag 2: leading blanks and bars; else
    // flag 4: the first n units. Answers how many were removed.
    int removeChars(int n, unsigned flags);
    int removeSuffixNoCase(const char16_t *text);
    // Cuts at the last "#"; the cut part goes to fragment. Answers its length.
    int removeFragment(StrStoreW *fragment = nullptr);
    // Flags 1 (file paths) and 2 (URLs) both cut at "/": file paths are POSIX.
    // A leading doubled separator (the two after a scheme) is never cut.
    // 1 cut, 0 nothing to cut, -1 without a separator flag.
    int removeLastPathSegment(unsigned flags);
    int removeQuotes();
    bool unquote();
    void removeNonPrintable();
    // Letters, and the units 192 to 383.
    void keepLettersOnly();
    void keepLettersAndDigits();
    void toLower();
    void toUpper();
    // The units first..last of source (last -1: to its end); source may be
    // this string. Indexes outside the source are clamped to it.
    void setSubString(const StrStoreW &source, int first, int last = -1);
    // count units from start (negative: 0) into target (count -1: the rest);
    // target may be this string.
    void getSubString(StrStoreW &target, int start, int count = -1) const;
    // The extension of a path or URL. Flags: 1 stop at "/", 2 stop at "/" or
    // "\\", 4 take the last URL segment without its query first, 8 look past a
    // trailing language code (".html.en" gives "html").
    StrStoreW &getFileExtension(const StrStoreW &path, unsigned flags = 0);
    // "#" and the low 24 bits as six upper-case hexadecimal digits.
    void setHexColor(uint32_t value);

    // Flags: 4 ignore case, 2 only at the end. Index or -1.
    int findText(const char16_t *text, unsigned flags = 0) const;
    bool containsChar(char16_t c) const;
    // Tab, line feed, form feed, carriage return or blank.
    bool containsWhiteSpace() const;
    // Any of the texts, ignoring case; the list ends with an empty text.
    bool containsOneOf(const char16_t *const *list) const;
    // Flags: 1 starts with white space, 2 ends with it, 4 holds a blank,
    // 8 holds any white space; true when any selected test holds.
    bool hasSpace(unsigned flags) const;
    bool endsWith(const char16_t *text) const;
    bool endsWithNoCase(const char16_t *text) const;
    bool endsWithSpace() const;

    // Editing helpers of the editor's commands (StrStoreWCommands.cpp).

    // Flag 1 ignores case; false for a null text.
    bool endsWith(const char16_t *text, unsigned flags) const;
    // Each white-space-separated word that starts with a letter: that letter
    // upper-cased, its other letters lower-cased.
    void toTitleCase();
    // The last occurrence, found ignoring case: 1 replaced, 0 not found or
    // the string is empty, -1 without a text to find. Null replacement: "".
    int replaceLast(const char16_t *find, const char16_t *replacement);
    // Removes every "<" to the next ">" outside quotes opened in the tag (an
    // open tag to the end); answers how many were removed.
    int stripTags();
    // The last unit that is no white space; 0 when none.
    char16_t lastNonSpaceChar() const;
    // Letters changed.
    int swapCase();
    int toLowerCount();
    int toUpperCount();
    // The position of "," + this + "," in "," + list + ",", ignoring case;
    // -1 when absent, when flag bit 0 is clear or this string is empty.
    int findInCommaList(const char16_t *list, unsigned flags) const;
    // Removes the first occurrence of a command-line switch (ignoring case)
    // with the word after it: 2 removed, 1 absent.
    int removeSwitch(const char16_t *switchText);
    // Cuts at the last path separator ("/": file paths are POSIX); flag 1
    // drops the separator too. False when there is none.
    bool cutAtLastBackslash(unsigned flags);
    // The first word of text (trimmed first) into word. Flag 2: a double
    // quote opens a part in which blanks do not end the word; flag 4: the
    // word loses surrounding double quotes; flag 1: text keeps only what
    // follows the word.
    static void takeFirstWord(StrStoreW &word, StrStoreW &text, unsigned flags);


protected:
    struct NoAllocation {};
    explicit StrStoreW(NoAllocation);
    // Appends exactly n units by the growth rule, 0 units among them included.
    void appendUnits(const char16_t *text, unsigned n);

private:
    // The bodies of the copying constructors; site names the constructor
    // called.
    void initFromUnits(const char16_t *text, uint64_t n, unsigned flags, const char16_t *site);
    void initFromString(const StrStoreW &other, unsigned flags, const char16_t *site);
    void allocateExactly(unsigned capacity, const char16_t *site);
    void reallocateExactly(unsigned capacity, const char16_t *site);
    void growFor(uint64_t n, const char16_t *site);
    void setUnits(const char16_t *text, unsigned n, const char16_t *site);
    bool inBuffer(const char16_t *p) const;
    // The heap buffer, null while the string shows the shared empty text or
    // its inline units.
    char16_t *ownedBuffer() const;
    bool isInline() const { return buffer_ == inline_; }
    // The text moves to b (a heap buffer, or null); the inline units are
    // given up.
    void holdHeap(char16_t *b, unsigned capacity);
    void freeAnsiCopy();

    static constexpr unsigned kInlineUnits = 4;

    char16_t *buffer_ = nullptr;
    uint32_t length_ = 0;
    uint32_t capacity_ = 0;
    // Only a text on the heap has a byte copy, so the two share the room.
    union {
        // The bytes of the last getStringA, their length in the four bytes
        // before them (see freeAnsiCopy).
        char *ansiCopy_ = nullptr;
        // The text while buffer_ points here.
        char16_t inline_[kInlineUnits];
    };
};

class StrStoreW_NoPreAlloc : public StrStoreW {
public:
    StrStoreW_NoPreAlloc();
    StrStoreW_NoPreAlloc(const StrStoreW_NoPreAlloc &other) = default;
    StrStoreW_NoPreAlloc &operator=(const StrStoreW_NoPreAlloc &other) = default;
    ~StrStoreW_NoPreAlloc();
};
