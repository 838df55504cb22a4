/*
 * Judges texts by scanning them up to their terminator, keeping no state between calls. The number
 * tests build on each other: the percentage, length and signed forms check their own mark and
 * leave the digits to checkNumberChars, while a percentage with a decimal point goes to
 * checkNumberText, which in turn needs parseFloatText to compare a value with 100. The list tests
 * share firstEntry and differ only in the comparison they pass to it. Results beyond the return
 * value go to out parameters, several of which are written on failure too.
 */
#include "util/TextTests.h"

#include "platform/CharClass.h"
#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/CharTypes.h"
#include "util/StrStoreW.h"
#include "util/TextSearch.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// The conversions below subtract u'0' from units that pass, so this must stay limited to the ten
// ASCII digits.
bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Goes by the character type table, so letters outside ASCII count as well, unlike in
// hasUppercaseLetter.
bool isLetter(char16_t c)
{
    return charTypeBits(c) & C1_ALPHA;
}

const char16_t *skipSpace(const char16_t *p)
{
    while (isSpaceW(*p))
        ++p;
    return p;
}

bool startsWithNoCase(const char16_t *text, const char16_t *prefix)
{
    return compareIgnoreCaseNW(text, prefix, u16len(prefix)) == 0;
}

// Entries up to the empty text (or a null entry) that ends a list.
template <typename Test>
int firstEntry(const char16_t *const *list, Test test)
{
    if (!list)
        return -1;
    // The null test comes first, so a list may end in a null entry or an empty text.
    for (int i = 0; list[i] && *list[i]; ++i)
        if (test(list[i]))
            return i;
    return -1;
}

// The empty text ends the list for firstEntry; new units go before it.
const char16_t *const kLengthUnits[] = {u"in", u"cm", u"mm", u"pt", u"pc", u"em", u"ex", u"px", u""};

const char16_t *const kUrlSchemes[] = {u"http:", u"https:", u"mailto:", u"ftp:", u"mms:", u"rtsp:", u"telnet:", u"gopher:", u""};

}

// Rebuilds the number as a normalized text without its sign and lets parseDouble convert that.
// value stays untouched when the answer is false.
bool parseFloatText(double &value, const char16_t *text)
{
    if (!text)
        return false;
    const char16_t *p = text;
    while (*p == u'\t' || *p == u'\n' || *p == u'\f' || *p == u'\r' || *p == u' ')
        ++p;
    bool negative = *p == u'-';
    if (negative)
        ++p;
    if (!isDigit(*p))
        return false;
    long long whole = 0;
    // Clamping at every step keeps the product from overflowing, and it limits the whole part:
    // "3000000000.5" is read as 2147483647.5.
    for (; isDigit(*p); ++p)
        whole = std::min<long long>(whole * 10 + (*p - u'0'), INT_MAX);
    std::u16string number = decimalText(whole);
    // A point counts only with a digit after it, so "5." reads as 5 and the point is left over.
    if (*p == u'.' && isDigit(p[1])) {
        number += u'.';
        // Digits beyond these cannot change a double.
        for (++p; isDigit(*p); ++p)
            if (number.size() < 120)
                number += *p;
    }
    int exponent = 0;
    if (*p == u'e' || *p == u'E') {
        const char16_t *q = p + 1;
        bool negativeExponent = *q == u'-';
        if (*q == u'-' || *q == u'+')
            ++q;
        // Without a digit here the "e" belongs to what follows the number: "2em" reads as 2.
        if (isDigit(*q)) {
            for (; isDigit(*q); ++q)
                exponent = std::min(exponent * 10 + (*q - u'0'), 99999);
            if (negativeExponent)
                exponent = -exponent;
            number += u'e';
            number += decimalText(exponent);
        }
    }
    std::optional<double> parsed = parseDouble(number);
    // When parseDouble gives no value, the exponent decides: a positive one stands for a number
    // too large and gives infinity, any other gives zero.
    double magnitude = parsed ? *parsed : (exponent > 0 ? HUGE_VAL : 0.0);
    value = negative ? -magnitude : magnitude;
    return true;
}

int skipSpaceReadInt(const char16_t *text, const char16_t **end)
{
    // Set before anything is read, so that a text such as "  -x" leaves end at its very start, not
    // after the blanks or the sign.
    if (end)
        *end = text;
    if (!text)
        return 0;
    const char16_t *p = skipSpace(text);
    bool negative = *p == u'-';
    if (*p == u'-' || *p == u'+')
        ++p;
    if (!isDigit(*p))
        return 0;
    // The limit is one above INT_MAX so that -2147483648 can still be reached; the positive case
    // is cut back to INT_MAX at the end.
    long long value = 0;
    for (; isDigit(*p); ++p)
        value = std::min<long long>(value * 10 + (*p - u'0'), (long long)INT_MAX + 1);
    if (end)
        *end = p;
    if (negative)
        return int(-value);
    return value > INT_MAX ? INT_MAX : int(value);
}

