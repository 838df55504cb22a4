/*
 * Feeds whole style sheets and style attributes to the checker and looks at both results: the
 * messages in engine.filed and the rule sets and declarations in the store. sheet and attribute
 * stand for the two entrances; an attribute yields one block for its element, a sheet as many rule
 * sets as it holds. Unless a test calls setModern(false), current CSS applies. Filed messages,
 * links, symbols and stored rule sets outlive a call, so a test that parses twice clears what it
 * wants to count afresh. The last test uses very large and very deep input, where finishing is
 * itself the result.
 */
#include "StyleTestEngine.h"

using namespace csstest;

namespace {

using StyleSheetTest = CheckerFixture;

struct SheetCase {
    const char16_t *text;
    // All numbers in the order filed; an empty list asks for a sheet without numbered messages.
    std::vector<int> numbers;
};

// Rows with a fault followed by more CSS show that the walk recovers. "@foo x { a { b: c } } p {
// color }" gives 355 for the whole unknown rule, skipped with its nested block, and then 321 for
// the declaration without colon in p.
TEST_F(StyleSheetTest, StructuralFaultsAreReportedAndTheWalkGoesOn)
{
    const SheetCase cases[] = {
        {u"a { color: red } ;\n; b { color: blue }", {438, 438}},
        {u"a { x: y } b", {2010011801}},
        {u"} a { b: c }", {339}},
        {u"a { b: c", {340}},
        {u"{ b: c }", {341}},
        {u"a { b: c !important foo; d: e }", {348}},
        {u"@foo x { a { b: c } } p { color }", {355, 321}},
        {u"@import foo;", {359}},
        {u"@import \"a.css\"", {359}},
        {u"@charset \"utf-8\";", {378}},
        {u"@charset utf-8;", {378, 379}},
        {u"@charset \"klingon\";", {378, 380}},
        // Current CSS takes the empty declaration of ";;".
        {u"a {{ b:: c;; d: e }}", {462, 462, 462}},
        {u"@media screen; a { b: c }", {453}},
        {u"@media screen { a { b: c }", {454}},
        {u"@media screen { a { b: c } } }", {339}},
        {u"@namespace;", {525}},
        {u"@phonetic-alphabet ipa;", {524}},
        {u"@foo { a { b: c }", {355, 356}},
        {u"a { background: url(//host/a.png) }", {}},
        {u"a { b: url(\"x;y\"); c: d }", {}},
        {u"a{b:c}\n// comment }\np{q:r}", {439}},
        {u"/* only */  /* comments */", {}},
        {u"<!--\na { b: c }\n-->", {}},
        {u"@media print { @media screen { a { b: c } } }", {}},
        // The "}" after a page or font-face rule closes the media body.
        {u"@media print { @page { margin: 0 } @font-face { src: x } } a { b: c }", {}},
        {u"@page { margin: 0 } } a { b: c }", {462}},
        // One missing ")" in a prelude keeps the rules after it.
        {u"@media screen and (min-width: 1px { a { b: c } } p { q: r }", {}},
        {u"a,,b { c: d }", {419}},
        {u", a { c: d }", {419}},
    };
    for (const SheetCase &c : cases) {
        engine.filed.clear();
        // Without this, a note filed for one row could stay silent in a later one.
        engine.symbols.clearSymbols(true, 0);
        sheet(c.text);
        EXPECT_EQ(engine.numbers(), c.numbers) << narrow(c.text);
    }
}

// Four rule sets come out: the h1 rule, p inside @media, @font-face and @page. The @media rule
// adds none of its own but marks the rule set and declaration in its body with IN_MEDIA.
TEST_F(StyleSheetTest, RuleSetsAndDeclarationsAreKeptWithTheirMarks)
{
    sheet(u"h1, h2 { color: red; *margin: 0 !important }\n"
          u"@media print { p { _foo: 1 } }\n"
          u"@font-face { src: url(a.woff) }\n"
          u"@page :first { margin: 1in }");
    // The indexes below rely on this count, hence ASSERT and not EXPECT.
    ASSERT_EQ(ruleSetCount(), 4u);
    EXPECT_EQ(ruleSet(0)->selectors.getCount(), 2u);
    ASSERT_EQ(ruleSet(0)->declarations.getCount(), 2u);
    const StyleObject *margin = ruleSet(0)->declaration(1);
    // The "*" is taken off the name and "!important" off the value; both live on as the flags
    // checked next.
    EXPECT_EQ(str(margin->property), u"margin");
    EXPECT_EQ(str(margin->value), u"0");
    EXPECT_EQ(margin->flags & (StyleObject::HACK_PREFIX | StyleObject::IMPORTANT),
              uint32_t(StyleObject::HACK_PREFIX | StyleObject::IMPORTANT));
    // Just "*margin" counts as a hack: "_foo" keeps its underscore as part of the name.
    EXPECT_EQ(engine.hackCount, 1);
    EXPECT_EQ(ruleSet(0)->firstDeclaration, ruleSet(0)->declaration(0));

    EXPECT_TRUE(ruleSet(1)->flags & StyleSelectorGroup::IN_MEDIA);
    EXPECT_EQ(str(ruleSet(1)->declaration(0)->property), u"_foo");
    EXPECT_TRUE(ruleSet(1)->declaration(0)->flags & StyleObject::IN_MEDIA);
    EXPECT_TRUE(ruleSet(2)->flags & StyleSelectorGroup::FONT_FACE);
    EXPECT_EQ(str(ruleSet(2)->selectorText), u"@font-face");
    EXPECT_TRUE(ruleSet(2)->declaration(0)->flags & StyleObject::IN_FONT_FACE);
    EXPECT_TRUE(ruleSet(3)->flags & StyleSelectorGroup::PAGE);
    // A page rule stores the selector after the keyword, while @font-face, which has none, stores
    // the keyword itself.
    EXPECT_EQ(str(ruleSet(3)->selectorText), u":first");
    // Two from h1 and one from each of the other three rule sets.
    EXPECT_EQ(engine.store.styleDeclarations().getCount(), 5u);
    EXPECT_EQ(engine.numbers(), std::vector<int>{});
    // A page selector names pages: it is no selector without element name.
    for (const std::u16string &note : engine.notes(CSS_NOTE_MESSAGE))
        EXPECT_EQ(note.find(u":first"), std::u16string::npos) << narrow(note);
    int32_t rules = 0;
    EXPECT_TRUE(engine.symbols.getSymbolValueInt(&rules, u"cssrulesetcount", 0));
    EXPECT_EQ(rules, 4);
}

TEST_F(StyleSheetTest, MessagesStandWhereTheirTextStands)
{
    sheet(u"a { color: red }\n  ;\n@foo bar;", 5);
    ASSERT_EQ(engine.numbers(), (std::vector<int>{438, 355}));
    EXPECT_EQ(engine.filed[0].line, 6);
    EXPECT_EQ(engine.filed[0].column, 3);
    EXPECT_EQ(engine.filed[0].marked, 1);
    EXPECT_EQ(engine.filed[1].line, 7);
    EXPECT_EQ(engine.filed[1].column, 1);
    EXPECT_EQ(engine.filed[1].text, u"Unknown at-rule \"@foo\"; the rule was skipped.");
}

TEST_F(StyleSheetTest, EmptyBlocksAndStrayDeclarationsAreNoted)
{
    sheet(u"a { } b {}");
    EXPECT_EQ(engine.notes(CSS_NOTE_WARNING).size(), 2u);
    engine.filed.clear();
    // Two empty media bodies give one warning together, unlike the two empty rule sets above,
    // which give one each.
    sheet(u"@media print { } @media tv {}");
    EXPECT_EQ(engine.notes(CSS_NOTE_WARNING).size(), 1u);
    engine.filed.clear();
    // Without any "{" the text is no declaration to the sheet parser, which is looking for a rule.
    sheet(u"color: red");
    EXPECT_EQ(engine.notes(CSS_NOTE_ERROR).size(), 1u);
    // Taken as a selector, it also lacks a pseudo-class name.
    EXPECT_EQ(engine.numbers(), (std::vector<int>{2010011801, 423}));
}

TEST_F(StyleSheetTest, AtRulesCountTheirUseAndCheckTheirOrder)
{
    sheet(u"@import url(\"a.css\") screen, screen;\n@namespace svg url(http://www.w3.org/2000/svg);\n"
          u"@import 'b.css';\nsvg|rect { fill: red }\n@phonetic-alphabet \"ipa\";\n@namespace x \"y\";");
    // The 131 comes from "screen, screen" behind the first @import; order faults are error notes
    // and do not show here.
    EXPECT_EQ(engine.numbers(), std::vector<int>{131});
    // Links are gathered in sheet order. The part after the bar tells how the address was written,
    // as url() or as a quoted string, whichever quote was used.
    EXPECT_EQ(engine.links, (std::vector<std::u16string>{u"a.css | @import url()",
                                                         u"http://www.w3.org/2000/svg | @namespace url()",
                                                         u"b.css | @import \"\"", u"y | @namespace \"\""}));
    // The names must match the symbols letter by letter, odd spelling included.
    for (const char16_t *counter : {u"atruleimportusedcount", u"atrulenamespaceusedcount",
                                    u"atrulephonetical_phabetusedcount", u"cssrulesetcount"})
        EXPECT_TRUE(engine.symbols.findSymbol(counter, nullptr, nullptr)) << narrow(counter);
    // @import after @namespace, @namespace after a rule set: two order notes;
    // the prefix was declared, so the selector files none.
    EXPECT_EQ(engine.notes(CSS_NOTE_ERROR).size(), 2u);
}

TEST_F(StyleSheetTest, CharsetAtTheVeryStartIsAcceptedAndComparedWithTheHeader)
{
    engine.symbols.addSymbolValueEx(u"httpheadercharset", u"iso-8859-1", 0, 0);
    sheet(u"@charset \"utf-8\";", 1);
    EXPECT_EQ(engine.numbers(), std::vector<int>{});
    // The differing charset is filed, yet numbers() leaves it out, so the entry is examined
    // directly.
    ASSERT_EQ(engine.filed.size(), 1u);
    EXPECT_EQ(engine.filed[0].number, 2011021703);
    EXPECT_EQ(engine.filed[0].text,
              u"The @charset specifies a \"utf-8\" charset which is different than the \"iso-8859-1\" charset "
              u"specified in the HTTP header from the web server. NOTE: The HTTP header typically has precedence.");
    // "@charset " takes nine columns and the quote the tenth, so the mark starts at the name
    // itself.
    EXPECT_EQ(engine.filed[0].column, 11);
}

// The text has six at-rules, and under the older rules each gives one 355 and its body is skipped.
// In current CSS the rule sets a, p, q and r are kept; the from and to blocks of @keyframes are
// not counted as rule sets.
TEST_F(StyleSheetTest, ModernRulesAreCheckedOnlyWithTheModernBit)
{
    const char16_t *text = u"@supports (display: grid) { a { color: red } }\n"
                           u"@keyframes spin { from { x: y } to { x: z } }\n"
                           u"@layer base, theme;\n@layer base { p { b: c } }\n"
                           u"@container card (width > 40em) { q { d: e } }\n"
                           u"@supports(display:grid){ r { s: t } }";
    setModern(false);
    sheet(text);
    EXPECT_EQ(engine.numbers(), (std::vector<int>{355, 355, 355, 355, 355, 355}));
    EXPECT_EQ(ruleSetCount(), 0u);

    engine.filed.clear();
    // The first pass stored no rule set, so the store needs no clearing; the symbols do, to give
    // the notes of the second pass a fresh start.
    engine.symbols.clearSymbols(true, 0);
    setModern(true);
    sheet(text);
    EXPECT_EQ(engine.numbers(), std::vector<int>{});
    EXPECT_EQ(ruleSetCount(), 4u);
    EXPECT_EQ(engine.notes(CSS_NOTE_MESSAGE).size(), 1u);
}

// Nested blocks are passed over whole, with their declarations: div.card keeps color and margin
// but neither the inner color nor the "top" inside @media.
TEST_F(StyleSheetTest, CurrentCssPassesOverRulesNestedInABlock)
{
    const char16_t *text = u"div.card { color: red; &:hover { color: blue; .x { a: b } }\n"
                           u"  @media (width > 40em) { top: 0 } margin: 0; }\n"
                           u"p { color: {brand}; q: r }";
    setModern(true);
    sheet(text);
    EXPECT_EQ(engine.numbers(), std::vector<int>{});
    ASSERT_EQ(ruleSetCount(), 2u);
    ASSERT_EQ(ruleSet(0)->declarations.getCount(), 2u);
    EXPECT_EQ(str(ruleSet(0)->declaration(1)->property), u"margin");
    // A "{" that begins a value is no nested rule.
    ASSERT_EQ(ruleSet(1)->declarations.getCount(), 2u);
    EXPECT_EQ(str(ruleSet(1)->declaration(0)->value), u"{brand}");
    // Several nested rules, one note for the document.
    EXPECT_EQ(engine.notes(CSS_NOTE_MESSAGE).size(), 1u);
    // A style attribute holds declarations only.
    engine.filed.clear();
    // Needed for the zero below to mean something: with the earlier mark still set, the note would
    // be silent anyway.
    engine.symbols.clearSymbols(true, 0);
    attribute(u"color: red; &:hover{color: blue}");
    EXPECT_EQ(engine.notes(CSS_NOTE_MESSAGE).size(), 0u);

    engine.filed.clear();
    setModern(false);
    sheet(text);
    // Which messages the older rules give is left open; there must be some.
    EXPECT_NE(engine.numbers(), std::vector<int>{});
}

// If layer(base) or supports(...) went to the media check, messages about them would follow. In
// current CSS nothing is filed; under the older rules each of the two imports gives one error
// note.
TEST_F(StyleSheetTest, AnImportsLayerAndSupportsConditionAreNoMediaQueries)
{
    for (const bool modern : {false, true}) {
        setModern(modern);
        engine.filed.clear();
        sheet(u"@import url(a.css) layer(base) supports(display: grid) screen, print;\n@import 'b.css' layer;");
        EXPECT_EQ(engine.numbers(), std::vector<int>{}) << modern;
        EXPECT_EQ(engine.notes(CSS_NOTE_ERROR).size(), modern ? 0u : 2u) << modern;
    }
}

TEST_F(StyleSheetTest, CurrentCssImportsAQuotedAddressWrittenRightAfterTheKeyword)
{
    for (const bool modern : {false, true}) {
        setModern(modern);
        engine.filed.clear();
        // Links add up over calls, so the second pass would otherwise count those of the first.
        engine.links.clear();
        sheet(u"@import\"a.css\";@import'b.css' print;");
        EXPECT_EQ(engine.numbers(), modern ? std::vector<int>{} : (std::vector<int>{359, 359})) << modern;
        EXPECT_EQ(engine.links.size(), modern ? 2u : 0u) << modern;
    }
}

TEST_F(StyleSheetTest, AnEmptyMediaPreludeIsReportedAtItsRule)
{
    sheet(u"a { b: c }\n  @media { p { q: r } }");
    // These point into engine.filed, so nothing may be filed or cleared while they are in use.
    std::vector<const Filed *> errors;
    for (const Filed &f : engine.filed)
        if (f.kind == 'N' && f.number == CSS_NOTE_ERROR)
            errors.push_back(&f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]->line, 3); // the sheet starts on line 2
    EXPECT_EQ(errors[0]->column, 3);
    // The missing media query does not cost the body: p is kept beside a.
    EXPECT_EQ(ruleSetCount(), 2u);
}

