/*
 * Runs short interpreter programs through runProgramTrial and compares the text report that comes
 * back. The report helper passes on the program, with an optional text of function definitions,
 * and converts the result to UTF-8. The expected reports hold one name=value line per variable,
 * sorted by name without regard to case, and end with the error line when the run failed.
 */
#include "engine/interpreter/ProgramTrial.h"

#include "platform/Utf.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <string>

namespace {

// status is written only when a pointer is passed. The tests preset it to -1, so a 0 or 1 found
// afterwards must come from the run.
std::string report(const std::u16string &program, const std::u16string *functions = nullptr, int *status = nullptr)
{
    ProgramTrialResult r = runProgramTrial(program, functions);
    if (status)
        *status = r.status;
    return utf16ToUtf8(r.report);
}

TEST(ProgramTrial, PrintsTheVariablesARunLeft)
{
    int status = -1;
    // Arithmetic groups from the right with no precedence: 10 - (4 - 3) gives 9 and 2 * (3 + 1)
    // gives 8. The loop stops when i reaches 3, after raising the never assigned n three times.
    EXPECT_EQ(report(u"for (#i = 0; #i < 3; #i++) { #n++; } #r = 10 - 4 - 3; #p = 2 * 3 + 1; $s = \"a\" + \"b\" + \"c\";",
                     nullptr, &status),
              "i=3\nn=3\np=8\nr=9\ns=abc\n");
    EXPECT_EQ(status, 0);
    // A list built by appending prints as one even while it holds one value.
    EXPECT_EQ(report(u"$B = 'x'; #a[1] = 5; $a[0] = 'z'; #TRUE = 2; addValue('C', 'c');"),
              "a[0]=z\na[1]=5\nB=x\nC[0]=c\nTRUE=2\n");
}

TEST(ProgramTrial, EndsWithTheRecordedError)
{
    int status = -1;
    EXPECT_EQ(report(u"#q = 7 / 0;", nullptr, &status), "error 100121802: division by 0 (zero)\n");
    EXPECT_EQ(status, 1);
    // Variables assigned before the failure still print, ahead of the error. The division above
    // shows no q because its assignment never completed.
    EXPECT_EQ(report(u"#a = 1; @g();"), "a=1\nerror 99121301: call to undefined function 'g'\n");
    // rfind from position 0 is a prefix test, so the rest of the exception text is left open.
    EXPECT_EQ(report(u"$('') = 1;", nullptr, &status).rfind("exception: *** An exception occurred", 0), 0u);
    EXPECT_EQ(status, 1);
}

TEST(ProgramTrial, EndlessLoopsStopAtARunBound)
{
    int status = -1;
    std::string text = report(u"while (1) { #x++; }", nullptr, &status);
    EXPECT_EQ(status, 1);
    // Which bound the loop meets first, its statements or its run time,
    // depends on the machine's speed; each bound is tested on its own with
    // a clock of the test's.
    const bool statements = text.find("\nerror 2026122601: ") != std::string::npos;
    const bool time = text.find("\nerror 2026122607: ") != std::string::npos;
    EXPECT_TRUE(statements || time) << text;
}

TEST(ProgramTrial, FunctionsComeFromTheFunctionsText)
{
    // Start is reached as @start, so function names ignore case, and twice changes the same n: 3 *
    // 2 = 6.
    std::u16string functions = u"function twice() { #n = #n * 2; }\nfunction Start() { #n = 3; @twice(); }\n";
    EXPECT_EQ(report(u"@start();", &functions), "n=6\n");
}

}

TEST(ProgramTrial, NumberedValuesAndSystemBuiltInsAnswerAsWithoutAnEngine)
{
    EXPECT_EQ(report(u"#a = getValueInt(38); #b = getValueInt(1); $s = getValueString(45);"
                     u"#w = writeFile('programtrial-unwritten.txt', 'y');"),
              "a=1\nb=-1\ns=(getValueString(45) not available)\nw=1\n");
    // writeFile answers success and writes nothing.
    EXPECT_FALSE(std::filesystem::exists("programtrial-unwritten.txt"));
    // The error line is the whole expected report, so a failed call must leave no x or r behind.
    const std::pair<const char16_t *, const char *> failures[] = {
        {u"#x = getValueInt(21);",
         "error 98093002: cannot do this or use this function in this program type: getValueInt(21)\n"},
        {u"#r = random(-1);", "error 2005081901: argument must be non-negative for random()\n"},
        {u"setPriority(4);", "error 98122401: invalid priority for setPriority()\n"},
        {u"setFlag(99, 1, 1);", "error 99090901: bad flagset for setFlag()\n"},
    };
    for (const auto &f : failures)
        EXPECT_EQ(report(f.first), f.second);
}

TEST(ProgramTrial, StringChecksLeaveTheirFindingsInSymbols)
{
    // A finding does not always mean failure: 'a, b, ,a, A' has one empty word and three a's,
    // counted without regard to case, and still returns 1.
    const std::pair<const char16_t *, const char *> cases[] = {
        {u"#r = checkStringEx(0, 3, 'deu');", "r=1\n"},
        {u"#r = checkString(4, 'www.example.co.uk');", "checkstring4domain=uk\nr=1\n"},
        {u"#r = checkString(1536, 'mailto:a@b.com,c@d.org?x=1');", "r=1\n"},
        {u"#r = checkStringEx(0, 29, ' stylesheet  alternate ');", "r=1\n"},
        {u"#r = checkStringEx(0, 29, 'nofollow foo bar baz');",
         "checkstringex29badlist=\"foo\", \"bar\", and \"baz\"\ncheckstringex29badlistnum=3\nr=0\n"},
        {u"#r = checkStringEx(0, 5, '!----');", "r=0\n"},
        {u"#r = checkStringEx(0, 8, 'a, b, ,a, A');", "numemptywords=1\nr=1\nrepeatedlist=\"a\" (3x)\n"},
        {u"#r = checkVersion(10.0212);", "r=0\n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(report(c.first), c.second) << utf16ToUtf8(c.first);
}
