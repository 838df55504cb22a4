/*
 * Sets a view's right text margin so that the text area is as wide as the wanted number of
 * columns. One filter object per view remembers the switch and the column count, and works the
 * margin out again on each setting and each resize of the viewport.
 */
#include "editor/options/WrapAtMargin.h"

#include <Qsci/qsciscintilla.h>

#include <QEvent>
#include <QObject>

#include <algorithm>

namespace {

// Scintilla's gutter bars.
constexpr unsigned long kMargins = 5;

class MarginFollower : public QObject {
public:
    MarginFollower(QsciScintilla &view) : QObject(&view), view_(view), viewport_(view.viewport())
    {
        setObjectName(QStringLiteral("zelWrapAtMargin"));
        viewport_->installEventFilter(this);
    }
    void set(bool on, int columns)
    {
        on_ = on;
        columns_ = columns;
        follow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The view is not asked: events also come while it is being
        // destroyed.
        if (watched == viewport_ && event->type() == QEvent::Resize)
            follow();
        // False lets the resize go on to the view itself.
        return false;
    }

private:
    void follow()
    {
        long right = 0;
        if (on_) {
            const long column = view_.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH, long(QsciScintillaBase::STYLE_DEFAULT), "n");
            long left = view_.SendScintilla(QsciScintillaBase::SCI_GETMARGINLEFT);
            for (unsigned long margin = 0; margin < kMargins; ++margin)
                left += view_.SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, margin);
            const long width = viewport_->width();
            // A viewport of 1000 with 40 on the left and columns of 8 leaves 1000 - 40 - 640 = 320
            // for 80 columns; at 600 the result would be -80, so 0 is set and the text wraps at
            // the edge.
            right = std::max(0L, width - left - column * columns_);
        }
        view_.SendScintilla(QsciScintillaBase::SCI_SETMARGINRIGHT, 0UL, right);
    }

    QsciScintilla &view_;
    QWidget *viewport_;
    bool on_ = false;
    int columns_ = 80;
};

}

void ApplyWrapAtMargin(QsciScintilla &view, bool on, int rightMargin)
{
    // The object name finds the follower, so no other direct child of the view may use it.
    auto *follower = view.findChild<MarginFollower *>(QStringLiteral("zelWrapAtMargin"), Qt::FindDirectChildrenOnly);
    if (!follower) {
        if (!on)
            return;
        follower = new MarginFollower(view);
    }
    // Switching off keeps the follower, which sets the margin to 0 and waits for the next call.
    follower->set(on, std::max(1, rightMargin));
}
