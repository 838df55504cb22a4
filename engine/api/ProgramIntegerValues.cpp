// Program-wide integer values (ZELGetInteger3, ZELSetInteger3) and the
// sixth family: the engine's version and kind, the application window, the
// help cookie, the progress window and the update-check day.
#include "engine/api/IntegerValues.h"

#include "engine/api/DllError.h"
#include "engine/api/Library.h"
#include "engine/api/ProgressForm.h"
#include "engine/config/ProductInfo.h"
#include "util/AccessControlW.h"

namespace {

// Names quoted in the error reports for the getter and the setter.
constexpr const char16_t *kGet = u"ZELGetInteger3";
constexpr const char16_t *kSet = u"ZELSetInteger3";

// What a getter answers; refused identifiers answer false.
bool programInteger(int id, intptr_t &out)
{
    // Most identifiers have fixed answers. The live ones are 16008 and 16010, read from
    // process-wide objects, and 16027, asked of the access object.
    switch (id) {
    case 16000: out = kEngineVersion; return true;
    case 16001: case 16002: case 16003: case 16007: case 16011: case 16016: case 16022: case 16023: case 16029:
        out = 0;
        return true;
    case 16005: case 16012: case 16013: case 16014: case 16018: case 16019: case 16021: out = -1; return true;
    // The window stored by setInteger3 under the same identifier; RegistryOptions.cpp uses it as
    // the parent of its error dialogs.
    case 16008: out = applicationWindow().load(); return true;
    case 16009: out = 3; return true;
    case 16010: out = helpCookie().load(); return true;
    case 16027: {
        AccessControlW *access = accessControl();
        out = access ? access->dayNumber() : -1;
        return true;
    }
    // Leaves the output untouched, so getInteger3 hands back its preset -1 along with the error.
    default: return false;
    }
}

}

int getInteger3(int id, intptr_t *out)
{
    if (!out)
        return ZELError(-4, kGet, ZELERR_NULL_POINTER);
    *out = -1;
    return programInteger(id, *out) ? 0 : ZELError(-3, kGet, ZELERR_BAD_ID);
}

// The first group of identifiers is accepted and ignored, so hosts that set them get no error. A
// getter need not reflect a set: 16019 reads -1 whatever was passed.
int setInteger3(int id, intptr_t value)
{
    switch (id) {
    case 16001: case 16004: case 16015: case 16019: case 16024: case 16025: case 16028: case 16030: case 16031:
        return 0;
    // Compared with zero before narrowing: a wide value such as 0x100000000 would become 0 as an
    // int and the window would stay.
    case 16006: return hideProgressWindow(value != 0);
    case 16008: applicationWindow().store(value); return 0;
    // The value is narrowed to int. Without an access object the request is dropped and still
    // answers 0; 16026 does the same.
    case 16017:
        if (AccessControlW *access = accessControl())
            access->saveLastUpdateCheck(int(value));
        return 0;
    case 16026:
        if (AccessControlW *access = accessControl())
            access->loadLastUpdateCheck(int(value));
        return 0;
    default: return ZELError(-3, kSet, ZELERR_BAD_ID);
    }
}

// Both known identifiers succeed with the value -1.
int getInteger6(int id, int32_t *out)
{
    if (!out)
        return ZELError(-4, u"ZELGetInteger6", ZELERR_NULL_POINTER);
    *out = -1;
    return id == 30000 || id == 30001 ? 0 : ZELError(-3, u"ZELGetInteger6", ZELERR_BAD_ID);
}

// The one accepted identifier changes nothing.
int setInteger6(int id)
{
    return id == 29000 ? 0 : ZELError(-3, u"ZELSetInteger6", ZELERR_BAD_ID);
}
