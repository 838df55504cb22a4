/*
 * Checks the conversion between code page bytes and UTF-16 in both directions, with a table of
 * pairs that must match exactly each way. The other tests cover refused code pages, the
 * substitutes for text that has no counterpart, and inputs long enough to be converted in pieces.
 * Results come back through an output string, and the returned bool tells whether the page was
 * usable.
 */
#include "platform/CodePageConverter.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct PageCase {
    int codePage;
    std::string bytes;
    std::u16string text;
};

// Rows with zero bytes give their length, since a plain literal would end at the first zero: the
// 1200 row is 6 bytes, 41 00 then 3D D8 00 DE, the surrogate pair of U+1F600.
const PageCase kPageCases[] = {
    {CP_UTF8, "\xC3\xA9\xF0\x9F\x98\x80", u"\u00E9\U0001F600"},
    {CP_ACP, "\x80\x81", u"\u20AC\u0081"},
    {1252, "\x9F", u"\u0178"},
    {28591, "\x80\xE9", u"\u0080\u00E9"},
    {28605, "\xA4", u"\u20AC"},
    {20127, "Az", u"Az"},
    {1200, std::string("A\0\x3D\xD8\x00\xDE", 6), u"A\U0001F600"},
    {1201, std::string("\0A", 2), u"A"},
    {12000, std::string("\x00\xF6\x01\x00", 4), u"\U0001F600"},
    {12001, std::string("\0\0\0A", 4), u"A"},
    {932, "\x93\xFA\x96\x7B", u"\u65E5\u672C"},
    {874, "\xA1", u"\u0E01"},
    {1250, "\x8A", u"\u0160"},
    {1251, "\xC0", u"\u0410"},
    {CP_UTF7, "+AOk-", u"\u00E9"},
};

}

TEST(CodePageConverter, ConvertsWindowsCodePagesBothWays)
{
    for (const PageCase &c : kPageCases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_TRUE(isCodePageUsable(c.codePage));
        std::u16string text;
        ASSERT_TRUE(codePageToUtf16(c.codePage, c.bytes, text));
        EXPECT_EQ(text, c.text);
        std::string bytes;
        ASSERT_TRUE(utf16ToCodePage(c.codePage, c.text, bytes));
        EXPECT_EQ(bytes, c.bytes);
    }
}

TEST(CodePageConverter, RefusesUnknownCodePages)
{
    for (int codePage : {-1, 1, 12345, 65002, 70000}) {
        SCOPED_TRACE(codePage);
        EXPECT_FALSE(isCodePageUsable(codePage));
        // Starts filled so that the check for empty proves a refused call clears its output.
        std::u16string text = u"left over";
        EXPECT_FALSE(codePageToUtf16(codePage, "abc", text));
        EXPECT_TRUE(text.empty());
        std::string bytes = "left over";
        EXPECT_FALSE(utf16ToCodePage(codePage, u"abc", bytes));
        EXPECT_TRUE(bytes.empty());
    }
}

TEST(CodePageConverter, SubstitutesWhatCannotBeConverted)
{
    std::u16string text;
    // The literal is split because \xFFb would be read as one hex escape.
    ASSERT_TRUE(codePageToUtf16(CP_UTF8, "a\xFF" "b", text));
    EXPECT_EQ(text, u"a\uFFFDb");
    std::string bytes;
    ASSERT_TRUE(utf16ToCodePage(1252, u"a\u0100b", bytes));
    EXPECT_EQ(bytes, "a?b");
    ASSERT_TRUE(utf16ToCodePage(932, u"\u0E01", bytes));
    EXPECT_EQ(bytes, "?");
    ASSERT_TRUE(utf16ToCodePage(28592, u"\u20AC", bytes));
    EXPECT_EQ(bytes, "?");
    ASSERT_TRUE(utf16ToCodePage(CP_UTF8, u"a\xD800", bytes));
    EXPECT_EQ(bytes, "a\xEF\xBF\xBD");
}

TEST(CodePageConverter, KeepsCharactersThatStraddleTheInternalSlices)
{
    // Long inputs are converted in slices; a sequence cut by a slice boundary
    // must still come out whole, in both directions.
    std::string bytes(size_t(1) << 20, 'a');
    // The lead byte C3 is the last of the first 2^20 bytes and A9 the first after them. The pair
    // becomes one unit, so 2^20 + 2 bytes give 2^20 + 1 units.
    bytes[bytes.size() - 1] = '\xC3';
    bytes += "\xA9z";
    std::u16string text;
    ASSERT_TRUE(codePageToUtf16(CP_UTF8, bytes, text));
    ASSERT_EQ(text.size(), (size_t(1) << 20) + 1);
    EXPECT_EQ(text.substr(text.size() - 3), u"a\u00E9z");

    std::u16string wide(size_t(1) << 20, u'b');
    wide[wide.size() - 1] = 0xD83D;
    wide += u"\xDE00";
    std::string utf8;
    ASSERT_TRUE(utf16ToCodePage(CP_UTF8, wide, utf8));
    EXPECT_EQ(utf8.substr(utf8.size() - 5), "b\xF0\x9F\x98\x80");
}
