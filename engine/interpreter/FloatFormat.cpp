/*
 * Formats one double by reading the format text character by character. The literal text on either
 * side of the conversion is gathered separately, while flags, width and precision go into a
 * Conversion, from which render builds the number that is set between the two. The digits come
 * from doubleText; the point, the sign and the padding are added afterwards in that order, because
 * the padding has to count all the rest. Nothing is kept between calls.
 */
#include "engine/interpreter/FloatFormat.h"

#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

// Limits each width or precision as well as the growth of the whole answer over the format.
constexpr size_t kMaxExtra = 1024;

// A width of 0 asks for no padding. A precision of -1 means none was written, which differs from a
// written 0.
struct Conversion {
    bool left = false, plus = false, space = false, zero = false, alternate = false;
    int width = 0;
    int precision = -1;
    char conversion = 0;
};

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// A number of the format, capped: no width or precision can ask for more
// than the answer may hold.
int readCount(const char16_t *&p, const char16_t *end)
{
    // The cap is applied at every digit, so n * 10 + 9 stays at or below 10249 and cannot
    // overflow: "5000" runs through 5, 50, 500 and ends at 1024. Surplus digits are still
    // consumed, and no digits at all give 0.
    int n = 0;
    for (; p < end && isDigit(*p); ++p)
        n = std::min(n * 10 + (*p - u'0'), int(kMaxExtra));
    return n;
}

// "%#g" keeps the trailing zeros that "%g" drops: the "%e" or "%f" form that
// "%g" chooses, with all its digits.
std::u16string alternateGeneral(const Conversion &wanted, double value)
{
    // Here the precision counts significant digits: 6 by default, and 0 is taken as 1.
    int digits = wanted.precision < 0 ? 6 : std::max(wanted.precision, 1);
    bool upper = wanted.conversion == 'G';
    // The exponent is read after rounding, since rounding can raise it: 999999.9 with 6 digits
    // becomes 1.00000e+06, whose exponent 6 selects the scientific form.
    std::u16string scientific = doubleText(value, upper ? 'E' : 'e', digits - 1);
    size_t e = scientific.find_first_of(u"eE");
    int exponent = e == std::u16string::npos ? 0 : int(parseInteger(scientific.substr(e + 1)).value_or(0));
    if (exponent < -4 || exponent >= digits)
        return scientific;
    // 1234.5 has exponent 3, so 6 digits leave 6 - 1 - 3 = 2 decimals: 1234.50.
    return doubleText(value, upper ? 'F' : 'f', digits - 1 - exponent);
}

std::u16string render(const Conversion &wanted, double value)
{
    bool finite = std::isfinite(value);
    bool general = wanted.conversion == 'g' || wanted.conversion == 'G';
    std::u16string body = wanted.alternate && general && finite
                              ? alternateGeneral(wanted, value)
                              : doubleText(value, wanted.conversion, wanted.precision);
    // The alternate form shows a point even without decimals: "3" becomes "3." and "3e+00" becomes
    // "3.e+00".
    if (wanted.alternate && finite && body.find(u'.') == std::u16string::npos) {
        size_t exponent = body.find_first_of(u"eE");
        body.insert(exponent == std::u16string::npos ? body.size() : exponent, 1, u'.');
    }
    bool negative = !body.empty() && body[0] == u'-';
    // A plus flag wins over a space flag.
    if (!negative && (wanted.plus || wanted.space))
        body.insert(body.begin(), wanted.plus ? u'+' : u' ');
    size_t width = size_t(wanted.width);
    if (body.size() >= width)
        return body;
    size_t fill = width - body.size();
    if (wanted.left)
        return body + std::u16string(fill, u' ');
    // Zeros go between sign and digits: "%+08.2f" turns 3.14159 into +0003.14. Infinity and NaN
    // are padded with spaces, and left alignment has already overruled the zero flag.
    if (wanted.zero && finite) {
        size_t signLength = (body[0] == u'-' || body[0] == u'+' || body[0] == u' ') ? 1 : 0;
        body.insert(signLength, fill, u'0');
        return body;
    }
    return std::u16string(fill, u' ') + body;
}

}

std::u16string formatOneFloat(const char16_t *format, size_t length, double value)
{
    const char16_t *p = format, *end = format + length;
    std::u16string before, after;
    Conversion wanted;
    bool converted = false;
    while (p < end) {
        if (*p != u'%') {
            (converted ? after : before) += *p++;
            continue;
        }
        if (p + 1 < end && p[1] == u'%') {
            (converted ? after : before) += u'%';
            p += 2;
            continue;
        }
        if (converted)
            return std::u16string(format, length);
        ++p;
        // Flags may come in any order and repeat. A leading 0 is taken here, so it never becomes
        // part of the width.
        for (; p < end; ++p) {
            if (*p == u'-')
                wanted.left = true;
            else if (*p == u'+')
                wanted.plus = true;
            else if (*p == u' ')
                wanted.space = true;
            else if (*p == u'0')
                wanted.zero = true;
            else if (*p == u'#')
                wanted.alternate = true;
            else
                break;
        }
        wanted.width = readCount(p, end);
        if (p < end && *p == u'.') {
            ++p;
            wanted.precision = readCount(p, end);
        }
        while (p < end && (*p == u'l' || *p == u'L'))
            ++p;
        if (p == end || !(*p == u'f' || *p == u'F' || *p == u'e' || *p == u'E' || *p == u'g' || *p == u'G'))
            return std::u16string(format, length);
        wanted.conversion = char(*p++);
        converted = true;
    }
    if (!converted)
        return std::u16string(format, length);
    std::u16string result = before + render(wanted, value) + after;
    // Capped counts do not bound the digits before the point: 1e300 with "%.1024f" makes 1326
    // characters, cut here to 7 + 1024 = 1031.
    if (result.size() > length + kMaxExtra)
        result.resize(length + kMaxExtra);
    return result;
}
