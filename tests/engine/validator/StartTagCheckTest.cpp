// The start-tag check on pages of the default configuration: the messages an
// author gets for the elements, attributes and values of a tag, and what the
// check leaves in the tag's records.
#include "DocumentRunSupport.h"

namespace {

// googletest builds a new fixture for each test, so every test has its own DocumentRun, though one
// test may send several pages through it. A fatal failure in SetUp keeps the test body from
// running when the run did not load.
class StartTagCheck : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(run.loaded); }

    // The kept messages with this id, as "line:column text".
    std::vector<std::string> messages(int id)
    {
        // Keeps the order of kept(), so a test that compares the whole vector also checks the
        // order and the number of messages.
        std::vector<std::string> out;
        for (const Filed &f : run.kept())
            if (f.id == id)
                out.push_back(std::to_string(f.line) + ":" + std::to_string(f.column) + " " + f.text);
        return out;
    }

    // An HTML5 page whose body starts in line 3.
    void html5(const std::u16string &body)
    {
        ASSERT_EQ(run.run(u"<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n" + body + u"\n</body></html>\n"),
                  0)
            << run.summary();
    }

    DocumentRun run;
};

TEST_F(StartTagCheck, RequiredAttributesAreReportedOnce)
{
    html5(u"<img src=\"a.png\">\n<img alt=\"\" src=\"b.png\">");
    // Column 2 is the tag name, just after the "<". The second image shows that an empty alt
    // counts as present.
    EXPECT_EQ(messages(79), std::vector<std::string>{"3:2 The \"img\" tag is missing the required attribute \"alt\"."})
        << run.summary();
}

TEST_F(StartTagCheck, UnknownAttributesAndCustomDataAttributes)
{
    // Three of the five names are reported: foo, data-Y with its capital letter, and data- with
    // nothing after the hyphen. data-x and data-z pass.
    html5(u"<p foo=\"1\" data-x=\"1\" data-Y=\"2\" data-=\"3\" data-z=4>x</p>");
    // An unquoted value is HTML5 syntax: "data-z=4" is a data attribute.
    const std::vector<std::string> found = messages(85);
    ASSERT_EQ(found.size(), 3u) << run.summary();
    // rfind with position 0 matches only at the start of the text, so the list of suggestions that
    // follows may change without breaking this check.
    EXPECT_EQ(found[0].rfind("3:4 The \"foo\" attribute is not valid for the \"p\" element. Some valid attributes "
                             "for this element are: ", 0),
              0u)
        << found[0];
    // The suggestions keep to the element's own and the global attributes.
    EXPECT_EQ(found[0].find("onclick"), std::string::npos) << found[0];
    EXPECT_EQ(found[0].find("aria-"), std::string::npos) << found[0];
    EXPECT_NE(found[0].find("\"title\""), std::string::npos) << found[0];
    for (size_t i = 1; i < found.size(); ++i)
        EXPECT_NE(found[i].find("If this is an HTML5 custom data attribute"), std::string::npos) << found[i];
    // Agrees with the two names accepted above, data-x and data-z.
    EXPECT_EQ(run.engine->result->counters[9], 2);
}

TEST_F(StartTagCheck, RepeatedAttributesAreCountedWithoutEmptyingTheRecords)
{
    // The page ends with the tag, so that its records are the last ones.
    ASSERT_EQ(run.run(u"<!DOCTYPE html>\n<a href=\"a\" HREF=\"b\" title=\"t\" href=\"c\">"), 0);
    // Names are compared without regard to case, so HREF counts among the three. The message is
    // filed once, at the first occurrence.
    EXPECT_EQ(messages(103), std::vector<std::string>{"2:4 The \"href\" attribute appears 3 times in the \"a\" tag."})
        << run.summary();
    // Whatever reads the dissection afterwards still sees every name.
    const TagDisArrayW &tags = run.engine->tags;
    // Five records are the tag and its four attributes. The size is checked first because records
    // 2 and 4 are read next; they are the second and third href, with the spelling of the page.
    ASSERT_GE(tags.recordCount, 5);
    EXPECT_EQ(u8(tags.storedRecord(2)->getString()), "HREF");
    EXPECT_EQ(u8(tags.storedRecord(4)->getString()), "href");
}

