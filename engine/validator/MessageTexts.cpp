/*
 * Holds the wording of the validator's errors, warnings, help comments and closing remarks, and
 * fills in the details of a single case. Messages are looked up by number and variant, help
 * comments by type; the answer is a pointer to a constant entry, or null. composeMessageText then
 * appends a text to a string with its placeholders replaced. Each message table has a hash index
 * that is built on the first lookup, while help comments are found by a plain scan. The named
 * texts at the end include fragments meant to be joined, so their leading and trailing spaces
 * matter.
 */
#include "engine/validator/MessageTexts.h"

#include "platform/NumberText.h"
#include "platform/U16.h"
#include "util/StrStoreW.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace {

using P = MessagePlace;

// The wording of a failed configuration program; the caller passes the
// program's error as {T1} and the record it ran for as {N}.
#define ZEL_PROGRAM_FAULT u" This is a fault in the configuration, not in the document."

// An entry gives number, variant, place, two help comment types, a note flag and the text. Number
// and variant form the lookup key, so the order of entries is free, but repeating a pair makes the
// later entry unreachable. The help types refer to kHelpComments, as 210 does for error 50, and 0
// fills an unused slot. Texts that are just {T1}, such as 85 and 314, take their whole wording
// from the caller. Entries with NOTE_QUOTE end in a space because kQuoteNote starts without one;
// those with NOTE_XHTML do not, since kXhtmlNote brings its own.
const MessageTextEntry kErrorTexts[] = {
    {50, 0, P::Error, {210, 0}, 0,
     u"Terminating validation due to too many errors. Please correct the previous errors and recheck the document. "
     u"Tagwarden is currently set to stop checking after {N} errors."},
    {52, 0, P::Error, {}, 0,
     u"Found the character '<' while looking for '>'. The character '>' must appear before another '<'. If you "
     u"actually want to use this character in the text portion of your document, then use the character entity "
     u"reference \"&lt;\"."},
    {53, 0, P::Error, {}, 0, u"Reached the end of the document before the ending '>', '?>', '##>', or '%>'."},
    {53, 1, P::Error, {}, 0, u"Reached the end of the document before the ending '>', '-->', '?>', '##>', or '%>'."},
    {55, 0, P::Error, {}, 0, u"The \"{T1}\" tag is in quotation marks. It cannot be in quotation marks."},
    {56, 0, P::TagError, {}, 0,
     u"Missing quote in tag and its attributes. Each quotation mark must have a matching quotation mark."},
    {57, 0, P::Error, {}, 0,
     u"A quoted string (like an attribute value) cannot be immediately followed by text. It must be followed by a "
     u"space or by the end of the tag. Is there a missing space character?"},
    {59, 0, P::Error, {}, 0,
     u"The expected attribute \"{T1}\" is in quotation marks. Attributes cannot be enclosed in quotation marks."},
    {60, 0, P::Error, {}, 0, u"Cannot get the attribute value for the \"{T1}\" attribute."},
    {62, 0, P::Error, {201, 0}, 0,
     u"This line contains part of a quoted string that spans more than one line (not recommended) or a quoted "
     u"string (like an attribute value) that is missing the start or end quotation mark. Check this line for "
     u"improperly quoted attribute values that may be missing a start or end quotation mark. As currently "
     u"configured, Tagwarden requires that all quoted strings be contained on one line and have start and end "
     u"quotation marks. Note that because of inconsistent handling by user agents, it is not recommended that "
     u"attribute values contain line breaks."},
    {63, 0, P::Error, {}, 0, u"Quotation mark found in text string where it probably shouldn't be."},
    {66, 0, P::Error, {}, 0,
     u"The \"{T1}\" element is recognized but is not allowed by the current configuration (because its category is "
     u"not active). This could be because \"{T1}\" is not valid for this document type. For example, using an "
     u"HTML/XHTML element in a RealText, SMIL, or WML document."},
    {66, 1, P::Error, {}, 0,
     u"The \"{T1}\" element is recognized but is not allowed by the current configuration (because its category is "
     u"not active). This could be because the element's category was disabled due to this being an HTML5 "
     u"document."},
    {67, 0, P::Error, {}, 0, u"The \"{T1}\" element cannot be used here.{T2}"},
    {68, 0, P::Error, {}, 0,
     u"A serious error has occurred attempting to allocate memory. Memory could not be allocated."},
    {69, 0, P::Error, {}, NOTE_XHTML,
     u"The \"{T1}\" element must have an end tag (</{T1}>) but the end tag was not found."},
    {72, 0, P::Error, {}, 0,
     u"The end tag <{T1}> has extra text. End tags may only contain a slash followed by a tag."},
    {73, 0, P::Error, {}, 0, u"The '/' in the end tag <{T1}> is followed by one or more spaces."},
    {74, 0, P::Error, {200, 0}, 0,
     u"The end tag for \"{T2}\" (started in line {N}) should appear before the end tag for \"{T1}\" (nesting "
     u"error)."},
    {75, 0, P::Error, {}, 0,
     u"The end tag for \"{T1}\" was found, but \"{T1}\" was never started, has been ended too many times, or cannot "
     u"have an end tag."},
    {75, 1, P::Error, {}, 0,
     u"The end tag for \"{T1}\" was found, but all \"{T1}\" start tags already have end tags. This appears to be an "
     u"extra end tag that should be removed."},
    {75, 2, P::Error, {}, 0,
     u"The end tag for \"{T1}\" was found, but no start tag for \"{T1}\" was found. This appears to be a misplaced "
     u"end tag that should be removed."},
    {75, 3, P::Error, {}, 0,
     u"The end tag for \"{T1}\" was found but \"{T1}\" cannot have an end tag and cannot contain any content."},
    {77, 0, P::Error, {}, 0,
     u"The \"{T1}\" tag has a misplaced or invalid equal sign ('='). Cannot check the rest of the tag."},
    {79, 0, P::Error, {}, 0, u"The \"{T1}\" tag is missing the required attribute \"{T2}\"."},
    {80, 0, P::TagError, {}, 0,
     u"The attribute value \"{T1}\" was found but its category is not active. Because the attribute value's "
     u"category is not active, an error occurs when the attribute value is used. You can control which categories "
     u"are active using the Configuration Editor."},
    {81, 0, P::Error, {}, 0,
     u"The \"{T1}\" attribute was found but is not allowed by the current configuration (because its category is "
     u"not active). This could be because \"{T1}\" is not valid for this document type. For example, using an "
     u"HTML/XHTML attribute in a RealText, SMIL, or WML document."},
    {82, 0, P::Error, {218, 230}, NOTE_QUOTE,
     u"The attribute value \"{T1}\" for the \"{T2}\" attribute was not enclosed in double quotation marks when it "
     u"must be. "},
    {83, 0, P::Error, {218, 0}, 0,
     u"The attribute value \"{T1}\" for the \"{T2}\" attribute was enclosed in quotation marks when it cannot be."},
    {84, 0, P::Error, {}, 0, u"The attribute value \"{T1}\" is not valid because it is case sensitive."},
    {85, 0, P::Error, {}, 0, u"{T1}"},
    {86, 0, P::Error, {}, 0, u"{T1}"},
    {87, 0, P::Error, {203, 0}, 0, u"Comments must begin with '<!--' and end with '-->'."},
    {88, 0, P::Error, {}, 0, u"Missing end tag."},
    {89, 0, P::Error, {}, 0, u"The \"{T1}\" attribute needs a value."},
    {91, 0, P::Error, {}, 0,
     u"Reached the end of the document before finding the end tag for \"{T1}\" in line {N}. All text after this "
     u"tag was ignored."},
    {92, 0, P::Error, {205, 0}, 0,
     u"Reached the end of the document before an end quotation mark (or the end of a Miva macro if using Miva). "
     u"This may be caused by an improperly quoted attribute value on the first line that this message appears. "
     u"For example, the start or end quote of a quoted attribute value may me missing. It might also be caused by "
     u"spanning attribute values on multiple lines, which is not recommended because of inconsistent handling by "
     u"user agents."},
    {94, 0, P::Error, {209, 0}, 0,
     u"A quotation mark was found that is not within a tag. The character entity reference \"&quot;\" should be "
     u"used instead of the quotation character."},
    // Variant 0: the location marks exactly one character.
    {95, 0, P::Error, {207, 0}, 0,
     u"Found an ampersand '&' without a valid character reference. This should probably be \"&amp;\" so that an "
     u"actual ampersand character is properly displayed (because '&' is an escape character in HTML/XHTML). For "
     u"example, \"Recreation &amp; Sports\" should be used to display \"Recreation & Sports\"."},
    {95, 1, P::Error, {207, 0}, 0,
     u"Found an ampersand '&' but could not find a following semicolon for a properly formed character reference."
     u" To actually display an ampersand, such as in \"Recreation & Sports\", the character entity reference "
     u"\"&amp;\" should be used as in \"Recreation &amp; Sports\" (see comment)."},
    {96, 0, P::Error, {}, 0, u"The character reference \"&{T1};\" is not recognized."},
    {97, 0, P::Error, {}, 0,
     u"The character reference \"&{T1};\" was found in the configuration, but its category was not active and its "
     u"case may not have matched. Character entity references are case sensitive."},
    {98, 0, P::Error, {}, 0,
     u"Found an out of place document type declaration (<!DOCTYPE ... >). The DOCTYPE should normally be the first "
     u"line of the document. An exception is for XML based documents where the first line is normally the XML "
     u"declaration (<?xml ... >) and the second line is the document type declaration."},
    {98, 1, P::Error, {}, 0,
     u"Found an extra document type declaration (<!DOCTYPE ... >). Every HTML and XHTML document should have one "
     u"and only one document type declaration."},
    {103, 0, P::Error, {}, 0, u"The \"{T1}\" attribute appears {N} times in the \"{T2}\" tag."},
    {300, 0, P::Error, {218, 219}, NOTE_QUOTE,
     u"The attribute value \"{T1}\" for the \"{T2}\" attribute was not enclosed in single quotation marks when it "
     u"must be. "},
    {301, 0, P::Error, {218, 219}, NOTE_QUOTE,
     u"The attribute value \"{T1}\" for the \"{T2}\" attribute was enclosed in single quotation marks when it must "
     u"be either be enclosed in double quotations marks or not enclosed in any quotation marks. "},
    {302, 0, P::Error, {218, 230}, NOTE_QUOTE,
     u"The attribute value \"{T1}\" for the \"{T2}\" attribute was not enclosed in single or double quotation marks "
     u"when it must be. "},
    {303, 0, P::Error, {}, 0,
     u"The character entity reference \"&{T1};\" was found in the configuration, but its case did not match. "
     u"Character entity references are case sensitive. Should this be \"&{T2};\"?"},
    {304, 0, P::Error, {}, 0,
     u"An empty < > block was found where a tag should probably be. Consider removing this block, inserting a "
     u"tag, or using the character entities \"&lt;\" and \"&gt;\" if you want to actually use these characters in "
     u"the text portion of your HTML document."},
    // Failed configuration programs: {T1} is the program's error, {N} the
    // record it ran for, {T2} a function's name.
    {305, 0, P::Error, {}, 0,
     u"The tag program of tag record {N} of the configuration stopped with error {T1}; the rest of that program was "
     u"not run." ZEL_PROGRAM_FAULT},
    {306, 0, P::Error, {}, 0,
     u"The configuration's end-of-document program stopped with error {T1}; the rest of that program was not run."
     ZEL_PROGRAM_FAULT},
    {307, 0, P::Error, {}, 0,
     u"The configuration's text program stopped on this text with error {T1}; the rest of that program was not "
     u"run." ZEL_PROGRAM_FAULT},
    {308, 0, P::Error, {}, 0,
     u"The configuration's document-start program stopped with error {T1}; the rest of that program was not run."
     ZEL_PROGRAM_FAULT},
    {309, 0, P::Error, {}, 0,
     u"The element-close program of tag record {N} of the configuration stopped with error {T1}; the rest of that "
     u"program was not run." ZEL_PROGRAM_FAULT},
    {310, 0, P::Error, {}, 0,
     u"The attribute program of attribute record {N} of the configuration stopped with error {T1}; the rest of "
     u"that program was not run." ZEL_PROGRAM_FAULT},
    {311, 0, P::Error, {}, NOTE_XHTML,
     u"The \"{T1}\" tag must be closed by adding a slash to the end of the tag (<{T1} ... />) (empty element "
     u"shorthand)."},
    {312, 0, P::Error, {}, NOTE_XHTML,
     u"The \"{T1}\" element must use empty element shorthand by adding a slash to the end of the tag if proper "
     u"(<{T1} ... />) or must have an end tag (</{T1}>)."},
    // Variant 1: an element of kEndTagElements.
    {312, 1, P::Error, {}, NOTE_XHTML,
     u"The \"{T1}\" element must have an end tag (</{T1}>) but the end tag was not found."},
    {313, 0, P::Error, {}, 0, u"Cannot use the format </{T1}/> for an end tag. Try </{T1}>."},
    {314, 0, P::Error, {}, 0, u"{T1}"},
    {315, 0, P::Error, {}, 0,
     u"\"{T1}\" contains uppercase characters. All start tags, end tags, and tag attributes must be in lowercase."},
    {315, 1, P::Error, {}, 0,
     u"\"{T1}\" contains uppercase characters. All start tags, end tags, and tag attributes must be in lowercase "
     u"because this is an XHTML document and XHTML is case-sensitive."},
    {316, 0, P::Error, {}, 0,
     u"Found an out of place XML declaration (<?xml ... >). XML declarations should normally be the first line of "
     u"any XML based document."},
    {316, 1, P::Error, {}, 0,
     u"Found multiple XML declarations (<?xml ... >). XML based documents should normally have one and only one "
     u"XML declaration as the first line of the document."},
    {318, 0, P::Error, {}, 0,
     u"The attribute \"{T1}\" does not have a value. All attributes must have a value. This is required for "
     u"XHTML/XML documents or if the option to require attribute values is enabled."},
    {319, 0, P::Error, {}, 0,
     u"The hexadecimal color value for the \"{T2}\" attribute is missing the '#' character. Use {T2}=\"#(color)\", "
     u"where (color) is a six digit hexadecimal number in the form RRGGBB."},
    // Variant 1: the value is six hexadecimal digits.
    {319, 1, P::Error, {}, 0,
     u"The hexadecimal color value for the \"{T2}\" attribute is missing the '#' character. Use {T2}=\"#{T1}\"."},
    {320, 0, P::Error, {}, 0,
     u"The letter 'O' has been used instead of the number zero in the hexadecimal color value for the \"{T2}\" "
     u"attribute."},
    {416, 0, P::Error, {}, 0,
     u"Spaces found after the character '<'. Text should immediately follow the character '<'. Some browsers will "
     u"not interpret tags with these spaces and will render the tag as it appears in the source document. This "
     u"will cause source HTML to be displayed to the user instead of it being correctly rendered."},
    {430, 0, P::Error, {}, 0,
     u"The attribute value program of value type record {N} of the configuration stopped with error {T1}; the "
     u"rest of that program was not run." ZEL_PROGRAM_FAULT},
    {431, 0, P::Error, {}, 0,
     u"The configuration's DOCTYPE program stopped with error {T1}; the rest of that program was not run."
     ZEL_PROGRAM_FAULT},
    {435, 0, P::Error, {}, 0,
     u"The configuration's comment program stopped on this comment with error {T1}; the rest of that program was "
     u"not run." ZEL_PROGRAM_FAULT},
    {437, 0, P::Error, {}, 0,
     u"The configuration's program for a tag inside an ignored section stopped with error {T1}; the rest of that "
     u"program was not run." ZEL_PROGRAM_FAULT},
    {441, 0, P::Error, {201, 0}, 0,
     u"Reached the end of the line before the end of a Miva macro. As currently configured, Tagwarden requires "
     u"that all quoted strings (and Miva macros) be contained on one line."},
    {444, 0, P::Error, {}, 0, u"The attribute value \"{T1}\" is not in the correct case. Try using \"{T2}\" instead."},
    // Variant 1: an XHTML document and an all lowercase value.
    {444, 1, P::Error, {}, 0,
     u"In XHTML, enumerated attribute values are case-sensitive and must be lowercase. Instead of \"{T1}\", use "
     u"\"{T2}\". This is in contrast to HTML, where values are normally not case-sensitive."},
    {445, 0, P::Error, {}, 0, u"{T1}"},
    {446, 0, P::Error, {}, 0,
     u"Reached the end of the document before the end of a CDATA section. Was a previous CDATA section not ended "
     u"with \"]]>\"?"},
    {449, 0, P::Error, {}, 0, u"Found text after the </html> end tag. Text should not appear here."},
    {452, 0, P::Error, {}, 0,
     u"The numeric character reference \"&{T1};\" is a reference to a Unicode character. This is not allowed "
     u"because the option to allow numeric Unicode character references is not enabled in the Validator Engine "
     u"Options."},
    {459, 0, P::Error, {}, 0,
     u"The attribute value \"{T1}\" for \"{T2}\" contains the CSS unit \"{T3}\". CSS units should only be used where "
     u"CSS syntax may be used. CSS syntax may not be used here. Try removing the \"{T3}\"."},
    {460, 0, P::Error, {}, 0,
     u"The configuration function \"{T2}\" stopped with error {T1}; the rest of that function was not run."
     ZEL_PROGRAM_FAULT},
    {461, 0, P::Error, {}, 0,
     u"The </{T1}> end tag does not match the case of the start tag. The start tag was <{T2}>."},
    {463, 0, P::Error, {}, 0,
     u"Missing quotation mark detected here or near here. If this message is incorrect, then turn off 'Try to "
     u"recover from mismatched or missing quotes' in the Miscellaneous page of the Validator Engine Options."},
    {464, 0, P::Error, {}, 0,
     u"Possible extra quotation mark or mismatched or missing quotes near here. If this message is incorrect, then "
     u"turn off 'Try to recover from mismatched or missing quotes' in the Miscellaneous page of the Validator "
     u"Engine Options."},
};

