// Media query lists: of a media attribute, an "@media" prelude or the media
// list of "@import". Checked against the media types and features of CSS 2.1
// and the CSS3 media queries; nothing is stored.
#include "engine/css/StyleCheckerEngine.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/css/StyleKeywordLists.h"
#include "engine/css/StyleText.h"

#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/ExceptionSite.h"
#include "util/StrStoreWView.h"

#include <string>
#include <unordered_set>

using namespace styletext;

namespace {

// Features of current CSS (Media Queries 4 and 5) whose values are not
// checked.
const char16_t *const kModernFeatures[] = {
    u"any-hover", u"any-pointer", u"color-gamut", u"device-posture", u"display-mode", u"dynamic-range",
    u"environment-blending", u"forced-colors", u"horizontal-viewport-segments", u"hover", u"inverted-colors",
    u"nav-controls", u"overflow-block", u"overflow-inline", u"pointer", u"prefers-color-scheme",
    u"prefers-contrast", u"prefers-reduced-data", u"prefers-reduced-motion", u"prefers-reduced-transparency",
    u"scripting", u"update", u"vertical-viewport-segments", u"video-dynamic-range"};

// Compares whole words without regard to case and scans the list from the front. The array is
// taken by reference so that its length N comes from the type, and a list needs no terminator or
// separate count.
template <size_t N>
bool inList(const char16_t *const (&list)[N], const char16_t *word)
{
    for (const char16_t *entry : list)
        if (compareIgnoreCaseW(entry, word) == 0)
            return true;
    return false;
}

bool isWord(const StrStoreW &token, const char16_t *word)
{
    return compareIgnoreCaseW(token.getString(), word) == 0;
}

// checkMediaRatio hands this text out before it looks at the value, so each of its failing returns
// already has an explanation.
const char16_t *const kRatioText =
    u"The value should be a <ratio>, which is a positive (not zero or negative) <integer> followed by optional "
    u"whitespace, followed by a solidus ('/'), followed by optional whitespace, followed by a positive <integer>.";
const char16_t *const kIntegerText = u"The value may be a non-negative integer.";
const char16_t *const kLengthText = u"The value may be a non-negative length.";
const char16_t *const kGridText = u"Only 0 and 1 are valid values.";
const char16_t *const kOrientationText = u"Valid values are \"portrait\" or \"landscape\".";
const char16_t *const kResolutionText =
    u"The value may be a positive <number> immediately followed by a unit identifier ('dpi' or 'dpcm').";
// Used when the value ends in no accepted unit at all; kResolutionText is for a value whose unit
// was found but whose number is not acceptable.
const char16_t *const kResolutionUnitText =
    u"The value is missing a valid unit identifier ('dpi' or 'dpcm'). The value may be a positive <number> "
    u"immediately followed by a unit identifier ('dpi' or 'dpcm').";
const char16_t *const kScanText = u"Valid values are \"progressive\" or \"interlace\".";

// Reads a whole number from the text: its value; false when the text is not
// exactly one number (white space around allowed) or has a fraction.
bool readWholeText(StyleCheckerW &checker, const StrStoreW &text, double &value, bool &negative)
{
    // getNumber works on a text with a read position, so it gets a copy of its own, set to the
    // start.
    StrStoreExW copy(text.getString());
    copy.readPos = 0;
    uint32_t flags = 0;
    // On failure negative is left as it was. The callers join their tests with "||" after this
    // call, so they look at value and negative only when the read succeeded.
    if (!checker.getNumber(nullptr, &value, copy, &flags, 1))
        return false;
    negative = flags & 2;
    return !(flags & 0x80) && !(flags & 8);
}

} // namespace

