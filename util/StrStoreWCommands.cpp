/*
 * Supplies text tests, searches and rewrites, partly as free functions over zero-terminated text
 * and partly as StrStoreW methods. Searches read string views, and viewOf turns a null pointer
 * into an empty view. Rewrites build their result in a separate std::u16string and hand it to
 * assignText at the end, so views into the old text stay valid while they are read; the two
 * cutAtLastBackslash functions make no such copy. The case-blind searches share findNoCase and
 * rfindNoCase, which answer npos for an empty word, so an empty argument counts as absent. Only
 * findUnquotedChar carries state from call to call, in readPos and quoteState.
 */
#include "util/EditorText.h"

#include "platform/FileSystem.h"
#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/CharTypes.h"
#include "util/StrStoreExW.h"
#include "util/StrStoreWView.h"

#include <string>

namespace {

std::u16string_view viewOf(const char16_t *s)
{
    return s ? std::u16string_view(s) : std::u16string_view();
}

// The first occurrence of word in text at or after from, ignoring case.
size_t findNoCase(std::u16string_view text, std::u16string_view word, size_t from)
{
    if (word.empty() || word.size() > text.size())
        return std::u16string_view::npos;
    for (size_t i = from; i + word.size() <= text.size(); ++i)
        if (compareIgnoreCaseCountedW(text.data() + i, word.size(), word.data(), word.size()) == 0)
            return i;
    return std::u16string_view::npos;
}

size_t rfindNoCase(std::u16string_view text, std::u16string_view word)
{
    if (word.empty() || word.size() > text.size())
        return std::u16string_view::npos;
    // Walks down from the last position where word still fits: with 5 units of text and 2 of word,
    // i starts at 4 and the first position compared is 3. The size test before the loop keeps the
    // unsigned subtraction from wrapping.
    for (size_t i = text.size() - word.size() + 1; i-- > 0;)
        if (compareIgnoreCaseCountedW(text.data() + i, word.size(), word.data(), word.size()) == 0)
            return i;
    return std::u16string_view::npos;
}

bool isLetter(char16_t c)
{
    return (charTypeBits(c) & C1_ALPHA) != 0;
}

// An empty suffix matches any text, since the tail compared is then empty too.
bool endsWithUnits(std::u16string_view text, std::u16string_view suffix, bool ignoreCase)
{
    if (suffix.size() > text.size())
        return false;
    std::u16string_view tail = text.substr(text.size() - suffix.size());
    return ignoreCase ? compareIgnoreCaseCountedW(tail.data(), tail.size(), suffix.data(), suffix.size()) == 0
                      : tail == suffix;
}

// Writes one byte as "%" and two lower-case digits, 0xE2 as "%e2". Both digits are masked, so bits
// above the low eight are lost.
void appendUtf8Escape(std::u16string &out, unsigned byte)
{
    static const char16_t kHex[] = u"0123456789abcdef";
    out += u'%';
    out += kHex[(byte >> 4) & 0xF];
    out += kHex[byte & 0xF];
}

}

// Resumes at text.readPos and answers the index of the next c outside quotes, leaving readPos one
// past it. Bit 1 of quoteState means inside single quotes, bit 2 inside double quotes. A quote
// still open at the end keeps its bit, so a later call with the same quoteState starts inside it.
// For "a'>'>" and ">" the quote at 1 opens, the one at 3 closes, and the answer is 4 with readPos
// 5.
int findUnquotedChar(StrStoreExW &text, char16_t c, unsigned &quoteState)
{
    std::u16string_view t = textView(text);
    size_t pos = text.readPos;
    for (;;) {
        // Inside quotes only the matching quote counts; the other kind and c are passed over.
        if (quoteState & 3) {
            const char16_t quote = (quoteState & 1) ? u'\'' : u'"';
            size_t close = pos < t.size() ? t.find(quote, pos) : std::u16string_view::npos;
            if (close == std::u16string_view::npos) {
                text.readPos = uint32_t(t.size());
                return -1;
            }
            pos = close + 1;
            quoteState &= ~3u;
        }
        size_t at = pos < t.size() ? t.find_first_of(std::u16string{u'\'', u'"', c}, pos) : std::u16string_view::npos;
        if (at == std::u16string_view::npos) {
            text.readPos = uint32_t(t.size());
            return -1;
        }
        pos = at + 1;
        text.readPos = uint32_t(pos);
        // Quotes are tested before c, so a quote passed as c opens a quoted part and is not
        // reported.
        if (t[at] == u'\'')
            quoteState |= 1;
        else if (t[at] == u'"')
            quoteState |= 2;
        else
            return int(at);
    }
}

