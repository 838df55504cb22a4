// The value scanners: whether one value (a declaration's value, a located
// text or the current value token) is a length, percentage, number, angle,
// time, frequency, quoted string or colour, with the finding that says why
// not.
#include "engine/css/StyleCheckerEngine.h"
#include "engine/css/StyleCheckerW.h"
#include "engine/css/StyleKeywordLists.h"
#include "engine/css/StyleText.h"

#include "engine/model/ColorNames.h"
#include "engine/model/StructureStoreW.h"
#include "platform/Exception.h"
#include "platform/U16.h"
#include "util/ExceptionSite.h"

#include <string>

using namespace styletext;

namespace {

// The values index kKinds, so both must keep the same order.
enum UnitKind { LENGTH, PERCENT, ANGLE, TIME, FREQUENCY };

// Facts about the number and its unit, gathered by scanUnit in one word. The N_ bits are partly
// filled in by getNumber, which receives the same word, so their values have to agree with what
// that method sets.
enum : uint32_t {
    U_SPACE_BEFORE = 0x20000,
    U_KNOWN = 0x100000,
    U_UNKNOWN = 0x200000,
    U_ABSOLUTE = 0x400000,
    U_PX = 0x800000,
    U_CSS3 = 0x1000000,
    U_SPACE_AFTER = 0x80000,
    U_TEXT_AFTER = 0x40000,
    // For percentages this is also set when some other character stands in place of the percent
    // sign, so "50px" and "50" are treated alike.
    N_NOTHING_FOLLOWS = 0x4,
    N_NEGATIVE = 0x2,
    N_ZERO = 0x800,
    N_NONE = 0x40,
};

// One unit that scanUnit can recognise. The flags are merged into the result when the unit
// matches, which is how a centimetre leads to the absolute unit warning and a "rem" to the CSS3
// note.
struct Unit {
    const char16_t *name;
    uint32_t flags;
    bool modern; // a unit of current CSS, known only with the modern bit
};

// Longest first within each kind, so that a unit that begins another is
// tried after it.
const Unit kLengthUnits[] = {
    {u"cqmin", U_CSS3, true}, {u"cqmax", U_CSS3, true}, {u"vmin", U_CSS3, true}, {u"vmax", U_CSS3, true},
    {u"rem", U_CSS3, false},  {u"dvh", U_CSS3, true},   {u"dvw", U_CSS3, true},  {u"dvi", U_CSS3, true},
    {u"dvb", U_CSS3, true},   {u"svh", U_CSS3, true},   {u"svw", U_CSS3, true},  {u"svi", U_CSS3, true},
    {u"svb", U_CSS3, true},   {u"lvh", U_CSS3, true},   {u"lvw", U_CSS3, true},  {u"lvi", U_CSS3, true},
    {u"lvb", U_CSS3, true},   {u"cqw", U_CSS3, true},   {u"cqh", U_CSS3, true},  {u"cqi", U_CSS3, true},
    {u"cqb", U_CSS3, true},   {u"rlh", U_CSS3, true},   {u"in", U_ABSOLUTE, false}, {u"cm", U_ABSOLUTE, false},
    {u"mm", U_ABSOLUTE, false}, {u"pt", U_ABSOLUTE, false}, {u"pc", U_ABSOLUTE, false}, {u"em", 0, false},
    {u"ex", 0, false},        {u"px", U_PX, false},     {u"gd", U_CSS3, false},  {u"vw", U_CSS3, false},
    {u"vh", U_CSS3, false},   {u"vm", U_CSS3, false},   {u"ch", U_CSS3, false},  {u"vi", U_CSS3, true},
    {u"vb", U_CSS3, true},    {u"lh", U_CSS3, true},    {u"q", U_CSS3, true},
};
// None of these names begins another, so the order has no influence here. "turn" is the one angle
// unit that leads to a CSS3 note.
const Unit kAngleUnits[] = {{u"grad", 0, false}, {u"turn", U_CSS3, false}, {u"deg", 0, false}, {u"rad", 0, false}};
const Unit kTimeUnits[] = {{u"ms", 0, false}, {u"s", 0, false}};
const Unit kFrequencyUnits[] = {{u"khz", 0, false}, {u"hz", 0, false}};

// The units of one kind and the finding numbers for what can go wrong with them. A 0 means that
// the kind has no such finding, which is why negative lengths, percentages and angles pass while
// negative times and frequencies are reported.
struct KindInfo {
    const Unit *units;
    size_t count;
    int noUnit, unknownUnit, spaceBefore, textAfter, negative;
};

// One row for each UnitKind, in the order of that enum. Percentages have no unit list, since
// scanUnit tests for the percent sign itself, and therefore no number for an unknown unit.
const KindInfo kKinds[] = {
    {kLengthUnits, std::size(kLengthUnits), 330, 325, 326, 328, 0},
    {nullptr, 0, 332, 0, 333, 335, 0},
    {kAngleUnits, std::size(kAngleUnits), 365, 361, 362, 364, 0},
    {kTimeUnits, std::size(kTimeUnits), 370, 366, 367, 369, 371},
    {kFrequencyUnits, std::size(kFrequencyUnits), 376, 372, 373, 375, 377},
};

// The longest keyword of the list that begins the text at p; its length, 0.
unsigned longestKeywordAt(const char16_t *t, unsigned n, unsigned p, const char16_t *const *list, size_t count)
{
    // A result of 0 means that no keyword fits, so callers use the length as a test too. What
    // follows the keyword is not looked at here: the caller finds remaining text by scanning on
    // from the end.
    unsigned best = 0;
    for (size_t i = 0; i < count; ++i) {
        const unsigned length = unsigned(u16len(list[i]));
        if (length > best && startsWithNoCase(t, n, p, list[i]))
            best = length;
    }
    return best;
}

// Taking the longest name matters because some colours begin with another: for "blueviolet" both
// "blue" and "blueviolet" fit, and stopping at "blue" would leave "violet" as stray text.
unsigned longestColourKeywordAt(const char16_t *t, unsigned n, unsigned p)
{
    unsigned best = 0;
    for (unsigned i = 0; i < kColorKeywordCount; ++i) {
        const unsigned length = unsigned(u16len(kColorKeywords[i].name));
        if (length > best && startsWithNoCase(t, n, p, kColorKeywords[i].name))
            best = length;
    }
    return best;
}

} // namespace

