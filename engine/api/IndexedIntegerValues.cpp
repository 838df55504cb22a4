// Indexed integer values: the message-identifier switches of a
// configuration and the per-message, per-tag-name, per-line and per-counter
// values of a result. A message index counts from 1; tag count entries,
// structure lines and statistics counters count from 0.
#include "engine/api/IntegerValues.h"

#include "engine/api/DllError.h"
#include "engine/api/FlagValues.h"
#include "engine/api/HandleTable.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/ResultClass.h"
#include "engine/model/StructureStoreW.h"
#include "engine/model/SymbolValueStoreW.h"

namespace {

constexpr const char16_t *kGet = u"ZELGetInteger2";
constexpr const char16_t *kSet = u"ZELSetInteger2";
// Bounds the counter indexes a caller may use, 0 to 10, however many counters a result actually
// holds.
constexpr int kStatisticsCounters = 11;

void showMessageIdNotice()
{
    showNotAvailableNotice(u"Not available in this edition.",
                           u"The message-ID feature is not available in this edition of ZEL Tagwarden Lite.");
}

// These answers are constants; the configuration is not consulted. Id 13002 can be read here but
// is refused by setConfigInteger2.
int getConfigInteger2(int id, int32_t &out)
{
    switch (id) {
    case 13000: out = 5; return 0;
    case 13001: case 13002: out = 1; return 0;
    default: return ZELError(-3, kGet, ZELERR_BAD_ID);
    }
}

int setConfigInteger2(int id)
{
    switch (id) {
    // The switch is accepted with 0 after the notice, but no value is stored, so a later read
    // gives the same constant as before.
    case 13000: case 13001: showMessageIdNotice(); return 0;
    default: return ZELError(-3, kSet, ZELERR_BAD_ID);
    }
}

int messageField(const ResultClass &r, int id, int index, int32_t &out)
{
    const MsgStoreW *store = r.messages.get();
    const SingleMsgStoreW *m = store ? store->getMessageByIndex(index) : nullptr;
    // Answered ahead of the missing-message test, so this id yields a value even for a bad index.
    // The sense is inverted: a message with MSGSTATUS_KEEP reads 0, one without it reads 1, and a
    // missing message also reads 1.
    if (id == 15017) {
        out = m && (m->getStatusBits() & MSGSTATUS_KEEP) ? 0 : 1;
        return 0;
    }
    // A missing message is no error for the remaining ids: the call answers 0 and out keeps the -1
    // that getInteger2 put there.
    if (!m)
        return 0;
    // Some values are read from the message, others are asked of the store by index. Both use the
    // same 1-based index, so they describe the same message.
    switch (id) {
    case 15000: out = store->getMessageClassByIndex(index); break;
    case 15001: out = m->getLocation().line; break;
    case 15002: out = m->getLocation().charLocation; break;
    case 15003: out = m->getLocation().markedLength; break;
    case 15004: out = m->getSequenceNumber(); break;
    case 15005: out = store->getMessageFlagByIndex(index); break;
    case 15013: out = store->getMessageOptionsByIndex(index); break;
    case 15014: out = store->getMessageFlag2ByIndex(index); break;
    case 15018: out = store->getMessageIdByIndex(index); break;
    }
    return 0;
}

int tagCountField(const ResultClass &r, int id, int index, int32_t &out)
{
    // A result without structure data is treated like a bad index: -6, with out left at -1.
    const StructureStoreTagRangeDataClass *entry = r.structure ? r.structure->getTagCountEntry(index) : nullptr;
    if (!entry)
        return ReportDllError(-6, kGet, u"bad index for ZELRESULTTAGCOUNTOPEN or ZELRESULTTAGCOUNTCLOSE");
    // The last branch serves 15009, the one other id that getResultInteger2 sends here.
    out = id == 15006 ? entry->opened : id == 15007 ? entry->closed : entry->total;
    return 0;
}

int structureLineField(const ResultClass &r, int line, unsigned field)
{
    // With no structure data the value is -1, yet the call itself still answers 0, unlike the tag
    // counts.
    return r.structure ? r.structure->getStructureLineField(line, field) : -1;
}

int getResultInteger2(const ResultClass &r, int id, int index, int32_t &out)
{
    switch (id) {
    case 15000: case 15001: case 15002: case 15003: case 15004: case 15005: case 15013: case 15014: case 15017:
    case 15018:
        return messageField(r, id, index, out);
    case 15006: case 15007: case 15009: return tagCountField(r, id, index, out);
    case 15008: {
        // The symbols belong to the run's engine, so a result that has no engine cannot give a
        // value count and answers -7.
        SymbolValueStoreW *symbols = r.engine ? r.engine->runSymbols() : nullptr;
        if (!symbols)
            return ReportDllError(-7, kGet, u"could not get value count");
        out = symbols->getValueCount(index);
        return 0;
    }
    case 15010: out = structureLineField(r, index, 1); return 0;
    case 15011: out = structureLineField(r, index, 2); return 0;
    case 15012: out = structureLineField(r, index, 4); return 0;
    // Accepted without a value: the caller reads -1 and a success code.
    case 15015: return 0;
    case 15016:
        if (index < 0 || index >= kStatisticsCounters)
            return ReportDllError(-6, kGet, u"bad index for ZELRESULTSTATCOUNTER");
        // An index within the fixed bound but beyond the stored counters reads 0. With 5 counters
        // stored, index 7 gives 0, while index 11 has already been refused with -6.
        out = unsigned(index) < r.counters.getCount() ? r.counters[unsigned(index)] : 0;
        return 0;
    default: return ZELError(-5, kGet, ZELERR_BAD_ID);
    }
}

int setResultInteger2(ResultClass &r, int id, int index, int value)
{
    // The line number of a message is the one indexed result value that can be written.
    if (id != 15001)
        return ZELError(-5, kSet, ZELERR_BAD_ID);
    // The store raises for a missing message; the caller gets a code.
    MsgStoreW *store = r.messages.get();
    if (!store || !store->getMessageByIndex(index))
        return ReportDllError(-5, kSet, u"bad index for ZELRESULTMSGLINE");
    store->SetMessageLine(index, value);
    return 0;
}

}

