/*
 * Runs StrStoreW's text conversions, and the free charset and buffer helpers beside them, against
 * fixed inputs: code page bytes to UTF-16 and back, HTML references, and JSON, URL and backslash
 * escapes. Most tests loop over a table, build a fresh object for each row, and compare both the
 * returned number and the text left behind. Dialogs that a failed conversion raises go to a
 * ScriptedDialogService installed for the length of the test, where they can be counted and read.
 * The static converters write into a buffer passed by address, so those tests carry one buffer and
 * its size from call to call and delete it themselves.
 */
#include "util/StrStoreW.h"

#include "platform/CodePageConverter.h"
#include "platform/DialogService.h"
#include "platform/Utf.h"
#include "util/CharsetNames.h"
#include "util/WideBuffers.h"

#include <cerrno>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The length comes from the object, not from a search for the terminator, so 0 units inside the
// text take part in comparisons. A null getString() reads as empty.
std::u16string str(const StrStoreW &s)
{
    return s.getString() ? std::u16string(s.getString(), s.getStringLength()) : std::u16string();
}

std::string narrow(const std::u16string &s)
{
    return utf16ToUtf8(s);
}

}

TEST(StrStoreWCodePages, SetsTheStringFromBytesInACodePage)
{
    ScriptedDialogService dialogs;
    // Declared after the service it points to, so it is destroyed first and the installed pointer
    // does not outlive the service.
    ScopedDialogService scope(&dialogs);
    StrStoreW s(u"old");
    // The result counts UTF-16 units, not input bytes: the two bytes C3 A9 are one character and
    // give 1.
    EXPECT_EQ(s.setStringFromCodePage("\xC3\xA9", 2, CP_UTF8), 1);
    EXPECT_EQ(str(s), u"\u00E9");
    // Two double-byte characters and one ASCII letter: 5 bytes in, 3 units out.
    EXPECT_EQ(s.setStringFromCodePage("\x93\xFA\x96\x7Bx", 5, 932), 3);
    EXPECT_EQ(str(s), u"\u65E5\u672Cx");
    // CP_ACP reads byte 80 as the euro sign, as Windows-1252 does, whatever the machine running
    // the test is set to.
    EXPECT_EQ(s.setStringFromCodePage("\x80", 1, CP_ACP), 1);
    EXPECT_EQ(str(s), u"\u20AC");
    // 1201 is big-endian UTF-16, so 00 41 is "A". The bytes start with a 0, hence the std::string
    // built with an explicit length.
    EXPECT_EQ(s.setStringFromCodePage(std::string("\0A", 2).data(), 2, 1201), 1);
    EXPECT_EQ(str(s), u"A");

    // A null source and a zero length both clear the text and return 0 without a dialog. The text
    // is set again in between, so the second call has something to clear.
    EXPECT_EQ(s.setStringFromCodePage(nullptr, 4, CP_UTF8), 0);
    EXPECT_EQ(str(s), u"");
    s.setString(u"old");
    EXPECT_EQ(s.setStringFromCodePage("abc", 0, CP_UTF8), 0);
    EXPECT_EQ(str(s), u"");
    EXPECT_EQ(dialogs.count(), 0u);
}

TEST(StrStoreWCodePages, TellsTheUserOfAnUnusableCodePageAndKeepsTheBytesAsUtf16)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scope(&dialogs);
    StrStoreW s;
    // The bytes are taken as little-endian UTF-16 when the code page fails: 41 00 42 00 43 gives
    // "AB", and the odd fifth byte is dropped. The result is still 0, so a caller cannot tell from
    // it that text was stored.
    EXPECT_EQ(s.setStringFromCodePage("A\0B\0C", 5, 12345), 0);
    EXPECT_EQ(str(s), u"AB");
    ASSERT_EQ(dialogs.count(), 1u);
    DialogRequest r = dialogs.requests()[0];
    EXPECT_EQ(r.text, u"StrStoreW::setStringFromCodePage(): MultiByteToWideChar() failed with codepage 12345");
    EXPECT_EQ(r.title, u"Error");
    EXPECT_EQ(r.icon, DialogRequest::Icon::Error);
    EXPECT_EQ(r.parentWindow, 0);

    StrStoreW_NoPreAlloc empty;
    // One byte is less than one unit, so nothing is kept, but the dialog is raised all the same
    // and the count reaches 2.
    EXPECT_EQ(empty.setStringFromCodePage("x", 1, -3), 0);
    EXPECT_EQ(str(empty), u"");
    EXPECT_EQ(dialogs.count(), 2u);
}

