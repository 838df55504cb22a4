#include "engine/interpreter/ProgramNumbers.h"

#include "platform/NumberText.h"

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

}

double floatPrefixValue(const char16_t *text)
{
    if (!text)
        return 0;
    const char16_t *p = text;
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
    bool hugeExponent = false;
    if (*p == u'e' || *p == u'E') {
        const char16_t *e = p + 1;
        bool negativeExponent = *e == u'-';
        if (*e == u'-' || *e == u'+')
            ++e;
        if (isAsciiDigit(*e)) {
            p = skipDigits(e);
            hugeExponent = !negativeExponent;
        }
    }
    std::u16string number(text, size_t(p - text));
    if (number[0] == u'+')
        number.erase(0, 1);
    if (auto value = parseDouble(number))
        return *value;
    // Out of range: the C library's conversion gives infinity or 0.
    if (!hugeExponent)
        return 0;
    return text[0] == u'-' ? -HUGE_VAL : HUGE_VAL;
}
