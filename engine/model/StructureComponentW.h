// StructureComponentW: one component of the document structure store (a start
// tag, an end tag or a character reference). A component holds one slot: its
// name with the name's locations, its kind word and its attribute integers.
// Slot 0 is the only slot; other slots are missing. The second text of the
// slot is always absent.
//
// A page has a component for nearly every tag, so a component is kept small:
// the name's text is shared with every component of the same spelling (the
// store's StructureComponentTables own it), and a name located by one run, as a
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
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>
#include <unordered_map>
#include <vector>

class StructureComponentW;

// What few components need, held apart to keep the others small: a name
// with more than one run, or with locations that do not start at its first
// character, keeps a located copy; integers too wide for their byte and
// those past the inline ones.
struct StructureComponentRare {
    static constexpr unsigned kSmallInts = 5;
    std::unique_ptr<StrStoreExW> located;
    std::vector<int32_t> moreInts;
    std::array<int32_t, kSmallInts> wideSmallInts{};
};

// What the components of one store share: the distinct name texts, each kept
// once, and the rare parts of the few components that need one. A component
// names its text by index and finds its rare part by its own place, so that
// it stays small. Everything stays where it is until clear().
class StructureComponentTables {
public:
    void clear();
    void minimizeMemory();

private:
    friend class StructureComponentW;

    uint32_t intern(const char16_t *text, unsigned length);

    static constexpr uint32_t kNoText = UINT32_MAX;
    static size_t recentKey(const char16_t *text, unsigned length);

    std::deque<StrStoreW> texts_;
    std::unordered_map<std::u16string_view, uint32_t> byText_;
    // A page spells few names, each again and again: the text last interned
    // under a cheap key of its length and its first and last units answers
    // most of them without hashing the whole text.
    std::array<uint32_t, 256> recent_ = filledRecent();
    static constexpr std::array<uint32_t, 256> filledRecent()
    {
        std::array<uint32_t, 256> none{};
        none.fill(kNoText);
        return none;
    }
    // By the component, which stays where it is until clear().
    std::unordered_map<const StructureComponentW *, StructureComponentRare> rares_;
};

class StructureComponentW {
public:
    static constexpr int kMissing = -1000000000;

    // A component whose slot 0 holds the name (null: none; its text is
    // interned in tables), the kind word (0 to 255) and the attribute
    // integers whose index is not -1. Its index is its place in the store.
    StructureComponentW(int kind, const StrStoreExW *name, StructureComponentTables &tables, int firstIndex,
                        int firstValue, int secondIndex, int secondValue);
    StructureComponentW(const StructureComponentW &) = delete;
    StructureComponentW &operator=(const StructureComponentW &) = delete;

    // -1 when unset, kMissing when the slot is missing. Inline for the
    // integers the component holds itself: every tag reads and sets some.
    int getSlotInt(int element, int slot, const StructureComponentTables &tables) const
    {
        if (slot == 0 && unsigned(element) < kInlineInts) {
            const uint8_t at = kSlotOf[element];
            if (at & kWideSlot)
                return wideInts_[at & ~kWideSlot];
            if (smallInts_[at] != kTooWide)
                return smallInts_[at];
        }
        return slotIntElsewhere(element, slot, tables);
    }
    // Sets one attribute integer of a slot; false for a missing slot or a
    // negative element.
    bool setSlotInt(int element, int value, int slot, StructureComponentTables &tables)
    {
        if (slot == 0 && unsigned(element) < kInlineInts) {
            const uint8_t at = kSlotOf[element];
            if (at & kWideSlot) {
                wideInts_[at & ~kWideSlot] = value;
                return true;
            }
            if (value > kTooWide && value <= INT8_MAX) {
                smallInts_[at] = int8_t(value);
                return true;
            }
        }
        return setSlotIntElsewhere(element, value, slot, tables);
    }
    // Kind word 0 of the slot; kMissing when the slot is missing.
    int getKind(int slot) const { return slot == 0 ? int(kind_) : kMissing; }
    // list 0 the name, 1 the second text; null when absent.
    const StrStoreW *getText(int slot, int list, const StructureComponentTables &tables) const;
    // Resets the location and fills it as the located name would from its
    // location data at the character. scratch is any string the caller lends
    // for rebuilding the located name.
    void getSlotLocation(SpecificLocationW &location, int slot, int list, int charIndex, int mode,
                         StrStoreExW &scratch, const StructureComponentTables &tables) const;

    bool nameHasLocations() const { return has(HasStart) || has(HasLocatedCopy); }
    unsigned slotCount() const { return 1; }

private:
    // The store's own integers (form to end tag) are seven: two wide, the
    // others a byte each. kSlotOf[element] is the byte's index, or
    // kWideSlot + the wide integer's index.
    static constexpr unsigned kInlineInts = 7;
    static constexpr unsigned kSmallInts = StructureComponentRare::kSmallInts;
    static constexpr uint8_t kWideSlot = 0x80;
    static constexpr uint8_t kSlotOf[kInlineInts] = {0, 1, 2, kWideSlot | 0, 3, 4, kWideSlot | 1};
    // A byte whose value is kept in the rare part.
    static constexpr int8_t kTooWide = INT8_MIN;
    static constexpr uint32_t kNone = UINT32_MAX;

