// StructureComponentW: one component of the document structure store (a start
// tag, an end tag or a character reference). A component holds one slot: its
// name with the name's locations, its kind word and its attribute integers.
// Slot 0 is the only slot; other slots are missing. The second text of the
// slot is always absent.
//
// A page has a component for nearly every tag, so a component is kept small:
// the name's text is shared with every component of the same spelling (the
// store's StructureNamePool owns it), and a name located by one run, as a
// tag's name almost always is, keeps only that run's start. Only a name
// whose locations are more involved keeps a located copy of its own.
//
// The integers live in the component itself: the few integers a tag carries
// are not worth lists and allocations of their own. Most of them are flags
// and small kinds and take a byte each; the configuration record and the end
// tag's index take four. A value too wide for its byte, and integers past the
// inline ones (none the validator sets), go to the rare part.
#pragma once

#include "util/SpecificLocationW.h"
#include "util/StrStoreExW.h"

#include <array>
#include <climits>
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

// The distinct name texts of one store's components, each kept once. The
// texts stay where they are until clear(), so components point at them.
class StructureNamePool {
public:
    const StrStoreW &intern(const char16_t *text, unsigned length);
    void clear();

private:
    std::deque<StrStoreW> texts_;
    std::unordered_map<std::u16string_view, const StrStoreW *> byText_;
};

class StructureComponentW {
public:
    static constexpr int kMissing = -1000000000;

    // A component whose slot 0 holds the name (null: none; its text is
    // interned in names), the kind word (0 to 255) and the attribute integers
    // whose index is not -1. Its index is its place in the store.
    StructureComponentW(int kind, const StrStoreExW *name, StructureNamePool &names, int firstIndex, int firstValue,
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
    int getKind(int slot) const { return slot == 0 ? int(kind_) : kMissing; }
    // list 0 the name, 1 the second text; null when absent.
    const StrStoreW *getText(int slot, int list) const { return slot == 0 && list == 0 ? name_ : nullptr; }
    // Resets the location and fills it as the located name would from its
    // location data at the character. scratch is any string the caller lends
    // for rebuilding the located name.
    void getSlotLocation(SpecificLocationW &location, int slot, int list, int charIndex, int mode,
                         StrStoreExW &scratch) const;

    bool nameHasLocations() const { return hasStart_ || located(); }
    unsigned slotCount() const { return 1; }
    void minimizeMemory();

private:
    // The store's own integers (form to end tag) are seven: two wide, the
    // others a byte each. kSlotOf[element] is the byte's index, or
    // kWideSlot + the wide integer's index.
    static constexpr unsigned kInlineInts = 7;
    static constexpr unsigned kSmallInts = 5;
    static constexpr uint8_t kWideSlot = 0x80;
    static constexpr uint8_t kSlotOf[kInlineInts] = {0, 1, 2, kWideSlot | 0, 3, 4, kWideSlot | 1};
    // A byte whose value is kept in the rare part.
    static constexpr int8_t kTooWide = INT8_MIN;

    // A run's start location without its text, its second line (the line
    // itself), its marked length (none or the name's, see marksWhole_) and its
    // extra value (-1); a name whose run has other ones keeps a located copy
    // instead.
    struct RunStart {
        int32_t line;
        int32_t charLocation;
    };
    void startLocation(SpecificLocationW &target) const;

    // What few components need, held apart to keep the others small: a name
    // with more than one run, or with locations that do not start at its
    // first character, keeps a located copy; integers past the inline ones.
    struct Rare {
        std::unique_ptr<StrStoreExW> located;
        std::vector<int32_t> moreInts;
        std::array<int32_t, kSmallInts> wideSmallInts{};
    };
    const StrStoreExW *located() const { return rare_ ? rare_->located.get() : nullptr; }
    Rare &rare();

    std::array<int32_t, 2> wideInts_;
    std::array<int8_t, kSmallInts> smallInts_;
    uint8_t kind_;
    bool hasStart_ = false;
    bool marksWhole_ = false;
    // The shared text, or the located copy.
    const StrStoreW *name_ = nullptr;
    // The name's only run, when hasStart_.
    RunStart start_{};
    std::unique_ptr<Rare> rare_;
};
