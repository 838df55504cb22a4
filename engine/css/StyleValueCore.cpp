// The value core: is this value token one of these keywords, or a value of
// one of these kinds? Every property check ends in it, either to judge a
// whole declaration value and report what is wrong, or only to probe the
// current token. Also the value tokens the checks walk, and nth expressions.
#include "engine/css/StyleCheckerEngine.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/css/StyleKeywordLists.h"
#include "engine/css/StyleText.h"

#include "util/ExceptionSite.h"
#include "util/TextTests.h"

#include <string>

using namespace styletext;

namespace {

struct WordKind {
    uint32_t wordBit;
    uint32_t kind;
};

const WordKind kWordKinds[] = {
    {SVW_LENGTH, SVK_LENGTH},
    {SVW_PERCENT, SVK_PERCENT},
    {SVW_NUMBER, SVK_NUMBER},
    {SVW_COLOUR, SVK_COLOUR},
    {SVW_URL, SVK_URL},
    {SVW_ANGLE, SVK_ANGLE},
    {SVW_TIME, SVK_TIME},
    {SVW_FREQUENCY, SVK_FREQUENCY},
    {SVW_NO_INHERIT_KEYWORD, SVK_NO_INHERIT_KEYWORD},
    {SVW_STRING, SVK_STRING},
    {SVW_ABSOLUTE_SIZE, SVK_ABSOLUTE_SIZE},
    {SVW_RELATIVE_SIZE, SVK_RELATIVE_SIZE},
    {SVW_INHERIT, SVK_INHERIT},
    {SVW_ATTR, SVK_ATTR},
};

// Number flags of the scanners (getNumber's word).
enum : uint32_t {
    NUM_NEGATIVE = 0x2,
    NUM_FRACTION = 0x8,
    NUM_ZERO = 0x800,
    NUM_OUTSIDE_UNIT_RANGE = 0x1000,
};

// Functions whose values the scanners judge; any other function call makes
// a value one the checks leave alone under modern CSS. "expression(" stays
// judged, so that it keeps its warning.
const char16_t *const kJudgedFunctions[] = {
    u"url",   u"rgb",   u"rgba",  u"hsl",   u"hsla", u"attr", u"minmax", u"expression", u"hwb",
    u"lab",   u"lch",   u"oklab", u"oklch", u"color", u"color-mix", nullptr,
};

// Functions a media feature value may call: the math functions, and env(),
// which needs no element. A media feature value calling only these is left
// alone under modern CSS; var() and the rest have no place there.
const char16_t *const kMediaValueFunctions[] = {
    u"abs", u"acos", u"asin", u"atan", u"atan2", u"calc", u"clamp", u"cos", u"env", u"exp", u"hypot",
    u"log", u"max",  u"min",  u"mod",  u"pow",   u"rem",  u"round", u"sign", u"sin", u"sqrt", u"tan", nullptr,
};

// With an empty list, callsFunctionOutside answers whether the text calls any function at all.
const char16_t *const kNoFunctions[] = {nullptr};

bool isNameChar(char16_t c)
{
    // The hyphen keeps "color-mix(" one name; without it the scan would look up "mix".
    return isLetter(c) || isDigit(c) || c == u'-' || c == u'_';
}

// Whether the text calls a function that is not in the list. The argument
// of url() is an address, not read for calls.
bool callsFunctionOutside(const char16_t *const *list, const char16_t *t, unsigned n)
{
    unsigned p = 0;
    while (p < n) {
        const char16_t c = t[p];
        if (c == u'"' || c == u'\'') {
            p = skipQuoted(t, n, p);
            continue;
        }
        if (!isNameChar(c)) {
            ++p;
            continue;
        }
        const unsigned start = p;
        while (p < n && isNameChar(t[p]))
            ++p;
        // A word is a call only with "(" directly behind it; "calc (1px)" holds none.
        if (p >= n || t[p] != u'(')
            continue;
        // p stays on the "(", so the arguments are scanned as well: in "rgb(var(--x))" rgb is in
        // kJudgedFunctions, then var is not, and the answer is true.
        if (findKeyword(list, t + start, p - start) < 0)
            return true;
        if (equalsNoCase(t + start, p - start, u"url"))
            while (p < n && t[p] != u')')
                ++p;
    }
    return false;
}

// "expression", optional white space, "(".
bool isExpressionValue(const StrStoreW &value)
{
    const char16_t *t = value.getString() ? value.getString() : u"";
    const unsigned n = value.getStringLength();
    const unsigned p = skipSpaces(t, n, 0);
    if (!startsWithNoCase(t, n, p, u"expression"))
        return false;
    // 10 is the length of "expression". In "expressions(1)" q lands on the last "s" and the answer
    // is false.
    const unsigned q = skipSpaces(t, n, p + 10);
    return q < n && t[q] == u'(';
}

const char16_t *textOf(const StrStoreW &s)
{
    return s.getString() ? s.getString() : u"";
}

} // namespace

