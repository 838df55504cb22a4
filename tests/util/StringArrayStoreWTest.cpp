#include "util/StringArrayStoreW.h"

#include "platform/Exception.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::u16string> entries(const StringArrayStoreW &list)
{
    std::vector<std::u16string> v;
    for (unsigned i = 0; i < list.getCount(); ++i)
        v.emplace_back(list.getString(i));
    return v;
}

void fill(StringArrayStoreW &list, std::initializer_list<const char16_t *> texts)
{
    for (const char16_t *t : texts)
        list.addStringEx2(t, SAS_PTR_TEXT, nullptr, SAS_APPEND);
}

using Texts = std::vector<std::u16string>;

}

TEST(StringArrayStoreW, KeepsTheNewestEntriesUpToTheCap)
{
    StringArrayStoreW list;
    for (int i = 1; i <= 21; ++i)
        EXPECT_TRUE(list.addStringEx2((u"t" + std::u16string(1, char16_t(u'a' + i))).c_str(), SAS_PTR_TEXT, nullptr, 1));
    ASSERT_EQ(list.getCount(), 20u);
    EXPECT_EQ(std::u16string(list.getString(0)), std::u16string(u"t") + char16_t(u'a' + 21));
    EXPECT_EQ(std::u16string(list.getString(19)), std::u16string(u"t") + char16_t(u'a' + 2));

    StringArrayStoreW unlimited(-1);
    for (int i = 0; i < 30; ++i)
        unlimited.addStringEx2(u"x", SAS_PTR_TEXT, nullptr, 0);
    EXPECT_EQ(unlimited.getCount(), 30u);
}

TEST(StringArrayStoreW, ReAddedEntriesMoveToTheFront)
{
    struct Case {
        unsigned flags;
        Texts after;
    } cases[] = {
        {SAS_REMOVE_DUPLICATES, {u"x", u"a", u"b"}},
        {SAS_REMOVE_DUPLICATES | SAS_KEEP_OLD_TEXT, {u"X", u"a", u"b"}},
        {SAS_REMOVE_DUPLICATES | SAS_CASE_SENSITIVE, {u"x", u"a", u"X", u"b"}},
        {0, {u"x", u"a", u"X", u"b"}},
    };
    for (auto &c : cases) {
        StringArrayStoreW list;
    fill(list, {u"a", u"X", u"b"});
        int index = 7;
        EXPECT_TRUE(list.addStringEx2(u"x", SAS_PTR_TEXT, &index, c.flags));
        EXPECT_EQ(index, 0);
        EXPECT_EQ(entries(list), c.after) << c.flags;
    }

    // Appended at the end, the new entry's index follows the removal before it.
    StringArrayStoreW list;
    fill(list, {u"a", u"X", u"b"});
    int index = -5;
    list.addStringEx2(u"x", SAS_PTR_TEXT, &index, SAS_REMOVE_DUPLICATES | SAS_APPEND);
    EXPECT_EQ(entries(list), (Texts{u"a", u"b", u"x"}));
    EXPECT_EQ(index, 2);
}

TEST(StringArrayStoreW, ComparesOnlyBeforeTheBracketWhenAsked)
{
    StringArrayStoreW list;
    fill(list, {u"Page (1)", u"other", u"page (3)"});
    list.addStringEx2(u"page (2)", SAS_PTR_TEXT, nullptr, 0x0A);
    EXPECT_EQ(entries(list), (Texts{u"page (2)", u"other"}));

    // A bracket at the start means the whole texts are compared.
    StringArrayStoreW whole;
    fill(whole, {u"(1)"});
    whole.addStringEx2(u"(2)", SAS_PTR_TEXT, nullptr, 0x0A);
    EXPECT_EQ(entries(whole), (Texts{u"(2)", u"(1)"}));
}

TEST(StringArrayStoreW, AFullListDropsAnAppendedEntry)
{
    StringArrayStoreW list(2);
    fill(list, {u"a", u"b"});
    int index = 9;
    EXPECT_TRUE(list.addStringEx2(u"c", SAS_PTR_TEXT, &index, SAS_APPEND));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(entries(list), (Texts{u"a", u"b"}));
    EXPECT_TRUE(list.addStringEx2(u"c", SAS_PTR_TEXT, &index, SAS_APPEND | SAS_NO_CUT));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(entries(list), (Texts{u"a", u"b", u"c"}));
}

