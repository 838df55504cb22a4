/*
 * Checks the small value formats that attributes use: ids, dates and times, numbers, language
 * tags, role lists and the values of input types. The first test sends every case through a
 * function pointer, since those checks share one signature; the second passes an input type number
 * along with the value. The last test covers the optional sign rule for numbers, the looser rules
 * for bounds, and the sentences dateFault gives for impossible dates.
 */
#include "engine/interpreter/MicrosyntaxChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Holds one check and a value for it, so checks with the same signature can share a table.
struct Case {
    bool (*test)(std::u16string_view);
    const char16_t *value;
    bool valid;
};

// Used only to label failures. Characters beyond ASCII are cut to one char, so a label may look
// odd without affecting the result.
std::string u8(std::u16string_view s)
{
    return std::string(s.begin(), s.end());
}

TEST(MicrosyntaxChecks, ValidAndInvalidValues)
{
    using namespace microsyntax;
    // Dates are checked against the calendar: 2024-02-29 exists and 2026-02-29 does not. Week 53
    // is valid in 2026, which begins on a Thursday and so has 53 ISO weeks, but not in 2027. In
    // durations a unit may appear once and only seconds take a fraction, so "3m 3m" and "1.5h"
    // fail. Numbers may start with a point but not end with one, and take no plus sign. The
    // abstract ARIA role widget is refused although it is a known name, and a step must be above
    // zero or the word any.
    const Case cases[] = {
        {isId, u"main-2", true},
        {isId, u"Ünïcode", true},
        {isId, u"two words", false},
        {isId, u"tab\there", false},
        {isId, u"", false},

        {isDateTimeValue, u"2026-12-29", true},
        {isDateTimeValue, u"2024-02-29", true},
        {isDateTimeValue, u"2026-02-29", false},
        {isDateTimeValue, u"2026-13-45", false},
        {isDateTimeValue, u"2026-12", true},
        {isDateTimeValue, u"12-29", true},
        {isDateTimeValue, u"--02-29", true},
        {isDateTimeValue, u"14:30", true},
        {isDateTimeValue, u"14:30:15.250", true},
        {isDateTimeValue, u"24:00", false},
        {isDateTimeValue, u"2026-12-29T14:30", true},
        {isDateTimeValue, u"2026-12-29 14:30:00", true},
        {isDateTimeValue, u"2026-12-29T14:30Z", true},
        {isDateTimeValue, u"2026-12-29T14:30:00+05:30", true},
        {isDateTimeValue, u"2026-12-29T14:30-0800", true},
        {isDateTimeValue, u"Z", true},
        {isDateTimeValue, u"+01:00", true},
        {isDateTimeValue, u"2026-W53", true},
        {isDateTimeValue, u"2027-W53", false},
        {isDateTimeValue, u"2026", true},
        {isDateTimeValue, u"PT2H30M", true},
        {isDateTimeValue, u"P3DT4H", true},
        {isDateTimeValue, u"PT1.5S", true},
        {isDateTimeValue, u"P", false},
        {isDateTimeValue, u"PT", false},
        {isDateTimeValue, u"4h 18m 3.5s", true},
        {isDateTimeValue, u"1.5h", false},
        {isDateTimeValue, u"3m 3m", false},
        {isDateTimeValue, u"29/12/2026", false},
        {isDateTimeValue, u"yesterday", false},

        {isInputBound, u"0", true},
        {isInputBound, u"-1.5e3", true},
        {isInputBound, u".5", true},
        {isInputBound, u"1.", false},
        {isInputBound, u"+1", false},
        {isInputBound, u"one", false},
        {isInputBound, u"2026-01-01", true},
        {isInputBound, u"2026-01", true},
        {isInputBound, u"2026-W01", true},
        {isInputBound, u"09:00", true},
        {isInputBound, u"2026-01-01T09:00", true},

        {isLanguageTag, u"en", true},
        {isLanguageTag, u"en-GB", true},
        {isLanguageTag, u"zh-Hant-TW", true},
        {isLanguageTag, u"sr-Latn-RS", true},
        {isLanguageTag, u"es-419", true},
        {isLanguageTag, u"de-CH-1901", true},
        {isLanguageTag, u"zh-yue-HK", true},
        {isLanguageTag, u"en-US-u-ca-gregory", true},
        {isLanguageTag, u"x-klingon", true},
        {isLanguageTag, u"i-klingon", false},
        {isLanguageTag, u"i-default", true},
        {isLanguageTag, u"en-XX-bogus", false},
        {isLanguageTag, u"EN-gb", true},
        {isLanguageTag, u"english!", false},
        {isLanguageTag, u"en_GB", false},
        {isLanguageTag, u"en-", false},
        {isLanguageTag, u"e", false},
        {isLanguageTag, u"en-u", false},
        {isLanguageTag, u"en-x", false},
        {isLanguageTag, u"", false},

        {isAriaRoleList, u"button", true},
        {isAriaRoleList, u"switch checkbox", true},
        {isDateTimeValue, u"PT2H30M", true},
        {isDateTimeValue, u"pt2h30m", false},
        {isDateTimeValue, u"4h 18M 3.5s", true},
        {isDateTimeValue, u"1.5h", false},
        {isDateWithOptionalTime, u"2026-05-04", true},
        {isDateWithOptionalTime, u"2026-05-04T10:00+02:00", true},
        {isDateWithOptionalTime, u"2026-05-04T10:00", false},
        {isDateWithOptionalTime, u"10:00", false},
        {isStep, u"any", true},
        {isStep, u"ANY", true},
        {isStep, u"0.5", true},
        {isStep, u"0", false},
        {isStep, u"-1", false},
        {isStep, u"1e-3", true},
        {isAriaRoleList, u"doc-chapter", true},
        {isAriaRoleList, u"buton", false},
        {isAriaRoleList, u"widget", false},
        {isAriaRoleList, u"", false},


    };
    for (const Case &c : cases)
        EXPECT_EQ(c.test(c.value), c.valid) << u8(c.value);
}

