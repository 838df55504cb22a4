// DocumentWindow: what documents and their messages need of the main
// window without knowing its class: its document views, the active one and
// their line colours, the results list with its notice panel and message
// pane, the editor sheet, the current document, tab captions, the results
// summary and the fixed notices. The main window registers one while it
// exists; DocumentsWindow() is null before and after (documents then touch
// no window). Not owned.
#pragma once

#include <QList>

class LineColouring;
class QLabel;
class QTreeWidget;
class QWidget;
class QsciScintilla;
class fileinfoclass;

class DocumentWindow {
public:
    virtual ~DocumentWindow();

    virtual QWidget *window() = 0;
    // LMDEdit1 and LMDEdit2.
    virtual QList<QsciScintilla *> documentViews() = 0;
    // The view that has or last had the focus.
    virtual QsciScintilla *activeView() = 0;
    // Null while the window has none.
    virtual LineColouring *lineColouring() = 0;
    virtual QTreeWidget *resultsList() = 0;
    // The notice over the results list while a document has no results.
    virtual QLabel *messagesPanel() = 0;
    // The message window's view.
    virtual QsciScintilla *messagePane() = 0;
    // The results window shows its messages page.
    virtual bool messagesSheetActive() = 0;
    virtual void showEditorSheet() = 0;
    // The document of the active tab; null when there is none.
    virtual fileinfoclass *currentDocument() = 0;
    // Flag 1: the tabs showing the document are captioned again.
    virtual void refreshTabCaption(fileinfoclass &document, int flags) = 0;
    // The one-line summary of the current document's results.
    virtual int showResultsSummary() = 0;
    // The selected row's message in the message pane (flags of the results
    // window's selection handler).
    virtual void resultsSelectionChanged(int flags) = 0;
    virtual void showFixedNotice(unsigned flags) = 0;
    // The document's text became modified or saved.
    virtual void documentModifiedChanged(fileinfoclass &document) = 0;
    // The document's file type and schemes were chosen again.
    virtual void documentSchemeChanged(fileinfoclass &document) = 0;
};

DocumentWindow *DocumentsWindow();
void setDocumentsWindow(DocumentWindow *window);
