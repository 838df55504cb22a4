/*
 * Keeps a symbol's indexed values and finds the first index holding a given text. The setters
 * check the index, then either change the value already in the slot or take a new one from the
 * symbol's pool and hand it to storeOwnValue. The pool owns the values and the slot array only
 * points into it, so slots must be emptied before the pool is. Searches go through two hash tables
 * built on demand, and every value change made here is reported to noteValueSet so that they stay
 * true.
 */
#include "engine/model/SymbolValueClassW.h"

#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/EOutOfMemoryError.h"
#include "util/TextTests.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// A value lives in its symbol's pool: leaving its slot frees nothing.
bool leaveValue(void *)
{
    return true;
}

void shrinkValue(void *item)
{
    static_cast<SymbolValueClassDataW *>(item)->minimizeMemory();
}

}

SymbolValueClassDataW::~SymbolValueClassDataW()
{
    freeUnits();
}

// Copies only what the kind makes readable. An integer's decimal text is not carried over, since
// getText builds it again when asked.
SymbolValueClassDataW &SymbolValueClassDataW::operator=(const SymbolValueClassDataW &other)
{
    if (this == &other)
        return *this;
    kind = other.kind;
    if (kind == KindInteger)
        integer = other.integer;
    else if (kind == KindText)
        setUnits(other.units(), other.length_);
    return *this;
}

SymbolValueClassDataW *SymbolValueClassDataW::clone(const SymbolValueClassDataW *value)
{
    if (!value)
        return nullptr;
    auto copy = std::make_unique<SymbolValueClassDataW>();
    *copy = *value;
    return copy.release();
}

// The length tells which union member is live, so it must be tested before it is reset. Afterwards
// the value holds an empty inline text.
void SymbolValueClassDataW::freeUnits()
{
    if (!unitsInline())
        std::free(heap_);
    inline_[0] = 0;
    length_ = 0;
}

// A text of 3 units still fits inline with its terminator, while one of 4 takes a block of 5
// units.
void SymbolValueClassDataW::setUnits(const char16_t *text, unsigned length)
{
    if (length < kInlineUnits) {
        // The text may lie in the very units about to be freed, so it goes through a local copy
        // first. The zero fill also supplies the terminator.
        char16_t kept[kInlineUnits] = {};
        std::memcpy(kept, text, size_t(length) * sizeof(char16_t));
        freeUnits();
        std::memcpy(inline_, kept, sizeof kept);
        length_ = length;
        return;
    }
    auto *block = static_cast<char16_t *>(std::malloc((size_t(length) + 1) * sizeof(char16_t)));
    // Thrown before the old units are freed, so a failed allocation leaves the value as it was.
    if (!block)
        throw EOutOfMemoryError(u"SymbolValueClassDataW::setText()");
    std::memcpy(block, text, size_t(length) * sizeof(char16_t));
    block[length] = 0;
    freeUnits();
    heap_ = block;
    length_ = length;
}

const char16_t *SymbolValueClassDataW::getText()
{
    if (kind != KindInteger)
        return nullptr;
    // Written anew at each call, because setInteger leaves the former units in place. The returned
    // pointer holds only until the units are next replaced.
    std::u16string digits = decimalText(integer);
    setUnits(digits.data(), unsigned(digits.size()));
    return units();
}

const char16_t *SymbolValueClassDataW::readableText()
{
    if (kind == KindText)
        return units();
    return getText();
}

int32_t SymbolValueClassDataW::asInteger() const
{
    if (kind == KindInteger)
        return integer;
    if (kind == KindText)
        return skipSpaceReadInt(units());
    return 0;
}

// A negative count means the text is zero-terminated and gets measured. Null gives an empty text,
// which is still a text value and not KindNone.
void SymbolValueClassDataW::setText(const char16_t *value, int count)
{
    if (!value)
        setUnits(u"", 0);
    else
        setUnits(value, count < 0 ? unsigned(u16len(value)) : unsigned(count));
    kind = KindText;
}

void SymbolValueClassDataW::setInteger(int32_t value)
{
    integer = value;
    kind = KindInteger;
}

// The units are always exactly their size.
void SymbolValueClassDataW::minimizeMemory() {}

SymbolValueClassDataW *SymbolValueClassW::ValuePool::make()
{
    // Chunks hold 8, 16, 32 values and so on up to 1024, so the ninth value opens the second
    // chunk. Growing the vector moves only the chunk pointers, so slots pointing at values stay
    // valid.
    if (chunks_.empty() || used_ == chunkSize_) {
        chunkSize_ = chunks_.empty() ? kFirstChunk : std::min(chunkSize_ * 2, kLargestChunk);
        chunks_.push_back(std::make_unique<SymbolValueClassDataW[]>(chunkSize_));
        used_ = 0;
    }
    return &chunks_.back()[used_++];
}

void SymbolValueClassW::ValuePool::clear()
{
    chunks_.clear();
    used_ = 0;
    chunkSize_ = 0;
}

// The pool is declared before the slot array and therefore destroyed after it, so the slots never
// outlive the values they point to.
SymbolValueClassW::SymbolValueClassW(const char16_t *name, bool keep)
    : name_(name, 1u), values_(leaveValue), keep_(keep)
{
}

// Walks the slots and skips holes, so each value keeps its index. The count and the search tables
// are left to the caller.
void SymbolValueClassW::copyValuesFrom(const SymbolValueClassW &other)
{
    values_.clear(true, 0);
    pool_.clear();
    for (unsigned i = 0; i < other.values_.getCapacity(); ++i)
        if (const auto *value = static_cast<const SymbolValueClassDataW *>(other.values_.getPointer(i))) {
            SymbolValueClassDataW *copy = pool_.make();
            *copy = *value;
            values_.setPointer(copy, i, true, true, 0);
        }
}

