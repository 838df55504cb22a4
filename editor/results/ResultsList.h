// The results list (a QTreeWidget of three columns: kind, line, text) as
// the messages of one document fill it: one row per listed message, which
// keeps the message as its data, the document the list shows, the sorting
// of the rows by kind, line or text, and the notice that stands in for the
// list while a document has no results. The list is the main window's; the
// rows point at messages owned by the document's MessageList, and the list
// is emptied before those go.
#pragma once

class MessageList;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class msginfoclass;

// The sort state's bits.
enum : int {
    SortAscending = 0x1,
    SortByKind = 0x2,
    SortOn = 0x4,
    SortByLine = 0x8,
    SortByText = 0x10,
};

// The document whose messages the list shows (null: none).
const void *ResultsListDocument(const QTreeWidget &list);
void SetResultsListDocument(QTreeWidget &list, const void *document);
msginfoclass *MessageOfRow(const QTreeWidgetItem *row);

// The list emptied, then one row per listed message (caption the kind
// name, the line text, the message text, the kind's icon).
void FillMessageRows(QTreeWidget &list, const MessageList &messages);
// Empties the list and forgets its document.
void ClearMessageRows(QTreeWidget &list);

// A click on a column (flag 1) sets or reverses the sort by it; then, while
// sorting is on, the rows are sorted stably by the state. -1 without a
// list, or with flag 1 and no column.
int SortMessagesByColumn(QTreeWidget *list, int &state, int column, int flags);
// Negative, 0 or positive as a comes before b by the state; 0 when sorting
// is off.
int CompareMessageItems(const QTreeWidgetItem &a, const QTreeWidgetItem &b, int state);
// "Error" 1, "Warning" 2, "Message" 3, "Comment" 4 (ignoring case), else -1.
int GetMessageKindRank(const char16_t *kindName);
// The line columns as numbers (an empty one last).
int CompareMessageLines(const QTreeWidgetItem &a, const QTreeWidgetItem &b, int state);

// The notice over the list while a document has no results: its text fills
// the messages page and the list is hidden; false shows the list.
void ShowResultsNotice(QTreeWidget &list, QLabel *notice, const char16_t *text);
