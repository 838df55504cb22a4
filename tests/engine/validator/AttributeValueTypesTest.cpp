/*
 * Checks how attribute values are matched against value types, at two levels. Some tests call
 * testValueCode, valueCodeDescription, colorToRGB and the url_syntax functions directly, with no
 * configuration behind them. The others build configuration source with attributeWith, start a
 * ConfiguredRun from it, place a tag with setTag and mostly let checkAttributeValues write its
 * findings into the tag's records, which are then read back through run.tag. Options, engine state
 * and the tag have to be in place before that check, since its outcome depends on them.
 */
#include "ConfiguredRun.h"

#include "engine/model/ColorNames.h"
#include "engine/validator/AttributeValueCodes.h"

#include <functional>

namespace {

// Fields left out of a row take their defaults, so {code, u"0", false} still checks something: a
// refusal with message 0, no match and an empty hint.
struct CodeCase {
    int code;
    const char16_t *value;
    bool accepted;
    int message = 0; // the value message it explains, 0 the plain one
    // Can be true for a refused value. In the rows below it goes with messages 132 and 133, as for
    // "010", while 319, 320 and 459 leave it false.
    bool matched = false;
    const char *hint = "";
};

TEST(AttributeValueCodes, EveryCodeWithItsEdgeCases)
{
    // Many refusals sit beside a near relative with another outcome: "#FFOOOO", with the letter O
    // for zero, gets 320, while "#GG0000" is refused with 0. The long digit strings are picked for
    // what wrapping would make of them: 4294967297 is 2^32 + 1 and would become 1,
    // 18446744073709551619 is 2^64 + 3 and would become 3, both inside one to seven. "3abc" passes
    // as a float because text after the number is tolerated, but ".5" lacks the digit needed
    // before the point.
    const CodeCase cases[] = {
        {VALUE_CODE_POS_INTEGER, u"10", true},
        {VALUE_CODE_POS_INTEGER, u"010", false, 133, true},
        {VALUE_CODE_POS_INTEGER, u"10px", false, 459, false, "px"},
        {VALUE_CODE_POS_INTEGER, u"3PT", false, 459, false, "PT"},
        {VALUE_CODE_POS_INTEGER, u"0", false},
        {VALUE_CODE_POS_INTEGER, u"00", false},
        {VALUE_CODE_POS_INTEGER, u"10%", false},
        {VALUE_CODE_POS_INTEGER, u"", false},
        {VALUE_CODE_NEG_INTEGER, u"-5", true},
        {VALUE_CODE_NEG_INTEGER, u"-05", true},
        {VALUE_CODE_NEG_INTEGER, u"-0", false},
        {VALUE_CODE_NEG_INTEGER, u"5", false},
        {VALUE_CODE_ZERO, u"000", true},
        {VALUE_CODE_ZERO, u"01", false},
        {VALUE_CODE_STRING, u"x", true},
        {VALUE_CODE_STRING, u"", false},
        {VALUE_CODE_HEX_COLOR, u"#FF0000", true},
        {VALUE_CODE_HEX_COLOR, u"FF0000", false, 319},
        {VALUE_CODE_HEX_COLOR, u"#FFOOOO", false, 320},
        {VALUE_CODE_HEX_COLOR, u"#FF000", false},
        {VALUE_CODE_HEX_COLOR, u"#GG0000", false},
        {VALUE_CODE_OFFSET, u"+3", true},
        {VALUE_CODE_OFFSET, u"-12", true},
        {VALUE_CODE_OFFSET, u"+0", false},
        {VALUE_CODE_OFFSET, u"3", false},
        {VALUE_CODE_PERCENT, u"50%", true},
        {VALUE_CODE_PERCENT, u"0%", true},
        {VALUE_CODE_PERCENT, u"12.5%", false, 132, true},
        {VALUE_CODE_PERCENT, u"1.2.5%", false},
        {VALUE_CODE_PERCENT, u"%", false},
        {VALUE_CODE_PERCENT, u"50", false},
        {VALUE_CODE_IGNORE, u"", true},
        {VALUE_CODE_NULL_STRING, u"", true},
        {VALUE_CODE_NULL_STRING, u" ", false},
        {VALUE_CODE_ALPHANUMERIC, u"a-b.c_d:e9", true},
        {VALUE_CODE_ALPHANUMERIC, u"a b", false},
        {VALUE_CODE_BASIC_COLOR, u"Fuchsia", true},
        {VALUE_CODE_BASIC_COLOR, u"orange", false},
        {VALUE_CODE_EXTENDED_COLOR, u"LightGoldenRodYellow", true},
        {VALUE_CODE_EXTENDED_COLOR, u"grey", true},
        {VALUE_CODE_EXTENDED_COLOR, u"bluish", false},
        {VALUE_CODE_ONE_TO_SEVEN, u"7", true},
        {VALUE_CODE_ONE_TO_SEVEN, u"07", false, 133, true},
        {VALUE_CODE_ONE_TO_SEVEN, u"8", false},
        {VALUE_CODE_ONE_TO_SEVEN, u"0", false},
        // Long digit strings are compared, never computed: none wraps into range.
        {VALUE_CODE_ONE_TO_SEVEN, u"4294967297", false},
        {VALUE_CODE_ONE_TO_SEVEN, u"18446744073709551619", false},
        {VALUE_CODE_SMALL_OFFSET, u"+3", true},
        {VALUE_CODE_SMALL_OFFSET, u"-6", true},
        {VALUE_CODE_SMALL_OFFSET, u"+7", false},
        {VALUE_CODE_SMALL_OFFSET, u"+0", false},
        {VALUE_CODE_SMALL_OFFSET, u"3", false},
        {VALUE_CODE_SMALL_OFFSET, u"+4294967298", false},
        {VALUE_CODE_CF_HEX_COLOR, u"##FF0000", true},
        {VALUE_CODE_CF_HEX_COLOR, u"##FFOO00", false, 320},
        {VALUE_CODE_CF_HEX_COLOR, u"#FF0000", false},
        {VALUE_CODE_CF_VARIABLE, u"#name#", true},
        {VALUE_CODE_CF_VARIABLE, u"#1x#", false},
        {VALUE_CODE_CHARACTER, u"\u00e9", true},
        {VALUE_CODE_CHARACTER, u"\U0001F642", true},
        {VALUE_CODE_CHARACTER, u"ab", false},
        {VALUE_CODE_ALPHANUMERIC_CHARACTER, u"_", true},
        {VALUE_CODE_ALPHANUMERIC_CHARACTER, u"*", false},
        {VALUE_CODE_RELATIVE_WIDTH, u"*", true},
        {VALUE_CODE_RELATIVE_WIDTH, u"3*", true},
        {VALUE_CODE_RELATIVE_WIDTH, u"0*", false},
        {VALUE_CODE_SYSTEM_COLOR, u"buttonface", true},
        {VALUE_CODE_SYSTEM_COLOR, u"red", false},
        {VALUE_CODE_URL, u"a.html", true},
        {VALUE_CODE_FLOAT, u"1.5e3", true},
        {VALUE_CODE_FLOAT, u" 2", true},
        {VALUE_CODE_FLOAT, u"-4", true},
        {VALUE_CODE_FLOAT, u"3abc", true},
        {VALUE_CODE_FLOAT, u"-.5", false},
        {VALUE_CODE_FLOAT, u".5", false},
        {VALUE_CODE_POSITIVE_FLOAT, u"0.001", true},
        {VALUE_CODE_POSITIVE_FLOAT, u"0.0", false},
        {VALUE_CODE_POSITIVE_FLOAT, u"-1", false},
        {VALUE_CODE_NON_NEGATIVE_FLOAT, u"0", true},
        {VALUE_CODE_NON_NEGATIVE_FLOAT, u"-0", true},
        {VALUE_CODE_NON_NEGATIVE_FLOAT, u"-0.1", false},
        {VALUE_CODE_MEDIA_QUERY, u"screen", false},
        {VALUE_CODE_LAST + 1, u"x", false},
    };
    for (const CodeCase &c : cases) {
        // The two flags are plain bools and easy to swap: the first says that a value was written,
        // the second that the syntax is XHTML. The last argument is the attribute's name, which
        // the boolean code compares with the value.
        const ValueCodeVerdict v = testValueCode(c.code, c.value, true, false, u"a");
        // Names the row in a failure, as the loop would otherwise report the same source line for
        // each case. u8 is a function call here, not a literal prefix.
        const std::string what = std::to_string(c.code) + " " + u8(c.value);
        EXPECT_EQ(v.accepted, c.accepted) << what;
        EXPECT_EQ(v.message, c.message) << what;
        EXPECT_EQ(v.matched, c.matched) << what;
        EXPECT_EQ(u8(v.hint.c_str()), c.hint) << what;
    }
}

TEST(AttributeValueCodes, WithoutAValueOnlyNoValueAndBooleanAccept)
{
    // Runs over the whole range of codes, so a code added before VALUE_CODE_LAST is held to this
    // rule too. The missing value is told by the false flag, not by the empty string.
    for (int code = 1; code <= VALUE_CODE_LAST; ++code) {
        const bool expected = code == VALUE_CODE_NO_VALUE || code == VALUE_CODE_BOOLEAN;
        EXPECT_EQ(testValueCode(code, u"", false, false, u"checked").accepted, expected) << code;
    }
    // The same empty text with the flag set means a value was written but is empty, and that is
    // not the same as no value.
    EXPECT_FALSE(testValueCode(VALUE_CODE_NO_VALUE, u"", true, false, u"x").accepted);
    // A bare boolean attribute is HTML only; the name as value works in both.
    EXPECT_FALSE(testValueCode(VALUE_CODE_BOOLEAN, u"", false, true, u"readonly").accepted);
    // Three outcomes that must not depend on the syntax: the attribute's own name passes in
    // another case, even in XHTML, an empty written value passes, and "true" is refused because it
    // is not the name.
    for (bool xhtml : {false, true}) {
        EXPECT_TRUE(testValueCode(VALUE_CODE_BOOLEAN, u"READONLY", true, xhtml, u"readonly").accepted);
        EXPECT_TRUE(testValueCode(VALUE_CODE_BOOLEAN, u"", true, xhtml, u"readonly").accepted);
        EXPECT_FALSE(testValueCode(VALUE_CODE_BOOLEAN, u"true", true, xhtml, u"readonly").accepted);
    }
}

TEST(AttributeValueCodes, Descriptions)
{
    // The second argument matters for a literal, whose description is its own text in quotes. The
    // other codes here have fixed words and get an empty string.
    EXPECT_EQ(u8(valueCodeDescription(VALUE_CODE_LITERAL, u"ltr").c_str()), "\"ltr\"");
    EXPECT_EQ(u8(valueCodeDescription(VALUE_CODE_ZERO, u"").c_str()), "\"0\" (zero)");
    EXPECT_EQ(u8(valueCodeDescription(VALUE_CODE_MEDIA_QUERY, u"").c_str()), "a media query list");
    // A number without a description still yields text. MicrosyntaxChecks searches for the word
    // ERROR from this fallback to find codes that lack one.
    EXPECT_EQ(u8(valueCodeDescription(99, u"").c_str()), "[ERROR: please report to Bramwick]");
}

TEST(ColorNames, ColorToRgb)
{
    // Failure is -1, which no colour can equal, as they lie between 0 and 0xFFFFFF. Leading spaces
    // are skipped, and six hex digits may follow one "#", two or none, but "12345" is one digit
    // short. A name must stand without "#", so "#red" fails while "Red" gives 0xFF0000.
    const struct {
        const char16_t *text;
        int rgb;
    } cases[] = {
        {u"  #ff0000", 0xFF0000}, {u"Red", 0xFF0000},  {u"#red", -1},       {u"12345", -1},
        {u"##00ff00", 0x00FF00},  {u"aliceblue", 0xF0F8FF}, {u"yellowgreen", 0x9ACD32},
        {u"123456", 0x123456},    {u"#12345g", -1},   {u"", -1},           {nullptr, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(colorToRGB(c.text), c.rgb) << u8(c.text);
    // Pins the size of the keyword table, so adding or dropping a colour name has to change this
    // number as well.
    EXPECT_EQ(kColorKeywordCount, 147u);
}

// Quotes all equivalent, quote rules ignored, quoted values required.
constexpr uint32_t kQuoteOptions = 0x200 | 0x400 | 0x20000;

// An attribute "a" with the value types given, on element "e".
std::string attributeWith(const std::string &values, const std::string &extra = "")
{
    // extra comes first, so value types are declared before the attribute that uses them, and it
    // must end with a newline because the texts are simply joined. values is pasted as it stands:
    // a type name with blanks has to bring its own quotes, as "(pos integer)" does.
    return extra + "attribute a\n  values " + values + "\nend\nelement e\n  end-tag required\n  parents (everywhere)\n"
                   "  attributes a\nend\n";
}

// attribute holds the whole source text, quotes included, since the quote style is part of what is
// judged. A message of 86 does not by itself mean a refusal: accepted values leave 86 in the
// record too, so accepted has to be checked beside it.
struct RunCase {
    const char16_t *attribute;
    bool accepted;
    int message; // the record's value message afterwards
    const char *hint = "";
};

// Each case gets a run of its own, so records, options and things told once per run cannot leak
// from one case into the next.
void expectValues(const std::string &source, const std::vector<RunCase> &cases,
                  const std::function<void(ConfiguredRun &)> &options = nullptr)
{
    for (const RunCase &c : cases) {
        ConfiguredRun run(source);
        // Cleared before the callback runs, so that a test can switch a single one of these bits
        // back on. In the other order its setting would be wiped out.
        run.setOption(ZELCFGVALIDATORFLAGS40, kQuoteOptions, false);
        // The default nullptr makes an empty std::function, and calling that would throw.
        if (options)
            options(run);
        run.setTag(u"e", {c.attribute});
        run.engine->checkAttributeValues(1, run.number(CFG_TABLE_ATTRIBUTES, u"a"));
        EXPECT_EQ(run.tag(1).accepted, c.accepted) << u8(c.attribute);
        EXPECT_EQ(run.tag(1).valueMessage, c.message) << u8(c.attribute);
        EXPECT_EQ(u8(run.tag(1).hint.getString()), c.hint) << u8(c.attribute);
    }
}

TEST(AttributeValueTypes, LiteralsWithCaseAndQuoteRules)
{
    const std::string source = attributeWith("left right dq",
                                             "valuetype left\nend\nvaluetype right\n  exact-case\nend\n"
                                             "valuetype dq\n  quote double\nend\n");
    // Each type fails with a number of its own: "Right" breaks exact-case and gets 84, single
    // quotes around dq break its quote rule and get 82, and "middle" matches no literal and gets
    // 86. "LEFT" passes because left does not ask for exact case.
    expectValues(source, {
                             {u"a=LEFT", true, 86},
                             {u"a=Right", false, 84},
                             {u"a=right", true, 86},
                             {u"a='dq'", false, 82},
                             {u"a=\"dq\"", true, 86},
                             {u"a=middle", false, 86},
                         });
    // The exact-case option: another case gets 444 with the literal as hint.
    expectValues(source, {{u"a=LEFT", false, 444, "left"}},
                 [](ConfiguredRun &run) { run.setOption(ZELCFGVALIDATORFLAGS250, 0x2, true); });
    // Either of the bits 0x200 and 0x400 is enough alone to let through the single quotes that
    // gave 82 above, hence one call for each.
    expectValues(source, {{u"a='dq'", true, 86}},
                 [](ConfiguredRun &run) { run.setOption(ZELCFGVALIDATORFLAGS40, 0x200, true); });
    expectValues(source, {{u"a='dq'", true, 86}},
                 [](ConfiguredRun &run) { run.setOption(ZELCFGVALIDATORFLAGS40, 0x400, true); });
    // Quoted values required: any literal written bare is refused.
    expectValues(source, {{u"a=left", false, 302}, {u"a='left'", true, 86}},
                 [](ConfiguredRun &run) { run.setOption(ZELCFGVALIDATORFLAGS40, 0x20000, true); });
}

TEST(AttributeValueTypes, QuoteRules)
{
    // Each row gives the result for an unquoted, a single-quoted and a double-quoted value, where
    // -1 means the rule is kept and another number is the message. Rule 0 takes double quotes
    // only, rule 8 single quotes only, rule 2 no quotes, and rule 9 either kind but not a bare
    // value.
    const struct {
        int rule;
        int unquoted, single, dbl;
    } rules[] = {{0, 82, 82, -1}, {1, -1, 301, -1}, {2, -1, 83, 83}, {8, 300, -1, 300}, {9, 302, -1, -1}, {7, -1, -1, -1}};
    ConfiguredRun run(attributeWith("(string)"));
    run.setOption(ZELCFGVALIDATORFLAGS40, kQuoteOptions, false);
    // The three attributes become records 1, 2 and 3 in this order, which the calls in the loop
    // rely on.
    run.setTag(u"e", {u"a=x", u"a='x'", u"a=\"x\""});
    for (const auto &r : rules) {
        EXPECT_EQ(run.engine->checkQuoteRule(1, r.rule), r.unquoted) << r.rule;
        EXPECT_EQ(run.engine->checkQuoteRule(2, r.rule), r.single) << r.rule;
        EXPECT_EQ(run.engine->checkQuoteRule(3, r.rule), r.dbl) << r.rule;
    }
}

TEST(AttributeValueTypes, BuiltInCodesKeepTheirMessagesAndTheCandidatesInTableOrder)
{
    const std::string source = attributeWith("\"(pos integer)\" \"(six digit HEX)\" (percent)");
    // A near miss for one type gives the message only if no other type accepts: "50%" is no
    // integer but passes as a percentage. "0" fails all three types without a message of its own
    // and so falls back to 86.
    expectValues(source, {
                             {u"a=010", false, 133},
                             {u"a=3px", false, 459, "px"},
                             {u"a=FF0000", false, 319},
                             {u"a=12.5%", false, 132},
                             {u"a=50%", true, 86},
                             {u"a=0", false, 86},
                         });
    ConfiguredRun run(source);
    run.setTag(u"e", {u"a=zz"});
    run.engine->checkAttributeValues(1, run.number(CFG_TABLE_ATTRIBUTES, u"a"));
    const IntStoreW &candidates = run.tag(1).candidateTypes;
    // Stops the test on a wrong count, because the loop below would pass without comparing
    // anything if there were fewer than two candidates.
    ASSERT_EQ(candidates.getCount(), 3u);
    for (unsigned i = 1; i < candidates.getCount(); ++i)
        EXPECT_LT(run.cfgStore().GetPosition(CFG_TABLE_VALUE_TYPES, candidates[i - 1]),
                  run.cfgStore().GetPosition(CFG_TABLE_VALUE_TYPES, candidates[i]));
}

TEST(AttributeValueTypes, DescriptionsOfTheRunsOwnValueTypes)
{
    ConfiguredRun run(attributeWith("left \"(pos integer)\"", "valuetype left\nend\n"));
    const CfgStoreW &store = run.cfgStore();
    // A literal is described by its name in quotes, a built-in type by the words of its code.
    EXPECT_EQ(u8(attributeTypeDescription(store, run.number(CFG_TABLE_VALUE_TYPES, u"left"))->getString()),
              "\"left\"");
    EXPECT_EQ(u8(attributeTypeDescription(store, run.number(CFG_TABLE_VALUE_TYPES, u"(pos integer)"))->getString()),
              "a positive integer");
    EXPECT_EQ(u8(attributeTypeDescription(store, CfgStoreW::kNumbers - 1)->getString()),
              "[ERROR: please report to Bramwick]");
}

// What error 86 lists as expected: a URL stands for the strings, and the
// types that never reach a message are left out.
TEST(AttributeValueTypes, ExpectedValueListsArePrunedAndJoined)
{
    ConfiguredRun run(attributeWith("(string) \"(URI/URL)\" \"(ignore value)\" \"(no value)\" left",
                                    "valuetype left\nend\n"));
    auto n = [&](const char16_t *name) { return run.number(CFG_TABLE_VALUE_TYPES, name); };
    IntStoreW candidates;
    // "(string)" is added twice on purpose. Pruning drops both, as the URL stands for them, and
    // "(ignore value)" too, so six entries shrink to three and keep their order.
    for (const char16_t *name : {u"(string)", u"(URI/URL)", u"(string)", u"(ignore value)", u"(no value)", u"left"})
        candidates.addInt(n(name));
    run.engine->pruneExpectedValueTypes(candidates);
    StrStoreW text;
    run.engine->joinRecordNames(CFG_TABLE_VALUE_TYPES, candidates, text, 1, false);
    EXPECT_EQ(u8(text.getString()), "a URL, no value, or \"left\"");
    IntStoreW two;
    two.addInt(n(u"(URI/URL)"));
    two.addInt(n(u"left"));
    text.setString(u"");
    // With 0 and true the list shows the quoted type names joined by "and", where 1 and false
    // above gave the descriptions joined by "or".
    run.engine->joinRecordNames(CFG_TABLE_VALUE_TYPES, two, text, 0, true);
    EXPECT_EQ(u8(text.getString()), "\"(URI/URL)\" and \"left\"");
    // XML syntax has no attribute without a value.
    run.engine->docTypeFlagWord |= 0x20;
    // Works on the list already pruned to three. The flag now removes "(no value)" as well, which
    // leaves two.
    run.engine->pruneExpectedValueTypes(candidates);
    EXPECT_EQ(candidates.getCount(), 2u);
}

TEST(AttributeValueTypes, InactiveValueTypesAreNotTried)
{
    ConfiguredRun run(attributeWith("old up", "valuetype old\n  category off\nend\nvaluetype up\nend\n"));
    // The value is exactly the literal that is switched off, so it would be accepted if that type
    // were still tried. Only "up" is left as a candidate.
    run.setTag(u"e", {u"a=old"});
    run.engine->checkAttributeValues(1, run.number(CFG_TABLE_ATTRIBUTES, u"a"));
    EXPECT_FALSE(run.tag(1).accepted);
    EXPECT_EQ(run.tag(1).candidateTypes.getCount(), 1u);
}

TEST(AttributeValueTypes, MediaQueryListsWithoutCssChecksTakeAnyValue)
{
    const std::string source = attributeWith("\"(media query list)\"");
    // The direct table above expects testValueCode to refuse "screen" for this code, so the
    // acceptance comes from the engine's own path. An empty value is still refused.
    expectValues(source, {{u"a=screen", true, 86}, {u"a=\"\"", false, 86}});
}

TEST(AttributeValueTypes, TemplateVariablesOfTheIntegration)
{
    const std::string source = attributeWith("\"(pos integer)\"");
    // Sets the bit with |= so that the rest of the engine's state stays as the run set it up.
    const auto integration = [](ConfiguredRun &run) { run.engine->engineState |= ENGINE_INTEGRATION; };
    // Variables pass although the type wants a positive integer, but braces alone are not enough:
    // "{ImageRoot}" and "{}" stay refused. The last check repeats "{width}" without the state bit
    // and expects a refusal.
    expectValues(source, {{u"a={width}", true, 86}, {u"a=\u00ab#w_1\u00bb", true, 86}, {u"a={ImageRoot}", false, 86},
                          {u"a={}", false, 86}},
                 integration);
    expectValues(source, {{u"a={width}", false, 86}});
}

TEST(AttributeValueTypes, ACodeOfANewerConfigurationIsRefusedAndToldOncePerRunWithoutADialog)
{
    // The callback changes the compiled records before the run uses them. It has to take them by
    // reference, or the new code would be lost with the copy.
    ConfiguredRun run(attributeWith("later", "valuetype later\nend\n"), [](CompiledConfig &c) {
        for (CompiledRecord &r : c.tables[CFG_TABLE_VALUE_TYPES])
            if (r.name == u"later")
                r.type = VALUE_CODE_LAST + 1;
    });
    // The second round shows that the value is refused again while the error count stays at 1.
    for (int i = 0; i < 2; ++i) {
        run.setTag(u"e", {u"a=later"});
        run.engine->checkAttributeValues(1, run.number(CFG_TABLE_ATTRIBUTES, u"a"));
        EXPECT_FALSE(run.tag(1).accepted);
    }
    EXPECT_EQ(run.store().getErrorCount(), 1u);
    EXPECT_TRUE(run.hasText("ZEL Tagwarden: Need To Update Executable. The configuration file being used is for a "
                            "newer version of ZEL Tagwarden. It contains references to built-in attribute values that "
                            "do not exist in this version. Please upgrade to the latest version of ZEL Tagwarden."));
    EXPECT_EQ(run.dialogs.count(), 0u);
}

TEST(AttributeValueTypes, LightgrayNoteOncePerDocumentAndSystemColoursUpToThree)
{
    ConfiguredRun run(attributeWith("(string)"));
    const StrStoreExW where(u"x");
    for (int i = 0; i < 3; ++i) {
        // Reset in each round, so a result left from the round before cannot satisfy the check.
        int found = -1;
        run.engine->checkColorName(u"LightGray", &where, nullptr, &found, 1);
        EXPECT_EQ(found, 2);
    }
    EXPECT_EQ(run.store().getWarningCount(), 1u);
    int found = -1;
    run.engine->checkColorName(u"Navy", &where, nullptr, &found, 1);
    EXPECT_EQ(found, 1);
    // Five calls for a count of three: the notes stop after the third.
    for (int i = 0; i < 5; ++i)
        run.engine->checkColorName(u"ButtonFace", &where, nullptr, &found, 2 | 8);
    EXPECT_EQ(run.store().getMessageCount(), 3u);
}

}

TEST(MicrosyntaxChecks, ValueCodesUseThem)
{
    EXPECT_FALSE(testValueCode(VALUE_CODE_ID, u"two words", true, false, u"id").accepted);
    EXPECT_TRUE(testValueCode(VALUE_CODE_LANGUAGE_TAG, u"en-GB", true, false, u"lang").accepted);
    EXPECT_FALSE(testValueCode(VALUE_CODE_URL, u"http://exa mple.com/", true, false, u"href").accepted);
    // Catches a code added at the end of the range without a description, which would return the
    // fallback text.
    for (int code = VALUE_CODE_ID; code <= VALUE_CODE_LAST; ++code)
        EXPECT_EQ(valueCodeDescription(code, u"").find(u"ERROR"), std::u16string::npos) << code;
}

// The value codes tell the author the rule the value breaks.
TEST(UrlSyntax, ValueCodesExplainTheirRefusal)
{
    const ValueCodeVerdict verdict = testValueCode(VALUE_CODE_URL, u"http://exa mple.com/", true, false, u"href");
    EXPECT_FALSE(verdict.accepted);
    EXPECT_EQ(verdict.message, 0);
    // The reason travels in the hint as a full sentence, while the message number stays 0.
    EXPECT_EQ(verdict.hint, u"The host \"exa mple.com\" holds white space, which no host may hold.");
    EXPECT_FALSE(testValueCode(VALUE_CODE_URL, u"", true, false, u"src").accepted);
    // A character that may not stand is shown with its percent-encoding.
    EXPECT_NE(url_syntax::describe(url_syntax::checkUrl(u"/a|b")).find(u"\"%7C\""), std::u16string::npos);
    // U+0085 is one character but two bytes in UTF-8, C2 and 85, so two escapes are expected where
    // "|" needs one.
    EXPECT_NE(url_syntax::describe(url_syntax::checkUrl(u"/a\u0085b")).find(u"\"%C2%85\""), std::u16string::npos);
    EXPECT_TRUE(testValueCode(VALUE_CODE_URL_OR_EMPTY, u"", true, false, u"href").accepted);
    // Only the empty value is treated differently by this code; other text still has to be a valid
    // URL.
    EXPECT_FALSE(testValueCode(VALUE_CODE_URL_OR_EMPTY, u"a b", true, false, u"href").accepted);
    // A relative URL cannot be resolved against an opaque base, so "page.html" is refused here,
    // although "a.html" passes in the first table, where the base argument is left at its default.
    EXPECT_FALSE(
        testValueCode(VALUE_CODE_URL, u"page.html", true, false, u"href", url_syntax::BaseKind::Opaque).accepted);
}
