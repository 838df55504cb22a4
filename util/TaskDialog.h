// The one way the engine and the editor ask the user something: a task
// dialog built from a message box's owner window, text, title and style plus
// an optional JXTDInfo, handed to the dialog service (platform/DialogService.h)
// as one request. The style's low four bits pick the common buttons, the next
// four the icon; the answer is the pressed button's identifier (1 OK,
// 2 Cancel or closed, 6 Yes, 7 No, 100, 101, ... for custom buttons in the
// order they were added).
//
// Windows are handles as they cross the C interface (a QWidget pointer in
// the editor, see platform/qt/QtWindowHandle.h); 0 is none.
#pragma once

#include <cstdint>

class JXTDInfo;

// An input dialog when the record's input kind is not JXTD_INPUT_NONE.
int ShowTaskDialog(intptr_t owner, const char16_t *text, const char16_t *title, unsigned style,
                   const char16_t *instruction, JXTDInfo *info);
// The input form: one input field of the record's kind holding its input
// text, which receives the entered text; only the record's own custom
// buttons, no check box and no option bits.
int ShowInputTaskDialog(intptr_t owner, const char16_t *text, const char16_t *title, unsigned style,
                        const char16_t *instruction, JXTDInfo *info);
// A plain message box with the record's footer appended to the text (after a
// blank line, "WARNING! " or "ERROR! " before it for those footer icons).
int ShowMessageTaskDialog(intptr_t parent, const char16_t *text, const char16_t *title, unsigned style,
                          const char16_t *instruction, const JXTDInfo *info);

// The owner's window, or the record's parent window when it says to use it.
intptr_t GetTaskDialogParent(intptr_t owner, const JXTDInfo *info);
// The verification check box changed: keeps its state in the record's result
// flags. No record: nothing.
void OnTaskDialogVerifyClick(JXTDInfo *info, bool checked);
