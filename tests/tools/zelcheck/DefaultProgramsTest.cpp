// The numbered programs the default configuration runs, as a web author
// reads their messages: form references and values, HTML5 features in other
// document types, images, inline scripts, the DOCTYPE and XML declaration
// programs, and the restrictions of strict, XHTML 1.1 and XHTML Basic
// documents.
#include "ZelcheckFixture.h"

#include <algorithm>
#include <sstream>

namespace {

const char kHtml5[] = "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n";
const char kHtml401Strict[] = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                              "\"http://www.w3.org/TR/html4/strict.dtd\">\n<html><head><title>t</title></head><body>\n";
const char kXhtmlBasic[] = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML Basic 1.0//EN\" "
                           "\"http://www.w3.org/TR/xhtml-basic/xhtml-basic10.dtd\">\n"
                           "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head><body>\n";
const char kXhtmlTransitional[] = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                                  "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
                                  "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title>";

// One page together with what its output must and must not hold. The table fills the fields by
// position, and the last two have the same type, so swapping them still compiles but turns the
// meaning round: expected texts would have to be missing and ruled-out ones present. The name is a
// plain pointer that the struct does not own; the table passes string literals, which live as long
// as the program. It also becomes the page's file name, so it should hold only characters a file
// name can have.
struct ProgramCase {
    const char *name;
    std::string text;
    // Starts of printed lines after the file name ("3:8: error -1: The"),
    // each expected on as many lines as it is listed; then texts no line
    // may hold.
    std::vector<std::string> expected, absent;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a test's parameter,
// so it has to stay in the same namespace as ProgramCase. Without it the parameter would be shown
// as raw bytes, since the struct has no stream operator. The instantiation below gives no name
// generator, so tests are numbered and this printed name is what tells a reader which page failed.
void PrintTo(const ProgramCase &c, std::ostream *os)
{
    *os << c.name;
}

// Adds the parameter to the shared fixture through WithParamInterface rather than TestWithParam.
// TestWithParam brings its own testing::Test base, and together with the one a fixture needs that
// would make two.
class ZelcheckDefaultPrograms : public Zelcheck, public testing::WithParamInterface<ProgramCase> {};

}

// Makes three comparisons on one run: the exit code, the number of lines for each expected start,
// and the absence of each ruled-out text. The checks in this body are EXPECT ones, which record a
// failure and go on, so one run can show several mismatches of the same page. A line that matches
// neither list does not fail these comparisons; to keep a message from appearing on a page, name a
// part of it in the absent list.
TEST_P(ZelcheckDefaultPrograms, EachNoteAsOftenAsItIsDue)
{
    // Held by reference because the entry carries a whole page and two lists; GoogleTest keeps the
    // parameter alive for the length of the test.
    const ProgramCase &c = GetParam();
    // The name has to be joined to a std::string, as two character pointers cannot be added. The
    // returned string is used twice, as zelcheck's argument and as the prefix to strip from its
    // output, so the match relies on the path being printed just as it was passed.
    const std::string file = page(c.name + std::string(".html"), c.text);
    // One run per entry, on this page alone, so counts and once-per-document notes are not mixed
    // with those of other pages.
    const Checked run = zelcheck({file});
    // Any code but 2 is accepted here, as the entries judge a page by its messages. The error
    // stream is shown on failure because the lines compared below come from standard output only.
    EXPECT_NE(run.exitCode, 2) << run.err;
    // Keeps the output in printed order, one element per line. Lines that do not begin with the
    // file name are kept whole, so an absent text is looked for in them as well.
    std::vector<std::string> lines;
    std::istringstream in(run.out);
    // Cuts "FILE:3:22: error" to "3:22: error", and "FILE: warning" to "warning" by dropping the
    // blank too, so messages without a place can be listed from their first word. Calling rfind
    // with position 0 tests only the start of the line. The blank is looked for only once the
    // prefix has matched, so the line is at least that long and compare cannot throw; a line
    // ending at the colon gives an empty string.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.rfind(file + ":", 0) != 0 ? line
                        : line.compare(file.size() + 1, 1, " ") == 0 ? line.substr(file.size() + 2)
                                                                     : line.substr(file.size() + 1));
    // An entry listed twice is checked twice with the same result, which is harmless. An empty
    // list skips the loop, and the page is then judged by what it must not say.
    for (const std::string &e : c.expected) {
        // Counts the lines that begin with this text, not those that merely hold it. A start that
        // is too short can match several messages and so raise the count, which is why entries go
        // on until they are distinct.
        const auto starting = std::count_if(lines.begin(), lines.end(), [&](const std::string &l) { return l.rfind(e, 0) == 0; });
        // Compares with how often the text is listed, so a missing message and a surplus one both
        // fail. XhtmlBasicElements has two "b" elements but lists their message once: a second
        // such line would give 2 against 1. The full output is added because the count alone does
        // not show what was printed instead.
        EXPECT_EQ(starting, std::count(c.expected.begin(), c.expected.end(), e)) << e << "\n" << run.out;
    }
    // These texts are looked for anywhere in a line, so a fragment such as "\"c1\" ID" is enough,
    // whatever the position or severity before it. Comparing with an empty list, instead of
    // testing for emptiness, makes a failure print the offending lines.
    for (const std::string &a : c.absent)
        EXPECT_EQ(with(lines, a), std::vector<std::string>{}) << a;
    // Gets the stripped lines, not the raw output, and is reached for every entry, including those
    // with an empty list, because the checks above do not end the test.
    expectNoProgramFailure(lines);
}