TEST(StringArrayStoreW, EmptyNullUniqueAndBadTexts)
{
    StringArrayStoreW list;
    fill(list, {u"Abc"});
    EXPECT_FALSE(list.addStringEx2(u"", SAS_PTR_TEXT, nullptr, 0));
    EXPECT_TRUE(list.addStringEx2(u"", SAS_PTR_TEXT, nullptr, SAS_EMPTY_IS_SUCCESS));
    EXPECT_EQ(list.getCount(), 1u);
    EXPECT_TRUE(list.addStringEx2(u"", SAS_PTR_TEXT, nullptr, SAS_ADD_EMPTY));
    EXPECT_EQ(entries(list), (Texts{u"", u"Abc"}));
    EXPECT_FALSE(list.addStringEx2(nullptr, SAS_PTR_TEXT, nullptr, 0));

    EXPECT_FALSE(list.addStringEx2(u"abc", SAS_PTR_TEXT, nullptr, SAS_UNIQUE));
    EXPECT_TRUE(list.addStringEx2(u"abc", SAS_PTR_TEXT, nullptr, SAS_UNIQUE | SAS_CASE_SENSITIVE));

    StrStoreW text(u"held in a string");
    EXPECT_TRUE(list.addStringEx2(&text, SAS_PTR_STRSTORE, nullptr, 0));
    EXPECT_EQ(std::u16string(list.getString(0)), u"held in a string");
    EXPECT_EQ(list.entry(0)->text->getCapacity(), text.getStringLength() + 1);
    StrStoreW_NoPreAlloc nothing;
    EXPECT_FALSE(list.addStringEx2(&nothing, SAS_PTR_STRSTORE, nullptr, 0));

    try {
        list.addStringEx2(u"x", 3, nullptr, 0);
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.message(), u"StringArrayStoreW::addStringEx2(): bad ptrtype");
    }
}

TEST(StringArrayStoreW, SplitsTextsIntoEntries)
{
    StringArrayStoreW split(1);
    split.addSplit(u",a,,b c,", u',', 0);
    EXPECT_EQ(entries(split), (Texts{u"a", u"b c"}));

    StringArrayStoreW words;
    words.addWords(u"  one\ttwo\r\n\fthree  ");
    EXPECT_EQ(entries(words), (Texts{u"one", u"two", u"three"}));

    const char16_t *texts[] = {u"skipped", u"p", u"q", u"", u"after the end"};
    StringArrayStoreW list;
    list.addStrings(texts, 1);
    EXPECT_EQ(entries(list), (Texts{u"p", u"q"}));
}

TEST(StringArrayStoreW, QuotedListsSplitOutsideQuotes)
{
    struct Case {
        const char16_t *text;
        Texts expected;
    } cases[] = {
        {u"'a, b', c", {u"a, b", u"c"}},
        {u"  \"x;y\" ;; plain text  ; 'it''s'", {u"\"x;y\" ;; plain text  ; 'it''s'"}},
        {u" \"x,y\" ,, plain text  , 'q' ", {u"x,y", u"plain text", u"q"}},
        {u"\"unclosed, still one", {u"\"unclosed, still one"}},
        {u"\", '", {u"\", '"}},
        {u"'mixed\"", {u"'mixed\""}},
        {u" , ,", {}},
    };
    for (auto &c : cases) {
        StringArrayStoreW list;
        list.addQuotedList(c.text, u',', 0);
        EXPECT_EQ(entries(list), c.expected);
    }
}

TEST(StringArrayStoreW, FindsEntriesByEqualityOrContainment)
{
    StringArrayStoreW list;
    fill(list, {u"Alpha", u"beta", u"alpha"});
    struct Case {
        const char16_t *text;
        unsigned flags;
        int expected;
    } cases[] = {
        {u"ALPHA", 0, 1},       {u"ALPHA", 4, 0},        {u"alpha", 5, 2},     {u"ALPHA", 5, -1},
        {u"gamma", 0, 0},       {u"xxBETAxx", 6, 1},     {u"xxBETAxx", 7, -1}, {u"alphabet", 6, 0},
        {nullptr, 4, -1},
    };
    for (auto &c : cases)
        EXPECT_EQ(list.findString(c.text, c.flags), c.expected) << c.flags;
    EXPECT_EQ(list.countMatches(u"ALPHA"), 2);
    EXPECT_EQ(list.contains(StrStoreW(u"BETA"), 4), 1);
    EXPECT_EQ(list.contains(StrStoreW(u"BETA"), 5), -1);
}

