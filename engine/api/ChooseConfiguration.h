// Letting the user choose a configuration file for the current
// configuration and loading it (through ZELHTMLConfiguration), with the
// dialogs that report a missing or corrupt file.
#pragma once

#include <cstdint>

// ask: show the open dialog even when a name is set; finish: the success
// dialog after the load. 0 loaded, 1 cancelled, -1 failed.
int ChooseAndLoadConfiguration(intptr_t window, int ask, int finish);
