#include "engine/api/LibraryHosts.h"

#include "engine/api/Library.h"
#include "engine/api/LibraryHandleValues.h"
#include "engine/api/ProgressForm.h"
#include "engine/api/UiModule.h"
#include "engine/config/CfgStoreW.h"
#include "engine/interpreter/ConfigurationPrograms.h"

namespace {

class LibraryConfigurationHost final : public ConfigurationHost {
public:
    // The store orders its own lists by its own record positions, so the
    // comparison a configuration carries is not needed here.
    std::unique_ptr<CfgStoreW> makeCfgStore(RecordCompare, ErrorStoreW *errors) override
    {
        return std::make_unique<CfgStoreW>(errors, std::make_unique<ConfigurationPrograms>(&libraryHandleValues()));
    }
    ProgramConfigClass *programConfig() override { return ::programConfig(); }
    bool progressWindowPosition(int &left, int &top) override { return ::progressWindowPosition(left, top); }
    void forgetConfiguration(const ConfigClass *config, const CfgStoreW *store) override
    {
        forgetCurrentConfiguration(config, store);
    }
    void closeOptionsDialog(TValOptionsForm *dialog) override
    {
        // A dialog exists only where the module made it.
        UiModule *ui = loadedUiModule();
        if (dialog && ui)
            ui->closeOptionsDialog(dialog);
    }
};

}

ConfigurationHost &libraryConfigurationHost()
{
    // Never destroyed: the library's detach work, which runs at exit in no
    // fixed order with the statics, still frees configurations.
    static LibraryConfigurationHost &host = *new LibraryConfigurationHost;
    return host;
}
