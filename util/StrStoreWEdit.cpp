/*
 * Edits a StrStoreW in place, copies parts between strings and answers questions about their text.
 * An edit usually takes a view of the text, works out the result and writes it back with
 * assignText, or with cutTo when only the tail goes. The view points into the string's own buffer,
 * so it has to be taken again after that string changes. Positions and lengths count char16_t
 * units.
 */
#include "util/StrStoreW.h"

#include "platform/CharClass.h"
#include "platform/FormatW.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/CharTypes.h"
#include "util/PathProcessorW.h"
#include "util/StrStoreWView.h"
#include "util/TextSearch.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Shortens only: a length at or past the current one does nothing, so callers may pass the full
// length. setStringLength takes one more than the wanted length, so a cut to 4 units passes 5.
void cutTo(StrStoreW &s, size_t n)
{
    if (n < s.getStringLength())
        s.setStringLength(unsigned(n) + 1);
}

template <typename Keep>
void keepOnly(StrStoreW &s, Keep keep)
{
    std::u16string_view t = textView(s);
    std::u16string kept;
    kept.reserve(t.size());
    for (char16_t c : t)
        if (keep(c))
            kept.push_back(c);
    // When nothing was dropped the string is left untouched, which saves the copy.
    if (kept.size() != t.size())
        assignText(s, kept);
}

bool isLetter(char16_t c)
{
    // The range 192 to 383 is accepted whatever the type bits say, so accented Latin letters count
    // as letters.
    return (charTypeBits(c) & C1_ALPHA) || (c >= 192 && c <= 383);
}

bool isQuote(char16_t c)
{
    return c == u'"' || c == u'\'';
}

// Codes that sites append to a file name for a language version of a page.
const char16_t *const kLanguageCodes[] = {
    u"dk", u"nl", u"en", u"ee", u"fr", u"de", u"el", u"he", u"it", u"ja", u"kr", u"nn",
    u"no", u"po", u"pt", u"pt-br", u"lu", u"ca", u"es", u"se", u"cz", u"ru", u"tw",
};

bool isLanguageCode(std::u16string_view ext)
{
    for (const char16_t *code : kLanguageCodes)
        if (compareIgnoreCaseCountedW(ext.data(), ext.size(), code, u16len(code)) == 0)
            return true;
    return false;
}

// The index of the "." that starts the extension, or npos.
size_t extensionDot(std::u16string_view t, unsigned flags)
{
    // Searches from the end, so the last dot wins. Flag 1 stops the search at a slash, flag 2 at a
    // slash or a backslash: "a.b/c" has no extension with flag 1, but "b/c" with flags 0.
    for (size_t i = t.size(); i-- > 0;) {
        char16_t c = t[i];
        if (c == u'.')
            return i;
        if ((flags & 3) && c == u'/')
            return std::u16string_view::npos;
        if ((flags & 2) && c == u'\\')
            return std::u16string_view::npos;
    }
    return std::u16string_view::npos;
}

std::u16string_view extensionOf(std::u16string_view t, unsigned flags)
{
    size_t dot = extensionDot(t, flags);
    // A text that ends in its dot gives an empty extension, the same result as no dot at all.
    return dot == std::u16string_view::npos ? std::u16string_view() : t.substr(dot + 1);
}

}

// Mode 0 trims both ends, 1 the start, 2 the end; another mode changes nothing. Text that is all
// white space becomes empty, because neither scan passes the other's bound.
void StrStoreW::trim(int mode)
{
    std::u16string_view t = textView(*this);
    size_t first = 0, end = t.size();
    if (mode == 0 || mode == 1)
        while (first < end && isSpaceW(t[first]))
            ++first;
    if (mode == 0 || mode == 2)
        while (end > first && isSpaceW(t[end - 1]))
            --end;
    if (first > 0)
        assignText(*this, t.substr(first, end - first));
    else
        cutTo(*this, end);
}

