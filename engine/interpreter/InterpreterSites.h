// The exception-site marker of the interpreter's routines that name the token
// they were working on: called from a catch block, it rethrows the caught
// exception as one whose text is "*** An exception occurred (SITE) in
// ROUTINE. Token is "TOKEN". CLASS: MESSAGE. ***".
#pragma once

class StrStoreW;

[[noreturn]] void rethrowAtSiteWithToken(const char16_t *siteAndRoutine, const StrStoreW &token);
