/*
 * Walks the format once, copies plain text and parses each conversion into a Spec, which convert
 * then renders with the next argument. convert chooses the rendering by conversion letter and
 * argument kind, and pad applies the width as the last step. Because an argument carries its own
 * kind, a mismatch selects another rendering rather than misreading memory. Arguments are taken
 * strictly in order, and only a known conversion uses one up.
 */
#include "platform/FormatW.h"

#include "platform/AnsiCodePage.h"
#include "platform/NumberText.h"
#include "platform/U16.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// A precision of -1 means none was given, which differs from an explicit 0; a width of 0 asks for
// no padding.
struct Spec {
    bool left = false, plus = false, space = false, zero = false, alt = false;
    int width = 0;
    int precision = -1;
    char16_t conversion = 0;
};

// Width is a minimum, so a longer body is never cut. Left alignment wins over zero filling, and
// zeros are used only when the caller marks the body as numeric.
void pad(std::u16string &out, const std::u16string &body, const Spec &spec, bool numeric)
{
    size_t width = spec.width > 0 ? size_t(spec.width) : 0;
    if (body.size() >= width) {
        out += body;
        return;
    }
    size_t fill = width - body.size();
    if (spec.left) {
        out += body;
        out.append(fill, u' ');
    } else if (spec.zero && numeric) {
        // Zeros belong between the sign or 0x prefix and the digits: "0x1f" at width 8 becomes
        // "0x00001f", not "00000x1f".
        size_t signLength = 0;
        if (!body.empty() && (body[0] == u'-' || body[0] == u'+' || body[0] == u' '))
            signLength = 1;
        if (body.size() >= signLength + 2 && body[signLength] == u'0' && (body[signLength + 1] == u'x' || body[signLength + 1] == u'X'))
            signLength += 2;
        out.append(body, 0, signLength);
        out.append(fill, u'0');
        out.append(body, signLength, std::u16string::npos);
    } else {
        out.append(fill, u' ');
        out += body;
    }
}

std::u16string unsignedIn(unsigned long long v, unsigned base, bool upper)
{
    const char *digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char16_t buf[70];
    int n = 0;
    // The loop runs at least once so that 0 yields "0"; digits come out lowest first and are
    // reversed below.
    do {
        buf[n++] = char16_t(digits[v % base]);
        v /= base;
    } while (v);
    std::u16string s;
    while (n)
        s += buf[--n];
    return s;
}

// Builds sign, prefix and digits without width. An unsigned argument keeps its full value even
// under %d, so 4294967295 does not turn into -1.
std::u16string integerBody(const FormatArg &arg, const Spec &spec)
{
    bool isSigned = spec.conversion == u'd' || spec.conversion == u'i';
    long long sv = 0;
    unsigned long long uv = 0;
    bool negative = false;
    if (arg.kind() == FormatArg::Kind::Int) {
        sv = arg.intValue();
        if (isSigned) {
            negative = sv < 0;
            // Negating in unsigned arithmetic also handles the smallest long long, whose positive
            // counterpart does not fit the signed type.
            uv = negative ? 0ULL - static_cast<unsigned long long>(sv) : static_cast<unsigned long long>(sv);
        } else {
            // An int given to %u or %x prints its 32-bit pattern, as C does.
            uv = (sv >= INT32_MIN && sv <= INT32_MAX) ? static_cast<unsigned long long>(static_cast<uint32_t>(sv))
                                                       : static_cast<unsigned long long>(sv);
        }
    } else {
        uv = arg.uintValue();
    }
    std::u16string digits;
    switch (spec.conversion) {
    case u'x': digits = unsignedIn(uv, 16, false); break;
    case u'X': digits = unsignedIn(uv, 16, true); break;
    case u'o': digits = unsignedIn(uv, 8, false); break;
    default: digits = unsignedIn(uv, 10, false); break;
    }
    // For integers the precision is the least number of digits: 42 with ".5" gives "00042", and 0
    // with ".0" gives no digits at all.
    if (spec.precision >= 0) {
        if (spec.precision == 0 && uv == 0)
            digits.clear();
        while (digits.size() < size_t(spec.precision))
            digits.insert(digits.begin(), u'0');
    }
    std::u16string body;
    if (negative)
        body += u'-';
    else if (isSigned && spec.plus)
        body += u'+';
    else if (isSigned && spec.space)
        body += u' ';
    // Zero gets no prefix. For octal, a leading zero already supplied by the precision serves as
    // the prefix, so 8 under "%#.4o" stays "0010".
    if (spec.alt && uv != 0) {
        if (spec.conversion == u'x')
            body += u"0x";
        else if (spec.conversion == u'X')
            body += u"0X";
        else if (spec.conversion == u'o' && (digits.empty() || digits[0] != u'0'))
            body += u'0';
    }
    return body + digits;
}

// Renders an argument by its own kind, whatever the conversion; a null text pointer counts as
// empty.
std::u16string textOf(const FormatArg &arg)
{
    switch (arg.kind()) {
    case FormatArg::Kind::Text:
        return arg.text() ? std::u16string(arg.text()) : std::u16string();
    case FormatArg::Kind::Narrow:
        return arg.narrow() ? ansiToWide(arg.narrow()) : std::u16string();
    case FormatArg::Kind::Int:
        return decimalText(arg.intValue());
    case FormatArg::Kind::UInt:
        return decimalTextUnsigned(arg.uintValue());
    case FormatArg::Kind::Double:
        return doubleText(arg.doubleValue());
    }
    return {};
}

