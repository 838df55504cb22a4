#include "util/ui/TreeNodeHelpers.h"

#include "platform/TextCase.h"
#include "util/StrStoreW.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <string>

QTreeWidgetItem *FindTreeNodeByText(QTreeWidget *tree, const char16_t *text)
{
    if (!tree || !text)
        return nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        std::u16string nodeText = (*it)->text(0).toStdU16String();
        if (compareIgnoreCaseW(nodeText.c_str(), text) == 0)
            return *it;
    }
    return nullptr;
}

bool DeleteTreeNodeByText(QTreeWidget *tree, const char16_t *text)
{
    QTreeWidgetItem *node = FindTreeNodeByText(tree, text);
    delete node;
    return node != nullptr;
}

QTreeWidgetItem *SelectTreeNodeByText(QTreeWidget *tree, const char16_t *text)
{
    QTreeWidgetItem *node = FindTreeNodeByText(tree, text);
    if (!node)
        return nullptr;
    for (QTreeWidgetItem *p = node->parent(); p; p = p->parent())
        p->setExpanded(true);
    tree->scrollToItem(node);
    tree->setCurrentItem(node, 0, QItemSelectionModel::ClearAndSelect);
    return node;
}

const char16_t *TreeNodePath(StrStoreW &out, const QTreeWidgetItem *node)
{
    std::u16string path;
    if (node) {
        path = node->text(0).toStdU16String();
        for (const QTreeWidgetItem *p = node->parent(); p; p = p->parent())
            path = p->text(0).toStdU16String() + u" > " + path;
    }
    out.setString(path.c_str());
    return out.getString();
}