// Reads one query per round through checkMediaQuery, which moves text.readPos behind the query,
// and then expects a comma or the end. Extra commas and repeated queries are reported but do not
// end the check; the first query that fails does. Even an empty text reaches checkMediaQuery,
// because the first round asks for no comma.
bool StyleCheckerW::checkMediaQueryList(StrStoreExW &text)
{
    const char16_t *t = text.getString();
    const unsigned n = text.getStringLength();
    text.readPos = 0;
    // Folded texts of the queries seen, so that a long list stays linear.
    std::unordered_set<std::u16string> seen;
    for (bool first = true;; first = false) {
        unsigned p = skipSpaces(t, n, text.readPos);
        if (!first) {
            if (p >= n || t[p] != u',')
                break;
            ++p;
        }
        // Each further comma stands for an empty item.
        for (;;) {
            // In "screen,,print" the comma at index 6 was the separator, so the one at index 7 is
            // reported and the next query starts at index 8. The loop also runs in the first
            // round, so a comma in front of the first query is reported too.
            const unsigned q = skipSpaces(t, n, p);
            if (q >= n || t[q] != u',')
                break;
            error(456, text, q, 1, u",");
            p = q + 1;
        }
        // Puts the start on the first character of the query, so that the text copied for the
        // comparison below has no leading white space. When only white space is left, p stays, and
        // checkMediaQuery skips the space itself.
        if (skipSpaces(t, n, p) < n)
            p = skipSpaces(t, n, p);
        text.readPos = p;
        const unsigned start = p;
        if (!checkMediaQuery(text))
            return false;
        StrStoreExW query;
        copyRange(query, text, start, text.readPos, true);
        StrStoreW key(query);
        key.collapseSpaces(0);
        // The key is compared with its spaces collapsed and its case folded, so "screen, SCREEN"
        // gives the warning for the second item. The message shows the collapsed text in the case
        // the sheet uses.
        if (!seen.insert(foldedCopyW(textView(key))).second)
            warning(131, query, 0, int(query.getStringLength()), key.getString());
        if (limitReached())
            return false;
    }
    // In "screen and (color) print" checkAndExpressions puts "print" back because it is no joining
    // word. The loop above then finds no comma, and "print" is reported here.
    const unsigned rest = skipSpaces(t, n, text.readPos);
    if (rest < n) {
        SpecificLocationW where;
        locate(where, text, rest, int(n - rest));
        note(u"mediatrailing", CSS_NOTE_ERROR, &where, std::u16string(t + rest, n - rest).c_str());
        return false;
    }
    return true;
}

// Accepts either conditions without a media type, or an optional "only" or "not", a media type and
// then conditions joined by "and". On success text.readPos stands behind what was read, and the
// caller judges what follows.
bool StyleCheckerW::checkMediaQuery(StrStoreExW &text)
{
    const char16_t *t = text.getString();
    const unsigned n = text.getStringLength();
    unsigned p = skipSpaces(t, n, text.readPos);
    if (p < n && t[p] == u'(') {
        text.readPos = p;
        return checkMediaExpressions(text);
    }
    CSSToken token;
    // Files the note and returns false, so that a caller can report and leave in one statement.
    auto missing = [&](unsigned at) {
        SpecificLocationW where;
        locate(where, text, at, 1);
        note(u"mediaquerymissing", CSS_NOTE_ERROR, &where);
        return false;
    };
    if (!getToken(&token, text, nullptr, 0x8000))
        return missing(p);
    if (isWord(token, u"only") || isWord(token, u"not")) {
        const bool only = isWord(token, u"only");
        SpecificLocationW where;
        locate(where, token, 0, int(token.getStringLength()));
        noteOnce(only ? u"css3mediaqueryonlyusedmsg" : u"css3mediaquerynotusedmsg", CSS_NOTE_MESSAGE, 2, &where);
        p = skipSpaces(t, n, text.readPos);
        // "not (color)" has no media type and is taken only under current CSS. "only" needs a type
        // in either mode, so it goes on to the next token.
        if (!only && modernCss() && p < n && t[p] == u'(') {
            text.readPos = p;
            return checkMediaExpressions(text);
        }
        if (!getToken(&token, text, nullptr, 0x8000))
            return missing(p);
    }
    if (!inKeywordList(mediaTypes, token)) {
        SpecificLocationW where;
        locate(where, token, 0, int(token.getStringLength()));
        note(u"mediatypeunknown", CSS_NOTE_ERROR, &where, token.getString());
        return false;
    }
    p = skipSpaces(t, n, text.readPos);
    if (p >= n || t[p] == u',')
        return true;
    // After a media type only "and" joins. In "screen or (color)" the "or" is put back, and
    // checkMediaQueryList reports it as trailing text.
    return checkAndExpressions(text, false);
}

bool StyleCheckerW::checkMediaExpressions(StrStoreExW &text)
{
    // Current CSS also joins the conditions of a query without media type
    // with "or".
    return checkMediaExpression(text) && checkAndExpressions(text, modernCss());
}

