// TProgressForm: the library's one progress window, a small tool window with
// a bar that stays above other windows. Made on first showing and freed at
// unload. Only the thread that loaded the library touches it, and only while
// a QApplication runs there; requests from anywhere else succeed and do
// nothing. The library reaches it through engine/api/ProgressForm.h.
#pragma once

#include <QWidget>

class ConfigClass;
class QProgressBar;

class TProgressForm : public QWidget {
public:
    TProgressForm();
    QProgressBar *ProgressBar1;
};

// The window's side of showProgressWindow, hideProgressWindow and
// destroyProgressWindow (engine/api/ProgressForm.h).
int showProgressForm(ConfigClass &config, int value);
int hideProgressForm(int value);
void destroyProgressForm();

// The window while it exists and may be used from this thread, else null.
TProgressForm *progressWindow();
