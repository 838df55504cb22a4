// The update check: the automatic quick check at the tenth idle step (a
// one-line notice for the status bar), the periodic question at the
// fiftieth, and the full check from the Help menu, the About box and the
// queued commands, whose answer is a list of instruction lines that show
// messages, open a web page or shape the dialogs after them. Answers from
// the server are outside input: read into a bounded buffer, their texts
// shown as plain text or with b, i, br and p only, and only http and https
// addresses opened. The clients and the time-out belong to the checker,
// a child of the main window (UpdateChecker); everything runs on the
// user-interface thread.
#pragma once

#include <QDate>
#include <QObject>
#include <QStringList>

#include <memory>

class QTimer;
class QWidget;
class TZELQEForm;
class WebHttpClient;

// year * 365.24 + month * 30.44 + day + 0.5, truncated.
int DayNumber(const QDate &date = QDate::currentDate());
// Only the tags b, i, br and p (without attributes) stay; every other tag
// goes, with its attributes.
QString PlainServerText(const QString &text);
// A server's text for a dialog, which shows plain text: PlainServerText
// with its breaks and paragraph ends as line feeds and no tags left.
QString DialogServerText(const QString &text);
// Runs the full check's answer lines with the owner window; the day of the
// last full check is stored when there is a line.
void HandleUpdateCheckAnswer(QWidget *owner, const QStringList &lines, int flags);

class UpdateChecker : public QObject {
public:
    explicit UpdateChecker(TZELQEForm &form);
    ~UpdateChecker() override;

    void StartAutomaticUpdateCheck();
    void RequestUpdateCheck();
    // sender: the item that asked ("HelpCheckVersion", "HelpAboutZEL"), or
    // none.
    void CheckForUpdates(const char *sender, int flags);
    bool checking() const { return fullChecksRunning_ > 0; }

    // The full check's time-out.
    static constexpr int kTimeoutMs = 20000;
    // At most this much of a full answer is read.
    static constexpr qint64 kMaxAnswerBytes = 64 * 1024;
    static constexpr qint64 kMaxQuickBytes = 512;
    int timeoutMs = kTimeoutMs;

private:
    void AutomaticUpdateCheckDone(int error);
    void CheckForUpdatesDone(int error);
    void CheckForUpdatesTimeout();

    TZELQEForm &form_;
    std::unique_ptr<WebHttpClient> updateCheckClient_;
    std::unique_ptr<WebHttpClient> fullCheckClient_;
    QTimer *updateCheckTimer_ = nullptr;
    int fullChecksRunning_ = 0;
};

// The window's checker, made by SetUpUpdateCheck; null without one.
UpdateChecker *WindowUpdateChecker();
void SetUpUpdateCheck(TZELQEForm &form);
