/*
 * Checks how the interpreter's variables, arrays, constants and configuration functions behave
 * from a script's point of view. Most tests run a short program through an Interp and then read
 * the symbols it left behind with intVar, strVar or defined; failing programs are judged by error
 * number and, where given, by text. Symbols outlive a single run on the same Interp, so a test
 * that needs a clean table makes a new one. The later tests drive InterpreterW directly, because
 * they depend on call flags, the program type or where the functions come from.
 */
#include "InterpreterTestSupport.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(InterpreterVariables, OneNameSpaceForIntegersAndStrings)
{
    Interp in;
    // A # or $ picks the type a value is read as, not a separate variable: $b = '12x' read as #b
    // gives its leading digits, 12, and the bare b in b + 1 reads the same symbol, giving 13. A
    // string on the left of + joins instead of adding, so 'x' + $a is "x5".
    ASSERT_TRUE(in.run(u"#a = 5; $s = $a; $b = '12x'; #n = #b; $d = '7'; #c = $d; #e = b + 1; $u = 'x' + $a;"))
        << in.errorText();
    EXPECT_EQ(in.strVar(u"s"), "5");
    EXPECT_EQ(in.intVar(u"n"), 12);
    EXPECT_EQ(in.intVar(u"c"), 7);
    EXPECT_EQ(in.intVar(u"e"), 13);
    EXPECT_EQ(in.strVar(u"u"), "x5");
    // The script wrote #a, so finding the value under A shows that lookup ignores case.
    EXPECT_EQ(in.intVar(u"A"), 5);
}

TEST(InterpreterVariables, IncrementsArraysAndComputedNames)
{
    Interp in;
    // Stepping an undefined name starts from zero, hence #m-- gives -1 and $k++ reads back as "1".
    // Writing to index -1 appends after the highest index in use: with a[2] set, 8 lands in a[3].
    // A name in parentheses is computed first and then matched ignoring case, so "MY" + 'COUNT'
    // reaches mycount.
    ASSERT_TRUE(in.run(u"#n++; #n++; #m--; $k++; $t = $k; #a[2] = 7; #x = #a[2]; $s[1] = 'v'; $v = $s[1]; "
                       u"#('my' + 'count') = 3; #y = #(\"MY\" + 'COUNT'); $('str' + 'name') = 'w'; "
                       u"#a[-1] = 8; #z = #a[3];"))
        << in.errorText();
    EXPECT_EQ(in.intVar(u"n"), 2);
    EXPECT_EQ(in.intVar(u"m"), -1);
    EXPECT_EQ(in.strVar(u"t"), "1");
    EXPECT_EQ(in.intVar(u"x"), 7);
    EXPECT_EQ(in.strVar(u"v"), "v");
    EXPECT_EQ(in.intVar(u"mycount"), 3);
    EXPECT_EQ(in.intVar(u"y"), 3);
    EXPECT_EQ(in.strVar(u"strname"), "w");
    EXPECT_EQ(in.intVar(u"z"), 8);
}

TEST(InterpreterVariables, UndefinedNamesAreErrorsNumberedByPlace)
{
    // The same missing name gets a different number depending on whether it stands alone, in a
    // comparison, in a condition or in an assignment. Index -1 is an error when read, although
    // writing to it appends.
    expectProgramErrors({
        {u"#x;", 2008061300, "undefined symbol name 'x' in integer expression"},
        {u"#x == 1;", 2008061301, "undefined symbol name 'x' in integer expression"},
        {u"if (#x) #b = 1;", 2009101300, nullptr},
        {u"if #x < 1 #b = 1;", 2009101301, nullptr},
        {u"#a[2] = 7; #b = #a[3];", 2009101302, nullptr},
        {u"#b = #a[-1];", 2009101302, nullptr},
        {u"$s[1] = 'v'; $b = $s[5];", 2005032500, "undefined symbol name 's[5]' in string expression"},
        {u"$b = $nothing;", 98081704, "undefined symbol name 'nothing' in string expression"},
        {u"#('') = 3;", 2008061302, "empty variable name found (...#('') = 3;...)"},
        {u"#b = #a(1);", 98120701, "found function call 'a' where integer variable name expected"},
    });
}

