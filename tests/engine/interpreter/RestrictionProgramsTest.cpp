// Numbered programs 512, 1024, 2048, 8192, 0x10000 and 0x20000: what strict,
// XHTML 1.1 and XHTML Basic documents do not allow.
#include "ProgramTestSupport.h"

namespace {

// A document type is a set of bits. One case below adds 0x40 to this one and expects the same
// error.
constexpr int kXhtmlBasic = 0x100 | 0x20 | 0x200;

// Counts the messages filed for a single tag. Each call builds a fresh Programs, so the markers
// that limit a message to once per element or document cannot leak from one case into the next.
// Tests of those markers must use one Programs object throughout, or name the program twice in one
// list.
size_t filedFor(int docType, const char16_t *tag, std::initializer_list<Attribute> attributes,
                const std::u16string &programs)
{
    Programs p;
    p.engine.docType = docType;
    p.engine.setTag(tag, attributes);
    p.runs(programs);
    return p.engine.filed().size();
}

}

TEST(RestrictionPrograms, ElementsNotAllowedAreReportedOncePerElementName)
{
    // Both runs share one document, and the second spells the element in capitals. A single
    // message shows that the marker ignores case.
    Programs p;
    p.engine.docType = kHtml401Strict;
    p.engine.setTag(u"font");
    p.runs(u"512");
    p.engine.setTag(u"FONT");
    p.runs(u"512");
    // ASSERT stops the test here if nothing was filed, since the lines below index the first
    // message.
    ASSERT_EQ(p.engine.filed().size(), 1u);
    EXPECT_EQ(p.engine.filed()[0].type, MSGTYPE_ERROR);
    EXPECT_EQ(p.texts()[0], "The \"font\" element is not allowed in strict HTML 4.0/4.01 documents. Consider the CSS "
                            "font properties instead. If this element is needed, consider using the more lenient HTML "
                            "4.01 Transitional DOCTYPE instead. If you're using Tagwarden's integrated editor, then "
                            "this can be added from the 'Tags' menu or from the Tag Inserter.");
    p.nextDocument();
    p.runs(u"512");
    EXPECT_EQ(p.engine.filed().size(), 1u);

    // The answer depends on the element as well as the type: b is refused in XHTML Basic but
    // allowed in strict HTML 4.01, while center is refused in strict XHTML 1.0 and passes in the
    // transitional type.
    EXPECT_EQ(filedFor(kXhtmlBasic, u"b", {}, u"512"), 1u);
    EXPECT_EQ(filedFor(kXhtmlBasic | 0x40, u"b", {}, u"512"), 1u);
    EXPECT_EQ(filedFor(kHtml401Strict, u"b", {}, u"512"), 0u);
    EXPECT_EQ(filedFor(kXhtml11, u"iframe", {}, u"512"), 1u);
    EXPECT_EQ(filedFor(kXhtml10Strict, u"center", {}, u"512"), 1u);
    EXPECT_EQ(filedFor(kXhtml10Transitional, u"center", {}, u"512"), 0u);
    EXPECT_EQ(filedFor(kHtml5, u"center", {}, u"512"), 0u);
}

