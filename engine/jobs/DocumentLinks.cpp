/*
 * Opens a document or address through the platform's opener, either the default one or a browser
 * taken from the program's settings, and shows a dialog when that fails. The plain route trims the
 * text, may cut its fragment and may turn a path into a file URL before opening it. The other
 * route serves targets whose fragment would be cut: it writes a small HTML page that forwards to
 * the full address, then sends that page down the plain route. Both return 1 on success and 0
 * after a failure has been shown.
 */
#include "engine/jobs/DocumentLinks.h"

#include "engine/config/ProgramConfigClass.h"
#include "platform/DialogService.h"
#include "platform/DocumentOpener.h"
#include "platform/FileSystem.h"
#include "platform/SystemErrorText.h"
#include "platform/TextCase.h"
#include "platform/Utf.h"
#include "util/FileStoreW.h"
#include "util/StrStoreW.h"
#include "util/TaskDialog.h"

#include <cerrno>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// A null argument is treated as empty text.
std::u16string trimmed(const char16_t *text)
{
    StrStoreW s(text ? text : u"");
    s.trim();
    return std::u16string(s.getString(), s.getStringLength());
}

bool startsWithIgnoreCase(const std::u16string &text, const std::u16string &prefix)
{
    // The length test must come first: the comparison reads prefix.size() units from text.
    return text.size() >= prefix.size() &&
           compareIgnoreCaseCountedW(text.data(), prefix.size(), prefix.data(), prefix.size()) == 0;
}

// A relative path names a file below the working folder, as it would for
// the program that opens it; an address needs the whole path.
std::u16string absolutePath(const std::u16string &path)
{
    if (!path.empty() && path[0] == u'/')
        return path;
    std::string folder(4096, '\0');
    // getcwd fails when the folder is gone or its path does not fit the buffer; the path is then
    // taken from the root.
    if (!::getcwd(folder.data(), folder.size()))
        return u"/" + path;
    // The buffer keeps its full 4096 bytes after the call, so it is cut at the terminator getcwd
    // wrote.
    folder.resize(folder.find('\0'));
    std::u16string base = fileNameToUtf16(folder);
    // The root folder already ends in a slash, and a second one would double it.
    if (base.empty() || base.back() != u'/')
        base += u'/';
    return base + path;
}

std::u16string fileUrl(const std::u16string &path)
{
    return u"file://" + absolutePath(path);
}

// The cut of a text at its last "#": what comes before it, and the fragment
// from the "#" on (empty without one).
std::u16string fragmentOf(const std::u16string &text)
{
    // With "a#b#c" the result is "#c"; a text ending in "#" gives "#", which is not empty and so
    // counts as a fragment.
    const size_t hash = text.rfind(u'#');
    return hash == std::u16string::npos ? std::u16string() : text.substr(hash);
}

void showCannotOpen(intptr_t window, const std::u16string &text, int error)
{
    std::u16string reason;
    // Clearing also drops whatever a failed lookup may have left in reason; the message then shows
    // empty quotes.
    if (error <= 0 || !systemErrorText(error, reason))
        reason.clear();
    const std::u16string content =
        u"The operating system was unable to open the document \"" + text +
        u"\".\n\nFor URLs or HTML documents, there may need to be an installed web browser and/or an active "
        u"Internet connection.\n\nFor other document types, there may need to be an associated program.\n\n"
        u"More info: hInstApp error code " + utf8ToUtf16(std::to_string(error)) + u"; GetLastError() is " +
        utf8ToUtf16(std::to_string(unsigned(error))) + u": \"" + reason + u"\"";
    ShowTaskDialog(window, content.c_str(), u"ZEL Tagwarden: Could Not Open Document", MB_OK | MB_ICONERROR,
                   u"Can't open document.", nullptr);
}

std::u16string escapedHtml(const std::u16string &text)
{
    StrStoreW source(text.c_str()), out;
    out.assignEscapedHtml(source);
    return std::u16string(out.getString(), out.getStringLength());
}

