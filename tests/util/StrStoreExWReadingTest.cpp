/*
 * Exercises reading from a located string: a cursor that takes characters, lines and CSS escapes,
 * and whole-text operations that decode entities, mask delimited blocks and handle number lists.
 * The cursor is the public readPos, which the tests set by hand to start a read at a chosen place.
 * Texts built from runs know the source line and column of their characters. Operations that
 * rewrite the text either carry those places along or drop them, and the tests pin down which.
 */
#include "util/StrStoreExW.h"

#include "tests/util/LocatedText.h"

#include <gtest/gtest.h>
#include <string>

using namespace located;

namespace {

std::u16string numbersOf(const IntStoreW &v)
{
    std::string out;
    for (unsigned i = 0; i < v.getCount(); ++i)
        out += (i ? " " : "") + std::to_string(v[i]);
    return std::u16string(out.begin(), out.end());
}

bool acceptBogus(void *, const char16_t *name, size_t length)
{
    return std::u16string(name, length) == u"bogus";
}

}

TEST(StrStoreExWReading, ExpectCharSkipsWhiteSpaceAroundIt)
{
    StrStoreExW s;
    addRange(s, u"  = x", 2, 5);
    // A failed expectChar has still passed the two spaces and stops on the = at 2, while a failed
    // expectCharLocNoSkipAfter moves nothing. On success expectChar also passes the space behind
    // the =, ending at 4 instead of 3.
    EXPECT_EQ(s.expectChar(u':'), 0);
    EXPECT_EQ(s.readPos, 2u);
    s.readPos = 0;
    SpecificLocationW l;
    EXPECT_FALSE(s.expectCharLocNoSkipAfter(u':', l));
    EXPECT_EQ(s.readPos, 0u);
    EXPECT_TRUE(s.expectCharLocNoSkipAfter(u'=', l));
    EXPECT_EQ(s.readPos, 3u);
    EXPECT_EQ(where(l), (Where{2, 7, 1}));

    s.readPos = 0;
    EXPECT_EQ(s.expectChar(u'='), 1);
    EXPECT_EQ(s.readPos, 4u);
    s.readPos = 0;
    EXPECT_EQ(s.expectCharLoc(u'=', l), 1);
    EXPECT_EQ(where(l), (Where{2, 7, 1}));
    EXPECT_EQ(s.expectChar(u'x'), 1);
    EXPECT_EQ(s.readPos, 5u);
    EXPECT_EQ(s.expectChar(u'x'), 0);
}

TEST(StrStoreExWReading, CursorTestsUseTheirOwnWhiteSpaceSets)
{
    StrStoreExW s(u"\f a");
    // nextNonSpaceChar does not count form feed as white space and returns it, while nextCharIs
    // and seekFirstNonSpace pass over it. It also takes the character it returns, whereas
    // nextCharIs just looks and leaves readPos at 0.
    EXPECT_EQ(s.nextNonSpaceChar(), u'\f');
    EXPECT_EQ(s.nextNonSpaceChar(), u'a');
    EXPECT_EQ(s.nextNonSpaceChar(), 0);
    EXPECT_EQ(s.readPos, 3u);

    s.readPos = 0;
    EXPECT_TRUE(s.nextCharIs(u'a'));
    EXPECT_EQ(s.readPos, 0u);
    s.seekFirstNonSpace();
    EXPECT_EQ(s.readPos, 2u);

    // No-break space and vertical tab are white space, but not the CSS kind.
    StrStoreExW rest(u"x \u00a0\v\t");
    rest.readPos = 1;
    EXPECT_TRUE(rest.atEndAfterSpace());
    EXPECT_FALSE(rest.restIsWhiteSpace());
    StrStoreExW cssRest(u"x \f\r\n\t");
    cssRest.readPos = 1;
    EXPECT_TRUE(cssRest.restIsWhiteSpace());
    cssRest.readPos = 0;
    EXPECT_FALSE(cssRest.atEndAfterSpace());

    // A cursor left past a text that was cut reads as the end.
    StrStoreExW cut(u"abc");
    cut.readPos = 3;
    cut.setString(u"a");
    EXPECT_EQ(cut.nextNonSpaceChar(), 0);
    EXPECT_EQ(cut.readPos, 1u);
    cut.readPos = 9;
    EXPECT_EQ(cut.expectChar(u'a'), 0);
    EXPECT_FALSE(cut.nextCharIs(u'a'));
    EXPECT_TRUE(cut.atEndAfterSpace());
    StrStoreW line(u"old");
    EXPECT_FALSE(cut.readLine(line));
    EXPECT_EQ(str(line), u"");
}

