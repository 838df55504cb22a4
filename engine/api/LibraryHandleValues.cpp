#include "engine/api/LibraryHandleValues.h"

#include "engine/api/FlagValues.h"
#include "engine/api/HandleTable.h"

namespace {

constexpr int kBadHandle = -2;
constexpr int kBadIdentifier = -3;

bool names(int handle)
{
    return handle >= 0 && lookupObject(handle) != nullptr;
}

class LibraryHandleValues : public InterpreterHandleValues {
public:
    int getFlag(int handle, int id, unsigned mask) override
    {
        return names(handle) ? ::getFlag(handle, id, mask) : kBadHandle;
    }

    int setFlag(int handle, int id, unsigned mask, unsigned value) override
    {
        return names(handle) ? ::setFlag(handle, id, mask, value) : kBadHandle;
    }

    // The integer and string families reach the interpreters with their
    // exports; until then every identifier is unknown.
    int getInteger(int handle, int) override { return names(handle) ? kBadIdentifier : kBadHandle; }
    int setInteger(int handle, int, int) override { return names(handle) ? kBadIdentifier : kBadHandle; }
    bool getString(int, int, StrStoreW &) override { return false; }
    bool getProgramString(int, StrStoreW &) override { return false; }
};

}

InterpreterHandleValues &libraryHandleValues()
{
    static LibraryHandleValues values;
    return values;
}
