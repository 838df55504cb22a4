/*
 * Turns a document's messages into rows of a tree widget and sorts those rows by the texts in
 * their columns, without going back to the messages. Each row carries the address of its message
 * and the list carries its document's address as a dynamic property. Neither address keeps its
 * object alive, so the rows must be cleared before the messages are destroyed. Filling follows the
 * message order and touches neither the document property nor the sort state: the caller sets the
 * document itself and sorts again with flags 0.
 */
#include "editor/results/ResultsList.h"

#include "editor/results/MessageList.h"
#include "editor/results/msginfoclass.h"
#include "platform/TextCase.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

namespace {

constexpr char kShownDocument[] = "zelResultsDocument";
constexpr int kEmptyLine = 999999999;

QIcon iconOf(int icon)
{
    QStyle *style = QApplication::style();
    if (!style)
        return {};
    switch (icon) {
    case 0: return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case 1: return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case 2: return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case 3: return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    default: return {};
    }
}

QString qtext(const StrStoreW &s)
{
    return QString::fromUtf16(s.getString(), qsizetype(s.getStringLength()));
}

int lineOfRow(const QTreeWidgetItem &row)
{
    bool ok = false;
    // An empty line text does not convert and counts as 999999999, so it comes after real lines
    // when ascending and before them when descending.
    const int line = row.text(1).toInt(&ok);
    return ok ? line : kEmptyLine;
}

int ordered(int difference, int state)
{
    return (state & SortAscending) ? difference : -difference;
}

}

const void *ResultsListDocument(const QTreeWidget &list)
{
    // A list whose property was never set yields 0, hence null.
    return reinterpret_cast<const void *>(list.property(kShownDocument).value<quintptr>());
}

void SetResultsListDocument(QTreeWidget &list, const void *document)
{
    list.setProperty(kShownDocument, QVariant::fromValue(reinterpret_cast<quintptr>(document)));
}

msginfoclass *MessageOfRow(const QTreeWidgetItem *row)
{
    return row ? reinterpret_cast<msginfoclass *>(row->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

void ClearMessageRows(QTreeWidget &list)
{
    list.clear();
    SetResultsListDocument(list, nullptr);
}

void FillMessageRows(QTreeWidget &list, const MessageList &messages)
{
    list.clear();
    QList<QTreeWidgetItem *> rows;
    rows.reserve(qsizetype(messages.count()));
    for (unsigned i = 0; i < messages.count(); ++i) {
        msginfoclass *m = messages.at(i);
        if (!m || !m->listed)
            continue;
        auto *row = new QTreeWidgetItem({qtext(m->kindName), qtext(m->lineText), qtext(m->text)});
        row->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(m)));
        row->setIcon(0, iconOf(m->icon));
        rows.push_back(row);
    }
    list.addTopLevelItems(rows);
}

int GetMessageKindRank(const char16_t *kindName)
{
    // The ranks follow this table, not the engine's kind numbers, where comments are 3 and plain
    // messages 4. An unknown name gets -1 and so sorts ahead of errors when ascending.
    static const char16_t *const kRanks[] = {u"Error", u"Warning", u"Message", u"Comment"};
    for (int i = 0; i < 4; ++i)
        if (compareIgnoreCaseW(kindName, kRanks[i]) == 0)
            return i + 1;
    return -1;
}

int CompareMessageLines(const QTreeWidgetItem &a, const QTreeWidgetItem &b, int state)
{
    const long difference = long(lineOfRow(a)) - long(lineOfRow(b));
    return ordered(difference < 0 ? -1 : difference > 0 ? 1 : 0, state);
}

int CompareMessageItems(const QTreeWidgetItem &a, const QTreeWidgetItem &b, int state)
{
    if (state & SortByKind) {
        const std::u16string ka = a.text(0).toStdU16String(), kb = b.text(0).toStdU16String();
        return ordered(GetMessageKindRank(ka.c_str()) - GetMessageKindRank(kb.c_str()), state);
    }
    if (state & SortByLine)
        return CompareMessageLines(a, b, state);
    if (state & SortByText) {
        const std::u16string ta = a.text(2).toStdU16String(), tb = b.text(2).toStdU16String();
        const int byText = collateNamesW(ta.c_str(), ta.size(), tb.c_str(), tb.size());
        // Equal texts fall back to the line number, in the same direction as the text.
        return byText ? ordered(byText, state) : CompareMessageLines(a, b, state);
    }
    return 0;
}

int SortMessagesByColumn(QTreeWidget *list, int &state, int column, int flags)
{
    if (!list || ((flags & 1) && column < 0))
        return -1;
    if (flags & 1) {
        const int by[] = {SortByKind, SortByLine, SortByText};
        if (column <= 2) {
            const int bit = by[column];
            // A click on the column already sorted by flips only the direction; another column
            // replaces the old bits and starts ascending. From state 0, column 1 gives 0x9, then
            // 0xD with SortOn; a second click gives 0xC.
            state = (state & bit) ? (state ^ SortAscending) : (bit | SortAscending);
            state |= SortOn;
        }
    }
    if (!(state & SortOn))
        return 0;
    std::vector<QTreeWidgetItem *> rows;
    // Taking rows out changes the widget's current row, so it is remembered first. The taken rows
    // belong to this function until addTopLevelItems hands them back.
    QTreeWidgetItem *current = list->currentItem();
    while (list->topLevelItemCount())
        rows.push_back(list->takeTopLevelItem(0));
    // Equal rows keep their order: the engine's order breaks every tie.
    std::stable_sort(rows.begin(), rows.end(), [state](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        return CompareMessageItems(*a, *b, state) < 0;
    });
    QList<QTreeWidgetItem *> sorted(rows.begin(), rows.end());
    list->addTopLevelItems(sorted);
    if (current) {
        // The same row becomes current again, so the list must not announce it as a change.
        const QSignalBlocker quiet(list);
        list->setCurrentItem(current);
    }
    return 0;
}

void ShowResultsNotice(QTreeWidget &list, QLabel *notice, const char16_t *text)
{
    if (text) {
        list.hide();
        if (notice) {
            notice->setText(QString::fromUtf16(text));
            notice->show();
        }
    } else {
        if (notice)
            notice->hide();
        list.show();
    }
}
