/*
 * Unlinks a dying block from its job and result, releasing instead of deleting the result's
 * engine, whose destruction is already under way.
 */
#include "engine/model/ArgsClass.h"

#include "engine/model/JobClass.h"
#include "engine/model/ResultClass.h"

ArgsClass::~ArgsClass()
{
    if (job && job->runningEngine == this)
        job->runningEngine = nullptr;
    if (result && result->engine && &result->engine->runArguments() == this)
        result->engine.release();
}
