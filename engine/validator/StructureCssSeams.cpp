// The structure store's item callbacks for the CSS checker's objects.
#include "engine/validator/StructureCssSeams.h"

#include "engine/css/StyleModel.h"

// The item must have been stored as a StyleObject pointer: the cast back from void * checks
// nothing, and delete runs the destructor of that type.
bool deleteStyleObject(void *item)
{
    delete static_cast<StyleObject *>(item);
    return true;
}

void minimizeStyleObject(void *item)
{
    static_cast<StyleObject *>(item)->minimizeMemory();
}

bool deleteStyleSelectorGroup(void *item)
{
    delete static_cast<StyleSelectorGroup *>(item);
    return true;
}

void minimizeStyleSelectorGroup(void *item)
{
    static_cast<StyleSelectorGroup *>(item)->minimizeMemory();
}
