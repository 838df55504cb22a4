// A number that changes with the layout of the types that cross the dialog
// module's interface (engine/api/UiModule.h), computed alike on both sides: a
// module left over from another build whose types differ is refused even
// where the interface number was not raised.
#pragma once

#include "engine/config/ConfigClass.h"
#include "platform/DialogService.h"
#include "util/StrStoreExW.h"

#include <cstdint>

inline uint64_t uiLayoutStamp()
{
    uint64_t stamp = 14695981039346656037ull;
    for (uint64_t size : {sizeof(ConfigClass), sizeof(DialogRequest), sizeof(DialogAnswer), sizeof(StrStoreW),
                          sizeof(StrStoreExW), alignof(ConfigClass)})
        stamp = (stamp ^ size) * 1099511628211ull;
    return stamp;
}