// Chooses the text to scan. SCAN_TOKEN comes first, then SCAN_TEXT, which returns the given text
// even when it is null. Without either option a given text is used before the declaration's value.
// The pointer refers to an object owned elsewhere, and callers have to handle null.
const StrStoreExW *StyleCheckerW::scannedText(StyleObject *declaration, const StrStoreExW *text,
                                              uint32_t options) const
{
    if (options & SCAN_TOKEN)
        return &valueToken;
    if (options & SCAN_TEXT)
        return text;
    if (text)
        return text;
    return declaration ? &declaration->value : nullptr;
}

// Adds a finding to the declaration when reporting is asked for. A scan of a separate text
// (SCAN_TEXT) leaves no finding there, and its caller learns the reason from the finding output
// instead.
void StyleCheckerW::recordFinding(StyleObject *declaration, int number, const char16_t *text, unsigned mode,
                                  uint32_t options)
{
    if ((options & SCAN_REPORT) && !(options & SCAN_TEXT) && declaration)
        declaration->addFinding(number, text, mode);
}

// Reads a number, then spaces, then a unit, and gathers what it meets in flags. One finding is
// chosen from these flags at the end, so a value with several faults reports a single one. A
// finding of 0 means success.
bool StyleCheckerW::scanUnit(int kind, StyleObject *declaration, const StrStoreExW *text, int start, int *finding,
                             uint32_t *flagsOut, uint32_t options)
{
    const KindInfo &info = kKinds[kind];
    // The given text is used for lengths alone; the other kinds read the token or the
    // declaration's value. The const is removed because the scan moves the store's read position.
    auto *s = const_cast<StrStoreExW *>(scannedText(declaration, kind == LENGTH ? text : nullptr, options));
    if (!s) {
        // With nothing to scan, a length throws while the other kinds return false. In both cases
        // the finding and flags outputs are left unwritten.
        if (kind == LENGTH)
            throw Exception(u"StyleCheckerW::isStyleLength(): so is NULL");
        return false;
    }
    const char16_t *t = s->getString();
    const unsigned n = s->getStringLength();
    s->readPos = start > 0 ? unsigned(start) : 0;
    uint32_t f = 0;
    double number = 0;
    int found = 0;
    std::u16string unitText, after;
    if (!getNumber(nullptr, &number, *s, &f, 0)) {
        found = 384;
    } else {
        unsigned p = s->readPos;
        // Spaces between number and unit are recorded but become a finding just when a known unit
        // follows. So "5 px" gives 326, while "0 " remains a valid length.
        const unsigned q = skipSpaces(t, n, p);
        if (q > p)
            f |= U_SPACE_BEFORE;
        p = q;
        if (p >= n) {
            f |= N_NOTHING_FOLLOWS;
        } else if (kind == PERCENT) {
            if (t[p] == u'%') {
                f |= U_KNOWN;
                ++p;
            } else {
                // Whatever stands here is not a percent sign, so the rest is not examined and the
                // result will be 332.
                f |= N_NOTHING_FOLLOWS;
            }
        } else {
            const Unit *match = nullptr;
            for (size_t i = 0; i < info.count; ++i) {
                const Unit &u = info.units[i];
                // The longest fitting unit wins, and modern units take part just in modern CSS
                // mode. There "5vmin" has the unit "vmin". Outside it the best match is "vm", and
                // "in" is left over as text after the value, which gives 328.
                if ((!u.modern || modernCss()) && startsWithNoCase(t, n, p, u.name) &&
                    (!match || u16len(u.name) > u16len(match->name)))
                    match = &u;
            }
            if (match) {
                f |= U_KNOWN | match->flags;
                // Copied from the text and not from the table, so a message shows the unit in the
                // case the style sheet uses.
                unitText.assign(t + p, u16len(match->name));
                p += unsigned(u16len(match->name));
            } else {
                // The run of letters is kept for the message. It is empty when the number is
                // followed by something like "*", and the value still counts as having an unknown
                // unit.
                const unsigned unitStart = p;
                while (p < n && isLetter(t[p]))
                    ++p;
                f |= U_UNKNOWN;
                unitText.assign(t + unitStart, p - unitStart);
            }
        }
        // A percentage without its sign skips this step, since it already has its finding. For the
        // rest, spaces after the unit are harmless and other text is kept for the message: "5px
        // solid" keeps "solid".
        if (!(f & N_NOTHING_FOLLOWS) || kind != PERCENT || (f & U_KNOWN)) {
            const unsigned r = skipSpaces(t, n, p);
            if (r > p)
                f |= U_SPACE_AFTER;
            if (r < n && !(f & N_NOTHING_FOLLOWS)) {
                f |= U_TEXT_AFTER;
                after.assign(t + r, n - r);
            }
        }
        const bool zero = f & N_ZERO;
        // The order decides which fault is reported. A missing unit comes first, but a plain zero
        // is allowed for all kinds except percentages. A negative time comes before a space, so
        // "-5 s" gives 371 and not 367. The absolute unit test comes last, so "1in solid" gives
        // 328 and not 129.
        if ((f & N_NOTHING_FOLLOWS) && (!zero || kind == PERCENT))
            found = info.noUnit;
        else if (f & U_UNKNOWN)
            found = info.unknownUnit;
        else if (info.negative && (f & N_NEGATIVE) && (f & U_KNOWN))
            found = info.negative;
        else if ((f & U_SPACE_BEFORE) && (f & U_KNOWN))
            found = info.spaceBefore;
        else if (f & U_TEXT_AFTER)
            found = info.textAfter;
        else if (kind == LENGTH && (f & U_ABSOLUTE))
            found = 129;
    }
    // The note is for values that are otherwise good. One with a real finding, such as "5rem x",
    // gets the finding alone. The text to locate begins at the start position, with a negative
    // start taken as 0.
    if ((f & U_CSS3) && (found == 0 || found == 129)) {
        SpecificLocationW where;
        locate(where, *s, start > 0 ? unsigned(start) : 0, 0);
        noteOnce(kind == LENGTH ? u"css3newlengthunitusedmsg" : u"css3newangleunitusedmsg", CSS_NOTE_MESSAGE, 4,
                 &where, unitText.c_str());
    }
    // An absolute unit such as "in" is worth a warning but doesn't make the length wrong. The
    // finding is cleared after it has been recorded, so the caller sees 0 and true for "1in".
    if (found == 129) {
        if (options & SCAN_TOKEN) {
            const bool formControl = declaration && declaration->ruleSetAppliesToFormControl();
            warning(129, *s, 0, int(n), unitText.c_str(), declaration ? declaration->property.getString() : u"",
                    formControl);
        } else {
            recordFinding(declaration, 129, unitText.c_str(), 0, options);
        }
        found = 0;
    }
    if (finding)
        *finding = found;
    // The flags are given out for lengths and percentages. Callers scanning an angle, time or
    // frequency receive 0.
    if (flagsOut)
        *flagsOut = (kind == LENGTH || kind == PERCENT) ? f : 0;
    if (found == 0) {
        if ((options & SCAN_REPORT) && declaration)
            declaration->flags |= StyleObject::ACCEPTED;
        return true;
    }
    // The unknown unit or the remaining text goes with its finding, and other findings carry no
    // text. The zeros in the percentage row can't match here, because a value with finding 0 has
    // already returned.
    const char16_t *findingText = found == info.unknownUnit ? unitText.c_str()
                                  : found == info.textAfter ? after.c_str()
                                                            : nullptr;
    recordFinding(declaration, found, findingText, kind == PERCENT ? 1 : 6, options);
    return false;
}