// The empty text passes, as no unit in it fails.
bool isAllDigits(const char16_t *text)
{
    if (!text)
        return false;
    for (; *text; ++text)
        if (!isDigit(*text))
            return false;
    return true;
}

int checkNumberText(const char16_t *text, unsigned flags)
{
    bool diagnose = flags & NUMTEXT_DIAGNOSE;
    // Failures become 0 unless the caller asked for codes; with codes, 0 is the good answer, so
    // callers must read the result according to the flag.
    auto fail = [diagnose](int code) { return diagnose ? code : 0; };
    if (!text)
        return fail(-1);
    // A required mark is also an allowed one, so the REQUIRE flags work without their ALLOW
    // partners.
    bool minusAllowed = flags & (NUMTEXT_ALLOW_MINUS | NUMTEXT_REQUIRE_MINUS);
    bool dotAllowed = flags & (NUMTEXT_ALLOW_DOT | NUMTEXT_REQUIRE_ONE_DOT);
    bool percentAllowed = flags & (NUMTEXT_ALLOW_PERCENT | NUMTEXT_REQUIRE_PERCENT);
    const char16_t *p = text;
    if (flags & NUMTEXT_SKIP_LEADING_SPACE)
        p = skipSpace(p);
    const char16_t *number = p;
    int digits = 0, dots = 0, minuses = 0;
    for (;; ++p) {
        if (isDigit(*p)) {
            ++digits;
        } else if (*p == u'-' && minusAllowed) {
            // The minus must come before any digit or point: "-.5" passes, "5-" and "--5" fail.
            if (digits || dots || minuses)
                return fail(-2);
            ++minuses;
        } else if (*p == u'.' && dotAllowed) {
            if (dots)
                return fail(-3);
            ++dots;
        } else {
            break;
        }
    }
    if (flags & NUMTEXT_SKIP_TRAILING_SPACE)
        p = skipSpace(p);
    bool percent = false;
    if (*p == u'%' && percentAllowed) {
        percent = true;
        ++p;
        if (flags & NUMTEXT_SKIP_TRAILING_SPACE)
            p = skipSpace(p);
    }
    // Later tests overwrite earlier ones, so their order sets which failure is reported. "abc" has
    // no digit (-8) but answers -7, because text is left over.
    int code = 0;
    if ((flags & NUMTEXT_REQUIRE_MINUS) && !minuses)
        code = -4;
    if ((flags & NUMTEXT_REQUIRE_ONE_DOT) && dots != 1)
        code = -5;
    if ((flags & NUMTEXT_REQUIRE_PERCENT) && !percent)
        code = -6;
    if (!digits)
        code = -8;
    if (*p)
        code = -7;
    if (code)
        return fail(code);
    if (!diagnose)
        return 1;
    double value;
    // "150%" answers 1 and "100%" answers 0. parseFloatText refuses a number without a leading
    // digit, such as ".5%"; the && then leaves value unread and the answer is 0.
    if ((flags & NUMTEXT_PERCENT_OVER_100) && percent && parseFloatText(value, number) && value > 100.0)
        return 1;
    return 0;
}

bool checkNumberChars(const char16_t *text, unsigned *outFlags, unsigned flags, StrStoreW *suffix)
{
    unsigned out = 0;
    // Every exit goes through here, so the out flags are written for failures too.
    auto finish = [&](bool result) {
        if (outFlags)
            *outFlags = out;
        return result;
    };
    if (!text || !*text)
        return finish(false);
    const char16_t *p = text;
    // Zeros alone are no positive number: "000" fails, with the leading-zero flag set. For "007"
    // the scan goes on at the 7.
    if (*p == u'0') {
        out |= 1;
        while (*p == u'0')
            ++p;
        if (!*p)
            return finish(false);
    }
    const char16_t *q = p;
    while (isDigit(*q))
        ++q;
    if (*q) {
        // Anything after the digits drops the leading-zero flag; only the unit flag can then be
        // reported.
        out = 0;
        // The whole rest must equal a unit, ignoring case: "12PT" matches, "12pt;" does not.
        if ((flags & 4) && firstEntry(kLengthUnits, [q](const char16_t *unit) { return compareIgnoreCaseW(q, unit) == 0; }) >= 0) {
            if (suffix)
                suffix->setString(q);
            out |= 4;
        }
        return finish(false);
    }
    if (flags & 1) {
        // p stands on a nonzero digit here, so only the length and the upper bound need testing.
        if (q - p != 1 || *p > u'7')
            return finish(false);
        out |= 2;
    }
    // Comes after the 1 to 7 test, so "07" with flags 3 fails but still reports both flags.
    if ((flags & 2) && (out & 1))
        return finish(false);
    return finish(true);
}