TEST(StringArrayStoreW, JoinsEntriesIntoOneText)
{
    StringArrayStoreW list;
    fill(list, {u"a", u"b", u"c"});
    struct Case {
        unsigned flags;
        std::u16string text;
    } cases[] = {
        {0, u"\"a\", \"b\", \"c\""},
        {4, u"\"a\", \"b\", and \"c\""},
        {5, u"a, b, and c"},
        {3, u"b, c"},
    };
    for (auto &c : cases) {
        StrStoreW target(u"old");
        EXPECT_EQ(std::u16string(list.joinToString(target, c.flags)), c.text) << c.flags;
    }
    StringArrayStoreW two;
    fill(two, {u"a", u"b"});
    StrStoreW target;
    EXPECT_EQ(std::u16string(two.joinToString(target, 5)), u"a, b");
}

TEST(StringArrayStoreW, JoinsStringsAsAnEnglishEnumeration)
{
    struct Case {
        std::vector<const char16_t *> items;
        unsigned flags;
        std::u16string text;
        int answer;
    } cases[] = {
        {{u"a", u"b"}, 2, u"a and b", 0},
        {{u"a", u"b"}, 1, u"a or b", 2},
        {{u"a", u"b", u"c"}, 0, u"a, b, or c", 0},
        {{u"a", u"b", u"c", u"d"}, 3, u"a, b, c, and d", 4},
        {{u"a"}, 0, u"a", 0},
        {{u"a", nullptr, u"c"}, 0, u"a, , or c", 0},
        {{}, 1, u"", 0},
    };
    for (auto &c : cases) {
        PointerArrayManagerW list(deleteObject<StrStoreW>);
        for (const char16_t *item : c.items)
            list.push(item ? new StrStoreW(item) : nullptr);
        StrStoreW target(u"old");
        EXPECT_EQ(PointerArrayManagerW::joinAsEnumeration(list, target, c.flags), c.answer);
        EXPECT_EQ(std::u16string(target.getString()), c.text);
    }

    const char16_t *texts[] = {u"x", u"y", u"z", u"", u"never"};
    StrStoreW target;
    EXPECT_EQ(joinTextsAsEnumeration(texts, target, 3), 3);
    EXPECT_EQ(std::u16string(target.getString()), u"\"x\", \"y\", and \"z\"");

    PointerArrayManagerW plain(deleteObject<StrStoreW>);
    EXPECT_EQ(addQuotedString(plain, nullptr, 1), 1);
    EXPECT_EQ(addQuotedString(plain, u"p", 0), 0);
    const char16_t *more[] = {u"q", nullptr, u"r"};
    addQuotedStrings(plain, more, 1);
    ASSERT_EQ(plain.getCount(), 2u);
    EXPECT_EQ(std::u16string(static_cast<StrStoreW *>(plain.getPointer(1))->getString()), u"\"q\"");
}

TEST(StringArrayStoreW, CopiesOwnTheirEntriesAndData)
{
    StringArrayStoreW list(5);
    fill(list, {u"a", u"b"});
    list.version = 3;
    list.entry(1)->data = std::make_unique<IntStoreW>(2, 7);
    StringArrayStoreW copy;
    copy = list;
    list.entry(1)->data->addInt(8);
    list.clear(true, 0);
    EXPECT_EQ(entries(copy), (Texts{u"a", u"b"}));
    EXPECT_EQ(copy.maxEntries, 5);
    EXPECT_EQ(copy.version, 3);
    ASSERT_NE(copy.entry(1)->data, nullptr);
    EXPECT_EQ(copy.entry(1)->data->getCount(), 2u);
    EXPECT_EQ(copy.entry(0)->data, nullptr);
}
