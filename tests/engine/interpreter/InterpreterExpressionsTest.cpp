/*
 * Evaluates integer, string, floating-point and location expressions of the interpreter's language
 * and compares values and error numbers. Most tests hand the text of an expression straight to one
 * of the evaluators; others run a short program and read the variables it set. Table tests usually
 * take a new interpreter for each row, so an error or variable from one row cannot reach the next.
 * The tests of engine names and locations attach a fake engine with resetForDocument before they
 * read document values.
 */
#include "InterpreterTestSupport.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(InterpreterExpressions, IntegerOperatorsShareOnePrecedenceAndGroupToTheRight)
{
    // Operators have no ranking, and everything to the right is worked out first: 10 - 4 - 3 is 10
    // - (4 - 3) = 9, 2 * 3 + 1 is 2 * 4 = 8, and 3 < 5 && 0 is 3 < 0 = 0. A minus sign set apart
    // takes the whole rest, so "- 5 + 1" is -6. Sums and products wrap around at 32 bits, while a
    // literal that is too large stops at INT_MAX. Engine names such as numAttributes have fallback
    // values when no engine is attached.
    const IntegerCase cases[] = {
        {u"10 - 4 - 3", 9},
        {u"2 * 3 + 1", 8},
        {u"1 + 2 * 3", 7},
        {u"(2 * 3) + 1", 7},
        {u"3 < 5 && 0", 0},
        {u"(3 < 5) && 1", 1},
        {u"!0", 1},
        {u"!3 == 3", 0},
        {u"!(3 == 4)", 1},
        {u"-5", -5},
        {u"- 5", -5},
        {u"- 5 + 1", -6},
        {u"7 / 2", 3},
        {u"-7 / 2", -3},
        {u"1.5", 1},
        {u"5 & 3", 1},
        {u"5 | 2", 7},
        {u"2 <> 3", 1},
        {u"2 != 2", 0},
        {u"4 >= 4", 1},
        {u"4 <= 3", 0},
        {u"4 > 3", 1},
        {u"0 || 2", 1},
        {u"2 == 2", 1},
        {u"TRUE", 1},
        {u"true", 1},
        {u"True", 1},
        {u"t", 1},
        {u"F", 0},
        {u"false", 0},
        {u"RETURN_NOTUSED", 4},
        {u"Return_NotUsed", 4},
        {u"RETURN_FIRSTATTINDEX", 8},
        {u"MSG_ERROR", 16},
        {u"numAttributes", -1},
        {u"DocTypeFlags", 0},
        {u"isHTML5TypeDoc", 0},
        {u"isHTTPSRequested", 0},
        {u"CurrentAttIndex", 0},
        {u"CurrentAttHasEqual", 0},
        {u"isWCAG20AAEnabled", 0},
        {u"2147483647 + 1", INT_MIN},
        {u"-2147483648 / -1", INT_MIN},
        {u"65536 * 65536", 0},
        {u"99999999999", INT_MAX},
        {u"- -2147483648", INT_MIN},
    };
    for (const IntegerCase &c : cases) {
        Interp in;
        EXPECT_EQ(in.integer(c.text), c.value) << u8(c.text);
        EXPECT_EQ(in.errorNumber(), 0) << u8(c.text) << ": " << in.errorText();
    }
}

// A null message means that only the number is checked.
struct IntegerErrorCase {
    const char16_t *text;
    int number;
    const char *message;
    int value;
};

TEST(InterpreterExpressions, IntegerErrors)
{
    // Division by zero reports the error but leaves the left operand, 7, as the value.
    // "numattributes" is undefined because engine names are case-sensitive, unlike constants such
    // as TRUE or RETURN_NOTUSED.
    const IntegerErrorCase cases[] = {
        {u"7 / 0", 100121802, "division by 0 (zero)", 7},
        {u"+5", 98081405, "bad token '+5' in integer expression", 0},
        {u"", 98081405, "bad token '' in integer expression", 0},
        {u"beginsWith('a', 'abc')", 98120701, "found function call 'beginsWith' where integer variable name expected",
         0},
        {u"numattributes", 2008061300, "undefined symbol name 'numattributes' in integer expression", 0},
        {u"(1 + 2", 98012903, nullptr, 0},
    };
    for (const IntegerErrorCase &c : cases) {
        Interp in;
        EXPECT_EQ(in.integer(c.text), c.value) << u8(c.text);
        EXPECT_EQ(in.errorNumber(), c.number) << u8(c.text);
        if (c.message) {
            EXPECT_EQ(in.errorText(), c.message);
        }
    }
}