TEST(StrStoreWCodePages, WritesTextInACodePageIntoAGrowingBuffer)
{
    char *buffer = nullptr;
    // Two refusals with different codes: -4 for code page -1, and -1 for null text.
    EXPECT_EQ(StrStoreW::convertWideCharToMultiByte(u"x", &buffer, -1), -4);
    EXPECT_EQ(StrStoreW::convertWideCharToMultiByte(nullptr, &buffer, 1252), -1);

    int size = 0;
    // The euro sign is byte 80 in Windows-1252; U+0100 has no place there and becomes "?". The
    // result, 3, leaves out the terminator.
    EXPECT_EQ(StrStoreW::convertWideCharToMultiByte(u"a\u20AC\u0100", &buffer, 1252, &size), 3);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(std::string(buffer), "a\x80?");
    // A new buffer gets 1026 bytes beyond the text, here 1029 in all, which is why the next call
    // can reuse it.
    EXPECT_EQ(size, 3 + 1026);
    char *kept = buffer;
    // The 2 limits the source units, not the bytes written: the first two units take 2 + 1 = 3
    // bytes, and the last letter is left out.
    EXPECT_EQ(StrStoreW::convertWideCharToMultiByte(u"\u00E9t\u00E9", &buffer, CP_UTF8, &size, 2), 3);
    EXPECT_EQ(buffer, kept);
    EXPECT_EQ(std::string(buffer), "\xC3\xA9t");

    // A buffer too small for the bytes and two 0 bytes is replaced (and,
    // since its size was given, freed).
    char *small = new char[4];
    int smallSize = 4;
    // Two units in little-endian UTF-16 are 4 bytes. With 2 more for the terminator 6 are needed,
    // so the 4-byte buffer has to go, and both pointer and size are updated.
    EXPECT_EQ(StrStoreW::convertWideCharToMultiByte(u"AB", &small, 1200, &smallSize, -1, 1), 4);
    EXPECT_EQ(smallSize, 6);
    // Compared over all 6 bytes, because the text itself holds 0 bytes and a C string comparison
    // would stop after "A".
    EXPECT_EQ(std::string(small, 6), std::string("A\0B\0\0\0", 6));
    delete[] small;

    // A failed conversion must not leave the earlier text in place: the buffer stays allocated but
    // starts with a 0, and the caller still has to delete it.
    EXPECT_EQ(StrStoreW::convertWideCharToMultiByte(u"abc", &buffer, 99999, &size), 0);
    EXPECT_EQ(buffer[0], 0);
    delete[] buffer;
}

TEST(StrStoreWCodePages, WritesZeroTerminatedUtf8WithRoomForFourBytesAUnit)
{
    char *buffer = nullptr;
    int size = 0;
    // The first letter takes 2 bytes and the surrogate pair 4, giving 6. Encoding each half of the
    // pair alone would give 3 bytes apiece.
    EXPECT_EQ(StrStoreW::convertUnicodeToUtf8(u"\u00E9\U0001F600", &buffer, &size), 6);
    EXPECT_EQ(std::string(buffer), "\xC3\xA9\xF0\x9F\x98\x80");
    // Room is reckoned from source units, before encoding: one unit plus a pair is 3, so 4 * 3 +
    // 1025 = 1037, although only 6 bytes are used.
    EXPECT_EQ(size, 4 * 3 + 1025);
    char *kept = buffer;
    EXPECT_EQ(StrStoreW::convertUnicodeToUtf8(u"abcdef", &buffer, &size, 2), 2);
    EXPECT_EQ(buffer, kept);
    EXPECT_EQ(std::string(buffer), "ab");
    delete[] buffer;

    // Pointer and size are reset together, so the next call starts from no buffer. With 1 as the
    // last argument the size is 4 * 3 + 1 = 13.
    buffer = nullptr;
    size = 0;
    EXPECT_EQ(StrStoreW::convertUnicodeToUtf8(u"xyz", &buffer, &size, -1, 1), 3);
    EXPECT_EQ(size, 13);
    delete[] buffer;
    EXPECT_EQ(StrStoreW::convertUnicodeToUtf8(nullptr, &buffer, &size), -1);
}

