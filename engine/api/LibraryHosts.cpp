/*
 * Connects engine code, which knows only abstract hosts, to the library's exports, handle table
 * and windows. The job run host hands out the validator host, which in turn hands out the
 * interpreters' value object. Most methods forward a single call; the exception is the private
 * configuration pair, where newPrivateConfiguration creates and locks a handle and
 * freePrivateConfiguration undoes both. The hosts have no fields, so whatever state is shared sits
 * behind the functions they call.
 */
#include "engine/api/LibraryHosts.h"

#include "engine/api/DllError.h"
#include "engine/api/HandleTable.h"
#include "engine/api/Library.h"
#include "engine/api/LibraryHandleValues.h"
#include "engine/api/ProgressForm.h"
#include "engine/api/RegistryOptions.h"
#include "engine/api/UiModule.h"
#include "engine/api/zelvalidator.h"
#include "engine/config/CfgStoreW.h"
#include "engine/config/ConfigClass.h"
#include "engine/config/ProgramConfigClass.h"
#include "engine/config/ValueIds.h"
#include "engine/interpreter/ConfigurationPrograms.h"
#include "engine/model/JobClass.h"
#include "engine/model/ResultClass.h"

#include <mutex>

// The engine's own code reads these values under names of its own.
static_assert(int(ID_CFG_VALIDATOR_FLAGS40) == int(ZELCFGVALIDATORFLAGS40));
// A mismatch here stops the build; otherwise a renumbered id would make the engine read a
// different option without any error.
static_assert(int(ID_CFG_OUTPUT_FLAGS40) == int(ZELCFGOUTPUTFLAGS40));
static_assert(int(ID_CFG_ENTITY_FLAGS40) == int(ZELCFGENTITYFLAGS40));
static_assert(int(ID_CFG_LOGGING_FLAGS40) == int(ZELCFGLOGGINGFLAGS40));
static_assert(int(ID_CFG_COMMENT_ENABLED) == int(ZELCFGCOMMENTENABLED));
static_assert(int(ID_CFG_VALIDATOR_FLAGS40_WORD) == int(ZELCFGVALIDATORFLAGS40WORD));
static_assert(int(ID_CFG_OUTPUT_FLAGS40_WORD) == int(ZELCFGOUTPUTFLAGS40WORD));
static_assert(int(ID_CFG_ENTITY_FLAGS40_WORD) == int(ZELCFGENTITYFLAGS40WORD));
static_assert(int(ID_CFG_VALIDATOR_FLAGS250) == int(ZELCFGVALIDATORFLAGS250));
static_assert(int(ID_CFG_CSS_FLAGS) == int(ZELCFGCSSFLAGS));
static_assert(int(ID_CFG_VALIDATOR_FLAGS3) == int(ZELCFGVALIDATORFLAGS3));
static_assert(int(ID_CFG_LINE_LENGTH) == int(ZELCFGLINELENGTH));
static_assert(int(ID_CFG_LOG_FILE) == int(ZELCFGLOGFILE));
static_assert(int(ID_JOB_DISPLAY_NAME) == int(ZELJOBDISPLAYNAME));
static_assert(int(ID_CFG_IS_CHECKABLE_TYPE) == int(ZELCFGISCHECKABLETYPE));
static_assert(int(ID_CFG_IS_JAVASCRIPT_TYPE) == int(ZELCFGISJAVASCRIPTTYPE));
static_assert(int(ID_CFG_IS_CSS_TYPE) == int(ZELCFGISCSSTYPE));
static_assert(int(JOB_TYPE_VALIDATE) == int(ZELJOBVALIDATE));
// Masks are compared as uint32_t, so that bit 31 counts as an ordinary bit and not as a sign.
static_assert(JOB_FLAG_WRITE_OUTPUT == uint32_t(ZELJOBFLAGWRITEOUTPUT));
static_assert(JOB_FLAG_LOAD_FILE == uint32_t(ZELJOBFLAGLOADFILE));
static_assert(JOB_FLAG_SHOW_PROGRESS == uint32_t(ZELJOBFLAGSHOWPROGRESS));
static_assert(JOB_FLAG_HIDE_PROGRESS == uint32_t(ZELJOBFLAGHIDEPROGRESS));
static_assert(JOB_FLAG_UNICODE_SOURCE == uint32_t(ZELJOBFLAGUNICODESOURCE));
static_assert(JOB_FLAG2_STANDARD_OUTPUT == uint32_t(ZELJOBFLAG2STANDARDOUTPUT));
static_assert(ResultClass::kStatusNotChecked == uint32_t(ZELRESULTFLAGNOTCHECKED));

