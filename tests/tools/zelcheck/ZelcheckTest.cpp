// The zelcheck tool as a user runs it on small pages: as a fresh user (its
// own settings folders), with the library and configuration of the build.
#include "ZelcheckFixture.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The printed lines that begin with the place and hold the kind and number
// ("error 74"), or the kind alone ("warning").
int countAt(const std::string &out, const std::string &place, const std::string &message)
{
    int count = 0;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos)
            end = out.size();
        const std::string line = out.substr(start, end - start);
        const bool numbered = message.find(' ') != std::string::npos;
        if (line.rfind(place, 0) == 0 && has(line, ": " + message + (numbered ? ": " : " ")))
            ++count;
        start = end + 1;
    }
    return count;
}

int countOf(const std::string &out, const std::string &message)
{
    return countAt(out, "", message);
}

const char kHead[] = "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n";

// The errors that report a failing configuration program.
const std::vector<std::string> kProgramFailures = {"error 305", "error 306", "error 307", "error 308",
                                                   "error 309", "error 310", "error 430", "error 431",
                                                   "error 435", "error 437", "error 460"};

struct PageCase {
    const char *name;
    std::string text;
    // Messages as "LINE message" ("3 error 92"), each expected as often as
    // it is listed; then messages that must not appear at all.
    std::vector<std::string> expected, absent;
    int exitCode;
};

void PrintTo(const PageCase &c, std::ostream *os)
{
    *os << c.name;
}

class ZelcheckPages : public Zelcheck, public testing::WithParamInterface<PageCase> {};

}

