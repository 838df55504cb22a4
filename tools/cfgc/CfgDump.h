// "cfgc --dump": any configuration file the engine accepts, loaded with the
// engine's own reader and printed for a person to read: format version,
// strings, active categories and every record of every table.
#pragma once

#include <iosfwd>
#include <string>

// False (with the reason) when the file cannot be opened or is refused.
bool dumpConfiguration(const std::u16string &path, std::ostream &out, std::string &reason);
