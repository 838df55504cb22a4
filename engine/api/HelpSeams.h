// Help topics and the library's fixed messages as the options dialog asks
// for them: the same arguments and answers as ZELDisplayHelpW and
// ZELDisplayMessage, to which they forward.
#pragma once

#include "engine/api/zelvalidator.h"

#include <cstdint>

enum : int {
    ZEL_HELP_TOPIC = ZELHELPTOPIC,
    ZEL_DISPLAY_ABOUT = ZELDISPLAYABOUT,
};

// id ZEL_HELP_TOPIC: text is a topic page of the help file.
int displayHelp(intptr_t window, int id, const char16_t *text, int flags);
// id ZEL_DISPLAY_ABOUT: the About dialog.
int displayMessage(intptr_t window, int id, int flags);
