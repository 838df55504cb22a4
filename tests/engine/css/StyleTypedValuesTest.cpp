// Checks by property id and the shorthands on a real engine: every message
// each value gets, in order, with where it stands and its texts.
#include "StyleValueTestSupport.h"

#include "engine/api/zelvalidator.h"

using namespace cssvalues;

namespace {

enum Check { BY_ID, SHORTHAND };

// The messages string lists what is filed, in order. E390@16+3[5px|] is error 390 on the 3
// characters that begin 16 into the value, with 5px as its first text and no second one. V
// entries, for an invalid value, have no number.
struct ValueCase {
    const char16_t *property;
    const char16_t *value;
    Check check;
    int id;
    bool accepted;
    const char *messages;
};

struct TypedValueTest : ValueCheckTest {
    // The rows of one call share a single run, so their order matters: a note given for an earlier
    // row may be left out later. The first hebrew row gets N8 and the second nothing, so moving or
    // removing a row can change what others must expect.
    void runCases(const std::vector<ValueCase> &cases)
    {
        for (const ValueCase &c : cases) {
            StyleObject &d = declare(c.property, c.value);
            if (c.check == BY_ID)
                checker().checkValueById(&d, c.id, 0);
            else
                checker().checkShorthand(&d, c.id);
            const std::string what = csstest::narrow(c.property) + ": " + csstest::narrow(c.value);
            EXPECT_EQ(join(messages()), c.messages) << what;
            // Acceptance is checked apart from the messages, as neither follows from the other. In
            // the shorthand rows the flag is expected to stay off even for a faultless value such
            // as 1px solid red.
            EXPECT_EQ((d.flags & StyleObject::ACCEPTED) != 0, c.accepted) << what;
        }
    }
};

TEST_F(TypedValueTest, BoxSidesFontsShadowsAndCursors)
{
    // A value can be faulted and still be accepted: padding of -1px gets error 465 but keeps the
    // flag. Faults in a part come before those on the whole value: in Arial,,serif the second
    // comma, at index 6, is reported first, then the full 12 characters. For cursor, an image has
    // to be followed by a comma and a keyword; url(a.cur) pointer lacks the comma and is refused.
    runCases({
        {u"margin", u"1px 2px 3px 4px", BY_ID, 70, true, ""},
        {u"margin", u"1px 2px 3px 4px 5px", BY_ID, 70, false,
         "E390@16+3[5px|] E398@0+19[1px 2px 3px 4px 5px|margin]"},
        {u"margin", u"1px inherit", BY_ID, 70, false, "E388@4+7[|] E398@0+11[1px inherit|margin]"},
        {u"margin", u"inherit", BY_ID, 70, true, ""},
        {u"padding", u"-1px", BY_ID, 100, true, "E465@0+4[padding|-1px]"},
        {u"padding", u"auto", BY_ID, 100, false, "E399@0+4[auto|padding]"},
        {u"border-width", u"thin 2px", BY_ID, 31, true, ""},
        {u"border-color", u"red green blue", BY_ID, 23, true, ""},
        {u"border-style", u"solid wavy", BY_ID, 28, false, "E390@6+4[wavy|] V@0+10"},
        {u"font", u"12px/1.5 Arial", BY_ID, 45, true, ""},
        {u"font", u"bold Arial", BY_ID, 45, false,
         "E411@0+10[bold Arial|font] E412@0+10[bold Arial|font] E410@0+10[bold Arial|font]"},
        {u"font", u"bold bold 12px Arial", BY_ID, 45, false, "N16@5+4 E410@0+20[bold bold 12px Arial|font]"},
        {u"font", u"italic normal 12px serif", BY_ID, 45, true, ""},
        {u"font", u"12px/x serif", BY_ID, 45, false, "E440@5+7[x serif|] E410@0+12[12px/x serif|font]"},
        {u"font-family", u"Arial,,serif", BY_ID, 44, false,
         "E433@6+1[font-family|Arial,,serif] E409@0+12[Arial,,serif|font-family] N64@0+12"},
        {u"font-family", u"Georgia, \"Times New Roman\", serif", BY_ID, 44, true, ""},
        {u"text-shadow", u"1px red", BY_ID, 351, false,
         "E414@0+3[1px|text-shadow] E413@0+7[1px red|text-shadow]"},
        {u"text-shadow", u"red 1px 1px, blue 2px 2px", BY_ID, 351, true, ""},
        {u"text-shadow", u"1px 1px red blue", BY_ID, 351, false, "N16@12+4 E413@0+16[1px 1px red blue|text-shadow]"},
        {u"text-decoration", u"underline blink underline", BY_ID, 140, true, ""},
        {u"text-decoration", u"none underline", BY_ID, 140, false,
         "E390@5+9[underline|] E400@0+14[none underline|text-decoration]"},
        {u"list-style-type", u"hebrew", BY_ID, 61, true, "N8@0+6"},
        {u"list-style-type", u"hebrew", BY_ID, 61, true, ""},
        {u"list-style-type", u"wavy", BY_ID, 61, false, "E323@0+4[list-style-type|wavy]"},
        {u"cursor", u"url(a.cur)", BY_ID, 243, false,
         "N64@0+10 E442@0+10[url(a.cur)|cursor] E443@0+10[url(a.cur)|cursor]"},
        {u"cursor", u"url(b.cur) 3 4, url(c.cur), pointer", BY_ID, 243, true, "N64@0+10"},
        {u"cursor", u"url(a.cur) 3, auto", BY_ID, 243, true, "N16@0+10"},
        {u"cursor", u"url(a.cur) pointer", BY_ID, 243, false,
         "E442@0+18[url(a.cur) pointer|cursor] E443@0+18[url(a.cur) pointer|cursor]"},
    });
}

TEST_F(TypedValueTest, TheFontFamilyNamesATypefaceOnceAndEndsWithAGenericFamily)
{
    StyleObject &d = declare(u"font-family", u"Arial, Arial");
    checker().checkValueById(&d, 44, 0);
    ASSERT_FALSE(link.seen.empty());
    // The second Arial begins 7 characters into the value, after "Arial, ". It is a warning, so
    // the declaration is accepted all the same.
    EXPECT_EQ(shown(link.seen[0]), "W120@7+5[Arial|font-family]");
    EXPECT_TRUE(d.flags & StyleObject::ACCEPTED);
    const std::vector<std::u16string> warnings = notes(CSS_NOTE_WARNING);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find(u"should end with a generic family"), std::u16string::npos);

