#include "platform/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

std::u16string widen(const char *b, const char *e)
{
    return std::u16string(b, e);
}

}

std::u16string decimalText(long long value)
{
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return widen(buf, r.ptr);
}

std::u16string decimalTextUnsigned(unsigned long long value)
{
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return widen(buf, r.ptr);
}

std::u16string doubleText(double value, char conversion, int precision)
{
    if (precision < 0)
        precision = 6;
    if (precision > 300)
        precision = 300;
    bool upper = conversion == 'F' || conversion == 'E' || conversion == 'G';
    if (std::isnan(value))
        return upper ? u"NAN" : u"nan";
    if (std::isinf(value))
        return value < 0 ? (upper ? u"-INF" : u"-inf") : (upper ? u"INF" : u"inf");
    std::chars_format format;
    switch (conversion) {
    case 'f': case 'F': format = std::chars_format::fixed; break;
    case 'e': case 'E': format = std::chars_format::scientific; break;
    default: format = std::chars_format::general; break;
    }
    std::string buf(400, '\0');
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value, format, precision);
    if (r.ec != std::errc()) {
        buf.assign(1100, '\0');
        r = std::to_chars(buf.data(), buf.data() + buf.size(), value, format, precision);
    }
    std::u16string out = widen(buf.data(), r.ptr);
    if (upper)
        for (auto &c : out)
            if (c == u'e')
                c = u'E';
    return out;
}

std::optional<long long> parseInteger(std::u16string_view text)
{
    if (text.empty() || text.size() > 40)
        return std::nullopt;
    std::string narrow;
    for (char16_t c : text) {
        if (c > 0x7F)
            return std::nullopt;
        narrow += char(c);
    }
    const char *b = narrow.data(), *e = b + narrow.size();
    if (*b == '+')
        ++b;
    long long value;
    auto r = std::from_chars(b, e, value);
    if (r.ec != std::errc() || r.ptr != e)
        return std::nullopt;
    return value;
}

std::optional<double> parseDouble(std::u16string_view text)
{
    if (text.empty() || text.size() > 400)
        return std::nullopt;
    std::string narrow;
    for (char16_t c : text) {
        if (c > 0x7F)
            return std::nullopt;
        narrow += char(c);
    }
    const char *b = narrow.data(), *e = b + narrow.size();
    if (*b == '+')
        ++b;
    double value;
    auto r = std::from_chars(b, e, value);
    if (r.ec != std::errc() || r.ptr != e)
        return std::nullopt;
    return value;
}
