/*
 * Sorts a MIME type name into classes by looking it up in constant lists, which a null pointer
 * ends. The JavaScript test is the base of two others: the script test widens it with further
 * spellings, and the checkable test uses it to let JavaScript through a prefix that is otherwise
 * refused.
 */
#include "engine/validator/ContentTypes.h"

#include "platform/TextCase.h"
#include "util/TextTests.h"

namespace {

const char16_t *const kJavaScriptTypes[] = {u"application/javascript", u"application/x-javascript",
                                            u"text/javascript", u"application/x-ns-proxy-autoconfig", nullptr};

const char16_t *const kOtherScriptTypes[] = {
    u"application/ecmascript", u"application/x-ecmascript", u"text/ecmascript", u"text/javascript1.0",
    u"text/javascript1.1",     u"text/javascript1.2",       u"text/javascript1.3", u"text/javascript1.4",
    u"text/javascript1.5",     u"text/jscript",             u"text/livescript", u"text/x-ecmascript",
    u"text/x-javascript",      u"text/javascript;e4x=1",    u"text/vbscript",   nullptr};

const char16_t *const kUncheckablePrefixes[] = {u"application/", u"audio/", u"image/", u"multipart/",
                                                u"text/vbscript", u"video/", nullptr};

const char16_t *const kXmlSuffix[] = {u"+xml", nullptr};

}

bool isJavaScriptContentType(const char16_t *type)
{
    return type && isInStringList(type, kJavaScriptTypes);
}

bool isCssContentType(const char16_t *type)
{
    return type && compareIgnoreCaseW(type, u"text/css") == 0;
}

bool isScriptContentType(const char16_t *type)
{
    return isJavaScriptContentType(type) || (type && isInStringList(type, kOtherScriptTypes));
}

bool isCheckableContentType(const char16_t *type)
{
    if (!type || !*type)
        return false;
    // "text/html" matches no prefix and passes here, while "application/xhtml+xml" matches
    // "application/" and is let through by "+xml" below; "image/png" fails both steps.
    if (!findInTextList(type, kUncheckablePrefixes))
        return true;
    return isJavaScriptContentType(type) || findInStringListSubstring(type, kXmlSuffix, 0) == 1;
}
