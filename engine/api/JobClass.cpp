/*
 * Settles what depends on a job and a configuration together, with the job's own settings first
 * and the configuration as fallback. OutputFileName builds on isToolJob and UseValFile to pick one
 * of three name sources. The destructor cuts the links engines still hold to the job, so that an
 * engine outliving it finds null and not a freed object.
 */
#include "engine/api/JobClass.h"

#include "engine/api/ArgsClass.h"
#include "engine/api/Library.h"
#include "engine/api/ResultClass.h"
#include "engine/api/StoreSeams.h"
#include "engine/config/ConfigClass.h"
#include "util/PointerArrayManagerW.h"

#include <string>

JobClass::JobClass() : ValidatorBaseClass(HANDLE_TYPE_JOB) {}

// Every result of this job keeps its engine, which reads the job when its
// output is asked for: each engine lets go of the job, not only the newest.
// The table walk runs under the handle lock that frees this job.
JobClass::~JobClass()
{
    if (runningEngine && runningEngine->job == this)
        runningEngine->job = nullptr;
    PointerArrayManagerW *table = handleTable();
    for (unsigned i = 0; table && i < table->walkLength(); ++i) {
        auto *object = static_cast<ValidatorBaseClass *>(table->getPointer(i));
        // The type check must come before the cast to ResultClass, because the table mixes all
        // kinds of handle objects.
        if (!object || object == this || object->type != HANDLE_TYPE_RESULT)
            continue;
        auto *result = static_cast<ResultClass *>(object);
        ArgsClass *args = result->engine ? engineArgs(result->engine.get()) : nullptr;
        if (args && args->job == this)
            args->job = nullptr;
    }
}

bool JobClass::isToolJob() const
{
    switch (settings.jobType) {
    case 1: case 2: case 3: case 4: case 5: case 11: case 12: case 13: case 16: return true;
    default: return false;
    }
}

int JobClass::UseValFile(const JobClass *job, const ConfigClass *config)
{
    if (!job || !config)
        return -1;
    // Bit 0x200 means the job decides and 0x400 is its answer: 0x600 gives 1, 0x200 gives 0, while
    // 0x400 alone is ignored and the configuration decides.
    if (job->settings.flags & 0x200)
        return (job->settings.flags & 0x400) ? 1 : 0;
    return (config->general.flags & 1) ? 1 : 0;
}

const char16_t *JobClass::LineEndText(const JobClass *job, const ConfigClass *config)
{
    switch (job ? job->settings.lineEndKind : 1) {
    case 2: return u"\n";
    case 3: return u"\r";
    case 5: return config ? config->tools.LineEndText() : u"\r\n";
    default: return u"\r\n";
    }
}

StrStoreW JobClass::OutputFileName(JobClass *job, ConfigClass *config, int flags)
{
    if (!job || !config || (flags & 4))
        return StrStoreW(u"");
    StrStoreW name;
    if (job->isToolJob()) {
        name = job->settings.documentName;
    } else if (UseValFile(job, config) > 0) {
        // The suffix is appended, not swapped in: "a.html" becomes "a.html.val".
        std::u16string path = job->settings.documentName.getString();
        path += u".val";
        name.setString(path.c_str());
    } else {
        name = config->general.outputFile;
    }
    // Bit 1 stores the name in the job; with bit 2 as well, a name already there stays. So flags 1
    // overwrites and flags 3 only fills a gap, yet the computed name is returned either way.
    if ((flags & 1) && (!(flags & 2) || job->settings.outputFileName.getStringLength() == 0))
        job->settings.outputFileName = name;
    return name;
}

void JobClass::Config::MinimizeMemory()
{
    documentName.minimizeMemory();
    outputFileName.minimizeMemory();
    documentTitle.minimizeMemory();
    contentType.minimizeMemory();
    if (symbols)
        symbols->minimizeMemory();
}