TEST(WideBuffers, SwapsByteOrderAndReplacesUnits)
{
    char16_t units[] = {0x4100, 0x00E9, 0x3DD8, 0x1234};
    // Only the first three units are swapped; 0x1234 lies past the count and shows that the
    // function stops there. Each unit is swapped by itself, surrogates included.
    swapByteOrder(units, 3);
    EXPECT_EQ(std::u16string(units, 4), (std::u16string{0x0041, 0xE900, 0xD83D, 0x1234}));

    char16_t text[] = u"a\\b\\c\\";
    // The text has 6 units and the count covers 5, so the backslash at index 5 stays and 2
    // replacements are reported.
    EXPECT_EQ(replaceCharInBuffer(text, 5, u'\\', u'/'), 2u);
    EXPECT_EQ(std::u16string(text), u"a/b/c\\");
}

TEST(CharsetNames, MapsCharsetNamesToCodePagesIgnoringCase)
{
    struct Case {
        const char16_t *name;
        int codePage;
    };
    // Names must match as a whole: a leading space is not skipped, and a null name gives -1 like
    // an unknown one.
    const Case cases[] = {
        {u"UTF-8", 65001}, {u"utf-16", 1201}, {u"UTF-16LE", 1200}, {u"Shift_JIS", 932}, {u"SHIFT-JIS", 932},
        {u"Windows-1258", 1258}, {u"iso-8859-15", 28605}, {u"US-ASCII", 20127},
        {u" utf-8", -1}, {u"", -1}, {nullptr, -1},
        // The labels of the Encoding standard, as a browser reads them; the
        // engine's own names keep their pages where the standard differs.
        {u"utf8", 65001}, {u"latin1", 1252}, {u"ascii", 1252}, {u"iso-8859-1", 28591}, {u"latin5", 1254},
        {u"iso-8859-9", 28599}, {u"windows-1256", 1256}, {u"windows-1254", 1254}, {u"windows-1255", 1255},
        {u"GB2312", 936}, {u"gbk", 936}, {u"gb18030", 54936}, {u"big5", 950}, {u"EUC-JP", 51932},
        {u"euc-kr", 949}, {u"ks_c_5601-1987", 949}, {u"koi8-r", 20866}, {u"koi8-ru", 21866},
        {u"iso-8859-13", 28603}, {u"iso-8859-10", 28600}, {u"iso-8859-8-i", 38598}, {u"tis-620", 874},
        {u"iso-2022-jp", 50220}, {u"sjis", 932}, {u"x-mac-cyrillic", 10007}, {u"unicode", 1200},
        // Encodings nothing here decodes, and the labels a browser turns into
        // one replacement character.
        {u"iso-8859-16", -1}, {u"x-user-defined", -1}, {u"hz-gb-2312", -1}, {u"iso-2022-kr", -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(charsetNameToCodePage(c.name), c.codePage) << (c.name ? narrow(c.name) : "null");

    std::set<std::u16string> names;
    // The table ends at a row with a null name. Inserting into the set reports false for a name
    // already there, which catches duplicate rows; it compares exact spelling, so names differing
    // only in case pass as two.
    for (const CharsetCodePage *p = kCharsetTable; p->name; ++p) {
        EXPECT_TRUE(isCodePageUsable(p->codePage)) << narrow(p->name);
        EXPECT_TRUE(names.insert(p->name).second) << "a second row for " << narrow(p->name);
    }
}

TEST(StrStoreWCodePages, TakesTheCharsetOutOfAContentType)
{
    struct Case {
        const char16_t *contentType;
        const char16_t *charset;
    };
    // The parameter name matches in any case, and its value ends at a semicolon and loses its
    // quotes. A space right after "=" yields no charset.
    const Case cases[] = {
        {u"text/html; charset=UTF-8", u"UTF-8"},
        {u"text/html;CHARSET=iso-8859-1; format=flowed", u"iso-8859-1"},
        {u"text/html; charset=Shift_JIS", u"Shift_JIS"},
        {u"text/html; charset=\"utf-8\"", u"utf-8"},
        {u"text/html; charset= utf-8", u""},
        {u"text/html", u""},
        {nullptr, u""},
    };
    for (const Case &c : cases) {
        StrStoreW s(u"old");
        EXPECT_EQ(std::u16string(s.setCharsetFromContentType(c.contentType)), c.charset);
    }
    StrStoreW self(u"text/plain; charset=koi8-r");
    // The argument points into the object's own text, so the charset has to be picked out before
    // that text is overwritten.
    self.setCharsetFromContentType(self.getString());
    EXPECT_EQ(str(self), u"koi8-r");
}

TEST(StrStoreWCodePages, GivesTheSystemsErrorTextInEnglish)
{
    StrStoreW s;
    EXPECT_EQ(s.getErrorString(ENOENT), 0);
    EXPECT_EQ(str(s), u"No such file or directory");
    // An unknown number returns -1, and the text becomes a fixed message instead of keeping the
    // previous error's.
    EXPECT_EQ(s.getErrorString(99999), -1);
    EXPECT_EQ(str(s), u"StrStoreW::getErrorString(): FormatMessage() failed");
    EXPECT_EQ(s.getErrorString(-5), -1);
}

namespace {

// Holds the names decodeEntities() asked about, in order, and the one name the callback will
// accept.
struct Recorded {
    std::vector<std::u16string> names;
    std::u16string accepted;
};

// The name arrives with a length and lies inside a longer text, so it is copied by that length.
// Returning true tells the decoder to accept the reference.
bool recordingCallback(void *user, const char16_t *name, size_t length)
{
    auto *r = static_cast<Recorded *>(user);
    r->names.emplace_back(name, length);
    return r->names.back() == r->accepted;
}

}

TEST(StrStoreWReferences, DecodesReferencesInPlaceAndCountsWhatIsLeft)
{
    const std::u16string text = u"&lt;p&gt; &foo; &bar; & x &#65;&#x42;";
    Recorded recorded{{}, u"foo"};
    StrStoreW s(text.c_str());
    // Flag 2 returns how many ampersands stay unaccounted for. "foo" is accepted by the callback,
    // so "bar" and the lone "&" make 2.
    EXPECT_EQ(s.decodeEntities(recordingCallback, &recorded, 2), 2);
    EXPECT_EQ(str(s), u"<p> &foo; &bar; & x AB");
    // The lone "&" asks about everything up to the next ";", which belongs to "&#65;". That
    // reference is decoded afterwards all the same.
    EXPECT_EQ(recorded.names, (std::vector<std::u16string>{u"foo", u"bar", u" x &#65"}));

    StrStoreW counted(text.c_str());
    // Flag 0x10 counts decoded references instead: lt, gt, 65 and x42 make 4. Without flags, 0
    // means that something was decoded.
    EXPECT_EQ(counted.decodeEntities(recordingCallback, &recorded, 0x10), 4);
    StrStoreW plain(text.c_str());
    EXPECT_EQ(plain.decodeEntities(), 0);
    EXPECT_EQ(str(plain), str(counted));

    StrStoreW space(u"a&nbsp;b&#160;c");
    // Flag 8 turns no-break spaces, named or numeric, into ordinary ones; without it U+00A0 is
    // kept.
    EXPECT_EQ(space.decodeEntities(nullptr, nullptr, 8 | 0x10), 2);
    EXPECT_EQ(str(space), u"a b c");
    StrStoreW kept(u"a&nbsp;b");
    kept.decodeEntities();
    EXPECT_EQ(str(kept), u"a\u00A0b");
}

TEST(StrStoreWReferences, LeavesTextWithoutDecodableReferencesAlone)
{
    StrStoreW lone(u"fish & chips");
    EXPECT_EQ(lone.decodeEntities(nullptr, nullptr, 2), 1);
    EXPECT_EQ(str(lone), u"fish & chips");

    StrStoreW none(u"no references");
    // Without flags 1 means nothing was decoded, while either counting flag gives 0 for the same
    // text.
    EXPECT_EQ(none.decodeEntities(), 1);
    EXPECT_EQ(none.decodeEntities(nullptr, nullptr, 2), 0);
    EXPECT_EQ(none.decodeEntities(nullptr, nullptr, 0x10), 0);
    StrStoreW_NoPreAlloc unset;
    EXPECT_EQ(unset.decodeEntities(), 1);

    // Each half of a surrogate pair alone is no character; both stay written.
    StrStoreW halves(u"&#xD83D;&#xDE00;&#AMP;&AMP;");
    // Reference names are matched by case, so "AMP" is left too, which brings the count to 4.
    EXPECT_EQ(halves.decodeEntities(nullptr, nullptr, 2), 4);
    EXPECT_EQ(str(halves), u"&#xD83D;&#xDE00;&#AMP;&AMP;");
}

TEST(StrStoreWReferences, WalksManyAmpersandsInLinearTime)
{
    // Every "&" asks about the text up to the one ";" at the end; finding that
    // ";" anew for each would take quadratic time.
    std::u16string text(200000, u'&');
    text += u";";
    size_t calls = 0;
    StrStoreW s(text.c_str());
    auto countCalls = [](void *user, const char16_t *, size_t) {
        ++*static_cast<size_t *>(user);
        return false;
    };
    // Each ampersand is asked about once and refused. Searching anew for the ";" would read about
    // 200000 * 200000 / 2 = 20 billion units.
    EXPECT_EQ(s.decodeEntities(countCalls, &calls, 2), 200000);
    EXPECT_EQ(calls, 200000u);
}

TEST(StrStoreWEscapes, EscapesHtmlSpecialCharacters)
{
    int count = -1;
    StrStoreW s;
    // Mode 0 escapes angle brackets, double quotes and ampersands; count is the number of
    // characters replaced, 4 brackets, 2 quotes and 1 ampersand.
    EXPECT_EQ(std::u16string(s.assignEscapedHtml(StrStoreW(u"<a href=\"x\">&</a>"), &count, 0)),
              u"&lt;a href=&quot;x&quot;&gt;&amp;&lt;/a&gt;");
    EXPECT_EQ(count, 7);
    // Mode 2 leaves angle brackets alone. An ampersand that already begins a reference is escaped
    // again.
    s.assignEscapedHtml(StrStoreW(u"<b>\"Tom's\" &amp;</b>"), &count, 2);
    EXPECT_EQ(str(s), u"<b>&quot;Tom's&quot; &amp;amp;</b>");
    EXPECT_EQ(count, 3);
    // Mode 4 leaves double quotes alone.
    s.assignEscapedHtml(StrStoreW(u"<\"&\">"), &count, 4);
    EXPECT_EQ(str(s), u"&lt;\"&amp;\"&gt;");
    EXPECT_EQ(count, 3);
    s.assignEscapedHtml(StrStoreW(u"plain"), &count, 0);
    EXPECT_EQ(str(s), u"plain");
    EXPECT_EQ(count, 0);

    StrStoreW self(u"a<b");
    // Source and target are one object, so the source must be read before it is replaced. The
    // count pointer may be null.
    self.assignEscapedHtml(self, nullptr, 0);
    EXPECT_EQ(str(self), u"a&lt;b");
}

TEST(StrStoreWEscapes, EscapesJsonStrings)
{
    struct Case {
        std::u16string text;
        std::u16string escaped;
    };
    const Case cases[] = {
        {u"a\\b\"c\nd", u"a\\\\b\\\"c\\nd"},
        {u"\\n", u"\\\\n"},
        {u"</x>\b\f\r\t", u"<\\/x>\\b\\f\\r\\t"},
        {std::u16string(u"\x01\u00E9\0z", 4), std::u16string(u"\x01\u00E9\0z", 4)},
        {u"", u""},
    };
    for (const Case &c : cases) {
        StrStoreW s(0, 1);
        // Set by length, because one case has a 0 in the middle that would end a zero-terminated
        // text.
        s.setStringAndStringLength(c.text.data(), int(c.text.size()));
        s.escapeJsonString();
        EXPECT_EQ(str(s), c.escaped) << narrow(c.text);
    }
}

TEST(StrStoreWEscapes, DecodesUrlEscapes)
{
    struct Case {
        const char16_t *text;
        unsigned flags;
        int result;
        const char16_t *decoded;
    };
    // Flag 2 returns the number of units decoded, "+" included; without it 0 means changed and 1
    // unchanged. Flag 1 keeps "+". Each escape becomes one unit of that value, so %C3%a9 gives two
    // characters and is not joined as UTF-8. %00 stays written.
    const Case cases[] = {
        {u"a%20b+c", 0, 0, u"a b c"},
        {u"a%20b+c", 2, 2, u"a b c"},
        {u"a%20b+c", 1 | 2, 1, u"a b+c"},
        {u"%e9%C3%a9", 2, 3, u"\u00E9\u00C3\u00A9"},
        {u"%zz%00%4%", 2, 0, u"%zz%00%4%"},
        {u"%zz", 0, 1, u"%zz"},
        {u"a+b", 1, 1, u"a+b"},
        {u"plain", 0, 1, u"plain"},
        {u"plain", 2, 0, u"plain"},
        {u"%41%", 2, 1, u"A%"},
    };
    for (const Case &c : cases) {
        StrStoreW s(c.text);
        EXPECT_EQ(s.decodeUrlEscapes(c.flags), c.result) << narrow(c.text) << " " << c.flags;
        EXPECT_EQ(str(s), c.decoded);
    }
}

TEST(StrStoreWEscapes, CountsBadPercentEscapes)
{
    struct Case {
        const char16_t *text;
        int bad;
    };
    // %00 is well formed and does not count here, though decoding leaves it alone. In "%%41" only
    // the first "%" is bad, since the second begins a good escape.
    const Case cases[] = {
        {u"%20%00%Ff", 0}, {u"%2", 1}, {u"%", 1}, {u"%g0 %0g %%41", 3}, {u"none", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StrStoreW(c.text).countBadPercentEscapes(), c.bad) << narrow(c.text);
    EXPECT_EQ(StrStoreW_NoPreAlloc().countBadPercentEscapes(), 0);
}

TEST(StrStoreWEscapes, DecodesBackslashEscapes)
{
    struct Case {
        const char16_t *text;
        int result;
        const char16_t *decoded;
    };
    // Only n is special: "\t" becomes the letter t. A pair of backslashes is used up together, so
    // an n after it stays a letter. A backslash at the very end gives -1 and leaves the whole text
    // as it was, including good pairs before it.
    const Case cases[] = {
        {u"\\t\\n", 2, u"t\n"},
        {u"say \\\"hi\\\"", 2, u"say \"hi\""},
        {u"c:\\\\", 1, u"c:\\"},
        {u"\\\\n", 1, u"\\n"},
        {u"plain", 0, u"plain"},
        {u"ab\\", -1, u"ab\\"},
        {u"\\\\\\", -1, u"\\\\\\"},
    };
    for (const Case &c : cases) {
        StrStoreW s(c.text);
        EXPECT_EQ(s.decodeBackslashEscapes(), c.result) << narrow(c.text);
        EXPECT_EQ(str(s), c.decoded);
    }
}

TEST(StrStoreWEscapes, ReplacesNonOverlappingOccurrences)
{
    struct Case {
        const char16_t *text;
        const char16_t *find;
        const char16_t *replacement;
        bool caseSensitive;
        bool firstOnly;
        int result;
        const char16_t *replaced;
    };
    // The search moves on behind each match and does not look at what it has written. Three line
    // breaks therefore become two, not one, and replacing "." by ".." ends. A null replacement
    // deletes the match.
    const Case cases[] = {
        {u"aaa", u"aa", u"b", true, false, 1, u"ba"},
        {u"bAa", u"A", u"x", false, true, 1, u"bxa"},
        {u"bAa", u"a", u"x", true, false, 1, u"bAx"},
        {u"bAa", u"a", u"x", false, false, 2, u"bxx"},
        {u"a.b.c", u".", u"..", true, false, 2, u"a..b..c"},
        {u"\r\n\r\n\r\n", u"\r\n\r\n", u"\r\n", true, false, 1, u"\r\n\r\n"},
        {u"abc", u"abcd", u"x", true, false, 0, u"abc"},
        {u"abc", u"", u"x", true, false, 0, u"abc"},
        {u"abc", u"b", nullptr, true, false, 1, u"ac"},
        {u"", u"a", u"b", true, false, 0, u""},
    };
    for (const Case &c : cases) {
        StrStoreW s(c.text);
        EXPECT_EQ(s.replaceString(c.find, c.replacement, c.caseSensitive, c.firstOnly), c.result) << narrow(c.text);
        EXPECT_EQ(str(s), c.replaced);
    }
    StrStoreW s(u"keep");
    EXPECT_EQ(s.replaceString(nullptr, u"x", true, false), 0);

    // The result is assigned: a big buffer is kept for a short result.
    StrStoreW big(std::u16string(3000, u'z').c_str());
    // 10 units remain, too few for a second match. The capacity is still the first text's 3000
    // units plus its terminator.
    EXPECT_EQ(big.replaceString(std::u16string(2990, u'z').c_str(), u"", true, false), 1);
    EXPECT_EQ(str(big), u"zzzzzzzzzz");
    EXPECT_EQ(big.getCapacity(), 3001u);
}