// Bare t and f are the constants 1 and 0 even when variables of those names exist, so #a is 1 + 0
// = 1, while #b is 5 + 6 = 11. The "$" form reads the variable as well.
TEST(InterpreterExpressions, BareTAndFAreValuesWhileHashReadsTheVariables)
{
    Interp in;
    ASSERT_TRUE(in.run(u"#t = 5; #f = 6; #a = t + f; #b = #t + #f; #c = $t;"));
    EXPECT_EQ(in.intVar(u"a"), 1);
    EXPECT_EQ(in.intVar(u"b"), 11);
    EXPECT_EQ(in.intVar(u"c"), 5);
}

TEST(InterpreterExpressions, BothSidesOfAnOperatorAreAlwaysEvaluated)
{
    // The left sides already decide both results, yet both addValue calls run and store their
    // texts. Programs can therefore not use && or || to guard a call with side effects.
    Interp in;
    ASSERT_TRUE(in.run(u"#a = 0 && addValue('seen', 'right'); #b = 1 || addValue('seen', 'again');"));
    EXPECT_EQ(in.strVar(u"seen", 0), "right");
    EXPECT_EQ(in.strVar(u"seen", 1), "again");
    EXPECT_EQ(in.intVar(u"b"), 1);
}

TEST(InterpreterExpressions, AComparisonIsOneBuiltinArgument)
{
    Interp in;
    // The comparison is worked out before the call: 1 < 3 is 1, and 1 is the second of the numbers
    // 0 and 1, so the answer is 2.
    ASSERT_TRUE(in.run(u"#a = 1; #m = matchNumber(#a < 3, 0, 1);"));
    EXPECT_EQ(in.intVar(u"m"), 2);
}

TEST(InterpreterExpressions, StringExpressions)
{
    // In strings "+" joins, so 12 + 3 is "123". A backslash keeps a quote from ending the string
    // but stays in the value. Without an engine, CurrentTagName is just its own text. "++" ends
    // the expression after 'a' without an error.
    const StringCase cases[] = {
        {u"hello", "hello"},
        {u"'a' + 'b' + 'c'", "abc"},
        {u"('a' + 'b') + \"c\"", "abc"},
        {u"\"x\\\"y\\n\"", "x\\\"y\\n"},
        {u"#", "#"},
        {u"12 + 3", "123"},
        {u"CurrentTagName", "CurrentTagName"},
        {u"toUpper('ab') + 'c'", "ABc"},
        {u"'a' ++ 'b'", "a"},
    };
    for (const StringCase &c : cases) {
        Interp in;
        EXPECT_EQ(in.string(c.text), c.value) << u8(c.text);
        EXPECT_EQ(in.errorNumber(), 0) << u8(c.text);
    }
    Interp in;
    in.string(u"('a'");
    EXPECT_EQ(in.errorNumber(), 98012903);
}

struct FloatCase {
    const char16_t *text;
    double value;
    int error;
};

TEST(InterpreterExpressions, FloatingPointExpressions)
{
    // Exponents are not read: "1e-5" comes out as 1 - 5 = -4. Grouping is to the right, as for
    // integers. A bare i reads the variable, and #i / 8 is 0.5 because the integer is divided as a
    // double. Division by zero again keeps the left operand, but has an error number of its own.
    const FloatCase cases[] = {
        {u"1e-5", -4.0, 0},
        {u"1.5 * 2", 3.0, 0},
        {u"10 - 4 - 3", 9.0, 0},
        {u"(1.25)", 1.25, 0},
        {u".5 + 1", 1.5, 0},
        {u"2 < 3", 1.0, 0},
        {u"2 == 3", 0.0, 0},
        {u"#i / 8", 0.5, 0},
        {u"i", 4.0, 0},
        {u"3 / 0", 3.0, 100121801},
        {u"@", 0.0, 98090101},
    };
    for (const FloatCase &c : cases) {
        Interp in;
        ASSERT_TRUE(in.run(u"#i = 4;"));
        EXPECT_DOUBLE_EQ(in.floating(c.text), c.value) << u8(c.text);
        EXPECT_EQ(in.errorNumber(), c.error) << u8(c.text);
    }
    // Numbers of any length are read whole; one beyond the range of doubles
    // is infinite, one below it 0.
    Interp in;
    EXPECT_DOUBLE_EQ(in.floating((u"1." + std::u16string(450, u'0')).c_str()), 1.0);
    EXPECT_EQ(in.floating(std::u16string(320, u'9').c_str()), HUGE_VAL);
    EXPECT_EQ(in.floating((u"0." + std::u16string(400, u'0') + u"1").c_str()), 0.0);
    EXPECT_EQ(in.errorNumber(), 0);
}

