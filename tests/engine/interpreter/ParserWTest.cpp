/*
 * Checks how program text is cut into tokens, how expected punctuation is consumed or reported,
 * and how whole statements are skipped. The text store carries the read position together with the
 * start and flags of the last token, so the tests look at what was read and also at where the text
 * was left. Failures go to an error store, and a store that already holds an error makes later
 * token reads fail as well. The ends of skipped statements are remembered under a key given by
 * setProgramKey(), which is why several tests go over the same text twice.
 */
#include "engine/interpreter/ParserW.h"

#include "InterpreterTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Tokens up to the end of the text, each as "token/flags".
std::string tokens(const char16_t *text, int mode)
{
    ParserW parser;
    StrStoreExW c(text);
    ErrorStoreW errors;
    StrStoreW token;
    std::string out;
    // The bound ends the test if a token never carries TOKEN_AT_END; without it a reader that
    // stands still would loop forever.
    for (int guard = 0; guard < 50; ++guard) {
        // 99 is no valid combination here, so a read that leaves the flags untouched shows up in
        // the output.
        unsigned flags = 99;
        int answer = parser.getToken(token, &flags, c, mode, errors);
        if (!out.empty())
            out += " ";
        if (!answer)
            return out + "error " + std::to_string(errors.getNumber());
        out += u8(token) + "/" + std::to_string(flags);
        if (flags & TOKEN_AT_END)
            break;
    }
    return out;
}

// The number behind each slash is the sum of the token's flags: 1 for a quoted token, 2 for one
// that reaches the end of the text, 4 added when the quotes are double. The last token "b" in
// double quotes thus gives 1 + 4 + 2 = 7.
struct TokenCase {
    const char16_t *text;
    // In mode 0 a sign directly before a digit belongs to the number, so "a+1" gives "a" and "+1".
    // In mode 1 the sign is a token of its own. A blank between sign and digit separates them in
    // mode 0 too.
    int mode;
    const char *expected;
};

TEST(ParserW, CutsTextIntoTokens)
{
    const TokenCase cases[] = {
        {u"a+1", 0, "a/0 +1/2"},
        {u"a+1", 1, "a/0 +/0 1/2"},
        {u"a_1b c2", 0, "a_1b/0 c2/2"},
        {u"12.5.3 .5", 0, "12.5.3/0 .5/2"},
        {u"1e-5", 0, "1e/0 -5/2"},
        {u"1e-5", 1, "1e/0 -/0 5/2"},
        {u"- 5 -x", 0, "-/0 5/0 -/0 x/2"},
        {u"++ -- + -", 1, "++/0 --/0 +/0 -/2"},
        {u"!= ! && & || | == = >= > <= <> <", 0,
         "!=/0 !/0 &&/0 &/0 ||/0 |/0 ==/0 =/0 >=/0 >/0 <=/0 <>/0 </2"},
        {u"#$(),{}*:;@[]/", 0, "#/0 $/0 (/0 )/0 ,/0 {/0 }/0 */0 :/0 ;/0 @/0 [/0 ]/0 //2"},
        {u"'it''s'", 0, "it/1 s/3"},
        {u"\"a\\\"b\"", 0, "a\\\"b/7"},
        {u"'a\\\\'b'", 0, "a\\\\'b/3"},
        {u"\"\" ''", 0, "/5 /3"},
        {u"'x\"y' z", 0, "x\"y/1 z/2"},
        {u"/* a */ x /*b*/", 0, "x/0 /2"},
        {u"  \t\r\n", 0, "/2"},
        {u"x \n", 0, "x/2"},
        {u"~", 0, "error 98012905"},
        {u"'abc", 0, "error 98012904"},
        {u"x /* open", 0, "x/0 error 98081601"},
    };
    for (const TokenCase &t : cases)
        EXPECT_EQ(tokens(t.text, t.mode), t.expected) << u8(t.text) << " mode " << t.mode;
}