int checkPercentText(const char16_t *text, unsigned *outFlags, unsigned option)
{
    unsigned out = 0;
    auto finish = [&](int result) {
        if (outFlags)
            *outFlags = out;
        return result;
    };
    size_t n = text ? u16len(text) : 0;
    if (n == 0 || text[n - 1] != u'%')
        return finish(0);
    std::u16string number(text, n - 1);
    size_t zeros = number.find_first_not_of(u'0');
    // checkNumberChars refuses zero, so "0%" and "00%" are let in separately. A lone "%" leaves an
    // empty number, which fails every test below.
    bool zerosOnly = !number.empty() && zeros == std::u16string::npos;
    if (zerosOnly || checkNumberChars(number.c_str())) {
        // Leading zeros do not count towards the three digits: "0100%" sets no flag, "1000%" does.
        if (!zerosOnly && number.size() - zeros > 3)
            out |= 2;
        return finish(1);
    }
    if (checkNumberText(number.c_str(), NUMTEXT_REQUIRE_ONE_DOT)) {
        // The flag is set even when the option refuses the decimal form: "12.5%" then answers 0
        // with flag 1, which tells it from a malformed text.
        out |= 1;
        return finish((option & 1) ? 1 : 0);
    }
    return finish(0);
}

int checkLengthText(const char16_t *text)
{
    size_t n = text ? u16len(text) : 0;
    if (n == 0 || text[n - 1] != u'*')
        return 0;
    if (n == 1)
        return 1;
    // "0*" fails here, as checkNumberChars takes no zero.
    return checkNumberChars(std::u16string(text, n - 1).c_str()) ? 1 : 0;
}

bool isSignedNumber(const char16_t *text, unsigned option)
{
    if (!text || (*text != u'+' && *text != u'-') || !checkNumberChars(text + 1))
        return false;
    if (!(option & 1))
        return true;
    // Leading zeros are ignored, so "+06" passes and "+12" fails. checkNumberChars has already
    // found a nonzero digit, which stops the loop and makes p[1] readable.
    const char16_t *p = text + 1;
    while (*p == u'0')
        ++p;
    return p[1] == 0 && *p >= u'1' && *p <= u'6';
}

bool isSpecialValue(const char16_t *text, unsigned option)
{
    if (!text)
        return false;
    if (!(option & 1))
        return text[0] == u'0' && text[1] == 0;
    // The loop below would accept the empty text.
    if (!*text)
        return false;
    for (; *text; ++text)
        if (*text != u'0')
            return false;
    return true;
}

bool isZeroValue(const char16_t *text, unsigned option)
{
    // An option with other bits set but bit 0 clear refuses every text: 2 answers false, 3 goes on
    // to the test.
    if (!text || ((option & ~1u) && !(option & 1)))
        return false;
    const char16_t *p = skipSpace(text);
    if (*p == u'-' || *p == u'+')
        ++p;
    // Stays false for points alone, so "." is not a zero value while "-0.0" is.
    bool zero = false;
    for (; *p == u'0' || *p == u'.'; ++p)
        zero = zero || *p == u'0';
    return zero && !*skipSpace(p);
}

bool checkHexNumberText(const char16_t *text, int *count, unsigned *outFlags, unsigned flags)
{
    unsigned out = 0;
    int n = 0;
    auto finish = [&](bool result) {
        if (count)
            *count = n;
        if (outFlags)
            *outFlags = out;
        return result;
    };
    if (!text)
        return finish(false);
    const char16_t *p = text;
    if (flags & 4) {
        if (p[0] != u'#' || p[1] != u'#')
            return finish(false);
        p += 2;
        // Clears 4 and 0x10, so a third "#" is not taken as the optional prefix; it is still read
        // when 0x40 requires it.
        flags &= ~0x14u;
    }
    if (*p == u'#' && (flags & 0x50)) {
        out |= 2;
        ++p;
    } else if (flags & 0x40) {
        return finish(false);
    }
    const char16_t *q = p;
    for (;; ++q) {
        if (hexDigitValue(*q) >= 0)
            continue;
        // The letter O is counted as a digit and only noted in the out flags; flag 0x20 turns that
        // note into a failure below.
        if (!(flags & 1) && (*q == u'O' || *q == u'o')) {
            out |= 1;
            continue;
        }
        break;
    }
    // Set before the checks, so count holds the length of the run even when they fail. "#FFOO00"
    // with flags 0x18 passes with count 6 and out flags 3.
    n = int(q - p);
    if (n == 0 || ((flags & 2) && *q) || ((flags & 8) && n != 6) || ((flags & 0x20) && (out & 1)))
        return finish(false);
    return finish(true);
}

