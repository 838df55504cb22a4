/*
 * Checks three attribute grammars by scanning views of the caller's text from left to right,
 * without changing it. checkSrcset cuts off one candidate at a time and compares it with those
 * already accepted, while checkSizes first splits the whole list into entries and then judges each
 * one through lengthFault and isMediaCondition. isMimeType steps through its text with readToken.
 * The first two stop at the first fault they meet and return it in a result that owns a copy of
 * the offending part, so the order of the tests decides which fault is reported when several
 * apply.
 */
#include "engine/interpreter/ResponsiveImages.h"

#include "engine/interpreter/AsciiText.h"
#include "engine/interpreter/MicrosyntaxChecks.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace responsive_images {

namespace {

using View = std::u16string_view;
using ascii_text::equalsNoCase;
using ascii_text::isAlpha;
using ascii_text::isDigit;
using ascii_text::isWhiteSpace;
using ascii_text::trim;

// Copies part into the result, which may therefore outlive the text that was checked.
SrcsetCheck srcsetFault(SrcsetFault fault, View part = {})
{
    SrcsetCheck check;
    check.fault = fault;
    check.part = std::u16string(part);
    return check;
}

// A descriptor's number as a double for comparing candidates ("1x" and
// "1.0x" are the same density).
double numberOf(View digits)
{
    // strtod needs a terminated char string, which a view is not. Narrowing each character is fine
    // for digits that a number test has already accepted, so call this only after such a test.
    std::string ascii;
    for (char16_t c : digits)
        ascii.push_back(char(c));
    return std::strtod(ascii.c_str(), nullptr);
}

// Accepts leading zeros but not zero itself: "007" passes, "0", "000", "+5" and the empty text
// fail.
bool isPositiveInteger(View v)
{
    if (v.empty())
        return false;
    bool nonZero = false;
    for (char16_t c : v) {
        if (!isDigit(c))
            return false;
        nonZero = nonZero || c != u'0';
    }
    return nonZero;
}

}

SrcsetCheck checkSrcset(View text, url_syntax::BaseKind base)
{
    struct Candidate {
        bool width;
        double value;
        View written;
    };
    std::vector<Candidate> candidates;
    size_t pos = 0;
    bool afterComma = false;
    while (true) {
        while (pos < text.size() && isWhiteSpace(text[pos]))
            ++pos;
        if (pos == text.size()) {
            if (candidates.empty())
                return srcsetFault(afterComma ? SrcsetFault::EmptyCandidate : SrcsetFault::Empty);
            if (afterComma)
                return srcsetFault(SrcsetFault::EmptyCandidate);
            break;
        }
        // A comma where a URL should begin: the text starts with one, or two stand with only white
        // space between them.
        if (text[pos] == u',')
            return srcsetFault(SrcsetFault::EmptyCandidate);
        const size_t start = pos;
        // Only white space ends a URL, so a comma inside it belongs to it: "a.png,b.png" is read
        // as one URL.
        while (pos < text.size() && !isWhiteSpace(text[pos]))
            ++pos;
        View url = text.substr(start, pos - start);
        View descriptor;
        afterComma = false;
        if (url.back() == u',') {
            // "a.png," ends its candidate at once; a second comma leaves an
            // empty one.
            url.remove_suffix(1);
            if (url.empty() || url.back() == u',')
                return srcsetFault(SrcsetFault::EmptyCandidate);
            afterComma = true;
        } else {
            // The descriptor runs to the next comma outside parentheses. A stray ")" leaves depth
            // at 0, so it cannot hide a later comma.
            size_t end = pos;
            int depth = 0;
            while (end < text.size() && (text[end] != u',' || depth > 0)) {
                if (text[end] == u'(')
                    ++depth;
                else if (text[end] == u')' && depth > 0)
                    --depth;
                ++end;
            }
            descriptor = trim(text.substr(pos, end - pos));
            afterComma = end < text.size();
            pos = afterComma ? end + 1 : end;
        }
        SrcsetCheck check;
        check.url = url_syntax::checkUrl(url, base);
        if (!check.url.ok()) {
            check.fault = SrcsetFault::Url;
            return check;
        }
        // A candidate without a descriptor counts as density 1, so "a.png, b.png 1x" is a
        // SameDensity fault.
        Candidate candidate{false, 1.0, descriptor};
        if (!descriptor.empty()) {
            // The last character is the kind and everything before it the number: "480w" gives
            // "480" and 'w'. A lone "w" leaves an empty number, which isPositiveInteger refuses.
            const View number = descriptor.substr(0, descriptor.size() - 1);
            const char16_t kind = descriptor.back();
            if (kind == u'w' && isPositiveInteger(number))
                candidate = {true, numberOf(number), descriptor};
            else if (kind == u'x' && microsyntax::isFloatingPointNumber(number, 1))
                candidate = {false, numberOf(number), descriptor};
            else
                return srcsetFault(SrcsetFault::Descriptor, descriptor);
        }
        for (const Candidate &earlier : candidates) {
            if (earlier.width != candidate.width)
                return srcsetFault(SrcsetFault::Mixed);
            // The later of the two is named as it was written: "a.png 2x, b.png 2.0x" gives
            // "2.0x". One without a descriptor has nothing to show, so "1x" stands in.
            if (earlier.value == candidate.value)
                return srcsetFault(candidate.width ? SrcsetFault::SameWidth : SrcsetFault::SameDensity,
                                   candidate.written.empty() ? View(u"1x") : candidate.written);
        }
        candidates.push_back(candidate);
    }
    SrcsetCheck check;
    // The first candidate speaks for all of them, since the loop returns Mixed as soon as two
    // kinds meet.
    check.widths = !candidates.empty() && candidates.front().width;
    return check;
}

