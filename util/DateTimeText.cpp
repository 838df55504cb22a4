/*
 * Expands date and time pictures into English text. formatDate and formatTime each pair a range
 * check with a field writer and hand both to formatWith, which runs expandPicture and stores
 * either the text or a fixed error message. expandPicture knows nothing of the letters: it cuts
 * the picture into runs of one character and lets the writer accept or refuse each run.
 * getFileDateTimeText builds on the two public formatters with their default pictures.
 */
#include "util/DateTimeText.h"

#include "platform/FileSystem.h"
#include "platform/LocalTime.h"
#include "util/StrStoreW.h"

#include <string>

namespace {

constexpr size_t kMaxText = 255;

const char16_t *const kDayNames[] = {u"Sunday", u"Monday", u"Tuesday", u"Wednesday",
                                     u"Thursday", u"Friday", u"Saturday"};
const char16_t *const kMonthNames[] = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                                       u"July",    u"August",   u"September", u"October", u"November", u"December"};

bool validDate(const LocalTime &t)
{
    // dateField indexes the name tables with dayOfWeek and month - 1, so these bounds must hold
    // before any expansion. The day is not checked against the length of its month.
    return t.year >= 1601 && t.year <= 30827 && t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 &&
           t.dayOfWeek >= 0 && t.dayOfWeek <= 6;
}

bool validTime(const LocalTime &t)
{
    return t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

void appendNumber(std::u16string &out, int value, int digits)
{
    std::u16string n;
    // The do loop gives zero one digit. digits is a minimum width: 5 with 2 digits becomes "05",
    // while 12 with 1 digit stays "12".
    do {
        n.insert(n.begin(), char16_t(u'0' + value % 10));
        value /= 10;
    } while (value);
    while (int(n.size()) < digits)
        n.insert(n.begin(), u'0');
    out += n;
}

// One picture letter run of the given length; false when the letter is not
// one of the picture's.
using FieldWriter = bool (*)(std::u16string &out, char16_t letter, int run, const LocalTime &t);

bool dateField(std::u16string &out, char16_t letter, int run, const LocalTime &t)
{
    switch (letter) {
    case u'd':
        // The run length picks the form: for the 5th, a Monday, "d" gives "5", "dd" gives "05",
        // "ddd" gives "Mon", and four or more letters give "Monday". Months follow the same
        // scheme.
        if (run <= 2)
            appendNumber(out, t.day, run);
        else
            out += std::u16string(kDayNames[t.dayOfWeek]).substr(0, run == 3 ? 3 : std::u16string::npos);
        return true;
    case u'M':
        if (run <= 2)
            appendNumber(out, t.month, run);
        else
            out += std::u16string(kMonthNames[t.month - 1]).substr(0, run == 3 ? 3 : std::u16string::npos);
        return true;
    case u'y':
        // For 2005, "y" gives "5" and "yy" gives "05"; three or more letters give "2005".
        if (run <= 2)
            appendNumber(out, t.year % 100, run);
        else
            appendNumber(out, t.year, 4);
        return true;
    case u'g':
        out += u"A.D.";
        return true;
    default:
        return false;
    }
}

bool timeField(std::u16string &out, char16_t letter, int run, const LocalTime &t)
{
    int digits = run >= 2 ? 2 : 1;
    switch (letter) {
    case u'h':
        // The twelve-hour clock has no zero: hours 0 and 12 both show 12, and 13 shows 1.
        appendNumber(out, t.hour % 12 == 0 ? 12 : t.hour % 12, digits);
        return true;
    case u'H':
        appendNumber(out, t.hour, digits);
        return true;
    case u'm':
        appendNumber(out, t.minute, digits);
        return true;
    case u's':
        appendNumber(out, t.second, digits);
        return true;
    case u't':
        out += run >= 2 ? (t.hour < 12 ? u"AM" : u"PM") : (t.hour < 12 ? u"A" : u"P");
        return true;
    default:
        return false;
    }
}

// Letters of the picture's own set become fields; text in single quotes
// ('' for a quote) and every other character are copied.
std::u16string expandPicture(const char16_t *picture, const LocalTime &t, FieldWriter field)
{
    std::u16string out;
    // The limit is tested between runs, so the text may end up longer than kMaxText; expansion
    // just stops early, and formatWith rejects the result by its size.
    for (const char16_t *p = picture; *p && out.size() <= kMaxText;) {
        if (*p == u'\'') {
            // At nine o'clock the picture "h 'o''clock'" gives "9 o'clock": the doubled quote adds
            // one quote and the single one closes the section. A section left open runs to the end
            // of the picture and is accepted.
            for (++p; *p; ++p) {
                if (*p == u'\'') {
                    if (p[1] != u'\'')
                        break;
                    ++p;
                }
                out += *p;
            }
            if (*p)
                ++p;
            continue;
        }
        int run = 1;
        // The terminator differs from *p, so the run cannot pass the end of the picture.
        while (p[run] == *p)
            ++run;
        std::u16string piece;
        if (field(piece, *p, run, t))
            out += piece;
        else
            out.append(size_t(run), *p);
        p += run;
    }
    return out;
}

bool formatWith(StrStoreW &target, const char16_t *picture, const LocalTime &time, bool valid,
                FieldWriter field, const char16_t *error)
{
    // An invalid time must never reach expandPicture, whose writers trust the ranges.
    std::u16string text = valid ? expandPicture(picture, time, field) : std::u16string();
    if (!valid || text.size() > kMaxText) {
        target.setString(error);
        return false;
    }
    target.setStringAndStringLength(text.c_str(), int(text.size()));
    return true;
}

}

bool formatDate(StrStoreW &target, const char16_t *picture, const LocalTime &time)
{
    return formatWith(target, picture ? picture : u"dddd, MMMM d, yyyy", time, validDate(time), dateField,
                      u"error getting date or in date format");
}

bool formatTime(StrStoreW &target, const char16_t *picture, const LocalTime &time)
{
    return formatWith(target, picture ? picture : u"h:mm:ss tt", time, validTime(time), timeField,
                      u"error getting time or in time format");
}

bool getFileDateTimeText(FILE *stream, StrStoreW &date, StrStoreW &time)
{
    // The error texts go in first, so every early return leaves them standing. The results are
    // built in d and h and copied once both have succeeded, so the caller never gets a real date
    // beside an error time.
    date.setString(u"[error getting file date]");
    time.setString(u"[error getting file time]");
    LocalTime t;
    if (!fileModifiedTime(stream, t))
        return false;
    StrStoreW d, h;
    if (!formatDate(d, nullptr, t) || !formatTime(h, nullptr, t))
        return false;
    date = d;
    time = h;
    return true;
}
