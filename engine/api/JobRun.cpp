// ZELRunJob: the one export that works on a document. The job and the
// configuration are held for the whole run (a free meanwhile waits for its
// end); runs go one at a time under the job lock, except the Tidy dialog
// job. A run makes a new result handle and answers it, or frees it and
// answers a negative code; the job's error store says why.
#include "engine/api/DllError.h"
#include "engine/api/ExportGuard.h"
#include "engine/api/HandleTable.h"
#include "engine/api/JobOutputFiles.h"
#include "engine/api/Library.h"
#include "engine/api/LibraryHosts.h"
#include "engine/api/ProgressForm.h"
#include "engine/api/RegistryOptions.h"
#include "engine/api/ToolJobs.h"
#include "engine/api/zelvalidator.h"
#include "engine/config/CfgStoreW.h"
#include "engine/config/ConfigClass.h"
#include "engine/config/ProgramConfigClass.h"
#include "engine/model/ArgsClass.h"
#include "engine/model/JobClass.h"
#include "engine/model/ResultClass.h"
#include "engine/validator/ValEngineClassW.h"
#include "platform/DialogService.h"
#include "util/StrStoreWView.h"
#include "util/TaskDialog.h"

#include <cstdio>
#include <mutex>
#include <optional>
#include <string>

namespace {

constexpr char16_t kFunction[] = u"ZELRunJob";
// The job type that runs without the job lock: its dialog may run jobs.
constexpr int kTidyDialogJob = 12;

enum : uint32_t {
    kStatusFailed = 0x1,
    kStatusNotWritten = 0x4,
    kStatusNothingToWrite = 0x10,
};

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

// 0, or -11 when the job names a file that does not load.
int loadSource(JobClass &job)
{
    JobClass::Config &s = job.settings;
    if (s.flags & ZELJOBFLAGLOADFILE)
        s.sourceKind = 1;
    if (s.sourceKind != 1)
        return 0;
    if (job.source.loadFileEx(s.documentName.getString(), "rb", s.codePage, FileStoreW::LoadDetectEncoding) ==
        FileStoreW::kFailed) {
        s.errors.addError(2008052801, u"error loading job source document - does document exist?");
        return -11;
    }
    if (isUnicodeCodePage(job.source.getLoadedCodePage()))
        s.flags |= ZELJOBFLAGUNICODESOURCE;
    else
        s.flags &= ~uint32_t(ZELJOBFLAGUNICODESOURCE);
    return 0;
}

void refuseWithoutElements(intptr_t window, JobClass &job)
{
    ShowTaskDialog(window,
                   u"Cannot perform the validation because there are no user defined tag names in the "
                   u"configuration.\n\nIs a valid configuration loaded?\n\nReinstalling this application may restore "
                   u"the configuration file.",
                   u"ZEL Tagwarden: Cannot Validate", MB_OK | MB_ICONERROR | MB_SETFOREGROUND, u"Can't validate.",
                   nullptr);
    job.settings.errors.addError(2008052806,
                                 u"no user defined tag names in configuration - is a valid configuration loaded?");
}

void showProgress(ConfigClass &config, JobClass &job)
{
    job.progressBar = nullptr;
    if (!(job.settings.flags & ZELJOBFLAGSHOWPROGRESS) || !programConfig()->onMainThread())
        return;
    showProgressWindow(config, 2);
    job.progressBar = progressBar();
}

// The validator on the run's result: a new engine each time, kept by the
// result for the output it is asked for later.
int validate(const ArgsClass &args, intptr_t window)
{
    JobClass &job = *args.job;
    ResultClass &result = *args.result;
    // A result being freed on another thread compares every handle's engine
    // link under the handle lock: the links change under it too.
    std::recursive_mutex &links = programConfig()->handleLock;
    {
        std::lock_guard<std::recursive_mutex> guard(links);
        result.engine.reset();
    }
    ValEngineClassW *engine = nullptr;
    try {
        engine = new ValEngineClassW(libraryValidatorHost());
    } catch (...) {
        return -8;
    }
    *engine = args;
    {
        std::lock_guard<std::recursive_mutex> guard(links);
        result.engine.reset(engine);
        job.runningEngine = engine;
    }

    if (engine->Initialize(1) < 0)
        return ReportDllError(-7, kFunction, u"ValEngineClassW::Initialize() failed");
    if (!engine->cfgStore || !engine->cfgStore->HasUserTagNames()) {
        refuseWithoutElements(window, job);
        return -19;
    }
    showProgress(*args.config, job);
    const int pass = guardedExport(kFunction, -7, [&] { return engine->validateDocument(); });
    // Runs also after a failed pass: the caller's configuration must not keep
    // what the document's programs changed.
    guardedExport(kFunction, 0, [&] {
        engine->restoreConfiguration();
        return 0;
    });
    if (engine->engineErrors.hasError())
        ReportDllError(0, kFunction, engine->engineErrors.getText());
    if (job.settings.flags & ZELJOBFLAGHIDEPROGRESS)
        hideProgressWindow(1);
    return pass < 0 ? -7 : 0;
}

void writeToStandardOutput(ResultClass &result)
{
    if (result.engine)
        result.engine->produceResults();
    result.outputLines.writeLines(stdout, -1, 0, u"\r");
    std::fflush(stdout);
}

// A failed output write leaves status bit 4; the run still succeeds.
void writeOutputs(ArgsClass &args)
{
    JobClass &job = *args.job;
    ConfigClass &config = *args.config;
    ResultClass &result = *args.result;
    JobClass::Config &s = job.settings;
    auto outputBlocked = [&] { return (result.status & (kStatusFailed | kStatusNotWritten)) != 0; };

    if (!outputBlocked() && (s.flags & ZELJOBFLAGLOADFILE)) {
        JobClass::OutputFileName(&job, &config, 1 | 2);
        s.flags |= ZELJOBFLAGWRITEOUTPUT;
    }
    if (!outputBlocked() && ((s.flags & ZELJOBFLAGWRITEOUTPUT) || (s.flags2 & ZELJOBFLAG2STANDARDOUTPUT))) {
        const int mode = (s.flags & ZELJOBFLAGLOADFILE) && !job.isToolJob() ? 2 : 1;
        if (s.flags2 & ZELJOBFLAG2STANDARDOUTPUT)
            writeToStandardOutput(result);
        if ((s.flags & ZELJOBFLAGWRITEOUTPUT) && !(job.isToolJob() && (result.status & kStatusNothingToWrite))) {
            int written = WriteJobOutputFile(&args, mode);
            // File names are case-sensitive: only the configuration's own
            // output file is replaced by the default one.
            if (written < 0 && textView(s.outputFileName) == textView(config.general.outputFile) &&
                config.CheckFiles(4) > 0) {
                s.outputFileName = config.general.outputFile;
                written = WriteJobOutputFile(&args, mode);
            }
            if (written < 0)
                result.status |= kStatusNotWritten;
        }
    }
    if ((s.flags & ZELJOBFLAGLOADFILE) && s.jobType == ZELJOBVALIDATE && !outputBlocked())
        ReportJobCompletion(&args, 1);
}

int runWithArguments(ArgsClass &args, int resultHandle)
{
    JobClass &job = *args.job;
    MakeCurrent(*args.config, args.window);
    int code = loadSource(job);
    if (code < 0)
        return code;
    const int type = job.settings.jobType;
    if (job.isToolJob()) {
        if (guardedExport(kFunction, -5, [&] { return RunToolJob(&args); }) < 0)
            return -5;
    } else if (type == ZELJOBVALIDATE) {
        code = validate(args, args.window);
        if (code < 0)
            return code;
    } else {
        return ReportDllError(-3, kFunction, u"bad job type");
    }
    writeOutputs(args);
    return resultHandle;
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
        code = runWithArguments(args, resultHandle);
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
