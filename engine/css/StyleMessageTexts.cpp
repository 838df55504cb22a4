#include "engine/css/StyleMessageTexts.h"

#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/StrStoreW.h"

namespace {

struct NumberedText {
    int number;
    const char16_t *text;
};

// Sorted by number.
const NumberedText kNumbered[] = {
    {120, u"The font family \"{T1}\" is named more than once in this list."},
    {121, u"The font family \"{T1}\" names \"Ariel\", which is probably a misspelling of the font \"Arial\"."},
    {129, u"The absolute length unit \"{T1}\" in \"{T2}\" does not scale with the reader's font settings; on screen, "
          u"relative units such as \"em\", \"rem\" or \"%\" are preferable."},
    {130, u"The generic font family \"{T1}\" must not be quoted: quoted, it names a font called \"{T1}\" instead of the "
          u"generic family."},
    {131, u"The media query \"{T1}\" appears more than once in this list."},
    {135, u"The value \"{T2}\" of \"{T1}\" is an \"expression()\", which only old versions of Internet Explorer run; "
          u"every other browser ignores the declaration."},
    {321, u"The declaration \"{T1}\" has no colon (\":\") between its property name and its value; the rest of the "
          u"declaration block was not checked."},
    {323, u"\"{T2}\" is not a valid value of the property \"{T1}\"."},
    {325, u"\"{T1}\" is not a length unit."},
    {326, u"A length must not have white space between its number and its unit."},
    {328, u"Unexpected text \"{T1}\" after the length."},
    {330, u"A length other than zero needs a unit, such as \"px\" or \"em\"."},
    {332, u"A percentage needs the sign \"%\" directly after its number."},
    {333, u"A percentage must not have white space between its number and the sign \"%\"."},
    {335, u"Unexpected text \"{T1}\" after the percentage."},
    {338, u"Unexpected text \"{T1}\" after the number."},
    {339, u"Found \"}\" where a rule set was expected; the text before it, back to the previous rule, is not a rule "
          u"set and was ignored."},
    {340, u"The declaration block has no closing \"}\"."},
    {341, u"The declaration block has no selector in front of it."},
    {342, u"The value is not a colour."},
    {343, u"Unexpected text \"{T1}\" after the colour."},
    {344, u"The hexadecimal colour holds the letter \"O\"; the digit zero (\"0\") is probably meant."},
    {345, u"A hexadecimal colour takes 3 or 6 hexadecimal digits after \"#\" (current CSS also takes 4 or 8)."},
    {346, u"The comment is not closed: \"*/\" is missing, so the whole rest of the text is taken as a comment."},
    {347, u"\"/*\" inside a comment: comments do not nest, and this comment ends at the first \"*/\"."},
    {348, u"Unexpected text \"{T1}\" after \"!important\"."},
    {349, u"There must be no white space between the function name \"{T1}\" and its \"(\"."},
    {351, u"Unexpected text \"{T1}\" after the quoted argument of the function."},
    {352, u"The function \"{T1}(\" has no closing \")\"."},
    {353, u"The function name \"{T1}\" must be followed directly by \"(\"."},
    {354, u"A quotation mark inside the argument of \"{T1}(\": quote the whole argument or none of it."},
    {355, u"Unknown at-rule \"{T1}\"; the rule was skipped."},
    {356, u"The at-rule is not terminated: the text ends before its \";\" or its closing \"}\"."},
    {358, u"The quoted string has no closing quotation mark."},
    {359, u"Invalid \"@import\" rule: write \"@import\", white space, a url() or a quoted address, optional media "
          u"queries and \";\"."},
    {360, u"A decimal point must be followed by a digit."},
    {361, u"\"{T1}\" is not an angle unit (\"deg\", \"grad\", \"rad\" or \"turn\")."},
    {362, u"An angle must not have white space between its number and its unit."},
    {364, u"Unexpected text \"{T1}\" after the angle."},
    {365, u"An angle other than zero needs a unit, such as \"deg\"."},
    {366, u"\"{T1}\" is not a time unit (\"s\" or \"ms\")."},
    {367, u"A time must not have white space between its number and its unit."},
    {369, u"Unexpected text \"{T1}\" after the time."},
    {370, u"A time other than zero needs a unit (\"s\" or \"ms\")."},
    {371, u"A time cannot be negative."},
    {372, u"\"{T1}\" is not a frequency unit (\"Hz\" or \"kHz\")."},
    {373, u"A frequency must not have white space between its number and its unit."},
    {375, u"Unexpected text \"{T1}\" after the frequency."},
    {376, u"A frequency other than zero needs a unit (\"Hz\" or \"kHz\")."},
    {377, u"A frequency cannot be negative."},
    {378, u"\"@charset\" is only recognised at the very start of a style sheet file (line 1, column 1); here it has "
          u"no effect."},
    {379, u"Invalid \"@charset\" rule: write it as @charset \"name\"; with the name in double quotes."},
    {380, u"\"{T1}\" is not a known character set name."},
    {381, u"Invalid rgb() colour: it takes three integers from 0 to 255 or three percentages from 0% to 100%."},
    {383, u"Unexpected text \"{T1}\"."},
    {384, u"A number was expected here."},
    {387, u"\"{T1}\" is not a valid part of this \"{T2}\" value."},
    {388, u"\"inherit\" (like the other CSS-wide keywords) must stand alone as the whole value."},
    {390, u"Unexpected text \"{T1}\" after the value."},
    {398, u"Invalid margin \"{T1}\": give one to four lengths, percentages or \"auto\"."},
    {399, u"Invalid padding \"{T1}\": give one to four lengths or percentages that are not negative."},
    {400, u"Invalid text decoration \"{T1}\": give \"none\" or one or more of underline, overline, line-through and "
          u"blink."},
    {401, u"Invalid list style \"{T1}\": give a list style type, a position and an image, each at most once."},
    {402, u"Invalid azimuth \"{T1}\": give an angle, or a direction keyword with or without \"behind\"."},
    {403, u"Invalid border spacing \"{T1}\": give one or two lengths."},
    {404, u"A quoted string was expected."},
    {405, u"Unexpected text \"{T1}\" after the quoted string."},
    {406, u"Invalid marks \"{T1}\": give \"none\" or one or both of crop and cross."},
    {407, u"Invalid outline \"{T1}\": give a colour, a style and a width, each at most once."},
    {408, u"Invalid page size \"{T1}\": give one or two lengths, or one of auto, portrait and landscape."},
    {409, u"Invalid font family list \"{T1}\": give family names separated by commas."},
    {410, u"Invalid font value \"{T1}\": give an optional style, variant and weight, then the size (optionally \"/\" "
          u"and a line height), then the font families."},
    {411, u"The font value \"{T1}\" has no font size; the size is required before the font families."},
    {412, u"The font value \"{T1}\" has no font family; at least one family is required after the size."},
    {413, u"Invalid text shadow \"{T1}\": each shadow is two or three lengths and an optional colour, shadows "
          u"separated by commas."},
    {414, u"The text shadow \"{T1}\" needs a second length: the horizontal and the vertical offset are both required."},
    {415, u"The selector list ends with a comma; a selector must follow every comma."},
    {417, u"The attribute selector has a match operator but no value after it."},
    {418, u"The attribute selector has no closing \"]\"."},
    {419, u"Unexpected text \"{T1}\" in the selector."},
    {423, u"\":\" must be followed by the name of a pseudo-class."},
    {424, u"The attribute selector has no attribute name."},
    {425, u"\".\" must be followed by a class name."},
    {426, u"\"#\" must be followed by an id."},
    {428, u"The escape \"{T1}\" has fewer than six hexadecimal digits and is not ended by white space, so a "
          u"following digit or letter a-f would be read as part of it."},
    {433, u"An empty font family in \"{T2}\": two commas in a row, or a comma at the end of the list."},
    {438, u"A stray \";\" outside any declaration block; remove it."},
    {439, u"\"//\" does not start a comment in CSS; the rest of the line was ignored. Write comments as /* ... */."},
    {440, u"The font family name \"{T1}\" must be quoted, because it is not made of plain words."},
    {442, u"Invalid cursor \"{T1}\": the value must end with a cursor keyword such as auto or pointer."},
    {443, u"A list of url() cursors must end with a keyword (\"url(a.cur), pointer\"), which browsers use when they "
          u"cannot load the images."},
    {447, u"The quoted font family name \"{T1}\" holds a comma: each family of a list is quoted on its own."},
    {448, u"\"{T1}\" is not a font size keyword; \"larger\" is probably meant."},
    {453, u"The \"@media\" rule has no \"{\" after its media query list."},
    {454, u"The \"@media\" rule has no closing \"}\"."},
    {456, u"An extra \"{T1}\" in the media query list; remove it."},
    {457, u"The quoted string {T1} starts or ends with white space."},
    {462, u"An extra {T1} here; remove it."},
    {465, u"The value \"{T2}\" of \"{T1}\" must not be negative."},
    {466, u"Invalid font family \"{T1}\" in \"@font-face\": give one family name."},
    {467, u"The value \"{T2}\" of \"{T1}\" must lie between 0 and 1."},
    {468, u"Invalid rgba() colour: it takes three integers from 0 to 255 (or three percentages) and an opacity from "
          u"0 to 1."},
    {469, u"Invalid hsl() colour: it takes a hue (a whole number of degrees) and a saturation and lightness from 0% "
          u"to 100%."},
    {470, u"Invalid hsla() colour: it takes a hue, a saturation and lightness from 0% to 100% and an opacity from 0 "
          u"to 1."},
    {485, u"Invalid border image \"{T1}\": give a source, a slice (optionally \"/\" a width and \"/\" an outset) and a "
          u"repeat, each at most once."},
    {488, u"Invalid value of \"{T1}\": give \"infinite\" or a whole number that is not negative."},
    {489, u"The value \"{T2}\" of \"{T1}\" must be a whole number."},
    {490, u"Invalid value of \"{T1}\": give \"forward\" or \"reverse\"."},
    {491, u"Invalid value of \"{T1}\": give slow, normal or fast."},
    {492, u"Invalid value of \"{T1}\": give auto, start, left, center, end, right, distribute-letter, distribute-space "
          u"or line-edge."},
    {493, u"Invalid value of \"{T1}\": give auto, start, end or none."},
    {494, u"Invalid value of \"{T1}\": give before, after or right."},
    {495, u"Invalid value of \"{T1}\": give \"none\" or an attr() value."},
    {496, u"Invalid value of \"{T1}\": give \"normal\" or an appearance keyword such as button or checkbox."},
    {497, u"Invalid value of \"{T1}\": give \"auto\" or url() images separated by commas."},
    {498, u"Invalid value of \"{T1}\": give content-box or border-box."},
    {499, u"Invalid value of \"{T1}\": give a length."},
    {500, u"Invalid value of \"{T1}\": give a border style other than \"hidden\", or \"auto\"."},
    {501, u"Invalid value of \"{T1}\": give none, both, horizontal or vertical."},
    {502, u"Invalid value of \"{T1}\": give \"auto\", or an id (\"#name\") optionally followed by current, root or a "
          u"frame name."},
    {503, u"Invalid value of \"{T1}\": give \"auto\" or a whole number above 0."},
    {504, u"The value \"{T2}\" of \"{T1}\" must not be zero."},
    {505, u"\"::\" must be followed by the name of a pseudo-element."},
    {521, u"Invalid value of \"{T1}\": give \"normal\", a length or a percentage (up to three values)."},
    {522, u"Invalid value of \"{T1}\": give \"normal\", a length or a percentage (up to three values)."},
    {524, u"Invalid \"@phonetic-alphabet\" rule: write it as @phonetic-alphabet \"name\";"},
    {525, u"Invalid \"@namespace\" rule: write \"@namespace\", an optional prefix, a url() or a quoted address, and "
          u"\";\"."},
    {2010011801, u"The selector \"{T1}\" is not followed by a declaration block (\"{ ... }\")."},
};

struct NoteText {
    const char16_t *key;
    const char16_t *text;
};

const NoteText kNotes[] = {
    // First-use keys.
    {u"atrulephoneticalphabetusedmsg", u"\"@phonetic-alphabet\" is given more than once."},
    {u"css21atfontfacemsg", u"\"@font-face\" is not part of CSS 2.1; it belongs to CSS3 Fonts."},
    {u"css3atrulenamespaceusedmsg", u"\"@namespace\" is CSS3."},
    {u"css3hslorhslausedcompatmsg",
     u"hsl() and hsla() colours are CSS3; older browsers ignore them, so give a plain colour first as a fallback."},
    {u"css3mediaquerynotusedmsg", u"The media query keyword \"not\" is CSS3."},
    {u"css3mediaqueryonlyusedmsg", u"The media query keyword \"only\" is CSS3."},
    {u"css3mediaqueryusedmsg", u"Media queries with feature expressions, such as \"(min-width: 40em)\", are CSS3."},
    {u"css3newangleunitusedmsg", u"The angle unit \"turn\" is CSS3."},
    {u"css3newlengthunitusedmsg", u"The length unit \"{T1}\" is CSS3; older browsers do not know it."},
    {u"css3rgbausedcompatmsg",
     u"rgba() colours are CSS3; older browsers ignore them, so give a plain colour first as a fallback."},
    {u"css3selectorverticalbarnamespacemsg", u"Namespace prefixes in selectors (\"prefix|name\") are CSS3."},
    {u"css3templatelayoutvalueusedmsg",
     u"\"{T1}\" belongs to the CSS3 Template Layout draft, which browsers do not support."},
    {u"css3tildecombinatorusedmsg", u"The general sibling combinator \"~\" is CSS3."},
    {u"cssatimportusedmsg",
     u"\"@import\" loads a further style sheet, one request after the other, which slows the page down."},
    {u"cssimplieduniversalselmsg",
     u"\"{T1}\" has no element name, so it applies to every element (as if it began with \"*\")."},
    {u"cssimportantusedmsg",
     u"\"!important\" overrides the normal cascade; style sheets that rely on it are hard to maintain."},
    {u"cssmodernatruleusedmsg", u"\"{T1}\" is current CSS; its contents are not checked."},
    {u"css21displaycompactmsg", u"\"display: compact\" was dropped from CSS 2.1; browsers do not support it."},
    {u"css21displaymarkermsg", u"\"display: marker\" was dropped from CSS 2.1; browsers do not support it."},
    {u"css21liststyletypecjkstuffmsg",
     u"The list style \"{T1}\" is not part of CSS 2.1, which dropped it; browsers may not support it."},
    {u"css3backgroundattachmentmultipleimagesmsg",
     u"Several background attachments separated by commas (one per background layer) are CSS3."},
    {u"css3backgroundimagemultipleimagesmsg",
     u"Several background images separated by commas (multiple background layers) are CSS3."},
    {u"css3backgroundmsg",
     u"This background uses CSS3 parts (a size after \"/\", an origin or a CSS3 keyword); older browsers ignore the "
     u"whole declaration."},
    {u"css3backgroundmultiplelayersmsg",
     u"Several background layers separated by commas are CSS3; older browsers ignore the whole declaration."},
    {u"css3backgroundpositionmultipleimagesmsg",
     u"Several background positions separated by commas (one per background layer) are CSS3."},
    {u"css3backgroundrepeatmultipleimagesmsg",
     u"Several background repeat values separated by commas (one per background layer) are CSS3."},
    {u"css3boxshadowusedmsg", u"\"box-shadow\" is CSS3; its value is not checked."},
    {u"css3cursorkeywordmsg", u"The cursor keyword \"{T1}\" is CSS3."},
    {u"css3cursorxyusedmsg", u"The hotspot position (two numbers after a cursor image) is CSS3."},
    {u"css3displayrubymsg", u"The ruby display value \"{T1}\" is CSS3."},
    {u"css3fontmsg", u"The font value \"{T1}\" uses a CSS3 system font keyword."},
    {u"css3outline12msg", u"The outline style \"auto\" is CSS3."},
    {u"css3outline13msg", u"The outline style \"auto\" is CSS3."},
    {u"css3outline4msg", u"The outline style \"auto\" is CSS3."},
    {u"css3outline5msg", u"The outline style \"auto\" is CSS3."},
    {u"csscolorcurrentColorused", u"\"currentColor\" is CSS3; older browsers do not know it."},
    {u"csscolortransparentused", u"\"transparent\" as a text colour is CSS3; older browsers do not know it."},
    {u"cursorcssuriusedmsg",
     u"Not every browser can show cursor images; the keyword at the end of the list is what the others use."},
    {u"msiegencursorusedmsg", u"The cursor \"hand\" is Internet Explorer's own; \"pointer\" is the standard name."},
    {u"netscapegencursorusedmsg", u"The cursor \"{T1}\" is Netscape's own; other browsers do not know it."},
    // Notes filed every time, by name.
    {u"backgroundcolourlayer",
     u"A background colour belongs in the last layer only, but this \",\" follows a layer that gives one."},
    {u"backgroundpositionaftersize",
     u"The background position \"{T1}\" comes after the size of its layer; write the position first, then \"/\" and "
     u"the size."},
    {u"backgroundsizewithoutposition",
     u"The background size \"{T1}\" after \"/\" needs a position in front of the \"/\", in the same layer."},
    {u"backgroundslashnosize", u"\"/\" in a background must be followed by a size (such as \"cover\" or \"50%\")."},
    {u"borderimageoutset",
     u"The second \"/\" of a border image must be followed by an outset: one to four lengths or numbers."},
    {u"bordernostyle",
     u"The border \"{T1}\" has no style, so it is not drawn: the style defaults to \"none\"."},
    {u"cursoronenumber", u"A cursor image takes two numbers after it (the hotspot's x and y) or none."},
    {u"duplicatecomponent", u"\"{T1}\" gives a part of this value a second time; each part may be given once."},
    {u"fontlistnogeneric",
     u"The font list should end with a generic family, such as serif or sans-serif, which browsers use when none "
     u"of the fonts is available; \"{T1}\" is none."},
    {u"fontlistnotwebsafe",
     u"None of the fonts {T1} is one that most systems have; name a common font before the generic family."},
    {u"fontlistunknown", u"The font list names a typeface that is not known: {T1}. Check its spelling."},
    {u"templaterowchars",
     u"The template row \"{T1}\" holds a character that is no slot; rows are made of letters, \"@\" and \".\"."},
    {u"templaterowheight",
     u"\"/\" after a template row must be followed by a row height (a length, \"auto\" or \"*\"); the rest of the "
     u"template was not read."},
    {u"templaterowslots", u"The template row \"{T1}\" has a different number of slots than the first row."},
    {u"templatetoofewwidths", u"The template gives fewer column widths than it has columns."},
    {u"templatetoomanywidths", u"The template gives more column widths than it has columns."},
    {u"valuenotaccepted", u"\"{T2}\" is not a valid value of the property \"{T1}\"."},
    {u"valueoutofrange", u"The value \"{T1}\" of \"{T2}\" lies outside the range this property allows."},
    {u"charsetform", u"Write \"@charset\" exactly as @charset \"name\"; (lower case, one blank, double quotes)."},
    {u"declarationoutsideruleset",
     u"\"{T1}\" looks like a declaration outside any rule set; declarations belong between \"{\" and \"}\"."},
    {u"emptymediablock", u"The \"@media\" block is empty."},
    {u"emptyruleset", u"The declaration block is empty."},
    {u"importafternamespace", u"\"@import\" must come before \"@namespace\"."},
    {u"mediaandspace", u"\"and\" in a media query must be followed by white space."},
    {u"mediaexprclose", u"The media feature expression has no closing \")\"."},
    {u"mediaexpropen", u"A media feature expression must begin with \"(\"."},
    {u"mediafeatureunknown", u"\"{T1}\" is not a media feature."},
    {u"mediaminmaxvalue", u"The media feature \"{T1}\" needs a value (\"{T1}: value\")."},
    {u"mediaquerymissing", u"A media type or a media feature expression was expected here."},
    {u"mediatrailing", u"Unexpected text \"{T1}\" after the media query list."},
    {u"mediatypeunknown", u"\"{T1}\" is not a media type."},
    {u"mediavaluemissing", u"The media feature \"{T1}\" has \":\" but no value."},
    {u"namespaceorder",
     u"\"@namespace\" must come after \"@charset\" and \"@import\" and before every other rule."},
    {u"phoneticafterphonemes", u"\"@phonetic-alphabet\" must come before any use of the \"phonemes\" property."},
    {u"undeclaredprefix", u"The namespace prefix \"{T1}\" was not declared by an \"@namespace\" rule."},
};

// Keys built from a property name, matched by the part before or after "*".
const NoteText kNotePatterns[] = {
    {u"css3valuemsgfor*", u"This value of \"{T1}\" uses a form that only CSS3 allows."},
    {u"css3NOTvaluemsgfor*", u"This value of \"{T1}\" uses a form that CSS3 no longer allows."},
    {u"*repeatstylekeywordmsg", u"The background repeat values \"space\" and \"round\" of \"{T1}\" are CSS3."},
    {u"*attachmentkeywordmsg", u"The background attachment \"local\" of \"{T1}\" is CSS3."},
    {u"*bgpositionkeywordmsg",
     u"This background position of \"{T1}\" uses the CSS3 form with offsets from the edges (such as \"right 10px "
     u"bottom 5px\")."},
};

const char16_t *const kCss3PropertyText =
    u"The property \"{T1}\" is CSS3; check that the browsers you aim at support it.";

} // namespace

