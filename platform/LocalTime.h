// The local date and time of the clock, standing in for GetLocalTime, and
// the local time of a file time.
#pragma once

#include <cstdint>

struct LocalTime {
    int year = 0;
    // 1-12, 1-31, 0 (Sunday) to 6.
    int month = 0;
    int day = 0;
    int dayOfWeek = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int milliseconds = 0;
};

LocalTime localTimeNow();
// The local time of seconds since 1970 (UTC); false when it has none.
bool localTimeOf(int64_t unixSeconds, int milliseconds, LocalTime &out);