// Under modern CSS the CSS-wide keywords count as "inherit" here, and so pass wherever valueCore
// lets "inherit" pass.
bool StyleCheckerW::isInheritValue(const StrStoreW &value) const
{
    const char16_t *t = textOf(value);
    const unsigned n = value.getStringLength();
    return equalsNoCase(t, n, u"inherit") || (modernCss() && findKeyword(cssWideKeywords, t, n) >= 0);
}

bool StyleCheckerW::isUnjudgedValue(const StrStoreW &value) const
{
    const char16_t *t = textOf(value);
    if (engine && engine->cssSkipsTemplateValues() && hasTemplateVariable(t))
        return true;
    return modernCss() && callsFunctionOutside(kJudgedFunctions, t, value.getStringLength());
}

bool StyleCheckerW::isUnjudgedMediaValue(const StrStoreW &value) const
{
    const char16_t *t = textOf(value);
    const unsigned n = value.getStringLength();
    if (engine && engine->cssSkipsTemplateValues() && hasTemplateVariable(t))
        return true;
    // The first scan demands at least one call, the second that none is outside the media list:
    // "calc(1px + 2px)" is left alone, "400px" and "calc(var(--x))" are judged.
    return modernCss() && callsFunctionOutside(kNoFunctions, t, n) &&
           !callsFunctionOutside(kMediaValueFunctions, t, n);
}

bool StyleCheckerW::holdsServerSideMarker(const StrStoreW &value) const
{
    return engine && engine->cssHasServerSideMarker(textOf(value));
}

bool StyleCheckerW::readValueToken(StyleObject &declaration, uint32_t mode, uint32_t *outFlags)
{
    const bool read = getToken(&valueToken, declaration.value, outFlags, mode);
    // The grammar matcher takes a token of length 0 as the end of the value.
    if (!read)
        valueToken.reset();
    valueTokenPos = int(read ? valueToken.sourcePos : declaration.value.readPos);
    // Points into the declaration's own text, so it must be worked out again whenever that text
    // changes.
    valueTokenText = declaration.value.getString() ? declaration.value.getString() + valueTokenPos : nullptr;
    return read;
}

bool StyleCheckerW::valueTokenIs(const char16_t *word) const
{
    return equalsNoCase(textOf(valueToken), valueToken.getStringLength(), word);
}

StyleCheckerW::ValueState StyleCheckerW::saveValueState(const StyleObject &declaration) const
{
    // valueTokenText is not saved, since a restore works it out from the position. The
    // declaration's flags are not saved either, so a restore does not undo them.
    ValueState state;
    state.token = valueToken;
    state.tokenPos = valueTokenPos;
    state.readPos = declaration.value.readPos;
    return state;
}

void StyleCheckerW::restoreValueState(StyleObject &declaration, const ValueState &state)
{
    valueToken = state.token;
    valueTokenPos = state.tokenPos;
    valueTokenText = declaration.value.getString() ? declaration.value.getString() + valueTokenPos : nullptr;
    // A position equal to the length is valid: everything has been read. One beyond it, saved
    // before the text became shorter, is not put back.
    if (state.readPos <= declaration.value.getStringLength())
        declaration.value.readPos = state.readPos;
}

