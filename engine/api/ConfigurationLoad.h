// Loading a configuration handle's configuration file as ZELHTMLConfiguration
// and ZELGetNewHandle do it, and the dialog that tells how a load went.
#pragma once

#include <cstdint>

// Loads a configuration's configuration file (flags 0x1, 0x2000, 0x400 and
// 0x200 as ZELHTMLConfiguration); negative when it could not be loaded.
int loadConfigurationFile(intptr_t window, int handle, int flags);
// The dialog that tells a load succeeded or failed.
void showConfigurationLoadDialog(intptr_t window, bool loaded);
