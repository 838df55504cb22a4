// The keys the main window's commands answer to, and taking them away from
// the editor views: QScintilla binds many of them to commands of its own
// (Ctrl+D duplicates, Ctrl+U lower-cases, Shift+Del cuts, ...) and a view
// that has the focus claims a bound key before the window's shortcut sees
// it. With the binding gone the window's command runs instead.
#pragma once

#include <QKeySequence>
#include <QList>

class QsciScintilla;

// Every shortcut of the main window's menus, toolbars and hidden items.
const QList<QKeySequence> &EditorWindowShortcuts();
// Removes every binding of the view to one of the keys, in QScintilla's
// command set and in Scintilla's own key map.
void ReleaseShortcuts(QsciScintilla &view, const QList<QKeySequence> &keys);
