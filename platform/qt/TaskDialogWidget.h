// TaskDialogWidget: the Qt window of a task-dialog or input-dialog request:
// icon, main instruction, content, an optional input field and marquee bar,
// custom buttons (push buttons or command links), expandable details, a
// verification check box and a footer with its icon. Each button ends the
// dialog with its identifier as the result; Escape and the close box end it
// with the request's cancel identifier, and only when the request allows it.
// Made and owned by the Qt dialog service for one exec(); tests make it
// directly to look at it.
#pragma once

#include "platform/DialogService.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

class TaskDialogWidget : public QDialog {
    Q_OBJECT

public:
    explicit TaskDialogWidget(const DialogRequest &request, QWidget *parent = nullptr);

    // The pressed button (the cancel identifier when none was), the check
    // box's state and the text left in the input field.
    DialogAnswer answer() const;

    // The button answering the identifier; null when there is none.
    QPushButton *button(int id) const;
    // Buttons in display order: command links first, then the button row.
    std::vector<QPushButton *> buttons() const;
    QPushButton *defaultPushButton() const;
    QWidget *inputWidget() const { return input_; }
    QCheckBox *verificationBox() const { return verification_; }
    QToolButton *detailsToggle() const { return detailsToggle_; }
    bool detailsShown() const;
    QLabel *footerLabel() const { return footer_; }
    QLabel *contentLabel() const { return content_; }

    // Escape and the close box come here.
    void reject() override;

private:
    void toggleDetails();
    QWidget *makeInput();
    QString inputText() const;

    DialogRequest request_;
    std::vector<std::pair<int, QPushButton *>> buttons_;
    QPushButton *default_ = nullptr;
    QWidget *input_ = nullptr;
    QCheckBox *verification_ = nullptr;
    QToolButton *detailsToggle_ = nullptr;
    QLabel *details_ = nullptr;
    QLabel *footer_ = nullptr;
    QLabel *content_ = nullptr;
};
