/*
 * Finds the end of the leading number by hand, copies that stretch without its sign into a narrow
 * string and lets std::from_chars convert it, so the process locale plays no part. The sign is put
 * back last. Because from_chars reports overflow and underflow with one and the same error, the
 * digits are then weighed again to choose between infinity and zero.
 */
#include "engine/interpreter/ProgramNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

const char16_t *skipDigits(const char16_t *p)
{
    while (isAsciiDigit(*p))
        ++p;
    return p;
}

// Whether a number outside the range of doubles is too big rather than too
// small: the power of ten of its first significant digit is not negative.
bool isTooBig(const char16_t *mantissa, const char16_t *exponent)
{
    long long power = 0;
    const char16_t *p = mantissa;
    while (*p == u'0')
        ++p;
    if (isAsciiDigit(*p)) {
        // 1234.5 gives 4 - 1 = 3; .005 gives -3 below, as its 5 stands three places after the
        // point.
        power = skipDigits(p) - p - 1;
    } else if (*p == u'.') {
        const char16_t *first = p + 1;
        while (*first == u'0')
            ++first;
        power = -(first - p);
    }
    if (exponent) {
        bool negative = *exponent == u'-';
        if (*exponent == u'-' || *exponent == u'+')
            ++exponent;
        long long e = 0;
        // The cap keeps a long run of exponent digits from overflowing; it is far above what a
        // double can hold.
        for (; isAsciiDigit(*exponent); ++exponent)
            e = std::min(e * 10 + (*exponent - u'0'), 1000000000LL);
        power += negative ? -e : e;
    }
    return power >= 0;
}

}

double floatPrefixValue(const char16_t *text)
{
    if (!text)
        return 0;
    const char16_t *p = text;
    bool negative = *p == u'-';
    if (*p == u'-' || *p == u'+')
        ++p;
    const char16_t *mantissa = p;
    p = skipDigits(p);
    bool digits = p != mantissa;
    if (*p == u'.') {
        const char16_t *fraction = p + 1;
        p = skipDigits(fraction);
        digits = digits || p != fraction;
    }
    if (!digits)
        return 0;
    const char16_t *exponent = nullptr;
    if (*p == u'e' || *p == u'E') {
        const char16_t *e = p + 1;
        if (*e == u'-' || *e == u'+')
            ++e;
        // Without a digit here the "e" is not part of the number: "2em" gives 2.
        if (isAsciiDigit(*e)) {
            exponent = p + 1;
            p = skipDigits(e);
        }
    }
    // Only ASCII digits, ".", "e", "E" and signs were taken.
    std::string number;
    // from_chars accepts no leading plus, so copying starts after the sign.
    for (const char16_t *q = mantissa; q < p; ++q)
        number += char(*q);
    double value = 0;
    auto r = std::from_chars(number.data(), number.data() + number.size(), value);
    if (r.ec == std::errc::result_out_of_range)
        value = isTooBig(mantissa, exponent) ? HUGE_VAL : 0.0;
    return negative ? -value : value;
}
