// One named symbol of a SymbolValueStoreW and its values. A symbol owns its
// values (a fixed-slot array indexed from 0, holes allowed); the store owns
// its symbols. A value is a text, an integer or nothing. A symbol makes its
// values in chunks of its own and frees them with itself: a page's programs
// keep lists of a value for nearly every tag in a few symbols.
#pragma once

#include "util/PointerArrayManagerW.h"
#include "util/StrStoreW.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class SymbolValueClassDataW {
public:
    enum Kind : int32_t { KindNone = 0, KindText = 1, KindInteger = 2 };

    SymbolValueClassDataW() = default;
    SymbolValueClassDataW(const SymbolValueClassDataW &) = delete;
    SymbolValueClassDataW &operator=(const SymbolValueClassDataW &other);
    ~SymbolValueClassDataW();

    // A new value assigned from the given one; null for null.
    static SymbolValueClassDataW *clone(const SymbolValueClassDataW *value);

    // An integer's decimal text, kept in the value's own text; null for the
    // other kinds (a text value's text is read directly).
    const char16_t *getText();
    // The text of a text value, the decimal text of an integer, else null.
    const char16_t *readableText();
    // The value read as an integer: the integer, or a text's leading decimal
    // number (0 for none).
    int32_t asInteger() const;

    void setText(const char16_t *text, int count = -1);
    void setInteger(int32_t value);
    void minimizeMemory();
    // The units of a text value (or of an integer's text once asked for).
    unsigned textLength() const { return length_; }

    int32_t integer = 0;
    int32_t kind = KindNone;

private:
    // A page's programs keep a value for nearly every tag: the units live in
    // the value while they fit, else in a block exactly their size, and the
    // value is no more than its text, its integer and its kind.
    static constexpr unsigned kInlineUnits = 4;
    bool unitsInline() const { return length_ < kInlineUnits; }
    const char16_t *units() const { return unitsInline() ? inline_ : heap_; }
    // Replaces the units; text may point into them.
    void setUnits(const char16_t *text, unsigned length);
    void freeUnits();

    union {
        char16_t inline_[kInlineUnits] = {};
        // Owned, from malloc: length_ units and a terminator.
        char16_t *heap_;
    };
    uint32_t length_ = 0;
};

class SymbolValueClassW {
public:
    // The highest value index a symbol takes; beyond it setting a value fails
    // (an index comes from configuration programs and must not size memory).
    static constexpr int kMaxValueIndex = (1 << 20) - 1;

    SymbolValueClassW(const char16_t *name, bool keep);
    SymbolValueClassW(const SymbolValueClassW &) = delete;
    SymbolValueClassW &operator=(const SymbolValueClassW &) = delete;

    // A deep copy (name, keep flag, values, count); null for null.
    static SymbolValueClassW *clone(const SymbolValueClassW *symbol);
    // Takes name case, values, count and keep flag of the other symbol.
    void assignFrom(const SymbolValueClassW &other);

    bool setStringValue(const char16_t *text, int index);
    bool setStringValue(const StrStoreW &text, int index);
    bool setIntValue(int32_t value, int index);
    // Stores a copy of the value at the index (replacing one there) and
    // destroys the value it was handed, stored or not: false on failure. The
    // copy takes a new place in the symbol's pool even where one stood, and
    // that place is not given back until the symbol goes or takes another's
    // values.
    bool storeValue(SymbolValueClassDataW *value, int index);
    // The value at the index, or null (no value, index outside the slots).
    // Changing a value through it must go through the setters instead, so
    // that the exact-value index stays true.
    SymbolValueClassDataW *getValue(int index) const;
    // The first index whose value reads as the text exactly (integers as
    // decimal text); -1 when none. Array variables that programs search on
    // every tag are searched through an index built on first use and kept
    // up as values are appended, so that a long page stays linear.
    int findExactValue(const char16_t *text) const;
    // The same ignoring case, through an index of the case-folded values.
    int findFoldedValue(const char16_t *text) const;

    void minimizeMemory();

    const StrStoreW &getName() const { return name_; }
    int32_t getValueCount() const { return valueCount_; }
    bool getKeep() const { return keep_; }
    void setKeep(bool keep) { keep_ = keep; }
    // Set once a value has been appended: the variable is a list even while
    // it holds a single value.
    bool isList() const { return list_ || valueCount_ > 1; }
    void markList() { list_ = true; }

private:
    bool setText(const char16_t *text, int count, int index);
    // Stores a value of the pool at the index.
    bool storeOwnValue(SymbolValueClassDataW *value, int index);
    // After a value was stored at the index: an appended value joins the
    // index, any other change drops it.
    void noteValueSet(int index, bool appended);

    // The values a symbol has made, in chunks that never move, so that a value
    // stays where it is until the symbol goes or takes another's values; the
    // slots point into them.
    class ValuePool {
    public:
        SymbolValueClassDataW *make();
        void clear();

    private:
        static constexpr unsigned kFirstChunk = 8;
        static constexpr unsigned kLargestChunk = 1024;
        std::vector<std::unique_ptr<SymbolValueClassDataW[]>> chunks_;
        unsigned used_ = 0;
        unsigned chunkSize_ = 0;
    };
    // The other's values copied into this symbol's own, at their indices.
    void copyValuesFrom(const SymbolValueClassW &other);

    StrStoreW name_;
    ValuePool pool_;
    PointerArrayManagerW values_;
    int32_t valueCount_ = 0;
    bool keep_ = false;
    bool list_ = false;
    using ValueIndex = std::unordered_map<std::u16string, int>;
    int findIndexed(std::unique_ptr<ValueIndex> &index, const char16_t *text, bool folded) const;

    mutable std::unique_ptr<ValueIndex> exactIndex_;
    mutable std::unique_ptr<ValueIndex> foldedIndex_;
};
