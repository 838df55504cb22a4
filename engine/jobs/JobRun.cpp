#include "engine/jobs/JobRun.h"

#include "engine/config/CfgStoreW.h"
#include "engine/config/ConfigClass.h"
#include "engine/config/ProgramConfigClass.h"
#include "engine/jobs/GuardedCall.h"
#include "engine/jobs/JobOutputFiles.h"
#include "engine/jobs/JobRunHost.h"
#include "engine/jobs/ToolJobs.h"
#include "engine/model/ArgsClass.h"
#include "engine/model/JobClass.h"
#include "engine/model/ResultClass.h"
#include "engine/validator/ValEngineClassW.h"
#include "platform/DialogService.h"
#include "util/FileStoreW.h"
#include "util/StrStoreWView.h"
#include "util/TaskDialog.h"

#include <cstdio>
#include <mutex>

namespace {

constexpr char16_t kFunction[] = u"ZELRunJob";

enum : uint32_t {
    kStatusFailed = 0x1,
    kStatusNotWritten = 0x4,
    kStatusNothingToWrite = 0x10,
};

// What a barrier of the run reports to.
auto reporter(JobRunHost &host)
{
    return [&host](int code, const char16_t *function, const char16_t *text) {
        return host.reportError(code, function, text);
    };
}

// Characters no text holds: the C0 controls but tab, line feed, vertical
// tab, form feed, carriage return and escape (coloured terminal text), and
// DEL.
bool isBinaryUnit(char16_t c)
{
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != 0x0B && c != 0x0C && c != u'\r' && c != 0x1B) || c == 0x7F;
}

// Whether the loaded document is binary data rather than text: an image, an
// executable or an archive. Text holds few control characters, such data
// many: of the first kBinarySample characters at least kBinaryCount, and
// more than one in kBinaryShare. A page with a stray NUL byte or two is
// still text, and the validator reports where they stand.
bool looksBinary(const FileStoreW &source)
{
    constexpr unsigned kBinarySample = 8192, kBinaryCount = 16, kBinaryShare = 16;
    unsigned seen = 0, binary = 0;
    for (unsigned i = 0; i < source.getLineCount() && seen < kBinarySample; ++i) {
        const StrStoreW *line = source.lineAt(i);
        const char16_t *text = line ? line->getString() : nullptr;
        for (unsigned k = 0; text && k < line->getStringLength() && seen < kBinarySample; ++k, ++seen)
            binary += isBinaryUnit(text[k]);
        // The line end.
        ++seen;
    }
    return binary >= kBinaryCount && binary * kBinaryShare > seen;
}

// The job's error text for a source that did not load: the question the
// library always asked where the file is missing, else what the load met.
std::u16string sourceLoadFailure(const FileStoreW &source)
{
    const FileStoreW::LoadProblem problem = source.getLoadProblem();
    const std::u16string &why = source.getLoadProblemText();
    if (problem == FileStoreW::LoadProblem::Missing || (problem == FileStoreW::LoadProblem::None && why.empty()))
        return std::u16string(u"error loading job source document - does document exist?") +
               (why.empty() ? u"" : u" (" + why + u")");
    return u"error loading job source document: " + (why.empty() ? std::u16string(u"it could not be read") : why);
}

