/*
 * Runs small programs through the interpreter and compares the variables they leave, or the errors
 * and exceptions that stop them. Control flow is checked by its traces: a branch or loop body
 * shows up only through the variables it set. Exceptions are checked by the chain of messages they
 * collect on the way out, where outer sites come first. The last test runs each program twice
 * under one key, because the second run can use remembered tokens and must still report the same
 * chain.
 */
#include "InterpreterTestSupport.h"

#include "platform/Exception.h"

#include <gtest/gtest.h>

namespace {

struct ProgramCase {
    const char16_t *program;
    const char *expected; // the variables a to e that are defined, as "a=1 c=3"
};

// Gives the defined variables in one fixed order, with i and n last, so the result doesn't depend
// on the order in which a program set them. Undefined names are left out, which is how a skipped
// branch becomes visible: "b=2" says that #a was never assigned.
std::string variablesAtoE(Interp &in)
{
    std::string out;
    for (const char16_t *name : {u"a", u"b", u"c", u"d", u"e", u"i", u"n"}) {
        if (!in.defined(name))
            continue;
        if (!out.empty())
            out += " ";
        out += u8(name) + "=" + in.strVar(name);
    }
    return out;
}

TEST(InterpreterStatements, ControlFlowRunsWhatItShould)
{
    // The table also fixes what the syntax lets pass: semicolons between assignments and
    // parentheses after if can be missing, keywords ignore case, and stray closing braces are
    // skipped. For the nested loops, 2 outer passes times 3 inner ones give n=6, and #a ends at 3
    // because the test fails at that value.
    const ProgramCase cases[] = {
        {u"#a = 1 #b = 2", "a=1 b=2"},
        {u"if (0) #a = 1; else #b = 2;", "b=2"},
        {u"if (1) #a = 1; else #b = 2;", "a=1"},
        {u"if (1) { #a = 1; } else { #b = 2; } #c = 3;", "a=1 c=3"},
        {u"if (1) #a = 1; ELSE #b = 2;", "a=1"},
        {u"if (0) #a = 1;\n  Else { #b = 2; }", "b=2"},
        {u"if 1 #a = 1; #c = 3;", "a=1 c=3"},
        {u"if (0) #a = 1; #e = 5;", "e=5"},
        // A skipped inner if ends at its first ";": the else goes to the outer if.
        {u"if (0) if (1) #a = 1; else #b = 2;", "b=2"},
        {u"if (0) { if (1) #a = 1; else #b = 2; } else #c = 3;", "c=3"},
        {u"#n = 0; while (0) { #n = 5; } #a = 1;", "a=1 n=0"},
        {u"#i = 0; while (#i < 5) #i++;", "i=5"},
        {u"#i = 0; do { #i++; } while (#i < 3); #d = 1;", "d=1 i=3"},
        {u"for (#i = 0; #i < 3; #i++) #n++;", "i=3 n=3"},
        {u"#i = 0; for (; #i < 3;) #i++;", "i=3"},
        {u"for (#i = 0; #i < 0; #i++) { #n = 9; } #e = 1;", "e=1 i=0"},
        {u"for (#i = 0; #i < 2; #i++) { for (#a = 0; #a < 3; #a++) { #n++; } }", "a=3 i=2 n=6"},
        {u"#i = 0; WHILE (#i < 2) #i++; If (1) #a = 1; FOR (;#i < 4;) { #i++; } Do #b = 1; While (0)", "a=1 b=1 i=4"},
        {u"} #a = 1; } #b = 2;", "a=1 b=2"},
        {u"", ""},
        {u";;; { } #a = 1;;", "a=1"},
    };
    for (const ProgramCase &p : cases) {
        Interp in;
        EXPECT_TRUE(in.run(p.program)) << u8(p.program) << ": " << in.errorText();
        EXPECT_EQ(variablesAtoE(in), p.expected) << u8(p.program);
    }
}

TEST(InterpreterStatements, StatementErrorsStopTheProgram)
{
    // The programs end in #b = 1 where something could still run after the error. A quoted '{' is
    // a string and opens no block, so it is looked up as a name. The location in the for message
    // counts from 0: in "for #i" the # stands at 4.
    expectProgramErrors({
        {u"{ #a = 1;", 98081408, "can't find end brace for statement block"},
        {u"do { #a = 1; } until (1);", 98081701, "found token 'until' where while expected in do/while loop"},
        {u"checkString(1); #b = 1;", 98081301,
         "unknown function, procedure, or structure name \"checkString\" (...checkString(1); #b = 1;...)"},
        {u"'{' #b = 1;", 98081301, "unknown function, procedure, or structure name \"{\" (...'{' #b = 1;...)"},
        {u"for #i = 0; #i < 3; #i++) #b = 1;", 98012902,
         "misplaced or missing opening parenthesis where token '#' found for for loop at location 4 (...for #i = "
         "0; #i < 3; #i++) #b = 1;...)"},
        {u"for (#i = 0; #i < 3 #i++) #b = 1;", 98081401, nullptr},
        // A word after an if that only begins like its else is the next statement.
        {u"if (0) #a = 1; elsewise #b = 1;", 98081301,
         "unknown function, procedure, or structure name \"elsewise\" (...(0) #a = 1; elsewise #b = 1;...)"},
    });
}

TEST(InterpreterStatements, ExceptionsCarryEverySiteAndTheStatementToken)
{
    Interp in;
    try {
        // An empty variable name raises the exception from inside the second statement, so the
        // token reported must be "$" and not the "#" of the first.
        in.run(u"#a = 1; $('') = 'x';");
        FAIL() << "no exception";
    } catch (const Exception &e) {
        std::string text = u8(e.message().c_str());
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The outer sites have to stand in this exact order.
        EXPECT_EQ(text.rfind("*** An exception occurred (2011041178). Exception: *** An exception occurred "
                             "(2011041179). Exception: *** An exception occurred (2011041297) in "
                             "InterpreterW::processProgramFunction(). Token is \"$\". Exception: *** An exception "
                             "occurred (2011041236). ",
                             0),
                  0u)
            << text;
        EXPECT_NE(text.find("name is NULL or empty"), std::string::npos) << text;
    }
}

}

