#include "engine/config/ProgramFunctionEntry.h"

#include "platform/TextCase.h"
#include "platform/U16.h"

#include <cstring>

int findProgramFunctionEntry(const std::vector<ProgramFunctionEntry> &entries, const char16_t *name)
{
    if (!name)
        return -1;
    size_t length = u16len(name);
    if (!length) {
        for (const ProgramFunctionEntry &f : entries)
            if (f.name.empty())
                return f.position;
        return -1;
    }
    // Most names of the same length already differ in their first unit, and
    // a call mostly spells the name as its definition does: the units are
    // compared as they stand before their cases are folded.
    const char16_t first = foldCaseW(name[0]);
    for (const ProgramFunctionEntry &f : entries)
        if (f.name.size() == length && foldCaseW(f.name[0]) == first
            && (std::memcmp(f.name.data(), name, length * sizeof(char16_t)) == 0
                || compareIgnoreCaseCountedW(f.name.data() + 1, length - 1, name + 1, length - 1) == 0))
            return f.position;
    return -1;
}
