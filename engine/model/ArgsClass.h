// ArgsClass: the argument block of one run (caller window, program
// configuration, configuration, job, result, access-control object). It owns
// none of them; the validator is built on it. Destroying a block clears the
// job's and the result's links to it. The handle table fills a block from
// handles (SetHandles, engine/api/HandleTable.h).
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

    intptr_t window = 0;
    ProgramConfigClass *program = nullptr;
    ConfigClass *config = nullptr;
    JobClass *job = nullptr;
    ResultClass *result = nullptr;
    AccessControlW *accessControl = nullptr;
};
