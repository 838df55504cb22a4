// StrStoreW: the system's one string type, a growable, heap-held,
// zero-terminated UTF-16 text with its length and capacity. Copied deeply,
// never shared. Setting sizes exactly; appending adds slack by the current
// length; a buffer over 1024 units falls back to 1024 when a short text is
// set, so a string that once held a document does not keep megabytes.
//
// The buffer lives on the C heap so that it can be handed over
// (adoptBuffer). StrStoreW_NoPreAlloc allocates nothing until first set.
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

    // Editing, search and tests (StrStoreWEdit.cpp).


protected:
    struct NoAllocation {};
    explicit StrStoreW(NoAllocation);

private:
    void allocateExactly(unsigned capacity, const char16_t *site);
    void reallocateExactly(unsigned capacity, const char16_t *site);
    void growFor(uint64_t n, const char16_t *site);
    void setUnits(const char16_t *text, unsigned n, const char16_t *site);
    bool inBuffer(const char16_t *p) const;

    char16_t *buffer_ = nullptr;
    uint32_t length_ = 0;
    uint32_t capacity_ = 0;
    char *ansiCopy_ = nullptr;
    size_t ansiCopyLength_ = 0;
};

class StrStoreW_NoPreAlloc : public StrStoreW {
public:
    StrStoreW_NoPreAlloc();
    StrStoreW_NoPreAlloc(const StrStoreW_NoPreAlloc &other) = default;
    StrStoreW_NoPreAlloc &operator=(const StrStoreW_NoPreAlloc &other) = default;
    ~StrStoreW_NoPreAlloc();
};
