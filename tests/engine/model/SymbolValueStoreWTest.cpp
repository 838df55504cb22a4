/*
 * Checks a store of named symbols, each holding an indexed list of values, from its name hash and
 * single values up to merging and clearing whole stores. A set goes by name and index and returns
 * the index it wrote, with -1 as the index for an append and -1 as the result for a refusal. Reads
 * go by name or by a handle, which packs a letter bucket above a 24-bit position. Many tests read
 * a symbol before changing or removing it, so that an answer remembered from the earlier read
 * would show as stale. Stores are local to their test, so no state passes between tests.
 */
#include "engine/model/SymbolValueStoreW.h"

#include "platform/Exception.h"
#include "platform/Utf.h"
#include "util/StrStoreW.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

// Getters return null for a missing value, and building a std::u16string from null is undefined.
// The visible marker lets a comparison fail with a message instead.
std::u16string text(const char16_t *s)
{
    return s ? std::u16string(s) : std::u16string(u"<null>");
}

// Only Exception is caught, so another type still reaches the test framework. If nothing is
// thrown, the marker text fails the comparison with the expected message.
std::u16string exceptionText(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Exception &e) {
        return e.message();
    }
    return u"<no exception>";
}

}

TEST(SymbolNameHash, MatchesPublishedLookup3Values)
{
    const char *four = "Four score and seven years ago";
    // Empty input skips the mixing, leaving the start constant plus the seed. With 0xdeadbeef as
    // seed, the sum 0x1bd5b7dde wraps to 0xbd5b7dde.
    EXPECT_EQ(hashLittle("", 0, 0), 0xdeadbeefu);
    EXPECT_EQ(hashLittle("", 0, 0xdeadbeefu), 0xbd5b7ddeu);
    EXPECT_EQ(hashLittle(four, std::strlen(four), 0), 0x17770551u);
    EXPECT_EQ(hashLittle(four, std::strlen(four), 1), 0xcd628161u);
    // The name hash is over the UTF-16LE bytes.
    const char bytes[] = {'a', 0, 'B', 0};
    // The name length counts UTF-16 units, so 2 units hash as 4 bytes. Case is not folded:
    // spellings that name one symbol can have different hashes.
    EXPECT_EQ(symbolNameHash(u"aB", 2), hashLittle(bytes, 4, 0));
}

TEST(SymbolValueStoreW, AppendsValuesAndCountsThem)
{
    SymbolValueStoreW store;
    EXPECT_EQ(store.addSymbolValueEx(u"x", u"1", 0, -1), 0);
    EXPECT_EQ(store.addSymbolValueEx(u"x", u"2", 0, -1), 1);
    EXPECT_EQ(store.getValueCount(store.getHandle(u"x")), 2);
    EXPECT_EQ(text(store.getSymbolValue(u"x", 1)), u"2");
    EXPECT_EQ(store.addSymbolValueEx(u"x", StrStoreW(u"three"), 0, -1), 2);
    // An explicit index overwrites: the first value becomes 44, the result is 0 and the values at
    // 1 and 2 stay.
    EXPECT_EQ(store.addSymbolValueEx(u"x", 44, 0, 0), 0);
    EXPECT_EQ(text(store.getSymbolValue(u"x", 0)), u"44");
    EXPECT_EQ(text(store.getFirstValueText(StrStoreW(u"X"))), u"44");
    EXPECT_EQ(text(store.getValueText(store.getHandle(u"x"), 2)), u"three");
}

TEST(SymbolValueStoreW, NamesDifferingInCaseAreOneSymbol)
{
    SymbolValueStoreW store;
    store.addSymbolValueEx(u"Color", u"red", 0, 0);
    EXPECT_EQ(store.addSymbolValueEx(u"COLOR", u"blue", 0, -1), 1);
    int32_t handle = store.getHandle(u"Color");
    // The top byte is the bucket, counted from 0 for "a", so "c" gives 2. The low 24 bits hold the
    // position within that bucket.
    EXPECT_EQ(handle >> 24, 2);
    EXPECT_EQ(store.getHandle(u"color"), handle);
    EXPECT_EQ(store.getHandle(u"COLOR"), handle);
    EXPECT_EQ(text(store.getSymbolValue(u"cOlOr", 1)), u"blue");
    EXPECT_EQ(store.bucketCount(2), 1u);
}

