/*
 * Tells whether a UTF-16 unit is white space, from a fixed list, and which class bits a unit from
 * 0x80 up carries. The space bit comes from that same list, the blank bit from a second one, and
 * the others from ICU.
 */
#include "platform/CharClass.h"

#include <unicode/uchar.h>

bool isWhiteSpaceUnit(char16_t c)
{
    if (c <= 0x20)
        return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    if (c < 0x85)
        return false;
    switch (c) {
    case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

unsigned char_class_detail::typeBitsBeyondAscii(char16_t c)
{
    if (c >= 0xD800 && c <= 0xDFFF)
        return 0;
    unsigned bits = 0;
    if (isWhiteSpaceUnit(c))
        bits |= C1_SPACE;
    // The white-space units above ASCII without the line breaks U+0085, U+2028 and U+2029.
    if (c == 0xA0 || c == 0x3000 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F)
        bits |= C1_BLANK;
    UChar32 u = c;
    if (u_isUUppercase(u))
        bits |= C1_UPPER;
    if (u_isULowercase(u))
        bits |= C1_LOWER;
    if (u_isdigit(u))
        bits |= C1_DIGIT;
    if (u_iscntrl(u))
        bits |= C1_CNTRL;
    if (u_isalpha(u))
        bits |= C1_ALPHA;
    if (u_isxdigit(u))
        bits |= C1_XDIGIT;
    int8_t type = u_charType(u);
    // Symbols count as punctuation too, so the euro sign gets C1_PUNCT.
    switch (type) {
    case U_DASH_PUNCTUATION: case U_START_PUNCTUATION: case U_END_PUNCTUATION: case U_CONNECTOR_PUNCTUATION:
    case U_OTHER_PUNCTUATION: case U_INITIAL_PUNCTUATION: case U_FINAL_PUNCTUATION:
    case U_MATH_SYMBOL: case U_CURRENCY_SYMBOL: case U_MODIFIER_SYMBOL: case U_OTHER_SYMBOL:
        bits |= C1_PUNCT;
        break;
    default:
        break;
    }
    return bits;
}
