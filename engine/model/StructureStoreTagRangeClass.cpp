/*
 * Keeps one entry per name, ignoring case, with a stack of its open components and counts of what
 * was opened and closed. The entries are held twice: in a sorted list, which gives positions, and
 * in a hash table, which answers lookups; push adds to both. Lookup answers are remembered in a
 * small cache and in callers' memos, and two stamps tell when they expire. Entries go away
 * together in reset, so a pointer to one holds until then.
 */
#include "engine/model/StructureStoreTagRangeClass.h"

#include "platform/TextCase.h"

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// The counter is shared by the whole program, so two stores do not hand out the same stamp. The
// first stamp is 1, which leaves 0 free to match nothing.
uint64_t nextStamp()
{
    static std::atomic<uint64_t> last{0};
    return ++last;
}

void shrinkEntry(void *item)
{
    auto *entry = static_cast<StructureStoreTagRangeDataClass *>(item);
    entry->name.minimizeMemory();
    entry->open.minimizeMemory();
    entry->starts.shrink_to_fit();
}

int collate(const StructureStoreTagRangeDataClass &entry, const char16_t *name, size_t length)
{
    return collateNamesW(entry.name.getString(), entry.name.getStringLength(), name, length);
}

}

StructureStoreTagRangeClass::StructureStoreTagRangeClass()
    : entries_(deleteObject<StructureStoreTagRangeDataClass>), resetStamp_(nextStamp()), changeStamp_(resetStamp_)
{
}

StructureStoreTagRangeClass::~StructureStoreTagRangeClass() = default;

// Binary search over the collation order. A miss returns the place where the name belongs: with
// "a", "p" and "td" held, "li" is compared with "p", then with "a", and ends at 1. Inserting
// anywhere else would break later searches.
int StructureStoreTagRangeClass::positionOf(const char16_t *name, size_t length, bool *found) const
{
    unsigned low = 0, high = entries_.getCount();
    while (low < high) {
        unsigned mid = low + (high - low) / 2;
        int c = collate(*static_cast<const StructureStoreTagRangeDataClass *>(entries_.getPointer(mid)), name, length);
        if (c == 0) {
            *found = true;
            return int(mid);
        }
        if (c < 0)
            low = mid + 1;
        else
            high = mid;
    }
    *found = false;
    return int(low);
}

// Names are asked about for every tag and every parent a tag may have, so a
// lookup folds the name twice without writing it anywhere: once for the hash
// (a short multiply-add, mixed once at the end) and once more only to confirm
// a slot whose hash and length match.
uint64_t StructureStoreTagRangeClass::hashFolded(const char16_t *name, size_t &length)
{
    uint64_t hash = 0;
    size_t i = 0;
    if (length == kTerminated) {
        for (; name[i]; ++i)
            hash = hash * 31 + foldCaseW(name[i]);
    } else {
        for (; i != length; ++i)
            hash = hash * 31 + foldCaseW(name[i]);
    }
    // Hands the counted length back to a caller that passed kTerminated.
    length = i;
    hash *= 0x9e3779b97f4a7c15u;
    // slotIndexOf uses the low bits alone, so the high bits, where the multiplication mixes best,
    // are folded down into them.
    return hash ^ (hash >> 29);
}

// Returns the slot of the name or the empty slot where it would go. The table must not be empty,
// its size must be a power of two for the mask, and one slot must be free or a search for an
// absent name would not end. In a table of 16, a taken slot 15 leads on to slot 0.
size_t StructureStoreTagRangeClass::slotIndexOf(const char16_t *name, size_t length, uint64_t hash) const
{
    const size_t mask = slots_.size() - 1;
    for (size_t at = size_t(hash) & mask;; at = (at + 1) & mask) {
        const Slot &slot = slots_[at];
        if (!slot.entry)
            return at;
        if (slot.hash != hash || slot.folded.size() != length)
            continue;
        size_t i = 0;
        while (i < length && slot.folded[i] == foldCaseW(name[i]))
            ++i;
        if (i == length)
            return at;
    }
}

