// The look of the indicator that marks a message's characters in a view
// (a box around them), defined once for each of the window's views.
#pragma once

class QsciScintilla;

void DefineMessageHighlight(QsciScintilla &view);
