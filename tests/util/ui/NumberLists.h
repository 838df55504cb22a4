// The numbers of a number-list text, for comparing saved places; empty when
// the text is no number list.
#pragma once

#include "util/IntStoreW.h"
#include "util/StrStoreExW.h"

#include <vector>

inline std::vector<int> numbersOf(const StrStoreExW &text)
{
    IntStoreW v;
    std::vector<int> out;
    if (text.parseNumberList(v) >= 0)
        for (unsigned i = 0; i < v.getCount(); ++i)
            out.push_back(v[i]);
    return out;
}