namespace {

SizesCheck sizesFault(SizesFault fault, View part = {})
{
    SizesCheck check;
    check.fault = fault;
    check.part = std::u16string(part);
    return check;
}

// Compared ignoring case, so "PX" matches. The percent sign is left out because lengthFault gives
// it a fault of its own.
constexpr const char16_t *kLengthUnits[] = {
    u"em",   u"rem",   u"ex",    u"rex",   u"cap",   u"rcap",  u"ch",    u"rch",   u"ic",    u"ric",   u"lh",
    u"rlh",  u"vw",    u"svw",   u"lvw",   u"dvw",   u"vh",    u"svh",   u"lvh",   u"dvh",   u"vi",    u"svi",
    u"lvi",  u"dvi",   u"vb",    u"svb",   u"lvb",   u"dvb",   u"vmin",  u"svmin", u"lvmin", u"dvmin", u"vmax",
    u"svmax", u"lvmax", u"dvmax", u"cqw",  u"cqh",   u"cqi",   u"cqb",   u"cqmin", u"cqmax", u"cm",    u"mm",
    u"q",    u"in",    u"pt",    u"pc",    u"px",
};

// Fails as soon as a ")" comes before its "(", so ")(" is refused although the counts agree.
bool balancedParentheses(View v)
{
    int depth = 0;
    for (char16_t c : v) {
        if (c == u'(')
            ++depth;
        else if (c == u')' && --depth < 0)
            return false;
    }
    return depth == 0;
}

// A source size's value: a CSS length (a unit, or zero alone, or a math
// function), or "auto".
SizesFault lengthFault(View v)
{
    const size_t paren = v.find(u'(');
    if (paren != View::npos) {
        const View function = v.substr(0, paren);
        // For a math function only the name, the closing parenthesis and the balance are tested;
        // the expression inside is not parsed.
        for (const char16_t *name : {u"calc", u"min", u"max", u"clamp"})
            if (equalsNoCase(function, name))
                return v.back() == u')' && balancedParentheses(v) ? SizesFault::None : SizesFault::Length;
        return SizesFault::Length;
    }
    size_t i = 0;
    if (i < v.size() && (v[i] == u'-' || v[i] == u'+'))
        ++i;
    // Marks where the number begins after a sign. If i has not moved past it, there was no digit,
    // as in "px" or "+". ".5" passes, while "5." fails for want of a digit after the point.
    const size_t digits = i;
    while (i < v.size() && isDigit(v[i]))
        ++i;
    if (i < v.size() && v[i] == u'.') {
        ++i;
        const size_t fraction = i;
        while (i < v.size() && isDigit(v[i]))
            ++i;
        if (i == fraction)
            return SizesFault::Length;
    }
    if (i == digits)
        return SizesFault::Length;
    const View number = v.substr(0, i);
    const View unit = v.substr(i);
    // Zero is judged by its digits, without conversion: "-0.00" has none from 1 to 9. That lets it
    // stand without a unit and keeps it from counting as negative, whereas "5" is a Length fault
    // and "-5px" a Negative one.
    bool zero = true;
    for (char16_t c : number)
        zero = zero && !(c >= u'1' && c <= u'9');
    if (unit == u"%")
        return SizesFault::Percentage;
    bool known = unit.empty() && zero;
    for (const char16_t *u : kLengthUnits)
        known = known || equalsNoCase(unit, u);
    if (!known)
        return SizesFault::Length;
    if (v[0] == u'-' && !zero)
        return SizesFault::Negative;
    return SizesFault::None;
}

// A media condition: parenthesized features, perhaps after "not", joined
// by "and" or "or"; no media type.
bool isMediaCondition(View v)
{
    // Looks at the balance and the two ends, not at the features or the joining words.
    // "(min-width: 600px) and (max-width: 900px)" passes; "screen and (min-width: 600px)" fails on
    // its first character.
    if (v.empty() || !balancedParentheses(v))
        return false;
    if (v[0] == u'(')
        return v.back() == u')';
    if (v.size() > 4 && equalsNoCase(v.substr(0, 3), u"not") && isWhiteSpace(v[3])) {
        const View rest = trim(v.substr(4));
        return !rest.empty() && rest[0] == u'(' && rest.back() == u')';
    }
    return false;
}

}

