// Loading and saving the editor's settings between the program object's
// settings objects and the settings store (registry.ini, or zeloptions.ini
// in portable mode), and deleting stored web credentials. Run on the user
// interface thread with the program object alive.
#pragma once

class prgclass;
class QWidget;

// Reads every setting; values missing are written back with their defaults
// where the settings keep them. False when such a write or the final save
// failed (the program then ends).
bool LoadEditorSettings(prgclass &program);
// Writes the settings that are saved; false when any write failed.
bool SaveEditorSettings(prgclass &program);
// The first start after installation: FirstRunBit set, large toolbar icons
// off. True.
bool MarkFirstRun(prgclass &program);
// Kind 1 the stored web user names and passwords, kind 2 the passwords
// only, each list's key and its entries in the secret store; option 1
// reports the outcome of kind 1.
void DeleteStoredWebCredentials(prgclass &program, QWidget *window, int kind, int options);
