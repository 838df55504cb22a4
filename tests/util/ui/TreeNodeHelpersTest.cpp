/*
 * Checks lookup, deletion, selection and path building on tree nodes found by their text. The
 * fixture builds a small tree anew for each test, so a test may delete or select nodes without
 * affecting the next one. Lookups ignore letter case but need the whole text.
 */
#include "util/ui/TreeNodeHelpers.h"

#include "util/StrStoreW.h"

#include "tests/support/QtTestApp.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class TreeNodeHelpersTest : public testing::Test {
protected:
    TreeNodeHelpersTest()
    {
        root = new QTreeWidgetItem(&tree, QStringList{"Validator Engine"});
        tagOptions = new QTreeWidgetItem(root, QStringList{"Tag Options"});
        tidy = new QTreeWidgetItem(root, QStringList{"HTML Tidy"});
        new QTreeWidgetItem(tidy, QStringList{"Tidy Profiles"});
        // A later node of the same text is never the one found.
        new QTreeWidgetItem(&tree, QStringList{"html tidy"});
    }

    // Declared before the tree because Qt needs the application object before a widget is built;
    // members are destroyed in reverse, so the tree also goes first.
    QtTestApp app;
    QTreeWidget tree;
    // The tree owns these items; a pointer dangles once its node has been deleted.
    QTreeWidgetItem *root, *tagOptions, *tidy;
};

}

TEST_F(TreeNodeHelpersTest, FindsTheFirstNodeInTreeOrderIgnoringCase)
{
    EXPECT_EQ(FindTreeNodeByText(&tree, u"html tidy"), tidy);
    EXPECT_EQ(FindTreeNodeByText(&tree, u"TAG OPTIONS"), tagOptions);
    // "Tag" is only the start of "Tag Options", so it must not match.
    EXPECT_EQ(FindTreeNodeByText(&tree, u"Tag"), nullptr);
    EXPECT_EQ(FindTreeNodeByText(nullptr, u"Tag Options"), nullptr);
    QTreeWidget empty;
    EXPECT_EQ(FindTreeNodeByText(&empty, u"Tag Options"), nullptr);
}

TEST_F(TreeNodeHelpersTest, DeletesTheNodeWithItsChildren)
{
    EXPECT_TRUE(DeleteTreeNodeByText(&tree, u"HTML TIDY"));
    EXPECT_EQ(root->childCount(), 1);
    EXPECT_EQ(FindTreeNodeByText(&tree, u"Tidy Profiles"), nullptr);
    EXPECT_FALSE(DeleteTreeNodeByText(&tree, u"Link Checking"));
}

TEST_F(TreeNodeHelpersTest, SelectsTheNodeAloneAndExpandsItsAncestors)
{
    tree.setSelectionMode(QAbstractItemView::ExtendedSelection);
    // With extended selection this node would stay selected unless the helper clears it, which
    // gives the check for a single selected item its point.
    tagOptions->setSelected(true);
    QTreeWidgetItem *profiles = SelectTreeNodeByText(&tree, u"tidy profiles");
    ASSERT_NE(profiles, nullptr);
    EXPECT_EQ(tree.currentItem(), profiles);
    EXPECT_EQ(tree.selectedItems(), QList<QTreeWidgetItem *>{profiles});
    EXPECT_TRUE(tidy->isExpanded());
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(SelectTreeNodeByText(&tree, u"Nsgmls"), nullptr);
}

TEST_F(TreeNodeHelpersTest, PathRunsFromTheRootDown)
{
    // One store serves all the calls, so each path has to replace the one before.
    StrStoreW out;
    EXPECT_EQ(std::u16string(TreeNodePath(out, root)), u"Validator Engine");
    EXPECT_EQ(std::u16string(TreeNodePath(out, tagOptions)), u"Validator Engine > Tag Options");
    EXPECT_EQ(std::u16string(TreeNodePath(out, tidy->child(0))), u"Validator Engine > HTML Tidy > Tidy Profiles");
    EXPECT_EQ(std::u16string(TreeNodePath(out, nullptr)), u"");
}
