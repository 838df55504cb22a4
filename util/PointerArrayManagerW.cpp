/*
 * Keeps a growable array of untyped pointers, with optional callbacks that delete and clone the
 * items. As a list, it fills the first count_ slots and closes the gap when an item is deleted; in
 * fixed-slot use, which setPointer turns on, items are placed by index and a null slot is a free
 * one. Growth goes through growTo, which hands out new slots as null. The sorted methods rely on
 * the order the caller keeps.
 */
#include "util/PointerArrayManagerW.h"

#include "platform/Exception.h"
#include "util/EOutOfMemoryError.h"
#include "util/ExceptionSite.h"

#include <cstdlib>
#include <cstring>

namespace {

// The most slots we ask for; beyond it a request is an allocation failure
// rather than an overflow of the 32-bit capacity or the byte size.
constexpr uint64_t kMaxSlots = uint64_t(1) << 28;

// Extra slots on top of the step, so that large arrays reallocate less often. The limits are
// exclusive: a capacity of 100 gets none, 101 gets 100.
unsigned growthBonus(unsigned capacity)
{
    if (capacity > 100000)
        return 100000;
    if (capacity > 10000)
        return 10000;
    if (capacity > 1000)
        return 1000;
    if (capacity > 100)
        return 100;
    return 0;
}

}

PointerArrayManagerW::PointerArrayManagerW() = default;

PointerArrayManagerW::PointerArrayManagerW(Deleter deleter) : deleter_(deleter) {}

PointerArrayManagerW::PointerArrayManagerW(Deleter deleter, Cloner cloner) : deleter_(deleter), cloner_(cloner) {}

// Delegating first gives a complete empty object, so the destructor runs even if the assignment
// throws.
PointerArrayManagerW::PointerArrayManagerW(const PointerArrayManagerW &other) : PointerArrayManagerW()
{
    *this = other;
}

PointerArrayManagerW::~PointerArrayManagerW()
{
    try {
        clear(true, 0);
    } catch (...) {
        // A throwing deleter must not escape a destructor; the slots are gone.
        std::free(slots_);
    }
}

// Copies the settings of other. Without a clone callback the copy shares
// other's items, so it must not own them: it gets no deleter at all.
void PointerArrayManagerW::copySettings(const PointerArrayManagerW &other)
{
    fixedSlot_ = other.fixedSlot_;
    growthStep = other.growthStep;
    cloner_ = other.cloner_;
    deleter_ = cloner_ ? other.deleter_ : nullptr;
    releaseDeleter_ = cloner_ ? other.releaseDeleter_ : nullptr;
}

void PointerArrayManagerW::copySlots(const PointerArrayManagerW &other, unsigned limit)
{
    // Goes by capacity, not count_, since a fixed-slot array can hold items beyond its count. A
    // limit of 3 turns a count of 5 into 3.
    unsigned n = other.capacity_ < limit ? other.capacity_ : limit;
    if (n)
        updateArrayLength(n);
    for (unsigned i = 0; i < n; ++i) {
        void *item = other.slots_[i];
        slots_[i] = (item && cloner_) ? cloner_(item) : item;
    }
    count_ = other.count_ < n ? other.count_ : n;
}

PointerArrayManagerW &PointerArrayManagerW::operator=(const PointerArrayManagerW &other)
{
    // Assigning to itself would delete the very items to be copied.
    if (this == &other)
        return *this;
    try {
        clear(true, 0);
        copySettings(other);
        copySlots(other, other.capacity_);
    } catch (...) {
        rethrowAtSite(u"20110411125");
    }
    return *this;
}

void PointerArrayManagerW::assign(const PointerArrayManagerW &other, unsigned limit)
{
    if (this == &other)
        return;
    try {
        clear(true, 0);
        copySettings(other);
        copySlots(other, limit);
    } catch (...) {
        rethrowAtSite(u"20110411126");
    }
}

