// What the default configuration's own programs report through zelcheck (its
// DOCTYPE list, content lists, attribute requirements and comment check),
// read as a web author reads it; and, with a small configuration of probe
// programs, what the numbered values, tag queries and checks answer inside a
// real run.
#include "ZelcheckFixture.h"

#include <sstream>

namespace {

// Lines hold whatever zelcheck printed, in its order. Filtering by message number is left to
// with() and programMessages(), so a test can still print the whole list when it fails.
struct Report {
    std::vector<std::string> lines;
    std::string err;
};

class ZelcheckPrograms : public Zelcheck {
protected:
    // The message lines zelcheck prints for a page of that text, each without
    // the file name, and what it wrote to standard error.
    Report run(const std::string &text, std::vector<std::string> arguments = {})
    {
        // The page comes last on the command line, after options such as --config and its value.
        // The arguments are taken by value, so appending here leaves the caller's list as it was.
        const std::string path = page("page.html", text);
        arguments.push_back(path);
        const Checked checked = zelcheck(arguments);
        Report result;
        std::istringstream in(checked.out);
        const std::string prefix = path + ":";
        // With the path /t/page.html, "/t/page.html:3:6: error 315: ..." becomes "3:6: error 315:
        // ...". A line that does not begin with the path is kept whole, so output of another form
        // still shows up in the result instead of being lost.
        for (std::string line; std::getline(in, line);)
            result.lines.push_back(line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : line);
        result.err = checked.err;
        return result;
    }

    std::vector<std::string> check(const std::string &text) { return run(text).lines; }
};

// The three heads each take exactly two lines and end in a newline after the body tag, which is
// what makes a body start at 3:1. A line break added to one of them would shift the expected
// positions of the cases that use it.
const char kHtml5Head[] = "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n";
const char kHtml401Head[] = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                            "\"http://www.w3.org/TR/html4/strict.dtd\">\n<html><head><title>t</title></head><body>\n";
const char kXhtmlHead[] = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                          "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head><body>\n";

// A page of that head with the body text from line 3 on.
std::string document(const char *head, const std::string &body)
{
    return head + body + "\n</body></html>\n";
}

// The errors and warnings the programs file (numbered -1), each cut to its
// first characters so that a case names its message without all its
// advice. Their notes (kind message: the HTML5 DOCTYPE, HTML5 attributes for
// older browsers, inline scripts) are left out.
std::vector<std::string> programMessages(const std::vector<std::string> &lines, size_t length = 60)
{
    // The length counts from the start of the line, position included: with "3:6: error -1: " in
    // front, 60 characters leave 45 for the message, and a two-digit column leaves one fewer. The
    // order of the lines is kept, so comparing the result with a list also checks the order of the
    // messages.
    std::vector<std::string> found;
    for (const std::string &l : lines)
        if (l.find(" -1: ") != std::string::npos && l.find(" message -1: ") == std::string::npos)
            found.push_back(l.substr(0, length));
    return found;
}

// This text and the next are compared with the whole line, not with its start, so any change of
// wording in the message shows here. The position 1:2 is the character after the "<" of the
// DOCTYPE.
const char kNotRecognized[] = "1:2: warning -1: [65] This document's DOCTYPE is not a recognized DOCTYPE and may not be "
                              "valid. Note that DOCTYPEs are treated as being case-sensitive.";
const char kCaseOnly[] = "1:2: warning -1: [65] This document's DOCTYPE matches a recognized DOCTYPE but without a "
                         "perfect case-sensitivity match. It may not be valid. Note that DOCTYPEs are treated as "
                         "being case-sensitive.";

}