TEST_F(Zelcheck, WrongArgumentsShowTheUsage)
{
    const std::string p = page("a.html", "<p>x</p>\n");
    for (const std::vector<std::string> &arguments :
         {std::vector<std::string>{}, {"--format"}, {"--format", "xml", p}, {"--config"}, {"--verbose", p}}) {
        Checked run = zelcheck(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(has(run.err, "usage: zelcheck [--config FILE] [--format messages|text|key|json] FILE...")) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// A file that cannot be checked makes the run fail, and the others are
// still checked.
TEST_F(Zelcheck, AMissingFileFailsTheRunAndTheOthersAreChecked)
{
    const std::string missing = (folder_ / "missing.html").string();
    Checked run = zelcheck({missing, page("empty.html", "")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(has(run.err, "zelcheck: " + missing + ": not checked (-11): 2008052801: error loading job source "
                             "document - does document exist?"))
        << run.err;
    EXPECT_TRUE(has(run.out, "empty.html:0:0: warning -1: Source document is empty.")) << run.out;
}

TEST_F(Zelcheck, AConfigurationFileThatDoesNotLoadStopsTheRun)
{
    Checked run = zelcheck({"--config", (folder_ / "none.cfg").string(), page("a.html", "<p>x</p>\n")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(has(run.err, "none.cfg could not be loaded (-3)")) << run.err;
    EXPECT_EQ(run.out, "");

    run = zelcheck({"--config", ZEL_DEFAULT_CONFIGURATION, page("b.html", "")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(has(run.out, "b.html:0:0: warning -1: Source document is empty.")) << run.out;
}

TEST_P(ZelcheckPages, EachFindingOnceAtItsLine)
{
    const PageCase &c = GetParam();
    const std::string file = c.name + std::string(".html");
    Checked run = zelcheck({page(file, c.text)});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
    for (const std::string &e : c.expected) {
        const size_t blank = e.find(' ');
        EXPECT_EQ(countAt(run.out, folder_.path().string() + "/" + file + ":" + e.substr(0, blank) + ":",
                          e.substr(blank + 1)),
                  std::count(c.expected.begin(), c.expected.end(), e))
            << e << "\n" << run.out;
    }
    for (const std::string &a : c.absent)
        EXPECT_EQ(countOf(run.out, a), 0) << a << "\n" << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ZelcheckPages,
    testing::Values(
        PageCase{"EndInsideQuotes", std::string(kHead) + "<p title=\"abc\ndef\nghi",
                 {"3 error 92", "3 error 62", "4 error 62", "5 error 62"}, {"error 53"}, 1},
        PageCase{"QuoteEndsWithTheLine", std::string(kHead) + "<p title=\"abc>\n<p>x</p></body></html>\n",
                 {"3 error 463"}, {"error 92", "error 62"}, 1},
        PageCase{"EndInsideCdata", std::string(kHead) + "<![CDATA[ x\ny", {"3 error 446"}, {"error 53"}, 1},
        PageCase{"EndInsideATag", std::string(kHead) + "<p class=a\n", {"3 error 53"}, {"error 92"}, 1},
        PageCase{"StrayGreaterThanAndQuotes",
                 std::string(kHead) + "<p>a > b</p>\n<p>c > d \"said\" \"so\"</p></body></html>\n",
                 {"3 warning 110", "4 warning 110"}, {"error 94"}, 0},
        PageCase{"ExtraDoctype", "<!DOCTYPE html>\n<!DOCTYPE html>\n<html><head><title>t</title></head></html>\n",
                 {"2 error 98"}, {}, 1},
        PageCase{"DoctypeOutOfPlace", "<html><head><title>t</title></head><body><p>x</p>\n<!DOCTYPE html></body></html>\n",
                 {"2 error 98"}, {}, 1},
        PageCase{"EndTags",
                 std::string(kHead) + "<p><b><i>x</b></i></p>\n<p>y</p class=\"x\">\n<p>z</ p>\n</span></br></body></html>\n",
                 {"3 error 74", "4 error 72", "5 error 73", "6 error 75", "6 error 75"}, {"error 69"}, 1},
        PageCase{"UnclosedDivNotP", std::string(kHead) + "<div>x\n<p>y\n</body></html>\n", {"3 error 69"}, {}, 1},
        PageCase{"EmptyBlockCommentAndTextAfterHtml",
                 std::string(kHead) + "< >\n<! x >\n</body></html>\nafter\n",
                 {"3 error 304", "4 error 87", "6 error 449"}, {"error 416"}, 1},
        PageCase{"XmlDeclarationUtf8",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + std::string(kHead) + "<p>x</p></body></html>\n",
                 {}, {"error"}, 0},
        PageCase{"XmlDeclarationUtf16",
                 "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n" + std::string(kHead) + "<p>x</p></body></html>\n",
                 {}, {"error"}, 0},
        PageCase{"XmlDeclarationUnknownEncoding",
                 "<?xml version=\"1.0\" encoding=\"no-such-set\"?>\n" + std::string(kHead) + "</body></html>\n",
                 {"1 error -1"}, {}, 1},
        // The configuration's programs run for every element, text run, style
        // element and document family without failing.
        PageCase{"ProgramsRunOnHtml5",
                 "<!DOCTYPE html>\n<html><head><title>t</title><style>p { color: red }</style></head><body>\n"
                 "<p style=\"color: blue\">x</p><svg><rect/><foo/></svg><math><mi>x</mi></math>\n"
                 "<template><p>y</p></template><form><output>1</output><input list=\"l\"></form></body></html>\n",
                 {}, kProgramFailures, 0},
        PageCase{"ProgramsRunOnXhtml",
                 "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                 "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                 "<head><title>t</title></head><body>\n<p>x<br /></p></body></html>\n",
                 {}, kProgramFailures, 0},
        PageCase{"ScriptEndsAtItsEndTag",
                 std::string(kHead) + "<script>if (a < b) { s = 'it'; }</script>\n<p>after</b></p></body></html>\n",
                 {"4 error 75"}, {"error 53", "error 92"}, 1}));

TEST_F(Zelcheck, TheResultOfEachPageInItsExitStatus)
{
    const std::string clean = page("clean.html", std::string(kHead) + "<p>x</p></body></html>\n");
    Checked run = zelcheck({clean});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(has(run.out, clean + ":0:0: comment 226: Congratulations! There were no errors or warnings.")) << run.out;

    const std::string empty = page("empty.html", "");
    run = zelcheck({empty});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(countOf(run.out, "warning -1"), 1) << run.out;
    EXPECT_EQ(countOf(run.out, "warning"), 1) << run.out;

    run = zelcheck({clean, page("bad.html", std::string(kHead) + "</span></body></html>\n")});
    EXPECT_EQ(run.exitCode, 1) << run.out;

    // A style sheet on its own is named but not checked.
    run = zelcheck({page("style.css", "p { color: red; } < >\n")});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(countOf(run.out, "error"), 0) << run.out;
    EXPECT_TRUE(has(run.out, "was not checked")) << run.out;
}

// The result's output lines, in the form asked for.
TEST_F(Zelcheck, OutputFormatsPrintTheResultsLines)
{
    const std::string p = page("a.html", std::string(kHead) + "</span></body></html>\n");
    for (const char *format : {"text", "key", "json"}) {
        Checked run = zelcheck({"--format", format, p});
        EXPECT_EQ(run.exitCode, 1) << format;
        EXPECT_FALSE(has(run.out, ": error 75: ")) << format << "\n" << run.out;
    }
}
