#include "platform/LocalTime.h"

#include <ctime>

bool localTimeOf(int64_t unixSeconds, int millisecond, LocalDateTime &out)
{
    time_t t = time_t(unixSeconds);
    if (int64_t(t) != unixSeconds)
        return false;
    struct tm tm;
    if (!localtime_r(&t, &tm))
        return false;
    out.year = tm.tm_year + 1900;
    out.month = tm.tm_mon + 1;
    out.dayOfWeek = tm.tm_wday;
    out.day = tm.tm_mday;
    out.hour = tm.tm_hour;
    out.minute = tm.tm_min;
    out.second = tm.tm_sec;
    out.millisecond = millisecond;
    return true;
}

bool localTimeNow(LocalDateTime &out)
{
    struct timespec now;
    if (clock_gettime(CLOCK_REALTIME, &now) != 0)
        return false;
    return localTimeOf(int64_t(now.tv_sec), int(now.tv_nsec / 1000000), out);
}
