// Window handles as they cross the C interface and the dialog service: an
// intptr_t holding a QWidget pointer (the editor's windows), or a native
// window id of one of our own top-level widgets. A handle that names no live
// widget of this process maps to null, never to a dangling pointer.
#pragma once

#include <cstdint>

class QWidget;

intptr_t windowHandleOf(const QWidget *widget);
// The window (top-level widget) the handle names, or null. Needs a
// QApplication; call it on the GUI thread.
QWidget *widgetFromHandle(intptr_t handle);
