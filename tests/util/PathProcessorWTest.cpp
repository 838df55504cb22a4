/*
 * Exercises the static path and URL helpers through tables of inputs with the expected code and
 * text. References are resolved against a web page, a file URL and a POSIX path in turn, then the
 * smaller steps are tested alone: collapsing dot segments, taking names, cutting fragments and
 * queries, and classifying paths. Output strings often start with old text or are the input
 * itself, so the tests also cover clearing on failure and working in place.
 */
#include "util/PathProcessorW.h"

#include "util/StrStoreW.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A string without a buffer reads as empty, because std::u16string must not be built from a null
// pointer.
std::u16string str(const StrStoreW &s)
{
    return s.getString() ? std::u16string(s.getString(), s.getStringLength()) : std::u16string();
}

// One call of resolvePath: its inputs, the code it must return and the text it must leave. Failing
// cases expect an empty text.
struct ResolveCase {
    const char16_t *base;
    const char16_t *reference;
    unsigned options;
    int code;
    const char16_t *expected;
};

void expectResolved(const ResolveCase &c)
{
    // The old text shows whether a failing call really empties its output: a case with code -1 or
    // -2 would otherwise pass with nothing written.
    StrStoreW out(u"stale");
    EXPECT_EQ(PathProcessorW::resolvePath(out, c.base, c.reference, c.options), c.code)
        << "reference " << str(StrStoreW(c.reference)).size() << " options " << c.options;
    EXPECT_EQ(str(out), c.expected);
}

}

TEST(PathProcessorW, ResolvesReferencesAgainstAWebPage)
{
    // The last segment of the base is dropped before the reference is joined, so b.html gives way
    // to c.html. One ".." then removes a/, and a second finds nothing left below the host and
    // fails with -1. For a lone fragment, 0x26 keeps the whole base with its query, while 6 drops
    // the file name first.
    const char16_t *page = u"http://host/a/b.html";
    const ResolveCase cases[] = {
        {page, u"c.html", 6, 0, u"http://host/a/c.html"},
        {page, u"  ./c.html ", 6, 0, u"http://host/a/c.html"},
        {page, u"/x.html", 6, 0, u"http://host/x.html"},
        {page, u"../x.html", 6, 0, u"http://host/x.html"},
        {page, u"../../x.html", 6, -1, u""},
        {page, u"//other/y", 6, 0, u"http://other/y"},
        {page, u"//other", 6, 0, u"http://other/"},
        {page, u"http://elsewhere/z", 6, 0, u"http://elsewhere/z"},
        {page, u"mailto:me@x.org", 6, 0, u"mailto:me@x.org"},
        {page, u"#top", 0x26, 0, u"http://host/a/b.html#top"},
        {page, u"#top", 6, 0, u"http://host/a/#top"},
        {u"http://host/a/b.html?x=1", u"c.html", 6, 0, u"http://host/a/c.html"},
        {u"http://host/a/b.html?x=1", u"#f", 0x26, 0, u"http://host/a/b.html?x=1#f"},
        {u"http://host/a/", u"c/../d.html", 6, 0, u"http://host/a/d.html"},
        {u"http://host", u"c.html", 6, 0, u"http://host/c.html"},
        {u"http://host/a/", u"c.html", 0x24, -2, u""},
    };
    for (const ResolveCase &c : cases)
        expectResolved(c);
}

TEST(PathProcessorW, ResolvesFileUrlsKeepingTheirThreeSlashes)
{
    const char16_t *page = u"file:///home/u/site/page.html";
    const ResolveCase cases[] = {
        {page, u"../img/a.png", 6, 0, u"file:///home/u/img/a.png"},
        {page, u"./b.html", 6, 0, u"file:///home/u/site/b.html"},
        {page, u"/etc/x.css", 6, 0, u"file:///etc/x.css"},
        {page, u"../../../x", 6, 0, u"file:///x"},
        {page, u"../../../../x", 6, -1, u""},
        {page, u"//server/y", 6, 0, u"file://server/y"},
    };
    for (const ResolveCase &c : cases)
        expectResolved(c);
}

