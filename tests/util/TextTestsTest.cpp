/*
 * Pins down how short texts are judged and taken apart: numbers, percentages, hexadecimal runs,
 * names, links, lists and word forms. Rules with many variants run through tables whose rows pair
 * a text and its option bits with the expected answer. Several functions return a verdict and also
 * write a detail through a pointer, and the tests check both, since the detail is often set on
 * refusal too. Null and empty texts are tried separately because many functions answer them
 * differently.
 */
#include "util/TextTests.h"

#include "util/StrStoreW.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// Copies by the stored length instead of stopping at a terminator, and turns a null string into an
// empty one, because std::u16string must not be built from null.
std::u16string str(const StrStoreW &s)
{
    return s.getString() ? std::u16string(s.getString(), s.getStringLength()) : std::u16string();
}

}

TEST(TextTests, ParsesTheNumberAtTheStart)
{
    // Parsing stops at the first unit that cannot continue the number, so 12px gives 12 and 3e
    // gives 3. A plus sign, or a point with no digit before it, is refused. Plain digits clamp at
    // 2147483647, while a huge exponent runs to infinity or to 0.
    struct Case {
        const char16_t *text;
        bool ok;
        double value;
    } cases[] = {
        {u" -1.5e2", true, -150},
        {u"+1", false, 0},
        {u"7.", true, 7},
        {u"12px", true, 12},
        {u"2.5E-1x", true, 0.25},
        {u"3e", true, 3},
        {u"0.1", true, 0.1},
        {u"-", false, 0},
        {u"-.5", false, 0},
        {u"\t\n", false, 0},
        {u"99999999999", true, 2147483647},
        {u"1e99999999", true, HUGE_VAL},
        {u"1e-99999999", true, 0},
    };
    for (const Case &c : cases) {
        // No row expects -42, so a success that forgot to store its value would fail the
        // comparison.
        double value = -42;
        EXPECT_EQ(parseFloatText(value, c.text), c.ok) << str(StrStoreW(c.text)).size();
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value);
        }
    }
    double value;
    EXPECT_FALSE(parseFloatText(value, nullptr));
}

TEST(TextTests, ReadsClampedIntegersAfterWhiteSpace)
{
    const char16_t *text = u"  -42px";
    const char16_t *end = nullptr;
    EXPECT_EQ(skipSpaceReadInt(text, &end), -42);
    // Two blanks, the sign and two digits make 5 units; the end pointer stops at the p.
    EXPECT_EQ(end, text + 5);
    EXPECT_EQ(skipSpaceReadInt(u"+7"), 7);
    // Values outside the int range clamp to the nearer limit instead of wrapping round.
    EXPECT_EQ(skipSpaceReadInt(u"99999999999"), INT_MAX);
    EXPECT_EQ(skipSpaceReadInt(u"-2147483648"), INT_MIN);
    EXPECT_EQ(skipSpaceReadInt(u"-99999999999"), INT_MIN);
    // Without digits the answer is 0, the same as for a real zero.
    EXPECT_EQ(skipSpaceReadInt(u"x1", &end), 0);
    EXPECT_EQ(skipSpaceReadInt(nullptr), 0);

    EXPECT_TRUE(isAllDigits(u"0123"));
    // An empty text holds no unit that is not a digit and passes; null does not.
    EXPECT_TRUE(isAllDigits(u""));
    EXPECT_FALSE(isAllDigits(u"12a"));
    EXPECT_FALSE(isAllDigits(nullptr));
}

TEST(TextTests, DiagnosesNumberForms)
{
    // Neighbouring rows often differ in one flag bit, which shows what that bit does. With 0x200
    // set, 150% answers 1 and 100% answers 0; without it 150% answers 0 too. Bit 0x20 refuses 5
    // but takes 5.0, and bit 0x80 refuses a number without a percent sign. Missing digits give -8,
    // a null text -1.
    struct Case {
        const char16_t *text;
        unsigned flags;
        int result;
    } cases[] = {
        {u"-5", 0x104, 0},
        {u"-5", 0x100, -7},
        {u"-5", 0x004, 1},
        {u"-5", 0x000, 0},
        {u"1.2.3", 0x110, -3},
        {u"5-", 0x104, -2},
        {u"1-2", 0x104, -2},
        {u"150%", 0x3C0, 1},
        {u"100%", 0x3C0, 0},
        {u"100.5%", 0x3D0, 1},
        {u"150%", 0x1C0, 0},
        {u"%", 0x140, -8},
        {u"5", 0x108, -4},
        {u"5", 0x120, -5},
        {u"5.0", 0x120, 0},
        {u"5", 0x180, -6},
        {u" 5 % ", 0x143, 0},
        {u" 5 % ", 0x140, -7},
        {u"", 0x100, -8},
        {nullptr, 0x100, -1},
    };
    // The message carries the length of the text and the flags to identify the row; null is
    // reported as length 0.
    for (const Case &c : cases)
        EXPECT_EQ(checkNumberText(c.text, c.flags), c.result)
            << (c.text ? str(StrStoreW(c.text)).size() : 0) << " flags " << std::hex << c.flags;
}