// Each DOCTYPE heads a small page of its own, and only message 65 is looked at, so other messages
// the page may draw under that document type do not matter.
TEST_F(ZelcheckPrograms, TheDoctypeIsComparedWithThePublishedDeclarations)
{
    // A null warning means that message 65 must not appear. The pairs mark the borders: lower case
    // passes for the HTML5 DOCTYPE but gives the case warning for HTML 4.01. A line break between
    // the two identifiers is accepted, as is the relative address of XHTML 1.0 Transitional. A
    // Transitional identifier with the address of the Strict DTD is not recognized, though each is
    // known by itself.
    const struct {
        const char *doctype;
        const char *warning;
    } cases[] = {
        {"<!DOCTYPE html>", nullptr},
        {"<!doctype html>", nullptr},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Strict//EN\">", kNotRecognized},
        {"<!doctype html public \"-//W3C//DTD HTML 4.01//EN\">", kCaseOnly},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"\n   \"http://www.w3.org/TR/html4/strict.dtd\">", nullptr},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">",
         kNotRecognized},
        {"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">",
         nullptr},
        {"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" \"DTD/xhtml1-transitional.dtd\">", nullptr},
        {"<!DOCTYPE HTML SYSTEM 'about:legacy-compat'>", nullptr},
    };
    for (const auto &c : cases) {
        const Report r = run(std::string(c.doctype) + "\n<html><head><title>t</title></head><body><p>x</p></body></html>\n");
        // Comparing whole lists rather than searching for one line means that a second copy of the
        // warning fails the case too, and so does the other of the two texts.
        const std::vector<std::string> doctype = with(r.lines, "warning -1: [65] ");
        EXPECT_EQ(doctype, c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{})
            << c.doctype << "\n" << joined(r.lines);
        expectNoProgramFailure(r.lines);
        // The configuration's load program runs without a dialog.
        EXPECT_EQ(r.err, "") << c.doctype;
    }
}

TEST_F(ZelcheckPrograms, XhtmlStrictNamesAreLowerCase)
{
    const std::vector<std::string> lines = check(document(kXhtmlHead, "<P>x</P>"));
    // The body line is "<P>x</P>": its "<" signs stand in columns 1 and 5, so 3:6 belongs to the
    // end tag. The test thus shows that the end tag's name is checked as well, and that it is
    // reported once.
    EXPECT_EQ(with(lines, "3:6: error 315: \"P\" contains uppercase characters.").size(), 1u) << joined(lines);
    expectNoProgramFailure(lines);
}

// svg and math count their depth before anything else of their programs; a
// self-closed svg opens nothing.
TEST_F(ZelcheckPrograms, ForeignContentAndTheSuggestionsOfAnUnknownAttribute)
{
    const std::vector<std::string> lines =
        check(document(kHtml5Head, "<svg><g><rect/></g></svg><math><mrow><mi>x</mi></mrow></math>\n"
                               "<svg/><foo>a</foo>\n<svg></svg><foo>b</foo>\n<p foo=\"1\">x</p>"));
    // Both foo elements come after an svg has ended, one self-closed and one with an end tag. If
    // the depth were still above zero there, foo could pass for foreign content and its error
    // would be missing. The list must hold these two only, so g, rect, mrow and mi inside svg and
    // math must draw no error 445.
    EXPECT_EQ(with(lines, " 445: "),
              (std::vector<std::string>{"4:8: error 445: The \"foo\" element is not a recognized element. Is it "
                                        "misspelled?",
                                        "5:13: error 445: The \"foo\" element is not a recognized element. Is it "
                                        "misspelled?"}))
        << joined(lines);
    // Error 85 for the unknown attribute foo lists suggestions. It must name an attribute such as
    // class, but neither the aria- attributes nor the event attributes beginning with "on". The
    // size is asserted first because the checks after it read element 0.
    const std::vector<std::string> unknown = with(lines, " 85: ");
    ASSERT_EQ(unknown.size(), 1u) << joined(lines);
    EXPECT_NE(unknown[0].find("\"class\""), std::string::npos) << unknown[0];
    EXPECT_EQ(unknown[0].find("\"aria-"), std::string::npos) << unknown[0];
    EXPECT_EQ(unknown[0].find("\"on"), std::string::npos) << unknown[0];
    expectNoProgramFailure(lines);
}

