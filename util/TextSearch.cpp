#include "util/TextSearch.h"

#include "platform/AnsiCodePage.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/StrStoreW.h"

#include <cstring>

namespace {

bool sameUnit(char16_t a, char16_t b, bool noCase)
{
    return a == b || (noCase && foldCaseW(a) == foldCaseW(b));
}

bool matchesAt(const char16_t *at, const char16_t *searched, size_t n, bool noCase)
{
    for (size_t i = 0; i < n; ++i)
        if (!sameUnit(at[i], searched[i], noCase))
            return false;
    return true;
}

int findFrom(const char16_t *text, size_t from, const char16_t *searched, bool noCase)
{
    if (!text || !searched || !*searched)
        return -1;
    size_t length = u16len(text), n = u16len(searched);
    if (n > length)
        return -1;
    for (size_t i = from; i + n <= length; ++i)
        if (matchesAt(text + i, searched, n, noCase))
            return int(i);
    return -1;
}

}

int findTextWithFlags(const char16_t *text, const char16_t *searched, unsigned flags)
{
    if (!text || !searched)
        return -1;
    bool noCase = flags & 4;
    if (!(flags & 2))
        return findFrom(text, 0, searched, noCase);
    size_t length = u16len(text), n = u16len(searched);
    if (n > length)
        return -1;
    return matchesAt(text + length - n, searched, n, noCase) ? int(length - n) : -1;
}

int findTextCase(const char16_t *text, const char16_t *searched)
{
    return findFrom(text, 0, searched, false);
}

int findTextNoCase(const char16_t *text, const char16_t *searched)
{
    return findFrom(text, 0, searched, true);
}

int findTextNoCaseFrom(const char16_t *text, const char16_t *searched, int start)
{
    if (!text)
        return -1;
    if (start < 0)
        start = 0;
    if (size_t(start) > u16len(text))
        return -1;
    return findFrom(text, size_t(start), searched, true);
}

int findTextReverse(const char16_t *text, const char16_t *searched, unsigned flags)
{
    if (!text || !searched || !*searched)
        return -1;
    bool noCase = !(flags & 2);
    size_t length = u16len(text), n = u16len(searched);
    for (size_t i = length; i >= n; --i)
        if (matchesAt(text + i - n, searched, n, noCase))
            return int(i - n);
    return -1;
}

int findTextNoCaseA(const char *text, const char *searched)
{
    if (!text || !searched || !*searched)
        return -1;
    size_t length = std::strlen(text), n = std::strlen(searched);
    auto folded = [](char b) { return foldCaseW(ansiByteToWide(static_cast<unsigned char>(b))); };
    for (size_t i = 0; i + n <= length; ++i) {
        size_t k = 0;
        while (k < n && folded(text[i + k]) == folded(searched[k]))
            ++k;
        if (k == n)
            return int(i);
    }
    return -1;
}

int truncateAtChar(StrStoreW &s, char16_t c)
{
    const char16_t *text = s.getString();
    if (!text)
        return -1;
    const char16_t *at = u16chr(text, c);
    if (!at || c == 0)
        return -1;
    int index = int(at - text);
    s.setStringLength(unsigned(index) + 1);
    return index;
}
