// What zelcheck reports for the start-tag, nesting, value and reference
// checks of the default configuration, read as a web author reads it: the
// message, its number and its place.
#include "ZelcheckFixture.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

class ZelcheckTags : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("HOME", folder_.path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
    }

    // The message lines zelcheck prints for a page of that text, each without
    // the file name.
    std::vector<std::string> check(const std::string &text)
    {
        const auto path = folder_ / "page.html";
        writeFileText(path, text);
        const std::string out = (folder_ / "stdout").string(), err = (folder_ / "stderr").string();
        runProgram(ZEL_ZELCHECK, {path.string()}, out, err);
        std::vector<std::string> lines;
        std::istringstream in(readFileText(out));
        const std::string prefix = path.string() + ":";
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : line);
        return lines;
    }

    TempFolder folder_;
};

// An HTML5 page around the body text.
std::string html5(const std::string &body)
{
    return "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n" + body + "\n</body></html>\n";
}

const char *const kHtml401 = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                             "\"http://www.w3.org/TR/html4/loose.dtd\">\n";

// The first line that holds the part; empty when none does.
std::string first(const std::vector<std::string> &lines, const std::string &part)
{
    const std::vector<std::string> found = with(lines, part);
    return found.empty() ? std::string() : found[0];
}

}

TEST_F(ZelcheckTags, UnknownElementsCustomElementsAndForeignContent)
{
    const std::vector<std::string> lines =
        check(html5("<foo>x</foo>\n<my-widget>y</my-widget>\n<svg><circle r=\"1\"></circle><foo2 bar=\"1\"></foo2>"
                    "</svg>"));
    EXPECT_EQ(with(lines, " 445: "), std::vector<std::string>{
                                         "3:2: error 445: The \"foo\" element is not a recognized element. Is it "
                                         "misspelled?"})
        << joined(lines);
    EXPECT_EQ(with(lines, " 85: "), std::vector<std::string>{}) << joined(lines);
    EXPECT_EQ(with(lines, " 75: "), std::vector<std::string>{}) << joined(lines);
}

// Foreign content closes itself with "/>"; the count of open svg and math
// elements is not disturbed by it.
TEST_F(ZelcheckTags, SelfClosingForeignContent)
{
    const std::vector<std::string> lines = check(html5("<svg/><math/><svg><rect/></svg>\n<foo>x</foo>"));
    EXPECT_EQ(with(lines, ": error "), std::vector<std::string>{
                                           "4:2: error 445: The \"foo\" element is not a recognized element. Is it "
                                           "misspelled?"})
        << joined(lines);
}

// The elements SVG shares with HTML take SVG's attributes inside an svg
// element; outside it they keep HTML's.
// An svg or math left without its end tag ends with its parent: what
// follows is HTML again, and an unknown element there is reported.
TEST_F(ZelcheckTags, AnSvgLeftOpenEndsWithItsParent)
{
    const std::vector<std::string> lines =
        check(html5("<div><svg><circle r=\"4\"></circle></div>\n<p><math><mi>x</mi></p><foo>x</foo>\n"
                    "<svg><bar></bar></svg>"));
    EXPECT_EQ(with(lines, ": error "), std::vector<std::string>{
                                           "4:25: error 445: The \"foo\" element is not a recognized element. Is it "
                                           "misspelled?"})
        << joined(lines);
}

TEST_F(ZelcheckTags, SharedElementsInsideSvgTakeItsAttributes)
{
    const std::vector<std::string> lines =
        check(html5("<svg><a href=\"#y\" fill=\"red\" transform=\"scale(2)\"><text>t</text></a>"
                    "<script href=\"x.js\"></script></svg>\n<a href=\"#z\" fill=\"red\">z</a>"
                    "<script href=\"y.js\"></script>"));
    const std::vector<std::string> unknown = with(lines, " 85: ");
    ASSERT_EQ(unknown.size(), 2u) << joined(lines);
    EXPECT_EQ(unknown[0].rfind("4:14: error 85: The \"fill\" attribute is not valid for the \"a\" element.", 0), 0u)
        << unknown[0];
    EXPECT_EQ(unknown[1].rfind("4:38: error 85: The \"href\" attribute is not valid for the \"script\" element.", 0),
              0u)
        << unknown[1];
    EXPECT_EQ(with(lines, " 67: "), std::vector<std::string>{}) << joined(lines);
}

