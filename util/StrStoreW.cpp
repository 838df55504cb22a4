#include "util/StrStoreW.h"

#include "platform/AnsiCodePage.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/U16.h"
#include "util/EOutOfMemoryError.h"
#include "util/StreamReading.h"

#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr uint32_t kDefaultCapacity = 32;
constexpr uint32_t kShortCut = 1024;
constexpr uint32_t kLimitRecord = 100000;
// The largest buffer we ask for, in units; beyond it a request is treated as
// an allocation failure rather than overflowing the arithmetic.
constexpr uint64_t kMaxUnits = (uint64_t(1) << 31) - 1;

uint32_t slackFor(uint32_t length)
{
    if (length <= 100)
        return 64;
    if (length <= 1000)
        return 200;
    if (length <= 10000)
        return 1000;
    if (length <= 100000)
        return 10000;
    return 100000;
}

char16_t *heapUnits(char16_t *old, uint64_t units)
{
    if (units == 0 || units > kMaxUnits)
        return nullptr;
    return static_cast<char16_t *>(std::realloc(old, size_t(units) * sizeof(char16_t)));
}

[[noreturn]] void outOfMemory(const char16_t *site)
{
    throw EOutOfMemoryError(site);
}

const char kEmptyAnsi[1] = {0};

// The text of every string that holds no unit of its own: most strings a run
// makes stay empty or are set once, and a buffer each would cost a heap
// block apiece. Never written: a string writes only into a buffer of
// capacity above 0, and a string showing this text has capacity 0.
const char16_t kSharedEmpty[1] = {0};

char16_t *sharedEmpty()
{
    return const_cast<char16_t *>(kSharedEmpty);
}

// Whether a seekable stream still holds the units a count read from it
// announces. Only counts beyond the record limit are checked: a smaller one
// costs little to allocate, and a file's many short records need no seeks.
bool streamHoldsUnits(FILE *stream, uint32_t count)
{
    if (count <= kLimitRecord)
        return true;
    long long remaining = remainingBytes(stream);
    return remaining < 0 || uint64_t(remaining) >= uint64_t(count) * 2;
}

}

bool StrStoreW::inBuffer(const char16_t *p) const
{
    return buffer_ && p >= buffer_ && p < buffer_ + capacity_;
}

char16_t *StrStoreW::ownedBuffer() const
{
    return capacity_ && !isInline() ? buffer_ : nullptr;
}

void StrStoreW::holdHeap(char16_t *b, unsigned capacity)
{
    if (isInline())
        ansiCopy_ = nullptr;
    buffer_ = b;
    capacity_ = capacity;
}

void StrStoreW::allocateExactly(unsigned capacity, const char16_t *site)
{
    if (capacity <= kInlineUnits) {
        freeAnsiCopy();
        buffer_ = inline_;
        capacity_ = kInlineUnits;
    } else {
        char16_t *b = heapUnits(nullptr, capacity);
        if (!b) {
            length_ = 0;
            capacity_ = 0;
            outOfMemory(site);
        }
        holdHeap(b, capacity);
    }
    length_ = 0;
    buffer_[0] = 0;
}

// Keeps the units (as realloc does). A string without a heap buffer that
// asks for no more than the inline room takes it.
void StrStoreW::reallocateExactly(unsigned capacity, const char16_t *site)
{
    char16_t *old = ownedBuffer();
    if (!old && capacity <= kInlineUnits) {
        if (!isInline()) {
            freeAnsiCopy();
            buffer_ = inline_;
            inline_[0] = 0;
        }
        capacity_ = kInlineUnits;
        return;
    }
    char16_t *b = heapUnits(old, capacity);
    if (!b)
        outOfMemory(site);
    if (isInline())
        std::memcpy(b, inline_, std::min<size_t>(capacity, kInlineUnits) * sizeof(char16_t));
    holdHeap(b, capacity);
}

StrStoreW::StrStoreW(NoAllocation) {}

StrStoreW::StrStoreW(void) : buffer_(sharedEmpty()) {}

StrStoreW::StrStoreW(const char *ansiText) : buffer_(sharedEmpty())
{
    setStringAndStringLength(ansiText, -1);
}

// The operations' names in allocation-failure texts are the system's own
// texts, the parameter types as its messages have always printed them.
StrStoreW::StrStoreW(const char16_t *text)
{
    initFromUnits(text, text ? u16len(text) : 0, 0, u"StrStoreW::StrStoreW(const wchar_t *)");
}