    // With the modern option on, a list that ends in system-ui must not bring the warning about a
    // generic family.
    setModern(true);
    StyleObject &modern = declare(u"font-family", u"Inter, system-ui");
    checker().checkValueById(&modern, 44, 0);
    for (const std::u16string &w : notes(CSS_NOTE_WARNING))
        EXPECT_EQ(w.find(u"should end with a generic family"), std::u16string::npos);
}

TEST_F(TypedValueTest, FontFaceFamiliesBecomeKnownTypefaces)
{
    StyleObject &d = declare(u"font-family", u"\"Brand Sans\", inherit");
    // Id 79 checks the family as a font face gives it, in contrast to 44 for an ordinary
    // declaration: the names are also entered in the interpreter's typeface list.
    checker().checkValueById(&d, 79, 0);
    EXPECT_TRUE(d.flags & StyleObject::ACCEPTED);
    FoldedNameSet &known = run.engine->interpreter->getTypefaceList();
    // The list is asked in lower case although the value says Brand Sans, so the lookup must not
    // depend on case. The word inherit is a keyword and must not be entered as a typeface.
    EXPECT_TRUE(known.contains(std::u16string_view(u"brand sans")));
    EXPECT_FALSE(known.contains(std::u16string_view(u"inherit")));
}

TEST_F(TypedValueTest, LayersAndTheirNotes)
{
    // A negative offset places a note on the property name. The name background-size has 15
    // characters and two more stand between it and the value, hence -17+15; border-radius gives
    // -15+13 in the same way. The second background-image row expects nothing, because its note
    // was used up by the first.
    runCases({
        {u"background-image", u"url(a.png), url(b.png)", BY_ID, 3, true, "N64@0+22"},
        {u"background-image", u"url(c.png), url(d.png)", BY_ID, 3, true, ""},
        {u"background-image", u"url(a.png),", BY_ID, 3, false, "V@0+11"},
        {u"background-repeat", u"space", BY_ID, 4, true, "N64@0+5"},
        {u"background-position", u"right 10px bottom 5px, left", BY_ID, 6, true, "N64@0+27 N64@0+27"},
        {u"background-size", u"cover, 50% auto", BY_ID, 602, true, "N64@-17+15"},
        {u"border-radius", u"10px 5px / 20px", BY_ID, 609, true, "N64@-15+13"},
        {u"border-radius", u"10px /", BY_ID, 609, false, "V@0+6"},
        {u"border-image", u"url(b.png) 30% fill / 2px / 1px round", BY_ID, 610, true, "N64@-14+12"},
        {u"border-image", u"url(b.png) 30 / 2px / x", BY_ID, 610, false,
         "N16@22+1 E387@22+1[x|border-image] E485@0+23[url(b.png) 30 / 2px / x|border-image]"},
        {u"column-rule", u"thin solid red solid", BY_ID, 611, false, "N16@15+5 V@0+20 N64@-13+11"},
    });
}

