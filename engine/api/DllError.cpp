/*
 * Turns a failure into an error dialog and hands the caller's code back unchanged, so that a
 * failing function can report and return in one statement. ZELError picks the text for a kind, and
 * ReportDllError builds the request and shows it through the dialog service.
 */
#include "engine/api/DllError.h"

#include "engine/api/Library.h"
#include "engine/config/ProductInfo.h"
#include "platform/DialogService.h"

#include <string>

int ReportDllError(int code, const char16_t *function, const char16_t *text)
{
    DialogRequest r;
    r.kind = DialogRequest::Kind::TaskDialog;
    r.parentWindow = applicationWindow().load();
    r.title = u"ZEL Tagwarden: Error";
    r.icon = DialogRequest::Icon::Error;
    r.instruction = u"A validator DLL error occurred.";
    // ZELError(-2, u"ZELGetFlag", ZELERR_BAD_HANDLE) gives "DLL error in ZELGetFlag():", a blank
    // line and "bad handle". A null function or text becomes an empty string.
    r.text = std::u16string(u"ZEL Tagwarden Lite v") + kEngineVersionText + u" DLL error in " + (function ? function : u"") +
             u"():\n\n" + (text ? text : u"");
    r.footer = std::u16string(u"If you believe you have found a fault or need assistance, please contact Bramwick "
                              u"through the <A HREF=\"") +
               kSupportPage + u"\">support page</A>.";
    r.footerIcon = DialogRequest::Icon::Information;
    r.hyperlinks = true;
    r.buttons = messageBoxButtons(MB_OK);
    r.defaultButton = IDOK;
    r.cancelAllowed = true;
    // Cancelling counts as OK, the one button there is.
    r.cancelButton = IDOK;
    r.style = MB_OK | MB_ICONERROR | MB_SETFOREGROUND;
    dialogService().show(r);
    return code;
}

int ZELError(int code, const char16_t *function, int kind)
{
    const char16_t *text = nullptr;
    switch (kind) {
    case ZELERR_BAD_HANDLE: text = u"bad handle"; break;
    case ZELERR_SET_POINTER: text = u"setPointer() failed"; break;
    case ZELERR_BAD_ID: text = u"bad value identifier parameter passed to function"; break;
    case ZELERR_BAD_FLAG: text = u"bad flag for value identifier parameter passed to function"; break;
    case ZELERR_NULL_POINTER: text = u"value pointer is NULL"; break;
    case ZELERR_NO_MEMORY: text = u"could not allocate needed memory"; break;
    // A kind outside the list is reported as ZELError's own error, yet the caller still gets its
    // code.
    default:
        return ReportDllError(code, u"ZELError", u"internal error in ZELError(); an error generated another error");
    }
    return ReportDllError(code, function, text);
}
