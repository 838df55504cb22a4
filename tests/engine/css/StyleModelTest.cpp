/*
 * Exercises the objects that the checker builds and the structure store keeps: selector groups
 * with their compounds, declarations with their findings, and the lists that hold them. The
 * checker works on the lists of engine.store through pointers set by bindResultLists, so the
 * binding decides whether styles can be parsed at all. The last test covers the composing and
 * lookup of message texts, which needs no fixture.
 */
#include "StyleTestEngine.h"

using namespace csstest;

namespace {

using StyleModelTest = CheckerFixture;

TEST_F(StyleModelTest, BindingNeedsAStructureStore)
{
    PointerArrayManagerW *declarations = checker.declarationList;
    ASSERT_EQ(declarations, &engine.store.styleDeclarations());
    engine.withStore = false;
    // A bind that finds no store fails with -1 and keeps the old pointers; the bind with 2 below
    // succeeds without a store and sets both lists to null.
    EXPECT_EQ(checker.bindResultLists(1), -1);
    EXPECT_EQ(checker.declarationList, declarations);
    EXPECT_EQ(checker.bindResultLists(2), 0);
    EXPECT_EQ(checker.declarationList, nullptr);
    EXPECT_EQ(checker.ruleSetList, nullptr);
    StrStoreExW text = located(u"a{}");
    EXPECT_THROW(checker.parseStyles(&text, nullptr, STYLE_SHEET), Exception);
    checker.checkStyleSheetText(text);
    EXPECT_EQ(ruleSetCount(), 0u);
    StyleCheckerW unbound;
    EXPECT_EQ(unbound.bindResultLists(1), -1);
}

// The result is the index of the first match, or -1, with case ignored. For "ul li, *" and "ul",
// selector 0 ends in li and fails, so "*" gives 1; ".a" names no element and matches DIV.
TEST_F(StyleModelTest, SubjectSelectorsMatchByTheirLastCompound)
{
    StrStoreExW classOnly = located(u".a");
    StrStoreExW nested = located(u"ul li, *");
    StrStoreExW typed = located(u"ul li");
    EXPECT_EQ(checker.newStyleSelectorGroup(&classOnly, 0)->findSubjectSelector(u"DIV"), 0);
    EXPECT_EQ(checker.newStyleSelectorGroup(&nested, 0)->findSubjectSelector(u"ul"), 1);
    StyleSelectorGroup *group = checker.newStyleSelectorGroup(&typed, 0);
    EXPECT_EQ(group->findSubjectSelector(u"LI"), 0);
    EXPECT_EQ(group->findSubjectSelector(u"ul"), -1);
    StyleObject d;
    d.ruleSet = group;
    // A list of names ended by null; one match is enough, here the second entry.
    const char16_t *const forms[] = {u"input", u"li", nullptr};
    EXPECT_TRUE(d.ruleSetAppliesTo(forms));
}

TEST_F(StyleModelTest, AProblemDeepInsideMarksEveryEnclosingCompound)
{
    StrStoreExW text = located(u"a");
    StyleSelectorGroup *group = checker.newStyleSelectorGroup(&text, 0);
    StyleSelectorSimple *outer = group->selector(0)->compound(0);
    auto *middle = new StyleSelectorSimple;
    auto *inner = new StyleSelectorSimple;
    outer->addNestedSelector(middle);
    middle->addNestedSelector(inner);
    inner->markProblem();
    EXPECT_TRUE(outer->flags & StyleSelectorSimple::PROBLEM);
    EXPECT_TRUE(middle->flags & StyleSelectorSimple::PROBLEM);
    EXPECT_TRUE(inner->flags & StyleSelectorSimple::NESTED);
    // Counts selectors, not compounds: three marked compounds inside one selector make 1.
    EXPECT_EQ(group->countInvalidSelectors(), 1);
}

TEST_F(StyleModelTest, FindingsFollowTheirModes)
{
    StyleObject d;
    d.addFinding(333, nullptr, 0);
    // Mode 2 adds nothing here, since 333 is already present; with 384 the count is therefore 2,
    // not 3.
    d.addFinding(325, u"qq", 2);
    EXPECT_FALSE(d.hasFinding(325));
    d.addFinding(384, nullptr, 0);
    EXPECT_EQ(d.findingCount(), 2u);
    // The results differ: 2 for a finding just removed, 0 when others remain but not this one, and
    // 1, at the end, for an object without findings.
    EXPECT_EQ(d.removeFinding(384), 2);
    EXPECT_EQ(d.removeFinding(384), 0);
    // Mode 6 replaces what was there, so 333 is gone; mode 1 below puts its finding in the first
    // place.
    d.addFinding(330, u"x", 6);
    ASSERT_EQ(d.findingCount(), 1u);
    EXPECT_EQ(std::u16string(d.findingText(0)), u"x");
    d.addFinding(342, nullptr, 1);
    EXPECT_EQ(d.findingNumber(0), 342);
    StyleObject none;
    EXPECT_EQ(none.removeFinding(1), 1);
}

TEST_F(StyleModelTest, TheStructureStoreOwnsAndShrinksWhatTheCheckerMakes)
{
    sheet(u"a[b=c]:hover .d#e::before { color: red; margin: 0 }");
    attribute(u"color: blue");
    engine.store.minimizeMemory();
    EXPECT_EQ(ruleSetCount(), 2u);
    // Two declarations from the sheet and one from the attribute; minimizeMemory must lose none of
    // them.
    EXPECT_EQ(engine.store.styleDeclarations().getCount(), 3u);
    engine.store.styleDeclarations().clear(true, 0);
    engine.store.ruleSets().clear(true, 0);
    EXPECT_EQ(ruleSetCount(), 0u);
}

TEST(StyleMessageTextTest, PlaceholdersAreFilledOnce)
{
    StrStoreW out;
    // Inserted text is not searched again: {T1} becomes "{T2}" and stays so, while the {T2} of the
    // template becomes "2". {T3} has no argument and is left standing.
    composeStyleText(out, u"a {T1} b {T2} {T3} {T1}", u"{T2}", u"2");
    EXPECT_EQ(str(out), u"a {T2} b 2 {T3} {T2}");
    EXPECT_EQ(findStyleMessageText(99999), nullptr);
    EXPECT_NE(findStyleNoteText(u"css3box-shadowmsg"), nullptr);
    EXPECT_EQ(findStyleNoteText(u"nosuchnote"), nullptr);
}

} // namespace
