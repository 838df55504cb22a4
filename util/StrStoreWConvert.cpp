/*
 * Converts StrStoreW text to and from other encodings and decodes or applies escapes. Encoded
 * output goes into a caller's new[] buffer that ensureByteBuffer keeps or replaces, while decoded
 * code page input is handed over through adoptBuffer. The decoders work in place with a read index
 * r and a write index w that cannot pass it, as each decoded unit replaces one or more source
 * units. Escaping and replacing can lengthen the text, so they build it aside and finish in
 * assignBuilt. The decoders return early when there is nothing to decode, which also keeps them
 * from writing into the shared empty text.
 */
#include "util/StrStoreW.h"

#include "platform/CharClass.h"
#include "platform/CodePageConverter.h"
#include "platform/DialogService.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/SystemErrorText.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "platform/Utf.h"
#include "util/CharReferences.h"
#include "util/EOutOfMemoryError.h"
#include "util/JsonText.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

namespace {

// The most units a string holds; longer results are allocation failures.
constexpr uint64_t kMaxUnits = (uint64_t(1) << 31) - 2;

// Assigns a built text as assignment does: into the existing buffer when it
// fits. The text may hold 0 units.
void assignBuilt(StrStoreW &s, const std::u16string &text, const char16_t *site)
{
    // The limit keeps the int count below from turning negative, where -1 would mean "up to the
    // terminator", and leaves room for the terminator itself.
    if (text.size() > kMaxUnits)
        throw EOutOfMemoryError(site);
    // The explicit count carries 0 units across. The copy assignment then lets s keep a buffer
    // that is large enough.
    StrStoreW built(0, 1);
    built.setStringAndStringLength(text.data(), int(text.size()));
    s = built;
}

// Makes sure *buffer holds at least minimum bytes, else replaces it with a
// new one of fresh bytes (the old deleted only when its size was given).
void ensureByteBuffer(char **buffer, int *bufferSize, uint64_t minimum, uint64_t fresh, const char16_t *site)
{
    // A negative size is ruled out before the cast, which would turn it into a huge one. Without
    // bufferSize the capacity is unknown, so a new buffer is made on every call and the old one
    // stays with the caller.
    if (bufferSize && *buffer && *bufferSize >= 0 && uint64_t(*bufferSize) >= minimum)
        return;
    // Both failures throw before the old buffer is deleted, so the caller's pointer and size are
    // still valid afterwards.
    if (fresh > uint64_t(INT_MAX))
        throw Exception(site);
    char *b = new (std::nothrow) char[size_t(fresh)];
    if (!b)
        throw Exception(site);
    if (bufferSize) {
        delete[] *buffer;
        *bufferSize = int(fresh);
    }
    *buffer = b;
}

// A count other than -1 is taken as it is, without looking for a terminator; other negative counts
// mean no units.
size_t countedLength(const char16_t *text, int count)
{
    if (count == -1)
        return u16len(text);
    return count < 0 ? 0 : size_t(count);
}

}

int StrStoreW::setStringFromCodePage(const char *bytes, int64_t count, int codePage)
{
    const char16_t *site = u"StrStoreW::setStringFromCodePage()";
    if (!bytes || count <= 0) {
        setStringAndStringLength(u"", 0);
        return 0;
    }
    std::u16string wide;
    if (!codePageToUtf16(codePage, std::string_view(bytes, size_t(count)), wide)) {
        showMessageBox(0, u"StrStoreW::setStringFromCodePage(): MultiByteToWideChar() failed with codepage " + decimalText(codePage),
                       u"Error", MB_ICONERROR);
        // An odd last byte is dropped: 5 bytes give 2 units.
        uint64_t units = uint64_t(count) / 2;
        if (units > kMaxUnits)
            throw EOutOfMemoryError(site);
        std::u16string raw(size_t(units), u'\0');
        // The low byte comes first, so 41 00 gives 0x0041. The casts to uint8_t keep bytes from
        // 0x80 up from being sign-extended into the high half.
        for (size_t i = 0; i < raw.size(); ++i)
            raw[i] = char16_t(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8);
        setStringAndStringLength(raw.data(), int(raw.size()));
        return 0;
    }
    if (wide.size() > kMaxUnits)
        throw EOutOfMemoryError(site);
    // adoptBuffer takes ownership and expects memory from malloc, so new[] must not be used here.
    // Handing the block over also spares a second copy of a long text.
    char16_t *heap = static_cast<char16_t *>(std::malloc((wide.size() + 1) * sizeof(char16_t)));
    if (!heap)
        throw EOutOfMemoryError(site);
    std::memcpy(heap, wide.data(), wide.size() * sizeof(char16_t));
    heap[wide.size()] = 0;
    adoptBuffer(heap, unsigned(wide.size()));
    return int(wide.size());
}

