// Bridges between StrStoreW and std::u16string_view for the string helpers:
// a counted view of a string's text (empty for a string without buffer), and
// assignment of an edited text through operator=, which reuses the buffer.
#pragma once

#include "util/StrStoreW.h"

#include <string_view>

inline std::u16string_view textView(const StrStoreW &s)
{
    return s.getString() ? std::u16string_view(s.getString(), s.getStringLength()) : std::u16string_view();
}

// A text pointer would make a temporary string and a dangling view.
std::u16string_view textView(const char16_t *) = delete;

inline void assignText(StrStoreW &s, std::u16string_view text)
{
    StrStoreW edited(0, int(text.size() + 1));
    edited.appendString(text.data(), int(text.size()));
    s = edited;
}
