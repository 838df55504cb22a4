/*
 * Decides whether one attribute value fits a built-in value type, and supplies the wording
 * messages use for that type. testValueCode settles the two codes that can accept a missing value,
 * then picks one test by code. Number and colour forms are judged by the helpers here, while URLs,
 * dates, language tags and image lists go to their own modules, whose findings come back as the
 * hint. Each test returns a ValueCodeVerdict, so a refusal can carry a message number, a hint or
 * the matched mark. valueCodeDescription keeps its own switch over the same codes, so a new code
 * needs a case in both.
 */
#include "engine/validator/AttributeValueCodes.h"

#include "engine/config/CfgStoreW.h"
#include "engine/interpreter/LanguageTags.h"
#include "engine/interpreter/MicrosyntaxChecks.h"
#include "engine/interpreter/ResponsiveImages.h"
#include "engine/model/ColorNames.h"
#include "engine/validator/ColorNameLists.h"
#include "platform/CharClass.h"
#include "platform/TextCase.h"
#include "util/ExceptionSite.h"
#include "util/StrStoreW.h"

namespace {

using View = std::u16string_view;

// Accepts ASCII digits alone. Code that subtracts u'0' from a checked unit relies on this to get a
// value from 0 to 9.
bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool allDigits(View v)
{
    // An empty run is not a number, so callers such as signedDigits need no emptiness test of
    // their own: "+" alone fails here.
    if (v.empty())
        return false;
    for (char16_t c : v)
        if (!isDigit(c))
            return false;
    return true;
}

bool allZeros(View v)
{
    // Returns true for an empty view, so callers first make sure that at least one digit is there,
    // by allDigits or by a count.
    for (char16_t c : v)
        if (c != u'0')
            return false;
    return true;
}

// Digits whose value is at most limit (a single digit), compared without
// reading the number, so that no digit string can overflow into range.
bool digitsAtMost(View digits, int limit)
{
    // Skips leading zeros but keeps the last digit, so "000" still leaves "0" to compare. The
    // caller must have checked that the view holds digits only.
    size_t first = 0;
    while (first + 1 < digits.size() && digits[first] == u'0')
        ++first;
    // More than one digit left means a value of 10 or more. With limit 7, "07" leaves "7" and
    // passes, while "10" leaves two digits and fails. An empty view fails too, since nothing is
    // left.
    return digits.size() - first == 1 && digits[first] - u'0' <= limit;
}

bool isAlphanumericUnit(char16_t c)
{
    // Letters and digits are taken from the character class bits rather than an ASCII range. The
    // four marks added here are allowed at any position, the first included.
    return (charTypeBits(c) & (C1_ALPHA | C1_DIGIT)) != 0 || c == u'-' || c == u'.' || c == u'_' || c == u':';
}

// Passes both lengths because a view, such as the tail of a longer value, need not end in a null.
bool equalsNoCase(View a, View b)
{
    return compareIgnoreCaseCountedW(a.data(), a.size(), b.data(), b.size()) == 0;
}

// One character: one unit, or a surrogate pair.
bool isOneCharacter(View v)
{
    if (v.size() == 1)
        return true;
    // A character beyond U+FFFF takes a high unit followed by a low one, in that order. The pair
    // D83D DE00 counts as one character, while two plain letters do not.
    return v.size() == 2 && v[0] >= 0xD800 && v[0] <= 0xDBFF && v[1] >= 0xDC00 && v[1] <= 0xDFFF;
}

// The units positiveInteger recognises after a number, to tell a CSS length from a value that is
// simply malformed.
constexpr const char16_t *kCssUnits[] = {u"em", u"ex", u"px", u"in", u"cm", u"mm", u"pt", u"pc"};

// Six hexadecimal digits where the letter O may stand for a zero: 1 clean,
// 2 with a letter O, 0 not that form.
int sixHexDigits(View v)
{
    if (v.size() != 6)
        return 0;
    bool letterO = false;
    // Scans to the end even after a letter O, because a later unit that is no hexadecimal digit
    // must still give 0: "FFOOGG" is 0, "FFOO00" is 2.
    for (char16_t c : v) {
        if (c == u'O' || c == u'o')
            letterO = true;
        else if (hexDigitValue(c) < 0)
            return 0;
    }
    return letterO ? 2 : 1;
}

// message and hint stay empty, and matched stays false: callers have to test accepted as well as
// matched.
ValueCodeVerdict yes()
{
    ValueCodeVerdict v;
    v.accepted = true;
    return v;
}

// With no arguments this is the plain refusal. A message number replaces the general invalid-value
// message, and matched marks a value that has the right form but a forbidden spelling.
ValueCodeVerdict refusal(int message = 0, bool matched = false)
{
    ValueCodeVerdict v;
    v.message = message;
    v.matched = matched;
    return v;
}

ValueCodeVerdict when(bool accepted)
{
    return accepted ? yes() : refusal();
}

// A refusal that says why.
ValueCodeVerdict explained(std::u16string why)
{
    ValueCodeVerdict verdict = refusal();
    verdict.hint = std::move(why);
    return verdict;
}

// A date's verdict: a refusal of a value that begins like a date says why.
ValueCodeVerdict date(bool accepted, View value)
{
    if (accepted)
        return yes();
    // The fault is worked out only after a refusal, so an accepted date never carries a hint.
    ValueCodeVerdict verdict = refusal();
    verdict.hint = microsyntax::dateFault(value);
    return verdict;
}

// A URL check's verdict: the refusal says what is wrong.
ValueCodeVerdict url(const url_syntax::UrlCheck &check)
{
    if (check.ok())
        return yes();
    ValueCodeVerdict verdict = refusal();
    verdict.hint = url_syntax::describe(check);
    return verdict;
}

// Counts the leading digits, then judges what follows them. The order of the tests decides which
// refusal a value gets: a unit first, then zero, then a leading zero.
ValueCodeVerdict positiveInteger(View v)
{
    size_t n = 0;
    while (n < v.size() && isDigit(v[n]))
        ++n;
    if (n == 0)
        return refusal();
    if (n < v.size()) {
        // The rest must equal a unit as a whole, in any case: "12px" and "12PX" give message 459
        // with the unit as hint, while "12pxx" and "12 px" get the plain refusal.
        const View rest = v.substr(n);
        for (const char16_t *unit : kCssUnits) {
            if (equalsNoCase(rest, unit)) {
                ValueCodeVerdict verdict = refusal(459);
                verdict.hint = rest;
                return verdict;
            }
        }
        return refusal();
    }
    // Must come before the leading-zero test. Otherwise "0" and "00" would be refused as numbers
    // written with a leading zero and count as matched, though zero is not positive.
    if (allZeros(v))
        return refusal();
    // "012" has the form of the type, so it is refused with message 133 but still counts as
    // matched.
    if (v[0] == u'0')
        return refusal(133, true);
    return yes();
}

// Accepts whole percents only. A decimal percent is recognised just to refuse it with its own
// message.
ValueCodeVerdict percent(View v)
{
    // Two units are the least that can hold a digit and the sign, so "%" alone fails before the
    // number is cut out.
    if (v.size() < 2 || v.back() != u'%')
        return refusal();
    const View number = v.substr(0, v.size() - 1);
    if (allDigits(number))
        return yes();
    const size_t dot = number.find(u'.');
    // Exactly one dot may be present: "1.2.3%" gets the plain refusal.
    if (dot == View::npos || number.find(u'.', dot + 1) != View::npos)
        return refusal();
    const View whole = number.substr(0, dot);
    const View fraction = number.substr(dot + 1);
    // Either side of the dot may be missing but not both. "12.5%", ".5%" and "12.%" give message
    // 132 and count as matched, while ".%" is refused plainly.
    if ((whole.empty() || allDigits(whole)) && (fraction.empty() || allDigits(fraction)) &&
        !(whole.empty() && fraction.empty()))
        return refusal(132, true);
    return refusal();
}

// With requireDoubleHash the value must start with "##", and a single "#" is refused without a
// message. Otherwise one "#" is expected, and its absence is reported only when the six digits are
// in order.
ValueCodeVerdict hexColor(View v, bool requireDoubleHash)
{
    View digits = v;
    bool hash = false;
    if (requireDoubleHash) {
        if (digits.substr(0, 2) != u"##")
            return refusal();
        digits.remove_prefix(2);
        hash = true;
    } else if (!digits.empty() && digits[0] == u'#') {
        digits.remove_prefix(1);
        hash = true;
    }
    // The letter O is reported ahead of a missing "#": "FFOO00" gives 320, "FF0000" gives 319 and
    // "#FF0000" is accepted. After "##" hash is set, so 319 cannot arise there.
    switch (sixHexDigits(digits)) {
    case 0: return refusal();
    case 2: return refusal(320);
    default: return hash ? yes() : refusal(319);
    }
}

// A sign ("+" or "-" as allowed) and digits that are not all zeros.
bool signedDigits(View v, bool plus, bool minus)
{
    // The sign is required, so "5" is no offset. Zero is refused whatever its sign: "+0" and "-00"
    // fail in the last line.
    if (v.empty() || !((plus && v[0] == u'+') || (minus && v[0] == u'-')))
        return false;
    const View digits = v.substr(1);
    return allDigits(digits) && !allZeros(digits);
}

// The leading floating-point number of HTML: the sign and whether any digit
// of the number is not zero; false when no number starts the value.
bool leadingFloat(View v, bool &negative, bool &nonZero)
{
    // Reads only the start of the value and ignores what follows the number, so "1.5abc" is read
    // as 1.5. Spaces, tabs and line breaks before it are skipped.
    size_t i = 0;
    while (i < v.size() && (v[i] == u'\t' || v[i] == u'\n' || v[i] == u'\f' || v[i] == u'\r' || v[i] == u' '))
        ++i;
    negative = i < v.size() && v[i] == u'-';
    if (negative)
        ++i;
    // A digit must come directly after the optional minus, so ".5" and "+5" start no number.
    // nonZero is not set on this path, so callers must look at the result first.
    if (i >= v.size() || !isDigit(v[i]))
        return false;
    nonZero = false;
    for (; i < v.size() && isDigit(v[i]); ++i)
        nonZero = nonZero || v[i] != u'0';
    // The dot belongs to the number only when a digit follows it. For "-0.5" the whole part leaves
    // nonZero false and the 5 sets it; "0.x" stays zero.
    if (i + 1 < v.size() && v[i] == u'.' && isDigit(v[i + 1]))
        for (++i; i < v.size() && isDigit(v[i]); ++i)
            nonZero = nonZero || v[i] != u'0';
    // An exponent changes neither the sign nor whether the number is zero.
    return true;
}

ValueCodeVerdict floatNumber(View v, int code)
{
    bool negative = false;
    bool nonZero = false;
    if (!leadingFloat(v, negative, nonZero))
        return refusal();
    switch (code) {
    case VALUE_CODE_POSITIVE_FLOAT: return when(!negative && nonZero);
    // A minus before zero is allowed: "-0" and "-0.0" pass, "-0.5" does not. For the positive
    // type, zero fails through nonZero.
    case VALUE_CODE_NON_NEGATIVE_FLOAT: return when(!negative || !nonZero);
    default: return yes();
    }
}

}

