// PointerArrayManagerW: the growable array of untyped pointers under every
// list of the engine (the handle table, the lines of a file, node children,
// structure components, symbols, string arrays). It owns its items only when
// it has a deleter; a deleter may refuse an item, which then stays.
//
// Dense mode: items in slots 0..count-1 (null holes allowed and skipped).
// Fixed-slot mode (entered by setPointer): any slot of the capacity may hold
// an item and items keep their index for life. The walk length is the count
// in dense mode and the capacity in fixed-slot mode.
#pragma once

#include <cstdint>

class StrStoreW;

class PointerArrayManagerW {
public:
    // Destroys one item; true when it was destroyed (false keeps it).
    using Deleter = bool (*)(void *item);
    using Cloner = void *(*)(void *item);
    // (probe, item) -> negative, zero or positive.
    using Compare = int (*)(const void *probe, const void *item);
    using Shrinker = void (*)(void *item);

    PointerArrayManagerW();
    explicit PointerArrayManagerW(Deleter deleter);
    PointerArrayManagerW(Deleter deleter, Cloner cloner);
    // An empty array (growth step 10, no callbacks) given other's settings
    // and items as the assignment below gives them.
    PointerArrayManagerW(const PointerArrayManagerW &other);
    ~PointerArrayManagerW();

    // Copies through the clone callback when there is one; without it the
    // copy shares other's items and therefore gets no deleter.
    PointerArrayManagerW &operator=(const PointerArrayManagerW &other);
    // The same for the first min(other's capacity, limit) slots; the count is
    // cut to what was copied.
    void assign(const PointerArrayManagerW &other, unsigned limit);

    unsigned getCount() const { return count_; }
    unsigned getCapacity() const { return capacity_; }
    // Null for an index at or beyond the capacity.
    void *getPointer(unsigned index) const { return index < capacity_ ? slots_[index] : nullptr; }
    bool isFixedSlot() const { return fixedSlot_; }
    unsigned walkLength() const { return fixedSlot_ ? capacity_ : count_; }

    void setDeleter(Deleter deleter) { deleter_ = deleter; }
    void setReleaseDeleter(Deleter deleter) { releaseDeleter_ = deleter; }
    void setCloner(Cloner cloner) { cloner_ = cloner; }
    Deleter getDeleter() const { return deleter_; }

    int push(void *item);
    int addSorted(void *item, Compare compare);
    // An index past the count appends.
    int insertAt(void *item, unsigned index);
    bool setPointer(void *item, unsigned index, bool deleteOld, bool mayGrow, unsigned options);

    int indexOf(const void *item) const;
    int findSortedPosition(const void *item, Compare compare) const;
    int findSorted(const void *item, Compare compare) const;
    int findEmptySlot(int mode) const;
    unsigned usedLength() const;
    unsigned countNonNull() const;

    bool deleteAt(unsigned index, bool deleteItem);
    int deleteFrom(unsigned index, unsigned flags);
    bool clear(bool release, int mode);
    int compact(unsigned options);

    // The editor's additions.
    // Dense: appends; fixed-slot: the first empty slot, else a new one at
    // the end. -1 unless flag bit 0 is set.
    int addToFreeSlot(void *item, unsigned flags);
    // By identity, or with compare by the sorted search; true also when it
    // is not there. deleteItem: through the deleter.
    bool removePointer(void *item, Compare compare, bool deleteItem);
    bool containsPointer(const void *item) const { return indexOf(item) >= 0; }
    // qsort over the slots (not stable); compare gets two slot addresses.
    void sort(int (*compare)(const void *, const void *));

    // Never shrinks. A failed growth raises and keeps the slots and count.
    void updateArrayLength(unsigned n);
    int shrinkArrayLength();
    void minimizeMemory(Shrinker shrink);

    // The strings of a list of StrStoreW as an English enumeration ("a, b, or
    // c"; flag 2: "and" instead of "or"); a null item adds only its
    // separator. Answers the number of items with flag 1, else 0. Defined
    // with the string arrays.
    static int joinAsEnumeration(const PointerArrayManagerW &list, StrStoreW &target, unsigned flags);

    // Growth step: capacity grows in multiples of it (10 by default), also
    // when an item is added to a full list.
    int growthStep = 10;

private:
    void growTo(uint64_t n);
    void copySettings(const PointerArrayManagerW &other);
    void copySlots(const PointerArrayManagerW &other, unsigned limit);

    bool fixedSlot_ = false;
    unsigned count_ = 0;
    Deleter deleter_ = nullptr;
    Deleter releaseDeleter_ = nullptr;
    Cloner cloner_ = nullptr;
    void **slots_ = nullptr;
    unsigned capacity_ = 0;
};

// Typed deleter and cloner for owners that keep objects of one class.
template <class T>
bool deleteObject(void *item)
{
    delete static_cast<T *>(item);
    return true;
}

template <class T>
void *cloneObject(void *item)
{
    return new T(*static_cast<T *>(item));
}
