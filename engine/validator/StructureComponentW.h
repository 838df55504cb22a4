// StructureComponentW: one component of the document structure store (a start
// tag, an end tag or a character reference). A component keeps four lists that
// run in parallel by slot: names with their locations, second texts, kind
// words and attribute integers. Components made by the store have exactly one
// slot. The component owns everything in its lists.
#pragma once

#include "util/IntStoreW.h"
#include "util/PointerArrayManagerW.h"
#include "util/SpecificLocationW.h"
#include "util/StrStoreExW.h"

#include <memory>

class StructureComponentW {
public:
    static constexpr int kMissing = -1000000000;

    explicit StructureComponentW(int index);
    StructureComponentW(const StructureComponentW &) = delete;
    StructureComponentW &operator=(const StructureComponentW &) = delete;
    ~StructureComponentW();

    // Adds an empty slot (no name, no second text, no kind word, no attribute
    // integer) to all four lists and answers its index. Raises when the lists
    // disagree on the index.
    int addInit();
    // Adds a slot holding the name, kind word 0 and the attribute integers
    // whose index is not -1; answers the slot.
    int setSlot(int kind, std::unique_ptr<StrStoreExW> name, int firstIndex, int firstValue, int secondIndex,
                int secondValue);
    // -1 when unset, kMissing when the slot is missing.
    int getSlotInt(int element, int slot) const;
    // Sets one attribute integer of a slot, filling the gap with -1; false for
    // a missing slot or a negative element.
    bool setSlotInt(int element, int value, int slot);
    // Kind word 0 of the slot; kMissing when the slot is missing.
    int getKind(int slot) const;
    // list 0 the name, 1 the second text; null when absent.
    const StrStoreExW *getText(int slot, int list) const;
    // Resets the location and fills it from the text's location data at the
    // character.
    void getSlotLocation(SpecificLocationW &location, int slot, int list, int charIndex, int mode) const;

    int getIndex() const { return index_; }
    unsigned slotCount() const { return names_.getCount(); }
    void minimizeMemory();

private:
    int32_t index_;
    PointerArrayManagerW names_;
    PointerArrayManagerW secondTexts_;
    PointerArrayManagerW kindWords_;
    PointerArrayManagerW attributeInts_;
};
