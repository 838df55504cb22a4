/*
 * Runs fixed tables of characters and strings through the character classifiers, the quote test
 * and the bounded copy. The classifier checks ask only whether a result is zero, so callers may
 * rely on zero or nonzero but not on a particular value. No test leaves state behind for another.
 */
#include "util/CharTypes.h"

#include <gtest/gtest.h>
#include <string>

TEST(CharTypes, WhiteSpaceIsTheFixedTable)
{
    for (char16_t c : {u' ', u'\t', u'\n', u'\r', u'\v', u'\f', char16_t(0xA0), char16_t(0x2003), char16_t(0x3000)})
        EXPECT_NE(isSpaceW(c), 0) << int(c);
    // The zero width space 0x200B and the byte order mark 0xFEFF do not count as white space.
    for (char16_t c : {char16_t(0), u'a', u'_', char16_t(0x200B), char16_t(0xFEFF), char16_t(0xD800)})
        EXPECT_EQ(isSpaceW(c), 0) << int(c);
    EXPECT_NE(IsCharTypeW(u'\t', C1_SPACE), 0);
}

TEST(CharTypes, TypeBitsMatchAnyRequestedClass)
{
    // One matching bit is enough: 'A' is no lower case letter, yet C1_LOWER | C1_ALPHA accepts it.
    // The lone surrogate 0xDC00 has none of the bits in 0x1FF.
    struct { char16_t c; unsigned bits; bool expected; } cases[] = {
        {u'A', C1_UPPER, true},        {u'A', C1_LOWER, false},      {u'A', C1_LOWER | C1_ALPHA, true},
        {char16_t(0xE9), C1_LOWER, true}, {char16_t(0xC9), C1_UPPER, true}, {u'7', C1_DIGIT | C1_XDIGIT, true},
        {u'g', C1_XDIGIT, false},      {u'f', C1_XDIGIT, true},      {u';', C1_PUNCT, true},
        {char16_t(0x1F), C1_CNTRL, true}, {u' ', C1_BLANK, true},    {char16_t(0x3B1), C1_ALPHA, true},
        {char16_t(0xDC00), 0x1FF, false},
    };
    for (auto c : cases)
        EXPECT_EQ(IsCharTypeW(c.c, c.bits) != 0, c.expected) << int(c.c) << " " << c.bits;
}

TEST(CharTypes, QuoteAfterLeadingWhiteSpace)
{
    struct { const char16_t *text; bool expected; } cases[] = {
        {u"\"x", true}, {u" \t'x'", true}, {u"x\"", false}, {u"", false}, {u"   ", false}, {nullptr, false},
    };
    for (auto c : cases)
        EXPECT_EQ(StartsWithQuote(c.text), c.expected);
}

TEST(CharTypes, BoundedCopyKeepsShortTextsAndCutsLongOnes)
{
    // The size 21 includes the terminator, so 20 characters fit whole. From 21 characters on the
    // text is cut to 19, one fewer than would fit.
    struct { size_t length; bool whole; size_t kept; } cases[] = {{0, true, 0}, {20, true, 20}, {21, false, 19}, {25, false, 19}};
    for (auto c : cases) {
        std::u16string source(c.length, u'x');
        // One element more than the size passed on, so that a write past that size shows in
        // buffer[21].
        char16_t buffer[22];
        std::fill(std::begin(buffer), std::end(buffer), u'#');
        EXPECT_EQ(CopyStringBounded(buffer, source.c_str(), 21), c.whole) << c.length;
        EXPECT_EQ(std::u16string(buffer), std::u16string(c.kept, u'x')) << c.length;
        EXPECT_EQ(buffer[21], u'#') << "wrote past the buffer";
    }
    // Size 1 leaves room for the terminator alone; size 0 also returns false.
    char16_t one[2] = {u'#', u'#'};
    EXPECT_FALSE(CopyStringBounded(one, u"ab", 1));
    EXPECT_EQ(one[0], 0);
    EXPECT_EQ(one[1], u'#');
    EXPECT_FALSE(CopyStringBounded(one, u"ab", 0));
    EXPECT_EQ(one[1], u'#');
}