TEST(ParserW, ErrorsGiveAnEmptyTokenAndStopLaterReads)
{
    ParserW parser;
    StrStoreExW c(u"'abc");
    ErrorStoreW errors;
    // The token starts with old content to show that a failed read empties it.
    StrStoreW token(u"old");
    EXPECT_EQ(parser.getToken(token, nullptr, c, 0, errors), 0);
    EXPECT_EQ(u8(errors.getMessage()), "missing closing quotation mark for a string");
    EXPECT_EQ(token.getStringLength(), 0u);

    StrStoreExW other(u"fine");
    unsigned flags = 5;
    // The same error store is passed on purpose. Its error alone makes this read fail: the flags
    // are set to 0 and the new text is not advanced.
    EXPECT_EQ(parser.getToken(token, &flags, other, 0, errors), 0);
    EXPECT_EQ(flags, 0u);
    EXPECT_EQ(other.readPos, 0u);
}

TEST(ParserW, TokenStartIsAfterACommentAndUngetReturnsToIt)
{
    ParserW parser;
    StrStoreExW c(u"a /* c */ x");
    ErrorStoreW errors;
    StrStoreW token;
    parser.getToken(token, nullptr, c, 0, errors);
    parser.getToken(token, nullptr, c, 0, errors);
    EXPECT_EQ(u8(token), "x");
    // The start recorded is the place right behind the comment, 9, and not the x itself at 10; the
    // blank between them still belongs to the read.
    EXPECT_EQ(c.userValue, 9u);
    EXPECT_TRUE(c.userFlags & TOKEN_AT_END);
    // Ungetting has to clear the end flag as well as move back, or a loop that stops on
    // TOKEN_AT_END would miss the token returned to it.
    parser.ungetToken(c);
    EXPECT_EQ(c.readPos, 9u);
    EXPECT_FALSE(c.userFlags & TOKEN_AT_END);
    EXPECT_EQ(u8(ParserW::getTokenQuote(c)), "");
    StrStoreExW quoted(u"'q' \"d\"");
    parser.getToken(token, nullptr, quoted, 0, errors);
    EXPECT_EQ(u8(ParserW::getTokenQuote(quoted)), "'");
    parser.getToken(token, nullptr, quoted, 0, errors);
    EXPECT_EQ(u8(ParserW::getTokenQuote(quoted)), "\"");
}

TEST(ParserW, ExpectOperationsConsumeOrReportWhatWasFound)
{
    ParserW parser;
    ErrorStoreW errors;
    // The no-break space before the semicolon counts as a blank like the others.
    StrStoreExW c(u" ( ,\u00A0; ] )");
    EXPECT_EQ(parser.expectOpenParen(c, errors, u" for test"), 1);
    EXPECT_EQ(parser.expectComma(c, errors, u" for test"), 1);
    EXPECT_EQ(parser.expectSemicolon(c, errors, u" for test"), 1);
    EXPECT_EQ(parser.expectCloseBracket(c, errors, u" for test"), 1);
    EXPECT_EQ(parser.expectCloseParen(c, errors, u" for test"), 1);
    EXPECT_FALSE(errors.hasError());

    StrStoreExW wrong(u"#a = (3 x");
    // Reading starts at the blank at 7, but the message gives location 8, where the x stands.
    wrong.readPos = 7;
    EXPECT_EQ(parser.expectCloseParen(wrong, errors, u" for integer expression"), 0);
    EXPECT_EQ(errors.getNumber(), 98012903);
    EXPECT_EQ(u8(errors.getMessage()), "misplaced or missing closing parenthesis where token 'x' found for integer "
                                       "expression at location 8 (...#a = (3 x...)");
    // The store still holds the error from above, so the call fails.
    EXPECT_EQ(parser.expectComma(wrong, errors, u""), 0);

    ErrorStoreW bracket;
    StrStoreExW notBracket(u"  x]");
    EXPECT_EQ(parser.expectCloseBracket(notBracket, bracket, u" for array index"), 0);
    EXPECT_EQ(bracket.getNumber(), 99072001);
    // The offending token has been read: x stands at 2 and the position is behind it.
    EXPECT_EQ(notBracket.readPos, 3u);
}

