#include "util/CharTypes.h"

#include "platform/U16.h"

#include <cstring>

int IsCharTypeW(char16_t c, unsigned typeBits)
{
    return int(charTypeBits(c) & typeBits);
}

bool StartsWithQuote(const char16_t *text)
{
    if (!text)
        return false;
    while (*text && isSpaceW(*text))
        ++text;
    return *text == u'"' || *text == u'\'';
}

bool CopyStringBounded(char16_t *destination, const char16_t *source, int size)
{
    if (!destination || size <= 0)
        return false;
    if (!source)
        source = u"";
    size_t length = u16len(source);
    if (length < size_t(size)) {
        std::memcpy(destination, source, (length + 1) * sizeof(char16_t));
        return true;
    }
    // Cut as the Windows bounded copy with a count of size - 1 did, which
    // keeps one unit less than the buffer could.
    size_t kept = size >= 2 ? size_t(size) - 2 : 0;
    std::memcpy(destination, source, kept * sizeof(char16_t));
    destination[kept] = 0;
    destination[size - 1] = 0;
    return false;
}
