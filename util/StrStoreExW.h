// StrStoreExW: a StrStoreW that knows, for each of its characters, where in
// the source it came from, so that every message can name a line and column
// even for text that was cut out, joined, decoded or masked. Also a read
// cursor for the tokenizers and a few slots for its owner.
//
// Locations are kept as runs, not per character: the start location belongs
// to character 0, and slot i of the location list (a fixed-slot
// PointerArrayManagerW of owned SpecificLocationW) starts a new run at
// character i. A character is located by the nearest run start at or before
// it, its column advanced by the distance. Whoever adds text from another line
// or place adds a run at its first character. The string owns its locations,
// lists, numbers and sub-strings.
//
// Location queries report their faults to the string library's error store
// (util/StringLibraryErrorStore.h) instead of raising; a failed query leaves
// the target unset (every number -1). Assigning a plain text (= u"...")
// replaces the kept lists too; setString changes the text alone.
#pragma once

#include "util/IntStoreW.h"
#include "util/PointerArrayManagerW.h"
#include "util/SpecificLocationW.h"
#include "util/StrStoreW.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

class StrStoreExW : public StrStoreW {
public:
    StrStoreExW();
    StrStoreExW(const char16_t *text);
    StrStoreExW(const char16_t *text, unsigned flags);
    StrStoreExW(const char16_t *start, const char16_t *end, unsigned flags);
    StrStoreExW(const StrStoreW &text, unsigned flags);
    // Flag of the copying constructor: the copy leaves out the numbers, the
    // sub-strings and the extra strings, for a keeper of the located text
    // alone (a document tree keeps one for every text and element).
    static constexpr unsigned kLocatedTextOnly = 2;

    // Copies text, cursor, owner words (not userTag), numbers, locations,
    // sub-strings and extra strings. Flags: bit 0 as StrStoreW's,
    // kLocatedTextOnly.
    StrStoreExW(const StrStoreExW &other);
    StrStoreExW(const StrStoreExW &other, unsigned flags);
    ~StrStoreExW();

    // As the copy; the target keeps its userTag.
    StrStoreExW &operator=(const StrStoreExW &other);

    // Empties the text, zeroes cursor and owner words and drops the location
    // data; flag bit 0 also empties the numbers and deletes the extra strings
    // and sub-strings.
    void reset(unsigned flags = 0);
    void minimizeMemory();

    // --- Location data ---

    bool hasLocationData() const { return hasStart_ || locationList(); }
    const SpecificLocationW *getStartLocation() const { return hasStart_ ? &start_ : nullptr; }
    // Null when the string has no location list.
    const PointerArrayManagerW *getLocationList() const { return locationList(); }
    // Makes the location list when missing and gives it room for n slots.
    void reserveLocationSlots(unsigned n);
    // Frees the start location and the location list.
    void dropLocationData();
    // The whole text becomes one run located at location; other location
    // data is dropped.
    void locateAsOneRun(const SpecificLocationW &location);
    // Whether a copy made with these flags (the copying constructor's) keeps
    // no location data but the start location, and no numbers, sub-strings
    // or extra strings.
    bool copyKeepsOnlyStart(unsigned flags) const;

    // Appends the other's text and its locations.
    void appendWithLoc(const StrStoreExW &other);
    // Appends first..last (trailing 0 units dropped) as a run located at the
    // given location.
    void addLocationRange(const char16_t *first, const char16_t *last, const SpecificLocationW &location);
    // Makes the target the characters start..end (pointers into this text;
    // null end = the last character) with their locations; with trim, white
    // space at the end is left out. Raises on a range outside the text or on
    // a string without location data. The target may be this string.
    void getStringWithLoc(StrStoreExW &target, const char16_t *start, const char16_t *end, bool trim) const;

    // The location of character index (the terminator position allowed). The
    // mode says how markedLength is found:
    //   0  as the run gives it;
    //   1  to the end of the run's line within the text, trailing white space
    //      left out;
    //   2  as 1 with the white space kept;
    //   3  a whole token: from index to the last character when they share a
    //      line (a masked start is moved to the first real location), else 2;
    //   4  as 2 from the first character at or after index that is not white
    //      space.
    void getLocation(SpecificLocationW &target, int index, int mode) const;
    // The same for a pointer into the text (the terminator not allowed).
    void getLocation(SpecificLocationW &target, const char16_t *ptr, int mode) const;
    // The location of the whole text without its leading and trailing white
    // space.
    void getLocation(SpecificLocationW &target) const;

    // --- Reading at readPos (white space is isSpaceW's unless said) ---

