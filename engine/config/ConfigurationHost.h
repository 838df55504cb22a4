// ConfigurationHost: what a configuration (ConfigClass) asks of the library
// that keeps it: a configuration store whose programs the configuration
// language runs, the program configuration whose shared settings store its
// settings passes go through, the progress window's place it stores, and the
// notice that it goes, for the library's current configuration and an open
// options dialog. The library implements it (engine/api/LibraryHosts.h); a
// configuration borrows its host for its whole life.
#pragma once

#include <memory>

class CfgStoreW;
class ConfigClass;
class ErrorStoreW;
class ProgramConfigClass;
class TValOptionsForm;

// (store, number a, number b) -> order of two record numbers in that store.
using RecordCompare = int (*)(const CfgStoreW &store, int a, int b);

class ConfigurationHost {
public:
    // A new, empty configuration store reporting into errors, for a
    // configuration that sorts attribute numbers with compare.
    virtual std::unique_ptr<CfgStoreW> makeCfgStore(RecordCompare compare, ErrorStoreW *errors) = 0;
    // Null outside the library's attach window.
    virtual ProgramConfigClass *programConfig() = 0;
    // The progress window's place, when it exists and this thread may read
    // it.
    virtual bool progressWindowPosition(int &left, int &top) = 0;
    // A configuration or its store goes (either may be null): the library
    // forgets whichever it holds as current.
    virtual void forgetConfiguration(const ConfigClass *config, const CfgStoreW *store) = 0;
    // The configuration of an open options dialog is being destroyed: the
    // dialog forgets it and its modal run ends as Cancel; whoever runs the
    // dialog frees it.
    virtual void closeOptionsDialog(TValOptionsForm *dialog) = 0;

protected:
    ~ConfigurationHost() = default;
};
