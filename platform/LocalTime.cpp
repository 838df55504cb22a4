#include "platform/LocalTime.h"

#include <ctime>

bool localTimeOf(int64_t unixSeconds, int milliseconds, LocalTime &out)
{
    time_t seconds = time_t(unixSeconds);
    struct tm parts;
    if (int64_t(seconds) != unixSeconds || !::localtime_r(&seconds, &parts))
        return false;
    out.year = parts.tm_year + 1900;
    out.month = parts.tm_mon + 1;
    out.day = parts.tm_mday;
    out.dayOfWeek = parts.tm_wday;
    out.hour = parts.tm_hour;
    out.minute = parts.tm_min;
    out.second = parts.tm_sec;
    out.milliseconds = milliseconds;
    return true;
}

LocalTime localTimeNow()
{
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    LocalTime t;
    localTimeOf(int64_t(now.tv_sec), int(now.tv_nsec / 1000000), t);
    return t;
}
