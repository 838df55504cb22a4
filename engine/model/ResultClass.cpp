/*
 * Readies a result for a run, shrinks its stores on request and unhooks it from the engine when it
 * is destroyed. PrepareForRun needs the engine to be set first, because the new message store is
 * linked to it. The structure store is handed the result's own error store, which therefore is
 * renewed before it.
 */
#include "engine/model/ResultClass.h"

#include "engine/model/ArgsClass.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/StructureStoreW.h"

#include <chrono>
#include <new>

namespace {

constexpr unsigned kStatisticsCounters = 11;

uint32_t tickCount()
{
    using namespace std::chrono;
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
    // The engine member still lives while this body runs. The link is cleared only when it names
    // this result, so another result's stays.
    ArgsClass &args = engine->runArguments();
    if (args.result == this)
        args.result = nullptr;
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
