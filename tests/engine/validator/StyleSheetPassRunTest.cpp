// The CSS checker's end-of-document pass as a validation runs it, on the
// default configuration: what it files for a page's style element and style
// attributes, and when it does not run.
#include "DocumentRunSupport.h"

namespace {

std::u16string page(const std::u16string &css, const std::u16string &body = u"<p>x</p>")
{
    return u"<!DOCTYPE html>\n<html><head><title>t</title>\n<style>\n" + css +
           u"\n</style></head>\n<body>" + body + u"</body></html>\n";
}

struct StyleSheetPassRun : ::testing::Test {
    // The tests need the default configuration. Skipping in SetUp() keeps the test body from
    // running at all when it did not load.
    void SetUp() override
    {
        if (!run.loaded)
            GTEST_SKIP() << "the build has no default configuration";
    }
    std::vector<Filed> withText(const std::string &part)
    {
        std::vector<Filed> out;
        for (const Filed &f : run.kept())
            if (f.text.find(part) != std::string::npos)
                out.push_back(f);
        return out;
    }
    // Counts the messages that are both about CSS (category bit 1) and errors. The condition is a
    // bool, so it adds 0 or 1.
    int cssErrors()
    {
        int n = 0;
        for (const Filed &f : run.kept())
            n += (f.category & 1) && f.type == MSGTYPE_ERROR;
        return n;
    }
    DocumentRun run;
};

TEST_F(StyleSheetPassRun, ThePageGetsItsDeclarationSelectorAndRuleSetMessages)
{
    ASSERT_EQ(run.run(page(u"p { colr: red }\nfoo {} my-card { color: red; background: white }\n.a.a.a {}\n"
                           u"a:hovr, p {}\np { margin: 0; margin-top: 1px }\n@page { color: red }\n"
                           u"@font-face { foo: 1 }")),
              0);
    const std::vector<Filed> unknown = withText("\"colr\" is not a known CSS property");
    ASSERT_EQ(unknown.size(), 1u) << run.summary();
    // The message also suggests the known property closest to the misspelt one.
    EXPECT_NE(unknown[0].text.find("\"color\""), std::string::npos);
    EXPECT_EQ(unknown[0].type, MSGTYPE_ERROR);
    EXPECT_EQ(run.count(427), 1) << run.summary();
    EXPECT_EQ(run.first(427).line, 5);
    EXPECT_EQ(run.count(114), 2);
    EXPECT_EQ(run.count(421), 1);
    EXPECT_EQ(run.count(2010010500), 1);
    EXPECT_EQ(run.count(127), 1);
    EXPECT_EQ(run.count(429), 1);
    EXPECT_EQ(run.count(382), 1);
    EXPECT_EQ(withText("no \"font-family\" descriptor").size(), 1u);
    EXPECT_EQ(withText("no \"src\" descriptor").size(), 1u);
}

TEST_F(StyleSheetPassRun, StandardPropertiesWithoutRulesOfTheirOwnPass)
{
    // Covers a style element and a style attribute in the same page. "Transform" with a capital
    // shows that property names match in any case, and "--brand" that custom properties are
    // accepted.
    ASSERT_EQ(run.run(page(u"p { gap: 1rem; inset: 0; grid-template-columns: 1fr 1fr; Transform: none }",
                           u"<p style=\"will-change: transform; --brand: #333\">x</p>")),
              0);
    EXPECT_TRUE(withText("is not a known CSS property").empty()) << run.summary();
}

TEST_F(StyleSheetPassRun, CurrentCssPassesAndVendorFormsAreNotedOnce)
{
    ASSERT_EQ(run.run(page(u"p { display: flex; gap: 1rem; transition: all 1s }\n"
                           u"q { --brand: #333; color: var(--brand); background: white }\n"
                           u"b { -moz-border-radius: 3px; background: white; color: black }\n"
                           u"s { -moz-border-radius: 4px }")),
              0);
    // Notes may be filed here; what must be absent is a CSS error or warning.
    for (const Filed &f : run.kept())
        EXPECT_FALSE((f.category & 1) && (f.type == MSGTYPE_ERROR || f.type == MSGTYPE_WARNING))
            << f.line << ":" << f.column << " " << f.text;
    // The prefixed property appears in two rule sets but is noted a single time.
    EXPECT_EQ(withText("Mozilla form").size(), 1u) << run.summary();
    EXPECT_TRUE(withText("\"border-radius\" is CSS3").empty());
    EXPECT_TRUE(withText("\"-moz-border-radius\" is CSS3").empty());
}

TEST_F(StyleSheetPassRun, NothingRunsWithCssCheckingOffOrAtTheErrorLimit)
{
    const std::u16string css = u"p { colr: red } foo {}";
    run.setOption(ZELCFGCSSFLAGS, 0x1, false);
    ASSERT_EQ(run.run(page(css, u"<p style=\"colr: red\">x</p>")), 0);
    EXPECT_EQ(cssErrors(), 0) << run.summary();
    // With checking off, neither the style element nor the style attribute may leave a CSS message
    // of any type, so the whole list is looked at and not just the errors.
    for (const Filed &f : run.kept())
        EXPECT_EQ(f.category & 1, 0) << f.text;

    run.setOption(ZELCFGCSSFLAGS, 0x1, true);
    // Four end tags without start tags exceed a limit of 2, so the run reaches its limit before
    // the end-of-document pass. The CSS problems that the pass would file must then be missing,
    // although checking is on again.
    ZELSetInteger(run.configHandle, ZELCFGMAXERRORS, 2);
    ASSERT_EQ(run.run(page(css, u"<p>x</p></b></i></u></q>")), 0);
    EXPECT_TRUE(withText("\"colr\"").empty()) << run.summary();
    EXPECT_EQ(run.count(427), 0);
}

} // namespace
