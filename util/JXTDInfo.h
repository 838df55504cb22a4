// JXTDInfo: the extras of one task dialog beyond a message box's owner,
// text, title and style: main instruction, footer with its icon, expandable
// details, custom buttons, a verification check box and an input field, with
// option flags. Owned by the caller (usually on the stack) and handed to
// ShowTaskDialog, which reads it and writes back the check box's state, the
// entered text and the show-once and button-set changes, so one record can
// shape several dialogs in a row.
#pragma once

#include "util/StrStoreW.h"
#include "util/StringArrayStoreW.h"

#include <cstdint>
#include <memory>

// Option flags.
enum : int {
    JXTD_HYPERLINKS = 0x1,
    // A marquee progress bar.
    JXTD_MARQUEE = 0x2,
    JXTD_COMMAND_LINKS = 0x4,
    JXTD_ADD_CANCEL = 0x8,
    JXTD_NO_OK = 0x10,
    // Shown once: the text is emptied and the bit cleared after one dialog.
    JXTD_INSTRUCTION_ONCE = 0x20,
    JXTD_FOOTER_ONCE = 0x40,
    JXTD_DETAILS_ONCE = 0x80,
    // The check box starts checked; afterwards the bit holds its final state.
    JXTD_VERIFY_CHECKED = 0x100,
    // "&Save" and "Do&n't Save" (100 and 101), Save the default, no OK, and
    // Cancel unless JXTD_NO_CANCEL.
    JXTD_SAVE_BUTTONS = 0x200,
    JXTD_NO_CANCEL = 0x400,
    // "&Reload" and "Do&n't Reload" (100 and 101, Reload the default), with
    // JXTD_RELOAD_ALL also "Reload &All"; no OK, Cancel unless JXTD_NO_CANCEL.
    JXTD_RELOAD_BUTTONS = 0x800,
    JXTD_RELOAD_ALL = 0x1000,
};

// Result flags.
enum : int {
    JXTD_RESULT_VERIFIED = 0x1,
};

// Footer icons.
enum : int {
    JXTD_ICON_NONE = 0,
    JXTD_ICON_WARNING = 1,
    JXTD_ICON_QUESTION = 2,
    JXTD_ICON_ERROR = 3,
    JXTD_ICON_INFORMATION = 4,
    JXTD_ICON_SHIELD = 5,
};

// Input kinds; anything but JXTD_INPUT_NONE makes the dialog an input dialog.
enum : uint8_t {
    JXTD_INPUT_EDIT = 0,
    JXTD_INPUT_MEMO = 1,
    JXTD_INPUT_EDIT_COMBO = 2,
    JXTD_INPUT_LIST_COMBO = 3,
    JXTD_INPUT_DATE = 4,
    JXTD_INPUT_CUSTOM = 5,
    JXTD_INPUT_NONE = 6,
};

class JXTDInfo {
public:
    JXTDInfo();
    ~JXTDInfo();
    JXTDInfo(const JXTDInfo &) = delete;
    JXTDInfo &operator=(const JXTDInfo &) = delete;

    // Appends a non-empty caption to the custom buttons (no limit,
    // duplicates kept); null or empty does nothing.
    void AddCustomButton(const char16_t *caption);
    // Footer with the information or warning icon. Options: 1 show once,
    // 2 hyperlinks on.
    void SetFooterInfo(const char16_t *text, int options);
    void SetFooterWarning(const char16_t *text, int options);
    // Kind 1: the warning footer "Changes will be lost if not saved.".
    void SetUnsavedChangesWarning(int kind);
    // The main instruction, which replaces the dialog call's own when not
    // empty; the second shows it in the next dialog only.
    void SetInstruction(const char16_t *text);
    void SetInstructionOnce(const char16_t *text);
    // The expandable details. Options: 1 show once, 2 hyperlinks on.
    void SetExpandedText(const char16_t *text, int options);

    // Replaces the instruction argument when not empty.
    StrStoreW instruction;
    StrStoreW footer;
    // Caption of the control that shows the details ("More..." when empty)
    // and of the one that hides them ("Less..." when empty).
    StrStoreW collapseCaption;
    StrStoreW expandCaption;
    StrStoreW details;
    int footerIcon = JXTD_ICON_NONE;
    int flags = JXTD_HYPERLINKS;
    int resultFlags = 0;
    // The button identifier made the default; negative leaves the dialog's
    // own (its first button). One no button has also gives the first.
    int defaultButton = -1;
    // Captions of the custom buttons, answering 100, 101, ... after the
    // built-in sets; made on first use.
    std::unique_ptr<StringArrayStoreW> customButtons;
    intptr_t parentWindow = 0;
    // 1: parentWindow replaces the owner's window.
    uint8_t useParentWindow = 0;
    uint8_t inputKind = JXTD_INPUT_NONE;
    // Put into the input field; afterwards the text the user left there.
    StrStoreW inputText;
    // Caption of the verification check box; none without it.
    std::unique_ptr<StrStoreW> verificationText;

private:
    void setFooter(const char16_t *text, int icon, int options);
};
