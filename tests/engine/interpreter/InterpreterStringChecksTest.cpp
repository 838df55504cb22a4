/*
 * Checks the string tests that programs reach through checkString and checkStringEx, mostly by
 * calling the interpreter directly with tables of texts. The first kind takes a word of flag bits
 * and the second a check number plus flags, and both may leave details in program variables. A
 * plain interpreter stands for the case without an engine, while Checks attaches one whose
 * configuration, flags and current text a test can alter. Some checks remember what they have
 * reported during a run, so the order of calls on a shared interpreter matters.
 */
#include "InterpreterTestSupport.h"

#include "engine/interpreter/TypefaceNames.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/StringArrayStoreW.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

struct CheckCase {
    int flags;
    const char16_t *text;
    int expected;
};

// The number comes before the flags here, but checkStringExRP and the checkStringEx function take
// the flags first. Keep that in mind when adding a row.
struct NumberedCase {
    int number;
    int flags;
    const char16_t *text;
    int expected;
};

// Empties the list before filling it, so a test can call this again to replace the names.
void setNames(StringArrayStoreW &list, std::initializer_list<const char16_t *> names)
{
    list.clear(true, 0);
    for (const char16_t *name : names)
        list.addStringEx2(name, SAS_PTR_TEXT, nullptr, SAS_APPEND | SAS_NO_CUT);
}

class FontConfiguration : public InterpreterConfiguration {
public:
    const StrStoreW *programText() const override { return nullptr; }
    int findProgramFunction(const char16_t *) const override { return -1; }
    const StringArrayStoreW *webSafeFontNames() const override { return &fonts; }
    const StringArrayStoreW *acceptedTypefaces() const override { return &accepted; }

    // The generic families serif and sans-serif are in the list as well, which lets the tests show
    // that they don't count as web-safe fonts.
    FontConfiguration() { setNames(fonts, {u"arial", u"times new roman", u"verdana", u"serif", u"sans-serif"}); }

    StringArrayStoreW fonts{-1};
    // Starts out empty, so no typeface is accepted beyond the known ones until a test fills it.
    StringArrayStoreW accepted{-1};
};

// An engine with a configuration and the answers the string checks read.
class CheckEngine : public FakeEngine {
public:
    const InterpreterConfiguration *configuration() const override { return withConfiguration ? &fonts : nullptr; }
    int engineFlags() const override { return flags; }
    unsigned validatorOptionFlags() const override { return options; }
    bool isScriptMediaType(const StrStoreW &text) const override { return u8(text) == "text/javascript"; }
    const StrStoreExW *currentText() const override { return &token; }
    // Counts the calls as well as keeping the last location, so a test can tell how often the
    // interpreter stored one.
    void setStoredLocation(const SpecificLocationW &location) override
    {
        stored = location;
        ++storedCount;
    }
    bool styleAttributeDeclares(const StrStoreW &property) override
    {
        // Ignores case, which is why check 28 finds "COLOR" on an engine that declares color.
        return compareIgnoreCaseW(property.getString(), u"color") == 0;
    }

    FontConfiguration fonts;
    bool withConfiguration = true;
    int flags = 0;
    unsigned options = 0;
    StrStoreExW token;
    SpecificLocationW stored;
    int storedCount = 0;
};

// An interpreter attached to a CheckEngine.
class Checks : public Interp {
public:
    // The engine is a member of this class, so it is complete by the time the body attaches it,
    // and its settings can still be changed afterwards.
    Checks() { interpreter.resetForDocument(&engine); }
    int check(int flags, const char16_t *text) { return interpreter.checkStringRP(errors, flags, StrStoreW(text)); }
    int checkEx(int number, int flags, const char16_t *text)
    {
        // The text needs a name because the check takes a pointer to it. The last argument, a list
        // of names that check 20 can read instead, stays null here.
        StrStoreW t(text);
        return interpreter.checkStringExRP(errors, flags, number, &t, nullptr);
    }

    CheckEngine engine;
};

}

