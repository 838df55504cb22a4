// StructureStoreTagRangeClass: per tag name of a document, the stack of its
// start tags still open and three counts (the tag count table of a result).
// Entries are kept sorted by name ignoring case and are owned by the class.
// A name is found by its folded text in a hash, so that a lookup costs the
// same whether the name has an entry or not: names are asked about far more
// often than a new one is met.
#pragma once

#include "util/IntStoreW.h"
#include "util/PointerArrayManagerW.h"
#include "util/StrStoreW.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class JXNodeClassW;

class StructureStoreTagRangeDataClass {
public:
    StrStoreW name;
    // Component indexes of the open start tags, innermost last.
    IntStoreW open;
    int opened = 0; // start tags pushed
    int closed = 0; // end tags popped
    int total = 0;  // every start tag of the name, empty ones included

    // Kept by the structure store so that a name is answered without walking
    // the document: its newest start-tag component (-1 none), the newest
    // element node of the name, and how many elements of the name lie on the
    // way from the tree's root to its current node.
    int lastStartComponent = -1;
    JXNodeClassW *lastNode = nullptr;
    int openOnPath = 0;
    // Every start-tag component of the name in document order, so that a
    // forward search for the name need not walk the components between.
    std::vector<int> starts;
};

// What a lookup of one name found, kept by a caller that asks about the same
// name for tag after tag (a configuration record's parent names): answered
// again without hashing the name while the entries stay as they were. An
// entry, once made, stays until the entries are reset; a name without one
// is looked up again once any entry is added.
struct StructureTagRangeMemo {
    uint64_t stamp = 0;
    StructureStoreTagRangeDataClass *entry = nullptr;
    // Whether the name is one that may be implied without an entry ("head"
    // or "body"): 1 it is, 0 not, -1 not yet known. Without one, any other
    // name is simply not open.
    int8_t mayBeImplied = -1;
};

class StructureStoreTagRangeClass {
public:
    static constexpr int kNotOpen = -2;

    // Options of pushTagRange.
    static constexpr unsigned kEmptyElement = 1;
    // Flags of findOpenComponent.
    static constexpr unsigned kIncludeLast = 1;
    static constexpr unsigned kBodyMayBeImplied = 2 | 4;
    static constexpr unsigned kByEntry = 8;

    StructureStoreTagRangeClass();
    StructureStoreTagRangeClass(const StructureStoreTagRangeClass &) = delete;
    StructureStoreTagRangeClass &operator=(const StructureStoreTagRangeClass &) = delete;
    ~StructureStoreTagRangeClass();

    // Finds or makes the entry of the name. Unless the element is empty the
    // component goes on the entry's stack; a component that is not negative
    // counts in the total. Answers the entry's position for a new entry or an
    // empty element, else the component.
    int pushTagRange(const char16_t *name, size_t length, int component, unsigned options);
    // pushTagRange without the position: answers the entry.
    StructureStoreTagRangeDataClass &push(const char16_t *name, size_t length, int component, unsigned options);
    // Pops the top of the name's stack (if any) and counts the end tag when the
    // name has an entry. Answers 1.
    int popTagRange(const char16_t *name, size_t length);
    // popTagRange of the name's entry, found before (null: none).
    void pop(StructureStoreTagRangeDataClass *entry);
    // Takes the component off the top of the entry's stack when it is there,
    // for an element whose end tag was implied: no end tag is counted.
    void popImplied(StructureStoreTagRangeDataClass &entry, int component);
    // The innermost open component of the name (length may be kTerminated);
    // without kIncludeLast the one below it when it is the one opened last.
    // kNotOpen for none; -1 for a "body" never seen when both
    // kBodyMayBeImplied flags are set.
    int findOpenComponent(const char16_t *name, size_t length, unsigned flags) const;
    int findOpenComponent(const StructureStoreTagRangeDataClass &entry, unsigned flags) const
    {
        const unsigned n = entry.open.getCount();
        if (n == 0)
            return kNotOpen;
        const int *open = entry.open.data();
        const int top = open[n - 1];
        if (!(flags & kIncludeLast) && top == lastOpened_)
            return n >= 2 ? open[n - 2] : kNotOpen;
        return top;
    }
    // The same for a name already looked up: entry null when it has none.
    int findOpenComponent(const StructureStoreTagRangeDataClass *entry, const char16_t *name, size_t length,
                          unsigned flags) const;

    // A length for a name that ends at its terminator.
    static constexpr size_t kTerminated = SIZE_MAX;

    // Null when the name has no entry; length may be kTerminated.
    StructureStoreTagRangeDataClass *findEntry(const char16_t *name, size_t length) const;
    // Whether the name is spelled exactly as the entry's own name: it is then
    // the entry's without a lookup.
    static bool isSpelledAs(const StructureStoreTagRangeDataClass &entry, const char16_t *name, size_t length);
    // findEntry of a zero-terminated name, through the caller's memo of it.
    // Inline: a tag asks about each of its element's parents through one.
    StructureStoreTagRangeDataClass *findEntry(const char16_t *name, StructureTagRangeMemo &memo) const
    {
        if (memo.stamp == (memo.entry ? resetStamp_ : changeStamp_))
            return memo.entry;
        return refreshMemo(name, memo);
    }
    unsigned getCount() const { return entries_.getCount(); }
    // In sorted order; null for an index outside the entries.
    const StructureStoreTagRangeDataClass *entryAt(int index) const;
    int getLastOpened() const { return lastOpened_; }

    // Forgets every entry.
    void reset();
    void minimizeMemory();

private:
    // A slot of the open hash of folded names; an empty slot has no entry.
    struct Slot {
        uint64_t hash = 0;
        StructureStoreTagRangeDataClass *entry = nullptr;
        std::u16string folded;
    };

    int positionOf(const char16_t *name, size_t length, bool *found) const;
    // The hash of the folded name; a kTerminated length becomes the name's.
    // Two names collate equal exactly when their folded texts are equal.
    static uint64_t hashFolded(const char16_t *name, size_t &length);
    // The slot of the name (length counted): its entry's, or the empty one it
    // would take.
    size_t slotIndexOf(const char16_t *name, size_t length, uint64_t hash) const;
    void addSlot(const char16_t *name, size_t length, StructureStoreTagRangeDataClass *entry);
    StructureStoreTagRangeDataClass *refreshMemo(const char16_t *name, StructureTagRangeMemo &memo) const;
    // findEntry, leaving a kTerminated length counted.
    StructureStoreTagRangeDataClass *find(const char16_t *name, size_t &length) const;

    PointerArrayManagerW entries_;
    // What names spelled exactly so were found to be, by a cheap key of the
    // spelling: the same few names are asked about for tag after tag, and
    // comparing a spelling costs less than folding and hashing it. An answer
    // holds as a memo's does (see StructureTagRangeMemo).
    struct RecentAnswer {
        uint64_t stamp = 0;
        StructureStoreTagRangeDataClass *entry = nullptr;
        std::u16string name;
    };
    static constexpr size_t kRecentAnswers = 256;
    mutable std::array<RecentAnswer, kRecentAnswers> recent_;
    // A power of two long, at most half full.
    std::vector<Slot> slots_;
    int lastOpened_ = kNotOpen;
    // Drawn from one process-wide sequence, so that a memo made with another
    // object, or before a reset, never matches: the stamp of the entries
    // since the last reset, and of the last entry added.
    uint64_t resetStamp_;
    uint64_t changeStamp_;
};
