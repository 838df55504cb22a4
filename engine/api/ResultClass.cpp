#include "engine/api/ResultClass.h"

#include "engine/api/ArgsClass.h"
#include "engine/api/JobClass.h"
#include "engine/api/Library.h"
#include "engine/validator/MsgStoreW.h"
#include "engine/validator/StructureStoreW.h"
#include "util/PointerArrayManagerW.h"

ResultClass::ResultClass() : ValidatorBaseClass(HANDLE_TYPE_RESULT) {}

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