// Turns each run of white space into one blank, or into nothing with flag 2. Flag 1 copies quoted
// parts unchanged, and an apostrophe opens such a part too. For example, "a \t b" becomes "a b",
// or "ab" with flag 2.
void StrStoreW::collapseSpaces(unsigned flags)
{
    std::u16string_view t = textView(*this);
    bool quotes = flags & 1, drop = flags & 2;
    std::u16string out;
    out.reserve(t.size());
    size_t i = 0;
    while (i < t.size()) {
        char16_t c = t[i];
        if (quotes && isQuote(c)) {
            size_t close = t.find(c, i + 1);
            // Without a closing quote the rest of the text is copied as it is.
            size_t end = close == std::u16string_view::npos ? t.size() : close + 1;
            out.append(t.substr(i, end - i));
            i = end;
        } else if (isSpaceW(c)) {
            if (!drop)
                out.push_back(u' ');
            while (i < t.size() && isSpaceW(t[i]))
                ++i;
        } else {
            size_t start = i;
            // The first unit is neither space nor active quote here, so this loop takes at least
            // one unit and the outer loop moves on.
            while (i < t.size() && !isSpaceW(t[i]) && !(quotes && isQuote(t[i])))
                ++i;
            out.append(t.substr(start, i - start));
        }
    }
    if (out != t)
        assignText(*this, out);
}

// Shortens to |n| units including the dots. A positive n keeps the start, one below -3 the end:
// "abcdefghij" becomes "abcd..." for 7 and "...ghij" for -7. From 0 to 3 there is no room for text
// beside dots, so it is a plain cut. Text that already fits still has its spaces collapsed and
// trimmed.
void StrStoreW::abbreviate(int n)
{
    collapseSpaces(0);
    trim(0);
    // Widened first, because the magnitude of the smallest int does not fit in an int.
    long long wanted = n;
    long long magnitude = std::llabs(wanted);
    std::u16string_view t = textView(*this);
    if (magnitude >= (long long)t.size())
        return;
    if (wanted > 3) {
        std::u16string out(t.substr(0, size_t(wanted - 3)));
        out += u"...";
        assignText(*this, out);
    } else if (wanted >= 0) {
        cutTo(*this, size_t(wanted));
    } else if (wanted < -3) {
        std::u16string out(u"...");
        out += t.substr(t.size() - size_t(magnitude - 3));
        assignText(*this, out);
    } else {
        cutTo(*this, size_t(magnitude));
    }
}

void StrStoreW::insertAt(const char16_t *text, int index)
{
    std::u16string_view t = textView(*this);
    if (!text || !*text || index < 0 || size_t(index) > t.size())
        return;
    // The result is built apart from the buffer, so text may point into this very string. An index
    // equal to the length appends.
    std::u16string out(t.substr(0, size_t(index)));
    out += text;
    out += t.substr(size_t(index));
    assignText(*this, out);
}

void StrStoreW::insertAfterText(const char16_t *text, const char16_t *marker)
{
    int at = findTextNoCase(getString(), marker);
    // The insertion point is the match position plus the marker's length: a marker "b" found at 1
    // inserts at 2.
    if (at >= 0)
        insertAt(text, at + int(u16len(marker)));
}

// The first set bit among 1, 2 and 4 decides, and the result is the number of units removed. Flag
// 1 cuts n units from the end and refuses an n beyond the length; flag 4 cuts from the start and
// limits n instead. For "abc" and n = 5 that gives 0 and 3.
int StrStoreW::removeChars(int n, unsigned flags)
{
    std::u16string_view t = textView(*this);
    if (flags & 1) {
        if (n < 1 || size_t(n) > t.size())
            return 0;
        cutTo(*this, t.size() - size_t(n));
        return n;
    }
    if (flags & 2) {
        size_t lead = 0;
        while (lead < t.size() && (t[lead] == u' ' || t[lead] == u'|'))
            ++lead;
        // n plays no part here, and a text made up only of blanks and bars is kept.
        if (lead == 0 || lead == t.size())
            return 0;
        assignText(*this, t.substr(lead));
        return int(lead);
    }
    if (flags & 4) {
        if (n < 1)
            return 0;
        size_t removed = size_t(n) >= t.size() ? t.size() : size_t(n);
        assignText(*this, t.substr(removed));
        return int(removed);
    }
    return 0;
}

