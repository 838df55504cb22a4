// Numbered programs 8, 16, 25, 60, 61 and 62: the document type judges the
// current tag or attribute.
#include "ProgramTestSupport.h"

// Programs 8 and 16 share one answer table, 8 judging the current tag and 16 the current
// attribute. A warning goes with answer 2 alone: the 0x2 row answers 1 and files nothing, and the
// rows that answer 0 are silent too.
TEST(DocumentTypePrograms, StrictProgramsAnswerByDocumentTypeAndWarnForStrictHtmlAndXhtml)
{
    struct Case {
        int docType;
        int answer;
        size_t warnings;
    };
    for (const Case &c : {Case{kHtml401Strict, 2, 1}, Case{kXhtml10Strict, 2, 1}, Case{kHtml401Transitional, 0, 0},
                          Case{0x2, 1, 0}, Case{kHtml5, 0, 0}}) {
        Programs tag;
        tag.engine.docType = c.docType;
        tag.engine.setTag(u"font");
        EXPECT_EQ(tag.answer(u"8"), c.answer) << c.docType;
        EXPECT_EQ(tag.engine.filed().size(), c.warnings) << c.docType;

        Programs attribute;
        attribute.engine.docType = c.docType;
        // Program 16 needs more than a tag: the last argument makes bgcolor the current attribute,
        // and the program must run as PROGRAM_ATTRIBUTE.
        attribute.setAttributeTag(u"td", {{u"bgcolor", u"red"}}, u"bgcolor");
        EXPECT_EQ(attribute.answer(u"16", PROGRAM_ATTRIBUTE), c.answer) << c.docType;
        EXPECT_EQ(attribute.engine.filed().size(), c.warnings) << c.docType;
    }
    Programs p;
    p.engine.docType = kHtml401Strict;
    p.setAttributeTag(u"td", {{u"bgcolor", u"red"}}, u"bgcolor");
    p.runs(u"16", PROGRAM_ATTRIBUTE);
    EXPECT_EQ(p.texts(), std::vector<std::string>{"The \"bgcolor\" attribute belongs to the transitional document "
                                                  "types only; this document declares a strict one."});
    // Without a current attribute there is nothing to warn about.
    p.engine.attributeName = u"nowrap";
    // The td still carries just bgcolor, so the name nowrap matches none of its attributes. The
    // document is as strict as before, but the answer drops from 2 to 1 because no warning can be
    // filed.
    EXPECT_EQ(p.answer(u"16", PROGRAM_ATTRIBUTE), 1);
}

// The two names are matched differently: the attribute ignores case, so EVENT is reported, while
// the element must be in lower case, so SCRIPT is not. The last two rows change one thing each,
// the document type and then the attribute, and both lose the error.
TEST(DocumentTypePrograms, XhtmlRefusesScriptEventsAndTablePageSizes)
{
    struct Case {
        const char16_t *tag;
        Attribute attribute;
        int docType;
        size_t errors;
    };
    const Case cases[] = {
        {u"script", {u"for", u"window"}, kXhtml10Transitional, 1},
        {u"script", {u"EVENT", u"onload"}, kXhtml10Transitional, 1},
        {u"SCRIPT", {u"for", u"window"}, kXhtml10Transitional, 0},
        {u"table", {u"datapagesize", u"5"}, kXhtml11, 1},
        {u"script", {u"for", u"window"}, kHtml401Transitional, 0},
        {u"script", {u"src", u"a.js"}, kXhtml10Transitional, 0},
    };
    for (const Case &c : cases) {
        Programs p;
        p.engine.docType = c.docType;
        p.engine.setTag(c.tag, {c.attribute});
        p.runs(u"25");
        EXPECT_EQ(p.engine.filed().size(), c.errors) << u8(c.tag) << " " << u8(c.attribute.name);
    }
}

