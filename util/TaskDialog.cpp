/*
 * Turns a message-box style call and an optional JXTDInfo record into a DialogRequest, has the
 * dialog service show it and returns the id of the chosen button. The task and input forms meet in
 * showRequest, which builds the request, drops the show-once texts from the record and, after the
 * dialog, writes the check box state or the input text back. The record is therefore both input
 * and output, and a caller who uses it again starts from the changed state. When building the
 * request throws, a plain message box takes its place.
 */
#include "util/TaskDialog.h"

#include "platform/DialogService.h"
#include "util/JXTDInfo.h"

#include <algorithm>
#include <exception>
#include <string>

namespace {

// Custom buttons are numbered from here in the order they are added, well above IDOK, IDCANCEL and
// the other message-box ids. With the save set the record's own first caption gets 102, since 100
// and 101 are taken.
constexpr int kFirstCustomButton = 100;

std::u16string text16(const char16_t *text)
{
    return text ? std::u16string(text) : std::u16string();
}

std::u16string text16(const StrStoreW &text)
{
    return std::u16string(text.getString(), text.getStringLength());
}

DialogRequest::Icon footerIcon(int icon)
{
    switch (icon) {
    case JXTD_ICON_WARNING: return DialogRequest::Icon::Warning;
    case JXTD_ICON_QUESTION: return DialogRequest::Icon::Question;
    case JXTD_ICON_ERROR: return DialogRequest::Icon::Error;
    case JXTD_ICON_INFORMATION: return DialogRequest::Icon::Information;
    case JXTD_ICON_SHIELD: return DialogRequest::Icon::Shield;
    default: return DialogRequest::Icon::None;
    }
}

// The id counts the buttons already in the request, so custom buttons must be added before
// addCommonButtons appends the common ones; otherwise the ids callers compare with would shift.
void addCustom(DialogRequest &request, const char16_t *caption)
{
    const int id = kFirstCustomButton + int(request.buttons.size());
    request.buttons.push_back({id, caption, true});
}

// The button sets change the record itself, so a record used again shows
// the same set.
void addButtonSets(DialogRequest &request, JXTDInfo &info)
{
    // A button set replaces OK and asks for Cancel unless the record forbids it. Only flags are
    // set here; addCommonButtons acts on them later.
    auto takeOverCommonButtons = [&] {
        info.flags |= JXTD_NO_OK;
        if (!(info.flags & JXTD_NO_CANCEL))
            info.flags |= JXTD_ADD_CANCEL;
    };
    if (info.flags & JXTD_SAVE_BUTTONS) {
        addCustom(request, u"&Save");
        addCustom(request, u"Do&n't Save");
        // No button has the id 0, so resolveDefault turns this into the first button, "&Save" with
        // id 100.
        info.defaultButton = 0;
        takeOverCommonButtons();
    }
    if (info.flags & JXTD_RELOAD_BUTTONS) {
        addCustom(request, u"&Reload");
        addCustom(request, u"Do&n't Reload");
        if (info.flags & JXTD_RELOAD_ALL)
            addCustom(request, u"Reload &All");
        info.defaultButton = kFirstCustomButton;
        takeOverCommonButtons();
    }
}

void addCommonButtons(DialogRequest &request, unsigned style, int flags)
{
    std::vector<DialogButton> common = messageBoxButtons(style);
    auto has = [&](int id) {
        return std::any_of(common.begin(), common.end(), [id](const DialogButton &b) { return b.id == id; });
    };
    // With the save set and a style of MB_OK, Cancel joins OK and OK is then removed, which leaves
    // Save, Don't Save and Cancel.
    if ((flags & JXTD_ADD_CANCEL) && !has(IDCANCEL))
        common.push_back({IDCANCEL, u"Cancel"});
    if (flags & JXTD_NO_OK)
        common.erase(std::remove_if(common.begin(), common.end(), [](const DialogButton &b) { return b.id == IDOK; }),
                     common.end());
    // A dialog without any button gets OK, as the dialog itself would.
    if (common.empty() && request.buttons.empty())
        common.push_back({IDOK, u"OK"});
    // Only the common buttons count here: custom buttons alone do not make the dialog cancellable.
    // A lone OK or a plain Yes/No pair allows it without a Cancel button, and cancelButton is
    // IDCANCEL even then.
    const bool onlyOk = common.size() == 1 && has(IDOK);
    const bool yesNo = common.size() == 2 && has(IDYES) && has(IDNO);
    request.cancelAllowed = onlyOk || yesNo || std::any_of(common.begin(), common.end(), [](const DialogButton &b) {
                                return b.id == IDCANCEL;
                            });
    request.cancelButton = IDCANCEL;
    request.buttons.insert(request.buttons.end(), common.begin(), common.end());
}

// A default no button answers stands for the first button.
int resolveDefault(const DialogRequest &request, int wanted)
{
    for (const DialogButton &b : request.buttons)
        if (b.id == wanted)
            return wanted;
    return request.buttons.empty() ? IDOK : request.buttons.front().id;
}

// The parts both dialog forms share: texts, show-once handling, custom
// buttons of the record, common buttons, icon and default.
DialogRequest buildRequest(bool input, intptr_t parent, const char16_t *text, const char16_t *title, unsigned style,
                           const char16_t *instruction, JXTDInfo *info)
{
    DialogRequest r;
    r.kind = input ? DialogRequest::Kind::Input : DialogRequest::Kind::TaskDialog;
    r.parentWindow = parent;
    r.style = style;
    r.title = text16(title);
    r.text = text16(text);
    r.icon = messageBoxIcon(style);

    if (info) {
        // An input dialog ignores the save and reload sets, but still gets the record's custom
        // buttons below.
        if (!input)
            addButtonSets(r, *info);
        // A null caption is skipped and uses up no id: "A", null, "B" become 100 and 101.
        if (info->customButtons)
            for (unsigned i = 0; i < info->customButtons->getCount(); ++i)
                if (const char16_t *caption = info->customButtons->getString(i))
                    addCustom(r, caption);
        if (info->footer.getStringLength()) {
            r.footer = text16(info->footer);
            r.footerIcon = footerIcon(info->footerIcon);
        }
        if (info->details.getStringLength()) {
            r.details = text16(info->details);
            r.expandCaption = info->collapseCaption.getStringLength() ? text16(info->collapseCaption) : u"More...";
            r.collapseCaption = info->expandCaption.getStringLength() ? text16(info->expandCaption) : u"Less...";
        }
        if (!input && info->verificationText && info->verificationText->getStringLength())
            r.verificationText = text16(*info->verificationText);
    }

    addCommonButtons(r, style, info ? info->flags : 0);
    // This needs the complete button list and the default that addButtonSets may have stored, so
    // it comes after both. A negative default leaves the request's own value.
    if (info && info->defaultButton >= 0)
        r.defaultButton = resolveDefault(r, info->defaultButton);

    if (info && !input) {
        r.hyperlinks = info->flags & JXTD_HYPERLINKS;
        r.marquee = info->flags & JXTD_MARQUEE;
        r.commandLinks = info->flags & JXTD_COMMAND_LINKS;
        r.verificationChecked = info->flags & JXTD_VERIFY_CHECKED;
        // Starts the result flag from the initial check box state. showRequest updates it after
        // the dialog only when the request has a verification text.
        OnTaskDialogVerifyClick(info, r.verificationChecked);
    }
    if (info && info->instruction.getStringLength())
        r.instruction = text16(info->instruction);
    else if (instruction && *instruction)
        r.instruction = instruction;
    else
        r.instruction = r.title;

    if (input && info) {
        r.inputKind = info->inputKind;
        r.inputText = text16(info->inputText);
    }
    return r;
}

// Must run after buildRequest has copied the texts, so that this dialog still shows them and the
// next one does not. The flag goes with its text, so a text set later stays unless it is flagged
// again; a flag without a text waits for one.
void dropShownOnceTexts(JXTDInfo &info)
{
    auto once = [&](int bit, StrStoreW &text) {
        if ((info.flags & bit) && text.getStringLength()) {
            text.setString(u"");
            info.flags &= ~bit;
        }
    };
    once(JXTD_FOOTER_ONCE, info.footer);
    once(JXTD_DETAILS_ONCE, info.details);
    once(JXTD_INSTRUCTION_ONCE, info.instruction);
}

int showRequest(bool input, intptr_t owner, const char16_t *text, const char16_t *title, unsigned style,
                const char16_t *instruction, JXTDInfo *info)
{
    const intptr_t parent = GetTaskDialogParent(owner, info);
    DialogRequest request;
    // Only the building is guarded; an exception from the dialog service reaches the caller. The
    // fallback offers just the buttons of the style, and it returns before the show-once texts are
    // dropped or any answer is written to the record.
    try {
        request = buildRequest(input, parent, text, title, style, instruction, info);
    } catch (const std::exception &) {
        showMessageBox(parent, u"Failed to create TAdvTaskDialog object.", u"ZEL Tagwarden: Error",
                       MB_SETFOREGROUND | MB_ICONERROR);
        return ShowMessageTaskDialog(parent, text, title, style, instruction, info);
    }
    if (info)
        dropShownOnceTexts(*info);

    DialogAnswer answer = dialogService().show(request);

    // The final state goes into the record's flags too, so the next dialog from the same record
    // opens with the box as the user left it.
    if (info && !request.verificationText.empty()) {
        OnTaskDialogVerifyClick(info, answer.verificationChecked);
        if (answer.verificationChecked)
            info->flags |= JXTD_VERIFY_CHECKED;
        else
            info->flags &= ~JXTD_VERIFY_CHECKED;
    }
    // The text is written back whichever button closed the dialog, so a caller must check the
    // returned id before using it.
    if (input && info)
        info->inputText.setStringAndStringLength(answer.inputText.c_str(), int(answer.inputText.size()));
    return answer.button;
}

}

