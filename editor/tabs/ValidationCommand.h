// Validating from the main window, for the validation commands, the
// opening and the reloading of documents: the current document (flag 1)
// or a given one (flag 2) goes to the engine, and for the current document
// the results window shows its messages with the first error or warning
// selected, which takes the caret to its line. Free functions over the
// tabs' documents; no state.
#pragma once

class DocumentTabs;
class fileinfoclass;

enum : int {
    ValidateCurrentDocument = 0x1,
    ValidateGivenDocument = 0x2,
    // The engine's progress window stays after the job.
    ValidateKeepProgress = 0x4,
    ValidateNavigationOnly = 0x40,
};

// -2 while exiting, 1 for a blank current document, else 0. Flag 2 without
// a document throws.
int ValidateIt(DocumentTabs &tabs, fileinfoclass *document, int flags, int validationMode);
// The current document's counts in the status bar ("1 error, 0 warnings,
// 0 messages, 2 comments."), cleared without a result. 1 while exiting, 2
// without a current document, else 0.
int ShowResultsSummary(DocumentTabs &tabs);
