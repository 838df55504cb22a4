// Date and time texts for the result header, the log entry, the template tool
// and the options dialog, with Windows-style pictures ("dddd, MMMM d, yyyy",
// "HH:mm:ss"). The wording is fixed English, whatever the process locale.
#pragma once

#include <cstdio>

class StrStoreW;
struct LocalTime;

// Picture letters d, M, y, g; a null picture is the long date
// "dddd, MMMM d, yyyy". On failure (a bad time, over 255 characters) the
// target becomes "error getting date or in date format"; answers success.
bool formatDate(StrStoreW &target, const char16_t *picture, const LocalTime &time);
// Picture letters h, H, m, s, t; a null picture is "h:mm:ss tt". On failure
// "error getting time or in time format".
bool formatTime(StrStoreW &target, const char16_t *picture, const LocalTime &time);
// The last write time of the stream's file as long date and default time;
// false (leaving "[error getting file date]" and "[error getting file time]")
// when it cannot be had.
bool getFileDateTimeText(FILE *stream, StrStoreW &date, StrStoreW &time);