    // readPos at the first character that is not white space.
    void seekFirstNonSpace();
    // Skips tab, line feed, carriage return and blank only; answers the next
    // character and consumes it, 0 at the end.
    char16_t nextNonSpaceChar();
    // Whether c follows after white space; readPos stays.
    bool nextCharIs(char16_t c) const;
    // Skips white space; when c follows, consumes it and the white space after
    // it and answers 1, else 0 (the white space before stays skipped).
    int expectChar(char16_t c);
    // As expectChar; on success location is c's (marked length 1).
    int expectCharLoc(char16_t c, SpecificLocationW &location);
    // When c follows white space: fills its location (marked length 1), moves
    // readPos just past it and answers true; else readPos stays.
    bool expectCharLocNoSkipAfter(char16_t c, SpecificLocationW &location);
    bool atEndAfterSpace() const;
    // Only tab, line feed, form feed, carriage return and blank remain.
    bool restIsWhiteSpace() const;
    // readPos to the next character located on another line (the end when
    // none); false, readPos unchanged, when readPos has no line.
    bool skipToNextLine();
    // The line at readPos without its end (CR, LF or CR LF) into target and
    // readPos past the end; false at the end of the text.
    bool readLine(StrStoreW &target);
    // A CSS backslash escape at readPos: up to six hexadecimal digits and one
    // white-space character, or the escaped character (an escaped line end is
    // 0). Flag bit 0: no escape moves readPos one on; bit 1: answer the value
    // (else 0). shortEscape (optional) tells whether fewer than six digits
    // ended without white space.
    unsigned readCssEscape(bool *shortEscape, unsigned flags);

    // --- Located rewriting ---

    // Decodes character references as StrStoreW::decodeEntities does, into
    // target (null: this string, which is then reset with flag 1 first when
    // something decodes). Decoding drops this string's location data; the
    // decoded text has none. Flag 4 makes *unresolved a list (owning
    // SpecificLocationW) when it is null; when there is a list, every
    // unresolved "&" adds its location and its text as written.
    int decodeEntities(StrStoreExW *target = nullptr, ReferenceCallback callback = nullptr,
                       std::unique_ptr<PointerArrayManagerW> *unresolved = nullptr, void *user = nullptr,
                       unsigned flags = 0);
    // The same decoding, the result located: each stretch between references
    // is a run at its first character, each decoded character a run at its
    // "&" marking the reference. Into target, null: into source.
    static int decodeEntitiesInto(StrStoreExW &source, StrStoreExW *target, ReferenceCallback callback,
                                  std::unique_ptr<PointerArrayManagerW> *unresolved, void *user, unsigned flags);
    friend int replaceDelimitedSegments(StrStoreExW *s, const char16_t *startDelimiter, const char16_t *endDelimiter,
                                        const char16_t *replacement, unsigned flags);

    // --- Kept strings and numbers ---

    // An exactly sized copy at the index, replacing what was there.
    void setExtraString(unsigned index, const char16_t *text);
    // Null when there is none.
    const char16_t *getExtraString(unsigned index) const;
    // The string itself, for an owner that changes it in place.
    StrStoreW *getExtraStringSlot(unsigned index) const;
    // The text becomes "1,COUNT,V1,...,VN," (the string is reset with flag 1).
    void setNumberList(const IntStoreW &values);
    // Reads that text into target; answers the count, -1 when the text is not
    // such a list (target then holds the values read so far).
    int parseNumberList(IntStoreW &target) const;

    // --- Owner's slots ---

    uint32_t userTag = 0;
    uint32_t userFlags = 0;
    uint32_t userValue = 0;
    // Index of the next character the reading members read.
    uint32_t readPos = 0;
    uint32_t userData = 0;
    // Located strings kept with this one by its owner (owned StrStoreExW,
    // made by ensureSubStrings); null when there are none.
    PointerArrayManagerW *subStrings() const { return side_ ? side_->subStrings.get() : nullptr; }
    // Integers kept with the string (made by ensureNumbers); null when none.
    IntStoreW *numbers() const { return side_ ? side_->numbers.get() : nullptr; }

    PointerArrayManagerW &ensureSubStrings();
    IntStoreW &ensureNumbers();

private:

    // The run starts of the location data in slot order (slot 0 is the start
    // location), each with the position of the first later run on another
    // line. Rebuilt from the slots when stale; kept up to date by appends.
    struct Run {
        uint32_t slot;
        int32_t line;
        uint32_t nextOtherLine;
    };
    static constexpr uint32_t kNoRun = UINT32_MAX;
    // The runs in one block behind one pointer, with their count, room and
    // tail start (the first run of the last line, see noteRunAdded): a
    // document tree keeps hundreds of thousands of strings, most of them
    // without a run ever built.
    class RunList {
    public:
        RunList() = default;
        RunList(const RunList &) = delete;
        RunList &operator=(const RunList &) = delete;
        ~RunList() { std::free(block_); }

