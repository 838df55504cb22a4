// The dialog module's side of its interface (engine/api/UiModule.h): the Qt
// implementation of UiModule over the progress window, the options dialog
// and the Qt dialog service. The module file hands it out through its entry
// point; programs that link this code directly (the tests) hand it to
// useLinkedUiModule themselves.
#pragma once

#include "engine/api/UiModule.h"

UiModule &qtUiModule();
// The library the module works for (UiModule::useHost): its process-wide
// objects and the exports' work the dialogs start.
UiHost &dialogHost();