// Five equal queries hold four repeats, but the limit of 3 ends the check after the third 131. The
// body is then never read to its "}", and this must not be reported as a missing brace.
TEST_F(StyleSheetTest, ABodyCutShortByTheMessageLimitLacksNoBrace)
{
    engine.limit = 3;
    sheet(u"@media screen, screen, screen, screen, screen { a { b: c } }");
    EXPECT_EQ(engine.numbers(), (std::vector<int>{131, 131, 131}));
}

using StyleAttributeTest = CheckerFixture;

TEST_F(StyleAttributeTest, DeclarationsGoIntoTheElementsBlock)
{
    StyleSelectorGroup *block = attribute(u"color: red; background: url(//host/a.png) ; ; margin:0");
    EXPECT_TRUE(block->flags & StyleSelectorGroup::STYLE_ATTRIBUTE);
    EXPECT_EQ(str(*block->elementName), u"p");
    ASSERT_EQ(block->declarations.getCount(), 3u);
    // Inside url( ) the "//" starts no comment, so the address and the declarations after it stay
    // whole.
    EXPECT_EQ(str(block->declaration(1)->value), u"url(//host/a.png)");
    EXPECT_EQ(block->findDeclaration(u"MARGIN"), 2);
    EXPECT_EQ(engine.numbers(), std::vector<int>{});
    // The block has no written selector; it matches through its element name, with case ignored.
    EXPECT_EQ(block->findSubjectSelector(u"P"), 1);
    // CSS 2.1 asks for the empty declaration to go.
    setModern(false);
    engine.filed.clear();
    attribute(u"color: red; ; margin:0");
    EXPECT_EQ(engine.numbers(), std::vector<int>{462});
}

