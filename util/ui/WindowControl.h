// WindowControl: a scope object that saves parts of the user interface when
// it is made and puts them back when it goes, on every way out of a long
// operation (exceptions included): the application's override cursor, a
// control's text (a window's title) and a control's own cursor. Lives on the
// stack of the operation; the control must outlive it (a control destroyed
// meanwhile is simply not restored). Also two small helpers of the editor's
// windows.
#pragma once

#include <QCursor>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAction;
class QWidget;
class StringArrayStoreW;

class WindowControl {
public:
    enum : unsigned {
        ScreenCursor = 0x1,
        ControlText = 0x2,
        ControlCursor = 0x8,
    };

    WindowControl(unsigned flags, QWidget *control);
    // item: a toolbar action the owner may write progress captions to;
    // nothing is saved or restored for it.
    WindowControl(unsigned flags, QWidget *control, QAction *item);
    ~WindowControl();
    WindowControl(const WindowControl &) = delete;
    WindowControl &operator=(const WindowControl &) = delete;

    // Sets the screen cursor unless it is the one this object set last.
    void setScreenCursor(Qt::CursorShape cursor);
    QAction *item() const { return item_; }

private:
    unsigned flags_;
    QPointer<QWidget> control_;
    QAction *item_ = nullptr;
    QString savedText_;
    // Whether this object pushed an override cursor, and the one it set.
    bool screenCursorSet_ = false;
    Qt::CursorShape currentScreenCursor_ = Qt::ArrowCursor;
    Qt::CursorShape savedScreenCursor_ = Qt::ArrowCursor;
    bool controlHadCursor_ = false;
    QCursor savedControlCursor_;
};

// True when the widget with the keyboard focus lies inside the control.
bool FocusIsInside(const QWidget *control);
// Appends every entry's text in list order; flag 1 clears the list first.
void copyToStrings(const StringArrayStoreW &list, QStringList &strings, unsigned flags);
