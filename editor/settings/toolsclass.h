// toolsclass: the settings of the outside tools: the default drag-and-drop
// tool, the tool flags and the tool files last used. Plain data owned by the
// program object.
#pragma once

#include "util/StrStoreW.h"

#include <cstdint>

class toolsclass {
public:
    toolsclass();
    ~toolsclass();

    int32_t defaultDragAndDropTool = 1;
    uint32_t toolFlags = 0x3FFF0001;
    StrStoreW lastToolFile;
    StrStoreW lastValidateToolFile;
};
