// Placing forms: keeping them on the desktop (the bounding rectangle of all
// screens), setting their bounds, the default size of the options dialogs,
// and giving a control the focus without failing. A form's bounds are its
// geometry: left and top of its client area on the desktop, width and height
// of the client area.
#pragma once

#include <QRect>

#include <optional>

class QWidget;

// Empty without a QGuiApplication.
QRect desktopRect();

// A top above the desktop moves to its top; a top at or below its bottom
// minus 50 moves so that the bottom edge meets the desktop's bottom; left
// likewise against the left and right edges. True when left or top changed.
bool KeepRectOnDesktop(const QRect &desktop, int &left, int &top, int width, int height);
// Against desktopRect(); nothing changes without screens.
bool KeepRectOnDesktop(int &left, int &top, int width, int height);

// Moves the form back onto the desktop when it is off it.
void KeepFormOnDesktop(QWidget *form);
// Sets the bounds kept on the desktop; a missing value is the form's own.
void SetFormBounds(QWidget *form, std::optional<int> left, std::optional<int> top, std::optional<int> width = {},
                   std::optional<int> height = {});
// 750 x 442 on a desktop narrower than 1280 or lower than 1050, else 850 x 650.
void DefaultFormSize(int &width, int &height);

// 1 when the control took the focus; 0 while the application is closing down
// or when the control is hidden, disabled or takes no focus.
int FocusControlSafely(QWidget *control);
