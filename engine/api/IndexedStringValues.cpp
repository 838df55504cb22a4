// Indexed string values: a job's source lines, a configuration's validation
// mode names, and a result's output lines, messages, structure lines and tag
// count names. Lines and tag count entries count from 0, messages from 1.
#include "engine/api/StringValues.h"

#include "engine/api/DllError.h"
#include "engine/api/HandleTable.h"
#include "engine/config/CfgStoreW.h"
#include "engine/config/ConfigClass.h"
#include "engine/model/JobClass.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/ResultClass.h"
#include "engine/model/StructureStoreW.h"

namespace {

constexpr const char16_t *kGet = u"ZELGetString2W";
constexpr const char16_t *kSet = u"ZELSetString2W";

// Negative indexes are stopped here; the upper end is left to getLineText.
const char16_t *lineOf(FileStoreW &lines, int index)
{
    return index < 0 ? nullptr : lines.getLineText(index);
}

const char16_t *getConfigString2(ConfigClass &c, int id, int index)
{
    switch (id) {
    case 11000: return c.cfgStore ? c.cfgStore->GetValidationModeName(1, index) : nullptr;
    // Known ids without a value answer null and report no error, unlike an unknown id, which goes
    // through failedGet.
    case 11001: case 11002: case 11003: return nullptr;
    case 11004: return u"This value is not supported in this edition.";
    default: return failedGet(0, kGet, ZELERR_BAD_ID);
    }
}

// Null stands for three cases: no message store, no such message, or a message that has no second
// text. None of them is reported as an error.
const char16_t *messageText(const ResultClass &r, int index, bool second)
{
    const SingleMsgStoreW *m = r.messages ? r.messages->getMessageByIndex(index) : nullptr;
    if (!m)
        return nullptr;
    if (!second)
        return m->getText().getString();
    return m->getSecondText() ? m->getSecondText()->getString() : nullptr;
}

const char16_t *tagCountName(const ResultClass &r, int index)
{
    const StructureStoreTagRangeDataClass *entry = r.structure ? r.structure->getTagCountEntry(index) : nullptr;
    if (!entry) {
        // Unlike a missing message, a bad tag count index is reported before null is returned. The
        // code passed is 0 because the caller receives a pointer, not a number.
        ReportDllError(0, kGet, u"bad index for ZELRESULTTAGCOUNTTAGNAME");
        return nullptr;
    }
    return entry->name.getString();
}

const char16_t *getResultString2(ResultClass &r, int id, int index)
{
    switch (id) {
    case 12000:
        // The engine is asked for its output before the line is read, as getResultInteger does
        // before counting lines. Without an engine, the lines already held by the result are
        // served.
        if (r.engine)
            r.engine->produceResults();
        return lineOf(r.outputLines, index);
    case 12001: return messageText(r, index, false);
    case 12002:
        // Same order for the structure lines: produce first, then read.
        if (r.engine)
            r.engine->produceStructure();
        return lineOf(r.structureLines, index);
    case 12003: return tagCountName(r, index);
    // Answers empty text rather than null, so a caller can tell this id from one that has no
    // value.
    case 12004: return u"";
    case 12006: return messageText(r, index, true);
    // Unknown result ids give null silently, whereas configurations and jobs report a bad id.
    default: return nullptr;
    }
}

}

// The handle's type decides which ids are valid. A job knows just id 10000, its source lines.
const char16_t *getString2(int handle, int id, int index)
{
    ValidatorBaseClass *object = lookupObject(handle);
    if (!object)
        return failedGet(0, kGet, ZELERR_BAD_HANDLE);
    switch (object->type) {
    case HANDLE_TYPE_CONFIG: return getConfigString2(*static_cast<ConfigClass *>(object), id, index);
    case HANDLE_TYPE_JOB: return id == 10000 ? lineOf(static_cast<JobClass *>(object)->source, index) : failedGet(0, kGet, ZELERR_BAD_ID);
    case HANDLE_TYPE_RESULT: return getResultString2(*static_cast<ResultClass *>(object), id, index);
    default: return nullptr;
    }
}

// Index and text are unnamed because no indexed string can be stored. Id 11001 of a configuration
// is accepted and ignored; other ids are refused with -3, -4 or -5 by object type.
int setString2(int handle, int id, int, const char16_t *)
{
    ValidatorBaseClass *object = lookupObject(handle);
    if (!object)
        return ZELError(-2, kSet, ZELERR_BAD_HANDLE);
    switch (object->type) {
    case HANDLE_TYPE_CONFIG: return id == 11001 ? 0 : ZELError(-3, kSet, ZELERR_BAD_ID);
    case HANDLE_TYPE_JOB: return ZELError(-4, kSet, ZELERR_BAD_ID);
    case HANDLE_TYPE_RESULT: return ZELError(-5, kSet, ZELERR_BAD_ID);
    default: return -1;
    }
}
