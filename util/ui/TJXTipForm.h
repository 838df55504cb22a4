// TJXTipForm: the small always-on-top "Tip" window. It shows one hint text
// with a "&Do not show this again" check box, each hint owning some bits of a
// caller's flag word that the box clears, or steps through a list of tips
// with Previous and Next. At most one exists at a time: ShowTips makes it,
// frees the one before, and JXTipForm() points to it. Its place is kept in
// one library-wide position text (tipFormPosition()), read and written by the
// configuration's registry code.
//
// Without a QApplication on the calling thread ShowTips makes no window: the
// hint goes to the dialog service as a request with the same check box.
#pragma once

#include "util/TipFormPosition.h"

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class RotatedLabel;
class StrStoreExW;

class TJXTipForm : public QDialog {
public:
    // owner: the window the tip belongs to, null for the application. The
    // new window is the current one (JXTipForm()).
    explicit TJXTipForm(QWidget *owner = nullptr);
    ~TJXTipForm() override;

    // The memo gets an empty line, then the text's lines (a text that starts
    // with a line feed brings its own empty line); carriage returns before
    // line feeds are dropped. The caret goes to the start.
    void SetTipText(const char16_t *text);
    // List mode: counts the tips, moves to the next one and shows the tip
    // buttons and "&Show tips at startup"; single-text mode hides the buttons
    // and unchecks the box. With an owner form the window is centred on it.
    void InitTips();
    void NextTip();
    void PreviousTip();
    void ShowTip();
    // The box clears the flag-word bits (unchecked sets them); the place is
    // saved, without left and top for a window shown for an owner form.
    void SaveTipState();

    void NextTipButtonClick();
    void PreviousTipButtonClick();
    void OKBtnClick();
    void FormClose();

    // Tips ended by an empty (or null) text, not owned; null selects
    // single-text mode.
    const char16_t *const *tipList = nullptr;
    int currentIndex = 0;
    int tipCount = 0;
    // List mode: the box's state when the window closed.
    int showAtStartup = 1;
    QWidget *ownerForm = nullptr;
    uint32_t *flagWord = nullptr;
    uint32_t flagMask = 0;

    QLabel *TipImage;
    RotatedLabel *RzLabel1;
    QPlainTextEdit *TipTextBox;
    QCheckBox *NotAgainCheckBox;
    QPushButton *PreviousTipButton;
    QPushButton *NextTipButton;
    QPushButton *OKBtn;

    // Every way of closing (OK, Escape, the close box) saves the state.
    void done(int result) override;

private:
    bool listMode() const { return tipList != nullptr; }
};

// The current tip window; null when there is none.
TJXTipForm *JXTipForm();

// What a program adds to the tip window: whether a hint whose bit is set
// may show yet (the editor waits until its main window is ready), and what
// it keeps of the window's state when it closes (its own settings). Null
// members add nothing. Process-wide; set once at start-up.
struct TipFormHooks {
    bool (*mayShow)() = nullptr;
    void (*stateSaved)(TJXTipForm &form) = nullptr;
};
void setTipFormHooks(const TipFormHooks &hooks);

// Shows a hint unless none of the mask bits is set in *flagWord (options
// bit 1 shows it anyway). Bit 2 shows it modally, as always with an owner
// form; a modal window for an owner form is freed when it closes. Without a
// flag word nothing happens.
void ShowTips(QWidget *ownerForm, const char16_t *text, uint32_t *flagWord, unsigned options, uint32_t mask);
