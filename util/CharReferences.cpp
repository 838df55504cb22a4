/*
 * Decodes character references, finds where they end, and replaces four basic ones in whole
 * strings. decodeCharReference is strict: it demands the closing ";" and a usable code, and looks
 * names up through namedReferenceCode. findWordBoundary is lenient: it measures the same shapes
 * without asking whether the name exists or the ";" is there. Both expect null-terminated text and
 * stop at the terminator.
 */
#include "util/CharReferences.h"

#include "platform/CharClass.h"
#include "platform/U16.h"

#include <algorithm>
#include <climits>

namespace {

size_t longestNamedReference()
{
    // Computed on the first call and kept, since the table is constant; an empty name ends the
    // scan.
    static const size_t longest = [] {
        size_t n = 0;
        for (int i = 0; *kNamedReferenceNames[i]; ++i)
            n = std::max(n, u16len(kNamedReferenceNames[i]));
        return n;
    }();
    return longest;
}

bool isDecimalDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool isNameStart(char16_t c)
{
    return (charTypeBits(c) & C1_ALPHA) != 0;
}

bool isNamePart(char16_t c)
{
    return (charTypeBits(c) & (C1_ALPHA | C1_DIGIT)) != 0 || c == u'-' || c == u'.';
}

bool isSurrogate(unsigned value)
{
    return value >= 0xD800 && value <= 0xDFFF;
}

}

char16_t namedReferenceCode(const char16_t *name, size_t length)
{
    if (!name || length == 0)
        return 0;
    for (int i = 0; *kNamedReferenceNames[i]; ++i) {
        const char16_t *candidate = kNamedReferenceNames[i];
        // The compare covers just length units, so the candidate must also end there; otherwise
        // "am" would match "amp". The first-unit test merely spares most calls.
        if (candidate[0] == name[0] && u16ncmp(candidate, name, length) == 0 && candidate[length] == 0)
            return kNamedReferenceCodes[i];
    }
    return 0;
}

int decodeCharReference(const char16_t *text, int *consumed)
{
    if (consumed)
        *consumed = 0;
    if (!text)
        return 0;
    size_t i = 0;
    unsigned value = 0;
    if (text[0] == u'#') {
        bool hex = text[1] == u'x' || text[1] == u'X';
        i = hex ? 2 : 1;
        size_t firstDigit = i;
        bool tooBig = false;
        // Leading zeros may make the run long; the value is capped, not the run.
        for (;; ++i) {
            int d = hex ? hexDigitValue(text[i]) : (isDecimalDigit(text[i]) ? text[i] - u'0' : -1);
            if (d < 0)
                break;
            // Once the value passes 0xFFFF it is frozen, so a long run of digits cannot wrap round
            // to a small, acceptable code. The digits are still consumed to reach the ";".
            if (!tooBig) {
                value = value * (hex ? 16 : 10) + unsigned(d);
                tooBig = value > 0xFFFF;
            }
            // Keeps i + 1 within int for consumed.
            if (i >= size_t(INT_MAX) - 2)
                return 0;
        }
        if (i == firstDigit || text[i] != u';' || tooBig || value == 0 || isSurrogate(value))
            return 0;
    } else {
        // No name is longer than the table's longest, so the ";" must come
        // within that many units.
        size_t limit = longestNamedReference();
        // A name of exactly limit units still passes, because the loop then stops on the unit
        // after it, where the ";" is tested.
        while (i < limit && text[i] && text[i] != u';')
            ++i;
        if (text[i] != u';')
            return 0;
        value = namedReferenceCode(text, i);
        if (!value)
            return 0;
    }
    if (consumed)
        *consumed = int(i + 1);
    return int(value);
}

int findWordBoundary(const char16_t *text, int start, int *end, int *length, unsigned flags)
{
    if (!text || start < 0)
        return -1;
    bool afterAmpersand = flags & 1;
    size_t nameStart = size_t(start) + (afterAmpersand ? 0 : 1);
    size_t i = nameStart;
    // Must come first: without flag bit 0, i is already one past start, and when start is the
    // terminator that unit lies outside the text.
    if (!afterAmpersand && !text[start]) {
        // start is the terminator: nothing follows it.
    } else if (isNameStart(text[i])) {
        while (isNamePart(text[i]))
            ++i;
    } else if (text[i] == u'#' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        i += 2;
        while (hexDigitValue(text[i]) >= 0)
            ++i;
    } else if (text[i] == u'#') {
        ++i;
        while (isDecimalDigit(text[i]))
            ++i;
    }
    if (i == nameStart) {
        if (end)
            *end = int(nameStart) - 1;
        if (length)
            *length = 0;
        return 0;
    }
    // For "&amp;" with start 0, the name begins at 1 and last is 4, giving length 5. With flag bit
    // 0 and start 1, last is again 4 and the added 1 counts the "&" before start, so the length is
    // 5 as well.
    size_t last = text[i] == u';' ? i : i - 1;
    if (end)
        *end = int(last);
    if (length)
        *length = int(last - size_t(start) + 1 + (afterAmpersand ? 1 : 0));
    return 0;
}

void unescapeBasicEntities(StrStoreW **target, const StrStoreW &source, unsigned flags)
{
    if (!target)
        return;
    // The old pointer in *target is overwritten unread and is not freed, so a caller that still
    // owns an object there must keep another pointer to it.
    if (flags & 0x10)
        *target = new StrStoreW(source, 1u);
    else if (*target)
        **target = source;
    else
        return;
    StrStoreW &t = **target;
    if (flags & 1)
        t.replaceString(u"&amp;", u"&", true, false);
    if (flags & 2)
        t.replaceString(u"&lt;", u"<", true, false);
    if (flags & 4)
        t.replaceString(u"&gt;", u">", true, false);
    if (flags & 8)
        t.replaceString(u"&quot;", u"\"", true, false);
}
