// ConfigClass: one engine configuration behind a configuration handle: its
// options (by value), its error store, its configuration store (made on first
// use) and its place in the settings. Owned by the handle table; borrows the
// library that made it (ConfigurationHost) for its store, its settings passes
// and the notice when it goes.
#pragma once

#include "engine/config/ConfigurationHost.h"
#include "engine/config/OptionClasses.h"
#include "engine/config/ValidatorBaseClass.h"
#include "platform/SettingsStore.h"
#include "util/ErrorStoreW.h"
#include "util/NetworkConfigClassW.h"
#include "util/StrStoreW.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class CfgStoreW;

class ConfigClass : public ValidatorBaseClass {
public:
    ConfigClass(const char16_t *userDataFolder, RecordCompare attributeCompare, ConfigurationHost &host);
    ~ConfigClass();

    // Copies general, log, network and validator settings; the store is not
    // shared.
    void CopyFrom(const ConfigClass &source);
    // Flag 1: makes the configuration store when there is none.
    void EnsureCfgStore(int flags);
    void ResetCachedNumbers();
    // Kinds 1 configuration, 3 log, 4 output file: -1 nothing to fix, 1 the
    // user took the default, 0 declined, -2 no default to offer.
    int CheckFiles(int kind);

    // Flags 1: the fixed bits every new configuration gets. Answers 0.
    int ApplyFixedDefaults(int flags);
    // The settings passes (ConfigClassSettings.cpp); 0, or -1 when a key or
    // value failed.
    int ReadFromRegistry();
    int WriteToRegistry();

    RegistryRoot registryRoot = HKEY_CURRENT_USER;
    StrStoreW registryKey;
    std::array<int, 9> cachedNumbers{};
    TValOptionsForm *optionsDialog = nullptr;
    LogConfigClass log;
    ValidatorConfigClass validator;
    ToolsConfigClass tools;
    GeneralConfigClass general;
    NetworkConfigClassW network;
    InterfaceConfigClass interface;
    ErrorStoreW errors;
    std::unique_ptr<CfgStoreW> cfgStore;
    RecordCompare attributeCompare = nullptr;
    StrStoreW callerName;
    // The text of each stored value as this configuration took it when it
    // last read or wrote its settings (by folded key path and name; a value
    // the settings did not hold has its default's text); a write leaves the
    // values alone that still have that text.
    std::map<std::u16string, std::u16string> storedValues;

    ConfigurationHost &host() const { return host_; }

private:
    ConfigurationHost &host_;
};

// Flags bit 0: writes the default configuration file name (compacted);
// bit 1: opens and closes the "General" key itself.
int WriteToRegistry2(ConfigClass &config, int flags);
