// The table of ordinary CSS properties: each name the declaration check
// recognises (outside "@font-face" and "@page", without a vendor prefix)
// with the value check it gets and what follows that check. A name no row
// holds is not recognised.
#include "engine/css/StyleCheckerEngine.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/css/StyleKeywordLists.h"
#include "engine/css/StyleText.h"

#include "platform/TextCase.h"
#include "platform/U16.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace styletext;

namespace {

using Routine = StyleCheckerW::StyleValueCheck;

// Selects the checker that checkTableProperty calls for a row. A row has one kind, and that kind
// decides how the id, word, keywords and routine fields are read, so changing a row's kind means
// changing those fields with it.
enum class Check : uint8_t {
    None,      // recognised, value not checked
    Typed,     // checkValueById with the row's id
    Shorthand, // checkShorthand with the row's id
    Core,      // the value core with the row's keywords and word
    Callback,  // checkValueByCallback with the row's routine, number and flags
};

// What follows the row's check.
enum : uint16_t {
    // These bits are tested one by one after the check, so a row may combine them. The
    // text-align-last row carries AFTER_CSS3_NOTE and AFTER_TEXT_ALIGN_LAST and can produce both
    // notes.
    AFTER_CSS3_NOTE = 0x1,
    // Leads to a note when the whole value is "left" or "right".
    AFTER_CAPTION_SIDE = 0x2,
    // Relies on flags that the value core leaves on the declaration, so it belongs on a row whose
    // kind is Core.
    AFTER_TEXT_ALIGN = 0x4,
    AFTER_TEXT_ALIGN_LAST = 0x8,
    // Shared by the display and clear rows. checkDisplayClearValues looks at the property name
    // again to tell them apart.
    AFTER_DISPLAY_CLEAR = 0x10,
    AFTER_TAB_STOPS = 0x20,
    // Before the check: the phonemes usage counter.
    BEFORE_PHONEMES = 0x40,
    // Current CSS's intrinsic sizes are accepted as they stand.
    INTRINSIC_SIZES = 0x80,
    // Current CSS Color: an opacity may be a percentage.
    ALPHA_PERCENT = 0x100,
};

// Flags of checkValueByCallback.
enum : unsigned {
    // These flags travel in the row's word field and are handed to checkValueByCallback unchanged.
    // Nothing in the table code tests them, so a new flag takes effect through that method alone.
    CB_CSS3_VALUE_NOTES = 0x20,
    CB_TOKEN_MODE_9 = 0x40,
    CB_INVALID_VALUE = 0x80,
    CB_NO_CSS3_NOTE = 0x100,
};

// Stands in the id field of callback rows that have no message number of their own. It is
// negative, so it can't be mistaken for one of the numbers in the table.
constexpr int kUnnumbered = -1;

// Declaration flags the value core sets for a quoted string value.
constexpr uint32_t kQuotedValue = 0x40;
// Tested together with kQuotedValue. A quoted text-align value without this bit gets an error,
// while one with it gets just the CSS 2.1 message.
constexpr uint32_t kOneCharacterString = 0x200;

// One property of the table. The fields are shared between the kinds of check, so the helper
// functions below fill them in and set the unused ones to zero or null. The order of the fields
// matters, because the helpers initialise them by position.
struct PropertyRow {
    // May be written in either case, since findRow folds the names before it compares them.
    const char16_t *name;
    Check check;
    // The typed or shorthand id, or the callback's message number.
    int id;
    // Null when the row gives the core no keywords, as for padding-top, whose value is described
    // by the word alone.
    const char16_t *const *keywords;
    // The core's combined word, or the callback's flags.
    uint32_t word;
    // A pointer to a member of StyleCheckerW. It is null in rows of the other kinds, so it may be
    // used just in the Callback branch.
    Routine routine;
    // A set of the AFTER_, BEFORE_ and acceptance bits above. They apply to a row of whatever
    // kind.
    uint16_t after;
};

// Added by core() to the word of every Core row, so the rows don't repeat it.
constexpr uint32_t kReport = SVO_REPORT;
// Given to sizes and paddings, such as width and padding-left. The margin rows leave it out,
// because CSS allows negative margins.
constexpr uint32_t kNegative = SVO_REPORTED_NEGATIVE;
// The value kinds shared by the box properties: a length, a percentage or "inherit". Keywords such
// as "auto" are not part of it and come from the row's list.
constexpr uint32_t kBox = SVW_LENGTH | SVW_PERCENT | SVW_INHERIT;

// Makes a row whose property is recognised but whose value goes to no checker. The after bits
// still work: tab-stops uses this form and gets its note.
constexpr PropertyRow none(const char16_t *name, uint16_t after = 0)
{
    return {name, Check::None, 0, nullptr, 0, {}, after};
}
// Makes a row that is checked by id. The id names a kind of value and not a property, so two rows
// may share it: background-color and layer-background-color both use 2.
constexpr PropertyRow typed(const char16_t *name, int id)
{
    return {name, Check::Typed, id, nullptr, 0, {}, 0};
}
// Like typed(), but the id goes to checkShorthand. The ids of the two forms must not be swapped,
// since the kind alone decides which method receives them.
constexpr PropertyRow shorthand(const char16_t *name, int id)
{
    return {name, Check::Shorthand, id, nullptr, 0, {}, 0};
}
// Makes a row for the value core. For width the word becomes SVW_LENGTH, SVW_PERCENT, SVW_INHERIT,
// SVO_REPORTED_NEGATIVE and SVO_REPORT joined together, with autoKeyword as the list. A kinds
// value of 0, as for direction, leaves the keywords as the sole description of the value.
constexpr PropertyRow core(const char16_t *name, const char16_t *const *keywords, uint32_t kinds, uint16_t after = 0)
{
    return {name, Check::Core, 0, keywords, kinds | kReport, {}, after};
}
// Makes a row checked by a member function. The message number goes into id and the flags into
// word, which is why the word of such a row must not be read as value kinds.
constexpr PropertyRow callback(const char16_t *name, Routine routine, int number, unsigned flags = 0,
                               uint16_t after = 0)
{
    return {name, Check::Callback, number, nullptr, flags, routine, after};
}
// Makes a callback row without a number that carries CB_INVALID_VALUE. Further flags are added to
// it: box-shadow passes CB_NO_CSS3_NOTE, so its word is 0x80 | 0x100 = 0x180.
constexpr PropertyRow invalidValue(const char16_t *name, Routine routine, unsigned flags = 0)
{
    return {name, Check::Callback, kUnnumbered, nullptr, CB_INVALID_VALUE | flags, routine, 0};
}

// The order of the rows is free, because findRow sorts its own index. A name should stand here
// once: of two equal names the lookup finds the earlier row and the later one has no effect.
// Adding a row also makes isTableProperty accept the name.
const PropertyRow kRows[] = {
    callback(u"appearance", &StyleCheckerW::checkAppearance, 496),
    shorthand(u"azimuth", 200),
    shorthand(u"background", 1),
    typed(u"background-attachment", 5),
    typed(u"background-clip", 600),
    typed(u"background-color", 2),
    typed(u"background-image", 3),
    typed(u"background-origin", 601),
    typed(u"background-position", 6),
    core(u"background-position-x", horizontalPositionKeywords, SVW_LENGTH | SVW_PERCENT),
    core(u"background-position-y", verticalPositionKeywords, SVW_LENGTH | SVW_PERCENT),
    typed(u"background-repeat", 4),
    typed(u"background-size", 602),
    none(u"behavior"),
    shorthand(u"border", 20),
    shorthand(u"border-bottom", 21),
    core(u"border-bottom-color", colorKeywords, SVW_COLOUR | SVW_INHERIT),
    typed(u"border-bottom-left-radius", 607),
    typed(u"border-bottom-right-radius", 606),
    typed(u"border-bottom-style", 221),
    typed(u"border-bottom-width", 22),
    core(u"border-collapse", borderCollapseKeywords, 0),
    typed(u"border-color", 23),
    shorthand(u"border-left", 24),
    core(u"border-left-color", colorKeywords, SVW_COLOUR | SVW_INHERIT),
    typed(u"border-left-style", 222),
    typed(u"border-left-width", 25),
    typed(u"border-image", 610),
    invalidValue(u"border-image-outset", &StyleCheckerW::checkBorderImageOutset),
    invalidValue(u"border-image-repeat", &StyleCheckerW::checkBorderImageRepeat),
    invalidValue(u"border-image-slice", &StyleCheckerW::checkBorderImageSlice),
    core(u"border-image-source", noneKeyword, SVW_URL | SVW_INHERIT, AFTER_CSS3_NOTE),
    invalidValue(u"border-image-width", &StyleCheckerW::checkBorderImageWidth),
    typed(u"border-radius", 609),
    shorthand(u"border-right", 26),
    core(u"border-right-color", colorKeywords, SVW_COLOUR | SVW_INHERIT),
    typed(u"border-right-style", 223),
    typed(u"border-right-width", 27),
    typed(u"border-spacing", 220),
    typed(u"border-style", 28),
    shorthand(u"border-top", 29),
    core(u"border-top-color", colorKeywords, SVW_COLOUR | SVW_INHERIT),
    typed(u"border-top-left-radius", 608),
    typed(u"border-top-right-radius", 605),
    typed(u"border-top-style", 224),
    typed(u"border-top-width", 30),
    typed(u"border-width", 31),
    typed(u"bottom", 230),
    invalidValue(u"box-decoration-break", &StyleCheckerW::checkBoxDecorationBreak),
    invalidValue(u"box-shadow", &StyleCheckerW::noteBoxShadow, CB_NO_CSS3_NOTE),
    callback(u"box-sizing", &StyleCheckerW::checkBoxSizing, 498),
    invalidValue(u"break-before", &StyleCheckerW::checkBreakBefore),
    invalidValue(u"break-after", &StyleCheckerW::checkBreakAfter),
    invalidValue(u"break-inside", &StyleCheckerW::checkBreakInside),
    core(u"caption-side", captionSideKeywords, 0, AFTER_CAPTION_SIDE),
    core(u"clear", clearKeywords, SVW_INHERIT, AFTER_DISPLAY_CLEAR),
    none(u"clip"),
    typed(u"color", 35),
    invalidValue(u"columns", &StyleCheckerW::checkColumns),
    invalidValue(u"column-count", &StyleCheckerW::checkColumnCount),
    invalidValue(u"column-fill", &StyleCheckerW::checkColumnFill),
    invalidValue(u"column-gap", &StyleCheckerW::checkColumnGap),
    typed(u"column-rule", 611),
    invalidValue(u"column-rule-color", &StyleCheckerW::checkColumnRuleColor),
    invalidValue(u"column-rule-style", &StyleCheckerW::checkColumnRuleStyle),
    invalidValue(u"column-rule-width", &StyleCheckerW::checkColumnRuleWidth),
    invalidValue(u"column-span", &StyleCheckerW::checkColumnSpan),
    invalidValue(u"column-width", &StyleCheckerW::checkColumnWidth),
    none(u"content"),
    none(u"counter"),
    none(u"counter-increment"),
    none(u"counter-reset"),
    callback(u"cue", &StyleCheckerW::checkCue, kUnnumbered, CB_CSS3_VALUE_NOTES),
    callback(u"cue-after", &StyleCheckerW::checkCueSide, kUnnumbered, CB_CSS3_VALUE_NOTES),
    callback(u"cue-before", &StyleCheckerW::checkCueSide, kUnnumbered, CB_CSS3_VALUE_NOTES),
    typed(u"cursor", 243),
    core(u"direction", directionKeywords, 0),
    callback(u"display", &StyleCheckerW::checkDisplay, kUnnumbered, CB_CSS3_VALUE_NOTES | CB_TOKEN_MODE_9,
             AFTER_DISPLAY_CLEAR),
    core(u"elevation", elevationKeywords, SVW_ANGLE),
    core(u"empty-cells", emptyCellsKeywords, 0),
    none(u"filter"),
    callback(u"float", &StyleCheckerW::checkFloat, kUnnumbered, CB_CSS3_VALUE_NOTES),
    typed(u"font", 45),
    typed(u"font-family", 44),
    typed(u"font-size", 43),
    typed(u"font-size-adjust", 250),
    typed(u"font-stretch", 251),
    typed(u"font-style", 40),
    typed(u"font-variant", 41),
    typed(u"font-weight", 42),
    callback(u"hanging-punctuation", &StyleCheckerW::checkHangingPunctuation, kUnnumbered),
    core(u"height", autoKeyword, kBox | kNegative, INTRINSIC_SIZES),
    callback(u"icon", &StyleCheckerW::checkIcon, 497),
    core(u"ime-mode", imeModeKeywords, 0),
    typed(u"layer-background-color", 2),
    typed(u"layer-background-image", 3),
    core(u"layout-flow", layoutFlowKeywords, 0),
    none(u"layout-grid"),
    typed(u"layout-grid-char", 471),
    typed(u"layout-grid-char-spacing", 472),
    typed(u"layout-grid-line", 473),
    typed(u"layout-grid-mode", 474),
    typed(u"layout-grid-type", 475),
    typed(u"left", 270),
    callback(u"letter-spacing", &StyleCheckerW::checkLetterSpacing, 522, CB_CSS3_VALUE_NOTES),
    core(u"line-break", lineBreakKeywords, 0),
    typed(u"line-height", 64),
    shorthand(u"list-style", 60),
    typed(u"list-style-image", 63),
    typed(u"list-style-position", 62),
    typed(u"list-style-type", 61),
    typed(u"margin", 70),
    core(u"margin-bottom", autoKeyword, kBox),
    core(u"margin-left", autoKeyword, kBox),
    core(u"margin-right", autoKeyword, kBox),
    core(u"margin-top", autoKeyword, kBox),
    callback(u"mark", &StyleCheckerW::checkMark, kUnnumbered),
    callback(u"mark-after", &StyleCheckerW::checkMarkSide, kUnnumbered),
    callback(u"mark-before", &StyleCheckerW::checkMarkSide, kUnnumbered),
    core(u"marker-offset", autoInheritKeywords, SVW_LENGTH),
    typed(u"marks", 275),
    callback(u"marquee-direction", &StyleCheckerW::checkMarqueeDirection, 490),
    callback(u"marquee-play-count", &StyleCheckerW::checkMarqueePlayCount, 488),
    callback(u"marquee-speed", &StyleCheckerW::checkMarqueeSpeed, 491),
    callback(u"marquee-style", &StyleCheckerW::checkMarqueeStyle, kUnnumbered),
    core(u"max-height", noneKeyword, kBox | kNegative, INTRINSIC_SIZES),
    core(u"max-width", noneKeyword, kBox | kNegative, INTRINSIC_SIZES),
    core(u"min-height", nullptr, kBox | kNegative, INTRINSIC_SIZES),
    core(u"min-width", nullptr, kBox | kNegative, INTRINSIC_SIZES),
    callback(u"nav-index", &StyleCheckerW::checkNavIndex, 503),
    callback(u"nav-down", &StyleCheckerW::checkNavTarget, 502),
    callback(u"nav-left", &StyleCheckerW::checkNavTarget, 502),
    callback(u"nav-right", &StyleCheckerW::checkNavTarget, 502),
    callback(u"nav-up", &StyleCheckerW::checkNavTarget, 502),
    core(u"opacity", inheritKeyword, SVW_NUMBER | SVO_REPORTED_UNIT_RANGE, ALPHA_PERCENT),
    core(u"orphans", inheritKeyword, SVW_NUMBER),
    shorthand(u"outline", 293),
    typed(u"outline-color", 292),
    callback(u"outline-offset", &StyleCheckerW::checkOutlineOffset, 499),
    callback(u"outline-style", &StyleCheckerW::checkOutlineStyle, 500, CB_CSS3_VALUE_NOTES),
    typed(u"outline-width", 291),
    callback(u"overflow", &StyleCheckerW::checkOverflow, kUnnumbered, CB_CSS3_VALUE_NOTES),
    callback(u"overflow-style", &StyleCheckerW::checkOverflowStyle, kUnnumbered),
    callback(u"overflow-x", &StyleCheckerW::checkOverflowAxis, kUnnumbered),
    callback(u"overflow-y", &StyleCheckerW::checkOverflowAxis, kUnnumbered),
    typed(u"padding", 100),
    core(u"padding-bottom", nullptr, kBox | kNegative),
    core(u"padding-left", nullptr, kBox | kNegative),
    core(u"padding-right", nullptr, kBox | kNegative),
    core(u"padding-top", nullptr, kBox | kNegative),
    none(u"page"),
    typed(u"page-break-after", 300),
    typed(u"page-break-before", 301),
    core(u"page-break-inside", pageBreakInsideKeywords, 0),
    callback(u"pause", &StyleCheckerW::checkPause, kUnnumbered, CB_CSS3_VALUE_NOTES),
    callback(u"pause-after", &StyleCheckerW::checkPauseSide, kUnnumbered, CB_CSS3_VALUE_NOTES),
    callback(u"pause-before", &StyleCheckerW::checkPauseSide, kUnnumbered, CB_CSS3_VALUE_NOTES),
    callback(u"phonemes", &StyleCheckerW::acceptPhonemes, kUnnumbered, CB_TOKEN_MODE_9, BEFORE_PHONEMES),
    core(u"pitch", pitchKeywords, SVW_FREQUENCY),
    core(u"pitch-range", inheritKeyword, SVW_NUMBER),
    none(u"play-during"),
    callback(u"position", &StyleCheckerW::checkPosition, kUnnumbered, CB_CSS3_VALUE_NOTES),
    callback(u"punctuation-trim", &StyleCheckerW::checkPunctuationTrim, kUnnumbered),
    none(u"quotes"),
    callback(u"resize", &StyleCheckerW::checkResize, 501),
    callback(u"rest", &StyleCheckerW::checkRest, kUnnumbered),
    callback(u"rest-after", &StyleCheckerW::checkRestSide, kUnnumbered),
    callback(u"rest-before", &StyleCheckerW::checkRestSide, kUnnumbered),
    core(u"richness", inheritKeyword, SVW_NUMBER),
    typed(u"right", 320),
    callback(u"rotation", &StyleCheckerW::checkRotation, kUnnumbered),
    callback(u"rotation-point", &StyleCheckerW::checkRotationPoint, kUnnumbered),
    callback(u"ruby-align", &StyleCheckerW::checkRubyAlign, 492),
    callback(u"ruby-overhang", &StyleCheckerW::checkRubyOverhang, 493),
    callback(u"ruby-position", &StyleCheckerW::checkRubyPosition, 494),
    callback(u"ruby-span", &StyleCheckerW::checkRubySpan, 495),
    core(u"scrollbar-3dlight-color", nullptr, SVW_COLOUR),
    core(u"scrollbar-arrow-color", nullptr, SVW_COLOUR),
    core(u"scrollbar-base-color", nullptr, SVW_COLOUR),
    core(u"scrollbar-darkshadow-color", nullptr, SVW_COLOUR),
    core(u"scrollbar-face-color", nullptr, SVW_COLOUR),
    core(u"scrollbar-highlight-color", nullptr, SVW_COLOUR),
    core(u"scrollbar-shadow-color", nullptr, SVW_COLOUR),
    core(u"scrollbar-track-color", nullptr, SVW_COLOUR),
    typed(u"size", 330),
    callback(u"speak", &StyleCheckerW::checkSpeak, kUnnumbered, CB_CSS3_VALUE_NOTES),
    core(u"speak-header", speakHeaderKeywords, 0),
    core(u"speak-numeral", speakNumeralKeywords, 0),
    core(u"speak-punctuation", speakPunctuationKeywords, 0),
    core(u"speech-rate", speechRateKeywords, SVW_NUMBER),
    core(u"stress", inheritKeyword, SVW_NUMBER),
    none(u"tab-stops", AFTER_TAB_STOPS),
    core(u"table-layout", tableLayoutKeywords, 0),
    core(u"text-align", textAlignKeywords, SVW_STRING, AFTER_TEXT_ALIGN),
    core(u"text-align-last", textAlignLastKeywords, SVW_INHERIT, AFTER_CSS3_NOTE | AFTER_TEXT_ALIGN_LAST),
    core(u"text-autospace", textAutospaceKeywords, 0),
    typed(u"text-decoration", 140),
    callback(u"text-emphasis", &StyleCheckerW::checkTextEmphasis, kUnnumbered),
    callback(u"text-indent", &StyleCheckerW::checkTextIndent, kUnnumbered, CB_CSS3_VALUE_NOTES),
    core(u"text-justify", textJustifyKeywords, SVW_INHERIT, AFTER_CSS3_NOTE),
    core(u"text-kashida-space", inheritKeyword, SVW_PERCENT),
    callback(u"text-outline", &StyleCheckerW::checkTextOutline, kUnnumbered),
    core(u"text-overflow", textOverflowKeywords, 0),
    typed(u"text-shadow", 351),
    core(u"text-transform", textTransformKeywords, 0),
    core(u"text-underline-position", textUnderlinePositionKeywords, 0),
    core(u"text-wrap", textWrapKeywords, SVW_INHERIT, AFTER_CSS3_NOTE),
    typed(u"top", 350),
    core(u"unicode-bidi", unicodeBidiKeywords, 0),
    core(u"vertical-align", verticalAlignKeywords, SVW_LENGTH | SVW_PERCENT),
    core(u"visibility", visibilityKeywords, SVW_INHERIT),
    callback(u"voice-balance", &StyleCheckerW::checkVoiceBalance, kUnnumbered),
    callback(u"voice-duration", &StyleCheckerW::checkVoiceDuration, kUnnumbered),
    callback(u"voice-family", &StyleCheckerW::acceptVoiceFamily, kUnnumbered, CB_CSS3_VALUE_NOTES),
    callback(u"voice-pitch", &StyleCheckerW::checkVoicePitch, kUnnumbered),
    callback(u"voice-pitch-range", &StyleCheckerW::checkVoicePitchRange, kUnnumbered),
    callback(u"voice-rate", &StyleCheckerW::checkVoiceRate, kUnnumbered),
    callback(u"voice-stress", &StyleCheckerW::checkVoiceStress, kUnnumbered),
    callback(u"voice-volume", &StyleCheckerW::checkVoiceVolume, kUnnumbered),
    core(u"volume", volumeKeywords, SVW_PERCENT | SVW_NUMBER),
    core(u"white-space", whiteSpaceKeywords, SVW_INHERIT),
    core(u"widows", inheritKeyword, SVW_NUMBER),
    core(u"width", autoKeyword, kBox | kNegative, INTRINSIC_SIZES),
    core(u"word-break", wordBreakKeywords, SVW_INHERIT, AFTER_CSS3_NOTE),
    callback(u"word-spacing", &StyleCheckerW::checkWordSpacing, 521, CB_CSS3_VALUE_NOTES),
    core(u"word-wrap", wordWrapKeywords, SVW_INHERIT, AFTER_CSS3_NOTE),
    core(u"writing-mode", writingModeKeywords, 0),
    core(u"z-index", zIndexKeywords, SVW_NUMBER),
    core(u"zoom", normalKeyword, SVW_PERCENT | SVW_NUMBER),
};

// The rows by folded name, made once.
const PropertyRow *findRow(const char16_t *name)
{
    // Built on the first call and kept until the program ends. The language makes the
    // initialisation of a local static run once even when several threads arrive together, and the
    // index is const afterwards, so the lookups need no lock.
    static const std::vector<std::pair<std::u16string, const PropertyRow *>> index = [] {
        std::vector<std::pair<std::u16string, const PropertyRow *>> rows;
        // The loop variable has to be a reference. The index stores its address, and the address
        // of a copy would be dead after the loop.
        for (const PropertyRow &row : kRows)
            rows.emplace_back(lowerCopyW(row.name), &row);
        // Pairs are ordered by name and then by pointer. For equal names the row that stands
        // earlier in kRows therefore comes first, and lower_bound stops at it.
        std::sort(rows.begin(), rows.end());
        return rows;
    }();
    // The key is folded with the same function as the stored names. Both sides have to agree on
    // this, or the binary search would look in the wrong place.
    const std::u16string key = lowerCopyW(name);
    auto found = std::lower_bound(index.begin(), index.end(), key,
                                  [](const auto &row, const std::u16string &k) { return row.first < k; });
    // lower_bound gives the first name that is not less than the key, which may be another
    // property, so the name is compared once more. An empty key lands on the first row, differs
    // from its name and gives null.
    return found != index.end() && found->first == key ? found->second : nullptr;
}

// Compares the complete value without regard to case. A value with no string counts as empty and
// so matches none of the words used here. A value with more text, such as "left top", does not
// match "left".
bool wholeValueIs(const StyleObject &declaration, const char16_t *word)
{
    return compareIgnoreCaseW(declaration.value.getString() ? declaration.value.getString() : u"", word) == 0;
}

// Keywords that current CSS added to rows of the table.
struct ModernKeywords {
    // Has to equal the name of a row apart from case, since isModernKeyword compares it with
    // row.name.
    const char16_t *property;
    // A list that ends with a null pointer.
    const char16_t *const *words;
};

// The closing null pointer is the one thing that stops wholeValueIn, so each of these lists must
// keep it when words are added. The words are additions: the older keywords of a property stay
// with the row's own check.
const char16_t *const kModernUnicodeBidi[] = {u"isolate", u"isolate-override", u"plaintext", nullptr};
const char16_t *const kModernWhiteSpace[] = {u"break-spaces", nullptr};
const char16_t *const kModernTextAlign[] = {u"match-parent", nullptr};
const char16_t *const kModernTextTransform[] = {u"full-width", u"full-size-kana", nullptr};
const char16_t *const kModernWordBreak[] = {u"break-word", u"auto-phrase", nullptr};
const char16_t *const kModernClear[] = {u"inline-start", u"inline-end", nullptr};
const char16_t *const kModernLineBreak[] = {u"auto", u"loose", u"anywhere", nullptr};
const char16_t *const kModernTextJustify[] = {u"none", u"inter-character", nullptr};
const char16_t *const kModernWritingMode[] = {u"horizontal-tb", u"vertical-rl", u"vertical-lr", u"sideways-rl",
                                              u"sideways-lr", nullptr};
const char16_t *const kModernUnderlinePosition[] = {u"under", u"left", u"right", u"from-font", nullptr};
const char16_t *const kModernListStyleType[] = {u"disclosure-open", u"disclosure-closed", nullptr};
// These words skip the row's value check but not what follows it, so "text-wrap: balance" still
// leads to the CSS3 property note.
const char16_t *const kModernTextWrap[] = {u"wrap", u"nowrap", u"balance", u"pretty", u"stable", nullptr};

// One entry for each property. isModernKeyword stops at the first entry with the right name, so
// more words belong in the existing list and not in a second entry. The kind of row doesn't
// matter: list-style-type is a Typed row and the others are Core rows.
const ModernKeywords kModernKeywords[] = {
    {u"unicode-bidi", kModernUnicodeBidi},     {u"white-space", kModernWhiteSpace},
    {u"text-align", kModernTextAlign},         {u"text-transform", kModernTextTransform},
    {u"word-break", kModernWordBreak},         {u"clear", kModernClear},
    {u"line-break", kModernLineBreak},         {u"text-justify", kModernTextJustify},
    {u"writing-mode", kModernWritingMode},     {u"text-underline-position", kModernUnderlinePosition},
    {u"text-wrap", kModernTextWrap},           {u"list-style-type", kModernListStyleType},
};

// Walks the list up to its null pointer. An empty list gives false.
bool wholeValueIn(const StyleObject &declaration, const char16_t *const *words)
{
    for (; *words; ++words)
        if (wholeValueIs(declaration, *words))
            return true;
    return false;
}

// A keyword that current CSS added to the row's values.
bool isModernKeyword(const StyleObject &declaration, const PropertyRow &row)
{
    // The search ends at the entry for the row's property, whether or not the value is in its
    // list. Properties without an entry fall through to false.
    for (const ModernKeywords &modern : kModernKeywords)
        if (compareIgnoreCaseW(modern.property, row.name) == 0)
            return wholeValueIn(declaration, modern.words);
    return false;
}

// A percentage from 0% to 100%, the whole value.
bool isAlphaPercentage(const StyleObject &declaration)
{
    // A missing value is treated as empty text. With the limits 0 and 100, "50%" is accepted here,
    // while "150%" is left to the row's normal check.
    const char16_t *t = declaration.value.getString() ? declaration.value.getString() : u"";
    return isPlainNumber(t, declaration.value.getStringLength(), true, 0, 100);
}

// Compares whole values, so the function form "fit-content(20em)" is not accepted here and goes on
// to the row's check.
bool isIntrinsicSize(const StyleObject &declaration)
{
    static const char16_t *const kSizes[] = {u"min-content", u"max-content", u"fit-content", nullptr};
    return wholeValueIn(declaration, kSizes);
}

} // namespace

