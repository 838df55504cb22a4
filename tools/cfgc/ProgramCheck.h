// The compiler's checks of the configuration's programs, read with the
// engine's own tokenizer: texts the tokenizer refuses, unbalanced braces and
// parentheses, hexadecimal literals, calls of functions the library does not
// define, function definitions the engine would not find, misspelt hooks and
// the DTD routing lists; warnings for texts that keep a backslash and for
// built-ins the load hook may not use.
#pragma once

#include "tools/cfgc/Diagnostics.h"
#include "tools/cfgc/SourceModel.h"

#include <string>

// library: configuration string 5 as compiled (the function library).
void checkPrograms(const SourceConfig &source, const std::u16string &library, Diagnostics &diagnostics);
