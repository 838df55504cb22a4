/*
 * Converts between Windows-1252 bytes and UTF-16 units through one 32-entry table for 0x80 to
 * 0x9F; elsewhere byte and unit have the same value, so the string functions go unit by unit and
 * keep the length.
 */
#include "platform/AnsiCodePage.h"

namespace {

const char16_t kHighHalf[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}

char16_t ansiByteToWide(unsigned char b)
{
    if (b >= 0x80 && b < 0xA0)
        return kHighHalf[b - 0x80];
    return b;
}

bool wideToAnsiByte(char16_t c, unsigned char &out)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        out = static_cast<unsigned char>(c);
        return true;
    }
    // Unit 0x0081 is found at index 1 and gives byte 0x81, but 0x0080 is not in the table and
    // fails, since byte 0x80 is the euro sign.
    for (int i = 0; i < 32; ++i) {
        if (kHighHalf[i] == c) {
            out = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

std::u16string ansiToWide(std::string_view bytes)
{
    std::u16string out;
    out.resize(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i)
        out[i] = ansiByteToWide(static_cast<unsigned char>(bytes[i]));
    return out;
}

std::string wideToAnsi(std::u16string_view text)
{
    std::string out;
    out.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char b;
        out[i] = wideToAnsiByte(text[i], b) ? char(b) : '?';
    }
    return out;
}
