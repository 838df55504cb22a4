// Numbered programs 82 and 83 on script elements: the attributes a script's
// kind does not take, checked on its start tag, and what it holds, checked
// when it closes.
#include "ProgramTestSupport.h"

// Each case runs program 82 on a lone start tag and compares the attribute names it complains
// about. The same attribute can go either way: async passes with src, is refused on a plain script
// without src, and passes again on a module without src.
TEST(ScriptPrograms, EachKindOfScriptRefusesTheAttributesThatDoNotApplyToIt)
{
    // A view of an array that lives as long as cases, since the braces initialise the member in
    // place. A Case copied out of a temporary would leave it dangling.
    struct Case {
        std::initializer_list<Attribute> attributes;
        std::vector<std::string> refused;
    };
    const Case cases[] = {
        {{{u"src", u"a.js"}, {u"async", nullptr}, {u"defer", nullptr}, {u"integrity", u"sha384-x"}}, {}},
        {{{u"async", nullptr}, {u"defer", nullptr}}, {"async", "defer"}},
        {{{u"blocking", u"render"}, {u"fetchpriority", u"high"}}, {"blocking", "fetchpriority"}},
        {{{u"type", u"module"}, {u"src", u"m.js"}, {u"async", nullptr}, {u"integrity", u"sha384-x"}}, {}},
        {{{u"type", u"module"}, {u"src", u"m.js"}, {u"defer", nullptr}, {u"nomodule", nullptr}},
         {"defer", "nomodule"}},
        {{{u"type", u"module"}, {u"async", nullptr}, {u"integrity", u"sha384-x"}}, {"integrity"}},
        {{{u"type", u"importmap"}, {u"src", u"map.json"}, {u"crossorigin", u"anonymous"}},
         {"src", "crossorigin"}},
        {{{u"type", u"speculationrules"}, {u"referrerpolicy", u"no-referrer"}}, {"referrerpolicy"}},
        {{{u"type", u"application/ld+json"}, {u"nomodule", nullptr}, {u"charset", u"utf-8"}},
         {"nomodule", "charset"}},
        {{{u"type", u"application/ld+json"}, {u"id", u"data"}}, {}},
    };
    int row = 0;
    for (const Case &c : cases) {
        Programs p;
        p.engine.docType = kHtml5;
        p.engine.setTag(u"script", c.attributes);
        p.runs(u"82");
        // Each error names its attribute first, in quotes.
        std::vector<std::string> refused;
        for (const auto &f : p.engine.filed()) {
            EXPECT_EQ(f.type, MSGTYPE_ERROR);
            EXPECT_EQ(f.line, TagCheckEngine::kTagLine);
            const size_t open = f.text.find('"');
            // For a text starting "defer" in quotes, open is 0 and the closing quote is at 6, so 5
            // characters are taken from 1. Without a quote, npos + 1 wraps to 0 and the whole text
            // is kept, which then fails the comparison visibly.
            refused.push_back(f.text.substr(open + 1, f.text.find('"', open + 1) - open - 1));
        }
        // Sorting both sides makes the filing order irrelevant, while an attribute reported twice
        // still fails.
        std::sort(refused.begin(), refused.end());
        std::vector<std::string> expected = c.refused;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(refused, expected) << "case " << row;
        ++row;
    }
}

TEST(ScriptPrograms, ImportMapsSpeculationRulesAndScriptsWithSrcHoldWhatTheirKindTakes)
{
    struct Case {
        const char16_t *start;
        const char16_t *text;
        size_t errors;
    };
    // JSON that is cut short and JSON of the wrong shape each count as one error. With src, a
    // comment is accepted as content but code is not.
    const Case cases[] = {
        {u"script type=importmap", u"{\"imports\":{\"a\":\"./a.js\"}}", 0},
        {u"script type=importmap", u"{\"imports\":[]}", 1},
        {u"script type=importmap", u"{\"imports\":", 1},
        {u"script type=speculationrules", u"{\"prefetch\":[{\"urls\":[\"/next\"]}]}", 0},
        {u"script type=speculationrules", u"{\"prefetch\":[{\"where\":{\"href_matches\":\"/*\"},\"urls\":[\"/a\"]}]}",
         1},
        {u"script src=a.js", u"// loaded from a.js", 0},
        {u"script src=a.js", u"alert(1)", 1},
        {u"script type=module src=m.js", u"import x from './x.js';", 1},
        // A data block's text is its own; its src is refused at its tag.
        {u"script type=text/plain src=a.txt", u"anything at all", 0},
        {u"script", u"alert(1)", 0},
    };
    int row = 0;
    for (const Case &c : cases) {
        Programs p;
        p.engine.docType = kHtml5;
        // The end tag is part of the document because program 83 judges a finished element.
        p.engine.build({c.start, std::u16string(u"# ") + c.text, u"/script"});
        p.runs(u"83", PROGRAM_TAG_NAME_CLOSE);
        EXPECT_EQ(p.engine.filed().size(), c.errors) << "case " << row;
        ++row;
    }
}
