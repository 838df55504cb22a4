#include "StyleTestEngine.h"

using namespace csstest;

namespace {

struct SheetPassTest : CheckerFixture {
    // The numbered messages of the pass over a sheet as a document of its
    // own.
    std::vector<int> pass(const std::u16string &text)
    {
        // The store and the symbols outlive a single sheet, so both are reset first; otherwise
        // rule sets and used properties of the previous call would be counted again.
        engine.store.reset(&engine.errors);
        engine.symbols.clearSymbols(true, 0);
        sheet(text);
        engine.filed.clear();
        // EXPECT and not ASSERT, because ASSERT macros return without a value and so don't compile
        // in a function that returns one.
        EXPECT_EQ(checker.checkStyleSheet(), 0);
        return engine.numbers();
    }
    // Counts notes and not occurrences: the comparison adds 1 for a note that holds the text,
    // however often it holds it.
    size_t notesWith(int kind, const std::u16string &part) const
    {
        size_t n = 0;
        for (const std::u16string &note : engine.notes(kind))
            n += note.find(part) != std::u16string::npos;
        return n;
    }
};

struct RuleCase {
    const char16_t *sheet;
    std::vector<int> numbers;
};

// Most groups give the same number in either order, but font depends on it: a longhand before the
// shorthand gives 520, one after it gives 122, and font-stretch is reported only when it comes
// before. For a single side, only longhands of the same side count, so border-top-color beside
// border-left adds nothing.
TEST_F(SheetPassTest, LonghandsBesideTheirShorthandAreReported)
{
    const RuleCase cases[] = {
        {u"a { margin: 0; margin-top: 1px }", {127}},
        {u"a { margin-top: 1px; margin: 0 }", {127}},
        {u"a { padding: 0; padding-left: 0; padding-right: 0 }", {127, 127}},
        {u"a { font-weight: bold; font: 12px serif }", {520}},
        {u"a { font: 12px serif; font-weight: bold }", {122}},
        {u"a { font: 12px serif; font-stretch: condensed; font-size-adjust: 0.5 }", {}},
        {u"a { font-stretch: condensed; font: 12px serif }", {520}},
        {u"a { border-radius: 2px; border-top-left-radius: 1px }", {479}},
        {u"a { background: red; background-color: blue }", {125}},
        {u"a { border: 0; border-color: red }", {123}},
        {u"a { border-left: 0; border-left-color: red; border-top-color: red }", {124}},
        {u"a { list-style: none; list-style-type: disc }", {126}},
        {u"a { margin-top: 0; padding-top: 0 }", {}},
    };
    for (const RuleCase &c : cases) {
        EXPECT_EQ(pass(c.sheet), c.numbers) << narrow(c.sheet);
    }
    pass(u"a { border-left: 0; border-left-color: red }");
    const Filed *side = engine.first(124);
    ASSERT_NE(side, nullptr);
    EXPECT_NE(side->text.find(u"border-left"), std::u16string::npos);
    // Column 21 is the start of "border-left-color", so the message stands at the longhand and not
    // at the shorthand, which starts at 5.
    EXPECT_EQ(side->column, 21);
    pass(u"b { font: 12px serif; line-height: 2 }");
    EXPECT_EQ(engine.first(122)->kind, 'M');
}

TEST_F(SheetPassTest, ARepeatedPropertyIsNotedUnlessWrittenAsAHack)
{
    pass(u"a { color: red; COLOR: blue; color: green }\nb { color: red; *color: blue }");
    EXPECT_EQ(notesWith(CSS_NOTE_WARNING, u"more than once in this rule set"), 2u);
    // The -1 keeps front() from being called on an empty vector and makes the comparison fail in
    // that case.
    EXPECT_EQ(engine.filed.empty() ? -1 : engine.filed.front().line, 2);
}

// Seven rules set a text colour alone but only five notes are filed, which is the limit per
// document. Rule q has an image without a background colour and gets the one image note, while r
// sets both colours and gets none.
TEST_F(SheetPassTest, ColourNotesAreBoundedPerDocument)
{
    std::u16string many;
    for (int i = 0; i < 7; ++i)
        many += u"p { color: red } ";
    pass(many + u"q { background-image: url(a.png) } r { background-color: red; color: red }");
    EXPECT_EQ(notesWith(CSS_NOTE_MESSAGE, u"text colour but no background colour"), 5u);
    EXPECT_EQ(notesWith(CSS_NOTE_MESSAGE, u"background image but no background colour"), 1u);
    EXPECT_EQ(notesWith(CSS_NOTE_MESSAGE, u"background colour but no text colour"), 0u);
}

TEST_F(SheetPassTest, AFontFaceRuleNeedsFamilyAndSource)
{
    pass(u"@font-face { font-style: italic }");
    EXPECT_EQ(notesWith(CSS_NOTE_ERROR, u"no \"font-family\""), 1u);
    EXPECT_EQ(notesWith(CSS_NOTE_ERROR, u"no \"src\""), 1u);
    // pass() clears the engine, so the check below sees only this complete rule.
    pass(u"@font-face { font-family: x; src: local(x) }");
    EXPECT_TRUE(engine.notes(CSS_NOTE_ERROR).empty());
}

// The first rule set has two selectors and two declarations, yet its messages appear once, so the
// check runs per rule set. "foo" is checked although its block is empty.
TEST_F(SheetPassTest, EveryRuleSetsSelectorsAreCheckedOnce)
{
    engine.elements = {u"a", u"p"};
    EXPECT_EQ(pass(u"a:hovr, p { color: red; margin: 0 } foo { }"), (std::vector<int>{421, 2010010500, 427}));
}

TEST_F(SheetPassTest, AtTheMessageLimitNoPartOfThePassRuns)
{
    sheet(u"foo { colr: red; margin: 0; margin-top: 0 }");
    engine.filed.clear();
    engine.elements = {u"a"};
    engine.limit = 1;
    // One filed message with a limit of 1 means that the limit is reached before the pass starts.
    // The sheet has an unknown element and a longhand beside its shorthand, either of which would
    // otherwise add a message.
    engine.filed.push_back({'E', 50, u"limit", 1, 1, 0});
    EXPECT_EQ(checker.checkStyleSheet(), 0);
    EXPECT_EQ(engine.filed.size(), 1u);
    // The pass itself records the used properties in the store, so zero shows that this part was
    // skipped too.
    EXPECT_EQ(engine.store.usedCssPropertyCount(), 0u);

    StyleCheckerW unbound;
    // A checker that was never attached to an engine returns -1, while stopping at the limit above
    // counts as success and returns 0.
    EXPECT_EQ(unbound.checkStyleSheet(), -1);
}

// The report goes by group: the two scrollbar properties share one pair of notes, told apart by
// their flags and expected in this order. Property names match without regard to case, so
// BORDER-COLLAPSE is reported under its lower-case name.
TEST_F(SheetPassTest, TheSupportReportFilesOneNotePerGroupUsed)
{
    pass(u"");
    EXPECT_TRUE(engine.filed.empty());

    pass(u"html { scrollbar-face-color: red; scrollbar-track-color: red }");
    std::vector<uint32_t> flags;
    for (const Filed &f : engine.filed)
        if (f.kind == 'N' && f.text.find(u"scrollbar") != std::u16string::npos)
            flags.push_back(f.flags);
    EXPECT_EQ(flags, (std::vector<uint32_t>{3, 0x103}));

    pass(u"table { BORDER-COLLAPSE: collapse } p { content: 'x'; speak-punctuation: code } i { zoom: 1 }");
    EXPECT_EQ(notesWith(CSS_NOTE_MESSAGE, u"\"border-collapse\""), 1u);
    EXPECT_EQ(notesWith(CSS_NOTE_MESSAGE, u"aural properties"), 1u);
    EXPECT_EQ(notesWith(CSS_NOTE_WARNING, u"\"content\""), 1u);
    for (const Filed &f : engine.filed) {
        if (f.text.find(u"\"zoom\"") != std::u16string::npos) {
            EXPECT_EQ(f.flags, 0x103u);
        }
    }
}

} // namespace

