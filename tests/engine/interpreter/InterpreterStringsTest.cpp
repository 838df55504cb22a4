/*
 * Runs short script programs through the interpreter and compares the answers of its string
 * built-ins with fixed expectations: matching, comparing, array lookup, conversion and number
 * formatting. The two tables hold one expression per row, and each row gets a new interpreter, so
 * variables and errors cannot carry over to the next. The addValue test keeps one interpreter
 * through several runs instead, because attaching an engine in between changes what is stored.
 */
#include "InterpreterTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(InterpreterStrings, MatchingAndComparisons)
{
    // The match and beginsWith calls answer the place of the first fitting candidate, counted from
    // 1, and 0 for none: matchNumber(5, 1, 5, 9) gives 2. isValueInArray answers an index counted
    // from 0, so its miss is -1. It ignores case unless the third argument is 1: 'a' finds the
    // stored 'A' at 0, but with the 1 it gives -1.
    const IntegerCase cases[] = {
        // The third candidate is never read: it would be an undefined variable.
        {u"matchNoCase('B', 'a', 'b', #undefined)", 2},
        {u"matchNoCase('ab', 'a', 'abc')", 0},
        {u"matchCase('B', 'b')", 0},
        {u"MATCHCASE('b', 'a', 'b')", 2},
        {u"matchNumber(5, 1, 5, 9)", 2},
        {u"matchNumber(5)", 0},
        {u"beginsWithCase('abc', '')", 1},
        {u"beginsWithCase('abc', 'abcd')", 0},
        {u"beginsWithCase('ABC', 'ab')", 0},
        {u"beginsWithNoCase('ABC', 'x', 'ab')", 2},
        {u"strcmp('a', 'b')", -1},
        {u"strcmp('b', 'a')", 1},
        {u"strcmp('a', 'a')", 0},
        {u"stricmp('A', 'a')", 0},
        {u"strncmp('abc', 'abd', 2)", 0},
        {u"strnicmp('ABc', 'abD', 3)", -1},
        {u"strncmp('abc', 'abd', -1)", -1},
        {u"strlen('')", 0},
        {u"strlen('ab' + 'c')", 3},
        {u"getStringStartIndex('Hello', 'LL')", 2},
        {u"getStringStartIndex('Hello', '')", -1},
        {u"hasNoValue('missing')", 1},
        {u"hasValue('zero')", 0},
        {u"hasNoValue('empty')", 1},
        {u"hasValue('textzero')", 1},
        {u"isValueInArray('missing', 'x')", -1},
        {u"isValueInArray('list', 'b')", 1},
        {u"isValueInArray('list', 'a')", 0},
        {u"isValueInArray('list', 'a', 1)", -1},
        {u"isValueInArray('list', '3')", 2},
    };
    for (const IntegerCase &c : cases) {
        Interp in;
        // hasValue and hasNoValue take a variable's name, not its value. The number 0 counts as no
        // value while the text '0' counts as one, hence both variables.
        ASSERT_TRUE(in.run(u"#zero = 0; $empty = ''; $textzero = '0'; addValue('list', 'A'); addValue('list', 'b'); "
                           u"#list[2] = 3;"));
        EXPECT_EQ(in.integer(c.text), c.value) << u8(c.text);
        // 0 is a proper answer for many rows, so the error number has to show that the call did
        // not simply fail.
        EXPECT_EQ(in.errorNumber(), 0) << u8(c.text) << ": " << in.errorText();
    }
}

TEST(InterpreterStrings, AddValueAppendsUnlessTheFlagsSkipTheValue)
{
    // addValue answers the index it stored at, or -1 when the flag made it skip. Flag 1 skips the
    // empty text, so x, y, !PHP! and z land at 0, 1, 2 and 3.
    Interp in;
    ASSERT_TRUE(in.run(u"#a = addValue('v', 'x'); #b = addValue('v', 'y', 0); #c = addValue('v', '', 1); "
                       u"#d = addValue('v', '!PHP!', 2); addValue('v', 'z')"))
        << in.errorText();
    EXPECT_EQ(in.intVar(u"a"), 0);
    EXPECT_EQ(in.intVar(u"b"), 1);
    EXPECT_EQ(in.intVar(u"c"), -1);
    EXPECT_EQ(in.intVar(u"d"), 2);
    EXPECT_EQ(in.strVar(u"v", 3), "z");

    FakeEngine engine;
    in.interpreter.resetForDocument(&engine);
    // With an engine attached, flag 2 skips '!PHP!', which was stored without one. '!ASP!' then
    // gets index 0, which shows that the skipped value took no slot.
    ASSERT_TRUE(in.run(u"#d = addValue('w', '!PHP!', 2); #e = addValue('w', '!ASP!', 2);"));
    EXPECT_EQ(in.intVar(u"d"), -1);
    EXPECT_EQ(in.intVar(u"e"), 0);

    EXPECT_EQ(in.interpreter.isValueInArrayRP(in.errors, nullptr, u"x", 0), -1);
    EXPECT_EQ(in.errorText(), "isValueInArrayRP() arrayname or value is null");
}

