// In-place operations on counted UTF-16 buffers owned by the caller.
#pragma once

#include <cstddef>

// Swaps the two bytes of each of the count units (UTF-16BE to LE and back).
void swapByteOrder(char16_t *buffer, size_t count);

// Replaces every c among the count units; answers how many.
size_t replaceCharInBuffer(char16_t *buffer, size_t count, char16_t c, char16_t replacement);
