// ZELRunJob: the one export that works on a document. The job and the
// configuration are held for the whole run (a free meanwhile waits for its
// end); runs go one at a time under the job lock, except the Tidy dialog
// job. A run makes a new result handle and answers it, or frees it and
// answers a negative code; the job's error store says why. The run itself is
// engine/jobs/JobRun.h.
#include "engine/api/DllError.h"
#include "engine/api/ExportGuard.h"
#include "engine/api/HandleTable.h"
#include "engine/api/Library.h"
#include "engine/api/LibraryHosts.h"
#include "engine/api/zelvalidator.h"
#include "engine/config/ProgramConfigClass.h"
#include "engine/jobs/JobRun.h"
#include "engine/model/ArgsClass.h"
#include "engine/model/JobClass.h"
#include "platform/DialogService.h"
#include "util/TaskDialog.h"

#include <mutex>
#include <optional>
#include <string>

namespace {

constexpr char16_t kFunction[] = u"ZELRunJob";
// The job type that runs without the job lock: its dialog may run jobs.
constexpr int kTidyDialogJob = 12;

// The short name of a job type this build does not carry, or null.
const char16_t *unavailableJobName(int type)
{
    switch (type) {
    case 7: return u"check links";
    case 8: return u"extract/check links";
    case 9: return u"spell check";
    case 10: return u"style sheet check";
    case 14: return u"JavaScript lint";
    case 15: return u"link check link list";
    default: return nullptr;
    }
}

// The job handle stays: freeing it would let the next new handle take its
// number while the caller still holds it.
int refuseUnavailable(intptr_t window, JobClass &job, const char16_t *name)
{
    std::u16string text = std::u16string(u"The ") + name + u" job is not available in this edition of ZEL Tagwarden Lite.";
    ShowTaskDialog(window, text.c_str(), u"ZEL Tagwarden: Job Type Not Available",
                   MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND, u"Not available in this edition.", nullptr);
    job.settings.errors.addError(2008052800, text.c_str());
    return -20;
}

// The run's result handle: freed when the run does not hand it back.
struct RunResult {
    explicit RunResult(int handle) : hold(handle, HANDLE_TYPE_RESULT) {}
    ~RunResult()
    {
        if (!handBack)
            hold.freeOnRelease();
    }
    HandleHold hold;
    bool handBack = false;
};

int runJob(intptr_t window, int configHandle, int jobHandle)
{
    HandleHold jobHold(jobHandle, HANDLE_TYPE_JOB);
    auto *job = static_cast<JobClass *>(jobHold.object());
    if (!job)
        return ZELError(-1, kFunction, ZELERR_BAD_HANDLE);
    job->settings.errors = ErrorStoreW();
    if (const char16_t *name = unavailableJobName(job->settings.jobType))
        return refuseUnavailable(window, *job, name);

    HandleHold configHold(configHandle, HANDLE_TYPE_CONFIG);
    if (!configHold)
        return ZELError(-2, kFunction, ZELERR_BAD_HANDLE);
    const int resultHandle = newHandle(ZELNEWRESULT);
    if (resultHandle < 0)
        return -4;
    std::optional<RunResult> result(std::in_place, resultHandle);
    if (!result->hold) {
        freeHandle(resultHandle, 0);
        return -6;
    }

    std::unique_lock<std::recursive_mutex> jobLock(programConfig()->jobLock, std::defer_lock);
    if (job->settings.jobType != kTidyDialogJob)
        jobLock.lock();
    int code;
    {
        ArgsClass args;
        args.window = window;
        args.program = programConfig();
        args.accessControl = accessControl();
        SetHandles(args, configHandle, jobHandle, resultHandle);
        code = runJobWithArguments(args, resultHandle, libraryJobRunHost());
    }
    result->handBack = code >= 0;
    // A failed run's result goes before the job lock does.
    result.reset();
    return code;
}

}

extern "C" {

int32_t ZELRunJob(intptr_t window, int32_t configHandle, int32_t jobHandle, int32_t)
{
    return guardedExport(kFunction, int32_t(-7), [&] { return runJob(window, configHandle, jobHandle); });
}
}