TEST(InterpreterStrings, StringBuiltins)
{
    // toStringF accepts a format with one floating-point conversion and hands back others, such as
    // '%d' or '%f %f', unchanged. convertString flags add up: 65537 + 8 is 65536 + 8 + 1, so '
    // &amp;  b ' is trimmed, its blanks are collapsed and its entity is decoded, giving "& b".
    const StringCase cases[] = {
        {u"toLower('AbC')", "abc"},
        {u"toUpper('AbC')", "ABC"},
        {u"toString(-12)", "-12"},
        {u"toStringF(1.5)", "1.50"},
        {u"toStringF(3.14159, '%.3f')", "3.142"},
        {u"toStringF(2, '%08.2f')", "00002.00"},
        {u"toStringF(-2, '%08.1f')", "-00002.0"},
        {u"toStringF(2, 'x=%-6.1f|')", "x=2.0   |"},
        {u"toStringF(1.5, '%+.1f')", "+1.5"},
        {u"toStringF(1, '100%% %.0e')", "100% 1e+00"},
        {u"toStringF(2, '%#.0f')", "2."},
        {u"toStringF(1, '%#g')", "1.00000"},
        {u"toStringF(2.5, '%#.3G')", "2.50"},
        {u"toStringF(0.0001, '%#.2g')", "0.00010"},
        {u"toStringF(1234567, '%#g')", "1.23457e+06"},
        {u"toStringF(100000, '%#g')", "100000."},
        {u"toStringF(1, '%d')", "%d"},
        {u"toStringF(1, '%f %f')", "%f %f"},
        {u"toStringF(1, '%s%n')", "%s%n"},
        {u"pluralize('file', 1)", "file"},
        {u"pluralize('file', 2)", "files"},
        {u"pluralize('entr', 2, 1)", "entries"},
        {u"pluralize('entr', 1, 1)", "entry"},
        {u"pluralize('x', 2, 5)", "x"},
        {u"getMidString('abcdef', -3, 2)", "ab"},
        {u"getMidString('abcdef', 2, -1)", "cdef"},
        {u"getMidString('abc', 5, 1)", ""},
        {u"convertString(4, 'text/html; Charset=UTF-8')", "UTF-8"},
        {u"convertString(4, 'text/html')", ""},
        {u"convertString(16, 'a b\tc')", "ab\tc"},
        {u"convertString(8, 'a  \t b')", "a b"},
        {u"convertString(65536, '  x  ')", "x"},
        {u"convertString(1, '&amp;&lt;&#65;')", "&<A"},
        {u"convertString(32, 'a%20b+c')", "a b c"},
        {u"convertString(2, \"linkpage('x.html')\")", "x.html"},
        {u"convertString(2, 'other')", ""},
        {u"convertString(65537 + 8, '  &amp;  b ')", "& b"},
        {u"convertStringEx(1, 'ab1\u00e9-')", "ab\u00e9"},
        {u"convertStringEx(2, 'a-1')", "a1"},
        {u"convertStringEx(3, 'http://h/a/b.html?x=1')", "html"},
        {u"convertStringEx(9, ' x ')", " x "},
    };
    for (const StringCase &c : cases) {
        Interp in;
        EXPECT_EQ(in.string(c.text), c.value) << u8(c.text);
        EXPECT_EQ(in.errorNumber(), 0) << u8(c.text) << ": " << in.errorText();
    }
}

TEST(InterpreterStrings, AFormatCannotAskForMoreThanTheAnswerHolds)
{
    // The huge width is cut to an answer of 1024 characters. The padding stands on the left, so
    // the last seven characters must still be the number.
    Interp in;
    std::string text = in.string(u"toStringF(1, '%999999999.5f')");
    EXPECT_EQ(in.errorNumber(), 0);
    EXPECT_EQ(text.size(), 1024u);
    EXPECT_EQ(text.substr(text.size() - 7), "1.00000");
}

}