TEST(SymbolValueStoreW, NonLetterNamesSortAmongTheLastLetter)
{
    SymbolValueStoreW store;
    // Names that don't start with an ASCII letter share bucket 25 with those starting with "z".
    for (const char16_t *name : {u"zeta", u"_a", u"Zap", u"9x", u"\u00e9t\u00e9"})
        store.addSymbolValueEx(name, u"v", 0, 0);
    ASSERT_EQ(store.bucketCount(25), 5u);
    std::u16string order;
    for (unsigned i = 0; i < 5; ++i)
        order += std::u16string(store.symbolAt(25, i)->getName().getString()) + u" ";
    // The order compares lower-case forms: "_" (0x5f) comes before "z" (0x7a), though it would
    // follow "Z" (0x5a). "Zap" precedes "zeta" by its second letter.
    EXPECT_EQ(order, u"9x _a Zap zeta \u00e9t\u00e9 ");
    // "_a" is second in that order, so its position is 1, and the handle is the same for "_A".
    EXPECT_EQ(store.getHandle(u"_A"), (25 << 24) | 1);
}

TEST(SymbolValueStoreW, LookupsThroughCollidingCacheSlotsFindTheirOwnSymbol)
{
    // Far more names than cache slots: every slot is shared, so a hit must be
    // confirmed by name.
    SymbolValueStoreW store;
    auto nameOf = [](int i) { return u"v" + std::u16string(StrStoreW(i).getString()); };
    // A result of 0 shows that the append made a new symbol. An index above 0 would mean that two
    // names had been taken for one.
    for (int i = 0; i < 6000; ++i)
        ASSERT_EQ(store.addSymbolValueEx(nameOf(i).c_str(), i, 0, -1), 0);
    // The second round starts with the cache as the first one left it, so lookups also meet slots
    // last filled by other names.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 6000; ++i) {
            // No stored value is -1, so a lookup that reports success without writing is caught.
            int32_t v = -1;
            ASSERT_TRUE(store.getSymbolValueInt(&v, nameOf(i).c_str(), 0));
            ASSERT_EQ(v, i);
        }
    }
    EXPECT_EQ(store.bucketCount(21), 6000u);
}

TEST(SymbolValueStoreW, AddsToValuesReadAsIntegers)
{
    SymbolValueStoreW store;
    // The last argument allows a missing symbol to be made, starting from 0. With 0 there, as for
    // "absent", the add returns -1 and makes nothing.
    EXPECT_EQ(store.addToSymbolValue(u"n", 5, 0, 1), 5);
    EXPECT_EQ(store.addToSymbolValue(u"N", 3, 0, 1), 8);
    EXPECT_EQ(store.addToSymbolValue(u"absent", 3, 0, 0), -1);
    EXPECT_EQ(store.getSymbolValue(u"absent", 0), nullptr);
    // Permission to make a symbol doesn't extend to a missing value in an existing one: "n" has
    // only index 0.
    EXPECT_EQ(store.addToSymbolValue(u"n", 1, 1, 1), -1) << "no value at index 1";

    store.addSymbolValueEx(u"t", u" 12px", 0, 0);
    // Reading skips the leading space and stops at "p", giving 12. The sum 13 replaces the whole
    // text, so the "px" is gone.
    EXPECT_EQ(store.addToSymbolValue(u"t", 1, 0, 0), 13);
    EXPECT_EQ(text(store.getSymbolValue(u"t", 0)), u"13");

    store.addSymbolValueEx(u"big", INT_MAX, 0, 0);
    // The addition wraps around at the 32-bit limit and does not saturate.
    EXPECT_EQ(store.addToSymbolValue(u"big", 1, 0, 0), INT_MIN);
}