        uint32_t size() const { return block_ ? block_->size : 0; }
        bool empty() const { return size() == 0; }
        Run &operator[](size_t i) { return items()[i]; }
        const Run &operator[](size_t i) const { return items()[i]; }
        Run &back() { return items()[block_->size - 1]; }
        const Run &back() const { return items()[block_->size - 1]; }
        const Run *begin() const { return block_ ? items() : nullptr; }
        const Run *end() const { return block_ ? items() + block_->size : nullptr; }
        void push_back(const Run &run);
        void pop_back() { --block_->size; }
        // Keeps the room.
        void clear()
        {
            if (block_)
                block_->size = block_->tailStart = 0;
        }
        uint32_t tailStart() const { return block_ ? block_->tailStart : 0; }
        // At most size().
        void setTailStart(uint32_t start)
        {
            if (block_)
                block_->tailStart = start;
        }

    private:
        struct Block {
            uint32_t size;
            uint32_t capacity;
            uint32_t tailStart;
        };
        Run *items() const { return reinterpret_cast<Run *>(block_ + 1); }
        Block *block_ = nullptr;
    };

    // By index, null where none was set: an attribute entry of a document
    // tree keeps its value as extra string 0, and a list with room for ten
    // would be most of the entry.
    using ExtraStrings = std::vector<std::unique_ptr<StrStoreW>>;
    // What a string keeps beyond its text and start location, held apart
    // behind one pointer: a document tree keeps hundreds of thousands of
    // located strings with none of it.
    struct Side {
        std::unique_ptr<PointerArrayManagerW> subStrings;
        std::unique_ptr<IntStoreW> numbers;
        std::unique_ptr<ExtraStrings> extraStrings;
        std::unique_ptr<PointerArrayManagerW> locations;
        RunList runs;
    };
    Side &side() const;
    ExtraStrings *extraStrings() const { return side_ ? side_->extraStrings.get() : nullptr; }
    PointerArrayManagerW *locationList() const { return side_ ? side_->locations.get() : nullptr; }

    void copyAddedFieldsFrom(const StrStoreExW &other, unsigned flags = 0);
    unsigned slotCount() const;
    const SpecificLocationW *entryOf(const Run &run) const;
    const RunList &runs() const;
    void noteRunAdded(uint32_t slot, int32_t line);
    void dropRunsFrom(uint32_t slot);
    PointerArrayManagerW &ensureLocationList();
    void setStartLocation(const SpecificLocationW *location);
    void assignStart(const SpecificLocationW *location);
    void setRunAt(uint32_t slot, std::unique_ptr<SpecificLocationW> location);

    // Position in runs() of the run holding character i, or kNoRun.
    uint32_t runIndexOf(unsigned i) const;
    // getLocation's work without the checks; view is [0, viewEnd) of the text,
    // as if the text ended there (viewStart only counts for its length).
    void locate(SpecificLocationW &target, unsigned i, int mode, unsigned viewStart, unsigned viewEnd) const;
    void locateToken(SpecificLocationW &target, unsigned i) const;
    void extractInto(StrStoreExW &target, const char16_t *start, const char16_t *end, bool trim) const;
    // Appends exactly n units as a run at location.
    void appendRun(const char16_t *text, unsigned n, const SpecificLocationW &location);
    int expectCharAt(char16_t c, SpecificLocationW *location);
    void addUnresolvedReference(std::unique_ptr<PointerArrayManagerW> *unresolved, unsigned flags, unsigned at) const;

    // First, in the padding after the owner's words.
    mutable bool runsValid_ = true;
    bool hasStart_ = false;
    // Made on first need; the runs are built in it lazily, so that it may
    // come into being in a reading member.
    mutable std::unique_ptr<Side> side_;
    // Kept in place: nearly every located string has one.
    SpecificLocationW start_;
};

// Replaces every segment from startDelimiter to the next endDelimiter
// (case-sensitive) by replacement, keeping the locations of the text around
// it; answers the number replaced. Flags: 2 skips a start delimiter directly
// followed by the end delimiter (both stay), 4 one directly followed by
// "xml", 8 one followed by a name that is not followed by "(" or "#".
int replaceDelimitedSegments(StrStoreExW *s, const char16_t *startDelimiter, const char16_t *endDelimiter,
                             const char16_t *replacement, unsigned flags);

// Where the line that starts at start ends (at its CR, LF or CR LF, or at
// length) among the length units at text; next receives where the following
// line starts (length after the last line).
inline size_t lineEndIn(const char16_t *text, size_t length, size_t start, size_t &next)
{
    size_t end = start;
    while (end < length && text[end] != u'\r' && text[end] != u'\n')
        ++end;
    if (end == length)
        next = length;
    else
        next = text[end] == u'\r' && end + 1 < length && text[end + 1] == u'\n' ? end + 2 : end + 1;
    return end;
}
