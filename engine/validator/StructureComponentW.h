// StructureComponentW: one component of the document structure store (a start
// tag, an end tag or a character reference). A component holds one slot: its
// name with the name's locations, its kind word and its attribute integers.
// Slot 0 is the only slot; other slots are missing. The second text of the
// slot is always absent. The component owns its name.
//
// The integers live in the component itself: a page has a component for
// nearly every tag, and the few integers a tag carries are not worth lists
// and allocations of their own. Integers past the inline ones (none the
// validator sets) go to an overflow list.
#pragma once

#include "util/SpecificLocationW.h"
#include "util/StrStoreExW.h"

#include <array>
#include <memory>
#include <vector>

class StructureComponentW {
public:
    static constexpr int kMissing = -1000000000;

    // A component whose slot 0 holds the name, the kind word and the
    // attribute integers whose index is not -1.
    StructureComponentW(int index, int kind, std::unique_ptr<StrStoreExW> name, int firstIndex, int firstValue,
                        int secondIndex, int secondValue);
    StructureComponentW(const StructureComponentW &) = delete;
    StructureComponentW &operator=(const StructureComponentW &) = delete;
    ~StructureComponentW();

    // -1 when unset, kMissing when the slot is missing.
    int getSlotInt(int element, int slot) const;
    // Sets one attribute integer of a slot; false for a missing slot or a
    // negative element.
    bool setSlotInt(int element, int value, int slot);
    // Kind word 0 of the slot; kMissing when the slot is missing.
    int getKind(int slot) const { return slot == 0 ? kind_ : kMissing; }
    // list 0 the name, 1 the second text; null when absent.
    const StrStoreExW *getText(int slot, int list) const { return slot == 0 && list == 0 ? name_.get() : nullptr; }
    // Resets the location and fills it from the text's location data at the
    // character.
    void getSlotLocation(SpecificLocationW &location, int slot, int list, int charIndex, int mode) const;

    int getIndex() const { return index_; }
    unsigned slotCount() const { return 1; }
    void minimizeMemory();

private:
    static constexpr unsigned kInlineInts = 8;

    int32_t index_;
    int32_t kind_;
    std::array<int32_t, kInlineInts> ints_;
    std::unique_ptr<StrStoreExW> name_;
    std::vector<int32_t> moreInts_;
};