// Passes the text on just when SCAN_TEXT is set. Without that option the token or the
// declaration's value is scanned, even if the caller supplied a text. Exceptions, including the
// one for a missing text, leave through rethrowAtSite.
bool StyleCheckerW::isStyleLength(StyleObject *declaration, const StrStoreExW *text, int start, int *finding,
                                  uint32_t *flags, uint32_t options)
{
    try {
        return scanUnit(LENGTH, declaration, (options & SCAN_TEXT) ? text : nullptr, start, finding, flags, options);
    } catch (...) {
        rethrowAtSite(u"20110411108");
    }
}

// Unlike a length, a percentage needs its sign even for zero: "0" gives finding 332 and false.
bool StyleCheckerW::isStylePercent(StyleObject *declaration, int start, int *finding, uint32_t *flags,
                                   uint32_t options)
{
    return scanUnit(PERCENT, declaration, nullptr, start, finding, flags, options);
}

bool StyleCheckerW::isStyleAngle(StyleObject *declaration, int start, int *finding, uint32_t *flags,
                                 uint32_t options)
{
    return scanUnit(ANGLE, declaration, nullptr, start, finding, flags, options);
}

// Negative times are refused with 371, whereas isStyleAngle accepts negative angles.
bool StyleCheckerW::isStyleTime(StyleObject *declaration, int start, int *finding, uint32_t *flags,
                                uint32_t options)
{
    return scanUnit(TIME, declaration, nullptr, start, finding, flags, options);
}