int StrStoreW::convertWideCharToMultiByte(const char16_t *text, char **buffer, int codePage, int *bufferSize, int count,
                                          unsigned flags)
{
    // The code page is tested first, so a negative one answers -4 even when the text is null.
    if (codePage < 0)
        return -4;
    if (!text || !buffer)
        return -1;
    std::string bytes;
    // An unusable code page converts nothing, as a failed conversion would.
    utf16ToCodePage(codePage, std::u16string_view(text, countedLength(text, count)), bytes);
    uint64_t needed = bytes.size();
    // The text is converted before the buffer is sized, so the need is exact: 10 bytes want 12,
    // and a new buffer gets 12 with flag 1, else 1036.
    ensureByteBuffer(buffer, bufferSize, needed + 2, needed + ((flags & 1) ? 2 : 1026),
                     u"StrStoreW::convertWideCharToMultiByte(): new char[] failed");
    std::memcpy(*buffer, bytes.data(), bytes.size());
    (*buffer)[needed] = 0;
    (*buffer)[needed + 1] = 0;
    // The cast cannot overflow: the buffer holds two bytes more than needed, and its size is
    // itself limited to an int.
    return int(needed);
}

int StrStoreW::convertUnicodeToUtf8(const char16_t *text, char **buffer, int *bufferSize, int count, unsigned flags)
{
    if (!text || !buffer)
        return -1;
    size_t n = countedLength(text, count);
    // Sized before converting, by an upper bound: a single unit takes at most 3 bytes of UTF-8 and
    // a surrogate pair 4. Ten units ask for 41 bytes, so a 20-byte buffer is replaced even when
    // the text is plain ASCII and would need only 11.
    uint64_t minimum = 4 * uint64_t(n) + 1;
    ensureByteBuffer(buffer, bufferSize, minimum, minimum + ((flags & 1) ? 0 : 1024),
                     u"StrStoreW::convertUnicodeToUtf8(): new char[] failed");
    std::string utf8 = utf16ToUtf8(std::u16string_view(text, n));
    std::memcpy(*buffer, utf8.data(), utf8.size());
    (*buffer)[utf8.size()] = 0;
    return int(utf8.size());
}

// The value is collected aside before the string is set, so contentType may point into this
// string. 'text/html; Charset="utf-8"' gives "utf-8".
const char16_t *StrStoreW::setCharsetFromContentType(const char16_t *contentType)
{
    std::u16string value;
    if (contentType) {
        static const char16_t key[] = u"charset=";
        const size_t keyLength = std::size(key) - 1;
        for (const char16_t *p = contentType; *p; ++p) {
            if (compareIgnoreCaseNW(p, key, keyLength) != 0)
                continue;
            p += keyLength;
            // A quoted value ("charset=\"utf-8\"") is as valid as a bare one.
            if (*p == u'"')
                ++p;
            // Any other unit ends the value, a closing quote, ";" or blank among them; a blank
            // right after "=" therefore gives an empty value. Only the first "charset=" is looked
            // at.
            while ((*p >= u'a' && *p <= u'z') || (*p >= u'A' && *p <= u'Z') || (*p >= u'0' && *p <= u'9') || *p == u'-' ||
                   *p == u'_')
                value += *p++;
            break;
        }
    }
    setStringAndStringLength(value.data(), int(value.size()));
    return getString();
}

int StrStoreW::getErrorString(int code)
{
    std::u16string text;
    if (!systemErrorText(code, text)) {
        setString(u"StrStoreW::getErrorString(): FormatMessage() failed");
        return -1;
    }
    // One line end is cut from the message, so that it can be placed inside other text.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, u"\r\n") == 0)
        text.resize(text.size() - 2);
    setStringAndStringLength(text.data(), int(text.size()));
    return 0;
}

