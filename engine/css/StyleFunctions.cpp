// Function values ("url(", "rgb(", ...): finding the function and its
// argument list, and checking the arguments of the colour functions.
#include "engine/css/StyleCheckerEngine.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/css/StyleText.h"

#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/Colors.h"
#include "util/ExceptionSite.h"

#include <cmath>
#include <string>
#include <vector>

using namespace styletext;

bool StyleCheckerW::isStyleFunction(StyleObject *declaration, const StrStoreExW *text, const char16_t *name,
                                    int start, StrStoreExW *argument, int *closingParen, uint32_t *outFlags,
                                    uint32_t options)
{
    isStyleFunctionParmsClass parms;
    parms.declaration = declaration;
    parms.text = text;
    parms.name = name;
    parms.start = start;
    parms.argumentOut = argument;
    parms.closingParen = closingParen;
    parms.outFlags = outFlags;
    parms.options = options;
    return checkStyleFunction(parms);
}

// Moves readPos past the spaces even when the answer is false.
bool StyleCheckerW::moreTextFollows(StrStoreExW &text)
{
    text.readPos = skipSpaces(text.getString(), text.getStringLength(), text.readPos);
    return text.readPos < text.getStringLength();
}

// Finds the name and its opening parenthesis, steps over a quoted argument if asked, counts
// parentheses to the matching close, copies what lies between and then carries out the option
// bits. True means that the function was found, not that its arguments are valid. FN_QUIET holds
// back the error calls made here, but the out flags are set all the same.
bool StyleCheckerW::checkStyleFunction(isStyleFunctionParmsClass &parms)
{
    try {
        const uint32_t options = parms.options;
        const bool quiet = options & FN_QUIET;
        uint32_t localFlags = 0;
        // out refers to the caller's word or to a local one, so the code below can set bits
        // without a null test.
        uint32_t &out = parms.outFlags ? *parms.outFlags : localFlags;
        out = 0;
        if (parms.closingParen)
            *parms.closingParen = -1;
        const StrStoreExW *scanned = (options & FN_TOKEN)  ? &valueToken
                                     : (options & FN_TEXT) ? parms.text
                                     : parms.declaration  ? &parms.declaration->value
                                                          : nullptr;
        parms.scanned = scanned;
        if (!scanned)
            return false;
        auto *movable = const_cast<StrStoreExW *>(scanned);
        const char16_t *t = scanned->getString();
        const unsigned n = scanned->getStringLength();
        const unsigned from = parms.start >= 0 ? unsigned(parms.start) : (options & FN_AT_CURSOR) ? scanned->readPos : 0;
        const bool fromCursor = parms.start < 0 && (options & FN_AT_CURSOR);
        // With FN_MOVE_PAST, a scan that began at the cursor puts it back there, so that a caller
        // can try another name at the same place.
        auto notFound = [&]() {
            if ((options & FN_MOVE_PAST) && fromCursor)
                movable->readPos = from;
            return false;
        };
        const char16_t *name = parms.name ? parms.name : u"";
        const unsigned nameLength = unsigned(u16len(name));
        const bool anonymous = nameLength == 0;
        const unsigned nameAt = skipSpaces(t, n, from);
        if (!startsWithNoCase(t, n, nameAt, name))
            return notFound();
        parms.nameAt = nameAt;
        unsigned p = nameAt + nameLength;
        const unsigned afterName = p;
        p = skipSpaces(t, n, p);
        if (p > afterName)
            out |= FNOUT_SPACE_BEFORE_PAREN;
        if (p >= n || t[p] != u'(') {
            out |= FNOUT_NO_PAREN;
            if (!quiet)
                error(353, *scanned, nameAt, int(nameLength), name);
            return notFound();
        }
        // A space before the parenthesis is accepted but reported, and only once the parenthesis
        // is known to be there; without one, error 353 has been given instead.
        if ((out & FNOUT_SPACE_BEFORE_PAREN) && !quiet)
            error(349, *scanned, nameAt, int(nameLength), name);
        // With FN_FOUND_AT_PAREN an unclosed function still counts as found; close then stays -1
        // and the argument runs to the end of the text.
        bool found = options & FN_FOUND_AT_PAREN;
        const unsigned open = p++;
        p = skipSpaces(t, n, p);
        bool unterminatedQuote = false;
        // Stepping over the string here keeps its parentheses out of the count below: in
        // url("a)b.png") the first ")" is text.
        if ((options & FN_QUOTED_ARG) && p < n && (t[p] == u'"' || t[p] == u'\'')) {
            out |= FNOUT_QUOTED;
            uint32_t stringFlags = 0;
            movable->readPos = p;
            const uint32_t saved = scanned->readPos;
            if (!getString(nullptr, *movable, &stringFlags, 1 | (quiet ? 4 : 0))) {
                out |= FNOUT_UNTERMINATED_QUOTE;
                unterminatedQuote = true;
                // Skips the parenthesis scan, which leaves close at -1; error 352 is then held
                // back because the open quote is the cause.
                p = n;
            } else {
                p = skipSpaces(t, n, movable->readPos);
                if (p < n && t[p] != u')') {
                    out |= FNOUT_TEXT_AFTER_QUOTED;
                    unsigned stop = p;
                    while (stop < n && t[stop] != u')')
                        ++stop;
                    if (!quiet && !anonymous) {
                        std::u16string rest(t + p, stop - p);
                        error(351, *scanned, p, int(stop - p), rest.c_str());
                    }
                }
            }
            movable->readPos = saved;
        }
        // The opening parenthesis is already counted. In "rgb(f(1),2,3)" the depth goes to 2, back
        // to 1 at the first ")" and to 0 at the last, which becomes close.
        int depth = 1;
        int close = -1;
        for (; p < n; ++p) {
            const char16_t c = t[p];
            if (c == u'"' || c == u'\'') {
                if (!quiet && !anonymous)
                    error(354, *scanned, p, 1, name);
            } else if (c == u'(') {
                ++depth;
            } else if (c == u')') {
                if (--depth == 0) {
                    close = int(p);
                    break;
                }
            }
        }
        if (close < 0) {
            out |= FNOUT_UNCLOSED;
            if (!unterminatedQuote && !quiet && !anonymous)
                error(352, *scanned, nameAt, int(nameLength), name);
        } else {
            found = true;
        }
        if (!found)
            return notFound();
        // For "rgb(1, 2, 3)" open is 3 and close is 11, so the argument is the text from 4 up to
        // but not including 11; with FN_MOVE_PAST the cursor ends at 12.
        const unsigned argumentEnd = close >= 0 ? unsigned(close) : n;
        copyRange(parms.argument, *scanned, open + 1, argumentEnd, false);
        if (parms.argumentOut)
            *parms.argumentOut = parms.argument;
        if (parms.closingParen)
            *parms.closingParen = close;
        if ((options & FN_MOVE_PAST) && close >= 0)
            movable->readPos = unsigned(close) + 1;
        if ((options & FN_LINK) && engine) {
            StrStoreW link(parms.argument);
            link.trim(0);
            link.removeQuotes();
            const char16_t *type = (options & FN_NAMESPACE_LINK) ? u"@namespace url()"
                                   : (options & FN_IMPORT_LINK)  ? u"@import url()"
                                                                 : u"style url()";
            engine->addCssLink(link.getString(), type);
        }
        if (options & FN_COLOUR_ARGS)
            checkColorFunctionArguments(parms);
        if ((options & FN_ACCEPT) && parms.declaration)
            parms.declaration->flags |= StyleObject::ACCEPTED;
        return true;
    } catch (...) {
        rethrowAtSite(u"20110411106");
    }
}