// One page and what the programs must say of it. An empty message list is a case in its own right:
// it states that the markup is valid for the programs.
struct ContentCase {
    const char *name;
    const char *head;
    std::string body;
    // The program messages expected, each as the start of its line.
    std::vector<std::string> messages;
};

// GoogleTest finds this overload through the namespace of ContentCase, so it has to stay beside
// the type. A failing case is then shown by its name instead of as raw bytes.
void PrintTo(const ContentCase &c, std::ostream *os)
{
    *os << c.name;
}

// The page helpers come from the first base and GetParam() from the second, so each ContentCase
// runs as a test of its own with a fresh fixture.
class ZelcheckContentRules : public ZelcheckPrograms, public testing::WithParamInterface<ContentCase> {};

TEST_P(ZelcheckContentRules, EachRuleAtItsTagAndNothingForValidMarkup)
{
    const ContentCase &c = GetParam();
    const std::vector<std::string> lines = check(document(c.head, c.body));
    std::vector<std::string> expected;
    // The expected texts are cut to the same 60 characters as the default of programMessages().
    // Text beyond that is not compared, but a text shorter than 60 fails unless it is the whole
    // message.
    for (const std::string &m : c.messages)
        expected.push_back(m.substr(0, 60));
    // The lists must be equal, so a message too many, one missing or one out of order fails the
    // case. This is how a case also shows that nothing else in its markup is complained of.
    EXPECT_EQ(programMessages(lines), expected) << joined(lines);
    expectNoProgramFailure(lines);
}

