#include "util/OwnedPointerList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Notes its value in a shared list when deleted.
struct Noted {
    Noted(int v, std::vector<int> *d) : value(v), deleted(d) {}
    ~Noted() { deleted->push_back(value); }
    int value;
    std::vector<int> *deleted;
};

std::vector<int> valuesOf(const OwnedPointerList<Noted> &list)
{
    std::vector<int> values;
    for (unsigned i = 0; i < list.size(); ++i)
        values.push_back(list[i]->value);
    return values;
}

}

// A single item is kept in place of the array: growing out of it, shrinking
// back to it and handing the list over must keep every item once.
TEST(OwnedPointerList, KeepsItsItemsThroughGrowthShrinkingAndMoves)
{
    std::vector<int> deleted;
    for (int count : {1, 2, 3, 5}) {
        deleted.clear();
        {
            OwnedPointerList<Noted> list;
            std::vector<int> expected;
            const Noted *first = nullptr;
            for (int i = 0; i < count; ++i) {
                auto item = std::make_unique<Noted>(i, &deleted);
                if (i == 0)
                    first = item.get();
                EXPECT_EQ(list.push(std::move(item)), unsigned(i));
                expected.push_back(i);
            }
            EXPECT_EQ(valuesOf(list), expected);
            EXPECT_EQ(list.indexOf(first), 0);
            EXPECT_EQ(list.indexOf(nullptr), -1);
            list.shrinkToFit();
            EXPECT_EQ(valuesOf(list), expected);
            OwnedPointerList<Noted> moved(std::move(list));
            EXPECT_TRUE(list.empty());
            EXPECT_EQ(valuesOf(moved), expected);
            list = std::move(moved);
            list.push(std::make_unique<Noted>(count, &deleted));
            expected.push_back(count);
            EXPECT_EQ(valuesOf(list), expected);
            EXPECT_TRUE(deleted.empty());
        }
        std::vector<int> all;
        for (int i = 0; i <= count; ++i)
            all.push_back(i);
        EXPECT_EQ(deleted, all) << count;
    }
}