// Any HTML element of an HTML5 page may name the XHTML namespace, as the
// contents of an SVG foreignObject often do; no other namespace.
TEST_F(ZelcheckTags, TheXhtmlNamespaceOnAnyElementOfAnHtml5Page)
{
    const std::vector<std::string> lines =
        check(html5("<div xmlns=\"http://www.w3.org/1999/xhtml\">a</div><p xmlns=\"http://example.com/\">b</p>"));
    EXPECT_EQ(with(lines, " 85: "), std::vector<std::string>{}) << joined(lines);
    const std::vector<std::string> invalid = with(lines, " 86: ");
    ASSERT_EQ(invalid.size(), 1u) << joined(lines);
    EXPECT_EQ(invalid[0].rfind("3:53: error 86: The \"xmlns\" attribute has an invalid attribute value", 0), 0u)
        << invalid[0];
}

// The head's start and end tags may be left out: the metadata stands in the
// implied head, the body's start tag ends an open head, and the title the
// head must hold is looked for either way. A title in the body stays wrong.
TEST_F(ZelcheckTags, LeftOutHeadTags)
{
    const std::string noTitle = "error -1: The document has no \"title\" element: give it one in the \"head\" "
                                "element. Browsers show the title in tabs, bookmarks and histories, and search "
                                "engines list the page by it.";
    const std::string titleInBody = "error 67: The \"title\" element cannot be used here. It is not contained in an "
                                    "element that allows its use. This element may be contained in \"head\" and "
                                    "\"svg\".";
    const struct {
        const char *page;
        std::vector<std::string> errors;
    } cases[] = {
        {"<!DOCTYPE html>\n<html lang=\"en\"><title>t</title><meta charset=\"utf-8\"><base href=\"/\"><link "
         "rel=\"icon\" href=\"i.png\"><style>p { margin: 0; }</style>\n<body><p>x</p>\n<div><title>u</title>"
         "</div></body></html>\n",
         {"4:7: " + titleInBody}},
        {"<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title>\n<body><p>x</p></body></html>\n", {}},
        {"<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n<body><p>x</p></body></html>\n",
         {"3:2: " + noTitle}},
        {"<!DOCTYPE html>\n<html lang=\"en\"><meta charset=\"utf-8\">\n<body><p>x</p></body></html>\n",
         {"3:2: " + noTitle}},
        {"<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"></head>\n<body><p>x</p></body></html>\n",
         {"2:47: " + noTitle}},
    };
    for (const auto &c : cases) {
        const std::vector<std::string> lines = check(c.page);
        EXPECT_EQ(with(lines, ": error "), c.errors) << c.page << joined(lines);
    }
}

// An HTML5 page may write an attribute without "=": its value is then empty,
// and only what refuses an empty value needs one. HTML 4.01 reads such an
// attribute as a minimized value and keeps asking for one.
TEST_F(ZelcheckTags, AnAttributeWithoutAValueHasTheEmptyValueInHtml5)
{
    const std::string attributes = "<div class title onclick>x</div><a href>y</a><img src=\"a.png\" alt>"
                                   "<input value name><span id>z</span>";
    EXPECT_EQ(with(check(html5(attributes)), ": error "),
              (std::vector<std::string>{"3:80: error 89: The \"name\" attribute needs a value.",
                                        "3:91: error 89: The \"id\" attribute needs a value."}));
    const std::vector<std::string> legacy =
        with(check(std::string(kHtml401) + "<html><head><title>t</title></head><body>\n<p class>x</p></body></html>\n"),
             ": error ");
    EXPECT_EQ(legacy, std::vector<std::string>{"3:4: error 89: The \"class\" attribute needs a value."});
}

