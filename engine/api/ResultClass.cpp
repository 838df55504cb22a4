/*
 * Readies a result for a validation run and, when the result is freed, unhooks it from the objects
 * that still refer to it. The engine has to be in place before PrepareForRun, which replaces the
 * error, message and structure stores and restarts the clock. The destructor walks the handle
 * table so that no job or other result keeps a link to the engine that goes with this result.
 */
#include "engine/api/ResultClass.h"

#include "engine/api/ArgsClass.h"
#include "engine/api/JobClass.h"
#include "engine/api/Library.h"
#include "engine/validator/MsgStoreW.h"
#include "engine/validator/StructureStoreW.h"
#include "engine/validator/ValEngineClassW.h"
#include "util/PointerArrayManagerW.h"

#include <chrono>
#include <new>

namespace {

constexpr unsigned kStatisticsCounters = 11;

uint32_t tickCount()
{
    using namespace std::chrono;
    // The cast wraps after about 49.7 days; an unsigned difference of two ticks stays right across
    // one wrap.
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}

ResultClass::ResultClass() : ValidatorBaseClass(HANDLE_TYPE_RESULT) {}

int ResultClass::PrepareForRun(int flags)
{
    if (!(flags & 1))
        return 0;
    errors = ErrorStoreW();
    messages.reset(new (std::nothrow) MsgStoreW());
    if (!messages)
        return -1;
    // By now errors and messages are already replaced, so even a failed call loses the previous
    // run's messages.
    if (!engine)
        return -2;
    messages->setEngine(engine.get());
    counters.clear();
    counters.resizeFill(kStatisticsCounters, 0);
    startTick = tickCount();
    elapsedSeconds = 0;
    status = 0;
    structure.reset(new (std::nothrow) StructureStoreW(&errors));
    if (!structure)
        return -1;
    if (!structure->reset(&errors))
        return -3;
    return 0;
}

ResultClass::~ResultClass()
{
    if (!engine)
        return;
    ArgsClass *args = engineArgs(engine.get());
    if (args->result == this)
        args->result = nullptr;
    // Other handles only link to this engine; the table walk runs under the
    // handle lock that frees this result.
    PointerArrayManagerW *table = handleTable();
    for (unsigned i = 0; table && i < table->walkLength(); ++i) {
        auto *object = static_cast<ValidatorBaseClass *>(table->getPointer(i));
        if (!object || object == this)
            continue;
        if (object->type == HANDLE_TYPE_JOB) {
            auto *job = static_cast<JobClass *>(object);
            if (job->runningEngine == args)
                job->runningEngine = nullptr;
        } else if (object->type == HANDLE_TYPE_RESULT) {
            auto *other = static_cast<ResultClass *>(object);
            // release, not reset: this result's own engine member deletes the engine after this
            // body ends, and a second owner would delete it again.
            if (other->engine.get() == engine.get())
                other->engine.release();
        }
    }
}

void ResultClass::MinimizeMemory()
{
    outputLines.minimizeMemory();
    structureLines.minimizeMemory();
    counters.minimizeMemory();
    if (messages)
        messages->minimizeMemory();
    if (structure)
        structure->minimizeMemory();
}
