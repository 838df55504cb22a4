// SymbolValueStoreW: named values for the configuration language's variables
// and constants, the engine's symbols and the symbols a caller sets on a job.
// Names are compared ignoring case. The store owns its symbols: 26 sorted
// buckets by first letter (anything else goes to the last), with a
// direct-mapped cache of 2048 slots in front of the bucket searches.
//
// A symbol handle is bucket * 2^24 + position in the bucket; it is valid only
// until that bucket changes.
#pragma once

#include "engine/model/SymbolValueClassW.h"

#include <cstddef>
#include <cstdint>

class StrStoreW;

// Jenkins' lookup3 hashlittle over bytes.
uint32_t hashLittle(const void *key, size_t length, uint32_t initval);
// The cache hash of a name: hashlittle over its UTF-16LE bytes, initial 0.
uint32_t symbolNameHash(const char16_t *name, size_t length);

class SymbolValueStoreW {
public:
    static constexpr int kBuckets = 26;
    static constexpr int kCacheSlots = 2048;
    static constexpr int32_t kPositionBits = 24;

    // Flag bits of addSymbolValueEx and of the merge.
    static constexpr int kKeep = 1;

    SymbolValueStoreW();
    SymbolValueStoreW(const SymbolValueStoreW &) = delete;
    SymbolValueStoreW &operator=(const SymbolValueStoreW &) = delete;
    ~SymbolValueStoreW();

    // The bucket from the first character, the position in it (negative when
    // absent); true when found. False for a null name.
    bool findSymbol(const char16_t *name, int *bucket, int *position) const;
    SymbolValueClassW *lookupCached(const StrStoreW &name);

    // Sets a text (or integer) value at the index and answers the index, or
    // -1. Index -1 appends (0 for a new symbol). Flags bit 0 is the keep flag
    // given to the symbol. A null or empty name raises.
    int addSymbolValueEx(const char16_t *name, const char16_t *value, int flags, int index);
    int addSymbolValueEx(const char16_t *name, const StrStoreW &value, int flags, int index);
    int addSymbolValueEx(const char16_t *name, int32_t value, int flags, int index);
    // The name is first..last inclusive.
    int addSymbolValueRange(const char16_t *first, const char16_t *last, bool keep, int index,
                            const char16_t *value);
    // Adds delta to the value read as an integer and stores the sum as an
    // integer; answers it, or -1. Flags bit 0 creates an absent symbol.
    int32_t addToSymbolValue(const char16_t *name, int32_t delta, int index, int flags);

    // The value's text (an integer's decimal text), or null.
    const char16_t *getSymbolValue(const char16_t *name, int index);
    const char16_t *getFirstValueText(const StrStoreW &name);
    bool getSymbolValueInt(int32_t *value, const char16_t *name, int index);
    bool isSymbolValueEmpty(const StrStoreW &name);
    int findValueIndex(const char16_t *name, const char16_t *text, bool caseSensitive);

    // 1 when absent, else the removal's result.
    int removeSymbol(const char16_t *name);
    // With release every symbol goes; without, kept symbols stay in order.
    bool clearSymbols(bool release, int mode);
    // 0 merged, 1 for null, -1 when it cannot be inserted.
    int mergeSymbol(const SymbolValueClassW *symbol);
    void mergeFrom(const SymbolValueStoreW &other);

    int32_t getHandle(const char16_t *name) const;
    static bool decodeHandle(int32_t handle, int *bucket, int *position);
    int32_t getValueCount(int32_t handle) const;
    const char16_t *getValueText(int32_t handle, int index);

    void minimizeMemory();

    // Bucket walk (for merges and tests): symbols in sorted order.
    unsigned bucketCount(int bucket) const;
    const SymbolValueClassW *symbolAt(int bucket, unsigned position) const;

private:
    SymbolValueClassW *lookup(const char16_t *name, size_t length);
    SymbolValueClassW *symbolOfHandle(int32_t handle) const;
    template <class SetValue>
    int setValue(const char16_t *name, int flags, int index, SetValue set);
    void emptyCache();
    void forgetCached(const SymbolValueClassW *symbol);

    PointerArrayManagerW lists_[kBuckets];
    SymbolValueClassW *cache_[kCacheSlots];
    SymbolValueClassW *lastSymbol_ = nullptr;
    int32_t lastSlot_ = 0;
};
