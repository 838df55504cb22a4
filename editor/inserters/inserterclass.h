// inserterclass: one text inserter's settings as the program keeps them: its
// name (the settings prefix), caption, toolbar name, visibility bit, window
// placement and configuration file, and the items read from that file. The
// run-time state owns the five in its inserter list; their toolbars are the
// main window's (InserterToolbars).
#pragma once

#include "editor/inserters/ticlass.h"
#include "util/StrStoreW.h"

#include <cstdint>

class inserterclass {
public:
    inserterclass(const char16_t *name, const char16_t *caption, const char16_t *toolbarName, int32_t key,
                  const char16_t *defaultFile, int32_t top, int32_t left);

    // Where none is set: the default file in the user data folder.
    void fillDefaultConfigFile(const StrStoreW &userDataFolder);

    int32_t top;
    int32_t left;
    int32_t width = 300;
    StrStoreW configFile;
    StrStoreW name;
    StrStoreW caption;
    StrStoreW toolbarName;
    int32_t key;
    StrStoreW defaultFile;
    // Read from the file when its toolbar is first built; replaced by a
    // reload.
    InserterItems items;
};

bool deleteInserter(void *item);