TEST(SymbolValueStoreW, ReadsValuesAsIntegers)
{
    SymbolValueStoreW store;
    store.addSymbolValueEx(u"a", u"-42abc", 0, 0);
    store.addSymbolValueEx(u"a", u"words", 0, 1);
    store.addSymbolValueEx(u"a", u"99999999999", 0, 2);
    int32_t v = 7;
    // A missing symbol or index returns false and leaves the output alone, so a caller's default
    // of 7 survives both calls.
    EXPECT_FALSE(store.getSymbolValueInt(&v, u"missing", 0));
    EXPECT_FALSE(store.getSymbolValueInt(&v, u"a", 5));
    EXPECT_EQ(v, 7);
    ASSERT_TRUE(store.getSymbolValueInt(&v, u"a", 0));
    EXPECT_EQ(v, -42);
    // True means that a value exists, not that it is numeric: "words" reads as 0.
    ASSERT_TRUE(store.getSymbolValueInt(&v, u"a", 1));
    EXPECT_EQ(v, 0);
    ASSERT_TRUE(store.getSymbolValueInt(&v, u"a", 2));
    // Digits beyond the int32_t range saturate when read, unlike the wrapping sum of an add.
    EXPECT_EQ(v, INT_MAX);
}

TEST(SymbolValueStoreW, ValuesSetPastTheEndLeaveHoles)
{
    SymbolValueStoreW store;
    // Setting index 3 of a new symbol makes four slots, with 0 to 2 empty. The count includes
    // those holes.
    EXPECT_EQ(store.addSymbolValueEx(u"s", u"third", 0, 3), 3);
    int32_t handle = store.getHandle(u"s");
    EXPECT_EQ(store.getValueCount(handle), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(store.getSymbolValue(u"s", i), nullptr);
        EXPECT_EQ(store.getValueText(handle, i), nullptr);
    }
    // Indexes past the end or below zero give null just as a hole does, so only the count tells
    // them apart.
    EXPECT_EQ(store.getValueText(handle, 1000), nullptr);
    EXPECT_EQ(store.getValueText(handle, -1), nullptr);
    // An append goes after the last slot and does not fill the earlier holes.
    EXPECT_EQ(store.addSymbolValueEx(u"s", u"next", 0, -1), 4);
}

