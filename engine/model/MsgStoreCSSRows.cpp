/*
 * Supplies the constant text from which the CSS property reference is built. Wordings used more
 * than once are named constants at the top, and the table refers to them or spells out its own. A
 * row gives name, CSS 2.1 syntax, CSS3 syntax, shorthand flag, description, description note and
 * note, in that order, and columns left off at the end take the defaults of MsgStoreCSSRow.
 * Nothing here runs or is allocated: the rows point at static text that lasts as long as the
 * program. The row count is derived from the table, so a new row needs no second edit.
 */
#include "engine/model/MsgStoreCSSRows.h"

namespace {

// Stands for true in the fourth column, where a shorthand property shows up among the false
// entries. A row that ends before this column, such as "margin-top", gets false from the struct's
// default.
constexpr bool S = true;

// Fills the CSS 2.1 column only; no row has it as CSS3 syntax. The constant is local to this file,
// so code elsewhere meets it just as the text "(invalid)", and a new wording would have to be
// matched by any code that looks for that text.
constexpr char16_t kInvalid[] = u"(invalid)";
// CSS 2.1 treats "transparent" as a keyword beside the colors, hence the "or". Used together with
// kColor3 by "background-color" and the four single-side color rows; "border-color" takes one to
// four values and has its own texts.
constexpr char16_t kColor21[] = u"a color or \"transparent\"";
// In CSS3 "transparent" is itself a color value, so the text names it as included and not as an
// alternative. "column-rule-color" says just "a color", without this remark.
constexpr char16_t kColor3[] = u"a color (includes \"transparent\" in CSS3)";
// The ten line styles, the same in both CSS levels: the four single-side style rows use the text
// for both columns, and "column-rule-style" uses it for CSS3 beside kInvalid. The two literals are
// joined into one string, so the space after "or" at the end of the first has to stay, or the word
// would run into "outset".
constexpr char16_t kBorderStyle[] =
    u"\"none\", \"hidden\", \"dotted\", \"dashed\", \"solid\", \"double\", \"groove\", \"ridge\", \"inset\", or "
    u"\"outset\"";
// Serves both columns of the four single-side width rows and the CSS3 column of
// "column-rule-width". No percentage is listed, as these properties take none.
constexpr char16_t kBorderWidth[] = u"\"thin\", \"medium\", \"thick\", or a length";
// Naming 'border-top-color' serves all four sides: it stands for the values that property accepts,
// a color or "transparent", and the CSS 2.1 grammar names it so for each side. The "border" row
// spells out the same text itself, so a change here does not reach it.
constexpr char16_t kSide21[] = u"\"<border-width> || <border-style> || 'border-top-color'\"";
// The double bar means one or more of the parts in any order, so "solid red" fits as well as "1px
// solid red". Plain <color> is enough, since it includes "transparent" in CSS3. The "border" row
// has this text as its own literal too, and adds a descriptionNote about "transparent".
constexpr char16_t kSide3[] = u"\"<border-width> || <border-style> || <color>\"";
// For one corner: the first value is the horizontal radius of the quarter ellipse, the second the
// vertical one, and a single value serves for both. So "10px 5px" is 10px wide and 5px high.
// "border-radius" covers four corners and separates the two sets of radii with a slash, so it has
// its own text.
constexpr char16_t kRadius[] = u"\"[ <length> | <percentage> ]{1,2}\"";
// Both columns of "height", "width" and the four margin sides. The "auto" sets this text apart
// from kLengthPercent, which the padding sides use; swapping the two would offer "auto" for a
// padding.
constexpr char16_t kLengthPercentAuto[] = u"a length, percentage, or \"auto\"";
// Both columns of "min-height", "min-width" and the four padding sides, and the CSS 2.1 column of
// "text-indent", whose CSS3 syntax adds two keywords and so is spelled out in its row.
constexpr char16_t kLengthPercent[] = u"a length or percentage";
// Both columns of "max-height" and "max-width". There "none" means no limit; the least sizes go
// without the word, as 0 does the same for them.
constexpr char16_t kLengthPercentNone[] = u"a length, percentage, or \"none\"";
// One to four values: one for all sides; two for top and bottom, then left and right; three for
// top, left and right, bottom; four clockwise from the top. So "1px 2px" gives 1px above and below
// and 2px at the sides.
constexpr char16_t kMargin[] = u"\"[ <length> | <percentage> | auto ]{1,4}\"";
// Takes one to four values by the same rule as kMargin but without "auto", which CSS does not
// allow for a padding. Both columns of "padding" use it.
constexpr char16_t kPadding[] = u"\"[ <length> | <percentage> ]{1,4}\"";
// The CSS3 syntax of "break-after" and "break-before". "break-inside" has its own list with four
// of these nine values, since forcing a break or choosing a page side has no meaning inside a box.
// The first literal ends with a space that keeps its last comma apart from "avoid-page".
constexpr char16_t kBreakBetween[] = u"\"auto\", \"always\", \"avoid\", \"left\", \"right\", \"page\", \"column\", "
                                     u"\"avoid-page\", or \"avoid-column\"";
// Shared by "cue-before" and "cue-after". The "cue" row describes its value by naming these two
// properties, so it needs no copy of the text.
constexpr char16_t kCue21[] = u"a URI or \"none\"";
// Adds the change of volume to kCue21, so the text allows "url(ding.wav) 3dB" as well as the URI
// alone. The addition belongs to the URI; a decibel value is not offered together with "none".
constexpr char16_t kCue3[] = u"a URI, optionally followed by a change of volume in decibels, or \"none\"";
// The bracketed remark goes with kStrength3, the CSS3 text of the same two rows, which lists no
// percentage: "pause-before: 20%" fits this text but not that one. Changing one of the two means
// checking the other.
constexpr char16_t kPause21[] = u"a time or a percentage (percentage was removed in CSS3)";
// A silence given as a time or as one of six words. Four rows share it: "pause-after" and
// "pause-before", which have a CSS 2.1 syntax beside it, and "rest-after" and "rest-before", which
// have kInvalid there.
constexpr char16_t kStrength3[] =
    u"a time or \"none\", \"x-weak\", \"weak\", \"medium\", \"strong\", or \"x-strong\"";
// Stands in the description column of "pause-after" and "pause-before", so it is their whole
// description and neither a descriptionNote nor a note. The "pause" row carries the same sentence
// inside its own description, so a new wording is needed in both places.
constexpr char16_t kPauseNote[] =
    u"NOTE: In CSS3 pauses are inserted around (outside) the cues and content rather than between them.";
// One value for one axis, used by "overflow-x" and "overflow-y". The "overflow" row lists the same
// six values but allows one or two of them, so it has its own text; a value added here belongs
// there as well.
constexpr char16_t kOverflow3[] =
    u"\"visible\", \"hidden\", \"scroll\", \"auto\", \"no-display\", or \"no-content\"";
// Shared by "voice-pitch" and "voice-pitch-range", which both take a frequency, a relative change
// or one of five words. The change may be in semitones or a percentage, so "+2st" and "+10%" both
// fit.
constexpr char16_t kPitch3[] = u"a frequency, a relative change in semitones or as a percentage, or \"x-low\", "
                               u"\"low\", \"medium\", \"high\", or \"x-high\"";
// The CSS3 syntax of "letter-spacing" and "word-spacing": one to three values, each "normal", a
// length or a percentage. Their CSS 2.1 text is spelled out in each row and allows a single value
// without percentage, so "normal 10% 2px" fits only here.
constexpr char16_t kSpacing3[] = u"\"[ normal | <length> | <percentage> ]{1,3}\"";
// Both columns of "font". The first three parts may be left out and come in any order; the size
// and then the family are required, and a line height may follow the size after a slash, so
// "italic bold 12px/14px serif" fits. The alternative is a single system font word such as
// "caption". The doubled spaces are part of the string.
constexpr char16_t kFont[] =
    u"\"[ [ <'font-style'>  || <'font-variant'>  || <'font-weight'>  ]? <'font-size'>  [ / <'line-height'> ]? "
    u"<'font-family'> ] | caption | icon | menu | message-box | small-caption | status-bar\"";

}