// Numbers here are found through findWarningText alone: findErrorText(90, 0) gives null. All
// entries are variant 0, so asking for another variant gives null too. The number slots differ
// between entries: 90 and 93 read {N2}, 134 reads {N1}, and none reads {N}. The caller has to fill
// the very field the text names, because a number is printed whatever its value and is never left
// blank. With n2 at 25 the text of 90 ends in "after 25 warnings."
const MessageTextEntry kWarningTexts[] = {
    {61, 0, P::Warning, {202, 0}, 0, u"Spaces found around the character '='."},
    {76, 0, P::Warning, {221, 0}, 0,
     u"Spaces found before the character '>'. Text should immediately end with the character '>'. Note that these "
     u"spaces are valid according to the official specification but not as ZEL Tagwarden is currently configured "
     u"(see comment)."},
    // The stop at the warning limit: a warning itself, so that a document
    // with only warnings keeps a verdict without errors.
    {90, 0, P::Warning, {211, 0}, 0,
     u"Terminating validation due to too many warnings. Please correct the previous warnings and recheck the "
     u"document. Tagwarden is currently set to stop checking after {N2} warnings."},
    {93, 0, P::Warning, {206, 0}, 0,
     u"At least one high ASCII character (#{N2}) was found in this line. You may want to replace high ASCII "
     u"characters with character entities, but this is not technically necessary."},
    {100, 0, P::TagWarning, {}, 0,
     u"The \"{T1}\" element is entered more than once in the configuration with different end tag requirements. "
     u"Therefore this element will be treated as having an optional end tag."},
    {101, 0, P::TagWarning, {}, 0,
     u"\"{T1}\" is assigned to an undefined category in the configuration and is being treated as inactive."},
    {102, 0, P::Warning, {208, 0}, 0,
     u"Found the character '>' in a '<!--' comment. Comments beginning with '<!--' must end with '-->', not '>'. If "
     u"'>' indicates the end of the comment, this is an error, otherwise it is not, but it may be dangerous with "
     u"some browsers to use the character '>' in a strict comment."},
    {104, 0, P::Warning, {208, 0}, 0,
     u"Found the character '<' in a '<!--' comment. If '<' indicates the start of another tag, this is an error, "
     u"otherwise it is not, but it may be dangerous with some browsers to use the character '<' in a strict "
     u"comment."},
    {105, 0, P::TagWarning, {}, 0,
     u"The \"{T1}\" element is entered more than once in the configuration with different ignore to end tag "
     u"options. Therefore the text to the end tag will NOT be ignored."},
    {106, 0, P::WarningAtCurrent, {}, 0,
     u"The character reference \"&{T1};\" is assigned to an undefined category in the configuration and is being "
     u"treated as inactive."},
    {107, 0, P::Warning, {215, 0}, 0,
     u"The \"{T1}\" tag is missing the \"{T2}\" attribute. This attribute should probably be included."},
    {108, 0, P::Warning, {}, 0,
     u"The \"{T1}\" tag has no attributes. Attributes should probably be used with this tag."},
    {109, 0, P::Warning, {}, 0,
     u"Consider adding a space character before the '/' character to increase backward compatibility in HTML "
     u"type documents."},
    {110, 0, P::Warning, {}, 0, u"{T1}"},
    {111, 0, P::Warning, {}, 0,
     u"This document was not checked: its document type is checked against its DTD, and DTD validation is not "
     u"available in this edition of ZEL Tagwarden."},
    {132, 0, P::Warning, {}, 0,
     u"The percent value \"{T1}\" for the \"{T2}\" attribute contains a decimal. This is unusual in well-designed "
     u"pages and may potentially cause problems with some web browsers. It is recommended that percents with "
     u"decimals be avoided."},
    {133, 0, P::Warning, {}, 0,
     u"The value \"{T1}\" for the \"{T2}\" attribute contains preceding zeros. This is unusual in well-design pages "
     u"and may potentially cause problems with some web browsers. It is recommended that the preceding zeros be "
     u"removed."},
    {134, 0, P::Warning, {231, 0}, 0,
     u"At least one character (code point) between 128 and 159 (inclusive) was found on line {N1}. These code "
     u"points are commonly found in Windows character sets like Windows-1252 but may not work for everyone, "
     u"especially those not using Windows."},
};

