/*
 * Runs small style sheets through the declaration checker and compares the errors and notes that
 * the engine files. The fixture's check() treats each sheet as a new document: it empties the
 * store, reads the sheet, drops what was filed up to then and checks the declarations in order.
 * Tests then read engine.filed directly or through numbers(), notes() and unknown(), so results
 * must be read before the next check(). Single tests go further and install a hook, change a
 * declaration's findings by hand or switch current CSS off.
 */
#include "StyleTestEngine.h"

using namespace csstest;

namespace {

// Holds the steps shared by the tests; the engine and the checker come from the base fixture, so
// their state lasts from one check() to the next within a test unless it is reset here.
struct DeclarationTest : CheckerFixture {
    // Checks the declarations of one sheet as a document of its own.
    void check(const std::u16string &text)
    {
        // Without the reset, declarations of the previous sheet would be checked again and notes
        // filed once per document would be missing from later sheets.
        engine.store.reset(&engine.errors);
        engine.symbols.clearSymbols(true, 0);
        sheet(text);
        // Clearing after the sheet is read leaves just the messages that checking the declarations
        // files, so the tests can count them exactly.
        engine.filed.clear();
        // A result of 0 means that the check ran, not that the declaration is right: faulty ones
        // return 0 too and show up as filed messages.
        for (unsigned i = 0; i < engine.store.styleDeclarations().getCount(); ++i)
            EXPECT_EQ(checker.checkDeclaration(declaration(i)), 0);
    }
    StyleObject *declaration(unsigned i)
    {
        // The cast is unchecked and relies on this list holding StyleObjects. Indexes follow the
        // order in the sheet, and a pointer must not be kept across check(), which resets the
        // store.
        return static_cast<StyleObject *>(engine.store.styleDeclarations().getPointer(i));
    }
    // Returns the texts of all notes of the error type. Unknown properties are the usual source,
    // but the special message for "display: hidden" arrives here as well.
    std::vector<std::u16string> unknown() const { return engine.notes(CSS_NOTE_ERROR); }
};

TEST_F(DeclarationTest, NamesOutsideEveryTableAreUnknown)
{
    // Sharing a beginning with a known family is not enough: "column-foo" fails although "columns"
    // is known, and "layout" fails although "layout-grid" is known.
    for (const char16_t *name : {u"colr", u"break", u"column-foo", u"nav-foo", u"rotation-foo", u"layout", u"line",
                                 u"list", u"scrollbar"}) {
        check(u"a { " + std::u16string(name) + u": x }");
        EXPECT_EQ(unknown().size(), 1u) << narrow(name);
    }
    // The value x may well be wrong for these properties. That doesn't disturb the test, since
    // unknown() leaves numbered errors out. "COLOR" shows that case is ignored.
    for (const char16_t *name : {u"COLOR", u"layout-grid", u"layout-grid-mode", u"behavior", u"mso-style-name",
                                 u"tab-stops", u"content", u"cursor", u"text-justify", u"top", u"-o-border-radius",
                                 u"-ms-filter", u"--brand", u"columns", u"counter"}) {
        check(u"a { " + std::u16string(name) + u": x }");
        EXPECT_TRUE(unknown().empty()) << narrow(name);
    }
}

TEST_F(DeclarationTest, AnUnknownPropertyNamesItsSuggestion)
{
    check(u"a { colr: red; qqqqqqqqqqqq: 1; align: left }");
    const std::vector<std::u16string> texts = unknown();
    ASSERT_EQ(texts.size(), 3u);
    // The ending depends on the number of suggestions: one is named alone, two are joined with
    // "or", and with none the text asks about the spelling.
    EXPECT_EQ(texts[0], u"\"colr\" is not a known CSS property. Did you mean \"color\"?");
    EXPECT_EQ(texts[1], u"\"qqqqqqqqqqqq\" is not a known CSS property. Is it misspelled?");
    EXPECT_EQ(texts[2], u"\"align\" is not a known CSS property. Did you mean \"float\" or \"text-align\"?");
    EXPECT_EQ(engine.filed[0].flags, 3u);
    // Columns count from 1, so in "a { colr" the property starts at 5.
    EXPECT_EQ(engine.filed[0].column, 5);
    EXPECT_EQ(engine.hooksCalled.size(), 3u);
    // The checker still points to the last property checked, which is the third one of the sheet.
    ASSERT_NE(checker.currentProperty, nullptr);
    EXPECT_EQ(str(*checker.currentProperty), u"align");
}

TEST_F(DeclarationTest, TheHookRewritesDemotesOrSuppressesTheMessage)
{
    // The hook gets the message as symbols and answers by changing them; the checker reads them
    // back before it files anything. Numbers arrive as text, which is why "3", "16" and "-1" are
    // compared as strings.
    engine.hook = [](SymbolValueStoreW &symbols, ErrorStoreW &errors) {
        const std::u16string name = symbols.getSymbolValue(u"oucpm_property", 0);
        EXPECT_EQ(std::u16string(symbols.getSymbolValue(u"oucpm_msgflags", 0)), u"3");
        EXPECT_EQ(std::u16string(symbols.getSymbolValue(u"oucpm_msgtype", 0)), u"16");
        EXPECT_EQ(std::u16string(symbols.getSymbolValue(u"oucpm_msgid", 0)), u"-1");
        // Flags of 0 suppress the message altogether.
        if (name == u"quiet")
            symbols.addSymbolValueEx(u"oucpm_msgflags", int32_t(0), 0, 0);
        if (name == u"soft") {
            // Type 8 turns the error into a warning, and the replaced text is filed in place of
            // the checker's own.
            symbols.addSymbolValueEx(u"oucpm_msgtype", int32_t(8), 0, 0);
            symbols.addSymbolValueEx(u"oucpm_msgtext", u"only a warning", 0, 0);
        }
        // Type 4 does not demote the message; it is still filed as an error.
        if (name == u"boxed")
            symbols.addSymbolValueEx(u"oucpm_msgtype", int32_t(4), 0, 0);
        if (name == u"broken") {
            // Takes the type away and raises an error as well, to show that a failing hook can't
            // lose the message.
            symbols.removeSymbol(u"oucpm_msgtype");
            errors.setError(2024, u"hook failed");
        }
    };
    check(u"a { quiet: 1; soft: 1; boxed: 1; broken: 1 }");
    // Four declarations give 0, 1, 1 and 2 entries: "quiet" files nothing, "soft" and "boxed" one
    // each, and "broken" first error 460 with the hook's error number in it, then its normal
    // message.
    ASSERT_EQ(engine.filed.size(), 4u);
    EXPECT_EQ(engine.filed[0].kind, 'N');
    EXPECT_EQ(engine.filed[0].number, CSS_NOTE_WARNING);
    EXPECT_EQ(engine.filed[0].text, u"only a warning");
    EXPECT_EQ(engine.filed[1].number, CSS_NOTE_ERROR);
    EXPECT_EQ(engine.filed[2].kind, 'E');
    EXPECT_EQ(engine.filed[2].number, 460);
    EXPECT_NE(engine.filed[2].text.find(u"2024"), std::u16string::npos);
    EXPECT_EQ(engine.filed[3].number, CSS_NOTE_ERROR);
}

TEST_F(DeclarationTest, DescriptorsOfFontFaceAndPageRules)
{
    check(u"@font-face { foo: 1; font-family: x; src: url(a.woff); font-display: swap; unicode-range: U+0-7F }");
    // An unknown descriptor gets a numbered error instead of the unknown-property note, and the
    // hook is not asked. numbers() leaves notes out, so the one about url( is not in this list.
    EXPECT_EQ(engine.numbers(), std::vector<int>{382});
    EXPECT_EQ(engine.filed[0].column, 14);
    EXPECT_TRUE(engine.hooksCalled.empty());
    // url( is noted once per document, also with blanks before "(".
    check(u"@font-face { src: url (a.woff) } @font-face { src: url(b.woff) } @font-face { src: local(x) }");
    EXPECT_EQ(engine.notes(CSS_NOTE_MESSAGE).size(), 1u);
    // A new document starts the once-only notes afresh, so the empty result shows that local( by
    // itself brings none.
    check(u"@font-face { src: local(x) }");
    EXPECT_TRUE(engine.notes(CSS_NOTE_MESSAGE).empty());
    check(u"@page { color: red; margin: 1cm; size: A4 }");
    EXPECT_EQ(engine.numbers(), std::vector<int>{429});
}

TEST_F(DeclarationTest, VendorPrefixesAreNotedOncePerKey)
{
    check(u"a { -moz-border-radius: 3px; -moz-border-radius: 4px; -moz-box-flex: 1; -o-border-radius: 1px; "
          u"-ms-filter: x; --brand: #333; --other: 1 }");
    const std::vector<std::u16string> notes = engine.notes(CSS_NOTE_MESSAGE);
    // Seven declarations leave four notes. The repeated -moz-border-radius adds none, and
    // -ms-filter, --brand and --other bring one between them. A prefixed form of a known property
    // and a pure extension have separate texts, so Mozilla appears twice.
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_NE(notes[0].find(u"Mozilla form"), std::u16string::npos);
    EXPECT_NE(notes[1].find(u"Mozilla extension"), std::u16string::npos);
    EXPECT_NE(notes[2].find(u"Opera"), std::u16string::npos);
    EXPECT_NE(notes[3].find(u"vendor-specific or custom"), std::u16string::npos);
    EXPECT_TRUE(engine.numbers().empty());
}

TEST_F(DeclarationTest, FindingsAreReportedUnlessTheValueWasAccepted)
{
    // A property without value check: only the findings speak.
    check(u"p { behavior: 12pt }");
    // The declaration is changed in place and checked again directly; another check() would reset
    // the store and lose the findings.
    StyleObject &d = *declaration(0);
    d.flags &= ~uint32_t(StyleObject::ACCEPTED);
    d.addFinding(129, u"pt", 0);
    d.addFinding(342, nullptr, 0);
    d.addFinding(325, u"px2", 0);
    d.addFinding(330, nullptr, 0);
    d.addFinding(346, nullptr, 0);
    engine.filed.clear();
    checker.checkDeclaration(&d);
    // Five findings give four messages: 342 and 346 are not filed under their own numbers, and a
    // 329 comes last.
    ASSERT_EQ(engine.numbers(), (std::vector<int>{129, 325, 330, 329}));
    // 129 gets the value and the property; the others the value, then the
    // finding's own text.
    EXPECT_EQ(engine.filed[0].text.rfind(u"\"12pt\" in \"behavior\" is an absolute length", 0), 0u);
    EXPECT_EQ(engine.filed[1].text, u"\"px2\" in \"12pt\" is not a length unit.");
    // In "p { behavior: 12pt" the property starts at column 5 and the value at 15, so the unit
    // error points to the value and the closing 329 to the property.
    EXPECT_EQ(engine.filed[1].column, 15);
    EXPECT_EQ(engine.filed[3].column, 5);

    d.flags |= StyleObject::ACCEPTED;
    engine.filed.clear();
    checker.checkDeclaration(&d);
    // The findings are still attached, but acceptance silences all except 129, which is filed for
    // an accepted value too.
    EXPECT_EQ(engine.numbers(), std::vector<int>{129});
    EXPECT_EQ(checker.checkDeclaration(nullptr), -1);
}

// An empty value has no place of its own: it is reported at its property.
TEST_F(DeclarationTest, AnEmptyValueIsReportedAtItsProperty)
{
    check(u"p { color: ; }");
    ASSERT_EQ(engine.numbers(), std::vector<int>{323});
    EXPECT_EQ(engine.filed[0].column, 5);
}

TEST_F(DeclarationTest, UsedPropertiesAreRecordedOnceIgnoringCase)
{
    // The descriptors of "@font-face" are no properties.
    check(u"a { Color: red; color: blue; colr: x } @font-face { src: local(x); font-stretch: 75% 125% }");
    // "Color" and "color" share one entry. The second is "colr": an unknown property is recorded
    // as well.
    EXPECT_EQ(engine.store.usedCssPropertyCount(), 2u);
    // A negative index means not found. The name is worth testing because font-stretch is also an
    // ordinary property, so the enclosing rule has to decide.
    EXPECT_LT(engine.store.findUsedCssProperty(u"font-stretch"), 0);
}

} // namespace

