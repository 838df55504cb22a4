/*
 * Keeps configurations, jobs and results in one table whose slot numbers are the handles.
 * newHandle creates an object and stores it, the lookups turn a handle back into a typed pointer,
 * and freeHandle empties the slot. A lock count on each object delays its freeing: freeing a
 * locked object just marks it, and the unlock that brings the count to zero frees it. HandleHold
 * wraps that count for a scope. Table access here relies on the handle lock, and links between
 * jobs, results and engines are cut before an object is deleted.
 */
#include "engine/api/HandleTable.h"

#include "engine/api/ConfigurationLoad.h"

#include "engine/api/DllError.h"
#include "engine/api/Library.h"
#include "engine/api/LibraryHosts.h"
#include "engine/api/RegistryOptions.h"
#include "engine/config/ConfigClass.h"
#include "engine/config/ProgramConfigClass.h"
#include "engine/model/ArgsClass.h"
#include "engine/model/JobClass.h"
#include "engine/model/ResultClass.h"
#include "util/PointerArrayManagerW.h"

#include <memory>
#include <mutex>
#include <new>
#include <optional>

namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

// The mutex has to be recursive: newHandle creates a HandleHold, which locks again, while it
// already has the lock.
std::recursive_mutex &handleLock()
{
    return programConfig()->handleLock;
}

// The caller must have the handle lock. Null stands for a missing table, a handle out of range or
// an empty slot.
ValidatorBaseClass *slotObject(int handle)
{
    PointerArrayManagerW *table = handleTable();
    if (!table || handle < 0 || unsigned(handle) >= table->walkLength())
        return nullptr;
    return static_cast<ValidatorBaseClass *>(table->getPointer(unsigned(handle)));
}

// A handle object not yet in the table: freed by its real type, as the
// table frees it, since ValidatorBaseClass has no virtual destructor.
struct FreeByType {
    void operator()(ValidatorBaseClass *object) const { deleteValidatorClass(object); }
};
using NewObject = std::unique_ptr<ValidatorBaseClass, FreeByType>;

NewObject makeObject(int flags)
{
    // The lowest of the three bits wins, so flags 3 makes a configuration. With none of them set
    // the result is null, which newHandle reports like a failed allocation.
    if (flags & 1) {
        auto config =
            std::make_unique<ConfigClass>(programConfig()->userDataFolder.getString(), CompareAttributeNumbers,
                                          libraryConfigurationHost());
        // The unique_ptr still owns the configuration here, so it is freed if applying the
        // defaults throws.
        config->ApplyFixedDefaults(1);
        return NewObject(config.release());
    }
    if (flags & 2)
        return NewObject(new JobClass);
    if (flags & 4)
        return NewObject(new ResultClass);
    return nullptr;
}

// An empty slot is no error: freeing a handle twice answers the handle both times. The same answer
// comes back when the free is merely put off.
int freeOne(int handle)
{
    ValidatorBaseClass *object = slotObject(handle);
    if (!object)
        return handle;
    // Someone still works on the object. lockHandle looks at this mark when the count falls and
    // does the free then.
    if (object->lockCount.load() > 0) {
        object->freePending.store(1);
        return handle;
    }
    if (!handleTable()->setPointer(nullptr, unsigned(handle), true, false, 0))
        return ZELError(-3, u"ZELFreeHandle", ZELERR_SET_POINTER);
    return handle;
}

}