int PointerArrayManagerW::push(void *item)
{
    if (count_ >= capacity_)
        growTo(uint64_t(count_) + 1);
    slots_[count_] = item;
    return int(count_++);
}

// Inserts before an equal item if the search meets one, so duplicates are kept. A null item is
// refused with -1, but without a compare callback push takes it.
int PointerArrayManagerW::addSorted(void *item, Compare compare)
{
    if (!compare)
        return push(item);
    if (count_ >= capacity_)
        growTo(uint64_t(count_) + 1);
    int position = findSortedPosition(item, compare);
    if (position < 0)
        return position;
    return insertAt(item, unsigned(position));
}

int PointerArrayManagerW::insertAt(void *item, unsigned index)
{
    // Past the end means appending: no slot outside the items is ever written.
    if (index > count_)
        index = count_;
    growTo(uint64_t(count_) + 1);
    ++count_;
    // count_ is already raised, so count_ - 1 - index is the number of items to move up: 2 when
    // inserting at 1 into three items.
    std::memmove(slots_ + index + 1, slots_ + index, size_t(count_ - 1 - index) * sizeof(void *));
    slots_[index] = item;
    return int(index);
}

// Unless option 1 is given, this switches to fixed-slot use, even when it then answers false for
// an index out of reach. count_ is not touched; compact(1) sets it from the non-null slots.
bool PointerArrayManagerW::setPointer(void *item, unsigned index, bool deleteOld, bool mayGrow, unsigned options)
{
    try {
        if (!(options & 1))
            fixedSlot_ = true;
        if (index >= capacity_ && !mayGrow)
            return false;
        // The sum is 64-bit, so the largest index does not wrap to 0.
        growTo(uint64_t(index) + 1);
        void *old = slots_[index];
        if (deleteOld && old) {
            if (releaseDeleter_)
                releaseDeleter_(old);
            else if (deleter_)
                deleter_(old);
        }
        slots_[index] = item;
        return true;
    } catch (...) {
        rethrowAtSite(u"20110411129");
    }
}

int PointerArrayManagerW::indexOf(const void *item) const
{
    unsigned n = walkLength();
    for (unsigned i = 0; i < n; ++i)
        if (slots_[i] == item)
            return int(i);
    return -1;
}

// Binary search for the index of an equal item or, failing that, the place to insert. The first
// count_ slots must already be in compare's order. For 25 in 10, 20, 30 the probes are 1, 2 and 1
// again; the middle then no longer moves, and the answer is 2.
int PointerArrayManagerW::findSortedPosition(const void *item, Compare compare) const
{
    if (!item)
        return -1;
    if (count_ == 0)
        return 0;
    try {
        unsigned low = 0, high = count_, probe = count_ / 2;
        for (;;) {
            int c = compare(item, slots_[probe]);
            unsigned next;
            if (c < 0) {
                if (probe == 0)
                    return 0;
                high = probe - 1;
                next = (low + high) / 2;
                if (next == probe)
                    return int(probe);
            } else if (c == 0) {
                return int(probe);
            } else {
                if (probe == count_ - 1)
                    return int(count_);
                low = probe + 1;
                next = (low + high) / 2;
                if (next == probe)
                    return int(probe + 1);
            }
            probe = next;
        }
    } catch (...) {
        rethrowAtSite(u"20110411123");
    }
}

int PointerArrayManagerW::findSorted(const void *item, Compare compare) const
{
    try {
        int position = findSortedPosition(item, compare);
        // The position may be a mere insertion point, even one past the end, so the item there is
        // compared again.
        if (position >= 0 && unsigned(position) < count_ && compare(item, slots_[position]) == 0)
            return position;
        return -1000000001;
    } catch (...) {
        rethrowAtSite(u"20110411128");
    }
}

int PointerArrayManagerW::findEmptySlot(int mode) const
{
    // Mode 0 answers yes or no, 1 or 0; odd modes answer the index of the first empty slot, or -1.
    if (mode == 0) {
        for (unsigned i = 0; i < count_; ++i)
            if (!slots_[i])
                return 1;
        return 0;
    }
    if (mode % 2 == 0)
        return 0;
    unsigned n = walkLength();
    for (unsigned i = 0; i < n; ++i)
        if (!slots_[i])
            return int(i);
    return -1;
}

