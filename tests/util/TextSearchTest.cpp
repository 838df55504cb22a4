/*
 * Checks substring search over UTF-16 and single-byte texts. A hit is answered as a zero-based
 * index into the whole text, a miss as -1. The first test fixes the rules for start positions,
 * reverse order and flags, the second keeps long repetitive input from becoming slow. The last one
 * cuts a StrStoreW in place, so its second call works on what the first left behind.
 */
#include "util/TextSearch.h"

#include "util/StrStoreW.h"

#include <gtest/gtest.h>
#include <string>

TEST(TextSearch, FindsFirstAndLastOccurrences)
{
    // The matches lie at 0, 3 and 6, the middle one in upper case, so the index tells which of
    // them was chosen.
    const char16_t *text = u"abcABCabc";
    EXPECT_EQ(findTextCase(text, u"ABC"), 3);
    EXPECT_EQ(findTextCase(text, u"abd"), -1);
    EXPECT_EQ(findTextNoCase(text, u"BCA"), 1);
    EXPECT_EQ(findTextNoCase(text, u""), -1);
    EXPECT_EQ(findTextNoCase(nullptr, u"a"), -1);
    EXPECT_EQ(findTextNoCase(u"ÄRGER", u"ärg"), 0);

    // The index counts from the start of the text, not from the start position. A negative start
    // counts as 0.
    EXPECT_EQ(findTextNoCaseFrom(text, u"abc", 1), 3);
    EXPECT_EQ(findTextNoCaseFrom(text, u"abc", 7), -1);
    EXPECT_EQ(findTextNoCaseFrom(text, u"abc", 100), -1);
    EXPECT_EQ(findTextNoCaseFrom(text, u"abc", -4), 0);

    EXPECT_EQ(findTextReverse(text, u"abc", 0), 6);
    // With option 2 case counts: the abc at 6 is passed over for the ABC at 3.
    EXPECT_EQ(findTextReverse(text, u"ABC", 2), 3);
    EXPECT_EQ(findTextReverse(text, u"abcd", 0), -1);
    EXPECT_EQ(findTextReverse(text, u"", 0), -1);
    EXPECT_EQ(findTextReverse(nullptr, u"a", 0), -1);

    EXPECT_EQ(findTextWithFlags(text, u"ABC", 2), -1);
    // Only with 4 added does the lower-case abc at the end match ABC.
    EXPECT_EQ(findTextWithFlags(text, u"ABC", 6), 6);
}

TEST(TextSearch, LongSearchedTextsAreFoundInLinearTime)
{
    // A searched text that almost matches at every place: a plain scan would
    // compare about 10^11 units.
    std::u16string text(400000, u'a'), searched(200000, u'A');
    searched += u'b';
    EXPECT_EQ(findTextNoCase(text.c_str(), searched.c_str()), -1);
    EXPECT_EQ(findTextCase(text.c_str(), searched.c_str()), -1);
    text += u"B";
    // The B ends a run of 400000, of which the match needs the last 200000, so it starts at
    // 200000.
    EXPECT_EQ(findTextNoCase(text.c_str(), searched.c_str()), 200000);
    EXPECT_EQ(findTextCase(text.c_str(), searched.c_str()), -1);
    std::u16string periodic;
    for (int i = 0; i < 50; ++i)
        periodic += u"abcabd";
    // The text repeats every 6 units, so matches overlap: one at 2, the next at 8. A search that
    // shifts too far after a partial match would miss them.
    EXPECT_EQ(findTextNoCaseFrom((u"xx" + periodic + periodic).c_str(), (periodic + u"ABCABD").c_str(), 1), 2);
    EXPECT_EQ(findTextNoCaseFrom((u"xx" + periodic + periodic).c_str(), periodic.c_str(), 3), 8);
}

TEST(TextSearch, FindsAnsiTextIgnoringCase)
{
    EXPECT_EQ(findTextNoCaseA("Content-Type: text/HTML", "text/html"), 14);
    // The two bytes are the upper and lower case e with acute accent in Latin-1, so case folding
    // reaches beyond ASCII.
    EXPECT_EQ(findTextNoCaseA("caf\xC9", "\xE9"), 3);
    EXPECT_EQ(findTextNoCaseA("abc", "abcd"), -1);
    EXPECT_EQ(findTextNoCaseA("abc", ""), -1);
}

TEST(TextSearch, TruncatesAtTheFirstCharacter)
{
    StrStoreW s(u"a=b=c");
    EXPECT_EQ(truncateAtChar(s, u'='), 1);
    EXPECT_EQ(std::u16string(s.getString()), u"a");
    EXPECT_EQ(truncateAtChar(s, u'='), -1);
    EXPECT_EQ(std::u16string(s.getString()), u"a");
}