// Ignores case. The first pass wants white space or an end of the text on both sides of the word.
bool containsWord(const char16_t *text, const char16_t *word)
{
    std::u16string_view t = viewOf(text), w = viewOf(word);
    if (w.empty())
        return false;
    // Every occurrence counts, not only the first: "a-b/x.htm -b" holds -b.
    for (size_t at = findNoCase(t, w, 0); at != std::u16string_view::npos; at = findNoCase(t, w, at + 1)) {
        bool before = at == 0 || isSpaceW(t[at - 1]);
        bool after = at + w.size() == t.size() || isSpaceW(t[at + w.size()]);
        if (before && after)
            return true;
    }
    // The second pass wants a double quote or an end of the text on both sides, which finds a
    // switch written as "-b" in its quotes.
    return findDelimitedText(text, word, u'"') >= 0;
}

// Ignores case and answers the index of the word itself, not of its delimiter: in 'x "-b" y' the
// word -b with a double quote as delimiter gives 3. The search moves on by one unit after a miss,
// so overlapping occurrences are tried too.
int findDelimitedText(const char16_t *text, const char16_t *word, char16_t delimiter)
{
    std::u16string_view t = viewOf(text), w = viewOf(word);
    for (size_t at = findNoCase(t, w, 0); at != std::u16string_view::npos; at = findNoCase(t, w, at + 1)) {
        bool before = at == 0 || t[at - 1] == delimiter;
        bool after = at + w.size() == t.size() || t[at + w.size()] == delimiter;
        if (before && after)
            return int(at);
    }
    return -1;
}

// Form-style encoding: ASCII letters and digits stay, a blank becomes "+", and everything else,
// "-", "." and "_" included, is written as the escaped bytes of its UTF-8 form.
StrStoreW urlEncodeQuery(const char16_t *text)
{
    std::u16string_view t = viewOf(text);
    std::u16string out;
    for (size_t i = 0; i < t.size(); ++i) {
        char16_t c = t[i];
        if (c == u' ') {
            out += u'+';
        } else if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
            out += c;
        } else {
            unsigned cp = c;
            // A surrogate pair is joined into one code point, and ++i steps over its second half:
            // D83D DE00 gives 0x1F600. A half without its partner is encoded as U+FFFD.
            if (c >= 0xD800 && c < 0xDC00 && i + 1 < t.size() && t[i + 1] >= 0xDC00 && t[i + 1] < 0xE000)
                cp = 0x10000 + ((c - 0xD800u) << 10) + (t[++i] - 0xDC00u);
            else if (c >= 0xD800 && c < 0xE000)
                cp = 0xFFFD;
            if (cp < 0x80) {
                appendUtf8Escape(out, cp);
            } else if (cp < 0x800) {
                appendUtf8Escape(out, 0xC0 | (cp >> 6));
                appendUtf8Escape(out, 0x80 | (cp & 0x3F));
            } else if (cp < 0x10000) {
                // Three bytes of 4, 6 and 6 bits: U+20AC gives "%e2%82%ac".
                appendUtf8Escape(out, 0xE0 | (cp >> 12));
                appendUtf8Escape(out, 0x80 | ((cp >> 6) & 0x3F));
                appendUtf8Escape(out, 0x80 | (cp & 0x3F));
            } else {
                appendUtf8Escape(out, 0xF0 | (cp >> 18));
                appendUtf8Escape(out, 0x80 | ((cp >> 12) & 0x3F));
                appendUtf8Escape(out, 0x80 | ((cp >> 6) & 0x3F));
                appendUtf8Escape(out, 0x80 | (cp & 0x3F));
            }
        }
    }
    StrStoreW s;
    assignText(s, out);
    return s;
}

// Every unit is written as a decimal reference, plain letters too, so "A" becomes "&#65;" and
// count equals the length of the source.
StrStoreW encodeAsCharRefs(const StrStoreW &text, int *count)
{
    std::u16string out;
    for (char16_t c : textView(text)) {
        out += u"&#";
        out += decimalText(c);
        out += u';';
    }
    if (count)
        *count = int(text.getStringLength());
    StrStoreW s;
    assignText(s, out);
    return s;
}

StrStoreW addDefaultExtension(const char16_t *path, const char16_t *extension, unsigned flags)
{
    std::u16string p(viewOf(path));
    std::u16string_view ext = viewOf(extension);
    size_t slash = p.rfind(u'/');
    size_t dot = p.rfind(u'.');
    // The dot must come after the last "/", so "dir.d/file" has no extension, and something must
    // follow it. A name such as ".profile" counts as having one.
    bool hasExtension = dot != std::u16string::npos && (slash == std::u16string::npos || dot > slash) &&
                        dot + 1 < p.size();
    bool trailingDot = dot != std::u16string::npos && dot + 1 == p.size() && (slash == std::u16string::npos || dot > slash);
    // The extension is passed without its dot. With flag 1 a path that names an existing file
    // stays as it is, even without an extension.
    if (!hasExtension && !ext.empty() && !((flags & 1) && fileExists(p.c_str()))) {
        // The final dot is dropped before the new one is added, so "page." becomes "page.htm" and
        // not "page..htm".
        if (trailingDot)
            p.pop_back();
        p += u'.';
        p += ext;
    }
    StrStoreW s;
    assignText(s, p);
    return s;
}