// Locations count from 0 and point at the offending token, so one blank more before the semicolon
// moves 15 to 16. The messages say wcslen() and wcscmp although the programs write strlen and
// strcmp, and the tests hold them to that wording.
TEST(ParserW, ExpectErrorsNameTheTokenWhereTheCharacterShouldStand)
{
    // Pairs written with and without a blank before the offending token.
    expectProgramErrors({
        {u"#a = strlen(\"x\"; $b = \"y\";", 98012903,
         "misplaced or missing closing parenthesis where token ';' found for wcslen() at location 15 "
         "(...#a = strlen(\"x\"; $b = \"y\";...)"},
        {u"#a = strlen(\"x\" ; $b = \"y\";", 98012903,
         "misplaced or missing closing parenthesis where token ';' found for wcslen() at location 16 "
         "(...#a = strlen(\"x\" ; $b = \"y\";...)"},
        {u"#a = (3x); #b = 1;", 98012903,
         "misplaced or missing closing parenthesis where token 'x' found for integer expression at location 7 "
         "(...#a = (3x); #b = 1;...)"},
        {u"#a = (3", 98012903,
         "misplaced or missing closing parenthesis where token '' found for integer expression at location 7 "
         "(...#a = (3...)"},
        {u"#a = strlen'x'); #b = 1;", 98012902,
         "misplaced or missing opening parenthesis where token 'x' found for wcslen() at location 11 "
         "(...#a = strlen'x'); #b = 1;...)"},
        {u"#a = strcmp('x''y'); #b = 1;", 98081402,
         "misplaced or missing comma where token 'y' found for wcscmp function at location 15 "
         "(...#a = strcmp('x''y'); #b = 1;...)"},
        {u"for (#i = 0; #i < 3#i++) #b = 1;", 98081401,
         "misplaced or missing semicolon where token '#' found for for loop at location 19 "
         "(...for (#i = 0; #i < 3#i++) #b = 1;...)"},
        {u"#a[1x] = 2; #b = 1;", 99072001,
         "misplaced or missing closing bracket where token 'x' found for array index at location 4 "
         "(...#a[1x] = 2; #b = 1;...)"},
    });
}

TEST(ParserW, ReportErrorKeepsProgramTextOutOfTheFormat)
{
    ParserW parser;
    ErrorStoreW errors;
    // The text is full of printf conversions. It must appear in the message as written; only the
    // %s of the message format may be replaced.
    StrStoreExW c(u"%s%d %n x");
    c.readPos = 8;
    parser.reportError(c, errors, u"unknown name \"%s\"", u"x", 98081301, 2);
    EXPECT_EQ(u8(errors.getMessage()), "unknown name \"x\" (...%s%d %n x...)");
}

TEST(ParserW, LookaheadsConsumeOnlyWhatTheyFind)
{
    StrStoreExW c(u"  ,)");
    EXPECT_TRUE(ParserW::nextIsComma(c));
    EXPECT_EQ(c.readPos, 3u);
    EXPECT_FALSE(ParserW::nextIsComma(c));
    // A peek leaves the position alone, so the skip after it still finds the same parenthesis.
    EXPECT_TRUE(ParserW::peekCloseParen(c));
    EXPECT_TRUE(ParserW::skipCloseParen(c));
    // The text is used up here, and a lookahead at the end answers false instead of failing.
    EXPECT_FALSE(ParserW::skipSemicolon(c));

    StrStoreExW e(u"  Else $x #y");
    // The word is matched without regard to case, and the position stays before the blanks.
    EXPECT_TRUE(ParserW::peekElse(e));
    EXPECT_EQ(e.readPos, 0u);
    e.readPos = 6;
    EXPECT_TRUE(ParserW::nextIsDollar(e));
    EXPECT_FALSE(ParserW::nextIsVariablePrefix(e));
    e.readPos = 9;
    EXPECT_TRUE(ParserW::nextIsVariablePrefix(e));
    EXPECT_FALSE(ParserW::peekPlus(e));
}