TEST(DocumentTypePrograms, ObsoleteElementsAreNotedOnceOrErrorsFiveTimes)
{
    Programs html4;
    html4.engine.docType = kHtml401Transitional;
    html4.engine.setTag(u"CENTER");
    // Three runs against a limit of one. The element is found in upper case, and the message
    // quotes it as written, "CENTER" and not "center".
    html4.runs(u"60, 60, 60");
    auto filed = html4.engine.filed();
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(filed[0].type, MSGTYPE_MESSAGE);
    EXPECT_EQ(filed[0].text, "[121] The \"CENTER\" element is entirely obsolete in HTML5. Consider not using this "
                             "element for better future compatibility. Use CSS instead. This message is displayed "
                             "only once.");
    EXPECT_EQ(filed[0].line, TagCheckEngine::kTagLine);
    // The position is kept in two places, the filed message and the engine's stored one, and both
    // must give the line of the tag.
    EXPECT_EQ(html4.engine.stored.line, TagCheckEngine::kTagLine);

    Programs html5;
    html5.engine.docType = kHtml5;
    html5.engine.setTag(u"acronym");
    // In HTML5 the same program files an error with a limit of five, so the sixth run is the one
    // that must add nothing. Its text has no bracketed number in front, unlike the HTML 4.01
    // message.
    html5.runs(u"60, 60, 60, 60, 60, 60");
    filed = html5.engine.filed();
    ASSERT_EQ(filed.size(), 5u);
    EXPECT_EQ(filed[0].type, MSGTYPE_ERROR);
    EXPECT_EQ(filed[0].text, "The \"acronym\" element is entirely obsolete in HTML5. It must not be used in HTML5 "
                             "documents. Use \"abbr\" instead. NOTE: XHTML 2.0 drafts also propose removing the "
                             "\"acronym\" element. This message is displayed up to 5 times.");

    // Without a doctype the obsolete programs stay silent, although program 67 does note
    // deprecated attributes in such a document.
    Programs noDoctype;
    noDoctype.engine.docType = kNoDoctype;
    noDoctype.engine.setTag(u"center");
    noDoctype.runs(u"60, 61");
    EXPECT_TRUE(noDoctype.engine.filed().empty());
}

