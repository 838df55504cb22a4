// The parts of a located string that the interpreter uses as a program
// cursor: its text, the read position, the flags of the last token (user
// flags) and the position where the last token read began (user value).
// Positions never pass the text's length; past it the text reads as 0.
#pragma once

#include "util/StrStoreExW.h"

namespace cursor {

inline const char16_t *text(const StrStoreExW &c)
{
    const char16_t *t = c.getString();
    return t ? t : u"";
}

inline unsigned length(const StrStoreExW &c)
{
    return c.getString() ? c.getStringLength() : 0;
}

inline char16_t at(const StrStoreExW &c, unsigned pos)
{
    return pos < length(c) ? text(c)[pos] : char16_t(0);
}

// The unit at the read position (0 at the end).
inline char16_t current(const StrStoreExW &c)
{
    return at(c, c.readPos);
}

inline unsigned pos(const StrStoreExW &c)
{
    return c.readPos <= length(c) ? c.readPos : length(c);
}

inline void setPos(StrStoreExW &c, unsigned p)
{
    c.readPos = p <= length(c) ? p : length(c);
}

inline unsigned flags(const StrStoreExW &c)
{
    return c.userFlags;
}

inline void setFlags(StrStoreExW &c, unsigned f)
{
    c.userFlags = f;
}

inline unsigned tokenStart(const StrStoreExW &c)
{
    return c.userValue;
}

inline void setTokenStart(StrStoreExW &c, unsigned p)
{
    c.userValue = p;
}

inline bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

}