bool isNameToken(const char16_t *text, unsigned option)
{
    // text[1] may be read because the empty text has been refused just before.
    if (!text || !*text || ((option & 1) && text[1]))
        return false;
    for (; *text; ++text)
        if (!isLetter(*text) && !isDigit(*text) && !u16chr(u"-._:", *text))
            return false;
    return true;
}

bool isHashDelimitedName(const char16_t *text)
{
    // The letter at index 1 makes sure that the "#" found at the end is a second one, so "#" alone
    // fails. What lies between is not checked.
    if (!text || text[0] != u'#' || !isLetter(text[1]))
        return false;
    return text[u16len(text) - 1] == u'#';
}

bool checkTextForm(const char16_t *text, int form)
{
    if (!text)
        return false;
    if (form == 2)
        return isAllDigits(text);
    if (form != 1)
        return false;
    // True means "not a name", so the empty text and "1a" answer true and "a1-b" answers false.
    if (!isLetter(*text))
        return true;
    for (const char16_t *p = text + 1; *p; ++p)
        if (!isLetter(*p) && !isDigit(*p) && *p != u'-')
            return true;
    return false;
}

// Only A to Z count; other capitals, such as "É", do not.
bool hasUppercaseLetter(const char16_t *text)
{
    for (; text && *text; ++text)
        if (*text >= u'A' && *text <= u'Z')
            return true;
    return false;
}

bool isHttpUrl(const char16_t *text, unsigned option)
{
    if (!text)
        return false;
    if (!(option & 1))
        return startsWithNoCase(text, u"http:");
    // The schemes include their colon, so "http:" does not match a text starting with "https:".
    return firstEntry(kUrlSchemes, [text](const char16_t *scheme) { return startsWithNoCase(text, scheme); }) >= 0;
}

bool hasTemplateVariable(const char16_t *text)
{
    if (!text)
        return false;
    for (const char16_t *p = text;;) {
        while (*p && *p != u'{' && *p != u'«')
            ++p;
        if (!*p)
            return false;
        char16_t close = *p == u'{' ? u'}' : u'»';
        const char16_t *name = p + 1;
        if (*name == u'#')
            ++name;
        const char16_t *q = name;
        while (isLetter(*q) || isDigit(*q) || *q == u'_')
            ++q;
        // An opening mark that does not lead to a closed name ends the test; the rest of the text
        // is not searched.
        if (q == name || *q != close)
            return false;
        // Only the start of the name is compared, so "ImageRootPath" is passed over too. The
        // search then resumes after the closing mark: "{ImageRoot}/{name}" answers true because of
        // the second name.
        if (!startsWithNoCase(name, u"ImageRoot"))
            return true;
        p = q + 1;
    }
}

StrStoreW *extractScriptLinkTarget(const char16_t *text, StrStoreW &target, unsigned flags)
{
    if (!text || !(flags & 3))
        return nullptr;
    // Flag 1 wins when both flags are set.
    const char16_t *lead = (flags & 1) ? u"javascript" : u"linkpage";
    const char16_t *keyword = (flags & 1) ? u"openwindow" : u"linkpage";
    const char16_t *p = skipSpace(text);
    if (!startsWithNoCase(p, lead))
        return nullptr;
    int at = findTextNoCase(p, keyword);
    if (at < 0)
        return nullptr;
    const char16_t *paren = u16chr(p + at + u16len(keyword), u'(');
    if (!paren)
        return nullptr;
    const char16_t *open = paren + 1;
    while (*open && *open != u'"' && *open != u'\'')
        ++open;
    if (!*open)
        return nullptr;
    // The closing quote must be of the same kind as the opening one, so the other kind may occur
    // inside. For javascript:openwindow('a.htm','b') the target becomes a.htm, five units. target
    // is written only after every check has passed.
    const char16_t *close = u16chr(open + 1, *open);
    if (!close)
        return nullptr;
    target.setStringAndStringLength(open + 1, int(close - open - 1));
    return &target;
}

