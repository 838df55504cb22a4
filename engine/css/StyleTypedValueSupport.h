// The frame the cases of StyleCheckerW::checkValueById share: the value-core
// options their flags select, reading the first token, and ending a case
// that judged the whole value. Internal to the typed-value files.
#pragma once

#include "engine/css/StyleCheckerW.h"

namespace styletyped {

const char16_t *textOf(const StrStoreW &s);

struct CaseFrame {
    CaseFrame(StyleCheckerW &checker, StyleObject &declaration, unsigned caseFlags);

    // The value's first token, or in token mode the current one; false when
    // the value has none.
    bool readFirst(uint32_t mode = 1);
    // An "inherit" first token of a whole value, which the case accepts.
    bool inheritFirst() const;
    // What the case judges: the current token in token mode, else the whole
    // value.
    const StrStoreW &judged() const { return tokenMode ? static_cast<const StrStoreW &>(c.valueToken) : d.value; }
    // The value core on the current token, for a yes or no.
    bool probe(const char16_t *const *keywords, uint32_t valueKinds, uint32_t extra = 0);
    // Outside token mode: accepts the declaration unless text follows what
    // matched, else files the case's error (0: the invalid-value error) at
    // the value. 1 accepted or matched, 0 not.
    int finish(bool matched, int error);

    StyleCheckerW &c;
    StyleObject &d;
    unsigned flags;
    bool tokenMode;
    uint32_t options = 0;
    uint32_t kinds = 0;
};

} // namespace styletyped
