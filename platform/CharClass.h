// Character classes of UTF-16 units, locale-independent: the bits the engine
// tests (the Windows CT_CTYPE1 set) answered from ICU's properties, one fixed
// white-space table used everywhere, and the value of a hexadecimal digit.
#pragma once

#include <array>

enum : unsigned {
    C1_UPPER = 0x1,
    C1_LOWER = 0x2,
    C1_DIGIT = 0x4,
    C1_SPACE = 0x8,
    C1_PUNCT = 0x10,
    C1_CNTRL = 0x20,
    C1_BLANK = 0x40,
    C1_XDIGIT = 0x80,
    C1_ALPHA = 0x100,
};

namespace char_class_detail {

// Most units the engine and the interpreter classify are ASCII: their bits
// come from a table filled at compile time instead of a call into ICU.
constexpr unsigned asciiTypeBits(unsigned c)
{
    unsigned bits = 0;
    if (c == 0x20 || (c >= 0x09 && c <= 0x0D))
        bits |= C1_SPACE;
    if (c == 0x20 || c == 0x09)
        bits |= C1_BLANK;
    if (c >= 'A' && c <= 'Z')
        bits |= C1_UPPER | C1_ALPHA;
    else if (c >= 'a' && c <= 'z')
        bits |= C1_LOWER | C1_ALPHA;
    else if (c >= '0' && c <= '9')
        bits |= C1_DIGIT;
    else if (c < 0x20 || c == 0x7F)
        bits |= C1_CNTRL;
    else if (c != 0x20)
        bits |= C1_PUNCT;
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
        bits |= C1_XDIGIT;
    return bits;
}

constexpr std::array<unsigned short, 128> makeAsciiTypeBits()
{
    std::array<unsigned short, 128> table{};
    for (unsigned c = 0; c < table.size(); ++c)
        table[c] = static_cast<unsigned short>(asciiTypeBits(c));
    return table;
}

inline constexpr std::array<unsigned short, 128> kAsciiTypeBits = makeAsciiTypeBits();

unsigned typeBitsBeyondAscii(char16_t c);

}

// All class bits of one unit. A lone surrogate has none.
inline unsigned charTypeBits(char16_t c)
{
    return c < 0x80 ? char_class_detail::kAsciiTypeBits[c] : char_class_detail::typeBitsBeyondAscii(c);
}

// The fixed white-space table: the Unicode White_Space characters of the BMP
// (tab to carriage return, space, U+0085, U+00A0, U+1680, U+2000-U+200A,
// U+2028, U+2029, U+202F, U+205F, U+3000).
bool isWhiteSpaceUnit(char16_t c);

// The value of an ASCII hexadecimal digit of either case, -1 for anything else.
inline int hexDigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}
