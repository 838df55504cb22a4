// MsgStoreCSSClass: one record of the built-in CSS property reference that
// the message store uses to explain an invalid CSS value: the property's
// value syntax in CSS 2.1 ("(invalid)" where CSS 2.1 lacks the property) and
// in CSS3, its shorthand flag and a description. Records are owned by the
// message store's reference list.
#pragma once

#include "util/StrStoreW.h"

#include <memory>

class MsgStoreCSSClass {
public:
    static constexpr int kShorthand = 1;

    MsgStoreCSSClass() = default;
    MsgStoreCSSClass(const MsgStoreCSSClass &) = delete;
    MsgStoreCSSClass &operator=(const MsgStoreCSSClass &) = delete;
    ~MsgStoreCSSClass();

    bool isShorthand() const { return (flags & kShorthand) != 0; }
    // Appends to the description, making it on first use.
    void appendDescription(const char16_t *text);
    void minimizeMemory();

    StrStoreW name;
    StrStoreW css21Syntax;
    StrStoreW css3Syntax;
    int flags = 0;
    std::unique_ptr<StrStoreW> description;
    // Kept with the record; no explanation shows it.
    std::unique_ptr<StrStoreW> note;
};

// Element deleter and shrinker of the reference list.
bool deleteCSSProperty(void *item);
void shrinkCSSProperty(void *item);
