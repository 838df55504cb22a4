/*
 * Turns the numbers and keys under which style findings are filed into English sentences. A lookup
 * by number or by key returns a template from constant tables, or null when there is none, and
 * composeStyleText then puts the details of the finding into the template's "{T1}" and "{T2}"
 * places. It accepts the null of a failed lookup and gives an empty text for it, so the two steps
 * can be chained without a test. Nothing is stored between calls, and the templates are string
 * literals that stay valid for the whole run and are not the caller's to free.
 */
#include "engine/css/StyleMessageTexts.h"

#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/StrStoreW.h"

namespace {

// One row of the table searched by number. Rows hold only a number and a pointer to a literal, so
// the table owns no memory, and adding a message takes no more than a new row.
struct NumberedText {
    // The largest numbers in use, such as 2010050303, have ten digits and still fit a 32-bit
    // signed int, whose limit is 2147483647. A new number of that length has to stay below this
    // limit. It must also be unique, because the search stops at the first match and a second row
    // with the same number would never be found.
    int number;
    // A template for composeStyleText. What "{T1}" and "{T2}" stand for is settled row by row: in
    // 323 the first is the property and the second its value, while in 387 the first is the part
    // that is not valid and the second names the whole value. A rewording must therefore keep each
    // placeholder in its role, or the code that files the message will fill in the wrong detail. A
    // placeholder may be left out or repeated, as 130 does with "{T1}".
    const char16_t *text;
};

// Sorted by number.
const NumberedText kNumbered[] = {
    {113, u"The pseudo-class \"{T1}\" is given more than once in this selector."},
    {114, u"The class \"{T1}\" is given more than once in this selector."},
    {115, u"\"{T1}\" is not a valid class name: it must start with a letter and hold only letters, digits, \"-\" and "
          u"\"_\" (\"_\" only where the options allow it)."},
    {116, u"\"{T1}\" is not a valid id: it must start with a letter and hold only letters, digits, \"-\" and \"_\" "
          u"(\"_\" only where the options allow it)."},
    {117, u"The id \"{T1}\" is given more than once in this selector."},
    {118, u"The attribute selector names \"{T1}\", which is not an attribute this configuration knows."},
    {120, u"The font family \"{T1}\" is named more than once in this list."},
    {121, u"The font family \"{T1}\" names \"Ariel\", which is probably a misspelling of the font \"Arial\"."},
    {122, u"\"{T1}\" after the \"font\" shorthand in the same rule set overrides the value the shorthand set for "
          u"it; make sure that is intended."},
    {123, u"\"{T1}\" is set beside the \"border\" shorthand in the same rule set; one of them overrides the other "
          u"depending on their order."},
    {124, u"\"{T1}\" is set beside the \"border-{T2}\" shorthand in the same rule set; one of them overrides the "
          u"other depending on their order."},
    {125, u"\"{T1}\" is set beside the \"background\" shorthand in the same rule set; one of them overrides the "
          u"other depending on their order."},
    {126, u"\"{T1}\" is set beside the \"list-style\" shorthand in the same rule set; one of them overrides the "
          u"other depending on their order."},
    {127, u"\"{T1}\" is set beside the \"{T2}\" shorthand in the same rule set; one of them overrides the other "
          u"depending on their order."},
    {129, u"\"{T1}\" in \"{T2}\" is an absolute length, which does not scale with the reader's font settings; on "
          u"screen, relative units such as \"em\", \"rem\" or \"%\" are preferable."},
    {130, u"The generic font family \"{T1}\" must not be quoted: quoted, it names a font called \"{T1}\" instead of the "
          u"generic family."},
    {131, u"The media query \"{T1}\" appears more than once in this list."},
    {135, u"The value \"{T2}\" of \"{T1}\" is an \"expression()\", which only old versions of Internet Explorer run; "
          u"every other browser ignores the declaration."},
    {321, u"The declaration \"{T1}\" has no colon (\":\") between its property name and its value, so it was "
          u"ignored."},
    {323, u"\"{T2}\" is not a valid value of the property \"{T1}\"."},
    {325, u"\"{T2}\" in \"{T1}\" is not a length unit."},
    {326, u"A length must not have white space between its number and its unit."},
    {328, u"Unexpected text \"{T2}\" after the length in \"{T1}\"."},
    {329, u"The value of \"{T1}\" is not valid."},
    {330, u"A length other than zero needs a unit, such as \"px\" or \"em\"."},
    {332, u"A percentage needs the sign \"%\" directly after its number."},
    {333, u"A percentage must not have white space between its number and the sign \"%\"."},
    {335, u"Unexpected text \"{T1}\" after the percentage."},
    {338, u"Unexpected text \"{T2}\" after the number in \"{T1}\"."},
    {339, u"Found \"}\" where a rule set was expected; the text before it, back to the previous rule, is not a rule "
          u"set and was ignored."},
    {340, u"The declaration block has no closing \"}\"."},
    {341, u"The declaration block has no selector in front of it."},
    {342, u"The value is not a colour."},
    {343, u"Unexpected text \"{T2}\" after the colour in \"{T1}\"."},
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
    {361, u"\"{T2}\" in \"{T1}\" is not an angle unit (\"deg\", \"grad\", \"rad\" or \"turn\")."},
    {362, u"An angle must not have white space between its number and its unit."},
    {364, u"Unexpected text \"{T2}\" after the angle in \"{T1}\"."},
    {365, u"An angle other than zero needs a unit, such as \"deg\"."},
    {366, u"\"{T2}\" in \"{T1}\" is not a time unit (\"s\" or \"ms\")."},
    {367, u"A time must not have white space between its number and its unit."},
    {369, u"Unexpected text \"{T2}\" after the time in \"{T1}\"."},
    {370, u"A time other than zero needs a unit (\"s\" or \"ms\")."},
    {371, u"A time cannot be negative."},
    {372, u"\"{T2}\" in \"{T1}\" is not a frequency unit (\"Hz\" or \"kHz\")."},
    {373, u"A frequency must not have white space between its number and its unit."},
    {375, u"Unexpected text \"{T2}\" after the frequency in \"{T1}\"."},
    {376, u"A frequency other than zero needs a unit (\"Hz\" or \"kHz\")."},
    {377, u"A frequency cannot be negative."},
    {378, u"\"@charset\" is only recognised at the very start of a style sheet file (line 1, column 1); here it has "
          u"no effect."},
    {379, u"Invalid \"@charset\" rule: write it as @charset \"name\"; with the name in double quotes."},
    {380, u"\"{T1}\" is not a known character set name."},
    {381, u"Invalid rgb() colour: it takes three integers from 0 to 255 or three percentages from 0% to 100%."},
    {382, u"\"{T1}\" is not a descriptor of \"@font-face\"."},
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
    {405, u"Unexpected text \"{T2}\" after the quoted string in \"{T1}\"."},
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
    {420, u"\"{T1}\" is not an attribute selector operator; use =, ~=, |=, ^=, $= or *=."},
    // Also filed for a known name with a wrong argument, as nth-child(+).
    {421, u"\"{T1}\" is not a valid pseudo-class."},
    {423, u"\":\" must be followed by the name of a pseudo-class."},
    {424, u"The attribute selector has no attribute name."},
    {425, u"\".\" must be followed by a class name."},
    {426, u"\"#\" must be followed by an id."},
    {427, u"The selector names the element \"{T1}\", which this configuration does not know."},
    {428, u"The escape \"{T1}\" has fewer than six hexadecimal digits and is not ended by white space, so a "
          u"following digit or letter a-f would be read as part of it."},
    {429, u"\"{T1}\" is not a descriptor of \"@page\"."},
    {432, u"\"{T1}\" is not an element name: HTML markup does not belong in a style sheet (was the style element "
          u"closed?)."},
    {433, u"An empty font family in \"{T2}\": two commas in a row, or a comma at the end of the list."},
    {438, u"A stray \";\" outside any declaration block; remove it."},
    {439, u"\"//\" does not start a comment in CSS; the rest of the line was ignored. Write comments as /* ... */."},
    {440, u"The font family name \"{T1}\" must be quoted, because it is not made of plain words."},
    {442, u"Invalid cursor \"{T1}\": the value must end with a cursor keyword such as auto or pointer."},
    {443, u"A list of url() cursors must end with a keyword (\"url(a.cur), pointer\"), which browsers use when they "
          u"cannot load the images."},
    {447, u"The quoted font family name \"{T1}\" holds a comma: each family of a list is quoted on its own."},
    {448, u"\"{T1}\" is not a font size keyword; \"larger\" is probably meant."},
    {450, u"Unexpected text \"{T1}\" after the pseudo-class or pseudo-element."},
    {451, u"\"{T1}\" is not the name of a pseudo-class or pseudo-element."},
    {453, u"The \"@media\" rule has no \"{\" after its media query list."},
    {454, u"The \"@media\" rule has no closing \"}\"."},
    {456, u"An extra \"{T1}\" in the media query list; remove it."},
    {457, u"The quoted string {T1} starts or ends with white space."},
    {458, u"Invalid \"{T1}\": write :lang(code) with one language code of letters and \"-\"."},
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
    {479, u"\"{T1}\" is set beside the \"border-radius\" shorthand in the same rule set; one of them overrides "
          u"the other depending on their order."},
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
    {506, u"\"{T1}\" is not a known pseudo-element."},
    {507, u"The pseudo-element \"{T1}\" is given more than once in this selector."},
    {520, u"\"{T1}\" comes before the \"font\" shorthand in the same rule set, which sets it again: the value "
          u"given here has no effect."},
    {521, u"Invalid value of \"{T1}\": give \"normal\", a length or a percentage (up to three values)."},
    {522, u"Invalid value of \"{T1}\": give \"normal\", a length or a percentage (up to three values)."},
    {524, u"Invalid \"@phonetic-alphabet\" rule: write it as @phonetic-alphabet \"name\";"},
    {525, u"Invalid \"@namespace\" rule: write \"@namespace\", an optional prefix, a url() or a quoted address, and "
          u"\";\"."},
    {2010010500, u"One selector of \"{T1}\" is invalid, and a browser then drops the whole rule set with all its "
                 u"selectors; give the invalid selector a rule set of its own."},
    {2010011801, u"The selector \"{T1}\" is not followed by a declaration block (\"{ ... }\")."},
    {2010050303, u"Invalid \"::{T1}\": a slot is named by one letter or \"@\", as in ::slot(a)."},
};

// Shared by two tables that are read differently. In kNotes the key is compared as a whole, while
// in kNotePatterns it holds one "*" that stands for the changing part. A "*" in a kNotes key would
// only match a literal "*".
struct NoteText {
    // Case is ignored when keys are compared, but every letter counts. A spelling such as the one
    // in "css3newpseuodoclassusedmsg" is part of the key, and changing it on one side alone means
    // the row is no longer found.
    const char16_t *key;
    // Uses the same placeholders as the numbered texts, and their roles also differ between rows.
    // In "valuenotaccepted" the property is "{T1}" and the value "{T2}", but in "valueoutofrange"
    // the value is "{T1}" and the property "{T2}".
    const char16_t *text;
};

// The rows are in no sorted order, and the group comments have no effect on the search, which
// takes the first row whose whole key matches. So "support:scrollbar" and "support:scrollbar-ie"
// do not get in each other's way. A row whose key begins with "css3" and ends with "msg" also
// keeps that key from the general CSS3 text in findStyleNoteText. If the row of
// "css3mediaqueryusedmsg" were removed, the key would still get a text, but one that speaks of a
// property.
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
    {u"cssnestedruleusedmsg",
     u"Style rules nested in a declaration block are current CSS; their contents are not checked."},
    {u"atfontfacesrcurlmsg",
     u"\"@font-face\" loads its font file with url(); a format() hint after each url() lets a browser skip the "
     u"formats it cannot read."},
    {u"borderresetborderimagemsg",
     u"The \"border\" shorthand also resets \"border-image\" to its initial value."},
    {u"css21captionsidelrmsg",
     u"The caption-side value \"{T1}\" was dropped from CSS 2.1; only \"top\" and \"bottom\" are widely supported."},
    {u"css21textalignstringmsg",
     u"A string value of \"text-align\" (alignment on a character) is not part of CSS 2.1 and hardly supported."},
    {u"css2pseuodoelementusedtwocolonmsg",
     u"\"::{T1}\" uses the CSS3 form with two colons; browsers older than Internet Explorer 9 only know \":{T1}\"."},
    {u"css3asteriskequalattselmsg",
     u"The attribute selector operator \"{T1}\" (substring matching) is CSS3."},
    {u"css3newnthpseuodoclassusedmsg", u"The pseudo-class \":{T1}\" is CSS3; older browsers ignore the rule set."},
    {u"css3newpseuodoclassusedmsg", u"The pseudo-class \":{T1}\" is CSS3; older browsers ignore the rule set."},
    {u"css3newpseuodoelementusedmsg", u"The pseudo-element \"::{T1}\" is CSS3 or later; check its browser support."},
    {u"css3textalignlastvaluemsg", u"The text-align-last value \"{T1}\" is CSS3."},
    {u"css3textalignvaluemsg", u"The text-align value \"{T1}\" is CSS3; older browsers ignore it."},
    {u"cssactivepseuodoclassusedmsg",
     u"\":active\" applies only to links in older versions of Internet Explorer."},
    {u"cssdashproprietarymsg",
     u"\"{T1}\" is a vendor-specific or custom property; its value is not checked."},
    {u"cssfirstlinefirstletterpseuodoclassusedmsg",
     u"\"{T1}\" applies only to block containers, and only some properties take effect on it."},
    {u"cssknowndashkhtmlproprietarymsg",
     u"\"{T1}\" is the Konqueror form of a CSS3 property; give the standard property as well."},
    {u"cssknowndashmozproprietarymsg",
     u"\"{T1}\" is the Mozilla form of a CSS3 property; give the standard property as well."},
    {u"cssknowndashwebkitproprietarymsg",
     u"\"{T1}\" is the WebKit form of a CSS3 property; give the standard property as well."},
    {u"csslangpseuodoclassusedmsg", u"\":lang()\" is not supported by Internet Explorer 7 and older."},
    {u"csstargetpseuodoclassusedmsg", u"\":target\" is CSS3; Internet Explorer 8 and older ignore it."},
    {u"cssvisitedpseuodoclassusedmsg",
     u"Browsers restrict what \":visited\" may change (colours only), so that pages cannot read a reader's history."},
    {u"cssunderscoreinnameoridmsg",
     u"\"{T1}\" holds \"_\", which CSS1 and some old browsers do not allow in class names and ids."},
    {u"cssunknowndashkhtmlproprietarymsg", u"\"{T1}\" is a Konqueror extension; its value is not checked."},
    {u"cssunknowndashmozproprietarymsg", u"\"{T1}\" is a Mozilla extension; its value is not checked."},
    {u"cssunknowndashoproprietarymsg", u"\"{T1}\" is an Opera extension; its value is not checked."},
    {u"cssunknowndashwebkitproprietarymsg", u"\"{T1}\" is a WebKit extension; its value is not checked."},
    {u"msofficemsoproprietarymsg",
     u"\"{T1}\" is a Microsoft Office property that browsers ignore; it usually comes from a document saved as a web "
     u"page."},
    {u"msofficetabstopsproprietarymsg", u"\"tab-stops\" is a Microsoft Office property that browsers ignore."},
    {u"stylebackgroundcolornocolormsg",
     u"The rule set gives a background colour but no text colour; a reader's own text colour may then be "
     u"unreadable on it."},
    {u"stylebackgroundimagenobackgroundcolormsg",
     u"The rule set gives a background image but no background colour to show while the image loads or when it "
     u"is off."},
    {u"stylecolornobackgroundcolormsg",
     u"The rule set gives a text colour but no background colour; a reader's own background colour may then make "
     u"it unreadable."},
    // Notes filed every time, by name.
    {u"clearall", u"\"all\" is not a value of \"clear\"; \"both\" is probably meant."},
    {u"css3pseudoelementonecolon",
     u"\":{T1}\" is a CSS3 pseudo-element and must be written with two colons: \"::{T1}\"."},
    {u"displayhidden",
     u"\"hidden\" is not a value of \"display\"; \"none\" (or \"visibility: hidden\") is probably meant."},
    {u"fontfacenofamily", u"The \"@font-face\" rule has no \"font-family\" descriptor, so no style can use its font."},
    {u"fontfacenosrc", u"The \"@font-face\" rule has no \"src\" descriptor, so its font cannot be loaded."},
    {u"manypseudoelements", u"The selector \"{T1}\" has more than one pseudo-element; only one is allowed, at its end."},
    {u"nestedpseudoelement", u"\"{T1}\": a pseudo-element cannot stand inside :not()."},
    {u"notargument",
     u"Invalid \":{T1}\": :not() takes one simple selector (and no further :not()) between its parentheses."},
    {u"nthargument",
     u"Invalid \":{T1}\": the argument must be \"odd\", \"even\" or of the form an+b, such as 2n+1."},
    {u"pseudoclasstwocolons",
     u"\"::{T1}\" is a pseudo-class and must be written with one colon: \":{T1}\"."},
    {u"pseudopair", u"The selector combines {T1}, which contradict each other: it never matches."},
    {u"repeatedproperty",
     u"\"{T1}\" is given more than once in this rule set; a browser uses the last value it understands, so "
     u"an earlier one only counts as a fallback."},
    {u"sheetpassfailed",
     u"The check of the document's style sheets stopped early, so some CSS was not checked: {T1}"},
    {u"slotargument", u"::slot() takes one slot name, a single letter or \"@\"."},
    {u"textalignstring", u"A string value of \"text-align\" must be exactly one character, such as \".\"."},
    {u"compoundsbound",
     u"The selector holds more than {T1} compound selectors; only the first {T1} were checked, and the rest of "
     u"the selector was skipped."},
    {u"selectorsbound",
     u"The rule set holds more than {T1} selectors; only the first {T1} were checked, and the rest of its "
     u"selector list was skipped."},
    {u"styleitemsbound",
     u"The CSS of this document holds more than {T1} rule sets, selectors, selector parts and declarations; "
     u"only the first {T1} were checked, and the rest of its CSS was skipped."},
    {u"unclosedgroup", u"The \"{T1}\" opened here is not closed before the end of the declaration."},
    {u"unknownproperty", u"\"{T1}\" is not a known CSS property. Is it misspelled?"},
    {u"unknownpropertysuggestion", u"\"{T1}\" is not a known CSS property. Did you mean {T2}?"},
    // The property-support report, by the group's first property.
    {u"support:scrollbar",
     u"The scrollbar colour properties are Internet Explorer extensions; other browsers ignore them."},
    {u"support:background-position-x",
     u"\"background-position-x\" and \"background-position-y\" were long Internet Explorer extensions; older "
     u"browsers of other families ignore them."},
    {u"support:behavior", u"\"behavior\" (HTML components) is an Internet Explorer extension."},
    {u"support:filter",
     u"\"filter\" was an Internet Explorer extension; its old values (such as alpha()) work nowhere else."},
    {u"support:ime-mode", u"\"ime-mode\" is an Internet Explorer extension with little support elsewhere."},
    {u"support:layout-grid", u"The layout-grid properties are Internet Explorer extensions."},
    {u"support:line-break", u"\"line-break\" was an Internet Explorer extension; its support elsewhere is recent."},
    {u"support:scrollbar-ie",
     u"The scrollbar colour properties only take effect in Internet Explorer, and there only in quirks mode or "
     u"on the html element."},
    {u"support:text-autospace", u"\"text-autospace\" is an Internet Explorer extension."},
    {u"support:text-kashida-space", u"\"text-kashida-space\" is an Internet Explorer extension."},
    {u"support:text-overflow",
     u"\"text-overflow\" was an Internet Explorer extension; older browsers of other families ignore it."},
    {u"support:text-underline-position",
     u"\"text-underline-position\" was an Internet Explorer extension; older browsers of other families ignore it."},
    {u"support:writing-mode",
     u"\"writing-mode\" with the values lr-tb and tb-rl is an Internet Explorer extension."},
    {u"support:zoom", u"\"zoom\" was an Internet Explorer extension; older browsers of other families ignore it."},
    {u"support:aural",
     u"The aural properties (speech, pauses, cues, voice) are supported by hardly any browser or screen reader."},
    {u"support:border-collapse", u"\"border-collapse\" is not fully supported by Internet Explorer 7 and older."},
    {u"support:border-spacing", u"\"border-spacing\" is not supported by Internet Explorer 7 and older."},
    {u"support:border-top-color",
     u"The border colour properties of single sides are not fully supported by some older browsers."},
    {u"support:border-top-style",
     u"The border style properties of single sides are not fully supported by some older browsers."},
    {u"support:bottom", u"\"bottom\" is not fully supported by Internet Explorer 6 and older."},
    {u"support:caption-side", u"\"caption-side\" is not supported by Internet Explorer 7 and older."},
    {u"support:content",
     u"\"content\" is not supported by Internet Explorer 7 and older; text it adds is not part of the document and "
     u"may be missed by assistive technology."},
    {u"support:counter-increment",
     u"\"counter-increment\" and \"counter-reset\" are not supported by Internet Explorer 7 and older."},
    {u"support:cursor", u"Some \"cursor\" values are not supported by every browser."},
    {u"support:empty-cells", u"\"empty-cells\" is not supported by Internet Explorer 7 and older."},
    {u"support:left", u"\"left\" is not fully supported by some older browsers."},
    {u"support:min-height", u"\"min-height\" and \"max-height\" are not supported by Internet Explorer 6 and older."},
    {u"support:min-width", u"\"min-width\" and \"max-width\" are not supported by Internet Explorer 6 and older."},
    {u"support:orphans", u"\"orphans\" and \"widows\" are not supported by every browser."},
    {u"support:outline", u"The outline properties are not supported by Internet Explorer 7 and older."},
    {u"support:overflow", u"\"overflow\" is not fully supported by some older browsers."},
    {u"support:page-break-after",
     u"\"page-break-after\" and \"page-break-before\" are not fully supported by every browser."},
    {u"support:page-break-inside", u"\"page-break-inside\" is not supported by Internet Explorer 7 and older."},
    {u"support:position", u"Some \"position\" values (such as fixed) are not supported by Internet Explorer 6."},
    {u"support:quotes", u"\"quotes\" is not supported by Internet Explorer 7 and older."},
    {u"support:right", u"\"right\" is not fully supported by Internet Explorer 6 and older."},
    {u"support:table-layout", u"\"table-layout\" is not fully supported by some older browsers."},
    {u"support:top", u"\"top\" is not fully supported by some older browsers."},
    {u"support:visibility", u"\"visibility: collapse\" is not supported by Internet Explorer 7 and older."},
    {u"support:background-attachment",
     u"\"background-attachment\" and \"background-position\" are not fully supported by some older browsers."},
    {u"support:border-top", u"The border shorthands of single sides are not fully supported by some older browsers."},
    {u"support:border-top-width",
     u"The border width properties of single sides are not fully supported by some older browsers."},
    {u"support:font-variant", u"\"font-variant\" is not fully supported by some older browsers."},
    {u"support:height", u"\"height\" is handled like \"min-height\" by Internet Explorer 6 and older."},
    {u"support:letter-spacing", u"\"letter-spacing\" is not fully supported by some older browsers."},
    {u"support:list-style-image",
     u"\"list-style-image\" and \"list-style-position\" are not fully supported by some older browsers."},
    {u"support:overflow-x",
     u"\"overflow-x\" and \"overflow-y\" were Internet Explorer extensions; older browsers of other families ignore "
     u"them."},
    {u"support:vertical-align", u"\"vertical-align\" is not fully supported by some older browsers."},
    {u"support:word-spacing", u"\"word-spacing\" is not fully supported by some older browsers."},
    {u"support:layer-background-color",
     u"\"layer-background-color\" and \"layer-background-image\" are Netscape 4 extensions that no current browser "
     u"knows."},
    {u"support:opacity",
     u"\"opacity\" is CSS3; Internet Explorer 8 and older ignore it (they need their own filter)."},
    {u"support:marker-offset", u"\"marker-offset\" was dropped from CSS 2.1 and is supported by no browser."},
    {u"support:page",
     u"The paged-media properties \"marks\", \"page\" and \"size\" are supported only by some browsers, in print."},
    {u"support:font-css3",
     u"\"font-stretch\" and \"font-size-adjust\" are not part of CSS 2.1 and were long unsupported by most browsers."},
    {u"support:text-shadow",
     u"\"text-shadow\" is not part of CSS 2.1; Internet Explorer 9 and older ignore it."},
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

// The last resort for a key that begins with "css3", ends with "msg" and has no row of its own. It
// is worded for a property and makes sense only when the finding gives the property's name as its
// first detail. A CSS3 note about anything else, such as a selector or a unit, needs a row in
// kNotes.
const char16_t *const kCss3PropertyText =
    u"The property \"{T1}\" is CSS3; check that the browsers you aim at support it.";

} // namespace

