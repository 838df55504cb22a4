// Plain integer values of configurations, jobs and results.
#include "engine/api/IntegerValues.h"

#include "engine/api/DllError.h"
#include "engine/api/HandleTable.h"
#include "engine/api/ProgressForm.h"
#include "engine/config/CfgStoreW.h"
#include "engine/config/ConfigClass.h"
#include "engine/model/JobClass.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/ResultClass.h"
#include "engine/model/StructureStoreW.h"

namespace {

// The bit in a job's flags that setJobCodePage keeps in step with the code page.
constexpr uint32_t kUnicodeJobFlag = 0x800000;

// The code names the kind of object that refused the id: -3 configuration, -4 job, -5 result.
int refuse(int code, const char16_t *function)
{
    return ZELError(code, function, ZELERR_BAD_ID);
}

int getConfigInteger(ConfigClass &c, int id, int32_t &out)
{
    // The store may be absent; the states then read -1 instead of failing.
    CfgStoreW *store = c.cfgStore.get();
    switch (id) {
    case 4000: out = c.validator.lineLength; return 0;
    case 4001: out = c.validator.maximumErrors; return 0;
    case 4002: out = c.validator.maximumWarnings; return 0;
    case 4003: out = c.network.flags; return 0;
    case 4005: out = store ? store->GetState(1) : -1; return 0;
    case 4006: out = store ? store->GetState(2) : -1; return 0;
    // Known ids without a value: success is answered and out keeps the -1 set by getInteger.
    case 4007: case 4009: return 0;
    case 4008: out = 1; return 0;
    case 4010: case 4011: case 4012: case 4013: out = 20; return 0;
    default: return refuse(-3, u"ZELGetInteger");
    }
}

int setConfigInteger(ConfigClass &c, int id, int value)
{
    switch (id) {
    case 4000: c.validator.lineLength = value; return 0;
    case 4001: c.validator.maximumErrors = value; return 0;
    case 4002: c.validator.maximumWarnings = value; return 0;
    // This id triggers an action instead of storing a setting, and the caller receives that
    // action's own answer.
    case 4004: return showProgressWindow(c, value);
    case 4006:
        // Without a store the value is dropped and the call still answers 0. With one, it goes to
        // state 2, the state that id 4006 reads back.
        if (c.cfgStore)
            c.cfgStore->AddState(2, value);
        return 0;
    // Accepted and ignored. Id 4010 therefore goes on reading 20 whatever was set.
    case 4007: case 4009: case 4010: return 0;
    default: return refuse(-3, u"ZELSetInteger");
    }
}

int getJobInteger(JobClass &j, int id, int32_t &out)
{
    JobClass::Config &s = j.settings;
    switch (id) {
    case 5000: out = s.sourceKind; return 0;
    case 5001: out = s.jobType; return 0;
    case 5004: return 0;
    // The unsigned flags are handed out as a signed number, so a word with its top bit set reads
    // as negative.
    case 5005: out = int32_t(s.flags); return 0;
    case 5006: out = int32_t(j.source.getLineCount()); return 0;
    case 5007: out = int32_t(s.docTypeFlags); return 0;
    case 5008: out = s.codePage; return 0;
    default: return refuse(-4, u"ZELGetInteger");
    }
}

int setJobInteger(JobClass &j, int id, int value)
{
    JobClass::Config &s = j.settings;
    switch (id) {
    case 5000: s.sourceKind = value; return 0;
    case 5001:
        s.jobType = value;
        // Job type 5 also forces line end kind 5, so order matters: type 5 followed by id 5002
        // with 1 leaves 1, while the reverse order leaves 5. Going back to another type does not
        // restore the earlier kind.
        if (value == 5)
            s.lineEndKind = 5;
        return 0;
    case 5002: s.lineEndKind = value; return 0;
    case 5003:
        // Zero empties the source; other values are ignored and also answer 0.
        if (value == 0)
            j.source.reset();
        return 0;
    case 5004: return 0;
    // Replaces the whole flag word, including the Unicode bit. A caller that sets flags and code
    // page should set the code page last, so that the bit matches it.
    case 5005: s.flags = uint32_t(value); return 0;
    case 5007: s.docTypeFlags = uint32_t(value); return 0;
    case 5008: setJobCodePage(j, value); return 0;
    case 5009:
        // A nonzero value asks both the source lines and the settings to cut their memory; zero
        // does nothing.
        if (value) {
            j.source.minimizeMemory();
            s.MinimizeMemory();
        }
        return 0;
    default: return refuse(-4, u"ZELSetInteger");
    }
}

// Four ids count messages by the class number passed to countMessages, and the ids do not follow
// the class order: 6000 is class 1, 6001 class 2, 6008 class 3 and 6007 class 4.
int getResultInteger(ResultClass &r, int id, int32_t &out)
{
    const MsgStoreW *messages = r.messages.get();
    switch (id) {
    case 6000: out = countMessages(messages, 1); return 0;
    case 6001: out = countMessages(messages, 2); return 0;
    case 6002:
        // Output must be produced before it is counted, or the count could miss lines that
        // getResultString2 would go on to serve.
        if (r.engine)
            r.engine->produceResults();
        out = int32_t(r.outputLines.getLineCount());
        return 0;
    case 6003: out = messages ? int32_t(messages->getKeptCount()) : 0; return 0;
    case 6004:
        if (r.engine)
            r.engine->produceStructure();
        out = int32_t(r.structureLines.getLineCount());
        return 0;
    case 6006: out = r.structure ? int32_t(r.structure->getTagCountEntries()) : 0; return 0;
    case 6007: out = countMessages(messages, 4); return 0;
    case 6008: out = countMessages(messages, 3); return 0;
    // These ids are recognised but have a fixed answer of 0, which keeps them distinct from
    // unknown ids, refused with -5.
    case 6009: case 6010: case 6011: case 6012: case 6013: case 6014: case 6016: case 6018: case 6019: case 6020:
        out = 0;
        return 0;
    default: return refuse(-5, u"ZELGetInteger");
    }
}

int setResultInteger(ResultClass &r, int id, int value)
{
    switch (id) {
    case 6005: return 0;
    // Answers whatever collapseBlankLines returns, so the result here is not a plain success code.
    // Values other than 1 leave the lines alone and give 0.
    case 6015: return value == 1 ? r.outputLines.collapseBlankLines() : 0;
    case 6017:
        // Requires exactly 1, while id 6021 below takes any nonzero value.
        if (value == 1)
            r.outputLines.decodeEntities();
        return 0;
    case 6021:
        if (value)
            r.MinimizeMemory();
        return 0;
    default: return refuse(-5, u"ZELSetInteger");
    }
}

}

