// CfgStorePrograms: what the configuration store asks of the configuration
// language for its program text: the definitions of its functions, and the
// run of the configuration's load program after every load. The language
// provides it (engine/interpreter/ConfigurationPrograms.h); the store owns
// the one it is made with. A store made without one finds no function and
// runs nothing when it loads.
#pragma once

#include "engine/config/ProgramFunctionEntry.h"

#include <string>
#include <vector>

class CfgStoreW;
class CompiledProgramSet;
class ErrorStoreW;
class StrStoreW;

class CfgStorePrograms {
public:
    virtual ~CfgStorePrograms() = default;

    // The definitions of a program text. With an error store, a tokenizer
    // error stays there and stops all later indexing; without one, every
    // line is read on its own.
    virtual std::vector<ProgramFunctionEntry> indexFunctions(const StrStoreW &text, ErrorStoreW *errors) = 0;
    // Runs the load program of the store's configuration for the
    // configuration handle (-1 none): the configuration function
    // onConfigLoad, whose absence is no failure. Answers what went wrong, in
    // words; empty when nothing did.
    virtual std::u16string runLoadProgram(CfgStoreW &store, int handle) = 0;
    // Compiles the programs of the store's configuration, once it is loaded
    // and its load program has run, into compiledPrograms(); the jobs that
    // use the configuration run them from there.
    virtual void compilePrograms(CfgStoreW &) {}
    // Null when the configuration language keeps no compiled programs.
    virtual CompiledProgramSet *compiledPrograms() { return nullptr; }
};