TEST(InterpreterExpressions, EngineNamesReadTheEngine)
{
    FakeEngine engine;
    // This one value answers yes for HTML4, XHTML and HTML5 and no for XHTML 1.1, so the type
    // questions are independent and do not exclude each other.
    engine.docType = 0x40030;
    engine.httpHeaders = true;
    engine.https = true;
    engine.attributeIndex = 2;
    engine.attributeHasEqual = true;
    engine.attributes = 3;
    Interp in;
    in.interpreter.resetForDocument(&engine);
    const IntegerCase cases[] = {
        {u"DocTypeFlags", 0x40030}, {u"isHTML4TypeDoc", 1},    {u"isXHTMLTypeDoc", 1},
        {u"isXHTML11TypeDoc", 0},   {u"isHTML5TypeDoc", 1},    {u"hasHTTPHeaders", 1},
        {u"isHTTPSRequested", 1},   {u"CurrentAttIndex", 2},   {u"CurrentAttHasEqual", 1},
        {u"numAttributes", 3},      {u"isSection508Enabled", 0},
    };
    for (const IntegerCase &c : cases)
        EXPECT_EQ(in.integer(c.text), c.value) << u8(c.text);
    EXPECT_EQ(in.string(u"CurrentTagName + '/' + CurrentAttName + '=' + CurrentAttValue"), "p/class=note");
    // With index -1 there is no current attribute. CurrentAttHasEqual then answers 0 although the
    // engine's flag is still true, and CurrentAttValue falls back to its own name as text.
    engine.attributeIndex = -1;
    EXPECT_EQ(in.integer(u"CurrentAttHasEqual"), 0);
    EXPECT_EQ(in.string(u"CurrentAttValue"), "CurrentAttValue");
}

TEST(InterpreterExpressions, LocationKindsAndTheirGate)
{
    // Kind 6 takes the line from its argument and starts at character 1; a line of 0 gives no
    // location, shown as -1. Kind 3 uses the stored content location. Kind 2 finds nothing here
    // and yields -1 without raising an error.
    Interp in;
    SpecificLocationW out;
    in.interpreter.getLocationValue(out, in.errors, 6, 12);
    EXPECT_EQ(out.line, 12);
    EXPECT_EQ(out.charLocation, 1);
    in.interpreter.getLocationValue(out, in.errors, 6, 0);
    EXPECT_EQ(out.line, -1);
    in.interpreter.getContentLocation().line = 4;
    in.interpreter.getLocationValue(out, in.errors, 3, 0);
    EXPECT_EQ(out.line, 4);
    in.interpreter.getLocationValue(out, in.errors, 2, 1);
    EXPECT_EQ(out.line, -1);
    EXPECT_FALSE(in.errors.hasError());

    // The empty program only sets the program type. Kind 1 needs a current attribute, so it is
    // refused at the start of a document and allowed in the attribute program below.
    ASSERT_TRUE(in.run(u"", PROGRAM_DOCUMENT_START));
    in.interpreter.getLocationValue(out, in.errors, 1, 0);
    EXPECT_EQ(in.errorNumber(), 98093002);
    EXPECT_EQ(in.errorText(), "cannot do this or use this function in this program type: getAtt[Value]Location()");

    FakeEngine engine;
    in.interpreter.resetForDocument(&engine);
    ASSERT_TRUE(in.run(u"", PROGRAM_ATTRIBUTE));
    in.interpreter.getLocationValue(out, in.errors, 1, 5);
    EXPECT_EQ(out.line, 1);
    EXPECT_EQ(out.charLocation, 5);
    // An unknown kind gives line -1.
    in.interpreter.getLocationValue(out, in.errors, 9, 5);
    EXPECT_EQ(out.line, -1);

    // Parentheses are peeled off first, so the error names only 'x'. The output is still written
    // after the error: its line goes from -1 to 1.
    in.cursor.setString(u"((x))");
    in.interpreter.getLocationExpression(out, in.cursor, in.errors);
    EXPECT_EQ(in.errorText(), "bad token 'x' in location expression");
    EXPECT_EQ(out.line, 1);
}

}
