// Small tests on counted texts shared by the string checks: white space
// trimming (the fixed white-space table) and comparisons ignoring case.
#pragma once

#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/CharTypes.h"

#include <string_view>

namespace string_checks {

inline std::u16string_view skipLeadingSpace(std::u16string_view t)
{
    size_t i = 0;
    while (i < t.size() && isSpaceW(t[i]))
        ++i;
    return t.substr(i);
}

inline std::u16string_view trimTrailingSpace(std::u16string_view t)
{
    size_t n = t.size();
    while (n > 0 && isSpaceW(t[n - 1]))
        --n;
    return t.substr(0, n);
}

inline std::u16string_view trimSpace(std::u16string_view t)
{
    return trimTrailingSpace(skipLeadingSpace(t));
}

inline bool equalsNoCase(std::u16string_view t, std::u16string_view word)
{
    return compareIgnoreCaseCountedW(t.data(), t.size(), word.data(), word.size()) == 0;
}

inline bool startsWithNoCase(std::u16string_view t, std::u16string_view word)
{
    return t.size() >= word.size() && equalsNoCase(t.substr(0, word.size()), word);
}

inline bool endsWithNoCase(std::u16string_view t, std::u16string_view word)
{
    return t.size() >= word.size() && equalsNoCase(t.substr(t.size() - word.size()), word);
}

// The list ends with an empty text.
inline bool isInListNoCase(std::u16string_view t, const char16_t *const *list)
{
    for (; **list; ++list)
        if (equalsNoCase(t, *list))
            return true;
    return false;
}

}