const char16_t *findLastChar(const char16_t *text, char16_t c)
{
    return text ? u16rchr(text, c) : nullptr;
}

// Works in the caller's writable buffer by placing a terminator: "a/b/c" becomes "a/b/", or "a/b"
// with flag 1. Without a "/" the text is untouched.
bool cutAtLastBackslash(char16_t *text, unsigned flags)
{
    if (!text || !*text)
        return false;
    char16_t *last = const_cast<char16_t *>(u16rchr(text, u'/'));
    if (!last)
        return false;
    last[(flags & 1) ? 0 : 1] = 0;
    return true;
}

// A null argument answers false, but an empty suffix answers true.
bool textEndsWith(const char16_t *text, const char16_t *suffix, unsigned flags)
{
    if (!text || !suffix)
        return false;
    return endsWithUnits(viewOf(text), viewOf(suffix), flags & 1);
}

bool textEndsWithNoCase(const char16_t *text, const char16_t *suffix)
{
    return textEndsWith(text, suffix, 1);
}

bool StrStoreW::endsWith(const char16_t *text, unsigned flags) const
{
    return text && endsWithUnits(textView(*this), viewOf(text), flags & 1);
}

// A word that starts with a digit or a sign is left as it stands, letters included: "hELLO 3RD"
// becomes "Hello 3RD". inLetterWord remembers that decision until the next white space.
void StrStoreW::toTitleCase()
{
    std::u16string t(textView(*this));
    bool wordStart = true, inLetterWord = false;
    for (char16_t &c : t) {
        if (isSpaceW(c)) {
            wordStart = true;
            inLetterWord = false;
            continue;
        }
        if (wordStart) {
            inLetterWord = isLetter(c);
            if (inLetterWord)
                c = toUpperW(c);
            wordStart = false;
        } else if (inLetterWord) {
            c = toLowerW(c);
        }
    }
    assignText(*this, t);
}

int StrStoreW::replaceLast(const char16_t *find, const char16_t *replacement)
{
    if (!getStringLength())
        return 0;
    if (!find || !*find)
        return -1;
    // The change is made in this copy, so find and replacement may point into the string itself;
    // its buffer is not rewritten until assignText.
    std::u16string t(textView(*this));
    size_t at = rfindNoCase(t, viewOf(find));
    if (at == std::u16string::npos)
        return 0;
    t.replace(at, u16len(find), viewOf(replacement));
    assignText(*this, t);
    return 1;
}

// Every "<" opens a tag, whatever follows it, so "a < b" loses its end and becomes "a ". Quotes
// matter only inside a tag, where they hide a ">": '<a title="x>y">t' leaves "t". A quote that is
// not closed in a tag hides the rest of the text.
int StrStoreW::stripTags()
{
    std::u16string_view t = textView(*this);
    std::u16string out;
    int removed = 0;
    for (size_t i = 0; i < t.size();) {
        if (t[i] != u'<') {
            out += t[i++];
            continue;
        }
        ++removed;
        char16_t quote = 0;
        size_t j = i + 1;
        for (; j < t.size(); ++j) {
            if (quote) {
                if (t[j] == quote)
                    quote = 0;
            } else if (t[j] == u'"' || t[j] == u'\'') {
                quote = t[j];
            } else if (t[j] == u'>') {
                break;
            }
        }
        i = j < t.size() ? j + 1 : t.size();
    }
    if (removed)
        assignText(*this, out);
    return removed;
}

char16_t StrStoreW::lastNonSpaceChar() const
{
    std::u16string_view t = textView(*this);
    for (size_t i = t.size(); i-- > 0;)
        if (!isSpaceW(t[i]))
            return t[i];
    return 0;
}

namespace {

// Applies map unit by unit, so the length cannot change. The string is assigned only when some
// unit differs, and the answer is the number of such units.
template <class Map>
int mapLetters(StrStoreW &s, Map map)
{
    std::u16string t(textView(s));
    int changed = 0;
    for (char16_t &c : t) {
        char16_t m = map(c);
        if (m != c) {
            c = m;
            ++changed;
        }
    }
    if (changed)
        assignText(s, t);
    return changed;
}

}

