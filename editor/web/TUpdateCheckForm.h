// TUpdateCheckForm: the progress and log window of one web fetch: what is
// fetched, an endless progress bar while it runs, the log of every line
// sent and received, the options to close the window when done and to keep
// it on top, and Close and Cancel. Made by the fetch (OpenUrlIntoDocument)
// with the main window as parent; it deletes itself once it is closed. The
// request it shows is not owned and may go first.
#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QsciScintilla;
class fileinfoextraclass;

class TUpdateCheckForm : public QDialog {
public:
    explicit TUpdateCheckForm(QWidget *parent);
    ~TUpdateCheckForm() override;

    void AddLogLine(const QString &text);
    // Once: the log is final, Cancel off, Close on and focused, the label
    // says DONE, the bar full.
    void MarkDone();
    // MarkDone, then closes when done well and asked to (the setting, or a
    // fetch that waits), else keeps on top as chosen.
    void RequestFinished();
    void CloseBtnClick();
    void CancelBtnClick();
    // The log's text, one line per entry.
    QString logText() const;

    QLabel *MainLabel = nullptr;
    QProgressBar *AdvProgressBar1 = nullptr;
    QsciScintilla *ProgressEdit = nullptr;
    QCheckBox *AutoCloseCheckBox = nullptr;
    QCheckBox *KeepOnTopCheckBox = nullptr;
    QPushButton *CloseBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    fileinfoextraclass *ProgressRequest = nullptr;
    bool ProgressDone = false;
    bool ProgressKeepOnTop = false;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void reject() override;

private:
    void ShowAutoCloseState();
    void SavePosition();
    bool waits() const;
};
