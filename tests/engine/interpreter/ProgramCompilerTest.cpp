// The compiled form of a program runs as reading its text runs: the same
// variables, the same error with the same text. Each program is run both
// ways in a fresh interpreter (zellang's run), its functions too.
#include "engine/interpreter/ProgramTrial.h"
#include "platform/Utf.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// f and g are well formed, while bad has an expression without a value and open a parameter list
// that is never closed. Programs that call them compare how an error inside a function comes out
// on both ways.
const std::u16string kFunctions = u"function f() { #n = #n + 1; }\n"
                                  u"function g() { if (#n) #m = 2; else { $t = 'q'; } }\n"
                                  u"function bad() { #x = ; }\n"
                                  u"function open( { }\n";

// No expected result is written down: a case fails only where the two ways differ. The third
// argument of the second trial selects reading the text. The program is printed with each
// mismatch, so a random one can be tried again by itself.
void expectSameRuns(const std::u16string &program)
{
    const ProgramTrialResult compiled = runProgramTrial(program, &kFunctions);
    const ProgramTrialResult read = runProgramTrial(program, &kFunctions, true);
    EXPECT_EQ(utf16ToUtf8(compiled.report), utf16ToUtf8(read.report)) << utf16ToUtf8(program);
    EXPECT_EQ(compiled.status, read.status) << utf16ToUtf8(program);
}

TEST(ProgramCompiler, ProgramsRunAsTheirTextReads)
{
    const char16_t *const programs[] = {
        u"#a = 10 - 4 - 3; $s = 'a' + \"b\" + toUpper('c'); #l = strlen($s);",
        u"if (1) #a = 1; else #a = 2; if (0) { #b = 1; } else if (1) #b = 2; else #b = 3;",
        u"#i = 0; while (#i < 5) { #i++; if (#i == 3) #three = #i; } do #j++; while (#j < 4);",
        u"for (#i = 0; #i < 3; #i++) { $v[#i] = 'x' + #i; } #k = #i;",
        u"#n = 0; @f(); @F(); @ f (); @'f'(); @/**/f(); @g(); @undefined();",
        u"@bad(); #after = 1;",
        u"@open(); #after = 1;",
        u"#a = (1 + (2 * 3)) / 0; #b = -#a; #c = !0 && 1 || 0;",
        u"#a = ; #b = 1;",
        u"$s = 'open",
        u"if (1) { #a = 1; ",
        u"if (0) { /* } */ #a = 1; } #b = 2;",
        u"if (0) { $s = 'a\\'b}'; } #b = 2;",
        u"isDefined(); unDefine(a, b); #c = isDefined('c');",
        u"#a[2] = 5; #b = #a[2] + #a[1]; $s[1] = 'x'; $t = $s[1] + $s[7];",
        u"#a = 1 #b = 2;",
        u"unknownStatement(1); #a = 1;",
        u"{ { { #deep = 1; } } } }",
        u"#('a' + 'b') = 3; $('c') = 'd'; #e = #('a' + 'b');",
        u"#f = 1.5 < 2; #g = strcmp('a', 'b'); #h = stricmp('A', 'a');",
        u"while (0) #never = 1; do { #once++; } while (0); for (;0;) #none = 1;",
        u"if (1) #a = 1; else",
        u"else #a = 1;",
        u"do #a = 1;",
        u"for (#i = 0; #i < 2) #a = 1;",
        u"",
        u";;;",
        u"/* only a comment */",
    };
    for (const char16_t *program : programs)
        expectSameRuns(program);
}

// Seeded programs of the language's tokens in any order: most do not parse,
// and every way a text can fail must fail alike.
TEST(ProgramCompiler, RandomTokenProgramsRunAsTheirTextReads)
{
    // Loops come as whole pieces with conditions that end them, and a bare while is not among the
    // tokens, since a loop over a random condition might never stop. The lone quote and the
    // backslash change how the rest of the text is cut.
    const char16_t *const tokens[] = {
        u"if",  u"else", u"{",   u"}",    u";",    u"#a",    u"#b",   u"$s",    u"=",     u"==",
        u"+",   u"-",    u"(",   u")",    u"1",    u"0",     u"'x'",  u"\"y\"", u",",     u"[",
        u"]",   u"++",   u"--",  u"@f()", u"@g",   u"strlen", u"toUpper", u"/* c */", u"isDefined",
        u"unDefine", u"<",  u"!",    u"&&",  u"for (#i = 0; #i < 2; #i++)",   u"while (#a < 3) #a++;",
        u"do",  u"while (0);", u"\\", u"'",  u"2.5",
    };
    // The fixed seed makes a failing program come back on the next run. The standard leaves the
    // algorithm of the distributions open, so another standard library may build other programs
    // from it.
    std::mt19937 random(39);
    // Both bounds are included, hence the size less one.
    std::uniform_int_distribution<size_t> pick(0, std::size(tokens) - 1);
    std::uniform_int_distribution<int> length(1, 16);
    for (int round = 0; round < 1500; ++round) {
        std::u16string program;
        for (int i = length(random); i > 0; --i) {
            program += tokens[pick(random)];
            // The blank keeps neighbours apart; without it "1" and "0" would become the single
            // number 10.
            program += u' ';
        }
        expectSameRuns(program);
        // Stops at the first difference, so one cause does not fill the output with up to 1500
        // programs.
        if (::testing::Test::HasFailure())
            return;
    }
}

}
