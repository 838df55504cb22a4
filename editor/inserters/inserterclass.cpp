/*
 * Creates an inserter's settings, gives it a configuration path when it has none, and deletes it
 * through an untyped pointer.
 */
#include "editor/inserters/inserterclass.h"

inserterclass::inserterclass(const char16_t *name, const char16_t *caption, const char16_t *toolbarName, int32_t key,
                             const char16_t *defaultFile, int32_t top, int32_t left)
    : top(top), left(left), name(name), caption(caption), toolbarName(toolbarName), key(key), defaultFile(defaultFile)
{
}

void inserterclass::fillDefaultConfigFile(const StrStoreW &userDataFolder)
{
    // A path already set is kept, so calling this again changes nothing.
    if (configFile.getStringLength())
        return;
    configFile = userDataFolder;
    configFile.appendString(u"/");
    configFile.appendString(defaultFile.getString());
}

bool deleteInserter(void *item)
{
    delete static_cast<inserterclass *>(item);
    return true;
}
