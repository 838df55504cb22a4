// What the main window asks of the open documents, their tabs and the
// command pump, in one place until those are there: each function answers
// as if no document were open, and their code replaces its body. The
// window calls nothing else of theirs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class QTabBar;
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
    int lineCount = 0;
};

std::optional<TabDocument> SelectedTabDocument(TZELQEForm &form, QTabBar *tabControl);
CurrentDocumentState CurrentDocument(TZELQEForm &form);
bool AnyDocumentModified(TZELQEForm &form);
// Opens a file into a tab; 0 when it opened.
int AddNewFileTab(TZELQEForm &form, const char16_t *fileName, int codePage, unsigned openFlags);
void SelectTabWithIndex(TZELQEForm &form, QTabBar *tabControl, int index, unsigned flags);
// Gives every tab control without tabs its placeholder document.
void UpdateTabControls(TZELQEForm &form);
// The status bar's caret, insert and modified indicators and the tab marks.
void UpdateModifiedIndicator(TZELQEForm &form, unsigned flags);
void RefreshSchemesOfDocuments(TZELQEForm &form, int flags);
// The command pump: runs the queued commands, one at a time.
void RunQueuedCommands(TZELQEForm &form);