// Rows stay in alphabetical order by character code: "column-width" comes before "columns" because
// "-" is below "s". Columns are filled by position, so "font", which has a note but no
// descriptionNote, needs the nullptr between them; without it the note would land in the sixth
// column. A syntax inside one pair of quotes is CSS grammar, while running text quotes each
// keyword. The header's extern declaration gives the array external linkage; a const array without
// it would be local to this file.
const MsgStoreCSSRow kMsgStoreCSSRows[] = {
    {u"background", u"\"['background-color' || 'background-image' || 'background-repeat' || "
                    u"'background-attachment' || 'background-position']\"",
     u"\"[ <bg-layer> , ]* <final-bg-layer>\", where <bg-layer> is \"<bg-image> || <bg-position> || / <bg-size> || "
     u"<repeat-style> || <attachment> || <bg-origin>\" and <final-bg-layer> is \"<bg-image> || <bg-position> || / "
     u"<bg-size> || <repeat-style> || <attachment> || <bg-origin> || <'background-color'>\"",
     S, u"This shorthand property can set most background properties."},
    {u"background-attachment", u"\"scroll\" or \"fixed\"",
     u"\"[ scroll | fixed | local ] [ , [ scroll | fixed | local ] ]*\"", false,
     u"This property specifies whether the background images are fixed with regard to the viewport or scroll along "
     u"with the element or its contents."},
    {u"background-clip", kInvalid, u"\"[border-box | padding-box ] [ , [border-box | padding-box ] ]*\"", false,
     u"This property determines the background painting area."},
    {u"background-color", kColor21, kColor3, false, u"This property sets the background color of an element."},
    {u"background-image", u"a URI or \"none\"",
     u"\"<bg-image> [ , <bg-image> ]*\", where <bg-image> is \"<image> | none\"", false,
     u"This property sets the background image or images of an element. NOTE: In CSS3, the images are drawn as "
     u"layers, the first one closest to the user."},
    {u"background-origin", kInvalid,
     u"\"[border-box | padding-box | content-box ] [ , [border-box | padding-box | content-box ] ]*\""},
    {u"background-position",
     u"\"[ [ <percentage> | <length> | left | center | right ] [ <percentage> | <length> | top | center | bottom ]? "
     u"] | [ [ left | center | right ] || [ top | center | bottom ] ]\"",
     u"\"<bg-position> [ , <bg-position> ]*\", where <bg-position> is \"[ [ top | bottom ] | [ <percentage> | "
     u"<length> | left | center | right ] [ <percentage> | <length> | top | center | bottom ]? | [ center | [ left "
     u"| right ] [ <percentage> | <length> ]? ] && [ center | [ top | bottom ] [ <percentage> | <length> ]? ] ]\"",
     false, u"If a background image has been specified, this property specifies its initial position."},
    {u"background-repeat", u"\"repeat\", \"repeat-x\", \"repeat-y\", or \"no-repeat\"",
     u"\"<repeat-style> [ , <repeat-style> ]*\", where <repeat-style> is \"repeat-x | repeat-y | [repeat | space | "
     u"round | no-repeat]{1,2}\"",
     false, u"This property specifies whether and how background images are repeated (tiled)."},
    {u"background-size", kInvalid,
     u"\"<bg-size> [ , <bg-size> ]*\", where <bg-size> is \"[ <length> | <percentage> | auto ]{1,2} | cover | "
     u"contain\"",
     false, u"This property specifies the size of the background images."},
    {u"border", u"\"<border-width> || <border-style> || 'border-top-color'\"",
     u"\"<border-width> || <border-style> || <color>\"", S,
     u"This shorthand property sets the width, color, and style for all four borders of a box. Unlike some other "
     u"shorthand properties, this one cannot set different values on the four borders. ",
     u"NOTE: In CSS3, <color> includes \"transparent\"."},
    {u"border-bottom", kSide21, kSide3, S,
     u"This shorthand property sets the width, style, and color of the bottom border of a box."},
    {u"border-bottom-color", kColor21, kColor3, false,
     u"This property sets the foreground color of the bottom border."},
    {u"border-bottom-left-radius", kInvalid, kRadius, false,
     u"This property sets the two radii of the quarter ellipse that shapes the bottom-left corner of the outer "
     u"border edge."},
    {u"border-bottom-right-radius", kInvalid, kRadius, false,
     u"This property sets the two radii of the quarter ellipse that shapes the bottom-right corner of the outer "
     u"border edge."},
    {u"border-bottom-style", kBorderStyle, kBorderStyle, false, u"This property sets the style of the bottom border."},
    {u"border-bottom-width", kBorderWidth, kBorderWidth, false, u"This property sets the width of the bottom border."},
    {u"border-color", u"\"[ <color> | transparent ]{1,4}\"", u"\"<color>{1,4}\" (<color> includes \"transparent\")",
     false, u"This property sets the foreground color of the four borders, in the order top, right, bottom, left."},
    {u"border-image", kInvalid,
     u"\"<'border-image-source'> || <'border-image-slice'> [ / <'border-image-width'> ]? [ / "
     u"<'border-image-outset'> ]? || <'border-image-repeat'>\"",
     S,
     u"This shorthand property sets 'border-image-source', 'border-image-slice', 'border-image-width', "
     u"'border-image-outset', and 'border-image-repeat'."},
    {u"border-image-outset", kInvalid, u"\"[ <length> | <number> ]{1,4}\"", false,
     u"This property specifies the amount by which the border image area extends beyond the border box."},
    {u"border-image-repeat", kInvalid, u"\"[ stretch | repeat | round ]{1,2}\"", false,
     u"This property specifies how the images for the sides and the middle part of the border image are scaled "
     u"and tiled."},
    {u"border-image-slice", kInvalid, u"\"[ <number> | <percentage> ]{1,4} && fill?\"", false,
     u"This property specifies inward offsets from the top, right, bottom, and left edges of the image, dividing "
     u"it into nine regions: four corners, four edges and a middle."},
    {u"border-image-source", kInvalid, u"an image or \"none\"", false,
     u"This property specifies an image to use instead of the border styles given by the 'border-style' "
     u"properties."},
    {u"border-image-width", kInvalid, u"\"[ <length> | <percentage> | <number> | auto ]{1,4}\"", false,
     u"This property specifies the width of the border image, inward from the edges of the border image area."},
    {u"border-left", kSide21, kSide3, S,
     u"This shorthand property sets the width, style, and color of the left border of a box."},
    {u"border-left-color", kColor21, kColor3, false, u"This property sets the foreground color of the left border."},
    {u"border-left-style", kBorderStyle, kBorderStyle, false, u"This property sets the style of the left border."},
    {u"border-left-width", kBorderWidth, kBorderWidth, false, u"This property sets the width of the left border."},
    {u"border-radius", kInvalid,
     u"\"[ <length> | <percentage> ]{1,4} [ / [ <length> | <percentage> ]{1,4} ]?\"", S,
     u"This shorthand property sets the four 'border-*-radius' properties, which round the corners of a box."},
    {u"border-right", kSide21, kSide3, S,
     u"This shorthand property sets the width, style, and color of the right border of a box."},
    {u"border-right-color", kColor21, kColor3, false, u"This property sets the foreground color of the right border."},
    {u"border-right-style", kBorderStyle, kBorderStyle, false, u"This property sets the style of the right border."},
    {u"border-right-width", kBorderWidth, kBorderWidth, false, u"This property sets the width of the right border."},
    {u"border-style", u"\"<border-style>{1,4}\"", u"\"<border-style>{1,4}\"", false,
     u"This property sets the style of the four borders, in the order top, right, bottom, left."},
    {u"border-top", kSide21, kSide3, S,
     u"This shorthand property sets the width, style, and color of the top border of a box."},
    {u"border-top-color", kColor21, kColor3, false, u"This property sets the foreground color of the top border."},
    {u"border-top-left-radius", kInvalid, kRadius, false,
     u"This property sets the two radii of the quarter ellipse that shapes the top-left corner of the outer border "
     u"edge."},
    {u"border-top-right-radius", kInvalid, kRadius, false,
     u"This property sets the two radii of the quarter ellipse that shapes the top-right corner of the outer "
     u"border edge."},
    {u"border-top-style", kBorderStyle, kBorderStyle, false, u"This property sets the style of the top border."},
    {u"border-top-width", kBorderWidth, kBorderWidth, false, u"This property sets the width of the top border."},
    {u"border-width", u"\"<border-width>{1,4}\"", u"\"<border-width>{1,4}\"", false,
     u"This property sets the width of the four borders, in the order top, right, bottom, left."},
    {u"box-decoration-break", kInvalid, u"\"slice\" or \"clone\"", false,
     u"When a box is broken at a page, column or line break, this property specifies whether its background, "
     u"padding and border are drawn for each piece (\"clone\") or as if the box were not broken (\"slice\")."},
    {u"break-after", kInvalid, kBreakBetween, false,
     u"This property describes page and column break behavior after the element's box."},
    {u"break-before", kInvalid, kBreakBetween, false,
     u"This property describes page and column break behavior before the element's box."},
    {u"break-inside", kInvalid, u"\"auto\", \"avoid\", \"avoid-page\", or \"avoid-column\"", false,
     u"This property describes page and column break behavior inside the element's box."},
    {u"column-count", kInvalid, u"an integer or \"auto\"", false,
     u"This property describes the number of columns of a multi-column element."},
    {u"column-fill", kInvalid, u"\"auto\" or \"balance\"", false,
     u"This property specifies whether the content of a multi-column element is balanced over its columns."},
    {u"column-gap", kInvalid, u"a length or \"normal\"", false,
     u"This property sets the gap between the columns of a multi-column element."},
    {u"column-rule", kInvalid,
     u"\"<'column-rule-width'> || <'column-rule-style'> || [ <'column-rule-color'> | transparent ]\"", S,
     u"This shorthand property sets 'column-rule-width', 'column-rule-style', and 'column-rule-color' at the same "
     u"place in the style sheet."},
    {u"column-rule-color", kInvalid, u"a color", false, u"This property sets the color of the column rule."},
    {u"column-rule-style", kInvalid, kBorderStyle, false,
     u"This property sets the style of the rule between the columns of an element."},
    {u"column-rule-width", kInvalid, kBorderWidth, false,
     u"This property sets the width of the rule between the columns of an element."},
    {u"column-span", kInvalid, u"\"1\" or \"all\"", false,
     u"This property describes how many columns an element spans across."},
    {u"column-width", kInvalid, u"a length or \"auto\"", false,
     u"This property describes the optimal width of the columns of a multi-column element."},
    {u"columns", kInvalid, u"\"<'column-width'> || <'column-count'>\"", S,
     u"This shorthand property sets 'column-width' and 'column-count' at the same place in the style sheet."},
    {u"cue", u"\"[ <'cue-before'> || <'cue-after'> ]\"", u"\"<'cue-before'> [ <'cue-after'> ]?\"", false,
     u"This property sets 'cue-before' and 'cue-after'; with one value, both get it."},
    {u"cue-after", kCue21, kCue3, false,
     u"This property specifies an auditory icon that is played after the element's content is spoken."},
    {u"cue-before", kCue21, kCue3, false,
     u"This property specifies an auditory icon that is played before the element's content is spoken."},
    {u"display",
     u"\"inline\", \"block\", \"list-item\", \"inline-block\", \"table\", \"inline-table\", \"table-row-group\", "
     u"\"table-header-group\", \"table-footer-group\", \"table-row\", \"table-column-group\", \"table-column\", "
     u"\"table-cell\", \"table-caption\", or \"none\"",
     u"the CSS2.1 values, \"run-in\", \"compact\", \"ruby\", \"ruby-base\", \"ruby-text\", \"ruby-base-group\", or "
     u"\"ruby-text-group\""},
    {u"float", u"\"left\", \"right\", or \"none\"", u"\"left\", \"right\", \"none\", or <page-floats>"},
    {u"font", kFont, kFont, false,
     u"This shorthand property sets 'font-style', 'font-variant', 'font-weight', 'font-size', 'line-height', and "
     u"'font-family', at the same place in the style sheet.",
     nullptr,
     u"NOTE: All font-related properties are first reset to their initial values, including 'font-stretch' and "
     u"'font-size-adjust'. Then, those properties that are given explicit values in the 'font' shorthand are set "
     u"to those values."},
    {u"font-size",
     u"an absolute size (\"xx-small\", \"x-small\", \"small\", \"medium\", \"large\", \"x-large\", \"xx-large\"), a "
     u"relative size (\"larger\", \"smaller\"), a length, or a percentage",
     u"an absolute size (\"xx-small\", \"x-small\", \"small\", \"medium\", \"large\", \"x-large\", \"xx-large\"), a "
     u"relative size (\"larger\", \"smaller\"), a length, or a percentage",
     false, u"This property sets the size of the font; a percentage is of the parent element's font size."},
    {u"hanging-punctuation", kInvalid, u"\"none | [ first || [ force-end | allow-end ] || last ]\""},
    {u"height", kLengthPercentAuto, kLengthPercentAuto, false,
     u"This property specifies the height of the content area, padding area or border area (depending on "
     u"'box-sizing') of certain boxes."},
    {u"letter-spacing", u"\"normal\" or a length", kSpacing3},
    {u"margin", kMargin, kMargin},
    {u"margin-bottom", kLengthPercentAuto, kLengthPercentAuto},
    {u"margin-left", kLengthPercentAuto, kLengthPercentAuto},
    {u"margin-right", kLengthPercentAuto, kLengthPercentAuto},
    {u"margin-top", kLengthPercentAuto, kLengthPercentAuto},
    {u"mark", kInvalid, u"\"[ <'mark-before'> || <'mark-after'> ]\""},
    {u"mark-after", kInvalid, u"a string"},
    {u"mark-before", kInvalid, u"a string"},
    {u"marquee-style", kInvalid, u"\"scroll\", \"slide\", or \"alternate\"", false,
     u"This property determines how the content of a marquee box moves when it overflows."},
    {u"max-height", kLengthPercentNone, kLengthPercentNone, false,
     u"This property sets the greatest height that a box may have."},
    {u"max-width", kLengthPercentNone, kLengthPercentNone, false,
     u"This property sets the greatest width that a box may have."},
    {u"min-height", kLengthPercent, kLengthPercent, false, u"This property sets the least height that a box may have."},
    {u"min-width", kLengthPercent, kLengthPercent, false, u"This property sets the least width that a box may have."},
    {u"overflow", u"\"visible\", \"hidden\", \"scroll\", or \"auto\"",
     u"one or two of \"visible\", \"hidden\", \"scroll\", \"auto\", \"no-display\", and \"no-content\""},
    {u"overflow-style", kInvalid,
     u"\"auto | [ scrollbar | panner | move | marquee ] [ , [ scrollbar | panner | move | marquee ] ]*\""},
    {u"overflow-x", kInvalid, kOverflow3},
    {u"overflow-y", kInvalid, kOverflow3},
    {u"padding", kPadding, kPadding},
    {u"padding-bottom", kLengthPercent, kLengthPercent},
    {u"padding-left", kLengthPercent, kLengthPercent},
    {u"padding-right", kLengthPercent, kLengthPercent},
    {u"padding-top", kLengthPercent, kLengthPercent},
    {u"pause", u"\"[ [ <time> | <percentage> ]{1,2} ]\"", u"\"<'pause-before'> [ <'pause-after'> ]?\"", false,
     u"This property sets 'pause-before' and 'pause-after'; with one value, both get it. NOTE: In CSS3 pauses are "
     u"inserted around (outside) the cues and content rather than between them."},
    {u"pause-after", kPause21, kStrength3, false, kPauseNote},
    {u"pause-before", kPause21, kStrength3, false, kPauseNote},
    {u"position", u"\"static\", \"relative\", \"absolute\", or \"fixed\"",
     u"\"static\", \"relative\", \"absolute\", \"center\", \"page\", or \"fixed\""},
    {u"punctuation-trim", kInvalid, u"\"none | [ start || end || allow-end || adjacent ]\""},
    {u"rest", kInvalid, u"\"<'rest-before'> [ <'rest-after'> ]?\"", false,
     u"This property sets 'rest-before' and 'rest-after'; with one value, both get it."},
    {u"rest-after", kInvalid, kStrength3, false,
     u"This property specifies a prosodic boundary (a silence of a given strength or duration) after the "
     u"element's content is spoken."},
    {u"rest-before", kInvalid, kStrength3, false,
     u"This property specifies a prosodic boundary (a silence of a given strength or duration) before the "
     u"element's content is spoken."},
    {u"rotation", kInvalid, u"an angle"},
    {u"rotation-point", kInvalid, u"a position, as for 'background-position'"},
    {u"speak", u"\"normal\", \"none\", or \"spell-out\"", u"\"auto\", \"none\", or \"normal\""},
    {u"text-emphasis", kInvalid, u"\"<'text-emphasis-style'> || <'text-emphasis-color'>\""},
    {u"text-indent", kLengthPercent, u"\"[ <length> | <percentage> ] && [ hanging || each-line ]?\"", false,
     u"This property specifies the indentation of the first line of text in a block."},
    {u"voice-balance", kInvalid,
     u"a number from \"-100\" to \"100\", \"left\", \"center\", \"right\", \"leftwards\", or \"rightwards\"", false,
     u"This property controls the spatial distribution of the audio output across a lateral sound stage."},
    {u"voice-duration", kInvalid, u"a time or \"auto\"", false,
     u"This property specifies how long it should take to speak the element's content."},
    {u"voice-pitch", kInvalid, kPitch3, false,
     u"This property specifies the average pitch (a frequency) of the speaking voice."},
    {u"voice-pitch-range", kInvalid, kPitch3, false,
     u"This property specifies how much the pitch of the speaking voice varies around its average."},
    {u"voice-rate", kInvalid,
     u"a percentage or \"x-slow\", \"slow\", \"medium\", \"fast\", \"x-fast\", or \"default\"", false,
     u"This property sets the speaking rate of the voice."},
    {u"voice-stress", kInvalid, u"\"normal\", \"strong\", \"moderate\", \"none\", or \"reduced\""},
    {u"voice-volume", kInvalid,
     u"\"silent\", or \"x-soft\", \"soft\", \"medium\", \"loud\", or \"x-loud\", optionally followed by a change in "
     u"decibels",
     false, u"This property controls the loudness of the speaking voice."},
    {u"width", kLengthPercentAuto, kLengthPercentAuto, false,
     u"This property specifies the width of the content area, padding area or border area (depending on "
     u"'box-sizing') of certain boxes."},
    {u"word-spacing", u"\"normal\" or a length", kSpacing3},
};

// Has to stand in this file, after the table: the header declares the array without a size, so
// sizeof works only where the rows are visible. Dividing the bytes of the array by those of one
// row makes the count follow the table: 3 rows of 56 bytes would give 168 / 56 = 3.
const size_t kMsgStoreCSSRowCount = sizeof(kMsgStoreCSSRows) / sizeof(kMsgStoreCSSRows[0]);
