// The editor's access-control object: the loaded configuration's version
// text and a link to the run-time state's network settings for the update
// check. In a namespace of its own: the utility library has an
// AccessControlW of its own (the engine's update-check day counter). Owned
// by the program object; it writes the update check's notice flags
// (ACTipFlags, kept with the tips) once more when it goes.
#pragma once

#include "util/StrStoreW.h"

class JXRegistryExW;
class NetworkConfigClassW;

namespace editor {

class AccessControlW {
public:
    // Version "NA", no network settings; seeds the random numbers.
    AccessControlW();
    ~AccessControlW();

    StrStoreW configurationVersion;
    // Not owned; set at the second idle step.
    NetworkConfigClassW *networkSettings = nullptr;
    // The program's settings store, which outlives this object; not owned.
    JXRegistryExW *registry = nullptr;
};

}
