// zelcheck on pages with style sheets, with the default configuration: what
// the end-of-document CSS pass reports, and what the configuration's hooks
// change about it.
#include "../../support/ChildProgram.h"
#include "../../support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Runs the zelcheck program on small generated pages and compares its printed report with exact
// numbers of expected text fragments. A test hands CSS to check(), which wraps it in a page, or a
// whole page to checkPage(), which writes it to the test's folder, starts the program and returns
// what it printed; count() then finds the fragments. Most tests are tables of Expected rows walked
// by one loop. The last test first builds a configuration of its own and passes it as an option.
// The tests share no state, since googletest makes a new fixture, and so a new folder_, for each
// one.
class ZelcheckCss : public testing::Test {
protected:
    void SetUp() override
    {
        // The variables are set before a test body starts the program, so its settings lookups can
        // land in the test's folder instead of the real home. The 1 overwrites values already set.
        // setenv copies the text, so the temporary paths in the next two lines may die at the end
        // of their statements.
        setenv("HOME", folder_.path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
    }
    // zelcheck's report of a page whose style element holds the CSS.
    std::string check(const std::string &css, const std::vector<std::string> &options = {})
    {
        return checkPage("<!DOCTYPE html>\n<html><head><title>t</title>\n<style>\n" + css +
                             "\n</style></head>\n<body><p>x</p></body></html>\n",
                         options);
    }
    std::string checkPage(const std::string &page, const std::vector<std::string> &options = {})
    {
        // The same name is used on each call, so a later page in a test replaces the earlier one,
        // as do the two output files.
        const auto path = folder_ / "page.html";
        writeFileText(path, page);
        // Options go before the page on the command line. The list is copied because the caller's
        // vector is const and is often the shared default argument.
        std::vector<std::string> arguments = options;
        arguments.push_back(path.string());
        const std::string out = (folder_ / "stdout").string(), err = (folder_ / "stderr").string();
        // The exit code is not kept: tests of this fixture judge the printed text, and a page with
        // reported errors is an ordinary result here.
        runProgram(ZEL_ZELCHECK, arguments, out, err);
        return readFileText(out);
    }
    static int count(const std::string &report, const std::string &part)
    {
        int n = 0;
        // The search resumes one character after the last hit, so overlapping hits count too.
        // Parts such as ": error " carry the punctuation of a report line, which keeps the bare
        // word "error" inside a message text from counting.
        for (size_t at = report.find(part); at != std::string::npos; at = report.find(part, at + 1))
            ++n;
        return n;
    }
    TempFolder folder_;
};

// One table row: the CSS to check, and report fragments with the exact number of times each must
// occur. A count of 0 demands that the fragment is absent.
struct Expected {
    const char *css;
    std::vector<std::pair<std::string, int>> counts;
};

TEST_F(ZelcheckCss, TheDefaultConfigurationJudgesDeclarationsSelectorsAndRuleSets)
{
    // Numbers are exact, so a row also catches repeated reports: ".a.a.a" has three equal classes
    // and must give warning 114 twice. Order matters in the font rows: font-weight before font
    // gives 520, font before font-weight gives 122, and font-stretch after font gives neither.
    // Parts like " 122:" leave out the word before the number, so they hold for any message type,
    // while their leading space stops a match inside a longer number.
    const Expected cases[] = {
        {"p { colr: red }", {{"error -1: \"colr\" is not a known CSS property. Did you mean \"color\"?", 1}}},
        {"p { display: flex; gap: 1rem; transition: all 1s }", {{": error ", 0}}},
        {"p { GAP: 1rem; Transition: all 1s }", {{": error ", 0}}},
        {"p { --brand: #333; color: var(--brand) }", {{": error ", 0}, {": warning ", 0}}},
        {"p { -moz-border-radius: 3px }", {{"Mozilla form", 1}, {"is CSS3", 0}}},
        {"@font-face { foo: 1 }", {{"error 382:", 1}, {"no \"font-family\"", 1}, {"no \"src\"", 1}}},
        {"@page { color: red }", {{"error 429:", 1}}},
        {"foo {}", {{"error 427:", 1}}},
        {"my-card {}", {{"error 427:", 0}}},
        {".a.a.a {}", {{"warning 114:", 2}}},
        {"a:hovr, p {}", {{"error 421:", 1}, {"warning 2010010500:", 1}}},
        // A known pseudo-class with a wrong argument is not called unknown.
        {"li:nth-child(+) {}", {{"error 421: \"nth-child(+)\" is not a valid pseudo-class.", 1}, {"known", 0}}},
        {"p { margin: 0; margin-top: 1px }", {{"warning 127:", 1}}},
        {"p { font-weight: bold; font: 12px serif }", {{"warning 520:", 1}}},
        {"p { font: 12px serif; font-weight: bold }", {{" 122:", 1}}},
        {"p { font: 12px serif; font-stretch: condensed }", {{" 122:", 0}, {" 520:", 0}}},
        {"p { color: red; color: blue }", {{"more than once in this rule set", 1}, {"only counts as a fallback", 1}}},
        {"p { color: red; *color: blue }", {{"more than once in this rule set", 0}}},
        {"html { scrollbar-face-color: red; scrollbar-track-color: red }", {{"scrollbar colour properties", 2}}},
    };
    for (const Expected &c : cases) {
        const std::string report = check(c.css);
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch; the CSS, the
        // fragment and the whole report are printed to tell which row failed.
        for (const auto &[part, n] : c.counts)
            EXPECT_EQ(count(report, part), n) << c.css << " / " << part << "\n" << report;
    }
}

// What pages of today write: no error, and no advice that the sheet already
// follows.
TEST_F(ZelcheckCss, CurrentCssAsPagesWriteItIsNotReported)
{
    // The @font-face row counts two overlapping phrases: "format() hint" must occur once, but
    // "give a format() hint" not at all. Together they say that the one remark about the hint is
    // not the advice to add it, because the sheet already has one.
    const Expected cases[] = {
        {".btn { appearance: none; -webkit-appearance: none; opacity: 50% } .btn:disabled { opacity: .5 }",
         {{": error ", 0}}},
        {".t { background: linear-gradient(red, blue); background-clip: text; -webkit-background-clip: text }",
         {{": error ", 0}}},
        {"ul.dash { list-style-type: \"-\" } ul.f { list-style: \"*\" inside } details ul { list-style-type: disclosure-closed }",
         {{": error ", 0}}},
        {"@font-face { font-family: Inter; src: url(inter.woff2) format(\"woff2\"); font-display: swap }",
         {{": error ", 0}, {"give a format() hint", 0}, {"format() hint", 1}}},
    };
    for (const Expected &c : cases) {
        const std::string report = check(c.css);
        for (const auto &[part, n] : c.counts)
            EXPECT_EQ(count(report, part), n) << c.css << " / " << part << "\n" << report;
    }
}

// A style attribute's declarations are judged like a style element's, at
// their place in the tag.
TEST_F(ZelcheckCss, StyleAttributesReachTheChecker)
{
    const std::string report = checkPage("<!DOCTYPE html>\n<html><head><title>t</title></head>\n"
                                         "<body><p style=\"colr: red\">x</p>\n<p style=\"color: red\">y</p></body></html>\n");
    EXPECT_EQ(count(report, "3:17: error -1: \"colr\" is not a known CSS property. Did you mean \"color\"?"), 1)
        << report;
    // The total of one shows that the second paragraph's valid declaration adds no error.
    EXPECT_EQ(count(report, ": error "), 1) << report;
}

// Values in style attributes, each report at its place in the tag: the page
// is "<body><p style=\"", so the declaration starts in column 17 of line 3.
TEST_F(ZelcheckCss, ValuesInStyleAttributesAreJudged)
{
    // Columns count on from 17: "margin: " takes eight characters, so its first value is at 25,
    // and the fifth value of the first row is at 25 + 4 * 4 = 41. The ": error " entry gives the
    // total, so errors beyond the named ones fail the row. A row's CSS must not contain a double
    // quote, since that would end the style attribute it is placed in.
    const Expected cases[] = {
        {"margin: 1px 2px 3px 4px 5px", {{"3:25: error 398:", 1}, {"3:41: error 390:", 1}, {": error ", 2}}},
        {"margin: 1px inherit", {{"3:25: error 398:", 1}, {"3:29: error 388:", 1}, {": error ", 2}}},
        {"padding: -1px", {{"3:26: error 465:", 1}, {": error ", 1}}},
        {"font: bold Arial", {{"error 411:", 1}, {"error 412:", 1}, {"error 410:", 1}, {": error ", 3}}},
        {"font: 12px/1.5 Arial, serif", {{": error ", 0}, {": warning ", 0}}},
        {"font-family: Arial, Arial, serif", {{"3:37: warning 120:", 1}, {": error ", 0}}},
        {"font-family: Arial,,serif", {{"error 433:", 1}, {"error 409:", 1}, {": error ", 2}}},
        {"text-shadow: 1px red", {{"3:30: error 414:", 1}, {"3:30: error 413:", 1}, {": error ", 2}}},
        {"cursor: url(a.cur)", {{"error 442:", 1}, {"error 443:", 1}, {": error ", 2}}},
        {"border: solid solid", {{"3:25: error 2009123000:", 1}, {"3:31: error -1: \"solid\" gives a part", 1}}},
        {"background: red, url(a)", {{"3:32: error -1:", 1}, {": error ", 1}}},
        {"outline: red auto", {{"3:30: message -1: The outline style \"auto\" is CSS3.", 1}, {": error ", 0}}},
        {"border-radius: 10px /", {{"3:32: error 2009123000:", 1}, {": error ", 1}}},
        {"columns: 10em 3", {{": error ", 0}}},
        {"columns: 10em x", {{"error 390: Unexpected text \"x\"", 1}}},
        {"nav-up: #foo current", {{": error ", 0}}},
        {"nav-up: foo", {{"error 502:", 1}}},
        {"background-position: right 10px bottom 5px", {{"CSS3 form with offsets", 1}, {": error ", 0}}},
        {"background-position: left left", {{": error ", 2}}},
        {"background: url(a.png) center / cover no-repeat", {{": error ", 0}, {": warning ", 0}}},
        {"width: calc(100% - 2rem)", {{": error ", 0}, {": warning ", 0}}},
        {"margin: 0 var(--gap)", {{": error ", 0}, {": warning ", 0}}},
        {"color: initial; background: #fff", {{": error ", 0}, {": warning ", 0}}},
        {"display: flex", {{": error ", 0}, {": warning ", 0}}},
        {"display: -webkit-flex", {{": error ", 0}, {": warning ", 0}}},
        // A function or bracket the value leaves open, at any depth.
        {"width:calc(", {{"3:23: error 352: The function \"calc(\" has no closing \")\".", 1}, {": error ", 1}}},
        {"width: calc(1px + (2px", {{"error 352: The function \"calc(\"", 1}, {": error ", 1}}},
        {"--x: foo(", {{"error 352: The function \"foo(\"", 1}}},
        {"-webkit-mask: [a", {{"The \"[\" opened here is not closed", 1}}},
        {"width: calc(1px + 2px)", {{": error ", 0}}},
    };
    for (const Expected &c : cases) {
        // The tag must stay on the third line with exactly this text before the value, because the
        // expected positions in the table depend on it.
        const std::string report = checkPage("<!DOCTYPE html>\n<html><head><title>t</title></head>\n<body><p style=\"" +
                                             std::string(c.css) + "\">x</p></body></html>\n");
        for (const auto &[part, n] : c.counts)
            EXPECT_EQ(count(report, part), n) << c.css << " / " << part << "\n" << report;
    }
}

#if defined(ZEL_CFGC) && defined(ZEL_CONFIG_SOURCES)

// The default configuration with another unknown-property hook.
TEST_F(ZelcheckCss, AConfigurationsHookSuppressesDemotesOrFailsAndTheMessageStillComes)
{
    // The configuration sources are copied so that the edit below leaves the originals untouched.
    // The test is compiled only when the build names both the configuration compiler and the
    // source folder.
    const std::filesystem::path sources = folder_ / "sources";
    std::filesystem::copy(ZEL_CONFIG_SOURCES, sources);
    std::string functions = readFileText(sources / "functions.zcl");
    // Cuts the text from the hook's definition to the end of the file, so functions placed after
    // it would be lost as well. If the definition is not found, find gives npos and resize throws,
    // which fails the test.
    functions.resize(functions.find("function onUnknownCSSPropertyMessage()"));
    // Each branch tries one outcome: "quiet" clears the message flags, "soft" changes the message
    // type to 8, expected below as a warning, and "broken" reads a variable that this function
    // never sets, to make the hook itself fail.
    writeFileText(sources / "functions.zcl",
                  functions + "function onUnknownCSSPropertyMessage()\n{\n"
                              "  if (matchNoCase($oucpm_property, 'quiet')) { #oucpm_msgflags = 0; }\n"
                              "  if (matchNoCase($oucpm_property, 'soft')) { #oucpm_msgtype = 8; }\n"
                              "  if (matchNoCase($oucpm_property, 'broken')) { #x = #neverset; }\n}\n");
    std::vector<std::string> arguments;
    for (const auto &entry : std::filesystem::directory_iterator(sources))
        if (entry.path().extension() == ".zcfg")
            arguments.push_back(entry.path().string());
    // A directory iterator gives entries in no specified order; sorting gives the compiler the
    // same order on each run. The output option is appended afterwards so that it stays together
    // with its file name.
    std::sort(arguments.begin(), arguments.end());
    const std::string configuration = (folder_ / "hook.cfg").string();
    arguments.insert(arguments.end(), {"-o", configuration});
    // ASSERT stops here, since without a compiled configuration the checks below would have
    // nothing to judge.
    ASSERT_EQ(runProgram(ZEL_CFGC, arguments, (folder_ / "cfgc.out").string(), (folder_ / "cfgc.err").string()), 0)
        << readFileText(folder_ / "cfgc.err");

    const std::string report = check("p { quiet: 1; soft: 1; broken: 1 }", {"--config", configuration});
    // The name is searched with its quotes, the way the message prints it.
    EXPECT_EQ(count(report, "\"quiet\""), 0) << report;
    EXPECT_EQ(count(report, "4:15: warning -1: \"soft\" is not a known CSS property"), 1) << report;
    // Both positions are kept to compare their order: the failure of the hook must be printed
    // before the message it was called for. That message must still be an error, as the failed
    // hook changed nothing about it.
    const size_t failure = report.find("error 460:");
    const size_t broken = report.find("4:24: error -1: \"broken\" is not a known CSS property");
    ASSERT_NE(failure, std::string::npos) << report;
    // The search starts at the failure, so the hook's name must appear in or after that report.
    // The ASSERT before it guarantees a valid start.
    EXPECT_NE(report.find("onUnknownCSSPropertyMessage", failure), std::string::npos);
    ASSERT_NE(broken, std::string::npos) << report;
    EXPECT_LT(failure, broken);
}

#endif

} // namespace