    // A run's start location without its text, its second line (the line
    // itself), its marked length (none or the name's, see MarksWhole) and its
    // extra value (-1); a name whose run has other ones keeps a located copy
    // instead.
    struct RunStart {
        int32_t line;
        int32_t charLocation;
    };
    // The run's start, kept one above its values in the bits after the four
    // flags: 21 bits hold every line of a document, 23 any character of a
    // line but one of many megabytes, whose name keeps a located copy.
    static constexpr unsigned kLineBits = 21;
    static constexpr unsigned kCharBits = 23;
    static bool startFits(const RunStart &start)
    {
        return start.line >= -1 && start.line < (1 << kLineBits) - 1 && start.charLocation >= -1 &&
               start.charLocation < (1 << kCharBits) - 1;
    }
    enum Flag : unsigned { HasStart = 1, MarksWhole = 2, HasLocatedCopy = 4, HasRare = 8 };
    uint64_t packed() const { return packed_[0] | uint64_t(packed_[1]) << 16 | uint64_t(packed_[2]) << 32; }
    void setPacked(uint64_t bits)
    {
        packed_ = {uint16_t(bits), uint16_t(bits >> 16), uint16_t(bits >> 32)};
    }
    bool has(Flag flag) const { return (packed_[0] & flag) != 0; }
    void set(Flag flag) { packed_[0] = uint16_t(packed_[0] | flag); }
    RunStart start() const
    {
        const uint64_t bits = packed();
        return {int32_t((bits >> 4) & ((1u << kLineBits) - 1)) - 1, int32_t(bits >> (4 + kLineBits)) - 1};
    }
    void setStart(const RunStart &start)
    {
        setPacked((packed() & 0xf) | uint64_t(start.line + 1) << 4 | uint64_t(start.charLocation + 1) << (4 + kLineBits));
    }
    void startLocation(SpecificLocationW &target, const StructureComponentTables &tables) const;
    // getSlotInt and setSlotInt for every case, the rare part's included.
    int slotIntElsewhere(int element, int slot, const StructureComponentTables &tables) const;
    bool setSlotIntElsewhere(int element, int value, int slot, StructureComponentTables &tables);

    using Rare = StructureComponentRare;
    const Rare *rare(const StructureComponentTables &tables) const
    {
        return has(HasRare) ? &tables.rares_.find(this)->second : nullptr;
    }
    Rare &rare(StructureComponentTables &tables);

    std::array<int32_t, 2> wideInts_;
    // The interned text (kNone: no name, or the located copy instead).
    uint32_t name_ = kNone;
    std::array<int8_t, kSmallInts> smallInts_;
    uint8_t kind_;
    // The flags, and the name's only run when HasStart.
    std::array<uint16_t, 3> packed_{};
};

// The components of a store in document order, in chunks of a fixed size: a
// component never moves (its rare part is found by its address), and one is
// found by its index with a shift and a mask. Owns the components.
class StructureComponentList {
public:
    StructureComponentList() = default;
    StructureComponentList(const StructureComponentList &) = delete;
    StructureComponentList &operator=(const StructureComponentList &) = delete;

    size_t size() const { return size_; }
    StructureComponentW &operator[](size_t index) { return *slot(index); }
    const StructureComponentW &operator[](size_t index) const { return *slot(index); }

    template <typename... Arguments>
    StructureComponentW &emplace_back(Arguments &&...arguments)
    {
        if ((size_ & kMask) == 0 && (size_ >> kShift) == chunks_.size())
            chunks_.push_back(std::make_unique<Chunk>());
        StructureComponentW *made = new (slot(size_)) StructureComponentW(std::forward<Arguments>(arguments)...);
        ++size_;
        return *made;
    }
    // Keeps the first chunk for the next document.
    void clear()
    {
        if (chunks_.size() > 1)
            chunks_.resize(1);
        size_ = 0;
    }

private:
    // Dropping a chunk needs no destructor calls.
    static_assert(std::is_trivially_destructible_v<StructureComponentW>);
    static constexpr unsigned kShift = 10;
    static constexpr size_t kMask = (size_t(1) << kShift) - 1;
    struct Chunk {
        alignas(StructureComponentW) unsigned char bytes[sizeof(StructureComponentW) << kShift];
    };

    StructureComponentW *slot(size_t index) const
    {
        return std::launder(reinterpret_cast<StructureComponentW *>(chunks_[index >> kShift]->bytes) +
                            (index & kMask));
    }

    std::vector<std::unique_ptr<Chunk>> chunks_;
    size_t size_ = 0;
};