TEST(StringChecks, FlagBitsTestTheTextInTheirOrder)
{
    // Some rows rest on small rules. The domain test reads "&#46;", "&#x2E;" and "%2E" as dots.
    // "a%2G" is reported under 0x1000 because G is no hexadecimal digit. Under 0x80 a blank on
    // either side of the # is enough. Bit 0x40000 gives 0 even for "text/javascript", since no
    // engine is attached to answer it.
    const CheckCase cases[] = {
        {0x1, u" a", 1},
        {0x1, u"a ", 0},
        {0x2, u"a\t", 1},
        // The domain test decides at once: the leading blank ends its scan.
        {0x1 | 0x4, u" www.example.com", 0},
        {0x4, u"www.example.co.uk", 1},
        {0x4, u"www&#46;example&#x2E;com", 1},
        {0x4, u"www%2Eexample%2Ecom/x", 1},
        {0x4, u"page.html", 0},
        {0x4, u"example.", 0},
        {0x4, u"example", 0},
        // A label in no list leaves the answer to the later bits.
        {0x4, u"a.bogus", 0},
        {0x4 | 0x10, u"a.bogus", 1},
        {0x8, u"a1-_:.b", 1},
        {0x8, u"1a", 0},
        {0x8, u"a b", 0},
        {0x8, u"_ctl0", 0},
        {0x10, u"\u00e9t\u00e9", 1},
        {0x10, u"9", 0},
        {0x40, u"top# ", 1},
        {0x40, u"#top", 0},
        {0x40, u"a#b#", 0},
        {0x80, u"a #b", 1},
        {0x80, u"a# b", 1},
        {0x80, u"a#b", 0},
        {0x100, u"  #top", 1},
        {0x100, u" #", 0},
        {0x100, u"a#top", 0},
        {0x800, u"a b", 1},
        {0x800, u"a\tb", 0},
        {0x1000, u"a%2G", 1},
        {0x1000, u"a%2F", 0},
        {0x2000, u"C:\\dir\\file.txt", 1},
        {0x2000, u"dir\\File", 0},
        {0x2000, u"a:b:c", 0},
        {0x2000, u"a.b.c", 0},
        {0x4000, u"file_1.txt", 1},
        {0x4000, u"File.txt", 0},
        {0x4000, u"a.b.c", 0},
        {0x8000, u"anything", 0},
        {0x20000, u"x", 1},
        {0x20000, u"_x", 0},
        {0x20000, u"", 0},
        {0x40000, u"text/javascript", 0},
        {0x80000, u" \t", 0},
        {0x80000, u" a", 1},
        {0x100000, u" 0 ; url=x", 1},
        {0x100000, u";x", 1},
        {0x100000, u"5; url=x", 0},
        // The refresh test replaces whatever came before.
        {0x1 | 0x100000, u" 5;", 0},
    };
    for (const CheckCase &c : cases) {
        Interp in;
        EXPECT_EQ(in.interpreter.checkStringRP(in.errors, c.flags, StrStoreW(c.text)), c.expected)
            << std::hex << c.flags << " " << u8(c.text);
    }
    Interp in;
    EXPECT_EQ(in.integer(u"checkString(4, 'www.example.co.uk')"), 1);
    EXPECT_EQ(in.strVar(u"checkstring4domain"), "uk");
}

TEST(StringChecks, FlagBitsThatReadTheEngine)
{
    Checks in;
    // The same text gave 0 without an engine. An attached engine whose flags are 0 accepts the
    // _ctl0 name, and setting flag 1 takes that away again.
    EXPECT_EQ(in.check(0x8, u"_ctl0"), 1);
    in.engine.flags = 1;
    EXPECT_EQ(in.check(0x8, u"_ctl0"), 0);
    EXPECT_EQ(in.check(0x8, u"_CTL0"), 0);

    EXPECT_EQ(in.check(0x20, u"xPHPx"), 0);
    // The option word decides which names bit 0x20 looks for. With 0x4000 "PHP" is found, but only
    // in capitals, and "ASP" is not; it takes the other two bits to find "ASP" and "MIVA".
    in.engine.options = 0x4000;
    EXPECT_EQ(in.check(0x20, u"xPHPx"), 1);
    EXPECT_EQ(in.check(0x20, u"xphpx"), 0);
    EXPECT_EQ(in.check(0x20, u"ASP"), 0);
    in.engine.options = 0x100 | 0x2000;
    EXPECT_EQ(in.check(0x20, u"ASP"), 1);
    EXPECT_EQ(in.check(0x20, u"MIVA"), 1);

    EXPECT_EQ(in.check(0x40000, u"text/javascript"), 1);
    EXPECT_EQ(in.check(0x40000, u"text/plain"), 0);
}

