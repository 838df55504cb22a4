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
    // Walks the output line by line and counts a line once at most, even if it holds the message
    // twice.
    int count = 0;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        // Output that does not end in a line break still has its last line looked at; the start
        // then moves past the end and the loop stops.
        if (end == std::string::npos)
            end = out.size();
        const std::string line = out.substr(start, end - start);
        // A blank in the message tells a numbered one from a bare kind. "error 74" is searched as
        // ": error 74: ", and "warning" as ": warning ", which matches a warning of whatever
        // number. The closing colon keeps "error 4" from matching "error 460".
        const bool numbered = message.find(' ') != std::string::npos;
        // Searching backwards from position 0 tests whether the line begins with the place. An
        // empty place fits every line.
        if (line.rfind(place, 0) == 0 && has(line, ": " + message + (numbered ? ": " : " ")))
            ++count;
        start = end + 1;
    }
    return count;
}

// Counts over the whole output, wherever the message stands, because the empty place it passes on
// is a prefix of every line.
int countOf(const std::string &out, const std::string &message)
{
    return countAt(out, "", message);
}

const char kHead[] = "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n";

// The errors that report a failing configuration program.
const std::vector<std::string> kProgramFailures = {"error 305", "error 306", "error 307", "error 308",
                                                   "error 309", "error 310", "error 430", "error 431",
                                                   "error 435", "error 437", "error 460"};

// One page, the messages it must and must not give, and the exit status of a run on it alone.
// Messages that are in neither list do not fail a case by themselves, but an unexpected error can
// still show in the exit status.
struct PageCase {
    // Also becomes the file name, so it must be usable as one and should differ from case to case.
    const char *name;
    std::string text;
    // Messages as "LINE message" ("3 error 92"), each expected as often as
    // it is listed; then messages that must not appear at all.
    std::vector<std::string> expected, absent;
    // In the cases below a page with errors gives 1, while a page with nothing worse than warnings
    // gives 0, as the two stray ">" in StrayGreaterThanAndQuotes show.
    int exitCode;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay in the
// same namespace as the struct. Without it a failing case would be shown as the raw bytes of the
// object.
void PrintTo(const PageCase &c, std::ostream *os)
{
    *os << c.name;
}

// Joins the fixture, which brings page() and zelcheck(), with the parameter that a TEST_P reads
// through GetParam().
class ZelcheckPages : public Zelcheck, public testing::WithParamInterface<PageCase> {};

}

TEST_F(Zelcheck, WrongArgumentsShowTheUsage)
{
    const std::string p = page("a.html", "<p>x</p>\n");
    // The five calls cover no file at all, an option without its value, an unknown format, a
    // configuration option without its file, and an unknown option. The two that name a page name
    // an existing one, so the refusal is due to the options and not to the file.
    for (const std::vector<std::string> &arguments :
         {std::vector<std::string>{}, {"--format"}, {"--format", "xml", p}, {"--config"}, {"--verbose", p}}) {
        Checked run = zelcheck(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(has(run.err, "usage: zelcheck [--config FILE] [--format messages|text|key|json] FILE...")) << run.err;
        // Nothing may be printed as a result: wrong arguments are refused before the named page is
        // checked, and the usage goes to standard error.
        EXPECT_EQ(run.out, "");
    }
}

// A file that cannot be checked makes the run fail, and the others are
// still checked.
TEST_F(Zelcheck, AMissingFileFailsTheRunAndTheOthersAreChecked)
{
    const std::string missing = (folder_ / "missing.html").string();
    // The missing file comes first on purpose; with the order reversed the test would not show
    // that the run goes on after a failure.
    Checked run = zelcheck({missing, page("empty.html", "")});
    // The empty page alone would end with 0, so the 2 comes from the missing file and is not
    // overwritten by the later page.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(has(run.err, "zelcheck: " + missing + ": not checked (-11): 2008052801: error loading job source "
                             "document - does document exist?"))
        << run.err;
    EXPECT_TRUE(has(run.out, "empty.html: warning -1: Source document is empty.")) << run.out;
}

