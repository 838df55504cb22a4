// tabinfoclass: the bookkeeping of one document tab control: the program's
// document list it shows, the view below it and the control itself. Each
// tab keeps its document as its data and is captioned with the document's
// short name ("**" while modified). The main window makes one per tab
// control and puts both into the program's tab list
// (volatileclass::tabStrips, whose deleter destroys them); the control
// keeps its record as a property. The static members act on every control
// of the tab list that shows a given document list.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <QPointer>
#include <QTabBar>

class PointerArrayManagerW;
class fileinfoclass;

class tabinfoclass {
public:
    tabinfoclass(PointerArrayManagerW *documents, QsciScintilla *view, QTabBar *tabControl);
    ~tabinfoclass();
    tabinfoclass(const tabinfoclass &) = delete;
    tabinfoclass &operator=(const tabinfoclass &) = delete;

    // Adds the document's tab to every control of the list. -2 for a missing
    // argument, -3 for a record without control, else 0.
    static int AddNewTabNew(PointerArrayManagerW *tabList, PointerArrayManagerW *documents, fileinfoclass *document);
    // Removes the document's tabs (flag 1: and the document from the list,
    // then the document), and (unless flag 2) selects each control's new
    // tab. A missing argument throws.
    static void DeleteTab(PointerArrayManagerW *tabList, fileinfoclass *document, PointerArrayManagerW *documents,
                          int flags);
    // The tabs of the old document show the new one (flag 1: in the list
    // too; flag 4: captioned again; flag 8: not selected).
    static int UpdateForFileInfoChange(PointerArrayManagerW *tabList, fileinfoclass *newDocument,
                                       fileinfoclass *oldDocument, PointerArrayManagerW *documents, int flags);
    static int UpdateTabCaption(PointerArrayManagerW *tabList, fileinfoclass *document, PointerArrayManagerW *documents,
                                int flags);

    PointerArrayManagerW *documents;
    // The window's components; not owned.
    QPointer<QsciScintilla> view;
    QPointer<QTabBar> tabControl;
};

// The deleter of the program's tab list.
bool DeleteTabInfo(void *record);
// The record a tab control keeps; null for none.
tabinfoclass *TabInfoOf(const QTabBar *tabControl);
// The document of a tab (-1: the selected one); null for no control or
// tab.
fileinfoclass *GetDocumentOfTab(const QTabBar *tabControl, int index);
// The tab holding the document (null: the selected tab); -1 when none.
int GetTabIndexOfDocument(const QTabBar *tabControl, const fileinfoclass *document);
// Puts a document into a tab and captions it.
void SetTabDocument(QTabBar &tabControl, int index, fileinfoclass *document);