// The declaration without colon is given up at its own ";", so margin after it is still read. Had
// it run on to the next colon, margin would be lost.
TEST_F(StyleAttributeTest, EmptyDeclarationsPassAndOneWithoutColonEndsAtItsSemicolon)
{
    StyleSelectorGroup *block = attribute(u";;color: red; font-style normal; margin: 0");
    ASSERT_EQ(block->declarations.getCount(), 2u);
    EXPECT_EQ(str(block->declaration(0)->property), u"color");
    EXPECT_EQ(str(block->declaration(1)->property), u"margin");
    ASSERT_EQ(engine.numbers(), std::vector<int>{321});
    EXPECT_NE(engine.filed[0].text.find(u"\"font-style normal\""), std::u16string::npos);
}

TEST_F(StyleAttributeTest, ADeclarationWithoutColonDropsTheRest)
{
    StyleSelectorGroup *block = attribute(u"color red");
    EXPECT_EQ(block->declarations.getCount(), 0u);
    ASSERT_EQ(engine.numbers(), std::vector<int>{321});
    EXPECT_EQ(engine.filed[0].line, 3);
    EXPECT_EQ(engine.filed[0].column, 10);
    EXPECT_NE(engine.filed[0].text.find(u"\"color red\""), std::u16string::npos);

    StyleSelectorGroup *empty = attribute(u"");
    EXPECT_EQ(empty->declarations.getCount(), 0u);
    // Even an empty attribute makes a block, so two calls leave two rule sets.
    EXPECT_EQ(ruleSetCount(), 2u);
}

