/*
 * Checks that a string can tell which source line and column a character came from. Texts are
 * built from runs: a run gives the place of its first character, and later characters count on
 * from there until the next run begins. The tests query characters in several modes, then copy,
 * cut, append and reuse strings and query again, so a run left behind or shifted wrongly shows up
 * as a wrong place. Faults go to an error store that a scope object sets for the current thread,
 * and bad cuts also throw.
 */
#include "util/StrStoreExW.h"

#include "tests/util/LocatedText.h"
#include "platform/Exception.h"
#include "util/ErrorStoreW.h"
#include "util/StringLibraryErrorStore.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>

using namespace located;

namespace {

// A tag read from a document the way the tokenizer reads it: one run per
// line piece, the line ends appended without a location of their own.
//   2: "  <a href=\"x.html\""
//   3: "     title=\"Two words\">"
const char16_t kLine2[] = u"  <a href=\"x.html\"";
const char16_t kLine3[] = u"     title=\"Two words\">";

StrStoreExW tagFromDocument()
{
    StrStoreExW tag;
    addRange(tag, kLine2 + 3, 2, 4);
    tag.appendString(u"\n");
    addRange(tag, kLine3, 3, 1);
    return tag;
}

}

TEST(StrStoreExW, LocatesEveryCharacterOfARunFromItsStart)
{
    StrStoreExW s;
    addRange(s, u"abc", 5, 10);
    EXPECT_EQ(whereOf(s, 0, 0), (Where{5, 10, -1}));
    EXPECT_EQ(whereOf(s, 2, 0), (Where{5, 12, -1}));
    EXPECT_EQ(whereOf(s, 3, 0), (Where{5, 13, -1}));

    StrStoreExW marked;
    marked.addLocationRange(u"xyz", u"xyz" + 2, at(1, 10, 3));
    // One character into a marked run the mark shrinks by one, from 3 at column 10 to 2 at column
    // 11, so the end of the range stays put.
    EXPECT_EQ(whereOf(marked, 1, 0), (Where{1, 11, 2}));
}

TEST(StrStoreExW, LocatesATagReadOverTwoLines)
{
    StrStoreExW tag = tagFromDocument();
    ASSERT_EQ(str(tag), u"a href=\"x.html\"\n     title=\"Two words\">");

    EXPECT_EQ(whereOf(tag, indexOf(tag, u"href"), 0), (Where{2, 6, -1}));
    EXPECT_EQ(whereOf(tag, indexOf(tag, u"\n"), 0), (Where{2, 19, -1}));
    EXPECT_EQ(whereOf(tag, indexOf(tag, u"title"), 0), (Where{3, 6, -1}));
    EXPECT_EQ(whereOf(tag, indexOf(tag, u"words"), 0), (Where{3, 17, -1}));

    // The first line's range stops before the run on line 3; mode 1 leaves
    // out the line end.
    EXPECT_EQ(whereOf(tag, 0, 2), (Where{2, 4, 16}));
    EXPECT_EQ(whereOf(tag, 0, 1), (Where{2, 4, 15}));
    EXPECT_EQ(whereOf(tag, indexOf(tag, u"title"), 2), (Where{3, 6, 18}));

    const char16_t *value = tag.getString() + indexOf(tag, u"Two");
    StrStoreExW cut;
    // The end pointer names the last character of the cut, not the one after it: value + 8 is the
    // final s of the nine-character text. Both pointers must lie in the string being cut.
    tag.getStringWithLoc(cut, value, value + 8, false);
    EXPECT_EQ(str(cut), u"Two words");
    EXPECT_EQ(whereOf(cut, 0, 0), (Where{3, 13, -1}));
    EXPECT_EQ(whereOf(cut, 4, 0), (Where{3, 17, -1}));
    SpecificLocationW whole;
    cut.getLocation(whole);
    EXPECT_EQ(where(whole), (Where{3, 13, 9}));
}

