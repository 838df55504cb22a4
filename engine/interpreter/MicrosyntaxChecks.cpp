/*
 * Checks whether attribute values follow the small grammars of HTML: dates, times, durations,
 * numbers, e-mail addresses, roles, autofill tokens, access keys and refresh instructions. The
 * date and time part is built from readers that take the text and a position, move the position
 * past what they recognise and report success. A reader that fails may leave the position part of
 * the way on, so whole starts each one at 0 and also requires that it used up the text. The public
 * checks combine these readers, while the two fault functions return a sentence for the user, or
 * an empty string when they have nothing to say. No state is kept between calls.
 */
#include "engine/interpreter/MicrosyntaxChecks.h"

#include "engine/interpreter/AsciiText.h"
#include "engine/interpreter/LanguageTags.h"
#include "engine/interpreter/UrlSyntax.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>
#include <string>

namespace microsyntax {

namespace {

using View = std::u16string_view;

constexpr auto isSpace = ascii_text::isWhiteSpace;
constexpr auto isDigit = ascii_text::isDigit;
constexpr auto isAlpha = ascii_text::isAlpha;
constexpr auto isAlnum = ascii_text::isAlnum;
// allOf takes a bool (*)(char32_t), so this function has to keep a signature that converts to it.
constexpr auto isHex = ascii_text::isHex;
using ascii_text::equalsNoCase;
using ascii_text::lower;
using ascii_text::trim;

void skipSpace(View v, size_t &pos)
{
    while (pos < v.size() && isSpace(v[pos]))
        ++pos;
}

// Reads exactly n digits at pos; their value, or -1.
int digitsAt(View v, size_t &pos, size_t n)
{
    // The length is tested up front, so the loop can index without a check of its own. On either
    // failure pos stays where it was, which dateFault relies on when it looks at the text again.
    if (pos + n > v.size())
        return -1;
    int value = 0;
    for (size_t i = 0; i < n; ++i) {
        if (!isDigit(v[pos + i]))
            return -1;
        value = value * 10 + (v[pos + i] - u'0');
    }
    pos += n;
    return value;
}

// Moves on only when the character matches, so callers can ignore the result for an optional
// character, as readZone does with its colon.
bool expect(View v, size_t &pos, char16_t c)
{
    if (pos < v.size() && v[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// A year of four or more digits, greater than zero; its value modulo 400
// is enough for leap years and weekdays.
bool readYear(View v, size_t &pos, long &year)
{
    size_t end = pos;
    while (end < v.size() && isDigit(v[end]))
        ++end;
    if (end - pos < 4)
        return false;
    bool nonZero = false;
    long value = 0;
    for (size_t i = pos; i < end; ++i) {
        nonZero = nonZero || v[i] != u'0';
        // Reducing at each digit keeps the value below 400, so a year of any length cannot
        // overflow. "2024" ends as 24, which is a leap year just as 2024 is.
        value = (value * 10 + (v[i] - u'0')) % 400;
    }
    if (!nonZero)
        return false;
    // A multiple of 400, such as 2000, reduces to 0 and is stored as 400. That keeps year at 1 or
    // more, so hasWeek53 can subtract 1 without going negative. The nonZero flag is what tells
    // 2000 from 0000.
    year = value == 0 ? 400 : value;
    pos = end;
    return true;
}

bool isLeap(long year)
{
    // Works on the reduced year because 4, 100 and 400 all divide 400: 1900 arrives as 300 and is
    // correctly no leap year.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table unchecked; callers test the range first.
int daysInMonth(int month, long year)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

bool readMonth(View v, size_t &pos, long &year, int &month)
{
    if (!readYear(v, pos, year) || !expect(v, pos, u'-'))
        return false;
    month = digitsAt(v, pos, 2);
    // A missing or malformed month is -1 from digitsAt, so the range test covers that too. The out
    // parameters may have been written even when the result is false.
    return month >= 1 && month <= 12;
}

bool readDate(View v, size_t &pos)
{
    long year = 0;
    int month = 0;
    if (!readMonth(v, pos, year, month) || !expect(v, pos, u'-'))
        return false;
    const int day = digitsAt(v, pos, 2);
    // The month's own length is the limit: "2023-02-29" fails because February 2023 has 28 days.
    return day >= 1 && day <= daysInMonth(month, year);
}

bool readTime(View v, size_t &pos)
{
    const int hour = digitsAt(v, pos, 2);
    if (hour < 0 || hour > 23 || !expect(v, pos, u':'))
        return false;
    const int minute = digitsAt(v, pos, 2);
    if (minute < 0 || minute > 59)
        return false;
    // Seconds are optional, but once the colon has been read they must follow, so "12:30:" fails.
    // The same holds for the fraction after its point.
    if (!expect(v, pos, u':'))
        return true;
    const int second = digitsAt(v, pos, 2);
    if (second < 0 || second > 59)
        return false;
    if (!expect(v, pos, u'.'))
        return true;
    size_t end = pos;
    while (end < v.size() && isDigit(v[end]))
        ++end;
    // A fraction has one to three digits: "12:30:05.250" passes and "12:30:05.2500" does not.
    if (end == pos || end - pos > 3)
        return false;
    pos = end;
    return true;
}

bool readDateTime(View v, size_t &pos)
{
    return readDate(v, pos) && (expect(v, pos, u'T') || expect(v, pos, u' ')) && readTime(v, pos);
}

bool readZone(View v, size_t &pos)
{
    if (expect(v, pos, u'Z'))
        return true;
    if (!expect(v, pos, u'+') && !expect(v, pos, u'-'))
        return false;
    const int hour = digitsAt(v, pos, 2);
    if (hour < 0 || hour > 23)
        return false;
    // The colon is optional, so "+05:30" and "+0530" are both read.
    expect(v, pos, u':');
    const int minute = digitsAt(v, pos, 2);
    return minute >= 0 && minute <= 59;
}

// Whether the ISO year has 53 weeks: it starts on a Thursday, or is a leap
// year that starts on a Wednesday.
bool hasWeek53(long year)
{
    const long y = year - 1;
    // The weekday of 1 January, worked out from the year before. For 2026 the reduced year is 26
    // and y is 25: 1 + 5 + 100 + 150 = 256, and 256 % 7 is 4, a Thursday, so 2026 has a week 53.
    const long weekday = (1 + 5 * (y % 4) + 4 * (y % 100) + 6 * (y % 400)) % 7; // 0 Sunday
    return weekday == 4 || (weekday == 3 && isLeap(year));
}

bool readWeek(View v, size_t &pos)
{
    long year = 0;
    if (!readYear(v, pos, year) || !expect(v, pos, u'-') || !expect(v, pos, u'W'))
        return false;
    const int week = digitsAt(v, pos, 2);
    return week >= 1 && (week <= 52 || (week == 53 && hasWeek53(year)));
}

using Reader = bool (*)(View, size_t &);

// The end test matters because readers stop where their form ends: readMonthOnly succeeds on the
// start of "2026-01-15", and only the unread "-15" shows that it is not a month.
bool whole(View v, Reader read)
{
    size_t pos = 0;
    return read(v, pos) && pos == v.size();
}

// Gives readMonth the Reader signature by dropping the year and month; readYearOnly does the same
// for readYear.
bool readMonthOnly(View v, size_t &pos)
{
    long year = 0;
    int month = 0;
    return readMonth(v, pos, year, month);
}

bool readYearlessDate(View v, size_t &pos)
{
    // The prefix is either absent or two hyphens; a single one is refused.
    if (expect(v, pos, u'-') && !expect(v, pos, u'-'))
        return false;
    const int month = digitsAt(v, pos, 2);
    if (month < 1 || month > 12 || !expect(v, pos, u'-'))
        return false;
    const int day = digitsAt(v, pos, 2);
    // With no year given, the leap year 4 stands in, so "02-29" is accepted.
    return day >= 1 && day <= daysInMonth(month, 4);
}

bool readGlobalDateTime(View v, size_t &pos)
{
    return readDateTime(v, pos) && readZone(v, pos);
}

bool readYearOnly(View v, size_t &pos)
{
    long year = 0;
    return readYear(v, pos, year);
}

// Digits, with a fraction of one to three digits when allowed.
bool readDurationNumber(View v, size_t &pos, bool fraction)
{
    const size_t start = pos;
    while (pos < v.size() && isDigit(v[pos]))
        ++pos;
    if (pos == start)
        return false;
    // When fractions are not allowed the point is left unread, and the caller then fails to find
    // its unit there. On failure pos may already have moved, so callers restore it or give up.
    if (fraction && pos < v.size() && v[pos] == u'.') {
        const size_t dot = ++pos;
        while (pos < v.size() && isDigit(v[pos]))
            ++pos;
        return pos > dot && pos - dot <= 3;
    }
    return true;
}

// "P" [n "D"] ["T" [n "H"] [n "M"] [n["." f] "S"]], at least one part.
// The letters of this form are the capital ones the standard names.
bool isIsoDuration(View v)
{
    size_t pos = 0;
    if (!expect(v, pos, u'P'))
        return false;
    bool any = false;
    // Digits that turn out not to be followed by "D" are given back, so the steps below see them
    // afresh.
    size_t mark = pos;
    if (readDurationNumber(v, pos, false) && pos < v.size() && v[pos] == u'D') {
        ++pos;
        any = true;
    } else {
        pos = mark;
    }
    if (pos < v.size() && v[pos] == u'T') {
        ++pos;
        bool inTime = false;
        // One pass in this fixed order enforces both the sequence and the single use of each unit.
        // In "PT5M3H" the 5M is taken, the 3H is left over, and the final length test refuses the
        // value.
        for (char16_t unit : {u'H', u'M', u'S'}) {
            mark = pos;
            if (readDurationNumber(v, pos, unit == u'S') && pos < v.size() && v[pos] == unit) {
                ++pos;
                inTime = true;
            } else {
                pos = mark;
            }
        }
        // A "T" must introduce something, so "P1DT" is refused.
        if (!inTime)
            return false;
        any = true;
    }
    return any && pos == v.size();
}

// Components such as "4h 18m 3.5s": a number and one of w, d, h, m, s, with
// spaces between; each unit at most once, a fraction only on seconds.
bool isComponentDuration(View v)
{
    size_t pos = 0;
    // One bit for each letter of units, by its position: "4h 18m 3.5s" sets bits 2, 3 and 4,
    // giving 28. A unit whose bit is already set is a repeat and is refused, but the order is
    // free.
    unsigned seen = 0;
    bool any = false;
    while (true) {
        skipSpace(v, pos);
        if (pos == v.size())
            return any;
        const size_t start = pos;
        // A number that ends the text has no unit, so a plain "5" is no duration here.
        if (!readDurationNumber(v, pos, true) || pos == v.size())
            return false;
        const bool fraction = v.substr(start, pos - start).find(u'.') != View::npos;
        static constexpr char16_t units[] = u"wdhms";
        const size_t unit = View(units).find(lower(v[pos]));
        if (unit == View::npos || (seen & (1u << unit)) || (fraction && units[unit] != u's'))
            return false;
        seen |= 1u << unit;
        ++pos;
        any = true;
    }
}

bool isStrictFloat(View v)
{
    size_t pos = 0;
    // A leading minus is optional, while a leading plus is refused because no digit is found at
    // start.
    expect(v, pos, u'-');
    const size_t start = pos;
    while (pos < v.size() && isDigit(v[pos]))
        ++pos;
    bool digits = pos > start;
    if (expect(v, pos, u'.')) {
        const size_t dot = pos;
        while (pos < v.size() && isDigit(v[pos]))
            ++pos;
        // A point needs digits after it but none before: ".5" passes and "5." does not.
        if (pos == dot)
            return false;
        digits = true;
    }
    if (!digits)
        return false;
    if (pos < v.size() && (v[pos] == u'e' || v[pos] == u'E')) {
        ++pos;
        if (!expect(v, pos, u'-'))
            expect(v, pos, u'+');
        const size_t exp = pos;
        while (pos < v.size() && isDigit(v[pos]))
            ++pos;
        if (pos == exp)
            return false;
    }
    return pos == v.size();
}

// The order has no meaning, since isRole scans the list from the start. The array takes its length
// from the entries, so a role can be added without other changes.
constexpr std::array kRoles = {
    u"alert", u"alertdialog", u"application", u"article", u"banner", u"blockquote", u"button", u"caption",
    u"cell", u"checkbox", u"code", u"columnheader", u"combobox", u"comment", u"complementary",
    u"contentinfo", u"definition", u"deletion", u"dialog", u"directory", u"document", u"emphasis", u"feed",
    u"figure", u"form", u"generic", u"grid", u"gridcell", u"group", u"heading", u"image", u"img",
    u"insertion", u"link", u"list", u"listbox", u"listitem", u"log", u"main", u"mark", u"marquee", u"math",
    u"menu", u"menubar", u"menuitem", u"menuitemcheckbox", u"menuitemradio", u"meter", u"navigation",
    u"none", u"note", u"option", u"paragraph", u"presentation", u"progressbar", u"radio", u"radiogroup",
    u"region", u"row", u"rowgroup", u"rowheader", u"scrollbar", u"search", u"searchbox", u"separator",
    u"slider", u"spinbutton", u"status", u"strong", u"subscript", u"suggestion", u"superscript", u"switch",
    u"tab", u"table", u"tablist", u"tabpanel", u"term", u"textbox", u"time", u"timer", u"toolbar",
    u"tooltip", u"tree", u"treegrid", u"treeitem",
    // Digital publishing and graphics roles.
    u"doc-abstract", u"doc-acknowledgments", u"doc-afterword", u"doc-appendix", u"doc-backlink",
    u"doc-biblioentry", u"doc-bibliography", u"doc-biblioref", u"doc-chapter", u"doc-colophon",
    u"doc-conclusion", u"doc-cover", u"doc-credit", u"doc-credits", u"doc-dedication", u"doc-endnote",
    u"doc-endnotes", u"doc-epigraph", u"doc-epilogue", u"doc-errata", u"doc-example", u"doc-footnote",
    u"doc-foreword", u"doc-glossary", u"doc-glossref", u"doc-index", u"doc-introduction", u"doc-noteref",
    u"doc-notice", u"doc-pagebreak", u"doc-pagefooter", u"doc-pageheader", u"doc-pagelist", u"doc-part",
    u"doc-preface", u"doc-prologue", u"doc-pullquote", u"doc-qna", u"doc-subtitle", u"doc-tip", u"doc-toc",
    u"graphics-document", u"graphics-object", u"graphics-symbol",
};

bool isRole(View token)
{
    for (const char16_t *role : kRoles)
        if (equalsNoCase(token, role))
            return true;
    return false;
}

// True for an empty text, so a caller that needs content has to check the length itself, as the
// colour case does with its size of 7.
bool allOf(View s, bool (*test)(char32_t))
{
    for (char16_t c : s)
        if (!test(c))
            return false;
    return true;
}

}

bool isId(View v)
{
    if (v.empty())
        return false;
    for (char16_t c : v)
        if (isSpace(c))
            return false;
    return true;
}

bool isDateTimeValue(View v)
{
    // Any one form is enough, so the order of the readers does not change the answer. The two
    // duration checks stand apart because they test the end of the text themselves.
    for (Reader read : {readMonthOnly, readDate, readYearlessDate, readTime, readDateTime, readZone,
                        readGlobalDateTime, readWeek, readYearOnly})
        if (whole(v, read))
            return true;
    return isIsoDuration(v) || isComponentDuration(v);
}

bool isInputBound(View v)
{
    if (isStrictFloat(v))
        return true;
    for (Reader read : {readMonthOnly, readDate, readTime, readDateTime, readWeek})
        if (whole(v, read))
            return true;
    return false;
}

bool isDateWithOptionalTime(View v)
{
    // A time must come with a zone here: "2026-01-05T10:00Z" passes, while the same value without
    // the "Z" does not.
    return whole(v, readDate) || whole(v, readGlobalDateTime);
}

// The sign selects the range: above 0 the number must be greater than zero, 0 allows any number,
// and below 0 it must not be negative. "-0" counts as zero, so it passes the last of these and
// fails the first.
bool isFloatingPointNumber(View v, int sign)
{
    if (!isStrictFloat(v))
        return false;
    if (sign == 0)
        return true;
    const bool negative = v[0] == u'-';
    bool nonZero = false;
    for (char16_t c : v) {
        // Digits of the exponent say nothing about being zero, so the scan stops here: "0e5" is
        // still zero.
        if (c == u'e' || c == u'E')
            break;
        nonZero = nonZero || (c >= u'1' && c <= u'9');
    }
    return sign > 0 ? !negative && nonZero : !negative || !nonZero;
}

bool isStep(View v)
{
    return equalsNoCase(v, u"any") || isFloatingPointNumber(v, 1);
}

// False means a well-formed bound of the wrong kind. For type 17, "12:30" gives false because it
// is a time and not a date, while "abc" gives true because it is left to another message. So true
// does not prove the bound valid.
bool fitsInputBound(int inputType, View v)
{
    // A bound that is no number, date or time at all has its own message.
    if (!isInputBound(v))
        return true;
    // A bound, unlike a value, need not be a normalized date and time.
    if (inputType == 21)
        return whole(v, readDateTime);
    // Only dates, times and numbers have bounds (the others' min and max do
    // not apply, which has its own message).
    if (inputType < 17 || inputType > 23)
        return true;
    return v.empty() ? false : fitsInputType(inputType, v);
}

// Explains what is wrong with a text that looks like a date. An empty result is no proof of a
// valid date: it is also returned for texts of another form, and characters after a valid day are
// not examined.
std::u16string dateFault(View v)
{
    size_t pos = 0;
    size_t end = 0;
    while (end < v.size() && isDigit(v[end]))
        ++end;
    if (end == 0 || end >= v.size() || v[end] != u'-')
        return {};
    if (end < 4)
        return u"A year has at least four digits, such as 2026 or 0476.";
    long year = 0;
    // With at least four digits already established, the one way readYear can fail is a year made
    // up of zeros. On success pos stands on the hyphen found above.
    if (!readYear(v, pos, year))
        return u"There is no year 0000; the years begin with 0001.";
    ++pos;
    const size_t monthStart = pos;
    const int month = digitsAt(v, pos, 2);
    // A third digit is a fault of the month, as in "2026-123". A "W" here starts a week such as
    // "2026-W05", which is no date, so nothing is said about it.
    if (month < 0 || (pos < v.size() && isDigit(v[pos])))
        return monthStart < v.size() && v[monthStart] == u'W' ? std::u16string()
                                                              : u"The month is written with two digits, 01 to 12.";
    if (month < 1 || month > 12)
        return u"There is no month " + std::u16string(v.substr(monthStart, 2)) + u"; the months are 01 to 12.";
    if (pos >= v.size() || v[pos] != u'-')
        return {};
    ++pos;
    const size_t dayStart = pos;
    const int day = digitsAt(v, pos, 2);
    if (day < 0)
        return u"The day is written with two digits, 01 to 31.";
    if (day >= 1 && day <= daysInMonth(month, year))
        return {};
    static constexpr const char16_t *kMonths[] = {u"January", u"February", u"March",     u"April",
                                                  u"May",     u"June",     u"July",      u"August",
                                                  u"September", u"October", u"November", u"December"};
    std::u16string text = u"There is no day " + std::u16string(v.substr(dayStart, 2)) + u" in " + kMonths[month - 1];
    // Day 29 gets this far in February only when the year is not leap. The year is quoted from the
    // text because the variable holds it reduced by 400: "2023-02-29" ends with "of 2023, which is
    // no leap year".
    if (month == 2 && day == 29)
        text += u" of " + std::u16string(v.substr(0, end)) + u", which is no leap year";
    return text + u".";
}

bool isEmailAddress(View v)
{
    // The split is at the first "@". A second one lands in the domain, where the label check
    // refuses it.
    const size_t at = v.find(u'@');
    if (at == 0 || at == View::npos)
        return false;
    for (const char16_t c : v.substr(0, at))
        if (!isAlnum(c) && View(u".!#$%&'*+-/=?^_`{|}~").find(c) == View::npos)
            return false;
    View domain = v.substr(at + 1);
    for (;;) {
        const size_t dot = domain.find(u'.');
        const View label = domain.substr(0, dot);
        // Each label has 1 to 63 characters and no hyphen at either end, so "a@b..c" fails on its
        // empty label. A single label is enough: "a@b" passes.
        if (label.empty() || label.size() > 63 || label.front() == u'-' || label.back() == u'-')
            return false;
        for (const char16_t c : label)
            if (!isAlnum(c) && c != u'-')
                return false;
        if (dot == View::npos)
            return true;
        domain.remove_prefix(dot + 1);
    }
}

bool fitsInputType(int inputType, View v)
{
    // An empty value fits every type.
    if (v.empty())
        return true;
    switch (inputType) {
    case 17: return whole(v, readDate);
    case 18: return whole(v, readMonthOnly);
    case 19: return whole(v, readWeek);
    case 20: return whole(v, readTime);
    // readDateTime also takes a space between date and time, which a value may not have;
    // fitsInputBound allows it for a bound.
    case 21: return whole(v, readDateTime) && v.find(u' ') == View::npos;
    case 22:
    case 23: return isStrictFloat(v);
    case 24: return v.size() == 7 && v[0] == u'#' && allOf(v.substr(1), isHex);
    case 14:
        return std::none_of(v.begin(), v.end(), [](char16_t c) { return isSpace(c); }) &&
               url_syntax::checkAbsoluteUrlList(v).ok();
    case 15: return isEmailAddress(v);
    case 25: {
        // A multiple email: comma-separated addresses, blanks around each.
        size_t start = 0;
        for (;;) {
            const size_t comma = v.find(u',', start);
            View token = v.substr(start, comma == View::npos ? View::npos : comma - start);
            while (!token.empty() && isSpace(token.front()))
                token.remove_prefix(1);
            while (!token.empty() && isSpace(token.back()))
                token.remove_suffix(1);
            if (!isEmailAddress(token))
                return false;
            if (comma == View::npos)
                return true;
            start = comma + 1;
        }
    }
    default: return true;
    }
}

bool isLanguageTag(View v)
{
    return language_tags::check(v).ok();
}

namespace {

// The tokens of a set of space-separated tokens, in order.
std::vector<View> spaceSeparatedTokens(View v)
{
    // The tokens are views into the caller's text and must not outlive it. Blanks at either end
    // yield no empty token.
    std::vector<View> tokens;
    size_t pos = 0;
    while (pos < v.size()) {
        skipSpace(v, pos);
        const size_t start = pos;
        while (pos < v.size() && !isSpace(v[pos]))
            ++pos;
        if (pos > start)
            tokens.push_back(v.substr(start, pos - start));
    }
    return tokens;
}

}

bool isAriaRoleList(View v)
{
    // One known role is enough and unknown tokens are passed over, so "foo button" is accepted. A
    // list without tokens is refused.
    for (const View token : spaceSeparatedTokens(v))
        if (isRole(token))
            return true;
    return false;
}



namespace {

constexpr const char16_t *kAutofillFieldNames[] = {
    u"name", u"honorific-prefix", u"given-name", u"additional-name", u"family-name", u"honorific-suffix",
    u"nickname", u"username", u"new-password", u"current-password", u"one-time-code", u"organization-title",
    u"organization", u"street-address", u"address-line1", u"address-line2", u"address-line3", u"address-level4",
    u"address-level3", u"address-level2", u"address-level1", u"country", u"country-name", u"postal-code",
    u"cc-name", u"cc-given-name", u"cc-additional-name", u"cc-family-name", u"cc-number", u"cc-exp",
    u"cc-exp-month", u"cc-exp-year", u"cc-csc", u"cc-type", u"transaction-currency", u"transaction-amount",
    u"language", u"bday", u"bday-day", u"bday-month", u"bday-year", u"sex", u"url", u"photo",
};
// The fields that "home", "work", "mobile", "fax" or "pager" may precede; autofillFault refuses
// those words before a name from the other table.
constexpr const char16_t *kAutofillContactNames[] = {
    u"tel", u"tel-country-code", u"tel-national", u"tel-area-code", u"tel-local", u"tel-local-prefix",
    u"tel-local-suffix", u"tel-extension", u"email", u"impp",
};

bool isOneOfNoCase(View token, std::initializer_list<const char16_t *> words)
{
    for (const char16_t *w : words)
        if (equalsNoCase(token, w))
            return true;
    return false;
}

template <size_t N> bool inNoCase(View token, const char16_t *const (&words)[N])
{
    for (const char16_t *w : words)
        if (equalsNoCase(token, w))
            return true;
    return false;
}

}

std::u16string autofillFault(View v)
{
    const std::vector<View> tokens = spaceSeparatedTokens(v);
    if (tokens.empty())
        return u"It names no field; give a field name such as \"email\", or \"on\" or \"off\".";
    if (tokens.size() == 1 && isOneOfNoCase(tokens[0], {u"on", u"off"}))
        return {};
    // i walks the tokens in their required order, and each optional group takes at most one.
    // "section-a shipping home tel webauthn" uses every group and ends with i at 5, the number of
    // tokens.
    size_t i = 0;
    // The size must exceed 8 because "section-" needs a name after it; the bare prefix is not
    // taken and ends up reported as no field name.
    if (tokens[i].size() > 8 && equalsNoCase(tokens[i].substr(0, 8), u"section-"))
        ++i;
    if (i < tokens.size() && isOneOfNoCase(tokens[i], {u"shipping", u"billing"}))
        ++i;
    bool contact = false;
    if (i < tokens.size() && isOneOfNoCase(tokens[i], {u"home", u"work", u"mobile", u"fax", u"pager"})) {
        contact = true;
        ++i;
    }
    if (i >= tokens.size())
        return u"It names no field after its other tokens; the field name (such as \"email\" or \"street-address\") "
               u"comes last, before an optional \"webauthn\".";
    const View field = tokens[i];
    if (inNoCase(field, kAutofillContactNames)) {
        ++i;
    } else if (inNoCase(field, kAutofillFieldNames)) {
        // When contact is set, the token just before the field is the one that set it, so i is at
        // least 1 here. "home postal-code" is such a case.
        if (contact)
            return u"\"" + std::u16string(tokens[i - 1]) + u"\" is for a telephone, e-mail or messaging field, not for \"" +
                   std::u16string(field) + u"\".";
        ++i;
    } else if (isOneOfNoCase(field, {u"on", u"off"})) {
        return u"\"" + std::u16string(field) + u"\" stands alone; it cannot be combined with other tokens.";
    } else {
        // Tells a misplaced token from an unknown one: in "home shipping tel" the "shipping" is a
        // valid word that comes too late.
        const bool known = isOneOfNoCase(field, {u"shipping", u"billing", u"home", u"work", u"mobile", u"fax",
                                                 u"pager", u"webauthn"}) ||
                           (field.size() > 8 && equalsNoCase(field.substr(0, 8), u"section-"));
        return known ? u"The token \"" + std::u16string(field) +
                           u"\" is out of order: the tokens go section-*, shipping or billing, home, work, mobile, fax "
                           u"or pager, the field name, then webauthn."
                     : u"\"" + std::u16string(field) + u"\" is no autofill field name (such as \"name\", \"email\", "
                                                        u"\"tel\" or \"postal-code\").";
    }
    if (i < tokens.size() && equalsNoCase(tokens[i], u"webauthn"))
        ++i;
    if (i < tokens.size())
        return u"The token \"" + std::u16string(tokens[i]) +
               u"\" follows the field name; only \"webauthn\" may come after it.";
    return {};
}

namespace {

// The characters a custom element name may hold after its first letter.
bool isNameCharacter(char32_t c)
{
    // Capital letters A to Z are left out, so callers must fold them first if they are to be
    // accepted. The gaps at 0xD7, 0xF7 and 0x37E are deliberate exclusions.
    return c == u'-' || c == u'.' || c == u'_' || c == 0xB7 || isDigit(c) || (c >= u'a' && c <= u'z') ||
           (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x37D) ||
           (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x203F && c <= 0x2040) ||
           (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

}

bool isCustomElementName(View v, bool caseSensitive)
{
    if (v.empty() || !isAlpha(v[0]) || (caseSensitive && !(v[0] >= u'a' && v[0] <= u'z')))
        return false;
    bool hyphen = false;
    // The loop has no increment because codePointAt moves i on, by two units for a surrogate pair.
    for (size_t i = 1; i < v.size();) {
        char32_t c = ascii_text::codePointAt(v, i);
        // Adding 32 turns an ASCII capital into its small letter: "B" is 66 and "b" is 98. With
        // caseSensitive set this is skipped, so "my-Button" is refused.
        if (!caseSensitive && c >= u'A' && c <= u'Z')
            c += 32;
        if (!isNameCharacter(c))
            return false;
        hyphen = hyphen || c == u'-';
    }
    if (!hyphen)
        return false;
    // These names have the right form but are reserved, so they are refused last.
    for (const char16_t *reserved : {u"annotation-xml", u"color-profile", u"font-face", u"font-face-src",
                                     u"font-face-uri", u"font-face-format", u"font-face-name", u"missing-glyph"})
        if (equalsNoCase(v, reserved))
            return false;
    return true;
}

bool isAccessKeyList(View v)
{
    const std::vector<View> keys = spaceSeparatedTokens(v);
    if (keys.empty())
        return false;
    for (size_t i = 0; i < keys.size(); ++i) {
        size_t at = 0;
        // Only the position matters here: a key is one character when a single code point uses up
        // the token, whether that takes one unit or two.
        ascii_text::codePointAt(keys[i], at);
        if (at != keys[i].size())
            return false;
        // Compares with earlier keys exactly, so "a a" is refused while "a A" is accepted.
        for (size_t j = 0; j < i; ++j)
            if (keys[j] == keys[i])
                return false;
    }
    return true;
}

bool isHtmlContentType(View v)
{
    // "text/html;" white space "charset=utf-8", as a meta element declares it.
    v = trim(v);
    if (v.size() < 10 || !equalsNoCase(v.substr(0, 9), u"text/html"))
        return false;
    size_t pos = 9;
    skipSpace(v, pos);
    if (pos >= v.size() || v[pos] != u';')
        return false;
    ++pos;
    skipSpace(v, pos);
    // The rest must match as a whole, so a further parameter is refused. White space after the
    // semicolon is optional.
    return equalsNoCase(v.substr(pos), u"charset=utf-8");
}

// Accepts "5" as well as "5; url='next.html'", and for the second sets *url to next.html. With a
// delay alone it returns true and leaves *url untouched, so callers should clear it beforehand.
bool isRefresh(View v, std::u16string *url)
{
    // A delay in seconds, then perhaps ";" or "," (and white space), "URL="
    // and the address.
    size_t pos = 0;
    skipSpace(v, pos);
    const size_t digits = pos;
    while (pos < v.size() && isDigit(v[pos]))
        ++pos;
    if (pos == digits)
        return false;
    if (pos < v.size() && v[pos] == u'.') {
        ++pos;
        // Further points and digits are skipped without being checked, so "5.1.2" passes as a
        // delay.
        while (pos < v.size() && (isDigit(v[pos]) || v[pos] == u'.'))
            ++pos;
    }
    skipSpace(v, pos);
    if (pos == v.size())
        return true;
    if (v[pos] != u';' && v[pos] != u',')
        return false;
    ++pos;
    skipSpace(v, pos);
    if (pos + 4 > v.size() || !equalsNoCase(v.substr(pos, 3), u"url"))
        return false;
    pos += 3;
    skipSpace(v, pos);
    if (pos >= v.size() || v[pos] != u'=')
        return false;
    ++pos;
    skipSpace(v, pos);
    View address = trim(v.substr(pos));
    // Quotes are removed only as a matching pair. The length test keeps a lone quote from serving
    // as both ends, and an empty pair leaves no address and is refused below.
    if (address.size() >= 2 && (address[0] == u'\'' || address[0] == u'"') && address.back() == address[0])
        address = address.substr(1, address.size() - 2);
    if (address.empty())
        return false;
    // The caller may pass null if it needs no address. What it gets is a copy, independent of v.
    if (url)
        *url = std::u16string(address);
    return true;
}

}
