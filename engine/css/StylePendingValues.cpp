/*
 * Defines the keyword lists as arrays holding just their nullptr terminator, so a walk over one
 * ends at once, and check functions that ignore their arguments.
 */
#include "engine/css/StylePendingValues.h"

#define ZEL_PENDING_DEFINE(name) const char16_t *const name[] = {nullptr};
ZEL_PENDING_LISTS(ZEL_PENDING_DEFINE)

int pendingCheckValueById(StyleCheckerW &, StyleObject *, int, unsigned)
{
    return 0;
}
int pendingCheckShorthand(StyleCheckerW &, StyleObject *, int)
{
    return 0;
}
int pendingCheckStyleValue(StyleCheckerW &, StyleObject *, const char16_t *const *, uint32_t)
{
    return 0;
}
void pendingCheckValueByCallback(StyleCheckerW &, StyleObject *, PendingRoutine, int, unsigned) {}
