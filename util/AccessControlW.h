// AccessControlW: the engine library's update-check day counter. It holds a
// day number, today's at creation and the day of the last update check once
// that has been loaded or stored (value "LastUpdateCheck" of the current
// user's key "...\Control", through the library's shared registry object).
// One per process, made and freed by the library's entry point; the registry
// object it uses is the program configuration's, linked, not owned.
#pragma once

#include "util/StrStoreW.h"

class JXRegistryExW;

class AccessControlW {
public:
    // Today's day number; seeds the process's pseudo-random numbers once.
    AccessControlW();
    ~AccessControlW();

    // The shared registry object (not owned); without one the operations
    // below answer 0.
    void setRegistry(JXRegistryExW *registry) { registry_ = registry; }

    // Options bit 0x10 stores today's day number as the last check. Answers
    // whether everything was written and saved.
    int saveLastUpdateCheck(int options);
    // Options bit 1 loads the last check's day number (writing the current
    // one when there is none) and answers it, -1 when the key or the value
    // could not be read; 0 without bit 1.
    int loadLastUpdateCheck(int options);

    int dayNumber() const { return dayNumber_; }

    // int(year x 365.24 + month x 30.44 + day + 0.5): grows with the date,
    // though neighbouring dates may share a number.
    static int dayNumberOf(int year, int month, int day);
    static int today();

    // Copies kept for the program settings; nothing in the library reads them.
    StrStoreW installFolder;
    StrStoreW userDataFolder;

private:
    int dayNumber_;
    JXRegistryExW *registry_ = nullptr;
};

// The local year, month (1-12) and day of the month.
int CurrentYear();
int CurrentMonth();
int CurrentDay();
