// TabsWindow: what the document tabs need of the main window besides what
// documents need (DocumentWindow): its two tab controls with the view below
// each, the status bar's caret, insert and modified labels, the first and
// last tab buttons, whether it finished starting, its caption and interface
// refresh, and its results window. The main window implements it for its
// lifetime. Not owned.
#pragma once

#include "editor/document/DocumentWindow.h"

#include <QList>

class EditDocument;
class QAction;
class QLabel;
class QStatusBar;
class QTabBar;

struct TabSet {
    QTabBar *tabs = nullptr;
    QsciScintilla *view = nullptr;
};

class TabsWindow : public DocumentWindow {
public:
    // LMDTabControl1 over LMDEdit1, then LMDTabControl2 over LMDEdit2.
    virtual QList<TabSet> tabSets() = 0;
    // Shows the document in one of the views as the window shows one (its
    // scroll bars and flashes, the typed character and the dynamic help's
    // place afresh).
    virtual void attachDocument(QsciScintilla *view, EditDocument &document) = 0;
    // The first idle's start-up has begun.
    virtual bool ready() = 0;
    virtual void updateCaption() = 0;
    virtual int updateInterface(int flags) = 0;
    // The window's ShowDocumentResults (null: the current document).
    virtual int showDocumentResults(fileinfoclass *document, int flags) = 0;
    virtual bool resultsWindowShown() = 0;
    // View > Results when it is hidden.
    virtual void showResultsWindow() = 0;
    virtual QAction *firstTabButton() = 0;
    virtual QAction *lastTabButton() = 0;
    // Items 0, 2 and 4 of the status bar; the bar keeps which state text
    // is shown.
    virtual QLabel *caretLabel() = 0;
    virtual QLabel *insertLabel() = 0;
    virtual QLabel *modifiedLabel() = 0;
    virtual QStatusBar *statusBar() = 0;
};