StrStoreW::StrStoreW(const char16_t *text, unsigned flags)
{
    initFromUnits(text, text ? u16len(text) : 0, flags, u"StrStoreW::StrStoreW(const wchar_t *, unsigned)");
}

// A copy of n units; capacity n + 1, at least 32 unless flag bit 0 asks for
// exactly n + 1.
void StrStoreW::initFromUnits(const char16_t *text, uint64_t n, unsigned flags, const char16_t *site)
{
    if (n == 0) {
        buffer_ = sharedEmpty();
        return;
    }
    uint64_t capacity = n + 1;
    if (!(flags & 1) && capacity < kDefaultCapacity)
        capacity = kDefaultCapacity;
    if (capacity > kMaxUnits) {
        length_ = capacity_ = 0;
        outOfMemory(site);
    }
    allocateExactly(unsigned(capacity), site);
    if (n)
        std::memcpy(buffer_, text, size_t(n) * sizeof(char16_t));
    buffer_[n] = 0;
    length_ = uint32_t(n);
}

StrStoreW::StrStoreW(const char16_t *start, const char16_t *end, unsigned flags)
{
    uint64_t n = (start && end && end >= start) ? uint64_t(end - start) + 1 : 0;
    initFromUnits(start, n, flags, u"StrStoreW::StrStoreW(const wchar_t *start, const wchar_t *end, unsigned)");
    // The copy ends at a 0 unit inside the range.
    length_ = uint32_t(u16len(buffer_));
}

StrStoreW::StrStoreW(int, int capacity)
{
    allocateExactly(capacity < 1 ? 1u : unsigned(capacity), u"StrStoreW::StrStoreW(int, int)");
}

StrStoreW::StrStoreW(int value)
{
    allocateExactly(kDefaultCapacity, u"StrStoreW::StrStoreW(int)");
    std::u16string digits = decimalText(value);
    std::memcpy(buffer_, digits.data(), digits.size() * sizeof(char16_t));
    length_ = uint32_t(digits.size());
    buffer_[length_] = 0;
}

StrStoreW::StrStoreW(unsigned value)
{
    allocateExactly(kDefaultCapacity, u"StrStoreW::StrStoreW(unsigned)");
    std::u16string digits = decimalTextUnsigned(value);
    std::memcpy(buffer_, digits.data(), digits.size() * sizeof(char16_t));
    length_ = uint32_t(digits.size());
    buffer_[length_] = 0;
}

StrStoreW::StrStoreW(const StrStoreW &other)
{
    initFromString(other, 0, u"StrStoreW::StrStoreW(const StrStoreW &)");
}

StrStoreW::StrStoreW(const StrStoreW &other, unsigned flags)
{
    initFromString(other, flags, u"StrStoreW::StrStoreW(const StrStoreW &, unsigned)");
}

void StrStoreW::initFromString(const StrStoreW &other, unsigned flags, const char16_t *site)
{
    uint32_t n = other.buffer_ ? other.length_ : 0;
    if (n == 0) {
        buffer_ = sharedEmpty();
        return;
    }
    uint32_t capacity = other.capacity_;
    if ((flags & 1) || uint64_t(n) * 2 < capacity || capacity < n + 1)
        capacity = n + 1;
    allocateExactly(capacity, site);
    if (n)
        std::memcpy(buffer_, other.buffer_, size_t(n) * sizeof(char16_t));
    buffer_[n] = 0;
    length_ = n;
}

StrStoreW::~StrStoreW()
{
    std::free(ownedBuffer());
    freeAnsiCopy();
}

StrStoreW_NoPreAlloc::StrStoreW_NoPreAlloc() : StrStoreW(NoAllocation{}) {}

StrStoreW_NoPreAlloc::~StrStoreW_NoPreAlloc() = default;

StrStoreW &StrStoreW::operator=(const StrStoreW &other)
{
    if (this == &other)
        return *this;
    uint32_t n = other.buffer_ ? other.length_ : 0;
    if (buffer_ && n < capacity_) {
        if (n)
            std::memmove(buffer_, other.buffer_, size_t(n) * sizeof(char16_t));
        buffer_[n] = 0;
        length_ = n;
    } else {
        setStringAndStringLength(other.buffer_, int(n));
    }
    return *this;
}

