/*
 * Resolves handles into the block's borrowed pointers, and on destruction clears back links that
 * still name it.
 */
#include "engine/api/ArgsClass.h"

#include "engine/api/HandleTable.h"
#include "engine/api/JobClass.h"
#include "engine/api/ResultClass.h"
#include "engine/config/ConfigClass.h"

ArgsClass::~ArgsClass()
{
    if (job && job->runningEngine == this)
        job->runningEngine = nullptr;
    // Released, not reset: this object is already being destroyed, and deleting it through the
    // result would destroy it twice.
    if (result && result->engine && engineArgs(result->engine.get()) == this)
        result->engine.release();
}

int ArgsClass::SetHandles(int configHandle, int jobHandle, int resultHandle)
{
    if (configHandle >= 0)
        config = lookupConfig(configHandle);
    if (jobHandle >= 0)
        job = lookupJob(jobHandle);
    if (resultHandle >= 0)
        result = lookupResult(resultHandle);
    return resultHandle;
}
