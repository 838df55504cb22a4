// TSplashForm: the small window shown while the editor starts, with the
// program's name, a notice, the current start-up step and the maker's
// address; the whole window drags like a title bar. One at a time, reached
// through SplashForm() (null while there is none); the main window's
// constructor and the first idle destroy it.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;

class TSplashForm : public QWidget {
public:
    TSplashForm();
    ~TSplashForm() override;

    QFrame *Panel1;
    QLabel *LoadingLabel;
    QLabel *NoticeLabel;
    QLabel *StatusLabel;
    QLabel *ZELHomeLinkLabel;

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

TSplashForm *SplashForm();
// Shows the splash window when Flags5 bit 0x100 asks for it.
void ShowSplash();
// The text on the splash window and, once the main window is ready, in its
// status bar in green (option bit 1: in its caption too). Nothing for a
// null text.
void SetSplashStatus(const char16_t *text, int option);
void DestroySplash();
