/*
 * Starts a configuration with default options and no store, then makes and drops the store through
 * the host. EnsureCfgStore creates it on demand, while CopyFrom and the destructor have the host
 * forget it before it is freed. CheckFiles works on the live file name options and asks the user
 * before replacing one.
 */
#include "engine/config/ConfigClass.h"

#include "engine/config/CfgStoreW.h"
#include "engine/config/ProductInfo.h"
#include "platform/DialogService.h"
#include "platform/FileSystem.h"

#include <string>

namespace {

constexpr std::array<int, 9> kCachedStart = {-1, -1, -1, -1, -1, -1, 0, 1, -1};

}

ConfigClass::ConfigClass(const char16_t *userDataFolder, RecordCompare compare, ConfigurationHost &host)
    : ValidatorBaseClass(HANDLE_TYPE_CONFIG),
      registryKey(kConfigurationKey),
      cachedNumbers(kCachedStart),
      log(userDataFolder),
      general(userDataFolder),
      attributeCompare(compare),
      host_(host)
{
}

ConfigClass::~ConfigClass()
{
    host_.forgetConfiguration(this, cfgStore.get());
    if (optionsDialog)
        host_.closeOptionsDialog(optionsDialog);
}

void ConfigClass::CopyFrom(const ConfigClass &source)
{
    if (&source == this)
        return;
    // The null configuration leaves this object current in the host; only its store goes, and
    // EnsureCfgStore(1) makes another.
    host_.forgetConfiguration(nullptr, cfgStore.get());
    cfgStore.reset();
    general.CopyFrom(source.general);
    log.CopyFrom(source.log);
    network = source.network;
    validator = source.validator;
    optionsDialog = nullptr;
}

void ConfigClass::EnsureCfgStore(int flags)
{
    // The store reports into errors, which is declared before cfgStore and so outlives it on
    // destruction.
    if ((flags & 1) && !cfgStore)
        cfgStore = host_.makeCfgStore(attributeCompare, &errors);
}

int ConfigClass::ApplyFixedDefaults(int flags)
{
    if (flags & 1) {
        // The initial values already satisfy these three bits (0x3fef8000 has 0x100000 clear), so
        // this matters for words read from the settings.
        validator.validatorFlags |= 0x8000u;
        general.flags &= ~0x80u;
        validator.validatorFlags2 &= ~0x100000u;
    }
    return 0;
}

void ConfigClass::ResetCachedNumbers()
{
    cachedNumbers = kCachedStart;
}

int ConfigClass::CheckFiles(int kind)
{
    StrStoreW *current = nullptr;
    StrStoreW fallback;
    const char16_t *word = u"";
    switch (kind) {
    case 1:
        current = &general.defaultConfigurationFile;
        fallback = general.DefaultFileName(1);
        word = u" configuration";
        break;
    case 3:
        current = &log.logFile;
        fallback = log.DefaultLogFileName(1);
        word = u" log";
        break;
    case 4:
        current = &general.outputFile;
        fallback = general.DefaultFileName(3);
        word = u" output";
        break;
    default: return -2;
    }
    if (current->getStringLength() && fileExists(current->getString()))
        return -1;
    // For kind 4 a default that does not exist yet is still offered; kinds 1 and 3 answer -2 then.
    if (kind != 4 && !fileExists(fallback.getString()))
        return -2;

    DialogRequest r = messageBoxRequest(0, u"", u"ZEL Tagwarden: Try to Fix?", MB_YESNO | MB_ICONERROR | MB_SETFOREGROUND);
    r.kind = DialogRequest::Kind::TaskDialog;
    r.instruction = u"Do you want to try to fix this problem?";
    r.text = std::u16string(u"The") + word + u" file \"" + current->getString() + u"\"" +
             (kind == 4 ? u" can't be written to." : u" doesn't exist.") +
             u"\n\nDo you want to try to fix this by using the default file \"" + fallback.getString() + u"\" instead?";
    r.defaultButton = -1;
    // Any button but IDNO takes the default, in memory only; WriteToRegistry stores it.
    if (dialogService().show(r).button == IDNO)
        return 0;
    *current = fallback;
    return 1;
}
