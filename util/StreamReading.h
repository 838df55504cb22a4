// Reading the fields of stored records (the configuration file's strings and
// integer lists) from byte streams: little-endian, whatever the host.
#pragma once

#include <cstdint>
#include <cstdio>

// False on a short read.
inline bool readInt32LE(FILE *stream, int32_t &value)
{
    unsigned char b[4];
    if (std::fread(b, 1, 4, stream) != 4)
        return false;
    value = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    return true;
}

// Bytes from the stream's position to its end, -1 when the stream cannot
// seek (a pipe). A count read from a file is checked against it before
// anything is allocated for it.
inline long long remainingBytes(FILE *stream)
{
    long here = std::ftell(stream);
    if (here < 0 || std::fseek(stream, 0, SEEK_END) != 0)
        return -1;
    long end = std::ftell(stream);
    if (std::fseek(stream, here, SEEK_SET) != 0 || end < here)
        return -1;
    return end - here;
}