int StrStoreW::swapCase()
{
    // A unit that lower-casing changes was upper case; otherwise upper-casing is tried. Units
    // without case map to themselves and are not counted: "aB1" becomes "Ab1" and answers 2.
    return mapLetters(*this, [](char16_t c) {
        char16_t lower = toLowerW(c);
        return lower != c ? lower : toUpperW(c);
    });
}

int StrStoreW::toLowerCount()
{
    return mapLetters(*this, [](char16_t c) { return toLowerW(c); });
}

int StrStoreW::toUpperCount()
{
    return mapLetters(*this, [](char16_t c) { return toUpperW(c); });
}

int StrStoreW::findInCommaList(const char16_t *list, unsigned flags) const
{
    // An empty string has to be refused here: its search text ",," would be found in an empty
    // list.
    if (!(flags & 1) || !getStringLength())
        return -1;
    // The comma put in front of the list shifts it by one, so the index of the comma found equals
    // the index of the item in the list: "b" in "a,b" gives 2. Blanks are not trimmed, so "b" is
    // not found in "a, b".
    std::u16string haystack = u"," + std::u16string(viewOf(list)) + u",";
    std::u16string needle = u"," + std::u16string(textView(*this)) + u",";
    size_t at = findNoCase(haystack, needle, 0);
    return at == std::u16string::npos ? -1 : int(at);
}

int StrStoreW::removeSwitch(const char16_t *switchText)
{
    std::u16string_view t = textView(*this), w = viewOf(switchText);
    size_t at = findNoCase(t, w, 0);
    if (at == std::u16string_view::npos)
        return 1;
    // The switch as a word of its own, where it stands so: the same text
    // inside a name before it ("my-quietstart.htm -quietstart") is no switch.
    auto bound = [](char16_t c) { return isSpaceW(c) || c == u'"'; };
    // Prefers the first occurrence bounded by white space, quotes or the ends of the text; when
    // there is none, the first plain occurrence in at stands.
    for (size_t word = at; word != std::u16string_view::npos; word = findNoCase(t, w, word + 1))
        if ((word == 0 || bound(t[word - 1])) && (word + w.size() == t.size() || bound(t[word + w.size()]))) {
            at = word;
            break;
        }
    // An opening quote directly before the switch goes with it; the closing one is passed by the
    // next loop, which runs to white space.
    size_t start = (at > 0 && t[at - 1] == u'"') ? at - 1 : at;
    std::u16string kept(t.substr(0, start));
    size_t i = at;
    while (i < t.size() && !isSpaceW(t[i]))
        ++i;
    while (i < t.size() && isSpaceW(t[i]))
        ++i;
    // The argument goes whatever it is, another switch included. A quoted one ends at its closing
    // quote, or at the end of the text when that is absent.
    if (i < t.size() && t[i] == u'"') {
        size_t close = t.find(u'"', i + 1);
        i = close == std::u16string_view::npos ? t.size() : close + 1;
    } else {
        while (i < t.size() && !isSpaceW(t[i]))
            ++i;
    }
    // Avoids two separators in a row: removing "-x" from "a.htm -x 5 b" keeps "a.htm ", skips the
    // blank before "b" and gives "a.htm b". When the kept part does not end in white space, the
    // blank stays so that words do not join.
    if (kept.empty() || isSpaceW(kept.back()))
        while (i < t.size() && isSpaceW(t[i]))
            ++i;
    kept += t.substr(i);
    assignText(*this, kept);
    return 2;
}

bool StrStoreW::cutAtLastBackslash(unsigned flags)
{
    std::u16string_view t = textView(*this);
    size_t last = t.rfind(u'/');
    if (t.empty() || last == std::u16string_view::npos)
        return false;
    assignText(*this, t.substr(0, (flags & 1) ? last : last + 1));
    return true;
}

// Even without flag 1 the text comes back trimmed. With flag 1, repeated calls take one word after
// another, because the white space left in front of the rest is trimmed by the next call.
void StrStoreW::takeFirstWord(StrStoreW &word, StrStoreW &text, unsigned flags)
{
    text.trim(0);
    std::u16string_view t = textView(text);
    size_t i = 0;
    bool quoted = false;
    for (; i < t.size(); ++i) {
        char16_t c = t[i];
        if ((flags & 2) && c == u'"') {
            quoted = !quoted;
            continue;
        }
        // Only a blank is protected by quotes; a tab or line end closes the word even there.
        if (isSpaceW(c) && !(quoted && c == u' '))
            break;
    }
    // Both parts are copied before any assignment, because t is a view into text. The word still
    // has its quotes here; '"a b" c' with flags 7 gives "a b" and leaves " c".
    std::u16string first(t.substr(0, i));
    std::u16string rest(t.substr(i));
    assignText(word, first);
    if (flags & 4)
        word.unquote();
    if (flags & 1)
        assignText(text, rest);
}