TEST(StrStoreExWReading, ReadsLinesEndedByAnyLineBreak)
{
    StrStoreExW s(u"a\r\nb\n\nc\rd");
    StrStoreW line;
    std::u16string lines;
    while (s.readLine(line))
        lines += u"[" + str(line) + u"]";
    EXPECT_EQ(lines, u"[a][b][][c][d]");
    EXPECT_EQ(s.readPos, s.getStringLength());

    StrStoreExW self(u"first\nsecond");
    EXPECT_TRUE(self.readLine(self));
    EXPECT_EQ(str(self), u"first");
}

TEST(StrStoreExWReading, SkipsToTheNextSourceLine)
{
    StrStoreExW s;
    addRange(s, u"one ", 1, 1);
    addRange(s, u"more ", 1, 5);
    addRange(s, u"two ", 2, 1);
    addRange(s, u"three", 3, 1);
    s.readPos = 2;
    EXPECT_TRUE(s.skipToNextLine());
    EXPECT_EQ(s.readPos, unsigned(indexOf(s, u"two")));
    EXPECT_TRUE(s.skipToNextLine());
    EXPECT_EQ(s.readPos, unsigned(indexOf(s, u"three")));
    EXPECT_TRUE(s.skipToNextLine());
    EXPECT_EQ(s.readPos, s.getStringLength());
    EXPECT_FALSE(s.skipToNextLine());

    StrStoreExW plain(u"no\nlines");
    EXPECT_FALSE(plain.skipToNextLine());
    EXPECT_EQ(plain.readPos, 0u);
}

TEST(StrStoreExWReading, ReadsCssEscapes)
{
    // An escape takes up to six hex digits and one white space behind them: \26 B yields 0x26 and
    // stops at 4, before the B. shortEscape is set for \41z, which has neither six digits nor a
    // space. An escaped line break gives 0. Without flag 2 the escape is passed over but yields 0,
    // and flag 1 steps over one ordinary character.
    struct Case {
        const char16_t *text;
        unsigned flags;
        unsigned value, readPos;
        bool shortEscape;
    } cases[] = {
        {u"\\26 B", 2, 0x26, 4, false},
        {u"\\41z", 2, 0x41, 3, true},
        {u"\\12345Az", 2, 0x12345A, 7, false},
        {u"\\1234567", 2, 0x123456, 7, false},
        {u"\\gx", 2, u'g', 2, false},
        {u"\\\r\nx", 2, 0, 3, false},
        {u"\\\nx", 2, 0, 2, false},
        {u"\\", 2, 0, 1, false},
        {u"\\26 B", 0, 0, 4, false},
        {u"ab", 1, 0, 1, false},
        {u"ab", 0, 0, 0, false},
    };
    for (const Case &c : cases) {
        StrStoreExW s(c.text);
        // Started as the opposite of the expected value, so a call that leaves it unwritten fails
        // the check.
        bool shortEscape = !c.shortEscape;
        EXPECT_EQ(s.readCssEscape(&shortEscape, c.flags), c.value) << std::string(c.text, c.text + u16len(c.text));
        EXPECT_EQ(s.readPos, c.readPos) << std::string(c.text, c.text + u16len(c.text));
        EXPECT_EQ(shortEscape, c.shortEscape) << std::string(c.text, c.text + u16len(c.text));
    }
}