TEST(RestrictionPrograms, AttributesNotAllowedAreReportedOncePerElementByDocumentType)
{
    // This has to stay a plain aggregate. Brace initialisation then keeps the arrays behind the
    // initializer_list members alive as long as the table; a constructor taking the list would
    // leave them dangling.
    struct Case {
        int docType;
        const char16_t *tag;
        std::initializer_list<Attribute> attributes;
        size_t errors;
    };
    // The same attribute can differ by type and element: name on img is an error in strict XHTML
    // 1.0 but not in strict HTML 4.01, and name on map is accepted in both strict XHTML 1.0 and by
    // this count of 0. Tag names match in capitals too, as H2 shows.
    const Case cases[] = {
        {kHtml401Strict, u"img", {{u"name", u"n"}, {u"border", u"0"}}, 1},
        {kHtml401Strict, u"img", {{u"name", u"n"}}, 0},
        {kXhtml10Strict, u"img", {{u"name", u"n"}}, 1},
        {kXhtml11, u"frame", {{u"name", u"n"}}, 1},
        {kHtml401Strict, u"frame", {{u"name", u"n"}}, 0},
        {kXhtml10Strict, u"map", {{u"name", u"n"}}, 0},
        {kHtml401Transitional, u"img", {{u"border", u"0"}}, 0},
        {kXhtml11, u"H2", {{u"align", u"left"}}, 1},
        {kXhtml11, u"span", {{u"align", u"left"}}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(filedFor(c.docType, c.tag, c.attributes, u"1024"), c.errors) << u8(c.tag) << " " << c.docType;

    Programs p;
    p.engine.docType = kXhtml10Strict;
    // Two refused attributes on one tag give one message, and a later img in the same document
    // adds none. The text lists what is refused for the element, so it names align, hspace and
    // vspace although the tag carries only name and border.
    p.engine.setTag(u"img", {{u"name", u"n"}, {u"border", u"0"}});
    p.runs(u"1024");
    p.engine.setTag(u"img", {{u"border", u"1"}});
    p.runs(u"1024");
    EXPECT_EQ(p.texts(), std::vector<std::string>{
                             "[82] The \"img\" element uses an attribute that strict XHTML 1.0 documents do not allow "
                             "for it; the attributes not allowed for this element are \"align\", \"border\", \"name\", "
                             "\"hspace\", and \"vspace\". Consider using style sheets instead."});

    Programs target;
    target.engine.docType = kXhtml11;
    // With target present, the closing advice about style sheets gives way to a sentence about
    // target. The number in brackets follows the document type: 80 here, 82 for strict XHTML 1.0
    // and 81 for strict HTML 4.0/4.01.
    target.engine.setTag(u"a", {{u"href", u"x"}, {u"target", u"_blank"}});
    target.runs(u"1024");
    EXPECT_EQ(target.texts(), std::vector<std::string>{
                                  "[80] The \"a\" element uses an attribute that XHTML 1.1 documents do not allow for "
                                  "it; the attributes not allowed for this element are \"name\" and \"target\". XHTML "
                                  "1.1 has no substitute for the \"target\" attribute."});

    // Style sheets replace presentation, not a script's language.
    Programs script;
    script.engine.docType = kHtml401Strict;
    script.engine.setTag(u"script", {{u"language", u"javascript"}});
    // script and div are different elements, so each gets its own message in the same document.
    // With one refused attribute the text switches to the singular.
    script.runs(u"1024");
    script.engine.setTag(u"div", {{u"align", u"left"}});
    script.runs(u"1024");
    EXPECT_EQ(script.texts(), (std::vector<std::string>{
                                  "[81] The \"script\" element uses an attribute that strict HTML 4.0/4.01 documents "
                                  "do not allow for it; the attribute not allowed for this element is \"language\".",
                                  "[81] The \"div\" element uses an attribute that strict HTML 4.0/4.01 documents do "
                                  "not allow for it; the attribute not allowed for this element is \"align\". "
                                  "Consider using style sheets instead."}));
}

TEST(RestrictionPrograms, AnInactiveMessageLeavesNoMarkerSoTheNextTagIsExaminedAgain)
{
    Programs p;
    p.engine.docType = kHtml401Strict;
    // This id belongs to a different message from the one a form with target receives, so
    // switching it off changes nothing.
    p.engine.inactiveIds = {2007092006};
    p.engine.setTag(u"form", {{u"target", u"x"}});
    p.runs(u"1024");
    // With "target" carried the message is the target one, still active.
    EXPECT_EQ(p.engine.filed().size(), 1u);

    Programs q;
    q.engine.docType = kHtml401Strict;
    // This is the id of the target message. With it inactive nothing is filed, and the symbol that
    // marks the message as shown must stay undefined.
    q.engine.inactiveIds = {2009111801};
    q.engine.setTag(u"form", {{u"target", u"x"}});
    q.runs(u"1024");
    EXPECT_TRUE(q.engine.filed().empty());
    EXPECT_FALSE(q.defined(u"formhtml4strictnotallowedattmsgdisplayed"));
    // Once the id is active again the same tag files its message. Had the silent run set the
    // marker, this count would be 0.
    q.engine.inactiveIds.clear();
    q.runs(u"1024");
    EXPECT_EQ(q.engine.filed().size(), 1u);
}

TEST(RestrictionPrograms, EventAttributesAlwaysAndAccessKeysOncePerDocument)
{
    Programs p;
    p.engine.docType = kXhtml11;
    p.setAttributeTag(u"div", {{u"accesskey", u"a"}}, u"accesskey");
    // Naming the program twice runs it twice on the same attribute. The access key is reported
    // once and the event attribute both times, which makes the 1 + 2 = 3 messages expected below.
    p.runs(u"2048, 2048", PROGRAM_ATTRIBUTE);
    p.setAttributeTag(u"div", {{u"onmouseenter", u"f()"}}, u"onmouseenter");
    p.runs(u"2048, 2048", PROGRAM_ATTRIBUTE);
    const auto texts = p.texts();
    ASSERT_EQ(texts.size(), 3u);
    // Links and form controls take an access key: the element is named.
    EXPECT_EQ(texts[0], "[80] The \"accesskey\" attribute is not allowed on the \"div\" element in XHTML 1.1 "
                        "documents.");
    EXPECT_EQ(texts[2], "[80] The \"onmouseenter\" attribute is not allowed on the \"div\" element in XHTML 1.1 "
                        "documents. Consider using \"onmouseover\" instead.");

    Programs transitional;
    transitional.engine.docType = kHtml401Transitional;
    transitional.setAttributeTag(u"div", {{u"onmouseenter", u"f()"}}, u"onmouseenter");
    transitional.runs(u"2048", PROGRAM_ATTRIBUTE);
    EXPECT_TRUE(transitional.engine.filed().empty());
}

TEST(RestrictionPrograms, ElementsNestedInThemselvesAndContentDirectlyInBody)
{
    Programs nested;
    // The inner A sits inside the open a, with a span between them and in other capitals, and
    // still counts as nested. In the second document /a closes the first link, so the next one is
    // not nested.
    nested.engine.build({u"body", u"a href=x", u"span", u"A"});
    nested.engine.setTag(u"A");
    nested.runs(u"8192");
    EXPECT_EQ(nested.engine.filed().size(), 1u);
    Programs apart;
    apart.engine.build({u"body", u"a href=x", u"/a", u"a"});
    apart.engine.setTag(u"a");
    apart.runs(u"8192");
    EXPECT_TRUE(apart.engine.filed().empty());

    struct Case {
        int docType;
        const char16_t *parent;
        size_t errors;
    };
    // Only a direct child of body counts, and only in the strict XHTML types. The parent's name is
    // compared with case, unlike the nesting check above: BODY gives 0 where body gives 1.
    for (const Case &c : {Case{kXhtml10Strict, u"body", 1}, Case{kXhtml11, u"body", 1}, Case{kXhtmlBasic, u"body", 1},
                          Case{kXhtml10Transitional, u"body", 0}, Case{kHtml401Strict, u"body", 0},
                          Case{kXhtml11, u"BODY", 0}, Case{kXhtml11, u"div", 0}}) {
        Programs p;
        p.engine.docType = c.docType;
        p.engine.build({c.parent, u"input"});
        p.engine.setTag(u"input");
        // 131072 is 0x20000 written in decimal, as 65536 in the next test is 0x10000.
        p.runs(u"131072");
        EXPECT_EQ(p.engine.filed().size(), c.errors) << u8(c.parent) << " " << c.docType;
    }
}

TEST(RestrictionPrograms, NameWithoutIdInXhtml10IsNotedOnce)
{
    // The program runs twice here but files one note. An id beside the name prevents it, and so do
    // an input element or the XHTML 1.1 type.
    EXPECT_EQ(filedFor(kXhtml10Transitional, u"img", {{u"name", u"n"}}, u"65536, 65536"), 1u);
    EXPECT_EQ(filedFor(kXhtml10Transitional, u"img", {{u"name", u"n"}, {u"id", u"n"}}, u"65536"), 0u);
    EXPECT_EQ(filedFor(kXhtml10Transitional, u"input", {{u"name", u"n"}}, u"65536"), 0u);
    EXPECT_EQ(filedFor(kXhtml11, u"img", {{u"name", u"n"}}, u"65536"), 0u);
}