// Looks up the template of a numbered message. The result still holds its placeholders and is
// meant for composeStyleText, not for showing as it is. A number without a row gives null, so the
// caller can tell an unknown number from a message.
const char16_t *findStyleMessageText(int number)
{
    // A plain scan that compares each row until one fits. It does not make use of the sorting, so
    // a row in the wrong place would still be found; the order helps the reader to find a number
    // and to see which ones are taken. A binary search put in its place would make the order a
    // condition for correct results.
    for (const NumberedText &entry : kNumbered)
        if (entry.number == number)
            return entry.text;
    // No general text stands in for an unknown number, unlike the CSS3 keys in findStyleNoteText.
    // Passed on to composeStyleText, this null gives an empty message.
    return nullptr;
}

// Searches from the most special to the most general: whole keys, then keys built around a
// property name, then the common text for CSS3 properties. The order matters because one key can
// fit several stages. "css3backgroundattachmentkeywordmsg" fits the pattern
// "*attachmentkeywordmsg" and also the last stage, and only the earlier one gives it the text
// about the value "local".
const char16_t *findStyleNoteText(const char16_t *key)
{
    // The steps below measure the key and read its characters, so a missing key has to leave here.
    // It gets the same answer as a key that is not known.
    if (!key)
        return nullptr;
    // Whole keys come first, so that a row written for one key wins over a pattern or the general
    // text that would fit it too. For example, "css3fontmsg" gets its own text about system font
    // keywords here, although it also has the form that the last stage accepts.
    for (const NoteText &entry : kNotes)
        if (compareIgnoreCaseW(entry.key, key) == 0)
            return entry.text;
    // The length of the key is needed from here on, both to find where its ending starts and to
    // make sure that the key is long enough to be cut there. Measuring it once keeps it out of the
    // loop.
    const size_t n = u16len(key);
    // Like the rows of kNotes, the patterns are tried in order and the first that fits wins. None
    // of the present ones can hide another: the two that fix the beginning differ in their fifth
    // character, and the three that fix the ending end in different words before "keywordmsg".
    for (const NoteText &entry : kNotePatterns) {
        // The number of characters a key must share with the pattern, which is all of the pattern
        // but its "*". "css3valuemsgfor*" has 16 characters and gives 15; "*attachmentkeywordmsg"
        // has 21 and gives 20. A pattern must not be empty, because the subtraction on the
        // unsigned length would then wrap round to a huge value.
        const size_t length = u16len(entry.key) - 1;
        // After the subtraction, length is the index of the pattern's last character. A "*" there
        // means that the beginning is fixed, as in "css3valuemsgfor*". Any other character is
        // taken to mean that the "*" stands in front, so a pattern with its "*" in the middle, or
        // with none, would be read wrongly.
        const bool prefix = entry.key[length] == u'*';
        // Points at the fixed part. With the "*" at the end this is the start of the pattern, and
        // the comparison below stops before the "*" because it is limited to length characters.
        // With the "*" in front, the fixed part starts one character later and runs to the end.
        const char16_t *fixed = prefix ? entry.key : entry.key + 1;
        // The key must be longer than the fixed part, so the "*" stands for at least one
        // character: "css3valuemsgfor" alone finds nothing. The same test comes before the
        // subtraction and keeps key + n - length from pointing in front of the key. For
        // "backgroundattachmentkeywordmsg", n is 30 and length 20, so the comparison starts at
        // index 10, right behind "background".
        if (n > length && compareIgnoreCaseNW(prefix ? key : key + n - length, fixed, length) == 0)
            return entry.text;
    }
    // "css3" and "msg" take 7 characters together, so a key of 8 or more has something between
    // them, and "css3msg" itself is refused. Testing the length first also makes key + n - 3
    // valid, which it would not be for a key of one or two characters. The ending is compared up
    // to the terminator, so "msg" has to be the very end; a key such as "css3valuemsgforwidth"
    // does not pass here and depends on its pattern.
    if (n > 7 && compareIgnoreCaseNW(key, u"css3", 4) == 0 && compareIgnoreCaseW(key + n - 3, u"msg") == 0)
        return kCss3PropertyText;
    // Reached by a key that fits no stage, such as a misspelled one that does not begin with
    // "css3". The null lets the caller see that there is no text, where an invented sentence would
    // hide the wrong key.
    return nullptr;
}