namespace {

// Every result of a job keeps its engine, which reads the job when its
// output is asked for: each engine lets go of the job, not only the newest.
// The table walk runs under the handle lock that frees the job.
void unlinkJob(const JobClass &job)
{
    PointerArrayManagerW *table = handleTable();
    for (unsigned i = 0; table && i < table->walkLength(); ++i) {
        auto *object = static_cast<ValidatorBaseClass *>(table->getPointer(i));
        // The job being freed may still be in its slot during the walk, so it is skipped along
        // with what is not a result.
        if (!object || object == &job || object->type != HANDLE_TYPE_RESULT)
            continue;
        auto *result = static_cast<ResultClass *>(object);
        ArgsClass *args = result->engine ? &result->engine->runArguments() : nullptr;
        if (args && args->job == &job)
            args->job = nullptr;
    }
}

// Other handles only link to a result's engine; the table walk runs under
// the handle lock that frees the result.
void unlinkResult(const ResultClass &result)
{
    if (!result.engine)
        return;
    ArgsClass *args = &result.engine->runArguments();
    PointerArrayManagerW *table = handleTable();
    for (unsigned i = 0; table && i < table->walkLength(); ++i) {
        auto *object = static_cast<ValidatorBaseClass *>(table->getPointer(i));
        if (!object || object == &result)
            continue;
        if (object->type == HANDLE_TYPE_JOB) {
            auto *job = static_cast<JobClass *>(object);
            // The job's link points at the engine's run arguments, not at the engine, so it is
            // compared with args.
            if (job->runningEngine == args)
                job->runningEngine = nullptr;
        } else if (object->type == HANDLE_TYPE_RESULT) {
            auto *other = static_cast<ResultClass *>(object);
            // Gives the pointer up without deleting: the engine belongs to the result being freed,
            // and a reset here would delete it twice.
            if (other->engine.get() == result.engine.get())
                other->engine.release();
        }
    }
}

}

// The item must have been stored as a ValidatorBaseClass pointer, because the cast from void*
// adjusts no address. An object of unknown type is reported and left undeleted, and the answer is
// still true.
bool deleteValidatorClass(void *item)
{
    auto *object = static_cast<ValidatorBaseClass *>(item);
    if (!object)
        return true;
    switch (object->type) {
    case HANDLE_TYPE_CONFIG: delete static_cast<ConfigClass *>(object); break;
    case HANDLE_TYPE_JOB:
        unlinkJob(*static_cast<JobClass *>(object));
        delete static_cast<JobClass *>(object);
        break;
    case HANDLE_TYPE_RESULT:
        unlinkResult(*static_cast<ResultClass *>(object));
        delete static_cast<ResultClass *>(object);
        break;
    default: ReportDllError(-1, u"deleteValidatorClass", u"bad type"); break;
    }
    return true;
}

ValidatorBaseClass *lookupObject(int handle)
{
    // The lock covers the lookup alone. Code that needs the object to outlast it takes a
    // HandleHold.
    Guard guard(handleLock());
    return slotObject(handle);
}

ValidatorBaseClass *LookupHandle(int handle, int type)
{
    ValidatorBaseClass *object = lookupObject(handle);
    // A handle of another type answers null like an empty slot, which is what makes the casts in
    // the typed lookups valid.
    return object && object->type == type ? object : nullptr;
}

ConfigClass *lookupConfig(int handle)
{
    return static_cast<ConfigClass *>(LookupHandle(handle, HANDLE_TYPE_CONFIG));
}

JobClass *lookupJob(int handle)
{
    return static_cast<JobClass *>(LookupHandle(handle, HANDLE_TYPE_JOB));
}

ResultClass *lookupResult(int handle)
{
    return static_cast<ResultClass *>(LookupHandle(handle, HANDLE_TYPE_RESULT));
}

HandleHold::HandleHold(int handle, int type) : handle_(handle)
{
    Guard guard(handleLock());
    ValidatorBaseClass *object = slotObject(handle);
    if (!object || object->type != type)
        return;
    // Counted under the same lock as the lookup, so no free can come between finding the object
    // and holding it.
    object->lockCount.fetch_add(1);
    object_ = object;
}

HandleHold::~HandleHold()
{
    // Unlocking through lockHandle also carries out a free that was asked for meanwhile, so the
    // object may be gone after this.
    if (object_)
        lockHandle(handle_, 2);
}

// Frees nothing yet: the object goes when its last lock is released, this hold's included.
void HandleHold::freeOnRelease()
{
    if (object_)
        object_->freePending.store(1);
}

