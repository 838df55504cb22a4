// Two questions the documents and their tabs ask all the time: whether the
// program is going (no program object, its exit has begun, or the
// application closes down), and a message in the main window's status bar
// when there is a main window.
#pragma once

#include <string>

bool ProgramExiting();
void ShowStatus(const std::u16string &text, unsigned flags);
