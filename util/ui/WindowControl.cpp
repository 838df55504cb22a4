#include "util/ui/WindowControl.h"

#include "util/StringArrayStoreW.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QWidget>

WindowControl::WindowControl(unsigned flags, QWidget *control) : WindowControl(flags, control, nullptr) {}

WindowControl::WindowControl(unsigned flags, QWidget *control, QAction *item)
    : flags_(flags), control_(control), item_(item)
{
    if (flags_ & ScreenCursor) {
        if (const QCursor *c = QGuiApplication::overrideCursor())
            savedScreenCursor_ = c->shape();
        currentScreenCursor_ = savedScreenCursor_;
    }
    if ((flags_ & ControlText) && control_)
        savedText_ = control_->isWindow() ? control_->windowTitle() : control_->property("text").toString();
    if ((flags_ & ControlCursor) && control_) {
        controlHadCursor_ = control_->testAttribute(Qt::WA_SetCursor);
        savedControlCursor_ = control_->cursor();
    }
}

WindowControl::~WindowControl()
{
    if ((flags_ & ScreenCursor) && screenCursorSet_ && qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
    if ((flags_ & ControlText) && control_) {
        if (control_->isWindow())
            control_->setWindowTitle(savedText_);
        else
            control_->setProperty("text", savedText_);
    }
    if ((flags_ & ControlCursor) && control_) {
        if (controlHadCursor_)
            control_->setCursor(savedControlCursor_);
        else
            control_->unsetCursor();
    }
}

void WindowControl::setScreenCursor(Qt::CursorShape cursor)
{
    if (!(flags_ & ScreenCursor) || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    if (screenCursorSet_ && cursor == currentScreenCursor_)
        return;
    if (screenCursorSet_)
        QGuiApplication::changeOverrideCursor(QCursor(cursor));
    else
        QGuiApplication::setOverrideCursor(QCursor(cursor));
    screenCursorSet_ = true;
    currentScreenCursor_ = cursor;
}

bool FocusIsInside(const QWidget *control)
{
    if (!control || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

void copyToStrings(const StringArrayStoreW &list, QStringList &strings, unsigned flags)
{
    if (flags & 1)
        strings.clear();
    for (unsigned i = 0; i < list.getCount(); ++i)
        if (const char16_t *text = list.getString(i))
            strings.append(QString::fromUtf16(text));
}