// Positions can be counted from the body. In ListChildren, "<ul><li>a</li>" fills columns 1 to 14,
// so the p tag opens at 15 and is reported at 16, its name. The stray text is reported at 25, its
// first character that is not a blank. In HeadWithoutTitle the message stands at the head's end
// tag, on the name after "</". Messages appear in page order even where a check runs at an end
// tag: NestedLists names the stray "c" at 3:24, not the end of its list.
INSTANTIATE_TEST_SUITE_P(
    DefaultConfiguration, ZelcheckContentRules,
    testing::Values(
        ContentCase{"ValidLists", kHtml5Head,
                    "<ul>\n  <li>a</li> <!-- note -->\n  <template><li>t</li></template><script>x()</script>\n</ul>\n"
                    "<ol><li>a<li>b</ol><menu><li>m</li></menu>\n"
                    "<dl><dt>t</dt><dd>d</dd></dl><dl><div><dt>u</dt><dd>v</dd></div></dl>\n"
                    "<select><option>a</option><optgroup label=\"g\"><option>b</option></optgroup><hr></select>\n"
                    "<table><caption>c</caption><colgroup></colgroup><thead><tr><th>h</th></tr></thead>"
                    "<tbody><tr><td>d</td></tr></tbody><tfoot><tr><td>f</td></tr></tfoot><tr><td>r</td></tr></table>",
                    {}},
        ContentCase{"ListChildren", kHtml5Head, "<ul><li>a</li><p>no</p> text </ul>\n<ol>x</ol><menu><b>y</b></menu>",
                    // The list's content check names the text; the text program does not repeat it.
                    {"3:16: error -1: Directly inside \"ul\", only \"li\" elements (and \"script\" or",
                     "3:25: error -1: Directly inside \"ul\", only \"li\" elements (and \"script\" or",
                     "4:5: error -1: Directly inside \"ol\", only \"li\" elements (and \"script\" or",
                     "4:18: error -1: Directly inside \"menu\", only \"li\" elements (and \"script\" or"}},
        // A term needs its description too.
        ContentCase{"DefinitionListAndSelect", kHtml5Head, "<dl><dt>t</dt><p>x</p></dl>\n<select><b>x</b></select>",
                    {"3:6: error -1: This \"dt\" is not followed by a \"dd\": each gro",
                     "3:16: error -1: Directly inside \"dl\", only \"dt\", \"dd\" and \"div\" elem",
                     "4:10: error -1: Directly inside \"select\", only \"option\", \"optgroup\" an"}},
        ContentCase{"TableParts", kHtml5Head,
                    "<table><tr><td>a</td></tr><p>b</p></table>\n<table><tbody><tr><td>c</td></tr>d</tbody></table>\n"
                    "<table><tr><td>e</td><span>f</span></tr></table>",
                    {"3:28: error -1: Directly inside \"table\", only \"caption\", \"colgroup\", \"t",
                     "4:34: error -1: Directly inside \"tbody\", only \"tr\" elements (and \"scrip",
                     "5:23: error -1: Directly inside \"tr\", only \"td\" and \"th\" elements (and"}},
        // A nested list is checked at its own end tag, once.
        ContentCase{"NestedLists", kHtml5Head, "<ul><li>a<ul><li>b</li>c</ul></li></ul>",
                    {"3:24: error -1: Directly inside \"ul\", only \"li\" elements (and \"script\" or"}},
        ContentCase{"HeadWithoutTitle", "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n</head><body>\n",
                    "<p>x</p>",
                    {"3:3: error -1: The document has no \"title\" element: give it one in the \"h"}},
        ContentCase{"MetaAndLink", kHtml5Head,
                    "<meta name=\"a\" content=\"b\"><meta property=\"og:title\" content=\"c\"><meta itemprop=\"x\" "
                    "content=\"y\">\n<meta content=\"x\"><meta name=\"a\" charset=\"utf-8\">\n"
                    "<link rel=\"stylesheet\" href=\"a.css\"><link itemprop=\"url\" href=\"b\"><link rel=\"preload\" "
                    "imagesrcset=\"a.png 1x\">\n<link href=\"c.css\"><link rel=\"icon\">",
                    // A preload needs its as, an image preload its as="image",
                    // and an icon belongs in the head.
                    {"4:2: error -1: The \"meta\" element must have one of these attributes: \"na",
                     "4:20: error -1: The \"meta\" element may have only one of these attributes:",
                     "5:73: error -1: A link with rel=\"preload\" needs an \"as\" attr",
                     "5:87: error -1: The \"imagesrcset\" attribute applies only to ",
                     "6:2: error -1: The \"link\" element must have one of these attributes: \"re",
                     "6:21: error -1: The \"link\" element must have one of these attributes: \"h",
                     "6:26: error -1: A link with rel=\"icon\" belongs in the head; "}},
        // The older types ask every link of an image map for its text.
        ContentCase{"ImageMapAreas", kHtml5Head,
                    "<map name=\"m\"><area href=\"a\" alt=\"A\"><area shape=\"default\"><area href=\"b\"></map>",
                    {"3:61: error -1: The \"area\" element must have all of these attributes: \"al"}},
        ContentCase{"ImageMapAreasInHtml401", kHtml401Head,
                    "<map name=\"m\"><area href=\"a\" alt=\"A\"><area shape=\"default\"></map>",
                    // The strict body holds blocks only, and a map is none.
                    {"2:37: error -1: The \"body\" element must contain at least one block-level ",
                     "3:2: error -1: The \"map\" element may not stand directly inside the \"body",
                     "3:39: error -1: The \"area\" element must have all of these attributes: \"al"}},
        // HTML5 allows "--" inside a comment; the older types and XHTML do not.
        // "-- >" ends a comment in no HTML5 browser, so it is warned of there too.
        ContentCase{"CommentsInHtml5", kHtml5Head, "<!----> <!-- a -- b --> <!-- c -- >",
                    {"3:34: warning -1: HTML 4.01 allows whitespace between \"--\" and"}},
        ContentCase{"CommentsInHtml401", kHtml401Head, "<!----> <!-- a -- b -->\n<!-- c -- >\n<!-- d --><p>x</p>",
                    {"3:16: error -1: HTML 4.01 warns that it is a common error to include",
                     "4:10: warning -1: HTML 4.01 allows whitespace between \"--\" and"}},
        ContentCase{"CommentsInXhtml", kXhtmlHead, "<!-- a --- b --><p>x</p>",
                    {"3:8: error -1: HTML 4.01 warns that it is a common error to include"}},
        ContentCase{"StyleSheetsAndStyleAttributes",
                    "<!DOCTYPE html>\n<html><head><title>t</title><style>p { margin: 0 }</style></head><body>\n",
                    "<p style=\"margin: 1em\">x</p>", {}}));

