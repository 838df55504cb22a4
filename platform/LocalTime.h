// The local calendar time, the broken-down form the date and time texts are
// made from (as the system's time structure had it), from the POSIX clock
// and time zone.
#pragma once

#include <cstdint>

struct LocalDateTime {
    int year = 0;
    int month = 0;     // 1..12
    int dayOfWeek = 0; // 0 Sunday .. 6 Saturday
    int day = 0;       // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// False when the time cannot be converted.
bool localTimeOf(int64_t unixSeconds, int millisecond, LocalDateTime &out);
bool localTimeNow(LocalDateTime &out);
