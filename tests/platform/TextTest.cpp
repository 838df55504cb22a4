/*
 * Pins case mapping, character classes, number formatting and conversion between encodings to
 * exact results, mostly through tables of inputs and expected outputs. Several tests change the C
 * locale, which is shared by the whole process, to show that the results do not follow it, and
 * they set it back to "C" before they end. ASCII answers are compared with the C library, while
 * the rest are spelled out by hand. Ill-formed input gets as much attention as good input, since
 * the conversions must give a defined result for it.
 */
#include "platform/AnsiCodePage.h"
#include "platform/CharClass.h"
#include "platform/FormatW.h"
#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "platform/Utf.h"

#include <cctype>
#include <clocale>
#include <gtest/gtest.h>

TEST(TextCase, MapsIndependentlyOfTheLocale)
{
    std::setlocale(LC_ALL, "tr_TR.UTF-8");
    EXPECT_EQ(toLowerW(u'I'), u'i');
    EXPECT_EQ(toUpperW(u'i'), u'I');
    EXPECT_EQ(toUpperW(u'ä'), u'Ä');
    EXPECT_EQ(toLowerW(u'Ω'), u'ω');
    // The full uppercase of ß is two letters, which a function returning one unit cannot give, so
    // it stays as it is.
    EXPECT_EQ(toUpperW(u'ß'), u'ß');
    // Half of a surrogate pair is no character and passes through unchanged.
    EXPECT_EQ(toLowerW(0xD800), 0xD800);
    EXPECT_EQ(compareIgnoreCaseW(u"TITLE", u"title"), 0);
    EXPECT_LT(compareIgnoreCaseW(u"abc", u"ABD"), 0);
    // Only the first four units count, so Href equals href and the differing X and Y are never
    // reached.
    EXPECT_EQ(compareIgnoreCaseNW(u"HrefX", u"hrefY", 4), 0);
    // A null string compares as an empty one.
    EXPECT_EQ(compareIgnoreCaseW(nullptr, u""), 0);
    std::setlocale(LC_ALL, "C");
}

TEST(TextCase, CollationIsFoldedUnitOrderShorterFirst)
{
    EXPECT_EQ(collateNamesW(u"Body", u"BODY"), 0);
    EXPECT_EQ(collateNamesW(u"a", u"ab"), -1);
    // Case is folded before comparing: as raw units B (0x42) would come before a (0x61), but
    // folded b comes after it.
    EXPECT_EQ(collateNamesW(u"B", u"a"), 1);
    // The hyphen counts like any other unit. The second units decide, 0x2D against 0x62, so a-b
    // sorts first although it is longer.
    EXPECT_EQ(collateNamesW(u"a-b", u"ab"), -1);
}

TEST(CharClass, FixedWhiteSpaceAndClasses)
{
    for (char16_t c : {u' ', u'\t', u'\n', u'\r', u'\v', u'\f', char16_t(0xA0), char16_t(0x3000), char16_t(0x2028)})
        EXPECT_TRUE(isWhiteSpaceUnit(c)) << int(c);
    // The zero-width space and the byte order mark are invisible but do not count as white space.
    for (char16_t c : {char16_t(0), u'a', char16_t(0x200B), char16_t(0xFEFF)})
        EXPECT_FALSE(isWhiteSpaceUnit(c)) << int(c);
    EXPECT_TRUE(charTypeBits(u'A') & C1_UPPER);
    EXPECT_TRUE(charTypeBits(u'é') & C1_LOWER);
    EXPECT_TRUE(charTypeBits(u'é') & C1_ALPHA);
    EXPECT_TRUE(charTypeBits(u'7') & C1_DIGIT);
    EXPECT_TRUE(charTypeBits(u'f') & C1_XDIGIT);
    EXPECT_FALSE(charTypeBits(u'g') & C1_XDIGIT);
    EXPECT_TRUE(charTypeBits(u'$') & C1_PUNCT);
    EXPECT_TRUE(charTypeBits(u'\x1F') & C1_CNTRL);
    EXPECT_TRUE(charTypeBits(u'\t') & C1_BLANK);
    // A lone surrogate belongs to no class at all.
    EXPECT_EQ(charTypeBits(0xDC00), 0u);
}