// A language tag is checked by its value type (error 86 with the reason), so
// that "q1" gets no warning of its own.
TEST_F(ZelcheckPrograms, WarningsAtTheValueOfLinkTypesAddressesAndIds)
{
    // Each line of the body tries one kind of value, so the line number tells which check spoke:
    // languages on 3, link types on 4, addresses on 5, ids on 6. The blank at the end of
    // rel="noopener noreferrer " must draw nothing, as rel is a list, while the same blank in id
    // or for is warned of.
    const std::vector<std::string> lines =
        check(document(kHtml5Head,
                       "<p lang=\"en-US\">a</p><p lang=\"deu\">b</p><p lang=\"\">c</p><p xml:lang=\"q1\">d</p>\n"
                       "<a href=\"x\" rel=\"noopener noreferrer \">a</a><a href=\"y\" rel=\"nofollow foo bar baz\">b</a>\n"
                       "<a href=\"a\\b.html\">c</a><img src=\"img\\x.png\" alt=\"\">\n"
                       "<p id=\" x\">i</p><label for=\"y \">l</label><input id=\"y\">"));
    EXPECT_EQ(programMessages(lines, 200),
              (std::vector<std::string>{
                  "4:62: warning -1: These link types are not known: \"foo\", \"bar\", and \"baz\". Check the "
                  "spelling: browsers pass over a link type they do not know.",
                  "5:10: warning -1: The address holds a backslash. The parts of a web address are separated by "
                  "\"/\", and not every browser reads a backslash as one.",
                  "5:35: warning -1: The address holds a backslash. The parts of a web address are separated by "
                  "\"/\", and not every browser reads a backslash as one.",
                  "6:8: warning -1: Attribute values should not begin or end with white space: the value of the "
                  "\"id\" attribute does (attributes concerned: \"id\").",
                  // The label's id is compared exactly, blank and all.
                  "6:24: error -1: The \"y \" ID for this \"label\" tag appears to reference a non-existent ID or "
                  "is not the ID of a labelable element. NOTE: IDs are treated as being case-sensitive.",
                  "6:29: warning -1: Attribute values should not begin or end with white space: the value of the "
                  "\"for\" attribute does (attributes concerned: \"for\")."}))
        << joined(lines);
    expectNoProgramFailure(lines);
}

#ifdef ZEL_CFGC