// The wording depends on how many obsolete attributes the element can have. With one, as for area
// and BR, the message names it; with several, it says "one or more" and ends with the full list.
// In between comes the advice for the first obsolete attribute in the tag: for src, Name, border
// that is Name, found whatever its case and quoted as written, and border's advice is left out. An
// attribute without advice, such as nowrap on td, adds no sentence.
TEST(DocumentTypePrograms, ObsoleteAttributesNameTheFirstWrittenWithItsAdvice)
{
    struct Case {
        const char16_t *tag;
        // An initializer_list does not own its elements. The arrays behind these lists live as
        // long as the cases array because the rows are brace-initialised in place; a list copied
        // to something that outlives the array would dangle.
        std::initializer_list<Attribute> attributes;
        const char *text; // null: nothing filed
    };
    const Case cases[] = {
        {u"area",
         {{u"nohref", nullptr}},
         "[122] The \"area\" element contains the entirely obsolete (in HTML5) attribute \"nohref\". Consider not "
         "using obsolete HTML5 attributes for better future compatibility. Omit the \"href\" attribute instead. The "
         "\"nohref\" attribute is unnecessary and should not be used. This message is displayed only once."},
        {u"img",
         {{u"src", u"a.png"}, {u"Name", u"x"}, {u"border", u"0"}},
         "[122] The \"img\" element contains one or more entirely obsolete (in HTML5) attributes. Consider not using "
         "obsolete HTML5 attributes for better future compatibility. Use the \"id\" attribute instead of \"Name\". "
         "The HTML5 obsolete attributes for \"img\" include: \"align\", \"border\", \"datafld\", \"datasrc\", "
         "\"hspace\", \"longdesc\", \"lowsrc\", \"name\", and \"vspace\". This message is displayed only once."},
        {u"img",
         {{u"border", u"0"}},
         "[122] The \"img\" element contains one or more entirely obsolete (in HTML5) attributes. Consider not using "
         "obsolete HTML5 attributes for better future compatibility. Consider using the CSS \"border\" properties "
         "instead. The HTML5 obsolete attributes for \"img\" include: \"align\", \"border\", \"datafld\", "
         "\"datasrc\", \"hspace\", \"longdesc\", \"lowsrc\", \"name\", and \"vspace\". This message is displayed only "
         "once."},
        {u"td",
         {{u"nowrap", nullptr}},
         "[122] The \"td\" element contains one or more entirely obsolete (in HTML5) attributes. Consider not using "
         "obsolete HTML5 attributes for better future compatibility. The HTML5 obsolete attributes for \"td\" "
         "include: \"abbr\", \"align\", \"axis\", \"background\", \"bgcolor\", \"char\", \"charoff\", \"height\", "
         "\"nowrap\", \"valign\", and \"width\". This message is displayed only once."},
        {u"table",
         {{u"summary", u"x"}},
         "[122] The \"table\" element contains one or more entirely obsolete (in HTML5) attributes. Consider not "
         "using obsolete HTML5 attributes for better future compatibility. Use another technique for describing the "
         "table. Visit https://html.spec.whatwg.org/multipage/tables.html#table-descriptions-techniques for more "
         "information. The HTML5 obsolete attributes for \"table\" include: \"align\", \"background\", \"bgcolor\", "
         "\"cellpadding\", \"cellspacing\", \"dataformatas\", \"datapagesize\", \"datasrc\", \"frame\", \"rules\", "
         "\"summary\", and \"width\". This message is displayed only once."},
        // The element is found whatever its case.
        {u"BR",
         {{u"clear", u"all"}},
         "[122] The \"BR\" element contains the entirely obsolete (in HTML5) attribute \"clear\". Consider not using "
         "obsolete HTML5 attributes for better future compatibility. Consider using the CSS \"clear\" property "
         "instead of the \"clear\" attribute. This message is displayed only once."},
        // HTML5 keeps these.
        {u"th", {{u"abbr", u"Name"}}, nullptr},
        {u"ol", {{u"type", u"a"}}, nullptr},
        {u"img", {{u"src", u"a.png"}}, nullptr},
        {u"section", {{u"align", u"left"}}, nullptr},
    };
    for (const Case &c : cases) {
        Programs p;
        p.engine.docType = kHtml401Transitional;
        p.engine.setTag(c.tag, c.attributes);
        // The second run checks the once-only limit for every row, so a row with text must still
        // end with exactly one message.
        p.runs(u"61, 61");
        const auto filed = p.engine.filed();
        // Rows without text have to leave the loop here, since comparing a string with a null
        // pointer below would be undefined.
        if (!c.text) {
            EXPECT_TRUE(filed.empty()) << u8(c.tag);
            continue;
        }
        // ASSERT ends the whole test and not just this row, which keeps filed[0] from being read
        // when the list is empty.
        ASSERT_EQ(filed.size(), 1u) << u8(c.tag);
        EXPECT_EQ(filed[0].text, c.text);
    }
    // Filed at the attribute; HTML5 makes it an error, five times.
    Programs p;
    p.engine.docType = kHtml5;
    p.engine.setTag(u"ol", {{u"start", u"3"}, {u"compact", nullptr}});
    p.runs(u"61, 61, 61, 61, 61, 61");
    const auto filed = p.engine.filed();
    ASSERT_EQ(filed.size(), 5u);
    EXPECT_EQ(filed[0].type, MSGTYPE_ERROR);
    // start is still valid on ol, so the position is that of compact. In <ol start="3" compact>
    // the tag name and blank take columns 1 to 4, start="3" takes 5 to 13, and after the blank at
    // 14 compact begins at 15.
    EXPECT_EQ(filed[0].column, 15);
    EXPECT_TRUE(filed[0].text.starts_with("The \"ol\" element contains the entirely obsolete (in HTML5) attribute "
                                          "\"compact\". Obsolete attributes must not be used in HTML5 documents."));
}

TEST(DocumentTypePrograms, Html5ElementsMakeADocumentWithoutDoctypeHtml5AndWarnOtherTypesOnce)
{
    Programs none;
    none.engine.docType = kNoDoctype;
    none.engine.setTag(u"section");
    none.runs(u"62");
    none.engine.setTag(u"article");
    none.runs(u"62");
    // The first HTML5 element changes the document type, so article then meets an HTML5 document
    // and files nothing. The new bit is added to the old value instead of replacing it, so code
    // that compares docType with kNoDoctype for equality no longer matches after this point.
    EXPECT_EQ(none.engine.docType, kNoDoctype | 0x40000);
    EXPECT_EQ(none.texts(), std::vector<std::string>{"Assuming this is an HTML5 document because the HTML5 element "
                                                     "\"section\" was encountered."});

    Programs html4;
    html4.engine.docType = kHtml401Transitional;
    // The limit is counted for each element name without regard to case: section and nav get one
    // warning each, and SECTION counts as a repeat of section.
    for (const char16_t *tag : {u"section", u"nav", u"SECTION"}) {
        html4.engine.setTag(tag);
        html4.runs(u"62");
    }
    EXPECT_EQ(html4.texts(), (std::vector<std::string>{
                                 "The HTML5 element \"section\" has been used but this does not appear to be an HTML5 "
                                 "document. This message is displayed only once.",
                                 "The HTML5 element \"nav\" has been used but this does not appear to be an HTML5 "
                                 "document. This message is displayed only once."}));
}
