/*
 * Keeps one entry per distinct tag name in collation order, with a stack of the component indexes
 * still open under that name and running counts. Pushing and popping move the stack, and
 * findOpenComponent reads its top. Lookups try a cache of exact spellings first and fall back on a
 * binary search of the list. The cache holds bare pointers to the list's entries, so both must be
 * emptied together.
 */
#include "engine/validator/StructureStoreTagRangeClass.h"

#include "platform/TextCase.h"

#include <memory>

namespace {

void shrinkEntry(void *item)
{
    auto *entry = static_cast<StructureStoreTagRangeDataClass *>(item);
    entry->name.minimizeMemory();
    entry->open.minimizeMemory();
}

int collate(const StructureStoreTagRangeDataClass &entry, const char16_t *name, size_t length)
{
    return collateNamesW(entry.name.getString(), entry.name.getStringLength(), name, length);
}

}

StructureStoreTagRangeClass::StructureStoreTagRangeClass() : entries_(deleteObject<StructureStoreTagRangeDataClass>)
{
}

StructureStoreTagRangeClass::~StructureStoreTagRangeClass() = default;

// Returns the match, or the place where the name must be inserted to keep the order. With a, p,
// table and the name div, mid 1 (p) lowers high to 1, mid 0 (a) raises low to 1, and the answer is
// 1 with found false.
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

StructureStoreTagRangeDataClass *StructureStoreTagRangeClass::bySpelling(const char16_t *name, size_t length) const
{
    auto known = spellings_.find(std::u16string_view(name, length));
    return known == spellings_.end() ? nullptr : known->second;
}

void StructureStoreTagRangeClass::noteSpelling(const char16_t *name, size_t length,
                                               StructureStoreTagRangeDataClass *entry) const
{
    spellings_.emplace(std::u16string(name, length), entry);
}

// Only hits are cached. A miss must stay uncached, since a later push may create the entry.
StructureStoreTagRangeDataClass *StructureStoreTagRangeClass::findEntry(const char16_t *name, size_t length) const
{
    if (!name)
        return nullptr;
    if (StructureStoreTagRangeDataClass *known = bySpelling(name, length))
        return known;
    bool found = false;
    int at = positionOf(name, length, &found);
    if (!found)
        return nullptr;
    auto *entry = static_cast<StructureStoreTagRangeDataClass *>(entries_.getPointer(unsigned(at)));
    noteSpelling(name, length, entry);
    return entry;
}

const StructureStoreTagRangeDataClass *StructureStoreTagRangeClass::entryAt(int index) const
{
    if (index < 0 || unsigned(index) >= entries_.getCount())
        return nullptr;
    return static_cast<const StructureStoreTagRangeDataClass *>(entries_.getPointer(unsigned(index)));
}

int StructureStoreTagRangeClass::pushTagRange(const char16_t *name, size_t length, int component, unsigned options)
{
    if (!name)
        name = u"";
    StructureStoreTagRangeDataClass *entry = bySpelling(name, length);
    bool found = entry != nullptr;
    int at = 0;
    // An empty element answers its entry's position.
    if (!entry || (options & kEmptyElement))
        at = positionOf(name, length, &found);
    if (!entry) {
        if (found) {
            entry = static_cast<StructureStoreTagRangeDataClass *>(entries_.getPointer(unsigned(at)));
        } else {
            auto made = std::make_unique<StructureStoreTagRangeDataClass>();
            made->name.setStringAndStringLength(name, int(length));
            entry = made.get();
            // The list takes ownership here; release comes after, so an exception from the
            // insertion still frees the entry.
            entries_.insertAt(entry, unsigned(at));
            made.release();
        }
        noteSpelling(name, length, entry);
    }
    // An empty element never goes on the open stack, as no end tag will pop it, but it still
    // counts in total.
    if (!(options & kEmptyElement)) {
        entry->open.addInt(component);
        ++entry->opened;
    }
    if (component >= 0)
        ++entry->total;
    lastOpened_ = component;
    // A new name or an empty element answers the entry's list position, a known name its
    // component. A first p stored at position 1 answers 1; a second p with component 20 answers
    // 20.
    return !found || (options & kEmptyElement) ? at : component;
}

int StructureStoreTagRangeClass::popTagRange(const char16_t *name, size_t length)
{
    StructureStoreTagRangeDataClass *entry = findEntry(name, length);
    if (entry) {
        // An end tag with nothing open still counts as closed; the guard keeps the unsigned count
        // - 1 from wrapping.
        if (entry->open.getCount())
            entry->open.removeAt(entry->open.getCount() - 1);
        ++entry->closed;
    }
    return 1;
}

int StructureStoreTagRangeClass::findOpenComponent(const StructureStoreTagRangeDataClass &entry, unsigned flags) const
{
    const unsigned n = entry.open.getCount();
    if (n == 0)
        return kNotOpen;
    const int top = entry.open[n - 1];
    // Without kIncludeLast the tag pushed last does not find itself. With 12 and 20 open and 20
    // pushed last, the answer is 12; with 20 alone it is kNotOpen.
    if (!(flags & kIncludeLast) && top == lastOpened_)
        return n >= 2 ? entry.open[n - 2] : kNotOpen;
    return top;
}

int StructureStoreTagRangeClass::findOpenComponent(const char16_t *name, size_t length, unsigned flags) const
{
    if (const StructureStoreTagRangeDataClass *entry = findEntry(name, length))
        return findOpenComponent(*entry, flags);
    // A body that the document never wrote may still be implied around it.
    if ((flags & kBodyMayBeImplied) == kBodyMayBeImplied && name &&
        compareIgnoreCaseCountedW(name, length, u"body", 4) == 0)
        return -1;
    return kNotOpen;
}

void StructureStoreTagRangeClass::reset()
{
    // Goes with the entries, or its pointers would outlive them.
    spellings_.clear();
    entries_.clear(true, 0);
    lastOpened_ = kNotOpen;
}

void StructureStoreTagRangeClass::minimizeMemory()
{
    entries_.minimizeMemory(shrinkEntry);
}