bool StyleCheckerW::isStyleFrequency(StyleObject *declaration, int start, int *finding, uint32_t *flags,
                                     uint32_t options)
{
    return scanUnit(FREQUENCY, declaration, nullptr, start, finding, flags, options);
}

// Accepts a number that stands alone. It uses the same steps as scanUnit but looks for no unit, so
// what follows the number counts as extra text. A missing text throws, as it does for lengths.
bool StyleCheckerW::isStyleNumber(StyleObject *declaration, const StrStoreExW *text, double *value, int start,
                                  int *finding, uint32_t *flags, uint32_t options)
{
    auto *s = const_cast<StrStoreExW *>(scannedText(declaration, (options & SCAN_TEXT) ? text : nullptr, options));
    if (!s)
        throw Exception(u"StyleCheckerW::isStyleNumber(): so is NULL");
    s->readPos = start > 0 ? unsigned(start) : 0;
    uint32_t f = 0;
    double number = 0;
    int found = 0;
    std::u16string after;
    if (!getNumber(nullptr, &number, *s, &f, 1)) {
        // When no number can be read, this finding goes out without text. The value output is
        // still written, with whatever getNumber left in it.
        found = 384;
    } else if (f & 0x80) {
        // The read position now stands behind the number, so the text from there on, without
        // leading spaces, is what the message shows.
        const unsigned r = skipSpaces(s->getString(), s->getStringLength(), s->readPos);
        after.assign(s->getString() + r, s->getStringLength() - r);
        found = 338;
    }
    if (finding)
        *finding = found;
    if (flags)
        *flags = f;
    if (value)
        *value = number;
    if (found == 0) {
        if ((options & SCAN_REPORT) && declaration)
            declaration->flags |= StyleObject::ACCEPTED;
        return true;
    }
    recordFinding(declaration, found, found == 338 ? after.c_str() : nullptr, 1, options);
    return false;
}

