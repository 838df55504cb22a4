/*
 * Exercises the edits StrStoreW makes to its own text and the questions it answers about it, from
 * trimming and inserting to path cutting and searching. Nearly all modes are plain bit numbers, so
 * the tables pair a text and a flag value with the expected text, and with the return value where
 * there is one. Some tests pass an object to its own method or call edits on a
 * StrStoreW_NoPreAlloc without a buffer, which is where overlapping memory and null pointers come
 * in.
 */
#include "util/StrStoreW.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Gives an object without a buffer the same value as an empty one, so the comparisons need no null
// check.
std::u16string str(const StrStoreW &s)
{
    return s.getString() ? std::u16string(s.getString(), s.getStringLength()) : std::u16string();
}

}

TEST(StrStoreWEdit, TrimsTheChosenEnds)
{
    // Mode 1 trims the start, 2 the end and 0 both. The ideographic space U+3000 counts as white
    // space at the end.
    struct Case {
        const char16_t *text;
        int mode;
        const char16_t *expected;
    } cases[] = {
        {u"  a ", 1, u"a "},
        {u"  a ", 2, u"  a"},
        {u"\t\r\n a\u00A0b \u3000", 0, u"a\u00A0b"},
        {u" \t \n", 0, u""},
        {u"", 0, u""},
    };
    for (const Case &c : cases) {
        StrStoreW s(c.text);
        s.trim(c.mode);
        EXPECT_EQ(str(s), c.expected) << int(c.mode);
    }
}

TEST(StrStoreWEdit, EditsNeverShrinkTheBuffer)
{
    StrStoreW s(0, 5000);
    s = StrStoreW(u"  short  ");
    s.trim(0);
    s.collapseSpaces(0);
    s.toUpper();
    EXPECT_EQ(str(s), u"SHORT");
    // One check at the end covers the assignment and all three edits: any of them reallocating to
    // fit would have lost the 5000.
    EXPECT_EQ(s.getCapacity(), 5000u);
}

TEST(StrStoreWEdit, CollapsesWhiteSpaceRunsOutsideQuotes)
{
    // Each run becomes one space, at the ends too. Flag 1 leaves quoted parts alone, and a quote
    // that is not closed protects the rest of the text. Flag 2 drops the spaces altogether, and 3
    // combines both.
    struct Case {
        const char16_t *text;
        unsigned flags;
        const char16_t *expected;
    } cases[] = {
        {u"a  \t b\n\nc ", 0, u"a b c "},
        {u"a  \"x  y\"  'p  q'", 1, u"a \"x  y\" 'p  q'"},
        {u"a  \"x  y\"", 0, u"a \"x y\""},
        {u"a \"open  end", 1, u"a \"open  end"},
        {u" a  b ", 2, u"ab"},
        {u"k=\"1  2\"  z", 3, u"k=\"1  2\"z"},
    };
    for (const Case &c : cases) {
        StrStoreW s(c.text);
        s.collapseSpaces(c.flags);
        EXPECT_EQ(str(s), c.expected) << c.flags;
    }
}

TEST(StrStoreWEdit, AbbreviatesFromEitherEnd)
{
    const char16_t *word = u"abcdefghijklmnopqrst";
    // The size includes the dots: 10 keeps 7 units from the start, and -10 keeps 7 from the end.
    // Sizes too small for dots cut from the start whatever the sign. The last row is the lowest
    // int, whose magnitude does not fit an int, so plain negation would overflow.
    struct Case {
        int n;
        const char16_t *expected;
    } cases[] = {
        {10, u"abcdefg..."},
        {-10, u"...nopqrst"},
        {2, u"ab"},
        {-2, u"ab"},
        {0, u""},
        {20, u"abcdefghijklmnopqrst"},
        {-2147483647 - 1, u"abcdefghijklmnopqrst"},
    };
    for (const Case &c : cases) {
        StrStoreW s(word);
        s.abbreviate(c.n);
        EXPECT_EQ(str(s), c.expected) << c.n;
    }
    StrStoreW spaced(u"  a   long    text  here ");
    // White space is trimmed and collapsed before measuring: "a long text here" is still over 9,
    // so 6 units and 3 dots remain.
    spaced.abbreviate(9);
    EXPECT_EQ(str(spaced), u"a long...");
}

