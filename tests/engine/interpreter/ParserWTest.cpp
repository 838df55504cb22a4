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
    for (int guard = 0; guard < 50; ++guard) {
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

struct TokenCase {
    const char16_t *text;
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
    StrStoreW token(u"old");
    EXPECT_EQ(parser.getToken(token, nullptr, c, 0, errors), 0);
    EXPECT_EQ(u8(errors.getMessage()), "missing closing quotation mark for a string");
    EXPECT_EQ(token.getStringLength(), 0u);

    StrStoreExW other(u"fine");
    unsigned flags = 5;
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
    EXPECT_EQ(c.userValue, 9u);
    EXPECT_TRUE(c.userFlags & TOKEN_AT_END);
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
    StrStoreExW c(u" ( ,\u00A0; ] )");
    EXPECT_EQ(parser.expectOpenParen(c, errors, u" for test"), 1);
    EXPECT_EQ(parser.expectComma(c, errors, u" for test"), 1);
    EXPECT_EQ(parser.expectSemicolon(c, errors, u" for test"), 1);
    EXPECT_EQ(parser.expectCloseBracket(c, errors, u" for test"), 1);
    EXPECT_EQ(parser.expectCloseParen(c, errors, u" for test"), 1);
    EXPECT_FALSE(errors.hasError());

    StrStoreExW wrong(u"#a = (3 x");
    wrong.readPos = 7;
    EXPECT_EQ(parser.expectCloseParen(wrong, errors, u" for integer expression"), 0);
    EXPECT_EQ(errors.getNumber(), 98012903);
    EXPECT_EQ(u8(errors.getMessage()), "misplaced or missing closing parenthesis where token 'x' found for integer "
                                       "expression at location 8 (...#a = (3 x...)");
    EXPECT_EQ(parser.expectComma(wrong, errors, u""), 0);

    ErrorStoreW bracket;
    StrStoreExW notBracket(u"  x]");
    EXPECT_EQ(parser.expectCloseBracket(notBracket, bracket, u" for array index"), 0);
    EXPECT_EQ(bracket.getNumber(), 99072001);
    EXPECT_EQ(notBracket.readPos, 3u);
}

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
    EXPECT_TRUE(ParserW::peekCloseParen(c));
    EXPECT_TRUE(ParserW::skipCloseParen(c));
    EXPECT_FALSE(ParserW::skipSemicolon(c));

    StrStoreExW e(u"  Else $x #y");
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
            EXPECT_EQ(behind.readPos - (answer && bare.readPos ? 3 : 0), bare.readPos) << name;
            EXPECT_EQ(ParserW::peekChar(behind), ParserW::peekChar(bare)) << name;
        }
    }
}

struct SkipCase {
    const char16_t *text;
    const char *rest; // what follows the skipped statement
    int error;
};

TEST(ParserW, SkipsOneStatement)
{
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
    EXPECT_EQ(u8(errors.getMessage()), "can't find end of skipped single statement; looking for ';'; inpar is 2");
}