// Tells whether checkTableProperty would recognise the name, without checking or noting anything.
// The two methods must keep the same conditions, including the "mso-" prefix, which has no row in
// the table. The name is passed on as it is, so the caller has to supply a string.
bool StyleCheckerW::isTableProperty(const char16_t *name)
{
    return findRow(name) || compareIgnoreCaseNW(name, u"mso-", 4) == 0;
}

// Finds the row, runs its check unless current CSS accepts the value first, and then adds the
// notes that the row's bits ask for. The result tells whether the property is recognised, not
// whether its value is good: a wrong value still gives true.
bool StyleCheckerW::checkTableProperty(StyleObject &declaration)
{
    // A missing name becomes an empty one, which has no row and no "mso-" prefix, so the method
    // returns false for it.
    const char16_t *name = declaration.property.getString() ? declaration.property.getString() : u"";
    const PropertyRow *row = findRow(name);
    if (!row) {
        if (compareIgnoreCaseNW(name, u"mso-", 4) != 0)
            return false;
        // Names with the "mso-" prefix are recognised as a group. Their values are not checked,
        // and the note points at the name.
        const SpecificLocationW where = whole(declaration.property);
        noteOnce(u"msofficemsoproprietarymsg", CSS_NOTE_MESSAGE, 2, &where, name);
        return true;
    }
    // Counts the use of the property before its callback runs, and so independently of the
    // outcome.
    if (row->after & BEFORE_PHONEMES)
        raiseCounter(u"css3phonemespropertyusedcount");
    // Outside modern CSS mode none of the three tests runs. Within it, "height: fit-content"
    // passes through the size bit, "opacity: 50%" through the alpha bit and "clear: inline-start"
    // through the keyword lists. Other values go to the row's check below, so this condition can
    // accept a value but not reject one.
    if (modernCss() && (((row->after & INTRINSIC_SIZES) && isIntrinsicSize(declaration)) ||
                        ((row->after & ALPHA_PERCENT) && isAlphaPercentage(declaration)) ||
                        isModernKeyword(declaration, *row))) {
        // The flag is set by hand because the check that would have looked at the value is
        // skipped. Without it the declaration would carry no sign that its value was accepted.
        declaration.flags |= StyleObject::ACCEPTED;
    } else {
        switch (row->check) {
        case Check::None:
            // No checker runs, so this branch leaves the declaration's flags as they were.
            break;
        case Check::Typed:
            checkValueById(&declaration, row->id, 0);
            break;
        case Check::Shorthand:
            checkShorthand(&declaration, row->id);
            break;
        case Check::Core:
            checkStyleValue(&declaration, row->keywords, row->word);
            break;
        case Check::Callback:
            // Here id is the message number or kUnnumbered, and word holds the CB_ flags.
            checkValueByCallback(&declaration, row->routine, row->id, row->word);
            break;
        }
    }

    // Both locations are made once and shared by the notes below. Most notes point at the value,
    // while the tab-stops note points at the name.
    const SpecificLocationW atValue = whole(declaration.value);
    const SpecificLocationW atName = whole(declaration.property);
    if (row->after & AFTER_CSS3_NOTE)
        noteCss3Property(declaration);
    // These two values are looked at again after the check, as "top" and "bottom" need no such
    // note.
    if ((row->after & AFTER_CAPTION_SIDE) && (wholeValueIs(declaration, u"left") || wholeValueIs(declaration, u"right")))
        noteOnce(u"css21captionsidelrmsg", CSS_NOTE_MESSAGE, 2, &atValue, declaration.value.getString());
    if (row->after & AFTER_TEXT_ALIGN) {
        // The flags come from the value core, so this test has to stay after the switch. A value
        // of "." in quotes gets just the CSS 2.1 message, while "ab" in quotes gets the
        // textalignstring error first and then that message.
        if (declaration.flags & kQuotedValue) {
            if (!(declaration.flags & kOneCharacterString))
                note(u"textalignstring", CSS_NOTE_ERROR, &atValue, declaration.value.getString());
            noteOnce(u"css21textalignstringmsg", CSS_NOTE_MESSAGE, 2, &atValue);
        } else if (wholeValueIs(declaration, u"start") || wholeValueIs(declaration, u"end")) {
            noteOnce(u"css3textalignvaluemsg", CSS_NOTE_MESSAGE, 2, &atValue, declaration.value.getString());
        }
    }
    // The same two words as for text-align, but with a message of its own. The row's other bit has
    // already led to the general CSS3 note above.
    if ((row->after & AFTER_TEXT_ALIGN_LAST) && (wholeValueIs(declaration, u"start") || wholeValueIs(declaration, u"end")))
        noteOnce(u"css3textalignlastvaluemsg", CSS_NOTE_MESSAGE, 2, &atValue, declaration.value.getString());
    if (row->after & AFTER_DISPLAY_CLEAR)
        checkDisplayClearValues(declaration);
    if (row->after & AFTER_TAB_STOPS)
        noteOnce(u"msofficetabstopsproprietarymsg", CSS_NOTE_MESSAGE, 2, &atName);
    return true;
}

// Catches values that are easily mistaken for valid ones: "hidden" belongs to visibility and "all"
// to the HTML clear attribute. The name is tested along with the value because both rows share one
// bit, so "clear: hidden" gets no error from here.
void StyleCheckerW::checkDisplayClearValues(StyleObject &declaration)
{
    const char16_t *name = declaration.property.getString() ? declaration.property.getString() : u"";
    const SpecificLocationW atValue = whole(declaration.value);
    if (compareIgnoreCaseW(name, u"display") == 0 && wholeValueIs(declaration, u"hidden"))
        note(u"displayhidden", CSS_NOTE_ERROR, &atValue);
    else if (compareIgnoreCaseW(name, u"clear") == 0 && wholeValueIs(declaration, u"all"))
        note(u"clearall", CSS_NOTE_ERROR, &atValue);
}