TEST(TextTests, ChecksWholeNumbersAndUnits)
{
    // The out value is a kind of its own, not the number read: 007 yields 1. The start value 99 is
    // none of the expected kinds.
    unsigned out = 99;
    StrStoreW suffix;
    EXPECT_TRUE(checkNumberChars(u"007", &out));
    EXPECT_EQ(out, 1u);
    EXPECT_FALSE(checkNumberChars(u"007", &out, 2));
    // With option 4 the verdict stays false for 12px, but out becomes 4 and the unit is handed
    // back. 12pxx has no accepted unit and resets out to 0.
    EXPECT_FALSE(checkNumberChars(u"12px", &out, 4, &suffix));
    EXPECT_EQ(out, 4u);
    EXPECT_EQ(str(suffix), u"px");
    EXPECT_FALSE(checkNumberChars(u"12pxx", &out, 4, &suffix));
    EXPECT_EQ(out, 0u);
    EXPECT_FALSE(checkNumberChars(u"12EM", &out, 0));
    EXPECT_EQ(out, 0u);
    // Option 1 takes 7 but neither 8 nor 17, and reports the accepted text as 2.
    EXPECT_FALSE(checkNumberChars(u"8", &out, 1));
    EXPECT_TRUE(checkNumberChars(u"7", &out, 1));
    EXPECT_EQ(out, 2u);
    EXPECT_FALSE(checkNumberChars(u"17", &out, 1));
    // Digits alone are not enough: a text of zeros is refused, as is an empty one.
    EXPECT_FALSE(checkNumberChars(u"000", &out));
    EXPECT_FALSE(checkNumberChars(u"", &out));
    // Thirty digits fit no 64-bit integer and still pass. The out pointer may be left out.
    EXPECT_TRUE(checkNumberChars(u"123456789012345678901234567890"));

    // The star is what counts: it may stand alone or follow a number other than zero, but a number
    // without it answers 0.
    EXPECT_EQ(checkLengthText(u"*"), 1);
    EXPECT_EQ(checkLengthText(u"3*"), 1);
    EXPECT_EQ(checkLengthText(u"0*"), 0);
    EXPECT_EQ(checkLengthText(u"3"), 0);
    EXPECT_EQ(checkLengthText(u"a*"), 0);

    // A sign is required here, so plain 12 fails. With option 1 the size is limited as well: -6
    // passes and -7 does not.
    EXPECT_TRUE(isSignedNumber(u"+12"));
    EXPECT_TRUE(isSignedNumber(u"-6", 1));
    EXPECT_FALSE(isSignedNumber(u"-7", 1));
    EXPECT_FALSE(isSignedNumber(u"12"));
    EXPECT_FALSE(isSignedNumber(u"+"));

    EXPECT_TRUE(isSpecialValue(u"0"));
    // Only a single 0 passes by default; option 1 admits repeated zeros but still no empty text.
    EXPECT_FALSE(isSpecialValue(u"00"));
    EXPECT_TRUE(isSpecialValue(u"00", 1));
    EXPECT_FALSE(isSpecialValue(u"", 1));

    // Blanks around the number, a sign and zero decimals are accepted by default, but at least one
    // digit must be there, so a lone point fails.
    EXPECT_TRUE(isZeroValue(u" -0.00 "));
    EXPECT_TRUE(isZeroValue(u".0", 3));
    EXPECT_FALSE(isZeroValue(u"0.01"));
    EXPECT_FALSE(isZeroValue(u"0", 2));
    EXPECT_FALSE(isZeroValue(u" . "));
    EXPECT_FALSE(isZeroValue(nullptr));
}

