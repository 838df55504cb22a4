// Blanks left at the end of a line by Enter: taken away after the line
// break is typed, unless the user keeps them (Leave Trailing Spaces in the
// editor options). Scintilla has no such setting of its own. Stateless.
#pragma once

class QsciScintilla;

// After a character was typed into the view: when it broke the line and
// keepBlanks is off, the line before the caret's loses its trailing
// spaces and tabs.
void StripBlanksBeforeBreak(QsciScintilla &view, int character, bool keepBlanks);