bool isInStringList(const char16_t *text, const char16_t *const *list)
{
    return text && firstEntry(list, [text](const char16_t *e) { return compareIgnoreCaseW(text, e) == 0; }) >= 0;
}

bool isInStringListCase(const char16_t *text, const char16_t *const *list)
{
    return text && firstEntry(list, [text](const char16_t *e) { return u16cmp(text, e) == 0; }) >= 0;
}

int findInStringListSubstring(const char16_t *text, const char16_t *const *list, unsigned flags)
{
    if (!list)
        return (flags & 2) ? -2 : 0;
    bool exact = flags & 1;
    // The entry is looked for inside the text, not the other way round. A null text matches no
    // entry, as both searches answer -1 for it.
    int index = firstEntry(list, [&](const char16_t *e) {
        return (exact ? findTextCase(text, e) : findTextNoCase(text, e)) >= 0;
    });
    if (flags & 2)
        return index;
    return index >= 0 ? 1 : 0;
}

bool startsWithOneOf(const char16_t *text, const char16_t *const *list)
{
    return findInTextList(text, list);
}

bool findInTextList(const char16_t *text, const char16_t *const *list, int *index)
{
    int found = text ? firstEntry(list, [text](const char16_t *e) { return startsWithNoCase(text, e); }) : -1;
    // Written on failure as well, with -1 for a null text.
    if (index)
        *index = found;
    return found >= 0;
}

int findChar(const char16_t *text, char16_t c, int start)
{
    if (!text)
        return -1;
    int i = 0;
    // Walks to start instead of jumping there, so a start beyond the text never reads past the
    // terminator. A negative start searches from the beginning.
    for (; i < start; ++i)
        if (!text[i])
            return -1;
    for (; text[i]; ++i)
        if (text[i] == c)
            return i;
    return -1;
}

const char16_t *locateChar(const char16_t *text, char16_t c)
{
    if (!text || !c)
        return nullptr;
    return u16chr(text, c);
}

int countChar(const char16_t *text, char16_t c)
{
    int n = 0;
    for (; text && *text; ++text)
        n += *text == c;
    return n;
}

int countWords(const char16_t *text)
{
    int n = 0;
    bool inWord = false;
    for (; text && *text; ++text) {
        bool space = isSpaceW(*text);
        // A word is counted at its first unit, so runs of blanks and blanks at either end add
        // nothing.
        if (!space && !inWord)
            ++n;
        inWord = !space;
    }
    return n;
}

void charHistogram(int counters[256], const char16_t *text)
{
    for (int i = 0; i < 256; ++i)
        counters[i] = 0;
    // Units from 256 up are skipped, as they would index past the array.
    for (; text && *text; ++text)
        if (*text < 256)
            ++counters[*text];
}

int charHistogramOverlap(const int counters[256], const char16_t *text)
{
    int own[256];
    charHistogram(own, text);
    long long sum = 0;
    for (int i = 0; i < 256; ++i) {
        long long a = counters[i], b = own[i];
        // Equal counts add themselves and differences weigh against: 3 and 3 add 3, 3 and 1 add 1
        // - 2 = -1, 3 and 0 add -3. The sum is kept in 64 bits and clamped only at the end.
        sum += std::min(a, b) - std::llabs(a - b);
    }
    return int(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

const char16_t *articleFor(const char16_t *word)
{
    for (; word && *word; ++word) {
        // Leading quotes, digits and other non-letters are skipped, so a quoted "apple" still gets
        // "an". Without any letter the answer is "a".
        if (!isLetter(*word))
            continue;
        return u16chr(u"aeiouAEIOU", *word) ? u"an" : u"a";
    }
    return u"a";
}

void makePlural(StrStoreW &out, const char16_t *word, int count)
{
    out.setString(word ? word : u"");
    // Zero and negative counts take the "s" too; a null word gives the empty text without one.
    if (word && count != 1)
        out.appendString(u"s");
}

void capitalizeFirstLetter(char16_t *text, unsigned option)
{
    if (!text)
        return;
    // With the option a leading non-letter leaves the text unchanged; without it "(see" becomes
    // "(See".
    if (option & 1) {
        if (isLetter(*text))
            *text = toUpperW(*text);
        return;
    }
    for (; *text; ++text) {
        if (isLetter(*text)) {
            *text = toUpperW(*text);
            return;
        }
    }
}
