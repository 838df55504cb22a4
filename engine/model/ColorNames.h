// The colour keywords of CSS (the extended colour names HTML shares) and the
// reading of a colour text as a 24-bit 0xRRGGBB number, as the attribute
// value checks, the configuration language and the CSS checker use it.
// Constant data. The other colour names an attribute value may give are
// engine/validator/ColorNameLists.h.
#pragma once

#include <cstddef>

struct ColorKeyword {
    const char16_t *name;
    int rgb;
};

// Sorted by name (lower case).
extern const ColorKeyword kColorKeywords[];
extern const unsigned kColorKeywordCount;

// The value of a colour keyword (ignoring case); -1 when it is none.
int colorKeywordValue(const char16_t *name, size_t length);
// After leading white space and any number of "#": a colour keyword (only
// when no "#" was given) or exactly six hexadecimal digits; -1 for anything
// else, and for a null or empty text.
int colorToRGB(const char16_t *text);
