// Numbered programs 66, 67 and 0x8000: title repeating alt, HTML 4.01
// deprecated attributes, inline scripts and commented script and style.
#include "ProgramTestSupport.h"

namespace {

constexpr int kTransitional = kHtml401Transitional | 0x4;

}

// Program 66 compares the two values without regard to case, outer blanks or the length of blank
// runs: "  Company   LOGO " equals "company logo" and is warned about, while the extra "2" in the
// second row makes the values differ. Two blank values match each other but are not reported.
TEST(DeprecatedAndScriptPrograms, TitleRepeatingAltIsWarnedAbout)
{
    struct Case {
        const char16_t *title;
        const char16_t *alt;
        size_t warnings;
    };
    for (const Case &c : {Case{u"  Company   LOGO ", u"company logo", 1}, Case{u"Company logo 2", u"Company logo", 0},
                          Case{u" ", u" ", 0}, Case{u"Logo", nullptr, 0}}) {
        Programs p;
        // A null alt means the attribute is left off the tag. Passing it on would give the tag an
        // alt without a value, which is another case.
        if (c.alt)
            p.engine.setTag(u"img", {{u"title", c.title}, {u"alt", c.alt}});
        else
            p.engine.setTag(u"img", {{u"title", c.title}});
        p.runs(u"66");
        EXPECT_EQ(p.engine.filed().size(), c.warnings) << u8(c.title);
    }
}

TEST(DeprecatedAndScriptPrograms, DeprecatedAttributesAreNotedThreeTimesPerElementAndAttribute)
{
    Programs p;
    p.engine.docType = kTransitional;
    for (int i = 0; i < 4; ++i) {
        // Both border and align are deprecated here, yet a run files one message for the element.
        // The count survives setTag, so the fourth run adds nothing to the three already filed.
        p.engine.setTag(u"img", {{u"src", u"a.png"}, {u"border", u"0"}, {u"align", u"left"}});
        p.runs(u"67");
    }
    const auto filed = p.engine.filed();
    ASSERT_EQ(filed.size(), 3u);
    EXPECT_EQ(filed[0].type, MSGTYPE_MESSAGE);
    const std::string &text = filed[0].text;
    EXPECT_TRUE(text.starts_with("[9] The \"img\" element contains one or more deprecated attributes. The HTML 4.01 "
                                 "deprecated attributes for \"img\" include: \"align\", \"border\", \"hspace\", and "
                                 "\"vspace\". Consider not using deprecated HTML 4.01 attributes for better future "
                                 "compatibility. "))
        << text;
    EXPECT_TRUE(text.ends_with(" This message is displayed up to 3 times.")) << text;
    // At "align", the first of the advice's attributes.
    EXPECT_EQ(filed[0].column, 29);

    struct Case {
        int docType;
        size_t notes;
    };
    // The same hspace is noted without a doctype but not in strict HTML 4.01 or XHTML. Each row
    // has its own Programs, so no row can use up another's limit.
    for (const Case &c : {Case{kHtml401Strict, 0}, Case{kNoDoctype, 1}, Case{kXhtml10Transitional, 0}}) {
        Programs q;
        q.engine.docType = c.docType;
        q.engine.setTag(u"object", {{u"hspace", u"2"}});
        q.runs(u"67");
        EXPECT_EQ(q.engine.filed().size(), c.notes) << c.docType;
    }
}

TEST(DeprecatedAndScriptPrograms, InlineScriptsAreNotedOnceAndCommentedXhtmlContentWarned)
{
    Programs p;
    p.engine.docType = kXhtml10Transitional;
    p.engine.build({u"head", u"script", u"/script", u"script", u"# var a = 1;", u"/script", u"style",
                    u"# !-- p { color: red } --", u"/style"});
    p.engine.setTag(u"script");
    // 32768 is 0x8000. The second run at the script checks the once-only limit, and the closing
    // type must be passed because the program refuses the default one.
    p.runs(u"32768, 32768", PROGRAM_TAG_NAME_CLOSE);
    p.engine.setTag(u"style");
    p.runs(u"32768", PROGRAM_TAG_NAME_CLOSE);
    std::string note, warning;
    for (const auto &f : p.engine.filed())
        (f.type == MSGTYPE_WARNING ? warning : note) += f.text;
    // The loop joins the texts of one type, so a doubled note could still pass the starts_with and
    // ends_with checks below. The total of two rules that out.
    EXPECT_EQ(p.engine.filed().size(), 2u);
    EXPECT_TRUE(note.starts_with("Avoid including script code directly in pages (inline scripts) if possible."));
    EXPECT_TRUE(note.ends_with("This message is displayed only once."));
    EXPECT_TRUE(warning.starts_with("In XHTML documents (that are correctly treated as XHTML), style and script "
                                    "content must NOT be in a comment"));
    EXPECT_TRUE(warning.ends_with(" Remove the comment markers around the \"style\" content, or use a CDATA section "
                                  "instead."));

    // A script element with empty text is not an inline script, so even its close files nothing.
    Programs empty;
    empty.engine.build({u"head", u"script", u"# ", u"/script"});
    empty.engine.setTag(u"script");
    empty.runs(u"32768", PROGRAM_TAG_NAME_CLOSE);
    EXPECT_TRUE(empty.engine.filed().empty());
}

TEST(DeprecatedAndScriptPrograms, TheInlineScriptProgramRunsOnlyWhenAnElementCloses)
{
    Programs p;
    p.engine.build({u"head", u"script", u"# var a = 1;", u"/script"});
    p.engine.setTag(u"script");
    // Without a second argument the program does not run as a closing one and is refused with -99.
    // The script has content that would be noted at its close, so the empty list below shows that
    // the refusal comes before any filing.
    EXPECT_EQ(p.answer(u"32768"), -99);
    EXPECT_EQ(p.errorNumber(), 98093002);
    EXPECT_EQ(p.errorText(), "cannot do this or use this function in this program type: runProgram(32768)");
    EXPECT_TRUE(p.engine.filed().empty());
}