int newHandle(int flags)
{
    NewObject object;
    try {
        object = makeObject(flags);
    } catch (const std::bad_alloc &) {
    }
    if (!object)
        return ZELError(-2, u"ZELGetNewHandle", ZELERR_NO_MEMORY);
    // Bit 8 counts only for a configuration, and bit 0x10 only together with bit 8: flags 0x19
    // reads the settings and loads the file, while 0x11 does neither.
    const bool readSettings = (flags & 1) && (flags & 8);

    int handle;
    std::optional<HandleHold> hold;
    {
        Guard guard(handleLock());
        PointerArrayManagerW *table = handleTable();
        handle = table->findEmptySlot(1);
        // No free slot: the table grows by one. With a walk length of 5 the slots are 0 to 4, and
        // the new handle is 5.
        if (handle < 0)
            handle = int(table->walkLength());
        bool stored = false;
        try {
            stored = table->setPointer(object.get(), unsigned(handle), true, true, 0);
        } catch (...) {
        }
        // The unique_ptr has not let go yet, so an object that could not be stored is freed on
        // return.
        if (!stored)
            return ZELError(-3, u"ZELGetNewHandle", ZELERR_SET_POINTER);
        // From here on the table owns the object.
        object.release()->ownHandle = handle;
        // Held before the table lock goes, so that no other thread can free
        // the new object while its settings are read and its file loaded.
        if (readSettings)
            hold.emplace(handle, HANDLE_TYPE_CONFIG);
    }
    if (!readSettings)
        return handle;

    int code = handle;
    // Success is the handle itself; anything else skips the file load. This runs without the
    // handle lock, so other handles stay usable.
    if (readFromRegistry(handle) != handle)
        code = ReportDllError(-4, u"ZELGetNewHandle", u"ZELReadFromRegistry() failed");
    else if ((flags & 0x10) && loadConfigurationFile(0, handle, 1) < 0)
        code = ReportDllError(-5, u"ZELGetNewHandle", u"ZELHTMLConfiguration() failed loading configuration file");
    // The caller gets the error code and never learns the handle, so the object must go when the
    // hold ends on return.
    if (code < 0)
        hold->freeOnRelease();
    return code;
}

int freeHandle(int handle, int flags)
{
    Guard guard(handleLock());
    PointerArrayManagerW *table = handleTable();
    if (!table)
        return handle;
    if (!(flags & 1))
        return freeOne(handle);
    // Locked objects are marked and stay until their unlock, and freeOne does not count that as a
    // failure, so an answer of 0 does not mean that the table is empty.
    for (unsigned i = 0; i < table->walkLength(); ++i) {
        if (table->getPointer(i) && freeOne(int(i)) < 0)
            return ReportDllError(-4, u"ZELFreeHandle", u"recursive call to ZELFreeHandle() failed");
    }
    return 0;
}

int lockHandle(int handle, int flags)
{
    bool underflow = false;
    {
        Guard guard(handleLock());
        ValidatorBaseClass *object = slotObject(handle);
        if (!object)
            return handle;
        if (flags & 1)
            object->lockCount.fetch_add(1);
        if (flags & 2) {
            // fetch_sub gives the old count: from 1 it reaches 0 and is fine, from 0 it would
            // reach -1, so the count is put back to 0 and the caller is told.
            if (object->lockCount.fetch_sub(1) - 1 < 0) {
                object->lockCount.store(0);
                underflow = true;
            }
            if (object->freePending.load() && object->lockCount.load() <= 0)
                freeOne(handle);
        }
    }
    // Reported after the guard's scope, so that the dialog does not keep other threads from the
    // table.
    if (underflow)
        return ReportDllError(-1, u"ZELHandle", u"tried to unlock handle that isn't locked");
    return handle;
}

int numberOfHandles()
{
    Guard guard(handleLock());
    PointerArrayManagerW *table = handleTable();
    return table ? int(table->countNonNull()) : 0;
}

int ZELHandleOperation(int source, int target, int operation)
{
    // Copying is the one operation; without bit 1 the answer is 0 and the handles are not looked
    // at.
    if (!(operation & 1))
        return 0;
    ConfigClass *from = lookupConfig(source);
    ConfigClass *to = lookupConfig(target);
    if (!from || !to)
        return -1;
    to->CopyFrom(*from);
    return 0;
}

int SetHandles(ArgsClass &args, int configHandle, int jobHandle, int resultHandle)
{
    // A negative handle leaves its field in args as it was, while a handle of the wrong type or an
    // empty one sets it to null. The result handle is returned unchecked.
    if (configHandle >= 0)
        args.config = lookupConfig(configHandle);
    if (jobHandle >= 0)
        args.job = lookupJob(jobHandle);
    if (resultHandle >= 0)
        args.result = lookupResult(resultHandle);
    return resultHandle;
}