namespace {

// Integer expressions read their terms and operators where they stand; an
// exception leaving through them still names each one, in a run read afresh
// and in one answered from the remembered tokens.
TEST(InterpreterStatements, ExceptionsNameTheTermAndOperatorTokensOfIntegerExpressions)
{
    const struct {
        const char16_t *program;
        const char *tokens; // the tokens the sites name, outermost first
    } cases[] = {
        {u"#a = 1 + strlen($('') = 'x');", "# + strlen"},
        {u"#a = (strlen($('') = 'x'));", "# ( strlen"},
        {u"if (2 * strlen($('') = 'x')) #a = 1;", "if ( * strlen"},
    };
    for (const auto &p : cases) {
        InterpreterW interpreter;
        interpreter.defineConstants(1);
        StrStoreExW program(p.program);
        // The address of key identifies the program to the interpreter. Both runs share it and the
        // interpreter, so the second can be answered from remembered tokens.
        int key = 0;
        for (int run = 0; run < 2; ++run) {
            ErrorStoreW errors;
            std::string named;
            try {
                interpreter.executeProgram(program, errors, &key, PROGRAM_TAG_NAME);
                // This records a failure without leaving the test, so the comparison below still
                // runs, with an empty list.
                ADD_FAILURE() << u8(p.program) << ": no exception";
            } catch (const Exception &e) {
                const std::string text = u8(e.message().c_str());
                const std::string marker = "Token is \"";
                // Moves past each marker and takes the text up to the next quote. For the first
                // program this collects "#", "+" and "strlen"; the 1 is missing because that term
                // was finished before the exception.
                for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
                    at += marker.size();
                    named += (named.empty() ? "" : " ") + text.substr(at, text.find('"', at) - at);
                }
            }
            EXPECT_EQ(named, p.tokens) << u8(p.program) << " run " << run;
        }
    }
}

}