TEST(StrStoreExW, MarkModesMeasureTheMarkedLength)
{
    StrStoreExW oneRun;
    addRange(oneRun, u"ab ", 1, 1);
    StrStoreExW twoLines;
    addRange(twoLines, u"ab", 1, 1);
    addRange(twoLines, u"cd", 2, 4);
    StrStoreExW sameLine;
    addRange(sameLine, u"ab", 1, 1);
    addRange(sameLine, u"cd", 1, 7);
    // A copy rebuilds its runs from the slots rather than as they were added.
    StrStoreExW sameLineCopy(sameLine);
    StrStoreExW twoLinesCopy(twoLines);
    StrStoreExW spaced;
    addRange(spaced, u"  ab  ", 4, 1);
    StrStoreExW single;
    addRange(single, u"x", 9, 9);

    // Mode 0 gives the place without measuring a mark, mode 2 marks up to where the source line
    // changes or the text ends, and mode 1 does the same less trailing white space. Mode 4 first
    // moves past leading white space: the spaced text from index 0 answers column 3 with 4 marked,
    // its two trailing spaces included.
    struct Case {
        const char *name;
        const StrStoreExW &s;
        int index, mode;
        Where want;
    } cases[] = {
        {"mode 1 leaves out trailing space", oneRun, 0, 1, {1, 1, 2}},
        {"mode 2 keeps it", oneRun, 0, 2, {1, 1, 3}},
        {"mode 2 stops before another line", twoLines, 0, 2, {1, 1, 2}},
        {"mode 2 past the break runs to the end", twoLines, 2, 2, {2, 4, 2}},
        {"second run of two lines", twoLines, 3, 0, {2, 5, -1}},
        {"runs on one line join", sameLine, 0, 2, {1, 1, 4}},
        {"so they do in a copy", sameLineCopy, 0, 2, {1, 1, 4}},
        {"and lines still break it", twoLinesCopy, 0, 2, {1, 1, 2}},
        {"mode 4 starts after white space", spaced, 0, 4, {4, 3, 4}},
        {"mode 3 covers the token on its line", spaced, 2, 3, {4, 3, 4}},
        {"mode 3 over two lines falls back to mode 2", twoLines, 0, 3, {1, 1, 2}},
        {"a one-character text marks one", single, 0, 2, {9, 9, 1}},
        {"the terminator marks nothing", oneRun, 3, 1, {1, 4, -1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(whereOf(c.s, c.index, c.mode), c.want) << c.name;
}

TEST(StrStoreExW, MarkedLengthFollowsTextAppendedBetweenQueries)
{
    StrStoreExW s;
    addRange(s, u"ab", 1, 1);
    EXPECT_EQ(whereOf(s, 0, 2), (Where{1, 1, 2}));
    addRange(s, u"cd", 1, 5);
    EXPECT_EQ(whereOf(s, 0, 2), (Where{1, 1, 4}));
    addRange(s, u"ef", 2, 1);
    addRange(s, u"gh", 2, 3);
    EXPECT_EQ(whereOf(s, 0, 2), (Where{1, 1, 4}));
    EXPECT_EQ(whereOf(s, 2, 2), (Where{1, 5, 2}));
    EXPECT_EQ(whereOf(s, 4, 2), (Where{2, 1, 4}));
    addRange(s, u"ij", 3, 1);
    EXPECT_EQ(whereOf(s, 5, 2), (Where{2, 2, 3}));
    EXPECT_EQ(whereOf(s, 8, 2), (Where{3, 1, 2}));
}

TEST(StrStoreExW, TokenModeSkipsAMaskedStart)
{
    SpecificLocationW masked;
    // resetEx(1, 0) leaves the line at -1, so this run covers text with no place in the source.
    // Mode 3 passes over it to the first located character; with nothing located behind it, the
    // answer stays at line -1.
    masked.resetEx(1, 0);
    StrStoreExW s;
    s.addLocationRange(u"!!", u"!!" + 1, masked);
    addRange(s, u"abc", 6, 20);
    EXPECT_EQ(whereOf(s, 0, 3), (Where{6, 20, 3}));

    StrStoreExW allMasked;
    allMasked.addLocationRange(u"!!", u"!!" + 1, masked);
    EXPECT_EQ(whereOf(allMasked, 0, 3).line, -1);
}

TEST(StrStoreExW, WholeTextLocationLeavesOutSurroundingSpace)
{
    StrStoreExW s;
    addRange(s, u"  Two words \t", 3, 12);
    SpecificLocationW l;
    s.getLocation(l);
    EXPECT_EQ(where(l), (Where{3, 14, 9}));

    // Trimming would leave nothing of a blank text, so its full three characters are reported
    // instead.
    StrStoreExW blank;
    addRange(blank, u"   ", 8, 2);
    blank.getLocation(l);
    EXPECT_EQ(where(l), (Where{8, 2, 3}));
}

TEST(StrStoreExW, LocationFaultsGoToTheScopedErrorStore)
{
    StrStoreExW plain(u"no locations");
    StrStoreExW located;
    addRange(located, u"abc", 1, 1);
    SpecificLocationW l;

    // Without a store the faults are dropped.
    plain.getLocation(l, 0, 0);
    EXPECT_EQ(l.line, -1);

    ErrorStoreW errors;
    // Declared after the store it points to, so it is destroyed first and puts the earlier store
    // back while errors still exists.
    StringLibraryErrorStoreScope scope(&errors);
    plain.getLocation(l, 0, 0);
    EXPECT_EQ(l.line, -1);
    EXPECT_EQ(std::u16string(errors.getText()), u"9806042: StrStoreExW::getLocation(): no loc data, string is no locations");

    located.getLocation(l, 4, 0);
    EXPECT_EQ(errors.getNumber(), 9806043);
    EXPECT_EQ(std::u16string(errors.getMessage()),
              u"StrStoreExW::getLocation(): (index<0) || (index>=getStringLength()), string is abc, index is 4");
    EXPECT_EQ(where(l), (Where{-1, -1, -1}));
    located.getLocation(l, -1, 0);
    EXPECT_EQ(errors.getNumber(), 9806043);

    located.getLocation(l, static_cast<const char16_t *>(nullptr), 0);
    EXPECT_EQ(errors.getNumber(), 9806044);
    EXPECT_EQ(std::u16string(errors.getMessage()), u"StrStoreExW::getLocation(const wchar_t *): ptr is NULL");
    // By pointer the terminator is refused: of abc, + 3 raises 9806045, while + 2, the last
    // character, is answered.
    located.getLocation(l, located.getString() + 3, 0);
    EXPECT_EQ(errors.getNumber(), 9806045);
    EXPECT_EQ(std::u16string(errors.getMessage()).rfind(u"StrStoreExW::getLocation(const wchar_t *): (ptr<getString()) || "
                                                        u"(ptr>(getString()+getStringLength()-1)), ptr is ",
                                                        0),
              0u);
    EXPECT_EQ(l.line, -1);
    located.getLocation(l, located.getString() + 2, 0);
    EXPECT_EQ(where(l), (Where{1, 3, -1}));

    plain.getLocation(l);
    EXPECT_EQ(errors.getNumber(), 2004020900);
    EXPECT_EQ(where(l), (Where{-1, -1, -1}));
}

TEST(StrStoreExW, ErrorStoreScopeRestoresThePreviousStore)
{
    ASSERT_EQ(stringLibraryErrorStore(), nullptr);
    ErrorStoreW outer;
    {
        StringLibraryErrorStoreScope a(&outer);
        {
            auto inner = std::make_unique<ErrorStoreW>();
            // Scopes nest: this one puts the store of a back when the block ends, and that happens
            // before inner is freed because b was declared later.
            StringLibraryErrorStoreScope b(inner.get());
            EXPECT_EQ(stringLibraryErrorStore(), inner.get());
            // Another thread's runs neither see nor change this thread's store.
            std::thread([] {
                EXPECT_EQ(stringLibraryErrorStore(), nullptr);
                ErrorStoreW theirs;
                StringLibraryErrorStoreScope c(&theirs);
            }).join();
            EXPECT_EQ(stringLibraryErrorStore(), inner.get());
        }
        EXPECT_EQ(stringLibraryErrorStore(), &outer);
        StrStoreExW plain(u"x");
        SpecificLocationW l;
        plain.getLocation(l, 0, 0);
        EXPECT_EQ(outer.getNumber(), 9806042);
    }
    EXPECT_EQ(stringLibraryErrorStore(), nullptr);
}

TEST(StrStoreExW, CutsARangeWithItsLocations)
{
    StrStoreExW s;
    addRange(s, u"xy", 4, 7);
    addRange(s, u"z", 5, 1);
    const char16_t *text = s.getString();

    StrStoreExW y;
    s.getStringWithLoc(y, text + 1, text + 1, false);
    EXPECT_EQ(str(y), u"y");
    EXPECT_EQ(whereOf(y, 0, 0), (Where{4, 8, -1}));

    StrStoreExW tail;
    s.getStringWithLoc(tail, text + 1, nullptr, false);
    EXPECT_EQ(str(tail), u"yz");
    EXPECT_EQ(whereOf(tail, 1, 0), (Where{5, 1, -1}));

    StrStoreExW empty;
    // An end one before the start is the accepted way to ask for an empty cut. The empty text
    // still has a place, here column 7, where the run starts.
    s.getStringWithLoc(empty, text + 1, text, false);
    EXPECT_EQ(str(empty), u"");
    EXPECT_EQ(whereOf(empty, 0, 0), (Where{4, 7, -1}));
    s.getStringWithLoc(empty, text, text - 1, false);
    EXPECT_EQ(whereOf(empty, 0, 0), (Where{4, 7, -1}));

    StrStoreExW toTerminator;
    s.getStringWithLoc(toTerminator, text + 2, text + 3, false);
    EXPECT_EQ(str(toTerminator), u"z");

    // Runs that start at the cut's last character come along; runs past it
    // do not.
    StrStoreExW three;
    addRange(three, u"ab", 1, 1);
    addRange(three, u"cd", 2, 1);
    addRange(three, u"ef", 3, 1);
    StrStoreExW middle;
    three.getStringWithLoc(middle, three.getString() + 1, three.getString() + 2, false);
    EXPECT_EQ(str(middle), u"bc");
    EXPECT_EQ(whereOf(middle, 0, 0), (Where{1, 2, -1}));
    EXPECT_EQ(whereOf(middle, 1, 0), (Where{2, 1, -1}));
    EXPECT_EQ(whereOf(middle, 1, 2), (Where{2, 1, 1}));

    StrStoreExW padded;
    addRange(padded, u"ab  ", 2, 2);
    padded.readPos = 2;
    StrStoreExW trimmed;
    padded.getStringWithLoc(trimmed, padded.getString(), nullptr, true);
    EXPECT_EQ(str(trimmed), u"ab");
    EXPECT_EQ(trimmed.readPos, 2u);

    // Into itself: the string becomes its own piece, numbers kept.
    s.ensureNumbers().addInt(42);
    // The start pointer points into the text being replaced, so the piece must be taken out before
    // the old text goes.
    s.getStringWithLoc(s, s.getString() + 1, nullptr, false);
    EXPECT_EQ(str(s), u"yz");
    EXPECT_EQ(whereOf(s, 0, 0), (Where{4, 8, -1}));
    EXPECT_EQ(whereOf(s, 1, 0), (Where{5, 1, -1}));
    ASSERT_NE(s.numbers(), nullptr);
    EXPECT_EQ(s.numbers()->getCount(), 1u);
}

TEST(StrStoreExW, CuttingOutsideTheTextRaisesAtItsSite)
{
    StrStoreExW s;
    addRange(s, u"xyz", 1, 1);
    const char16_t *text = s.getString();
    ErrorStoreW errors;
    StringLibraryErrorStoreScope scope(&errors);

    auto failure = [&](const char16_t *start, const char16_t *end, const StrStoreExW &from) {
        // The target starts with old text, so the length check in the handler shows that a failed
        // cut leaves it empty.
        StrStoreExW target(u"old");
        try {
            from.getStringWithLoc(target, start, end, false);
        } catch (const Exception &e) {
            EXPECT_EQ(target.getStringLength(), 0u);
            return e.message();
        }
        return std::u16string(u"no exception");
    };
    const std::u16string site = u"*** An exception occurred (20110411119). Exception: ";

    std::u16string m = failure(text - 1, text + 1, s);
    EXPECT_EQ(m.substr(0, site.size()), site);
    EXPECT_NE(m.find(u"2006112700: StrStoreExW::getStringWithLoc(): start not in string, start is , string is xyz, stringlength is 3"),
              std::u16string::npos);
    m = failure(text + 4, text + 3, s);
    EXPECT_NE(m.find(u"2006112700"), std::u16string::npos) << std::string(m.begin(), m.end());
    m = failure(text, text + 4, s);
    EXPECT_NE(m.find(u"2006112701"), std::u16string::npos);

    // One before the start would be an empty cut; two before is refused. This fault and the next
    // one reach the error store as well as being thrown.
    m = failure(text + 2, text, s);
    EXPECT_NE(m.find(u"9806047: StrStoreExW::getStringWithLoc(): end<(start-1)"), std::u16string::npos);
    EXPECT_EQ(errors.getNumber(), 9806047);

    StrStoreExW plain(u"abc");
    m = failure(plain.getString() + 1, nullptr, plain);
    EXPECT_NE(m.find(u"9806048: StrStoreExW::getStringWithLoc(): no loc data, start is bc, string is abc, stringlength is 3"),
              std::u16string::npos);
    EXPECT_EQ(errors.getNumber(), 9806048);
}

TEST(StrStoreExW, AppendingLocatedTextShiftsItsRuns)
{
    StrStoreExW first;
    addRange(first, u"ab", 1, 5);
    StrStoreExW second = tagFromDocument();
    first.appendWithLoc(second);
    // Runs of the appended text are counted from its own start, so they have to be shifted by the
    // two characters already here: index 0 of the tag becomes index 2.
    EXPECT_EQ(whereOf(first, 1, 0), (Where{1, 6, -1}));
    EXPECT_EQ(whereOf(first, 2, 0), (Where{2, 4, -1}));
    EXPECT_EQ(whereOf(first, 2 + indexOf(second, u"title"), 0), (Where{3, 6, -1}));

    StrStoreExW intoEmpty;
    intoEmpty.appendWithLoc(second);
    EXPECT_EQ(whereOf(intoEmpty, indexOf(second, u"title"), 0), (Where{3, 6, -1}));

    first.appendWithLoc(first);
    EXPECT_EQ(whereOf(first, int(first.getStringLength()) - 1, 0), (Where{3, 23, -1}));

    StrStoreExW plain(u"plain");
    // One piece without locations costs the whole string its location data, unlike appendString,
    // which leaves the runs in place.
    first.appendWithLoc(plain);
    EXPECT_FALSE(first.hasLocationData());
    EXPECT_EQ(str(first).substr(first.getStringLength() - 5), u"plain");
}

TEST(StrStoreExW, AppendedTextKeepsEmbeddedZeroUnitsInStep)
{
    const char16_t withZero[] = {u'a', 0, u'b'};
    StrStoreExW piece;
    // The length comes from the pointers, last unit included, so the zero counts as one of three.
    // If the append stopped at the zero, b would be lost and the later run for c would no longer
    // match its text.
    piece.addLocationRange(withZero, withZero + 2, at(2, 1));
    ASSERT_EQ(piece.getStringLength(), 3u);
    StrStoreExW s;
    addRange(s, u"xy", 1, 1);
    s.appendWithLoc(piece);
    addRange(s, u"c", 3, 1);
    EXPECT_EQ(s.getStringLength(), 6u);
    EXPECT_EQ(whereOf(s, 4, 0), (Where{2, 3, -1}));
    EXPECT_EQ(whereOf(s, 5, 0), (Where{3, 1, -1}));
}

TEST(StrStoreExW, ReusedTextForgetsTheRunsOfItsOldContent)
{
    StrStoreExW s;
    addRange(s, u"abc", 1, 1);
    addRange(s, u"def", 2, 1);
    s.setString(u"");
    addRange(s, u"uvwxyz", 7, 3);
    EXPECT_EQ(whereOf(s, 4, 0), (Where{7, 7, -1}));

    addRange(s, u"!", 9, 1);
    s.setString(u"uv");
    addRange(s, u"wxyz", 8, 1);
    s.appendString(u"++");
    EXPECT_EQ(whereOf(s, 5, 0), (Where{8, 4, -1}));
    EXPECT_EQ(whereOf(s, 7, 0), (Where{8, 6, -1}));
}

TEST(StrStoreExW, CopiesCarryLocationsNumbersAndKeptStrings)
{
    StrStoreExW s = tagFromDocument();
    s.userTag = 1;
    s.userFlags = 2;
    s.userValue = 3;
    s.userData = 4;
    s.readPos = 5;
    s.ensureNumbers().addInt(9);
    auto *sub = new StrStoreExW;
    addRange(*sub, u"sub", 4, 4);
    s.ensureSubStrings().push(sub);

    StrStoreExW copy(s);
    EXPECT_EQ(str(copy), str(s));
    // The tag stays with the object: a copy starts with 0 although flags, value, data and cursor
    // are taken over, and the assignment further down leaves the target its own 77.
    EXPECT_EQ(copy.userTag, 0u);
    EXPECT_EQ(copy.userFlags, 2u);
    EXPECT_EQ(copy.userValue, 3u);
    EXPECT_EQ(copy.userData, 4u);
    EXPECT_EQ(copy.readPos, 5u);
    EXPECT_EQ(whereOf(copy, indexOf(copy, u"title"), 0), (Where{3, 6, -1}));
    ASSERT_NE(copy.numbers(), nullptr);
    EXPECT_EQ((*copy.numbers())[0], 9);
    ASSERT_NE(copy.subStrings(), nullptr);
    auto *copiedSub = static_cast<StrStoreExW *>(copy.subStrings()->getPointer(0));
    ASSERT_NE(copiedSub, nullptr);
    EXPECT_NE(copiedSub, sub);
    EXPECT_EQ(whereOf(*copiedSub, 2, 0), (Where{4, 6, -1}));

    StrStoreExW target(u"other");
    target.userTag = 77;
    addRange(target, u"q", 99, 1);
    target = s;
    EXPECT_EQ(target.userTag, 77u);
    EXPECT_EQ(whereOf(target, indexOf(target, u"title"), 0), (Where{3, 6, -1}));
    target = StrStoreExW(u"none");
    EXPECT_FALSE(target.hasLocationData());
    EXPECT_EQ(target.numbers(), nullptr);

    // A plain reset empties the text, the locations, the user fields and the cursor but keeps
    // numbers and sub strings. reset(1) clears those too: the number list stays as an empty
    // object, while the list of sub strings becomes null.
    s.reset();
    EXPECT_EQ(s.getStringLength(), 0u);
    EXPECT_FALSE(s.hasLocationData());
    EXPECT_EQ(s.userTag + s.userFlags + s.userValue + s.userData + s.readPos, 0u);
    EXPECT_EQ(s.numbers()->getCount(), 1u);
    EXPECT_NE(s.subStrings(), nullptr);
    s.reset(1);
    EXPECT_EQ(s.numbers()->getCount(), 0u);
    EXPECT_EQ(s.subStrings(), nullptr);
}

// A string keeps what it holds besides its text in one place that an
// assignment reuses: nothing of the old runs may survive into the new text.
TEST(StrStoreExW, AssignmentKeepsNoRunOfTheOldText)
{
    StrStoreExW oneRun;
    addRange(oneRun, u"abcdefghijklmnopqrstuvwxyz", 5, 1);
    StrStoreExW target = tagFromDocument();
    ASSERT_EQ(whereOf(target, indexOf(target, u"title"), 0), (Where{3, 6, -1}));
    target = oneRun;
    EXPECT_EQ(target.getLocationList(), nullptr);
    EXPECT_EQ(whereOf(target, 20, 0), (Where{5, 21, -1}));
    EXPECT_EQ(whereOf(target, 0, 2), (Where{5, 1, 26}));

    target = tagFromDocument();
    EXPECT_EQ(whereOf(target, indexOf(target, u"title"), 0), (Where{3, 6, -1}));
    target = StrStoreExW(u"plain text without a location");
    EXPECT_FALSE(target.hasLocationData());
    addRange(target, u"!", 8, 2);
    EXPECT_EQ(whereOf(target, int(target.getStringLength()) - 1, 0), (Where{8, 2, -1}));
}

TEST(StrStoreExW, PresizedLocationListStillLocatesEveryRun)
{
    StrStoreExW s;
    s.reserveLocationSlots(1000);
    for (int line = 1; line <= 50; ++line)
        addRange(s, u"line\n", line, 1);
    EXPECT_EQ(whereOf(s, 5 * 30 + 2, 0), (Where{31, 3, -1}));
    EXPECT_EQ(whereOf(s, 5 * 30, 2), (Where{31, 1, 5}));
    StrStoreExW copy(s);
    EXPECT_EQ(whereOf(copy, 5 * 49 + 4, 1), (Where{50, 5, 1}));
}

// A copy leaves out a location list that holds no run, but not when that
// list is the only location data: the copy must still count as located.
TEST(StrStoreExW, CopiesOfAnEmptyLocationListStillAnswerAsTheOriginal)
{
    StrStoreExW oneRun;
    oneRun.reserveLocationSlots(8);
    addRange(oneRun, u"text  ", 7, 3);
    StrStoreExW listOnly(u"bare");
    listOnly.reserveLocationSlots(8);
    // Pointers, because listing the strings by value would copy them, and the comparison would
    // then be between two copies.
    for (const StrStoreExW *original : {&oneRun, &listOnly}) {
        StrStoreExW copy(*original);
        EXPECT_EQ(copy.hasLocationData(), original->hasLocationData());
        for (int mode = 0; mode <= 4; ++mode)
            for (int i = 0; i <= int(original->getStringLength()); ++i)
                EXPECT_EQ(whereOf(copy, i, mode), whereOf(*original, i, mode)) << mode << " " << i;
    }
    EXPECT_TRUE(StrStoreExW(listOnly).hasLocationData());
}

TEST(StrStoreExW, ALocatedTextCopyLeavesTheKeptStringsAndNumbersBehind)
{
    StrStoreExW s = tagFromDocument();
    s.userFlags = 2;
    s.ensureNumbers().addInt(9);
    s.ensureSubStrings().push(new StrStoreExW(u"sub"));
    s.setExtraString(0, u"value");
    // This constructor takes over the text, its locations and userFlags; numbers, sub strings and
    // extra strings come back as null, not as empty lists.
    StrStoreExW copy(s, StrStoreExW::kLocatedTextOnly);
    EXPECT_EQ(str(copy), str(s));
    EXPECT_EQ(copy.userFlags, 2u);
    EXPECT_EQ(whereOf(copy, indexOf(copy, u"title"), 0), (Where{3, 6, -1}));
    EXPECT_EQ(copy.numbers(), nullptr);
    EXPECT_EQ(copy.subStrings(), nullptr);
    EXPECT_EQ(copy.getExtraString(0), nullptr);
}