std::u16string blanksEncoded(std::u16string text)
{
    // The search resumes three units on, just past the inserted "%20". Only U+0020 is replaced,
    // not other white space.
    for (size_t at = text.find(u' '); at != std::u16string::npos; at = text.find(u' ', at + 3))
        text.replace(at, 1, u"%20");
    return text;
}

// The page in UTF-8 with its byte-order mark, which browsers honour, so that
// no character of a file name is lost to an 8-bit code page.
bool writeRedirectPage(const std::u16string &path, const std::u16string &address, const std::u16string &linkText)
{
    // The refresh with a delay of 0 forwards at once, and the link remains for a browser that does
    // not follow it. Both strings go into the markup unchanged, so the caller must have escaped
    // them.
    FileStoreW page;
    for (const std::u16string &line : {
             std::u16string(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                            u"\"http://www.w3.org/TR/html4/loose.dtd\">"),
             std::u16string(u"<html><head><title>ZEL Tagwarden URL Redirect</title>"),
             u"<meta http-equiv=\"refresh\" content=\"0;url=" + address + u"\">",
             std::u16string(u"</head><body>"),
             u"<a href=\"" + address + u"\">" + linkText + u"</a>",
             std::u16string(u"</body></html>"),
         })
        page.appendLine(std::make_unique<StrStoreW>(line.c_str()));
    page.setWriteMark(true);
    return page.saveFile(path.c_str(), u"\n", FileStoreW::WriteUtf8) == 0;
}

}

int OpenDocumentOrUrl(ProgramConfigClass *program, intptr_t window, const char16_t *argument, int options)
{
    std::u16string text = trimmed(argument);
    // The fragment is cut before a file URL is made: "page.html#top" leaves "page.html". A text
    // that is only a fragment becomes empty and is reported as not found.
    if (!(options & OPEN_KEEP_FRAGMENT))
        text.resize(text.size() - fragmentOf(text).size());
    if ((options & OPEN_AS_FILE_URL) && !text.empty() && !startsWithIgnoreCase(text, u"file://"))
        text = fileUrl(text);

    // This value stands when the text is empty, as the opener is then not called.
    int error = ENOENT;
    if (!text.empty()) {
        std::u16string browser;
        if (options & OPEN_WITH_BROWSER) {
            if (program) {
                // browserPath is read only after this call. Without a program, or with an empty
                // path, the default opener is used.
                program->FindBrowser(1);
                browser = program->browserPath.getString();
            }
        }
        DocumentOpener &opener = documentOpener();
        error = browser.empty() ? opener.open(text) : opener.openWith(browser, text);
    }
    if (error == 0)
        return 1;
    showCannotOpen(window, text, error);
    return 0;
}

int WriteUrlRedirectPage(ProgramConfigClass *program, intptr_t window, const char16_t *argument, int options)
{
    const std::u16string text = trimmed(argument);
    // With OPEN_KEEP_FRAGMENT the plain route keeps the fragment itself, so no page is needed and
    // the fragment is left empty here.
    const std::u16string fragment = (options & OPEN_KEEP_FRAGMENT) ? std::u16string() : fragmentOf(text);
    if (fragment.empty())
        return OpenDocumentOrUrl(program, window, text.c_str(), options);

    std::u16string target = text.substr(0, text.size() - fragment.size());
    const size_t scheme = target.find(u"://");
    if (scheme == std::u16string::npos || scheme > 10)
        target = fileUrl(target);
    target += fragment;
    const std::u16string linkText = escapedHtml(target);

    const std::u16string folder = program ? program->userDataFolder.getString() : u"";
    const std::u16string page = folder + u"/urlredir.html";
    // Reset so that a value left by an earlier call is not reported; if the steps below fail
    // without setting errno, EIO is shown. A null program gives an empty folder and ends that way.
    errno = 0;
    // The checks run left to right, so the folder exists before the page is written. Blanks are
    // encoded in the address only; the visible link keeps them.
    if (folder.empty() || !createFolders(folder.c_str()) || !writeRedirectPage(page, blanksEncoded(linkText), linkText)) {
        showCannotOpen(window, page, errno ? errno : EIO);
        return 0;
    }
    return OpenDocumentOrUrl(program, window, page.c_str(), options);
}
