// Wrapping at the right margin line. Scintilla wraps at the window's edge
// only, so the view's right text margin is kept at the window width less
// the margin's columns (exact for fixed-pitch fonts), following every
// resize of the view. The filter that follows it is a child of the view.
#pragma once

class QsciScintilla;

// Off: the view wraps at its edge again (when it wraps at all).
void ApplyWrapAtMargin(QsciScintilla &view, bool on, int rightMargin);
