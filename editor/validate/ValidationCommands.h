// ValidationCommands: the main window's validation commands and its results
// window: Validate (F6, the buttons, the mode items, the notice over the
// empty list), Validate All with its summary, Revalidate, the conversion of
// a text file's format, moving between
// messages (Alt+Down, Alt+Up, the mouse side buttons), the hand-over of a
// selected row to the editor through a 750 ms guard timer, the list's
// clicks, keys, header and pop-up menu, the results window's toggle
// buttons, and the files dropped on the window.
//
// One per main window, a child of it made once its menus and tabs exist
// (BindValidationCommands); reached through ValidationCommandsOf. The
// messages the rows point at belong to the documents; the timer's message
// is only compared, never read.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <string>

class QAction;
class QLabel;
class QTimer;
class QTreeWidget;
class TZELQEForm;
class fileinfoclass;
class msginfoclass;

// Flags of GoToNextMessage.
enum : unsigned {
    NextMessage = 0x1,
    NextErrorOrWarning = 0x2,
    NextNavigationOnly = 0x40,
};

class ValidationCommands : public QObject {
public:
    explicit ValidationCommands(TZELQEForm &form);

    void ToolsValidateClick();
    void ValidationModeItemClick(int mode);
    // Bit 1 leaves out the summary dialog.
    void ValidateAllDocuments(unsigned flags);
    // 1 when it validated instead, 2 for an empty list, else 0.
    int GoToNextMessage(unsigned flags);
    // The current document's counts in the status bar.
    void ShowResultsSummary();
    void ViewNextMessageClick();
    void ViewPreviousMessageClick();

    void ResultsListViewSelectItem();
    // Flag 8 keeps the caret; 0x10 with 2 and no message: the selected row's.
    void ResultsSelectionChanged(msginfoclass *message, unsigned flags);
    void ShowSelectedMessage(fileinfoclass *document, msginfoclass *message, bool keepCaret);
    // 1 single click, 2 double click.
    void ResultsClicked(int flags);
    // -1 without a current document; flag 2 all messages, 8 the selected one.
    int CopyResults(unsigned flags);
    void ResultsPopupMenuPopup();
    void ResultsListRefreshClick();
    void ResultsListClearClick();
    void ResultsListViewColumnClick(int column);
    void ViewRefreshMainWindowClick();
    // Asks for a file on disk and converts its text file format in place.
    void ToolsConvertClick();
    // The files (local paths) dropped on the window, in the order given.
    void OnDropFiles(const QStringList &names);

    // The hand-over guard (its tag: the message last handed over).
    QTimer *selectionTimer() const { return selectionTimer_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool ready() const;
    void bind(const char *name, void (ValidationCommands::*handler)());
    void focusEditor();
    // The messages page made the current one; null (the user told) while
    // the list is empty.
    QTreeWidget *messagesList();

    TZELQEForm &form_;
    // What the event filter watches, told apart without the window (whose
    // events go on while it is taken down).
    QPointer<QTreeWidget> list_;
    QPointer<QLabel> notice_;
    QTimer *selectionTimer_ = nullptr;
    const msginfoclass *handedOver_ = nullptr;
};

ValidationCommands *BindValidationCommands(TZELQEForm &form);
ValidationCommands *ValidationCommandsOf(TZELQEForm &form);
// "2 documents validated\n..." from the counts of a Validate All run.
struct ValidateAllCounts {
    int validated = 0;
    int notValidatable = 0;
    int withErrors = 0;
    int withWarnings = 0;
    int totalErrors = 0;
    int totalWarnings = 0;
};
std::u16string ValidateAllSummaryText(const ValidateAllCounts &counts);
// The last part of a dropped name (after its last "/").
std::u16string DroppedNameShown(const std::u16string &name);
