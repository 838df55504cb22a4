// The editor's start: the application object, the program object, the
// quiet and batch switches, the hand-over to a running editor of the same
// user, the splash window, the settings, the main window and its message
// loop; then the end in order. RunEditor is the whole program; the steps
// are here for the tests.
#pragma once

#include "util/StrStoreW.h"

#include <memory>

class prgclass;
class QWidget;

// Makes the main window (which registers itself as MainWindow()).
using MainWindowFactory = std::unique_ptr<QWidget> (*)();

// The program's exit code: 0 after a normal run, 7 when the command line was
// handed to a running editor, 10 when the engine options dialog of one is
// open, 6 when the command line ended the program ("-x"), 1 when the
// settings could not be read and written back.
int RunEditor(int argc, char **argv, MainWindowFactory makeMainWindow);

// Flags2V45 and Flags5, which decide the question for a second start and
// the splash window before the other settings are read.
void ReadEarlyFlags(prgclass &program);
// stop is true unless the start went through.
int StartupSequence(prgclass &program, const StrStoreW &commandLine, bool &stop);
// After the main window exists: the command window and what later parts
// add (ProgramHooks::afterMainWindowBuilt).
void PostStartupSetup(prgclass &program);
