// Numbered programs 23, 36, 38 and 42: empty elements, end tags of void
// elements, elements without text and white space around content.
#include "ProgramTestSupport.h"

namespace {

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

}

// White space alone counts as no content, so the second row is reported like the first. For a link
// the search goes below its direct children: the object inside a span is enough to make it
// acceptable. A name excuses an empty anchor, while href does not, in either case of the letters.
TEST(EmptyContentPrograms, AnElementClosedWithoutContentIsReported)
{
    struct Case {
        std::initializer_list<std::u16string> document;
        const char16_t *tag;
        int warnings;
    };
    const Case cases[] = {
        {{u"em", u"/em"}, u"em", 1},
        {{u"em", u"#    ", u"/em"}, u"em", 1},
        {{u"em", u"# x", u"/em"}, u"em", 0},
        // A named anchor, or a link that shows an image or a drawing, is fine.
        {{u"a name=top", u"/a"}, u"a", 0},
        {{u"a href=x.html", u"/a"}, u"a", 1},
        {{u"A HREF=x.html", u"/A"}, u"A", 1},
        {{u"a href=x.html", u"img", u"/a"}, u"a", 0},
        {{u"a href=x.html", u"span", u"object", u"/object", u"/span", u"/a"}, u"a", 0},
        {{u"a href=x.html", u"svg", u"/svg", u"/a"}, u"a", 0},
    };
    for (const Case &c : cases) {
        Programs p;
        p.engine.build(c.document);
        p.engine.setTag(c.tag);
        // The answer is 0 whether or not the element is empty, so the outcome shows only in what
        // was filed.
        EXPECT_EQ(p.answer(u"23", PROGRAM_TAG_NAME_CLOSE), 0);
        EXPECT_EQ(p.engine.filed().size(), size_t(c.warnings)) << u8(c.document.begin()->c_str());
    }
    Programs em;
    em.engine.build({u"em", u"/em"});
    em.engine.setTag(u"em");
    em.runs(u"23", PROGRAM_TAG_NAME_CLOSE);
    ASSERT_EQ(em.texts().size(), 1u);
    EXPECT_EQ(em.texts()[0], "The \"em\" element has no content; remove it or put text in it.");
}

// The advice follows the document type: XHTML and a missing doctype get the self-closing form,
// HTML is told to remove the end tag, and a type of 0 gets nothing. That makes 0 and kNoDoctype
// different cases here.
TEST(EmptyContentPrograms, EndTagsOfVoidElementsGetAdviceByDocumentType)
{
    struct Case {
        const char16_t *tag;
        int docType;
        const char *advice; // null: nothing filed
    };
    const Case cases[] = {
        {u"br", kXhtml10Transitional, "(<br />, or, if there are attributes, <br ...attributes... />)."},
        {u"br", kNoDoctype, "(<br />, or, if there are attributes, <br ...attributes... />)."},
        {u"br", kHtml401Transitional, "Because this is an HTML and not an XHTML document, this end tag should be "
                                      "removed."},
        {u"embed", kHtml5, "this end tag should be removed."},
        {u"wbr", kHtml5, "this end tag should be removed."},
        // The list is compared with case.
        {u"BR", kHtml401Transitional, nullptr},
        {u"p", kHtml401Transitional, nullptr},
        {u"br", 0, nullptr},
    };
    for (const Case &c : cases) {
        Programs p;
        p.engine.docType = c.docType;
        p.engine.setTag(c.tag);
        // The text stays "/br" for every row, embed and wbr included, yet the message names the
        // tag given to setTag. The line given here, 40, is the one the warning must carry.
        p.engine.setText(u"/br", 40);
        p.runs(u"36", PROGRAM_TAG_NAME_CLOSE);
        const auto filed = p.engine.filed();
        if (!c.advice) {
            EXPECT_TRUE(filed.empty()) << u8(c.tag);
            continue;
        }
        ASSERT_EQ(filed.size(), 1u) << u8(c.tag);
        EXPECT_EQ(filed[0].type, MSGTYPE_WARNING);
        EXPECT_EQ(filed[0].line, 40);
        EXPECT_TRUE(filed[0].text.starts_with("For better backward compatibility, empty HTML elements like \"" +
                                              u8(c.tag) + "\" should not have end tags. "));
        // The HTML5 rows give just the tail of the sentence, so the advice is compared as an
        // ending and not as the whole text.
        EXPECT_TRUE(filed[0].text.ends_with(c.advice)) << filed[0].text;
    }
}