// An entry holds the comment's type, the number of the option that enables it, and the text.
// AddComment tests option 510 before it files type 200, so the second number has to agree with the
// configuration; it does not follow from the type, as 206 goes with 514 and 207 with 506. The
// types have gaps, such as 216 and 217, and AddComment files nothing for a type that is absent. It
// also does not pass these texts through composeMessageText, so a placeholder such as {T1} would
// not be filled in there.
const HelpCommentText kHelpComments[] = {
    {200, 510,
     u"Nesting errors can be ignored by turning off the option to check HTML tag nesting. However, we recommend "
     u"that you leave this feature enabled. This option is in ZEL Tagwarden's Validator Engine Options."},
    {201, 511,
     u"A quoted string can be allowed to exist on more than one line by turning on the option to allow multi-line "
     u"quotes. However, allowing multi-line quotes may make it more difficult to find problems caused by incorrect "
     u"quoting. This option is in ZEL Tagwarden's Validator Engine Options."},
    {202, 512,
     u"To allow spaces to surround equal signs, turn on the option to allow spaces around '='. This option is in "
     u"ZEL Tagwarden's Validator Engine Options. If allowed, then attributes such as \"align =center\" and \"align "
     u"= center\" will not generate error messages."},
    {203, 513,
     u"Comments should be in the '<!-- (comment here) -->' format. However, most browsers will accept '<! ... >' "
     u"as a comment. If you do not want to use only '<!-- ... -->' comments, then you should turn off strict "
     u"comments. This option is in ZEL Tagwarden's Validator Engine Options."},
    {204, 509,
     u"When a tag is not valid due to its location, either 1) another tag must appear before it (usually a "
     u"container tag) that makes it valid and that tag is missing, or 2) another tag appears before it that makes "
     u"it invalid and that tag is present (also usually a container tag)."},
    {205, 515,
     u"Errors such as reaching the end of a document before an end quotation mark usually indicate that an "
     u"attribute value (or other string) was not correctly enclosed in quotation marks because of a missing start "
     u"or end quotation mark. In addition, this error usually causes many more errors due to Tagwarden believing "
     u"that following tags are not tags but part of the quoted string. You may be able to find where the problem "
     u"is by not allowing multi-line quotes. This option is in ZEL Tagwarden's Validator Engine Options."},
    {206, 514,
     u"You may want to turn off high ASCII character checking. It is normally not technically necessary to not use "
     u"high ASCII characters in your documents. Furthermore, it is a common misconception that you MUST use "
     u"character entities instead of high ASCII characters in HTML documents. It is technically acceptable to use "
     u"high ASCII characters instead of their equivalent character entities if your editor allows it. This option "
     u"is in ZEL Tagwarden's Validator Engine Options."},
    {207, 506,
     u"The ampersand '&' is an escape character in HTML. To actually use the ampersand in your HTML document, use "
     u"the character entity reference '&amp;' instead of the actual ampersand character."},
    {208, 505,
     u"To not generate warning messages about '<' and '>' characters in strict comments, disable these messages by "
     u"unchecking the option that shows them. This option is in ZEL Tagwarden's Validator Engine Options."},
    {209, 504,
     u"To use unescaped double quote characters in the text of HTML/XHTML documents without generating errors "
     u"about using them, turn on the option to allow them. This option is in ZEL Tagwarden's Validator Engine "
     u"Options."},
    {210, 516,
     u"The maximum number of error messages to display before the validation is terminated can be changed. This "
     u"option is in ZEL Tagwarden's Validator Engine Options."},
    {211, 517,
     u"The maximum number of warning messages to display before the validation is terminated can be changed. This "
     u"option is in ZEL Tagwarden's Validator Engine Options."},
    {212, 518,
     u"At least one <% ... %> block within a tag has been collapsed to '!ASP!'. This feature is for minimizing the "
     u"number of errors that Tagwarden generates due to using <% ... %> blocks in tags. This feature can be turned "
     u"off by unchecking the option to collapse these blocks in ZEL Tagwarden's Validator Engine Options."},
    {213, 507,
     u"To use hexadecimal numeric character references, turn on the option to allow them. This option is in ZEL "
     u"Tagwarden's Validator Engine Options. Note that some browsers may not support hexadecimal references."},
    {214, 508,
     u"To use Unicode numeric character references, turn on the option to include Unicode in the numeric "
     u"references. This option is in ZEL Tagwarden's Validator Engine Options."},
    {215, 521,
     u"The warning messages for missing attributes can be disabled. However, we recommend that this feature be "
     u"enabled. This option is in ZEL Tagwarden's Validator Engine Options."},
    {218, 501,
     u"Error messages for improperly quoted attribute values can be disabled by ignoring and disregarding the "
     u"quotation mark requirements for attribute values. This option is in ZEL Tagwarden's Validator Engine "
     u"Options. However, we recommend that these error messages be enabled and that attribute values be correctly "
     u"enclosed in quotation marks."},
    {219, 500,
     u"Tagwarden can treat double and single quotes as equivalent when used for enclosing attribute values. You "
     u"may want to enable this option if you are creating HTML documents for 'modern' browsers. This option is in "
     u"ZEL Tagwarden's Validator Engine Options."},
    {220, 520,
     u"At least one <? ... ?> block within a tag has been collapsed to '!PHP!'. This feature is for minimizing the "
     u"number of errors that Tagwarden generates due to using <? ... ?> blocks in tags."},
    {221, 522,
     u"Spaces before a '>' character in tags can be allowed. This option is in ZEL Tagwarden's Validator Engine "
     u"Options. However, we recommend that these spaces be removed for good style and to avoid possible problems."},
    {222, 523,
     u"Elements that have (first tag) in their valid range can be made to be valid anywhere. This is useful to "
     u"disregard the requirement that an element be the first tag in the document. This option is in ZEL "
     u"Tagwarden's Validator Engine Options."},
    {224, 519,
     u"At least one &[...] Htmlscript/Miva macro within a tag has been collapsed to '!MIVA!'. This feature is for "
     u"minimizing the number of errors that Tagwarden generates due to using macros in tags."},
    {227, 525,
     u"If using quick close tags (such as in <img src=\"picture.gif\"/>), then enable XML compatibility. This option "
     u"is in ZEL Tagwarden's Validator Engine Options."},
    {230, 527, u"The Quick Quote Tool in the editor can be used to quickly enclose all attribute values in quotation marks."},
    {231, 528,
     u"Consider turning off 128-159 character checking if you're sure that these characters will be interpreted "
     u"and displayed properly by the visiting user agents. This option is in ZEL Tagwarden's Validator Engine "
     u"Options."},
};

