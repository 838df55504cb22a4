// The exception-site marker. A guarded routine catches whatever escapes its
// body and calls rethrowAtSite from the catch block:
//
//     try { ... } catch (...) { rethrowAtSite(u"20110411121"); }
//
// An exception of the Exception family (std::bad_alloc counts as an
// EOutOfMemoryError) is replaced by a plain Exception whose text is
// "*** An exception occurred (SITE). CLASS: MESSAGE. ***", so that a failure's
// final text shows every site it passed, outer first. Other exceptions pass
// unchanged.
#pragma once

#include <string>

class Exception;

[[noreturn]] void rethrowAtSite(const char16_t *site);
// The marker text for one caught exception (site may carry a routine name
// after the number, as in "2011041106) in setTagDisStyleSsg(").
std::u16string exceptionSiteText(const char16_t *site, const Exception &caught);
