// FunctionIndex: the configuration functions of a program text, found the way
// the configuration store indexes them: a line that begins, in its first
// column, with "function" (any case) whose first token is the word function
// and whose second token is the name gives one entry, positioned just after
// the name and the blanks after it. An indented definition is not indexed.
// Owns a copy of the text; the interpreter borrows it as its configuration.
#pragma once

#include "engine/interpreter/FoldedNameIndex.h"
#include "engine/interpreter/InterpreterEngine.h"
#include "util/StrStoreW.h"

#include <memory>
#include <string>
#include <vector>

class ErrorStoreW;

struct ProgramFunctionEntry {
    std::u16string name;
    int position;
};

// The definitions of a program text. With an error store, a tokenizer error
// stays there and stops all later indexing (the configuration store's rule:
// a text it cannot read is not guessed at); without one, every line is read
// on its own.
std::vector<ProgramFunctionEntry> indexProgramFunctions(const StrStoreW &text, ErrorStoreW *errors);

// The definitions of a text found by their folded names: every call of a
// configuration function looks its name up here.
class ProgramFunctions {
public:
    ProgramFunctions() = default;
    explicit ProgramFunctions(std::vector<ProgramFunctionEntry> entries);

    // The position after the name of the first definition of name (ignoring
    // case), or -1.
    int find(const char16_t *name) const;
    size_t size() const { return entries_.size(); }

private:
    std::vector<ProgramFunctionEntry> entries_;
    // Shared by copies: it never changes once built.
    std::shared_ptr<const FoldedNameIndex> byName_;
};

class FunctionIndex : public InterpreterConfiguration {
public:
    explicit FunctionIndex(const StrStoreW &programText);

    const StrStoreW *programText() const override { return &text_; }
    int findProgramFunction(const char16_t *name) const override;
    size_t count() const { return functions_.size(); }

private:
    StrStoreW text_;
    ProgramFunctions functions_;
};
