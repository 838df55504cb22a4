/*
 * Keeps named symbols in 26 sorted lists and answers most lookups through a cache of symbol
 * pointers in front of them. A read hashes the name, checks the cache slot and falls back to a
 * search of one list; the text and integer setters share setValue(), which updates the symbol it
 * finds or inserts a new one in order. The lists own the symbols while the cache only borrows
 * them, so a symbol has to leave the cache before it is deleted. Handles encode a list position
 * and bypass the cache. Even value reads write the cache fields, so concurrent readers need
 * outside locking.
 */
#include "engine/model/SymbolValueStoreW.h"

#include "platform/Exception.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/EOutOfMemoryError.h"
#include "util/ExceptionSite.h"

#include <bit>
#include <memory>
#include <new>
#include <vector>

namespace {

// k must lie in 1..31, since a shift by 32 is undefined for a 32-bit word; the callers here pass 4
// to 25.
uint32_t rot(uint32_t x, int k)
{
    return (x << k) | (x >> (32 - k));
}

// Stirs the three words in place between blocks of a long key. Every step uses the result of the
// one before it, so the order of the lines is part of the hash.
void mix(uint32_t &a, uint32_t &b, uint32_t &c)
{
    a -= c; a ^= rot(c, 4);  c += b;
    b -= a; b ^= rot(a, 6);  a += c;
    c -= b; c ^= rot(b, 8);  b += a;
    a -= c; a ^= rot(c, 16); c += b;
    b -= a; b ^= rot(a, 19); a += c;
    c -= b; c ^= rot(b, 4);  b += a;
}

// Runs once, after the last block has been added. The hash is read from c, which is why the last
// step changes c.
void finalMix(uint32_t &a, uint32_t &b, uint32_t &c)
{
    c ^= b; c -= rot(b, 14);
    a ^= c; a -= rot(c, 11);
    b ^= a; b -= rot(a, 25);
    c ^= b; c -= rot(b, 16);
    a ^= c; a -= rot(c, 4);
    b ^= a; b -= rot(a, 14);
    c ^= b; c -= rot(b, 24);
}

// Reads n bytes, 0 to 4, lowest byte first whatever the host's byte order, and touches nothing
// beyond them. The bytes 0x61, 0x00 with n = 2 give 0x61.
uint32_t word(const uint8_t *k, size_t n)
{
    // A whole word is spelled out so that it compiles to one load.
    if (n == 4)
        return uint32_t(k[0]) | uint32_t(k[1]) << 8 | uint32_t(k[2]) << 16 | uint32_t(k[3]) << 24;
    uint32_t w = 0;
    for (size_t i = 0; i < n; ++i)
        w |= uint32_t(k[i]) << (8 * i);
    return w;
}

// Masking replaces a modulo only because the slot count is a power of two: 2048 - 1 is 0x7FF, the
// low 11 bits.
constexpr uint32_t kCacheMask = SymbolValueStoreW::kCacheSlots - 1;
// First position that no longer fits a handle: 1 << 24 is 16777216, so 16777215 is the last usable
// one.
constexpr int32_t kPositionLimit = int32_t(1) << SymbolValueStoreW::kPositionBits;

// The false answer tells the list that the symbol is still alive; returning true without deleting
// would leak it.
bool deleteUnlessKept(void *item)
{
    auto *symbol = static_cast<SymbolValueClassW *>(item);
    if (symbol->getKeep())
        return false;
    delete symbol;
    return true;
}

bool deleteAlways(void *item)
{
    delete static_cast<SymbolValueClassW *>(item);
    return true;
}

void *cloneSymbol(void *item)
{
    return SymbolValueClassW::clone(static_cast<const SymbolValueClassW *>(item));
}

void shrinkSymbol(void *item)
{
    static_cast<SymbolValueClassW *>(item)->minimizeMemory();
}

// Lets a search run on a borrowed name and its length without building a string object first.
struct NameProbe {
    const char16_t *name;
    size_t length;
};

// Both searching and inserting end up in this comparison. The lists stay searchable only while the
// two agree on the order, so a change here affects both.
int compareNameToSymbol(const void *probe, const void *item)
{
    const auto *p = static_cast<const NameProbe *>(probe);
    const StrStoreW &name = static_cast<const SymbolValueClassW *>(item)->getName();
    return collateNamesW(p->name, p->length, name.getString(), name.getStringLength());
}

// Used for insertion, where the probe is the new symbol itself and not a NameProbe.
int compareSymbols(const void *probe, const void *item)
{
    const StrStoreW &name = static_cast<const SymbolValueClassW *>(probe)->getName();
    NameProbe p{name.getString(), name.getStringLength()};
    return compareNameToSymbol(&p, item);
}

// Confirms a cache hit: different names can share a slot, so the slot number alone proves nothing.
bool sameName(const SymbolValueClassW *symbol, const char16_t *name, size_t length)
{
    NameProbe p{name, length};
    return compareNameToSymbol(&p, symbol) == 0;
}

// Both cases of a letter must give the same bucket, or a name spelled differently would be
// searched in the wrong list. B and b give 1; an underscore, a digit or the terminator of an empty
// name gives 25, the bucket that z uses too.
int bucketOf(char16_t first)
{
    if (first >= u'a' && first <= u'z')
        return first - u'a';
    if (first >= u'A' && first <= u'Z')
        return first - u'A';
    return SymbolValueStoreW::kBuckets - 1;
}

}