int StrStoreW::removeSuffixNoCase(const char16_t *text)
{
    if (!text || !*text || !endsWithNoCase(text))
        return 0;
    size_t n = u16len(text);
    // Cannot wrap below zero, since endsWithNoCase has already checked that the suffix is no
    // longer than the text.
    cutTo(*this, getStringLength() - n);
    return int(n);
}

// Splits at the last "#", which goes with the fragment: "page#a#b" becomes "page#a", the fragment
// is "#b" and the result 2. Without a "#" the fragment is emptied.
int StrStoreW::removeFragment(StrStoreW *fragment)
{
    std::u16string_view t = textView(*this);
    size_t hash = t.rfind(u'#');
    if (hash == std::u16string_view::npos) {
        if (fragment && fragment != this)
            fragment->setString(u"");
        return 0;
    }
    // The fragment is copied before the cut, while the view still covers it.
    if (fragment && fragment != this)
        assignText(*fragment, t.substr(hash));
    int removed = int(t.size() - hash);
    cutTo(*this, hash);
    return removed;
}

int StrStoreW::removeLastPathSegment(unsigned flags)
{
    if (!(flags & 3))
        return -1;
    const char16_t s = u'/';
    trim(0);
    std::u16string_view t = textView(*this);
    // The first doubled separator (the two after a scheme) is never cut,
    // neither as a trailing separator nor as the last one. It is looked for
    // only where a doubled separator meets the cut, so that cutting segment
    // after segment of a long path stays linear.
    auto doubledStartsBefore = [&t](size_t i) { return t.substr(0, i + 1).find(u"//") != std::u16string_view::npos; };
    // The subtraction of 2 is reached only when the text ends in "//", so it cannot wrap.
    if (!t.empty() && t.back() == s && !(t.ends_with(u"//") && !doubledStartsBefore(t.size() - 2))) {
        cutTo(*this, t.size() - 1);
        // The lambda holds t by reference, so the checks below see this new view as well.
        t = textView(*this);
    }
    size_t last = t.rfind(s);
    if (last == std::u16string_view::npos)
        return 0;
    if (last > 0 && t[last - 1] == s && !doubledStartsBefore(last - 1))
        return 0;
    cutTo(*this, last);
    return 1;
}

// Each end is handled by itself and the two quotes need not match. A lone quote counts as the
// opening one and leaves an empty text.
int StrStoreW::removeQuotes()
{
    std::u16string_view t = textView(*this);
    size_t first = 0, end = t.size();
    if (end > 0 && isQuote(t[0]))
        first = 1;
    if (end > first && isQuote(t[end - 1]))
        --end;
    if (first == 0 && end == t.size())
        return 0;
    assignText(*this, t.substr(first, end - first));
    return 1;
}

// Keeps what lies between an opening double quote and the next one; anything after that is
// dropped, so "\"ab\" c" becomes "ab".
bool StrStoreW::unquote()
{
    std::u16string_view t = textView(*this);
    if (t.empty() || t[0] != u'"')
        return false;
    size_t close = t.find(u'"', 1);
    if (close == std::u16string_view::npos)
        return false;
    assignText(*this, t.substr(1, close - 1));
    return true;
}

void StrStoreW::removeNonPrintable()
{
    keepOnly(*this, [](char16_t c) { return !(charTypeBits(c) & C1_CNTRL); });
}

void StrStoreW::keepLettersOnly()
{
    keepOnly(*this, isLetter);
}

void StrStoreW::keepLettersAndDigits()
{
    keepOnly(*this, [](char16_t c) { return isLetter(c) || (charTypeBits(c) & C1_DIGIT); });
}

void StrStoreW::toLower()
{
    for (uint32_t i = 0; i < length_; ++i)
        buffer_[i] = toLowerW(buffer_[i]);
}

void StrStoreW::toUpper()
{
    for (uint32_t i = 0; i < length_; ++i)
        buffer_[i] = toUpperW(buffer_[i]);
}

// Both bounds are inclusive, and a negative last means the end: first 1 and last 3 of "abcdef"
// give "bcd". The source may be this string, because assignText copies the part before it assigns.
void StrStoreW::setSubString(const StrStoreW &source, int first, int last)
{
    std::u16string_view t = textView(source);
    size_t from = first < 0 ? 0 : size_t(first);
    size_t to = (last < 0 || size_t(last) >= t.size()) ? t.size() : size_t(last) + 1;
    if (from >= to) {
        setString(u"");
        return;
    }
    assignText(*this, t.substr(from, to - from));
}

