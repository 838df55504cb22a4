/*
 * Drives the checker's value scanners and its function parser with literal texts and compares the
 * outcome with expected numbers. A fault can land in two places: as a finding on the StyleObject
 * that holds the value, or as a message filed with the engine, and the tests pin which of the two
 * is used. The table tests build a new StyleObject for each row, and where they read engine
 * messages they clear engine.filed first. The modern switch and the document-wide note counts live
 * in the fixture's checker and engine, so they carry over from one call to the next within a test.
 */
#include "StyleTestEngine.h"

using namespace csstest;

namespace {

enum Scanner { LENGTH, ANGLE, TIME, FREQUENCY, PERCENT, NUMBER, QUOTED, COLOUR };

struct ScanCase {
    Scanner scanner;
    const char16_t *value;
    bool modern;
    bool valid;
    // 0 for an accepted value. Otherwise this number is expected twice: in the scanner's out
    // parameter and as the single finding stored on the object.
    int finding;
    const char16_t *findingText; // null: not checked
};

struct ValueScannerTest : CheckerFixture {
    // Gives the scanners one common shape so that a table row can choose its scanner by enum
    // value. The result and the finding go back to the caller, while the flags and the parsed
    // number are dropped.
    bool scan(Scanner scanner, StyleObject &d, int &finding)
    {
        uint32_t flags = 0;
        double number = 0;
        // SCAN_TOKEN is left out, so the text scanned is d.value and not the checker's current
        // token.
        const uint32_t report = SCAN_REPORT;
        switch (scanner) {
        case LENGTH:
            return checker.isStyleLength(&d, nullptr, 0, &finding, &flags, report);
        case ANGLE:
            return checker.isStyleAngle(&d, 0, &finding, &flags, report);
        case TIME:
            return checker.isStyleTime(&d, 0, &finding, &flags, report);
        case FREQUENCY:
            return checker.isStyleFrequency(&d, 0, &finding, &flags, report);
        case PERCENT:
            return checker.isStylePercent(&d, 0, &finding, &flags, report);
        case NUMBER:
            return checker.isStyleNumber(&d, nullptr, &number, 0, &finding, &flags, report);
        case QUOTED:
            return checker.isStyleQuotedString(&d, 0, &finding, &flags, report);
        case COLOUR:
            return checker.isStyleColor(&d, nullptr, 0, &finding, &flags, report);
        }
        // Reached only for a value outside the enum, since each case above returns. It also gives
        // the function a result on every path.
        return false;
    }
};

// Rows that differ only in the modern column show what the switch changes. With "10vmin" and
// modern off, "vm" is taken as the unit and the rest "in" is reported as 328, while "3dvh" starts
// with no known unit, so the whole "dvh" is reported as 325. With modern on, both are accepted.
// Colour names follow the same pattern: "redish" matches "red" and reports "ish".
TEST_F(ValueScannerTest, ScannersTellTheFindingOfEachValue)
{
    const ScanCase cases[] = {
        {LENGTH, u"0", false, true, 0, nullptr},
        {LENGTH, u"5", false, false, 330, nullptr},
        {LENGTH, u"10 px", false, false, 326, nullptr},
        {LENGTH, u"10pxx", false, false, 328, u"x"},
        {LENGTH, u"10qq", false, false, 325, u"qq"},
        {LENGTH, u"abc", false, false, 384, nullptr},
        {LENGTH, u"1.5em", false, true, 0, nullptr},
        {LENGTH, u"2rem", false, true, 0, nullptr},
        {LENGTH, u"10vmin", false, false, 328, u"in"},
        {LENGTH, u"10vmin", true, true, 0, nullptr},
        {LENGTH, u"3dvh", false, false, 325, u"dvh"},
        {LENGTH, u"3dvh", true, true, 0, nullptr},
        {LENGTH, u"1cqmax", true, true, 0, nullptr},
        {ANGLE, u"0", false, true, 0, nullptr},
        {ANGLE, u"5", false, false, 365, nullptr},
        {ANGLE, u"-2deg", false, true, 0, nullptr},
        {ANGLE, u"1turn", false, true, 0, nullptr},
        {ANGLE, u"2foo", false, false, 361, u"foo"},
        {TIME, u"-2s", false, false, 371, nullptr},
        {TIME, u"5", false, false, 370, nullptr},
        {TIME, u"1 s", false, false, 367, nullptr},
        {TIME, u"2ms", false, true, 0, nullptr},
        {FREQUENCY, u"5", false, false, 376, nullptr},
        {FREQUENCY, u"1kHz", false, true, 0, nullptr},
        {FREQUENCY, u"-1Hz", false, false, 377, nullptr},
        {PERCENT, u"50%", false, true, 0, nullptr},
        {PERCENT, u"50 %", false, false, 333, nullptr},
        {PERCENT, u"50% x", false, false, 335, u"x"},
        {PERCENT, u"0", false, false, 332, nullptr},
        {PERCENT, u"50px", false, false, 332, nullptr},
        {NUMBER, u"1.5", false, true, 0, nullptr},
        {NUMBER, u"1.5 x", false, false, 338, u"x"},
        {NUMBER, u"x", false, false, 384, nullptr},
        {QUOTED, u"'a'", false, true, 0, nullptr},
        {QUOTED, u"'a' b", false, false, 405, u"b"},
        {QUOTED, u"a", false, false, 404, nullptr},
        {QUOTED, u"'a", false, false, 404, nullptr},
        {COLOUR, u"#abc", false, true, 0, nullptr},
        {COLOUR, u"#AABBCC", false, true, 0, nullptr},
        {COLOUR, u"#abcd", false, false, 345, nullptr},
        {COLOUR, u"#abcd", true, true, 0, nullptr},
        {COLOUR, u"#aabbccdd", true, true, 0, nullptr},
        {COLOUR, u"#00O000", false, false, 344, nullptr},
        {COLOUR, u"#fff x", false, false, 343, u"x"},
        {COLOUR, u"redish", false, false, 343, u"ish"},
        {COLOUR, u"LightGoldenrodYellow", false, true, 0, nullptr},
        {COLOUR, u"ButtonFace", false, true, 0, nullptr},
        {COLOUR, u"nocolour", false, false, 342, nullptr},
        {COLOUR, u"RebeccaPurple", false, false, 342, nullptr},
        {COLOUR, u"rebeccapurple", true, true, 0, nullptr},
        {COLOUR, u"rgb(255, 0, 0)", false, true, 0, nullptr},
        {COLOUR, u"rgb(100%, 0%, 0%)", false, true, 0, nullptr},
        {COLOUR, u"rgb(1 2 3)", false, true, 0, nullptr},
        {COLOUR, u"hsl(120, 100%, 50%)", false, true, 0, nullptr},
        {COLOUR, u"oklch(70% 0.1 200)", false, false, 342, nullptr},
        {COLOUR, u"oklch(70% 0.1 200)", true, true, 0, nullptr},
        {COLOUR, u"color-mix(in srgb, red, blue)", true, true, 0, nullptr},
    };
    for (const ScanCase &c : cases) {
        setModern(c.modern);
        // A new object per row keeps the ACCEPTED flag and the findings of earlier rows out of the
        // checks below.
        StyleObject d;
        d.value = located(c.value);
        // Starts at -1, which no row expects, so a scanner that returns without setting the
        // finding fails even on accepted values, where 0 is required.
        int finding = -1;
        const bool valid = scan(c.scanner, d, finding);
        const std::string what = narrow(c.value) + (c.modern ? " (modern)" : "");
        EXPECT_EQ(valid, c.valid) << what;
        EXPECT_EQ(finding, c.finding) << what;
        if (c.valid) {
            EXPECT_TRUE(d.flags & StyleObject::ACCEPTED) << what;
        } else {
            // An assertion that ends the test, because the lines below read finding 0 and need it
            // to exist.
            ASSERT_EQ(d.findingCount(), 1u) << what;
            EXPECT_EQ(d.findingNumber(0), c.finding) << what;
            if (c.findingText) {
                // The std::u16string makes this a comparison of characters; two bare pointers
                // would be compared by address.
                EXPECT_EQ(std::u16string(d.findingText(0)), c.findingText) << what;
            }
        }
    }
    // Checked once after the whole table, with no clearing in between: even with SCAN_REPORT,
    // these faults stay on the object and no numbered message reaches the engine.
    EXPECT_EQ(engine.numbers(), std::vector<int>{});
}

struct ColourFunctionCase {
    const char16_t *value;
    bool modern;
    int error; // 0: none
    // 0 can't stand for "none" because it is a valid colour: rgba(0,0,0,0.5) records black as 0.
    int rgb;   // -1: none recorded, -2: one recorded
};

// A known colour function with bad arguments still counts as a colour, so isStyleColor returns
// true in every row and the fault is filed with the engine. A faulty row leaves no colour on the
// rule set. Among the accepted rows, rgb(127.5 0 0) gives 0x800000, as 127.5 is rounded up to 128,
// which is 0x80. Mixing units, as in rgb(100%, 0, 0), is a fault while modern is off.
TEST_F(ValueScannerTest, ColourFunctionArgumentsAreChecked)
{
    const ColourFunctionCase cases[] = {
        {u"rgb(255, 0, 0)", false, 0, 0xff0000},
        {u"rgb(100%, 0%, 0%)", false, 0, 0xff0000},
        {u"rgb(100%, 0, 0)", false, 381, -1},
        {u"rgb(300, 0, 0)", false, 381, -1},
        {u"rgb(1, 2)", false, 381, -1},
        {u"rgb(1, 2, )", false, 381, -1},
        {u"rgb(1px, 2, 3)", false, 381, -1},
        {u"rgba(0,0,0,0.5)", false, 0, 0},
        {u"rgba(0,0,0,50%)", false, 468, -1},
        {u"rgba(0,0,0,0.5)", false, 0, 0},
        {u"hsl(120, 100%, 50%)", false, 0, 0x00ff00},
        {u"hsl(120.5, 100%, 50%)", false, 469, -1},
        {u"hsl(120, 100, 50%)", false, 469, -1},
        {u"hsla(120, 100%, 50%, 2)", false, 470, -1},
        {u"rgb(0 0 255 / 50%)", false, 381, -1},
        {u"rgb(0 0 255 / 50%)", true, 0, 0x0000ff},
        {u"rgb(127.5 0 0)", true, 0, 0x800000},
        {u"hsl(120deg 100% 50%)", true, 0, 0x00ff00},
        {u"hsl(0.5turn 100% 50% / 0.3)", true, 0, -2},
        {u"rgb(0 0 255 / )", true, 381, -1},
    };
    for (const ColourFunctionCase &c : cases) {
        setModern(c.modern);
        engine.filed.clear();
        // The recorded colour is kept on the group, so each row needs its own; a shared group
        // would still hold the colour of the row before and hide a missing -1.
        StyleSelectorGroup *group = checker.newStyleSelectorGroup(nullptr, 0);
        StyleObject d;
        d.value = located(c.value);
        d.ruleSet = group;
        int finding = -1;
        uint32_t flags = 0;
        const std::string what = narrow(c.value) + (c.modern ? " (modern)" : "");
        // SCAN_TEXT_COLOUR asks for the parsed colour to be stored as textColour of d.ruleSet,
        // which is why the group is attached above.
        EXPECT_TRUE(checker.isStyleColor(&d, nullptr, 0, &finding, &flags, SCAN_REPORT | SCAN_TEXT_COLOUR)) << what;
        std::vector<int> expected;
        if (c.error)
            expected.push_back(c.error);
        EXPECT_EQ(engine.numbers(), expected) << what;
        // For -2 the exact colour is left open; being zero or more is enough to tell it from the
        // -1 of a group without a colour.
        if (c.rgb == -2) {
            EXPECT_GE(group->textColour, 0) << what;
        } else {
            EXPECT_EQ(group->textColour, c.rgb) << what;
        }
    }
}

// Three rounds of two scans make six calls, yet they leave one warning and three messages, so the
// warning is held back after its first use. The engine is not cleared between rounds, because the
// totals are what is tested.
TEST_F(ValueScannerTest, CompatibilityNotesComeOncePerKey)
{
    for (int i = 0; i < 3; ++i) {
        StyleObject d;
        d.value = located(u"rgba(0, 0, 0, 0.5)");
        int finding = 0;
        uint32_t flags = 0;
        // Flags are 0 here: the compatibility notes are filed even when SCAN_REPORT is not asked
        // for.
        checker.isStyleColor(&d, nullptr, 0, &finding, &flags, 0);
        d.value = located(u"2rem");
        checker.isStyleLength(&d, nullptr, 0, &finding, &flags, 0);
    }
    EXPECT_EQ(engine.notes(CSS_NOTE_WARNING).size(), 1u);
    EXPECT_EQ(engine.notes(CSS_NOTE_MESSAGE).size(), 3u);
}

// In token mode the scanner reads checker.valueToken, so d.value stays unset. The value is
// accepted with finding 0 and message 129 is filed straight with the engine, at the token's
// position and with the property name in its text. The selector "form input" is what sets the form
// control mark.
TEST_F(ValueScannerTest, AnAbsoluteUnitInATokenIsAWarningNamingFormControls)
{
    StrStoreExW selector = located(u"form input");
    StyleSelectorGroup *group = checker.newStyleSelectorGroup(&selector, 0);
    StyleObject d;
    d.ruleSet = group;
    d.property = located(u"width");
    static_cast<StrStoreExW &>(checker.valueToken) = located(u"12pt", 4, 20);
    int finding = -1;
    uint32_t flags = 0;
    EXPECT_TRUE(checker.isStyleLength(&d, nullptr, 0, &finding, &flags, SCAN_TOKEN | SCAN_REPORT));
    EXPECT_EQ(finding, 0);
    // Ends the test unless exactly one message was filed, since filed[0] is read below.
    ASSERT_EQ(engine.numbers(), (std::vector<int>{129}));
    EXPECT_TRUE(engine.lastFormControl);
    EXPECT_EQ(engine.filed[0].line, 4);
    EXPECT_EQ(engine.filed[0].column, 20);
    EXPECT_NE(engine.filed[0].text.find(u"\"pt\" in \"width\""), std::u16string::npos);

    // Outside token mode the unit is only noted on the declaration.
    StyleObject other;
    other.value = located(u"12pt");
    EXPECT_TRUE(checker.isStyleLength(&other, nullptr, 0, &finding, &flags, SCAN_REPORT));
    EXPECT_TRUE(other.hasFinding(129));
    // Still the one message of the token call above: the second scan added none.
    EXPECT_EQ(engine.numbers().size(), 1u);
}

// Whether the function is found and whether a message is filed are separate results. "url (x)" is
// found in spite of its blank, "url(x" is not found and files 352, and "uri(x)" is simply another
// name, so it is not found and files nothing.
TEST_F(ValueScannerTest, FunctionSyntaxFaultsAreReported)
{
    struct {
        const char16_t *text;
        bool found;
        int error;
    } cases[] = {
        {u"url (x)", true, 349},
        {u"url(x", false, 352},
        {u"url(\"a\" b)", true, 351},
        {u"url(a\"b)", true, 354},
        {u"urlx", false, 353},
        {u"uri(x)", false, 0},
    };
    for (const auto &c : cases) {
        engine.filed.clear();
        StrStoreExW text = located(c.text);
        int close = -1;
        uint32_t out = 0;
        EXPECT_EQ(checker.isStyleFunction(nullptr, &text, u"url", 0, nullptr, &close, &out, FN_TEXT | FN_QUOTED_ARG),
                  c.found)
            << narrow(c.text);
        EXPECT_EQ(engine.numbers(), c.error ? std::vector<int>{c.error} : std::vector<int>{}) << narrow(c.text);
    }
}

// The quotes and the blanks around the argument are dropped from the recorded link, while the
// blank inside the name is kept. The part after the bar is the link type that FN_IMPORT_LINK
// selects.
TEST_F(ValueScannerTest, ALinkInAFunctionIsRecordedWithItsType)
{
    StrStoreExW text = located(u"url( 'a b.css' ) screen");
    StrStoreExW argument;
    int close = -1;
    uint32_t out = 0;
    ASSERT_TRUE(checker.isStyleFunction(nullptr, &text, u"url", -1, &argument, &close, &out,
                                        FN_TEXT | FN_QUOTED_ARG | FN_LINK | FN_IMPORT_LINK | FN_AT_CURSOR |
                                            FN_MOVE_PAST));
    EXPECT_EQ(engine.links, (std::vector<std::u16string>{u"a b.css | @import url()"}));
    // The closing parenthesis is at index 15, counted from 0, so with FN_MOVE_PAST the cursor ends
    // just behind it, at the blank before "screen".
    EXPECT_EQ(text.readPos, 16u);
    EXPECT_EQ(out & FNOUT_QUOTED, FNOUT_QUOTED);
}

} // namespace
