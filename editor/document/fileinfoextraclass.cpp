/*
 * Copies, reads and clears the data of one web request, and hands the response's part to an engine
 * job. Request and response fields lie side by side, so each method picks the ones it touches. The
 * object and its progress window point at each other; the destructor and Assign undo the window's
 * pointer first.
 */
#include "editor/document/fileinfoextraclass.h"

#include "editor/engine/EngineExports.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/web/TUpdateCheckForm.h"
#include "editor/web/WebHttpClient.h"
#include "util/CharsetNames.h"
#include "util/NetworkConfigClassW.h"

fileinfoextraclass::fileinfoextraclass() : WebRequestAgent(DefaultUserAgent(1)) {}

fileinfoextraclass::~fileinfoextraclass()
{
    // The window may already serve another request, so its pointer is cleared only when it is this
    // object. A destroyed window reads as null through the QPointer.
    if (WebProgressWindow && WebProgressWindow->ProgressRequest == this)
        WebProgressWindow->ProgressRequest = nullptr;
}

fileinfoextraclass::fileinfoextraclass(const fileinfoextraclass &other)
{
    Assign(other);
    WebCharset = other.WebCharset;
    WebResponseHeaders = other.WebResponseHeaders;
}

void fileinfoextraclass::Assign(const fileinfoextraclass &other)
{
    // Without this, assigning an object to itself would destroy its own client and drop its window
    // below.
    if (&other == this)
        return;
    WebRequestUrl = other.WebRequestUrl;
    WebRequestAgent = other.WebRequestAgent;
    WebRequestLanguage = other.WebRequestLanguage;
    WebRequestUserName = other.WebRequestUserName;
    WebRequestPassword = other.WebRequestPassword;
    WebLocalFile = other.WebLocalFile;
    WebFetchUrl = other.WebFetchUrl;
    WebLocation = other.WebLocation;
    WebContentType = other.WebContentType;
    WebMimeType = other.WebMimeType;
    WebRequestFlags = other.WebRequestFlags;
    WebMode = other.WebMode;
    WebResult = other.WebResult;
    // A client belongs to one fetch: the target's is destroyed and the source's stays where it is.
    WebHttpClient.reset();
    // The window forgets this request too: it would outlive it otherwise.
    if (WebProgressWindow && WebProgressWindow->ProgressRequest == this)
        WebProgressWindow->ProgressRequest = nullptr;
    WebProgressWindow = nullptr;
}

const char16_t *fileinfoextraclass::GetString(unsigned flags) const
{
    // The first matching test wins: 4 | 16 gives the user name, not the address.
    if (flags & 4)
        return WebRequestUserName.getString();
    if (flags & 8)
        return WebRequestPassword.getString();
    if (flags & 16)
        return WebRequestUrl.getString();
    if (flags & 32)
        return WebRequestAgent.getString();
    if (flags & 64)
        return (WebRequestFlags & 2) && WebLocation.getStringLength() ? WebLocation.getString()
                                                                       : WebRequestUrl.getString();
    if (flags & 128)
        return WebMimeType.getString();
    if (flags & 256)
        return WebRequestLanguage.getString();
    return nullptr;
}

int fileinfoextraclass::GetCodePage(int defaultCodePage) const
{
    if (!WebCharset.getStringLength())
        return defaultCodePage;
    const int codePage = charsetNameToCodePage(WebCharset.getString());
    // A negative code page from the lookup counts as no charset.
    return codePage < 0 ? defaultCodePage : codePage;
}

void fileinfoextraclass::PassToJob(int jobHandle)
{
    prgclass *program = Program();
    if (jobHandle < 0 || !program || !program->state->engineBound())
        return;
    if (WebCharset.getStringLength())
        Engine().ZELSetStringW(jobHandle, ZELJOBCHARSET, WebCharset.getString());
    if (WebContentType.getStringLength())
        Engine().ZELSetStringW(jobHandle, ZELJOBCONTENTTYPE, WebContentType.getString());
    // Header lines go one call each, in stored order, until getLine returns null.
    for (int i = 0;; ++i) {
        const char16_t *line = WebResponseHeaders.getLine(i);
        if (!line)
            break;
        Engine().ZELSetStringW(jobHandle, ZELJOBHTTPHEADER, line);
    }
}

void fileinfoextraclass::ResetResponse()
{
    // Only the redirect bit goes: 3 becomes 1, so the choice to send credentials survives.
    WebRequestFlags &= ~2u;
    WebLocation.setString(u"");
    WebFetchUrl.setString(u"");
    WebContentType.setString(u"");
    WebMimeType.setString(u"");
    WebCharset.setString(u"");
}
