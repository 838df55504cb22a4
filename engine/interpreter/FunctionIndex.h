// FunctionIndex: the configuration functions of a program text, found the way
// the configuration store indexes them: a line that begins, in its first
// column, with "function" (any case) whose first token is the word function
// and whose second token is the name gives one entry, positioned just after
// the name and the blanks after it. An indented definition is not indexed.
// Owns a copy of the text; the interpreter borrows it as its configuration.
#pragma once

#include "engine/config/InterpreterConfiguration.h"
#include "engine/config/ProgramFunctionEntry.h"
#include "util/StrStoreW.h"

#include <vector>

class ErrorStoreW;

// The definitions of a program text. With an error store, a tokenizer error
// stays there and stops all later indexing (the configuration store's rule:
// a text it cannot read is not guessed at); without one, every line is read
// on its own.
std::vector<ProgramFunctionEntry> indexProgramFunctions(const StrStoreW &text, ErrorStoreW *errors);

class FunctionIndex : public InterpreterConfiguration {
public:
    explicit FunctionIndex(const StrStoreW &programText);

    const StrStoreW *programText() const override { return &text_; }
    int findProgramFunction(const char16_t *name) const override;
    size_t count() const { return entries_.size(); }

private:
    StrStoreW text_;
    std::vector<ProgramFunctionEntry> entries_;
};