namespace {

// One number as written: 50% is number 50 with percent set. afterSlash marks the value that
// followed the "/", so that the caller can check that it was the fourth.
struct ColourValue {
    double number = 0;
    bool percent = false;
    bool fraction = false;
    bool negative = false;
    double degreesPerUnit = 1; // of a hue with an angle unit
    bool afterSlash = false;
};

// Reads the numbers of a colour function's argument, separated by commas
// (each followed by more text) or white space, and when modern with one "/"
// before the last; a hue may carry an angle unit then. False for anything
// else, such as a unit glued to a number.
bool readColourValues(StyleCheckerW &checker, StrStoreExW &argument, bool modern, bool hueUnits,
                      std::vector<ColourValue> &values, bool &sawComma, bool &sawSlash)
{
    const char16_t *t = argument.getString();
    const unsigned n = argument.getStringLength();
    argument.readPos = 0;
    bool slashPending = false;
    // An empty argument yields no values and still returns true; the caller's count test turns it
    // down.
    while (skipSpaces(t, n, argument.readPos) < n) {
        // Four values are the most the caller accepts; the cap only bounds the work on a long
        // list.
        if (values.size() >= 8)
            return false;
        double number = 0;
        uint32_t flags = 0;
        if (!checker.getNumber(nullptr, &number, argument, &flags, 0))
            return false;
        ColourValue v;
        v.number = number;
        v.fraction = flags & 8;
        v.negative = number < 0;
        v.afterSlash = slashPending;
        slashPending = false;
        unsigned p = argument.readPos;
        if (p < n && t[p] == u'%') {
            v.percent = true;
            ++p;
        } else if (hueUnits && values.empty() && modern) {
            // Only the first value can carry a unit. "0.5turn" becomes 0.5 * 360 = 180 degrees
            // when the caller multiplies.
            static const struct {
                const char16_t *unit;
                double degrees;
            } kUnits[] = {{u"deg", 1}, {u"grad", 0.9}, {u"rad", 180 / 3.14159265358979323846}, {u"turn", 360}};
            for (const auto &u : kUnits)
                if (startsWithNoCase(t, n, p, u.unit)) {
                    p += unsigned(u16len(u.unit));
                    v.degreesPerUnit = u.degrees;
                    break;
                }
        }
        values.push_back(v);
        // p is where the number and its unit ended, q where the next text starts. With neither
        // comma nor slash, q equal to p means that something is glued on, as in "10px", and the
        // read fails; a gap of white space counts as a separator.
        const unsigned q = skipSpaces(t, n, p);
        if (q < n && t[q] == u',') {
            sawComma = true;
            p = skipSpaces(t, n, q + 1);
            if (p >= n)
                return false;
        } else if (modern && q < n && t[q] == u'/') {
            if (sawSlash)
                return false;
            sawSlash = true;
            slashPending = true;
            p = skipSpaces(t, n, q + 1);
            if (p >= n)
                return false;
        } else if (q < n && q == p) {
            return false;
        } else {
            p = q;
        }
        argument.readPos = p;
    }
    return !slashPending;
}

// A percent alpha needs modern and runs from 0 to 100, a plain one from 0 to 1.
bool alphaValid(const ColourValue &v, bool modern)
{
    if (v.percent)
        return modern && v.number >= 0 && v.number <= 100;
    return v.number >= 0 && v.number <= 1;
}

} // namespace

