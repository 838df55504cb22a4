// ValidatorHost: what the validator asks of the library that runs it: the
// value exports on a run's handles as the library's callers call them (a bad
// handle is reported as to them), the exports as the run's interpreter reads
// them, the private configuration handle the run's options are read on, the
// library's error report and the job's progress bar. The library implements
// it (engine/api/LibraryHosts.h); the validator borrows its host for its
// whole life.
#pragma once

#include <cstdint>

class ConfigClass;
class InterpreterHandleValues;
class ProgramConfigClass;

class ValidatorHost {
public:
    // ZELGetFlag, ZELSetFlag, ZELGetIntegerEZ, ZELGetInteger4EZW,
    // ZELGetStringW and ZELSetStringW.
    virtual int getFlag(int handle, int id, uint32_t mask) = 0;
    virtual int setFlag(int handle, int id, uint32_t mask, uint32_t on) = 0;
    virtual int getInteger(int handle, int id) = 0;
    virtual int getTextInteger(int handle, int id, const char16_t *text) = 0;
    virtual const char16_t *getString(int handle, int id) = 0;
    virtual int setString(int handle, int id, const char16_t *text) = 0;
    // The exports as the configuration programs of a run read them.
    virtual InterpreterHandleValues &interpreterValues() = 0;
    // Null outside the library's attach window. Its handle lock guards the
    // links between the handles' objects.
    virtual ProgramConfigClass *programConfig() = 0;

    // A new configuration handle with a copy of the settings of the
    // configuration on source, locked until freePrivateConfiguration; config
    // gets its object. Negative (config null) when none could be made.
    virtual int newPrivateConfiguration(int source, ConfigClass *&config) = 0;
    // Unlocks the handle and frees it, unless it no longer names config.
    virtual void freePrivateConfiguration(int handle, const ConfigClass *config) = 0;

    // The error report every export shows; answers code.
    virtual int reportError(int code, const char16_t *function, const char16_t *text) = 0;
    // Moves the job's progress bar (a handle the job run got from the
    // progress window) to percent.
    virtual void setProgressBar(void *bar, int percent) = 0;

protected:
    ~ValidatorHost() = default;
};
