// StringArrayStoreW: the library's list of strings, each entry a text with
// optional attached integers, capped at maxEntries and kept newest first by
// default (recent-file and command lists, string lists of the configuration
// and of programs). The list owns its entries (StringArrayStoreObject) and
// each entry owns its text and data. Also the helpers that join strings into
// an English enumeration.
#pragma once

#include "util/IntStoreW.h"
#include "util/PointerArrayManagerW.h"
#include "util/StrStoreW.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class JXRegistryExW;

class StringArrayStoreObject {
public:
    explicit StringArrayStoreObject(const StrStoreW &text);
    explicit StringArrayStoreObject(const char16_t *text);
    StringArrayStoreObject(const StringArrayStoreObject &other);
    StringArrayStoreObject &operator=(const StringArrayStoreObject &) = delete;
    ~StringArrayStoreObject();

    // An exactly sized copy.
    std::unique_ptr<StrStoreW> text;
    // Integers attached to the entry; may be null.
    std::unique_ptr<IntStoreW> data;

    // Replaces text and data from one stored "String" value: plain text, or
    // "::N,i1,...,iN::" then the text. Flag 1: expand an ini-mode path in the
    // text (needs the registry object). False for a malformed prefix: the
    // entry keeps the integers read so far and the text after the last "::".
    bool setFromStoredText(const JXRegistryExW *registry, const char16_t *stored, unsigned flags);
};

bool deleteStringArrayStoreObject(void *entry);
// A new copy of the entry; null for null.
void *cloneStringArrayStoreObject(void *entry);

// addStringEx2 flags.
enum : unsigned {
    SAS_REMOVE_DUPLICATES = 0x02,
    SAS_CASE_SENSITIVE = 0x04,
    SAS_COMPARE_BEFORE_PAREN = 0x08,
    SAS_KEEP_OLD_TEXT = 0x10,
    SAS_APPEND = 0x20,
    SAS_NO_CUT = 0x40,
    SAS_UNIQUE = 0x80,
    SAS_EMPTY_IS_SUCCESS = 0x100,
    SAS_ADD_EMPTY = 0x200,
};

// addStringEx2 pointer types.
enum : int {
    SAS_PTR_TEXT = 1,
    SAS_PTR_STRSTORE = 2,
};

class StringArrayStoreW : public PointerArrayManagerW {
public:
    StringArrayStoreW(void);
    explicit StringArrayStoreW(int maximum);
    // Copies clone the entries.
    StringArrayStoreW(const StringArrayStoreW &other) = default;
    StringArrayStoreW &operator=(const StringArrayStoreW &other) = default;
    ~StringArrayStoreW();

    // The entry at index; null outside the list.
    StringArrayStoreObject *entry(unsigned index) const { return static_cast<StringArrayStoreObject *>(getPointer(index)); }
    // The entry's text; null outside the list.
    const char16_t *getString(unsigned index) const;

    // Adds a text (pointerType 1: const char16_t *, 2: const StrStoreW *) as a
    // new entry, at the front unless SAS_APPEND; index receives its final
    // position, or -1 when it is not in the list. True when added. Another
    // pointer type raises "StringArrayStoreW::addStringEx2(): bad ptrtype".
    bool addStringEx2(const void *text, int pointerType, int *index, unsigned flags);
    // Appends list[start], list[start + 1], ... up to the first empty or
    // null text.
    void addStrings(const char16_t *const *list, int start);
    // Appends the non-empty parts between separators; option has no effect.
    void addSplit(const char16_t *text, char16_t separator, int option);
    // Appends the words between tabs, line feeds, form feeds, carriage
    // returns and blanks.
    void addWords(const char16_t *text);
    // Appends the parts between separators outside quotes, trimmed, with one
    // pair of enclosing quotes removed; empty parts are not added. option has
    // no effect.
    void addQuotedList(const char16_t *text, char16_t separator, int option);

    // Flags: 1 case-sensitive, 2 the text contains the entry (instead of
    // equals it), 4 answer the index (-1 when none) instead of 1 or 0.
    int findString(const char16_t *text, unsigned flags) const;
    // findString for a StrStoreW; an equal entry also has its length.
    int contains(const StrStoreW &text, unsigned flags) const;
    // Entries equal to the text, ignoring case.
    int countMatches(const char16_t *text) const;
    // The entries joined by ", ". Flags: 1 no double quotes around each,
    // 2 skip the first entry, 4 "and " before the last of more than two.
    const char16_t *joinToString(StrStoreW &target, unsigned flags) const;

    // The editor's list format in one registry key (or ini section): values
    // "Version", "FormatVersion" and "String0", "String1", ..., and for a
    // counted list (count -2) "NumberOfStrings". count -1: the maximum.
    // Load flag 1 expands ini-mode paths; save flag 1 compacts them, flag 2
    // leaves the registry object open. True when the key opened and every
    // value was read (written or deleted).
    bool loadFromRegistry(JXRegistryExW *registry, uint32_t root, const char16_t *key, int count, unsigned flags);
    bool saveToRegistry(JXRegistryExW *registry, uint32_t root, const char16_t *key, int count, unsigned flags);
    // The stored text of one entry; data that is all -1 is dropped from the
    // entry and not stored. False when there is no such entry.
    bool getStoredText(const JXRegistryExW *registry, StrStoreW &out, unsigned index, unsigned flags);
    // Entry data: -1 when the entry or the item is missing; setting grows the
    // entry's data with -1 items and does nothing without the entry.
    int getData(unsigned index, unsigned dataIndex) const;
    void setData(unsigned index, unsigned dataIndex, int value);

    int32_t maxEntries = 20;
    // Stored with the list by the editor's registry storage.
    int32_t version = 0;
    int32_t formatVersion = 1;

private:
    void appendPart(const char16_t *start, size_t n);
    bool sameText(const StrStoreW &entryText, const StrStoreW &added, unsigned flags) const;
};

// Appends to a list of StrStoreW (which should own them through
// deleteObject<StrStoreW>) a new string for each text up to the first null or
// empty one; flag bit 0 puts a double quote before and after each.
void addQuotedStrings(PointerArrayManagerW &list, const char16_t *const *texts, unsigned flag);
// The same for one text: a null text adds nothing and answers 1, else 0.
int addQuotedString(PointerArrayManagerW &list, const char16_t *text, unsigned flag);
// Quotes each text (up to the first null or empty one) and joins them with
// PointerArrayManagerW::joinAsEnumeration.
int joinTextsAsEnumeration(const char16_t *const *texts, StrStoreW &target, unsigned flags);
