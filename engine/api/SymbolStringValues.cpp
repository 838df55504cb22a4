// Symbol strings: a result's configuration-language symbol values
// (ZELGetString4W), the symbols a caller defines on a job (ZELSetString8W)
// and the reserved result texts of ZELGetString8W.
#include "engine/api/StringValues.h"

#include "engine/api/DllError.h"
#include "engine/api/HandleTable.h"
#include "engine/model/JobClass.h"
#include "engine/model/ResultClass.h"
#include "engine/model/SymbolValueStoreW.h"
#include "platform/TextCase.h"
#include "util/TextTests.h"

#include <memory>

namespace {

constexpr uint32_t kUnicodeJobFlag = 0x800000;

// The null marks the end of the list for isInStringList, which gets no length.
const char16_t *const kUnicodeCharsets[] = {u"utf-8", u"utf-16", u"utf-16le", u"utf-16be", nullptr};

int defineJobSymbol(JobClass &j, const char16_t *name, const char16_t *value)
{
    constexpr const char16_t *kSet = u"ZELSetString8W";
    // Shares -4 with a wrong id in setString8; only the report tells them apart.
    if (!name || !*name)
        return ReportDllError(-4, kSet, u"the symbol name is empty");
    if (!value)
        value = u"";
    // Made with the first symbol; later ones join the same store.
    if (!j.settings.symbols)
        j.settings.symbols = std::make_unique<SymbolValueStoreW>();
    j.settings.symbols->addSymbolValueEx(name, value, 0, 0);
    // The name matches in any case: "HttpHeaderCharset" with "utf-8" adds the bit, while
    // "iso-8859-1" leaves the flags as they are. The symbol itself is stored either way.
    if (compareIgnoreCaseW(name, u"httpheadercharset") == 0 &&
        isInStringList(value, kUnicodeCharsets))
        j.settings.flags |= kUnicodeJobFlag;
    return 0;
}

}

const char16_t *getString4(int handle, int id, int symbol, int index)
{
    constexpr const char16_t *kGet = u"ZELGetString4W";
    ValidatorBaseClass *object = lookupObject(handle);
    if (!object)
        return failedGet(0, kGet, ZELERR_BAD_HANDLE);
    // A handle of another type is reported as a bad id, not a bad handle.
    if (object->type != HANDLE_TYPE_RESULT || id != 20000)
        return failedGet(0, kGet, ZELERR_BAD_ID);
    auto *result = static_cast<ResultClass *>(object);
    // No engine and an engine without symbols end alike, with null and a report that has its own
    // text.
    SymbolValueStoreW *symbols = result->engine ? result->engine->runSymbols() : nullptr;
    if (!symbols) {
        ReportDllError(0, kGet, u"could not get symbol value");
        return nullptr;
    }
    return symbols->getValueText(symbol, index);
}

const char16_t *getString8(int handle, int id)
{
    constexpr const char16_t *kGet = u"ZELGetString8W";
    ValidatorBaseClass *object = lookupObject(handle);
    if (!object)
        return failedGet(0, kGet, ZELERR_BAD_HANDLE);
    // Reserved on results: null without a report, where every other id or type is reported.
    if (object->type == HANDLE_TYPE_RESULT && (id == 42000 || id == 42001))
        return nullptr;
    return failedGet(0, kGet, ZELERR_BAD_ID);
}

int setString8(int handle, int id, const char16_t *name, const char16_t *value)
{
    constexpr const char16_t *kSet = u"ZELSetString8W";
    ValidatorBaseClass *object = lookupObject(handle);
    if (!object)
        return ZELError(-2, kSet, ZELERR_BAD_HANDLE);
    // The codes follow setString: -3 configuration, -4 job, -5 result. Only a job with id 37000
    // gets as far as defining a symbol.
    switch (object->type) {
    case HANDLE_TYPE_CONFIG: return ZELError(-3, kSet, ZELERR_BAD_ID);
    case HANDLE_TYPE_JOB:
        if (id != 37000)
            return ZELError(-4, kSet, ZELERR_BAD_ID);
        return defineJobSymbol(*static_cast<JobClass *>(object), name, value);
    case HANDLE_TYPE_RESULT: return ZELError(-5, kSet, ZELERR_BAD_ID);
    default: return -1;
    }
}