// The character at the read position answers at once unless it is a
// blank; behind blanks each lookahead must answer as it does without them.
TEST(ParserW, LookaheadsAnswerAlikeBehindBlanks)
{
    using Lookahead = bool (*)(StrStoreExW &);
    const std::pair<const char *, Lookahead> lookaheads[] = {
        {"nextIsComma", ParserW::nextIsComma},       {"skipSemicolon", ParserW::skipSemicolon},
        {"skipCloseParen", ParserW::skipCloseParen}, {"peekCloseParen", ParserW::peekCloseParen},
        {"peekPlus", ParserW::peekPlus},             {"peekElse", ParserW::peekElse},
        {"nextIsVariablePrefix", ParserW::nextIsVariablePrefix},
        {"nextIsDollar", ParserW::nextIsDollar},
    };
    for (const char16_t *rest : {u",x", u";x", u")x", u"+x", u"ex", u"#x", u"$x", u"x", u""}) {
        for (const auto &[name, lookahead] : lookaheads) {
            StrStoreExW bare(rest), behind((std::u16string(u" \t\n") + rest).c_str());
            const bool answer = lookahead(bare);
            EXPECT_EQ(lookahead(behind), answer) << name << " before \"" << u8(rest) << '"';
            // Only a lookahead that consumed something has also passed the three blanks: for ",x"
            // nextIsComma ends at 1 and at 4. A peek that answers true, and any lookahead that
            // answers false, must leave both positions at 0.
            EXPECT_EQ(behind.readPos - (answer && bare.readPos ? 3 : 0), bare.readPos) << name;
            EXPECT_EQ(ParserW::peekChar(behind), ParserW::peekChar(bare)) << name;
        }
    }
}

struct SkipCase {
    const char16_t *text;
    // Compared only when error is 0; after a failure the position is not checked.
    const char *rest; // what follows the skipped statement
    int error;
};

TEST(ParserW, SkipsOneStatement)
{
    // A statement that does not begin with a brace ends at the first semicolon outside
    // parentheses, even inside a block that opens later, as in the if case. Braces and parentheses
    // in quotes do not count, but a brace in a comment does: the second block ends inside its
    // comment. An empty statement also takes the blank behind it, while the others leave it.
    const SkipCase cases[] = {
        {u"{ a; { b; } 'x}' \"}\" } c;", " c;", 0},
        {u"{ a; /* } */ b; } c;", " */ b; } c;", 0},
        {u"if (a; b) { x; y; } z;", " y; } z;", 0},
        {u"#a = ')' + \"(\"; b;", " b;", 0},
        {u"x(\\;);", "", 0},
        {u"; x;", "x;", 0},
        {u"#a;", "", 0},
        {u"'quoted';", "", 98081706},
        {u"{ a; ", "", 98081406},
        {u"f((x;", "", 2005032900},
    };
    for (const SkipCase &s : cases) {
        ParserW parser;
        StrStoreExW c(s.text);
        ErrorStoreW errors;
        parser.skipStatement(c, errors);
        EXPECT_EQ(errors.getNumber(), s.error) << u8(s.text);
        if (!s.error) {
            EXPECT_EQ(u8(c.getString() + c.readPos), s.rest) << u8(s.text);
        }
    }
    ParserW parser;
    StrStoreExW c(u"f((x;");
    ErrorStoreW errors;
    parser.skipStatement(c, errors);
    // The number in the message is the depth of parentheses still open: the two of "f((x;" keep
    // its semicolon from ending the statement.
    EXPECT_EQ(u8(errors.getMessage()), "can't find end of skipped single statement; looking for ';'; inpar is 2");
}

TEST(ParserW, SkipToCloseHonoursQuotesAndReportsAMissingClose)
{
    ParserW parser;
    ErrorStoreW errors;
    // The text begins behind the opening parenthesis. The inner pair around b is counted and the
    // quoted one ignored, so the last parenthesis is the one that closes.
    StrStoreExW c(u"a, (b), ')') x");
    parser.skipToClose(c, errors, u'(', u')');
    EXPECT_EQ(u8(c.getString() + c.readPos), " x");
    StrStoreExW open(u"a, (b");
    parser.skipToClose(open, errors, u'(', u')');
    EXPECT_EQ(u8(errors.getMessage()), "ran out of tokens trying to skip a block looking for ')'");
}