TEST(MicrosyntaxChecks, InputValuesFitTheirType)
{
    using microsyntax::fitsInputType;
    // The type number selects the format. An empty value fits type 17, so a missing entry is not a
    // format fault. Type 21 wants the T between date and time, which isDateTimeValue does not
    // insist on. Type 15 takes a single address, whereas 25 takes a comma-separated list, allows
    // spaces around an address and refuses an empty entry. Type 14 needs an absolute address, so
    // "/relative" fails, and type 24 needs "#" with six hexadecimal digits, so "#f80" fails.
    const struct {
        int type;
        const char16_t *value;
        bool fits;
    } cases[] = {
        {17, u"2026-12-29", true}, {17, u"29/12/2026", false}, {17, u"", true},
        {18, u"2026-12", true},    {18, u"2026-12-01", false}, {19, u"2026-W01", true},
        {20, u"14:30", true},      {20, u"2pm", false},        {21, u"2026-12-29T14:30", true},
        {21, u"2026-12-29 14:30", false}, {22, u"-1.5", true}, {23, u"ten", false},
        {24, u"#ff8800", true},    {24, u"#FF8800", true},     {24, u"red", false},
        {24, u"#f80", false},      {4, u"anything", true},
        {14, u"https://example.com/a?b", true}, {14, u"/relative", false}, {14, u"not a url", false},
        {14, u"mailto:x@example.com", true}, {15, u"name.surname+tag@example.co.uk", true},
        {15, u"user@localhost", true}, {15, u"not an email", false}, {15, u"a@b@c", false},
        {15, u"a@-b.com", false},  {15, u"a@b..com", false},  {15, u"a@example.com, b@example.com", false},
        {25, u"a@example.com, b@example.com", true}, {25, u"a@example.com,,b@example.com", false},
        {25, u" a@example.com ", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fitsInputType(c.type, c.value), c.fits) << c.type << " " << u8(c.value);
}

TEST(MicrosyntaxChecks, NumbersBoundsAndTheFaultsOfDates)
{
    using namespace microsyntax;
    EXPECT_TRUE(isFloatingPointNumber(u"-1.5e3"));
    EXPECT_FALSE(isFloatingPointNumber(u"+1"));
    EXPECT_FALSE(isFloatingPointNumber(u"1."));
    // The second argument limits the sign: with 1 the number must be above zero, and with -1 it
    // must not be below zero. "-0" passes the latter because its value is zero, while "-0.1" does
    // not.
    EXPECT_FALSE(isFloatingPointNumber(u"0", 1));
    EXPECT_TRUE(isFloatingPointNumber(u"-0", -1));
    EXPECT_FALSE(isFloatingPointNumber(u"-0.1", -1));

    // A bound of a date and time may keep its space; a text that is no bound
    // at all is left to the value type's own message.
    EXPECT_TRUE(fitsInputBound(21, u"2026-05-04 10:00"));
    // Types without bounds leave min and max to the type check.
    EXPECT_TRUE(fitsInputBound(15, u"1"));
    EXPECT_TRUE(fitsInputBound(14, u"1"));
    // The same text was accepted as a bound above; as a value it needs the T.
    EXPECT_FALSE(fitsInputType(21, u"2026-05-04 10:00"));
    // A month is a valid bound of another type, so it is refused for type 17. "tomorrow" is no
    // bound of any kind and passes here, leaving the complaint to the other check.
    EXPECT_FALSE(fitsInputBound(17, u"2026-05"));
    EXPECT_TRUE(fitsInputBound(17, u"tomorrow"));
    EXPECT_FALSE(fitsInputBound(22, u"2026-05-04"));

    // The sentence names the part that cannot exist, and for 29 February it adds the reason from
    // the year.
    EXPECT_EQ(dateFault(u"2026-02-29"), u"There is no day 29 in February of 2026, which is no leap year.");
    EXPECT_EQ(dateFault(u"2026-04-31"), u"There is no day 31 in April.");
    EXPECT_EQ(dateFault(u"2026-13"), u"There is no month 13; the months are 01 to 12.");
    EXPECT_EQ(dateFault(u"0000-01-01"), u"There is no year 0000; the years begin with 0001.");
    EXPECT_EQ(dateFault(u"2026-05-04"), u"");
    // An empty result does not prove that a value is valid: week 60 does not exist, yet no
    // sentence is given for it. Callers still need the format checks.
    EXPECT_EQ(dateFault(u"2026-W60"), u"");
    EXPECT_EQ(dateFault(u"PT2H"), u"");
}

}