// The set rule: exact growth, and the cut back to 1024 units for a short text
// on a big buffer (unless the text lies in the buffer itself).
void StrStoreW::setUnits(const char16_t *text, unsigned n, const char16_t *site)
{
    if (uint64_t(n) + 1 > kMaxUnits)
        outOfMemory(site);
    if (n == 0 && capacity_ == 0) {
        buffer_ = sharedEmpty();
        length_ = 0;
        return;
    }
    bool inside = inBuffer(text);
    if (capacity_ < n + 1) {
        if (inside) {
            std::u16string copy(text, n);
            reallocateExactly(n + 1, site);
            std::memcpy(buffer_, copy.data(), size_t(n) * sizeof(char16_t));
        } else {
            reallocateExactly(n + 1, site);
            if (n)
                std::memcpy(buffer_, text, size_t(n) * sizeof(char16_t));
        }
    } else {
        if (capacity_ > kShortCut && n < 127 && !inside)
            unAllocate(n + 1);
        if (n)
            std::memmove(buffer_, text, size_t(n) * sizeof(char16_t));
    }
    buffer_[n] = 0;
    length_ = n;
}

void StrStoreW::setString(const char16_t *text)
{
    if (buffer_ && text == buffer_)
        return;
    if (!text)
        text = u"";
    setUnits(text, unsigned(u16len(text)), u"StrStoreW::setString()");
}

void StrStoreW::setStringAndStringLength(const char16_t *text, int count)
{
    if (buffer_ && text == buffer_ && (count == -1 || unsigned(count) == length_))
        return;
    if (!text) {
        text = u"";
        count = 0;
    }
    unsigned n = count < 0 ? unsigned(u16len(text)) : unsigned(count);
    setUnits(text, n, u"StrStoreW::setStringAndStringLength()");
}

void StrStoreW::setStringAndStringLength(const char *ansiText, int count)
{
    if (!ansiText || !*ansiText || count == 0) {
        setStringAndStringLength(u"", 0);
        return;
    }
    size_t n = count < 0 ? std::strlen(ansiText) : size_t(count);
    std::u16string wide = ansiToWide(std::string_view(ansiText, n));
    setStringAndStringLength(wide.c_str(), int(wide.size()));
}

void StrStoreW::setStringRange(const char16_t *first, const char16_t *last)
{
    // The range may lie in our own text, which emptying would destroy.
    std::u16string copy;
    if (first && last && last >= first && inBuffer(first)) {
        copy.assign(first, size_t(last - first) + 1);
        first = copy.data();
        last = first + copy.size() - 1;
    }
    if (capacity_) {
        buffer_[0] = 0;
        length_ = 0;
    }
    if (!first)
        return;
    // A null last comes before any first.
    if (!last || last < first) {
        unAllocate(1);
        return;
    }
    if (*first == 0)
        return;
    uint64_t n = uint64_t(last - first) + 1;
    if (n + 1 > kMaxUnits)
        outOfMemory(u"StrStoreW::appendString()");
    unAllocate(unsigned(n + 1));
    appendString(first, int(n), true);
}

void StrStoreW::setStringRangeA(const char *first, const char *last)
{
    if (capacity_) {
        buffer_[0] = 0;
        length_ = 0;
    }
    if (!first)
        return;
    if (!last) {
        appendStringA(first, -1);
        return;
    }
    if (last < first) {
        unAllocate(1);
        return;
    }
    uint64_t n = uint64_t(last - first) + 1;
    if (n + 1 > kMaxUnits)
        outOfMemory(u"StrStoreW::appendString()");
    unAllocate(unsigned(n + 1));
    appendStringA(first, int(n));
}

// The growth rule: room for n more units plus the slack of the current length.
void StrStoreW::growFor(uint64_t n, const char16_t *site)
{
    uint64_t needed = uint64_t(length_) + n + 1;
    if (needed > kMaxUnits)
        outOfMemory(site);
    if (needed <= capacity_)
        return;
    // A string built by appending starts with the room it always had.
    if (capacity_ == 0 && needed <= kDefaultCapacity) {
        reallocateExactly(kDefaultCapacity, site);
        return;
    }
    uint64_t grown = needed + slackFor(length_);
    reallocateExactly(unsigned(grown > kMaxUnits ? needed : grown), site);
}

void StrStoreW::appendString(const char16_t *text, int count, bool trim)
{
    if (!text || !*text)
        return;
    if (count < -1)
        return;
    uint64_t n = count == -1 ? u16len(text) : unsigned(count);
    if (count != -1 && trim)
        while (n && text[n - 1] == 0)
            --n;
    if (n == 0)
        return;
    if (n > kMaxUnits)
        outOfMemory(u"StrStoreW::appendString()");
    appendUnits(text, unsigned(n));
}