int ShowTaskDialog(intptr_t owner, const char16_t *text, const char16_t *title, unsigned style,
                   const char16_t *instruction, JXTDInfo *info)
{
    if (info && info->inputKind != JXTD_INPUT_NONE)
        return ShowInputTaskDialog(owner, text, title, style, instruction, info);
    return showRequest(false, owner, text, title, style, instruction, info);
}

int ShowInputTaskDialog(intptr_t owner, const char16_t *text, const char16_t *title, unsigned style,
                        const char16_t *instruction, JXTDInfo *info)
{
    return showRequest(true, owner, text, title, style, instruction, info);
}

// A message box has no footer, so the footer follows the text after a blank line, with its icon
// put into words: footer "B" with the error icon becomes "ERROR! B". The instruction and the
// record's other texts are not shown.
int ShowMessageTaskDialog(intptr_t parent, const char16_t *text, const char16_t *title, unsigned style,
                          const char16_t *, const JXTDInfo *info)
{
    std::u16string message = text16(text);
    if (info && info->footer.getStringLength()) {
        message += u"\n\n";
        if (info->footerIcon == JXTD_ICON_WARNING)
            message += u"WARNING! ";
        else if (info->footerIcon == JXTD_ICON_ERROR)
            message += u"ERROR! ";
        message += text16(info->footer);
    }
    return showMessageBox(parent, message, text16(title), style);
}

// With useParentWindow set, the record's window wins even when it is 0.
intptr_t GetTaskDialogParent(intptr_t owner, const JXTDInfo *info)
{
    if (info && info->useParentWindow)
        return info->parentWindow;
    return owner;
}

void OnTaskDialogVerifyClick(JXTDInfo *info, bool checked)
{
    if (!info)
        return;
    if (checked)
        info->resultFlags |= JXTD_RESULT_VERIFIED;
    else
        info->resultFlags &= ~JXTD_RESULT_VERIFIED;
}