// Most of these inputs check nothing but that the call returns. Work that grows with the square of
// the length, or call depth that grows with each open block, would fail here by time or by stack.
TEST_F(StyleSheetTest, DeepNestingAndHugeTextsFinish)
{
    std::u16string nested;
    for (int i = 0; i < 100000; ++i)
        nested += u"@media x{";
    sheet(nested);
    // A hundred thousand unclosed blocks must not produce a message each.
    EXPECT_LE(engine.filed.size(), 200u);

    std::u16string huge;
    while (huge.size() < 5 * 1024 * 1024)
        huge += u"color: red; b:url(x) ; margin:0 0 0 0;";
    engine.filed.clear();
    StyleSelectorGroup *block = attribute(huge);
    // Each repeated piece is 38 characters with three declarations, so 5 MiB characters hold over
    // 400000; the bound leaves ample room.
    EXPECT_GT(block->declarations.getCount(), 100000u);
    std::u16string colons(5 * 1024 * 1024, u':');
    sheet(colons);
    // One single declaration without colon: a search for the colon must not start anew at each
    // character.
    std::u16string noColon(5 * 1024 * 1024, u'x');
    attribute(noColon);
    std::u16string queries;
    for (int i = 0; queries.size() < 5 * 1024 * 1024; ++i)
        queries += u"print and (min-width: " + std::u16string(1, char16_t(u'0' + i % 10)) + u"px), tv and (color), ";
    // The loop leaves a trailing comma; "all" closes the list so that it does not end in an empty
    // query.
    queries += u"all";
    StrStoreExW list = located(queries);
    EXPECT_TRUE(checker.checkMediaQueryList(list));
    std::u16string selectors;
    while (selectors.size() < 5 * 1024 * 1024)
        selectors += u"a.b > c[d='e'] ~ f:hover, ";
    // Gives the selector list, which ends in a comma, a last selector and a block.
    sheet(selectors + u"g { h: i }");

    // Current CSS's nested rules: open parentheses before a colon, deep and
    // many nested blocks.
    setModern(true);
    std::u16string parens = u"p { ";
    while (parens.size() < 5 * 1024 * 1024)
        parens += u"a(:b;";
    sheet(parens + u"}");
    std::u16string deep = u"a { ";
    for (int i = 0; i < 100000; ++i)
        deep += u"b{";
    sheet(deep);
    std::u16string many = u"a { ";
    while (many.size() < 5 * 1024 * 1024)
        many += u"&:hover{c:d} ";
    sheet(many + u"}");
}

} // namespace
