/*
 * Tests the parsing stage, in which newStyleSelectorGroup turns one selector text into a group of
 * selectors, each a chain of compounds that hold type name, classes, ids, attributes and pseudo
 * names. The tests read that tree directly and compare the syntax messages and notes filed on the
 * way. A fault marks its compound, which countInvalidSelectors then counts. Declared namespace
 * prefixes and the allowance for notes are kept by the checker across groups.
 */
#include "StyleTestEngine.h"

using namespace csstest;

namespace {

struct SelectorTest : CheckerFixture {
    StyleSelectorGroup *group(const char16_t *text)
    {
        StrStoreExW selector = located(text);
        return checker.newStyleSelectorGroup(&selector, 0);
    }
    // A part list may be null when the compound has no part of that kind, so null counts as zero.
    static unsigned count(const std::unique_ptr<PointerArrayManagerW> &list) { return list ? list->getCount() : 0; }
};

TEST_F(SelectorTest, CommasSplitSelectorsAndCombinatorsSplitCompounds)
{
    StyleSelectorGroup *two = group(u"h1, h2");
    ASSERT_EQ(two->selectors.getCount(), 2u);
    EXPECT_EQ(str(two->selector(1)->compound(0)->typeName), u"h2");

    // An empty selector between commas does not cost the next one.
    EXPECT_EQ(group(u"a, ,b")->selectors.getCount(), 2u);
    // Drops what the empty selector above filed, so that the check for no messages covers only the
    // chain below.
    engine.filed.clear();

    // Four combinators join five compounds. The "~" needs no blanks around it, and the two blanks
    // before "c" count as one combinator.
    StyleSelectorGroup *chain = group(u"ul > li + a~b  c");
    ASSERT_EQ(chain->selectors.getCount(), 1u);
    ASSERT_EQ(chain->selector(0)->compounds.getCount(), 5u);
    EXPECT_EQ(str(chain->selector(0)->compound(4)->typeName), u"c");
    EXPECT_EQ(engine.numbers(), std::vector<int>{});
}

// Only a comma at the outer level splits, so each text must stay a single selector. The stored
// attribute value has its quotes removed, while the operator is kept apart from it.
TEST_F(SelectorTest, CommasInsideQuotesBracketsAndParenthesesStayInTheSelector)
{
    for (const char16_t *text : {u"a[title='x,y']", u"a[title=\"x,y\"]", u":is(h1, h2) a", u"li:not(.a, .b)"}) {
        StyleSelectorGroup *g = group(text);
        EXPECT_EQ(g->selectors.getCount(), 1u) << narrow(text);
        EXPECT_EQ(g->countInvalidSelectors(), 0) << narrow(text);
    }
    StyleSelectorGroup *quoted = group(u"a[title='x,y']");
    const StyleSelectorSimple::AttSelClass *attribute = quoted->selector(0)->compound(0)->attributeSelector(0);
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(str(*attribute->value), u"x,y");
    EXPECT_EQ(str(*attribute->matchOperator), u"=");
    EXPECT_EQ(attribute->valueFlags & 2, 2);
    // Nothing was cleared in this test, so this covers all the groups built above.
    EXPECT_EQ(engine.numbers(), std::vector<int>{});
}

TEST_F(SelectorTest, ACompoundKeepsItsParts)
{
    StyleSelectorGroup *g = group(u".a.b#c:hover::before");
    const StyleSelectorSimple *compound = g->selector(0)->compound(0);
    EXPECT_EQ(count(compound->classNames), 2u);
    EXPECT_EQ(count(compound->idNames), 1u);
    EXPECT_EQ(count(compound->pseudoClasses), 1u);
    EXPECT_EQ(count(compound->pseudoElements), 1u);
    EXPECT_TRUE(compound->flags & StyleSelectorSimple::NO_TYPE_NAME);
    EXPECT_EQ(engine.numbers(), std::vector<int>{});
    // The implied universal selector is noted three times a document.
    for (int i = 0; i < 3; ++i)
        group(u".x");
    // Four groups without a type name were built, counting the one at the top, yet only three
    // notes remain: the allowance is per document and not per group.
    EXPECT_EQ(engine.notes(CSS_NOTE_MESSAGE).size(), 3u);
}

struct SelectorErrorCase {
    const char16_t *text;
    int error;
    int column;
};

// Columns count from 1 and point at the character at fault. In "p[a]x" that is the "x" at 5, in
// "p[a=]" the operator at 4, and in "p[lang" the bracket that was never closed, at 2.
TEST_F(SelectorTest, SyntaxFaultsAreReportedWhereTheyStandAndMarkTheCompound)
{
    const SelectorErrorCase cases[] = {
        {u"a , ", 415, 3},     {u"p[lang", 418, 2},   {u"p[=x]", 424, 2}, {u"p[a=]", 417, 4},
        {u"p.", 425, 2},       {u"p#", 426, 2},       {u"a:", 423, 2},    {u"a::", 505, 2},
        {u"a)b", 419, 2},      {u"p[a]x", 419, 5},    {u"a,,b", 419, 3},  {u", a", 419, 1},
    };
    for (const SelectorErrorCase &c : cases) {
        engine.filed.clear();
        StyleSelectorGroup *g = group(c.text);
        // The message must be the only one, and the test ends here if it isn't, since filed[0] is
        // read next.
        ASSERT_EQ(engine.numbers(), std::vector<int>{c.error}) << narrow(c.text);
        EXPECT_EQ(engine.filed[0].column, c.column) << narrow(c.text);
        // 415 and 419 concern commas and stray characters, so the count of invalid selectors is
        // not checked for them.
        if (c.error != 415 && c.error != 419) {
            EXPECT_EQ(g->countInvalidSelectors(), 1) << narrow(c.text);
        }
    }
    engine.filed.clear();
    // An empty value is accepted when it is quoted, unlike the bare "p[a=]" in the table, which
    // gives 417.
    group(u"p[a='']");
    EXPECT_EQ(engine.numbers(), std::vector<int>{});
}

TEST_F(SelectorTest, AttributeCaseFlagsAreCurrentCss)
{
    for (const bool modern : {false, true}) {
        setModern(modern);
        engine.filed.clear();
        StyleSelectorGroup *g = group(u"a[type=\"A\" i], b[x=y S]");
        // With modern off, each of the two selectors files 418 and then 419. The parentheses
        // around the second list are needed because the macro would otherwise split its arguments
        // at the commas inside the braces.
        EXPECT_EQ(engine.numbers(), modern ? std::vector<int>{} : (std::vector<int>{418, 419, 418, 419})) << modern;
        EXPECT_EQ(g->countInvalidSelectors(), modern ? 0 : 2) << modern;
    }
}

// Order matters: the first group uses "svg" before it is declared and accounts for the one error.
// "*|" needs no declaration, and "SVG|circle" matches the declared prefix without regard to case.
// The counts cover all three groups, as nothing is cleared.
TEST_F(SelectorTest, NamespacePrefixesMustBeDeclared)
{
    group(u"a svg|rect");
    group(u"*|rect");
    StrStoreW svg(u"svg");
    checker.addNamespacePrefix(svg);
    group(u"SVG|circle");
    EXPECT_EQ(engine.notes(CSS_NOTE_ERROR).size(), 1u);
    EXPECT_EQ(engine.notes(CSS_NOTE_MESSAGE).size(), 1u);
    // The note stands at the first prefixed type selector.
    for (const Filed &f : engine.filed)
        if (f.kind == 'N' && f.number == CSS_NOTE_MESSAGE) {
            EXPECT_EQ(f.line, 1);
            EXPECT_EQ(f.column, 3);
        }
    StyleSelectorGroup *g = group(u"svg|rect");
    EXPECT_EQ(str(*g->selector(0)->compound(0)->typeNamespace), u"svg");
    EXPECT_EQ(str(g->selector(0)->compound(0)->typeName), u"rect");
}

// Both groups use the combinator without any clearing, so a count of one shows that the second use
// was held back.
TEST_F(SelectorTest, TheTildeCombinatorIsNotedOncePerDocument)
{
    group(u"a ~ b");
    group(u"c ~ d");
    ASSERT_EQ(engine.notes(CSS_NOTE_MESSAGE).size(), 1u);
    EXPECT_NE(engine.notes(CSS_NOTE_MESSAGE)[0].find(u"~"), std::u16string::npos);
}

} // namespace
