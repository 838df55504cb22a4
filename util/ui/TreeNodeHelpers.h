// Finding, deleting and selecting the nodes of a tree view by their text, and
// a node's path text, for the options dialogs' page trees. Nodes are the
// items of a QTreeWidget (column 0); the tree owns them.
#pragma once

class QTreeWidget;
class QTreeWidgetItem;
class StrStoreW;

// The first node in tree order whose text equals the text ignoring case;
// null for no tree, an empty tree or no match.
QTreeWidgetItem *FindTreeNodeByText(QTreeWidget *tree, const char16_t *text);
// Deletes that node with its children; false when none matched.
bool DeleteTreeNodeByText(QTreeWidget *tree, const char16_t *text);
// Makes that node visible (its ancestors expanded) and selects it alone.
QTreeWidgetItem *SelectTreeNodeByText(QTreeWidget *tree, const char16_t *text);
// The texts from the root down to the node joined by " > "; answers the out
// text's characters. No node: empty.
const char16_t *TreeNodePath(StrStoreW &out, const QTreeWidgetItem *node);