TEST(StrStoreExWReading, DecodedValueKeepsEachCharacterLocated)
{
    StrStoreExW value;
    addRange(value, u"a&amp;b", 3, 10);
    StrStoreExW decoded;
    // With 0x10 the result here is the number of references decoded. The & answers column 11,
    // where its reference began, and b answers 16, behind the five units of &amp;: the text got
    // shorter but the columns still follow the source.
    EXPECT_EQ(StrStoreExW::decodeEntitiesInto(value, &decoded, nullptr, nullptr, nullptr, 0x10), 1);
    EXPECT_EQ(str(decoded), u"a&b");
    EXPECT_EQ(whereOf(decoded, 0), (Where{3, 10, -1}));
    EXPECT_EQ(whereOf(decoded, 1), (Where{3, 11, 4}));
    EXPECT_EQ(whereOf(decoded, 2), (Where{3, 16, -1}));
    EXPECT_TRUE(value.hasLocationData());

    // A value over two lines, decoded in place.
    StrStoreExW twoLines;
    addRange(twoLines, u"x &lt; y\n", 4, 20);
    addRange(twoLines, u"&#65;z", 5, 1);
    EXPECT_EQ(StrStoreExW::decodeEntitiesInto(twoLines, nullptr, nullptr, nullptr, nullptr, 0x10), 2);
    EXPECT_EQ(str(twoLines), u"x < y\nAz");
    EXPECT_EQ(whereOf(twoLines, 2), (Where{4, 22, 3}));
    EXPECT_EQ(whereOf(twoLines, 4), (Where{4, 27, -1}));
    EXPECT_EQ(whereOf(twoLines, 6), (Where{5, 1, 4}));
    EXPECT_EQ(whereOf(twoLines, 7), (Where{5, 6, -1}));

    StrStoreExW target(u"stale");
    addRange(target, u"q", 9, 9);
    StrStoreExW none;
    addRange(none, u"plain & simple", 1, 1);
    // The lone ampersand is unresolved, which flag 2 counts as 1. Nothing is decoded, and the
    // target receives bare text: its own old run is gone and the source's run is not taken over.
    EXPECT_EQ(StrStoreExW::decodeEntitiesInto(none, &target, nullptr, nullptr, nullptr, 2), 1);
    EXPECT_EQ(str(target), u"plain & simple");
    EXPECT_FALSE(target.hasLocationData());
}

TEST(StrStoreExWReading, CollectsUnresolvedReferencesWithTheirLocations)
{
    StrStoreExW value;
    addRange(value, u"&bogus; &nope; & &lt;", 6, 3);
    std::unique_ptr<PointerArrayManagerW> unresolved;
    // Flag 2 makes the result count unresolved references and flag 4 collects them. A bare &
    // counts as one, while &lt; is decoded. Columns run on from 3, so &nope;, behind seven units
    // and a space, sits at 11.
    EXPECT_EQ(StrStoreExW::decodeEntitiesInto(value, nullptr, nullptr, &unresolved, nullptr, 2 | 4), 3);
    EXPECT_EQ(str(value), u"&bogus; &nope; & <");
    ASSERT_NE(unresolved, nullptr);
    ASSERT_EQ(unresolved->getCount(), 3u);
    struct Want {
        const char16_t *text;
        Where where;
    } wants[] = {{u"&bogus;", {6, 3, 7}}, {u"&nope;", {6, 11, 6}}, {u"&", {6, 18, 1}}};
    for (unsigned i = 0; i < 3; ++i) {
        auto *l = static_cast<SpecificLocationW *>(unresolved->getPointer(i));
        ASSERT_NE(l->text, nullptr);
        EXPECT_EQ(str(*l->text), wants[i].text);
        EXPECT_EQ(where(*l), wants[i].where) << i;
    }
    // The decoded "<" still sits where its reference was.
    EXPECT_EQ(whereOf(value, 17), (Where{6, 20, 3}));

    // Names the caller accepts are not unresolved; without flag 4 no list is made.
    StrStoreExW again;
    addRange(again, u"&bogus; &nope;", 1, 1);
    std::unique_ptr<PointerArrayManagerW> none;
    EXPECT_EQ(again.decodeEntities(nullptr, acceptBogus, &none, nullptr, 2), 1);
    EXPECT_EQ(none, nullptr);
}

TEST(StrStoreExWReading, PlainDecodingDropsLocations)
{
    StrStoreExW s;
    addRange(s, u"&quot;x&quot; &zz", 1, 1);
    s.ensureNumbers().addInt(1);
    StrStoreExW target;
    addRange(target, u"old", 8, 8);
    // The source loses its locations too, although its text is left alone because a target was
    // given. The result counts the two quotes under 0x10; in the next call, flag 2 counts the
    // unknown &zz instead.
    EXPECT_EQ(s.decodeEntities(&target, nullptr, nullptr, nullptr, 0x10), 2);
    EXPECT_EQ(str(target), u"\"x\" &zz");
    EXPECT_FALSE(target.hasLocationData());
    EXPECT_EQ(str(s), u"&quot;x&quot; &zz");
    EXPECT_FALSE(s.hasLocationData());

    EXPECT_EQ(s.decodeEntities(nullptr, nullptr, nullptr, nullptr, 2), 1);
    EXPECT_EQ(str(s), u"\"x\" &zz");
    EXPECT_EQ(s.numbers()->getCount(), 0u);

    StrStoreExW nbsp(u"a&nbsp;b");
    EXPECT_EQ(nbsp.decodeEntities(nullptr, nullptr, nullptr, nullptr, 8), 0);
    EXPECT_EQ(str(nbsp), u"a b");

    StrStoreExW nothing(u"plain");
    EXPECT_EQ(nothing.decodeEntities(&target), 1);
    EXPECT_EQ(str(target), u"plain");
}

