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

TEST_F(ZelcheckTags, AFragmentBeginningWithAListItem)
{
    const std::vector<std::string> lines = check("<li>one</li>\n<li>two</li>\n</ul>\n");
    EXPECT_EQ(lines[0], "1:2: message -1: The first tag in the document was out of range. The document has been "
                        "checked with the assumption that a block of HTML that belongs in a <html><body><ul> ... "
                        "</ul></body></html> section is being validated.")
        << joined(lines);
    EXPECT_EQ(with(lines, " 67: "), std::vector<std::string>{}) << joined(lines);
    EXPECT_EQ(first(lines, "Congratulations"), "0:0: comment 226: Congratulations! There were no errors or warnings.")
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

TEST_F(ZelcheckTags, RequiredAndUnknownAttributes)
{
    const std::vector<std::string> lines =
        check(html5("<img src=\"a.png\"><img alt=\"\" src=\"b.png\"><img>\n"
                    "<p foo=\"1\" data-Y=\"2\" data-x=\"1\">d</p>\n<p title=\"a\" title=\"b\" TITLE=\"c\">t</p>"));
    EXPECT_EQ(with(lines, " 79: "), (std::vector<std::string>{
                                        "3:2: error 79: The \"img\" tag is missing the required attribute \"alt\".",
                                        "3:43: error 79: The \"img\" tag is missing the required attribute \"src\".",
                                        "3:43: error 79: The \"img\" tag is missing the required attribute \"alt\"."}))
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
        check(html5("<p>&Amp; &foo; &#xD800; &#128; Tom & Jerry &AMP; &#x1F642;</p>"));
    std::vector<std::string> errors;
    for (const std::string &l : with(lines, ": error "))
        errors.push_back(l.substr(0, l.find(':', l.find("error")) + 1));
    EXPECT_EQ(errors, (std::vector<std::string>{"3:4: error 303:", "3:10: error 96:", "3:16: error 96:",
                                                "3:25: error 445:", "3:36: error 95:"}))
        << joined(lines);
    EXPECT_EQ(first(lines, " 303: "), "3:4: error 303: The character entity reference \"&Amp;\" was found in the "
                                      "configuration, but its case did not match. Character entity references are "
                                      "case sensitive. Should this be \"&AMP;\"?")
        << joined(lines);
}
