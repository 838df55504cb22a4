// FoldedNameIndex: the entries of a fixed name table by their folded names,
// so that a token read by the interpreter is looked up once instead of being
// compared with every name of the table in turn. Two names match as
// compareIgnoreCaseW matches them: their folded code units are equal. Built
// once per table (the tables never change); owns folded copies of the names.
#pragma once

#include "platform/TextCase.h"

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class FoldedNameIndex {
public:
    // nameOf(table[i]) is the zero-terminated name of entry i.
    template <class Table, class NameOf>
    FoldedNameIndex(const Table &table, NameOf nameOf)
    {
        int index = 0;
        for (const auto &entry : table) {
            std::u16string_view name(nameOf(entry));
            if (name.size() > longest_)
                longest_ = name.size();
            std::u16string key(name);
            for (char16_t &c : key)
                c = foldCaseW(c);
            auto found = entries_.find(key);
            if (found == entries_.end()) {
                keys_.push_back(std::move(key));
                found = entries_.emplace(std::u16string_view(keys_.back()), std::vector<int>()).first;
            }
            found->second.push_back(index++);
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
        for (; text[n]; ++n) {
            if (n >= longest_)
                return -1;
            key[n] = foldCaseW(text[n]);
        }
        auto found = entries_.find(std::u16string_view(key, n));
        if (found == entries_.end())
            return -1;
        for (int index : found->second)
            if (accept(index))
                return index;
        return -1;
    }

    int find(const char16_t *text) const
    {
        return find(text, [](int) { return true; });
    }

private:
    static constexpr size_t kSmallKey = 64;

    std::deque<std::u16string> keys_;
    std::unordered_map<std::u16string_view, std::vector<int>> entries_;
    size_t longest_ = 0;
};
