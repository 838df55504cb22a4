// The typefaces the font-list checks know: five lists of one family each
// (serif, sans-serif, monospace, cursive, fantasy) and one of typefaces of no
// single family ("other"), always consulted in that order, so that the first
// list holding a name claims it; and the generic family keywords of CSS.
// Constant data, indexed on first use.
#pragma once

#include <cstddef>

enum class TypefaceFamily { Serif, SansSerif, Monospace, Cursive, Fantasy, Other };
constexpr int kTypefaceFamilyCount = 6;

// Lower-case names, each list ended by an empty text.
extern const char16_t *const kSerifTypefaces[];
extern const char16_t *const kSansSerifTypefaces[];
extern const char16_t *const kMonospaceTypefaces[];
extern const char16_t *const kCursiveTypefaces[];
extern const char16_t *const kFantasyTypefaces[];
extern const char16_t *const kOtherTypefaces[];
// The generic family keywords: CSS 2's five, which head their family lists,
// and the newer ones, which stand for no typeface of their own.
extern const char16_t *const kGenericFontFamilies[];

const char16_t *const *typefaceFamilyList(TypefaceFamily family);
// Whether the family's list holds the name (ignoring case).
bool isTypefaceOfFamily(TypefaceFamily family, const char16_t *name, size_t length);
bool isGenericFontFamily(const char16_t *name, size_t length);
// A generic keyword that no family list holds (system-ui, emoji, ...).
bool isFamilylessGenericFontFamily(const char16_t *name, size_t length);
// True when a family list holds the name or it is a generic keyword; false
// for a null text. Needs no interpreter (the interface's font-family query
// answers it).
bool isKnownTypeface(const char16_t *name);
bool isKnownTypeface(const char16_t *name, size_t length);