// ASCII is answered without ICU; the C library's classes in the "C" locale
// are the independent account of what those answers must be.
TEST(CharClass, AsciiUnitsAnswerAsTheCLocaleClassesThem)
{
    // The is... and to... functions of the C library follow the current locale, so it is fixed
    // before they serve as the reference.
    std::setlocale(LC_ALL, "C");
    for (int c = 0; c < 0x80; ++c) {
        unsigned expected = (std::isupper(c) ? C1_UPPER : 0u) | (std::islower(c) ? C1_LOWER : 0u)
                            | (std::isdigit(c) ? C1_DIGIT : 0u) | (std::isspace(c) ? C1_SPACE : 0u)
                            | (std::ispunct(c) ? C1_PUNCT : 0u) | (std::iscntrl(c) ? C1_CNTRL : 0u)
                            | (std::isblank(c) ? C1_BLANK : 0u) | (std::isxdigit(c) ? C1_XDIGIT : 0u)
                            | (std::isalpha(c) ? C1_ALPHA : 0u);
        // The whole mask is compared, so a surplus bit fails as well as a missing one. For 'A' the
        // expected bits are C1_UPPER, C1_XDIGIT and C1_ALPHA.
        EXPECT_EQ(charTypeBits(char16_t(c)), expected) << c;
        EXPECT_EQ(toLowerW(char16_t(c)), char16_t(std::tolower(c))) << c;
        EXPECT_EQ(toUpperW(char16_t(c)), char16_t(std::toupper(c))) << c;
        EXPECT_EQ(foldCaseW(char16_t(c)), char16_t(std::tolower(c))) << c;
    }
}

// Equal units skip the folding; the order of unequal ones must not change.
TEST(TextCase, ComparisonsOrderByFoldedUnitsBeyondAscii)
{
    struct Case {
        const char16_t *a, *b;
        int sign;
    } cases[] = {
        {u"\u212A", u"k", 0},        // KELVIN SIGN folds to k
        {u"stra\u017Fe", u"STRASE", 0}, // LONG S folds to s
        {u"\u00C9t\u00E9", u"\u00E9T\u00C9", 0},
        {u"ab\u00E9", u"AB\u00C9x", -1},
        {u"\u03A9", u"\u03C9", 0},
        {u"z", u"\u00E0", -1},
        {u"abc", u"abc", 0},
        {u"abd", u"ABC", 1},
    };
    // Only the sign of a comparison is checked here; its size is left open.
    auto sign = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
    for (const Case &t : cases) {
        EXPECT_EQ(sign(compareIgnoreCaseW(t.a, t.b)), t.sign) << int(t.a[0]);
        // Swapping the operands must flip the sign, or sorting with the function would have no
        // consistent order.
        EXPECT_EQ(sign(compareIgnoreCaseW(t.b, t.a)), -t.sign) << int(t.a[0]);
        size_t na = std::char_traits<char16_t>::length(t.a), nb = std::char_traits<char16_t>::length(t.b);
        EXPECT_EQ(sign(compareIgnoreCaseCountedW(t.a, na, t.b, nb)), t.sign) << int(t.a[0]);
        if (t.sign == 0) {
            // The counted form is tried on the equal rows only, where both strings have na units.
            EXPECT_EQ(compareIgnoreCaseNW(t.a, t.b, na), 0) << int(t.a[0]);
        }
    }
}

TEST(AnsiCodePage, Windows1252BothWays)
{
    // Byte 0x81 has no character assigned in this code page and becomes the control unit with the
    // same number, so it is not lost.
    EXPECT_EQ(ansiToWide("\x80\x9F\xE9\x81"), u"\u20AC\u0178\u00E9\u0081");
    // A character the code page lacks turns into a question mark.
    EXPECT_EQ(wideToAnsi(u"\u20AC\u00E9\u4E2D"), "\x80\xE9?");
}

TEST(NumberText, DecimalPointWhateverTheLocale)
{
    // German writes a decimal comma, so output or parsing that followed the locale would fail
    // below.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(doubleText(3.14159, 'f', 2), u"3.14");
    // -1.25 lies exactly between two results and goes to the even digit, giving -1.2; the width of
    // 5 then adds one space in front.
    EXPECT_EQ(formatW(u"%.2f|%g|%5.1f", {2.5, 0.0001, -1.25}), u"2.50|0.0001| -1.2");
    EXPECT_EQ(parseDouble(u"1.5").value(), 1.5);
    // The whole text must be a number. Stopping at the comma and returning 1 would hide the bad
    // input.
    EXPECT_FALSE(parseDouble(u"1,5").has_value());
    EXPECT_EQ(parseInteger(u"-42").value(), -42);
    // Twenty nines exceed the 64-bit range, and the result is empty instead of a clipped or
    // wrapped number.
    EXPECT_FALSE(parseInteger(u"99999999999999999999").has_value());
    std::setlocale(LC_ALL, "C");
}