unsigned PointerArrayManagerW::usedLength() const
{
    // Cuts only the empty tail: for a, null, b, null the answer is 3, where countNonNull gives 2.
    unsigned n = walkLength();
    while (n && !slots_[n - 1])
        --n;
    return n;
}

unsigned PointerArrayManagerW::countNonNull() const
{
    unsigned n = walkLength(), used = 0;
    for (unsigned i = 0; i < n; ++i)
        if (slots_[i])
            ++used;
    return used;
}

bool PointerArrayManagerW::deleteAt(unsigned index, bool deleteItem)
{
    if (index >= count_)
        return false;
    try {
        void *item = slots_[index];
        // An array without a deleter does not own its items: they are only
        // taken out of the list.
        Deleter deleter = releaseDeleter_ ? releaseDeleter_ : deleter_;
        // A deleter that answers false keeps its item: nothing moves and the count stays.
        if (deleteItem && item && deleter && !deleter(item))
            return false;
        std::memmove(slots_ + index, slots_ + index + 1, size_t(count_ - 1 - index) * sizeof(void *));
        slots_[count_ - 1] = nullptr;
        --count_;
        return true;
    } catch (...) {
        rethrowAtSite(u"20110411127");
    }
}

int PointerArrayManagerW::deleteFrom(unsigned index, unsigned flags)
{
    unsigned n = walkLength();
    if (!(flags & 1) || index >= n)
        return 0;
    try {
        // Runs from the end so that the indexes still to come stay valid. A refusal stops it with
        // -1, and what was deleted before stays deleted.
        for (unsigned i = n; i-- > index;)
            if (!deleteAt(i, (flags & 2) != 0))
                return -1;
        return int(n - index);
    } catch (...) {
        rethrowAtSite(u"20110411122");
    }
}

// With release, the slot array goes too, even if a deleter refused an item, which only turns the
// answer to false. Without release, the capacity stays, only deleter_ is asked, and mode decides
// what becomes of count_.
bool PointerArrayManagerW::clear(bool release, int mode)
{
    try {
        bool ok = true;
        unsigned n = walkLength();
        if (release) {
            Deleter deleter = releaseDeleter_ ? releaseDeleter_ : deleter_;
            if (slots_ && deleter) {
                for (unsigned i = 0; i < n; ++i) {
                    if (!slots_[i])
                        continue;
                    // Emptied at once, so that no slot keeps a deleted item if a later deleter
                    // throws.
                    if (deleter(slots_[i]))
                        slots_[i] = nullptr;
                    else
                        ok = false;
                }
            }
            std::free(slots_);
            slots_ = nullptr;
            capacity_ = 0;
            count_ = 0;
            fixedSlot_ = false;
            return ok;
        }
        unsigned removed = 0;
        if (slots_) {
            for (unsigned i = 0; i < n; ++i) {
                if (!slots_[i])
                    continue;
                // Without a deleter the items are not ours; they still leave
                // the list and count as removed.
                if (!deleter_ || deleter_(slots_[i])) {
                    slots_[i] = nullptr;
                    ++removed;
                }
            }
        }
        if (mode == 0) {
            count_ = 0;
        } else if (mode == 1) {
            // In fixed-slot use more items than count_ may have gone; the test keeps the unsigned
            // difference from wrapping.
            count_ = removed < count_ ? count_ - removed : 0;
            ok = compact(0) == 1;
        }
        return ok;
    } catch (...) {
        rethrowAtSite(u"20110411121");
    }
}