namespace {

// One sheet and everything it must file. Two empty lists demand that nothing is filed. Errors and
// notes are compared separately, so their order relative to each other is not tested.
struct ValueRowCase {
    const char16_t *sheet;
    std::vector<int> numbers; // numbered messages; 0 for an invalid-value error
    std::vector<const char16_t *> notes; // a part of each note filed, in order
};

TEST_F(DeclarationTest, RowsRunTheirValueCheckAndWhatFollowsIt)
{
    // Many rows pair a value that passes with a near miss: weights 450 and 350 are accepted but
    // 1001 gives 323, and a top margin of -1px passes while a height of -1px gives 465. Notes
    // differ in how often they come: two appearance declarations in a sheet bring one CSS3 note,
    // while three two-part display values bring three.
    const ValueRowCase cases[] = {
        {u"a { -moz-border-radius: 3px }", {}, {u"Mozilla form"}},
        {u"a { -webkit-border-radius: 3px 3px 3px 3px 3px }", {390, 0}, {u"WebKit form"}},
        {u"p { caption-side: left } q { caption-side: right } r { caption-side: top }", {}, {u"dropped from CSS 2.1"}},
        {u"p { text-align: '.' }", {}, {u"not part of CSS 2.1"}},
        {u"p { text-align: 'ab' }", {}, {u"exactly one character", u"not part of CSS 2.1"}},
        {u"p { text-align: \" \" }", {}, {u"not part of CSS 2.1"}},
        {u"p { text-align: 'a b' x }", {383}, {u"exactly one character", u"not part of CSS 2.1"}},
        {u"p { text-align: start }", {}, {u"text-align value \"start\" is CSS3"}},
        {u"p { clear: all }", {323}, {u"\"both\" is probably meant"}},
        {u"p { height: -1px; margin-top: -1px }", {465}, {}},
        {u"p { opacity: 1.5 } q { opacity: 0.5 }", {467}, {}},
        {u"p { column-count: x }", {0}, {u"\"column-count\" is CSS3"}},
        {u"p { behavior: url(x.htc); filter: alpha(opacity=50); quotes: '<' '>' }", {}, {}},
        {u"p { width: min-content; unicode-bidi: isolate; writing-mode: vertical-rl }", {}, {}},
        // Browsers' own keywords, beside the standard value as pages give them.
        {u"p { display: -webkit-box; display: -ms-flexbox; position: -webkit-sticky; width: -moz-available;"
         u" cursor: -webkit-grab; border: 1px solid -webkit-focus-ring-color }",
         {}, {}},
        {u"p { outline: 2px solid transparent; outline-color: currentColor; text-shadow: 1px 1px transparent }", {},
         {u"\"currentColor\" is CSS3"}},
        {u"p { text-decoration: underline dotted } q { text-decoration: underline overline wavy red 2px }", {}, {}},
        {u"p { display: block flex } q { display: inline flow-root } r { display: block list-item }", {},
         {u"\"display\" uses a form", u"\"display\" uses a form", u"\"display\" uses a form"}},
        {u"p { display: block inline }", {390}, {u"is not a valid value"}},
        {u"p { font-weight: 450 } q { font: 350 1em serif } r { font-weight: 1001 }", {323}, {}},
        {u"p { float: inline-start; cursor: zoom-in } q { cursor: grab } r { cursor: spinning }", {},
         {u"\"float\" uses a form", u"CSS3", u"Netscape"}},
        {u"p { text-decoration: underline dotted dashed } q { text-decoration: underline foo }", {400, 400}, {}},
        // Current CSS's opacity percentages, appearance none, text clipping and list marker strings.
        {u"p { opacity: 50%; appearance: none; background-clip: text; list-style-type: \"-\" }"
         u" q { list-style: \"*\" inside; list-style-type: disclosure-closed; appearance: auto }",
         {}, {u"\"appearance\" is CSS3", u"\"background-clip\" is CSS3"}},
        {u"p { opacity: 150% } q { appearance: hidden } r { list-style-type: foo }", {323, 338, 496, 323},
         {u"\"appearance\" is CSS3"}},
        {u"@font-face { font-weight: 100 400; font-stretch: 50% 200%; font-style: oblique }", {}, {}},
        {u"@font-face { font-weight: heavy }", {323}, {}},
        // An empty value gets its row's error, or the invalid-value error
        // where the row has none; vendor and custom properties pass.
        {u"p { text-align: ; --x: ; -moz-foo: } @font-face { src: }", {323, 404, 0},
         {u"custom property", u"Mozilla extension"}},
        {u"p { color: ; margin: } q { font-family: }", {323, 0, 0}, {}},
    };
    for (const ValueRowCase &c : cases) {
        check(c.sheet);
        std::vector<int> numbers;
        std::vector<std::u16string> notes;
        for (const Filed &f : engine.filed) {
            // Splits the filed messages by kind. Invalid-value errors become 0, so the table
            // doesn't depend on the number they carry.
            if (f.kind == 'N')
                notes.push_back(f.text);
            else
                numbers.push_back(f.kind == 'V' ? 0 : f.number);
        }
        EXPECT_EQ(numbers, c.numbers) << narrow(c.sheet);
        // The sizes must agree before the loop below uses one index for both lists. A mismatch
        // ends the whole test, so later rows don't run; the numbers above are compared with EXPECT
        // and let the row go on.
        ASSERT_EQ(notes.size(), c.notes.size()) << narrow(c.sheet) << ": " << (notes.empty() ? "" : narrow(notes[0]));
        for (size_t i = 0; i < notes.size(); ++i)
            EXPECT_NE(notes[i].find(c.notes[i]), std::u16string::npos) << narrow(c.sheet) << ": " << narrow(notes[i]);
    }
}

TEST_F(DeclarationTest, DisplayHiddenGetsItsOwnErrorBesideTheValueCheck)
{
    check(u"p { display: hidden } @page { display: hidden }");
    size_t own = 0;
    // Adds 1 for each text that contains the advice. The value check's own messages don't count,
    // and the expected 2 stands for one in the ordinary rule and one in the page rule.
    for (const std::u16string &text : unknown())
        own += text.find(u"\"none\" (or \"visibility: hidden\")") != std::u16string::npos;
    EXPECT_EQ(own, 2u);
}

TEST_F(DeclarationTest, WithoutCurrentCssItsValuesAreInvalid)
{
    // The setting must come before the sheets are checked, and it holds for all three of them
    // because check() doesn't touch it.
    setModern(false);
    check(u"p { width: min-content; unicode-bidi: isolate } @font-face { font-weight: 100 400 }");
    // The same three values file nothing in the table above, where current CSS is on.
    EXPECT_EQ(engine.numbers(), (std::vector<int>{323, 323, 383}));
    check(u"p { outline-color: transparent; text-decoration: underline dotted; float: inline-end; cursor: zoom-in;"
          u" font-weight: 450 }");
    EXPECT_EQ(engine.numbers(), (std::vector<int>{323, 390, 400, 442, 323}));
    check(u"p { opacity: 50%; appearance: none; list-style-type: '-' }");
    // Three declarations give four numbers, so one of them files two. With current CSS on, these
    // values pass without a numbered error.
    EXPECT_EQ(engine.numbers(), (std::vector<int>{323, 338, 496, 323}));
}

} // namespace