TEST(FormatW, ConversionsFlagsAndMismatchedArguments)
{
    // The list member owns no elements. Its backing array lasts as long as the table because the
    // list is initialised in place; a copy kept longer would dangle.
    struct Case {
        const char16_t *format;
        std::initializer_list<FormatArg> args;
        std::u16string expected;
    };
    // A mismatched argument prints by its own type, so %s with 123 gives 123. A missing one prints
    // nothing, and an unknown conversion or a lone percent sign is copied as written. Integers are
    // taken as 32 bits by %u, which turns -1 into 4294967295.
    const Case cases[] = {
        {u"%d|%5d|%-5d|%05d", {-7, 42, 42, 42}, u"-7|   42|42   |00042"},
        {u"%u %x %X %#x %o", {-1, 255, 255, 255, 8}, u"4294967295 ff FF 0xff 10"},
        {u"%s and %ls and %S", {u"wide", u"long", "ansi\xE9"}, u"wide and long and ansié"},
        {u"%.3s|%6s|%-6s|", {u"abcdef", u"ab", u"ab"}, u"abc|    ab|ab    |"},
        {u"%c%c", {int(u'h'), u"i"}, u"hi"},
        {u"%d%%", {100}, u"100%"},
        {u"%s", {123}, u"123"},
        {u"%d", {u"text"}, u"text"},
        {u"%s %s", {u"one"}, u"one "},
        {u"%I64d %ld %lld", {1, 2, 3}, u"1 2 3"},
        {u"%q %", {}, u"%q %"},
        {u"%+d % d", {5, 5}, u"+5  5"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatW(c.format, c.args), c.expected) << utf16ToUtf8(c.format);
}

TEST(Utf, RoundTripsAndReplacesIllFormedInput)
{
    std::u16string text = u"a\u00E9\u4E2D\U0001F600";
    EXPECT_EQ(utf8ToUtf16(utf16ToUtf8(text)), text);
    // A sequence cut off after its lead byte gives one replacement character.
    EXPECT_EQ(utf8ToUtf16("\xC3"), u"\uFFFD");
    // These three bytes encode a surrogate, which UTF-8 forbids. Each byte is replaced separately,
    // and decoding resumes at the x.
    EXPECT_EQ(utf8ToUtf16("\xED\xA0\x80x"), u"\uFFFD\uFFFD\uFFFDx");
    const char16_t lone[] = {0xD800, u'x', 0};
    EXPECT_EQ(utf16ToUtf8(lone), "\xEF\xBF\xBDx");
}

// A file name is bytes: every one of them survives the trip through UTF-16,
// while a name that is UTF-8 reads as its characters.
TEST(Utf, FileNamesRoundTripByteExact)
{
    // A byte that is not part of valid UTF-8 becomes the unit 0xDC00 plus the byte, so 0xE9
    // becomes 0xDCE9. Valid UTF-8 never decodes to a lone surrogate, so the way back is
    // unambiguous.
    const struct {
        std::string bytes;
        std::u16string name;
    } cases[] = {
        {"caf\xC3\xA9.html", u"caf\u00E9.html"},
        {"caf\xE9.html", std::u16string(u"caf") + char16_t(0xDCE9) + u".html"},
        {"\xFF\xFE", {char16_t(0xDCFF), char16_t(0xDCFE)}},
        // A truncated sequence, an encoded surrogate, an overlong "/".
        {"a\xE4\xB8", {u'a', char16_t(0xDCE4), char16_t(0xDCB8)}},
        {"\xED\xA0\x80", {char16_t(0xDCED), char16_t(0xDCA0), char16_t(0xDC80)}},
        {"\xC0\xAF", {char16_t(0xDCC0), char16_t(0xDCAF)}},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(fileNameToUtf16(c.bytes), c.name);
        EXPECT_EQ(fileNameToBytes(c.name), c.bytes);
    }
    // Text that is no name still converts as text does.
    EXPECT_EQ(fileNameToBytes(u"\u00E9"), utf16ToUtf8(u"\u00E9"));
    // This surrogate lies outside the range that stands for raw bytes, so it is replaced as in
    // ordinary text.
    const char16_t lone[] = {0xD800, 0};
    EXPECT_EQ(fileNameToBytes(lone), "\xEF\xBF\xBD");
}
