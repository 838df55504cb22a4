/*
 * Adapts the library's handle-based value functions to the interface the interpreters call. Each
 * handle is checked first, and only then is the matching free function called. Integer reads fold
 * code and value into one answer, and text is put into the caller's StrStoreW.
 */
#include "engine/api/LibraryHandleValues.h"

#include "engine/api/FlagValues.h"
#include "engine/api/HandleTable.h"
#include "engine/api/IntegerValues.h"
#include "engine/api/Library.h"
#include "engine/api/StringValues.h"
#include "util/StrStoreW.h"

namespace {

constexpr int kBadHandle = -2;

// Outside the library's attach window there is no handle table, and no
// handle names anything.
bool names(int handle)
{
    // The tests run left to right, so lookupObject is reached only when a table exists.
    return handle >= 0 && programConfig() && handleTable() && lookupObject(handle) != nullptr;
}

class LibraryHandleValues : public InterpreterHandleValues {
public:
    int getFlag(int handle, int id, unsigned mask) override
    {
        // Without the :: the name would find this member again and recurse without end.
        return names(handle) ? ::getFlag(handle, id, mask) : kBadHandle;
    }

    int setFlag(int handle, int id, unsigned mask, unsigned value) override
    {
        return names(handle) ? ::setFlag(handle, id, mask, value) : kBadHandle;
    }

    int getInteger(int handle, int id) override
    {
        if (!names(handle))
            return kBadHandle;
        int32_t value = -1;
        int code = ::getInteger(handle, id, &value);
        // Code 0 with value 80 answers 80; code -3 answers -3, whatever the out-value holds.
        return code < 0 ? code : value;
    }

    int setInteger(int handle, int id, int value) override
    {
        return names(handle) ? ::setInteger(handle, id, value) : kBadHandle;
    }

    bool getString(int handle, int id, StrStoreW &out) override
    {
        const char16_t *text = names(handle) ? ::getString(handle, id) : nullptr;
        // On failure the caller's out keeps its earlier text.
        if (!text)
            return false;
        out.setString(text);
        return true;
    }

    bool getProgramString(int id, StrStoreW &out) override
    {
        const char16_t *text = programConfig() ? getString3(id) : nullptr;
        if (!text)
            return false;
        out.setString(text);
        return true;
    }
};

}

InterpreterHandleValues &libraryHandleValues()
{
    static LibraryHandleValues values;
    return values;
}
