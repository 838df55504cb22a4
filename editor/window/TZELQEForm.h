// TZELQEForm: the editor's one main window. Its constructor builds the
// menus, toolbars and pop-ups from the action tables (MenuInventory.cpp),
// the two document views with their tab bars below them, the results panel
// (a nested main window under a vertical splitter, so that the message
// window docks only beside the list) and the status bar, then applies the
// settings' layout. On each burst of events it runs the idle steps of the
// start-up (IdleSteps) and the command pump; it asks the exit sequence
// before it closes.
//
// The components are public members named as the rest of the editor knows
// them; all are owned by the window through Qt's parent chain. The status
// bar and messages (StatusMessenger), the layout (WindowLayout) and the
// menus (MenuBuilder) are collaborators the window owns. Made by the
// start-up after the settings are read; one at a time, reached through
// ZELQEForm() (null while there is none).
#pragma once

#include "editor/program/MainWindowLink.h"
#include "editor/window/ActionTable.h"

#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class EditDocument;
class IdleSteps;
class LineColouring;
class MenuBuilder;
class QAction;
class QActionGroup;
class QDockWidget;
class QLabel;
class QMenu;
class QMenuBar;
class QSplitter;
class QStatusBar;
class QTabBar;
class QTabWidget;
class QTimer;
class QToolBar;
class QTreeWidget;
class QsciScintilla;
class StatusMessenger;
class WindowLayout;
class WindowProgramHooks;
class interfaceclass;
class prgconfigclass;

class TZELQEForm : public QMainWindow, public MainWindowLink {
public:
    TZELQEForm();
    ~TZELQEForm() override;

    // MainWindowLink.
    QWidget *window() override { return this; }
    int ShowStatusMessage(const char16_t *text, unsigned flags) override;
    int MessageBoxEx(const char16_t *content, const char16_t *title, JXTDInfo *info, const char16_t *instruction,
                     unsigned flags) override;

    // Status bar, caption and messages.
    void SetStatusText(const char16_t *text, unsigned flags);
    void ShowFixedNotice(unsigned flags);
    int ShowSearchNotFound(const char16_t *searchText, int result);
    void UpdateCaption(QTabBar *tabControl, const void *document);
    // The caption text, or none when the document given is not the one the
    // tab control shows.
    std::optional<std::u16string> BuildCaption(QTabBar *tabControl, const void *document);
    int ShowDocumentResults(const void *document, int flags);

    // Layout and refresh.
    int UpdateLayout(int flags);
    int UpdateInterface(int flags);
    void UpdateMenuChecks();
    int ShowResultsPanel(int show, int flags);
    void RememberFormPosition();
    // The Validate drop-down: the mode items above its first separator made
    // anew, the fixed items below once (BuildValidateMenu).
    void RebuildValidateDropDown();
    void BuildValidateMenu();
    void UpdateDropWindow();
    void LoadToolbarPositions(int flags);
    void SaveToolbarPositions(int flags);
    int HideAbsentFeatures(int flags);
    static int HideMenuItem(QAction *item);

    // The idle event and the start-up steps it runs.
    void ApplicationEvents1Idle();
    void CompleteStartup();
    void LoadConfigurationAtStart();
    void AttachSystemImageList();
    void Timer1Timer();
    void FiveMinuteTimerTimer();
    // Asks once, when the focus is in the window, whether to show the
    // Getting Started page; else waits 20 seconds more.
    void GettingStartedTimer(QTimer *timer);
    void startGettingStartedTimer();
    void FormShow();
    void FormActivate();
    void ApplicationActivate();
    void ApplicationMinimize();
    const IdleSteps &idleSteps() const { return *idle_; }
    StatusMessenger &statusMessenger() const { return *status_; }
    WindowLayout &windowLayout() const { return *layout_; }

