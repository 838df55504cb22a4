// Where the main window hands its editor views to the view set-up of
// editor/view: the views' settings, gutter bars, fonts and tab bars, and
// going to a line. The window makes the views (plain QsciScintilla) and
// tab bars and calls only these; the view set-up plugs in here.
#pragma once

class TZELQEForm;

// After the views exist: the document views, the message view and the
// results list as the view set-up makes them.
void SetUpViews(TZELQEForm &form);
// The gutter bars and rulers of both document views by the settings.
void ApplyViewBars(TZELQEForm &form, int flags);
// Fonts: flag 1 the document views (3 also their tab bars), 4 the message
// view.
void SetViewFonts(TZELQEForm &form, int flags);
// Flag 1 the document tab bars, 2 restyling them, 8 the results page
// control, 16 the editor page control; 16 with 18 or 19 the results rows.
void SetupTabControls(TZELQEForm &form, int flags);
// Edit > Go to Line/Char... and a click on the caret position.
void GoToLineCommand(TZELQEForm &form);
