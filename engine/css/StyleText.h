// Small character helpers the CSS readers share. Indexes are into a text of n
// units; every helper stops at n.
#pragma once

#include "platform/CharClass.h"
#include "util/StrStoreExW.h"

#include <charconv>
#include <string>

namespace styletext {

inline bool isSpace(char16_t c)
{
    return isWhiteSpaceUnit(c);
}

// The white space of selectors: tab, line feed, form feed, carriage return,
// blank.
inline bool isSelectorSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
}

inline bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

inline bool isLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

inline unsigned skipSpaces(const char16_t *t, unsigned n, unsigned p)
{
    while (p < n && isSpace(t[p]))
        ++p;
    return p;
}

// p is at a quote: the index after the matching quote (backslash escapes
// skipped), n when there is none.
inline unsigned skipQuoted(const char16_t *t, unsigned n, unsigned p)
{
    const char16_t quote = t[p++];
    while (p < n && t[p] != quote)
        p += (t[p] == u'\\' && p + 1 < n) ? 2 : 1;
    return p < n ? p + 1 : n;
}

// p is at a "\" with a character after it: the index after the escape. A
// hexadecimal escape takes up to six digits and the one white space that
// ends it (".\31 0" is the class "10"); any other escapes one character.
inline unsigned skipEscape(const char16_t *t, unsigned n, unsigned p)
{
    const unsigned digits = p + 1;
    p = digits;
    while (p < n && p < digits + 6 && hexDigitValue(t[p]) >= 0)
        ++p;
    if (p == digits)
        return p + 1;
    if (p + 1 < n && t[p] == u'\r' && t[p + 1] == u'\n')
        return p + 2;
    return p < n && isSpace(t[p]) ? p + 1 : p;
}

// p is at "/*": the index after the closing "*/", n when there is none.
inline unsigned skipBlockComment(const char16_t *t, unsigned n, unsigned p)
{
    for (p += 2; p + 1 < n; ++p)
        if (t[p] == u'*' && t[p + 1] == u'/')
            return p + 2;
    return n;
}

// p is at any character: past the quoted text or the comment that starts
// there, true; false, p unchanged, when none starts there.
inline bool skipQuotedOrComment(const char16_t *t, unsigned n, unsigned &p)
{
    if (t[p] == u'"' || t[p] == u'\'') {
        p = skipQuoted(t, n, p);
        return true;
    }
    if (t[p] == u'/' && p + 1 < n && t[p + 1] == u'*') {
        p = skipBlockComment(t, n, p);
        return true;
    }
    return false;
}

// The first character of the next line after p: after a line break in the
// text, else by the text's locations, else p.
inline unsigned lineEndAfter(StrStoreExW &source, unsigned p)
{
    const char16_t *t = source.getString();
    const unsigned n = source.getStringLength();
    for (unsigned i = p; i < n; ++i)
        if (t[i] == u'\n' || t[i] == u'\r') {
            if (t[i] == u'\r' && i + 1 < n && t[i + 1] == u'\n')
                ++i;
            return i + 1;
        }
    if (!source.hasLocationData() || p >= n)
        return p < n ? p : n;
    const uint32_t saved = source.readPos;
    source.readPos = p;
    const unsigned next = source.skipToNextLine() ? source.readPos : p;
    source.readPos = saved;
    return next;
}

// Whether the text at p begins with the word, ignoring ASCII case.
inline bool startsWithNoCase(const char16_t *t, unsigned n, unsigned p, const char16_t *word)
{
    for (; *word; ++word, ++p) {
        if (p >= n)
            return false;
        char16_t a = t[p], b = *word;
        if (a >= u'A' && a <= u'Z')
            a = char16_t(a + 32);
        if (b >= u'A' && b <= u'Z')
            b = char16_t(b + 32);
        if (a != b)
            return false;
    }
    return true;
}

inline char16_t lowerAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

// Whether the n units at t equal the word, ignoring ASCII case.
inline bool equalsNoCase(const char16_t *t, unsigned n, const char16_t *word)
{
    unsigned i = 0;
    for (; word[i]; ++i)
        if (i >= n || lowerAscii(t[i]) != lowerAscii(word[i]))
            return false;
    return i == n;
}

// The index of the word of a keyword list (ended by null or an empty text)
// that the text equals ignoring case; -1.
inline int findKeyword(const char16_t *const *list, const char16_t *t, unsigned n)
{
    if (!list)
        return -1;
    for (int i = 0; list[i] && *list[i]; ++i)
        if (equalsNoCase(t, n, list[i]))
            return i;
    return -1;
}

inline bool inKeywordList(const char16_t *const *list, const StrStoreW &text)
{
    return findKeyword(list, text.getString() ? text.getString() : u"", text.getStringLength()) >= 0;
}

inline bool inKeywordList(const char16_t *const *list, const char16_t *text)
{
    unsigned n = 0;
    while (text && text[n])
        ++n;
    return findKeyword(list, text ? text : u"", n) >= 0;
}

// A number (with percent a percentage) in the range, written plainly.
inline bool isPlainNumber(const char16_t *t, unsigned n, bool percent, double low, double high)
{
    std::string narrow;
    for (unsigned i = 0; i < n; ++i)
        narrow.push_back(t[i] < 128 ? char(t[i]) : '?');
    if (percent) {
        if (narrow.empty() || narrow.back() != '%')
            return false;
        narrow.pop_back();
    }
    double number = 0;
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), number);
    return error == std::errc() && end == narrow.data() + narrow.size() && number >= low && number <= high;
}

} // namespace styletext
