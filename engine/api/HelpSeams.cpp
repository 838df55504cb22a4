/*
 * Passes help and message requests unchanged to the exported functions and returns their answers.
 */
#include "engine/api/HelpSeams.h"

int displayHelp(intptr_t window, int id, const char16_t *text, int flags)
{
    return ZELDisplayHelpW(window, id, text, flags);
}

int displayMessage(intptr_t window, int id, int flags)
{
    return ZELDisplayMessage(window, id, flags);
}