TEST(TextTests, ChecksPercentages)
{
    // The out column is independent of the verdict: 2.5% reports 1 whether option 1 accepts it or
    // not. 1000% passes but reports 2, while 0001% reports 0, so leading zeros do not make a
    // percentage large.
    struct Case {
        const char16_t *text;
        unsigned option;
        int result;
        unsigned out;
    } cases[] = {
        {u"50%", 0, 1, 0},
        {u"1000%", 0, 1, 2},
        {u"0001%", 0, 1, 0},
        {u"000%", 0, 1, 0},
        {u"2.5%", 0, 0, 1},
        {u"2.5%", 1, 1, 1},
        {u"50", 0, 0, 0},
        {u"%", 1, 0, 0},
        {u"-5%", 1, 0, 0},
        {u"5%%", 1, 0, 0},
    };
    for (const Case &c : cases) {
        // No row expects 99, so the check also proves that out is written when the text is
        // refused.
        unsigned out = 99;
        EXPECT_EQ(checkPercentText(c.text, &out, c.option), c.result) << str(StrStoreW(c.text)).size();
        EXPECT_EQ(out, c.out);
    }
}

TEST(TextTests, ChecksHexadecimalRuns)
{
    // The first three texts end in the letter O, not a zero. Under 0x1A it is counted as a digit,
    // giving 6, and out becomes 3; under 0x1B counting stops at 5. Bit 0x40 makes the leading hash
    // compulsory. Bit 0x02 turns abcg from accepted to refused, though 3 digits are counted either
    // way.
    struct Case {
        const char16_t *text;
        unsigned flags;
        bool result;
        int count;
        unsigned out;
    } cases[] = {
        {u"#00FF0O", 0x1A, true, 6, 3},
        {u"#00FF0O", 0x3A, false, 6, 3},
        {u"#00FF0O", 0x1B, false, 5, 2},
        {u"00ff00", 0x4A, false, 0, 0},
        {u"#00ff00", 0x4A, true, 6, 2},
        {u"#abc", 0x1A, false, 3, 2},
        {u"abcg", 0x01, true, 3, 0},
        {u"abcg", 0x03, false, 3, 0},
        {u"##ff", 0x04, true, 2, 0},
        {u"#ff", 0x04, false, 0, 0},
        {u"##ff", 0x00, false, 0, 0},
        {u"", 0x00, false, 0, 0},
    };
    for (const Case &c : cases) {
        // Both start values are outside the table, so each row proves that the count and the
        // detail were stored.
        int count = -1;
        unsigned out = 99;
        EXPECT_EQ(checkHexNumberText(c.text, &count, &out, c.flags), c.result)
            << str(StrStoreW(c.text)).size() << " flags " << std::hex << c.flags;
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(out, c.out);
    }
}

TEST(TextTests, RecognisesNamesAndForms)
{
    EXPECT_TRUE(isNameToken(u"a-b.c_d:e9"));
    EXPECT_FALSE(isNameToken(u"a b"));
    EXPECT_FALSE(isNameToken(u""));
    // With 1 as second argument a single character passes and two do not.
    EXPECT_TRUE(isNameToken(u"x", 1));
    EXPECT_FALSE(isNameToken(u"xy", 1));

    EXPECT_TRUE(isHashDelimitedName(u"#name#"));
    // The name between the hashes may not begin with a digit.
    EXPECT_FALSE(isHashDelimitedName(u"#1a#"));
    EXPECT_FALSE(isHashDelimitedName(u"#name"));

    // The two forms answer in opposite senses. Form 1 is true when the text is not a proper name,
    // so main-nav2 gives false and 2nav true. Form 2 is true when nothing but digits is found,
    // which includes the empty text. Form 3 answers false.
    EXPECT_FALSE(checkTextForm(u"main-nav2", 1));
    EXPECT_TRUE(checkTextForm(u"2nav", 1));
    EXPECT_TRUE(checkTextForm(u"nav bar", 1));
    EXPECT_TRUE(checkTextForm(u"", 1));
    EXPECT_TRUE(checkTextForm(u"042", 2));
    EXPECT_TRUE(checkTextForm(u"", 2));
    EXPECT_FALSE(checkTextForm(u"4a", 2));
    EXPECT_FALSE(checkTextForm(u"x", 3));

    EXPECT_TRUE(hasUppercaseLetter(u"abC"));
    // The accented capital does not count as an upper-case letter.
    EXPECT_FALSE(hasUppercaseLetter(u"abcÉ"));

    // By default only http is accepted; option 1 adds other network schemes such as https and
    // gopher, but not file.
    EXPECT_TRUE(isHttpUrl(u"HTTP://x"));
    EXPECT_FALSE(isHttpUrl(u"https://x"));
    EXPECT_TRUE(isHttpUrl(u"https://x", 1));
    EXPECT_TRUE(isHttpUrl(u"Gopher:x", 1));
    EXPECT_FALSE(isHttpUrl(u"file:///x", 1));
}

