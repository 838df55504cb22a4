// DocumentTabs: the main window's document tabs: which tab control and
// document are current, selecting a tab (its document goes into the view
// below, the status bar, caption and results follow), closing a tab with
// the question to save, the modified and caret indicators of the status
// bar, the captions of tabs, and the tab commands (next, previous, first,
// last document, close, a middle click on a tab). It holds what the window
// keeps for them: the focus-after-opening switch, whether tabs may be
// selected, the switching bit and the re-entry count of selections.
//
// One per main window, made by it after its tab controls exist and
// reached through MainDocumentTabs() while it lives; it makes the two tab
// records and owns the opening (TabOpener) and the saving
// (DocumentSaving) of documents. The window outlives it.
#pragma once

#include <QObject>

#include <memory>

class TabOpener;
class DocumentSaving;
class PointerArrayManagerW;
class QTabBar;
class QsciScintilla;
class TabsWindow;
class fileinfoclass;

// Close flags of CloseFileTab.
enum : int {
    CloseOne = 0x1,
    CloseWithoutAsking = 0x2,
    CloseQuietStatus = 0x4,
    CloseRemember = 0x8,
    CloseOneOfSeveral = 0x10,
    CloseReselect68 = 0x20,
    CloseNoPlaceholder = 0x40,
    CloseQuiet = 0x1000,
    CloseSelect64WhileAsking = 0x2000,
    CloseSaveWithoutAsking = 0x4000,
    CloseOfferSaveAll = 0x8000,
    CloseAskOnly = 0x10000,
};

class DocumentTabs : public QObject {
public:
    explicit DocumentTabs(TabsWindow &window);
    ~DocumentTabs() override;

    TabsWindow &window() const { return window_; }
    TabOpener &opener() const { return *opener_; }
    DocumentSaving &saving() const { return *saving_; }
    PointerArrayManagerW *documents() const;
    PointerArrayManagerW *tabList() const;

    QTabBar *GetCurrentTabControl();
    // The control of a view, and the view of a control.
    QTabBar *tabControlOf(const QsciScintilla *view) const;
    QsciScintilla *viewOf(const QTabBar *tabControl) const;
    fileinfoclass *GetCurrentFile();

    int SelectTabWithIndex(QTabBar *tabControl, int index, int *outFlags, int selectionFlags);
    int SelectTab(QTabBar *tabControl, fileinfoclass *document, int *outFlags, int selectionFlags);
    int CloseTabWithIndex(QTabBar *tabControl, int index, int closeFlags);
    int CloseFileTab(QTabBar *tabControl, fileinfoclass *document, int closeFlags);
    // Null: the current document; none throws.
    void SetFileSaved(fileinfoclass *document);
    void SetFileChanged(fileinfoclass *document);
    int UpdateModifiedIndicator(int flags, bool saved, bool readOnly);
    // The document's text became modified or saved.
    void OnDocumentChanged(fileinfoclass &document);
    int GetFirstVisibleTab(QTabBar *tabControl) const;
    int GetLastVisibleTab(QTabBar *tabControl) const;
    void UpdateTabNavigationButtons(QTabBar *tabControl);

    // The tab commands.
    void TabControlChange(QTabBar *tabControl);
    void ViewNextDocumentClick();
    void ViewPreviousDocumentClick();
    void FirstTabBtnClick();
    void LastTabBtnClick();
    void FileCloseClick();
    void TabMouseDown(QTabBar *tabControl, Qt::MouseButton button, const QPoint &at);

    bool focusAfterOpening = true;
    bool tabSelectionAllowed = true;
    bool switchingTabs = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int SelectTabWork(QTabBar *tabControl, fileinfoclass *document, int *outFlags, int selectionFlags);
    void showDocumentInView(QsciScintilla *view, fileinfoclass &document);
    void selectNeighbour(int step);

    TabsWindow &window_;
    std::unique_ptr<TabOpener> opener_;
    std::unique_ptr<DocumentSaving> saving_;
    int selectionDepth_ = 0;
};

// The main window's tabs while they exist, else null.
DocumentTabs *MainDocumentTabs();
