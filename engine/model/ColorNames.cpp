/*
 * Turns color text into a number: a keyword is looked up first, then exactly six hex digits are
 * read, and -1 means that neither fits.
 */
#include "engine/model/ColorNames.h"

#include "platform/CharClass.h"
#include "platform/TextCase.h"
#include "platform/U16.h"

#include <algorithm>

int colorKeywordValue(const char16_t *name, size_t length)
{
    const ColorKeyword *end = kColorKeywords + kColorKeywordCount;
    // The binary search needs the table sorted by this same case-ignoring comparison. The 0 is a
    // dummy, as the name is captured.
    const ColorKeyword *found = std::lower_bound(kColorKeywords, end, 0, [&](const ColorKeyword &k, int) {
        return compareIgnoreCaseCountedW(k.name, u16len(k.name), name, length) < 0;
    });
    if (found == end || compareIgnoreCaseCountedW(found->name, u16len(found->name), name, length) != 0)
        return -1;
    return found->rgb;
}

int colorToRGB(const char16_t *text)
{
    if (!text || !*text)
        return -1;
    while (*text && isWhiteSpaceUnit(*text))
        ++text;
    bool hash = false;
    while (*text == u'#') {
        hash = true;
        ++text;
    }
    size_t length = u16len(text);
    // After a "#" only digits count, so "#red" gives -1.
    if (!hash) {
        int keyword = colorKeywordValue(text, length);
        if (keyword >= 0)
            return keyword;
    }
    if (length != 6)
        return -1;
    int value = 0;
    for (size_t i = 0; i < 6; ++i) {
        int digit = hexDigitValue(text[i]);
        if (digit < 0)
            return -1;
        // The first digit ends up highest: "FF8000" gives 0xFF8000, or 16744448.
        value = value * 16 + digit;
    }
    return value;
}