TEST_F(StartTagCheck, RepeatsAreTheSameOnATagOfFewAndOfVeryManyAttributes)
{
    // The tag has 5 attributes without filler and 45 with it. The filler stands between the
    // repeats and its names all differ, so the expected messages are the same for both sizes.
    for (const int filler : {0, 40}) {
        std::u16string tag = u"<a href=\"a\" title=\"t\" HREF=\"b\"";
        for (int i = 0; i < filler; ++i)
            tag += u" data-x" + utf8ToUtf16(std::to_string(i)) + u"=\"v\"";
        tag += u" Title=\"u\" href=\"c\">x</a>";
        html5(tag);
        // Ordered by first occurrence: href in column 4, title in column 13. The capital letter of
        // the later Title changes neither the count nor the name shown.
        EXPECT_EQ(messages(103), (std::vector<std::string>{
                                     "3:4 The \"href\" attribute appears 3 times in the \"a\" tag.",
                                     "3:13 The \"title\" attribute appears 2 times in the \"a\" tag.",
                                 }))
            << filler << run.summary();
    }
}

TEST_F(StartTagCheck, ValuesOfBuiltInTypesAndLiterals)
{
    // The page mixes values that must pass with ones that must not: colspan="2", the bare checked
    // and dir="RTL" draw no message 86, the last because the case of a listed value does not
    // matter.
    html5(u"<table><tr><td colspan=\"0\">a</td><td colspan=\"010\">b</td><td colspan=\"3px\">c</td>"
          u"<td colspan=\"2\">d</td></tr></table>\n"
          u"<input type=\"checkbox\" checked=\"true\"><input type=\"checkbox\" checked>\n"
          u"<p dir=\"up\">x</p><p dir=\"RTL\">y</p>");
    EXPECT_EQ(messages(133).size(), 1u) << run.summary();
    EXPECT_EQ(messages(459).size(), 1u) << run.summary();
    const std::vector<std::string> invalid = messages(86);
    // The three are colspan="0", checked="true" and dir="up", in page order. "010" and "3px" are
    // not among them. The size has to be asserted since all three are indexed below.
    ASSERT_EQ(invalid.size(), 3u) << run.summary();
    EXPECT_EQ(invalid[0].substr(0, 64), "3:16 The \"colspan\" attribute has an invalid attribute value \"0\".");
    EXPECT_EQ(invalid[1].rfind("4:24 The \"checked\" attribute has an invalid attribute value \"true\".", 0), 0u)
        << invalid[1];
    // The explanation after the value depends on the type of the attribute: a boolean one is
    // described, while one with fixed values has them listed.
    EXPECT_NE(invalid[1].find(" This is a boolean (true or false) attribute. The presence of a boolean attribute"),
              std::string::npos)
        << invalid[1];
    EXPECT_NE(invalid[2].find(" The expected value is one of the following: \"auto\", \"ltr\", or \"rtl\"."),
              std::string::npos)
        << invalid[2];
}

TEST_F(StartTagCheck, AFragmentStartingInsideAList)
{
    // The items have no opening list tag and the last line closes a list that was never opened.
    // Messages 67 and 75 stay away, and one remark about the first tag stands in their place.
    ASSERT_EQ(run.run(u"<li>one</li>\n<li>two</li>\n</ul>\n"), 0);
    EXPECT_EQ(run.count(67), 0) << run.summary();
    EXPECT_EQ(run.count(75), 0) << run.summary();
    EXPECT_NE(run.summary().find("The first tag in the document was out of range."), std::string::npos);
}


