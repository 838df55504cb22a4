// Conversions between UTF-16 and UTF-8 (file names, tool output, C++
// exception texts). Ill-formed input becomes U+FFFD; nothing throws but
// std::bad_alloc.
#pragma once

#include <string>
#include <string_view>

std::string utf16ToUtf8(std::u16string_view text);
std::u16string utf8ToUtf16(std::string_view text);
