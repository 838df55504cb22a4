// The leading decimal floating-point number of a token, as the C library's
// conversion reads it (an optional sign, digits with an optional fraction
// and exponent; ".5" is a number): locale-independent, 0 when no number
// begins the text, infinity for an exponent too big.
#pragma once

double floatPrefixValue(const char16_t *text);