TEST(StringChecks, EmailAddressLists)
{
    struct Case {
        int flags;
        const char16_t *text;
        int expected;
        const char *details; // null: no details left
        int checked, queryAt;
    } cases[] = {
        {0x600, u"mailto:a@b.com,c@d.org?x=1", 1, nullptr, 0, 0},
        {0x200, u"a@b.com,", 1, nullptr, 0, 0},
        {0x200, u"MAILTO:a@b.com", 0, "\"MAILTO:a@b.com\" contains one or more invalid characters", 1, -1},
        {0x200, u"", 0, "", 0, -1},
        {0x200, u"a@b,c@d.org", 0, "\"a@b\" is too short to be valid", 2, -1},
        {0x200, u"a@b?x", 0, "\"a@b\" is too short to be valid", 1, 3},
        {0x200, u"a@b,c@d.org?x", 0, "\"a@b\" is too short to be valid", 2, 7},
        {0x200 | 0x10000, u"a%40b.com", 1, nullptr, 0, 0},
        {0x200 | 0x10000, u"a+b@c.com", 0, "\"a b@c.com\" contains one or more invalid characters", 1, -1},
    };
    for (const Case &c : cases) {
        Interp in;
        EXPECT_EQ(in.interpreter.checkStringRP(in.errors, c.flags, StrStoreW(c.text)), c.expected) << u8(c.text);
        // A list that passes must leave the details undefined, so a program can use their presence
        // as the sign of a failure.
        if (!c.details) {
            EXPECT_FALSE(in.defined(u"checkstring512details")) << u8(c.text);
            continue;
        }
        EXPECT_EQ(in.strVar(u"checkstring512details"), c.details) << u8(c.text);
        EXPECT_EQ(in.intVar(u"checkstring512detailsnumchecked"), c.checked) << u8(c.text);
        EXPECT_EQ(in.intVar(u"checkstring512detailsqmarkindex"), c.queryAt) << u8(c.text);
    }
}

TEST(StringChecks, NumberedChecks)
{
    // The result is not a yes or no for every number. Check 7 counts words and check 18 commas, so
    // "a,b,," gives 3. Check 26 returns the colour value or -1, and check 27 a number for the
    // input type or 0. Check 32 takes such a type number as its flags: 21 is what check 27 gives
    // for "datetime-local". In check 15 an escaped quote doesn't close the string, so a="b\" is
    // reported as still open.
    const NumberedCase cases[] = {
        {1, 0, u"utf-8", 1},
        {1, 0, u"utf8", 0},
        {2, 0, u"a, \t", 1},
        {2, 0, u" ", 0},
        {3, 0, u"en-US", 1},
        {3, 0, u"EN", 1},
        {3, 0, u"x-klingon", 1},
        {3, 0, u"deu", 1},
        {3, 0, u"deu-CH", 1},
        {3, 0, u"en-", 0},
        {3, 0, u"x-", 0},
        {3, 0, u"q1", 0},
        {3, 0, u"qqq", 0},
        {3, 0, u"english", 0},
        {4, 0, u"  #top", 1},
        {4, 0, u"a#top", 0},
        {6, 0, u"!-- a -- ", 1},
        {6, 0, u"!-- a --", 0},
        {7, 0, u"  one two\tthree ", 3},
        {7, 0, u"", 0},
        {9, 0, u" 050% ", 1},
        {9, 0, u"0%", 1},
        {9, 0, u"%", 0},
        {9, 0, u"1.5%", 0},
        {10, 0x40, u"50%", 1},
        {10, 0, u"5a", 0},
        {11, 0, u" \t", 1},
        {11, 0, u"", 0},
        {13, 0, u"a@b.com;c@d.com", 1},
        {13, 0, u"a@b.com,c@d.com", 0},
        {13, 0, u"a@b.com?x=1;c@d.com", 0},
        {13, 0, u"abc", 0},
        {15, 0, u"a=\"b\\\"", 1},
        {15, 0, u"a=\"b\\\"c\"", 0},
        {15, 0, u"it's", 1},
        {16, 0, u"dir\\page.html", 1},
        {16, 0, u"C:\\page.html", 0},
        {16, 0, u"JavaScript:a('\\n')", 0},
        {17, 0, u"http://example.com/a//b", 1},
        {17, 0, u"http://example.com/a?u=http://b.org//", 0},
        {17, 0, u"http://example.com/a?x//", 0},
        {17, 0, u"file:///C:/dir/page.html", 0},
        {17, 0, u"http://example.com/go?http://b", 0},
        {17, 0, u"http://example.com/r/http://b.org/", 0},
        {17, 0, u"javascript://x//y", 0},
        {18, 0, u"a,b,,", 3},
        {22, 0, u"x", 0},
        {23, 0, u"  HTTPS://example.com", 1},
        {23, 0, u"example.com", 0},
        {24, 0, u"Times New Roman", 1},
        {24, 0, u"timesx", 0},
        {25, 0, u"", 1},
        {26, 0, u"  #ff0000", 0xFF0000},
        {26, 0, u"Red", 0xFF0000},
        {26, 0, u"ff0000", 0xFF0000},
        {26, 0, u"#red", -1},
        {26, 0, u"12345", -1},
        {26, 0, u"", -1},
        {27, 0, u"Email", 15},
        {27, 0, u"IMAGE", 1},
        {27, 0, u"datetime-local", 21},
        {27, 0, u"emai", 0},
        {28, 0, u"color", 0},
        {30, 17, u"2026-12-29", 1},
        {30, 17, u"29/12/2026", 0},
        {30, 24, u"red", 0},
        {30, 4, u"red", 1},
        {31, 0, u"a.png 480w, b.png 960w", 1},
        {31, 0, u"a.png 1x, b.png 2x", 0},
        // A srcset that is not well formed has its own message.
        {31, 0, u"a.png 2q", 1},
        // An input's min or max by its type; one that is no bound at all has
        // its own message.
        {32, 17, u"2026-05", 0},
        {32, 21, u"2026-05-04 10:00", 1},
        {32, 17, u"x", 1},
        {33, 0, u"x", 0},
        {0, 0, u"x", 0},
        {-1, 0, u"x", 0},
    };
    for (const NumberedCase &c : cases) {
        Interp in;
        StrStoreW text(c.text);
        EXPECT_EQ(in.interpreter.checkStringExRP(in.errors, c.flags, c.number, &text, nullptr), c.expected)
            << "check " << c.number << " " << u8(c.text);
        // Even numbers without a check, such as 0 and -1, must return 0 quietly and record no
        // error.
        EXPECT_EQ(in.errorNumber(), 0);
    }
    // Check 28 asks the engine about the style attribute. Without one the table above expects 0
    // for "color"; with one the same name gives 1.
    Checks in;
    EXPECT_EQ(in.checkEx(28, 0, u"COLOR"), 1);
    EXPECT_EQ(in.checkEx(28, 0, u"width"), 0);
}

