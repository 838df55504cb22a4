// ConfigurationPrograms: the configuration language's side of a
// configuration store (CfgStorePrograms): it finds the function definitions
// of the store's program text, runs the configuration's load program in an
// interpreter of its own, whose symbols stay after the run, and keeps the
// configuration's programs compiled after each load for every job that uses
// it. Owned by the store it is made for; borrows the library's value
// exports, which the load program reads the configuration's options through.
#pragma once

#include "engine/config/CfgStorePrograms.h"

#include <memory>

class CompiledProgramSet;
class InterpreterHandleValues;
class InterpreterW;

class ConfigurationPrograms : public CfgStorePrograms {
public:
    // values may be null: every read of an option answers as for a bad
    // handle.
    explicit ConfigurationPrograms(InterpreterHandleValues *values);
    ~ConfigurationPrograms() override;

    std::vector<ProgramFunctionEntry> indexFunctions(const StrStoreW &text, ErrorStoreW *errors) override;
    std::u16string runLoadProgram(CfgStoreW &store, int handle) override;
    void compilePrograms(CfgStoreW &store) override;
    CompiledProgramSet *compiledPrograms() override { return compiled_.get(); }

    // The interpreter the load program runs in.
    InterpreterW &interpreter() { return *interpreter_; }

private:
    InterpreterHandleValues *values_;
    std::unique_ptr<InterpreterW> interpreter_;
    std::unique_ptr<CompiledProgramSet> compiled_;
};
