/*
 * Keeps the tabs of one or more tab bars in step with a document list. Every change first collects
 * the records that show the given list, then finds the document's tab in each bar by the pointer
 * stored as tab data, and edits the tab there. Adding and removing run with the bar's signals
 * blocked, and the selection is settled afterwards through the main DocumentTabs. The pointers in
 * tab data and in the bar's property are plain addresses without ownership, so a document must
 * leave its tabs before it is deleted.
 */
#include "editor/tabs/tabinfoclass.h"

#include "editor/document/fileinfoclass.h"
#include "editor/tabs/DocumentTabs.h"
#include "platform/Exception.h"
#include "util/PointerArrayManagerW.h"

#include <QPointer>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVariant>

#include <vector>

namespace {

constexpr char kTabInfo[] = "zelTabInfo";

// Copies the matching pointers out, so that callers loop over a fixed set rather than over the tab
// list itself. Null entries are skipped, and a null tab list gives no records. The records still
// belong to the tab list.
std::vector<tabinfoclass *> recordsOf(PointerArrayManagerW *tabList, PointerArrayManagerW *documents)
{
    std::vector<tabinfoclass *> records;
    for (unsigned i = 0; tabList && i < tabList->getCount(); ++i)
        if (auto *record = static_cast<tabinfoclass *>(tabList->getPointer(i)); record && record->documents == documents)
            records.push_back(record);
    return records;
}

QString captionOf(fileinfoclass &document)
{
    StrStoreW caption;
    document.GetString(caption, 0x10);
    // The length is passed along, so the conversion doesn't search for a terminator.
    return QString::fromUtf16(caption.getString(), qsizetype(caption.getStringLength()));
}

}

bool DeleteTabInfo(void *record)
{
    // The cast back is needed for the destructor to run: deleting a void pointer would not call
    // it.
    delete static_cast<tabinfoclass *>(record);
    return true;
}