// An address of a document may be as long as the document: the checks of
// '@', "://" and ',' runs read it once, not once per run.
TEST(StringChecks, AddressChecksReadALongValueOnce)
{
    Interp in;
    std::u16string addresses;
    // 300,000 repeats make 600,000 characters. Work repeated from every '@' would grow with the
    // square of that, and the test would take far too long.
    for (int i = 0; i < 300000; ++i)
        addresses += u"a@";
    addresses += u";";
    StrStoreW joined(addresses.c_str());
    EXPECT_EQ(in.interpreter.checkStringExRP(in.errors, 0, 13, &joined, nullptr), 0);
    // The same long text with an address after the semicolon turns the answer to 1, so the scan
    // has to get past all the repeats before it can decide.
    StrStoreW found((addresses + u"b.c@d").c_str());
    EXPECT_EQ(in.interpreter.checkStringExRP(in.errors, 0, 13, &found, nullptr), 1);

    std::u16string schemes = u"http://";
    // A "//" that belongs to a nested "://" is not a doubled slash, however many there are. The
    // "x//y" added next is one and gives 1, but behind a question mark it no longer counts.
    for (int i = 0; i < 300000; ++i)
        schemes += u"x://";
    StrStoreW nested(schemes.c_str());
    EXPECT_EQ(in.interpreter.checkStringExRP(in.errors, 0, 17, &nested, nullptr), 0);
    StrStoreW doubled((schemes + u"x//y").c_str());
    EXPECT_EQ(in.interpreter.checkStringExRP(in.errors, 0, 17, &doubled, nullptr), 1);
    StrStoreW queried((schemes + u"?x//y").c_str());
    EXPECT_EQ(in.interpreter.checkStringExRP(in.errors, 0, 17, &queried, nullptr), 0);

    std::u16string list;
    for (int i = 0; i < 100000; ++i)
        list += u"a@b.com,";
    EXPECT_EQ(in.interpreter.checkStringRP(in.errors, 0x200, StrStoreW(list.c_str())), 1);
    EXPECT_EQ(in.interpreter.checkStringRP(in.errors, 0x200, StrStoreW((list + u"x?y").c_str())), 0);
    // The 100,000 good addresses and the bad "x" make 100,001. The index is 1 because it is
    // counted from the start of that last address, not from the start of the list.
    EXPECT_EQ(in.intVar(u"checkstring512detailsnumchecked"), 100001);
    EXPECT_EQ(in.intVar(u"checkstring512detailsqmarkindex"), 1);
}