// A table's entries by number and variant, the first of each pair as a scan
// from the top finds it: messages are looked up for every one filed, also
// for those a repeated fault files millions of times.
using TextIndex = std::unordered_map<uint64_t, const MessageTextEntry *>;

// Packs number and variant into one integer, the number in the upper 32 bits and the variant in
// the lower 32, so that two different pairs can never share a key. Error 98 variant 1 becomes 98 *
// 4294967296 + 1 = 420906795009, right after variant 0 of the same number.
uint64_t textKey(int number, int variant)
{
    // The number is widened to 64 bits before the shift, since shifting a 32-bit value by 32 is
    // undefined. Both values pass through uint32_t first: a negative variant converted straight to
    // 64 bits would set all the upper bits and wipe out the number.
    return uint64_t(uint32_t(number)) << 32 | uint32_t(variant);
}

// Builds the index of one table. The template takes the array by reference, so its length N comes
// from the type and cannot get out of step with the entries. The map keeps pointers into the
// table, which therefore has to outlive it; both tables passed here are constants that last as
// long as the program.
template <size_t N>
TextIndex indexOf(const MessageTextEntry (&table)[N])
{
    TextIndex index;
    // Makes room for all entries at once, so the map does not rehash while it is being filled.
    index.reserve(N);
    // emplace leaves an existing key alone, so the first of two entries with the same number and
    // variant wins. Assigning through operator[] would let the last one win instead. The loop
    // variable has to be a reference: the address of a copy would dangle after each round.
    for (const MessageTextEntry &e : table)
        index.emplace(textKey(e.number, e.variant), &e);
    // Returning the map by value is harmless to the pointers in it, since they point at table
    // entries and not into the map.
    return index;
}

