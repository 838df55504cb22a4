/*
 * Finds one text inside another by folding and comparing single units. The forward wide searches
 * end in findFrom, which tries each position for short searched texts and hands those above 64
 * units to findLinear. The suffix test and the reverse search call matchesAt directly, so they
 * must first make sure the searched text fits.
 */
#include "util/TextSearch.h"

#include "platform/AnsiCodePage.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/StrStoreW.h"

#include <cstring>
#include <vector>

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

// Knuth-Morris-Pratt over folded units: linear in both texts, where the plain
// scan could take their product (a long searched text that almost matches
// everywhere).
int findLinear(const char16_t *text, size_t from, size_t length, const char16_t *searched, size_t n, bool noCase)
{
    auto unit = [noCase](char16_t c) { return noCase ? foldCaseW(c) : c; };
    std::vector<char16_t> pattern(n);
    for (size_t i = 0; i < n; ++i)
        pattern[i] = unit(searched[i]);
    // border[i]: length of the longest proper border of pattern[0..i].
    std::vector<size_t> border(n, 0);
    // k enters each round as the border of the prefix before i; a mismatch falls back to the next
    // shorter border. For "aabaa" the borders become 0, 1, 0, 1, 2.
    for (size_t i = 1, k = 0; i < n; ++i) {
        while (k && pattern[i] != pattern[k])
            k = border[k - 1];
        if (pattern[i] == pattern[k])
            ++k;
        border[i] = k;
    }
    // k counts the pattern units matched just before i, so the text index never moves back.
    // Returning on the first full match keeps pattern[k] in range; a match of 65 units ending at
    // index 70 answers 6.
    for (size_t i = from, k = 0; i < length; ++i) {
        char16_t c = unit(text[i]);
        while (k && c != pattern[k])
            k = border[k - 1];
        if (c == pattern[k] && ++k == n)
            return int(i + 1 - n);
    }
    return -1;
}

int findFrom(const char16_t *text, size_t from, const char16_t *searched, bool noCase)
{
    if (!text || !searched || !*searched)
        return -1;
    size_t length = u16len(text), n = u16len(searched);
    if (n > length)
        return -1;
    if (n > 64)
        return findLinear(text, from, length, searched, n, noCase);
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
    // Without this test length - n would wrap around.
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
    // Keeps findFrom from starting past the terminator; a start equal to the length is allowed and
    // finds nothing.
    if (size_t(start) > u16len(text))
        return -1;
    return findFrom(text, size_t(start), searched, true);
}

int findTextReverse(const char16_t *text, const char16_t *searched, unsigned flags)
{
    if (!text || !searched || !*searched)
        return -1;
    // Flag 2 means case-sensitive here, while in findTextWithFlags it asks for a match at the end.
    bool noCase = !(flags & 2);
    size_t length = u16len(text), n = u16len(searched);
    // i is the end of the candidate, not its start, so the unsigned counter stops at n - 1 without
    // wrapping below zero.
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
    // The cast keeps bytes above 0x7F from turning negative where char is signed.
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
    // A zero c counts as not found, even if u16chr answers the terminator.
    if (!at || c == 0)
        return -1;
    int index = int(at - text);
    s.setStringLength(unsigned(index) + 1);
    return index;
}
