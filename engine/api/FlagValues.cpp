/*
 * Reads and changes flag bits by identifier and mask. For a handle, getFlag and setFlag look the
 * object up, its type selects the configuration, job or result function, and the identifier then
 * selects the word. Some configuration identifiers have no word behind them: their reads are
 * answered from constants or the mask, and their writes store nothing. The program's own flags
 * need no handle and are changed atomically. Unknown identifiers are reported through ZELError,
 * which supplies the negative answer.
 */
#include "engine/api/FlagValues.h"
#include "engine/model/MsgStoreW.h"

#include "engine/api/DllError.h"
#include "engine/api/HandleTable.h"
#include "engine/api/Library.h"
#include "engine/config/ConfigClass.h"
#include "engine/config/ProgramConfigClass.h"
#include "engine/model/JobClass.h"
#include "engine/model/ResultClass.h"
#include "platform/DialogService.h"

#include <atomic>

namespace {

constexpr uint32_t kFixedFlags = 0x7fffffff;
constexpr uint32_t kFeatureBits = 0x3fff0000;

// One common bit is enough: word 0x4 with mask 0x6 gives 1.
int anySet(uint32_t word, uint32_t mask)
{
    return (word & mask) ? 1 : 0;
}

// The value of on counts only as zero or nonzero: word 0x5 with mask 0x4 and on 0 becomes 0x1.
void change(uint32_t &word, uint32_t mask, uint32_t on)
{
    word = on ? (word | mask) : (word & ~mask);
}

bool isFixedId(int id)
{
    return (id >= 1015 && id <= 1020) || (id >= 1023 && id <= 1028);
}

// The word behind 1000-1006 and, for the whole-word identifiers, 1008-1014.
uint32_t *configWord(ConfigClass &c, int id)
{
    // Two identifiers share a word here, such as 1000 and 1008; the callers tell bit access from
    // whole-word access. Null means that no word is stored for the identifier.
    switch (id) {
    case 1000: case 1008: return &c.validator.validatorFlags;
    case 1001: case 1009: return &c.validator.outputFlags;
    case 1002: case 1010: return &c.validator.entityFlags;
    case 1003: case 1011: return &c.general.flags;
    case 1004: case 1012: return reinterpret_cast<uint32_t *>(&c.network.flags);
    case 1005: case 1013: return &c.tools.flags;
    case 1006: case 1014: return &c.log.flags;
    case 1021: return &c.validator.validatorFlags2;
    case 1022: return &c.validator.cssFlags;
    case 1035: return &c.validator.validatorFlags3;
    default: return nullptr;
    }
}

bool isNetworkReserved(uint32_t mask)
{
    return (mask & 0x8002) != 0;
}

int getConfigFlag(ConfigClass &c, int id, uint32_t mask)
{
    // Answered from the mask, without reading the stored word: mask 0x2 gives 1, mask 0x8000 gives
    // 0. setConfigFlag leaves the word alone for the same masks.
    if (id == 1004 && isNetworkReserved(mask))
        return anySet(mask, 0x7fff);
    // Must come before the bit test below, since configWord also knows these identifiers and they
    // would be answered as 0 or 1. The mask plays no part.
    if (id >= 1008 && id <= 1014)
        return int(*configWord(c, id));
    if (uint32_t *word = configWord(c, id))
        return anySet(*word, mask);
    if (isFixedId(id))
        return int(kFixedFlags);
    switch (id) {
    case 1007: return 1;
    // No state is behind these: mask 0x10000 gives 1 and mask 0x1 gives 0, whatever was set
    // before.
    case 1029: case 1030: case 1031: case 1032: case 1034: return anySet(mask, kFeatureBits);
    case 1033: return anySet(mask, 0x7fff);
    default: return ZELError(-3, u"ZELGetFlag", ZELERR_BAD_ID);
    }
}

// Features this library does not carry: setting their bits shows a notice.
const char16_t *unavailableFeature(int id, uint32_t mask)
{
    switch (id) {
    case 1021: return (mask & 0x100000) ? u"Accessibility checking is not available." : nullptr;
    case 1029: return (mask & 1) ? u"HTML Tidy is not available." : nullptr;
    case 1030: return (mask & 1) ? u"Nsgmls is not available." : nullptr;
    case 1031: return (mask & 1) ? u"PHP support is not available." : nullptr;
    case 1032: return (mask & 0x10000) ? u"JavaScript linting is not available." : nullptr;
    case 1034: return (mask & 0x30001) ? u"Search engine messages are not available." : nullptr;
    default: return nullptr;
    }
}

int setConfigFlag(ConfigClass &c, int id, uint32_t mask, uint32_t on)
{
    // The range is checked first because the last return answers 0 for identifiers that have no
    // word.
    if (id < 1000 || id > 1035)
        return ZELError(-3, u"ZELSetFlag", ZELERR_BAD_ID);
    // The notice does not end the call, and clearing a bit shows none.
    if (on)
        if (const char16_t *notice = unavailableFeature(id, mask))
            showNotAvailableNotice(notice);
    // The whole word is replaced by on, and the mask is ignored: 1008 with on 0x30 leaves
    // validatorFlags at exactly 0x30.
    if (id >= 1008 && id <= 1014) {
        *configWord(c, id) = on;
        return 0;
    }
    if (id == 1004 && isNetworkReserved(mask))
        return 0;
    // Reads as 1 and cannot be changed: a nonzero mask is accepted without effect, a zero mask is
    // an error.
    if (id == 1007)
        return mask ? 0 : ZELError(-6, u"ZELSetFlag", ZELERR_BAD_FLAG);
    if (id == 1021) {
        // Accessibility checking and bit 0x10 never stay on.
        change(c.validator.validatorFlags2, mask & ~0x100000u, on);
        // Cleared on each write to 1021, even when the mask names other bits, so a value that came
        // from elsewhere goes too.
        c.validator.validatorFlags2 &= ~0x100000u;
        if (mask & 0x10)
            c.validator.validatorFlags2 &= ~0x10u;
        return 0;
    }
    // Identifiers without a word, such as 1015 or 1029, end here with 0 and nothing stored.
    if (uint32_t *word = configWord(c, id))
        change(*word, mask, on);
    return 0;
}

int getJobFlag(JobClass &j, int id, uint32_t mask)
{
    switch (id) {
    case 2000: return anySet(j.settings.flags, mask);
    // Computed from the job rather than stored, so setJobFlag has no case for it. A mask other
    // than 1 gives -6 without a dialog.
    case 2001: return mask == 1 ? (j.isToolJob() ? 1 : 0) : -6;
    case 2002: return anySet(j.settings.flags2, mask);
    default: return ZELError(-4, u"ZELGetFlag", ZELERR_BAD_ID);
    }
}

int setJobFlag(JobClass &j, int id, uint32_t mask, uint32_t on)
{
    switch (id) {
    case 2000: change(j.settings.flags, mask, on); return 0;
    case 2002: change(j.settings.flags2, mask, on); return 0;
    default: return ZELError(-4, u"ZELSetFlag", ZELERR_BAD_ID);
    }
}

int getResultFlag(ResultClass &r, int id, uint32_t mask)
{
    switch (id) {
    case 3000: return anySet(r.status, mask);
    case 3001:
        // Derived from the messages: 1 when there is at least one of kind 1 or kind 2.
        if (mask == 1)
            return (countMessages(r.messages.get(), 1) > 0 || countMessages(r.messages.get(), 2) > 0) ? 1 : 0;
        // Derived from the status word, where either of the bits 0x1 and 0x4 is enough.
        if (mask == 2)
            return anySet(r.status, 0x1 | 0x4);
        return -7;
    case 3002: return int(r.status);
    default: return ZELError(-5, u"ZELGetFlag", ZELERR_BAD_ID);
    }
}

int setResultFlag(ResultClass &r, int id, uint32_t mask, uint32_t on)
{
    switch (id) {
    case 3000: change(r.status, mask, on); return 0;
    // Whole-word access as in getResultFlag: the mask is ignored and on becomes the new status.
    case 3002: r.status = on; return 0;
    default: return ZELError(-5, u"ZELSetFlag", ZELERR_BAD_ID);
    }
}

}

