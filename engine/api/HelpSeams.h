// Help topics and the library's fixed messages as the options dialog asks
// for them: the same arguments as ZELDisplayHelpW and ZELDisplayMessage, so
// that these bodies can forward to those exports once the library has them.
// Until then both answer -1: not available, and nothing is shown.
#pragma once

#include <cstdint>

enum : int {
    ZEL_HELP_TOPIC = 35002,
    ZEL_DISPLAY_ABOUT = 34001,
};

// id ZEL_HELP_TOPIC: text is a topic page of the help file.
int displayHelp(intptr_t window, int id, const char16_t *text, int flags);
// id ZEL_DISPLAY_ABOUT: the About dialog.
int displayMessage(intptr_t window, int id, int flags);