SizesCheck checkSizes(View text)
{
    std::vector<View> entries;
    int depth = 0;
    size_t start = 0;
    // Runs one step past the last character so that the end of the text closes the final entry as
    // a comma would. Commas inside parentheses do not split: "min(50vw, 300px)" stays one entry.
    // An empty text yields one empty entry, "," yields two, which separates Empty from EmptyEntry.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] == u'(')
            ++depth;
        else if (i < text.size() && text[i] == u')' && depth > 0)
            --depth;
        if (i == text.size() || (text[i] == u',' && depth == 0)) {
            entries.push_back(trim(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    if (entries.size() == 1 && entries[0].empty())
        return sizesFault(SizesFault::Empty);
    for (const View entry : entries)
        if (entry.empty())
            return sizesFault(SizesFault::EmptyEntry);
    for (size_t e = 1; e < entries.size(); ++e)
        if (equalsNoCase(entries[e], u"auto"))
            return sizesFault(SizesFault::Auto);
    SizesCheck result;
    for (size_t e = 0; e < entries.size(); ++e) {
        const View entry = entries[e];
        const bool last = e + 1 == entries.size();
        // The value is the entry's last component; a math function's
        // parentheses belong to it.
        size_t valueStart = entry.size();
        int level = 0;
        // Walks backwards, so ")" raises the level and "(" lowers it. In "(min-width: 600px)
        // calc(50vw - 10px)" the spaces inside calc are at level 1 and skipped; the one before
        // calc is at level 0 and divides condition from value.
        while (valueStart > 0) {
            const char16_t c = entry[valueStart - 1];
            if (c == u')')
                ++level;
            else if (c == u'(')
                --level;
            if (level == 0 && isWhiteSpace(c))
                break;
            --valueStart;
        }
        const View value = entry.substr(valueStart);
        const View condition = trim(entry.substr(0, valueStart));
        if (equalsNoCase(value, u"auto")) {
            if (e != 0)
                return sizesFault(SizesFault::Auto);
            result.startsWithAuto = true;
        } else if (const SizesFault fault = lengthFault(value); fault != SizesFault::None) {
            return sizesFault(fault, value);
        }
        // The last entry is the fallback and must stand without a condition. Each earlier one
        // needs one, except a leading "auto": "auto, (min-width: 600px) 50vw, 100vw" passes, but
        // "50vw, 100vw" is a Condition fault with part "50vw".
        if (last) {
            if (!condition.empty())
                return sizesFault(SizesFault::Condition, entry);
        } else if (condition.empty() ? !(e == 0 && result.startsWithAuto) : !isMediaCondition(condition)) {
            return sizesFault(SizesFault::Condition, condition.empty() ? entry : condition);
        }
    }
    return result;
}

namespace {

bool isTokenCodePoint(char16_t c)
{
    return ascii_text::isAlnum(c) || View(u"!#$%&'*+-.^_`|~").find(c) != View::npos;
}

// Moves pos past the token; with no token character there, it returns false and leaves pos where
// it was.
bool readToken(View v, size_t &pos)
{
    const size_t start = pos;
    while (pos < v.size() && isTokenCodePoint(v[pos]))
        ++pos;
    return pos > start;
}

}

bool isMimeType(View v, bool parameters)
{
    size_t pos = 0;
    if (!readToken(v, pos) || pos >= v.size() || v[pos] != u'/')
        return false;
    ++pos;
    if (!readToken(v, pos))
        return false;
    // Each round must consume a whole parameter: ";", a name, "=" and a value. Hence a trailing
    // ";" or trailing space makes the type invalid, as does a space around "=".
    while (pos < v.size()) {
        if (!parameters)
            return false;
        while (pos < v.size() && (v[pos] == u' ' || v[pos] == u'\t'))
            ++pos;
        if (pos >= v.size() || v[pos] != u';')
            return false;
        ++pos;
        while (pos < v.size() && (v[pos] == u' ' || v[pos] == u'\t'))
            ++pos;
        if (!readToken(v, pos) || pos >= v.size() || v[pos] != u'=')
            return false;
        ++pos;
        if (pos < v.size() && v[pos] == u'"') {
            ++pos;
            while (pos < v.size() && v[pos] != u'"') {
                // A backslash takes the next character with it, so an escaped quote does not end
                // the value. If the backslash is the last character, pos passes the end, which the
                // >= test below catches.
                if (v[pos] == u'\\')
                    ++pos;
                ++pos;
            }
            if (pos >= v.size())
                return false;
            ++pos;
        } else if (!readToken(v, pos)) {
            return false;
        }
    }
    return true;
}

}
