// The leading decimal floating-point number of a token, as the C library's
// conversion reads it (an optional sign, digits with an optional fraction
// and exponent; ".5" is a number; any number of digits): locale-independent,
// 0 when no number begins the text, infinity for a number too big, 0 for one
// too small.
#pragma once

double floatPrefixValue(const char16_t *text);