void showNotAvailableNotice(const char16_t *instruction, const char16_t *text)
{
    DialogRequest r = messageBoxRequest(applicationWindow().load(),
                                        text ? text : u"This feature is not available in this edition of ZEL Tagwarden Lite.",
                                        u"ZEL Tagwarden: Not Available", MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND);
    // The message box request supplies text, title and buttons; the task dialog kind goes with the
    // separate instruction line.
    r.kind = DialogRequest::Kind::TaskDialog;
    r.instruction = instruction;
    dialogService().show(r);
}

int getFlag(int handle, int id, uint32_t mask)
{
    ValidatorBaseClass *object = lookupObject(handle);
    if (!object)
        return ZELError(-2, u"ZELGetFlag", ZELERR_BAD_HANDLE);
    // The type field must be tested before the cast, as the static_cast itself checks nothing.
    switch (object->type) {
    case HANDLE_TYPE_CONFIG: return getConfigFlag(*static_cast<ConfigClass *>(object), id, mask);
    case HANDLE_TYPE_JOB: return getJobFlag(*static_cast<JobClass *>(object), id, mask);
    case HANDLE_TYPE_RESULT: return getResultFlag(*static_cast<ResultClass *>(object), id, mask);
    default: return -1;
    }
}

int setFlag(int handle, int id, uint32_t mask, uint32_t on)
{
    ValidatorBaseClass *object = lookupObject(handle);
    if (!object)
        return ZELError(-2, u"ZELSetFlag", ZELERR_BAD_HANDLE);
    switch (object->type) {
    case HANDLE_TYPE_CONFIG: return setConfigFlag(*static_cast<ConfigClass *>(object), id, mask, on);
    case HANDLE_TYPE_JOB: return setJobFlag(*static_cast<JobClass *>(object), id, mask, on);
    case HANDLE_TYPE_RESULT: return setResultFlag(*static_cast<ResultClass *>(object), id, mask, on);
    default: return -1;
    }
}

int getFlag2(int id, uint32_t mask)
{
    if (id != 26000)
        return ZELError(-3, u"ZELGetFlag2", ZELERR_BAD_ID);
    return anySet(programConfig()->flags.load(), mask);
}

int setFlag2(int id, uint32_t mask, uint32_t on)
{
    if (id != 26000)
        return ZELError(-3, u"ZELSetFlag2", ZELERR_BAD_ID);
    // One atomic step changes the bits, so two threads setting different bits cannot lose each
    // other's change.
    std::atomic<uint32_t> &flags = programConfig()->flags;
    if (on)
        flags.fetch_or(mask);
    else
        flags.fetch_and(~mask);
    return 0;
}

// Identifier 39000 is accepted, but nothing is stored.
int setFlag6(int id)
{
    return id == 39000 ? 0 : ZELError(-3, u"ZELSetFlag6", ZELERR_BAD_ID);
}