// The case for a missing value has to be settled before the switch, whose tests look at the text
// of the value alone.
ValueCodeVerdict testValueCode(int code, View value, bool hasValue, bool xhtml, View name, url_syntax::BaseKind base)
{
    if (code == VALUE_CODE_NO_VALUE)
        return when(!hasValue);
    if (code == VALUE_CODE_BOOLEAN) {
        // With a value, a boolean must be empty or repeat the attribute's name in any case, as in
        // checked="CHECKED". Without a value it passes except in XHTML, which has no such short
        // form.
        const bool form = value.empty() || equalsNoCase(value, name);
        return when(hasValue ? form : !xhtml);
    }
    // From here on a missing value is refused, even for VALUE_CODE_IGNORE and
    // VALUE_CODE_NULL_STRING, which ask for a value that was written.
    if (!hasValue)
        return refusal();
    switch (code) {
    case VALUE_CODE_POS_INTEGER: return positiveInteger(value);
    case VALUE_CODE_NEG_INTEGER: return when(signedDigits(value, false, true));
    // allDigits keeps out the empty value, which allZeros alone would accept. "000" passes.
    case VALUE_CODE_ZERO: return when(allDigits(value) && allZeros(value));
    case VALUE_CODE_STRING: return when(!value.empty());
    // This case and the next differ only in the second argument, which is true where an empty URL
    // is not allowed.
    case VALUE_CODE_URL: return url(url_syntax::checkUrlAttribute(value, true, base));
    case VALUE_CODE_URL_OR_EMPTY: return url(url_syntax::checkUrlAttribute(value, false, base));
    case VALUE_CODE_HTTP_URL_LIST: return url(url_syntax::checkHttpUrlList(value, base));
    case VALUE_CODE_ABSOLUTE_URL_LIST: return url(url_syntax::checkAbsoluteUrlList(value));
    case VALUE_CODE_HEX_COLOR: return hexColor(value, false);
    case VALUE_CODE_OFFSET: return when(signedDigits(value, true, true));
    case VALUE_CODE_PERCENT: return percent(value);
    case VALUE_CODE_IGNORE: return yes();
    case VALUE_CODE_NULL_STRING: return when(value.empty());
    case VALUE_CODE_ALPHANUMERIC: {
        if (value.empty())
            return refusal();
        for (char16_t c : value)
            if (!isAlphanumericUnit(c))
                return refusal();
        return yes();
    }
    case VALUE_CODE_BASIC_COLOR: return when(isBasicColorName(value));
    case VALUE_CODE_EXTENDED_COLOR: return when(colorKeywordValue(value.data(), value.size()) >= 0);
    case VALUE_CODE_ONE_TO_SEVEN: {
        // digitsAtMost needs a view of digits, so allDigits must stand first. "8" and "10" are
        // refused plainly, and "07" goes on to the leading-zero message.
        if (!allDigits(value) || allZeros(value) || !digitsAtMost(value, 7))
            return refusal();
        return value[0] == u'0' ? refusal(133, true) : yes();
    }
    // signedDigits guarantees a sign and at least one digit, so substr(1) is valid and not empty.
    // "+6" and "-06" pass, "+7" and "+10" do not.
    case VALUE_CODE_SMALL_OFFSET: return when(signedDigits(value, true, true) && digitsAtMost(value.substr(1), 6));
    case VALUE_CODE_CF_HEX_COLOR: return hexColor(value, true);
    case VALUE_CODE_CF_VARIABLE:
        // The size test comes first so that value[1] lies between the two signs: "##" is too
        // short. Only the first unit between them has to be a letter, so "#a1#" passes.
        return when(value.size() >= 3 && value.front() == u'#' && value.back() == u'#' &&
                    (charTypeBits(value[1]) & C1_ALPHA));
    case VALUE_CODE_CHARACTER: return when(isOneCharacter(value));
    // Takes one unit only, so a surrogate pair fails here although VALUE_CODE_CHARACTER accepts
    // it.
    case VALUE_CODE_ALPHANUMERIC_CHARACTER: return when(value.size() == 1 && isAlphanumericUnit(value[0]));
    case VALUE_CODE_RELATIVE_WIDTH: {
        if (value.empty() || value.back() != u'*')
            return refusal();
        const View digits = value.substr(0, value.size() - 1);
        // "*" alone is accepted, as is "3*", but "0*" is not.
        return when(digits.empty() || (allDigits(digits) && !allZeros(digits)));
    }
    case VALUE_CODE_SYSTEM_COLOR: return when(isSystemColorName(value));
    case VALUE_CODE_FLOAT:
    case VALUE_CODE_POSITIVE_FLOAT:
    case VALUE_CODE_NON_NEGATIVE_FLOAT: return floatNumber(value, code);
    case VALUE_CODE_ID: return when(microsyntax::isId(value));
    case VALUE_CODE_DATETIME: return date(microsyntax::isDateTimeValue(value), value);
    case VALUE_CODE_DATE_OPTIONAL_TIME: return date(microsyntax::isDateWithOptionalTime(value), value);
    case VALUE_CODE_STEP: return when(microsyntax::isStep(value));
    case VALUE_CODE_NUMBER: return when(microsyntax::isFloatingPointNumber(value));
    case VALUE_CODE_POSITIVE_NUMBER: return when(microsyntax::isFloatingPointNumber(value, 1));
    case VALUE_CODE_NON_NEGATIVE_NUMBER: return when(microsyntax::isFloatingPointNumber(value, -1));
    case VALUE_CODE_LANGUAGE_TAG: {
        const language_tags::TagCheck check = language_tags::check(value);
        return check.ok() ? yes() : explained(language_tags::describe(check));
    }
    case VALUE_CODE_ROLE_LIST: return when(microsyntax::isAriaRoleList(value));
    case VALUE_CODE_SRCSET: {
        const responsive_images::SrcsetCheck check = responsive_images::checkSrcset(value, base);
        return check.ok() ? yes() : explained(responsive_images::describe(check));
    }
    case VALUE_CODE_SOURCE_SIZES: {
        const responsive_images::SizesCheck check = responsive_images::checkSizes(value);
        return check.ok() ? yes() : explained(responsive_images::describe(check));
    }
    case VALUE_CODE_MIME_TYPE: return when(responsive_images::isMimeType(value));
    case VALUE_CODE_ACCESS_KEYS: return when(microsyntax::isAccessKeyList(value));
    case VALUE_CODE_AUTOFILL: {
        std::u16string fault = microsyntax::autofillFault(value);
        // An empty fault means the tokens are accepted, and any other text becomes the hint.
        return fault.empty() ? yes() : explained(std::move(fault));
    }
    case VALUE_CODE_INPUT_BOUND: return date(microsyntax::isInputBound(value), value);
    // Reached by VALUE_CODE_LITERAL, whose text is compared by the caller, by
    // VALUE_CODE_MEDIA_QUERY and by numbers outside the enum.
    default: return refusal();
    }
}

