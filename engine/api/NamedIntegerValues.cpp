// Named integer values: questions about a name asked of a configuration
// (ZELGetInteger4W), of a result's symbols, and of no object at all
// (ZELGetInteger5W): content types, CSS property names, tag names and
// typefaces.
#include "engine/api/IntegerValues.h"

#include "engine/api/DllError.h"
#include "engine/api/FlagValues.h"
#include "engine/api/HandleTable.h"
#include "engine/config/CfgStoreW.h"
#include "engine/config/ConfigClass.h"
#include "engine/css/CssPropertyNames.h"
#include "engine/interpreter/TypefaceNames.h"
#include "engine/model/ResultClass.h"
#include "engine/model/SymbolValueStoreW.h"
#include "engine/validator/ContentTypes.h"
#include "util/IntStoreW.h"

namespace {

// The exported names, as the error reports quote them. They are the names a host program calls,
// not the names of the functions below.
constexpr const char16_t *kGet4 = u"ZELGetInteger4W";
constexpr const char16_t *kGet5 = u"ZELGetInteger5W";

// A tag-name record of that name in a usable category that takes an end tag.
bool tagHasEndTag(const CfgStoreW *store, const char16_t *name)
{
    if (!store || !name)
        return false;
    // Filled by CollectTagsByName together with the list; only the list is used here.
    int position = -1;
    IntStoreW numbers;
    store->CollectTagsByName(position, numbers, name, true);
    // One name can have several records. A single record whose form is 0 or 1 is enough for true;
    // no records, or only other forms, give false.
    for (unsigned i = 0; i < numbers.getCount(); ++i) {
        const int form = store->GetSlot(CFG_TABLE_TAGS, 0, numbers[i], 0);
        if (form == 0 || form == 1)
            return true;
    }
    return false;
}

// Answers questions about a name against one configuration. The content-type and CSS questions do
// not use the configuration's tables, while 21003 and 21007 do and answer 0 when no store has been
// created yet.
int getConfigInteger4(ConfigClass &c, int id, const char16_t *name, int32_t &out)
{
    const CfgStoreW *store = c.cfgStore.get();
    switch (id) {
    case 21000: out = isCheckableContentType(name); return 0;
    case 21001: out = isJavaScriptContentType(name); return 0;
    case 21002: out = isCssContentType(name); return 0;
    case 21003: out = tagHasEndTag(store, name); return 0;
    // A constant here: setInteger4 accepts the same identifier but only shows a notice, so there
    // is no state to read back.
    case 21004: out = 1; return 0;
    case 21005: out = isKnownCssProperty(name); return 0;
    case 21006: out = isKnownCssPropertyAnyVendor(name); return 0;
    // The order of the tests matters: a missing store and a null or empty name give 0 before the
    // search runs. Position 0 is a valid hit, hence the comparison with >= 0.
    case 21007: out = store && name && *name && store->SearchForName(CFG_TABLE_TAGS, 1, name) >= 0; return 0;
    default: return ZELError(-3, kGet4, ZELERR_BAD_ID);
    }
}

// Knows the single identifier 23000, which turns a symbol's name into its handle in the symbol
// store of the run.
int getResultInteger4(ResultClass &r, int id, const char16_t *name, int32_t &out)
{
    if (id != 23000)
        return ZELError(-5, kGet4, ZELERR_BAD_ID);
    // A result without an engine and an engine without symbols end in the same error, -6, and
    // leave the caller's -1 in place.
    SymbolValueStoreW *symbols = r.engine ? r.engine->runSymbols() : nullptr;
    if (!symbols)
        return ReportDllError(-6, kGet4, u"could not get symbol index");
    out = symbols->getHandle(name);
    return 0;
}

}

// Finds the object behind the handle and lets its type decide which identifiers are valid. The
// output is set to -1 before the lookup, so after a bad handle or identifier the caller reads -1
// and not an old value. The code tells the causes apart: -7 null output, -2 handle, -3
// configuration, -4 job, -5 or -6 result.
int getInteger4(int handle, int id, const char16_t *name, int32_t *out)
{
    if (!out)
        return ZELError(-7, kGet4, ZELERR_NULL_POINTER);
    *out = -1;
    ValidatorBaseClass *object = lookupObject(handle);
    if (!object)
        return ZELError(-2, kGet4, ZELERR_BAD_HANDLE);
    // The type tag is what makes the downcasts valid, so a tag must stay tied to its class. A type
    // not listed answers 0 and leaves -1 in the output.
    switch (object->type) {
    case HANDLE_TYPE_CONFIG: return getConfigInteger4(*static_cast<ConfigClass *>(object), id, name, *out);
    case HANDLE_TYPE_JOB: return ZELError(-4, kGet4, ZELERR_BAD_ID);
    case HANDLE_TYPE_RESULT: return getResultInteger4(*static_cast<ResultClass *>(object), id, name, *out);
    default: return 0;
    }
}

// Takes no value, since nothing is stored: 21004 on a configuration shows a notice and succeeds,
// and the other identifiers are refused with a code that depends on the object's type.
int setInteger4(int handle, int id)
{
    constexpr const char16_t *kSet4 = u"ZELSetInteger4W";
    ValidatorBaseClass *object = lookupObject(handle);
    if (!object)
        return ZELError(-2, kSet4, ZELERR_BAD_HANDLE);
    switch (object->type) {
    case HANDLE_TYPE_CONFIG:
        if (id != 21004)
            return ZELError(-3, kSet4, ZELERR_BAD_ID);
        showNotAvailableNotice(u"Not available in this edition.",
                               u"The message disabling feature is not available in this edition of ZEL Tagwarden Lite.");
        return 0;
    case HANDLE_TYPE_JOB: return ZELError(-4, kSet4, ZELERR_BAD_ID);
    case HANDLE_TYPE_RESULT: return ZELError(-5, kSet4, ZELERR_BAD_ID);
    default: return 0;
    }
}

// Needs no handle. The identifier is checked before the pointer, so an unknown identifier is
// reported as -3 even when the output is null too.
int getInteger5(int id, const char16_t *name, int32_t *out)
{
    if (id < 25000 || id > 25012)
        return ZELError(-3, kGet5, ZELERR_BAD_ID);
    if (!out)
        return ZELError(-4, kGet5, ZELERR_NULL_POINTER);
    *out = -1;
    // Identifiers inside the range without a case, 25000 to 25003 and 25005 to 25007, succeed and
    // leave the -1 set above.
    switch (id) {
    case 25004: *out = 0; break;
    case 25008: *out = isCheckableContentType(name); break;
    case 25009: *out = isJavaScriptContentType(name); break;
    case 25010: *out = isCssContentType(name); break;
    case 25011: *out = isKnownTypeface(name); break;
    case 25012: *out = isScriptContentType(name); break;
    }
    return 0;
}