// Turns each entry into a test of its own; without an instantiation the TEST_P body would not run
// on any page. To add one, build the page, list the messages due with their positions, and put
// near misses in the absent list. ProgressAndMeterValues shows the pattern: value 2 without a max
// exceeds 1.0 and is reported at "3:14", value 5 exceeds max 3 at "3:46", while 0.5 with the
// invalid max "abc" stays within 1.0, so "3:88: error -1:" is ruled out.
INSTANTIATE_TEST_SUITE_P(
    DefaultConfiguration, ZelcheckDefaultPrograms,
    testing::Values(
        // Ids are compared with case: "Colors" names no datalist "colors".
        ProgramCase{"FormReferences",
                    std::string(kHtml5) +
                        "<form id=\"f1\"><label for=\"nope\">a</label><input id=\"c1\"><label for=\"c1\">b</label>\n"
                        "<input list=\"Colors\"><datalist id=\"colors\"></datalist><output form=\"f2\">o</output>"
                        "<output form=\"f1\">p</output></form>\n</body></html>\n",
                    {"3:22: error -1: The \"nope\" ID for this \"label\" tag appears to reference a non-existent ID or "
                     "is not the ID of a labelable element. NOTE: IDs are treated as being case-sensitive.",
                     "4:8: error -1: The \"Colors\" ID for this \"input\" tag appears to be non-existent or is not the "
                     "ID of \"datalist\" element. NOTE: IDs are treated as being case-sensitive.",
                     "4:63: error -1: The \"f2\" ID for this \"output\" tag appears to be non-existent or is not the "
                     "ID of a form element. NOTE: IDs are treated as being case-sensitive."},
                    {"\"c1\" ID", "\"f1\" ID"}},
        // An id repeated in HTML5 and in a legacy document type is an error
        // at each later use; ids differing in case are distinct, and a named
        // anchor may share its own id.
        ProgramCase{"RepeatedIdsHtml5",
                    std::string(kHtml5) + "<p id=\"a\">1</p><p id=\"A\">2</p>\n<p id=\"a\">3</p><p id=\"a\">4</p>"
                                          "<a id=\"n\" name=\"n\">5</a>\n</body></html>\n",
                    {"4:2: error -1: The id \"a\" is already used by an earlier element of this document.",
                     "4:17: error -1: The id \"a\" is already used by an earlier element of this document."},
                    {"id \"A\"", "id \"n\""}},
        ProgramCase{"RepeatedIdsHtml401Strict",
                    std::string(kHtml401Strict) + "<p id=\"x\">1</p>\n<div id=\"x\">2</div>\n</body></html>\n",
                    {"4:2: error -1: The id \"x\" is already used by an earlier element of this document."},
                    {}},
        // Each id of an ARIA reference list names an element; a named anchor
        // is no element's id, and a reference may come before its target.
        ProgramCase{"AriaReferences",
                    std::string(kHtml5) +
                        "<div role=\"region\" aria-labelledby=\"h  missing\" aria-describedby=\"later\">r</div>\n"
                        "<div aria-controls=\"Later\" aria-owns=\"h\" aria-activedescendant=\"anchor\">c</div>\n"
                        "<h2 id=\"h\">h</h2><p id=\"later\">l</p><a name=\"anchor\">a</a>\n</body></html>\n",
                    {"3:20: error -1: The \"aria-labelledby\" attribute of this \"div\" tag names the ID \"missing\", "
                     "which no element of this document has. NOTE: IDs are treated as being case-sensitive.",
                     "4:6: error -1: The \"aria-controls\" attribute of this \"div\" tag names the ID \"Later\", "
                     "which no element of this document has. NOTE: IDs are treated as being case-sensitive.",
                     "4:42: error -1: The \"aria-activedescendant\" attribute of this \"div\" tag names the ID "
                     "\"anchor\", which no element of this document has. NOTE: IDs are treated as being "
                     "case-sensitive."},
                    {"ID \"h\"", "ID \"later\""}},
        // Without a type the input is a text control; HTML5 applies
        // placeholder to numbers and autocomplete to hidden inputs; such an
        // attribute must not be specified there: an error in HTML5.
        ProgramCase{"InputAttributesByType",
                    std::string(kHtml5) +
                        "<p><input src=\"a.png\" checked placeholder=\"p\">\n"
                        "<input type=\"number\" placeholder=\"n\" accept=\"x\" step=\"2\"><input type=\"hidden\" "
                        "autocomplete=\"off\"><input type=\"email\" min=\"1\"></p>\n</body></html>\n",
                    {"3:11: error -1: The \"src\" attribute does not apply for text type inputs (this control "
                     "defaults to a text control because the type is not specified with the \"type\" attribute). The "
                     "\"alt\", \"height\", and \"src\" attributes applies only to image buttons. Consider removing this "
                     "attribute.",
                     "3:23: error -1: The \"checked\" attribute does not apply for text type inputs (this control "
                     "defaults to a text control because the type is not specified with the \"type\" attribute). The "
                     "\"checked\" attribute applies only to checkboxes and radio buttons. Consider removing this "
                     "attribute.",
                     "4:38: error -1: The \"accept\" attribute does not apply when type=\"number\". The \"accept\" "
                     "attribute applies only to the file upload control. Consider removing this attribute.",
                     "4:118: error -1: The \"min\" attribute does not apply when type=\"email\". Consider removing "
                     "this attribute."},
                    {"\"placeholder\" attribute does not apply", "\"autocomplete\" attribute does not apply",
                     "\"step\" attribute does not apply"}},
        // An invalid max counts as none; the bounds of a meter are 0 and 1
        // unless given.
        ProgramCase{"ProgressAndMeterValues",
                    std::string(kHtml5) +
                        "<p><progress value=\"2\">a</progress><progress value=\"5\" max=\"3\">b</progress>"
                        "<progress value=\"0.5\" max=\"abc\">c</progress>\n"
                        "<meter value=\"5\" min=\"10\" max=\"1\">d</meter><meter value=\"0.5\" low=\"0.8\" high=\"0.2\" "
                        "optimum=\"3\">e</meter><meter value=\"0.1\" min=\"abc\" low=\"0.5\">f</meter></p>\n"
                        "</body></html>\n",
                    {"3:14: error -1: The value of the \"value\" attribute must be equal to or less than 1.0 because "
                     "the \"max\" attribute is omitted (or has an invalid value).",
                     "3:46: error -1: The value of the \"value\" attribute must be equal to or less than the value of "
                     "the \"max\" attribute.",
                     "4:8: error -1: The value of the \"value\" attribute must be equal to or greater than the value "
                     "of the \"min\" attribute.",
                     "4:8: error -1: The value of the \"value\" attribute must be equal to or less than the value of "
                     "the \"max\" attribute.",
                     "4:63: error -1: The value of the \"low\" attribute (0.80) must be less than or equal to the "
                     "value of the \"high\" attribute (0.20).",
                     "4:84: error -1: The value of the \"optimum\" attribute must be less than or equal to the \"max\" "
                     "value (1.00)."},
                    {"3:88: error -1:", "\"low\" attribute must be"}},
        // Without a DOCTYPE the first HTML5 attribute makes the document an
        // HTML5 one, once.
        ProgramCase{"Html5Assumed",
                    "<html><head><title>t</title></head><body>\n<p><input placeholder=\"a\"><input placeholder=\"b\" "
                    "required></p>\n</body></html>\n",
                    {"2:11: message -1: Assuming this is an HTML5 document because the HTML5 attribute \"placeholder\" "
                     "was encountered in an \"input\" tag."},
                    {"does not appear to be an HTML5 document"}},
        // HTML 4 takes any http-equiv value: the pragmas HTML5 lists are no
        // sign of HTML5, in a page without DOCTYPE or with an unknown one.
        ProgramCase{"HttpEquivWithoutDoctype",
                    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
                    "<meta http-equiv=\"refresh\" content=\"30\"><title>t</title></head><body>\n<p>x</p>\n"
                    "</body></html>\n",
                    {},
                    {"Assuming this is an HTML5 document", "HTML5 value"}},
        ProgramCase{"HttpEquivInAnUnrecognisedDoctype",
                    "<!DOCTYPE html PUBLIC \"-//Example//DTD Page//EN\">\n<html><head><meta http-equiv=\"Content-Type\" "
                    "content=\"text/html\"><title>t</title></head><body>\n<p>x</p>\n</body></html>\n",
                    {},
                    {"HTML5 value"}},
        // RDFa belongs to XHTML+RDFa as much as to HTML5: no HTML5 note.
        ProgramCase{"RdfaInXhtmlRdfa",
                    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML+RDFa 1.0//EN\" "
                    "\"http://www.w3.org/MarkUp/DTD/xhtml-rdfa-1.dtd\">\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                    "<head><title>t</title><meta property=\"og:title\" content=\"t\" /></head><body>\n"
                    "<p typeof=\"Person\"><span property=\"name\">x</span></p>\n</body></html>\n",
                    {},
                    {"HTML5 attribute", "Assuming this is an HTML5 document"}},
        // A DOCTYPE of no known type leaves the HTML5 records on: each HTML5
        // attribute and value is warned about once.
        ProgramCase{"Html5InAnUnrecognisedDoctype",
                    "<!DOCTYPE HTML PUBLIC \"-//ACME//DTD HTML Extended//EN\">\n<html><head><title>t</title></head>"
                    "<body>\n<p><input placeholder=\"a\"><input placeholder=\"b\" required><input type=\"search\">"
                    "<input type=\"search\"></p>\n</body></html>\n",
                    {"1:2: warning -1: [65] This document's DOCTYPE is not a recognized DOCTYPE",
                     "3:11: warning -1: The HTML5 attribute \"placeholder\" has been used in an \"input\" tag but this "
                     "does not appear to be an HTML5 document. This message is displayed only once.",
                     "3:50: warning -1: The HTML5 attribute \"required\" has been used in an \"input\" tag but this does "
                     "not appear to be an HTML5 document. This message is displayed only once.",
                     "3:66: warning -1: The attribute \"type\" has an HTML5 value \"search\" but this does not appear "
                     "to be an HTML5 document. This message is displayed only once.",
                     "message -1: The HTML5 value \"search\" of the \"type\" attribute may not be understood"},
                    {"Assuming this is an HTML5 document"}},
        ProgramCase{"Html5InputTypesInHtml401",
                    std::string(kHtml401Strict) +
                        "<p><input type=\"email\" name=\"a\"><input type=\"email\" name=\"b\"></p>\n</body></html>\n",
                    {"3:11: warning -1: The attribute \"type\" has an HTML5 value \"email\" but this does not appear "
                     "to be an HTML5 document. This message is displayed only once."},
                    {}},
        // Title repeating alt in other case and blanks; a second inline
        // script is not noted again, nor a script with its source only.
        ProgramCase{"ImagesAndInlineScripts",
                    "<!DOCTYPE html>\n<html><head><title>t</title><script>a();</script><script>b();</script>"
                    "<script src=\"c.js\"></script></head><body>\n<p><img src=\"a.jpg\" alt=\"Red  Apple\" "
                    "title=\" red apple \"><img src=\"b.jpg\" alt=\"Pear\" title=\"Pear tree\"></p>\n</body></html>\n",
                    {"warning -1: The \"title\" text repeats the \"alt\" text",
                     "message -1: Avoid including script code directly in pages (inline scripts) if possible."},
                    {"[65]"}},
        ProgramCase{"XmlDeclarationOnAnHtmlDocument",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 "
                    "Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">\n<html><head><title>t</title></head>"
                    "<body>\n<p>x</p>\n</body></html>\n",
                    {"1:2: message -1: [88] Using an XML declaration, although \"strongly encouraged\" by the XHTML "
                     "recommendation, is not required in most cases.",
                     "2:2: error -1: An XML declaration has been used. Therefore, this document must be an XML type "
                     "document, such as an XHTML document."},
                    {}},
        // An XHTML style sheet hidden in a comment; the XML declaration is
        // right for XHTML.
        ProgramCase{"XhtmlStyleInAComment",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + std::string(kXhtmlTransitional) +
                        "<style type=\"text/css\"><!-- p { margin: 0 } --></style></head><body>\n<p>x</p>\n"
                        "</body></html>\n",
                    {"warning -1: In XHTML documents (that are correctly treated as XHTML), style and script "
                     "content must NOT be in a comment",
                     "1:2: message -1: [88] Using an XML declaration"},
                    {"An XML declaration has been used."}},
        // "<script" inside a script is most likely a string literal.
        ProgramCase{"TagsInsideScriptAndTextarea",
                    "<!DOCTYPE html>\n<html><head><title>t</title><script src=\"a.js\">var s = \"<script>\";</script>"
                    "</head><body>\n<p>x</p><textarea name=\"t\">a <textarea> b</textarea>\n</body></html>\n",
                    {"2:58: warning -1: Found the \"script\" tag contained in another \"script\" tag. Was the first "
                     "\"script\" start tag ended properly with \"</script>\"? If this is because the tag is in a string "
                     "literal, then consider dividing \"<script\" into something like \"<\"+\"script\" to avoid parser "
                     "confusion.",
                     "3:31: error -1: Found the \"textarea\" tag contained in another \"textarea\" tag. Was the first "
                     "\"textarea\" start tag ended properly with \"</textarea>\"?"},
                    {}},
        // Once per element name (and access keys once per document),
        // beside the engine's own error for an attribute that is off.
        ProgramCase{"StrictHtml4Attributes",
                    std::string(kHtml401Strict) +
                        "<p><img src=\"a.gif\" alt=\"a\" border=\"1\" name=\"n\"><img src=\"b.gif\" alt=\"b\" "
                        "border=\"0\"></p>\n<div align=\"center\">c</div><p align=\"left\">d</p><p align=\"right\">e</p>\n"
                        "<p><span accesskey=\"x\">k</span><span accesskey=\"y\">l</span><a href=\"#n\" "
                        "accesskey=\"z\">m</a></p>\n</body></html>\n",
                    {"error -1: [81] The \"img\" element uses an attribute that strict HTML 4.0/4.01 documents do "
                     "not allow for it; the attributes not allowed for this element are \"align\", \"border\", "
                     "\"hspace\", and \"vspace\".",
                     "error -1: [81] The \"div\" element uses an attribute that strict HTML 4.0/4.01 documents",
                     "error -1: [81] The \"p\" element uses an attribute that strict HTML 4.0/4.01 documents",
                     "error -1: [81] The \"accesskey\" attribute is not allowed on the \"span\" element in strict "
                     "HTML 4.0/4.01 documents.",
                     "3:29: error 81: The \"border\" attribute was found but is not allowed",
                     "3:74: error 81: The \"border\" attribute was found but is not allowed"},
                    {}},
        // A named anchor is a link target as much as an id; ids are looked
        // up ignoring case.
        ProgramCase{"InternalLinkTargets",
                    std::string(kHtml401Strict) +
                        "<p><a name=\"top\">t</a></p><div id=\"Main\"><p><a href=\"#top\">1</a> "
                        "<a href=\"#main\">2</a> <a href=\"#gone\">3</a></p></div>\n</body></html>\n",
                    {"warning -1: No element of this document has the id \"gone\" that an internal link "
                     "(\"#gone\") points to."},
                    {"\"top\" that", "\"main\" that"}},
        ProgramCase{"InternalLinkTargetsInHtml5",
                    std::string(kHtml5) + "<p><a name=\"top\">t</a> <a href=\"#top\">1</a> <a href=\"#gone\">3</a>"
                                          "</p>\n</body></html>\n",
                    {"warning -1: No element of this document has the id \"gone\""},
                    {"\"top\" that"}},
        ProgramCase{"XhtmlBasicElements",
                    std::string(kXhtmlBasic) + "<p><b>x</b> <b>y</b> <i>z</i></p>\n<span>s</span>\n</body></html>\n",
                    {"error -1: The \"b\" element is not allowed in XHTML Basic documents. Consider the CSS "
                     "\"font-weight: bold\" instead.",
                     "error -1: The \"i\" element is not allowed in XHTML Basic documents.",
                     "error -1: The \"span\" element stands directly inside \"body\""},
                    {}}));
