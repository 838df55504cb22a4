// Starting an outside program (the output viewer at the end of a job). The
// program is started directly with its argument, never through a shell; a
// start that fails is reported in a message box through the dialog service.
#pragma once

#include <cstdint>

// Starts program with the arguments text as its one argument (none when it is
// empty) and does not wait. A program given in quotes is unquoted first. The
// show state and the options (1 = maximized) ask for a window state that a
// started program chooses itself here; they are ignored. 1 when started,
// else -1 after the message box.
int RunProgram(intptr_t parentWindow, int showState, const char16_t *arguments, const char16_t *program,
               unsigned options);