namespace {

// A configuration whose programs file what the built-ins answer, as
// warnings at the tag (the text program's at the text). "(ignore all)"
// leaves a tag's attributes unread, so the probes that read attributes
// declare theirs.
const char kProbeConfiguration[] = R"zcfg(config
  string 0 "Probe configuration"
  string 1 "1"
  text-program <<END
if (isInRange('li')) { Message(1, $MSG_WARNING, 'text in li'); }
END
  active html
end
category html
  number 2
end
default-category html
element html
  end-tag optional
  parents "(first tag)"
  attributes "(ignore all)"
end
element head
  end-tag optional
  parents "(everywhere)"
  attributes "(ignore all)"
end
element title
  end-tag required
  parents "(everywhere)"
  attributes "(ignore all)"
end
element body
  end-tag optional
  parents "(everywhere)"
  attributes "(ignore all)"
  program "Message(1, $MSG_WARNING, getValueString(15) + ' / ' + getValueString(19));"
end
element p
  end-tag required
  parents "(everywhere)"
  attributes "(ignore all)"
  close-program "Message(1, $MSG_WARNING, 'p ' + toString(getValueInt(23)) + ' [' + $getvalueint23content + ']');"
end
element div
  end-tag required
  parents "(everywhere)"
  attributes "(ignore all)"
  close-program <<END
Message(1, $MSG_WARNING, 'div ' + toString(getValueInt(23)));
checkTagUsed(35, 0);
END
end
element ol
  end-tag required
  parents "(everywhere)"
  attributes "(ignore all)"
  close-program "checkTagUsed(3, 0);"
end
element ul
  end-tag required
  parents "(everywhere)"
  attributes "(ignore all)"
  close-program "checkTagContents(1, 73, 0, 'ul', 'li', 'li');"
end
element li
  end-tag optional
  parents "(everywhere)"
  attributes "(ignore all)"
  program <<END
if (isNChildTag(2)) { Message(1, $MSG_WARNING, 'second child'); }
Message(1, $MSG_WARNING, 'range ' + toString(checkRange(3, 0, 'li', 'ul', 'ol')));
END
end
element form
  end-tag required
  parents "(everywhere)"
  attributes "(ignore all)"
end
element select
  end-tag required
  parents "(everywhere)"
  attributes "(ignore all)"
end
element span
  end-tag required
  parents "(everywhere)"
  attributes "(ignore all)"
  program "Message(1, $MSG_WARNING, 'used ' + toString(checkTagUsed(1, 0, 'form', 'input', 'select')));"
end
element input
  end-tag none
  parents "(everywhere)"
  attributes value
  program <<END
#probevalue = getAttIndex('value');
Message(1, $MSG_WARNING, 'raw ' + getAttValueEx(#probevalue, 2) + ' decoded ' + getAttValueEx(#probevalue, 1));
END
end
element a
  end-tag required
  parents "(everywhere)"
  attributes href name id
  program <<END
#probeattindex = requireOneAttribute(1, RETURN_ATTINDEX, 'href', 'name', 'id');
#probefirst = requireOneAttribute(1, RETURN_FIRSTATTINDEX, 'href', 'name', 'id');
#probelist = requireOneAttribute(1, RETURN_LISTINDEX, 'href', 'name', 'id');
Message(1, $MSG_WARNING, 'modes ' + toString(#probeattindex) + ' ' + toString(#probefirst) + ' ' + toString(#probelist));
END
end
element font
  end-tag required
  parents "(everywhere)"
  attributes face
  program <<END
#checkstringex21msgtype = 0;
#checkstringex21msgid = 0;
#probefamilies = checkStringEx(0, 21, getAttValue(getAttIndex('face')));
Message(1, $MSG_WARNING, 'fonts ' + toString(#probefamilies) + ' ' + toString(#checkstringex21msgtype) + ' ' + toString(#checkstringex21msgid));
END
end
element code
  end-tag required
  parents "(everywhere)"
  attributes "(ignore all)"
  program "Message(1, $MSG_WARNING, 'input type ' + toString(checkStringEx(0, 27, 'Email')));"
end
attribute value
  values "(string)"
end
attribute href
  values "(string)"
end
attribute name
  values "(string)"
end
attribute id
  values "(string)"
end
attribute face
  values "(string)"
end
)zcfg";

// These tests run zelcheck with the probe configuration in place of the default one. Its programs
// print the answers of the built-ins as messages, and the tests compare those messages, so a
// change to a probe program changes the expected lists below.
class ZelcheckProbes : public ZelcheckPrograms {
protected:
    // GoogleTest calls this before each test, so the configuration is compiled anew every time.
    // The base SetUp comes first, before folder_ is used.
    void SetUp() override
    {
        ZelcheckPrograms::SetUp();
        const auto source = folder_ / "probe.zcfg";
        writeFileText(source, kProbeConfiguration);
        configuration_ = (folder_ / "probe.cfg").string();
        // A failed ASSERT in SetUp keeps the test body from running, so a probe configuration that
        // does not compile is reported once, with the compiler's own error output, and not as a
        // row of wrong answers.
        ASSERT_EQ(runProgram(ZEL_CFGC, {source.string(), "-o", configuration_}, (folder_ / "cfgc.out").string(),
                             (folder_ / "cfgc.err").string()),
                  0)
            << readFileText(folder_ / "cfgc.err");
    }

    // The probes' warnings and the checks' own messages for a page whose
    // body starts on line 3.
    std::vector<std::string> probe(const std::string &body)
    {
        const Report r = run(std::string(kXhtmlTransitional) + "<html><head><title>t</title></head>\n<body>" + body +
                              "\n</body></html>\n",
                          {"--config", configuration_});
        std::vector<std::string> found = programMessages(r.lines, 200);
        // The body element's program files this line on every page, so it is taken out here and
        // checked by a test of its own. The match is exact: if the wording changes, the line turns
        // up in the results of all the probe tests.
        std::erase(found, "3:2: warning -1: a transitional XHTML 1.0 / XHTML 1.0 Transitional");
        // programMessages() keeps only lines numbered -1, which would hide a program that failed
        // under another number. Such lines are added at the end, out of page order, so that the
        // comparison with the expected list fails and shows them.
        for (const std::string &failure : kProgramFailureNumbers)
            for (const std::string &l : with(r.lines, failure))
                found.push_back(l);
        return found;
    }

    // It must end in its newline, since the line numbers expected of the probe pages count the
    // DOCTYPE as one line.
    static constexpr const char *kXhtmlTransitional =
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n";
    // Path of the compiled configuration, set in SetUp() and passed with --config on each run.
    std::string configuration_;
};

}

// This calls run() itself because probe() removes the very message that is tested here. The two
// halves around the slash are the answers of getValueString(15) and getValueString(19).
TEST_F(ZelcheckProbes, TheDocumentTypeInWords)
{
    const Report r = run(std::string(kXhtmlTransitional) + "<html><head><title>t</title></head>\n<body></body></html>\n",
                      {"--config", configuration_});
    EXPECT_EQ(programMessages(r.lines, 200),
              std::vector<std::string>{"3:2: warning -1: a transitional XHTML 1.0 / XHTML 1.0 Transitional"})
        << joined(r.lines);
}

// In a close program the element is the one its end tag closes, also when
// an element of the same name was opened inside it.
TEST_F(ZelcheckProbes, TheTextOfTheElementAnEndTagCloses)
{
    // Value 23 counts the text without the blanks around it: " hello " is 5, not 7. The inner div
    // ends first, at 4:18, with no text and no element, so it answers 0 and draws the message of
    // checkTagUsed. The outer one ends at 4:24 with 5 and holds an element, so it draws none.
    // Messages at one position do not follow the order of the calls: the program files "div 0"
    // before it makes the check.
    EXPECT_EQ(probe("<p> hello </p>\n<div>hello<div></div></div>"),
              (std::vector<std::string>{"3:19: warning -1: p 5 [hello]",
                                        "4:18: warning -1: The \"div\" element should contain at least one element.",
                                        "4:18: warning -1: div 0", "4:24: warning -1: div 5"}));
}

// Text right after a start tag is inside that element, as is text after a
// child element; isNChildTag counts the children of the element's parent.
TEST_F(ZelcheckProbes, TextProgramsAndChildPositionsSeeTheEnclosingElement)
{
    // The "x" at 3:7 lies outside any li and gets no message. The "b" at 3:20 does get one, though
    // its direct parent is the b element: isInRange looks at all open elements, not only at the
    // nearest.
    EXPECT_EQ(probe("x<ul><li>a<b>b</b>c</li><li>d</li></ul>"),
              (std::vector<std::string>{
                  "3:13: warning -1: range 0", "3:16: warning -1: text in li", "3:20: warning -1: text in li",
                  "3:25: warning -1: text in li", "3:32: warning -1: range 0", "3:32: warning -1: second child",
                  "3:35: warning -1: text in li"}));
}

// isNChildTag(n) asks whether the n-th element child is one of the tag's
// name, so the third li answers too.
TEST_F(ZelcheckProbes, ContentChecksInSequenceAndTagUse)
{
    // The ul program expects exactly two li elements in order. With three, the error stands at the
    // third, 3:30; with one, nothing is there to point at, so it stands at the list's start tag,
    // 4:2. The ol program forbids child elements: the empty ol passes and the other is reported at
    // its end tag, 5:25.
    EXPECT_EQ(probe("<ul><li></li><li></li><li></li></ul>\n<ul><li></li></ul>\n<ol></ol><ol><li></li></ol>"),
              (std::vector<std::string>{
                  "3:12: warning -1: range 0", "3:21: warning -1: range 0", "3:21: warning -1: second child",
                  "3:30: warning -1: range 0",
                  "3:30: error -1: \"li\" is out of place inside \"ul\" (expected in order: \"li\", \"li\").",
                  "3:30: warning -1: second child",
                  "4:2: error -1: The \"ul\" element lacks elements it must contain, in order: \"li\", \"li\".",
                  "4:6: warning -1: range 0", "5:15: warning -1: range 0",
                  "5:25: error -1: The \"ol\" element must not contain other elements."}));
    // The answer of checkTagUsed tells the cases apart: 0 when the span is in no form, 1 when the
    // form holds none of the names, which also files the error, and from 2 on the place of the
    // name found, 2 for input and 3 for select. The input's program reads one value twice, once as
    // written, with "&amp;", and once decoded to "&".
    EXPECT_EQ(probe("<span></span><form><span></span></form>\n<form><input value=\"a&amp;b\" /><span></span></form>"
                    "<form><select></select><span></span></form>"),
              (std::vector<std::string>{
                  "3:8: warning -1: used 0", "3:27: warning -1: used 1",
                  "3:27: error -1: The \"form\" element contains none of these elements: \"input\" \"select\".",
                  "4:8: warning -1: raw a&amp;b decoded a&b", "4:33: warning -1: used 2", "4:76: warning -1: used 3"}));
}

// The li program asks whether the tag is inside an li and, if so, whether one of the lists stands
// between. The answer is 0 outside any li, 1 with the error when no list stands between, and 3 for
// ol, the second of the two list names.
TEST_F(ZelcheckProbes, RangesOfOpenElements)
{
    // An end tag an author may leave out keeps its element open: a second
    // item inside the first is directly in an li.
    const std::vector<std::string> found =
        probe("<ol><li>a</li></ol>\n<ol><li>b<ol><li>c</li></ol></li></ol>\n<ol><li>d<li>e</li></li></ol>");
    // Only the range answers and their error are compared. The text messages, "second child" and
    // the ol program's complaint about child elements also appear for this page and are left out.
    // The "Inside" lines are added after all the ranges, so the error comes last in the list
    // whatever its position.
    std::vector<std::string> ranges = with(found, "range");
    for (const std::string &l : with(found, "Inside"))
        ranges.push_back(l);
    EXPECT_EQ(ranges, (std::vector<std::string>{
                          "3:12: warning -1: range 0", "4:6: warning -1: range 0", "4:15: warning -1: range 3",
                          "5:6: warning -1: range 0", "5:11: warning -1: range 1",
                          "5:11: error -1: Inside a \"li\" element, this element must be within one of these "
                          "elements: \"ul\" \"ol\"."}))
        << joined(found);
}

TEST_F(ZelcheckProbes, AttributeRequirementsAndStringChecks)
{
    // The link has id first and name second, so that the modes can differ. Of the names asked for,
    // in the order href, name, id, the first one present is name: attribute 2 of the tag and
    // number 2 of the list. The attribute that comes first in the tag is id, hence the 1. The
    // second and third font have the same face value but different answers, so the order of the
    // tags on this page matters. The program sets both variables to 0 before each call, so nothing
    // is carried over from the font before.
    EXPECT_EQ(probe("<a id=\"x\" name=\"y\">a</a>\n"
                    "<font face=\"arial, times\">1</font><font face=\"arial, arialx\">2</font>"
                    "<font face=\"arial, arialx\">3</font>\n<code>e</code>"),
              (std::vector<std::string>{"3:8: warning -1: modes 2 1 2", "4:2: warning -1: fonts 0 64 2006051900",
                                        "4:36: warning -1: fonts 0 8 2008122900", "4:71: warning -1: fonts 1 0 0",
                                        "5:2: warning -1: input type 15"}));
}

#endif