TEST(InterpreterVariables, IsDefinedAndUnDefine)
{
    Interp in;
    // unDefine takes several names at once, and an unknown one such as 'missing' neither fails the
    // run nor stops 'b' after it from being removed. Constants can be removed just like variables.
    ASSERT_TRUE(in.run(u"#a = 1; #b = 2; #c = 3; #t1 = isDefined('TRUE'); #u1 = isDefined('a');"
                       u"unDefine('TRUE', 'a', 'missing', 'b'); #t2 = isDefined('true'); #u2 = isDefined('A');"))
        << in.errorText();
    EXPECT_EQ(in.intVar(u"t1"), 1);
    EXPECT_EQ(in.intVar(u"u1"), 1);
    EXPECT_EQ(in.intVar(u"t2"), 0);
    EXPECT_EQ(in.intVar(u"u2"), 0);
    EXPECT_FALSE(in.defined(u"b"));
    EXPECT_TRUE(in.defined(u"c"));
}

TEST(InterpreterVariables, ChangingAConstantDropsItAtTheNextDocument)
{
    // The value is what #true reads after the change, starting from 1: ++ gives 2, -- gives 0, and
    // the string 'x' reads as 0.
    const IntegerCase cases[] = {
        {u"#TRUE = 5;", 5},
        {u"#TRUE++;", 2},
        {u"$true--;", 0},
        {u"$TRUE = 'x';", 0},
    };
    for (const IntegerCase &c : cases) {
        // Every case needs its own interpreter, since TRUE no longer exists once defineConstants
        // has run.
        Interp in;
        ASSERT_TRUE(in.run((std::u16string(c.text) + u" #v = TRUE; #w = #true;").c_str())) << in.errorText();
        // The bare word TRUE still yields 1 after the change, while #true sees the new value.
        EXPECT_EQ(in.intVar(u"v"), 1) << u8(c.text);
        EXPECT_EQ(in.intVar(u"w"), c.value) << u8(c.text);
        // defineConstants clears the document's variables, so v goes, and a changed constant is
        // dropped rather than restored. Untouched constants such as MSG_ERROR keep their values.
        in.interpreter.defineConstants(1);
        EXPECT_FALSE(in.defined(u"TRUE")) << u8(c.text);
        EXPECT_FALSE(in.defined(u"v"));
        EXPECT_EQ(in.intVar(u"MSG_ERROR"), 16);
    }
}

// Each definition tries one trait of the function scanner: a keyword in capitals, a brace on the
// next line, CR LF endings, an indented definition, recursion, a missing parameter list and nested
// braces that must not end the body early.
const char16_t kFunctions[] = u"function f() { #n++; }\n"
                              u"FUNCTION g()\n{ @f(); @F(); }\r\n"
                              u"  function hidden() { #h = 1; }\n"
                              u"function r() { #d++; if (#d < 10) { @r(); } }\n"
                              u"function bad { #x = 1; }\n"
                              u"function loops() { #i = 0; while (#i < 3) { if (1) { #i++; } } }\n";

TEST(InterpreterVariables, ConfigurationFunctionsRunTheirBodies)
{
    Interp in;
    in.setFunctions(kFunctions);
    // g calls f twice, ignoring case, and @$name() calls it once more, so n is 3. r calls itself
    // until d reaches 10. loops resets i on entry, so running it twice still leaves 3.
    ASSERT_TRUE(in.run(u"@g(); $name = 'f'; @$name(); @r(); @loops(); @loops();")) << in.errorText();
    EXPECT_EQ(in.intVar(u"n"), 3);
    EXPECT_EQ(in.intVar(u"d"), 10);
    EXPECT_EQ(in.intVar(u"i"), 3);
    // A call made from a program gives the caller's program type back when it returns.
    EXPECT_EQ(in.interpreter.getProgramType(), unsigned(PROGRAM_DOCUMENT_START));

    // The definition of hidden is indented, and such a definition is not found.
    EXPECT_FALSE(in.run(u"@hidden();"));
    EXPECT_EQ(in.errorText(), "call to undefined function 'hidden'");
    EXPECT_FALSE(in.run(u"@bad();"));
    EXPECT_EQ(in.errorNumber(), 98012902);
    EXPECT_NE(in.errorText().find(" for function definition"), std::string::npos);
}