void StructureStoreTagRangeClass::addSlot(const char16_t *name, size_t length, StructureStoreTagRangeDataClass *entry)
{
    // The new entry is already in entries_ and is counted here. The first one makes 16 slots and
    // the ninth, as 18 > 16, makes 32, so at least half the slots stay free.
    if (entries_.getCount() * 2 > slots_.size()) {
        std::vector<Slot> old(std::max<size_t>(16, slots_.size() * 2));
        old.swap(slots_);
        const size_t mask = slots_.size() - 1;
        // The names are known to differ, so each is placed by its stored hash in the first free
        // slot, without comparing or folding again.
        for (Slot &slot : old) {
            if (!slot.entry)
                continue;
            size_t at = size_t(slot.hash) & mask;
            while (slots_[at].entry)
                at = (at + 1) & mask;
            slots_[at] = std::move(slot);
        }
    }
    const uint64_t hash = hashFolded(name, length);
    Slot &slot = slots_[slotIndexOf(name, length, hash)];
    slot.hash = hash;
    slot.entry = entry;
    slot.folded.resize(length);
    for (size_t i = 0; i < length; ++i)
        slot.folded[i] = foldCaseW(name[i]);
}

StructureStoreTagRangeDataClass *StructureStoreTagRangeClass::find(const char16_t *name, size_t &length) const
{
    if (!name)
        return nullptr;
    if (length == kTerminated)
        length = std::char_traits<char16_t>::length(name);
    // The cache key below reads the first and last characters, so an empty name goes straight to
    // the table.
    if (length == 0)
        return slots_.empty() ? nullptr : slots_[slotIndexOf(name, 0, hashFolded(name, length))].entry;
    RecentAnswer &recent = recent_[(length * 31 + name[0] + name[length - 1] * 7u) % kRecentAnswers];
    // A found entry stays right until reset, but a miss is right only until a new name is added,
    // hence the two stamps. The cache compares the exact spelling, so "TD" and "td" are remembered
    // apart although they reach the same entry.
    if (recent.stamp == (recent.entry ? resetStamp_ : changeStamp_) && recent.name.size() == length &&
        std::equal(name, name + length, recent.name.data()))
        return recent.entry;
    const uint64_t hash = hashFolded(name, length);
    StructureStoreTagRangeDataClass *entry = slots_.empty() ? nullptr : slots_[slotIndexOf(name, length, hash)].entry;
    recent.stamp = entry ? resetStamp_ : changeStamp_;
    recent.entry = entry;
    recent.name.assign(name, length);
    return entry;
}

// Compares case exactly, unlike find: an entry first pushed as "td" is found by "TD" but is not
// spelled as it.
bool StructureStoreTagRangeClass::isSpelledAs(const StructureStoreTagRangeDataClass &entry, const char16_t *name,
                                              size_t length)
{
    return name && entry.name.getStringLength() == length &&
           (length == 0 || std::equal(name, name + length, entry.name.getString()));
}

StructureStoreTagRangeDataClass *StructureStoreTagRangeClass::findEntry(const char16_t *name, size_t length) const
{
    return find(name, length);
}

// Follows the same stamp rule as the cache in find: a found entry is stamped for the time until
// reset, a miss for the time until the next new name.
StructureStoreTagRangeDataClass *StructureStoreTagRangeClass::refreshMemo(const char16_t *name,
                                                                        StructureTagRangeMemo &memo) const
{
    size_t length = kTerminated;
    memo.entry = find(name, length);
    memo.stamp = memo.entry ? resetStamp_ : changeStamp_;
    return memo.entry;
}

// The index is a place in collation order, so adding a name shifts the entries after it.
const StructureStoreTagRangeDataClass *StructureStoreTagRangeClass::entryAt(int index) const
{
    if (index < 0 || unsigned(index) >= entries_.getCount())
        return nullptr;
    return static_cast<const StructureStoreTagRangeDataClass *>(entries_.getPointer(unsigned(index)));
}

