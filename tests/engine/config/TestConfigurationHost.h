// A configuration's host for tests that run without the library: stores that
// run no programs, no program configuration and no progress window; the
// notices when a configuration goes change nothing.
#pragma once

#include "engine/config/CfgStoreW.h"
#include "engine/config/ConfigurationHost.h"

#include <memory>

class TestConfigurationHost final : public ConfigurationHost {
public:
    std::unique_ptr<CfgStoreW> makeCfgStore(RecordCompare, ErrorStoreW *errors) override
    {
        return std::make_unique<CfgStoreW>(errors, nullptr);
    }
    ProgramConfigClass *programConfig() override { return nullptr; }
    bool progressWindowPosition(int &, int &) override { return false; }
    void forgetConfiguration(const ConfigClass *, const CfgStoreW *) override {}
    void closeOptionsDialog(TValOptionsForm *) override {}
};

inline ConfigurationHost &testConfigurationHost()
{
    static TestConfigurationHost host;
    return host;
}