// A symbol keeps its values in chunks of its own: a text handed out must stay
// where it is while the list grows past many chunks, and a copy must own
// values of its own once the symbol it came from is gone.
TEST(SymbolValueStoreW, ValuesStayInPlaceAsAListGrowsAndCopiesOwnTheirs)
{
    SymbolValueStoreW copy;
    {
        SymbolValueStoreW store;
        store.addSymbolValueEx(u"list", u"v0", 0, -1);
        const char16_t *first = store.getSymbolValue(u"list", 0);
        // Odd indexes hold short digits and even ones a longer text, so growth and copying meet
        // both kinds of value.
        for (int i = 1; i < 3000; ++i)
            ASSERT_EQ(store.addSymbolValueEx(u"list", i % 2 ? StrStoreW(i).getString() : u"a longer text", 0, -1), i);
        // This compares addresses, not texts: the pointer taken before the other 2999 appends must
        // still be the current one.
        EXPECT_EQ(first, store.getSymbolValue(u"list", 0));
        EXPECT_EQ(text(first), u"v0");
        copy.mergeFrom(store);
        // Changed after the merge, the source would alter the copy's first value if the two shared
        // it.
        store.addSymbolValueEx(u"list", u"changed", 0, 0);
    }
    const SymbolValueClassW *list = copy.lookupCached(StrStoreW(u"list"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getValueCount(), 3000);
    EXPECT_EQ(text(copy.getSymbolValue(u"list", 0)), u"v0");
    EXPECT_EQ(text(copy.getSymbolValue(u"list", 2999)), u"2999");
    EXPECT_EQ(text(copy.getSymbolValue(u"list", 2998)), u"a longer text");
    // The copied list must still grow by itself: indexes 3000 to 4999 become holes.
    EXPECT_EQ(copy.addSymbolValueEx(u"list", 7, 0, 5000), 5000);
    EXPECT_EQ(copy.getSymbolValue(u"list", 4999), nullptr);
}

// A value keeps short texts in place and longer ones in a block of their
// own: every rewrite, across that limit either way and from the value's own
// units, must keep the text exact, its length (a zero unit included) and the
// integer it reads as.
TEST(SymbolValueClassDataW, KeepsItsTextExactAcrossRewrites)
{
    SymbolValueClassDataW value;
    EXPECT_EQ(value.readableText(), nullptr) << "no value yet";
    // The lengths rise and fall on purpose, so a long text replaces a short one and the reverse. A
    // leftover length or unit from the step before would show.
    struct Step {
        std::u16string text;
        int32_t integer;
    } steps[] = {{u"", 0},
                 {u"7", 7},
                 {u"abc", 0},
                 {u"abcd", 0},
                 {u"12 and more units than fit in place", 12},
                 {u"ab", 0},
                 {std::u16string(u"x\0y", 3), 0},
                 {u"", 0},
                 {u"-42 trailing", -42},
                 {std::u16string(5000, u'w'), 0}};
    for (const Step &step : steps) {
        // The length is passed explicitly so that "x\0y" keeps three units. With -1 the text would
        // end at its first zero unit.
        value.setText(step.text.data(), int(step.text.size()));
        EXPECT_EQ(value.kind, SymbolValueClassDataW::KindText);
        EXPECT_EQ(value.textLength(), step.text.size());
        EXPECT_EQ(std::u16string(value.readableText(), value.textLength()), step.text);
        // A zero unit follows the text, outside its length, so readers that expect a terminated
        // string can use the pointer.
        EXPECT_EQ(value.readableText()[step.text.size()], u'\0');
        EXPECT_EQ(value.asInteger(), step.integer) << utf16ToUtf8(step.text);
    }
    // The value still holds 5000 units of "w" from the last step. The source lies inside its own
    // storage, so the units must be copied before that storage is released or overwritten.
    value.setText(value.readableText() + 2, 3);
    EXPECT_EQ(std::u16string(value.readableText()), u"www") << "from its own units, into place";
    value.setText(u"a text long enough for a block", -1);
    value.setText(value.readableText() + 2, -1);
    EXPECT_EQ(std::u16string(value.readableText()), u"text long enough for a block") << "from its own block";

    value.setInteger(-1234567);
    EXPECT_EQ(std::u16string(value.readableText()), u"-1234567");
    EXPECT_EQ(value.asInteger(), -1234567);
    // A second integer must not show the digits already produced for the first one.
    value.setInteger(5);
    EXPECT_EQ(std::u16string(value.getText()), u"5");

    // The clone belongs to the caller, hence the unique_ptr. It is still of integer kind, although
    // the original has been read as text.
    std::unique_ptr<SymbolValueClassDataW> copy(SymbolValueClassDataW::clone(&value));
    EXPECT_EQ(copy->kind, SymbolValueClassDataW::KindInteger);
    EXPECT_EQ(copy->integer, 5);
    // The copy holds an integer at this point, so the assignment has to change its kind as well as
    // its content.
    value.setText(u"the original's text", -1);
    *copy = value;
    value.setText(u"changed", -1);
    EXPECT_EQ(std::u16string(copy->readableText()), u"the original's text") << "a copy owns its units";
    // A null source makes an empty text whatever length comes with it. The result reads as "",
    // while a value never set reads as null.
    value.setText(nullptr, 3);
    EXPECT_EQ(value.textLength(), 0u);
    EXPECT_EQ(std::u16string(value.readableText()), u"");
}

TEST(SymbolValueStoreW, RefusesIndexesThatWouldSizeMemory)
{
    SymbolValueStoreW store;
    // The index is checked before the symbol is made, so a refused set leaves no empty entry
    // behind. Of the negative indexes tried, -1 appends and -7 is refused.
    EXPECT_EQ(store.addSymbolValueEx(u"huge", u"v", 0, INT_MAX), -1);
    EXPECT_EQ(store.addSymbolValueEx(u"huge", 1, 0, -7), -1);
    EXPECT_EQ(store.getHandle(u"huge"), -1) << "a failed set makes no symbol";
    store.addSymbolValueEx(u"huge", u"v", 0, 0);
    EXPECT_EQ(store.addSymbolValueEx(u"huge", u"v", 0, SymbolValueClassW::kMaxValueIndex + 1), -1);
    // The refused set leaves the existing list as it was, with one value.
    EXPECT_EQ(store.getValueCount(store.getHandle(u"huge")), 1);
}

TEST(SymbolValueStoreW, TellsEmptyValues)
{
    SymbolValueStoreW store;
    store.addSymbolValueEx(u"zero", 0, 0, 0);
    store.addSymbolValueEx(u"blank", u"", 0, 0);
    // The kind matters here: integer 0 counts as empty, but the text "0" does not.
    store.addSymbolValueEx(u"textzero", u"0", 0, 0);
    store.addSymbolValueEx(u"seven", 7, 0, 0);
    // Only the first value is judged: "late" has a text at index 1 and a hole at 0, so it is
    // empty.
    store.addSymbolValueEx(u"late", u"x", 0, 1);
    struct Case {
        const char16_t *name;
        bool empty;
    } cases[] = {{u"absent", true}, {u"zero", true},  {u"blank", true},
                 {u"late", true},   {u"seven", false}, {u"textzero", false}};
    for (const Case &c : cases)
        EXPECT_EQ(store.isSymbolValueEmpty(StrStoreW(c.name)), c.empty) << utf16ToUtf8(text(c.name));
}

TEST(SymbolValueStoreW, FindsValueIndexWithOrWithoutCase)
{
    SymbolValueStoreW store;
    store.addSymbolValueEx(u"list", u"Alpha", 0, -1);
    store.addSymbolValueEx(u"list", 12, 0, -1);
    store.addSymbolValueEx(u"list", u"alpha", 0, -1);
    // The flag governs the value's case only, as the symbol name matches in either case. Without
    // case the first match is "Alpha" at 0; with case the search goes on to 2.
    EXPECT_EQ(store.findValueIndex(u"LIST", u"alpha", false), 0);
    EXPECT_EQ(store.findValueIndex(u"list", u"alpha", true), 2);
    // An integer value is compared by its decimal text.
    EXPECT_EQ(store.findValueIndex(u"list", u"12", true), 1);
    EXPECT_EQ(store.findValueIndex(u"list", u"beta", false), -1);
    EXPECT_EQ(store.findValueIndex(u"nolist", u"alpha", false), -1);
    EXPECT_EQ(store.findValueIndex(nullptr, u"alpha", false), -1);
    EXPECT_EQ(store.findValueIndex(u"list", nullptr, false), -1);
}

TEST(SymbolValueStoreW, ExactSearchesStayTrueAsTheArrayChanges)
{
    SymbolValueStoreW store;
    store.addSymbolValueEx(u"ids", u"a", 0, -1);
    // This miss comes first on purpose: a remembered "not found" must not outlive the append of
    // "b".
    EXPECT_EQ(store.findValueIndex(u"ids", u"b", true), -1);
    // Appended after the first search, the value is found.
    store.addSymbolValueEx(u"ids", u"b", 0, -1);
    store.addSymbolValueEx(u"ids", u"a", 0, -1);
    EXPECT_EQ(store.findValueIndex(u"ids", u"b", true), 1);
    EXPECT_EQ(store.findValueIndex(u"ids", u"a", true), 0);
    // Overwritten, added to as a number, set past the end.
    store.addSymbolValueEx(u"ids", u"c", 0, 0);
    EXPECT_EQ(store.findValueIndex(u"ids", u"a", true), 2);
    EXPECT_EQ(store.findValueIndex(u"ids", u"c", true), 0);
    store.addSymbolValueEx(u"ids", 5, 0, 1);
    store.addToSymbolValue(u"ids", 1, 1, 0);
    // The list is now "c", 6, "a", because the add raised the 5 at index 1 in place. The old text
    // must no longer match.
    EXPECT_EQ(store.findValueIndex(u"ids", u"5", true), -1);
    EXPECT_EQ(store.findValueIndex(u"ids", u"6", true), 1);
    store.addSymbolValueEx(u"ids", u"z", 0, 9);
    // The search has to pass the holes at 3 to 8 to reach index 9.
    EXPECT_EQ(store.findValueIndex(u"ids", u"z", true), 9);
    // Removed and made again.
    store.removeSymbol(u"ids");
    EXPECT_EQ(store.findValueIndex(u"ids", u"c", true), -1);
    store.addSymbolValueEx(u"ids", u"x", 0, -1);
    EXPECT_EQ(store.findValueIndex(u"ids", u"x", true), 0);
    // A merged copy answers from its own values.
    SymbolValueStoreW other;
    other.addSymbolValueEx(u"ids", u"y", 0, -1);
    store.mergeFrom(other);
    // The merge replaces the whole list, so "x" is gone rather than kept beside "y".
    EXPECT_EQ(store.findValueIndex(u"ids", u"x", true), -1);
    EXPECT_EQ(store.findValueIndex(u"ids", u"y", true), 0);
}

TEST(SymbolValueStoreW, RemovedSymbolIsGoneUnderEveryCachedSpelling)
{
    SymbolValueStoreW store;
    store.addSymbolValueEx(u"Foo", u"1", SymbolValueStoreW::kKeep, 0);
    store.addSymbolValueEx(u"fox", u"2", 0, 0);
    // Both spellings are read before the removal, so each has had the chance to be cached.
    EXPECT_EQ(text(store.getSymbolValue(u"Foo", 0)), u"1");
    EXPECT_EQ(text(store.getSymbolValue(u"foo", 0)), u"1");
    EXPECT_EQ(store.removeSymbol(u"Foo"), 1);
    EXPECT_EQ(store.getSymbolValue(u"Foo", 0), nullptr);
    EXPECT_EQ(store.getSymbolValue(u"foo", 0), nullptr);
    EXPECT_EQ(store.lookupCached(StrStoreW(u"FOO")), nullptr);
    // Removing an absent symbol also returns 1, so the result doesn't tell whether something was
    // removed.
    EXPECT_EQ(store.removeSymbol(u"foo"), 1);
    // "fox" moves from position 1 to 0 once "Foo" is gone. A handle taken before a removal can
    // therefore name another symbol or none.
    EXPECT_EQ(store.getHandle(u"fox"), (5 << 24) | 0);
    EXPECT_EQ(store.addSymbolValueEx(u"foo", u"new", 0, -1), 0);
}

TEST(SymbolValueStoreW, ClearingKeepsKeptSymbolsUnlessReleased)
{
    SymbolValueStoreW store;
    store.addSymbolValueEx(u"TRUE", 1, SymbolValueStoreW::kKeep, 0);
    store.addSymbolValueEx(u"tmp", u"x", 0, 0);
    store.addSymbolValueEx(u"tally", 3, SymbolValueStoreW::kKeep, 0);
    store.addSymbolValueEx(u"tally", 4, 0, -1); // a later set drops the keep flag
    store.addSymbolValueEx(u"total", u"k", SymbolValueStoreW::kKeep, 0);
    // This read gives "tmp" a chance to be cached just before the clear, which must not leave it
    // findable.
    EXPECT_NE(store.getSymbolValue(u"tmp", 0), nullptr);

    EXPECT_TRUE(store.clearSymbols(false, 1));
    EXPECT_EQ(text(store.getSymbolValue(u"true", 0)), u"1");
    EXPECT_EQ(store.getSymbolValue(u"tmp", 0), nullptr);
    EXPECT_EQ(store.getSymbolValue(u"tally", 0), nullptr);
    ASSERT_EQ(store.bucketCount(19), 2u);
    // The bucket held tally, tmp, total, true. With the first two gone, "total" moves from
    // position 2 to 0 and "true" from 3 to 1, so older handles no longer fit.
    EXPECT_EQ(store.getHandle(u"total"), (19 << 24) | 0);
    EXPECT_EQ(store.getHandle(u"true"), (19 << 24) | 1);

    // Any mode without release keeps the kept symbols findable.
    store.addSymbolValueEx(u"tmp", u"x", 0, 0);
    store.clearSymbols(false, 0);
    EXPECT_EQ(text(store.getSymbolValue(u"TOTAL", 0)), u"k");
    EXPECT_EQ(store.getSymbolValue(u"tmp", 0), nullptr);

    // Passing true as the first argument drops the kept symbols too.
    store.clearSymbols(true, 0);
    EXPECT_EQ(store.getSymbolValue(u"true", 0), nullptr);
    EXPECT_EQ(store.bucketCount(19), 0u);
}

TEST(SymbolValueStoreW, EmptyNameRaisesThroughTheSiteMarker)
{
    SymbolValueStoreW store;
    const std::u16string inner = u"Exception: SymbolValueStoreW::addSymbolValueEx(): name is NULL or empty. ***";
    // The text and integer overloads wrap the same inner message with different numbers, which
    // tell the call sites apart.
    EXPECT_EQ(exceptionText([&] { store.addSymbolValueEx(u"", u"v", 0, 0); }),
              u"*** An exception occurred (2011041217). " + inner);
    EXPECT_EQ(exceptionText([&] { store.addSymbolValueEx(nullptr, 1, 0, 0); }),
              u"*** An exception occurred (2011041202). " + inner);
    const char16_t *name = u"ab";
    // The end pointer is inclusive, so an end one before the start means an empty name. The range
    // call passes through the text overload, and its marker wraps the message a second time.
    EXPECT_EQ(exceptionText([&] { store.addSymbolValueRange(name + 1, name, false, 0, u"v"); }),
              u"*** An exception occurred (2011041215). Exception: *** An exception occurred (2011041217). " + inner +
                  u". ***");
    EXPECT_EQ(store.addSymbolValueRange(name, name + 1, true, -1, u"v"), 0);
    EXPECT_EQ(text(store.getSymbolValue(u"AB", 0)), u"v");
}

TEST(SymbolValueStoreW, MergeCopiesSymbolsDeeply)
{
    SymbolValueStoreW store;
    store.addSymbolValueEx(u"name", u"old0", 0, -1);
    store.addSymbolValueEx(u"name", u"old1", 0, -1);
    store.addSymbolValueEx(u"name", u"old2", 0, -1);
    {
        SymbolValueStoreW job;
        job.addSymbolValueEx(u"NAME", u"new0", SymbolValueStoreW::kKeep, -1);
        job.addSymbolValueEx(u"NAME", 5, SymbolValueStoreW::kKeep, -1);
        job.addSymbolValueEx(u"extra", u"e", 0, 2);
        store.mergeFrom(job);
        // This change, like the end of the block, must not reach the values already merged.
        job.addSymbolValueEx(u"NAME", u"changed", 0, 0);
    }
    // Merging a store into itself must leave it unchanged. Replacing a symbol by first freeing its
    // values would destroy the source.
    store.mergeFrom(store);
    const SymbolValueClassW *merged = store.lookupCached(StrStoreW(u"name"));
    ASSERT_NE(merged, nullptr);
    // The merged symbol takes over the source's spelling and keep flag along with its values. The
    // list shrinks from three to two, so "old2" must not remain.
    EXPECT_EQ(std::u16string(merged->getName().getString()), u"NAME");
    EXPECT_TRUE(merged->getKeep());
    EXPECT_EQ(merged->getValueCount(), 2);
    EXPECT_EQ(text(store.getSymbolValue(u"name", 0)), u"new0");
    EXPECT_EQ(text(store.getSymbolValue(u"name", 1)), u"5");
    EXPECT_EQ(store.getSymbolValue(u"name", 2), nullptr);
    EXPECT_EQ(store.getValueCount(store.getHandle(u"extra")), 3);
    EXPECT_EQ(text(store.getSymbolValue(u"extra", 2)), u"e");
    EXPECT_EQ(store.mergeSymbol(nullptr), 1);
}

TEST(SymbolValueStoreW, RejectsHandlesOutsideTheBuckets)
{
    int bucket = -1, position = -1;
    // Buckets run from 0 to 25, so 26 is the first one refused. The bit pattern of -1 has no valid
    // bucket either.
    EXPECT_FALSE(SymbolValueStoreW::decodeHandle(26 << 24, &bucket, &position));
    EXPECT_FALSE(SymbolValueStoreW::decodeHandle(-1, &bucket, &position));
    // Decoding checks the bucket but not whether a symbol exists, so the largest 24-bit position
    // is accepted.
    ASSERT_TRUE(SymbolValueStoreW::decodeHandle((25 << 24) | 0xFFFFFF, &bucket, &position));
    EXPECT_EQ(bucket, 25);
    EXPECT_EQ(position, 0xFFFFFF);

    SymbolValueStoreW store;
    store.addSymbolValueEx(u"a", u"1", 0, 0);
    EXPECT_EQ(store.getValueCount(26 << 24), -1);
    // Handle 1 means bucket 0, position 1, and "a" fills only position 0.
    EXPECT_EQ(store.getValueCount(1), -1) << "no symbol at that position";
    EXPECT_EQ(store.getValueText(-5, 0), nullptr);
    EXPECT_EQ(store.getHandle(nullptr), -1);
    EXPECT_EQ(store.getHandle(u"b"), -1);
}