    // Handlers of the menus, toolbars and pop-ups.
    void FileNewClick();
    void FileCloseClick();
    void FileReloadClick();
    void ViewNextDocumentClick();
    void ViewPreviousDocumentClick();
    void FirstTabBtnClick();
    void LastTabBtnClick();
    void FileExitClick();
    void EditSelectAllClick();
    void EditGoToLineClick();
    void ToolsToolsOptionsClick();
    void ViewFullScreenClick();
    void ViewResultsClick();
    void HideResultsWindowClick();
    void HideStatusBarClick();
    void ViewAllGutterBarsClick();
    void ViewToolbarsAllClick();
    void ViewToolbarsNoneClick();
    void ViewMenusDynamicHelpClick();
    void ViewUserInserterClick();
    void OptionsSyntaxHighlightingClick();
    // The Options menu's switches (editor/options).
    void OptionsWordWrapClick();
    void OptionsWrapAtMarginClick();
    void OptionsValidatorEngineOptionsPopup();
    void OptionsEnableAccessibilityCheckingClick();
    void OptionsEnableCSSCheckingClick();
    void OptionsEnableHTMLTidyClick();
    void OptionsEnableNsgmlsClick();
    void OptionsEnablePHPClick();
    void OptionsEnableJavaScriptClick();
    void OptionsLoggingPopup();
    void OptionsLoggingEnableClick();
    void OptionsLoggingViewClick();
    void OptionsLoggingDeleteClick();
    void SettingsHTMLConfigLoad1Click();
    void LinksWCAG10Click();
    void OptionsEditorOptionsClick();
    // Spelling (editor/spell).
    void ToolsSpellCheckClick();
    void ToolsSpellCheckAllClick();
    void EditorPopupSpellCheckClick();
    void OptionsLiveSpellClick();
    void OptionsSpellCheckerClick();
    void HelpStartupTipsClick();
    void ToolsQuoteClick();
    // Flag 1: on the File Types page.
    void ShowEditorOptions(int flags);
    void FileNewFromTemplatePopup();
    // The File menu's file commands, recent lists, templates and printing,
    // and the text tools (editor/files, editor/print, editor/tools).
    void FileOpenClick();
    void FileOpenWithEncodingClick();
    void FileSaveClick();
    void FileSaveWithEncodingClick();
    void FileSaveAsClick();
    void FileSaveCopyClick();
    void FileSaveAllClick();
    void FileCloseAllClick();
    void FileCloseCompleteClick();
    void FileReloadAllClick();
    void EditorPopupOpenFileClick();
    void FileCopyPathToClipboardClick();
    void FileOpenFileLocationClick();
    void MainFileSubmenuPopup();
    void FileRecentFilesPopup();
    void FileOpenBtnMenuPopup();
    void FileOpenFromRecentFolderPopup();
    void FileSaveAsToRecentFolderPopup();
    void FilePrintClick();
    void FilePrintPreviewClick();
    void FilePageSetupClick();
    void FilePrinterSetupClick();
    void FilePrintLineNumbersClick();
    void FilePrintHiddenTextClick();
    void FilePrintSpecialCharsClick();
    void FilePrintOptionsSubmenuPopup();
    void ToolsLowercaseClick();
    void ToolsUppercaseClick();
    void ToolsStripClick();
    void ToolsTemplateClick();
    void MainViewSubmenuPopup();
    void ViewEditorSubmenuPopup();
    void Tools1Popup();
    void GenericEditViewPopupPopup();
    void ValidateBigBtnPopup();
    void EditorToolbarSPXVisibleChanged(bool visible);
    void FileToolbarSPXClose(bool visible);
    void MainToolbarSPXClose(bool visible);
    void MessagePanelSPXVisibleChanged(bool visible);
    void EditorResultsSplitterMoved();
    // Mouse side buttons over the editor page or the results window; true
    // when the press was taken.
    bool ApplicationMessage(QObject *target, QEvent *event);
    void ApplicationHint(const QString &hint);

    // The editor views' handlers (WindowViews binds them).
    // A document view took the focus: it is the active view from now on.
    void LMDEditEnter(QsciScintilla *view);
    void LMDEditStatusChanged(QsciScintilla *view, unsigned change);
    // A character was typed into a document view.
    void LMDEdit1AfterCommand(QsciScintilla *view, int character);
    // The modified state of a shown document changed.
    void OnDocumentChanged(EditDocument *document);
    // The status bar's caret place (item 0) opens Go To Line, its insert
    // mark (item 2) switches the active view's overwrite mode.
    void EditorStatusBarLabelClick(int item);
    // After a document's message markers changed (null: any document's).
    void InvalidateEditors(const EditDocument *document);
    // The focused control when it is an editor view, else null.
    QsciScintilla *GetFocusedEditView() const;
    // The line colours of the document views, with the flashing lines.
    LineColouring &lineColouring() const { return *lineColouring_; }

    // The menus' and toolbars' actions by component name; null for a name
    // this build never makes.
    QAction *action(const char *name) const;
    QMenu *menu(const char *name) const;
    // A settings bit a row ticks or flips.
    bool flagValue(FlagBit bit) const;
    void setFlag(FlagBit bit, bool on);
    bool startupComplete() const;

