#include "util/ui/FormPosition.h"

#include "util/IntStoreW.h"
#include "util/StrStoreExW.h"
#include "util/ui/FormHelpers.h"

#include <QWidget>

namespace {

enum { LEFT, TOP, WIDTH, HEIGHT, MAXIMIZED, COUNT };

}

int RestoreFormPosition(const StrStoreExW &position, QWidget *form)
{
    if (!form)
        return 0;
    IntStoreW v;
    const int n = position.parseNumberList(v);
    if (n < 4)
        return 0;
    if (v[WIDTH] > 0 && v[HEIGHT] > 0)
        SetFormBounds(form, v[LEFT], v[TOP], v[WIDTH], v[HEIGHT]);
    if (n >= 5 && (v[MAXIMIZED] & 1)) {
        // The bounds just set become the normal place the form returns to.
        if (form->isVisible())
            form->showMaximized();
        else
            form->setWindowState((form->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    }
    return 1;
}

bool SaveFormPosition(StrStoreExW &position, QWidget *form, unsigned options)
{
    if (!form)
        return false;
    IntStoreW v;
    if (position.parseNumberList(v) < 0)
        v.clear();
    while (v.getCount() < COUNT)
        v.addInt(-1);
    const Qt::WindowStates state = form->windowState();
    const bool minimized = state & Qt::WindowMinimized;
    const bool maximized = !minimized && (state & Qt::WindowMaximized);
    if (maximized) {
        const QRect normal = form->normalGeometry();
        v[LEFT] = normal.x();
        v[TOP] = normal.y();
        v[WIDTH] = normal.width();
        v[HEIGHT] = normal.height();
    } else if (!minimized && !(state & Qt::WindowFullScreen)) {
        const QRect g = form->geometry();
        if (!(options & 1)) {
            v[LEFT] = g.x();
            v[TOP] = g.y();
        }
        v[WIDTH] = g.width();
        v[HEIGHT] = g.height();
    }
    v[MAXIMIZED] = maximized ? 1 : 0;
    position.setNumberList(v);
    return true;
}
