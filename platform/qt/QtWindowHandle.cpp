/*
 * Turns widgets into integer handles and back, accepting either a widget's address or a native
 * window id.
 */
#include "platform/qt/QtWindowHandle.h"

#include <QApplication>
#include <QWidget>

intptr_t windowHandleOf(const QWidget *widget)
{
    return reinterpret_cast<intptr_t>(widget);
}

QWidget *widgetFromHandle(intptr_t handle)
{
    if (!handle || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    // Compared as numbers first: a stale or foreign handle is never followed.
    const auto widgets = QApplication::allWidgets();
    for (QWidget *w : widgets)
        if (reinterpret_cast<intptr_t>(w) == handle)
            return w->window();
    // internalWinId() is used because winId() would create native windows during the search.
    for (QWidget *w : widgets)
        if (w->isWindow() && w->internalWinId() && intptr_t(w->internalWinId()) == handle)
            return w;
    return nullptr;
}
