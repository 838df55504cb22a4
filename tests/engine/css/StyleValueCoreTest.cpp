// The value core on a real engine: what it accepts, what it reports and
// where, the values it leaves alone, and nth expressions.
#include "StyleValueTestSupport.h"

#include "engine/api/zelvalidator.h"
#include "engine/css/StyleKeywordLists.h"

using namespace cssvalues;

namespace {

struct CoreCase {
    const char16_t *property;
    const char16_t *value;
    const char16_t *const *keywords;
    uint32_t kinds;
    uint32_t options;
    int result;
    const char *messages;
};

// Positions count from the start of the value. In "10px 20px" the second length starts at index 5,
// after four characters and a blank, and is four long, hence E383@5+4.
TEST_F(ValueCheckTest, TheCoreReportsAtTheValueWithThePropertyAndTheValue)
{
    // Several rows differ from a neighbour in one option, to show what that option alone does.
    // Opacity 1.5 is silent without SVO_REPORT. "bogus" still gives 2 under SVO_PROBE, but without
    // E323. A negative margin passes silently because SVO_NEGATIVE is not set. The two direction
    // rows show "inherit" accepted through the keyword list until SVK_NO_INHERIT_KEYWORD rules it
    // out.
    const CoreCase cases[] = {
        {u"height", u"-5px", autoKeyword, SVK_LENGTH | SVK_PERCENT, SVO_REPORT | SVO_NEGATIVE, 1,
         "E465@0+4[height|-5px]"},
        {u"margin-top", u"-5px", autoKeyword, SVK_LENGTH | SVK_PERCENT, SVO_REPORT, 1, ""},
        {u"opacity", u"1.5", inheritKeyword, SVK_NUMBER, SVO_REPORT | SVO_REPORTED_UNIT_RANGE, 1,
         "E467@0+3[opacity|1.5]"},
        {u"opacity", u"1.5", inheritKeyword, SVK_NUMBER, SVO_REPORTED_UNIT_RANGE, 1, ""},
        {u"column-count", u"2.5", autoKeyword, SVK_NUMBER, SVO_REPORT | SVO_FRACTION, 1,
         "E489@0+3[column-count|2.5]"},
        {u"column-width", u"0", autoKeyword, SVK_LENGTH, SVO_REPORT | SVO_ZERO, 1, "E504@0+1[column-width|0]"},
        {u"color", u"inherit", colorKeywords, SVK_COLOUR | SVK_INHERIT, SVO_REPORT | SVO_REPORT_INHERIT, 1,
         "E388@0+7[|]"},
        {u"width", u"bogus", autoKeyword, SVK_LENGTH | SVK_PERCENT, SVO_REPORT, 2, "E323@0+5[width|bogus]"},
        {u"width", u"bogus", autoKeyword, SVK_LENGTH | SVK_PERCENT, SVO_REPORT | SVO_PROBE, 2, ""},
        {u"width", u"10px 20px", autoKeyword, SVK_LENGTH, SVO_REPORT, 1, "E383@5+4[20px|]"},
        {u"direction", u"inherit", directionKeywords, SVK_NO_INHERIT_KEYWORD, SVO_REPORT, 2,
         "E323@0+7[direction|inherit]"},
        {u"direction", u"inherit", directionKeywords, 0, SVO_REPORT, 1, ""},
    };
    for (const CoreCase &c : cases) {
        // declare empties the recorded list after parsing, so it has to run before the check:
        // messages() then holds only what the check itself filed.
        StyleObject &d = declare(c.property, c.value);
        EXPECT_EQ(checker().checkStyleValueKinds(&d, c.keywords, c.kinds, c.options, nullptr), c.result)
            << csstest::narrow(c.value);
        EXPECT_EQ(join(messages()), c.messages) << csstest::narrow(c.property) << ": " << csstest::narrow(c.value);
    }
}

// One declaration is checked three times on purpose: the first call leaves marks in its flags, and
// the later calls answer differently for the same text. Parsing it anew between the calls would
// lose that state.
TEST_F(ValueCheckTest, ANegativeNumberMarksTheDeclarationAndAnAcceptedOneAnswersThreeAfterwards)
{
    StyleObject &d = declare(u"padding-left", u"-1px");
    EXPECT_EQ(checker().checkStyleValue(&d, nullptr, SVW_LENGTH | SVO_REPORT | SVO_NEGATIVE), SVR_VALID);
    EXPECT_TRUE(d.flags & 0x80);
    EXPECT_TRUE(d.flags & StyleObject::ACCEPTED);
    // Forgets whatever the first check filed, so that the emptiness test at the end speaks only
    // for the two repeated calls.
    link.seen.clear();
    EXPECT_EQ(checker().checkStyleValue(&d, nullptr, SVW_LENGTH | SVO_REPORT | SVO_NEGATIVE), SVR_ALREADY_ACCEPTED);
    // With SVO_BOOLEAN an already accepted declaration answers 1, not SVR_ALREADY_ACCEPTED, so a
    // caller can treat the answer as yes or no.
    EXPECT_EQ(checker().checkStyleValue(&d, nullptr, SVW_LENGTH | SVO_BOOLEAN), 1);
    EXPECT_TRUE(link.seen.empty());
}

TEST_F(ValueCheckTest, APercentageIsTriedBeforeALength)
{
    StyleObject &d = declare(u"width", u"50%");
    // SVR_VALID alone would not show which scanner ran first; the empty finding list checked next
    // does.
    EXPECT_EQ(checker().checkStyleValueKinds(&d, nullptr, SVK_LENGTH | SVK_PERCENT, SVO_REPORT, nullptr), SVR_VALID);
    EXPECT_EQ(d.findingCount(), 0u) << "the length scanner would have left 325";
}

// The warning is limited by a count that outlives the single declaration, while the result is not:
// it stays SVR_INVALID each time. What must not appear for an expression is the invalid-value
// error E323.
TEST_F(ValueCheckTest, AnExpressionValueIsWarnedThreeTimesAndNeverCalledInvalid)
{
    // Four rounds, each with a fresh declaration: rounds 0 to 2 file W135 over all 37 characters,
    // and round 3 files nothing.
    for (int i = 0; i < 4; ++i) {
        StyleObject &d = declare(u"width", u"expression(document.body.clientWidth)");
        EXPECT_EQ(checker().checkStyleValue(&d, autoKeyword, SVW_LENGTH | SVO_REPORT), SVR_INVALID);
        EXPECT_EQ(join(messages()), i < 3 ? "W135@0+37[width|expression(document.body.clientWidth)]" : "");
    }
    // Removing this symbol starts the count again. Without it the limit reached in the loop would
    // also silence the warning expected below.
    symbols().removeSymbol(u"cssiejavascriptexpressionvalue");
    // Apart from the name the token reader takes only the first word; what
    // follows is trailing text.
    StyleObject &spaced = declare(u"width", u"expression (a)");
    checker().checkStyleValue(&spaced, autoKeyword, SVW_LENGTH | SVO_REPORT);
    // One value: its parenthesis is no text after it.
    EXPECT_EQ(join(messages()), "W135@0+14[width|expression (a)]");
    // A word that merely begins with "expression" gets no special treatment: it is an unknown
    // keyword and is reported as E323.
    StyleObject &word = declare(u"width", u"expressionless");
    checker().checkStyleValue(&word, autoKeyword, SVW_LENGTH | SVO_REPORT);
    EXPECT_EQ(join(messages()), "E323@0+14[width|expressionless]");
}

TEST_F(ValueCheckTest, TransparentIsNotedWhereAskedAndCurrentColorEverywhereOncePerDocument)
{
    // The case without SVO_NOTE_TRANSPARENT comes first. If it filed the note or used up the
    // single one allowed, either the next check or round 0 of the loop below would fail.
    StyleObject &background = declare(u"background-color", u"transparent");
    checker().checkStyleValue(&background, colorKeywords, SVW_COLOUR | SVO_REPORT);
    EXPECT_TRUE(notes(CSS_NOTE_WARNING).empty());
    // Both rounds share one engine, so the second declaration finds the note already given and
    // adds none.
    for (int i = 0; i < 2; ++i) {
        StyleObject &colour = declare(u"color", u"transparent");
        checker().checkStyleValue(&colour, colorKeywords, SVW_COLOUR | SVO_REPORT | SVO_NOTE_TRANSPARENT);
        EXPECT_EQ(notes(CSS_NOTE_WARNING).size(), i == 0 ? 1u : 0u);
    }
    for (int i = 0; i < 2; ++i) {
        StyleObject &probed = declare(u"border-color", u"currentColor");
        // SVW_PROBE_TOKEN judges the token read last instead of the whole value, so a token has to
        // be read before the check.
        checker().readValueToken(probed, 1);
        EXPECT_EQ(checker().checkStyleValue(&probed, colorKeywords, SVW_PROBE_TOKEN), 1);
        EXPECT_EQ(join(messages()), i == 0 ? "N8@0+12" : "");
    }
    // The symbol goes on counting after the note has been given: two uses, one note.
    EXPECT_EQ(std::u16string(symbols().getSymbolValue(u"csscolorcurrentColorused", 0)), u"2");
}

// The same kinds of value are checked with CSS_MODERN on and then off. When it is on, functions
// and prefixed keywords give SVR_TEMPLATE without a message; when it is off, they are judged like
// other text and fail.
TEST_F(ValueCheckTest, ValuesTheChecksCannotJudgeAreLeftAlone)
{
    setModern(true);
    // In "1px var(--gap)" the function is not the first part, yet the whole value is left alone,
    // including the plain length before it.
    for (const char16_t *value : {u"calc(100% - 2rem)", u"1px var(--gap)", u"min(10px, 5vw)", u"linear-gradient(red, blue)",
                                  u"-webkit-fill-available", u"-moz-max-content"}) {
        StyleObject &d = declare(u"width", value);
        EXPECT_EQ(checker().checkStyleValue(&d, autoKeyword, SVW_LENGTH | SVW_PERCENT | SVO_REPORT), SVR_TEMPLATE)
            << csstest::narrow(value);
        EXPECT_TRUE(link.seen.empty()) << csstest::narrow(value);
    }
    // The CSS-wide words are not skipped but accepted: "initial" and "revert-layer" give
    // SVR_VALID, not SVR_TEMPLATE.
    StyleObject &initial = declare(u"width", u"initial");
    EXPECT_EQ(checker().checkStyleValue(&initial, autoKeyword, SVW_LENGTH | SVW_INHERIT | SVO_REPORT), SVR_VALID);
    StyleObject &listed = declare(u"direction", u"revert-layer");
    EXPECT_EQ(checker().checkStyleValue(&listed, directionKeywords, SVO_REPORT), SVR_VALID);
    // The inner pair of parentheses must not end the url early, or ".png)" would remain as
    // trailing text.
    StyleObject &url = declare(u"list-style-image", u"url(a(1).png)");
    EXPECT_EQ(checker().checkStyleValue(&url, noneKeyword, SVW_URL | SVO_REPORT), SVR_VALID);

    // The switch takes effect on the same engine for the declarations that follow. The calc value
    // is now reported over its full 17 characters, inner blanks included.
    setModern(false);
    StyleObject &calc = declare(u"width", u"calc(100% - 2rem)");
    EXPECT_EQ(checker().checkStyleValue(&calc, autoKeyword, SVW_LENGTH | SVW_PERCENT | SVO_REPORT), SVR_INVALID);
    EXPECT_EQ(join(messages()), "E323@0+17[width|calc(100% - 2rem)]");
    StyleObject &prefixed = declare(u"width", u"-webkit-fill-available");
    EXPECT_EQ(checker().checkStyleValue(&prefixed, autoKeyword, SVW_LENGTH | SVO_REPORT), SVR_INVALID);
    StyleObject &unset = declare(u"width", u"unset");
    EXPECT_EQ(checker().checkStyleValue(&unset, autoKeyword, SVW_LENGTH | SVW_INHERIT | SVO_REPORT), SVR_INVALID);
}

// Each marker is first checked while its condition is not met and must be invalid, then again once
// it is met. This shows that the engine's state, not the spelling alone, causes the skip.
TEST_F(ValueCheckTest, TemplateVariablesAndServerSideMarkersAreSkipped)
{
    StyleObject &plain = declare(u"color", u"{brand}");
    EXPECT_EQ(checker().checkStyleValue(&plain, colorKeywords, SVW_COLOUR | SVO_REPORT), SVR_INVALID);
    run.engine->engineState |= ENGINE_INTEGRATION;
    StyleObject &skipped = declare(u"color", u"{brand}");
    EXPECT_EQ(checker().checkStyleValue(&skipped, colorKeywords, SVW_COLOUR | SVO_REPORT), SVR_TEMPLATE);
    EXPECT_TRUE(link.seen.empty());

    // The option by itself changes nothing for "!PHP!": the value stays invalid until
    // collapsedBlocks is no longer zero.
    run.setOption(ZELCFGVALIDATORFLAGS40, 0x4000, true);
    StyleObject &written = declare(u"color", u"!PHP!");
    EXPECT_EQ(checker().checkStyleValue(&written, colorKeywords, SVW_COLOUR | SVO_REPORT), SVR_INVALID)
        << "no code was collapsed in this document";
    run.engine->collapsedBlocks = 1;
    StyleObject &marker = declare(u"color", u"!PHP!");
    EXPECT_EQ(checker().checkStyleValue(&marker, colorKeywords, SVW_COLOUR | SVO_REPORT), SVR_SERVER_SIDE);
    // Goes back to the start of the value, so that the token read next is the marker itself,
    // wherever the whole-value check left the position.
    marker.value.readPos = 0;
    checker().readValueToken(marker, 1);
    // A computed value counts as matched, so that a shorthand does not call
    // it an unknown part.
    EXPECT_EQ(checker().checkStyleValue(&marker, colorKeywords, SVW_PROBE_TOKEN | SVW_COLOUR), 1);
    EXPECT_TRUE(link.seen.empty());
}

// A range failure does not change the result, so a caller that looks only at SVR_VALID will not
// notice it; the note of kind 16 is the only sign.
TEST_F(ValueCheckTest, ARangeFailureIsAnErrorNoteAndStillValid)
{
    StyleObject &d = declare(u"voice-balance", u"150");
    const StyleValueRange range = StyleValueRange::between(-100, 100);
    EXPECT_EQ(checker().checkStyleValueKinds(&d, nullptr, SVK_NUMBER, SVO_REPORT, &range), SVR_VALID);
    EXPECT_EQ(join(messages()), "N16@0+3");
    EXPECT_EQ(notes(CSS_NOTE_ERROR)[0], u"The value \"150\" of \"voice-balance\" lies outside the range this property allows.");
    // The limits belong to the range: -100 is accepted without a note, while 150 above exceeds the
    // upper limit of 100.
    StyleObject &bound = declare(u"voice-balance", u"-100");
    EXPECT_EQ(checker().checkStyleValueKinds(&bound, nullptr, SVK_NUMBER, SVO_REPORT, &range), SVR_VALID);
    EXPECT_TRUE(link.seen.empty());
}

TEST_F(ValueCheckTest, NthExpressions)
{
    // Letter case is ignored, a leading plus is allowed, and blanks may surround the sign between
    // the two parts, as in "2n - 1".
    for (const char16_t *valid : {u"2n+1", u"-n+3", u"+5", u"odd", u"EVEN", u"N", u"2n - 1", u"7", u"-2n"})
        EXPECT_TRUE(checker().isNthExpression(valid)) << csstest::narrow(valid);
    // A sign needs something after it ("2n+", "+"), a blank may not follow a leading sign ("- n"),
    // two parts need a sign between them ("n 1"), and nothing may trail the number ("2n+1x").
    for (const char16_t *invalid : {u"2n+", u"n-", u"2x", u"2n+1x", u"+", u"-", u"- n", u"n 1"})
        EXPECT_FALSE(checker().isNthExpression(invalid)) << csstest::narrow(invalid);
}

TEST(StyleKeywordLists, ListsHoldTheirWordsInOrderEndedByNull)
{
    // The count leaves out the closing null: 23 words fill indexes 0 to 22, and index 23 holds the
    // null. The checks receive only a pointer to a list, with no length, so the null has to be
    // there.
    EXPECT_EQ(kDisplayKeywordsCount, 23u);
    EXPECT_EQ(std::u16string(displayKeywords[22]), u"marker");
    EXPECT_EQ(displayKeywords[23], nullptr);
    EXPECT_EQ(kSystemColorKeywordsCount, 28u);
    EXPECT_EQ(kMediaFeaturesCount, 33u);
    // The border shorthand's parts, as the cross-property rules name them.
    EXPECT_EQ(std::u16string(borderProperties[2]), u"border-color");
    EXPECT_EQ(kFontPropertiesCount, 9u);
    EXPECT_EQ(std::u16string(fontProperties[0]), u"font");
}

} // namespace