TEST(EmptyContentPrograms, ElementsWithoutTextAreFoundOverTheWholeDocumentInOrder)
{
    Programs p;
    p.engine.build({u"body", u"p", u"/p", u"p", u"img", u"/p", u"span", u"img", u"/span", u"span", u"/span", u"em",
                    u"img", u"/em", u"h2", u"em", u"/em", u"/h2", u"b", u"# bold", u"/b", u"h3", u"i", u"# x", u"/i",
                    u"/h3", u"div", u"/div", u"/body"});
    // No current tag is set: at the end of the document the program walks all the elements itself.
    p.runs(u"38", PROGRAM_END_OF_DOCUMENT);
    const auto filed = p.engine.filed();
    ASSERT_EQ(filed.size(), 5u);
    EXPECT_EQ(filed[0].type, MSGTYPE_MESSAGE);
    EXPECT_TRUE(filed[0].text.starts_with("This \"p\" element is empty. Consider removing this element"));
    EXPECT_EQ(filed[0].line, 2);
    EXPECT_EQ(filed[1].text, "This \"span\" element is empty and may be useless. Consider removing this element or "
                             "placing text (or something else) in it.");
    EXPECT_EQ(filed[2].text, "This \"em\" element contains no text and may be useless. Consider removing this element "
                             "or placing text in it so that it contains text.");
    // The heading is met before the element inside it.
    EXPECT_EQ(filed[3].text, "This \"h2\" heading element contains no text. Heading elements are important and "
                             "should contain appropriate heading text.");
    EXPECT_TRUE(contains(filed[4].text, "This \"em\" element contains no text"));
    EXPECT_EQ(filed[4].line, 16);
}

TEST(EmptyContentPrograms, OnlyParagraphsAreSearchedWhenOnlyTheirMessageIsWanted)
{
    Programs p;
    // With these two ids inactive the empty em and h1 are silent and the paragraph is still
    // reported. Adding 2006050401 below silences the paragraph as well, so that id is the
    // paragraph's.
    p.engine.inactiveIds = {2006050400, 2006050402};
    p.engine.build({u"p", u"/p", u"em", u"/em", u"h1", u"/h1"});
    p.runs(u"38", PROGRAM_END_OF_DOCUMENT);
    ASSERT_EQ(p.engine.filed().size(), 1u);
    EXPECT_TRUE(p.texts()[0].starts_with("This \"p\" element is empty."));

    Programs none;
    none.engine.inactiveIds = {2006050400, 2006050401, 2006050402};
    none.engine.build({u"p", u"/p"});
    none.runs(u"38", PROGRAM_END_OF_DOCUMENT);
    EXPECT_TRUE(none.engine.filed().empty());
}

TEST(EmptyContentPrograms, WhiteSpaceAtTheEdgesOfContentIsNotedUnlessAnImageStandsThere)
{
    struct Case {
        std::initializer_list<std::u16string> document;
        const char16_t *tag;
        int warnings;
        int messages;
    };
    // The text of an item begins after "# ", so "#  link" holds one leading blank and "# link"
    // none. Links get warnings and td gets messages, one for each edge: "#  x " has a blank at
    // both ends and gives two. An image excuses the edge where it stands, even inside a span, but
    // with the text first and the image last the leading blank is still reported.
    const Case cases[] = {
        {{u"a href=x", u"#  link", u"/a"}, u"a", 1, 0},
        {{u"a href=x", u"# link ", u"/a"}, u"a", 1, 0},
        {{u"a href=x", u"# link", u"/a"}, u"a", 0, 0},
        {{u"a href=x", u"#  ", u"img", u"#  ", u"/a"}, u"a", 0, 0},
        {{u"a href=x", u"span", u"img", u"/span", u"#  text", u"/a"}, u"a", 0, 0},
        {{u"a href=x", u"#  text", u"img", u"/a"}, u"a", 1, 0},
        {{u"td", u"#  x ", u"/td"}, u"td", 0, 2},
        // A decoded reference counts as the character it stands for.
        {{u"td", u"# &#32;x", u"/td"}, u"td", 0, 1},
    };
    for (const Case &c : cases) {
        Programs p;
        p.engine.build(c.document);
        p.engine.setTag(c.tag);
        p.runs(u"42", PROGRAM_TAG_NAME_CLOSE);
        int warnings = 0;
        int messages = 0;
        for (const auto &f : p.engine.filed()) {
            // Each comparison adds 0 or 1. Counting the two types apart catches a note filed with
            // the wrong type, which a total would hide.
            warnings += f.type == MSGTYPE_WARNING;
            messages += f.type == MSGTYPE_MESSAGE;
        }
        // The second item labels a failure because many rows start with the same link tag, so
        // every document in the table needs at least two items.
        EXPECT_EQ(warnings, c.warnings) << u8(std::next(c.document.begin())->c_str());
        EXPECT_EQ(messages, c.messages) << u8(std::next(c.document.begin())->c_str());
    }
}
