// Conversions between UTF-16 and UTF-8 (file names, tool output, C++
// exception texts). Ill-formed input becomes U+FFFD; nothing throws but
// std::bad_alloc.
#pragma once

#include <string>
#include <string_view>

std::string utf16ToUtf8(std::u16string_view text);
std::u16string utf8ToUtf16(std::string_view text);

// File names: a name the system hands over is bytes, mostly UTF-8. Each byte
// that is not part of a UTF-8 sequence becomes the lone surrogate U+DC80 +
// (byte - 0x80) in the UTF-16 name, and such a surrogate becomes its byte
// again on the way back, so that every name survives the round trip
// byte-exact (a name of the form that no UTF-8 text can yield: any UTF-16
// text that is not a name converts as utf16ToUtf8 does).
std::u16string fileNameToUtf16(std::string_view bytes);
std::string fileNameToBytes(std::u16string_view name);
// Whether the unit stands for a byte of a name that was not UTF-8.
inline bool isEscapedNameByte(char16_t c)
{
    return c >= 0xDC80 && c <= 0xDCFF;
}