bool StyleCheckerW::checkColorFunctionArguments(isStyleFunctionParmsClass &parms)
{
    try {
        const char16_t *name = parms.name ? parms.name : u"";
        const bool isRgb = compareIgnoreCaseW(name, u"rgb") == 0;
        const bool isRgba = compareIgnoreCaseW(name, u"rgba") == 0;
        const bool isHsl = compareIgnoreCaseW(name, u"hsl") == 0;
        const bool isHsla = compareIgnoreCaseW(name, u"hsla") == 0;
        if (!isRgb && !isRgba && !isHsl && !isHsla)
            return true;
        const bool quiet = parms.options & FN_QUIET;
        const bool modern = modernCss();
        StrStoreExW &argument = parms.argument;
        std::vector<ColourValue> values;
        bool sawComma = false, sawSlash = false;
        bool valid = readColourValues(*this, argument, modern, isHsl || isHsla, values, sawComma, sawSlash);
        // The slash is allowed in "1 2 3 / 0.5" but not in "1, 2, 3 / 0.5" or "1 / 2 3 4". The
        // size is tested before values[3] is read.
        if (sawSlash && (sawComma || values.size() != 4 || !values[3].afterSlash))
            valid = false;
        // Commas want one kind of channel; the space form of current CSS
        // may mix them.
        const bool uniform = !modern || sawComma;
        int colour = -1;
        if (valid && (isRgb || isRgba)) {
            // Under modernCss() rgb and rgba take the same arguments, with alpha optional;
            // otherwise the name fixes the count at 3 or 4.
            if (modern)
                valid = values.size() == 3 || values.size() == 4;
            else
                valid = values.size() == (isRgb ? 3u : 4u);
            int channels[3] = {0, 0, 0};
            // channels has three places, so the fourth value, the alpha, is only checked. The
            // count test above keeps i at 3 or less, and valid in the condition stops the loop at
            // the first bad value.
            for (size_t i = 0; valid && i < values.size(); ++i) {
                const ColourValue &v = values[i];
                if (i == 3) {
                    valid = (v.percent || v.fraction || modern) ? alphaValid(v, modern)
                                                                : (v.number == 0 || v.number == 1);
                } else if (v.percent) {
                    valid = v.number >= 0 && v.number <= 100;
                    // Rounded to the nearest step: 20% gives 51 and 100% gives 255.
                    channels[i] = int(v.number * 0.01 * 255 + 0.5);
                } else {
                    valid = (!v.fraction || modern) && v.number >= 0 && v.number <= 255;
                    channels[i] = int(v.number + 0.5);
                }
            }
            if (valid && uniform)
                valid = values[0].percent == values[1].percent && values[1].percent == values[2].percent;
            // Packed as 0xRRGGBB: 255, 128, 0 gives 0xFF8000. Alpha takes no part in it.
            if (valid)
                colour = (channels[0] << 16) | (channels[1] << 8) | channels[2];
        } else if (valid) {
            if (modern)
                valid = values.size() == 3 || values.size() == 4;
            else
                valid = sawComma && values.size() == (isHsl ? 3u : 4u);
            if (valid) {
                const ColourValue &hue = values[0];
                // The hue has no upper limit here. Outside modernCss() it has to be a whole number
                // that is not negative.
                valid = !hue.percent && (modern || (!hue.fraction && !hue.negative));
                for (size_t i = 1; valid && i < 3; ++i)
                    valid = values[i].percent && (modern || !values[i].fraction) && values[i].number >= 0 &&
                            values[i].number <= 100;
                if (valid && values.size() == 4)
                    valid = alphaValid(values[3], modern);
            }
            // The hue goes over in degrees, the other two as shares of 1: under modernCss()
            // "hsl(0.5turn, 50%, 40%)" calls HslToRgb with 180, 0.5 and 0.4.
            if (valid)
                colour = HslToRgb(values[0].number * values[0].degreesPerUnit, values[1].number / 100.0,
                                  values[2].number / 100.0);
        }
        const unsigned nameAt = parms.nameAt;
        if (valid) {
            lastColour = uint32_t(colour);
            if (!quiet) {
                SpecificLocationW where;
                locate(where, *parms.scanned, nameAt, int(u16len(name)));
                if (isRgba)
                    noteOnce(u"css3rgbausedcompatmsg", CSS_NOTE_WARNING, 2, &where);
                else if (isHsl || isHsla)
                    noteOnce(u"css3hslorhslausedcompatmsg", CSS_NOTE_WARNING, 2, &where);
            }
            return true;
        }
        if (!quiet) {
            const int number = isRgb ? 381 : isRgba ? 468 : isHsl ? 469 : 470;
            // An empty argument leaves nothing to mark, so the error points at the function name
            // instead.
            if (argument.getStringLength())
                error(number, argument, 0, int(argument.getStringLength()));
            else
                error(number, *parms.scanned, nameAt, int(u16len(name)));
        }
        return false;
    } catch (...) {
        rethrowAtSite(u"20110411107");
    }
}