// Looks for the exact pair and does not fall back to variant 0. Error 98 has variants 0 and 1, so
// asking for variant 2 gives null, just as an unknown number does, and the caller has to deal with
// that.
const MessageTextEntry *findIn(const TextIndex &index, int number, int variant)
{
    const auto it = index.find(textKey(number, variant));
    // The entry returned belongs to the constant table: callers may keep the pointer but must not
    // free it.
    return it == index.end() ? nullptr : it->second;
}

}

// Gives the entry for an error number and variant, or null. Warning numbers are not searched, so
// the caller has to know which kind of message it is filing.
const MessageTextEntry *findErrorText(int number, int variant)
{
    // Built once, on the first call, and only read afterwards. The language makes this
    // initialization safe when several threads arrive together, and later lookups through a const
    // map do not disturb one another. Should building the index throw, for instance for lack of
    // memory, the next call tries again.
    static const TextIndex index = indexOf(kErrorTexts);
    return findIn(index, number, variant);
}

// The counterpart of findErrorText for the warning table, with the same null answer for an unknown
// pair.
const MessageTextEntry *findWarningText(int number, int variant)
{
    // A separate index with its own first-call setup, so a run that files no warning never builds
    // it.
    static const TextIndex index = indexOf(kWarningTexts);
    return findIn(index, number, variant);
}

