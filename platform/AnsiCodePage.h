// The ANSI code page, fixed to Windows-1252: the 8-bit interface texts, 8-bit
// configuration records and 8-bit output use it. A fixed table, so that no
// converter state or locale is involved.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

constexpr unsigned kAnsiCodePage = 1252;

// Byte to UTF-16 unit. The five bytes Windows-1252 leaves undefined map to the
// C1 controls of the same value, as Windows does.
char16_t ansiByteToWide(unsigned char b);
// UTF-16 unit to byte; an unmappable unit answers false (the caller writes '?').
bool wideToAnsiByte(char16_t c, unsigned char &out);

std::u16string ansiToWide(std::string_view bytes);
// Unmappable units become '?'.
std::string wideToAnsi(std::u16string_view text);
