// JobClass: one job behind a job handle: its settings, the document it works
// on, header lines, symbols and the errors of its last run. Owned by the
// handle table; the engine that runs it is only linked.
#pragma once

#include "engine/config/ValidatorBaseClass.h"
#include "engine/model/SymbolValueStoreW.h"
#include "util/ErrorStoreW.h"
#include "util/FileStoreW.h"
#include "util/StrStoreW.h"

#include <cstdint>
#include <memory>

class ArgsClass;
class ConfigClass;

// The validate job's type and the bits of the job's flag words the job run
// tests: the public header's ZELJOBVALIDATE and ZELJOBFLAG... (the interface
// checks that they agree).
enum : int {
    JOB_TYPE_VALIDATE = 6,
};
enum : uint32_t {
    JOB_FLAG_WRITE_OUTPUT = 0x8,
    JOB_FLAG_LOAD_FILE = 0x10,
    JOB_FLAG_SHOW_PROGRESS = 0x20000,
    JOB_FLAG_HIDE_PROGRESS = 0x40000,
    JOB_FLAG_UNICODE_SOURCE = 0x800000,
    // Flag word 2.
    JOB_FLAG2_STANDARD_OUTPUT = 0x1,
};

class JobClass : public ValidatorBaseClass {
public:
    static constexpr uint32_t kDefaultFlags = 0x60000;
    static constexpr uint32_t kDefaultDocTypeFlags = 1024;

    struct Config {
        int jobType = -1;
        int lineEndKind = 4;
        uint32_t flags = kDefaultFlags;
        uint32_t flags2 = 0;
        uint32_t docTypeFlags = kDefaultDocTypeFlags;
        int sourceKind = 2;
        StrStoreW documentName;
        StrStoreW outputFileName;
        StrStoreW documentTitle;
        std::unique_ptr<SymbolValueStoreW> symbols;
        int codePage = -1;
        StrStoreW contentType;
        ErrorStoreW errors;

        // Shrinks the strings and the symbols to their contents.
        void MinimizeMemory();
    };

    JobClass();
    ~JobClass();

    // Job types 1-5, 11, 12, 13 and 16 are text jobs.
    bool isToolJob() const;
    // -1 without job or configuration; else whether ".val" output is used.
    static int UseValFile(const JobClass *job, const ConfigClass *config);
    // 1 CR LF, 2 LF, 3 CR, 5 the configuration's tool setting, else CR LF.
    static const char16_t *LineEndText(const JobClass *job, const ConfigClass *config);
    // The output file of a run (empty unless job and configuration are given
    // and flag 4 is clear); flag 1 stores it, flags 1 and 2 only when empty.
    static StrStoreW OutputFileName(JobClass *job, ConfigClass *config, int flags);

    // Made by the first header line.
    std::unique_ptr<FileStoreW> headerLines;
    FileStoreW source;
    int progressPosition = -1;
    void *progressBar = nullptr;
    ArgsClass *runningEngine = nullptr;
    // The last load found more lines than the file store keeps: the source
    // is empty, and a validation refuses it with the bound's message.
    bool sourceOverLineBound = false;
    Config settings;
};
