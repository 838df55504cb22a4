/*
 * Manages the records of one tag as a growing array whose slots are reused from tag to tag.
 * record() hands out the stored record or has createNewTagDis() fill the gap, while the searches
 * stop at recordCount, which can be lower than the number of slots. Each record carries a borrowed
 * pointer to the owner engine, so a change of owner has to reach the stored records too.
 */
#include "engine/model/TagDisArrayW.h"

#include "engine/model/TagDisEngineW.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/EOutOfMemoryError.h"

#include <memory>
#include <new>

namespace {

// Document-type flag of an XHTML document.
constexpr int kXhtml = 0x20;

// A string object may hold a null pointer, which is replaced by an empty text before the
// comparison.
bool equalsNoCase(const StrStoreW &a, const char16_t *b, size_t length)
{
    return compareIgnoreCaseCountedW(a.getString() ? a.getString() : u"", a.getStringLength(), b, length) == 0;
}

}

bool deleteTagDis(void *item)
{
    delete static_cast<TagDisClassW *>(item);
    return true;
}

TagDisArrayW::TagDisArrayW() : PointerArrayManagerW(deleteTagDis) {}

TagDisArrayW::~TagDisArrayW() = default;

TagDisClassW *TagDisArrayW::createNewTagDis(int index)
{
    if (index < 0)
        return nullptr;
    std::unique_ptr<TagDisClassW> made(new (std::nothrow) TagDisClassW(owner_));
    if (!made)
        throw EOutOfMemoryError(u"TagDisArrayW::createNewTagDis()");
    if (unsigned(index) < getCount()) {
        // The index already has a slot, so the new record takes its place there.
        setPointer(made.get(), unsigned(index), true, false, 1);
    } else {
        // Pads with null slots up to the index: with 2 slots and index 5, slots 2 to 4 become null
        // and the record lands in 5.
        while (getCount() < unsigned(index))
            push(nullptr);
        push(made.get());
    }
    // The unique_ptr lets go only after the record is stored, so an exception while the array
    // grows still frees it. lastMade_ merely borrows the record.
    lastMade_ = made.release();
    return lastMade_;
}

TagDisClassW *TagDisArrayW::storedRecord(int index) const
{
    return index >= 0 ? static_cast<TagDisClassW *>(getPointer(unsigned(index))) : nullptr;
}

TagDisClassW *TagDisArrayW::record(int index)
{
    if (index < 0)
        return nullptr;
    if (unsigned(index) < getCount() && getPointer(unsigned(index)))
        return storedRecord(index);
    return createNewTagDis(index);
}

// The bound is recordCount and not the slot count, so records left over from a longer tag are
// never matched. A negative start means 0.
int TagDisArrayW::findTagDisByName(const char16_t *name, int start) const
{
    if (!name)
        return -1;
    const size_t length = u16len(name);
    for (int i = start < 0 ? 0 : start; i < recordCount; ++i) {
        const TagDisClassW *r = storedRecord(i);
        if (r && r->getStringLength() == length && equalsNoCase(*r, name, length))
            return i;
    }
    return -1;
}

int findStringNoCase(const TagDisArrayW &tags, const char16_t *text, int start)
{
    return tags.findTagDisByName(text, start);
}

// For an attribute named checked, an empty value or CHECKED gives true and yes gives false. With
// no value at all the answer depends on the owner's document type; without an owner it is true.
bool TagDisArrayW::isBooleanAttributeForm(int index) const
{
    const TagDisClassW *r = index < recordCount ? storedRecord(index) : nullptr;
    if (!r)
        return false;
    if (!r->hasValue)
        return !(owner_ && (owner_->docTypeFlags() & kXhtml));
    const StrStoreW &value = r->getValueText();
    return value.getStringLength() == 0 || equalsNoCase(value, r->getString() ? r->getString() : u"",
                                                        r->getStringLength());
}

void TagDisArrayW::resetForDocument(TagDisEngineW *owner)
{
    recordCount = 0;
    flags = 0;
    scratch1.reset(1);
    scratch2.reset(1);
    styleGroup = nullptr;
    owner_ = owner;
    // The records themselves survive for reuse, so their owner pointers must be moved to the new
    // engine here.
    for (unsigned i = 0; i < getCount(); ++i)
        if (TagDisClassW *r = storedRecord(int(i)))
            r->owner_ = owner;
}
