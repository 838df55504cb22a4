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

namespace {

// The text as ASCII without a leading '+', or nullopt when it holds anything
// else or is longer than any number we parse.
std::optional<std::string> asciiNumberText(std::u16string_view text, size_t longest)
{
    if (text.empty() || text.size() > longest)
        return std::nullopt;
    std::string narrow;
    for (char16_t c : text) {
        if (c > 0x7F)
            return std::nullopt;
        narrow += char(c);
    }
    if (narrow[0] == '+')
        narrow.erase(0, 1);
    return narrow;
}

template <class T>
std::optional<T> parseWhole(std::u16string_view text, size_t longest)
{
    auto narrow = asciiNumberText(text, longest);
    if (!narrow || narrow->empty())
        return std::nullopt;
    const char *b = narrow->data(), *e = b + narrow->size();
    T value;
    auto r = std::from_chars(b, e, value);
    if (r.ec != std::errc() || r.ptr != e)
        return std::nullopt;
    return value;
}

}

std::optional<long long> parseInteger(std::u16string_view text)
{
    return parseWhole<long long>(text, 40);
}

std::optional<double> parseDouble(std::u16string_view text)
{
    return parseWhole<double>(text, 400);
}
