/*
 * Works out from a job's own settings and the configuration how the job is to run: its kind, line
 * ending and output file. OutputFileName builds on isToolJob and UseValFile and can store its
 * result in the job.
 */
#include "engine/model/JobClass.h"

#include "engine/config/ConfigClass.h"
#include "engine/model/ArgsClass.h"

#include <string>

JobClass::JobClass() : ValidatorBaseClass(HANDLE_TYPE_JOB) {}

// The engines of this job's other results let go of it as the handle table
// frees it (engine/api/HandleTable.cpp).
JobClass::~JobClass()
{
    // The engine may be linked to another job by now, so only a link back to this one is cut.
    if (runningEngine && runningEngine->job == this)
        runningEngine->job = nullptr;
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
    // Bit 0x200 makes the job's own bit 0x400 count over the configuration: 0x600 gives 1, 0x200
    // alone gives 0.
    if (job->settings.flags & 0x200)
        return (job->settings.flags & 0x400) ? 1 : 0;
    return (config->general.flags & 1) ? 1 : 0;
}

const char16_t *JobClass::LineEndText(const JobClass *job, const ConfigClass *config)
{
    // Without a job, kind 1 gives CR LF.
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
        std::u16string path = job->settings.documentName.getString();
        path += u".val";
        name.setString(path.c_str());
    } else {
        name = config->general.outputFile;
    }
    // With flags 3 a stored name stays, yet the newly worked out one is returned.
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