tabinfoclass::tabinfoclass(PointerArrayManagerW *documentList, QsciScintilla *documentView, QTabBar *control)
    : documents(documentList), view(documentView), tabControl(control)
{
    if (tabControl)
        tabControl->setProperty(kTabInfo, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
}

tabinfoclass::~tabinfoclass()
{
    // The control may have been destroyed first, which makes the QPointer null. The property is
    // cleared only while it names this record, so a newer record for the same control keeps its
    // entry.
    if (tabControl && TabInfoOf(tabControl) == this)
        tabControl->setProperty(kTabInfo, QVariant());
}

tabinfoclass *TabInfoOf(const QTabBar *tabControl)
{
    return tabControl ? reinterpret_cast<tabinfoclass *>(tabControl->property(kTabInfo).value<quintptr>()) : nullptr;
}

fileinfoclass *GetDocumentOfTab(const QTabBar *tabControl, int index)
{
    if (!tabControl || !tabControl->count())
        return nullptr;
    if (index == -1)
        index = tabControl->currentIndex();
    // Also catches a bar without a selection, whose currentIndex() is -1 again. The range test
    // comes before tabData(); a tab without data gives 0 and so null.
    if (index < 0 || index >= tabControl->count())
        return nullptr;
    return reinterpret_cast<fileinfoclass *>(tabControl->tabData(index).value<quintptr>());
}

int GetTabIndexOfDocument(const QTabBar *tabControl, const fileinfoclass *document)
{
    if (!tabControl)
        return -1;
    if (!document)
        return tabControl->currentIndex();
    for (int i = 0; i < tabControl->count(); ++i)
        if (GetDocumentOfTab(tabControl, i) == document)
            return i;
    return -1;
}

void SetTabDocument(QTabBar &tabControl, int index, fileinfoclass *document)
{
    // A null document empties the tab's data but leaves its caption and tooltip as they were.
    tabControl.setTabData(index, QVariant::fromValue(reinterpret_cast<quintptr>(document)));
    if (document) {
        tabControl.setTabText(index, captionOf(*document));
        StrStoreW name;
        document->GetString(name, 10);
        tabControl.setTabToolTip(index, QString::fromUtf16(name.getString(), qsizetype(name.getStringLength())));
    }
}

int tabinfoclass::AddNewTabNew(PointerArrayManagerW *tabList, PointerArrayManagerW *documents, fileinfoclass *document)
{
    // Null is refused early because the tab and its caption are made from the document.
    if (!tabList || !documents || !document)
        return -2;
    std::vector<QPointer<QTabBar>> withoutSelection;
    for (tabinfoclass *record : recordsOf(tabList, documents)) {
        if (!record->tabControl)
            return -3;
        QTabBar &tabs = *record->tabControl;
        // Noted before addTab(), because a QTabBar selects the first tab it is given by itself:
        // afterwards an empty bar could no longer be told from one with a selection.
        if (tabs.currentIndex() < 0)
            withoutSelection.push_back(&tabs);
        // Without the blocker, the first tab of an empty bar would signal a change of selection
        // before SetTabDocument() has stored its document.
        const QSignalBlocker quiet(&tabs);
        const int index = tabs.addTab(captionOf(*document));
        SetTabDocument(tabs, index, document);
    }
    // The bars are held as QPointers, so one that is destroyed while an earlier one is switched is
    // skipped.
    for (const QPointer<QTabBar> &tabs : withoutSelection) {
        if (!tabs)
            continue;
        {
            const QSignalBlocker quiet(tabs.data());
            tabs->setCurrentIndex(tabs->count() - 1);
        }
        // As a user's choice of the tab would: its document comes into the
        // view below.
        if (DocumentTabs *owner = MainDocumentTabs())
            owner->TabControlChange(tabs);
    }
    return 0;
}

void tabinfoclass::DeleteTab(PointerArrayManagerW *tabList, fileinfoclass *document, PointerArrayManagerW *documents,
                             int flags)
{
    // A null document must not get further: GetTabIndexOfDocument() reads it as the selected tab,
    // and that tab would be removed.
    if (!tabList || !document || !documents)
        throw Exception(u"tabinfoclass::DeleteTab(PointerArrayManagerW(): a needed parameter is NULL");
    DocumentTabs *tabs = MainDocumentTabs();
    // Both switches are saved here and put back at the end, since the steps between change them
    // for the whole program.
    const bool focusSwitch = tabs ? tabs->focusAfterOpening : false;
    const bool selection = tabs ? tabs->tabSelectionAllowed : true;
    if (tabs) {
        tabs->focusAfterOpening = false;
        if (flags & 2)
            tabs->tabSelectionAllowed = false;
    }
    struct Reselect {
        QPointer<QTabBar> tabs;
        int index;
    };
    std::vector<Reselect> reselect;
    {
        // Selection is off while tabs are being removed, then returns to the value it had on entry
        // to this block, which flag 2 may already have made false.
        const bool allowed = tabs ? tabs->tabSelectionAllowed : true;
        if (tabs)
            tabs->tabSelectionAllowed = false;
        for (tabinfoclass *record : recordsOf(tabList, documents)) {
            QTabBar *control = record->tabControl;
            if (!control)
                continue;
            const int index = GetTabIndexOfDocument(control, document);
            if (index < 0)
                continue;
            // Read before the removal, since removeTab() may move the selection itself.
            int selected = control->currentIndex();
            {
                const QSignalBlocker quiet(control);
                control->removeTab(index);
            }
            // Keeps the same tab selected when an earlier one goes. With C selected in A B C D
            // (2), removing A gives 1, still C. Removing C leaves 2, now D. Removing D while it is
            // selected gives 3, which the next test cuts to 2.
            if (index < selected)
                --selected;
            if (selected >= control->count())
                selected = control->count() - 1;
            if (control->count())
                reselect.push_back({control, selected});
        }
        if (tabs)
            tabs->tabSelectionAllowed = allowed;
    }
    if (flags & 1) {
        const int at = documents->indexOf(document);
        if (at >= 0)
            documents->deleteAt(unsigned(at), false);
    }
    // Runs after the removal from every bar, so no bar still has a tab for the document when the
    // selecting starts. Flag 4 turns 64 into 68, and 0x1000 is passed on: flags 0x1004 give
    // 0x1044.
    if (!(flags & 2) && tabs)
        for (const Reselect &r : reselect)
            if (r.tabs)
                tabs->SelectTabWithIndex(r.tabs, r.index, nullptr, ((flags & 4) ? 68 : 64) | (flags & 0x1000));
    // Deleted last, because the selecting above may still reach the document being left.
    if (flags & 1)
        delete document;
    if (tabs) {
        tabs->focusAfterOpening = focusSwitch;
        tabs->tabSelectionAllowed = selection;
    }
}

int tabinfoclass::UpdateForFileInfoChange(PointerArrayManagerW *tabList, fileinfoclass *newDocument,
                                          fileinfoclass *oldDocument, PointerArrayManagerW *documents, int flags)
{
    if (!tabList || !newDocument || !oldDocument || !documents)
        return -2;
    if (flags & 1) {
        // The new document takes the old one's position, so the order of the list stays. A
        // document that isn't in the list throws before any tab has changed.
        const int at = documents->indexOf(oldDocument);
        if (at < 0)
            throw Exception(u"tabinfoclass::UpdateForFileInfoChange(): index is negative, flag 1 set");
        documents->deleteAt(unsigned(at), false);
        documents->insertAt(newDocument, unsigned(at));
    }
    DocumentTabs *tabs = MainDocumentTabs();
    for (tabinfoclass *record : recordsOf(tabList, documents)) {
        QTabBar *control = record->tabControl;
        if (!control)
            return -3;
        const int index = GetTabIndexOfDocument(control, oldDocument);
        if (index < 0)
            continue;
        // The tab gets its new document before SelectTab() is called with that document.
        SetTabDocument(*control, index, newDocument);
        if (!(flags & 8) && tabs)
            tabs->SelectTab(control, newDocument, nullptr, 1);
    }
    if (flags & 4)
        UpdateTabCaption(tabList, newDocument, documents, 0);
    return 0;
}

int tabinfoclass::UpdateTabCaption(PointerArrayManagerW *tabList, fileinfoclass *document,
                                   PointerArrayManagerW *documents, int flags)
{
    if (!tabList || !documents)
        return -2;
    // Stopped here because a null document would match the selected tab in
    // GetTabIndexOfDocument(), and SetTabDocument() would then empty that tab's data.
    if (!document)
        return (flags & 1) ? 1 : -4;
    for (tabinfoclass *record : recordsOf(tabList, documents)) {
        if (!record->tabControl)
            return -3;
        const int index = GetTabIndexOfDocument(record->tabControl, document);
        if (index >= 0)
            SetTabDocument(*record->tabControl, index, document);
    }
    return 0;
}
