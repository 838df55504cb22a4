// The rows of the built-in CSS property reference: for each property its
// value syntax in CSS 2.1 and in CSS3, its shorthand flag and a description,
// in alphabetical order. The message store builds its reference records
// from them on first use.
#pragma once

#include <cstddef>

struct MsgStoreCSSRow {
    const char16_t *name;
    // "(invalid)" where CSS 2.1 does not have the property.
    const char16_t *css21Syntax;
    const char16_t *css3Syntax;
    bool shorthand = false;
    // Null for a property without description.
    const char16_t *description = nullptr;
    // A further sentence appended to the description; only "border" has one.
    const char16_t *descriptionNote = nullptr;
    const char16_t *note = nullptr;
};

extern const MsgStoreCSSRow kMsgStoreCSSRows[];
extern const size_t kMsgStoreCSSRowCount;
