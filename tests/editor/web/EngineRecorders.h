// Stand-ins for engine exports that the tests of help and the update check
// put in place of the fake engine's: the addresses the help export was
// asked to open.
#pragma once

#include "engine/api/zelvalidator.h"

#include <string>
#include <vector>

inline std::vector<std::u16string> openedAddresses;

inline int32_t recordHelp(intptr_t, int32_t command, const char16_t *text, int32_t)
{
    if (command == ZELHELPURL)
        openedAddresses.push_back(text ? text : u"");
    return 0;
}
