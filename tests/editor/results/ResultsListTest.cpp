// Sorting the results list: by kind (stably: equal kinds keep the engine's
// order), by line (an empty line last), by text with the one fixed
// comparator, a click reversing a column's order, and the kind ranks.
#include "editor/results/ResultsList.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>

#include <memory>

namespace {

class ResultsList : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "editor_results_tests";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        list = std::make_unique<QTreeWidget>();
        list->setColumnCount(3);
        // In the engine's order; the number in the text keeps it.
        const char *rows[][3] = {
            {"Warning", "7", "b 1"}, {"Error", "3", "a 2"}, {"Comment", "", "c 3"}, {"Error", "12", "A 4"},
            {"Warning", "2", "\u00e9 5"}, {"Message", "7", "b 6"}, {"Error", "3", "a 7"},
        };
        for (auto &r : rows)
            list->addTopLevelItem(new QTreeWidgetItem(
                {QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), QString::fromUtf8(r[2])}));
    }
    void TearDown() override
    {
        list.reset();
        app.reset();
    }
    // The message numbers in the rows' order.
    QString order() const
    {
        QString s;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            s += list->topLevelItem(i)->text(2).right(1);
        return s;
    }

    std::unique_ptr<QApplication> app;
    std::unique_ptr<QTreeWidget> list;
};

TEST_F(ResultsList, KindsSortStablyAndAClickReversesTheOrder)
{
    int state = 0;
    ASSERT_EQ(SortMessagesByColumn(list.get(), state, 0, 1), 0);
    EXPECT_EQ(state, SortByKind | SortAscending | SortOn);
    EXPECT_EQ(order(), QStringLiteral("2471563"));
    SortMessagesByColumn(list.get(), state, 0, 1);
    EXPECT_EQ(state, SortByKind | SortOn);
    // Equal kinds still in the engine's order, the kinds reversed.
    EXPECT_EQ(order(), QStringLiteral("3615247"));
}

TEST_F(ResultsList, LinesSortAsNumbersWithoutALineLastThenKindAgain)
{
    int state = 0;
    SortMessagesByColumn(list.get(), state, 1, 1);
    EXPECT_EQ(state, SortByLine | SortAscending | SortOn);
    EXPECT_EQ(order(), QStringLiteral("5271643"));
    SortMessagesByColumn(list.get(), state, 1, 1);
    EXPECT_EQ(order(), QStringLiteral("3416275"));
    SortMessagesByColumn(list.get(), state, 0, 1);
    EXPECT_EQ(state, SortByKind | SortAscending | SortOn);
    EXPECT_EQ(order().left(3), QStringLiteral("427"));
}

TEST_F(ResultsList, TextsSortWithTheFixedComparatorAndEqualTextsByLine)
{
    int state = 0;
    SortMessagesByColumn(list.get(), state, 2, 1);
    EXPECT_EQ(state, SortByText | SortAscending | SortOn);
    // Case ignored; "é" after the ASCII letters, whatever the locale says.
    EXPECT_EQ(order(), QStringLiteral("2471635"));
    EXPECT_EQ(SortMessagesByColumn(list.get(), state, -1, 1), -1);
    EXPECT_EQ(SortMessagesByColumn(nullptr, state, 0, 1), -1);
    // Without the sort bit the rows stay as they are.
    int off = 0;
    EXPECT_EQ(SortMessagesByColumn(list.get(), off, -1, 0), 0);
    EXPECT_EQ(order(), QStringLiteral("2471635"));
}

TEST_F(ResultsList, KindRanks)
{
    EXPECT_EQ(GetMessageKindRank(u"error"), 1);
    EXPECT_EQ(GetMessageKindRank(u"WARNING"), 2);
    EXPECT_EQ(GetMessageKindRank(u"Message"), 3);
    EXPECT_EQ(GetMessageKindRank(u"Comment"), 4);
    EXPECT_EQ(GetMessageKindRank(u"Default"), -1);
}

}
