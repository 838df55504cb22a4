// TagDisClassW: one record of a dissected tag. Its own text is the tag name
// (record 0; for an end tag the '/' and the name) or an attribute name, with a
// location for every character; it keeps the attribute's value as written,
// the value with character references decoded, and what the checks noted
// about it. Records are made only by TagDisArrayW, which owns them; a record
// borrows its owner engine.
#pragma once

#include "util/IntStoreW.h"
#include "util/PointerArrayManagerW.h"
#include "util/StrStoreExW.h"
#include "util/StrStoreW.h"

#include <cstdint>
#include <memory>

class TagDisArrayW;
class TagDisEngineW;

class TagDisClassW : public StrStoreExW {
public:
    // Bits of the flag word.
    static constexpr uint32_t kKeepWritten = 0x1;    // no reference decoding
    static constexpr uint32_t kNoCaseRule = 0x4;     // exempt from the lowercase rule
    static constexpr uint32_t kColonIgnored = 0x8;   // a name with a colon while such names are ignored
    static constexpr uint32_t kStartTagNote = 0x10;  // set by the start-tag check

    TagDisClassW(const TagDisClassW &) = delete;
    TagDisClassW &operator=(const TagDisClassW &) = delete;
    ~TagDisClassW();

    // Stores the written value and works out the value text: as written with
    // kKeepWritten, else with references decoded (the decode result is then
    // the number of unresolved references). Empties the decoded cache.
    void setValue(const StrStoreExW &written);
    // The value with references decoded and located: the written value itself
    // when decoding changes nothing or kKeepWritten is set, else the cache,
    // rebuilt when it is stale.
    const StrStoreExW &decodedValue();
    // Sets or clears bits of the flag word. Changing kKeepWritten takes the
    // value text again from the written value (decoded when it is turned off).
    // Answers the bits when kKeepWritten is not among them, 1 when it was
    // turned on, the decoder's answer when it was turned off.
    int setFlags(uint32_t bits, bool on);
    // True (and the value accepted) when server-side code was collapsed in the
    // document and the value holds a marker; worked out once per value.
    bool hasServerSideMarker();
    // Clears what the checks noted; the texts stay for the next dissection.
    void reset();

    TagDisEngineW *getOwner() const { return owner_; }
    const StrStoreExW &getWrittenValue() const { return writtenValue_; }
    const StrStoreW &getValueText() const { return valueText_; }
    int getDecodeResult() const { return decodeResult_; }
    uint32_t getFlagWord() const { return flagWord_; }
    int getServerMarkerCache() const { return serverMarker_; }
    // -1 not yet tested, 0 no marker, 1 a marker.
    void setServerMarkerCache(int state) { serverMarker_ = state; }
    // Unresolved references of the value (locations with their text as
    // written); null when none were met.
    const PointerArrayManagerW *getReferences() const { return references_.get(); }

    bool hasValue = false;  // '=' and a value
    bool known = false;     // matched an attribute record of the element
    bool accepted = false;  // the value needs no value message
    bool added = false;     // appended for a missing attribute
    bool emptyElement = false;
    int quoteKind = 0;      // 0 unquoted, 1 or 2 quoted
    int attributeMessage = 85;
    int valueMessage = 86;
    // Value types tried on the value, for the hint of the value message.
    IntStoreW candidateTypes;
    StrStoreW hint;

private:
    friend class TagDisArrayW;
    explicit TagDisClassW(TagDisEngineW *owner);

    TagDisEngineW *owner_;
    StrStoreExW writtenValue_;
    StrStoreExW decodedCache_;
    StrStoreW valueText_;
    uint32_t flagWord_ = 0;
    int decodeResult_ = 0;
    std::unique_ptr<PointerArrayManagerW> references_;
    int serverMarker_ = -1;
};
