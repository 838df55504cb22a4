/*
 * Turns the exception being handled into a plain Exception whose text names the site, nesting the
 * earlier text inside the new one.
 */
#include "util/ExceptionSite.h"

#include "util/EOutOfMemoryError.h"

#include <new>

std::u16string exceptionSiteText(const char16_t *site, const Exception &caught)
{
    std::u16string text = u"*** An exception occurred (";
    text += site ? site : u"";
    text += u"). ";
    text += caught.className();
    text += u": ";
    text += caught.message();
    text += u". ***";
    return text;
}

void rethrowAtSite(const char16_t *site)
{
    try {
        // Needs an exception in flight; called outside a catch block, this ends the program.
        throw;
    } catch (const Exception &e) {
        throw Exception(exceptionSiteText(site, e));
    } catch (const std::bad_alloc &) {
        throw Exception(exceptionSiteText(site, EOutOfMemoryError(u"out of memory")));
    }
}
