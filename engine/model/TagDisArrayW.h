// TagDisArrayW: the current tag split into records (TagDisClassW): index 0
// the tag name, 1 and up the attributes in document order. The validator
// keeps one for its run and the configuration language reads the current
// tag through it. Records stay from tag to tag: the dissection resets and
// refills them and makes records only for empty slots, so slots at or beyond
// the record count may hold stale records. The array owns its records; it
// borrows its owner engine and the style selector group (which the
// structure store owns).
#pragma once

#include "engine/model/TagDisClassW.h"
#include "util/PointerArrayManagerW.h"
#include "util/StrStoreExW.h"

#include <cstdint>

class StyleSelectorGroup;
class TagDisEngineW;

bool deleteTagDis(void *item);

class TagDisArrayW : public PointerArrayManagerW {
public:
    // Bits of the flag word.
    static constexpr uint32_t kNameHasColon = 0x1; // while tags with colons are ignored
    static constexpr uint32_t kInsideAsp = 0x2;    // inside an "asp:" element while those are ignored

    TagDisArrayW();
    TagDisArrayW(const TagDisArrayW &) = delete;
    TagDisArrayW &operator=(const TagDisArrayW &) = delete;
    ~TagDisArrayW();

    // Makes a fresh record for the index, stores it there and answers it.
    // Raises EOutOfMemoryError when it cannot be made.
    TagDisClassW *createNewTagDis(int index);
    // The record at the index: the one stored there, or a new one made for an
    // empty slot. Null for a negative index.
    TagDisClassW *record(int index);
    // The stored record, or null.
    TagDisClassW *storedRecord(int index) const;
    // Index of the first record from start below the record count whose text
    // equals the name ignoring case; -1.
    int findTagDisByName(const char16_t *name, int start) const;
    // Whether attribute index is written in the boolean attribute form: a
    // value that is empty or repeats the name (ignoring case), or, outside
    // XHTML, no value.
    bool isBooleanAttributeForm(int index) const;

    // For a new document: no records counted, flags 0, scratch strings
    // emptied, no style group, the owner set.
    void resetForDocument(TagDisEngineW *owner);

    TagDisEngineW *getOwner() const { return owner_; }
    TagDisClassW *getLastMade() const { return lastMade_; }

    // Records of the current tag.
    int recordCount = 0;
    // A second bound used by the start-tag check.
    int secondBound = 0;
    uint32_t flags = 0;
    StrStoreExW scratch1;
    StrStoreExW scratch2;
    // Made for the current tag's style attribute; null until then.
    StyleSelectorGroup *styleGroup = nullptr;

private:
    TagDisEngineW *owner_ = nullptr;
    TagDisClassW *lastMade_ = nullptr;
};

// Index of the first record from start below the record count whose text
// equals the text ignoring case; -1.
int findStringNoCase(const TagDisArrayW &tags, const char16_t *text, int start);