TEST(StrStoreWEdit, InsertsAtAnIndexOrAfterAMarker)
{
    StrStoreW s(u"ac");
    s.insertAt(u"b", 1);
    // By now the length is 3, and an index equal to the length appends. Indexes beyond it or below
    // 0 change nothing.
    s.insertAt(u"d", 3);
    s.insertAt(u"z", 9);
    s.insertAt(u"z", -1);
    EXPECT_EQ(str(s), u"abcd");

    StrStoreW head(u"<HEAD><title>");
    // The marker is found whatever its case, and its own spelling in the text is kept.
    head.insertAfterText(u"<meta>", u"<head>");
    EXPECT_EQ(str(head), u"<HEAD><meta><title>");
    head.insertAfterText(u"x", u"<body>");
    EXPECT_EQ(str(head), u"<HEAD><meta><title>");
}

TEST(StrStoreWEdit, RemovesCharactersByMode)
{
    // Flag 1 cuts n units from the end but refuses when n exceeds the length; flag 4 cuts from the
    // start and takes what there is, 5 of the 9 asked for. Flag 2 ignores n and strips a leading
    // run of bars and spaces, provided the text starts with a bar.
    struct Case {
        const char16_t *text;
        int n;
        unsigned flags;
        int result;
        const char16_t *expected;
    } cases[] = {
        {u"abcde", 2, 1, 2, u"abc"},
        {u"abcde", 6, 1, 0, u"abcde"},
        {u"abcde", 0, 1, 0, u"abcde"},
        {u"| | x", 0, 2, 4, u"x"},
        {u" | ", 0, 2, 0, u" | "},
        {u"x |", 0, 2, 0, u"x |"},
        {u"abcde", 2, 4, 2, u"cde"},
        {u"abcde", 9, 4, 5, u""},
        {u"abcde", 2, 0, 0, u"abcde"},
    };
    for (const Case &c : cases) {
        StrStoreW s(c.text);
        EXPECT_EQ(s.removeChars(c.n, c.flags), c.result) << str(StrStoreW(c.text)).size() << " flags " << c.flags;
        EXPECT_EQ(str(s), c.expected);
    }
}

TEST(StrStoreWEdit, RemovesSuffixesFragmentsAndQuotes)
{
    StrStoreW name(u"index.HTML");
    EXPECT_EQ(name.removeSuffixNoCase(u".html"), 5);
    EXPECT_EQ(str(name), u"index");
    // A suffix longer than the text must be refused before any comparison from the end.
    EXPECT_EQ(name.removeSuffixNoCase(u"xindex"), 0);

    StrStoreW link(u"page.html#top");
    StrStoreW fragment(u"old");
    // The fragment is handed over with its "#", so 4 units are removed. When there is none, the
    // target is cleared rather than left with the previous fragment.
    EXPECT_EQ(link.removeFragment(&fragment), 4);
    EXPECT_EQ(str(link), u"page.html");
    EXPECT_EQ(str(fragment), u"#top");
    EXPECT_EQ(link.removeFragment(&fragment), 0);
    EXPECT_EQ(str(fragment), u"");

    // Each end loses at most one quote, and the two need not match. The result says whether
    // anything was removed, so it is 1 even when both ends lose one.
    struct Case {
        const char16_t *text;
        int result;
        const char16_t *expected;
    } quotes[] = {
        {u"\"a\"", 1, u"a"},
        {u"'a", 1, u"a"},
        {u"a\"", 1, u"a"},
        {u"'a\"", 1, u"a"},
        {u"\"", 1, u""},
        {u"a", 0, u"a"},
    };
    for (const Case &c : quotes) {
        StrStoreW s(c.text);
        EXPECT_EQ(s.removeQuotes(), c.result) << str(StrStoreW(c.text)).size();
        EXPECT_EQ(str(s), c.expected);
    }

    StrStoreW q(u"\"a b\" rest\"");
    // The text ends at the first closing quote and the rest is dropped. Without a closing quote
    // nothing changes, not even the opening one.
    EXPECT_TRUE(q.unquote());
    EXPECT_EQ(str(q), u"a b");
    StrStoreW open(u"\"a b");
    EXPECT_FALSE(open.unquote());
    EXPECT_EQ(str(open), u"\"a b");
}

