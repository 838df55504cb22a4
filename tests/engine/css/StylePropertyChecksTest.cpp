// The per-property value checks through the callback frame, and the
// background-position grammar, on a real engine.
#include "StyleValueTestSupport.h"

using namespace cssvalues;

namespace {

// Callback flags as the property table passes them.
constexpr unsigned kInvalidValueError = 0x80;
// In the tables below, rows with this flag file notes about CSS3 values over the value, such as
// N64@0+3 for the "10%" of letter-spacing.
constexpr unsigned kCss3ValueNotes = 0x20;
// Passed for display, whose template values may begin with a quoted string.
constexpr unsigned kFirstTokenQuoted = 0x40;

// One value, the check it goes through and what must come of it. The check is a member function
// pointer, so checkValueByCallback can run different checks the same way.
struct CallbackCase {
    const char16_t *property;
    const char16_t *value;
    StyleCheckerW::StyleValueCheck check;
    // Filed over the whole value when it is rejected, as 502 for nav-up. With 0 and the 0x80 flag
    // a V message takes its place, with -1 an N16 note.
    int number;
    unsigned flags;
    bool accepted;
    uint32_t marks; // the CSS3 (0x100) and no-longer-CSS3 (0x400) bits
    // Messages in filing order. The number after "@" is the offset from the start of the value and
    // the one after "+" the marked length. Notes on the property itself have negative offsets:
    // N64@-9+7 marks "columns", seven characters plus ": " in front of the value.
    const char *messages;
};

// Runs a table as one document: nothing is reset between rows, so their order matters. The first
// "columns" row files the property note and the next ones expect silence.
struct PropertyCheckTest : ValueCheckTest {
    void runCases(const std::vector<CallbackCase> &cases)
    {
        for (const CallbackCase &c : cases) {
            StyleObject &d = declare(c.property, c.value);
            const bool accepted = checker().checkValueByCallback(&d, c.check, c.number, c.flags);
            const std::string what = csstest::narrow(c.property) + ": " + csstest::narrow(c.value);
            EXPECT_EQ(accepted, c.accepted) << what;
            // The flag left on the declaration must agree with the return value.
            EXPECT_EQ((d.flags & StyleObject::ACCEPTED) != 0, c.accepted) << what;
            // The mask 0x500 is 0x100 and 0x400 together, so a row also fails when the other bit
            // is set.
            EXPECT_EQ(d.flags & 0x500, c.marks) << what;
            EXPECT_EQ(join(messages()), c.messages) << what;
        }
    }
};

using C = StyleCheckerW;

// A check takes the tokens it knows, and the frame reports what is left. Of "1px 2px 3px 4px",
// letter-spacing takes three; 390 marks "4px" at offset 12 and 522 then covers all 15 characters.
// The CSS3 mark stays on the rejected value, but its note is not filed.
TEST_F(PropertyCheckTest, ValuesOfSeveralTokensAndWhatTheyLeaveAfterThem)
{
    runCases({
        {u"columns", u"auto", &C::checkColumns, 0, kInvalidValueError, true, 0, "N64@-9+7"},
        {u"columns", u"10em 3", &C::checkColumns, 0, kInvalidValueError, true, 0, ""},
        {u"columns", u"3 10em", &C::checkColumns, 0, kInvalidValueError, true, 0, ""},
        {u"columns", u"auto 3", &C::checkColumns, 0, kInvalidValueError, true, 0, ""},
        {u"columns", u"10em x", &C::checkColumns, 0, kInvalidValueError, false, 0, "E390@5+1[x|] V@0+6"},
        {u"nav-up", u"#foo current", &C::checkNavTarget, 502, 0, true, 0, "N64@-8+6"},
        {u"nav-up", u"#foo frame1", &C::checkNavTarget, 502, 0, true, 0, ""},
        {u"nav-up", u"#foo _top", &C::checkNavTarget, 502, 0, false, 0, "E390@5+4[_top|] E502@0+9[nav-up|]"},
        {u"nav-up", u"foo", &C::checkNavTarget, 502, 0, false, 0, "E502@0+3[nav-up|]"},
        {u"border-radius", u"10px 5px / 20px", &C::checkBorderRadius, 0, kInvalidValueError, true, 0, "N64@-15+13"},
        {u"border-image-slice", u"30% fill", &C::checkBorderImageSlice, 0, kInvalidValueError, true, 0, "N64@-20+18"},
        {u"border-image-slice", u"30% FILL", &C::checkBorderImageSlice, 0, kInvalidValueError, false, 0,
         "E390@4+4[FILL|] V@0+8"},
        {u"letter-spacing", u"2px", &C::checkLetterSpacing, 522, kCss3ValueNotes, true, 0, ""},
        {u"letter-spacing", u"10%", &C::checkLetterSpacing, 522, kCss3ValueNotes, true, 0x100, "N64@0+3"},
        {u"letter-spacing", u"1px 2px", &C::checkLetterSpacing, 522, kCss3ValueNotes, true, 0x100, "N64@0+7"},
        {u"letter-spacing", u"1px 2px 3px 4px", &C::checkLetterSpacing, 522, kCss3ValueNotes, false, 0x100,
         "E390@12+3[4px|] E522@0+15[letter-spacing|]"},
        {u"pause-before", u"20%", &C::checkPauseSide, -1, kCss3ValueNotes, true, 0x400, "N8@0+3"},
        {u"pause-before", u"strong", &C::checkPauseSide, -1, kCss3ValueNotes, true, 0x100, "N64@0+6"},
        {u"pause", u"1s 2s", &C::checkPause, -1, kCss3ValueNotes, true, 0, ""},
        {u"pause", u"1s wobble", &C::checkPause, -1, kCss3ValueNotes, false, 0, "E390@3+6[wobble|] N16@0+9"},
        {u"icon", u"url(a.ico), url(b.ico), x", &C::checkIcon, 497, 0, false, 0,
         "E390@22+3[, x|] E497@0+25[icon|] N64@-6+4"},
        {u"cue-before", u"url(a.wav) 50", &C::checkCueSide, -1, kCss3ValueNotes, true, 0x100, "N64@0+13"},
        {u"voice-balance", u"150", &C::checkVoiceBalance, -1, 0, true, 0, "N16@0+3 N64@-15+13"},
        {u"position", u"sticky", &C::checkPosition, -1, kCss3ValueNotes, true, 0x100, "N64@0+6"},
        {u"position", u"a", &C::checkPosition, -1, kCss3ValueNotes, true, 0x100, "N8@0+1 N64@0+1"},
        {u"overflow-x", u"no-content", &C::checkOverflowAxis, -1, 0, true, 0x100, "N64@-12+10"},
        {u"background-clip", u"content-box", &C::checkBackgroundClip, 0, kInvalidValueError, true, 0x100,
         "N64@-17+15"},
    });
}

TEST_F(PropertyCheckTest, ABorderRadiusWithoutVerticalRadiiPutsTheReadPositionBack)
{
    StyleObject &d = declare(u"border-radius", u"10px /");
    // The check starts from the token already read, so the first one must be fetched before a
    // direct call.
    checker().readValueToken(d, 1);
    EXPECT_FALSE(checker().checkBorderRadius(d));
    // The "/" was read in search of vertical radii; as none follow, the position returns to just
    // behind "10px" and that token is current again.
    EXPECT_EQ(d.value.readPos, 4u);
    EXPECT_EQ(csstest::str(checker().valueToken), u"10px");

    // Four lengths are the most that are taken. The fifth does not make the check fail; it is left
    // for the caller to report.
    StyleObject &valid = declare(u"border-radius", u"1px 2px 3px 4px 5px");
    checker().readValueToken(valid, 1);
    EXPECT_TRUE(checker().checkBorderRadius(valid));
    EXPECT_EQ(valid.value.readPos, 16u) << "in front of the fifth length";
}

// Row order matters here too: the second "compact" is silent because the first filed its note.
// Faults inside a template, such as the "1" in "ab1" or the x after "/", give an N16 note on that
// part but leave the value accepted. For "defg", longer than the row before it, the N8 note marks
// offset 7, behind the opening quote.
TEST_F(PropertyCheckTest, DisplayKeywordsTemplatesAndTheirNotes)
{
    const unsigned display = kCss3ValueNotes | kFirstTokenQuoted;
    runCases({
        {u"display", u"block", &C::checkDisplay, -1, display, true, 0, ""},
        {u"display", u"flex", &C::checkDisplay, -1, display, true, 0x100, "N64@0+4"},
        {u"display", u"compact", &C::checkDisplay, -1, display, true, 0, "N8@0+7"},
        {u"display", u"compact", &C::checkDisplay, -1, display, true, 0, ""},
        {u"display", u"\"abc\" \"def\" 1em * 2em", &C::checkDisplay, -1, display, true, 0x100, "N8@0+21 N64@0+21"},
        {u"display", u"\"abc\" \"defg\"", &C::checkDisplay, -1, display, true, 0x100, "N8@7+4 N64@0+12"},
        // The CSS3 value note has been filed three times in this document.
        {u"display", u"\"ab1\"", &C::checkDisplay, -1, display, true, 0x100, "N16@1+3"},
        {u"display", u"\"ab\" / x", &C::checkDisplay, -1, display, true, 0x100, "N16@7+1"},
        {u"display", u"\"abc\" 1em", &C::checkDisplay, -1, display, true, 0x100, "N8@0+9"},
        {u"display", u"inline \"ab\"", &C::checkDisplay, -1, display, true, 0x100, ""},
        {u"display", u"inline x", &C::checkDisplay, -1, display, false, 0, "E390@7+1[x|] N16@0+8"},
        {u"display", u"wobble", &C::checkDisplay, -1, display, false, 0, "N16@0+6"},
    });
    // The same keyword is accepted above, so the rejection comes from the mode alone.
    setModern(false);
    runCases({{u"display", u"flex", &C::checkDisplay, -1, display, false, 0, "N16@0+4"}});
}

// The note covers the whole value, all 41 characters, rather than the property name, and the
// second declaration stays silent.
TEST_F(PropertyCheckTest, BoxShadowTakesAnyValueAndIsNotedOnce)
{
    const unsigned flags = kInvalidValueError | 0x100;
    runCases({
        {u"box-shadow", u"0 0 4px rgba(0,0,0,.5), inset 1px 1px red", &C::noteBoxShadow, 0, flags, true, 0, "N64@0+41"},
        {u"box-shadow", u"anything", &C::noteBoxShadow, 0, flags, true, 0, ""},
    });
}

// An empty value has no token to mark, so V stands without a position, and the property note is
// filed all the same. "2.5" is reported with 489 but accepted, while "many" is rejected.
TEST_F(PropertyCheckTest, CallbacksReadTheirFirstTokenAndTakeInheritThemselves)
{
    runCases({
        {u"column-count", u"", &C::checkColumnCount, 0, kInvalidValueError, false, 0, "V N64@-14+12"},
        {u"column-count", u"inherit", &C::checkColumnCount, 0, kInvalidValueError, true, 0, ""},
        {u"column-count", u"2.5", &C::checkColumnCount, 0, kInvalidValueError, true, 0, "E489@0+3[column-count|2.5]"},
        {u"column-count", u"many", &C::checkColumnCount, 0, kInvalidValueError, false, 0, "V@0+4"},
    });
}

// matched alone does not say that the whole value was taken: "left left" matches with its first
// word and leaves the second, which the left field records.
struct PositionCase {
    const char16_t *value;
    bool matched;
    bool css3;
    const char16_t *left; // the value from the read position on
};

// Order can decide the level: "50% bottom" fits the older grammar, "bottom 50%" needs the CSS3
// one.
TEST_F(ValueCheckTest, BackgroundPositionsAndTheOnesOnlyCss3Allows)
{
    const PositionCase cases[] = {
        {u"left top", true, false, u""},
        {u"center", true, false, u""},
        {u"10px 20%", true, false, u""},
        {u"top left", true, false, u""},
        {u"right 10px bottom 5px", true, true, u""},
        {u"top 10px", true, true, u""},
        {u"left left", true, false, u"left"},
        {u"center, x", true, false, u", x"},
        {u"50% bottom", true, false, u""},
        {u"bottom 50%", true, true, u""},
        {u"wobble", false, false, u"wobble"},
    };
    for (const PositionCase &c : cases) {
        StyleObject &d = declare(u"background-position", c.value);
        checker().readValueToken(d, 1);
        EXPECT_EQ(checker().checkBackgroundPosition(d), c.matched) << csstest::narrow(c.value);
        EXPECT_EQ((d.flags & 0x100) != 0, c.css3) << csstest::narrow(c.value);
        EXPECT_EQ(d.css3KeywordSeen != 0, c.css3) << csstest::narrow(c.value);
        const std::u16string value = csstest::str(d.value);
        // After a match the read position stands in front of the next token. Without one, the
        // current token is still unused, so the rest starts where that token starts: at 0 for
        // "wobble".
        const unsigned at = c.matched ? d.value.readPos : unsigned(checker().valueTokenPos);
        EXPECT_EQ(value.substr(at), c.left) << csstest::narrow(c.value);
    }
    // Pins the size of both grammars; whoever changes a grammar has to change its number here.
    EXPECT_EQ(checker().valueGrammarA->size(), 39u);
    EXPECT_EQ(checker().valueGrammarB->size(), 31u);
}

TEST_F(ValueCheckTest, APositionReadByBothGrammarsNotesEachTokenOnce)
{
    // The lengths stand at offsets 6 and 15, the two places expected below.
    StyleObject &d = declare(u"background-position", u"right 1rem top 2rem");
    checker().readValueToken(d, 1);
    EXPECT_TRUE(checker().checkBackgroundPosition(d));
    // The unit note is counted up to three times: once for each of the two
    // lengths, however often the grammars read them.
    EXPECT_EQ(join(messages()), "N64@6+-1 N64@15+-1");
    StyleObject &again = declare(u"background-position", u"left 1rem");
    checker().readValueToken(again, 1);
    EXPECT_TRUE(checker().checkBackgroundPosition(again));
    // This is the third and last note allowed. Had the repeated reads above been counted, the
    // limit would have been reached and nothing would come here.
    EXPECT_EQ(join(messages()), "N64@5+-1");
}

// Builds small grammars by hand, so the matching rules are tested apart from the real property
// grammars.
TEST_F(ValueCheckTest, AnAlternativeKeepsTheChildThatReadsFurther)
{
    // "a" | "a" "b": the second reads further and is kept.
    CSSCheckNode root(CSSCheckNode::CHECKNODE_ALTERNATIVE);
    // The shorter choice comes first on purpose of the test: a matcher that stopped at the first
    // success would take just "a".
    root.first = std::make_unique<CSSCheckNode>(CSSCheckNode::CHECKNODE_KEYWORD);
    root.first->keyword = u"a";
    root.second = std::make_unique<CSSCheckNode>(CSSCheckNode::CHECKNODE_SEQUENCE,
                                                 std::make_unique<CSSCheckNode>(CSSCheckNode::CHECKNODE_KEYWORD),
                                                 std::make_unique<CSSCheckNode>(CSSCheckNode::CHECKNODE_KEYWORD));
    root.second->first->keyword = u"a";
    root.second->second->keyword = u"b";
    StyleObject &d = declare(u"x", u"a b c");
    checker().readValueToken(d, 1);
    EXPECT_TRUE(checker().matchValueGrammar(d, &root));
    // Offset 4 is the "c" of "a b c", so both "a" and "b" were read.
    EXPECT_EQ(d.value.readPos, 4u);
    // A repeated node that fails after matching gives back what it read.
    CSSCheckNode twice(CSSCheckNode::CHECKNODE_KEYWORD);
    twice.keyword = u"a";
    // Two matches are required but "a b" has one. After the failure the token is "a" again and the
    // position 1, just as readValueToken had left them.
    twice.minCount = 2;
    twice.maxCount = 3;
    StyleObject &once = declare(u"x", u"a b");
    checker().readValueToken(once, 1);
    EXPECT_FALSE(checker().matchCheckNode(once, &twice));
    EXPECT_EQ(csstest::str(checker().valueToken), u"a");
    EXPECT_EQ(once.value.readPos, 1u);
}

} // namespace