TEST(InterpreterVariables, CallFunctionFlags)
{
    Interp in;
    in.setFunctions(kFunctions);
    ErrorStoreW errors;
    // With the quiet flag an undefined function is reported by the return value 1 alone. Without
    // it the error store gets the number and the result is 0, so 0 does not by itself mean that
    // the function ran.
    EXPECT_EQ(in.interpreter.callFunction(errors, u"nothing", CALL_QUIET_IF_UNDEFINED), 1);
    EXPECT_FALSE(errors.hasError());
    // Without CALL_KEEP_PROGRAM_TYPE the interpreter is left in the user function type, even when
    // nothing was found to run.
    EXPECT_EQ(in.interpreter.getProgramType(), unsigned(PROGRAM_USER_FUNCTION));
    EXPECT_EQ(in.interpreter.callFunction(errors, u"nothing", CALL_KEEP_PROGRAM_TYPE), 0);
    EXPECT_EQ(errors.getNumber(), 99121301);

    // An engine's configuration is where its interpreter finds functions.
    FakeEngine engine;
    engine.setFunctions(u"function onhook() { #hooked = 1; }\n");
    InterpreterW withEngine;
    withEngine.resetForDocument(&engine);
    ErrorStoreW hookErrors;
    EXPECT_EQ(withEngine.callFunction(hookErrors, u"onHook", CALL_QUIET_IF_UNDEFINED | CALL_KEEP_PROGRAM_TYPE), 0);
    EXPECT_FALSE(hookErrors.hasError());
    int32_t hooked = 0;
    EXPECT_TRUE(withEngine.getSymbols().getSymbolValueInt(&hooked, u"hooked", 0));
}

TEST(InterpreterVariables, ConfigurationStoreFunctionsServeOnlyTheLoadProgram)
{
    FunctionIndex store(StrStoreW(u"function onConfigLoad() { #loaded = 1; }\n"));
    InterpreterW interpreter;
    interpreter.defineConstants(1);
    interpreter.setConfigurationStore(&store);
    interpreter.setFunctionsText(store.programText()->getString(), store.programText()->getStringLength());
    StrStoreExW program(u"@onConfigLoad();");
    ErrorStoreW errors;
    // The same program and error store serve both runs. Under the document start type the function
    // counts as undefined; under the load type it runs, and the error of the first run is gone
    // from the store.
    interpreter.executeProgram(program, errors, nullptr, PROGRAM_DOCUMENT_START);
    EXPECT_EQ(errors.getNumber(), 99121301);
    interpreter.executeProgram(program, errors, nullptr, PROGRAM_CONFIGURATION_LOAD);
    EXPECT_FALSE(errors.hasError());
    EXPECT_TRUE(interpreter.getSymbols().findSymbol(u"loaded", nullptr, nullptr));
}

}

// The first definition whose name matches ignoring case, whatever unit the
// names first differ in.
TEST(InterpreterVariables, FunctionsAreFoundByTheirFirstDefinitionIgnoringCase)
{
    // The numbers are the positions a search returns. aB and ab are equal ignoring case, so a
    // search for ab must give 1, not 4, although the later entry matches exactly.
    const std::vector<ProgramFunctionEntry> entries = {
        {u"aB", 1}, {u"bb", 2}, {u"AC", 3}, {u"ab", 4}, {u"abc", 5}, {u"\u00E9t\u00E9", 6},
    };
    // A mere prefix such as "a" finds nothing, the accented letters fold like the plain ones, and
    // an empty or null name gives -1.
    struct Case {
        const char16_t *name;
        int position;
    } cases[] = {
        {u"ab", 1}, {u"AB", 1}, {u"Bb", 2}, {u"ac", 3}, {u"ABC", 5}, {u"ad", -1}, {u"a", -1},
        {u"\u00C9T\u00C9", 6}, {u"", -1}, {nullptr, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(findProgramFunctionEntry(entries, c.name), c.position) << "case " << &c - cases;
}