TEST(StrStoreExWReading, MasksServerSideBlocksKeepingTheTextAfterLocated)
{
    StrStoreExW doc;
    addRange(doc, u"<?xml version=\"1.0\"?>\n", 1, 1);
    addRange(doc, u"<p><?php echo 1; ?>x</p>", 2, 1);
    // The XML declaration also starts with <? but is passed over here, so one block is replaced.
    // That block filled 16 columns from 4, so x must still answer 20 although the replacement is
    // five characters long.
    EXPECT_EQ(replaceDelimitedSegments(&doc, u"<?", u"?>", u"!PHP!", 4), 1);
    EXPECT_EQ(str(doc), u"<?xml version=\"1.0\"?>\n<p>!PHP!x</p>");
    EXPECT_EQ(whereOf(doc, indexOf(doc, u"!PHP!")), (Where{2, 4, -1}));
    EXPECT_EQ(whereOf(doc, indexOf(doc, u"x</p>")), (Where{2, 20, -1}));
    EXPECT_EQ(whereOf(doc, indexOf(doc, u"</p>") + 2), (Where{2, 23, -1}));

    // A block over two lines, removed: what follows keeps its own line.
    StrStoreExW asp;
    addRange(asp, u"a<% if x\n", 7, 1);
    addRange(asp, u"  y %>b\n", 8, 1);
    addRange(asp, u"c", 9, 1);
    EXPECT_EQ(replaceDelimitedSegments(&asp, u"<%", u"%>", u"", 0), 1);
    EXPECT_EQ(str(asp), u"ab\nc");
    EXPECT_EQ(whereOf(asp, 0), (Where{7, 1, -1}));
    EXPECT_EQ(whereOf(asp, 1), (Where{8, 7, -1}));
    EXPECT_EQ(whereOf(asp, 2), (Where{8, 8, -1}));
    EXPECT_EQ(whereOf(asp, 3), (Where{9, 1, -1}));

    StrStoreExW atStart;
    addRange(atStart, u"<%x%>yz", 4, 4);
    EXPECT_EQ(replaceDelimitedSegments(&atStart, u"<%", u"%>", u"", 0), 1);
    EXPECT_EQ(str(atStart), u"yz");
    EXPECT_EQ(whereOf(atStart, 1), (Where{4, 10, -1}));
}

TEST(StrStoreExWReading, SegmentRulesDecideWhatIsMasked)
{
    // In the first row the empty ## stays, and the # before ff0000 does not pair up with the one
    // that opens fn. An opening mark without a closing one is left as it stands, as in &[d.
    // Adjacent blocks both count, so the scan goes on right behind a replaced block. An empty
    // opening mark replaces nothing.
    struct Case {
        const char16_t *text, *open, *close, *put;
        unsigned flags;
        int count;
        const char16_t *want;
    } cases[] = {
        {u"#var# ## c=\"#ff0000\" #fn(x)# #1#", u"#", u"#", u"!CF!", 2 | 8, 3, u"!CF! ## c=\"#ff0000\" !CF! !CF!"},
        {u"a &[b] c &[d", u"&[", u"]", u"!MIVA!", 0, 1, u"a !MIVA! c &[d"},
        {u"<%a%><%b%>", u"<%", u"%>", u"!ASP!", 0, 2, u"!ASP!!ASP!"},
        {u"<%%>", u"<%", u"%>", u"", 2, 0, u"<%%>"},
        {u"<%a", u"<%", u"%>", u"", 0, 0, u"<%a"},
        {u"<%a%>", u"", u"%>", u"", 0, 0, u"<%a%>"},
    };
    for (const Case &c : cases) {
        StrStoreExW s(c.text);
        EXPECT_EQ(replaceDelimitedSegments(&s, c.open, c.close, c.put, c.flags), c.count);
        EXPECT_EQ(str(s), c.want);
        EXPECT_FALSE(s.hasLocationData());
    }
    StrStoreExW s(u"x");
    EXPECT_EQ(replaceDelimitedSegments(&s, u"<%", nullptr, u"", 0), 0);
    EXPECT_EQ(replaceDelimitedSegments(nullptr, u"<%", u"%>", u"", 0), 0);
}

