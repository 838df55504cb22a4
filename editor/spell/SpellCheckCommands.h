// The spell check commands of the main window: one document (or its
// selected text) or every document of the current tab control, stopping
// at each misspelled word in the check dialog, and the live spelling
// switch. They act on the window's views through the window's spell
// service; no state of their own.
#pragma once

class QsciScintilla;
class TZELQEForm;

// Flags of SpellCheck.
enum : int {
    SpellOneDocument = 0x1,
    SpellAllDocuments = 0x2,
    SpellNoEndMessage = 0x4,
    SpellSelection = 0x8,
};
// Reason bits of CanSpellCheck.
enum : int {
    SpellBlankDocument = 0x1,
    SpellReadOnlyDocument = 0x2,
};

// 0 done (also when refused, after saying why), 2 while exiting, -3
// without a tab control, -4 without a view.
int SpellCheck(TZELQEForm &form, int flags);
// The focused editor view when it is an editable one other than the
// current document's view, else the current document's view.
QsciScintilla *GetSpellCheckView(TZELQEForm &form);
bool CanSpellCheck(const QsciScintilla *view, int &reason);
void OptionsLiveSpellClick(TZELQEForm &form);