namespace {

// Each name stands for a different group and gets a rule set of its own with the dummy value "x".
// A new group in the report needs a property here, or this test won't cover it.
TEST_F(SheetPassTest, EveryGroupOfTheSupportReportHasItsNote)
{
    const char16_t *const used[] = {
        u"scrollbar-base-color", u"background-position-y", u"behavior", u"filter", u"ime-mode", u"layout-grid-line",
        u"line-break", u"text-autospace", u"text-kashida-space", u"text-overflow", u"text-underline-position",
        u"writing-mode", u"zoom", u"pitch", u"border-collapse", u"border-spacing", u"border-left-color",
        u"border-left-style", u"bottom", u"caption-side", u"content", u"counter-reset", u"cursor", u"empty-cells",
        u"left", u"max-height", u"max-width", u"widows", u"outline-width", u"overflow", u"page-break-before",
        u"page-break-inside", u"position", u"quotes", u"right", u"table-layout", u"top", u"visibility",
        u"background-position", u"border-left", u"border-left-width", u"font-variant", u"height", u"letter-spacing",
        u"list-style-position", u"overflow-y", u"vertical-align", u"word-spacing", u"layer-background-image",
        u"opacity", u"marker-offset", u"size", u"font-size-adjust", u"text-shadow"};
    std::u16string text;
    for (const char16_t *name : used)
        text += u"a { " + std::u16string(name) + u": x } ";
    pass(text);
    std::vector<std::u16string> report;
    // Report notes concern the whole document and have a negative line, which separates them from
    // notes tied to a place in the sheet. Error notes are left out as well.
    for (const Filed &f : engine.filed)
        if (f.kind == 'N' && f.line < 0 && f.number != CSS_NOTE_ERROR)
            report.push_back(f.text);
    // The scrollbar colours file two notes.
    EXPECT_EQ(report.size(), std::size(used) + 1);
    // A set drops duplicates, so equal sizes prove that no two notes have the same text.
    EXPECT_EQ(std::set<std::u16string>(report.begin(), report.end()).size(), report.size());
}

TEST_F(SheetPassTest, AFailureOfThePassBecomesOneErrorWithItsText)
{
    sheet(u"a { color: red }");
    // Forces a failure in the middle of the pass: the null compound is added after parsing, so the
    // sheet itself is read normally.
    ruleSet(0)->selector(0)->compounds.push(nullptr);
    engine.filed.clear();
    // runStyleSheetPass turns the failure into the return value -3 and one error note, whose text
    // holds both the general sentence and the message of the failure itself.
    EXPECT_EQ(checker.runStyleSheetPass(), -3);
    const std::vector<std::u16string> errors = engine.notes(CSS_NOTE_ERROR);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(u"stopped early"), std::u16string::npos);
    EXPECT_NE(errors[0].find(u"sss is NULL"), std::u16string::npos);
}

} // namespace
