// Character-type tests and two small text helpers used by every parser of
// the library, the interpreter and the CSS checker. The classes come from
// the platform's fixed, locale-independent tables.
#pragma once

#include "platform/CharClass.h"

// Non-zero when the unit has any of the C1_* bits.
int IsCharTypeW(char16_t c, unsigned typeBits);
// Non-zero for white space: the one fixed white-space table.
inline int isSpaceW(char16_t c)
{
    return isWhiteSpaceUnit(c) ? 1 : 0;
}
// True when the first unit after leading white space is '"' or '\''.
bool StartsWithQuote(const char16_t *text);
// Copies source into a buffer of size units. True when it fitted whole;
// otherwise the copy is cut to size - 2 units and false is answered.
bool CopyStringBounded(char16_t *destination, const char16_t *source, int size);
