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