// Accepts one quoted string, in single or double quotes, with nothing but spaces around it. A
// missing text gives false without writing the outputs.
bool StyleCheckerW::isStyleQuotedString(StyleObject *declaration, int start, int *finding, uint32_t *flags,
                                        uint32_t options)
{
    auto *s = const_cast<StrStoreExW *>(scannedText(declaration, nullptr, options));
    if (!s)
        return false;
    const char16_t *t = s->getString();
    const unsigned n = s->getStringLength();
    s->readPos = skipSpaces(t, n, start > 0 ? unsigned(start) : 0);
    uint32_t f = 0;
    int found = 0;
    std::u16string after;
    StrStoreExW inner;
    uint32_t stringFlags = 0;
    // The quote is tested before getString is called, so unquoted text gives 404, as does a string
    // that getString can't read. The length test comes first and keeps the character access inside
    // the text.
    if (s->readPos >= n || (t[s->readPos] != u'"' && t[s->readPos] != u'\'') ||
        !getString(&inner, *s, &stringFlags, 1 | 4)) {
        found = 404;
    } else {
        // Tells the caller that the string holds exactly one character, not counting the quotes.
        // An empty string doesn't set it.
        if (inner.getStringLength() == 1)
            f |= 0x2;
        const unsigned r = skipSpaces(t, n, s->readPos);
        if (r < n) {
            after.assign(t + r, n - r);
            found = 405;
        }
    }
    if (finding)
        *finding = found;
    if (flags)
        *flags = f;
    if (found == 0) {
        if ((options & SCAN_REPORT) && declaration)
            declaration->flags |= StyleObject::ACCEPTED;
        return true;
    }
    recordFinding(declaration, found, found == 405 ? after.c_str() : nullptr, 1, options);
    return false;
}

// Stores a colour with the rule that holds the declaration. A negative colour means that no value
// is known and changes nothing. If both colour options are set, the colour is stored as the text
// colour.
void StyleCheckerW::recordRuleColor(StyleObject *declaration, int colour, uint32_t options)
{
    if (colour < 0 || !declaration || !declaration->ruleSet ||
        !(options & (SCAN_TEXT_COLOUR | SCAN_BACKGROUND_COLOUR)))
        return;
    StyleSelectorGroup &rule = *declaration->ruleSet;
    if (options & SCAN_TEXT_COLOUR)
        rule.textColour = colour;
    else
        rule.backgroundColour = colour;
    // The rule has one location for both colours, created when first needed and owned by the rule.
    // A later colour overwrites it, and a declaration without location data leaves it as it was.
    if (!rule.colourLocation)
        rule.colourLocation = std::make_unique<SpecificLocationW>();
    if (declaration->value.hasLocationData())
        declaration->value.getLocation(*rule.colourLocation);
}