// HTML5's syntax lets a data attribute go unquoted or without a value; an
// XHTML page keeps asking for the quoted value.
TEST_F(ZelcheckTags, UnquotedDataAttributesInHtml5)
{
    const std::string body = "<p><a data-ylk=rspns:nav;t1:a4 data-flag href=\"#\">x</a></p>";
    EXPECT_EQ(with(check(html5(body)), " 85: "), std::vector<std::string>{});
    const std::vector<std::string> xhtml =
        check("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
              "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
              "lang=\"en\" xml:lang=\"en\"><head><title>t</title></head><body>\n" + body + "\n</body></html>\n");
    EXPECT_EQ(with(xhtml, " 85: The \"data-").size(), 2u) << joined(xhtml);
}

// Markup kept in an attribute value, quoted with the other quote character,
// is text of the value.
TEST_F(ZelcheckTags, TheOtherQuoteInsideAValueIsText)
{
    const std::vector<std::string> lines =
        check(html5("<div class=\"a\" data-p=\"$v &lt;span class='kpd-date'&gt;($d)&lt;/span&gt;\">x</div>"
                    "<p title='say \"class=b\" twice' class=\"c\">y</p>"));
    EXPECT_EQ(with(lines, ": error "), std::vector<std::string>{}) << joined(lines);
}

TEST_F(ZelcheckTags, ContainmentAndNesting)
{
    const std::vector<std::string> lines =
        check(html5("<title>no</title>\n<a href=\"x\">one <a href=\"y\">two</a></a>"));
    EXPECT_EQ(first(lines, " 67: The \"title\""),
              "3:2: error 67: The \"title\" element cannot be used here. It is not contained in an element that allows "
              "its use. This element may be contained in \"head\" and \"svg\".")
        << joined(lines);
    EXPECT_EQ(first(lines, " 67: The \"a\"").rfind("4:18: error 67: The \"a\" element cannot be used here. It is nested "
                                                  "in another \"a\" tag and cannot be nested.",
                                                  0),
              0u)
        << joined(lines);
}

// The style sheet of a misplaced style element, and the text of an element
// whose category is off, are never read as markup.
// A template holds fragments: rows, list items and options stand alone there.
TEST_F(ZelcheckTags, TemplateContentsStandAlone)
{
    const std::vector<std::string> lines =
        check(html5("<template><tr><td>a</td></tr></template>\n<template><li>b</li><option>c</option></template>\n"
                    "<tr><td>d</td></tr>"));
    const std::vector<std::string> errors = with(lines, ": error ");
    ASSERT_EQ(errors.size(), 1u) << joined(lines);
    EXPECT_EQ(errors[0].rfind("5:2: error 67: The \"tr\" element cannot be used here.", 0), 0u) << joined(lines);
}

TEST_F(ZelcheckTags, ARefusedElementKeepsItsRawText)
{
    const std::vector<std::string> lines =
        check(html5("<div><style>a > b { color: red }</style></div>\n<xmp>a > b <p> c</xmp>\n<p>after</p>"));
    EXPECT_EQ(first(lines, " 67: ").rfind("3:7: error 67: The \"style\" element cannot be used here.", 0), 0u)
        << joined(lines);
    const std::string xmp = first(lines, "\"xmp\"");
    EXPECT_EQ(xmp.rfind("4:2: error -1: The \"xmp\" element is entirely obsolete in HTML5.", 0), 0u) << joined(lines);
    EXPECT_EQ(with(lines, " 110: "), std::vector<std::string>{}) << joined(lines);
    EXPECT_EQ(with(lines, ": error "), (std::vector<std::string>{with(lines, " 67: ")[0], xmp})) << joined(lines);
}

