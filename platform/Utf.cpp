/*
 * Converts between UTF-8 and UTF-16 through one decoder and one encoder, each with a names flag.
 * Without the flag, ill-formed input turns into U+FFFD; with it, stray bytes are carried as lone
 * surrogates and restored. The four public functions only choose direction and flag.
 */
#include "platform/Utf.h"

namespace {

// The well-formed UTF-8 sequence that starts at i: its length (0 for none)
// and its code point.
size_t utf8SequenceAt(std::string_view text, size_t i, char32_t &c)
{
    const unsigned char b = text[i];
    int extra;
    if (b < 0x80) { c = b; return 1; }
    else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; extra = 1; }
    else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; extra = 2; }
    else if ((b & 0xF8) == 0xF0) { c = b & 0x07; extra = 3; }
    else return 0;
    // A sequence cut off by the end of the text, or by a byte that is no continuation, counts as
    // none.
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    // Smallest code point allowed for each number of extra bytes, which rejects overlong forms: C0
    // 80 decodes to 0, below 0x80.
    static const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (c < minimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return size_t(extra) + 1;
}

void appendUtf16(std::u16string &out, char32_t c)
{
    if (c >= 0x10000) {
        // U+1F600 leaves 0xF600: the upper ten bits give 0xD83D, the lower ten 0xDE00.
        c -= 0x10000;
        out += char16_t(0xD800 + (c >> 10));
        out += char16_t(0xDC00 + (c & 0x3FF));
    } else {
        out += char16_t(c);
    }
}

// text as UTF-16; a byte that begins no UTF-8 sequence as U+FFFD, or with
// names as the unit that carries it.
std::u16string fromUtf8(std::string_view text, bool names)
{
    std::u16string out;
    // Enough for any input, as no byte yields more than one unit.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char32_t c = 0;
        const size_t n = utf8SequenceAt(text, i, c);
        if (n == 0) {
            // Bytes below 0x80 are always a sequence of their own.
            out += names ? char16_t(0xDC00 + static_cast<unsigned char>(text[i])) : u'\xFFFD';
            // Only one byte is skipped, so that a valid one after it is still read: E2 41 gives
            // U+FFFD (0xDCE2 for names), then 'A'.
            ++i;
            continue;
        }
        appendUtf16(out, c);
        i += n;
    }
    return out;
}

// text as UTF-8; with names, the escaped bytes of a name as themselves.
std::string toUtf8(std::u16string_view text, bool names)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // Pairs are tested before escaped bytes, because a real low half may lie in the same
        // range: D83D DC80 is U+1F480, not a byte 0x80.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (names && isEscapedNameByte(char16_t(c))) {
            // The byte goes out raw, past the encoder below: 0xDCE2 becomes E2 again.
            out += char(c - 0xDC00);
            continue;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}

std::string utf16ToUtf8(std::u16string_view text)
{
    return toUtf8(text, false);
}

std::u16string utf8ToUtf16(std::string_view text)
{
    return fromUtf8(text, false);
}

std::u16string fileNameToUtf16(std::string_view bytes)
{
    return fromUtf8(bytes, true);
}

std::string fileNameToBytes(std::u16string_view name)
{
    return toUtf8(name, true);
}