TEST(StringChecks, NumberedChecksLeaveTheirDetails)
{
    Interp in;
    // The file name is compared and stored in lower case, and the recommended address is what
    // remains in front of it: "docs/" here, or "./" when nothing remains.
    EXPECT_EQ(in.integer(u"checkStringEx(1, 12, 'docs/Index.HTML')"), 1);
    EXPECT_EQ(in.strVar(u"checkstringex12docname"), "index.html");
    EXPECT_EQ(in.strVar(u"checkstringex12recommendedurl"), "docs/");
    EXPECT_EQ(in.integer(u"checkStringEx(1, 12, 'INDEX.HTM')"), 1);
    EXPECT_EQ(in.strVar(u"checkstringex12recommendedurl"), "./");
    EXPECT_EQ(in.integer(u"checkStringEx(1, 12, 'myindex.html')"), 0);
    // With flag 0 the directory "a/" is not in the recommendation; the variable reads "./".
    EXPECT_EQ(in.integer(u"checkStringEx(0, 12, 'a/default.htm')"), 1);
    EXPECT_EQ(in.strVar(u"checkstringex12recommendedurl"), "./");

    EXPECT_EQ(in.integer(u"checkStringEx(0, 14, ' 10PX')"), 1);
    EXPECT_EQ(in.strVar(u"checkstringex14unit"), "PX");
    EXPECT_EQ(in.integer(u"checkStringEx(0, 14, '10 %')"), 0);
    // A unit without a number passes as well. The failing "10pq" after it leaves the variable
    // alone, so it still reads "em".
    EXPECT_EQ(in.integer(u"checkStringEx(0, 14, 'em')"), 1);
    EXPECT_EQ(in.integer(u"checkStringEx(0, 14, '10pq')"), 0);
    EXPECT_EQ(in.strVar(u"checkstringex14unit"), "em");

    // The 101st character is never reached with flag 1.
    std::u16string open = u"\"" + std::u16string(100, u'a');
    StrStoreW longText(open.c_str());
    EXPECT_EQ(in.interpreter.checkStringExRP(in.errors, 1, 15, &longText, nullptr), 0);
    EXPECT_EQ(in.interpreter.checkStringExRP(in.errors, 0, 15, &longText, nullptr), 1);
}

TEST(StringChecks, RepeatedWordsOfACommaList)
{
    Interp in;
    // The result is the number of different words that repeat, not the number of repeats: "a"
    // occurs three times when case is ignored and counts once. The blank entry between two commas
    // is counted separately.
    EXPECT_EQ(in.integer(u"checkStringEx(0, 8, 'a, b, ,a, A')"), 1);
    EXPECT_EQ(in.strVar(u"repeatedlist"), "\"a\" (3x)");
    EXPECT_EQ(in.intVar(u"numemptywords"), 1);

    EXPECT_EQ(in.integer(u"checkStringEx(0, 8, 'B,a, b,A ,a,,')"), 2);
    // Each word is listed with the spelling of its second occurrence: "B" then "b" is shown as
    // "b", and "a", "A", "a" as "A". The order is that in which the repeats turn up.
    EXPECT_EQ(in.strVar(u"repeatedlist"), "\"b\" (2x), \"A\" (3x)");
    EXPECT_EQ(in.intVar(u"numemptywords"), 2);

    // Without a repetition the list keeps what an earlier check left.
    EXPECT_EQ(in.integer(u"checkStringEx(0, 8, 'x, y')"), 0);
    // The count of empty entries is written on every call, unlike the list, so a program should
    // look at the result before it reads the list.
    EXPECT_EQ(in.intVar(u"numemptywords"), 0);
    EXPECT_EQ(in.strVar(u"repeatedlist"), "\"b\" (2x), \"A\" (3x)");
}

TEST(StringChecks, LinkTypesAreTheWordsBetweenRunsOfWhiteSpace)
{
    struct Case {
        const char16_t *text;
        int expected;
        const char *bad;
        int badCount;
    } cases[] = {
        {u" stylesheet  alternate ", 1, nullptr, 0},
        {u"noopener noreferrer ", 1, nullptr, 0},
        {u"preload\tmodulepreload\npreconnect dns-prefetch manifest privacy-policy terms-of-service expect opener",
         1, nullptr, 0},
        {u"NoFollow", 1, nullptr, 0},
        {u"", 1, nullptr, 0},
        {u"  ", 1, nullptr, 0},
        {u"nofollow foo bar baz", 0, "\"foo\", \"bar\", and \"baz\"", 3},
        {u" foo  bar ", 0, "\"foo\", \"bar\"", 2},
        {u"foo", 0, "\"foo\"", 1},
    };
    for (const Case &c : cases) {
        Interp in;
        StrStoreW text(c.text);
        EXPECT_EQ(in.interpreter.checkStringExRP(in.errors, 0, 29, &text, nullptr), c.expected) << u8(c.text);
        if (c.bad) {
            // Unknown words are reported in the order of the text, and the known ones between them
            // are left out.
            EXPECT_EQ(in.strVar(u"checkstringex29badlist"), c.bad);
            EXPECT_EQ(in.intVar(u"checkstringex29badlistnum"), c.badCount);
        } else {
            EXPECT_FALSE(in.defined(u"checkstringex29badlist")) << u8(c.text);
        }
    }
}