TEST_F(Zelcheck, AConfigurationFileThatDoesNotLoadStopsTheRun)
{
    // The page named here is a good one. That standard output stays empty shows that the
    // configuration is loaded before a document is checked, and that no default configuration
    // steps in for one that was asked for by name.
    Checked run = zelcheck({"--config", (folder_ / "none.cfg").string(), page("a.html", "<p>x</p>\n")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(has(run.err, "none.cfg could not be loaded (-3)")) << run.err;
    EXPECT_EQ(run.out, "");

    // The counterpart: the same option with a file that loads lets the run go through, so the
    // failure above is not caused by the option itself.
    run = zelcheck({"--config", ZEL_DEFAULT_CONFIGURATION, page("b.html", "")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(has(run.out, "b.html: warning -1: Source document is empty.")) << run.out;
}

// Runs one page and compares the number of lines that carry each expected message at its line with
// the number of times the case lists it. Columns are not compared here.
TEST_P(ZelcheckPages, EachFindingOnceAtItsLine)
{
    const PageCase &c = GetParam();
    const std::string file = c.name + std::string(".html");
    Checked run = zelcheck({page(file, c.text)});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
    for (const std::string &e : c.expected) {
        // Splits an entry at its first blank: "3 error 92" becomes line "3" and message "error
        // 92". The message keeps its own blank, which is how countAt() knows that it is numbered.
        const size_t blank = e.find(' ');
        EXPECT_EQ(countAt(run.out, folder_.path().string() + "/" + file + ":" + e.substr(0, blank) + ":",
                          e.substr(blank + 1)),
                  std::count(c.expected.begin(), c.expected.end(), e))
            << e << "\n" << run.out;
    }
    // An absent message is looked for in the whole output, not at one line, so it may not turn up
    // elsewhere either.
    for (const std::string &a : c.absent)
        EXPECT_EQ(countOf(run.out, a), 0) << a << "\n" << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ZelcheckPages,
    testing::Values(
        // An HTML5 document's quoted value may run over lines: only its end
        // inside the quotes is reported.
        PageCase{"EndInsideQuotes", std::string(kHead) + "<p title=\"abc\ndef\nghi", {"3 error 92"},
                 {"error 53", "error 62"}, 1},
        PageCase{"EndInsideQuotesOfHtml4",
                 "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n"
                 "<html><head><title>t</title></head><body>\n<p title=\"abc\ndef\nghi",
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
        // Read in its encoding: the DOCTYPE program finds the declaration
        // before an HTML DOCTYPE.
        PageCase{"XmlDeclarationUtf8",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + std::string(kHead) + "<p>x</p></body></html>\n",
                 {"2 error -1"}, {"error 4", "error 1"}, 1},
        // Read in its encoding: the DOCTYPE program finds the declaration
        // before an HTML DOCTYPE.
        PageCase{"XmlDeclarationUtf16",
                 "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n" + std::string(kHead) + "<p>x</p></body></html>\n",
                 {"2 error -1"}, {"error 4", "error 1"}, 1},
        PageCase{"XmlDeclarationUnknownEncoding",
                 "<?xml version=\"1.0\" encoding=\"no-such-set\"?>\n" + std::string(kHead) + "</body></html>\n",
                 {"1 error -1"}, {}, 1},
        // The configuration's programs run for every element, text run, style
        // element and document family without failing.
        PageCase{"ProgramsRunOnHtml5",
                 "<!DOCTYPE html>\n<html><head><title>t</title><style>p { color: red }</style></head><body>\n"
                 "<p style=\"color: blue\">x</p><svg><rect/><foo/></svg><math><mi>x</mi></math>\n"
                 "<template><p>y</p></template><form><output>1</output><input list=\"l\"><datalist id=\"l\"></datalist>"
                 "</form></body></html>\n",
                 {}, kProgramFailures, 0},
        PageCase{"ProgramsRunOnXhtml",
                 "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                 "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                 "<head><title>t</title></head><body>\n<p>x<br /></p></body></html>\n",
                 {}, kProgramFailures, 0},
        PageCase{"ScriptEndsAtItsEndTag",
                 std::string(kHead) + "<script>if (a < b) { s = 'it'; }</script>\n<p>after</b></p></body></html>\n",
                 {"4 error 75"}, {"error 53", "error 92"}, 1}));

// Goes through the three exit statuses: 0 for pages without errors, 1 once a page has an error,
// and 2 for a document that was not checked.
TEST_F(Zelcheck, TheResultOfEachPageInItsExitStatus)
{
    const std::string clean = page("clean.html", std::string(kHead) + "<p>x</p></body></html>\n");
    Checked run = zelcheck({clean});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // The summary names the file without a line, since it speaks of the whole document.
    EXPECT_TRUE(has(run.out, clean + ": comment 226: Congratulations! There were no errors or warnings.")) << run.out;

    const std::string empty = page("empty.html", "");
    run = zelcheck({empty});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(countOf(run.out, "warning -1"), 1) << run.out;
    // The bare kind matches warnings of every number. Together with the line above it says that
    // the warning about the empty source is the only one.
    EXPECT_EQ(countOf(run.out, "warning"), 1) << run.out;

    run = zelcheck({clean, page("bad.html", std::string(kHead) + "</span></body></html>\n")});
    // The clean page in front does not hide the error of the second page: one page with an error
    // is enough to give 1 for the run.
    EXPECT_EQ(run.exitCode, 1) << run.out;

    // A style sheet on its own is named but not checked, which fails the run.
    run = zelcheck({page("style.css", "p { color: red; } < >\n")});
    EXPECT_EQ(run.exitCode, 2) << run.out;
    // The sheet ends in "< >", which gives error 304 in an HTML page. No error here shows that the
    // text was not read as HTML.
    EXPECT_EQ(countOf(run.out, "error"), 0) << run.out;
    EXPECT_TRUE(has(run.out, "was not checked")) << run.out;
    // The refusal is told on both streams: among the results, and on standard error as the reason
    // why the run failed.
    EXPECT_TRUE(has(run.err, "style.css: not checked: This style sheet was not checked")) << run.err;
}

// The result's output lines, in the form asked for.
TEST_F(Zelcheck, OutputFormatsPrintTheResultsLines)
{
    // The stray end tag gives error 75, so the page has one finding that the forms can print in
    // their own way.
    const std::string p = page("a.html", std::string(kHead) + "</span></body></html>\n");
    for (const char *format : {"text", "key", "json"}) {
        Checked run = zelcheck({"--format", format, p});
        // The exit status depends on the findings and not on the form they are printed in.
        EXPECT_EQ(run.exitCode, 1) << format;
        // A line with ": error 75: " is how the messages form shows the finding, so its absence
        // proves that another form was really chosen. What the three forms print instead is not
        // compared here.
        EXPECT_FALSE(has(run.out, ": error 75: ")) << format << "\n" << run.out;
    }
}

namespace {

// The printed lines that hold the text.
int linesWith(const std::string &out, const std::string &text)
{
    int count = 0;
    // After a hit the search goes on from the end of that line, so a line counts once however
    // often it holds the text. On a last line without a line break the position is npos, and the
    // search ends. The text must not be empty or begin with a line break, as the search would then
    // stay where it is.
    for (size_t at = out.find(text); at != std::string::npos; at = out.find(text, out.find('\n', at)))
        ++count;
    return count;
}

const char kHtml401[] = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                        "\"http://www.w3.org/TR/html4/loose.dtd\">\n<html><head><title>t</title></head><body>\n";
// The strict counterpart, two lines long as well. It is for findings that depend on the document
// type, such as a blockquote that holds nothing but text.
const char kHtml401Strict[] = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                              "\"http://www.w3.org/TR/html4/strict.dtd\">\n<html><head><title>t</title></head><body>\n";

// Kept whole, with its closing sentence on the limit of 5, because ObsoleteInHtml5 lists it five
// times for a page with six "center" elements: the sixth must stay silent.
const char kCenterInHtml5[] = "error -1: The \"center\" element is entirely obsolete in HTML5. It must not be used "
                              "in HTML5 documents. Use CSS instead. This message is displayed up to 5 times.";

// Unlike a PageCase, this holds pieces of printed lines, with or without a place in front, and no
// exit status. A piece that begins with ":3:2: " fixes line and column too; one without a place
// may match on whichever line it is printed.
struct FindingCase {
    const char *name;
    std::string text;
    // Texts of printed lines, each expected on as many lines as it is
    // listed; then texts no line may hold.
    std::vector<std::string> expected, absent;
};

// Needed beside the overload for PageCase, as GoogleTest picks the printer by the parameter's
// type; it names the case in a failure.
void PrintTo(const FindingCase &c, std::ostream *os)
{
    *os << c.name;
}

// A class of its own, since a parameterized fixture is bound to one parameter type.
class ZelcheckFindings : public Zelcheck, public testing::WithParamInterface<FindingCase> {};

}

// What the default configuration's numbered programs find, as a user sees it.
TEST_P(ZelcheckFindings, NumberedProgramsReportThroughTheDefaultConfiguration)
{
    const FindingCase &c = GetParam();
    const std::string file = page(c.name + std::string(".html"), c.text);
    Checked run = zelcheck({file});
    // The cases mix errors, warnings and plain messages, so both 0 and 1 are accepted. A 2 would
    // mean that the page was not checked, and the absent texts would then be missing for the wrong
    // reason.
    EXPECT_NE(run.exitCode, 2) << run.err;
    // Both sides count per entry: a text listed five times must stand on exactly five lines. One
    // more line fails as well, which is how the display limits are held.
    for (const std::string &e : c.expected)
        EXPECT_EQ(linesWith(run.out, e), std::count(c.expected.begin(), c.expected.end(), e)) << e << "\n" << run.out;
    for (const std::string &a : c.absent)
        EXPECT_EQ(linesWith(run.out, a), 0) << a << "\n" << run.out;
    // Holds for every case: a program that fails may leave the expected messages intact, so its
    // failure has to be looked for separately.
    for (const std::string &failure : kProgramFailures)
        EXPECT_EQ(countOf(run.out, failure), 0) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ZelcheckFindings,
    testing::Values(
        FindingCase{"TableRows",
                    std::string(kHtml401) + "<table>\n<tr><td>1</td><td>2</td><td>3</td></tr>\n"
                                            "<tr><td>1</td><td>2</td><td>3</td></tr>\n<tr><td colspan=\"0\">1</td></tr>\n"
                                            "<tr><td>1</td><td colspan=\"x\">2</td></tr>\n<tr><td>1</td></tr>\n</table>\n"
                                            "</body></html>\n",
                    {":3:2: error -1: This table doesn't appear to have the same number of cells in each of its 5 "
                     "rows. Number of cells in each row, starting with the first row: 3 (line 4), 3 (line 5), NA, NA, "
                     "1 (line 8). Note that"},
                    {}},
        FindingCase{"TableRowsInHtml5",
                    std::string(kHead) + "<table>\n<tr><td>1</td><td>2</td></tr>\n<tr><td>1</td></tr>\n</table>\n"
                                         "</body></html>\n",
                    {":3:2: warning -1: This table doesn't appear to have the same number of cells in each of its 2 "
                     "rows."},
                    {"error -1"}},
        FindingCase{"RowSpanBeyondTheTrTags",
                    std::string(kHtml401) + "<table>\n<tr><td rowspan=\"2000000000\">x</td></tr>\n<tr><td>y</td></tr>\n"
                                            "</table>\n</body></html>\n",
                    {"error -1: This table contains 2 \"tr\" tags but has 65534 rows.",
                     "in each of its 65534 rows. Number of cells in each row, starting with the first row: 1 (line 4), "
                     "2 (line 5), 1, 1, ", "and 64534 more rows."},
                    {}},
        FindingCase{"VoidEndTags",
                    std::string(kHtml401) + "<p>a<br>b</br>\nc<br>d</BR></p>\n</body></html>\n",
                    {":3:11: warning -1: For better backward compatibility, empty HTML elements like \"br\" should not "
                     "have end tags. Because this is an HTML and not an XHTML document, this end tag should be removed."},
                    {"like \"BR\""}},
        FindingCase{"ElementsWithoutText",
                    std::string(kHtml401) + "<p></p>\n<h2><img src=\"a.png\" alt=\"a\"></h2>\n<span></span>\n<p>x</p>\n"
                                            "</body></html>\n",
                    {":3:2: message -1: This \"p\" element is empty.",
                     ":4:2: warning -1: This \"h2\" heading element contains no text.",
                     ":5:2: warning -1: This \"span\" element is empty and may be useless."},
                    {}},
        FindingCase{"BlocksInInlineElements",
                    std::string(kHtml401) + "<b><p>x</p></b>\n<font><div>y</div></font>\n"
                                            "<em><strong><ul><li>z</li></ul></strong></em>\n</body></html>\n",
                    {":3:5: warning -1: [28] The \"p\" tag is contained in a \"b\" element (with \"b\" start tag in line "
                     "3).",
                     ":4:8: warning -1: [30] The \"div\" tag is contained in a \"font\" element",
                     "[28] The \"ul\" tag is contained in a \"em\" element",
                     "[28] The \"ul\" tag is contained in a \"strong\" element",
                     "[28] The \"li\" tag is contained in a \"em\" element",
                     "[28] The \"li\" tag is contained in a \"strong\" element"},
                    {}},
        FindingCase{"BlocksInInlineElementsInHtml5",
                    std::string(kHead) + "<a href=\"x\"><div>y</div></a>\n<b><p>x</p></b>\n</body></html>\n", {},
                    {"tag is contained in"}},
        FindingCase{"ObsoleteInHtml4",
                    std::string(kHtml401) + "<center>a</center><center>b</center>\n"
                                            "<img src=\"a.png\" alt=\"\" border=\"0\"><img src=\"b.png\" alt=\"\" border=\"0\">\n"
                                            "</body></html>\n",
                    {":3:2: message -1: [121] The \"center\" element is entirely obsolete in HTML5. Consider not using "
                     "this element for better future compatibility. Use CSS instead. This message is displayed only once.",
                     ":4:25: message -1: [122] The \"img\" element contains one or more entirely obsolete (in HTML5) "
                     "attributes."},
                    {}},
        FindingCase{"ObsoleteInHtml5",
                    std::string(kHead) + "<center>1</center><center>2</center><center>3</center>\n"
                                         "<center>4</center><center>5</center><center>6</center>\n"
                                         "<table><tr><td nowrap>a</td><td nowrap>b</td><td nowrap>c</td>"
                                         "<td nowrap>d</td><td nowrap>e</td><td nowrap>f</td></tr></table>\n"
                                         "</body></html>\n",
                    {kCenterInHtml5, kCenterInHtml5, kCenterInHtml5, kCenterInHtml5, kCenterInHtml5,
                     "error -1: The \"td\" element contains one or more entirely obsolete (in HTML5) attributes.",
                     "error -1: The \"td\" element contains one or more entirely obsolete (in HTML5) attributes.",
                     "error -1: The \"td\" element contains one or more entirely obsolete (in HTML5) attributes.",
                     "error -1: The \"td\" element contains one or more entirely obsolete (in HTML5) attributes.",
                     "error -1: The \"td\" element contains one or more entirely obsolete (in HTML5) attributes."},
                    {"error 66", "[121]", "[122]"}},
        FindingCase{"Html5Elements",
                    "<html><head><title>t</title></head><body>\n<section>a</section><section>b</section>\n"
                    "</body></html>\n",
                    {":2:2: message -1: Assuming this is an HTML5 document because the HTML5 element \"section\" was "
                     "encountered."},
                    {"does not appear to be an HTML5 document"}},
        FindingCase{"Html5ElementsInHtml4",
                    std::string(kHtml401) + "<section>a</section><section>b</section><nav>c</nav>\n</body></html>\n",
                    {"warning -1: The HTML5 element \"section\" has been used but this does not appear to be an HTML5 "
                     "document.",
                     "warning -1: The HTML5 element \"nav\" has been used"},
                    {}},
        // A DOCTYPE the configuration does not know: its HTML5 elements are
        // told of as its HTML5 attributes are.
        FindingCase{"Html5ElementsUnderAnUnknownDoctype",
                    "<!DOCTYPE foo>\n<html><head><title>t</title></head><body>\n<section>a</section>\n"
                    "<p><input type=\"email\" name=\"e\"></p>\n</body></html>\n",
                    {":3:2: warning -1: The HTML5 element \"section\" has been used but this does not appear to be an "
                     "HTML5 document.",
                     ":4:11: warning -1: The attribute \"type\" has an HTML5 value \"email\" but this does not appear"},
                    {}},
        FindingCase{"TextAndBlocksOutOfPlace",
                    // A block start tag ends a paragraph; one inside a span in it does not.
                    std::string(kHead) + "<ul>stray<li>x</li></ul>\n<p><span><div>x</div></span></p>\n</body></html>\n",
                    // The list's content check names the text; the text program does not repeat it.
                    {":3:5: error -1: Directly inside \"ul\", only \"li\" elements",
                     "warning -1: The block-level element \"div\" is inside the \"p\" element (start tag in line 4)"},
                    {"Text stands"}},
        FindingCase{"TextOutOfPlaceOnce",
                    std::string(kHtml401) + "<ol><li>a</li><span>b</span></ol>\n<table><tr>c<td>d</td></tr></table>\n"
                                            "<dl><dt>e</dt>f<dd>g</dd></dl>\n<dir>h<li>i</li></dir>\n</body></html>\n",
                    {":3:16: error -1: Directly inside \"ol\"", ":4:12: error -1: Directly inside \"tr\"",
                     ":5:15: error -1: Directly inside \"dl\"",
                     // A legacy "dir" list has no content check of its own.
                     ":6:6: warning -1: Text stands inside the \"dir\" list but outside its list items"},
                    {"Text stands inside the \"ol\"", "Inside a \"table\" element", "Inside a \"dl\" element"}},
        FindingCase{"StrictContentModels",
                    std::string(kHtml401Strict) + "<blockquote>text only</blockquote>\n<p><b>x</b></p>\n</body></html>\n",
                    {"error -1: The \"blockquote\" element must contain at least one block-level element"}, {}},
        FindingCase{"LinksAndSizes",
                    std::string(kHead) + "<a href=\"x.html\"></a> <a href=\"y.html\"> y</a> "
                                         "<a href=\"z.html\"><img src=\"z.png\" alt=\"z\"> </a>\n"
                                         "<img src=\"a.png\" alt=\"\" width=\"100px\">"
                                         "<img src=\"b.png\" alt=\"\" width=\"50%\" height=\"20\">\n"
                                         "<map name=\"m\"><area shape=\"circle\" coords=\"1,2\" href=\"a\" alt=\"a\"></map>\n"
                                         "<form><input name=\"submit\"></form>\n</body></html>\n",
                    // At the start tag of the link.
                    {":3:2: warning -1: This link (\"a\" element with \"href\") has no text and no image",
                     ":3:24: warning -1: The link text of the \"a\" element begins with white space",
                     // The others at the attribute they judge.
                     // A unit is named once, by the value check.
                     ":4:25: error 459: The attribute value \"100px\" for \"width\" contains the CSS unit \"px\"",
                     ":4:63: warning -1: Only one of \"width\" (\"50%\") and \"height\" (\"20\") is a percentage",
                     ":5:36: error -1: The \"coords\" value holds 2 coordinates, but the \"circle\" shape needs 3.",
                     ":6:14: warning -1: The form control name \"submit\" is also the name of a property of the form "
                     "object"},
                    {"ends with white space", "carries the unit"}},
        FindingCase{"HeadingsRobotsAndHeaderCells",
                    "<!DOCTYPE html>\n<html><head><title>t</title>"
                    "<meta name=\"robots\" content=\"index, noindex, nofolow\"></head><body>\n"
                    "<h1>a</h1><h3>b</h3><h5>c</h5>\n"
                    "<table><tr><th id=\"name\">n</th><td headers=\"name later\">1</td><th id=\"later\">2</th></tr>"
                    "</table>\n</body></html>\n",
                    {":2:30: warning -1: The robots instructions have these problems: \"nofolow\" is not a recognized "
                     "instruction; \"INDEX\" and \"NOINDEX\" were both specified (these are conflicting instructions).",
                     // Each heading deeper by more than one level than the one before.
                     ":3:12: error -1: This \"h3\" skips a level: the heading before it is an \"h1\"",
                     ":3:22: error -1: This \"h5\" skips a level: the heading before it is an \"h3\"",
                     // A cell may name only the header cells before it.
                     "error -1: The \"headers\" attribute names \"later\""},
                    {"names \"name\""}},
        FindingCase{"KeysTabOrderAndValues",
                    std::string(kHead) + "<p><a href=\"a\" accesskey=\"s\">a</a> <a href=\"b\" accesskey=\"S\">b</a> "
                                         "<a href=\"c\" accesskey=\"s\">c</a></p>\n"
                                         "<p><input tabindex=\"1\"><input tabindex=\"2\"><input tabindex=\"1\">"
                                         "<input tabindex=\"1\"><input tabindex=\"0\"><input tabindex=\"0\"></p>\n"
                                         "<p><button onclick=\"alert('x)\">x</button></p>\n"
                                         "<p><img src=\"a.png\" alt=\"see <b> here\"></p>\n</body></html>\n",
                    {"comment 226: This document uses accesskeys.",
                     ":3:48: error -1: The access key \"S\" is already used by another element in this document",
                     "warning -1: The tab index 1 is already used by another element in this document",
                     "error -1: The value of the \"onclick\" attribute ends inside a quoted string",
                     "warning -1: The value of the \"alt\" attribute contains the \"b\" tag"},
                    // Tab index 0 leaves an element in document order.
                    {"access key \"s\"", "tab index 2", "tab index 0"}},
        FindingCase{"StrictXhtml",
                    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
                    "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title>\n"
                    "<script type=\"text/javascript\" for=\"x\" event=\"onload\">var a;</script></head><body>\n"
                    "loose text\n<p id=\"1abc\">a <div>b</div></p>\n<p id=\"_abc\"><span>x</span></p>\n"
                    "<blockquote><p>q</p><script type=\"text/javascript\">var b;</script></blockquote>\n"
                    "</body></html>\n",
                    {"error -1: Text stands directly inside \"body\", which this document type does not allow",
                     "error -1: The \"id\" value \"1abc\" is not a valid name",
                     "warning -1: The \"id\" value \"_abc\" is not a valid name",
                     "error -1: The \"div\" element may not stand directly inside the \"p\" element",
                     "error -1: The \"for\" attribute of the \"script\" element is not allowed in XHTML."},
                    // A script may stand among the blocks of a blockquote.
                    {"\"script\" element may not stand", "\"blockquote\" element must contain",
                     "\"event\" attribute of"}}));