TEST_F(TypedValueTest, ShorthandsFindEachPartOnce)
{
    // A part given a second time gets N16 on the repeat and then V on the whole value, as in solid
    // solid with 6+5 and 0+11. In a background the size needs a position before the slash: center
    // / cover passes, while a bare / cover gets N16 on cover. The comma inside the quotes of
    // "a,b.png" does not start a new layer. Three boxes are one too many, so the third, at 35, is
    // treated as a repeat.
    runCases({
        {u"border", u"1px solid red", SHORTHAND, 20, false, ""},
        {u"border", u"1px red", SHORTHAND, 20, false, "N64@0+7"},
        {u"border", u"solid solid", SHORTHAND, 20, false, "N16@6+5 V@0+11"},
        {u"border", u"1px wavy", SHORTHAND, 20, false, "E387@4+4[wavy|border] V@0+8"},
        {u"border-top", u"inherit", SHORTHAND, 29, false, ""},
        {u"border-top", u"1px inherit", SHORTHAND, 29, false, "E388@4+7[|] V@0+11"},
        {u"list-style", u"none none", SHORTHAND, 60, false, ""},
        {u"list-style", u"disc circle", SHORTHAND, 60, false, "N16@5+6 E401@0+11[disc circle|list-style]"},
        {u"azimuth", u"left behind", SHORTHAND, 200, false, ""},
        {u"azimuth", u"30deg left", SHORTHAND, 200, false, "N16@6+4 E402@0+10[30deg left|azimuth]"},
        {u"outline", u"red auto", SHORTHAND, 293, false, "N64@4+4"},
        {u"outline", u"red 1px dashed", SHORTHAND, 293, false, ""},
        {u"background", u"red, url(a)", SHORTHAND, 1, false, "N16@3+1 N64@0+11"},
        {u"background", u"wobbly", SHORTHAND, 1, false, "E387@0+6[wobbly|background] V@0+6"},
        {u"background", u"url(a.png) center / cover no-repeat", SHORTHAND, 1, false, "N64@0+35"},
        {u"background", u"url(a.png) / cover", SHORTHAND, 1, false, "N16@13+5 N64@0+18"},
        {u"background", u"url(\"a,b.png\") / cover center", SHORTHAND, 1, false, "N16@17+5 N64@0+29"},
        {u"background", u"red url(a.png) red", SHORTHAND, 1, false, "N16@15+3 V@0+18"},
        // Two boxes: the origin, then the clip (its CSS3 note is used up above).
        {u"background", u"url(a.png) padding-box content-box", SHORTHAND, 1, false, ""},
        {u"background", u"url(a.png) padding-box content-box border-box", SHORTHAND, 1, false, "N16@35+10 V@0+45"},
    });
    // The two outline notes have separate symbols, so the one left behind by the rows above does
    // not keep the one for a lone auto from being filed.
    EXPECT_TRUE(symbols().findSymbol(u"css3outline5msg", nullptr, nullptr));
    StyleObject &alone = declare(u"outline", u"auto");
    checker().checkShorthand(&alone, 293);
    EXPECT_TRUE(symbols().findSymbol(u"css3outline4msg", nullptr, nullptr));
    EXPECT_EQ(notes(CSS_NOTE_MESSAGE).size(), 1u);
}

TEST_F(TypedValueTest, ServerSideCodeInAShorthandIsAPartAsGoodAsAny)
{
    // The option and a nonzero block count are both in place before the check. The placeholder
    // then takes the position of the color in the border value and must draw no message.
    run.setOption(ZELCFGVALIDATORFLAGS40, 0x4000, true);
    run.engine->collapsedBlocks = 1;
    runCases({{u"border", u"1px solid !PHP!", SHORTHAND, 20, false, ""}});
}

