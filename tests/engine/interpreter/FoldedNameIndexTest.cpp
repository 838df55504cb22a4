#include "engine/interpreter/FoldedNameIndex.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct Entry {
    const char16_t *name;
    bool exactCase;
};

// Two entries share a folded name: the table's order decides between them.
const Entry kTable[] = {
    {u"RETURN_NOTUSED", true}, {u"strlen", false}, {u"Return_NotUsed", false}, {u"strlenEx", false}, {u"f", false},
};

int findIn(const FoldedNameIndex &index, const char16_t *text)
{
    return index.find(text, [&](int i) { return !kTable[i].exactCase || std::u16string(text) == kTable[i].name; });
}

} // namespace

TEST(FoldedNameIndex, FindsTheFirstAcceptedEntryAsAWalkOfTheTableWould)
{
    const FoldedNameIndex index(kTable, [](const Entry &e) { return e.name; });
    struct Case {
        const char16_t *text;
        int expected;
    } cases[] = {
        {u"RETURN_NOTUSED", 0}, // exact case: the first entry
        {u"return_notused", 2}, // another case: the first refuses, the next takes it
        {u"STRLEN", 1},
        {u"\u017Ftrlen", 1}, // LONG S folds to s, as compareIgnoreCaseW folds it
        {u"strlenex", 3},
        {u"strle", -1},
        {u"strlenExX", -1}, // longer than every name
        {u"F", 4},
        {u"", -1},
        {nullptr, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(findIn(index, c.text), c.expected) << "case " << &c - cases;
    EXPECT_EQ(index.find(u"return_NOTUSED"), 0);
}

TEST(FoldedNameIndex, NamesLongerThanTheSmallKeyAreFound)
{
    const std::u16string longName(100, u'x');
    const char16_t *table[] = {u"a", longName.c_str()};
    const FoldedNameIndex index(table, [](const char16_t *name) { return name; });
    EXPECT_EQ(index.find(std::u16string(100, u'X').c_str()), 1);
    EXPECT_EQ(index.find(std::u16string(99, u'X').c_str()), -1);
    EXPECT_EQ(index.find(std::u16string(101, u'X').c_str()), -1);
}