// Takes a count, not an end index: start 2 and count 3 of "abcdef" give "cde". A negative count
// runs to the end; start is limited first so that the subtractions cannot wrap.
void StrStoreW::getSubString(StrStoreW &target, int start, int count) const
{
    std::u16string_view t = textView(*this);
    size_t from = start < 0 ? 0 : size_t(start);
    if (from > t.size())
        from = t.size();
    size_t n = count < 0 ? t.size() - from : std::min(size_t(count), t.size() - from);
    assignText(target, t.substr(from, n));
}

// Flag 4 examines only the last URL segment, and flags 1 and 2 choose the separators that end the
// search. The work is done on copies, so path may be this string.
StrStoreW &StrStoreW::getFileExtension(const StrStoreW &path, unsigned flags)
{
    StrStoreW examined;
    if (flags & 4)
        PathProcessorW::getLastUrlSegment(examined, path.getString(), 0);
    else
        examined = path;
    std::u16string_view t = textView(examined);
    std::u16string ext(extensionOf(t, flags));
    if ((flags & 8) && !ext.empty() && isLanguageCode(ext)) {
        // Looks behind the language code: "page.html.en" has 12 units, the first 9 are
        // "page.html", and the result is "html". For "page.en" nothing is found there and "en"
        // stays.
        std::u16string_view inner = extensionOf(t.substr(0, t.size() - ext.size() - 1), flags & ~12u);
        if (!inner.empty())
            ext = inner;
    }
    assignText(*this, ext);
    return *this;
}

void StrStoreW::setHexColor(uint32_t value)
{
    // Only the low 24 bits are used, padded to six digits: 0x1FF gives "#0001FF".
    std::u16string text = formatW(u"#%06X", {unsigned(value & 0xFFFFFF)});
    setStringAndStringLength(text.c_str(), int(text.size()));
}

int StrStoreW::findText(const char16_t *text, unsigned flags) const
{
    return findTextWithFlags(getString() ? getString() : u"", text, flags);
}

bool StrStoreW::containsChar(char16_t c) const
{
    return textView(*this).find(c) != std::u16string_view::npos;
}

bool StrStoreW::containsWhiteSpace() const
{
    return textView(*this).find_first_of(u"\t\n\f\r ") != std::u16string_view::npos;
}

// The list ends at a null pointer or at an empty string, so entries behind an empty one are not
// looked at.
bool StrStoreW::containsOneOf(const char16_t *const *list) const
{
    if (!list)
        return false;
    for (; *list && **list; ++list)
        if (findTextNoCase(getString(), *list) >= 0)
            return true;
    return false;
}

// The flags are alternatives, and one hit is enough: 1 tests the first unit, 2 the last, 4 looks
// for a blank anywhere and 8 for white space of any kind.
bool StrStoreW::hasSpace(unsigned flags) const
{
    std::u16string_view t = textView(*this);
    if (t.empty())
        return false;
    if ((flags & 1) && isSpaceW(t.front()))
        return true;
    if ((flags & 2) && isSpaceW(t.back()))
        return true;
    if ((flags & 4) && t.find(u' ') != std::u16string_view::npos)
        return true;
    if (flags & 8)
        for (char16_t c : t)
            if (isSpaceW(c))
                return true;
    return false;
}

bool StrStoreW::endsWith(const char16_t *text) const
{
    return text && textView(*this).ends_with(std::u16string_view(text));
}

bool StrStoreW::endsWithNoCase(const char16_t *text) const
{
    if (!text)
        return false;
    std::u16string_view t = textView(*this);
    size_t n = u16len(text);
    // The length test has to come first, or the start pointer would lie before the text.
    return n <= t.size() && compareIgnoreCaseCountedW(t.data() + t.size() - n, n, text, n) == 0;
}

bool StrStoreW::endsWithSpace() const
{
    std::u16string_view t = textView(*this);
    return !t.empty() && isSpaceW(t.back());
}
