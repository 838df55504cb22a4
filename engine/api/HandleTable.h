// The handle table: one fixed-slot PointerArrayManagerW whose slots hold the
// handle objects (configurations, jobs, results); a handle is a slot index.
// New objects take the lowest empty slot. Every access to the table runs
// under the handle lock, so lookups and frees on one thread never see the
// table being grown or emptied on another.
#pragma once

#include "engine/api/ValidatorBaseClass.h"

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

// The bodies of the handle exports.
int newHandle(int flags);
int freeHandle(int handle, int flags);
int lockHandle(int handle, int flags);
int numberOfHandles();
// Bit 1: copies the settings of one configuration into another. 0 or -1.
int ZELHandleOperation(int source, int target, int operation);