// Sets or clears the one Unicode bit and leaves the other flags alone: flags 0x800001 become 0x1
// for a code page that is not Unicode, and 0x1 becomes 0x800001 for one that is.
void setJobCodePage(JobClass &job, int codePage)
{
    job.settings.codePage = codePage;
    if (isUnicodeCodePage(codePage))
        job.settings.flags |= kUnicodeJobFlag;
    else
        job.settings.flags &= ~kUnicodeJobFlag;
}

// The pointer is tested before the handle, so a call wrong in both ways answers -6. From then on
// out holds -1 until a getter stores something, which is what ids without a value rely on.
int getInteger(int handle, int id, int32_t *out)
{
    if (!out)
        return ZELError(-6, u"ZELGetInteger", ZELERR_NULL_POINTER);
    *out = -1;
    ValidatorBaseClass *object = lookupObject(handle);
    if (!object)
        return ZELError(-2, u"ZELGetInteger", ZELERR_BAD_HANDLE);
    // The stored type is what makes each cast valid. An object of another type gives 0 and leaves
    // -1 in out.
    switch (object->type) {
    case HANDLE_TYPE_CONFIG: return getConfigInteger(*static_cast<ConfigClass *>(object), id, *out);
    case HANDLE_TYPE_JOB: return getJobInteger(*static_cast<JobClass *>(object), id, *out);
    case HANDLE_TYPE_RESULT: return getResultInteger(*static_cast<ResultClass *>(object), id, *out);
    default: return 0;
    }
}

// Values go to the setters as given, with no range check at this level.
int setInteger(int handle, int id, int value)
{
    ValidatorBaseClass *object = lookupObject(handle);
    if (!object)
        return ZELError(-2, u"ZELSetInteger", ZELERR_BAD_HANDLE);
    switch (object->type) {
    case HANDLE_TYPE_CONFIG: return setConfigInteger(*static_cast<ConfigClass *>(object), id, value);
    case HANDLE_TYPE_JOB: return setJobInteger(*static_cast<JobClass *>(object), id, value);
    case HANDLE_TYPE_RESULT: return setResultInteger(*static_cast<ResultClass *>(object), id, value);
    default: return 0;
    }
}
