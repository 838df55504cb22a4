#include "editor/window/DocumentTabsSeam.h"

// Waiting for the documents and their tabs: no document is ever open yet.

std::optional<TabDocument> SelectedTabDocument(TZELQEForm &, QTabBar *)
{
    return std::nullopt;
}

CurrentDocumentState CurrentDocument(TZELQEForm &)
{
    return {};
}

bool AnyDocumentModified(TZELQEForm &)
{
    return false;
}

int AddNewFileTab(TZELQEForm &, const char16_t *, int, unsigned)
{
    return 1;
}

void SelectTabWithIndex(TZELQEForm &, QTabBar *, int, unsigned) {}

void UpdateTabControls(TZELQEForm &) {}

void UpdateModifiedIndicator(TZELQEForm &, unsigned) {}

void RefreshSchemesOfDocuments(TZELQEForm &, int) {}

// Waiting for the command pump: queued commands stay in the queue.
void RunQueuedCommands(TZELQEForm &) {}