TEST(StringChecks, HyphensInsideAComment)
{
    // The two hyphens that open the comment and the two that close it don't count. "!-----" has
    // five, so one is left inside and reported, while "!----" has none to spare. An include
    // directive is exempt, but only when its # follows the opening directly: "!-- #x -- --" is
    // reported.
    const NumberedCase cases[] = {
        {5, 0, u"!----", 0},
        {5, 0, u"!-- a --", 0},
        {5, 0, u"  !-- a - b --  ", 0},
        {5, 0, u"!-- a -- b --", 1},
        {5, 0, u"!-- a ---", 1},
        {5, 0, u"!-----", 1},
        {5, 0, u"!--#include virtual=\"a--b\" --", 0},
        {5, 0, u"!-- #x -- --", 1},
    };
    for (const NumberedCase &c : cases) {
        Interp in;
        StrStoreW text(c.text);
        EXPECT_EQ(in.interpreter.checkStringExRP(in.errors, 0, 5, &text, nullptr), c.expected) << u8(c.text);
    }
}

TEST(StringChecks, CommentHyphensAreMarkedInTheCurrentText)
{
    struct Case {
        const char16_t *token;
        int column, marked; // of the stored location; column -1: unset
    } cases[] = {
        {u"!-- a -- b --", 16, 2},
        {u"!-- a ----- b --", 16, 5},
        {u"!-- a ---", 16, 1},
        {u"!-----", 13, 1},
        {u"!-- a --- ", 16, 1},
    };
    for (const Case &c : cases) {
        Checks in;
        // The range covers the token from its first to its last character and places the first at
        // column 10, so an expected column is 10 plus the index of the first marked hyphen.
        in.engine.token.addLocationRange(c.token, c.token + u16len(c.token) - 1, [] {
            SpecificLocationW at;
            at.line = 3;
            at.secondLine = 3;
            at.charLocation = 10;
            return at;
        }());
        EXPECT_EQ(in.checkEx(5, 0, c.token), 1) << u8(c.token);
        EXPECT_EQ(in.engine.stored.line, 3) << u8(c.token);
        // In "!-- a -- b --" the inner pair starts at index 6, which gives column 16 and a length
        // of 2. In "!-- a ---" the last two of the three hyphens close the comment, so one is
        // marked, also at 16. In "!-----" the spare one is at index 3, hence 13.
        EXPECT_EQ(in.engine.stored.charLocation, c.column) << u8(c.token);
        EXPECT_EQ(in.engine.stored.markedLength, c.marked) << u8(c.token);
    }

    // Another text than the current one unsets the location and sets none.
    Checks in;
    const char16_t *other = u"!-- x --";
    in.engine.token.addLocationRange(other, other + u16len(other) - 1, SpecificLocationW());
    // A value that neither outcome would produce, so the -1 below proves that the location was
    // overwritten and not merely left alone.
    in.engine.stored.line = 9;
    EXPECT_EQ(in.checkEx(5, 0, u"!-- a -- b --"), 1);
    EXPECT_EQ(in.engine.storedCount, 1);
    EXPECT_EQ(in.engine.stored.line, -1);
    // No hyphens inside: the location stays as it was.
    in.engine.stored.line = 9;
    EXPECT_EQ(in.checkEx(5, 0, u"!----"), 0);
    EXPECT_EQ(in.engine.stored.line, 9);
}

TEST(StringChecks, WebSafeFontNames)
{
    Interp alone;
    // Without an engine there is no list of web-safe fonts to compare with, so any name passes.
    EXPECT_EQ(alone.integer(u"checkStringEx(0, 19, 'foo')"), 1);
    EXPECT_EQ(alone.integer(u"checkStringEx(0, 20, 'foo, bar')"), 1);

    Checks in;
    EXPECT_EQ(in.checkEx(19, 0, u"ARIAL"), 1);
    EXPECT_EQ(in.checkEx(19, 0, u"foo"), 0);

    // A web-safe font given: the other names are listed, not reported.
    EXPECT_EQ(in.checkEx(20, 0, u"Roboto, 'ariel', Arial"), 0);
    // Quotes around a name are removed before it is compared and listed. "Roboto" is a known
    // typeface that is merely not web-safe, so of these two names just "ariel" appears in the
    // unknown list, with its likely spelling.
    EXPECT_EQ(in.strVar(u"checkstringex20list2"), "\"Roboto\", \"ariel\"");
    EXPECT_EQ(in.intVar(u"checkstringex20list2num"), 2);
    EXPECT_EQ(in.intVar(u"checkstringex20numwebsafe"), 1);
    EXPECT_EQ(in.strVar(u"checkstringex20unknownlist"), "\"ariel\" (should this be \"Arial\"?)");
    EXPECT_EQ(in.intVar(u"checkstringex20unknownlistnum"), 1);
    EXPECT_EQ(in.intVar(u"checkstringex20listnum"), 2);

    // Only a generic family besides: reported, once per run.
    EXPECT_EQ(in.checkEx(20, 0, u"Roboto, serif"), 0);
    // serif is in the configured list, but a generic family doesn't count as a web-safe font, so
    // the number stays 0 and "Roboto" is reported.
    EXPECT_EQ(in.intVar(u"checkstringex20numwebsafe"), 0);
    EXPECT_EQ(in.strVar(u"checkstringex20list"), "\"Roboto\"");
    // The name was reported by the call before and is recognized in lower case, so there is
    // nothing new to say. Flag 1 asks for the report regardless and gives 0 again.
    EXPECT_EQ(in.checkEx(20, 0, u"roboto, serif"), 1);
    EXPECT_EQ(in.intVar(u"checkstringex20listnum"), 0);
    EXPECT_EQ(in.checkEx(20, 1, u"roboto, serif"), 0);

    EXPECT_EQ(in.checkEx(20, 0, u"arial, sans-serif"), 1);
    EXPECT_EQ(in.checkEx(20, 0, u"system-ui, ui-monospace, emoji"), 1);

    StringArrayStoreW names(-1);
    setNames(names, {u"Lato", u"verdana"});
    StrStoreW ignored(u"not read");
    // When a list of names is passed, it is checked in place of the text. "verdana" is web-safe,
    // so "Lato" goes into the second list.
    EXPECT_EQ(in.interpreter.checkStringExRP(in.errors, 2, 20, &ignored, &names), 0);
    EXPECT_EQ(in.strVar(u"checkstringex20list2"), "\"Lato\"");

    // An empty font list counts like a missing one: names that failed before now pass.
    in.engine.fonts.fonts.clear(true, 0);
    EXPECT_EQ(in.checkEx(19, 0, u"foo"), 1);
    EXPECT_EQ(in.checkEx(20, 0, u"foo, bar"), 1);
}

