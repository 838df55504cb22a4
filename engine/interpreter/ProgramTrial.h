// The run behind the developer tool zellang: a program text run in a new
// interpreter with its constants and no engine, as a document-start program,
// with an optional configuration functions text. The report lists every
// variable the run left (not the constants), one "name=value" line each,
// sorted by name ignoring case, array elements as "name[index]=value", and
// ends with "error NUMBER: TEXT" when the run recorded an error (or
// "exception: TEXT" when one escaped).
#pragma once

#include <string>

struct ProgramTrialResult {
    std::u16string report;
    // 0 when the run ended without an error, 1 otherwise.
    int status = 0;
};

// readText: the program and its functions are run by reading their text
// instead of their compiled form, which must give the same report.
ProgramTrialResult runProgramTrial(const std::u16string &program, const std::u16string *functions,
                                   bool readText = false);
