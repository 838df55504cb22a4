#include "util/WideBuffers.h"

void swapByteOrder(char16_t *buffer, size_t count)
{
    if (!buffer)
        return;
    for (size_t i = 0; i < count; ++i)
        buffer[i] = char16_t((buffer[i] << 8) | (buffer[i] >> 8));
}

size_t replaceCharInBuffer(char16_t *buffer, size_t count, char16_t c, char16_t replacement)
{
    if (!buffer)
        return 0;
    size_t replaced = 0;
    for (size_t i = 0; i < count; ++i) {
        if (buffer[i] == c) {
            buffer[i] = replacement;
            ++replaced;
        }
    }
    return replaced;
}