TEST(StringChecks, TypefaceFamiliesOfAFontList)
{
    const std::string twoFamilies =
        "Typefaces from more than one family were given. Typically, for a consistent look, the typefaces should all "
        "be from the same font family. Number of serif family typefaces: 1 (\"times\"), sans-serif: 1 (\"arial\"), "
        "cursive: 0, fantasy: 0, monospace: 0, other: 0.";
    Checks in;
    // Two known typefaces from different families are enough for a message. Its type is 64, while
    // an unrecognized name gives type 8.
    EXPECT_EQ(in.checkEx(21, 0, u"arial, times"), 0);
    EXPECT_EQ(in.strVar(u"checkstringex21msg"), twoFamilies);
    EXPECT_EQ(in.intVar(u"checkstringex21numunrec"), 0);
    EXPECT_EQ(in.intVar(u"checkstringex21msgtype"), 64);
    EXPECT_EQ(in.intVar(u"checkstringex21msgid"), 2006051900);

    EXPECT_EQ(in.checkEx(21, 0, u"arial, arialx"), 0);
    EXPECT_EQ(in.strVar(u"checkstringex21msg"),
              "The following typeface was not recognized (check spelling): \"arialx\".");
    EXPECT_EQ(in.intVar(u"checkstringex21numunrec"), 1);
    EXPECT_EQ(in.intVar(u"checkstringex21msgtype"), 8);
    EXPECT_EQ(in.intVar(u"checkstringex21msgid"), 2008122900);
    // Reported once per run, whatever the case.
    EXPECT_EQ(in.checkEx(21, 0, u"Arial, ArialX"), 1);

    // One message can carry both findings and then takes type 8. Within a family the later name
    // comes first, "times" before "Georgia", because names are collected at the front of the list.
    // "lucida" is known but belongs to no single family, which adds the closing advice.
    EXPECT_EQ(in.checkEx(21, 0, u"\"Georgia\", times, Courier, lucida, Helvitica"), 0);
    EXPECT_EQ(in.strVar(u"checkstringex21msg"),
              "Typefaces from more than one family were given. Typically, for a consistent look, the typefaces "
              "should all be from the same font family. Number of serif family typefaces: 2 (\"times\", "
              "\"Georgia\"), sans-serif: 0, cursive: 0, fantasy: 0, monospace: 1 (\"Courier\"), other: 1 "
              "(\"lucida\"). The following typeface was not recognized (check spelling): \"Helvitica\" (should "
              "this be \"Helvetica\"?). Typefaces classified as \"other\" do not belong in any one of the other "
              "families. This could be because using the typeface could result in different typefaces from "
              "different families being used, depending on what's on the user's system. Consider using a more "
              "specific typeface to avoid this issue (like \"lucida sans\" instead of \"lucida\").");
    EXPECT_EQ(in.intVar(u"checkstringex21msgtype"), 8);

    // Two unrecognized names switch the sentence to the plural. One known typeface remains, so
    // nothing is said about families.
    EXPECT_EQ(in.checkEx(21, 0, u"foo, bar, arial"), 0);
    EXPECT_EQ(in.strVar(u"checkstringex21msg"),
              "The following typefaces were not recognized (check spelling): \"foo\", \"bar\".");
    EXPECT_EQ(in.intVar(u"checkstringex21numunrec"), 2);

    // One name, generic families without a typeface of their own, names the
    // configuration accepts: nothing to say.
    EXPECT_EQ(in.checkEx(21, 0, u"nosuchface"), 1);
    EXPECT_EQ(in.checkEx(21, 0, u"system-ui, ui-serif, fangsong, emoji, math, ui-rounded, arial"), 1);
    // The same kind of unknown name would be reported beside arial; once the configuration accepts
    // it, it passes, whatever its case.
    setNames(in.engine.fonts.accepted, {u"House Sans"});
    EXPECT_EQ(in.checkEx(21, 0, u"house sans, arial"), 1);

    // The pair from the start of the test gives 1 instead of 0 once the engine has no
    // configuration.
    in.engine.withConfiguration = false;
    EXPECT_EQ(in.checkEx(21, 0, u"arial, times"), 1);
    Interp alone;
    EXPECT_EQ(alone.integer(u"checkStringEx(0, 21, 'arial, times')"), 1);
}

