// The library's progress window, as the exports and the job runs use it. The
// window itself (engine/ui/ProgressWindow.h) lives in the dialog module:
// without the module loaded, as in a process without Qt, every request
// succeeds and shows nothing.
#pragma once

class ConfigClass;

// Value 4004 on a configuration: 0 hides; otherwise shows unless the
// configuration says never (general flag 0x40) and bit 4 is clear; bit 2
// resets the title and the bar. Answers 0.
int showProgressWindow(ConfigClass &config, int value);
// Value 16006: a nonzero value hides the window. Answers 0.
int hideProgressWindow(int value);
// Frees the window, if one was ever made; loads nothing.
void destroyProgressWindow();

// The window's bar while the window exists and may be used from this
// thread, else null; a handle for setProgressBarValue only.
void *progressBar();
void setProgressBarValue(void *bar, int percent);
// The window's place, when it exists and this thread may read it.
bool progressWindowPosition(int &left, int &top);