// Reads pairs of a joining word and a condition until another word or the end of the text comes.
// That end is a success; only a condition that fails after a joining word makes the result false.
bool StyleCheckerW::checkAndExpressions(StrStoreExW &text, bool orToo)
{
    for (;;) {
        // Kept so that a word that joins nothing can be given back to the caller unread.
        const uint32_t before = text.readPos;
        CSSToken next;
        if (!getToken(&next, text, nullptr, 0x8000))
            return true;
        if (!isWord(next, u"and") && !(orToo && isWord(next, u"or"))) {
            text.readPos = before;
            return true;
        }
        // Must run while text.readPos still stands directly behind "and"; the steps below move it.
        // A missing space is reported, but the condition after it is still checked.
        if (isWord(next, u"and"))
            noteAndSpace(text);
        // Current CSS negates a condition after "and": "screen and not (color)".
        const char16_t *t = text.getString();
        const unsigned n = text.getStringLength();
        const unsigned p = skipSpaces(t, n, text.readPos);
        // The character after "not" must be white space or "(", so that a longer word that begins
        // with these letters is not cut in two.
        if (modernCss() && startsWithNoCase(t, n, p, u"not") && p + 3 < n && (isSpace(t[p + 3]) || t[p + 3] == u'('))
            text.readPos = p + 3;
        if (!checkMediaExpression(text))
            return false;
    }
}