TEST(TextTests, FindsTemplateVariables)
{
    // A name may stand in braces or in angle quotes, but both ends must be of the same kind, and
    // it may be neither empty nor contain a blank.
    EXPECT_TRUE(hasTemplateVariable(u"Hi {name}!"));
    EXPECT_TRUE(hasTemplateVariable(u"«#Title_2»"));
    EXPECT_FALSE(hasTemplateVariable(u"{name»"));
    EXPECT_FALSE(hasTemplateVariable(u"{a b}"));
    EXPECT_FALSE(hasTemplateVariable(u"{}"));
    EXPECT_FALSE(hasTemplateVariable(u"no braces"));
    // The name imageroot alone does not count as a variable; {alt} in the next text does.
    EXPECT_FALSE(hasTemplateVariable(u"{imageroot}/a.png"));
    EXPECT_TRUE(hasTemplateVariable(u"{ImageRoot}/a.png {alt}"));
}

TEST(TextTests, ExtractsScriptLinkTargets)
{
    // The option selects the accepted calls: 1 takes openwindow, 2 takes linkpage, 3 takes
    // openwindow here too, and 0 refuses linkpage. The result is the address of the target that
    // was passed in.
    StrStoreW target(u"stale");
    EXPECT_EQ(extractScriptLinkTarget(u"  JavaScript:openWindow( 'pop.html', 300)", target, 1), &target);
    EXPECT_EQ(str(target), u"pop.html");
    // The text ends at the same kind of quote that opened it, so the apostrophe inside double
    // quotes is kept.
    EXPECT_EQ(extractScriptLinkTarget(u"linkpage(\"a'b.html\")", target, 2), &target);
    EXPECT_EQ(str(target), u"a'b.html");
    // An empty quoted target is a success with an empty text, distinct from the null answer for no
    // target.
    EXPECT_EQ(extractScriptLinkTarget(u"javascript:openwindow('')", target, 3), &target);
    EXPECT_EQ(str(target), u"");
    // Every refusal below must leave the target untouched; the last check relies on that.
    target.setString(u"kept");
    EXPECT_EQ(extractScriptLinkTarget(u"javascript:openwindow('x.html)", target, 1), nullptr);
    EXPECT_EQ(extractScriptLinkTarget(u"javascript:openwindow x.html", target, 1), nullptr);
    EXPECT_EQ(extractScriptLinkTarget(u"javascript:void(0)", target, 1), nullptr);
    EXPECT_EQ(extractScriptLinkTarget(u"linkpage('x')", target, 1), nullptr);
    EXPECT_EQ(extractScriptLinkTarget(u"linkpage('x')", target, 0), nullptr);
    EXPECT_EQ(str(target), u"kept");
}

TEST(TextTests, SearchesListsOfTexts)
{
    // The empty text ends the list, so the entry behind it must never be found.
    const char16_t *list[] = {u"Http:", u"ftp:", u"mailto:", u"", u"ignored"};
    EXPECT_TRUE(isInStringList(u"FTP:", list));
    EXPECT_FALSE(isInStringList(u"ignored", list));
    EXPECT_FALSE(isInStringList(u"ftp:", nullptr));
    EXPECT_FALSE(isInStringListCase(u"FTP:", list));
    EXPECT_TRUE(isInStringListCase(u"ftp:", list));

    // Option 2 asks for an index, and list order decides: ftp: at 1 wins although MAILTO: comes
    // earlier in the text. Option 3 also respects case. Option 0 only says found or not, so
    // mailto: at index 2 answers 1.
    EXPECT_EQ(findInStringListSubstring(u"see MAILTO:x or ftp:y", list, 2), 1);
    EXPECT_EQ(findInStringListSubstring(u"see MAILTO:x", list, 3), -1);
    EXPECT_EQ(findInStringListSubstring(u"see MAILTO:x", list, 0), 1);
    EXPECT_EQ(findInStringListSubstring(u"none", list, 2), -1);
    // A missing list is told apart from a miss only when an index is asked for: -2 against -1.
    EXPECT_EQ(findInStringListSubstring(u"none", nullptr, 2), -2);
    EXPECT_EQ(findInStringListSubstring(u"none", nullptr, 0), 0);

    int index = 7;
    EXPECT_TRUE(startsWithOneOf(u"MAILTO:me", list));
    EXPECT_FALSE(startsWithOneOf(u"x mailto:", list));
    EXPECT_FALSE(startsWithOneOf(nullptr, list));
    EXPECT_TRUE(findInTextList(u"http://x", list, &index));
    EXPECT_EQ(index, 0);
    // A miss overwrites the index with -1 instead of leaving the last hit.
    EXPECT_FALSE(findInTextList(u"gopher:x", list, &index));
    EXPECT_EQ(index, -1);
}

