/*
 * Checks the second stage of selector handling, in which checkRuleSetSelectors compares the names
 * of an already parsed group with the engine's element and attribute lists and looks for repeats
 * and misplaced pseudo names. Tables pair a selector with the numbered messages, in filing order,
 * and with the count of unnumbered error notes. Messages are cleared before each check, but the
 * checker's memory of notes already given lasts for the whole test.
 */
#include "StyleTestEngine.h"

using namespace csstest;

namespace {

struct SelectorCase {
    const char16_t *text;
    std::vector<int> numbers;
    // Counts the CSS_NOTE_ERROR notes, which engine.numbers() leaves out. A selector can have
    // both: "li:not()" gives 421 and one error note.
    size_t errorNotes;
};

struct SelectorCheckTest : CheckerFixture {
    // These short lists define what is known here: "foo" is reported as an element, and a[foo] as
    // an attribute, only because they are absent.
    SelectorCheckTest()
    {
        engine.elements = {u"a", u"p", u"li", u"input", u"div"};
        engine.attributes = {u"title", u"type", u"href"};
    }
    // The numbered messages of checking one rule set's selectors.
    std::vector<int> check(const char16_t *text)
    {
        engine.filed.clear();
        StrStoreExW selector = located(text);
        StyleSelectorGroup *group = checker.newStyleSelectorGroup(&selector, 0);
        // Building the group may file syntax messages of its own. They are dropped here so that
        // only the results of the check are returned.
        engine.filed.clear();
        checker.checkRuleSetSelectors(group);
        return engine.numbers();
    }
    template <size_t N> void expect(const SelectorCase (&cases)[N])
    {
        for (const SelectorCase &c : cases) {
            // check() must run before the notes are counted, because it clears the engine and
            // fills it again for this row.
            EXPECT_EQ(check(c.text), c.numbers) << narrow(c.text);
            EXPECT_EQ(engine.notes(CSS_NOTE_ERROR).size(), c.errorNotes) << narrow(c.text);
        }
    }
};

// Modern is on by default, as "my-card" passes here but gives 427 in the next test. The first use
// of a name is free and each repeat counts, so ".a.a.a" gives 114 twice. Pseudo names are compared
// without regard to case, which makes "a:hover:HOVER" a repeat. A bad pseudo-class in a list of
// selectors, as in "a:hovr, p", adds a second number that "a:hovr:hover" does not get.
TEST_F(SelectorCheckTest, NamesPartsAndPseudoNamesAreCheckedAgainstTheirLists)
{
    const SelectorCase cases[] = {
        {u"foo", {427}, 0},
        {u"<style", {427, 432}, 0},
        {u"*, .x, A, p#top", {}, 0},
        {u"my-card, svg circle, math mi", {}, 0},
        {u"a[foo], a[title]", {118}, 0},
        {u"a[data-id], a[title^=x], a[title~=x]", {}, 0},
        {u"a[title==x]", {420}, 0},
        {u".a.a.a", {114, 114}, 0},
        {u"#a#b#a", {117}, 0},
        {u".9a", {115}, 0},
        // An escaped first digit, its escape ended by one blank.
        {u".\\31 0, #\\#x, .md\\:flex, .\\31 0.a", {}, 0},
        {u"#-", {116}, 0},
        {u"a:hovr, p", {421, 2010010500}, 0},
        {u"a:hovr:hover", {421}, 0},
        {u"a:hover!", {450}, 0},
        {u"a:hover:HOVER", {113}, 0},
        {u"a:lang(en-GB), a:lang(en, fr)", {}, 0},
        {u"a:lang()", {458, 421}, 0},
        {u"a:valid:invalid", {}, 1},
        {u"a:link:visited:link", {113}, 1},
        {u"p::before::after", {}, 1},
        {u"p:before::after", {}, 1},
        {u"p::befor", {506}, 0},
        {u"p::before::BEFORE", {507}, 1},
        {u"p::hover", {}, 1},
        {u"p:value", {}, 1},
        {u"p::slot(ab)", {}, 1},
        {u"p::slot()", {2010050303, 506}, 0},
        {u"li:not(.a), li:not(.a, .b), a:is(.x, p):where(#y)", {}, 0},
        {u"li:not()", {421}, 1},
        {u"li:not(foo)", {427}, 0},
        {u"li:not(::before)", {}, 1},
        {u"input::placeholder, p::selection, p::part(label), a:focus-visible, a:has(> img)", {}, 0},
        {u"input::-webkit-input-placeholder, input:-ms-input-placeholder, a:-moz-focusring", {}, 0},
        {u"a:nth-child(2n+1 of .x), a:nth-of-type(odd), a:nth-col(2), a:nth-last-child( -n + 3 )", {}, 0},
        {u"a:nth-child(2x)", {421}, 1},
        {u"a:nth-of-type()", {421}, 1},
    };
    expect(cases);
}

TEST_F(SelectorCheckTest, ThePartsRulesHoldWithoutCurrentCss)
{
    setModern(false);
    const SelectorCase cases[] = {
        {u"my-card", {427}, 0},
        {u"a[data-id]", {118}, 0},
        {u"#-a", {116}, 0},
        {u"a:is(.x)", {421}, 0},
        {u"li:not(.a, .b)", {421}, 1},
        {u"li:not(:not(.a))", {421}, 1},
        {u"input::placeholder", {506}, 0},
        {u"a:lang(en, fr)", {458, 421}, 0},
        {u"a:nth-foo", {}, 0},
    };
    expect(cases);
}

// check() clears the filed messages but not the checker's memory, so the second call finds the
// note already given. With the option bit off, the same name becomes fault 115.
TEST_F(SelectorCheckTest, AnUnderscoreIsNotedOnceWhileTheOptionAllowsIt)
{
    EXPECT_EQ(check(u".a_b, #c_d"), std::vector<int>{});
    EXPECT_EQ(engine.notes(CSS_NOTE_MESSAGE).size(), 1u);
    EXPECT_EQ(check(u".e_f"), std::vector<int>{});
    EXPECT_EQ(engine.notes(CSS_NOTE_MESSAGE).size(), 0u);
    engine.optionWord &= ~uint32_t(CSS_UNDERSCORE_NAMES);
    EXPECT_EQ(check(u".a_b"), std::vector<int>{115});
}

// Of 20000 equal classes all but the first are repeats, hence 19999. Comparing each name with
// every earlier one would take about 200 million comparisons.
TEST_F(SelectorCheckTest, RepeatsAreFoundInLinearTime)
{
    std::u16string many;
    for (int i = 0; i < 20000; ++i)
        many += u".c";
    EXPECT_EQ(check(many.c_str()).size(), 19999u);
}

TEST_F(SelectorCheckTest, NotesGoAtTheNameAndComeOncePerDocument)
{
    check(u"p:target, p:target");
    ASSERT_EQ(engine.notes(CSS_NOTE_MESSAGE).size(), 1u);
    EXPECT_EQ(engine.filed[0].line, 1);
    // Columns count from 1, so in "p:target" the name after the colon starts at 3.
    EXPECT_EQ(engine.filed[0].column, 3);
    // CSS3 pseudo-classes: three notes a document.
    for (int i = 0; i < 4; ++i)
        check(u"p:empty");
    // Only the fourth call's notes are left, as each check() clears the engine first; the first
    // three calls used up the allowance.
    EXPECT_EQ(engine.notes(CSS_NOTE_MESSAGE).size(), 0u);
}

// ":fist" would be reported as an unknown pseudo-class on an ordinary rule set. The messages of
// parsing the sheet are cleared first, so what remains would come from the selector check.
TEST_F(SelectorCheckTest, PageAndFontFaceRulesAreNotChecked)
{
    sheet(u"@page :fist { margin: 1cm } @font-face { font-family: x; src: url(x.woff) }");
    engine.filed.clear();
    for (unsigned i = 0; i < ruleSetCount(); ++i)
        checker.checkRuleSetSelectors(ruleSet(i));
    EXPECT_EQ(engine.numbers(), std::vector<int>{});
    EXPECT_TRUE(engine.notes(CSS_NOTE_ERROR).empty());
}

// None of the four attributes is in the list, so without a limit each would be reported; the loop
// has to stop after two.
TEST_F(SelectorCheckTest, TheMessageLimitStopsTheLoopsOverParts)
{
    engine.limit = 2;
    check(u"a[x1][x2][x3][x4]");
    EXPECT_EQ(engine.numbers().size(), 2u);
}

} // namespace
