// The ASCII character classes and comparisons the HTML microsyntaxes are
// defined by (ASCII digits, ASCII white space, ASCII case-insensitive
// matches), and reading a code point from UTF-16. Inline; no state.
#pragma once

#include <string_view>

namespace ascii_text {

constexpr bool isDigit(char32_t c)
{
    return c >= u'0' && c <= u'9';
}

constexpr bool isAlpha(char32_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

constexpr bool isAlnum(char32_t c)
{
    return isAlpha(c) || isDigit(c);
}

constexpr bool isHex(char32_t c)
{
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Tab, line feed, form feed, carriage return and space.
constexpr bool isWhiteSpace(char32_t c)
{
    return c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r' || c == u' ';
}

constexpr char16_t lower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

inline bool equalsNoCase(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

// The text without ASCII white space at either end.
inline std::u16string_view trim(std::u16string_view v)
{
    while (!v.empty() && isWhiteSpace(v.front()))
        v.remove_prefix(1);
    while (!v.empty() && isWhiteSpace(v.back()))
        v.remove_suffix(1);
    return v;
}

// The code point at i, moving i past it; a surrogate without its partner is
// answered as itself.
inline char32_t codePointAt(std::u16string_view v, size_t &i)
{
    const char16_t c = v[i++];
    if (c >= 0xD800 && c <= 0xDBFF && i < v.size() && v[i] >= 0xDC00 && v[i] <= 0xDFFF)
        return 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(v[i++]) - 0xDC00);
    return c;
}

}
