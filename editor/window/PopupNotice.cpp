/*
 * Runs a queue of notices through one window, one at a time. add() queues a notice and starts it
 * when nothing is active; showNext() fades it in and starts the timer, checkTime() decides when it
 * may go, and the end of fadeOut() calls showNext() again. active_ stays true until the fade-out
 * has ended, so a notice added meanwhile waits its turn.
 */
#include "editor/window/PopupNotice.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kFadeMs = 400;
constexpr int kOffset = 10;
constexpr int kMargin = 10;
// How often a notice past its minimum looks whether the pointer has left.
constexpr int kPollMs = 500;

}

PopupNotice::PopupNotice(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      owner_(owner), label_(new QLabel(this)), fade_(new QPropertyAnimation(this, "windowOpacity", this)),
      timer_(new QTimer(this))
{
    setObjectName(QStringLiteral("SmartMessageBox"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    label_->setTextFormat(Qt::RichText);
    label_->setWordWrap(true);
    label_->setForegroundRole(QPalette::ToolTipText);
    label_->setMaximumWidth(360);
    layout->addWidget(label_);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &PopupNotice::checkTime);
    connect(fade_, &QPropertyAnimation::finished, this, [this] {
        // The fade-in ends with this signal too; without the test a notice would hide as soon as
        // it was fully opaque.
        if (!fadingOut_)
            return;
        fadingOut_ = false;
        hide();
        active_ = false;
        showNext();
    });
}

PopupNotice::~PopupNotice() = default;

void PopupNotice::add(const QString &text, int minimumMs, int maximumMs)
{
    // The maximum is raised to the minimum if lower: 40000 with the default 30000 gives 40000 for
    // both.
    queue_.push_back({text, minimumMs, std::max(minimumMs, maximumMs)});
    if (!active_)
        showNext();
}

QString PopupNotice::currentText() const
{
    return active_ ? current_.text : QString();
}

void PopupNotice::showNext()
{
    if (queue_.empty())
        return;
    current_ = queue_.front();
    queue_.pop_front();
    active_ = true;
    label_->setText(current_.text);
    // Sized before placing, because the corner position is computed from width() and height().
    adjustSize();
    placeAtOwnerCorner();
    setWindowOpacity(0.0);
    show();
    fade_->stop();
    fade_->setDuration(kFadeMs);
    fade_->setStartValue(0.0);
    fade_->setEndValue(1.0);
    fade_->start();
    shownFor_.start();
    timer_->start(current_.minimumMs);
}

void PopupNotice::placeAtOwnerCorner()
{
    if (!owner_)
        return;
    const QRect frame = owner_->frameGeometry();
    move(frame.right() - width() - kOffset, frame.bottom() - height() - kOffset);
}

void PopupNotice::checkTime()
{
    // With 8000 and 30000, a resting pointer is polled every 500 ms from 8 seconds until 30.
    if (underMouse() && shownFor_.elapsed() < current_.maximumMs) {
        timer_->start(kPollMs);
        return;
    }
    fadeOut();
}

void PopupNotice::fadeOut()
{
    fadingOut_ = true;
    fade_->stop();
    fade_->setDuration(kFadeMs);
    // Starts at the present opacity, so a fade-in cut short does not jump to full.
    fade_->setStartValue(windowOpacity());
    fade_->setEndValue(0.0);
    fade_->start();
}
