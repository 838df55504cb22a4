/*
 * Loads and edits one table record, bringing four record versions into one layout in memory. Read
 * takes the version number, then either reads the version 1 layout itself or passes the rest to
 * ReadVersion4. A failed read can leave the record partly filled, so the answer must be checked
 * before the record is used.
 */
#include "engine/config/TagStoreW.h"

#include "util/StreamReading.h"

int TagStoreW::GetSlot(int slot) const
{
    if (slot < 0 || slot >= kSlots || unsigned(slot) >= slots.getCount())
        return -1;
    return slots[unsigned(slot)];
}

bool TagStoreW::SetSlot(int slot, int value)
{
    if (slot < 0 || slot >= kSlots || value < 0)
        return false;
    // Setting slot 7 in an empty list makes 8 elements, of which 0 to 6 stay -1.
    if (unsigned(slot) >= slots.getCount())
        slots.resizeFill(unsigned(slot) + 1, -1);
    slots[unsigned(slot)] = value;
    return true;
}

bool TagStoreW::SetList(int list, const IntStoreW &values)
{
    if (list < 0 || list >= kLists)
        return false;
    lists[list] = values;
    return true;
}

bool TagStoreW::Read(FILE *stream)
{
    int32_t recordVersion;
    if (!readInt32LE(stream, recordVersion))
        return false;
    if (recordVersion == 4)
        return ReadVersion4(stream, 4);
    if (recordVersion == 2 || recordVersion == 3)
        return ReadVersion4(stream, recordVersion);
    if (recordVersion != 1)
        return false;

    // Version 1 has five fixed slots ahead of the name: block[3] to block[7] become slots 0 to 4.
    // It carries no text columns, so columns is left as it was.
    int32_t block[8];
    for (int32_t &v : block)
        if (!readInt32LE(stream, v))
            return false;
    number = block[0];
    type = block[1];
    category = block[2];
    if (!name.LoadString2(stream, true, true) || !readLists(stream))
        return false;
    slots.clear();
    slots.resizeFill(5, -1);
    for (unsigned k = 0; k < 5; ++k)
        slots[k] = block[3 + k];
    version = 1;
    return true;
}

bool TagStoreW::ReadVersion4(FILE *stream, int recordVersion)
{
    int32_t block[3];
    for (int32_t &v : block)
        if (!readInt32LE(stream, v))
            return false;
    number = block[0];
    type = block[1];
    category = block[2];
    if (!name.LoadString2(stream, true, true) || !readLists(stream) || !slots.readFromFile(stream))
        return false;
    if (slots.getCount() > unsigned(kSlots)) {
        // Slots past 49 have no meaning; keep only what a slot query can reach.
        IntStoreW kept;
        kept.resizeFill(kSlots, -1);
        for (unsigned k = 0; k < unsigned(kSlots); ++k)
            kept[k] = slots[k];
        slots = kept;
    }
    int32_t stringCount;
    if (!readInt32LE(stream, stringCount))
        return false;
    // A negative count fails a version 4 record but means no texts in versions 2 and 3.
    if (stringCount < 0) {
        if (recordVersion == 4)
            return false;
        stringCount = 0;
    }
    StrStoreW_NoPreAlloc discarded;
    for (int32_t i = 0; i < stringCount; ++i) {
        // Texts past the fourth are still read, into a throwaway store, so that the stream stops
        // at the end of the record.
        StrStoreW &target = i < kColumns ? columns[i] : discarded;
        if (!target.LoadString2(stream, true, true))
            return false;
    }
    version = recordVersion;
    return true;
}

bool TagStoreW::readLists(FILE *stream)
{
    for (IntStoreW &list : lists)
        if (!list.readFromFile(stream))
            return false;
    return true;
}
