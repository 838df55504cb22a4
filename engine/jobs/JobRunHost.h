// JobRunHost: what the run of a job asks of the library that runs it: the
// configuration made the one the engine works on, the library's error
// report, the progress window, and the host the run's validator works with.
// The library implements it (engine/api/LibraryHosts.h); a run borrows it.
#pragma once

#include <cstdint>

class ConfigClass;
class ValidatorHost;

class JobRunHost {
public:
    // Makes the configuration (and its store, made when missing) the current
    // one; a non-null window becomes the parent window.
    virtual void makeCurrent(ConfigClass &config, intptr_t parentWindow) = 0;
    // The error report every export shows; answers code.
    virtual int reportError(int code, const char16_t *function, const char16_t *text) = 0;
    // The progress window (engine/api/ProgressForm.h): shown for a
    // configuration as its value 4004 asks, hidden, and its bar (null where
    // it cannot be used from this thread).
    virtual int showProgressWindow(ConfigClass &config, int value) = 0;
    virtual int hideProgressWindow(int value) = 0;
    virtual void *progressBar() = 0;
    virtual ValidatorHost &validatorHost() = 0;

protected:
    ~JobRunHost() = default;
};
