// TOpenFromWebForm: the Open From the Web dialog: the address, the agent,
// the Accept-Language value and optional credentials, each with its
// history, and the options of the progress window. OK normalises the
// address, records every field in its history and lets the caller build
// the request (GetFileInfoExtraClass). Made by the Open From the Web
// command, shown modally and freed by it.
#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class fileinfoextraclass;

class TOpenFromWebForm : public QDialog {
public:
    // Mode 1 "Enter URL Target to Add", 2 "Open From the Web" with the
    // progress options.
    explicit TOpenFromWebForm(QWidget *parent, int mode = 2);
    ~TOpenFromWebForm() override;

    // A new request from the fields (owned by the caller).
    std::unique_ptr<fileinfoextraclass> GetFileInfoExtraClass() const;
    // True when the address was taken (the dialog may close).
    bool OKBtnClick();
    void UseUPCheckBoxClick();
    void DeleteFromRegistryBtnClick();
    void AgentHelpButtonClick();
    void LangHelpButtonClick();
    // The password field in use: the masked edit with password security,
    // else the masked combo box.
    QString passwordText() const;

    QComboBox *URLCombo = nullptr;
    QComboBox *AgentCombo = nullptr;
    QComboBox *LangCombo = nullptr;
    QComboBox *UsernameCombo = nullptr;
    QComboBox *PasswordCombo = nullptr;
    QLineEdit *PasswordEdit = nullptr;
    QCheckBox *UseUPCheckBox = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QToolButton *OpenFromWebOptions = nullptr;
    QMenu *OpenFromWebOptionsMenu = nullptr;
    int mode = 2;

protected:
    void showEvent(QShowEvent *event) override;
    void accept() override;

private:
    void FormShow();
    void fillHistories();
    void FillCredentialCombos();
    void UpdateCredentialControls();
    bool record(class StringArrayStoreW &list, const QString &text, const char16_t *keyName);

    QLabel *usernameLabel_ = nullptr;
    QLabel *passwordLabel_ = nullptr;
    bool shownOnce_ = false;
};

// The address as OK leaves it: trimmed, "http://" before a text without a
// scheme. Empty for an empty text.
QString NormalizeWebAddress(const QString &text);
