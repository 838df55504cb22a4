// The editor's text helpers for command lines, addresses and file names.
#include "util/EditorText.h"
#include "util/ErrorStoreW.h"
#include "util/IntStoreW.h"
#include "util/PathProcessorW.h"
#include "util/StrStoreExW.h"
#include "util/StrStoreW.h"

#include <gtest/gtest.h>

namespace {

// Passes the length along, so a zero character inside the text would be compared too. Null reads
// as empty.
std::u16string text(const StrStoreW &s)
{
    return s.getString() ? std::u16string(s.getString(), s.getStringLength()) : u"";
}

TEST(CommandLineWords, AWordCountsWhereverItStandsBounded)
{
    // A word counts when the ends of the line, blanks or quotes surround it, and case is ignored.
    // In "a-b/x.htm -b" the first "-b" is part of a name, so the search has to go on to the
    // second. An empty word is never found.
    struct Case {
        const char16_t *line, *word;
        bool found;
    } cases[] = {
        {u"x -b", u"-b", true},
        {u"\"-b\"", u"-b", true},
        {u"-b0", u"-b", false},
        {u"a-b/x.htm -b", u"-b", true},
        {u"-QUIETSTART page.htm", u"-quietstart", true},
        {u"x-quietstart", u"-quietstart", false},
        {u"anything", u"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(containsWord(c.line, c.word), c.found) << int(&c - cases);
    // The position is that of the word itself, one past the quote before it.
    EXPECT_EQ(findDelimitedText(u"a \"-b\" c", u"-b", u'"'), 3);
    EXPECT_EQ(findDelimitedText(u"-b", u"-b", u'"'), 0);
}

TEST(CommandLineWords, RemovingASwitchTakesTheWordAfterIt)
{
    // The result is 2 when the switch was removed and 1 when it was not there. The word after it
    // goes too, and a quoted "a b" counts as one word. One blank stays between the parts that are
    // left.
    struct Case {
        const char16_t *line, *switchText, *left;
        int result;
    } cases[] = {
        {u"prog -q \"a b\" c", u"-q", u"prog c", 2},
        {u"-q file.htm", u"-q", u"", 2},
        {u"-quietstart one.htm two.htm", u"-quietstart", u"two.htm", 2},
        {u"\"-quietstart\" one.htm", u"-quietstart", u"", 2},
        // The switch inside a name before it is no switch.
        {u"my-quietstart.htm -quietstart one.htm two.htm", u"-quietstart", u"my-quietstart.htm two.htm", 2},
        {u"nothing here", u"-q", u"nothing here", 1},
    };
    for (const Case &c : cases) {
        StrStoreW s(c.line);
        EXPECT_EQ(s.removeSwitch(c.switchText), c.result);
        EXPECT_EQ(text(s), c.left);
    }
}

TEST(CommandLineWords, TheFirstWordKeepsQuotedBlanks)
{
    StrStoreW word, rest(u" \"a b\" c");
    // With these flags the leading blank is skipped, the quotes are dropped and rest keeps what
    // follows, starting with its blank.
    StrStoreW::takeFirstWord(word, rest, 2 | 4 | 1);
    EXPECT_EQ(text(word), u"a b");
    EXPECT_EQ(text(rest), u" c");
    StrStoreW line(u"\"a b\" c");
    // With 0 quotes mean nothing, so the word ends at the first blank and the line is not
    // shortened.
    StrStoreW::takeFirstWord(word, line, 0);
    EXPECT_EQ(text(word), u"\"a");
    EXPECT_EQ(text(line), u"\"a b\" c");
}

TEST(TagTexts, TheSearchedCharacterCountsOnlyOutsideQuotes)
{
    // The state carries an open quote from one line to the next: 0 is outside, 1 inside single and
    // 2 inside double quotes. In the first case the '>' at 11 lies inside a value, so the one at
    // 14 is found. A quote of the other kind inside a value does not close it.
    struct Case {
        const char16_t *line;
        unsigned stateIn;
        int found;
        unsigned stateOut;
    } cases[] = {
        {u"<a title=\"x>y\">", 0, 14, 0},
        {u"<a title='x>y' b=\"'\">z", 0, 20, 0},
        // A line that ends inside a value leaves the quote open...
        {u"<a title=\"one", 0, -1, 2},
        // ...and the next line first skips to its end.
        {u"two>three\" >", 2, 11, 0},
        {u"it's>", 1, 4, 0},
        {u"no end", 0, -1, 0},
    };
    for (const Case &c : cases) {
        StrStoreExW line(c.line);
        unsigned state = c.stateIn;
        EXPECT_EQ(findUnquotedChar(line, u'>', state), c.found) << int(&c - cases);
        EXPECT_EQ(state, c.stateOut) << int(&c - cases);
        if (c.found >= 0) {
            // The reading position is left just behind the found character, so a further search
            // can go on from there.
            EXPECT_EQ(line.readPos, unsigned(c.found + 1)) << int(&c - cases);
        }
    }
    // A searched quote opens a quoted part instead of being found.
    StrStoreExW quoted(u"a\"b\"c");
    // The quote at 1 opens a part that the one at 3 closes, which leaves the state at 0 although
    // nothing was found.
    unsigned state = 0;
    EXPECT_EQ(findUnquotedChar(quoted, u'"', state), -1);
    EXPECT_EQ(state, 0u);
}

TEST(Addresses, QueryValuesAreEncodedAsUtf8)
{
    EXPECT_EQ(text(urlEncodeQuery(u"a b")), u"a+b");
    // The dot is encoded as well, and the hex digits are in lower case.
    EXPECT_EQ(text(urlEncodeQuery(u"10.0")), u"10%2e0");
    EXPECT_EQ(text(urlEncodeQuery(u"\u20ac")), u"%e2%82%ac");
    // The surrogate pair is joined into one character first, which gives four bytes; encoding each
    // half alone would give six.
    EXPECT_EQ(text(urlEncodeQuery(u"\U0001F600")), u"%f0%9f%98%80");
}

TEST(Addresses, FileUrlsBecomeLocalPaths)
{
    // The fragment and the query are cut off before %XX is decoded, so the %23 in "a%23b.htm#top"
    // survives as part of the name. Decoded bytes are read as UTF-8. Another host or another
    // scheme gives 0 and leaves the text as it was.
    struct Case {
        const char16_t *in, *out;
        int result;
    } cases[] = {
        {u"file:///home/u/a%20b.htm", u"/home/u/a b.htm", 1},
        {u"FILE:///x.htm", u"/x.htm", 1},
        {u"file://localhost/srv/p.html", u"/srv/p.html", 1},
        {u"file:/tmp/x", u"/tmp/x", 1},
        {u"file:///caf%C3%A9.htm", u"/caf\u00e9.htm", 1},
        {u"file:///a%23b.htm#top", u"/a#b.htm", 1},
        {u"file:///x.htm?v=1", u"/x.htm", 1},
        {u"http://example.invalid/", u"http://example.invalid/", 0},
        {u"file://otherhost/x", u"file://otherhost/x", 0},
    };
    for (const Case &c : cases) {
        StrStoreW s(c.in);
        EXPECT_EQ(PathProcessorW::fileUrlToPath(s), c.result);
        EXPECT_EQ(text(s), c.out);
    }
}

TEST(FileNames, RelativePathsBecomeFullInTheGivenFolder)
{
    // The ".." takes away the "a" of the folder and the "." simply drops out.
    StrStoreW s(u"../b/./c.htm");
    PathProcessorW::expandToFullPath(s, u"/home/u/a");
    EXPECT_EQ(text(s), u"/home/u/b/c.htm");
    StrStoreW absolute(u"/x/y");
    PathProcessorW::expandToFullPath(absolute, u"/home");
    EXPECT_EQ(text(absolute), u"/x/y");
}

TEST(FileNames, DefaultExtensionsAndLastSeparators)
{
    EXPECT_EQ(text(addDefaultExtension(u"page", u"htm", 0)), u"page.htm");
    // A dot at the end is used, not doubled.
    EXPECT_EQ(text(addDefaultExtension(u"page.", u"htm", 0)), u"page.htm");
    // A dot in a folder name is no extension, so only the part after the last separator counts.
    EXPECT_EQ(text(addDefaultExtension(u"a.b/page", u"htm", 0)), u"a.b/page.htm");
    EXPECT_EQ(text(addDefaultExtension(u"page.html", u"htm", 0)), u"page.html");
    StrStoreW path(u"/a/b/c.htm");
    // With 0 the separator stays at the end; with 1 it is cut off too. That is why the second call
    // removes only the slash the first one left. Forward slashes count as separators.
    EXPECT_TRUE(path.cutAtLastBackslash(0));
    EXPECT_EQ(text(path), u"/a/b/");
    EXPECT_TRUE(path.cutAtLastBackslash(1));
    EXPECT_EQ(text(path), u"/a/b");
    StrStoreW none(u"name");
    EXPECT_FALSE(none.cutAtLastBackslash(0));
}

TEST(EditingHelpers, CaseTagsAndReplacements)
{
    StrStoreW s(u"xax");
    // Case is ignored in the search, and only the last of the two matches is replaced.
    EXPECT_EQ(s.replaceLast(u"X", u"y"), 1);
    EXPECT_EQ(text(s), u"xay");
    StrStoreW empty;
    // A null search text gives 0 on an empty text but -1 on one with content.
    EXPECT_EQ(empty.replaceLast(nullptr, u"y"), 0);
    EXPECT_EQ(s.replaceLast(nullptr, u"y"), -1);

    StrStoreW title(u"hELLO wORLD 3rd");
    title.toTitleCase();
    EXPECT_EQ(text(title), u"Hello World 3rd");

    // The '>' inside the quoted value does not end the tag. The "<d" that is never closed is
    // removed up to the end and counts as the second tag.
    StrStoreW tags(u"a<b title=\"x>y\">c<d");
    EXPECT_EQ(tags.stripTags(), 2);
    EXPECT_EQ(text(tags), u"ac");

    StrStoreW mixed(u"aB1");
    // The count covers only characters that changed: two letters here, then just the "b" for the
    // upper case call below.
    EXPECT_EQ(mixed.swapCase(), 2);
    EXPECT_EQ(text(mixed), u"Ab1");
    EXPECT_EQ(mixed.toUpperCount(), 1);
    EXPECT_EQ(mixed.lastNonSpaceChar(), u'1');

    StrStoreW item(u"B");
    // The last argument 1 ignores case, so "B" matches "b"; with 0 it does not.
    EXPECT_EQ(item.findInCommaList(u"a,b,c", 1), 2);
    EXPECT_EQ(item.findInCommaList(u"a,b,c", 0), -1);
    int count = 0;
    // Plain letters are turned into references as well, not only those outside ASCII.
    EXPECT_EQ(text(encodeAsCharRefs(StrStoreW(u"a\u00e9"), &count)), u"&#97;&#233;");
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(textEndsWithNoCase(u"Page.HTM", u".htm"));
    EXPECT_FALSE(textEndsWith(u"Page.HTM", u".htm", 0));
}

TEST(EditingHelpers, ErrorsChainAndIntegersCompare)
{
    ErrorStoreW first, second;
    second.addError(5, u"inner");
    first.addError(7, u"outer");
    // The added error goes in front and its number becomes the current one. The former number
    // moves into the text, as "7: outer".
    first.addErrorFrom(second);
    EXPECT_EQ(first.getNumber(), 5);
    EXPECT_EQ(std::u16string(first.getMessage()), u"inner; 7: outer");
    ErrorStoreW none;
    // A store without an error changes nothing, so the number 5 is kept.
    first.addErrorFrom(none);
    EXPECT_EQ(first.getNumber(), 5);

    IntStoreW values;
    // An empty list does not count as all equal.
    EXPECT_FALSE(values.allEqual());
    values.addInt(3);
    values.addInt(3);
    EXPECT_TRUE(values.allEqual());
    values.addInt(4);
    EXPECT_FALSE(values.allEqual());
}

}
