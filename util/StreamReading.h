// Reading the fields of stored records (the configuration file's strings and
// integer lists) from byte streams: little-endian, whatever the host.
#pragma once

#include <cstdint>
#include <cstdio>

// A 32-bit value as stored (least significant byte first) in this host's
// order.
inline uint32_t fromLittleEndian(uint32_t stored)
{
    const auto *b = reinterpret_cast<const unsigned char *>(&stored);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

// False on a short read. A stream of records is read by one thread, and a
// configuration file is tens of thousands of these: no lock per field.
inline bool readInt32LE(FILE *stream, int32_t &value)
{
    uint32_t bytes = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        int c = getc_unlocked(stream);
        if (c == EOF)
            return false;
        bytes |= uint32_t(c) << shift;
    }
    value = int32_t(bytes);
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
