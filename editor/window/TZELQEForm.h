// TZELQEForm: the editor's main window, in its first form: a plain window
// with a status bar that runs the idle steps of start-up (the first binds
// the engine library, and closes the window when that failed; the second
// makes the engine configuration), asks the exit sequence before it closes,
// and shows the status texts and messages of the program. The menus,
// toolbars, views and panels come with the full main window. Made by the
// start-up after the settings are read; reached through ZELQEForm() (null
// while there is none).
#pragma once

#include <QMainWindow>

#include <cstdint>

class JXTDInfo;
class QLabel;

// Flags of ShowStatusMessage: the colour (red before green before navy),
// and the text as the window caption too.
enum : unsigned {
    StatusPlain = 0x0,
    StatusRed = 0x2,
    StatusGreen = 0x4,
    StatusNavy = 0x8,
    StatusCaption = 0x100,
};

class TZELQEForm : public QMainWindow {
public:
    TZELQEForm();
    ~TZELQEForm() override;

    void ShowStatusMessage(const char16_t *text, unsigned flags);
    // A message owned by the main window; the text is echoed in the status
    // bar. Answers the button pressed.
    int MessageBoxEx(const char16_t *text, const char16_t *title, unsigned style, const char16_t *instruction,
                     JXTDInfo *info);
    int idleSteps() const { return idleSteps_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void aboutToBlock();
    void runIdleStep();

    int idleSteps_ = 0;
    bool idleStepQueued_ = false;
    QLabel *placeholder_;
};

TZELQEForm *ZELQEForm();
