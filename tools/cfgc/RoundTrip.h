// The compiler's last check: the file it wrote, loaded with the engine's own
// reader, holds exactly the compiled records, and every record name is found
// by the engine's name search.
#pragma once

#include "tools/cfgc/CfgWriter.h"
#include "tools/cfgc/Diagnostics.h"

#include <string>

// False when the loaded file differs; each difference is an error.
bool verifyRoundTrip(const std::u16string &path, const CompiledConfig &config, Diagnostics &diagnostics);
