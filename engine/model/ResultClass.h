// ResultClass: the result of one run behind a result handle: status, output
// and structure lines, counters, the message and structure stores and the
// engine of its last validation, all owned. Owned by the handle table.
#pragma once

#include "engine/config/ValidatorBaseClass.h"
#include "engine/model/ResultEngine.h"
#include "util/ErrorStoreW.h"
#include "util/FileStoreW.h"
#include "util/IntStoreW.h"

#include <cstdint>
#include <memory>

class MsgStoreW;
class StructureStoreW;

class ResultClass : public ValidatorBaseClass {
public:
    ResultClass();
    ~ResultClass();

    // Shrinks the line stores, the counters and the stores to their contents.
    void MinimizeMemory();

    // Status bit 1 the job failed, 4 the output was not written, 8 stopped at
    // a limit, 0x10 a text job left nothing to write, 0x20 the document was
    // not checked (its one message and the job's error text say why).
    enum : uint32_t { kStatusNotChecked = 0x20 };
    uint32_t status = 0;
    FileStoreW outputLines;
    FileStoreW structureLines;
    IntStoreW counters;
    std::unique_ptr<StructureStoreW> structure;
    ErrorStoreW errors;
    std::unique_ptr<MsgStoreW> messages;
    uint32_t startTick = 0;
    float elapsedSeconds = 0;
    std::unique_ptr<ResultEngine> engine;

    // Readies the result for a validate run (flag 1, else nothing and 0): a
    // new message store linked to the engine, a new structure store, the
    // counters, status and times back to their start. 0; -1 when a store
    // cannot be made, -2 without an engine, -3 when the structure store
    // cannot be reset.
    int PrepareForRun(int flags);
};
