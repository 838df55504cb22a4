// Helpers of the validator tests: a validator readied for a run on fresh
// configuration, job and result handles of a user without settings, and the
// messages of its result read back as plain values.
#pragma once

#include "engine/api/HandleTable.h"
#include "engine/api/LibraryHosts.h"
#include "engine/api/zelvalidator.h"
#include "engine/config/CfgStoreW.h"
#include "engine/config/ConfigClass.h"
#include "engine/model/ArgsClass.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/ResultClass.h"
#include "engine/validator/ValEngineClassW.h"
#include "platform/DialogService.h"
#include "platform/Utf.h"
#include "tests/support/TempFolder.h"
#include "tests/util/LocatedText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

struct Filed {
    int type = -1;
    int id = -1;
    int sequence = -1;
    int line = -1;
    int column = -1;
    int category = 0;
    int status = 0;
    std::string text;
};

inline std::string u8(const char16_t *text)
{
    return text ? utf16ToUtf8(text) : std::string();
}

// The kept messages of a store as plain values, in presentation order.
inline std::vector<Filed> keptMessages(const MsgStoreW &store)
{
    std::vector<Filed> out;
    for (unsigned i = 1; i <= store.getKeptCount(); ++i) {
        const SingleMsgStoreW &m = *store.getMessageByIndex(int(i));
        out.push_back({m.getType(), m.getId(), m.getSequenceNumber(), m.getLocation().line,
                       m.getLocation().charLocation, m.getCategoryBits(), m.getStatusBits(),
                       u8(m.getText().getString())});
    }
    return out;
}

class EngineRun {
public:
    // withStore: the configuration gets an (empty) configuration store.
    explicit EngineRun(bool withStore = false)
    {
        setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home_ / "data").c_str(), 1);
        setenv("HOME", home_.path().c_str(), 1);
        configHandle = ZELGetNewHandle(ZELNEWCONFIG);
        jobHandle = ZELGetNewHandle(ZELNEWJOB);
        resultHandle = ZELGetNewHandle(ZELNEWRESULT);
        if (withStore)
            lookupConfig(configHandle)->EnsureCfgStore(1);
        engine = new ValEngineClassW(libraryValidatorHost());
        SetHandles(*engine, configHandle, jobHandle, resultHandle);
        initialized = engine->Initialize(1);
    }
    ~EngineRun()
    {
        // The result owns the engine.
        ZELFreeHandle(resultHandle, 0);
        ZELFreeHandle(jobHandle, 0);
        ZELFreeHandle(configHandle, 0);
    }
    EngineRun(const EngineRun &) = delete;
    EngineRun &operator=(const EngineRun &) = delete;

    MsgStoreW &store() { return *engine->getMessageStore(); }
    ResultClass &result() { return *engine->result; }
    CfgStoreW &cfgStore() { return *engine->cfgStore; }

    // An option of the run, changed on its private handle only.
    void setOption(int id, uint32_t mask, bool on) { ZELSetFlag(engine->getPrivateOptionHandle(), id, mask, on); }

    std::vector<Filed> kept() { return keptMessages(store()); }

    // The kept message with this id (the last one when several).
    Filed keptWithId(int id)
    {
        Filed found;
        for (const Filed &f : kept())
            if (f.id == id)
                found = f;
        return found;
    }

    bool hasText(const std::string &text)
    {
        for (const Filed &f : kept())
            if (f.text == text)
                return true;
        return false;
    }

    int countWithId(int id)
    {
        int n = 0;
        for (const Filed &f : kept())
            n += f.id == id;
        return n;
    }

    ScriptedDialogService dialogs;
    ScopedDialogService dialogScope{&dialogs};
    TempFolder home_;
    int configHandle = -1;
    int jobHandle = -1;
    int resultHandle = -1;
    ValEngineClassW *engine = nullptr;
    int initialized = -100;
};

using located::at;