TEST_F(ZelcheckTags, AFragmentBeginningWithAListItem)
{
    const std::vector<std::string> lines = check("<li>one</li>\n<li>two</li>\n</ul>\n");
    EXPECT_EQ(lines[0], "1:2: message -1: The first tag in the document was out of range. The document has been "
                        "checked with the assumption that a block of HTML that belongs in a <html><body><ul> ... "
                        "</ul></body></html> section is being validated.")
        << joined(lines);
    EXPECT_EQ(with(lines, " 67: "), std::vector<std::string>{}) << joined(lines);
    EXPECT_EQ(first(lines, "Congratulations"), " comment 226: Congratulations! There were no errors or warnings.")
        << joined(lines);
}

TEST_F(ZelcheckTags, LegacyElementsAndAttributesOnlyInHtml5)
{
    const std::string body = "<center>c</center>\n<p align=\"left\">a</p>";
    std::vector<std::string> lines = check(html5(body));
    // An element HTML5 made obsolete is reported as such, not as unknown.
    EXPECT_EQ(with(lines, " 66: "), std::vector<std::string>{}) << joined(lines);
    EXPECT_EQ(first(lines, "obsolete").rfind("3:2: error -1: The \"center\" element is entirely obsolete in HTML5.", 0),
              0u)
        << joined(lines);
    EXPECT_EQ(first(lines, " 81: ").rfind("4:4: error 81: The \"align\" attribute was found but is not allowed", 0), 0u)
        << joined(lines);
    lines = check(std::string(kHtml401) + "<html><head><title>t</title></head><body>\n" + body + "\n</body></html>\n");
    EXPECT_EQ(with(lines, " error "), std::vector<std::string>{}) << joined(lines);
}

// A link's name is obsolete in HTML5 but still conforming: a note, not an
// error; an image's name is not conforming, and HTML 4.01 knows both.
TEST_F(ZelcheckTags, ObsoleteButConformingLinkNames)
{
    const std::string body = "<p><a name=\"top\">x</a> <img name=\"i\" src=\"a.png\" alt=\"\"></p>";
    std::vector<std::string> lines = check(html5(body));
    EXPECT_EQ(first(lines, " -1: The \"name\""), "3:4: message -1: The \"name\" attribute of the \"a\" element is "
                                                 "obsolete in HTML5. Consider putting an \"id\" attribute on the "
                                                 "nearest container instead.")
        << joined(lines);
    // The image's name is reported by the start-tag check and by the note
    // on attributes HTML5 made obsolete; the link's by neither.
    const std::vector<std::string> errors = with(lines, ": error ");
    ASSERT_EQ(errors.size(), 2u) << joined(lines);
    EXPECT_EQ(errors[0].rfind("3:29: error 81: The \"name\" attribute", 0), 0u) << joined(lines);
    EXPECT_EQ(errors[1].rfind("3:29: error -1: The \"img\" element contains one or more entirely obsolete", 0), 0u)
        << joined(lines);
    lines = check(std::string(kHtml401) + "<html><head><title>t</title></head><body>\n" + body + "\n</body></html>\n");
    // HTML 4.01 knows both: only the once-per-document note on what HTML5
    // made obsolete.
    EXPECT_EQ(with(lines, " error "), std::vector<std::string>{}) << joined(lines);
    EXPECT_EQ(with(lines, " warning "), std::vector<std::string>{}) << joined(lines);
    EXPECT_EQ(first(lines, "\"name\"").rfind("3:29: message -1: [122] The \"img\" element", 0), 0u) << joined(lines);
}

