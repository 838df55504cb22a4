// zelcheck on pages whose style elements hold faulty CSS, with the default
// configuration: each structural fault at its place with its text, current
// CSS without a message, first-use notes again in each document, and
// hostile style text that still finishes.
#include "../../support/ChildProgram.h"
#include "../../support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Gives a test a temporary folder that holds its pages, the user's settings folders and the
// captured output. A test writes pages with page(), hands their paths to zelcheck() and searches
// the returned report with count(). Exit status and standard error are not looked at here, so
// these tests speak about the printed messages alone.
class ZelcheckStyleReading : public testing::Test {
protected:
    void SetUp() override
    {
        // The last argument 1 replaces a value that is already set; without it the home and
        // settings folders of whoever runs the tests would stay in force. This has to happen
        // before zelcheck() starts the program.
        setenv("HOME", folder_.path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
    }

    // A page whose style element starts on line 4.
    std::string page(const std::string &name, const std::string &css)
    {
        const auto path = folder_ / name;
        writeFileText(path, "<!DOCTYPE html>\n<html><head><title>t</title>\n<style>\n" + css +
                                "\n</style></head>\n<body><p>x</p></body></html>\n");
        return path.string();
    }

    // Runs the program on the files in one go, in the given order and without options, and returns
    // what it printed on standard output. Later runs use the same two output names, so a test
    // compares the returned text, not the file.
    std::string zelcheck(const std::vector<std::string> &files)
    {
        const std::string out = (folder_ / "stdout").string(), err = (folder_ / "stderr").string();
        runProgram(ZEL_ZELCHECK, files, out, err);
        return readFileText(out);
    }

    TempFolder folder_;
};

// Counts occurrences of a text anywhere in the report, not lines. The search moves on by one
// character after a hit, so overlapping hits count too: "aa" is found twice in "aaa".
int count(const std::string &report, const std::string &part)
{
    int n = 0;
    for (size_t at = report.find(part); at != std::string::npos; at = report.find(part, at + 1))
        ++n;
    return n;
}

struct Fault {
    const char *css;
    // Each "LINE:COL: KIND NUMBER: TEXT" (or its start) once.
    std::vector<std::string> lines;
};

TEST_F(ZelcheckStyleReading, EachStructuralFaultStandsAtItsPlaceWithItsText)
{
    // In the first case the closing brace stands at column 16, so the stray semicolon behind it is
    // at 4:17, and the one after the line break is at 5:1.
    const Fault faults[] = {
        {"p { color: red };\n;",
         {"4:17: error 438: A stray \";\" outside any declaration block; remove it.",
          "5:1: error 438: A stray \";\" outside any declaration block; remove it."}},
        {"p { color red }",
         {"4:5: error 321: The declaration \"color red"}},
        {"p { color: red }\ndiv",
         {"5:1: error 2010011801: The selector \"div\" is not followed by a declaration block (\"{ ... }\")."}},
        {"}\na { color: red",
         {"4:1: error 339: Found \"}\" where a rule set was expected; the text before it, back to the previous rule, "
          "is not a rule set and was ignored.",
          "5:3: error 340: The declaration block has no closing \"}\"."}},
        {"{ color: red }", {"4:1: error 341: The declaration block has no selector in front of it."}},
        {"p { color: red !important foo; }",
         {"4:27: error 348: Unexpected text \"foo\" after \"!important\".",
          "4:16: message -1: \"!important\" overrides the normal cascade"}},
        // The walk resumes after the unknown rule's balanced block.
        {"@foo x { a { b: c } }\np { color red }",
         {"4:1: error 355: Unknown at-rule \"@foo\"; the rule was skipped.", "5:5: error 321: "}},
        {"@import x;", {"4:1: error 359: Invalid \"@import\" rule"}},
        {"@charset \"utf-8\";", {"4:1: error 378: \"@charset\" is only recognised at the very start"}},
        {"h1, { color: red }", {"4:3: error 415: The selector list ends with a comma"}},
        {"a[title { color: red }", {"4:2: error 418: The attribute selector has no closing \"]\"."}},
        {"@media screen, screen { p { color: red } }",
         {"4:16: warning 131: The media query \"screen\" appears more than once in this list."}},
        {"@media print,,tv { p { color: red } }",
         {"4:14: error 456: An extra \",\" in the media query list; remove it."}},
        {"@media (min-resolution: 3) { p { color: red } }",
         {"4:25: error -1: The value is missing a valid unit identifier ('dpi' or 'dpcm'). The value may be a "
          "positive <number> immediately followed by a unit identifier ('dpi' or 'dpcm')."}},
    };
    for (const Fault &f : faults) {
        // The cases share one page name, so the page is written anew before the run that reads it.
        const std::string file = page("page.html", f.css);
        const std::string report = zelcheck({file});
        // A listed message must appear exactly once. Further messages about the same fault do not
        // fail the case, so a new message needs a line of its own here to be covered.
        for (const std::string &line : f.lines)
            EXPECT_EQ(count(report, file + ":" + line), 1) << f.css << "\n" << line << "\n" << report;
    }
}

TEST_F(ZelcheckStyleReading, CurrentCssAndCommasInsideSelectorPartsGiveNoMessage)
{
    const std::string file = page("page.html",
                                  "a { background: url(//host/a.png) }\n"
                                  "a[title='x,y'], input[type=\"TEXT\" i] { color: red }\n"
                                  ":is(h1, h2) a { color: red }\n"
                                  "@supports (display: grid) { p { color: rgb(0 0 0 / 50%) } }\n"
                                  "@media (prefers-color-scheme: dark) and (width >= 600px) { p { color: #abcd } }\n"
                                  "@media (min-resolution: 2dppx) or (hover: hover) { p { width: 10dvh } }\n"
                                  "@media (min-width: calc(10em + 2px)) and (aspect-ratio: 1.5) { p { color: red } }\n"
                                  "@keyframes spin { from { top: 0 } to { top: 1em } }\n"
                                  "@layer base, theme;\n"
                                  "@layer base { p { color: oklch(70% 0.1 200) } }\n"
                                  "div.card { color: red; &:hover { color: blue } margin: 0 }\n"
                                  "@media print { @page { margin: 1cm } }");
    const std::string report = zelcheck({file});
    // The colon in front and the blank behind tie the search to the kind of a message; the bare
    // word "error" inside a message text does not count.
    EXPECT_EQ(count(report, ": error "), 0) << report;
    EXPECT_EQ(count(report, ": warning "), 0) << report;
    // The note on "@keyframes" is wanted, and the two counts above make sure that it comes as
    // neither an error nor a warning.
    EXPECT_EQ(count(report, "\"@keyframes\" is current CSS; its contents are not checked."), 1) << report;
}

TEST_F(ZelcheckStyleReading, ALessThanSignInAStyleElementIsPartOfTheSheet)
{
    const std::string file = page("less.html",
                                  "@media (width < 40em) { p { color: red; background: white } }\n"
                                  "p::before { content: \"<b>\"; color: red; background: white }\n"
                                  "q { colr: red }");
    const std::string report = zelcheck({file});
    // The misspelt property on the last line is the one error allowed. That it is found shows that
    // reading went on past the "<" of the media query and the "<b>" in the string.
    EXPECT_EQ(count(report, ": error "), 1) << report;
    EXPECT_EQ(count(report, file + ":6:5: error -1: \"colr\" is not a known CSS property."), 1) << report;
}

TEST_F(ZelcheckStyleReading, AStyleAttributeIsReadWithItsReferencesDecoded)
{
    const auto path = folder_ / "refs.html";
    writeFileText(path, "<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head>\n<body>\n"
                        "<p style=\"font-family: &quot;Simplified Arabic&quot;, serif; colour: red\">x</p>\n"
                        "<p style=\"font-family: &#x27;A B&#x27;, serif;;\">x</p>\n</body></html>\n");
    const std::string report = zelcheck({path.string()});
    // Read undecoded, the semicolon that ends "&quot;" would end the declaration too, and the
    // rest, "Simplified Arabic&quot", would be a declaration without a colon.
    EXPECT_EQ(count(report, ": error 321: "), 0) << report;
    EXPECT_EQ(count(report, ": error 440: "), 0) << report;
    // Places stay those of the written text.
    EXPECT_EQ(count(report, path.string() + ":4:62: error "), 1) << report;
    // Column 47 is the second of the two semicolons after "serif"; an empty declaration at the end
    // of a style attribute is no error.
    EXPECT_EQ(count(report, path.string() + ":5:47: error "), 0) << report;
}

TEST_F(ZelcheckStyleReading, MediaAndStyleAttributesAreReadWhereTheyStand)
{
    const auto path = folder_ / "attributes.html";
    writeFileText(path, "<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title>\n"
                        "<link rel=\"stylesheet\" href=\"a.css\" media=\"screen, screen\">\n"
                        "<link rel=\"stylesheet\" href=\"b.css\" media=\"print,,tv\">\n"
                        "</head>\n<body><p style=\"color red\">x</p></body></html>\n");
    const std::string report = zelcheck({path.string()});
    const std::string file = path.string();
    EXPECT_EQ(count(report, file + ":3:52: warning 131: The media query \"screen\" appears more than once"), 1)
        << report;
    // The value starts at column 44, so "print" ends at 48, the first comma is at 49 and the extra
    // one at 50.
    EXPECT_EQ(count(report, file + ":4:50: error 456: An extra \",\" in the media query list; remove it."), 1)
        << report;
    EXPECT_EQ(count(report, file + ":6:17: error 321: The declaration \"color red\" has no colon"), 1) << report;
}

TEST_F(ZelcheckStyleReading, FirstUseNotesComeAgainInTheNextDocument)
{
    const std::string a = page("a.html", "p { color: red !important }");
    const std::string b = page("b.html", "p { color: red !important }\nq { color: red !important }");
    // Both pages go into a single run, since the point is that the memory of a note already given
    // is cleared between two documents of one run.
    const std::string report = zelcheck({a, b});
    EXPECT_EQ(count(report, a + ":4:16: message -1: \"!important\""), 1) << report;
    EXPECT_EQ(count(report, b + ":4:16: message -1: \"!important\""), 1) << report;
    // There are three uses in the two pages but two notes: the second use in the second page stays
    // silent.
    EXPECT_EQ(count(report, "\"!important\" overrides"), 2) << report;
}

// No time is asserted: the test's time limit catches a pass that does not
// finish.
TEST_F(ZelcheckStyleReading, DeepNestingAndHugeStyleTextsFinish)
{
    std::string nested;
    // The blocks are opened 100000 deep and left unclosed, about 900 KB of text.
    for (int i = 0; i < 100000; ++i)
        nested += "@media x{";
    std::string report = zelcheck({page("nested.html", nested)});
    // Failure texts are cut to 2000 characters, as the report itself may be very long.
    EXPECT_GE(count(report, "\"x\" is not a media type."), 1) << report.substr(0, 2000);
    EXPECT_EQ(count(report, ": error 50: "), 1) << report.substr(0, 2000);
    // Valid queries stop at no error limit: the depth bound ends it.
    nested.clear();
    for (int i = 0; i < 100000; ++i)
        nested += "@media screen{";
    report = zelcheck({page("screens.html", nested)});
    EXPECT_EQ(count(report, ": error 356: "), 1) << report.substr(0, 2000);

    std::string huge = "p { font-family: ";
    while (huge.size() < 5 * 1024 * 1024)
        huge += "Arial, ";
    // The "serif" closes the family list, which the loop leaves with a trailing comma. The url
    // then adds a single token of more than 1 MiB.
    huge += "serif; background: url(" + std::string(1024 * 1024, 'x') + ") }";
    const std::string file = page("huge.html", huge);
    report = zelcheck({file});
    // This comment carries no line, as it speaks of the whole document; finding it shows that the
    // check came through to its summary.
    EXPECT_GE(count(report, file + ": comment 226: "), 1) << report.substr(0, 2000);
}

// A long selector list or chain is checked up to a bound of ours and then
// skipped with one error, so that what it costs stays bounded.
TEST_F(ZelcheckStyleReading, SelectorListsAndChainsStopAtTheirBoundsWithOneError)
{
    const struct {
        const char *name;
        const char *unit;
        const char *error;
    } cases[] = {
        {"list", "a,", "The rule set holds more than 10000 selectors"},
        {"descendants", "a ", "The selector holds more than 1000 compound selectors"},
        {"children", "a>", "The selector holds more than 1000 compound selectors"},
        {"rule sets", "a{color:red}", "The CSS of this document holds more than 400000 rule sets"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::string css;
        // A two-byte unit such as "a," is repeated 1048576 times, far beyond the 10000 selectors
        // that the expected error names.
        while (css.size() < 2 * 1024 * 1024)
            css += c.unit;
        // Gives the list or chain a last selector and a block, so that it does not end in a
        // dangling comma or ">".
        css += "a { color: red }";
        const std::string file = page(std::string(c.name) + ".html", css);
        const std::string report = zelcheck({file});
        // Exactly one: the error must not come again for the selectors that follow the bound.
        EXPECT_EQ(count(report, c.error), 1) << report.substr(0, 2000);
        EXPECT_GE(count(report, file + ": comment 226: "), 1) << report.substr(0, 2000);
    }
}

} // namespace