TEST_F(StartTagCheck, TheDocumentTypeDecidesWhichLegacyElementsAndAttributesAreAllowed)
{
    const std::u16string body = u"<html><head><title>t</title></head><body>\n<center>c</center>\n<p align=\"left\">a</p>\n"
                                u"</body></html>\n";
    ASSERT_EQ(run.run(u"<!DOCTYPE html>\n" + body), 0);
    // An element HTML5 made obsolete is reported as such, not as unknown.
    EXPECT_EQ(messages(66).size(), 0u) << run.summary();
    EXPECT_NE(run.summary().find("The \"center\" element is entirely obsolete in HTML5."), std::string::npos)
        << run.summary();
    EXPECT_EQ(messages(81), std::vector<std::string>{"4:4 The \"align\" attribute was found but is not allowed by the "
                                                     "current configuration (because its category is not active). "
                                                     "This could be because \"align\" is not valid for this document "
                                                     "type. For example, using an HTML/XHTML attribute in a RealText, "
                                                     "SMIL, or WML document."})
        << run.summary();
    ASSERT_EQ(run.run(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                      u"\"http://www.w3.org/TR/html4/loose.dtd\">\n" +
                      body),
              0);
    // The run object is used a second time here, and the first page did file a message 81. The sum
    // of zero therefore also shows that messages do not carry over from one page to the next.
    EXPECT_EQ(run.count(66) + run.count(81), 0) << run.summary();
}

// XML syntax: the configuration asks for lower-case names and values for
// every attribute; a "<" in a value is worth a warning at its place.
TEST_F(StartTagCheck, XhtmlNamesValuesAndLessThanCharacters)
{
    ASSERT_EQ(run.run(u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                      u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
                      u"<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head><body>\n"
                      u"<DIV title=\"a<b\"><form action=\"x\"><div><input type=\"checkbox\" checked />"
                      u"<input type=\"text\" disabled=\"true\" /></div></form></DIV>\n</body></html>\n"),
              0)
        << run.summary();
    // at(0) throws when the list is empty, which fails the test instead of reading past the end.
    // Only the first entry is compared, so more messages with this id may follow.
    EXPECT_EQ(messages(315).at(0), "3:2 \"DIV\" contains uppercase characters. All start tags, end tags, and tag "
                                   "attributes must be in lowercase because this is an XHTML document and XHTML is "
                                   "case-sensitive.")
        << run.summary();
    const std::vector<std::string> bare = messages(318);
    // Just the bare checked is reported here; disabled has a value and falls under message 86
    // instead. The same bare form draws no message 86 on the HTML5 page above.
    ASSERT_EQ(bare.size(), 1u) << run.summary();
    EXPECT_EQ(bare[0].rfind("3:63 The attribute \"checked\" does not have a value.", 0), 0u) << bare[0];
    EXPECT_NE(bare[0].find(" Should this be checked=\"checked\"?"), std::string::npos) << bare[0];
    const std::vector<std::string> boolean = messages(86);
    ASSERT_EQ(boolean.size(), 1u) << run.summary();
    EXPECT_NE(boolean[0].find(" Because this appears to be an XHTML type document, use disabled=\"disabled\" to "
                              "represent true"),
              std::string::npos)
        << boolean[0];
    // Picked out by the start of the text, not by id. Column 14 is the "<" inside the value and
    // not the attribute's start in column 6: the title begins there, its quote is in column 12 and
    // the "a" in 13.
    std::vector<std::string> less;
    for (const Filed &f : run.kept())
        if (f.text.rfind("Found at least one unescaped less-than character ('<')", 0) == 0)
            less.push_back(std::to_string(f.line) + ":" + std::to_string(f.column));
    EXPECT_EQ(less, std::vector<std::string>{"3:14"}) << run.summary();
}

TEST_F(StartTagCheck, ASlashDoesNotCloseAnElementThatNeedsAnEndTag)
{
    // The same slash on two elements: div needs an end tag and is reported, br has none and is
    // not. The one-entry vector below checks both.
    html5(u"<div/>\n<br/>");
    EXPECT_EQ(messages(314), std::vector<std::string>{"3:2 The \"div\" tag must be closed by using an end tag (like "
                                                      "</div>). It should not be closed by adding a slash to the end "
                                                      "of the tag (<div ... /> is incorrect)."})
        << run.summary();
    // The slash is to be reported once, as message 314, without a message 69 about the same page
    // on top of it.
    EXPECT_EQ(run.count(69), 0) << run.summary();
}
}
