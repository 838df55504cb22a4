// FoldedNameSet: a set of names compared ignoring case (by their folded code
// units, as compareIgnoreCaseW orders them), found in constant time: the word
// lists the string checks search for every word of a document's text, and
// the typeface names they remember having reported. Owns copies of its names.
#pragma once

#include "platform/TextCase.h"
#include "util/StrStoreW.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

class FoldedNameSet {
public:
    FoldedNameSet() = default;
    // The texts of a list ended by an empty text.
    explicit FoldedNameSet(const char16_t *const *list)
    {
        for (; *list && **list; ++list)
            add(std::u16string_view(*list));
    }

    bool contains(std::u16string_view name) const { return keys_.count(foldedCopyW(name)) != 0; }
    bool contains(const StrStoreW &name) const { return contains(view(name)); }
    // True when the name was not there yet.
    bool add(std::u16string_view name) { return keys_.insert(foldedCopyW(name)).second; }
    bool add(const StrStoreW &name) { return add(view(name)); }
    size_t size() const { return keys_.size(); }

private:
    static std::u16string_view view(const StrStoreW &s)
    {
        return s.getString() ? std::u16string_view(s.getString(), s.getStringLength()) : std::u16string_view();
    }

    std::unordered_set<std::u16string> keys_;
};
