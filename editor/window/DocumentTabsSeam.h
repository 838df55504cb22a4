// What the main window asks of the open documents, their tabs and the
// command pump, in one place: the window's own code calls only these, and
// they reach the documents' code (editor/document, editor/tabs,
// editor/results, editor/commands) through the window's documents object,
// which SetUpDocumentTabs makes once the tab bars exist and which lives as
// long as the window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class QTabBar;
class QsciScintilla;
class TZELQEForm;

// The document a tab control shows, as the caption needs it.
struct TabDocument {
    const void *document = nullptr;
    // The full path, "[Untitled]" for a new document, the address of one
    // opened from the web.
    std::u16string displayName;
    bool modified = false;
    bool readOnly = false;
};

// The current document (that of the active tab) as the idle step's command
// states need it.
struct CurrentDocumentState {
    bool exists = false;
    bool hasVisibleText = false;
    bool readOnly = false;
    bool editable = false;
    bool canReload = false;
    // It keeps an older version to go back to, or one to go forward to.
    bool hasUndoCopy = false;
    bool hasRedoCopy = false;
    int lineCount = 0;
};

// After the tab bars are set up: the tab records of both tab controls, the
// tabs' handlers, the window's side of the documents.
void SetUpDocumentTabs(TZELQEForm &form);

std::optional<TabDocument> SelectedTabDocument(TZELQEForm &form, QTabBar *tabControl);
CurrentDocumentState CurrentDocument(TZELQEForm &form);
bool AnyDocumentModified(TZELQEForm &form);
// Whether the document a view shows holds more than white space; none for a
// view that shows no open document.
std::optional<bool> ViewHasVisibleText(const QsciScintilla *view);
// Opens a file into a tab; 0 when it opened (or was open).
int AddNewFileTab(TZELQEForm &form, const char16_t *fileName, int codePage, unsigned openFlags);
void SelectTabWithIndex(TZELQEForm &form, QTabBar *tabControl, int index, unsigned flags);
// Selects the view's own current tab again, so that its document is the
// current one; nothing while a tab selection is what focused the view.
void SelectViewTabAgain(TZELQEForm &form, QsciScintilla *view);
// Gives every tab control without tabs its placeholder document.
void UpdateTabControls(TZELQEForm &form);
// The status bar's caret, insert and modified indicators of the current
// document.
void UpdateModifiedIndicator(TZELQEForm &form, unsigned flags);
void RefreshSchemesOfDocuments(TZELQEForm &form, int flags);
// Looks for open documents changed on disk (mode 4: the window was
// activated), asking to reload them.
void CheckFilesChangedOnDisk(TZELQEForm &form, int mode);
// The command pump: runs the queued commands, one at a time.
void RunQueuedCommands(TZELQEForm &form);
// The document's messages in the results window (null: the current
// document).
int ShowDocumentMessagesOf(TZELQEForm &form, const void *document, int flags);
// On every idle: the results list of a document whose line count changed.
void DocumentIdleSteps(TZELQEForm &form);

enum class TabCommand {
    FileNew,
    FileClose,
    FileReload,
    NextDocument,
    PreviousDocument,
    FirstDocument,
    LastDocument,
};
void RunTabCommand(TZELQEForm &form, TabCommand command);

// For the exit: every document closed with the close-all options; false
// when the user cancelled. The older versions of every document freed.
bool CloseAllDocuments(TZELQEForm &form, int options);
void FreeDocumentCopies(TZELQEForm &form);
