// TFileEncodingDlg: the small dialog in which the user picks a file
// together with the encoding it is read or written in, for the open and
// save commands given with Shift or "... with Encoding". The file itself
// is chosen through the caller's open or save request (the presenter's
// file dialog), which the dialog runs from its browse button. One dialog,
// a child of the main window, made on first use (FileEncodingDialog) and
// reused: the list of encodings is filled again only when the mode changes
// between uses, so the last choice of a mode is offered again.
#pragma once

#include "editor/dialogs/Presenter.h"

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The open dialog the encoding dialog browses with: its request and the
// files chosen in it.
struct EncodingOpenDialog {
    FileRequest request;
    std::vector<std::u16string> files;
};

// The save dialog: its request and the name chosen in it.
struct EncodingSaveDialog {
    FileRequest request;
    std::u16string fileName;
};

class TFileEncodingDlg : public QDialog {
public:
    // The code page table's marks.
    enum : int {
        AutodetectEntry = -1,
        SeparatorEntry = -2,
    };

    explicit TFileEncodingDlg(QWidget *owner);

    // True when confirmed: the path, the code page (0 to detect) and
    // whether the autodetect entry was chosen. Cancel changes nothing.
    bool ExecuteForOpen(EncodingOpenDialog *openDialog, std::u16string &path, int &codePage, bool &autodetect);
    // True when confirmed: the code page and whether to write the
    // signature. The caller fills edPath before and reads it after.
    bool ExecuteForSave(EncodingSaveDialog *saveDialog, int &codePage, bool &signature);

    void FormCreate();
    void btnBrowseClick();
    void cbEncodingsChange(int index);

    // The code page of each entry of cbEncodings.
    const std::vector<int> &codePages() const { return codePages_; }

    QLabel *Label1 = nullptr;
    QLineEdit *edPath = nullptr;
    QPushButton *btnBrowse = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *cbEncodings = nullptr;
    QCheckBox *cbPreamble = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QLabel *Label3 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FillEncodingList();
    void SelectCodePage(int codePage);
    void FillPathFromOpenDialog();
    void UpdateSignatureBox();
    int selectedCodePage() const;
    int run();

    std::vector<int> codePages_;
    EncodingOpenDialog *openDialog_ = nullptr;
    EncodingSaveDialog *saveDialog_ = nullptr;
    bool saveMode_ = false;
};

// The encodings offered, in the order shown: the Unicode pages, a
// separator (SeparatorEntry), then every other page we convert.
std::vector<std::pair<int, std::u16string>> EncodingChoices();
// Whether the page is one of the Unicode encodings (a signature can be
// written for it).
bool IsUnicodeCodePage(int codePage);
// The main window's dialog, made on first use; null without a window.
TFileEncodingDlg *FileEncodingDialog(QWidget *mainWindow);