namespace {

class LibraryConfigurationHost final : public ConfigurationHost {
public:
    // The store orders its own lists by its own record positions, so the
    // comparison a configuration carries is not needed here.
    std::unique_ptr<CfgStoreW> makeCfgStore(RecordCompare, ErrorStoreW *errors) override
    {
        // Each store gets a ConfigurationPrograms object of its own, while all of them reach
        // options through the one shared libraryHandleValues object.
        return std::make_unique<CfgStoreW>(errors, std::make_unique<ConfigurationPrograms>(&libraryHandleValues()));
    }
    // The :: is needed in forwards like this one: the member hides the free function of the same
    // name and would call itself.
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

class LibraryValidatorHost final : public ValidatorHost {
public:
    // These accessors go through the exported functions, unlike the object from
    // interpreterValues(), which checks the handle first and answers a bad one quietly.
    int getFlag(int handle, int id, uint32_t mask) override { return ZELGetFlag(handle, id, mask); }
    int setFlag(int handle, int id, uint32_t mask, uint32_t on) override { return ZELSetFlag(handle, id, mask, on); }
    int getInteger(int handle, int id) override { return ZELGetIntegerEZ(handle, id); }
    int getTextInteger(int handle, int id, const char16_t *text) override
    {
        return ZELGetInteger4EZW(handle, id, text);
    }
    const char16_t *getString(int handle, int id) override { return ZELGetStringW(handle, id); }
    int setString(int handle, int id, const char16_t *text) override { return ZELSetStringW(handle, id, text); }
    InterpreterHandleValues &interpreterValues() override { return libraryHandleValues(); }
    ProgramConfigClass *programConfig() override { return ::programConfig(); }

    // Answers the new handle, or a negative code with config left null. The handle table owns the
    // object, so config is a borrowed pointer that must be given back through
    // freePrivateConfiguration, not deleted.
    int newPrivateConfiguration(int source, ConfigClass *&config) override
    {
        config = nullptr;
        const int handle = newHandle(ZELNEWCONFIG);
        if (handle < 0)
            return handle;
        config = lookupConfig(handle);
        // Locked before the source is applied, so that a free arriving from now on stays pending
        // until the unlock.
        lockHandle(handle, ZELHANDLELOCK);
        ZELHandleOperation(source, handle, 1);
        return handle;
    }
    // Both steps run under the handle lock, so that no new object can take
    // the slot between them; the unlock frees the handle when a free of it
    // is pending.
    void freePrivateConfiguration(int handle, const ConfigClass *config) override
    {
        // Detach clears the program pointer only after it has freed the handles, so with no
        // program there is nothing left to free.
        ProgramConfigClass *program = ::programConfig();
        if (!program)
            return;
        // The mutex is recursive, so this also works when the thread already holds it, as it does
        // while detach frees handles.
        std::lock_guard<std::recursive_mutex> guard(program->handleLock);
        // Handle numbers are reused, so the number alone proves nothing: the slot must still hold
        // this very configuration, or another object would be unlocked and freed.
        if (lookupObject(handle) == config) {
            lockHandle(handle, ZELHANDLEUNLOCK);
            // Looked up again because the unlock may already have carried out a pending free; a
            // second free would then hit an empty slot.
            if (lookupObject(handle) == config)
                freeHandle(handle, 0);
        }
    }

    int reportError(int code, const char16_t *function, const char16_t *text) override
    {
        return ReportDllError(code, function, text);
    }
    void setProgressBar(void *bar, int percent) override { setProgressBarValue(bar, percent); }
};

class LibraryJobRunHost final : public JobRunHost {
public:
    void makeCurrent(ConfigClass &config, intptr_t parentWindow) override { MakeCurrent(config, parentWindow); }
    int reportError(int code, const char16_t *function, const char16_t *text) override
    {
        return ReportDllError(code, function, text);
    }
    int showProgressWindow(ConfigClass &config, int value) override { return ::showProgressWindow(config, value); }
    int hideProgressWindow(int value) override { return ::hideProgressWindow(value); }
    void *progressBar() override { return ::progressBar(); }
    // Engines started through a job run get the same validator host as all others that ask the
    // library for one.
    ValidatorHost &validatorHost() override { return libraryValidatorHost(); }
};

}

ConfigurationHost &libraryConfigurationHost()
{
    // Never destroyed: the library's detach work, which runs at exit in no
    // fixed order with the statics, still frees configurations.
    static LibraryConfigurationHost &host = *new LibraryConfigurationHost;
    return host;
}

ValidatorHost &libraryValidatorHost()
{
    // Also never destroyed: results freed by the detach at exit can still own engines that were
    // built with this host.
    static LibraryValidatorHost &host = *new LibraryValidatorHost;
    return host;
}

JobRunHost &libraryJobRunHost()
{
    // The static reference is initialised once even if several threads arrive together, so they
    // all get the same host.
    static LibraryJobRunHost &host = *new LibraryJobRunHost;
    return host;
}