// Returns the help comment of a type, or null. Type 0, the filler in the message tables, has no
// entry and so gives null, as does kCallerComment unless an entry is given that type. AddComment
// uses both fields of the answer: the number to test the option, the text as the wording.
const HelpCommentText *findHelpComment(int type)
{
    // A scan from the top is enough for a table of a few dozen entries, and AddComment asks the
    // store first whether the type is already filed, so repeats do not get this far. If a type
    // were listed twice, the first entry would be used. The loop variable is a reference because
    // its address is returned.
    for (const HelpCommentText &c : kHelpComments)
        if (c.type == type)
            return &c;
    return nullptr;
}

// Appends text to out with the placeholders replaced from args. What out already holds is kept,
// which lets callers build a message in pieces: appendCount adds its count behind a heading this
// way. Anything in braces that is not one of the six known names is copied as it stands. Inserted
// values are not searched again, so a document's own text containing "{T2}" appears literally.
void composeMessageText(StrStoreW &out, const char16_t *text, const MessageArgs &args)
{
    // A null text appends nothing and leaves out untouched, so an absent optional piece needs no
    // test by the caller.
    if (!text)
        return;
    // One row of the replacement table. A row with a number pointer prints a number; any other row
    // prints its text, which may be null. The pointers refer to the caller's args and are valid
    // only during this call.
    struct Placeholder {
        std::u16string_view name;
        const char16_t *text;
        const int *number;
    };
    // Every name includes its closing brace, so none is the beginning of another: at "{N1}" the
    // three characters "{N1" differ from "{N}". Without the brace, "{N" would also match "{N1}"
    // and "{N2}", and the order of the rows would decide. A new placeholder needs a row here and a
    // field in MessageArgs.
    const Placeholder placeholders[] = {
        {u"{T1}", args.t1, nullptr}, {u"{T2}", args.t2, nullptr}, {u"{T3}", args.t3, nullptr},
        {u"{N}", nullptr, &args.n},  {u"{N1}", nullptr, &args.n1}, {u"{N2}", nullptr, &args.n2},
    };
    // A view of what is still to be copied. It shrinks from the front and never owns or changes
    // the text, so text has to stay valid, and must not be part of out's own buffer, which may
    // move as it grows.
    std::u16string_view rest(text);
    while (!rest.empty()) {
        size_t open = rest.find(u'{');
        // No brace is left, so the remainder is plain text and the append after the loop copies
        // it.
        if (open == std::u16string_view::npos)
            break;
        // Null means that the brace starts no known placeholder and is ordinary text.
        const Placeholder *found = nullptr;
        // substr cuts its length at the end of the text, so a lone "{" or an unfinished "{T" as
        // the last characters is compared safely and matches nothing. At most one row can match,
        // which is why the loop needs no break.
        for (const Placeholder &p : placeholders)
            if (rest.substr(open, p.name.size()) == p.name)
                found = &p;
        // Copies the text before the brace, and the brace as well if it starts no placeholder. In
        // "a {x}" the brace is at position 2, so 3 characters are copied and the search goes on at
        // "x}". The length is passed explicitly because the view is not terminated at that point.
        out.appendString(rest.data(), int(open + (found ? 0 : 1)));
        if (!found) {
            // Steps past the copied brace. Each round removes at least one character, here or at
            // the end of the loop, so the loop always ends.
            rest.remove_prefix(open + 1);
            continue;
        }
        // A number is printed even when it is 0. A null text prints nothing, and the placeholder
        // just disappears: error 67 ends in "here.{T2}", so without t2 the sentence closes at the
        // period. Texts that rely on this must have no stray space in front of the placeholder.
        if (found->number)
            out.appendString(decimalText(*found->number).c_str());
        else if (found->text)
            out.appendString(found->text);
        // Skips the text already copied and the placeholder's name. With t1 as "dt", error 67
        // begins with The "{T1}", where the brace is at position 5: five characters are copied,
        // then dt, and 5 + 4 = 9 characters are removed, leaving the closing quotation mark next.
        rest.remove_prefix(open + found->name.size());
    }
    // Copies the tail after the last placeholder, or the whole text if it had none. The test skips
    // the append when the text ended with a placeholder.
    if (!rest.empty())
        out.appendString(rest.data(), int(rest.size()));
}