// Checks one condition from its "(" to its ")" and moves text.readPos behind it. Every failing
// return sets readPos back to where the call began. A bad or missing value is reported without
// failing the condition, so the rest of the query list is still read.
bool StyleCheckerW::checkMediaExpression(StrStoreExW &text)
{
    const char16_t *t = text.getString();
    const unsigned n = text.getStringLength();
    const uint32_t begin = text.readPos;
    auto fail = [&](const char16_t *name, unsigned at, int marked, const char16_t *t1) {
        SpecificLocationW where;
        locate(where, text, at, marked);
        note(name, CSS_NOTE_ERROR, &where, t1);
        text.readPos = begin;
        return false;
    };
    // p after a ")": past the further ones, each an extra; inside a nested
    // condition the next ")" is its own.
    auto skipExtraClosers = [&](unsigned p) {
        // With "((color)))" under current CSS, the inner call runs at depth 1 and leaves the ")"
        // at index 8 to the outer one. The outer call is back at depth 0, so it reports the ")" at
        // index 9 as an extra.
        p = skipSpaces(t, n, p);
        while (mediaConditionDepth == 0 && p < n && t[p] == u')') {
            error(456, text, p, 1, u")");
            p = skipSpaces(t, n, p + 1);
        }
        return p;
    };
    unsigned p = skipSpaces(t, n, text.readPos);
    if (p >= n || t[p] != u'(')
        return fail(u"mediaexpropen", p, 1, nullptr);
    const unsigned open = p;
    p = skipSpaces(t, n, p + 1);
    if (modernCss()) {
        // Conditions nest in parentheses: "((a) and (b))", "(not (color))".
        unsigned q = p;
        const bool negated = startsWithNoCase(t, n, q, u"not") && q + 3 < n && (isSpace(t[q + 3]) || t[q + 3] == u'(');
        if (negated)
            q = skipSpaces(t, n, q + 3);
        if (q < n && t[q] == u'(') {
            // Each nested parenthesis is a further recursive call, so this bound limits how deep
            // the stack can grow for a text made of many "(".
            if (mediaConditionDepth >= kMaxMediaDepth)
                return fail(u"mediaexprclose", q, 1, nullptr);
            text.readPos = q;
            ++mediaConditionDepth;
            // A "not" applies to a single condition in parentheses, while without it a whole
            // sequence joined by "and" or "or" may stand inside.
            const bool valid = negated ? checkMediaExpression(text) : checkMediaExpressions(text);
            // Lowered before the result is looked at, so that both outcomes leave the depth as it
            // was, and before skipExtraClosers, which reads it.
            --mediaConditionDepth;
            if (!valid) {
                text.readPos = begin;
                return false;
            }
            q = skipSpaces(t, n, text.readPos);
            // When the text ends too early, the mark goes on its last character, or on 0 for an
            // empty text.
            if (q >= n || t[q] != u')')
                return fail(u"mediaexprclose", q < n ? q : (n ? n - 1 : 0), 1, nullptr);
            text.readPos = skipExtraClosers(q + 1);
            return true;
        }
        // Range forms such as "(width >= 600px)" pass unchecked.
        // Its values may call functions: "(width >= calc(10em + 1px))".
        unsigned close = p;
        bool range = false;
        // Looks for the ")" that belongs to this condition. In "(width >= calc(10em + 1px))" the
        // "(" at index 14 raises depth, the ")" at 25 lowers it, and the scan stops at 26.
        // Comparison signs count only at depth 0, outside function arguments.
        for (int depth = 0; close < n && (t[close] != u')' || depth > 0); ++close) {
            if (t[close] == u'(')
                ++depth;
            else if (t[close] == u')')
                --depth;
            else if (depth == 0 && (t[close] == u'<' || t[close] == u'>' || t[close] == u'='))
                range = true;
        }
        // Without a closing ")" the text falls through to the plain feature check below, which
        // reports it.
        if (range && close < n) {
            text.readPos = skipSpaces(t, n, close + 1);
            SpecificLocationW where;
            locate(where, text, open, int(close + 1 - open));
            noteOnce(u"css3mediaqueryusedmsg", CSS_NOTE_MESSAGE, 2, &where);
            return true;
        }
    }
    // Reached only when current CSS is off, since the nested form above has taken any second "("
    // otherwise. "((color))" then gives one error for the extra "(" and one for the extra ")", and
    // still passes.
    while (p < n && t[p] == u'(') {
        error(456, text, p, 1, u"(");
        p = skipSpaces(t, n, p + 1);
    }
    text.readPos = p;
    CSSToken feature;
    getToken(&feature, text, nullptr, 0x8000);
    // The result of getToken is not tested: without a token the name becomes an empty text, which
    // fails the lookup below with one character marked.
    const char16_t *name = feature.getString() ? feature.getString() : u"";
    // Vendor features ("-webkit-device-pixel-ratio", also written after
    // "min-" or "max-") are the vendors' own to judge.
    const char16_t *unranged =
        compareIgnoreCaseNW(name, u"min-", 4) == 0 || compareIgnoreCaseNW(name, u"max-", 4) == 0 ? name + 4 : name;
    // Such features skip the lookup in mediaFeatures, the value check and the rule that "min-" and
    // "max-" need a value. All of this holds only under current CSS.
    const bool anyValue = modernCss() && (inList(kModernFeatures, name) || unranged[0] == u'-');
    if (!anyValue && !inKeywordList(mediaFeatures, name))
        return fail(u"mediafeatureunknown", p, int(feature.getStringLength() ? feature.getStringLength() : 1), name);
    bool examined = false;
    p = skipSpaces(t, n, text.readPos);
    if (p < n && t[p] == u':') {
        const unsigned colon = p;
        p = skipSpaces(t, n, p + 1);
        while (p < n && t[p] == u':') {
            error(456, text, p, 1, u":");
            p = skipSpaces(t, n, p + 1);
        }
        text.readPos = p;
        CSSToken value;
        if (getToken(&value, text, nullptr, 0x10000) && value.getStringLength()) {
            examined = true;
            // The result is dropped on purpose of the flow here: checkMediaFeatureValue has filed
            // its own note, and the closing ")" still has to be found.
            if (!anyValue && !isUnjudgedMediaValue(value))
                checkMediaFeatureValue(feature, value);
        } else {
            SpecificLocationW where;
            locate(where, text, colon, 1);
            note(u"mediavaluemissing", CSS_NOTE_ERROR, &where, name);
        }
    }
    // A plain "(color)" may stand without a value, but "(min-width)" may not. "(min-width:)" gets
    // this note as well as the one for the missing value, because examined is still false.
    if (!examined && !anyValue && (compareIgnoreCaseNW(name, u"min-", 4) == 0 || compareIgnoreCaseNW(name, u"max-", 4) == 0)) {
        SpecificLocationW where;
        locate(where, feature, 0, int(feature.getStringLength()));
        note(u"mediaminmaxvalue", CSS_NOTE_ERROR, &where, name);
    }
    p = skipSpaces(t, n, text.readPos);
    if (p >= n || t[p] != u')')
        return fail(u"mediaexprclose", p < n ? p : (n ? n - 1 : 0), 1, nullptr);
    const unsigned close = p;
    text.readPos = skipExtraClosers(p + 1);
    SpecificLocationW where;
    locate(where, text, open, int(close + 1 - open));
    noteOnce(u"css3mediaqueryusedmsg", CSS_NOTE_MESSAGE, 2, &where);
    return true;
}

// Walks over both sides of the "/" by hand. "16/9" passes; "0/1" fails because a side needs a
// digit other than zero, and "-16/9" because "-" is no digit. Under current CSS "1.5" passes after
// the first side, while "1.2.3" fails for its two points.
bool StyleCheckerW::checkMediaRatio(const StrStoreW &value, const char16_t **explanation) const
{
    *explanation = kRatioText;
    const char16_t *t = value.getString();
    const unsigned n = value.getStringLength();
    // Current CSS takes numbers with fractions, and a lone number as the
    // ratio of that number to 1.
    const bool modern = modernCss();
    unsigned p = skipSpaces(t, n, 0);
    for (int side = 0; side < 2; ++side) {
        const unsigned digits = p;
        bool nonZero = false;
        int points = 0;
        while (p < n && (isDigit(t[p]) || (modern && t[p] == u'.'))) {
            nonZero |= isDigit(t[p]) && t[p] != u'0';
            points += t[p] == u'.';
            ++p;
        }
        if (p == digits || !nonZero || points > 1)
            return false;
        p = skipSpaces(t, n, p);
        if (side == 0) {
            if (modern && p >= n)
                return true;
            if (p >= n || t[p] != u'/')
                return false;
            p = skipSpaces(t, n, p + 1);
        }
    }
    // Anything left after the second number, as in "16/9 x", makes the ratio invalid.
    return p >= n;
}

