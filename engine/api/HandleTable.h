// The handle table: one fixed-slot PointerArrayManagerW whose slots hold the
// handle objects (configurations, jobs, results); a handle is a slot index.
// New objects take the lowest empty slot. Every access to the table runs
// under the handle lock, so lookups and frees on one thread never see the
// table being grown or emptied on another. Nothing else runs under that
// lock: long work on one object (reading its settings, loading its
// configuration) holds that object's handle instead (HandleHold).
#pragma once

#include "engine/config/ValidatorBaseClass.h"

class ArgsClass;
class ConfigClass;
class JobClass;
class ResultClass;

// The table's element deleter: destroys an object by its type; tolerates null.
bool deleteValidatorClass(void *object);

// The object of a handle (any type), or null.
ValidatorBaseClass *lookupObject(int handle);
// The object when the handle names one of that type, else null.
ValidatorBaseClass *LookupHandle(int handle, int type);
ConfigClass *lookupConfig(int handle);
JobClass *lookupJob(int handle);
ResultClass *lookupResult(int handle);

// Keeps one handle's object alive while work runs on it without the table
// lock: the lookup and the lock (as ZELHandle with flag 1) happen under the
// table lock, and the end of the hold unlocks it, which frees the object
// when it was freed meanwhile. Empty when the handle names no object of the
// type.
class HandleHold {
public:
    HandleHold(int handle, int type);
    ~HandleHold();
    HandleHold(const HandleHold &) = delete;
    HandleHold &operator=(const HandleHold &) = delete;

    ValidatorBaseClass *object() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    // The object goes when the hold ends (or at its last unlock).
    void freeOnRelease();

private:
    int handle_;
    ValidatorBaseClass *object_ = nullptr;
};

// Fills a run's argument block from handles: each non-negative handle is
// looked up with its type; a failed lookup stores none. Answers the result
// handle, or resultHandle when it is negative.
int SetHandles(ArgsClass &args, int configHandle, int jobHandle, int resultHandle);

// The bodies of the handle exports.
int newHandle(int flags);
int freeHandle(int handle, int flags);
int lockHandle(int handle, int flags);
int numberOfHandles();
// Bit 1: copies the settings of one configuration into another. 0 or -1.
int ZELHandleOperation(int source, int target, int operation);
