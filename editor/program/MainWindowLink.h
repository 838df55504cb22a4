// MainWindowLink: how the program's own code (start-up, exit, engine
// binding, command queue, window helpers) reaches the main window without
// knowing its class: the window, its status bar messages and its message
// boxes. The main window registers itself while it exists; MainWindow() is
// null before it is made and after it is gone. Not owned.
#pragma once

#include <cstdint>

class JXTDInfo;
class QWidget;

// Flags of ShowStatusMessage.
enum : unsigned {
    // Clears the message (the text is ignored).
    StatusClear = 0x1,
    // Red; also shown while a coloured message is protected.
    StatusRed = 0x2,
    StatusGreen = 0x4,
    StatusNavy = 0x8,
    // Beeps when the status bar is visible, or with StatusMarkup.
    StatusBeep = 0x10,
    // The text may hold markup: shown without its tags, and as a pop-up
    // notice with them.
    StatusMarkup = 0x20,
    // An update notification: remembered as the last one shown...
    StatusUpdateNotice = 0x40,
    // ...and, when it differs from that, also shown in a dialog.
    StatusUpdateDialog = 0x80,
    // The text also becomes the window caption.
    StatusCaption = 0x100,
};

// Flags of MessageBoxEx.
enum : unsigned {
    // Error icon; the status echo is red.
    MessageError = 0x1,
    MessageInformation = 0x2,
    // Yes and No with the question icon; the answer is the button pressed.
    MessageYesNo = 0x4,
    MessageNoEcho = 0x100,
    // Only the status echo; the answer is 0.
    MessageNoDialog = 0x200,
    // The dialog's answer is returned without MessageYesNo too.
    MessageReturnResult = 0x400,
};

class MainWindowLink {
public:
    virtual ~MainWindowLink();

    virtual QWidget *window() = 0;
    // 2 when the message was dropped because a coloured one is still
    // protected, else 1.
    virtual int ShowStatusMessage(const char16_t *text, unsigned flags) = 0;
    // A task dialog with the editor's title (an empty title becomes "ZEL
    // Tagwarden Lite"), echoed in the status bar; the answer as the flags say.
    virtual int MessageBoxEx(const char16_t *content, const char16_t *title, JXTDInfo *info,
                             const char16_t *instruction, unsigned flags) = 0;
};

MainWindowLink *MainWindow();
void setMainWindow(MainWindowLink *window);
