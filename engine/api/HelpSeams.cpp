#include "engine/api/HelpSeams.h"

int displayHelp(intptr_t, int, const char16_t *, int)
{
    return -1;
}

int displayMessage(intptr_t, int, int)
{
    return -1;
}