// 0, or -11 when the job names a file that does not load or holds no text.
int loadSource(JobClass &job)
{
    JobClass::Config &s = job.settings;
    if (s.flags & JOB_FLAG_LOAD_FILE)
        s.sourceKind = 1;
    if (s.sourceKind != 1)
        return 0;
    job.sourceOverLineBound = false;
    if (job.source.loadFileEx(s.documentName.getString(), "rb", s.codePage, FileStoreW::LoadDetectEncoding) ==
        FileStoreW::kFailed) {
        // A validation refuses such a document with one error, as it refuses
        // one of too many characters; a text job cannot work on it.
        if (job.source.getLoadProblem() == FileStoreW::LoadProblem::TooManyLines &&
            s.jobType == JOB_TYPE_VALIDATE) {
            job.sourceOverLineBound = true;
            return 0;
        }
        s.errors.addError(2008052801, sourceLoadFailure(job.source).c_str());
        return -11;
    }
    if (looksBinary(job.source)) {
        job.source.reset();
        s.errors.addError(2008052801,
                          u"error loading job source document: it is not a text document (it holds binary data)");
        return -11;
    }
    if (isUnicodeCodePage(job.source.getLoadedCodePage()))
        s.flags |= JOB_FLAG_UNICODE_SOURCE;
    else
        s.flags &= ~uint32_t(JOB_FLAG_UNICODE_SOURCE);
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

void showProgress(JobRunHost &host, const ArgsClass &args)
{
    JobClass &job = *args.job;
    job.progressBar = nullptr;
    if (!(job.settings.flags & JOB_FLAG_SHOW_PROGRESS) || !args.program->onMainThread())
        return;
    host.showProgressWindow(*args.config, 2);
    job.progressBar = host.progressBar();
}

// The validator on the run's result: a new engine each time, kept by the
// result for the output it is asked for later.
int validate(JobRunHost &host, const ArgsClass &args, intptr_t window)
{
    JobClass &job = *args.job;
    ResultClass &result = *args.result;
    // A result being freed on another thread compares every handle's engine
    // link under the handle lock: the links change under it too.
    std::recursive_mutex &links = args.program->handleLock;
    {
        std::lock_guard<std::recursive_mutex> guard(links);
        result.engine.reset();
    }
    ValEngineClassW *engine = nullptr;
    try {
        engine = new ValEngineClassW(host.validatorHost());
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
        return host.reportError(-7, kFunction, u"ValEngineClassW::Initialize() failed");
    if (!engine->cfgStore || !engine->cfgStore->HasUserTagNames()) {
        refuseWithoutElements(window, job);
        return -19;
    }
    showProgress(host, args);
    const int pass = guardedCall(kFunction, -7, [&] { return engine->validateDocument(); }, reporter(host));
    // Runs also after a failed pass: the caller's configuration must not keep
    // what the document's programs changed.
    guardedCall(
        kFunction, 0,
        [&] {
            engine->restoreConfiguration();
            return 0;
        },
        reporter(host));
    if (engine->engineErrors.hasError())
        host.reportError(0, kFunction, engine->engineErrors.getText());
    if (job.settings.flags & JOB_FLAG_HIDE_PROGRESS)
        host.hideProgressWindow(1);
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

    if (!outputBlocked() && (s.flags & JOB_FLAG_LOAD_FILE)) {
        JobClass::OutputFileName(&job, &config, 1 | 2);
        s.flags |= JOB_FLAG_WRITE_OUTPUT;
    }
    if (!outputBlocked() && ((s.flags & JOB_FLAG_WRITE_OUTPUT) || (s.flags2 & JOB_FLAG2_STANDARD_OUTPUT))) {
        const int mode = (s.flags & JOB_FLAG_LOAD_FILE) && !job.isToolJob() ? 2 : 1;
        if (s.flags2 & JOB_FLAG2_STANDARD_OUTPUT)
            writeToStandardOutput(result);
        if ((s.flags & JOB_FLAG_WRITE_OUTPUT) && !(job.isToolJob() && (result.status & kStatusNothingToWrite))) {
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
    if ((s.flags & JOB_FLAG_LOAD_FILE) && s.jobType == JOB_TYPE_VALIDATE && !outputBlocked())
        ReportJobCompletion(&args, 1);
}

}

int runJobWithArguments(ArgsClass &args, int resultHandle, JobRunHost &host)
{
    JobClass &job = *args.job;
    host.makeCurrent(*args.config, args.window);
    int code = loadSource(job);
    if (code < 0)
        return code;
    const int type = job.settings.jobType;
    if (job.isToolJob()) {
        if (guardedCall(kFunction, -5, [&] { return RunToolJob(&args); }, reporter(host)) < 0)
            return -5;
    } else if (type == JOB_TYPE_VALIDATE) {
        code = validate(host, args, args.window);
        if (code < 0)
            return code;
    } else {
        return host.reportError(-3, kFunction, u"bad job type");
    }
    writeOutputs(args);
    return resultHandle;
}