// Consumes the key in blocks of 12 bytes and then a tail of 1 to 12 bytes, with the length folded
// into the starting state.
uint32_t hashLittle(const void *key, size_t length, uint32_t initval)
{
    uint32_t a, b, c;
    a = b = c = 0xdeadbeefu + uint32_t(length) + initval;
    const auto *k = static_cast<const uint8_t *>(key);
    // Strictly greater, so that a last full block is left for finalMix(). A 12-byte key skips the
    // loop; a 14-byte key runs it once and leaves 2 bytes.
    while (length > 12) {
        a += word(k, 4);
        b += word(k + 4, 4);
        c += word(k + 8, 4);
        mix(a, b, c);
        length -= 12;
        k += 12;
    }
    // Only an empty key gets here with nothing left, and it returns the starting state unmixed.
    if (length == 0)
        return c;
    // The tail fills a, then b, then c. With 10 bytes left, a and b take 4 each and c takes the
    // last 2.
    a += word(k, length < 4 ? length : 4);
    if (length > 4)
        b += word(k + 4, length < 8 ? length - 4 : 4);
    if (length > 8)
        c += word(k + 8, length - 8);
    finalMix(a, b, c);
    return c;
}

uint32_t symbolNameHash(const char16_t *name, size_t length)
{
    // On a little-endian host the characters already lie in memory as the bytes to hash. Elsewhere
    // they are rearranged first, so a name has the same hash on both.
    if constexpr (std::endian::native == std::endian::little) {
        return hashLittle(name, length * 2, 0);
    } else {
        std::vector<uint8_t> bytes(length * 2);
        for (size_t i = 0; i < length; ++i) {
            bytes[2 * i] = uint8_t(name[i]);
            bytes[2 * i + 1] = uint8_t(name[i] >> 8);
        }
        return hashLittle(bytes.data(), bytes.size(), 0);
    }
}

SymbolValueStoreW::SymbolValueStoreW()
{
    for (PointerArrayManagerW &list : lists_) {
        // The two deleters differ in their respect for the keep flag: the ordinary one spares kept
        // symbols, the release one does not.
        list.setDeleter(deleteUnlessKept);
        list.setReleaseDeleter(deleteAlways);
        list.setCloner(cloneSymbol);
    }
    // cache_ has no initializer in the class, so its slots must be nulled before the first lookup
    // tests them.
    emptyCache();
}

SymbolValueStoreW::~SymbolValueStoreW() = default;

void SymbolValueStoreW::emptyCache()
{
    for (SymbolValueClassW *&slot : cache_)
        slot = nullptr;
    lastSymbol_ = nullptr;
    lastSlot_ = 0;
}

// Scans all slots and does not stop at the first match. The hash depends on case while name
// comparison does not, so Rate and RATE can leave the same pointer in two slots.
void SymbolValueStoreW::forgetCached(const SymbolValueClassW *symbol)
{
    for (SymbolValueClassW *&slot : cache_) {
        if (slot == symbol)
            slot = nullptr;
    }
    if (lastSymbol_ == symbol)
        lastSymbol_ = nullptr;
}

// For a non-null name both outputs are filled even on a miss, and setValue() and mergeSymbol()
// rely on that bucket to insert. For a null name they stay untouched.
bool SymbolValueStoreW::findSymbol(const char16_t *name, int *bucket, int *position) const
{
    try {
        if (!name)
            return false;
        int b = bucketOf(name[0]);
        NameProbe probe{name, u16len(name)};
        int pos = lists_[b].findSorted(&probe, compareNameToSymbol);
        if (bucket)
            *bucket = b;
        if (position)
            *position = pos;
        return pos >= 0;
    } catch (...) {
        rethrowAtSite(u"2011041205");
    }
}