int StyleCheckerW::checkStyleValue(StyleObject *declaration, const char16_t *const *keywords, uint32_t word)
{
    try {
        uint32_t kinds = 0;
        // SVW_PROBE_TOKEN | SVW_LENGTH is 0x1C02: the loop moves 0x2 to kind 0x1 and leaves
        // 0x1C00, which is SVO_PROBE, SVO_TOKEN and SVO_BOOLEAN.
        for (const WordKind &move : kWordKinds)
            if (word & move.wordBit) {
                kinds |= move.kind;
                // A bit left behind would be read as an option: SVW_PERCENT is 0x4, the same bit
                // as SVO_NUMBER_NEGATIVE.
                word &= ~move.wordBit;
            }
        return checkStyleValueKinds(declaration, keywords, kinds, word, nullptr);
    } catch (...) {
        rethrowAtSite(u"20110411100");
    }
}

int StyleCheckerW::checkStyleValueKinds(StyleObject *declaration, const char16_t *const *keywords, uint32_t kinds,
                                        uint32_t options, const StyleValueRange *range)
{
    try {
        const int result = declaration ? valueCore(*declaration, keywords, kinds, options, range) : SVR_NO_DECLARATION;
        // Without SVO_BOOLEAN the caller must compare with the SVR_ codes, since SVR_INVALID and
        // SVR_NO_DECLARATION are not zero either.
        if (!(options & SVO_BOOLEAN))
            return result;
        // A server-side marker stands for a value the page computes: as
        // good as a template variable.
        return result == SVR_VALID || result == SVR_ALREADY_ACCEPTED || result == SVR_TEMPLATE ||
               result == SVR_SERVER_SIDE;
    } catch (...) {
        rethrowAtSite(u"20110411101");
    }
}