StructureStoreTagRangeDataClass &StructureStoreTagRangeClass::push(const char16_t *name, size_t length,
                                                                   int component, unsigned options)
{
    if (!name)
        name = u"";
    StructureStoreTagRangeDataClass *entry = findEntry(name, length);
    if (!entry) {
        bool found = false;
        const int at = positionOf(name, length, &found);
        auto made = std::make_unique<StructureStoreTagRangeDataClass>();
        made->name.setStringAndStringLength(name, int(length));
        entry = made.get();
        entries_.insertAt(entry, unsigned(at));
        // The list owns the entry from here; until the insertion has succeeded, the unique_ptr
        // would free it on an exception.
        made.release();
        addSlot(name, length, entry);
        // The lookup above has just remembered this name as absent, and this stamp expires that
        // answer. resetStamp_ stays, so remembered entries remain usable.
        changeStamp_ = nextStamp();
    }
    if (!(options & kEmptyElement)) {
        entry->open.addInt(component);
        ++entry->opened;
    }
    // An empty element counts here without being opened, while a negative component can be opened
    // without counting here.
    if (component >= 0)
        ++entry->total;
    lastOpened_ = component;
    return *entry;
}

int StructureStoreTagRangeClass::pushTagRange(const char16_t *name, size_t length, int component, unsigned options)
{
    if (!name)
        name = u"";
    // Asked before push, which would create the entry and make the name look known.
    const bool known = findEntry(name, length) != nullptr;
    push(name, length, component, options);
    // A new entry or an empty element answers the entry's position.
    if (known && !(options & kEmptyElement))
        return component;
    bool found = false;
    return positionOf(name, length, &found);
}

int StructureStoreTagRangeClass::popTagRange(const char16_t *name, size_t length)
{
    pop(findEntry(name, length));
    return 1;
}

// An end tag counts as closed even when nothing is open: one start and two ends leave opened at 1,
// closed at 2 and the stack empty.
void StructureStoreTagRangeClass::pop(StructureStoreTagRangeDataClass *entry)
{
    if (!entry)
        return;
    if (entry->open.getCount())
        entry->open.removeAt(entry->open.getCount() - 1);
    ++entry->closed;
}

// Removes the component only if it is the innermost open one, and does not count it as closed.
// With 4 and 9 open, 9 is removed but 4 is left alone.
void StructureStoreTagRangeClass::popImplied(StructureStoreTagRangeDataClass &entry, int component)
{
    const unsigned n = entry.open.getCount();
    if (n && entry.open[n - 1] == component)
        entry.open.removeAt(n - 1);
}

int StructureStoreTagRangeClass::findOpenComponent(const char16_t *name, size_t length, unsigned flags) const
{
    const StructureStoreTagRangeDataClass *entry = find(name, length);
    return findOpenComponent(entry, name, length, flags);
}

int StructureStoreTagRangeClass::findOpenComponent(const StructureStoreTagRangeDataClass *entry, const char16_t *name,
                                                   size_t length, unsigned flags) const
{
    // An entry settles the answer even if nothing of that name is open now; the body case below is
    // for a name without an entry.
    if (entry)
        return findOpenComponent(*entry, flags);
    // A body that the document never wrote may still be implied around it.
    if ((flags & kBodyMayBeImplied) == kBodyMayBeImplied && name &&
        (length == kTerminated ? compareIgnoreCaseW(name, u"body")
                               : compareIgnoreCaseCountedW(name, length, u"body", 4)) == 0)
        return -1;
    return kNotOpen;
}

// Slots hold bare pointers to the entries, so they are dropped first. The cache is not emptied:
// the new stamps expire its answers and the callers' memos, whose pointers must not be followed
// any more.
void StructureStoreTagRangeClass::reset()
{
    slots_.clear();
    entries_.clear(true, 0);
    lastOpened_ = kNotOpen;
    resetStamp_ = changeStamp_ = nextStamp();
}

void StructureStoreTagRangeClass::minimizeMemory()
{
    // The entries are shrunk in place, so slots, cache and memos keep pointing at them and the
    // stamps can stay.
    entries_.minimizeMemory(shrinkEntry);
}
