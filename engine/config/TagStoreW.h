// TagStoreW: one record of a configuration table (an element, attribute,
// value type, category, entity group or table-5 record): name, number, type,
// category, five integer lists, up to 50 slots and four text columns. Owned
// by its CfgStoreW; plain data, read from a configuration file or made by the
// store.
#pragma once

#include "util/IntStoreW.h"
#include "util/StrStoreW.h"

#include <cstdio>

class TagStoreW {
public:
    static constexpr int kLists = 5;
    static constexpr int kSlots = 50;
    static constexpr int kColumns = 4;
    static constexpr int kNewRecordVersion = 4;

    // -1 outside 0-49 and for a slot never set.
    int GetSlot(int slot) const;
    // Refuses a slot outside 0-49 and a negative value; grows the slot list
    // with unset slots as needed.
    bool SetSlot(int slot, int value);
    // Copies a list into list 0-4; false for another list number.
    bool SetList(int list, const IntStoreW &values);

    // One record from a configuration file, record versions 1-4. False for a
    // short read, a bad field or a record version outside 1-4.
    bool Read(FILE *stream);
    // The fields after the record version of a version 2, 3 or 4 record.
    bool ReadVersion4(FILE *stream, int recordVersion);

    StrStoreW_NoPreAlloc name;
    int number = -1;
    int type = -1;
    int category = -1;
    int version = kNewRecordVersion;
    IntStoreW lists[kLists];
    // Element k is slot k; -1 is unset.
    IntStoreW slots;
    StrStoreW_NoPreAlloc columns[kColumns];

private:
    bool readLists(FILE *stream);
};