// Copies the template into out and replaces each "{T1}" by t1 and each "{T2}" by t2. For message
// 456 with ")" as t1, it appends the 10 characters up to and including the opening quotation mark,
// then ")", then the rest, which gives: An extra ")" in the media query list; remove it. The
// details go in as they are and are not searched again, so a piece of CSS that holds "{T2}" itself
// appears unchanged. t1 and t2 must not point into out, which is emptied before they are read.
void composeStyleText(StrStoreW &out, const char16_t *text, const char16_t *t1, const char16_t *t2)
{
    // Comes before the test for a null text, so that out holds no earlier message when there is no
    // template. It is also what makes the appending below start from nothing when the caller uses
    // one string for several messages.
    out.setString(u"");
    // A failed lookup ends here with an empty out. No error is raised, so a caller that must tell
    // an unknown number or key from a real message has to test the pointer itself.
    if (!text)
        return;
    // The loop header does not advance p; each pass does so itself, by the 4 characters of a
    // placeholder or by the length of a copied run. A new branch has to move p as well, or the
    // loop would not end.
    for (const char16_t *p = text; *p;) {
        // The tests run from left to right and stop at the first that fails, so no character
        // behind the terminator is read, even when a text ends in "{" or "{T". Only this exact
        // form counts: "{t1}", "{T3}" and "{T10}" are copied as ordinary text.
        if (p[0] == u'{' && p[1] == u'T' && (p[2] == u'1' || p[2] == u'2') && p[3] == u'}') {
            // The test above has let only "1" and "2" through, so whatever is not "1" here is "2".
            // A third placeholder would need a change in both places, since otherwise it would
            // take the value of t2.
            const char16_t *arg = p[2] == u'1' ? t1 : t2;
            // A detail that was not given leaves nothing in its place, and the placeholder is
            // removed all the same. "mediatypeunknown" without a first detail would read: "" is
            // not a media type. The reader then sees empty quotation marks and not the raw "{T1}".
            if (arg)
                out.appendString(arg);
            // Steps over the whole placeholder, which is 4 characters long: the brace, the "T",
            // the digit and the closing brace. This happens also when there was no detail to
            // append.
            p += 4;
            // Goes back to the placeholder test at once, because a second placeholder or the end
            // of the text may follow directly. The copying below expects to start at a character
            // that opens no placeholder.
            continue;
        }
        // Start of a stretch of ordinary text, which is appended in one piece and not character by
        // character. The stretch may begin with a "{" that opens no placeholder.
        const char16_t *run = p;
        // Stops at every "{", since only the test at the top of the loop can tell whether it opens
        // a placeholder. The cut cannot damage a character made of two UTF-16 units, because "{"
        // is a single unit that is never half of such a pair.
        while (*p && *p != u'{')
            ++p;
        // p has not moved when the run begins with a "{" that is no placeholder, as in the "{ ...
        // }" of message 2010011801. Taking this one character into the run copies the brace and
        // lets the next pass go on behind it; without the step the loop would stand still for
        // ever. The text after the brace follows as a run of its own.
        if (p == run)
            ++p;
        // The run lies inside the template and has no terminator of its own, so its length has to
        // be passed along. It is at least 1 here, because the step above has moved p past an
        // otherwise empty run.
        out.appendString(run, int(p - run));
    }
}