// literalName matters for VALUE_CODE_LITERAL alone; every other code has fixed text.
std::u16string valueCodeDescription(int code, View literalName)
{
    switch (code) {
    case VALUE_CODE_LITERAL: return u"\"" + std::u16string(literalName) + u"\"";
    case VALUE_CODE_POS_INTEGER: return u"a positive integer";
    case VALUE_CODE_NEG_INTEGER: return u"a negative integer";
    case VALUE_CODE_ZERO: return u"\"0\" (zero)";
    case VALUE_CODE_STRING: return u"a string";
    case VALUE_CODE_HEX_COLOR: return u"a six digit hexadecimal number in the form #HHHHHH";
    case VALUE_CODE_OFFSET: return u"an integer offset";
    case VALUE_CODE_PERCENT: return u"a percent";
    case VALUE_CODE_NO_VALUE: return u"no value";
    case VALUE_CODE_NULL_STRING: return u"a null (empty) string";
    case VALUE_CODE_ALPHANUMERIC: return u"an alphanumeric string";
    case VALUE_CODE_BASIC_COLOR: return u"one of the 16 basic color names";
    case VALUE_CODE_EXTENDED_COLOR: return u"an X11 color name";
    case VALUE_CODE_ONE_TO_SEVEN: return u"an integer from 1 to 7";
    case VALUE_CODE_SMALL_OFFSET: return u"an integer offset from -6 to +6";
    case VALUE_CODE_CHARACTER: return u"a single character";
    case VALUE_CODE_ALPHANUMERIC_CHARACTER: return u"a single alphanumeric character";
    case VALUE_CODE_RELATIVE_WIDTH: return u"a relative width in the form i*";
    case VALUE_CODE_SYSTEM_COLOR: return u"a system/UI color";
    case VALUE_CODE_URL: return u"a URL";
    case VALUE_CODE_BOOLEAN: return u"a boolean";
    case VALUE_CODE_FLOAT: return u"a floating point number";
    case VALUE_CODE_POSITIVE_FLOAT: return u"a positive floating point number";
    case VALUE_CODE_NON_NEGATIVE_FLOAT: return u"a non-negative (0 or greater) floating point number";
    case VALUE_CODE_MEDIA_QUERY: return u"a media query list";
    case VALUE_CODE_ID: return u"an id (one or more characters, no spaces)";
    case VALUE_CODE_DATETIME:
        return u"a date, time or duration (such as 2026-12-29, 14:30, 2026-12-29T14:30Z or PT2H30M)";
    case VALUE_CODE_LANGUAGE_TAG: return u"a language tag (such as en, en-GB or zh-Hant-TW)";
    case VALUE_CODE_ROLE_LIST: return u"an ARIA role (such as button, navigation or dialog)";
    case VALUE_CODE_SRCSET:
        return u"a list of image candidates, each a URL with an optional width (480w) or pixel density (2x), "
               u"separated by commas";
    case VALUE_CODE_INPUT_BOUND: return u"a number, or a date or time such as 2026-12-29 or 14:30";
    case VALUE_CODE_URL_OR_EMPTY: return u"a URL (or nothing, for the document itself)";
    case VALUE_CODE_HTTP_URL_LIST: return u"a list of http or https URLs separated by spaces";
    case VALUE_CODE_ABSOLUTE_URL_LIST: return u"a list of absolute URLs separated by spaces";
    case VALUE_CODE_DATE_OPTIONAL_TIME:
        return u"a date, or a date and time with its time zone (such as 2026-12-29 or 2026-12-29T14:30Z)";
    case VALUE_CODE_STEP: return u"\"any\" or a number greater than zero";
    case VALUE_CODE_NUMBER: return u"a floating-point number (such as 42, -1.5 or 2e3)";
    case VALUE_CODE_POSITIVE_NUMBER: return u"a floating-point number greater than zero";
    case VALUE_CODE_NON_NEGATIVE_NUMBER: return u"a floating-point number that is zero or more";
    case VALUE_CODE_SOURCE_SIZES:
        return u"a list of sizes such as \"(max-width: 600px) 480px, 800px\": sizes after media conditions, "
               u"the last without one";
    case VALUE_CODE_MIME_TYPE: return u"a MIME type such as \"text/html\" or \"video/webm; codecs=vp9\"";
    case VALUE_CODE_ACCESS_KEYS: return u"keys of one character each, separated by spaces, none twice";
    case VALUE_CODE_AUTOFILL:
        return u"\"on\", \"off\" or autofill tokens such as \"shipping street-address\" or \"work email\"";
    default: return u"[ERROR: please report to Bramwick]";
    }
}

std::unique_ptr<StrStoreW> attributeTypeDescription(const CfgStoreW &store, int valueType)
{
    try {
        const char16_t *name = store.GetName(CFG_TABLE_VALUE_TYPES, 0, valueType);
        // A null name means the record does not exist. Code -1 has no case in
        // valueCodeDescription, so such a record gets the default text and its type is not read.
        const int code = name ? store.GetType(CFG_TABLE_VALUE_TYPES, 0, valueType) : -1;
        return std::make_unique<StrStoreW>(valueCodeDescription(code, name ? name : u"").c_str());
    } catch (...) {
        rethrowAtSite(u"2011041138");
    }
}
