// The configuration functions of a program text as the configuration store
// keeps them: one entry per definition, its name and the read position just
// after the name and the blanks after it. The configuration language
// (engine/interpreter/FunctionIndex.h) finds the definitions; the store and
// the language look names up here.
#pragma once

#include <string>
#include <vector>

struct ProgramFunctionEntry {
    std::u16string name;
    int position;
};

// The position after the name of the first definition of name (ignoring
// case), or -1.
int findProgramFunctionEntry(const std::vector<ProgramFunctionEntry> &entries, const char16_t *name);
