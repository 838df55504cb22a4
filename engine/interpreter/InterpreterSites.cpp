#include "engine/interpreter/InterpreterSites.h"

#include "platform/Exception.h"
#include "util/EOutOfMemoryError.h"
#include "util/StrStoreW.h"

#include <new>
#include <string>

namespace {

[[noreturn]] void throwMarked(const char16_t *siteAndRoutine, const StrStoreW &token, const Exception &caught)
{
    std::u16string text = u"*** An exception occurred (";
    text += siteAndRoutine;
    text += u". Token is \"";
    if (token.getString())
        text.append(token.getString(), token.getStringLength());
    text += u"\". ";
    text += caught.className();
    text += u": ";
    text += caught.message();
    text += u". ***";
    throw Exception(text);
}

}

void rethrowAtSiteWithToken(const char16_t *siteAndRoutine, const StrStoreW &token)
{
    try {
        throw;
    } catch (const Exception &e) {
        throwMarked(siteAndRoutine, token, e);
    } catch (const std::bad_alloc &) {
        throwMarked(siteAndRoutine, token, EOutOfMemoryError(u"out of memory"));
    }
}
