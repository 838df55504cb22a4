// PopupNotice: the status bar's pop-up notices. A small frameless window at
// the bottom-right corner of its owner that fades in, stays for at least
// the minimum time (longer while the pointer rests on it, up to the
// maximum), fades out and then shows the next notice waiting: one notice
// after another. Owned by the main window; made on first use.
#pragma once

#include <QElapsedTimer>
#include <QStringList>
#include <QWidget>

#include <deque>

class QLabel;
class QPropertyAnimation;
class QTimer;

class PopupNotice : public QWidget {
public:
    explicit PopupNotice(QWidget *owner);
    ~PopupNotice() override;

    // The text may hold markup (rich text).
    void add(const QString &text, int minimumMs = 8000, int maximumMs = 30000);
    // The notice on show, empty when none; the notices waiting after it.
    QString currentText() const;
    int waiting() const { return int(queue_.size()); }

private:
    struct Notice {
        QString text;
        int minimumMs;
        int maximumMs;
    };
    void showNext();
    void placeAtOwnerCorner();
    void checkTime();
    void fadeOut();

    QWidget *owner_;
    QLabel *label_;
    QPropertyAnimation *fade_;
    QTimer *timer_;
    QElapsedTimer shownFor_;
    std::deque<Notice> queue_;
    Notice current_{};
    bool active_ = false;
    bool fadingOut_ = false;
};