TEST(ParserW, SkipCacheRemembersEndsPerKeyAndPosition)
{
    ParserW parser;
    ErrorStoreW errors;
    StrStoreExW c(u"a; b; c;");
    int key = 0;

    // Without a key nothing is remembered, so the count stays 0 although the skip itself works.
    parser.setProgramKey(nullptr, nullptr);
    parser.skipStatement(c, errors);
    EXPECT_EQ(parser.getSkipCacheCount(), 0);

    parser.setProgramKey(&key, c.getString());
    for (int round = 0; round < 2; ++round) {
        c.readPos = 0;
        parser.skipStatement(c, errors);
        EXPECT_EQ(c.readPos, 2u);
        // The second skip is answered by the first one's entry.
        EXPECT_EQ(parser.getSkipCacheCount(), 1);
    }
    // Keys are told apart by address, not by value: both are 0, yet the second one gets an entry
    // of its own for the same position.
    int otherKey = 0;
    parser.setProgramKey(&otherKey, c.getString());
    c.readPos = 0;
    parser.skipStatement(c, errors);
    EXPECT_EQ(parser.getSkipCacheCount(), 2);
    // This text is not the one given with the key, so its skip is carried out but not remembered.
    StrStoreExW elsewhere(u"a; b;");
    parser.skipStatement(elsewhere, errors);
    EXPECT_EQ(parser.getSkipCacheCount(), 2);

    // Other text in the same buffer: once its owner clears the cache, the
    // new text is scanned instead of answered from the old one's ends.
    const char16_t *buffer = c.getString();
    c.setString(u"abc; d; ");
    // The case needs the new text to lie at the old address; otherwise the old entry could not be
    // mistaken for it and the check would prove nothing.
    ASSERT_EQ(c.getString(), buffer);
    parser.clearSkipCache();
    EXPECT_EQ(parser.getSkipCacheCount(), 0);
    parser.setProgramKey(&key, c.getString());
    c.readPos = 0;
    parser.skipStatement(c, errors);
    // The old entry for position 0 ended at 2, so 4 shows that the new text was scanned.
    EXPECT_EQ(c.readPos, 4u);
    EXPECT_FALSE(errors.hasError());
}

// Forgetting one key's skips moves the others' entries: each is still found
// where it now stands, and none is taken for another key's.
TEST(ParserW, SkipsOfOtherKeysStayFoundWhenOneKeysAreForgotten)
{
    ParserW parser;
    ErrorStoreW errors;
    StrStoreExW a(u"a; bb; ccc;"), b(u"dddd; e; ff;");
    int keyA = 0, keyB = 0;
    // Gives the position behind each of the three statements: in "a; bb; ccc;" they end at 2, 6
    // and 11.
    auto skipAll = [&](StrStoreExW &c, int *key) {
        parser.setProgramKey(key, c.getString());
        c.readPos = 0;
        std::string ends;
        for (int i = 0; i < 3; ++i) {
            parser.skipStatement(c, errors);
            ends += std::to_string(c.readPos) + " ";
        }
        return ends;
    };
    EXPECT_EQ(skipAll(a, &keyA), "2 6 11 ");
    EXPECT_EQ(skipAll(b, &keyB), "5 8 12 ");
    EXPECT_EQ(parser.getSkipCacheCount(), 6);
    // Takes away the three entries of keyA only, which leaves three of the six.
    parser.forgetSkips(&keyA);
    EXPECT_EQ(parser.getSkipCacheCount(), 3);
    EXPECT_EQ(skipAll(a, &keyA), "2 6 11 ");
    EXPECT_EQ(parser.getSkipCacheCount(), 6);
    EXPECT_EQ(skipAll(b, &keyB), "5 8 12 ");
    // The count is unchanged because all three skips of keyB were found; a lost entry would have
    // been added again.
    EXPECT_EQ(parser.getSkipCacheCount(), 6);
    EXPECT_FALSE(errors.hasError());
}