// The length has to match the terminated length of the name, because the fallback search measures
// the name itself.
SymbolValueClassW *SymbolValueStoreW::lookup(const char16_t *name, size_t length)
{
    lastSlot_ = int32_t(symbolNameHash(name, length) & kCacheMask);
    SymbolValueClassW *symbol = cache_[lastSlot_];
    if (!symbol || !sameName(symbol, name, length)) {
        int bucket, position;
        symbol = findSymbol(name, &bucket, &position)
                     ? static_cast<SymbolValueClassW *>(lists_[bucket].getPointer(unsigned(position)))
                     : nullptr;
        // Only hits are stored. A miss leaves the slot's previous symbol in place, and a symbol
        // added later is found without any invalidation.
        if (symbol)
            cache_[lastSlot_] = symbol;
    }
    lastSymbol_ = symbol;
    return symbol;
}

SymbolValueClassW *SymbolValueStoreW::lookupCached(const StrStoreW &name)
{
    try {
        return lookup(name.getString(), name.getStringLength());
    } catch (...) {
        rethrowAtSite(u"2011041209");
    }
}

// Tries the cache, then the list, then creates the symbol. The setter passed in does the
// type-specific store and reports whether it worked.
template <class SetValue>
int SymbolValueStoreW::setValue(const char16_t *name, int flags, int index, SetValue set)
{
    if (!name || !*name)
        throw Exception(u"SymbolValueStoreW::addSymbolValueEx(): name is NULL or empty");
    const bool keep = (flags & kKeep) != 0;
    const size_t length = u16len(name);
    const uint32_t slot = symbolNameHash(name, length) & kCacheMask;
    auto setOn = [&](SymbolValueClassW &symbol) {
        // Indexes start at 0, so appending to a symbol with 3 values writes index 3.
        int at = index == -1 ? symbol.getValueCount() : index;
        // The flag is overwritten on each call: setting a value without kKeep makes a kept symbol
        // an ordinary one.
        symbol.setKeep(keep);
        if (index == -1)
            symbol.markList();
        return set(symbol, at) ? at : -1;
    };
    SymbolValueClassW *cached = cache_[slot];
    if (cached && sameName(cached, name, length))
        return setOn(*cached);

    int bucket, position;
    if (findSymbol(name, &bucket, &position)) {
        auto *symbol = static_cast<SymbolValueClassW *>(lists_[bucket].getPointer(unsigned(position)));
        int answer = setOn(*symbol);
        cache_[slot] = symbol;
        return answer;
    }

    std::unique_ptr<SymbolValueClassW> symbol(new (std::nothrow) SymbolValueClassW(name, keep));
    if (!symbol)
        throw EOutOfMemoryError(u"SymbolValueStoreW::addSymbolValueEx(): tempsvcptr IS null");
    int at = index == -1 ? 0 : index;
    // The value is set before the symbol enters a list, so a failed set leaves no symbol without a
    // value behind; the unique_ptr frees it.
    if (!set(*symbol, at))
        return -1;
    if (index == -1)
        symbol->markList();
    // The bucket comes from the failed search above. Ownership passes to the list only once the
    // insertion has succeeded, hence get() here and release() afterwards.
    if (lists_[bucket].addSorted(symbol.get(), compareSymbols) < 0)
        return -1;
    cache_[slot] = symbol.release();
    return at;
}

int SymbolValueStoreW::addSymbolValueEx(const char16_t *name, const char16_t *value, int flags, int index)
{
    try {
        return setValue(name, flags, index,
                        [value](SymbolValueClassW &s, int at) { return s.setStringValue(value, at); });
    } catch (...) {
        rethrowAtSite(u"2011041217");
    }
}

int SymbolValueStoreW::addSymbolValueEx(const char16_t *name, const StrStoreW &value, int flags, int index)
{
    try {
        return setValue(name, flags, index,
                        [&value](SymbolValueClassW &s, int at) { return s.setStringValue(value, at); });
    } catch (...) {
        rethrowAtSite(u"2011041217");
    }
}

int SymbolValueStoreW::addSymbolValueEx(const char16_t *name, int32_t value, int flags, int index)
{
    try {
        return setValue(name, flags, index,
                        [value](SymbolValueClassW &s, int at) { return s.setIntValue(value, at); });
    } catch (...) {
        rethrowAtSite(u"2011041202");
    }
}

// Copies the range into a string of its own, because the overload it calls measures the name up to
// a terminator.
int SymbolValueStoreW::addSymbolValueRange(const char16_t *first, const char16_t *last, bool keep, int index,
                                           const char16_t *value)
{
    try {
        StrStoreW name(first, last, 1u);
        return addSymbolValueEx(name.getString(), value, keep ? kKeep : 0, index);
    } catch (...) {
        rethrowAtSite(u"2011041215");
    }
}

