// WindowViews: the main window's editor views as the view set-up of
// editor/view prepares them, and what the window binds to them: the focus
// that makes a document view the active one, the status changes that keep
// the caret place and the insert/overwrite mark of the status bar, the
// typed characters and the tab bars' changes; the line colours, and what
// Go To Line needs of the window. Free functions over the window's
// components, all of which the window owns.
#pragma once

struct GoToLineHost;
class EditDocument;
class QsciScintilla;
class TZELQEForm;

// Once the views, tab bars and pop-up menus exist: the document views
// (with the master document shown in both), the message view, and the
// window's handlers bound to them.
void SetUpViews(TZELQEForm &form);
// Shows the document in one of the window's views with the settings' precise
// scroll bars, its flashes gone, then the typed character and the dynamic
// help's place start afresh. False without a view or document.
bool AttachDocumentToView(TZELQEForm &form, QsciScintilla *view, EditDocument *document);
// The document tab bars (at construction), the results page control and
// the editor page control.
void SetUpTabControls(TZELQEForm &form);
// The document tab bars' look again.
void RestyleTabControls(TZELQEForm &form);
// The gutter bars, shown symbols and tab and indent widths of both document
// views from the settings.
void ApplyViewBars(TZELQEForm &form);
enum : int {
    DocumentViewFonts = 0x1,
    MessageViewFonts = 0x4,
};
void SetViewFonts(TZELQEForm &form, int flags);
// The status bar's caret place, "line: column" counted from 1 (flag 0x10),
// and "INS" or "OVR" (flag 0x8), of the active view. Nothing before the
// start-up is complete.
enum : unsigned {
    CaretModeIndicator = 0x8,
    CaretPlaceIndicator = 0x10,
};
void ShowCaretIndicators(TZELQEForm &form, unsigned flags);
// Go To Line over the window: its message box and line colours.
GoToLineHost GoToLineHostOf(TZELQEForm &form);