    // Where the drag-and-drop window comes from (SetUpDropWindow sets it).
    std::function<QWidget *()> makeDropWindow;

    // Components.
    QMenuBar *EditorMainMenuSPX = nullptr;
    QToolBar *MainToolbarSPX = nullptr;
    QToolBar *FileToolbarSPX = nullptr;
    QToolBar *EditorToolbarSPX = nullptr;
    QStatusBar *TBXStatusBar = nullptr;
    QLabel *DocLocationStatusBarLabel = nullptr;
    QLabel *EditorStatusBarInsOvrLabel = nullptr;
    QLabel *DocModifiedStatusBarLabel = nullptr;
    QLabel *StatusTextStatusBarLabel = nullptr;
    QMenu *StatusBarPopupMenu = nullptr;
    // Vertical splitter: the editors above, the results below.
    QSplitter *EditorAndResultsPanel = nullptr;
    // Nested main windows: the editor toolbar docks only above the views,
    // the message window only beside the results list.
    QMainWindow *MainPanel = nullptr;
    QMainWindow *ResultsPanel = nullptr;
    QToolBar *ResultsButtonStrip = nullptr;
    QTabWidget *ResultsPageControl = nullptr;
    QWidget *MessagesSheet = nullptr;
    QTreeWidget *ResultsListView = nullptr;
    QLabel *MessagesPanel = nullptr;
    QDockWidget *MessagePanelSPX = nullptr;
    QsciScintilla *LMDResultsMessageEdit = nullptr;
    QTabWidget *MainPageControl = nullptr;
    QWidget *LMDEditorsSheet = nullptr;
    // The two view panels side by side or stacked (split view).
    QSplitter *BothLMDEditsPanel = nullptr;
    QWidget *LMDEdit1Panel = nullptr;
    QWidget *LMDEdit2Panel = nullptr;
    QsciScintilla *LMDEdit1 = nullptr;
    QsciScintilla *LMDEdit2 = nullptr;
    QTabBar *LMDTabControl1 = nullptr;
    QTabBar *LMDTabControl2 = nullptr;
    QMenu *EditorPopupMenu = nullptr;
    QMenu *GenericEditViewPopup = nullptr;
    QMenu *ResultsPopupMenu = nullptr;
    QTimer *Timer1 = nullptr;
    QWidget *DragDropForm = nullptr;

    // The document view that last had the focus.
    QsciScintilla *CurrentEditView = nullptr;
    // The last caption built.
    std::u16string CaptionText;
    // Message line highlighting, copied from the options.
    bool LineHighlighting = false;
    // What both views show until a tab gives them a document: the text that
    // carries every loaded scheme.
    EditDocument *MasterEditDocument = nullptr;
    // The character typed last into a document view, 0 after a switch of
    // view or document.
    int lastTypedCharacter = 0;
    // The Validate drop-down's fixed items, made once.
    QAction *ValidateCurrentItem = nullptr;
    QAction *TopStyleItem = nullptr;
    QAction *ValidateAllMessageItem = nullptr;
    // The search settings of EditorSearchDlgOptions: four option bytes.
    uint8_t searchOptions[4] = {0, 0, 0, 0};
    // Tab selection bytes and word.
    uint8_t tabSelection[2] = {1, 1};
    uint32_t tabSelectionWord = 0;
    // Dynamic help: the caret place seen last and a counter.
    int dynamicHelpLine = -1;
    int dynamicHelpColumn = -1;
    int dynamicHelpCounter = -1;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class WindowLayout;

    void buildResultsPanel();
    void buildEditorViews();
    void buildStatusBar();
    void buildBookmarkItems();
    void aboutToBlock();
    void setTagsMenuHints();
    void restoreSearchOptions();
    interfaceclass &ui() const;
    prgconfigclass &options() const;

    std::unique_ptr<LineColouring> lineColouring_;
    std::unique_ptr<MenuBuilder> menus_;
    std::unique_ptr<StatusMessenger> status_;
    std::unique_ptr<WindowLayout> layout_;
    std::unique_ptr<IdleSteps> idle_;
    std::unique_ptr<WindowProgramHooks> hooks_;
    // Events other than the idle call itself arrived since the last idle.
    bool eventsSinceIdle_ = true;
    bool idleQueued_ = false;
    bool inIdle_ = false;
    bool shownOnce_ = false;
    // The count of status messages when the engine's loading showed its last.
    unsigned long startupStatusSerial_ = 0;
    QAction *dynamicHelpItem_ = nullptr;
    QActionGroup *validationModes_ = nullptr;
};

TZELQEForm *ZELQEForm();