TEST(TextTests, CountsCharactersAndWords)
{
    // The start position is inclusive and the result counts from the beginning. A negative start
    // is treated as 0, and one past the end finds nothing.
    EXPECT_EQ(findChar(u"a,b,c", u',', 2), 3);
    EXPECT_EQ(findChar(u"a,b,c", u',', 4), -1);
    EXPECT_EQ(findChar(u"a,b", u',', 50), -1);
    EXPECT_EQ(findChar(u"a,b", u',', -3), 1);
    const char16_t *text = u"a,b";
    EXPECT_EQ(locateChar(text, u','), text + 1);
    EXPECT_EQ(locateChar(text, u'x'), nullptr);
    EXPECT_EQ(countChar(u"a,b,,c", u','), 3);
    EXPECT_EQ(countChar(nullptr, u','), 0);
    // Runs of blanks, tabs and line ends separate words, so leading and trailing ones add none.
    EXPECT_EQ(countWords(u"  one\ttwo\n three "), 3);
    EXPECT_EQ(countWords(u""), 0);
    EXPECT_EQ(countWords(nullptr), 0);

    // The array is left uninitialised on purpose of the check: the function must clear it. U+0100
    // lies past the last counter and must be skipped; cut to one byte it would raise counters[0].
    int counters[256];
    charHistogram(counters, u"abca\u0100");
    EXPECT_EQ(counters[u'a'], 2);
    EXPECT_EQ(counters[u'c'], 1);
    EXPECT_EQ(counters[0], 0);
    // a: min 2 - diff 0; b: 1 - 0; c: 0 - 1; d: 0 - 1.
    EXPECT_EQ(charHistogramOverlap(counters, u"aabd"), 1);
    // Equal texts score their full length: 2 for a, 1 for b and 1 for c.
    EXPECT_EQ(charHistogramOverlap(counters, u"abca"), 4);
}

TEST(TextTests, BuildsEnglishWords)
{
    // Leading punctuation is passed over and the first letter decides, whatever its case.
    EXPECT_EQ(std::u16string(articleFor(u"(apple)")), u"an");
    EXPECT_EQ(std::u16string(articleFor(u"Element")), u"an");
    EXPECT_EQ(std::u16string(articleFor(u"table")), u"a");
    EXPECT_EQ(std::u16string(articleFor(u"123")), u"a");
    EXPECT_EQ(std::u16string(articleFor(nullptr)), u"a");

    StrStoreW out(u"stale");
    // Only a count of 1 keeps the singular; 0 takes the plural. The old content of out is
    // replaced, even by nothing when the word is null.
    makePlural(out, u"error", 1);
    EXPECT_EQ(str(out), u"error");
    makePlural(out, u"error", 2);
    EXPECT_EQ(str(out), u"errors");
    makePlural(out, u"error", 0);
    EXPECT_EQ(str(out), u"errors");
    makePlural(out, nullptr, 2);
    EXPECT_EQ(str(out), u"");

    // The word is changed in place, so it needs a writable array, not a literal. By default the
    // opening quote is skipped to reach the first letter.
    char16_t first[] = u"\"élan\"";
    capitalizeFirstLetter(first);
    EXPECT_EQ(std::u16string(first), u"\"Élan\"");
    char16_t only[] = u"\"x\"";
    // Option 1 looks at the first unit only; that is a quote here, so nothing changes.
    capitalizeFirstLetter(only, 1);
    EXPECT_EQ(std::u16string(only), u"\"x\"");
    char16_t word[] = u"x";
    capitalizeFirstLetter(word, 1);
    EXPECT_EQ(std::u16string(word), u"X");
}
