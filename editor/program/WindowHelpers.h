// Small window helpers used all over the editor, each safe to call before
// the main window exists and after the program object has gone: the main
// window's handle, bringing a window to the front, focusing a control
// without failing, window states, and the report of a function's failure.
#pragma once

#include <cstdint>

class JXTDInfo;
class QWidget;
class StrStoreW;

// The main window's handle with option bit 1 and a main window; else 0.
intptr_t GetMainFormHandle(int option);
// Flags: 0x40 raise the application, 0x20 restore a minimised form, 0x02
// show it, 0x08 raise it, 0x04 focus it, 0x10 activate it; 1 means all of
// them (with 0x80: all but 0x40). -1 without a form, else 0.
int BringFormToFront(QWidget *form, int flags);
// -1 without a control; 0 when skipped (the program gone or exiting, the
// main window still being built, the control hidden, disabled or taking no
// focus); 2 for the splash window; else 1.
int SafeSetFocus(QWidget *control);
int SafeSetActiveControl(QWidget *form, QWidget *control);
// 2 maximised, 1 minimised, 0 normal (only from minimised or maximised);
// nothing while exiting. -1 without a form, else 0.
int SetFormWindowState(QWidget *form, int state);
bool SetWindowOnTop(QWidget *window, bool on, bool show);
int ZELError(int code, const char16_t *functionName, int kind);
int ReportFunctionError(int code, const char16_t *functionName, const char16_t *text);
// A printing failure's detail: the exception's text (null or empty: none)
// after "Error: " below the message; for the printer library's text of a
// missing default printer also a footer that says what to set up. False
// for that text, else true.
bool AddPrinterErrorDetail(const char16_t *exceptionText, StrStoreW &message, JXTDInfo *info);
// The prompt to validate first (1 messages, 2 links, 3 structure); "" else.
const char16_t *GetValidateFirstText(int kind);
void EnableMainForm(bool on);
