// ZELDisplayHelpW and ZELDisplayHelp: help topics, the help page of a
// configuration flag, and documents or links opened for the caller. There is
// no help viewer here: a topic is a page of the folder that holds the help
// file, opened like any other document.
#include "engine/api/ExportGuard.h"
#include "engine/api/Library.h"
#include "engine/api/zelvalidator.h"
#include "engine/jobs/DocumentLinks.h"
#include "platform/AnsiCodePage.h"
#include "platform/DialogService.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Utf.h"
#include "util/StrStoreW.h"
#include "util/TaskDialog.h"

#include <string>

namespace {

// The foreground flag is added for the two unsupported-argument dialogs; the failed-topic dialog
// in showHelpTopic goes without it.
constexpr unsigned kErrorDialog = MB_OK | MB_ICONERROR | MB_SETFOREGROUND;

// The caller's flags 1, 2 and 0x10 as document options.
int documentOptions(int flags)
{
    // Flags 1 and 2 keep their bit positions, while 0x10 has to be translated. Flag 4 is dropped
    // because helpText has already used it: 0x15 becomes OPEN_KEEP_FRAGMENT together with the
    // option for bit 1.
    return (flags & (OPEN_AS_FILE_URL | OPEN_WITH_BROWSER)) | ((flags & 0x10) ? OPEN_KEEP_FRAGMENT : 0);
}

// An empty topic means the help file itself. Otherwise the topic, fragment included, is appended
// to the help file's folder. When there is no folder the bare topic comes back without a slash,
// and showHelpTopic then takes its error path.
std::u16string helpTopicPath(const std::u16string &topic)
{
    const std::u16string helpFile = helpFilePath().getString();
    if (topic.empty())
        return helpFile;
    const std::u16string folder = folderOf(helpFile);
    return (folder.empty() ? std::u16string() : folder + u"/") + topic;
}

void showHelpTopic(intptr_t window, const std::u16string &topic)
{
    const std::u16string path = helpTopicPath(topic);
    const size_t hash = path.rfind(u'#');
    // The fragment is cut off because it is no part of a file name and would make the existence
    // check fail. Without a '#', hash is npos and substr keeps the whole path.
    const std::u16string page = path.substr(0, hash);
    // The slash test keeps a bare page name from being looked up relative to the current
    // directory.
    if (!page.empty() && page.find(u'/') != std::u16string::npos && fileExists(page.c_str())) {
        // A plain page is opened directly. One with a fragment goes through a redirect page, which
        // is given the full path so that the '#' part reaches the browser.
        if (hash == std::u16string::npos)
            OpenDocumentOrUrl(programConfig(), window, page.c_str(), 0);
        else
            WriteUrlRedirectPage(programConfig(), window, path.c_str(), 0);
        return;
    }
    const std::u16string content = u"An error occurred opening the HTML Help path \"" + path + u"\".";
    ShowTaskDialog(window, content.c_str(), u"ZEL Tagwarden: HtmlHelpW() Failed", MB_OK | MB_ICONERROR,
                   u"An HTML Help error occurred.", nullptr);
}

int displayHelpW(intptr_t window, int id, const std::u16string &text, int flags)
{
    switch (id) {
    case ZELHELPURL:
        // An empty address opens nothing and still counts as success.
        if (!text.empty())
            WriteUrlRedirectPage(programConfig(), window, text.c_str(), documentOptions(flags));
        return 0;
    case ZELHELPTOPIC:
        // A missing page is reported by showHelpTopic in a dialog, so the caller gets 0 here as
        // well.
        showHelpTopic(window, text);
        return 0;
    default:
        ShowTaskDialog(window,
                       u"An unsupported argument was supplied to ZELDisplayHelpW() in ZEL Tagwarden Lite. This is "
                       u"probably because an older version that does not support the argument is being used. Please "
                       u"upgrade to the latest version of ZEL Tagwarden.",
                       u"ZEL Tagwarden: Unsupported Argument in Function Call to ZELDisplayHelpW()", kErrorDialog,
                       u"A bad argument was supplied.", nullptr);
        return -1;
    }
}

// With flag 4 the text is 8-bit, whatever type it came as.
std::u16string helpText(const char16_t *text, int flags)
{
    // A null pointer becomes empty text, which later means the help file for a topic and no action
    // for a URL.
    if (!text)
        return {};
    if (flags & 4)
        return ansiToWide(reinterpret_cast<const char *>(text));
    return text;
}

int displayHelp(intptr_t window, int id, intptr_t argument, int flags)
{
    switch (id) {
    case ZELHELPFLAG: {
        const int flag = int(argument);
        // The flag number picks the page and the anchor: 599 gives
        // configuration_flag_descriptions.htm#flag599, 600 gives
        // engine_css_flags_node.htm#flag600.
        const std::u16string page = std::u16string(flag < 600 ? u"configuration_flag_descriptions.htm" : u"engine_css_flags_node.htm") +
                                    u"#flag" + utf8ToUtf16(std::to_string(flag));
        return displayHelpW(window, ZELHELPTOPIC, page, 0);
    }
    case ZELHELPURL:
    case ZELHELPTOPIC:
        // For these ids the argument is a pointer to 8-bit text, not a number. Adding flag 4 makes
        // helpText convert it; the cast to char16_t only fits the parameter type.
        return displayHelpW(window, id, helpText(reinterpret_cast<const char16_t *>(argument), flags | 4), flags | 4);
    default:
        ShowTaskDialog(window,
                       u"An unsupported argument was supplied to ZELDisplayHelp() in ZEL Tagwarden Lite. This is "
                       u"probably because an older version that does not support the argument is being used. It is "
                       u"recommended that you upgrade to the latest version of ZEL Tagwarden.",
                       u"ZEL Tagwarden: Unsupported Argument in Function Call to ZELDisplayHelp()", kErrorDialog,
                       u"An unsupported argument was supplied.", nullptr);
        return -1;
    }
}

}

extern "C" {

int32_t ZELDisplayHelpW(intptr_t window, int32_t id, const char16_t *text, int32_t flags)
{
    // The text is converted inside the guarded body, so a failure there is handled like one in the
    // help code itself.
    return guardedExport(u"ZELDisplayHelpW", int32_t(-1),
                         [&] { return displayHelpW(window, id, helpText(text, flags), flags); });
}

int32_t ZELDisplayHelp(intptr_t window, int32_t id, intptr_t argument, int32_t flags)
{
    return guardedExport(u"ZELDisplayHelp", int32_t(-1), [&] { return displayHelp(window, id, argument, flags); });
}
}