// Tries a "#" colour, then colour functions, then colour names, and remembers where the colour
// ends. Text beyond that end is a finding. If recording is asked for, the colour is stored as soon
// as it is known, so it remains with the rule even when extra text then makes the result false.
bool StyleCheckerW::isStyleColor(StyleObject *declaration, const StrStoreExW *value, int start, int *finding,
                                 uint32_t *flags, uint32_t options)
{
    try {
        const StrStoreExW *s = scannedText(declaration, value, options);
        if (flags)
            *flags = 0;
        if (!s) {
            if (finding)
                *finding = 342;
            return false;
        }
        const char16_t *t = s->getString();
        const unsigned n = s->getStringLength();
        const unsigned p = skipSpaces(t, n, start > 0 ? unsigned(start) : 0);
        const bool recording = options & (SCAN_TEXT_COLOUR | SCAN_BACKGROUND_COLOUR);
        bool wrongDigits = false, letterO = false, noColour = false;
        unsigned end = p;
        if (p < n && t[p] == u'#') {
            unsigned q = p + 1;
            int value24 = 0;
            // The letter O is accepted as if it were a digit, so that "#12o" is measured as three
            // digits and gets the finding for a letter O (344) and not one for a wrong length.
            while (q < n && (hexDigitValue(t[q]) >= 0 || t[q] == u'o' || t[q] == u'O')) {
                if (t[q] == u'o' || t[q] == u'O')
                    letterO = true;
                ++q;
            }
            const unsigned digits = q - p - 1;
            end = q;
            // Four and eight digits carry an alpha value in current CSS. In the older mode they
            // count as a wrong number of digits.
            const bool modernForm = modernCss() && (digits == 4 || digits == 8);
            if (digits != 6 && digits != 3 && !modernForm)
                wrongDigits = true;
            if (!wrongDigits && !letterO) {
                // Leaves out the alpha digits, so "#f80c" and "#f80" record the same colour.
                const unsigned colourDigits = (digits == 3 || digits == 4) ? 3 : 6;
                for (unsigned i = 0; i < colourDigits; ++i) {
                    const int d = hexDigitValue(t[p + 1 + i]);
                    // In the short form each digit is doubled. For "#f80" the value grows from
                    // 0xff to 0xff88 to 0xff8800, the same as for "#ff8800", where the digits are
                    // simply appended.
                    value24 = colourDigits == 3 ? (value24 << 8) | (d << 4) | d : (value24 << 4) | d;
                }
                if (recording)
                    recordRuleColor(declaration, value24, options);
            }
        } else {
            bool isFunction = false;
            const uint32_t fnOptions = FN_TEXT | ((options & SCAN_TOKEN) ? uint32_t(FN_TOKEN) : 0u);
            for (const char16_t *name : {u"rgba", u"rgb", u"hsla", u"hsl"}) {
                int close = -1;
                uint32_t out = 0;
                // Reset before each attempt, so that a colour left by an earlier function is not
                // recorded for this one. If it is still -1 after the call, nothing is recorded.
                lastColour = uint32_t(-1);
                if (isStyleFunction(declaration, s, name, int(p), nullptr, &close, &out, fnOptions | FN_COLOUR_ARGS)) {
                    isFunction = true;
                    // Without a closing parenthesis the function is taken to reach the end of the
                    // text, so no extra text is reported after it.
                    end = close >= 0 ? unsigned(close) + 1 : n;
                    if (recording && lastColour != uint32_t(-1))
                        recordRuleColor(declaration, int(lastColour), options);
                    break;
                }
                // Ends the search through the older function names, and the text is then tried as
                // a newer function or a name.
                if (out & FNOUT_NO_PAREN)
                    break;
            }
            // The newer functions are tried in modern CSS mode alone. They are checked with
            // FN_QUIET and accepted without recording a colour for the rule, since no RGB value is
            // worked out for them here.
            if (!isFunction && modernCss())
                for (const char16_t *name : {u"color-mix", u"oklab", u"oklch", u"color", u"hwb", u"lab", u"lch"}) {
                    int close = -1;
                    uint32_t out = 0;
                    if (isStyleFunction(declaration, s, name, int(p), nullptr, &close, &out, fnOptions | FN_QUIET)) {
                        isFunction = true;
                        end = close >= 0 ? unsigned(close) + 1 : n;
                        break;
                    }
                }
            if (!isFunction) {
                // A name need not end at a word boundary: "redx" is read as "red" followed by the
                // text "x" and gives 343.
                if (const unsigned length = longestColourKeywordAt(t, n, p)) {
                    end = p + length;
                    StrStoreW name;
                    name.setStringAndStringLength(t + p, int(length));
                    if (engine) {
                        if (StructureStoreW *store = engine->cssStructureStore())
                            store->cssFlags |= 1;
                        const int basic = engine->checkCssColorName(name, *s, 2);
                        if (flags)
                            *flags |= uint32_t(basic & 1);
                    }
                    if (recording)
                        recordRuleColor(declaration, colorToRGB(name.getString()), options);
                } else if (modernCss() && startsWithNoCase(t, n, p, u"rebeccapurple")) {
                    // The one colour keyword current CSS adds to the 147.
                    end = p + 13;
                    if (recording)
                        recordRuleColor(declaration, 0x663399, options);
                } else if (const unsigned system =
                               longestKeywordAt(t, n, p, systemColorKeywords, kSystemColorKeywordsCount)) {
                    end = p + system;
                    StrStoreW name;
                    name.setStringAndStringLength(t + p, int(system));
                    // System colours depend on the user's settings and have no fixed RGB value, so
                    // none is recorded for the rule.
                    if (engine)
                        engine->checkCssColorName(name, *s, 14);
                } else {
                    noColour = true;
                }
            }
        }
        // No colour at all comes first, then the wrong number of digits, then the letter O. So
        // "#12oo1" gives 345 although it also contains the letter. Extra text is looked for just
        // when none of these applies.
        int found = noColour ? 342 : wrongDigits ? 345 : letterO ? 344 : 0;
        std::u16string after;
        if (!found) {
            const unsigned r = skipSpaces(t, n, end);
            if (r < n) {
                found = 343;
                after.assign(t + r, n - r);
            }
        }
        if (finding)
            *finding = found;
        if (found == 0) {
            if ((options & SCAN_REPORT) && declaration)
                declaration->flags |= StyleObject::ACCEPTED;
            return true;
        }
        recordFinding(declaration, found, found == 343 ? after.c_str() : nullptr, 0, options);
        return false;
    } catch (...) {
        rethrowAtSite(u"20110411105");
    }
}