TEST(StrStoreWEdit, CutsTheLastPathSegmentButNeverTheSchemeSlashes)
{
    struct Case {
        const char16_t *text;
        unsigned flags;
        int result;
        const char16_t *expected;
    } cases[] = {
        {u"http://host/", 2, 0, u"http://host"},
        {u"http://host/a/", 2, 1, u"http://host"},
        {u"http://host/a/b.html", 2, 1, u"http://host/a"},
        {u"file:///home", 2, 1, u"file://"},
        {u"file://", 2, 0, u"file://"},
        {u" /home/u/site/ ", 1, 1, u"/home/u"},
        {u"/home", 1, 1, u""},
        {u"page.html", 3, 0, u"page.html"},
        {u"/a/b", 0, -1, u"/a/b"},
    };
    for (const Case &c : cases) {
        StrStoreW s(c.text);
        EXPECT_EQ(s.removeLastPathSegment(c.flags), c.result) << str(StrStoreW(c.text)).size();
        EXPECT_EQ(str(s), c.expected);
    }
}

TEST(StrStoreWEdit, KeepsOnlyTheChosenCharacterClasses)
{
    // The tab, the zero width space and the delete character all go, while the ordinary space
    // stays.
    StrStoreW s(u"a\x01\tb\u200Bc d\x7F");
    s.removeNonPrintable();
    EXPECT_EQ(str(s), u"abc d");

    StrStoreW letters(u"Zoë 42-Ÿ_ſ\u0180");
    letters.keepLettersOnly();
    EXPECT_EQ(str(letters), u"ZoëŸſ\u0180");
    StrStoreW mixed(u"Zoë 42-x");
    mixed.keepLettersAndDigits();
    EXPECT_EQ(str(mixed), u"Zoë42x");
}

TEST(StrStoreWEdit, MapsCaseWithoutTheLocale)
{
    StrStoreW s(u"Iİıi ÄSSß");
    s.toLower();
    EXPECT_EQ(s.getString()[0], u'i');
    EXPECT_EQ(s.getString()[7], u's');
    s.setString(u"title Ωé");
    s.toUpper();
    EXPECT_EQ(str(s), u"TITLE ΩÉ");
    // There is no buffer at all here, so the edits have to cope with a null text.
    StrStoreW_NoPreAlloc never;
    never.toUpper();
    never.trim(0);
    never.collapseSpaces(0);
    EXPECT_EQ(never.getStringLength(), 0u);
}

TEST(StrStoreWEdit, TakesSubstringsEvenFromItself)
{
    StrStoreW s(u"0123456789");
    StrStoreW t;
    s.getSubString(t, 2, 3);
    EXPECT_EQ(str(t), u"234");
    // A start below 0 is moved to 0 without shortening the count, so 2 units still come back. A
    // count past the end is cut.
    s.getSubString(t, -5, 2);
    EXPECT_EQ(str(t), u"01");
    s.getSubString(t, 8);
    EXPECT_EQ(str(t), u"89");
    s.getSubString(t, 8, 50);
    EXPECT_EQ(str(t), u"89");
    // Target and source are the same object, so the copied range overlaps the text it replaces.
    s.getSubString(s, 1, 4);
    EXPECT_EQ(str(s), u"1234");

    StrStoreW u(u"abcdef");
    // The reverse direction: the object takes its text from the argument, here itself.
    u.setSubString(u, 1, 3);
    EXPECT_EQ(str(u), u"bcd");
    StrStoreW v;
    v.setSubString(StrStoreW(u"abcdef"), 2);
    EXPECT_EQ(str(v), u"cdef");
    v.setSubString(StrStoreW(u"abc"), 1, 99);
    EXPECT_EQ(str(v), u"bc");
}

