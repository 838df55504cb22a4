// For test programs that link the dialogs' code beside the engine: the
// engine uses that code in place of the module file, so that every dialog a
// test brings up is one the test can reach. Include it in one source file of
// the program.
#pragma once

#include "engine/api/UiModule.h"
#include "engine/ui/DialogModule.h"

inline const bool kLinkedUiModuleInUse = (useLinkedUiModule(&qtUiModule()), true);