int PointerArrayManagerW::compact(unsigned options)
{
    unsigned used = 0;
    for (unsigned i = 0; i < capacity_; ++i) {
        if (!slots_[i])
            continue;
        void *item = slots_[i];
        // Emptied before the write below: when nothing was skipped yet, both are the same slot,
        // and the other order would lose the item.
        slots_[i] = nullptr;
        slots_[used++] = item;
    }
    if (options & 1) {
        fixedSlot_ = false;
        count_ = used;
    }
    return 1;
}

void PointerArrayManagerW::updateArrayLength(unsigned n)
{
    growTo(n);
}

void PointerArrayManagerW::growTo(uint64_t n)
{
    if (n <= capacity_)
        return;
    try {
        uint64_t step = growthStep > 0 ? uint64_t(growthStep) : 10;
        // Rounds the shortage up to whole steps: from 200 slots to 201 with step 10 is one step,
        // and the bonus of 100 makes it 310.
        uint64_t steps = (n - capacity_ + step - 1) / step;
        uint64_t capacity = capacity_ + steps * step + growthBonus(capacity_);
        void **slots = capacity <= kMaxSlots ? static_cast<void **>(std::realloc(slots_, size_t(capacity) * sizeof(void *))) : nullptr;
        // A failed growth keeps the old slots, items and count.
        if (!slots)
            throw EOutOfMemoryError(u"PointerArrayManagerW::updateArrayLength(): failed to allocate memory");
        // realloc leaves the added part undefined, while the searches and clear take any non-null
        // slot for an item.
        std::memset(slots + capacity_, 0, size_t(capacity - capacity_) * sizeof(void *));
        slots_ = slots;
        capacity_ = unsigned(capacity);
    } catch (...) {
        rethrowAtSite(u"20110411124");
    }
}

int PointerArrayManagerW::shrinkArrayLength()
{
    // In fixed-slot use, items may lie beyond count_ and would be cut off.
    if (fixedSlot_)
        return 0;
    if (capacity_ < count_)
        throw Exception(u"PointerArrayManagerW::shrinkArrayLength(): allocated<inarray");
    if (capacity_ == count_)
        return 0;
    // Freed by hand, because realloc to a size of 0 is not portable.
    if (count_ == 0) {
        std::free(slots_);
        slots_ = nullptr;
        capacity_ = 0;
        return 1;
    }
    void **slots = static_cast<void **>(std::realloc(slots_, size_t(count_) * sizeof(void *)));
    // A failed reallocation leaves the old, larger slot array in place.
    if (!slots)
        throw EOutOfMemoryError(u"PointerArrayManagerW::shrinkArrayLength()");
    slots_ = slots;
    capacity_ = count_;
    return 1;
}

void PointerArrayManagerW::minimizeMemory(Shrinker shrink)
{
    if (shrink) {
        unsigned n = walkLength();
        for (unsigned i = 0; i < n; ++i)
            if (slots_[i])
                shrink(slots_[i]);
    }
    if (!fixedSlot_)
        shrinkArrayLength();
}

int PointerArrayManagerW::addToFreeSlot(void *item, unsigned flags)
{
    if (!(flags & 1))
        return -1;
    if (!fixedSlot_)
        return push(item);
    int slot = findEmptySlot(1);
    // With no free slot, the index just past the capacity makes setPointer grow the array.
    unsigned index = slot >= 0 ? unsigned(slot) : capacity_;
    return setPointer(item, index, false, true, 0) ? int(index) : -1;
}

bool PointerArrayManagerW::removePointer(void *item, Compare compare, bool deleteItem)
{
    int index = compare ? findSorted(item, compare) : indexOf(item);
    // An item that is not in the list counts as removed; false comes only from a deleteAt that
    // failed.
    if (index < 0)
        return true;
    return deleteAt(unsigned(index), deleteItem);
}

// The callback is qsort's: it receives pointers to slots, not the items as Compare does, so the
// two cannot be exchanged. Equal items may change places.
void PointerArrayManagerW::sort(int (*compare)(const void *, const void *))
{
    if (slots_ && walkLength() > 1)
        std::qsort(slots_, walkLength(), sizeof(void *), compare);
}
