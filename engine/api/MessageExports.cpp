// ZELDisplayMessage and ZELOpenConfigurationEditor: the library's fixed
// dialogs (message-ID quick help, About, the question before the tidy tool)
// and the notice that the configuration editor is not part of this build.
#include "engine/api/ExportGuard.h"
#include "engine/api/Library.h"
#include "engine/api/zelvalidator.h"
#include "engine/config/ProductInfo.h"
#include "engine/config/ProgramConfigClass.h"
#include "platform/DialogService.h"
#include "platform/Utf.h"
#include "util/JXTDInfo.h"
#include "util/TaskDialog.h"

#include <string>

namespace {

// Part of the style word of each dialog in these functions, so that a dialog comes to the front
// even when the calling program's window is behind others.
constexpr unsigned kForeground = MB_SETFOREGROUND;

// Passes the stored length on, so the copy does not depend on a terminating zero and an empty
// store gives an empty string.
std::u16string text16(const StrStoreW &s)
{
    return std::u16string(s.getString(), s.getStringLength());
}

// Purely informative: there is an OK button only, the dialog's answer is dropped and the result is
// 0 whatever the user does.
int showMessageIdHelp(intptr_t window)
{
    JXTDInfo info;
    info.SetFooterInfo(
        u"This functionality, based on each message having a unique message ID, differs from the tag name program "
        u"flags, which usually (but not always) lets you enable or disable entire groups of messages. However, the "
        u"flags don't normally let you control individual messages or a message's type.",
        0);
    ShowTaskDialog(
        window,
        u"ZEL Tagwarden lets you control many (but not all) messages on an individual basis. It does this by "
        u"assigning most messages a unique \"message ID\". Messages that have an ID can be individually disabled. The "
        u"message type (error, warning, etc.) can also be changed (changes will take effect with the next "
        u"validation). Note that if a message doesn't have a message ID, then some or all of these options may not be "
        u"available. Messages can also be disabled via exact (but case-insensitive) text match.\n\nIf you disable a "
        u"specific message and later want to enable it, then you can uncheck the \"Enable override by message ID\" "
        u"option in the Validator Engine Options. Disabled messages will then be displayed at the next validation (if "
        u"the message is appropriate for the validation) and you can then enable the message. When you are finished "
        u"you can then recheck the \"Enable override by message ID\" option to restore normal functionality. For more "
        u"information about this option, see the option's help.",
        u"ZEL Tagwarden: Message ID Configuration Quick Help", MB_OK | MB_ICONINFORMATION | kForeground,
        u"Message ID Quick Help...", &info);
    return 0;
}

std::u16string aboutText()
{
    // The pointer size gives the bitness of the process that loaded the library: 8 bytes times 8
    // is 64, 4 bytes times 8 is 32.
    std::u16string text = std::u16string(kProductTitle) + u" - " + utf8ToUtf16(std::to_string(sizeof(void *) * 8)) +
                          u"-bit\n";
    ProgramConfigClass &program = *programConfig();
    // The host program supplies this text through setString3, identifier 17006. Until it does, or
    // after it passes null, the text is empty and the whole editor part is left out.
    const std::u16string editor = text16(program.editorVersion);
    if (!editor.empty()) {
        text += u"Editor v" + editor;
        // Looked at only when there is a version, so an edition set on its own does not appear.
        const std::u16string edition = text16(program.editorEdition);
        if (!edition.empty())
            text += u" (" + edition + u")";
        text += u"; ";
    }
    // This line is added in every case; the two newlines set it off from the portable-mode
    // paragraph that may follow.
    text += std::u16string(u"Engine DLL v") + kEngineVersionText + u" (Lite)\n\n";
    if (program.portable())
        text += u"Running in portable mode from folder \"" + text16(program.programFolder) + u"/\".\n\n";
    return text;
}

// Shows the About dialog and, when bit 0 of flags is set, asks a second question. The result is 1
// only when that question is answered with Yes; flags 0 or 2 end after the first dialog with 0.
int showAbout(intptr_t window, int flags)
{
    ShowTaskDialog(window, aboutText().c_str(), u"ZEL Tagwarden: About ZEL Tagwarden Lite...",
                   MB_OK | MB_ICONINFORMATION | kForeground, u"About ZEL Tagwarden Lite...", nullptr);
    if (!(flags & 1))
        return 0;
    const int answer =
        ShowTaskDialog(window, u"Would you like to check if this is the latest version of ZEL Tagwarden Lite?",
                       u"ZEL Tagwarden: Check For Latest Version?", MB_YESNO | MB_ICONQUESTION | kForeground,
                       u"Would you like to check to see if you're using the latest version?", nullptr);
    // The library does no update check here: 1 tells the caller that the user wants one. No, or
    // closing the dialog, gives 0.
    return answer == IDYES ? 1 : 0;
}

// Answers 1 to go on and 0 to stop. Only an explicit Yes counts, so a dialog that is closed or
// fails to give IDYES stops the tool.
int confirmTidy(intptr_t window)
{
    JXTDInfo info;
    info.SetFooterInfo(u"Using this tool on documents for which it was not intended will likely result in either no "
                       u"output or useless output.",
                       0);
    const int answer = ShowTaskDialog(
        window,
        u"The Format and Fix HTML Tool (also known as the HTML Tidy Tool) is designed to work only on HTML and XHTML "
        u"type documents.\n\nContinue anyway?",
        u"ZEL Tagwarden: Continue Anyway?", MB_YESNO | MB_ICONINFORMATION | kForeground,
        u"An HTML or XHTML type document is expected. Continue anyway?", &info);
    return answer == IDYES ? 1 : 0;
}

// Picks the dialog by identifier. The results share one number range: 0 for shown or declined, 1
// for a Yes, -1 for an unknown identifier. Only the About dialog looks at flags.
int displayMessage(intptr_t window, int id, int flags)
{
    switch (id) {
    case ZELDISPLAYMSGIDHELP: return showMessageIdHelp(window);
    case ZELDISPLAYABOUT: return showAbout(window, flags);
    case ZELDISPLAYTIDYCONFIRM: return confirmTidy(window);
    // A host built against a newer header can pass an identifier this library does not know, so
    // the user is told as well as the caller.
    default:
        ShowTaskDialog(window,
                       u"An unsupported argument was supplied to ZELDisplayMessage() in ZEL Tagwarden Lite. This is "
                       u"probably because an older version that does not support the argument is being used. It is "
                       u"recommended that you upgrade to the latest version of ZEL Tagwarden.",
                       u"ZEL Tagwarden: Unsupported Argument in Function Call to ZELDisplayMessage()",
                       MB_OK | MB_ICONERROR | kForeground, u"An unsupported argument was supplied.", nullptr);
        return -1;
    }
}

}

extern "C" {

// The -1 given to guardedExport equals the result for an unknown identifier, so a caller cannot
// tell the two cases apart by the number.
int32_t ZELDisplayMessage(intptr_t window, int32_t id, int32_t flags)
{
    return guardedExport(u"ZELDisplayMessage", int32_t(-1), [&] { return displayMessage(window, id, flags); });
}

// The last two parameters keep the exported signature and are ignored. Both the normal path and
// the value given to guardedExport are 3, so a caller gets 3 after the notice too.
int32_t ZELOpenConfigurationEditor(intptr_t window, intptr_t, intptr_t)
{
    return guardedExport(u"ZELOpenConfigurationEditor", int32_t(3), [&] {
        ShowTaskDialog(window, u"The configuration editor is not available in ZEL Tagwarden Lite.",
                       u"ZEL Tagwarden: Not Available", MB_OK | MB_ICONINFORMATION | kForeground,
                       u"Not available in this edition.", nullptr);
        return int32_t(3);
    });
}
}