TEST_F(TypedValueTest, CurrentCssIsNeitherAnErrorNorAWarning)
{
    setModern(true);
    // No expected messages are listed, because each row must come out without faults. Values that
    // stand for others, such as var() or calc(), are tried alone and beside ordinary parts.
    const struct {
        const char16_t *property, *value;
        Check check;
        int id;
    } cases[] = {
        {u"background", u"url(a.png) center / cover no-repeat", SHORTHAND, 1},
        {u"background", u"linear-gradient(red, blue) no-repeat", SHORTHAND, 1},
        {u"margin", u"0 var(--gap)", BY_ID, 70},
        {u"margin", u"calc(100% - 2rem)", BY_ID, 70},
        {u"width", u"calc(100% - 2rem)", BY_ID, 230},
        {u"color", u"initial", BY_ID, 35},
        {u"margin", u"unset", BY_ID, 70},
        {u"font", u"revert", BY_ID, 45},
        {u"border", u"initial", SHORTHAND, 20},
        {u"border", u"1px solid var(--line)", SHORTHAND, 20},
        {u"font-family", u"var(--font)", BY_ID, 44},
    };
    for (const auto &c : cases) {
        StyleObject &d = declare(c.property, c.value);
        if (c.check == BY_ID)
            checker().checkValueById(&d, c.id, 0);
        else
            checker().checkShorthand(&d, c.id);
        // Checked inside the loop, so a failure names the property and value that caused it.
        EXPECT_EQ(join(faults()), "") << csstest::narrow(c.property) << ": " << csstest::narrow(c.value);
    }
    // The run may still have kept something, but then as a plain message and not as an error or
    // warning.
    for (const Filed &f : run.kept())
        EXPECT_EQ(f.type, MSGTYPE_MESSAGE) << f.text;
}

TEST_F(TypedValueTest, TheMessagesReachTheResultWithTheirTexts)
{
    StyleObject &d = declare(u"margin", u"1px 2px 3px 4px 5px");
    checker().checkValueById(&d, 70, 0);
    // This value also draws error 390 on the fifth length, so the message about the whole value is
    // picked out by its id.
    const Filed margin = run.keptWithId(398);
    EXPECT_EQ(margin.text, "Invalid margin \"1px 2px 3px 4px 5px\": give one to four lengths, percentages or \"auto\".");
    EXPECT_EQ(margin.line, 1);
    // The name margin and the two characters after it fill columns 1 to 8, so the value begins in
    // column 9. The same holds for border further down, which is equally long.
    EXPECT_EQ(margin.column, 9);
    StyleObject &border = declare(u"border", u"solid solid");
    checker().checkShorthand(&border, 20);
    // The value gets a note on the repeated part as well as the invalid value error, and both have
    // to reach the result.
    EXPECT_TRUE(run.hasText("\"solid\" gives a part of this value a second time; each part may be given once."));
    const Filed invalid = run.keptWithId(2009123000);
    EXPECT_EQ(invalid.type, MSGTYPE_ERROR);
    EXPECT_EQ(invalid.column, 9);
    // Only the presence of the property name is required, so the rest of the wording may change.
    EXPECT_NE(invalid.text.find("border"), std::string::npos) << invalid.text;
}

} // namespace

namespace {

TEST_F(TypedValueTest, LongValuesAreReadOnce)
{
    std::u16string families, images;
    // Builds lists of 50000 entries. The family names are all different, f0 to f49999, so none of
    // them is a repeat, while the image layers are identical.
    for (int i = 0; i < 50000; ++i) {
        families += u"f" + csstest::str(StrStoreW(std::to_string(i).c_str())) + u", ";
        images += u"url(a.png), ";
    }
    // The list closes with a generic family, as a proper font-family value should. The test sets
    // no time limit, so a checker that goes back over the list for each name would show up as a
    // very long run and not as a failed check.
    StyleObject &fonts = declare(u"font-family", families + u"serif");
    checker().checkValueById(&fonts, 44, 0);
    EXPECT_TRUE(fonts.flags & StyleObject::ACCEPTED);
    // The closing none follows the last comma, since a list that ends with a comma is refused, as
    // the url(a.png), row shows.
    StyleObject &layers = declare(u"background-image", images + u"none");
    checker().checkValueById(&layers, 3, 0);
    EXPECT_TRUE(layers.flags & StyleObject::ACCEPTED);
}

} // namespace