int32_t SymbolValueStoreW::addToSymbolValue(const char16_t *name, int32_t delta, int index, int flags)
{
    try {
        if (!name || !*name)
            return -1;
        SymbolValueClassW *symbol = lookup(name, u16len(name));
        if (!symbol) {
            if (!(flags & 1))
                return -1;
            // An absent symbol counts as 0, so the new value and the answer are both delta. It is
            // created without the keep flag.
            return addSymbolValueEx(name, delta, 0, index) < 0 ? -1 : delta;
        }
        SymbolValueClassDataW *value = symbol->getValue(index);
        if (!value)
            return -1;
        // Wraps like the 32-bit arithmetic of the configuration language.
        int32_t sum = int32_t(uint32_t(value->asInteger()) + uint32_t(delta));
        // Stores an integer whatever the value's kind was: one that reads as 7, with delta 3,
        // becomes the integer 10.
        symbol->setIntValue(sum, index);
        return sum;
    } catch (...) {
        rethrowAtSite(u"2011041211");
    }
}

// Null stands alike for a null name, an absent symbol and an index without a value.
const char16_t *SymbolValueStoreW::getSymbolValue(const char16_t *name, int index)
{
    try {
        if (!name)
            return nullptr;
        SymbolValueClassW *symbol = lookup(name, u16len(name));
        SymbolValueClassDataW *value = symbol ? symbol->getValue(index) : nullptr;
        return value ? value->readableText() : nullptr;
    } catch (...) {
        rethrowAtSite(u"2011041208");
    }
}

const char16_t *SymbolValueStoreW::getFirstValueText(const StrStoreW &name)
{
    try {
        SymbolValueClassW *symbol = lookup(name.getString(), name.getStringLength());
        SymbolValueClassDataW *value = symbol ? symbol->getValue(0) : nullptr;
        return value ? value->readableText() : nullptr;
    } catch (...) {
        rethrowAtSite(u"2011041207");
    }
}

// A null out turns the call into a test for existence. When the answer is false, out is left
// unwritten.
bool SymbolValueStoreW::getSymbolValueInt(int32_t *out, const char16_t *name, int index)
{
    try {
        if (!name)
            return false;
        SymbolValueClassW *symbol = lookup(name, u16len(name));
        SymbolValueClassDataW *value = symbol ? symbol->getValue(index) : nullptr;
        if (!value)
            return false;
        if (out)
            *out = value->asInteger();
        return true;
    } catch (...) {
        rethrowAtSite(u"2011041210");
    }
}

// Looks at the first value only. An absent symbol, a missing value and the integer 0 all count as
// empty, but the text "0" does not, since its length is 1.
bool SymbolValueStoreW::isSymbolValueEmpty(const StrStoreW &name)
{
    SymbolValueClassW *symbol = lookup(name.getString(), name.getStringLength());
    SymbolValueClassDataW *value = symbol ? symbol->getValue(0) : nullptr;
    if (!value)
        return true;
    switch (value->kind) {
    case SymbolValueClassDataW::KindInteger:
        return value->integer == 0;
    case SymbolValueClassDataW::KindText:
        return value->textLength() == 0;
    default:
        return true;
    }
}

// Searches the list directly, leaving the cache as it was; -1 covers both an absent symbol and a
// text that is not among its values.
int SymbolValueStoreW::findValueIndex(const char16_t *name, const char16_t *text, bool caseSensitive)
{
    try {
        int bucket, position;
        if (!name || !text || !findSymbol(name, &bucket, &position))
            return -1;
        auto *symbol = static_cast<SymbolValueClassW *>(lists_[bucket].getPointer(unsigned(position)));
        return caseSensitive ? symbol->findExactValue(text) : symbol->findFoldedValue(text);
    } catch (...) {
        rethrowAtSite(u"2011041203");
    }
}

int SymbolValueStoreW::removeSymbol(const char16_t *name)
{
    try {
        int bucket, position;
        if (!findSymbol(name, &bucket, &position))
            return 1;
        // Must come before the deletion, which would otherwise leave cache slots pointing at a
        // freed symbol.
        forgetCached(static_cast<SymbolValueClassW *>(lists_[bucket].getPointer(unsigned(position))));
        return lists_[bucket].deleteAt(unsigned(position), true) ? 1 : 0;
    } catch (...) {
        rethrowAtSite(u"2011041218");
    }
}