TEST(ParserW, SkipToCloseHonoursQuotesAndReportsAMissingClose)
{
    ParserW parser;
    ErrorStoreW errors;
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
    int otherKey = 0;
    parser.setProgramKey(&otherKey, c.getString());
    c.readPos = 0;
    parser.skipStatement(c, errors);
    EXPECT_EQ(parser.getSkipCacheCount(), 2);
    StrStoreExW elsewhere(u"a; b;");
    parser.skipStatement(elsewhere, errors);
    EXPECT_EQ(parser.getSkipCacheCount(), 2);

    // Other text in the same buffer: once its owner clears the cache, the
    // new text is scanned instead of answered from the old one's ends.
    const char16_t *buffer = c.getString();
    c.setString(u"abc; d; ");
    ASSERT_EQ(c.getString(), buffer);
    parser.clearSkipCache();
    EXPECT_EQ(parser.getSkipCacheCount(), 0);
    parser.setProgramKey(&key, c.getString());
    c.readPos = 0;
    parser.skipStatement(c, errors);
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
    auto skipAll = [&](StrStoreExW &c, int *key) {
        parser.startProgram(key, c.getString());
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
    parser.forgetSkips(&keyA);
    EXPECT_EQ(parser.getSkipCacheCount(), 3);
    EXPECT_EQ(skipAll(a, &keyA), "2 6 11 ");
    EXPECT_EQ(parser.getSkipCacheCount(), 6);
    EXPECT_EQ(skipAll(b, &keyB), "5 8 12 ");
    EXPECT_EQ(parser.getSkipCacheCount(), 6);
    EXPECT_FALSE(errors.hasError());
}

TEST(ParserW, SkipsStayCorrectWhenTheCacheIsFull)
{
    std::u16string text;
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
    ErrorStoreW errors;
    StrStoreW token;
    std::string out;
    c.readPos = 0;
    for (int guard = 0; guard < 50; ++guard) {
        unsigned flags = 0;
        const unsigned at = c.readPos;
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

TEST(ParserW, RememberedTokensAnswerAsReadingThemAgain)
{
    const char16_t *text = u" /* c */ #a=+1; $s = 'it\\'s' + \"x\"; if (#a<=-2) { f(); } /**/";
    ParserW fresh;
    StrStoreExW plain(text);
    const std::string expected = readings(fresh, plain);
    ASSERT_NE(expected.find("+1/"), std::string::npos);
    ASSERT_NE(expected.find("+/"), std::string::npos);

    ParserW parser;
    StrStoreExW c(text);
    int key = 0;
    parser.startProgram(&key, c.getString());
    EXPECT_EQ(readings(parser, c), expected);
    EXPECT_EQ(parser.getTokensRemembered(), 0u);
    EXPECT_EQ(readings(parser, c), expected);
    EXPECT_GT(parser.getTokensRemembered(), 20u);
}

// A run goes back and forth between its program and the functions it calls:
// each text's tokens stay its own however the reads of two keys interleave.
TEST(ParserW, RememberedTokensOfTwoProgramsReadInTurnStayApart)
{
    ParserW fresh, parser;
    StrStoreExW plainA(u"#a = 1; f();"), plainB(u"if (x) yz();");
    const std::string expectedA = readings(fresh, plainA), expectedB = readings(fresh, plainB);
    StrStoreExW a(u"#a = 1; f();"), b(u"if (x) yz();");
    int keyA = 0, keyB = 0;
    for (int round = 0; round < 3; ++round) {
        std::string readA, readB;
        ErrorStoreW errors;
        StrStoreW token;
        a.readPos = b.readPos = 0;
        for (bool more = true; more;) {
            more = false;
            for (auto [c, key, read] : {std::tuple(&a, &keyA, &readA), std::tuple(&b, &keyB, &readB)}) {
                if (c->readPos >= c->getStringLength())
                    continue;
                parser.setProgramKey(key, c->getString());
                unsigned flags = 0;
                ASSERT_TRUE(parser.getToken(token, &flags, *c, 0, errors));
                *read += u8(token) + "/" + std::to_string(c->readPos) + " ";
                more = true;
            }
        }
        EXPECT_EQ(readA, "#/1 a/3 =/5 1/6 ;/8 f/9 (/10 )/11 ;/12 ") << round;
        EXPECT_EQ(readB, "if/3 (/4 x/5 )/7 yz/9 (/10 )/11 ;/12 ") << round;
    }
    EXPECT_GT(parser.getTokensRemembered(), 20u);
    parser.setProgramKey(&keyA, a.getString());
    EXPECT_EQ(readings(parser, a), expectedA);
    parser.setProgramKey(&keyB, b.getString());
    EXPECT_EQ(readings(parser, b), expectedB);
}

TEST(ParserW, TokensOfAReplacedTextAreNotAnsweredFromTheOldOne)
{
    ParserW parser;
    StrStoreExW c(u"#ab = 1;");
    const char16_t *buffer = c.getString();
    int key = 0;
    parser.startProgram(&key, buffer);
    readings(parser, c);

    // The program's text was replaced while it ran: the old text goes on
    // being read under its key, and must not be taken for the new one.
    parser.forgetSkips(&key);
    const std::string oldText = readings(parser, c);
    c.setString(u"$xy+'q';");
    ASSERT_EQ(c.getString(), buffer);
    parser.startProgram(&key, buffer);
    ParserW fresh;
    StrStoreExW plain(u"$xy+'q';");
    EXPECT_EQ(readings(parser, c), readings(fresh, plain));
    EXPECT_NE(readings(parser, c), oldText);

    // The owner of the buffer clears the caches before giving it other text.
    c.setString(u"{ }; ; x");
    ASSERT_EQ(c.getString(), buffer);
    parser.clearSkipCache();
    parser.startProgram(&key, buffer);
    StrStoreExW plain2(u"{ }; ; x");
    EXPECT_EQ(readings(parser, c), readings(fresh, plain2));
}

namespace {

// The texts of the list at the start of the text, space-separated ("-"
// when it is refused), each item checked against reading its token afresh.
std::string quotedList(ParserW &parser, StrStoreExW &c, bool leadingComma)
{
    c.readPos = 0;
    cursor::setFlags(c, 77);
    cursor::setTokenStart(c, 5);
    ErrorStoreW errors;
    const ParserW::QuotedList *list = parser.quotedListAt(c, errors, leadingComma);
    EXPECT_EQ(c.readPos, 0u);
    EXPECT_EQ(cursor::flags(c), 77u);
    EXPECT_EQ(cursor::tokenStart(c), 5u);
    if (!list)
        return "-";
    EXPECT_EQ(parser.quotedListAt(c, errors, leadingComma), list);
    std::string out;
    ParserW fresh;
    StrStoreExW plain(c.getString());
    StrStoreW token;
    for (const ParserW::QuotedList::Item &item : list->items) {
        plain.readPos = item.start;
        unsigned flags = 0;
        EXPECT_TRUE(fresh.getToken(token, &flags, plain, 0, errors));
        EXPECT_EQ(u8(token), u8(item.text.c_str()));
        EXPECT_EQ(plain.readPos, item.end);
        EXPECT_EQ(cursor::tokenStart(plain), item.tokenStart);
        EXPECT_EQ(flags, item.flags);
        out += (out.empty() ? "" : " ") + u8(item.text.c_str());
    }
    EXPECT_EQ(cursor::at(c, list->close - 1), u')');
    return out;
}

}

// A list is taken only where reading its texts one by one, and skipping to
// its closing parenthesis, give what the list holds.
TEST(ParserW, QuotedListsAreTakenOnlyWhereTheyAreWhole)
{
    struct Case {
        const char16_t *text;
        bool leadingComma;
        const char *texts;
    };
    const Case cases[] = {
        {u"'a', \"b\" ,  'c' ) x", false, "a b c"},
        {u" 'a')", false, "a"},
        {u", 'a',')')", true, "a )"},
        {u"'a')", true, "-"},
        {u" , 'a')", true, "-"},
        {u"'a' + 'b')", false, "-"},
        {u"'a', /**/ 'b')", false, "-"},
        {u"'a' /**/)", false, "-"},
        {u"'a', b)", false, "-"},
        {u"'a\\'b')", false, "-"},
        {u"'a', 'b'", false, "-"},
        {u"'a', 'b", false, "-"},
        {u"", false, "-"},
    };
    for (const Case &c : cases) {
        ParserW parser;
        StrStoreExW text(c.text);
        int key = 0;
        parser.startProgram(&key, text.getString());
        EXPECT_EQ(quotedList(parser, text, c.leadingComma), c.texts) << u8(c.text);
    }
    // Without a program key nothing is remembered.
    ParserW parser;
    StrStoreExW text(u"'a')");
    ErrorStoreW errors;
    EXPECT_EQ(parser.quotedListAt(text, errors, false), nullptr);

    // A call's name: a word with "()" right after it.
    const std::pair<const char16_t *, const char *> calls[] = {
        {u" f1();", "f1"}, {u"/**/ abc()", "abc"}, {u"f ();", "f"}, {u"f( );", "-"}, {u"'f'();", "-"},
        {u"1();", "-"}, {u"f(1);", "-"}, {u"f", "-"}, {u"$f();", "-"},
    };
    for (const auto &[call, name] : calls) {
        ParserW keyed;
        StrStoreExW c(call);
        int key = 0;
        keyed.startProgram(&key, c.getString());
        const ParserW::QuotedList *list = keyed.callNameAt(c, errors);
        EXPECT_EQ(c.readPos, 0u);
        EXPECT_EQ(list ? u8(list->items[0].text.c_str()) : "-", name) << u8(call);
        if (list) {
            EXPECT_EQ(list->items.size(), 1u);
            EXPECT_EQ(cursor::at(c, list->close - 1), u')');
            EXPECT_EQ(cursor::at(c, list->items[0].end), u'(');
        }
    }
}

TEST(ParserW, QuotedListsOfAReplacedTextAreReadAgain)
{
    ParserW parser;
    StrStoreExW c(u"'ab', 'c')");
    const char16_t *buffer = c.getString();
    int key = 0;
    parser.startProgram(&key, buffer);
    EXPECT_EQ(quotedList(parser, c, false), "ab c");

    // Replaced while it runs: nothing more is remembered for the key until
    // its next start, which reads the new text.
    parser.forgetSkips(&key);
    c.setString(u"'x', 'yz')");
    ASSERT_EQ(c.getString(), buffer);
    ErrorStoreW errors;
    EXPECT_EQ(parser.quotedListAt(c, errors, false), nullptr);
    parser.startProgram(&key, buffer);
    EXPECT_EQ(quotedList(parser, c, false), "x yz");

    // A text of another length under the key.
    c.setString(u"'p', 'q', 'r')");
    parser.startProgram(&key, c.getString());
    EXPECT_EQ(quotedList(parser, c, false), "p q r");
    parser.clearSkipCache();
    c.setString(u"'s' ,'t')  ");
    parser.startProgram(&key, c.getString());
    EXPECT_EQ(quotedList(parser, c, false), "s t");
}

TEST(ParserW, ATokenThatCannotBeReadIsReportedAtEveryRead)
{
    ParserW parser;
    StrStoreExW c(u"#a = 'open");
    int key = 0;
    parser.startProgram(&key, c.getString());
    for (int round = 0; round < 2; ++round) {
        const std::string read = readings(parser, c);
        EXPECT_EQ(read.substr(read.rfind(' ') + 1), "98012904") << read;
    }
}

// A view shares the remembered name only of the token it views, even when
// an earlier token of the same text is viewed again.
TEST(ParserW, ViewsStandInTheTextAndShareOnlyTheirOwnTokensName)
{
    ParserW parser;
    StrStoreExW c(u"alpha alpha+");
    ErrorStoreW errors;
    int key = 0;
    int finds = 0;
    auto lookUp = [&](const ParserW::TokenView &t) {
        return parser.findName(ParserW::NAMES_KEYWORD, t, [&] { return ++finds, int(t.units - c.getString()); });
    };
    parser.startProgram(&key, c.getString());
    for (int run = 0; run < 2; ++run) {
        c.readPos = 0;
        ParserW::TokenView first, second, plus;
        unsigned flags = 0;
        ASSERT_TRUE(parser.getTokenView(first, nullptr, c, 0, errors));
        EXPECT_EQ(lookUp(first), 0);
        ASSERT_TRUE(parser.getTokenView(second, nullptr, c, 0, errors));
        EXPECT_EQ(lookUp(second), 6);
        EXPECT_EQ(lookUp(first), 0) << "no longer the token just read";
        ASSERT_TRUE(parser.getTokenView(plus, &flags, c, 1, errors));
        EXPECT_TRUE(second.is(u"alpha") && plus.is(u"+"));
        EXPECT_EQ(plus.units, c.getString() + 11);
        EXPECT_EQ(flags, unsigned(TOKEN_AT_END));
    }
    EXPECT_EQ(finds, 4);

    ParserW::TokenView past;
    ASSERT_TRUE(parser.getTokenView(past, nullptr, c, 0, errors));
    EXPECT_EQ(past.length, 0u);
    EXPECT_EQ(past.first(), u'\0');
}

TEST(ParserW, NameLookupsAreRememberedOnlyForTheTokenJustRead)
{
    ParserW parser;
    StrStoreExW c(u"alpha beta");
    ErrorStoreW errors;
    StrStoreW token;
    int key = 0;
    int finds = 0;
    auto lookUp = [&](const StrStoreW &t) {
        return parser.findName(ParserW::NAMES_INTEGER, t, [&] {
            ++finds;
            return int(t.getStringLength());
        });
    };
    parser.startProgram(&key, c.getString());
    for (int run = 0; run < 3; ++run) {
        c.readPos = 0;
        ASSERT_TRUE(parser.getToken(token, nullptr, c, 0, errors));
        EXPECT_EQ(lookUp(token), 5);
        EXPECT_EQ(lookUp(token), 5);
    }
    EXPECT_EQ(finds, 1);

    // Another text than the token just read, another table, or a token
    // read outside the remembered text: looked up again.
    EXPECT_EQ(lookUp(StrStoreW(u"gamma!")), 6);
    EXPECT_EQ(finds, 2);
    EXPECT_EQ(parser.findName(ParserW::NAMES_STRING, token, [&] { return ++finds, 7; }), 7);
    EXPECT_EQ(finds, 3);
    StrStoreExW elsewhere(u"alpha");
    ASSERT_TRUE(parser.getToken(token, nullptr, elsewhere, 0, errors));
    EXPECT_EQ(lookUp(token), 5);
    EXPECT_EQ(finds, 4);
}
