// Turns what the sources say into the records of a configuration file:
// writes the engine's built-in records, assigns numbers (built-ins first, then
// fixed numbers, then source order), resolves keys to numbers, fills every
// field the engine reads with its explicit value and refuses whatever the
// engine would misread.
#pragma once

#include "tools/cfgc/CfgWriter.h"
#include "tools/cfgc/SourceModel.h"

#include <vector>

// A program text of the configuration and the program type it runs as.
struct ProgramUnit {
    const SourceText *text;
    unsigned programType;
};

// The compiled configuration in engine order; false when any error was
// reported (out is then incomplete).
bool compileConfiguration(const SourceConfig &source, CompiledConfig &out, Diagnostics &diagnostics);

// Every program text of the sources with its program type; the pieces of
// configuration string 5 have type 0 (the function library).
std::vector<ProgramUnit> programUnits(const SourceConfig &source);