TEST(ParserW, SkipsStayCorrectWhenTheCacheIsFull)
{
    std::u16string text;
    // Each statement starts at a place of its own and would need its own entry. The number must
    // stay at or above kSkipCacheSize, or the cache would not fill and the count checked below
    // would not be reached.
    for (int i = 0; i < 450; ++i)
        text += u"x;";
    ParserW parser;
    ErrorStoreW errors;
    StrStoreExW c(text.c_str());
    int key = 0;
    parser.setProgramKey(&key, c.getString());
    for (int round = 0; round < 2; ++round) {
        c.readPos = 0;
        for (int i = 0; i < 450; ++i)
            parser.skipStatement(c, errors);
        // Skips with no room left in the cache must still find their ends, in the second round as
        // in the first.
        EXPECT_EQ(c.readPos, text.size());
        EXPECT_EQ(parser.getSkipCacheCount(), ParserW::kSkipCacheSize);
    }
    EXPECT_FALSE(errors.hasError());
}

}

namespace {

// Every token of the text with its flags, the read position after it and the
// position its read began at, each token read in both modes first.
std::string readings(ParserW &parser, StrStoreExW &c)
{
    // The store is new for each call, so an error in a later round was raised by that round's own
    // read.
    ErrorStoreW errors;
    StrStoreW token;
    std::string out;
    c.readPos = 0;
    for (int guard = 0; guard < 50; ++guard) {
        unsigned flags = 0;
        const unsigned at = c.readPos;
        // Mode 0 comes last, so the walk goes on from where its read ended and stops on its flags.
        for (int mode : {1, 0}) {
            c.readPos = at;
            if (!parser.getToken(token, &flags, c, mode, errors))
                return out + "error " + std::to_string(errors.getNumber());
            out += u8(token) + "/" + std::to_string(flags) + "/" + std::to_string(c.readPos) + "/"
                   + std::to_string(c.userValue) + " ";
        }
        if (flags & TOKEN_AT_END)
            break;
    }
    return out;
}

}

TEST(ParserW, ATokenThatCannotBeReadIsReportedAtEveryRead)
{
    ParserW parser;
    StrStoreExW c(u"#a = 'open");
    int key = 0;
    parser.setProgramKey(&key, c.getString());
    for (int round = 0; round < 2; ++round) {
        const std::string read = readings(parser, c);
        // The text ends with "error " and the number, so what follows the last blank is the number
        // alone.
        EXPECT_EQ(read.substr(read.rfind(' ') + 1), "98012904") << read;
    }
}

// A view stands in the text where its token was read.
TEST(ParserW, ViewsStandInTheText)
{
    ParserW parser;
    StrStoreExW c(u"alpha alpha+");
    ErrorStoreW errors;
    int key = 0;
    parser.setProgramKey(&key, c.getString());
    for (int run = 0; run < 2; ++run) {
        c.readPos = 0;
        ParserW::TokenView first, second, plus;
        unsigned flags = 0;
        ASSERT_TRUE(parser.getTokenView(first, nullptr, c, 0, errors));
        // The view points into the text's own buffer, so its place can be compared by address: the
        // tokens of "alpha alpha+" start at 0, 6 and 11.
        EXPECT_EQ(first.units, c.getString());
        ASSERT_TRUE(parser.getTokenView(second, nullptr, c, 0, errors));
        EXPECT_EQ(second.units, c.getString() + 6);
        ASSERT_TRUE(parser.getTokenView(plus, &flags, c, 1, errors));
        // The second view is examined after another token was read, so a later read must not
        // disturb it.
        EXPECT_TRUE(second.is(u"alpha") && plus.is(u"+"));
        EXPECT_EQ(plus.units, c.getString() + 11);
        EXPECT_EQ(flags, unsigned(TOKEN_AT_END));
    }

    ParserW::TokenView past;
    // Reading on at the end of the text is no error: it succeeds with an empty view, whose first()
    // answers the null character.
    ASSERT_TRUE(parser.getTokenView(past, nullptr, c, 0, errors));
    EXPECT_EQ(past.length, 0u);
    EXPECT_EQ(past.first(), u'\0');
}