// Picks the rule by the feature name and files one note with the matching explanation when the
// value breaks it. A feature without a branch here counts as valid, because explanation then stays
// null.
bool StyleCheckerW::checkMediaFeatureValue(const StrStoreExW &feature, const StrStoreExW &value)
{
    try {
        const char16_t *name = feature.getString() ? feature.getString() : u"";
        // "min-width" and "max-width" take the same values as "width", so one branch serves all
        // three.
        if (compareIgnoreCaseNW(name, u"min-", 4) == 0 || compareIgnoreCaseNW(name, u"max-", 4) == 0)
            name += 4;
        StrStoreW trimmed(value);
        trimmed.trim(0);
        const char16_t *explanation = nullptr;
        double number = 0;
        bool negative = false;
        auto is = [name](const char16_t *word) { return compareIgnoreCaseW(name, word) == 0; };
        if (is(u"aspect-ratio") || is(u"device-aspect-ratio")) {
            if (checkMediaRatio(trimmed, &explanation))
                explanation = nullptr;
        } else if (is(u"color") || is(u"color-index") || is(u"monochrome")) {
            if (!readWholeText(*this, trimmed, number, negative) || negative)
                explanation = kIntegerText;
        } else if (is(u"height") || is(u"width") || is(u"device-height") || is(u"device-width")) {
            StrStoreExW copy(value);
            uint32_t flags = 0;
            int finding = 0;
            if (!isStyleLength(nullptr, &copy, 0, &finding, &flags, SCAN_TEXT) || (flags & 2))
                explanation = kLengthText;
        } else if (is(u"grid")) {
            if (!readWholeText(*this, trimmed, number, negative) || (number != 0 && number != 1))
                explanation = kGridText;
        } else if (is(u"orientation")) {
            if (!isWord(trimmed, u"portrait") && !isWord(trimmed, u"landscape"))
                explanation = kOrientationText;
        } else if (is(u"resolution")) {
            StrStoreW numberText(trimmed);
            bool unit = numberText.removeSuffixNoCase(u"dpi") || numberText.removeSuffixNoCase(u"dpcm");
            // "dppx" must be tried before "x": taking "x" first would turn "2dppx" into "2dpp",
            // which is no number.
            if (!unit && modernCss())
                unit = numberText.removeSuffixNoCase(u"dppx") || numberText.removeSuffixNoCase(u"x");
            if (!unit) {
                explanation = kResolutionUnitText;
            } else {
                StrStoreExW copy(numberText.getString());
                uint32_t flags = 0;
                // "dpi" alone leaves an empty number, and "96 dpi" leaves "96 " with a space at
                // its end; both are refused, as is a number that is not above zero. Bit 8, which
                // readWholeText refuses, is not tested here.
                if (numberText.getStringLength() == 0 || numberText.endsWithSpace() ||
                    !getNumber(nullptr, &number, copy, &flags, 1) || (flags & 0x80) || number <= 0)
                    explanation = kResolutionText;
            }
        } else if (is(u"scan")) {
            if (!isWord(trimmed, u"progressive") && !isWord(trimmed, u"interlace"))
                explanation = kScanText;
        }
        if (!explanation)
            return true;
        SpecificLocationW where;
        locate(where, value, 0, int(value.getStringLength()));
        note(u"", CSS_NOTE_ERROR, &where, nullptr, explanation);
        return false;
    } catch (...) {
        rethrowAtSite(u"20110411104");
    }
}

// Expects text.readPos directly behind "and". In "screen and(color)" that is the "(", so the mark
// goes on the "d" before it. At the end of the text nothing is filed, since the missing condition
// is reported by checkMediaExpression.
void StyleCheckerW::noteAndSpace(const StrStoreExW &text)
{
    const unsigned p = text.readPos;
    if (p >= text.getStringLength() || isSpace(text.getString()[p]))
        return;
    SpecificLocationW where;
    locate(where, text, p > 0 ? p - 1 : 0, 1);
    note(u"mediaandspace", CSS_NOTE_ERROR, &where);
}