const char16_t *findStyleMessageText(int number)
{
    for (const NumberedText &entry : kNumbered)
        if (entry.number == number)
            return entry.text;
    return nullptr;
}

const char16_t *findStyleNoteText(const char16_t *key)
{
    if (!key)
        return nullptr;
    for (const NoteText &entry : kNotes)
        if (compareIgnoreCaseW(entry.key, key) == 0)
            return entry.text;
    const size_t n = u16len(key);
    for (const NoteText &entry : kNotePatterns) {
        const size_t length = u16len(entry.key) - 1;
        const bool prefix = entry.key[length] == u'*';
        const char16_t *fixed = prefix ? entry.key : entry.key + 1;
        if (n > length && compareIgnoreCaseNW(prefix ? key : key + n - length, fixed, length) == 0)
            return entry.text;
    }
    if (n > 7 && compareIgnoreCaseNW(key, u"css3", 4) == 0 && compareIgnoreCaseW(key + n - 3, u"msg") == 0)
        return kCss3PropertyText;
    return nullptr;
}

void composeStyleText(StrStoreW &out, const char16_t *text, const char16_t *t1, const char16_t *t2)
{
    out.setString(u"");
    if (!text)
        return;
    for (const char16_t *p = text; *p;) {
        if (p[0] == u'{' && p[1] == u'T' && (p[2] == u'1' || p[2] == u'2') && p[3] == u'}') {
            const char16_t *arg = p[2] == u'1' ? t1 : t2;
            if (arg)
                out.appendString(arg);
            p += 4;
            continue;
        }
        const char16_t *run = p;
        while (*p && *p != u'{')
            ++p;
        if (p == run)
            ++p;
        out.appendString(run, int(p - run));
    }
}
