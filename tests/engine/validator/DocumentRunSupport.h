// Helpers of the document pass tests: the engine run on a document as the
// job run does it (construct, Initialize, validateDocument,
// restoreConfiguration), on a configuration loaded from the default
// configuration file the build compiles, and the messages read back.
#pragma once

#include "ValidatorTestSupport.h"

#include "engine/api/LibraryHosts.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/model/JobClass.h"
#include "engine/model/ResultClass.h"

#include "util/FileStoreW.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

class DocumentRun {
public:
    DocumentRun()
    {
        setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home_ / "data").c_str(), 1);
        setenv("HOME", home_.path().c_str(), 1);
        configHandle = ZELGetNewHandle(ZELNEWCONFIG);
        jobHandle = ZELGetNewHandle(ZELNEWJOB);
        ConfigClass *config = lookupConfig(configHandle);
        config->EnsureCfgStore(1);
#ifdef ZEL_DEFAULT_CONFIGURATION
        loaded = config->cfgStore->LoadFile(utf8ToUtf16(ZEL_DEFAULT_CONFIGURATION).c_str(), configHandle) == 0;
#endif
    }
    ~DocumentRun()
    {
        // The result owns the engine.
        if (resultHandle >= 0)
            ZELFreeHandle(resultHandle, 0);
        ZELFreeHandle(jobHandle, 0);
        ZELFreeHandle(configHandle, 0);
    }
    DocumentRun(const DocumentRun &) = delete;
    DocumentRun &operator=(const DocumentRun &) = delete;

    JobClass &job() { return *lookupJob(jobHandle); }
    CfgStoreW &cfgStore() { return *lookupConfig(configHandle)->cfgStore; }
    // An option of the run's configuration (the engine copies it).
    void setOption(int id, uint32_t mask, bool on) { ZELSetFlag(configHandle, id, mask, on); }

    // Leaves out the configuration's programs for documents, tags,
    // attributes and values, for checks of the engine's own messages.
    void withoutPrograms()
    {
        CfgStoreW &store = cfgStore();
        for (int slot : {2, 3, 4})
            store.SetConfigurationString(slot, StrStoreW(u""));
        // The DOCTYPE, XML declaration, comment and nested-tag programs the
        // load program installs.
        for (int kind : {3, 4, 5, 6})
            store.SetSpecialString(kind, StrStoreW(u""));
        store.SetSlotForAll(CFG_TABLE_TAGS, 4, 0);
        store.SetSlotForAll(CFG_TABLE_TAGS, 6, 0);
        store.SetSlotForAll(CFG_TABLE_ATTRIBUTES, 4, 0);
        store.SetSlotForAll(CFG_TABLE_VALUE_TYPES, 2, 0);
    }

    // Readies an engine for the text (lines split at line ends) as a file of
    // that name; answers Initialize's answer.
    int prepare(const std::u16string &text, const char16_t *name = u"page.html")
    {
        JobClass &j = job();
        j.source.reset();
        if (!text.empty())
            j.source.appendText(text.c_str());
        return initializeEngine(name);
    }
    // Readies an engine for the bytes as the job run loads a file: encoding
    // marks and declared charsets looked for.
    int prepareBytes(const std::string &bytes, const char16_t *name = u"page.html")
    {
        JobClass &j = job();
        j.source.reset();
        if (!bytes.empty()) {
            FILE *stream = fmemopen(const_cast<char *>(bytes.data()), bytes.size(), "rb");
            if (!stream || j.source.loadFileEx(stream, true, -1, FileStoreW::LoadDetectEncoding) != 1)
                return -101;
        }
        return initializeEngine(name);
    }
    // Validates the bytes; answers validateDocument's answer (-101 when the
    // file store refuses the bytes).
    int runBytes(const std::string &bytes, const char16_t *name = u"page.html")
    {
        const int ready = prepareBytes(bytes, name);
        return ready == 0 ? pass() : ready == -101 ? -101 : -100;
    }
    // A new engine for the job's document, on a fresh result.
    int initializeEngine(const char16_t *name)
    {
        job().settings.documentName.setString(name);
        if (resultHandle >= 0)
            ZELFreeHandle(resultHandle, 0);
        resultHandle = ZELGetNewHandle(ZELNEWRESULT);
        engine = new ValEngineClassW(libraryValidatorHost());
        SetHandles(*engine, configHandle, jobHandle, resultHandle);
        initialized = engine->Initialize(1);
        return initialized;
    }
    // The document pass of a prepared engine and the restore after it.
    int pass()
    {
        const int answer = engine->validateDocument();
        engine->restoreConfiguration();
        return answer;
    }
    // Validates the text; answers validateDocument's answer.
    int run(const std::u16string &text, const char16_t *name = u"page.html")
    {
        return prepare(text, name) == 0 ? pass() : -100;
    }

    MsgStoreW &store() { return *engine->getMessageStore(); }

    std::vector<Filed> kept() { return keptMessages(store()); }
    std::vector<int> ids()
    {
        std::vector<int> out;
        for (const Filed &f : kept())
            out.push_back(f.id);
        return out;
    }
    int count(int id)
    {
        const std::vector<int> all = ids();
        return int(std::count(all.begin(), all.end(), id));
    }
    // The first kept message with this id (id -2 when there is none).
    Filed first(int id)
    {
        for (const Filed &f : kept())
            if (f.id == id)
                return f;
        Filed none;
        none.id = -2;
        return none;
    }
    // "line:column id" of every kept error and warning, for messages that
    // must show what was filed.
    std::string summary()
    {
        std::string out;
        for (const Filed &f : kept())
            out += std::to_string(f.line) + ":" + std::to_string(f.column) + " " + std::to_string(f.id) + " " +
                   f.text.substr(0, 60) + "\n";
        return out;
    }

    ScriptedDialogService dialogs;
    ScopedDialogService dialogScope{&dialogs};
    TempFolder home_;
    bool loaded = false;
    int configHandle = -1;
    int jobHandle = -1;
    int resultHandle = -1;
    ValEngineClassW *engine = nullptr;
    int initialized = -100;
};
