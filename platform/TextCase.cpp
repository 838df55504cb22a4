/*
 * Maps and compares UTF-16 one unit at a time. The inline functions of the header settle ASCII and
 * pass units from 0x80 up to the ICU-backed functions here. The comparisons fold both sides with
 * foldCaseW and order by the folded numbers, and collateNamesW reduces that result to a sign.
 */
#include "platform/TextCase.h"

#include "platform/U16.h"

#include <unicode/uchar.h>

namespace {

// A UTF-16 unit mapped through ICU; a mapping outside the BMP (or a surrogate)
// keeps the unit, since the result must stay one unit.
char16_t mapUnit(char16_t c, UChar32 (*map)(UChar32))
{
    if (c >= 0xD800 && c <= 0xDFFF)
        return c;
    UChar32 m = map(c);
    return m <= 0xFFFF ? char16_t(m) : c;
}

UChar32 foldDefault(UChar32 c) { return u_foldCase(c, U_FOLD_CASE_DEFAULT); }

}

std::u16string lowerCopyW(std::u16string_view text)
{
    std::u16string out(text);
    for (char16_t &c : out)
        c = toLowerW(c);
    return out;
}

std::u16string foldedCopyW(std::u16string_view text)
{
    std::u16string out(text);
    for (char16_t &c : out)
        c = foldCaseW(c);
    return out;
}

char16_t text_case_detail::lowerBeyondAscii(char16_t c)
{
    return mapUnit(c, u_tolower);
}

char16_t text_case_detail::upperBeyondAscii(char16_t c)
{
    return mapUnit(c, u_toupper);
}

char16_t text_case_detail::foldBeyondAscii(char16_t c)
{
    return mapUnit(c, foldDefault);
}

int compareIgnoreCaseW(const char16_t *a, const char16_t *b)
{
    if (!a)
        a = u"";
    if (!b)
        b = u"";
    for (;; ++a, ++b) {
        // Equal units need no folding; a shared zero means that both texts end here.
        if (*a == *b) {
            if (!*a)
                return 0;
            continue;
        }
        // Order follows the folded values: '_' (95) comes before 'A', which folds to 97, though
        // unfolded 'A' is 65.
        char16_t fa = foldCaseW(*a), fb = foldCaseW(*b);
        if (fa != fb)
            return int(fa) - int(fb);
        if (!fa)
            return 0;
    }
}

int compareIgnoreCaseNW(const char16_t *a, const char16_t *b, size_t n)
{
    if (!a)
        a = u"";
    if (!b)
        b = u"";
    // Stops after n units or at a common end, whichever comes first; n = 0 makes any two texts
    // equal.
    for (; n; --n, ++a, ++b) {
        if (*a == *b) {
            if (!*a)
                return 0;
            continue;
        }
        char16_t fa = foldCaseW(*a), fb = foldCaseW(*b);
        if (fa != fb)
            return int(fa) - int(fb);
        if (!fa)
            return 0;
    }
    return 0;
}

int compareIgnoreCaseCountedW(const char16_t *a, size_t na, const char16_t *b, size_t nb)
{
    size_t n = na < nb ? na : nb;
    for (size_t i = 0; i < n; ++i) {
        if (a[i] == b[i])
            continue;
        char16_t fa = foldCaseW(a[i]), fb = foldCaseW(b[i]);
        if (fa != fb)
            return int(fa) - int(fb);
    }
    // Length counts only when the common part folds equal: "ab" against "ABC" gives -1, while "b"
    // against "abc" has already returned a positive number.
    return na < nb ? -1 : (na > nb ? 1 : 0);
}

int collateNamesW(const char16_t *a, size_t na, const char16_t *b, size_t nb)
{
    // A null text gets the count 0 whatever count came with it, so it is never read.
    int r = compareIgnoreCaseCountedW(a ? a : u"", a ? na : 0, b ? b : u"", b ? nb : 0);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int collateNamesW(const char16_t *a, const char16_t *b)
{
    if (!a)
        a = u"";
    if (!b)
        b = u"";
    return collateNamesW(a, u16len(a), b, u16len(b));
}