double doubleOf(const FormatArg &arg)
{
    switch (arg.kind()) {
    case FormatArg::Kind::Double: return arg.doubleValue();
    case FormatArg::Kind::Int: return double(arg.intValue());
    case FormatArg::Kind::UInt: return double(arg.uintValue());
    default: return 0;
    }
}

void convert(std::u16string &out, const Spec &spec, const FormatArg &arg)
{
    switch (spec.conversion) {
    case u'd': case u'i': case u'u': case u'x': case u'X': case u'o':
        // An explicit precision switches zero filling off, as in C: 5 under "%08.3d" is five
        // spaces and "005". A double given here loses its fraction, so 3.9 prints as 3.
        if (arg.kind() == FormatArg::Kind::Int || arg.kind() == FormatArg::Kind::UInt)
            pad(out, integerBody(arg, spec), spec, spec.precision < 0);
        else if (arg.kind() == FormatArg::Kind::Double)
            pad(out, decimalText(static_cast<long long>(arg.doubleValue())), spec, true);
        else
            pad(out, textOf(arg), spec, false);
        return;
    case u'c':
        if (arg.kind() == FormatArg::Kind::Int || arg.kind() == FormatArg::Kind::UInt) {
            // Keeps the low 16 bits, so the result is always a single UTF-16 unit.
            char16_t c = char16_t(arg.kind() == FormatArg::Kind::Int ? arg.intValue() : arg.uintValue());
            pad(out, std::u16string(1, c), spec, false);
        } else {
            pad(out, textOf(arg), spec, false);
        }
        return;
    case u's': case u'S': {
        std::u16string s = textOf(arg);
        // For text the precision is a maximum, counted in UTF-16 units and applied before padding:
        // "abc" under "%5.2s" gives three spaces and "ab".
        if (spec.precision >= 0 && s.size() > size_t(spec.precision))
            s.resize(size_t(spec.precision));
        pad(out, s, spec, false);
        return;
    }
    case u'f': case u'F': case u'e': case u'E': case u'g': case u'G': {
        if (arg.kind() == FormatArg::Kind::Text || arg.kind() == FormatArg::Kind::Narrow) {
            pad(out, textOf(arg), spec, false);
            return;
        }
        double v = doubleOf(arg);
        std::u16string body = doubleText(v, char(spec.conversion), spec.precision);
        // A negative number already brings its sign; plus takes precedence over space when both
        // flags are set.
        if (!body.empty() && body[0] != u'-') {
            if (spec.plus)
                body.insert(body.begin(), u'+');
            else if (spec.space)
                body.insert(body.begin(), u' ');
        }
        pad(out, body, spec, true);
        return;
    }
    case u'p': {
        // Only the digits are made with the changed copy: uppercase hexadecimal, with a 0X prefix
        // only when the # flag asks for it.
        Spec hex = spec;
        hex.conversion = u'X';
        pad(out, integerBody(arg, hex), spec, true);
        return;
    }
    default:
        return;
    }
}

}

void appendFormatW(std::u16string &out, const char16_t *format, std::initializer_list<FormatArg> args)
{
    if (!format)
        return;
    const FormatArg *next = args.begin();
    const char16_t *p = format;
    while (*p) {
        if (*p != u'%') {
            out += *p++;
            continue;
        }
        // Remembers the percent sign so that a conversion that cannot be used is copied out as
        // written.
        const char16_t *start = p++;
        if (*p == u'%') {
            out += u'%';
            ++p;
            continue;
        }
        Spec spec;
        // Flags may come in any order and repeat. A leading 0 is consumed here, so the width
        // starts at a nonzero digit.
        for (;; ++p) {
            if (*p == u'-') spec.left = true;
            else if (*p == u'+') spec.plus = true;
            else if (*p == u' ') spec.space = true;
            else if (*p == u'0') spec.zero = true;
            else if (*p == u'#') spec.alt = true;
            else break;
        }
        while (*p >= u'0' && *p <= u'9') {
            // Growth stops once the number reaches 100000, so it peaks at 999999 and cannot
            // overflow, while the remaining digits are still skipped. The limit of 4096 is applied
            // afterwards.
            if (spec.width < 100000)
                spec.width = spec.width * 10 + (*p - u'0');
            ++p;
        }
        if (*p == u'.') {
            ++p;
            spec.precision = 0;
            while (*p >= u'0' && *p <= u'9') {
                if (spec.precision < 100000)
                    spec.precision = spec.precision * 10 + (*p - u'0');
                ++p;
            }
        }
        if (spec.width > 4096)
            spec.width = 4096;
        if (spec.precision > 4096)
            spec.precision = 4096;
        // Skipped without effect, since the argument already knows its own size.
        for (;;) {
            if (*p == u'h' || *p == u'l' || *p == u'L' || *p == u'z' || *p == u'j' || *p == u't') {
                ++p;
            } else if (p[0] == u'I' && p[1] == u'6' && p[2] == u'4') {
                p += 3;
            } else {
                break;
            }
        }
        if (!*p) {
            out.append(start, size_t(p - start));
            break;
        }
        spec.conversion = *p++;
        static const char16_t known[] = u"diuxXocsSfFeEgGp";
        // An unknown conversion appears literally and leaves the argument for the next one.
        if (!u16chr(known, spec.conversion)) {
            out.append(start, size_t(p - start));
            continue;
        }
        // With the arguments used up, the conversion vanishes but the plain text after it is still
        // copied.
        if (next == args.end())
            continue;
        convert(out, spec, *next++);
    }
}

std::u16string formatW(const char16_t *format, std::initializer_list<FormatArg> args)
{
    std::u16string out;
    appendFormatW(out, format, args);
    return out;
}