TEST(StrStoreWEdit, TakesTheExtensionOfPathsAndUrls)
{
    // Flag 1 stops the search for a dot at a slash, and flag 2 at a backslash. Flag 4 ignores the
    // query. Flag 8 skips a language ending such as "en" or "PT-BR", but only if another extension
    // stands before it, so "readme.en" still gives "en".
    struct Case {
        const char16_t *path;
        unsigned flags;
        const char16_t *expected;
    } cases[] = {
        {u"/home/u/index.html", 0, u"html"},
        {u"/home/u.v/readme", 1, u""},
        {u"/home/u.v/readme", 0, u"v/readme"},
        {u"dir.d\\file", 2, u""},
        {u"dir.d\\file", 1, u"d\\file"},
        {u"noextension", 0, u""},
        {u"http://h/a/page.php?x=a.b", 6, u"php"},
        {u"http://h/a/page.php?x=a.b", 2, u"b"},
        {u"/site/index.html.en", 8, u"html"},
        {u"/site/index.html.PT-BR", 8, u"html"},
        {u"/site/readme.en", 8, u"en"},
        {u"/site/index.html.en", 0, u"en"},
        {u"/site/data.json", 8, u"json"},
    };
    for (const Case &c : cases) {
        StrStoreW ext(u"stale");
        ext.getFileExtension(StrStoreW(c.path), c.flags);
        EXPECT_EQ(str(ext), c.expected) << str(StrStoreW(c.path)).size() << " flags " << c.flags;
    }
    StrStoreW self(u"/a/b.txt");
    EXPECT_EQ(str(self.getFileExtension(self)), u"txt");
}

TEST(StrStoreWEdit, FormatsHexColours)
{
    StrStoreW s;
    s.setHexColor(0xFF00AB);
    EXPECT_EQ(str(s), u"#FF00AB");
    // Only the low 24 bits are used, padded to six digits; the 0x12 on top is dropped.
    s.setHexColor(0x12000005);
    EXPECT_EQ(str(s), u"#000005");
}

TEST(StrStoreWEdit, FindsTextAnywhereOrAtTheEnd)
{
    StrStoreW s(u"Hello World");
    EXPECT_EQ(s.findText(u"World"), 6);
    EXPECT_EQ(s.findText(u"world"), -1);
    // Flag 4 ignores case and flag 2 accepts a match only at the end. With both, "LD" is found at
    // 11 - 2 = 9, while "o" with 2 fails because the text ends in "d".
    EXPECT_EQ(s.findText(u"world", 4), 6);
    EXPECT_EQ(s.findText(u"o"), 4);
    EXPECT_EQ(s.findText(u"o", 2), -1);
    EXPECT_EQ(s.findText(u"LD", 6), 9);
    EXPECT_EQ(s.findText(u""), -1);
    EXPECT_EQ(s.findText(u"", 2), 11);
    EXPECT_EQ(s.findText(nullptr), -1);
    EXPECT_EQ(s.findText(u"Hello World!"), -1);
    EXPECT_EQ(StrStoreW_NoPreAlloc().findText(u"x"), -1);
}

TEST(StrStoreWEdit, TestsForCharactersAndSpaces)
{
    StrStoreW s(u" a\u00A0b");
    EXPECT_TRUE(s.containsChar(u'b'));
    EXPECT_FALSE(s.containsChar(u'c'));
    EXPECT_TRUE(s.containsWhiteSpace());
    // Neither the no-break space nor the vertical tab counts as white space for this test.
    EXPECT_FALSE(StrStoreW(u"a\u00A0b\vc").containsWhiteSpace());

    EXPECT_TRUE(s.hasSpace(1));
    EXPECT_FALSE(s.hasSpace(2));
    EXPECT_TRUE(s.hasSpace(4));
    StrStoreW nbsp(u"a\u00A0b");
    // A no-break space is seen by bit 8 alone; the three other bits together miss it.
    EXPECT_FALSE(nbsp.hasSpace(1 | 2 | 4));
    EXPECT_TRUE(nbsp.hasSpace(8));
    EXPECT_FALSE(StrStoreW(u"").hasSpace(15));

    const char16_t *list[] = {u"SCRIPT", u"style", u""};
    // An entry may match anywhere in the text and in any case. A null list matches nothing.
    EXPECT_TRUE(StrStoreW(u"<Script>").containsOneOf(list));
    EXPECT_FALSE(StrStoreW(u"<div>").containsOneOf(list));
    EXPECT_FALSE(StrStoreW(u"<div>").containsOneOf(nullptr));

    StrStoreW name(u"Index.HTML");
    EXPECT_TRUE(name.endsWith(u".HTML"));
    EXPECT_FALSE(name.endsWith(u".html"));
    EXPECT_TRUE(name.endsWithNoCase(u".html"));
    EXPECT_FALSE(name.endsWithNoCase(u"xIndex.HTML"));
    EXPECT_FALSE(name.endsWithSpace());
    EXPECT_TRUE(StrStoreW(u"a\t").endsWithSpace());
    EXPECT_FALSE(StrStoreW(u"").endsWithSpace());
}