// RDFa attributes belong to HTML5 and to the XHTML+RDFa DOCTYPE; other XHTML
// 1.0 documents do not know them.
TEST_F(ZelcheckTags, RdfaAttributesByDocumentType)
{
    const std::string head = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title>"
                             "<meta property=\"og:title\" content=\"x\" /></head><body>\n"
                             "<p about=\"#me\" typeof=\"Person\">a</p>\n</body></html>\n";
    std::vector<std::string> lines =
        check("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML+RDFa 1.0//EN\" "
              "\"http://www.w3.org/MarkUp/DTD/xhtml-rdfa-1.dtd\">\n" + head);
    EXPECT_EQ(with(lines, " error "), std::vector<std::string>{}) << joined(lines);
    lines = check("<!DOCTYPE html>\n" + head);
    EXPECT_EQ(with(lines, " 81: "), std::vector<std::string>{}) << joined(lines);
    lines = check("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                  "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n" + head);
    EXPECT_EQ(with(lines, " 81: ").size(), 3u) << joined(lines);
    EXPECT_EQ(first(lines, " 81: ").rfind("2:72: error 81: The \"property\" attribute", 0), 0u) << joined(lines);
}

TEST_F(ZelcheckTags, RequiredAndUnknownAttributes)
{
    const std::vector<std::string> lines =
        check(html5("<img src=\"a.png\"><img alt=\"\" src=\"b.png\"><img>\n"
                    "<p foo=\"1\" data-Y=\"2\" data-x=\"1\">d</p>\n<p title=\"a\" title=\"b\" TITLE=\"c\">t</p>"));
    EXPECT_EQ(with(lines, " 79: "), (std::vector<std::string>{
                                        "3:2: error 79: The \"img\" tag is missing the required attribute \"alt\".",
                                        "3:43: error 79: The \"img\" tag is missing the required attribute \"alt\"."}))
        << joined(lines);
    // The image's address: src, or in HTML5 a srcset alone.
    EXPECT_EQ(with(lines, "attribute \"src\""),
              (std::vector<std::string>{"3:43: error -1: The \"img\" tag is missing the required attribute \"src\". Give "
                                        "the image its address in \"src\" (or, in HTML5, its candidates in "
                                        "\"srcset\")."}))
        << joined(lines);
    const std::vector<std::string> unknown = with(lines, " 85: ");
    ASSERT_EQ(unknown.size(), 2u) << joined(lines);
    EXPECT_EQ(unknown[0].rfind("4:4: error 85: The \"foo\" attribute is not valid for the \"p\" element. Some valid "
                               "attributes for this element are: \"accesskey\", ",
                               0),
              0u)
        << unknown[0];
    EXPECT_EQ(unknown[1].rfind("4:12: error 85: The \"data-Y\" attribute is not valid for the \"p\" element. If this is "
                               "an HTML5 custom data attribute",
                               0),
              0u)
        << unknown[1];
    EXPECT_EQ(with(lines, " 103: "), std::vector<std::string>{
                                         "5:4: error 103: The \"title\" attribute appears 3 times in the \"p\" tag."})
        << joined(lines);
}

TEST_F(ZelcheckTags, AttributeValues)
{
    const std::vector<std::string> lines =
        check(html5("<table><tr><td colspan=\"0\">a</td><td colspan=\"010\">b</td><td colspan=\"3px\">c</td></tr>"
                    "</table>\n<input type=\"checkbox\" checked=\"true\"><input type=\"checkbox\" checked>\n"
                    "<p dir=\"up\">x</p><p dir=\"RTL\">y</p>\n<div/>"));
    EXPECT_EQ(first(lines, " 86: The \"colspan\""), "3:16: error 86: The \"colspan\" attribute has an invalid attribute "
                                                   "value \"0\". The expected value is a positive integer.")
        << joined(lines);
    EXPECT_EQ(first(lines, " 133: ").rfind("3:38: warning 133: The value \"010\" for the \"colspan\" attribute", 0), 0u)
        << joined(lines);
    EXPECT_EQ(first(lines, " 459: ").rfind("3:62: error 459: The attribute value \"3px\" for \"colspan\" contains the "
                                           "CSS unit \"px\".",
                                           0),
              0u)
        << joined(lines);
    EXPECT_EQ(first(lines, " 86: The \"checked\"").rfind("4:24: error 86: The \"checked\" attribute has an invalid "
                                                        "attribute value \"true\". This is a boolean (true or false) "
                                                        "attribute.",
                                                        0),
              0u)
        << joined(lines);
    EXPECT_EQ(first(lines, " 86: The \"dir\""), "5:4: error 86: The \"dir\" attribute has an invalid attribute value "
                                               "\"up\". The expected value is one of the following: \"auto\", \"ltr\", "
                                               "or \"rtl\".")
        << joined(lines);
    EXPECT_EQ(with(lines, " 86: ").size(), 3u) << joined(lines);
    EXPECT_EQ(first(lines, " 314: "), "6:2: error 314: The \"div\" tag must be closed by using an end tag (like "
                                      "</div>). It should not be closed by adding a slash to the end of the tag (<div "
                                      "... /> is incorrect).")
        << joined(lines);
    EXPECT_EQ(with(lines, " 69: "), std::vector<std::string>{}) << joined(lines);
}

TEST_F(ZelcheckTags, CharacterReferences)
{
    const std::vector<std::string> lines =
        check(html5("<p>&Amp; &foo; &#xD800; &#128; Tom &Jerry &AMP; &#x1F642; A & B</p>"));
    std::vector<std::string> errors;
    for (const std::string &l : with(lines, ": error "))
        errors.push_back(l.substr(0, l.find(':', l.find("error")) + 1));
    // A bare "&" is text in HTML5; HTML 4.01 asks for "&amp;".
    EXPECT_EQ(errors, (std::vector<std::string>{"3:4: error 303:", "3:10: error 96:", "3:16: error 96:",
                                                "3:25: error 445:"}))
        << joined(lines);
    const std::vector<std::string> legacy =
        check(std::string(kHtml401) + "<html><head><title>t</title></head><body>\n<p>Tom & Jerry</p></body></html>\n");
    EXPECT_EQ(first(legacy, ": error ").rfind("3:8: error 95:", 0), 0u) << joined(legacy);
    EXPECT_EQ(first(lines, " 303: "), "3:4: error 303: The character entity reference \"&Amp;\" was found in the "
                                      "configuration, but its case did not match. Character entity references are "
                                      "case sensitive. Should this be \"&AMP;\"?")
        << joined(lines);
}

// Without its semicolon an HTML5 page's reference is an error only where a
// browser would still read it: a number, or a name it knows without one.
TEST_F(ZelcheckTags, AnAmpersandWithoutSemicolonInHtml5)
{
    const std::vector<std::string> lines = check(html5("<p>R&D S&P &foo bar &lang x &copy 2024 &notit &#169 &AMP</p>"));
    std::vector<std::string> errors;
    for (const std::string &l : with(lines, ": error "))
        errors.push_back(l.substr(0, l.find(':', l.find("error")) + 1));
    EXPECT_EQ(errors, (std::vector<std::string>{"3:29: error 95:", "3:40: error 95:", "3:47: error 95:",
                                                "3:53: error 95:"}))
        << joined(lines);
    const std::vector<std::string> address = check(html5("<a href=\"s?form=a&lang=ar&x=&#38\">x</a>"));
    EXPECT_EQ(with(address, " 112: "), std::vector<std::string>{
                                           "3:29: error 112: An invalid character reference \"&#38\" was found in "
                                           "the \"href\" attribute value. This looks like a numeric reference "
                                           "that is missing a trailing semicolon. Should it be \"&#38;\"?"})
        << joined(address);
}

// A long reference name is shown by its beginning, never by half a character.
TEST_F(ZelcheckTags, ALongReferenceNameIsCutBetweenCharacters)
{
    std::string smiles;
    for (int i = 0; i < 11; ++i)
        smiles += "\xF0\x9F\x98\x80";
    const std::vector<std::string> lines = check(html5("<p>&" + smiles + ";</p>"));
    EXPECT_EQ(first(lines, " 96: "), "3:4: error 96: The character reference \"&" + smiles.substr(0, 4 * 9) +
                                         ";\" is not recognized. Is it misspelled? Is the reference ended with a "
                                         "semicolon?")
        << joined(lines);
}