// Decoded units are not read again, so "&amp;lt;" becomes "&lt;" and stops there. When both
// counting flags are set, flag 2 decides the answer.
int StrStoreW::decodeEntities(ReferenceCallback callback, void *user, unsigned flags)
{
    const bool wantCount = flags & (2 | 0x10);
    if (!buffer_ || std::u16string_view(buffer_, length_).find(u'&') == std::u16string_view::npos)
        return wantCount ? 0 : 1;
    int decoded = 0;
    int unresolved = 0;
    // The first ";" at or after the walk, found once for all the "&" before it,
    // so that a text of many "&" is walked in linear time.
    size_t semicolon = 0;
    bool semicolonAhead = true;
    size_t w = 0;
    // Decoding only shortens the text, so it is rewritten in place behind the
    // walk; until the first decode every write puts a unit back where it was.
    for (size_t r = 0; r < length_;) {
        char16_t c = buffer_[r];
        if (c == u'&') {
            int consumed = 0;
            // A result of 0 means that no reference was recognised; consumed counts the units
            // after the "&".
            int code = decodeCharReference(buffer_ + r + 1, &consumed);
            if (code) {
                buffer_[w++] = (flags & 8) && code == 0xA0 ? u' ' : char16_t(code);
                r += 1 + size_t(consumed);
                ++decoded;
                continue;
            }
            bool accepted = false;
            if (callback && semicolonAhead) {
                // The search is repeated only once the walk has passed the last ";" found. When
                // none is left, semicolonAhead stays false and the callback is not asked again.
                if (semicolon <= r) {
                    semicolon = r + 1;
                    while (semicolon < length_ && buffer_[semicolon] != u';')
                        ++semicolon;
                    semicolonAhead = semicolon < length_;
                }
                // The name is not checked first: for "a & b; c" the callback is offered " b". It
                // still reads the original units, because writes have not gone beyond r.
                if (semicolonAhead)
                    accepted = callback(user, buffer_ + r + 1, semicolon - r - 1);
            }
            // An accepted name is only left out of the count; the "&" and the name stay in the
            // text as they are.
            if (!accepted)
                ++unresolved;
        }
        buffer_[w++] = c;
        ++r;
    }
    // Without a decode w equals the old length, and neither length nor terminator needs a change.
    if (decoded) {
        length_ = uint32_t(w);
        buffer_[length_] = 0;
    }
    if (flags & 2)
        return unresolved;
    if (flags & 0x10)
        return decoded;
    return 0;
}

// References already in the source are escaped again: "&amp;" becomes "&amp;amp;". A source with a
// null text counts as empty.
const char16_t *StrStoreW::assignEscapedHtml(const StrStoreW &source, int *count, unsigned flags)
{
    const bool keepAngles = flags & 2;
    const bool keepQuote = flags & 4;
    std::u16string out;
    int replaced = 0;
    const char16_t *text = source.getString();
    size_t n = text ? source.getStringLength() : 0;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        char16_t c = text[i];
        const char16_t *escape = nullptr;
        if (c == u'&')
            escape = u"&amp;";
        else if (c == u'<' && !keepAngles)
            escape = u"&lt;";
        else if (c == u'>' && !keepAngles)
            escape = u"&gt;";
        else if (c == u'"' && !keepQuote)
            escape = u"&quot;";
        if (escape) {
            out += escape;
            ++replaced;
        } else {
            out += c;
        }
    }
    // Without a replacement the source is assigned directly, so its own copying rules apply
    // instead of those of a built text.
    if (replaced)
        assignBuilt(*this, out, u"StrStoreW::assignEscapedHtml()");
    else
        *this = source;
    if (count)
        *count = replaced;
    return getString();
}

void StrStoreW::escapeJsonString()
{
    const auto escapeOf = jsonShortEscape;
    if (!buffer_)
        return;
    // Looks for the first unit that needs an escape, so that a text without one returns before
    // anything is allocated.
    size_t first = 0;
    while (first < length_ && !escapeOf(buffer_[first]))
        ++first;
    if (first == length_)
        return;
    std::u16string out(buffer_, first);
    out.reserve(size_t(length_) + 16);
    for (size_t i = first; i < length_; ++i) {
        // The table answers the unit to write after the backslash, or 0 for none: a line feed
        // gives "n" and "/" gives itself.
        char16_t e = escapeOf(buffer_[i]);
        if (e) {
            out += u'\\';
            out += e;
        } else {
            out += buffer_[i];
        }
    }
    assignBuilt(*this, out, u"StrStoreW::escapeJsonString()");
}

