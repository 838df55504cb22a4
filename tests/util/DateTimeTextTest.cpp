/*
 * Formats one fixed moment with many pictures, then feeds in bad values, and last reads the time
 * of a real file. The expected texts are English and stay the same under any process locale. The
 * file test depends on the process time zone, so it sets the zone to UTC and puts the old one back
 * at the end.
 */
#include "util/DateTimeText.h"

#include "platform/LocalTime.h"
#include "platform/Utf.h"
#include "util/StrStoreW.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/time.h>

namespace {

LocalTime tuesdayAfternoon()
{
    LocalTime t;
    t.year = 2024;
    t.month = 3;
    t.day = 5;
    t.dayOfWeek = 2;
    t.hour = 15;
    t.minute = 4;
    t.second = 9;
    return t;
}

std::string text(const StrStoreW &s)
{
    return utf16ToUtf8(s.getString());
}

}

TEST(DateTimeText, ExpandsDateAndTimePictures)
{
    // A null picture selects the default form. Text in single quotes is copied as it stands, which
    // keeps the "d" and "y" of 'Day' from being read as fields, and a doubled quote inside it
    // gives one quote. A single t gives only the first letter of the PM mark.
    struct Case {
        bool date;
        const char16_t *picture;
        const char *expected;
    } cases[] = {
        {true, nullptr, "Tuesday, March 5, 2024"},
        {true, u"dd/MM/yy", "05/03/24"},
        {true, u"ddd d MMM yyyy", "Tue 5 Mar 2024"},
        {true, u"'Day' d, 'it''s' gg", "Day 5, it's A.D."},
        {true, u"y", "24"},
        {false, nullptr, "3:04:09 PM"},
        {false, u"HH:mm:ss", "15:04:09"},
        {false, u"hh 'o''clock' t", "03 o'clock P"},
    };
    // The process locale changes nothing.
    std::setlocale(LC_ALL, "");
    for (const Case &c : cases) {
        StrStoreW out;
        bool ok = c.date ? formatDate(out, c.picture, tuesdayAfternoon()) : formatTime(out, c.picture, tuesdayAfternoon());
        EXPECT_TRUE(ok);
        EXPECT_EQ(text(out), c.expected);
    }
    std::setlocale(LC_ALL, "C");
}

TEST(DateTimeText, ReportsBadTimesAndOverlongTexts)
{
    // Both formatters get the same value, with month and hour each one past its range. The second
    // text check also shows that out is replaced, not appended to.
    LocalTime bad = tuesdayAfternoon();
    bad.month = 13;
    bad.hour = 24;
    StrStoreW out;
    EXPECT_FALSE(formatDate(out, nullptr, bad));
    EXPECT_EQ(text(out), "error getting date or in date format");
    EXPECT_FALSE(formatTime(out, nullptr, bad));
    EXPECT_EQ(text(out), "error getting time or in time format");
    // The quotes make the 300 characters literal text, so it is the length of the result that
    // fails.
    std::u16string longPicture = u"'" + std::u16string(300, u'x') + u"'";
    EXPECT_FALSE(formatDate(out, longPicture.c_str(), tuesdayAfternoon()));
}

TEST(DateTimeText, FormatsAFilesLastWriteTime)
{
    const char *oldTz = std::getenv("TZ");
    // Copied because the pointer from getenv may no longer hold the old text after setenv.
    std::string saved = oldTz ? oldTz : "";
    setenv("TZ", "UTC", 1);
    tzset();
    char name[] = "/tmp/datetimetext-XXXXXX";
    int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    struct timeval times[2] = {{1709651049, 0}, {1709651049, 0}}; // 2024-03-05 15:04:09 UTC
    // The stamp is set before the stream is opened for reading, and nothing is written afterwards
    // that would change it.
    ASSERT_EQ(futimes(fd, times), 0);
    FILE *f = fdopen(fd, "rb");
    StrStoreW date, time;
    EXPECT_TRUE(getFileDateTimeText(f, date, time));
    EXPECT_EQ(text(date), "Tuesday, March 5, 2024");
    EXPECT_EQ(text(time), "3:04:09 PM");
    // The stream took over fd, so this closes both.
    std::fclose(f);
    unlink(name);
    // Without a file both texts are still filled, each with its own error text.
    EXPECT_FALSE(getFileDateTimeText(nullptr, date, time));
    EXPECT_EQ(text(date), "[error getting file date]");
    EXPECT_EQ(text(time), "[error getting file time]");
    if (oldTz)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