void StrStoreW::appendUnits(const char16_t *text, unsigned n)
{
    if (!text || n == 0)
        return;
    ptrdiff_t offset = inBuffer(text) ? text - buffer_ : -1;
    growFor(n, u"StrStoreW::appendString()");
    if (offset >= 0)
        text = buffer_ + offset;
    std::memmove(buffer_ + length_, text, size_t(n) * sizeof(char16_t));
    length_ += n;
    buffer_[length_] = 0;
}

void StrStoreW::appendStringA(const char *ansiText, int count)
{
    if (!ansiText)
        return;
    size_t n = count < 0 ? std::strlen(ansiText) : size_t(count);
    if (n == 0)
        return;
    std::u16string wide = ansiToWide(std::string_view(ansiText, n));
    appendString(wide.data(), int(wide.size()));
}

void StrStoreW::appendRepeated(char16_t c, int n)
{
    if (n < 1)
        return;
    growFor(unsigned(n), u"StrStoreW::appendString()");
    for (int i = 0; i < n; ++i)
        buffer_[length_ + unsigned(i)] = c;
    length_ += unsigned(n);
    buffer_[length_] = 0;
}

StrStoreW &StrStoreW::appendExceptionText(const Exception &e)
{
    appendString(e.className());
    appendString(u": ");
    appendString(e.message().c_str(), int(e.message().size()));
    return *this;
}

int StrStoreW::adoptBuffer(char16_t *heapText, unsigned length)
{
    if (!heapText) {
        if (capacity_) {
            buffer_[0] = 0;
            length_ = 0;
        }
        return 1;
    }
    std::free(ownedBuffer());
    holdHeap(heapText, length + 1);
    length_ = length;
    buffer_[length_] = 0;
    return 0;
}

void StrStoreW::setStringLength(unsigned n, char16_t fill)
{
    if (n == 0)
        return;
    if (capacity_ < n) {
        uint32_t oldCapacity = capacity_;
        reallocateExactly(n, u"StrStoreW::setStringLength()");
        // The new units are defined even without a fill.
        std::memset(buffer_ + oldCapacity, 0, size_t(n - oldCapacity) * sizeof(char16_t));
    }
    if (fill) {
        for (unsigned i = 0; i + 1 < n; ++i)
            buffer_[i] = fill;
    } else if (n - 1 > length_) {
        std::memset(buffer_ + length_, 0, size_t(n - 1 - length_) * sizeof(char16_t));
    }
    length_ = n - 1;
    buffer_[length_] = 0;
}

void StrStoreW::resetWithLength(unsigned n)
{
    if (capacity_ < n) {
        char16_t *b = heapUnits(ownedBuffer(), n);
        if (!b) {
            std::free(ownedBuffer());
            holdHeap(nullptr, 0);
            length_ = 0;
            outOfMemory(u"StrStoreW::resetWithLength()");
        }
        holdHeap(b, n);
    }
    if (capacity_)
        buffer_[0] = 0;
    length_ = 0;
}

void StrStoreW::unAllocate(unsigned n)
{
    if (!(capacity_ > kShortCut && n < 128))
        return;
    char16_t *b = heapUnits(ownedBuffer(), kShortCut);
    if (!b) {
        std::free(ownedBuffer());
        holdHeap(nullptr, 0);
        length_ = 0;
        outOfMemory(u"StrStoreW::unAllocate()");
    }
    buffer_ = b;
    capacity_ = kShortCut;
    buffer_[0] = 0;
    length_ = 0;
}

void StrStoreW::minimizeMemory()
{
    if (ownedBuffer()) {
        // A failed shrink keeps the old, larger buffer.
        char16_t *b = heapUnits(ownedBuffer(), uint64_t(length_) + 1);
        if (b) {
            buffer_ = b;
            capacity_ = length_ + 1;
        }
    }
    freeAnsiCopy();
}

// The byte copy's length is kept in front of its bytes: only a few strings
// ever make one, and every string would carry the field.
void StrStoreW::freeAnsiCopy()
{
    if (isInline())
        return;
    if (ansiCopy_)
        delete[] (ansiCopy_ - sizeof(uint32_t));
    ansiCopy_ = nullptr;
}

