// TProgressForm: the library's one progress window, a small tool window with
// a bar that stays above other windows. Made on first showing and freed at
// unload. Only the thread that loaded the library touches it, and only while
// a QApplication runs there; requests from anywhere else succeed and do
// nothing.
#pragma once

#include <QWidget>

class ConfigClass;
class QProgressBar;

class TProgressForm : public QWidget {
public:
    TProgressForm();
    QProgressBar *ProgressBar1;
};

// Value 4004 on a configuration: 0 hides; otherwise shows unless the
// configuration says never (general flag 0x40) and bit 4 is clear; bit 2
// resets the title and the bar. Answers 0.
int showProgressWindow(ConfigClass &config, int value);
// Value 16006: a nonzero value hides the window. Answers 0.
int hideProgressWindow(int value);
void destroyProgressWindow();

// The window while it exists and may be used from this thread, else null.
TProgressForm *progressWindow();
// The window's place, when it exists and this thread may read it.
bool progressWindowPosition(int &left, int &top);
