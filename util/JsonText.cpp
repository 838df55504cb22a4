#include "util/JsonText.h"

#include "platform/Utf.h"

namespace {

bool isHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool isLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

}

char16_t jsonShortEscape(char16_t c)
{
    switch (c) {
    case u'\\': return u'\\';
    case u'"': return u'"';
    case u'/': return u'/';
    case 8: return u'b';
    case 12: return u'f';
    case 10: return u'n';
    case 13: return u'r';
    case 9: return u't';
    default: return 0;
    }
}

void appendJsonEscaped(std::u16string &out, std::u16string_view text, unsigned options)
{
    static constexpr char16_t kHex[] = u"0123456789abcdef";
    out.reserve(out.size() + text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (const char16_t e = jsonShortEscape(c)) {
            out += u'\\';
            out += e;
        } else if (c < 0x20) {
            out += u"\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            out += c;
            out += text[++i];
        } else if ((options & JsonNameBytes) && isEscapedNameByte(c)) {
            out += u"\\udc";
            out += kHex[(c >> 4) & 0xF];
            out += kHex[c & 0xF];
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            out += char16_t(0xFFFD);
        } else {
            out += c;
        }
    }
}

std::u16string jsonEscaped(std::u16string_view text, unsigned options)
{
    std::u16string out;
    appendJsonEscaped(out, text, options);
    return out;
}