TEST(PathProcessorW, ResolvesPosixFilePathsToCleanPaths)
{
    // Plain paths come out with doubled slashes and dot segments removed, also those in the base,
    // as /home//u/site/ shows. A reference that has its own scheme passes unchanged, even with a
    // doubled slash. A closing ".." or "." leaves no slash at the end: ".." gives /home/u.
    const char16_t *page = u"/home/u/site/page.html";
    const ResolveCase cases[] = {
        {page, u"../img/a.png", 5, 0, u"/home/u/img/a.png"},
        {page, u"../img/a.png", 0x0E, 0, u"/home/u/img/a.png"},
        {page, u"./b.html", 5, 0, u"/home/u/site/b.html"},
        {page, u"b.html", 0x6E, 0, u"/home/u/site/b.html"},
        {page, u"sub/./c/../d.html", 5, 0, u"/home/u/site/sub/d.html"},
        {page, u".//b.html", 5, 0, u"/home/u/site/b.html"},
        {page, u"a//b.html", 5, 0, u"/home/u/site/a/b.html"},
        {page, u"..", 5, 0, u"/home/u"},
        {page, u"sub/.", 5, 0, u"/home/u/site/sub"},
        {page, u"/etc/x.conf", 5, 0, u"/etc/x.conf"},
        {page, u"../../../x", 5, 0, u"/x"},
        {page, u"../../../../x", 5, -1, u""},
        {page, u"http://h/x", 5, 0, u"http://h/x"},
        {page, u"file:///tmp//x", 5, 0, u"file:///tmp//x"},
        {page, u"//server/y", 5, 0, u"file://server/y"},
        {u"/home//u/site/", u"t.html", 5, 0, u"/home/u/site/t.html"},
        {u"/page.html", u"x.html", 5, 0, u"/x.html"},
        {u"/", u"x.html", 5, 0, u"/x.html"},
        {u"/home/u/", u"#top", 0x25, 0, u"/home/u/#top"},
    };
    for (const ResolveCase &c : cases)
        expectResolved(c);
}

