#include "editor/window/ViewSetupSeam.h"

// Waiting for the view set-up of editor/view: until it plugs in, the views
// keep QScintilla's own settings and Go to Line does nothing.

void SetUpViews(TZELQEForm &) {}

void ApplyViewBars(TZELQEForm &, int) {}

void SetViewFonts(TZELQEForm &, int) {}

void SetupTabControls(TZELQEForm &, int) {}

void GoToLineCommand(TZELQEForm &) {}
