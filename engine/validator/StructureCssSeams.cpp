// Stand-ins until the CSS checker exists. Nothing makes a StyleObject or a
// StyleSelectorGroup before then, so the store's CSS lists stay empty and
// these are never handed an item. The checker replaces this file.
#include "engine/validator/StructureCssSeams.h"

bool deleteStyleObject(void *)
{
    return true;
}

void minimizeStyleObject(void *) {}

bool deleteStyleSelectorGroup(void *)
{
    return true;
}

void minimizeStyleSelectorGroup(void *) {}
