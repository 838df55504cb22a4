/*
 * Drives the checker's low-level readers directly: tokens, quoted strings, numbers, comments,
 * combinators and the test for leftover text. A reader takes a located text and moves its readPos,
 * so repeated calls on one text go on where the last one stopped, and the tests look at that
 * position as well as at the output. Mode and flag bits decide where a reader stops and how it
 * treats a mismatch. Messages land in the fixture's recording engine, whose list is cleared
 * between the parts of a test so that each part sees its own.
 */
#include "StyleTestEngine.h"

using namespace csstest;

namespace {

using TokenReaderTest = CheckerFixture;

// One text, the mode bits it is read with, and the first token expected from it. The same text can
// end at different places: "a b" style input stops at the blank in one mode and runs on to a comma
// or brace in another.
struct TokenCase {
    const char16_t *text;
    uint32_t mode;
    const char16_t *token;
};

TEST_F(TokenReaderTest, EachModeEndsTheTokenWhereItsKindEnds)
{
    const TokenCase cases[] = {
        {u"a/*c*/b", 0, u"a"},
        {u", x", 0, u","},
        {u"rgb(1, 2, 3) x", 0, u"rgb(1, 2, 3)"},
        {u"10px/1.2", 0, u"10px"},
        {u"/ 1.2", 0, u"/"},
        {u"h1 , h2", 0x20, u"h1"},
        {u"a[title='x,y'], b", 0x20, u"a[title='x,y']"},
        {u":is(h1, h2) a, b", 0x20, u":is(h1, h2) a"},
        {u"a[x = y] b", 0x10, u"a[x = y]"},
        {u":nth-child(2n+1)>b", 0x10, u":nth-child(2n+1)"},
        {u"a:not(.b, .c) d", 0x10, u"a:not(.b, .c)"},
        {u"h1~p", 0x10, u"h1"},
        {u"a)b", 0x10, u"a"},
        {u"*|*.x", 0x40, u"*|*"},
        {u"*.x", 0x40, u"*"},
        {u"svg|rect.x", 0x40, u"svg|rect"},
        {u"~=x", 0x80, u"~="},
        {u"cls:hover", 0x100, u"cls"},
        {u"main#x", 0x200, u"main"},
        {u"md\\:flex.x", 0x100, u"md\\:flex"},
        {u"w-1\\/2 x", 0x100, u"w-1\\/2"},
        // One white space ends a hexadecimal escape and belongs to it.
        {u".\\31 0 b", 0x10, u".\\31 0"},
        {u"\\31 0.x", 0x100, u"\\31 0"},
        {u"x\\e9 t", 0x100, u"x\\e9 t"},
        {u"x\\g y", 0x100, u"x\\g"},
        {u"a\\,b, c", 0x20, u"a\\,b"},
        {u"lang|=en", 0x400, u"lang"},
        {u"ns|attr=x", 0x400, u"ns|attr"},
        {u"val]", 0x800, u"val"},
        {u"not(.a .b).c", 0x1000, u"not(.a .b)"},
        {u"screen and (x) {", 0x4000, u"screen and (x) "},
        {u"screen and (x {", 0x4000, u"screen and (x "},
        {u"a/*x*/b;", 0x4000, u"a/*x*/b"},
        {u"min-width:", 0x8000, u"min-width"},
        {u"1.5dppx)", 0x8000, u"1.5dppx"},
        {u" 600px / 2 )", 0x10000, u"600px / 2"},
        {u"calc(1px + 2em)) and", 0x10000, u"calc(1px + 2em)"},
        {u"a b,c", 0x2000, u"a"},
        // Bit 1 means nothing.
        {u"a b", 1, u"a"},
        {u"x y,z", 0x200b, u"x y"},
    };
    for (const TokenCase &c : cases) {
        // A fresh source puts readPos back to 0 for the next row, while checker and engine are
        // shared by the whole table.
        StrStoreExW source = located(c.text);
        CSSToken token;
        checker.getToken(&token, source, nullptr, c.mode);
        EXPECT_EQ(str(token), c.token) << narrow(c.text) << " in mode " << std::hex << c.mode;
    }
    // Checked after the loop, so a message from any row fails the test, though it does not say
    // which row filed it.
    EXPECT_TRUE(engine.filed.empty());
}

TEST_F(TokenReaderTest, TokensFollowOneAnotherAndKeepTheirLocations)
{
    StrStoreExW source = located(u"a /* c */ b\n  c");
    CSSToken token, last;
    std::vector<std::u16string> read;
    while (checker.getToken(&token, source, nullptr, 0)) {
        read.push_back(str(token));
        // Keeps the last token that was read, so the location check does not depend on what the
        // final, failing call leaves in token.
        last = token;
    }
    EXPECT_EQ(read, (std::vector<std::u16string>{u"a", u"b", u"c"}));
    SpecificLocationW where;
    last.getLocation(where, 0, 0);
    EXPECT_EQ(where.line, 2);
    // The second line is two blanks and then c; columns count from 1, so c stands in column 3.
    EXPECT_EQ(where.charLocation, 3);
}

TEST_F(TokenReaderTest, QuotedTokensReportTheirQuotes)
{
    StrStoreExW single = located(u"'ab' c");
    StrStoreExW doubled = located(u"\"ab\" c");
    StrStoreExW open = located(u"'ab");
    CSSToken token;
    uint32_t flags = 0;
    ASSERT_TRUE(checker.getToken(&token, single, &flags, 8));
    EXPECT_EQ(str(token), u"ab");
    // Single quotes give 2 and double quotes 6, so the bit worth 4 tells them apart. The token's
    // userFlags follow the same pattern with 1 and 5.
    EXPECT_EQ(flags, 2u);
    EXPECT_EQ(token.userFlags & 5, 1u);
    flags = 0;
    ASSERT_TRUE(checker.getToken(&token, doubled, &flags, 8));
    EXPECT_EQ(flags, 6u);
    EXPECT_EQ(token.userFlags & 5, 5u);
    // Reset before each call, so a bit left over from an earlier string cannot satisfy the next
    // check.
    flags = 0;
    EXPECT_FALSE(checker.getToken(&token, open, &flags, 8));
    EXPECT_EQ(flags & 1, 1u);
    // The one message belongs to the string that is not closed; the two closed ones must file
    // nothing.
    EXPECT_EQ(engine.numbers(), (std::vector<int>{358}));
}

// The bits in set must be on and those in clear must be off. Bits named in neither are not
// checked, so a new flag does not break the rows.
struct NumberCase {
    const char16_t *text;
    unsigned flags;
    double value;
    uint32_t set;
    uint32_t clear;
};

TEST_F(TokenReaderTest, NumberFlagsDescribeTheNumber)
{
    // The value cannot tell -0 from 0, since they compare equal, so the flags must do it: 0x2 is
    // expected for -.5 but ruled out for -0 and +3.
    const NumberCase cases[] = {
        {u"-0", 0, 0, 0x800 | 0x4 | 0x4000, 0x2},
        {u"12.5px", 0, 12.5, 0x8 | 0x1000 | 0x4000, 0x4 | 0x100},
        {u" 800 x", 1, 800, 0x1 | 0x2000 | 0x1000 | 0x100 | 0x80, 0x4000},
        {u"0.5", 0, 0.5, 0x8 | 0x4 | 0x4000, 0x1000},
        {u"+3", 0, 3, 0x4, 0x2},
        {u"-.5", 0, -0.5, 0x2 | 0x8 | 0x1000, 0x4000},
        {u"760", 0, 760, 0x1000, 0x2000},
        {u"abc", 0, 0, 0x40, 0},
        {u"-x", 0, 0, 0x40, 0},
    };
    for (const NumberCase &c : cases) {
        StrStoreExW source = located(c.text);
        // Starts at a value that no row expects, so the 0 expected for abc and -x proves that
        // getNumber stores a value even where it finds no number.
        double value = -1;
        uint32_t flags = 0;
        checker.getNumber(nullptr, &value, source, &flags, c.flags);
        EXPECT_EQ(flags & c.set, c.set) << narrow(c.text) << std::hex << " flags " << flags;
        EXPECT_EQ(flags & c.clear, 0u) << narrow(c.text) << std::hex << " flags " << flags;
        EXPECT_DOUBLE_EQ(value, c.value) << narrow(c.text);
    }
    EXPECT_TRUE(engine.filed.empty());
}

TEST_F(TokenReaderTest, APointWithoutDigitsIsReportedAndEndsTheNumber)
{
    StrStoreExW source = located(u"5.x");
    StrStoreExW text;
    double value = 0;
    uint32_t flags = 0;
    EXPECT_TRUE(checker.getNumber(&text, &value, source, &flags, 0));
    // The point is taken into the text although no digit follows, and x is left unread. The
    // message stands on the point, in column 2.
    EXPECT_EQ(str(text), u"5.");
    EXPECT_DOUBLE_EQ(value, 5);
    ASSERT_EQ(engine.numbers(), (std::vector<int>{360}));
    EXPECT_EQ(engine.filed[0].column, 2);
}

TEST_F(TokenReaderTest, CommentsAreSkippedAndTheirFaultsReported)
{
    StrStoreExW nested = located(u"/* a /* b */ c");
    bool unterminated = false;
    EXPECT_TRUE(checker.skipComment(nullptr, nested, &unterminated, 2));
    // The inner opening does not nest: the first closing mark, at indexes 10 and 11, ends the
    // comment. Position 13 is the c, so the blank at 12 is passed too.
    EXPECT_EQ(nested.readPos, 13u);
    EXPECT_FALSE(unterminated);
    EXPECT_EQ(engine.numbers(), (std::vector<int>{347}));

    engine.filed.clear();
    StrStoreExW open = located(u"x\n  /* never closed");
    open.readPos = 1;
    EXPECT_TRUE(checker.skipComment(nullptr, open, &unterminated, 0));
    EXPECT_TRUE(unterminated);
    EXPECT_EQ(open.readPos, open.getStringLength());
    ASSERT_EQ(engine.numbers(), (std::vector<int>{346}));
    EXPECT_EQ(engine.filed[0].line, 2);
    EXPECT_EQ(engine.filed[0].column, 3);

    engine.filed.clear();
    StrStoreExW slashes = located(u"// note\nb");
    EXPECT_TRUE(checker.skipComment(nullptr, slashes, nullptr, 0));
    // The skip goes past the end of the line, so the next character to read is the b of the second
    // line.
    EXPECT_EQ(slashes.getString()[slashes.readPos], u'b');
    EXPECT_EQ(engine.numbers(), (std::vector<int>{439}));

    engine.filed.clear();
    StrStoreExW scheme = located(u"http://host");
    // Index 5 is the first slash, right after the colon. Here the two slashes must not be taken
    // for a comment, and no message may be filed.
    scheme.readPos = 5;
    EXPECT_FALSE(checker.skipComment(nullptr, scheme, nullptr, 0));
    EXPECT_TRUE(engine.filed.empty());
}

TEST_F(TokenReaderTest, AShortEscapeInAStringIsReported)
{
    // An escape that ends its string has nothing after it to take in.
    StrStoreExW source = located(u"'\\26Bx' '\\26 B' \"\\201C\" '\\f101'");
    StrStoreExW text;
    uint32_t flags = 0;
    // The four strings are read one after another from one source. Only the first is reported: its
    // escape has three digits and is followed by x. A blank ends the second, and the last two have
    // four digits.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(checker.getString(&text, source, &flags, 1));
    ASSERT_EQ(engine.numbers(), (std::vector<int>{428}));
    // Column 1 is the opening quote, so the message points at the backslash.
    EXPECT_EQ(engine.filed[0].column, 2);
    StrStoreExW bare = located(u"x");
    // Text that does not start with a quote gives false when the last argument is 1 and throws
    // when it is 0.
    EXPECT_FALSE(checker.getString(&text, bare, &flags, 1));
    EXPECT_THROW(checker.getString(&text, bare, &flags, 0), Exception);
}

TEST_F(TokenReaderTest, CombinatorsAndDescendantSpace)
{
    StrStoreExW child = located(u"  > a");
    StrStoreExW descendant = located(u"  a");
    StrStoreExW trailing = located(u"  ");
    StrStoreExW keyword;
    ASSERT_TRUE(checker.getKeyword(&keyword, child, 4));
    EXPECT_EQ(str(keyword), u">");
    // The two blanks and the > are taken, and the blank after it is left for the next reader.
    EXPECT_EQ(child.readPos, 3u);
    ASSERT_TRUE(checker.getKeyword(&keyword, descendant, 4));
    // White space in front of a further selector is itself the combinator and comes back as it
    // stands. In trailing nothing follows the blanks, so they are no combinator.
    EXPECT_EQ(str(keyword), u"  ");
    EXPECT_FALSE(checker.getKeyword(&keyword, trailing, 4));
    EXPECT_THROW(checker.getKeyword(&keyword, child, 0), Exception);
}

TEST_F(TokenReaderTest, NothingFollowsSkipsCommentsAndReportsTheRest)
{
    StrStoreExW clean = located(u"x /* c */ ");
    StrStoreExW extra = located(u"x  y z");
    EXPECT_EQ(checker.checkNothingFollows(&clean, 1, -1, 0), 0);
    // The result is 0 when nothing follows and otherwise counts from the start position, beginning
    // with 1. From index 1 the y at index 3 is the third character; from index 4 the z at index 5
    // is the second.
    EXPECT_EQ(checker.checkNothingFollows(&extra, 1, -1, 0), 3);
    EXPECT_EQ(checker.checkNothingFollows(&extra, 4, 2, 0), 2);
    EXPECT_EQ(checker.checkNothingFollows(nullptr, 0, -1, 0), 1);
    EXPECT_TRUE(engine.filed.empty());
    // A start of -1 means the reading position, so the next two calls look from index 1 on and now
    // file messages as well.
    extra.readPos = 1;
    EXPECT_EQ(checker.checkNothingFollows(&extra, -1, -1, 1 | 2), 1);
    EXPECT_EQ(checker.checkNothingFollows(&extra, -1, -1, 1 | 4), 3);
    ASSERT_EQ(engine.numbers(), (std::vector<int>{383, 390}));
    // The first quotation mark in the message must be the one that opens "y z", so the quoted rest
    // begins at y and not at the blanks before it.
    EXPECT_EQ(engine.filed[0].text.find(u"\"y z\""), engine.filed[0].text.find(u'"'));
    EXPECT_EQ(engine.filed[0].column, 4);
}

} // namespace
