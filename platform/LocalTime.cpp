#include "platform/LocalTime.h"

#include <ctime>

LocalTime localTimeNow()
{
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    struct tm parts;
    LocalTime t;
    if (!::localtime_r(&now.tv_sec, &parts))
        return t;
    t.year = parts.tm_year + 1900;
    t.month = parts.tm_mon + 1;
    t.day = parts.tm_mday;
    t.dayOfWeek = parts.tm_wday;
    t.hour = parts.tm_hour;
    t.minute = parts.tm_min;
    t.second = parts.tm_sec;
    t.milliseconds = int(now.tv_nsec / 1000000);
    return t;
}
