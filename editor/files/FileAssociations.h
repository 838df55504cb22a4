// The editor in the desktop's "Open With" list: adding writes a desktop
// entry of the user's own ($XDG_DATA_HOME/applications/zel-tagwarden.desktop)
// with the MIME types of the web file types the editor edits, and lists it
// for those types under [Added Associations] in $XDG_CONFIG_HOME/mimeapps.list
// (never as a default); removing takes all of that away again. The
// browser's view-source editor has no counterpart here: those commands do
// nothing. Nothing is kept in memory between calls.
#pragma once

#include <string>
#include <vector>

class QWidget;

// The MIME types of the extensions the editor registers for, each once.
std::vector<std::string> AssociatedMimeTypes();
// Asks first (with the note about doing it later when note is set). True
// only when everything was written; declining answers false as well.
// report: tell the outcome; a failure is told also without it when an
// owner is given.
bool AddFileAssociations(QWidget *owner, bool note, bool report);
// True when nothing of ours is left. report: tell the outcome.
bool RemoveFileAssociations(QWidget *owner, bool report);
// The browser's view-source editor: not on this desktop.
void MakeSourceViewer(QWidget *owner);
int RestoreSourceViewer(QWidget *owner, int mode);