TEST(StringChecks, KnownTypefacesAndTheirFamilies)
{
    EXPECT_TRUE(isKnownTypeface(u"Comic Sans MS"));
    EXPECT_TRUE(isKnownTypeface(u"agency fb"));
    for (const char16_t *generic : {u"serif", u"system-ui", u"ui-sans-serif", u"emoji", u"math", u"fangsong"})
        EXPECT_TRUE(isKnownTypeface(generic)) << u8(generic);
    EXPECT_FALSE(isKnownTypeface(u"arialx"));
    EXPECT_FALSE(isKnownTypeface(u""));
    EXPECT_FALSE(isKnownTypeface(nullptr));

    std::vector<std::u16string> names = {u"Times", u"arial", u"Georgia", u"times"};
    // The list already holds an entry, to show that found names are put in front of it and that
    // the returned 3 counts just the new ones.
    std::deque<std::u16string> copied = {u"earlier"};
    EXPECT_EQ(InterpreterW::collectTypefacesOfFamily(names, TypefaceFamily::Serif, copied, false), 3);
    EXPECT_EQ(names.size(), 4u);
    EXPECT_EQ(copied, std::deque<std::u16string>({u"times", u"Georgia", u"Times", u"earlier"}));
    std::deque<std::u16string> moved;
    // With true the names are taken out of the source as well, so arial alone is left. The call
    // before it, with false, had to leave all four in place.
    EXPECT_EQ(InterpreterW::collectTypefacesOfFamily(names, TypefaceFamily::Serif, moved, true), 3);
    EXPECT_EQ(names, std::vector<std::u16string>({u"arial"}));
    EXPECT_EQ(moved.size(), 3u);

    // "ariel" occurs twice in different case, and only the first occurrence gets the hint. A word
    // can also be completed: "sans" is taken for "sans-serif".
    StrStoreW list(u"\"Ariel\", \"Hevletica\", \"san-serif\", \"sans\", \"ariel\"");
    InterpreterW::addTypefaceSpellingHints(list);
    EXPECT_EQ(u8(list), "\"Ariel\" (should this be \"Arial\"?), \"Hevletica\" (should this be \"Helvetica\"?), "
                        "\"san-serif\" (should this be \"sans-serif\"?), \"sans\" (should this be \"sans-serif\"?), "
                        "\"ariel\"");
}

TEST(StringChecks, BuiltinsReadTheirArgumentsAndRefuseMissingTexts)
{
    Interp in;
    // The first call stands as a statement of its own: its result is dropped, but the list it
    // leaves remains. The sum is 2 words plus 1 for the blank that bit 0x800 finds, which makes 3.
    ASSERT_TRUE(in.run(u"checkStringEx(0, 8, 'a,a'); #n = checkStringEx(0, 7, 'a b') + checkString(2048, 'a b');"))
        << in.errorText();
    EXPECT_EQ(in.strVar(u"repeatedlist"), "\"a\" (2x)");
    EXPECT_EQ(in.intVar(u"n"), 3);

    expectProgramErrors({
        {u"#a = checkString(1); #b = 1;", 98081402, nullptr},
        {u"#a = checkStringEx(0, 7); #b = 1;", 98081402, nullptr},
        {u"#a = checkStringEx(0, 7, $undefined); #b = 1;", 98081704, nullptr},
    });

    // With neither a text nor a list the check still returns 1, so here the recorded error, not
    // the result, tells the caller that nothing was checked.
    EXPECT_EQ(in.interpreter.checkStringExRP(in.errors, 0, 7, nullptr, nullptr), 1);
    EXPECT_EQ(in.errorNumber(), 2006051203);
    EXPECT_EQ(in.errorText(), "checkStringExRP(): string and auxptr are both NULL");
}