TEST(PathProcessorW, CollapsesDotSegments)
{
    // A ".." removes the segment before it, but the result depends on what is there. In x/a/../b
    // it takes a/ and leaves x/b, while a/../b has nothing before a and fails with -2. A leading
    // "../" or "./" stays as it is. With separator 2 a closing ".." and a doubled slash are kept;
    // with 1 both are collapsed. Separator 0 is refused with -1.
    struct Case {
        const char16_t *text;
        unsigned separator;
        int code;
        const char16_t *expected;
    } cases[] = {
        {u"a/./b/../c", 2, 0, u"a/c"},
        {u"x/a/../b", 2, 0, u"x/b"},
        {u"../a", 2, 0, u"../a"},
        {u"./a", 2, 0, u"./a"},
        {u"a/../b", 2, -2, u""},
        {u"http://h/a/..", 2, 0, u"http://h/a/.."},
        {u"http://h/a//b", 2, 0, u"http://h/a//b"},
        {u"http://h/../b", 2, -2, u""},
        {u"/a/b/..", 1, 0, u"/a"},
        {u"/a//b/./", 1, 0, u"/a/b/"},
        {u"/a/b", 0, -1, u""},
    };
    for (const Case &c : cases) {
        StrStoreW out(u"stale");
        // No case expects 99, so a call that forgets to store its code fails the check.
        int code = 99;
        PathProcessorW::collapseDotSegments(out, c.text, c.separator, &code);
        EXPECT_EQ(code, c.code) << str(StrStoreW(c.text)).size();
        EXPECT_EQ(str(out), c.expected);
    }
    // The source points into the output's own buffer, so the result must not overwrite text that
    // is still to be read. The code pointer is left out here, as it is optional.
    StrStoreW same(u"/a/./b");
    PathProcessorW::collapseDotSegments(same, same.getString(), 1);
    EXPECT_EQ(str(same), u"/a/b");

    // A link from a document may climb a long way: each ".." costs the
    // segment it removes, not the whole path again.
    std::u16string deep = u"/";
    for (int i = 0; i < 200000; ++i)
        deep += u"a/";
    // As many climbs as there are segments: 200000 times "../" cancels 200000 times "a/", which
    // leaves the root slash for the final x.
    for (int i = 0; i < 200000; ++i)
        deep += u"../";
    deep += u"x";
    int code = 99;
    StrStoreW out;
    PathProcessorW::collapseDotSegments(out, deep.c_str(), 2, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(str(out), u"/x");
}

TEST(PathProcessorW, TakesFileNamesAndUrlSegments)
{
    StrStoreW out;
    // The answer tells whether something in front of the name was cut off; the output is filled
    // either way. A colon ends the leading part only when the last argument is true, so a:b.txt
    // stays whole with false, while mailto: is removed with true.
    EXPECT_TRUE(PathProcessorW::getFileName(out, u"/home/u/b.txt", false));
    EXPECT_EQ(str(out), u"b.txt");
    EXPECT_FALSE(PathProcessorW::getFileName(out, u"b.txt", false));
    EXPECT_EQ(str(out), u"b.txt");
    EXPECT_FALSE(PathProcessorW::getFileName(out, u"a:b.txt", false));
    EXPECT_EQ(str(out), u"a:b.txt");
    EXPECT_TRUE(PathProcessorW::getFileName(out, u"http://h/x/y.html", true));
    EXPECT_EQ(str(out), u"y.html");
    EXPECT_TRUE(PathProcessorW::getFileName(out, u"mailto:me@x.org", true));
    EXPECT_EQ(str(out), u"me@x.org");
    // The output still holds the previous name here, so this also shows that a null path clears
    // it.
    EXPECT_FALSE(PathProcessorW::getFileName(out, nullptr, true));
    EXPECT_EQ(str(out), u"");

    // The last slash counts even inside a query: b?x=1/2 gives 2, while b?x=1 gives b. A closing
    // slash stays with its segment, as in b/. The fragment is dropped with option 2 and kept with
    // 0.
    struct Case {
        const char16_t *url;
        unsigned options;
        const char16_t *expected;
    } segments[] = {
        {u"http://h/a/b?x=1", 0, u"b"},
        {u"http://h/a/b?x=1/2", 0, u"2"},
        {u"http://h/a/b/", 0, u"b/"},
        {u"http://h/a/b#f", 2, u"b"},
        {u"http://h/a/b#f", 0, u"b#f"},
        {u"page.html", 0, u"page.html"},
        {u"", 0, u""},
    };
    for (const Case &c : segments) {
        PathProcessorW::getLastUrlSegment(out, c.url, c.options);
        EXPECT_EQ(str(out), c.expected);
    }
}

TEST(PathProcessorW, DropsFragmentsAndQueriesInPlace)
{
    StrStoreW s(u"a.html?x=1#top");
    StrStoreW out;
    PathProcessorW::copyWithoutFragment(out, s);
    EXPECT_EQ(str(out), u"a.html?x=1");
    // The query is removed together with the fragment behind it, since s still holds the full text
    // at this point.
    PathProcessorW::removeQuery(out, s);
    EXPECT_EQ(str(out), u"a.html");
    // From here on source and target are the same string, so the order matters: the fragment goes
    // first and leaves a query for the next call to remove.
    PathProcessorW::copyWithoutFragment(s, s);
    EXPECT_EQ(str(s), u"a.html?x=1");
    PathProcessorW::removeQuery(s, s);
    EXPECT_EQ(str(s), u"a.html");
}

TEST(PathProcessorW, RecognisesSchemesAndLocalPaths)
{
    // Leading blanks are skipped, and a colon counts only if no slash or backslash comes before
    // it. A drive such as c: therefore passes as a scheme.
    EXPECT_TRUE(PathProcessorW::hasScheme(u"mailto:x"));
    EXPECT_TRUE(PathProcessorW::hasScheme(u"  http://h"));
    EXPECT_FALSE(PathProcessorW::hasScheme(u"dir/file:x"));
    EXPECT_TRUE(PathProcessorW::hasScheme(u"c:\\x"));
    EXPECT_FALSE(PathProcessorW::hasScheme(u"dir\\file:x"));
    EXPECT_FALSE(PathProcessorW::hasScheme(u"/home/u/a:b"));
    EXPECT_FALSE(PathProcessorW::hasScheme(nullptr));

    // The path must start with a slash and end in a file name; a closing slash makes it a
    // directory and the answer false.
    EXPECT_TRUE(PathProcessorW::isAbsoluteLocalPath(u"/home/u/x.html"));
    EXPECT_FALSE(PathProcessorW::isAbsoluteLocalPath(u"/home/u/"));
    EXPECT_FALSE(PathProcessorW::isAbsoluteLocalPath(u"x.html"));
    EXPECT_FALSE(PathProcessorW::isAbsoluteLocalPath(u"http://h/x.html"));
    EXPECT_FALSE(PathProcessorW::isAbsoluteLocalPath(u""));

    // The query is left out of the decision: the slash before "?" counts, the one inside x=/ does
    // not.
    EXPECT_TRUE(PathProcessorW::isDirectoryPath(u"/home/u/?x=1"));
    EXPECT_FALSE(PathProcessorW::isDirectoryPath(u"/home/u?x=/"));
    EXPECT_FALSE(PathProcessorW::isDirectoryPath(nullptr));

    // The same text that passes as having a scheme has no drive letter here.
    EXPECT_FALSE(PathProcessorW::hasDriveLetter(u"c:\\x", 1));
    EXPECT_FALSE(PathProcessorW::hasDriveLetter(u"/home/x", 2));
}