SymbolValueClassW *SymbolValueClassW::clone(const SymbolValueClassW *symbol)
{
    if (!symbol)
        return nullptr;
    auto copy = std::make_unique<SymbolValueClassW>(symbol->name_.getString(), symbol->keep_);
    copy->copyValuesFrom(*symbol);
    copy->valueCount_ = symbol->valueCount_;
    copy->list_ = symbol->list_;
    return copy.release();
}

void SymbolValueClassW::assignFrom(const SymbolValueClassW &other)
{
    // Without this test copyValuesFrom would empty the very values it is about to copy.
    if (this == &other)
        return;
    name_.setStringAndStringLength(other.name_.getString(), int(other.name_.getStringLength()));
    copyValuesFrom(other);
    valueCount_ = other.valueCount_;
    keep_ = other.keep_;
    list_ = other.list_;
    // Both tables describe the former values; the next search builds them again.
    exactIndex_.reset();
    foldedIndex_.reset();
}

SymbolValueClassDataW *SymbolValueClassW::getValue(int index) const
{
    if (index < 0 || unsigned(index) >= values_.getCapacity())
        return nullptr;
    return static_cast<SymbolValueClassDataW *>(values_.getPointer(unsigned(index)));
}

bool SymbolValueClassW::setText(const char16_t *text, int count, int index)
{
    // Checked before the pool is asked, because a place taken there for a rejected index would
    // stay used.
    if (index < 0 || index > kMaxValueIndex)
        return false;
    if (SymbolValueClassDataW *value = getValue(index)) {
        value->setText(text, count);
        noteValueSet(index, false);
        return true;
    }
    SymbolValueClassDataW *value = pool_.make();
    value->setText(text, count);
    return storeOwnValue(value, index);
}

bool SymbolValueClassW::setStringValue(const char16_t *text, int index)
{
    return setText(text, -1, index);
}

bool SymbolValueClassW::setStringValue(const StrStoreW &text, int index)
{
    return setText(text.getString(), int(text.getStringLength()), index);
}

bool SymbolValueClassW::setIntValue(int32_t integer, int index)
{
    if (index < 0 || index > kMaxValueIndex)
        return false;
    if (SymbolValueClassDataW *value = getValue(index)) {
        value->setInteger(integer);
        noteValueSet(index, false);
        return true;
    }
    SymbolValueClassDataW *value = pool_.make();
    value->setInteger(integer);
    return storeOwnValue(value, index);
}

bool SymbolValueClassW::storeValue(SymbolValueClassDataW *value, int index)
{
    // Takes ownership first, so that the handed value is destroyed on every way out.
    std::unique_ptr<SymbolValueClassDataW> owned(value);
    if (index < 0 || index > kMaxValueIndex)
        return false;
    SymbolValueClassDataW *own = pool_.make();
    *own = *owned;
    return storeOwnValue(own, index);
}

bool SymbolValueClassW::storeOwnValue(SymbolValueClassDataW *value, int index)
{
    if (index < 0 || index > kMaxValueIndex)
        return false;
    // Must be worked out before the count grows. With a count of 3, storing at index 5 is an
    // append: the count becomes 6, and 3 and 4 stay holes.
    const bool appended = index >= valueCount_;
    if (!values_.setPointer(value, unsigned(index), true, true, 0))
        return false;
    if (valueCount_ < index + 1)
        valueCount_ = index + 1;
    noteValueSet(index, appended);
    return true;
}

void SymbolValueClassW::noteValueSet(int index, bool appended)
{
    if (!exactIndex_ && !foldedIndex_)
        return;
    // An appended value has a higher index than all indexed ones, so adding it cannot disturb a
    // first match. Replacing a value or filling a hole could, and so drops both tables, as does a
    // value without text.
    const char16_t *text = appended ? getValue(index)->readableText() : nullptr;
    if (!text) {
        exactIndex_.reset();
        foldedIndex_.reset();
        return;
    }
    if (exactIndex_)
        exactIndex_->emplace(text, index);
    if (foldedIndex_)
        foldedIndex_->emplace(foldedCopyW(text), index);
}

// Builds the table on the first search, in rising index order. With the values "A", "b", "a",
// looking for "a" gives 2 exactly and 0 when folded. Integers get their decimal text written into
// them on the way, even though the method is const.
int SymbolValueClassW::findIndexed(std::unique_ptr<ValueIndex> &index, const char16_t *text, bool folded) const
{
    if (!text)
        return -1;
    auto key = [folded](const char16_t *t) { return folded ? foldedCopyW(t) : std::u16string(t); };
    if (!index) {
        auto built = std::make_unique<ValueIndex>();
        for (int i = 0; i < valueCount_; ++i)
            if (SymbolValueClassDataW *value = getValue(i))
                if (const char16_t *t = value->readableText())
                    built->emplace(key(t), i);
        index = std::move(built);
    }
    auto found = index->find(key(text));
    return found == index->end() ? -1 : found->second;
}

int SymbolValueClassW::findExactValue(const char16_t *text) const
{
    return findIndexed(exactIndex_, text, false);
}

int SymbolValueClassW::findFoldedValue(const char16_t *text) const
{
    return findIndexed(foldedIndex_, text, true);
}

void SymbolValueClassW::minimizeMemory()
{
    name_.minimizeMemory();
    values_.minimizeMemory(shrinkValue);
}

// A page's programs keep tens of thousands of values.
static_assert(sizeof(SymbolValueClassDataW) <= 24);
