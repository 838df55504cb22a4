/*
 * Keeps 32-bit values in one malloc block with a count and a capacity. Growth of an existing array
 * goes through growTo, which raises before any member changes, and through reallocElements, which
 * turns down a size of 0 or beyond the limit. Callers that want order pass the same compare to
 * each adding, searching and removing call, since the array does not remember one;
 * findSortedPosition serves all three. The buffer shrinks only in minimizeMemory, so removals
 * leave it in place. readFromFile replaces the contents with a stored list, a chunk at a time.
 */
#include "util/IntStoreW.h"

#include "platform/Exception.h"
#include "util/EOutOfMemoryError.h"
#include "util/StreamReading.h"

#include <bit>
#include <cstdlib>
#include <cstring>

namespace {

// The most elements we ask for; beyond it a request fails like an allocation.
constexpr uint64_t kMaxElements = uint64_t(1) << 28;
static_assert(sizeof(int) == 4, "stored lists hold 32-bit values");

// Values read from a stream per step, so that memory follows the data read.
constexpr uint32_t kReadChunk = 4096;

// A size of 0 is refused because realloc may then free the block. On a null answer the old block
// is untouched and still the caller's.
int *reallocElements(int *old, uint64_t n)
{
    if (n == 0 || n > kMaxElements)
        return nullptr;
    return static_cast<int *>(std::realloc(old, size_t(n) * sizeof(int)));
}

}

IntStoreW::IntStoreW() = default;

IntStoreW::IntStoreW(int count, int value)
{
    if (count > 0)
        resizeFill(unsigned(count), value);
}

IntStoreW::IntStoreW(const IntStoreW &other)
{
    if (other.count_ == 0)
        return;
    elements_ = reallocElements(nullptr, other.count_);
    if (!elements_)
        throw EOutOfMemoryError(u"IntStoreW::IntStoreW(const IntStoreW &)");
    std::memcpy(elements_, other.elements_, size_t(other.count_) * sizeof(int));
    count_ = capacity_ = other.count_;
}

IntStoreW::~IntStoreW()
{
    std::free(elements_);
}

IntStoreW &IntStoreW::operator=(const IntStoreW &other)
{
    if (this == &other)
        return *this;
    // Grow before taking the count, so that a failed growth leaves us whole.
    jxrealloc(other.capacity_);
    count_ = other.count_;
    // An empty source may have no buffer, and memcpy must not be given a null pointer.
    if (count_)
        std::memcpy(elements_, other.elements_, size_t(count_) * sizeof(int));
    return *this;
}

int &IntStoreW::operator[](unsigned index)
{
    if (index >= count_)
        throw Exception(u"int &IntStoreW::operator[]: bad index");
    return elements_[index];
}

const int &IntStoreW::operator[](unsigned index) const
{
    if (index >= count_)
        throw Exception(u"int &IntStoreW::operator[]: bad index");
    return elements_[index];
}

void IntStoreW::jxrealloc(unsigned n)
{
    growTo(n);
}

void IntStoreW::growTo(uint64_t n)
{
    if (n <= capacity_)
        return;
    // Rounds the missing room up to a multiple of 3: a capacity of 3 asked for 4 grows to 6, asked
    // for 8 to 9. The sum is made in 64 bits, so a huge request reaches the limit test instead of
    // wrapping.
    uint64_t capacity = capacity_ + (n - capacity_ + 2) / 3 * 3;
    int *elements = reallocElements(elements_, capacity);
    if (!elements)
        throw Exception(u"IntStoreW::jxrealloc(): can't allocate memory");
    elements_ = elements;
    capacity_ = uint32_t(capacity);
}

void IntStoreW::resizeFill(unsigned n, int value)
{
    jxrealloc(n);
    for (uint32_t i = count_; i < n; ++i)
        elements_[i] = value;
    if (n > count_)
        count_ = n;
}

void IntStoreW::addInt(int value, Compare compare)
{
    // The room comes first, so that the place at the count exists when the tail moves up. With a
    // compare the value goes in front of the equal element the search meets.
    growTo(uint64_t(count_) + 1);
    uint32_t position = (compare && count_) ? findSortedPosition(value, compare) : count_;
    std::memmove(elements_ + position + 1, elements_ + position, size_t(count_ - position) * sizeof(int));
    elements_[position] = value;
    ++count_;
}

void IntStoreW::removeSlot(uint32_t index)
{
    std::memmove(elements_ + index, elements_ + index + 1, size_t(count_ - 1 - index) * sizeof(int));
    --count_;
}

bool IntStoreW::removeInt(int value)
{
    uint32_t i = indexOf(value);
    if (i >= count_)
        return false;
    removeSlot(i);
    return true;
}

