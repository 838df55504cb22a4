// The checker inside a real validator: its messages reach the result's
// message store through the engine's printers and the interpreter's message
// core, with the checker's texts and places.
#include "tests/engine/validator/ValidatorTestSupport.h"

#include "engine/interpreter/InterpreterW.h"

#include "tests/engine/css/StyleTestEngine.h"

namespace {

// Fixture around one engine run. Both setup calls must return 0, and bindResultLists() comes
// before any sheet is parsed, so that each test begins with a checker already bound to the result.
struct StyleEngineTest : ::testing::Test {
    StyleEngineTest()
    {
        EXPECT_EQ(run.initialized, 0);
        EXPECT_EQ(checker().bindResultLists(1), 0);
    }
    StyleCheckerW &checker() { return run.engine->styleChecker; }
    void sheet(const std::u16string &text)
    {
        StrStoreExW s = csstest::located(text, 4);
        checker().parseStyles(&s, nullptr, STYLE_SHEET);
    }
    EngineRun run;
};

TEST_F(StyleEngineTest, NumberedMessagesCarryTheCheckersTextAndPlace)
{
    sheet(u"a { color: red }\n  ;\n@media screen, SCREEN { b { c: d } }");
    const Filed semicolon = run.keptWithId(438);
    EXPECT_EQ(semicolon.type, MSGTYPE_ERROR);
    EXPECT_EQ(semicolon.line, 5);
    EXPECT_EQ(semicolon.column, 3);
    EXPECT_EQ(semicolon.text, "A stray \";\" outside any declaration block; remove it.");
    // Bit 1 of the category marks a message as one about CSS.
    EXPECT_EQ(semicolon.category & 1, 1);
    const Filed repeated = run.keptWithId(131);
    EXPECT_EQ(repeated.type, MSGTYPE_WARNING);
    EXPECT_EQ(repeated.line, 6);
    EXPECT_EQ(repeated.text, "The media query \"SCREEN\" appears more than once in this list.");
    // The stray ";" costs no rule set: "a" and the "b" nested in the @media rule are both stored.
    EXPECT_EQ(run.engine->result->structure->ruleSets().getCount(), 2u);
}

TEST_F(StyleEngineTest, NotesGoThroughTheMessageCore)
{
    sheet(u"@import 'a.css';\np { *color: red !important }");
    int notes = 0;
    // Notes are picked by type and wording instead of by number, and just one may mention
    // "@import".
    for (const Filed &f : run.kept())
        if (f.type == MSGTYPE_MESSAGE && f.text.find("@import") != std::string::npos)
            ++notes;
    EXPECT_EQ(notes, 1);
    EXPECT_TRUE(run.hasText("\"!important\" overrides the normal cascade; style sheets that rely on it are hard to "
                            "maintain."));
    EXPECT_EQ(run.result().counters[10], 1);
    // The imported address also becomes the first value of the interpreter's "links" symbol,
    // without its quotes.
    const char16_t *link = run.engine->interpreter->getSymbols().getSymbolValue(u"links", 0);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(std::u16string(link), u"a.css");
}

TEST_F(StyleEngineTest, TheOptionWordSwitchesCheckingAndModernCss)
{
    EXPECT_EQ(run.engine->styleCheckerForTags(), &checker());
    sheet(u"@supports (display: grid) { a { b: c } } @charset \"klingon\";");
    EXPECT_EQ(run.countWithId(355), 0);
    EXPECT_EQ(run.countWithId(380), 1);
    // With bit 0x10000 set, the @supports rule above gave no 355. Clearing the bit makes the same
    // rule give one, and because counts run over the whole run, the 1 below comes from the second
    // sheet alone.
    run.setOption(1022, 0x10000, false);
    sheet(u"@supports (display: grid) { a { b: c } }");
    EXPECT_EQ(run.countWithId(355), 1);
    // Clearing bit 0x1 switches checking off, which tags notice by getting a null checker.
    run.setOption(1022, 0x1, false);
    EXPECT_EQ(run.engine->styleCheckerForTags(), nullptr);
}

TEST_F(StyleEngineTest, StyleElementsReachTheCheckerOnlyWhileCssCheckingIsOn)
{
    // Called through the interface the interpreter holds, so the engine's overrides are what is
    // tested.
    InterpreterEngine &asInterpreterSees = *run.engine;
    asInterpreterSees.parseStyleSheet(csstest::located(u"a { b: c }"));
    EXPECT_EQ(run.engine->result->structure->ruleSets().getCount(), 1u);
    run.setOption(1022, 0x1, false);
    EXPECT_FALSE(asInterpreterSees.cssCheckingOn());
    asInterpreterSees.parseStyleSheet(csstest::located(u"d { e: f }"));
    // Still 1: with checking off the second sheet is dropped before it can add a rule set.
    EXPECT_EQ(run.engine->result->structure->ruleSets().getCount(), 1u);
}

} // namespace
