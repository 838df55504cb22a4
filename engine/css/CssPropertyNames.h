// The CSS checker's list of known property and font-face descriptor names,
// lower case, in the order its name suggestions rely on (the earlier of two
// equally good candidates wins, and a few names stand twice). The library
// interface asks it whether a name is a CSS property.
#pragma once

#include <cstddef>

inline constexpr size_t kKnownCssPropertyCount = 259;
extern const char16_t *const kKnownCssProperties[kKnownCssPropertyCount];

// Membership ignoring case; false for null.
bool isKnownCssProperty(const char16_t *name);
// As isKnownCssProperty, and also true when the name is known after removing
// the first matching vendor prefix ("-khtml-", "-moz-", "-o-", "-webkit-").
bool isKnownCssPropertyAnyVendor(const char16_t *name);
