/*
 * Runs media query lists and single feature expressions through checkMediaQueryList and compares
 * three results: the return value, the numbered messages and the error notes. These vary
 * separately, so a list can pass as valid and still leave a note. Both tables switch between the
 * older rules and current CSS row by row with setModern, because the same text can be right in one
 * and wrong in the other. Filed messages pile up in the engine until a test clears them, so each
 * table loop empties them before it checks a row.
 */
#include "StyleTestEngine.h"

using namespace csstest;

namespace {

struct MediaQueryTest : CheckerFixture {
    // located gives the text a source position, from which the line and column of the messages
    // follow.
    bool check(const char16_t *text)
    {
        StrStoreExW list = located(text);
        return checker.checkMediaQueryList(list);
    }
};

// valid and errorNotes are no opposites: "screen and (min-width)" returns true and still files one
// error note, while "desktop" returns false with one.
struct MediaCase {
    const char16_t *list;
    bool modern;
    bool valid;
    // Compared as a whole vector, so order and repeats count: "screen and ((color))" must give 456
    // twice under the older rules. Notes are not among these numbers.
    std::vector<int> numbers;
    size_t errorNotes;
};

// An empty query between commas costs a message but not the list: "print,,tv" files 456 and stays
// valid, whereas the empty list returns false with an error note. Repeats are found regardless of
// case, as "screen, SCREEN" gives 131.
TEST_F(MediaQueryTest, ListsAreCheckedQueryByQuery)
{
    const MediaCase cases[] = {
        {u"screen, print", false, true, {}, 0},
        {u"screen, SCREEN", false, true, {131}, 0},
        {u"print,,tv", false, true, {456}, 0},
        {u",screen", false, true, {456}, 0},
        {u"screen and (min-width: 600px)", false, true, {}, 0},
        {u"only screen and (orientation: portrait)", false, true, {}, 0},
        {u"not print", false, true, {}, 0},
        {u"(color)", false, true, {}, 0},
        {u"", false, false, {}, 1},
        {u"desktop", false, false, {}, 1},
        {u"screen and (min-width)", false, true, {}, 1},
        {u"screen and(color)", false, true, {}, 1},
        {u"screen and (colour)", false, false, {}, 1},
        {u"screen and (width: 600px", false, false, {}, 1},
        {u"screen and ((color))", false, true, {456, 456}, 0},
        {u"screen and (width:: 6px)", false, true, {456}, 0},
        {u"screen and (width: )", false, true, {}, 1},
        {u"screen)", false, false, {}, 1},
        {u"(prefers-color-scheme: dark)", false, false, {}, 1},
        {u"(prefers-color-scheme: dark)", true, true, {}, 0},
        {u"(-webkit-min-device-pixel-ratio: 2)", true, true, {}, 0},
        {u"(width >= 600px)", false, false, {}, 1},
        {u"(400px <= width <= 700px)", true, true, {}, 0},
        {u"(width >= calc(10em + 1px)) and (400px <= width <= max(700px, 50em))", true, true, {}, 0},
        // Nested conditions of current CSS.
        {u"(not (color)), print and (not (hover: none))", true, true, {}, 0},
        {u"((min-width: 1px) and (max-width: 2px)) or ((color))", true, true, {}, 0},
        {u"((min-width: 1px) and (colour))", true, false, {}, 1},
        {u"((color)", true, false, {}, 1},
        {u"(not (color))", false, false, {}, 1},
        {u"not (hover: none)", true, true, {}, 0},
        {u"screen and not (color), print and not (hover: none)", true, true, {}, 0},
        {u"screen and not (color)", false, false, {}, 1},
        {u"(min-width: 1px) or (color)", false, false, {}, 1},
        {u"(min-width: 1px) or (color)", true, true, {}, 0},
        {u"screen or (color)", true, false, {}, 1},
        {u"(min--moz-device-pixel-ratio: 2)", true, true, {}, 0},
        {u"(-o-min-device-pixel-ratio: 2/1)", true, true, {}, 0},
        {u"(-moz-device-pixel-ratio: 2)", false, false, {}, 1},
        // The value ends at the ")" of its own expression.
        {u"(min-width: calc(100px + 2em))", false, true, {}, 1},
        {u"(min-width: calc(100px + 2em))", true, true, {}, 0},
        // Only math functions and env() stand for a value there.
        {u"(min-width: clamp(20em, 50vw, 60em))", true, true, {}, 0},
        {u"(max-width: env(viewport-segment-width 0 0))", true, true, {}, 0},
        {u"(min-width: var(--wide))", true, true, {}, 1},
        {u"(orientation: attr(data-o))", true, true, {}, 1},
        {u"(min-width: calc(var(--wide) + 1px))", true, true, {}, 1},
    };
    for (const MediaCase &c : cases) {
        setModern(c.modern);
        engine.filed.clear();
        // The marks of notes filed once per document live in the symbols; clearing them makes each
        // row a document of its own.
        engine.symbols.clearSymbols(true, 0);
        // The label names the mode because some lists stand in the table twice, such as
        // "(min-width: 1px) or (color)", invalid under the older rules and valid in current CSS.
        const std::string what = "\"" + narrow(c.list) + "\"" + (c.modern ? " (modern)" : "");
        EXPECT_EQ(check(c.list), c.valid) << what;
        EXPECT_EQ(engine.numbers(), c.numbers) << what;
        EXPECT_EQ(engine.notes(CSS_NOTE_ERROR).size(), c.errorNotes) << what;
    }
}

TEST_F(MediaQueryTest, ARepeatedQueryIsReportedAtItsPlace)
{
    EXPECT_TRUE(check(u"screen,  print and (color), print  and (color)"));
    ASSERT_EQ(engine.numbers(), (std::vector<int>{131}));
    // Counted from 1: "screen," and two spaces fill columns 1 to 9, "print and (color)," fills 10
    // to 27, one space follows, and the repeated query starts at 29.
    EXPECT_EQ(engine.filed.back().column, 29);
    // The mark covers the query as written, with its two spaces, while the text checked next
    // quotes it with one.
    EXPECT_EQ(engine.filed.back().marked, 18);
    EXPECT_NE(engine.filed.back().text.find(u"\"print and (color)\""), std::u16string::npos);
}

struct FeatureCase {
    const char16_t *expression;
    bool modern;
    const char16_t *explanation; // null: the value is valid
};

TEST_F(MediaQueryTest, FeatureValuesFollowTheirRules)
{
    const FeatureCase cases[] = {
        {u"(aspect-ratio: 16 / 9)", false, nullptr},
        {u"(aspect-ratio: 0/9)", false, u"The value should be a <ratio>"},
        {u"(min-aspect-ratio: 16)", false, u"The value should be a <ratio>"},
        {u"(min-aspect-ratio: 16)", true, nullptr},
        {u"(aspect-ratio: 1.5 / 1)", true, nullptr},
        {u"(aspect-ratio: 1.5/1)", false, u"The value should be a <ratio>"},
        {u"(aspect-ratio: 1.2.3)", true, u"The value should be a <ratio>"},
        {u"(color: 8)", false, nullptr},
        {u"(min-color: 1.5)", false, u"The value may be a non-negative integer."},
        {u"(width: -5px)", false, u"The value may be a non-negative length."},
        {u"(max-width: 40em)", false, nullptr},
        {u"(grid: 2)", false, u"Only 0 and 1 are valid values."},
        {u"(orientation: upright)", false, u"Valid values are \"portrait\" or \"landscape\"."},
        {u"(scan: fast)", false, u"Valid values are \"progressive\" or \"interlace\"."},
        {u"(min-resolution: 300dpi)", false, nullptr},
        {u"(min-resolution: 3)", false, u"The value is missing a valid unit identifier ('dpi' or 'dpcm'). The value may"},
        {u"(resolution: 0dpcm)", false, u"The value may be a positive <number> immediately followed"},
        {u"(resolution: 2dppx)", false, u"The value is missing a valid unit identifier"},
        {u"(resolution: 2dppx)", true, nullptr},
        {u"(resolution: 2x)", true, nullptr},
    };
    for (const FeatureCase &c : cases) {
        setModern(c.modern);
        // The symbols stay as they are here. The <ratio> explanation is expected in several rows,
        // so error notes must come again within one document.
        engine.filed.clear();
        const std::string what = narrow(c.expression) + (c.modern ? " (modern)" : "");
        // The return value is left aside; a wrong feature value shows in the error notes.
        check(c.expression);
        const std::vector<std::u16string> errors = engine.notes(CSS_NOTE_ERROR);
        if (!c.explanation) {
            EXPECT_TRUE(errors.empty()) << what;
            continue;
        }
        // Ends the test before errors[0] could be read from an empty vector; rows after a failing
        // one are then not run.
        ASSERT_EQ(errors.size(), 1u) << what;
        // rfind with position 0 can match at the start alone, which makes this a prefix test; the
        // table may therefore cut long explanations short.
        EXPECT_EQ(errors[0].rfind(c.explanation, 0), 0u) << what << ": " << narrow(errors[0]);
    }
}

// Four calls leave two notes, because the symbols are not cleared between them: the second feature
// expression and the second "only" query add nothing.
TEST_F(MediaQueryTest, Css3QueriesAreNotedOncePerDocument)
{
    check(u"screen and (min-width: 1px)");
    check(u"print and (max-width: 2px)");
    check(u"only screen");
    check(u"only print");
    EXPECT_EQ(engine.notes(CSS_NOTE_MESSAGE).size(), 2u);
}

} // namespace
