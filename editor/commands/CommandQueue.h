// The command line and the command queue: a start's own command line joined
// from its arguments, queued for the command pump or acted on at once
// ("-x"); the texts handed over by a second start, their relative names
// made absolute in the sender's folder. The queue itself is the run-time
// state's (volatileclass::QueueCommand).
#pragma once

#include "util/StrStoreW.h"

#include <string>
#include <vector>

class QWidget;

// The arguments after the program name as one command line: blank-separated,
// a word holding white space (or empty) in double quotes.
StrStoreW joinCommandLine(const std::vector<std::u16string> &arguments);
// Marks the start as made with a command line. "-x..." removes the file
// associations and answers false (the program ends); anything else is
// queued at the front, true.
bool ProcessCommandLine(QWidget *window, const StrStoreW &commandLine);
// Each word of a handed-over command line that names a file by a relative
// path made absolute in folder; commands ("-..."), addresses and absolute
// paths stay as they are.
StrStoreW absoluteCommandLine(const StrStoreW &commandLine, const std::u16string &folder);
