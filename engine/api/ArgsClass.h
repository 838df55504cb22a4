// ArgsClass: the argument block of one run (caller window, program
// configuration, configuration, job, result, access-control object). It owns
// none of them; the validator is built on it. Destroying a block clears the
// job's and the result's links to it.
#pragma once

#include <cstdint>

class AccessControlW;
class ConfigClass;
class JobClass;
class ProgramConfigClass;
class ResultClass;

class ArgsClass {
public:
    ArgsClass() = default;
    ArgsClass(const ArgsClass &) = default;
    ArgsClass &operator=(const ArgsClass &) = default;
    virtual ~ArgsClass();

    // Looks each non-negative handle up with its type; a failed lookup
    // stores none. Answers the result handle, or result when it is negative.
    int SetHandles(int configHandle, int jobHandle, int resultHandle);

    intptr_t window = 0;
    ProgramConfigClass *program = nullptr;
    ConfigClass *config = nullptr;
    JobClass *job = nullptr;
    ResultClass *result = nullptr;
    AccessControlW *accessControl = nullptr;
};