bool SymbolValueStoreW::clearSymbols(bool release, int mode)
{
    // Without release only the compacting mode leaves a bucket sound: the
    // others would leave kept symbols behind the count or holes among them.
    if (!release)
        mode = 1;
    bool ok = true;
    for (PointerArrayManagerW &list : lists_)
        ok = list.clear(release, mode) && ok;
    emptyCache();
    return ok;
}

// An existing symbol is overwritten in place, so pointers to it in the cache stay valid. A new one
// is cloned, as the source keeps its own symbol.
int SymbolValueStoreW::mergeSymbol(const SymbolValueClassW *symbol)
{
    try {
        if (!symbol)
            return 1;
        int bucket, position;
        if (findSymbol(symbol->getName().getString(), &bucket, &position)) {
            static_cast<SymbolValueClassW *>(lists_[bucket].getPointer(unsigned(position)))->assignFrom(*symbol);
            return 0;
        }
        std::unique_ptr<SymbolValueClassW> copy(SymbolValueClassW::clone(symbol));
        if (lists_[bucket].addSorted(copy.get(), compareSymbols) < 0)
            return -1;
        copy.release();
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041216");
    }
}

void SymbolValueStoreW::mergeFrom(const SymbolValueStoreW &other)
{
    try {
        // Merging a store into itself would assign each symbol to itself while walking the same
        // lists.
        if (&other == this)
            return;
        for (const PointerArrayManagerW &list : other.lists_) {
            for (unsigned i = 0; i < list.walkLength(); ++i)
                mergeSymbol(static_cast<const SymbolValueClassW *>(list.getPointer(i)));
        }
    } catch (...) {
        rethrowAtSite(u"2011041214");
    }
}

int32_t SymbolValueStoreW::getHandle(const char16_t *name) const
{
    try {
        int bucket, position;
        // A larger position would spill into the bucket bits and name another bucket.
        if (!findSymbol(name, &bucket, &position) || position >= kPositionLimit)
            return -1;
        // Bucket 2, position 5 gives 2 * 16777216 + 5 = 33554437.
        return (int32_t(bucket) << kPositionBits) | position;
    } catch (...) {
        rethrowAtSite(u"2011041206");
    }
}

bool SymbolValueStoreW::decodeHandle(int32_t handle, int *bucket, int *position)
{
    // Checks the numeric range only, up to 26 * 16777216 = 436207616; whether a symbol is there is
    // left to symbolOfHandle().
    if (handle < 0 || handle >= kBuckets * kPositionLimit)
        return false;
    if (bucket)
        *bucket = handle >> kPositionBits;
    if (position)
        *position = handle & (kPositionLimit - 1);
    return true;
}

SymbolValueClassW *SymbolValueStoreW::symbolOfHandle(int32_t handle) const
{
    int bucket, position;
    // The position is checked against the bucket as it is now, so a handle past its end gives
    // null.
    if (!decodeHandle(handle, &bucket, &position) || unsigned(position) >= lists_[bucket].walkLength())
        return nullptr;
    return static_cast<SymbolValueClassW *>(lists_[bucket].getPointer(unsigned(position)));
}

int32_t SymbolValueStoreW::getValueCount(int32_t handle) const
{
    try {
        const SymbolValueClassW *symbol = symbolOfHandle(handle);
        return symbol ? symbol->getValueCount() : -1;
    } catch (...) {
        rethrowAtSite(u"2011041204");
    }
}

const char16_t *SymbolValueStoreW::getValueText(int32_t handle, int index)
{
    try {
        const SymbolValueClassW *symbol = symbolOfHandle(handle);
        SymbolValueClassDataW *value = symbol ? symbol->getValue(index) : nullptr;
        return value ? value->readableText() : nullptr;
    } catch (...) {
        rethrowAtSite(u"2011041212");
    }
}

// The cache needs no reset, because it holds pointers to symbols, not positions in the lists, and
// shrinkSymbol() works on each symbol in place.
void SymbolValueStoreW::minimizeMemory()
{
    for (PointerArrayManagerW &list : lists_)
        list.minimizeMemory(shrinkSymbol);
}

unsigned SymbolValueStoreW::bucketCount(int bucket) const
{
    return bucket >= 0 && bucket < kBuckets ? lists_[bucket].getCount() : 0;
}

const SymbolValueClassW *SymbolValueStoreW::symbolAt(int bucket, unsigned position) const
{
    if (bucket < 0 || bucket >= kBuckets || position >= lists_[bucket].walkLength())
        return nullptr;
    return static_cast<const SymbolValueClassW *>(lists_[bucket].getPointer(position));
}