const char *StrStoreW::getStringA()
{
    if (length_ == 0 || !buffer_)
        return kEmptyAnsi;
    // The byte copy takes the inline room: the text goes to the heap first.
    if (isInline()) {
        char16_t *b = heapUnits(nullptr, kInlineUnits);
        if (!b)
            throw EOutOfMemoryError(u"StrStoreW::getStringA(): can't allocate memory");
        std::memcpy(b, inline_, sizeof inline_);
        holdHeap(b, kInlineUnits);
    }
    std::string bytes = wideToAnsi(std::u16string_view(buffer_, length_));
    if (ansiCopy_) {
        uint32_t keptLength;
        std::memcpy(&keptLength, ansiCopy_ - sizeof(uint32_t), sizeof(uint32_t));
        if (keptLength == bytes.size() && std::memcmp(ansiCopy_, bytes.data(), bytes.size()) == 0)
            return ansiCopy_;
    }
    char *block = new (std::nothrow) char[sizeof(uint32_t) + bytes.size() + 1];
    if (!block)
        throw EOutOfMemoryError(u"StrStoreW::getStringA(): can't allocate memory");
    const uint32_t length = uint32_t(bytes.size());
    std::memcpy(block, &length, sizeof(uint32_t));
    char *fresh = block + sizeof(uint32_t);
    std::memcpy(fresh, bytes.data(), bytes.size());
    fresh[bytes.size()] = 0;
    freeAnsiCopy();
    ansiCopy_ = fresh;
    return ansiCopy_;
}

bool StrStoreW::LoadString2(FILE *stream, bool limit, bool versioned)
{
    if (!stream)
        return false;
    int32_t kind = 2;
    if (versioned && !readInt32LE(stream, kind))
        return false;
    if (kind == 1) {
        int32_t count;
        if (!readInt32LE(stream, count) || count < 0 || (limit && count > int32_t(kLimitRecord)))
            return false;
        if (capacity_) {
            buffer_[0] = 0;
            length_ = 0;
        }
        if (count == 0) {
            if (!buffer_)
                allocateExactly(1, u"StrStoreW::LoadString2(): string is NULL");
            return true;
        }
        // Read in slices, so that memory follows the bytes the stream really
        // holds rather than the count it announces.
        std::string bytes;
        while (bytes.size() < size_t(count)) {
            size_t want = std::min<size_t>(size_t(count) - bytes.size(), 65536);
            size_t had = bytes.size();
            bytes.resize(had + want);
            if (std::fread(bytes.data() + had, 1, want, stream) != want)
                return false;
        }
        setStringAndStringLength(bytes.data(), count);
        return true;
    }
    if (kind != 2)
        return false;
    int32_t rawCount;
    if (!readInt32LE(stream, rawCount))
        return false;
    uint32_t count = uint32_t(rawCount);
    if (limit && count > kLimitRecord)
        return false;
    if (!streamHoldsUnits(stream, count)) {
        if (capacity_) {
            buffer_[0] = 0;
            length_ = 0;
        }
        return false;
    }
    if (uint64_t(count) + 1 > kMaxUnits) {
        std::free(ownedBuffer());
        holdHeap(nullptr, 0);
        length_ = 0;
        outOfMemory(u"StrStoreW::LoadString2(): string is NULL");
    }
    if (capacity_ < count + 1) {
        char16_t *b = heapUnits(ownedBuffer(), uint64_t(count) + 1);
        if (!b) {
            std::free(ownedBuffer());
            holdHeap(nullptr, 0);
            length_ = 0;
            outOfMemory(u"StrStoreW::LoadString2(): string is NULL");
        }
        holdHeap(b, count + 1);
    }
    if (count == 0) {
        buffer_[0] = 0;
        length_ = 0;
        return true;
    }
    static_assert(sizeof(char16_t) == 2);
    size_t got = 0;
    unsigned char chunk[8192];
    while (got < count) {
        size_t want = std::min<size_t>(sizeof chunk / 2, count - got);
        size_t r = std::fread(chunk, 2, want, stream);
        for (size_t i = 0; i < r; ++i)
            buffer_[got + i] = char16_t(chunk[2 * i] | (chunk[2 * i + 1] << 8));
        got += r;
        if (r < want)
            break;
    }
    if (got < count) {
        buffer_[0] = 0;
        length_ = 0;
        return false;
    }
    length_ = count;
    buffer_[length_] = 0;
    return true;
}