bool IntStoreW::removeIntSorted(int value, Compare compare)
{
    if (!compare)
        return removeInt(value);
    if (count_ == 0)
        return false;
    uint32_t i = findSortedPosition(value, compare);
    // An absent value gets the place where it would be inserted, so the element there must be
    // checked. A compare that ranks different values as equal can stop at such a neighbour, and
    // the answer is then false.
    if (i >= count_ || elements_[i] != value)
        return false;
    removeSlot(i);
    return true;
}

bool IntStoreW::removeAt(unsigned index)
{
    if (index >= count_)
        return false;
    removeSlot(index);
    return true;
}

int IntStoreW::removeAll(int value)
{
    uint32_t kept = 0;
    // Keeps the order in one pass: 5, 2, 5, 7 without 5 becomes 2, 7 and answers 2.
    for (uint32_t i = 0; i < count_; ++i)
        if (elements_[i] != value)
            elements_[kept++] = elements_[i];
    int removed = int(count_ - kept);
    count_ = kept;
    return removed;
}

bool IntStoreW::contains(int value, Compare compare) const
{
    if (!compare)
        return indexOf(value) < count_;
    uint32_t i = findSortedPosition(value, compare);
    return i < count_ && elements_[i] == value;
}

int IntStoreW::findInt(const int *array, int length, int value)
{
    if (!array)
        return -1;
    for (int i = 0; i < length; ++i)
        if (array[i] == value)
            return i;
    return -1;
}

unsigned IntStoreW::indexOf(int value) const
{
    for (uint32_t i = 0; i < count_; ++i)
        if (elements_[i] == value)
            return i;
    return count_;
}

unsigned IntStoreW::findSortedPosition(int value, Compare compare) const
{
    if (!compare || count_ == 0)
        return count_;
    // Binary search for the value or its place. In 10, 20, 30, 40 the value 25 probes 20, 30 and
    // 20 again, where the middle no longer moves, and answers 2, the index of 30. The array must
    // be sorted by the same compare; a value beyond the last element answers the count.
    uint32_t low = 0, high = count_ - 1, probe = high / 2;
    for (;;) {
        int c = compare(value, elements_[probe]);
        uint32_t next;
        if (c < 0) {
            if (probe == 0)
                return 0;
            next = (probe + low - 1) / 2;
            if (next == probe)
                return probe;
            high = probe - 1;
        } else if (c == 0) {
            return probe;
        } else {
            if (probe == count_ - 1)
                return count_;
            low = probe + 1;
            next = (low + high) / 2;
            if (next == probe)
                return low;
        }
        probe = next;
    }
}

void IntStoreW::minimizeMemory()
{
    if (count_ >= capacity_)
        return;
    // reallocElements refuses 0 elements, so an empty array frees its buffer here.
    if (count_ == 0) {
        std::free(elements_);
        elements_ = nullptr;
        capacity_ = 0;
        return;
    }
    int *elements = reallocElements(elements_, count_);
    // A failed reallocation keeps the old buffer and its elements.
    if (!elements)
        throw EOutOfMemoryError(u"IntStoreW::minimizeMemory()");
    elements_ = elements;
    capacity_ = count_;
}

bool IntStoreW::readFromFile(FILE *stream)
{
    int32_t marker, announced;
    if (!stream || !readInt32LE(stream, marker) || marker != 1)
        return false;
    if (!readInt32LE(stream, announced))
        return false;
    // A wrong marker or a cut header leaves the old values; from here on a failure leaves the
    // array empty.
    count_ = 0;
    if (announced == 0)
        return true;
    // The count comes from a file: refuse one the stream cannot hold before
    // allocating anything for it. Up to one chunk the reading below never
    // allocates more than the chunk, so only longer lists cost the seeks of
    // asking the stream (a configuration file holds thousands of short ones).
    if (announced < 0)
        return false;
    if (uint32_t(announced) > kReadChunk) {
        long long remaining = remainingBytes(stream);
        if (remaining >= 0 && uint64_t(announced) * 4 > uint64_t(remaining))
            return false;
    }
    uint32_t wanted = uint32_t(announced);
    while (count_ < wanted) {
        // 10000 values come in steps of 4096, 4096 and 1808, so a count that the stream does not
        // honour costs about one step's room too much.
        uint32_t chunk = wanted - count_ < kReadChunk ? wanted - count_ : kReadChunk;
        growTo(uint64_t(count_) + chunk);
        // The stored values are little-endian, as this host's are: read in
        // place and turn only on a host that differs.
        int *values = elements_ + count_;
        if (fread_unlocked(values, sizeof(int), chunk, stream) != chunk) {
            count_ = 0;
            return false;
        }
        if constexpr (std::endian::native != std::endian::little)
            for (uint32_t i = 0; i < chunk; ++i)
                values[i] = int(fromLittleEndian(uint32_t(values[i])));
        count_ += chunk;
    }
    return true;
}

bool IntStoreW::allEqual() const
{
    if (!count_)
        return false;
    for (uint32_t i = 1; i < count_; ++i)
        if (elements_[i] != elements_[0])
            return false;
    return true;
}