namespace message_texts {

// The lookups above do not substitute this text themselves; they return null and leave the choice
// to the caller. Like the other constants in this namespace it is shared with other source files,
// which takes an extern declaration visible here, since a const object at namespace scope is
// otherwise private to its file.
const char16_t kNotAvailable[] = u"Message text not available.";
// Starts with a space because the NOTE_XHTML entries end at their period: 69, 311 and 312 can have
// it appended directly.
const char16_t kXhtmlNote[] =
    u" In XHTML, all elements not declared as empty (like \"b\", \"p\", \"span\", etc.) must have an end tag. "
    u"Elements declared as empty (like \"br\", \"img\", \"input\", etc.) can have an end tag or can use the empty "
    u"element shorthand.";
// Starts without a space, unlike kXhtmlNote, because the texts marked NOTE_QUOTE (82, 300, 301 and
// 302) already end in one. Changing one side alone would give a double space or none.
const char16_t kQuoteNote[] =
    u"In HTML 4.01, attribute values containing characters other than A-Z, a-z, 0-9, hyphens, periods, "
    u"underscores, and colons must be quoted. In XHTML/XML, all attribute values must be quoted. Quotes are "
    u"recommended even if they are not required.";

// Uses {T1} twice, which composeMessageText allows, since it looks up every occurrence anew. For
// "checked" it gives: Should this be checked="checked"? The leading space lets it follow a
// finished sentence.
const char16_t kValueSuggestion[] = u" Should this be {T1}=\"{T1}\"?";
// HTML attributes whose presence alone sets them, and which XHTML writes with their own name as
// the value, the form kValueSuggestion proposes. The list carries no count, so a new name goes
// before the closing entry, in lowercase like the others.
const char16_t *const kBooleanAttributes[] = {u"checked", u"compact",  u"declare",  u"defer",    u"disabled",
                                              u"ismap",   u"nohref",   u"nowrap",   u"readonly", u"selected",
                                              u""};
// Elements for which error 312 uses variant 1, which asks for an end tag and does not offer the
// empty element shorthand. Elements that HTML defines as empty, such as "br" or "img", must stay
// out, or their messages would demand an end tag they cannot have. The order does not matter
// except that the closing entry stays last.
const char16_t *const kEndTagElements[] = {
    u"a",        u"abbr",     u"acronym",  u"address", u"applet",   u"b",        u"bdo",      u"big",
    u"blockquote", u"body",   u"button",   u"caption", u"center",   u"cite",     u"code",     u"colgroup",
    u"dd",       u"del",      u"dfn",      u"dir",     u"div",      u"dl",       u"dt",       u"em",
    u"fieldset", u"font",     u"form",     u"frameset", u"h1",      u"h2",       u"h3",       u"h4",
    u"h5",       u"h6",       u"head",     u"html",    u"i",        u"iframe",   u"ins",      u"kbd",
    u"label",    u"legend",   u"li",       u"map",     u"menu",     u"noframes", u"noscript", u"object",
    u"ol",       u"optgroup", u"option",   u"p",       u"pre",      u"q",        u"s",        u"samp",
    u"script",   u"select",   u"small",    u"span",    u"strike",   u"strong",   u"style",    u"sub",
    u"sup",      u"table",    u"tbody",    u"td",      u"textarea", u"tfoot",    u"th",       u"thead",
    u"title",    u"tr",       u"tt",       u"u",       u"ul",       u"var",      u"article",  u"aside",
    u"footer",   u"header",   u"hgroup",   u"nav",     u"section",  u"ruby",     u"rt",       u"rp",
    u"mark",     u"meter",    u"output",   u"progress", u"time",    u"",
};

// The first of the endings for a message about an unknown character reference. They start with a
// space so that they can follow a finished sentence. This one expects the bare number: 169 gives
// "Try &#169;.", and a {T1} that already held the "#" would show it twice.
const char16_t kAdviceNumberSign[] = u" Should there be a number sign in front of the number? Try &#{T1};.";
// Expects the hexadecimal digits without any prefix: A9 gives "Try &#xA9;.".
const char16_t kAdviceHexPrefix[] = u" Should \"#x\" be in front of the hexadecimal number? Try &#x{T1};.";
// Has no placeholder, so it can be appended with or without composeMessageText.
const char16_t kAdviceHexOption[] =
    u" If you want to use hexadecimal references, then be sure to enable this option in the Validator Engine "
    u"Options.";
// The ampersand and the semicolon are part of the wording, so {T1} is the entity's bare name.
const char16_t kAdviceQuot[] = u" Should this be \"&{T1};\"?";
// The general ending, which proposes no replacement and so needs no argument.
const char16_t kAdviceMisspelled[] = u" Is it misspelled? Is the reference ended with a semicolon?";

// Made to fill the {T1} of kReferenceHead and has to be composed first, because composeMessageText
// does not look into inserted text: passed raw, its own {T1} would stay visible in the message.
const char16_t kReferenceQuoted[] = u" \"{T1}\"";
// There is no space before {T1}, since kReferenceQuoted brings its own. With a null t1 the
// sentence still reads well: "An invalid character reference was found in the ...". The trailing
// space lets an advice text follow directly.
const char16_t kReferenceHead[] = u"An invalid character reference{T1} was found in the \"{T2}\" attribute value. ";
// Adds the ampersand and the semicolon itself, so {T1} is a bare name here, unlike in the two
// advice texts below that complete a missing semicolon.
const char16_t kReferenceCaseAdvice[] = u"Character entities are case-sensitive. Should it be \"&{T1};\"?";
// Here {T1} is the reference as written, ampersand included: "&#169" gives "&#169;".
const char16_t kReferenceNumericAdvice[] =
    u"This looks like a numeric reference that is missing a trailing semicolon. Should it be \"{T1};\"?";
// The same form as the numeric advice but for names: "&copy" gives "&copy;". A bare name would
// produce a suggestion without its ampersand.
const char16_t kReferenceSemicolonAdvice[] = u"The trailing semicolon appears to be missing. Should it be \"{T1};\"?";
// Starts without a space, as it can follow kReferenceHead, which ends in one. It ends at its
// period, so any text after it has to bring a space.
const char16_t kReferenceAmpersand[] =
    u"This may be because the ampersand character was not properly encoded as the entity \"&amp;\".";
// Starts with a space to follow a finished sentence such as kReferenceAmpersand. The escaped and
// unescaped forms are both meant to be seen, so output in HTML has to escape the text as a whole.
const char16_t kReferenceAltExample[] =
    u" Example: alt=\"For him & her\" should be alt=\"For him &amp; her\". Note that the ampersand was encoded as "
    u"\"&amp;\".";
// A complete explanation without placeholders that starts without a space, like
// kReferenceAmpersand. The example has to keep its bare "&" in the first address and "&amp;" in
// the second, or it would no longer show the difference.
const char16_t kReferenceHref[] =
    u"The most likely cause is an unencoded ampersand. This is a common error that should be fixed (even though it "
    u"still works most of the time). Ampersands should be encoded as \"&amp;\" even when specifying script "
    u"variables. Web browsers will convert the \"&amp;\" entities back to just '&'. Example: "
    u"href=\"script.cgi?var1=value&var2=value\" should be href=\"script.cgi?var1=value&amp;var2=value\". Note that "
    u"the ampersand in the URL was encoded as \"&amp;\".";
// Begins with a space, so it belongs behind one of the finished explanations and not directly
// behind kReferenceHead, where the space would double.
const char16_t kReferenceOtherCauses[] =
    u" Other causes of invalid references are misspelled entity names and missing semicolons.";

// Characters that get advice by name: the code found, a phrase with its article, the Unicode code
// point and the entity name. The first and third numbers differ where Windows-1252 departs from
// Unicode: its 128 is the euro sign, U+20AC or 8364, and its 146 is the right single quotation
// mark, 8217. At 163 and 169 both agree. The size is written out, so a further row needs the 4
// raised wherever it is declared.
const NamedCharacter kNamedCharacters[4] = {
    {128, u"a euro sign", 8364, u"euro"},
    {146, u"a right single quotation mark", 8217, u"rsquo"},
    {163, u"a pound sign", 163, u"pound"},
    {169, u"a copyright sign", 169, u"copy"},
};
// Filled from one row of kNamedCharacters: {T1} is the phrase, {N} the Unicode code point and {T2}
// the entity name. The row for 128 gives "If wanting a euro sign", then "&#8364;" and "&euro;".
// Using the row's first number for {N} would suggest "&#128;", which is no euro sign in Unicode.
const char16_t kCharacterNamedAdvice[] =
    u" If wanting {T1}, then consider using the character reference \"&#{N};\" instead. Another option would be to "
    u"use the entity reference \"&{T2};\".";
// Advice for a character with no name at hand; it needs {N} alone, so 233 gives "&#233;". Here too
// the number has to be the Unicode code point, because numeric references count in Unicode
// whatever the document's encoding.
const char16_t kCharacterCodeAdvice[] = u" Consider using \"&#{N};\" instead of this character.";

// Filed as it stands by finishDocument when ENGINE_INTEGRATION is set in the engine state.
const char16_t kIntegration[] = u"Pathrover integration turned on (ignoring Pathrover variables).";
// This and the next three texts form one comment. finishDocument joins the heading, one of the two
// count forms and the tail, so the heading ends in a space.
const char16_t kColonAttributesHead[] = u"Attribute names with colons: ";
// Used for exactly one attribute and appended without composeMessageText, which is why the 1 is
// written out and a placeholder would not be filled.
const char16_t kColonAttributesOne[] = u"1 attribute was";
// Stops at the verb so that the tail can finish the sentence: a count of 3 gives "3 attributes
// were ignored because of a colon in the name ...".
const char16_t kColonAttributesMany[] = u"{N} attributes were";
// Starts with a space and no subject, because it has to fit behind both the singular and the
// plural form.
const char16_t kColonAttributesTail[] =
    u" ignored because of a colon in the name and because the Validator Engine Option to ignore attributes with "
    u"colons was enabled.";
// The heading of the second counted comment, built like the one on colons but with the joins
// placed differently.
const char16_t kCssHacksHead[] = u"CSS properties beginning with '_' or '*': ";
// A whole sentence with a space at its end, since the tail begins a new one. The colon comment
// does it the other way round, so the pieces of the two comments cannot be exchanged.
const char16_t kCssHacksOne[] = u"1 CSS property was considered an \"IE hack\". ";
// Only this form has the placeholder: a count of 4 gives "4 CSS properties were considered "IE
// hacks"." The count is above 1 here, as finishDocument skips the comment at 0 and appendCount
// takes the other form at 1.
const char16_t kCssHacksMany[] = u"{N} CSS properties were considered \"IE hacks\". ";
// Starts without a space because both count forms end in one.
const char16_t kCssHacksTail[] =
    u"Due to unusual and/or incorrect parsing methods, IE6 and below don't fail on properties beginning with \"_\", "
    u"while IE7 and below don't fail on properties beginning with \"*\". Please note that this type of hack uses "
    u"invalid CSS and should be avoided whenever possible.";
// The first of a group of syntax messages that are complete in themselves, with no space at either
// end. Those without placeholders may be shown as they are or passed through composeMessageText,
// which changes nothing in them because they hold no braces.
const char16_t kSyntaxEmptyComment[] =
    u"This comment ends where it begins: in HTML, \"<!-->\" and \"<!--->\" are a whole comment. Write an empty "
    u"comment as \"<!---->\", or put the text between \"<!--\" and \"-->\".";
const char16_t kSyntaxCommentBangEnd[] =
    u"A comment ended with \"--!>\". Browsers end it there, but a comment ends with \"-->\".";
const char16_t kSyntaxNestedComment[] =
    u"Found \"<!--\" inside a comment. Comments cannot be nested: the first \"-->\" ends the outer comment.";
// HTML recognizes CDATA sections in foreign content alone, hence the two exceptions named. The
// advice gives the escapes for "<" and "&", the two characters a CDATA section would have let
// through unescaped.
const char16_t kSyntaxCdataInHtml[] =
    u"A CDATA section (\"<![CDATA[\") is allowed only inside SVG and MathML. In HTML, browsers read it as a comment "
    u"and drop its text; write the text itself, with \"&lt;\" and \"&amp;\" for \"<\" and \"&\".";
// The backquote is named first as the character at issue; the others in brackets complete the rule
// for unquoted values.
const char16_t kSyntaxUnquotedValue[] =
    u"An unquoted attribute value may not contain \"`\" (nor quotation marks, \"=\", \"<\" or \">\"). Put the "
    u"value in quotation marks.";
const char16_t kSyntaxDoctype[] =
    u"This DOCTYPE is not a valid HTML DOCTYPE, and browsers render the page in quirks mode. Write \"<!DOCTYPE "
    u"html>\" (or the DOCTYPE of the HTML or XHTML version the page is written in).";
// For a single occurrence. "U+" is part of the wording, so {T2} is just the hexadecimal digits:
// 0007 gives "U+0007".
const char16_t kSyntaxControlCharacter[] =
    u"Found the control character U+{T2}. A document may not contain control characters other than tab, line "
    u"feed, form feed and carriage return: remove it, or write the character it was meant to be.";
// For several occurrences reported together at the first one. {T2} is the first character's code,
// as in the single form, and {T1} is how many there are. The count goes through a text slot, so
// the caller has to turn it into digits; a value left in args.n would not be shown.
const char16_t kSyntaxControlCharacters[] =
    u"Found control characters, the first here (U+{T2}); the document holds {T1} of them. A document may not "
    u"contain control characters other than tab, line feed, form feed and carriage return: remove them, or write "
    u"the characters they were meant to be.";
// The single form for noncharacters, with {T2} again as digits without "U+". The last two code
// points of a plane end in FFFE and FFFF, so U+1FFFE is covered as well as U+FFFE.
const char16_t kSyntaxNoncharacter[] =
    u"Found the noncharacter U+{T2}. Noncharacters (U+FDD0 to U+FDEF, and the last two code points of each plane, "
    u"such as U+FFFE) may not appear in a document: remove it.";
// The form for several noncharacters, with the same slots as the one for control characters: {T1}
// the count as text, {T2} the first code. The slots have to stay alike across the two pairs if one
// caller is to serve both.
const char16_t kSyntaxNoncharacters[] =
    u"Found noncharacters, the first here (U+{T2}); the document holds {T1} of them. Noncharacters (U+FDD0 to "
    u"U+FDEF, and the last two code points of each plane, such as U+FFFE) may not appear in a document: remove "
    u"them.";

// finishDocument fills {T1} with kMakerSiteLink and adds the line when the job's flag asks for it.
const char16_t kCredit[] = u"Results by ZEL Tagwarden Lite v10.0211 - {T1}.";
// Goes to the interpreter without composeMessageText, so a placeholder added here would be shown
// unfilled.
const char16_t kCongratulation[] = u"Congratulations! There were no errors or warnings.";
// The order has to match the counts in addSummaryComment: errors, warnings, messages, comments.
// Each word starts with a space to follow its number and is in the singular; an "s" is added for
// every count but 1, so 0 gives "0 errors". A word with an irregular plural would not fit this
// scheme.
const char16_t *const kSummaryWords[4] = {u" error", u" warning", u" message", u" comment"};

}
