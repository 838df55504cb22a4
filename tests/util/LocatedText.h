// Helpers of the located-string tests: building located text line piece by
// line piece as the tokenizers do, and reading locations back as plain
// triples that compare and print.
#pragma once

#include "platform/U16.h"
#include "util/StrStoreExW.h"

#include <ostream>
#include <string>

namespace located {

inline std::u16string str(const StrStoreW &s)
{
    return s.getString() ? std::u16string(s.getString(), s.getStringLength()) : std::u16string();
}

inline SpecificLocationW at(int line, int column, int marked = -1)
{
    SpecificLocationW l;
    l.line = line;
    l.secondLine = line;
    l.charLocation = column;
    l.markedLength = marked;
    return l;
}

struct Where {
    int line, column, marked;
    bool operator==(const Where &) const = default;
};

inline std::ostream &operator<<(std::ostream &os, const Where &w)
{
    return os << "(line " << w.line << ", column " << w.column << ", marked " << w.marked << ")";
}

inline Where where(const SpecificLocationW &l)
{
    return {l.line, l.charLocation, l.markedLength};
}

inline Where whereOf(const StrStoreExW &s, int index, int mode = 0)
{
    SpecificLocationW l;
    s.getLocation(l, index, mode);
    return where(l);
}

// Appends text as one run starting at line and column.
inline void addRange(StrStoreExW &s, const char16_t *text, int line, int column)
{
    s.addLocationRange(text, text + u16len(text) - 1, at(line, column));
}

inline int indexOf(const StrStoreExW &s, const char16_t *what)
{
    const char16_t *found = u16str(s.getString(), what);
    return found ? int(found - s.getString()) : -1;
}

}
