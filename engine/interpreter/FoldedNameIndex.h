// FoldedNameIndex: the entries of a fixed name table by their folded names,
// so that a token read by the interpreter is looked up once instead of being
// compared with every name of the table in turn. Two names match as
// compareIgnoreCaseW matches them: their folded code units are equal. Built
// once per table (the tables never change); owns folded copies of the names.
#pragma once

#include "platform/TextCase.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

class FoldedNameIndex {
public:
    // nameOf(table[i]) is the zero-terminated name of entry i.
    template <class Table, class NameOf>
    FoldedNameIndex(const Table &table, NameOf nameOf)
    {
        const size_t count = std::size(table);
        // At most half full, so that a probe for a name not in the table
        // soon meets an empty slot.
        size_t slots = 8;
        while (slots < 2 * count)
            slots *= 2;
        slots_.assign(slots, kEmpty);
        int index = 0;
        for (const auto &entry : table) {
            std::u16string key = foldedCopyW(nameOf(entry));
            if (key.size() > longest_)
                longest_ = key.size();
            size_t hash = hashOf(key.data(), key.size());
            size_t slot = hash & (slots - 1);
            while (slots_[slot] != kEmpty && keys_[slots_[slot]].key != key)
                slot = (slot + 1) & (slots - 1);
            if (slots_[slot] == kEmpty) {
                slots_[slot] = keys_.size();
                keys_.push_back({std::move(key), {}});
            }
            keys_[slots_[slot]].entries.push_back(index++);
        }
    }

    // The first entry, in table order, whose name matches text (zero-terminated,
    // null counts as empty) and that accept(index) takes; -1 when none.
    template <class Accept>
    int find(const char16_t *text, Accept accept) const
    {
        if (!text)
            text = u"";
        // Folding keeps the number of units: a text longer than every name
        // matches none.
        char16_t small[kSmallKey];
        std::u16string large;
        char16_t *key = small;
        if (longest_ > kSmallKey) {
            large.resize(longest_);
            key = large.data();
        }
        size_t n = 0;
        size_t hash = kHashStart;
        for (; text[n]; ++n) {
            if (n >= longest_)
                return -1;
            key[n] = foldCaseW(text[n]);
            hash = step(hash, key[n]);
        }
        const size_t mask = slots_.size() - 1;
        for (size_t slot = hash & mask; slots_[slot] != kEmpty; slot = (slot + 1) & mask) {
            const Key &k = keys_[slots_[slot]];
            if (k.key.size() != n || k.key.compare(0, n, key, n) != 0)
                continue;
            for (int index : k.entries)
                if (accept(index))
                    return index;
            return -1;
        }
        return -1;
    }

    int find(const char16_t *text) const
    {
        return find(text, [](int) { return true; });
    }

private:
    struct Key {
        std::u16string key;
        std::vector<int> entries; // in table order
    };

    static constexpr size_t kSmallKey = 64;
    static constexpr size_t kEmpty = size_t(-1);
    // FNV-1a over the folded units.
    static constexpr size_t kHashStart = 2166136261u;
    static size_t step(size_t hash, char16_t c) { return (hash ^ c) * 16777619u; }
    static size_t hashOf(const char16_t *key, size_t n)
    {
        size_t hash = kHashStart;
        for (size_t i = 0; i < n; ++i)
            hash = step(hash, key[i]);
        return hash;
    }

    std::vector<Key> keys_;
    std::vector<size_t> slots_; // indexes into keys_, or kEmpty
    size_t longest_ = 0;
};
