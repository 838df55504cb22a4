#include "util/ui/FormHelpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QRect desktopRect()
{
    QRect desktop;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return desktop;
    for (const QScreen *screen : QGuiApplication::screens())
        desktop = desktop.united(screen->geometry());
    return desktop;
}

bool KeepRectOnDesktop(const QRect &desktop, int &left, int &top, int width, int height)
{
    const int oldLeft = left, oldTop = top;
    // Edges as the desktop's exclusive right and bottom.
    const int right = desktop.x() + desktop.width(), bottom = desktop.y() + desktop.height();
    if (top < desktop.y())
        top = desktop.y();
    else if (top >= bottom - 50)
        top = bottom - height;
    if (left < desktop.x())
        left = desktop.x();
    else if (left >= right - 50)
        left = right - width;
    return left != oldLeft || top != oldTop;
}

bool KeepRectOnDesktop(int &left, int &top, int width, int height)
{
    QRect desktop = desktopRect();
    return !desktop.isEmpty() && KeepRectOnDesktop(desktop, left, top, width, height);
}

void KeepFormOnDesktop(QWidget *form)
{
    if (!form)
        return;
    QRect g = form->geometry();
    int left = g.x(), top = g.y();
    if (KeepRectOnDesktop(left, top, g.width(), g.height()))
        form->move(form->pos() + QPoint(left - g.x(), top - g.y()));
}

void SetFormBounds(QWidget *form, std::optional<int> left, std::optional<int> top, std::optional<int> width,
                   std::optional<int> height)
{
    if (!form)
        return;
    const QRect g = form->geometry();
    int l = left.value_or(g.x()), t = top.value_or(g.y());
    const int w = width.value_or(g.width()), h = height.value_or(g.height());
    KeepRectOnDesktop(l, t, w, h);
    form->setGeometry(l, t, w, h);
}

void DefaultFormSize(int &width, int &height)
{
    QRect desktop = desktopRect();
    if (desktop.width() < 1280 || desktop.height() < 1050) {
        width = 750;
        height = 442;
    } else {
        width = 850;
        height = 650;
    }
}

int FocusControlSafely(QWidget *control)
{
    if (!control || QCoreApplication::closingDown() || !control->isVisible() || !control->isEnabled() ||
        control->focusPolicy() == Qt::NoFocus)
        return 0;
    try {
        control->setFocus(Qt::OtherFocusReason);
    } catch (...) {
        // Focusing runs the control's focus handlers; whatever they raise
        // must not end the caller's flow.
    }
    return 1;
}