int StyleCheckerW::valueCore(StyleObject &d, const char16_t *const *keywords, uint32_t kinds, uint32_t options,
                             const StyleValueRange *range)
{
    // An accepted declaration is not judged again, not even by a probe, so several checks can run
    // in a row and the first acceptance stands.
    if (d.flags & StyleObject::ACCEPTED)
        return SVR_ALREADY_ACCEPTED;
    const bool probe = options & SVO_PROBE;
    const bool onToken = options & SVO_TOKEN;
    if (!onToken) {
        // Before the first token is cut off, so that "1px var(--x)" is not
        // reported as trailing text.
        if (modernCss() && callsFunctionOutside(kJudgedFunctions, textOf(d.value), d.value.getStringLength()))
            return SVR_TEMPLATE;
        d.value.readPos = 0;
        if (readValueToken(d, 5)) {
            checkNothingFollows(&d.value, -1, -1, 9);
        } else {
            // No token could be cut off, so the whole value is judged as one. The cast assigns the
            // text part alone; the fresh CSSToken clears what the last token left in the other
            // members.
            valueToken = CSSToken();
            static_cast<StrStoreExW &>(valueToken) = d.value;
            valueTokenPos = 0;
        }
    }
    const StrStoreExW &value = valueToken;
    // v and n describe valueToken as it is now; reading another token within this method would
    // leave them stale.
    const char16_t *v = textOf(value);
    const unsigned n = value.getStringLength();
    if (isUnjudgedValue(value))
        return SVR_TEMPLATE;
    if (holdsServerSideMarker(value))
        return SVR_SERVER_SIDE;

    const char16_t *property = textOf(d.property);
    const bool inherit = isInheritValue(value);
    // The reports from here to currentColor are filed before any kind is tried, so also in a probe
    // and for a value that turns out to be invalid.
    if ((options & SVO_REPORT_INHERIT) && inherit)
        errorAt(388, value);
    if ((options & SVO_NOTE_TRANSPARENT) && equalsNoCase(v, n, u"transparent"))
        noteOnceAt(u"csscolortransparentused", CSS_NOTE_WARNING, 2, value, v);
    if (equalsNoCase(v, n, u"currentColor"))
        noteOnceAt(u"csscolorcurrentColorused", CSS_NOTE_WARNING, 2, value, v);

    auto accept = [&]() {
        // A probe must leave ACCEPTED alone, or later checks of this declaration would return
        // before looking at their token.
        if (!probe)
            d.flags |= StyleObject::ACCEPTED;
        return SVR_VALID;
    };
    if ((kinds & SVK_INHERIT) && inherit)
        return accept();
    if (keywords && !((kinds & SVK_NO_INHERIT_KEYWORD) && inherit)) {
        if (findKeyword(keywords, v, n) >= 0)
            return accept();
        // A CSS-wide keyword missing from the list still passes if the list has "inherit"; 7 is
        // the length of that word.
        if (inherit && findKeyword(keywords, u"inherit", 7) >= 0)
            return accept();
    }

    const uint32_t scan = SCAN_TOKEN | (probe ? 0u : uint32_t(SCAN_REPORT));
    auto numberReports = [&](uint32_t f, bool isNumber, double number) {
        if ((options & SVO_ZERO) && (f & NUM_ZERO))
            errorAt(504, value, property, v);
        // The flag is set before the options are looked at, so the declaration remembers a
        // negative value even when nothing is reported, and in a probe too.
        if (f & NUM_NEGATIVE) {
            d.flags |= 0x80;
            // SVO_NUMBER_NEGATIVE is for plain numbers: with it alone "-1" is reported and "-1px"
            // is not.
            if ((options & SVO_NEGATIVE) || ((options & SVO_REPORTED_NEGATIVE) && (options & SVO_REPORT)) ||
                (isNumber && (options & SVO_NUMBER_NEGATIVE)))
                errorAt(465, value, property, v);
        }
        if (!isNumber)
            return;
        if ((options & SVO_FRACTION) && (f & NUM_FRACTION))
            errorAt(489, value, property, v);
        if ((options & SVO_REPORTED_UNIT_RANGE) && (options & SVO_REPORT) && (f & NUM_OUTSIDE_UNIT_RANGE))
            errorAt(467, value, property, v);
        // A number outside the range is noted, yet the answer stays SVR_VALID. With between(0, 1),
        // 1 passes and 1.5 is noted.
        if (range && !range->contains(number))
            noteAt(u"valueoutofrange", CSS_NOTE_ERROR, value, v, property);
    };
    int finding = 0;
    uint32_t f = 0;
    if ((kinds & SVK_PERCENT) && isStylePercent(&d, 0, &finding, &f, scan)) {
        numberReports(f, false, 0);
        return SVR_VALID;
    }
    if ((kinds & SVK_LENGTH) && isStyleLength(&d, nullptr, 0, &finding, &f, scan)) {
        numberReports(f, false, 0);
        return SVR_VALID;
    }
    double number = 0;
    if ((kinds & SVK_NUMBER) && isStyleNumber(&d, nullptr, &number, 0, &finding, &f, scan)) {
        numberReports(f, true, number);
        return SVR_VALID;
    }
    if (kinds & SVK_COLOUR) {
        // Text colour wins if both colour options are set.
        const uint32_t record = (options & SVO_TEXT_COLOUR)         ? uint32_t(SCAN_TEXT_COLOUR)
                                : (options & SVO_BACKGROUND_COLOUR) ? uint32_t(SCAN_BACKGROUND_COLOUR)
                                                                    : 0u;
        if (isStyleColor(&d, nullptr, 0, &finding, &f, scan | record))
            return SVR_VALID;
    }
    const uint32_t accepting = probe ? 0u : uint32_t(FN_ACCEPT);
    if ((kinds & SVK_URL) && isStyleFunction(&d, nullptr, u"url", 0, nullptr, nullptr, nullptr,
                                             FN_TOKEN | FN_QUOTED_ARG | FN_LINK | FN_FOUND_AT_PAREN | accepting))
        return SVR_VALID;
    if ((kinds & SVK_MINMAX) && isStyleFunction(&d, nullptr, u"minmax", 0, nullptr, nullptr, nullptr, FN_TOKEN | accepting))
        return SVR_VALID;
    if ((kinds & SVK_ATTR) && isStyleFunction(&d, nullptr, u"attr", 0, nullptr, nullptr, nullptr, FN_TOKEN | accepting))
        return SVR_VALID;
    if ((kinds & SVK_ANGLE) && isStyleAngle(&d, 0, &finding, &f, scan))
        return SVR_VALID;
    if ((kinds & SVK_TIME) && isStyleTime(&d, 0, &finding, &f, scan))
        return SVR_VALID;
    if ((kinds & SVK_FREQUENCY) && isStyleFrequency(&d, 0, &finding, &f, scan))
        return SVR_VALID;
    if (kinds & SVK_STRING) {
        uint32_t stringFlags = 0;
        if (isStyleQuotedString(&d, 0, &finding, &stringFlags, scan)) {
            d.flags |= 0x40;
            if (stringFlags & 0x2)
                d.flags |= 0x200;
            return SVR_VALID;
        }
    }
    if ((kinds & SVK_ABSOLUTE_SIZE) && findKeyword(absoluteSizeKeywords, v, n) >= 0)
        return accept();
    if (kinds & SVK_RELATIVE_SIZE) {
        if (findKeyword(relativeSizeKeywords, v, n) >= 0)
            return accept();
        // This call does not change the answer: the value still goes on to the invalid end below.
        if (!probe)
            checkFontToken(value, 2, 0);
    }

    if (!(options & SVO_REPORT) || probe)
        return SVR_INVALID;
    d.removeFinding(384);
    // A token check names the token in its message; a check of the declaration names the complete
    // value, not just the first token.
    const StrStoreExW &whole = onToken ? static_cast<const StrStoreExW &>(valueToken) : d.value;
    if (isExpressionValue(whole)) {
        // Once the counter reaches 4 the value still ends as SVR_INVALID, but without a warning.
        if (raiseCounter(u"cssiejavascriptexpressionvalue") < 4) {
            SpecificLocationW where;
            locate(where, whole, 0, int(whole.getStringLength()));
            if (engine)
                engine->printCssWarning(135, where, property, textOf(whole), false);
        }
    } else {
        errorAt(323, whole, property, textOf(whole));
    }
    return SVR_INVALID;
}

