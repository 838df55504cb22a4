// TGoToLineForm: the modal Go To Line dialog: a line number and a character
// position, each counted from 1, digits only. Made for one command by its
// owner (the main window) and freed after it.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TGoToLineForm : public QDialog {
    Q_OBJECT
public:
    explicit TGoToLineForm(QWidget *owner);

    QLabel *GoToLineLabel;
    QLabel *GoToCharLabel;
    QLineEdit *GoToLineEdit;
    QLineEdit *GoToCharEdit;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;
};