TEST(StrStoreExWReading, KeepsExtraStringsByIndex)
{
    StrStoreExW s;
    EXPECT_EQ(s.getExtraString(0), nullptr);
    s.setExtraString(0, u"attributes");
    s.setExtraString(2, u"third");
    s.setExtraString(0, u"replaced");
    EXPECT_EQ(std::u16string(s.getExtraString(0)), u"replaced");
    EXPECT_EQ(s.getExtraString(1), nullptr);
    EXPECT_EQ(std::u16string(s.getExtraString(2)), u"third");
    EXPECT_EQ(s.getExtraString(1000), nullptr);
    const StrStoreW *slot = s.getExtraStringSlot(0);
    s.setExtraString(40, u"far");
    EXPECT_EQ(s.getExtraStringSlot(0), slot) << "a slot stays where it is while others are added";

    // Copies keep the strings in order without the empty slots.
    StrStoreExW copy(s);
    EXPECT_EQ(std::u16string(copy.getExtraString(0)), u"replaced");
    EXPECT_EQ(std::u16string(copy.getExtraString(1)), u"third");
}

TEST(StrStoreExWReading, NumberListTextRoundTrips)
{
    IntStoreW values;
    for (int v : {10, 20, 30})
        values.addInt(v);
    StrStoreExW s;
    addRange(s, u"old", 1, 1);
    // The form is a leading 1, the number of values and then the values, with a comma after each
    // field, the last one too. Writing it replaces the text and drops its locations.
    s.setNumberList(values);
    EXPECT_EQ(str(s), u"1,3,10,20,30,");
    EXPECT_FALSE(s.hasLocationData());

    StrStoreExW position(u"1,4,50,50,750,442,");
    IntStoreW read;
    EXPECT_EQ(position.parseNumberList(read), 4);
    EXPECT_EQ(numbersOf(read), u"50 50 750 442");
    StrStoreExW again;
    again.setNumberList(read);
    EXPECT_EQ(str(again), str(position));

    // The string's own numbers may be written into it.
    s.ensureNumbers().addInt(-7);
    s.setNumberList(*s.numbers());
    EXPECT_EQ(str(s), u"1,1,-7,");

    StrStoreExW empty;
    empty.setNumberList(IntStoreW());
    EXPECT_EQ(str(empty), u"1,0,");
    EXPECT_EQ(empty.parseNumberList(read), 0);
    EXPECT_EQ(read.getCount(), 0u);
}

TEST(StrStoreExWReading, RejectsMalformedNumberLists)
{
    // Values read before a fault are kept: 1,2,5, promises two, finds one, and returns -1 with the
    // 5 in the list. A last value without its comma is not stored, and nothing may follow the last
    // comma, not even a space. A value that does not fit an int is refused, while -2147483648
    // still fits.
    struct Case {
        const char16_t *text;
        int result;
        const char16_t *values;
    } cases[] = {
        {u" 1, 2, -3, +4,", 2, u"-3 4"},
        {u"1,2,5,", -1, u"5"},
        {u"1,1,5,6,", -1, u"5"},
        {u"1,1,5", -1, u""},
        {u"1,1,5, ", -1, u"5"},
        {u"2,1,5,", -1, u""},
        {u"1,-1,", -1, u""},
        {u"1,1,x,", -1, u""},
        {u"1,1,99999999999,", -1, u""},
        {u"1,1,-2147483648,", 1, u"-2147483648"},
        {u"1,2000000000,7,", -1, u"7"},
        {u"", -1, u""},
    };
    for (const Case &c : cases) {
        StrStoreExW s(c.text);
        IntStoreW read;
        // The 99 shows that the list is cleared first, even when the parse fails.
        read.addInt(99);
        EXPECT_EQ(s.parseNumberList(read), c.result) << std::string(c.text, c.text + u16len(c.text));
        EXPECT_EQ(numbersOf(read), c.values) << std::string(c.text, c.text + u16len(c.text));
    }
}