bool StyleCheckerW::isNthExpression(std::u16string_view text) const
{
    try {
        const char16_t *t = text.data();
        const unsigned n = unsigned(text.size());
        if (equalsNoCase(t, n, u"even") || equalsNoCase(t, n, u"odd"))
            return true;
        unsigned p = 0;
        if (p < n && (t[p] == u'+' || t[p] == u'-'))
            ++p;
        const unsigned digits = p;
        while (p < n && isDigit(t[p]))
            ++p;
        // No "n" at all: "5" and "+5" pass, a sign alone does not.
        if (p == n)
            return p > digits;
        if (t[p] != u'n' && t[p] != u'N')
            return false;
        if (++p == n)
            return true;
        // White space may stand on both sides of the second sign but not after the first: "+ 2n"
        // has already failed at the test for "n".
        while (p < n && isSelectorSpace(t[p]))
            ++p;
        if (p >= n || (t[p] != u'+' && t[p] != u'-'))
            return false;
        ++p;
        while (p < n && isSelectorSpace(t[p]))
            ++p;
        const unsigned b = p;
        while (p < n && isDigit(t[p]))
            ++p;
        // In "2n + 1" the sign is at 3, b is 5 and p ends at 6, the length, so it passes. "2n+"
        // has no digit and "2n+1x" has text left over; both fail.
        return p > b && p == n;
    } catch (...) {
        rethrowAtSite(u"20110411102");
    }
}