// The value is set to -1 before the handle is looked up, so a caller who ignores the code still
// finds -1 after a failure. A refused id answers -3 for a configuration, -4 for a job and -5 for a
// result, which tells the caller what the handle named.
int getInteger2(int handle, int id, int index, int32_t *out)
{
    if (!out)
        return ZELError(-8, kGet, ZELERR_NULL_POINTER);
    *out = -1;
    ValidatorBaseClass *object = lookupObject(handle);
    if (!object)
        return ZELError(-2, kGet, ZELERR_BAD_HANDLE);
    switch (object->type) {
    case HANDLE_TYPE_CONFIG: return getConfigInteger2(id, *out);
    case HANDLE_TYPE_JOB: return ZELError(-4, kGet, ZELERR_BAD_ID);
    case HANDLE_TYPE_RESULT: return getResultInteger2(*static_cast<ResultClass *>(object), id, index, *out);
    // An object of another type is no error here; the caller gets 0 and a value of -1.
    default: return 0;
    }
}

// Uses the same codes per object type as getInteger2. A configuration takes neither index nor
// value, since its setter stores nothing.
int setInteger2(int handle, int id, int index, int value)
{
    ValidatorBaseClass *object = lookupObject(handle);
    if (!object)
        return ZELError(-2, kSet, ZELERR_BAD_HANDLE);
    switch (object->type) {
    case HANDLE_TYPE_CONFIG: return setConfigInteger2(id);
    case HANDLE_TYPE_JOB: return ZELError(-4, kSet, ZELERR_BAD_ID);
    case HANDLE_TYPE_RESULT: return setResultInteger2(*static_cast<ResultClass *>(object), id, index, value);
    default: return 0;
    }
}