int StrStoreW::decodeUrlEscapes(unsigned flags)
{
    const bool plusStays = flags & 1;
    const bool wantCount = flags & 2;
    std::u16string_view view = buffer_ ? std::u16string_view(buffer_, length_) : std::u16string_view();
    // With plusStays a "+" is no reason to walk the text.
    if (view.find(u'%') == view.npos && (plusStays || view.find(u'+') == view.npos))
        return wantCount ? 0 : 1;
    int decoded = 0;
    size_t w = 0;
    for (size_t r = 0; r < length_;) {
        char16_t c = buffer_[r];
        if (c == u'+' && !plusStays) {
            c = u' ';
            ++decoded;
        } else if (c == u'%' && r + 2 < length_) {
            int high = hexDigitValue(buffer_[r + 1]);
            int low = hexDigitValue(buffer_[r + 2]);
            // "%00" stays as text, because a 0 unit would end the string early for readers that go
            // by the terminator.
            if (high >= 0 && low >= 0 && (high || low)) {
                // Each escape gives one unit from 1 to 255; the bytes are not joined as UTF-8, so
                // "%c3%a9" becomes two units. A decoded "%2B" is a "+" that is not turned into a
                // blank, as it lies behind the walk. "a+b%20c%2" gives "a b c%2" with 2 decoded.
                buffer_[w++] = char16_t(high * 16 + low);
                r += 3;
                ++decoded;
                continue;
            }
        }
        buffer_[w++] = c;
        ++r;
    }
    if (decoded) {
        length_ = uint32_t(w);
        buffer_[length_] = 0;
    }
    if (wantCount)
        return decoded;
    return decoded ? 0 : 1;
}

int StrStoreW::countBadPercentEscapes() const
{
    int bad = 0;
    for (size_t i = 0; buffer_ && i < length_; ++i) {
        if (buffer_[i] != u'%')
            continue;
        // "%00" counts as good here, although decodeUrlEscapes leaves it undecoded. Every "%" is
        // judged by itself: in "%%41" the first is bad and the second good, which gives 1.
        bool good = i + 2 < length_ && hexDigitValue(buffer_[i + 1]) >= 0 && hexDigitValue(buffer_[i + 2]) >= 0;
        if (!good)
            ++bad;
    }
    return bad;
}

int StrStoreW::decodeBackslashEscapes()
{
    if (!buffer_)
        return 0;
    int escapes = 0;
    // This pass only checks and counts, so that -1 can be answered before any unit is changed. The
    // extra step over the escaped unit makes a text that ends in two backslashes valid.
    for (size_t r = 0; r < length_; ++r) {
        if (buffer_[r] != u'\\')
            continue;
        if (r + 1 == length_)
            return -1;
        ++escapes;
        ++r;
    }
    if (!escapes)
        return 0;
    size_t w = 0;
    for (size_t r = 0; r < length_; ++r) {
        char16_t c = buffer_[r];
        if (c == u'\\') {
            // Cannot run past the end, since the first pass found a unit after every escaping
            // backslash. Only "n" is special; an escaped "t" becomes a plain "t", not a tab.
            c = buffer_[++r];
            if (c == u'n')
                c = u'\n';
        }
        buffer_[w++] = c;
    }
    length_ = uint32_t(w);
    buffer_[length_] = 0;
    return escapes;
}

int StrStoreW::replaceString(const char16_t *find, const char16_t *replacement, bool caseSensitive, bool firstOnly)
{
    if (!buffer_ || length_ == 0 || !find || !*find)
        return 0;
    const size_t m = u16len(find);
    if (m > length_)
        return 0;
    if (!replacement)
        replacement = u"";
    std::u16string out;
    // The first source unit not yet in out; the stretch from here to a match is copied in one
    // piece.
    size_t copied = 0;
    int replaced = 0;
    for (size_t i = 0; i + m <= length_;) {
        // Only equality matters, so comparing the bytes of the units is enough when case counts.
        bool match = caseSensitive ? std::memcmp(buffer_ + i, find, m * sizeof(char16_t)) == 0
                                   : compareIgnoreCaseCountedW(buffer_ + i, m, find, m) == 0;
        if (!match) {
            ++i;
            continue;
        }
        out.append(buffer_ + copied, i - copied);
        out += replacement;
        // Stepping over the whole match keeps matches apart: "aa" replaced by "b" in "aaa" gives
        // "ba" and answers 1.
        i += m;
        copied = i;
        ++replaced;
        if (firstOnly)
            break;
    }
    if (replaced) {
        out.append(buffer_ + copied, length_ - copied);
        // find and replacement are read before this point only, so they may point into this
        // string.
        assignBuilt(*this, out, u"StrStoreW::replaceString()");
    }
    return replaced;
}
