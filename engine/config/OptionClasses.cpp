/*
 * Gives the option groups their starting values, copies them between configurations and restores
 * them. The log and general options each keep a user data folder, from which default file names
 * are built on request. Their copies leave that folder alone, so a copied path may lie in the
 * source's folder while later defaults use the target's.
 */
#include "engine/config/OptionClasses.h"

#include "engine/config/ProductInfo.h"

#include <string>

namespace {

StrStoreW inFolder(const StrStoreW &folder, const char16_t *name)
{
    // The slash is added unconditionally: folder /data gives /data/log.txt, an empty folder gives
    // /log.txt.
    std::u16string path = folder.getString();
    path += u"/";
    path += name;
    return StrStoreW(path.c_str());
}

}

LogConfigClass::LogConfigClass(const char16_t *userDataFolder) : userDataFolder_(userDataFolder ? userDataFolder : u"")
{
    // Assigned here, not in the initializer list, because userDataFolder_ is declared after
    // logFile and would not be constructed yet.
    logFile = DefaultLogFileName(1);
}

void LogConfigClass::CopyFrom(const LogConfigClass &other)
{
    flags = other.flags;
    logFile = other.logFile;
}

StrStoreW LogConfigClass::DefaultLogFileName(int kind) const
{
    return kind == 1 ? inFolder(userDataFolder_, u"log.txt") : StrStoreW(u"");
}

int ValidatorConfigClass::SetDefaults(int flags)
{
    if (!(flags & 7))
        return 0;
    // A fresh object supplies the header's initial values; flags 2 resets all nine numbers, flags
    // 8 none.
    const ValidatorConfigClass defaults;
    entityFlags = defaults.entityFlags;
    outputFlags = defaults.outputFlags;
    lineLength = defaults.lineLength;
    maximumErrors = defaults.maximumErrors;
    maximumWarnings = defaults.maximumWarnings;
    validatorFlags = defaults.validatorFlags;
    validatorFlags2 = defaults.validatorFlags2;
    validatorFlags3 = defaults.validatorFlags3;
    cssFlags = defaults.cssFlags;
    return 0;
}

ToolsConfigClass::ToolsConfigClass() : dateFormat(u"ddd',' MMM dd yyyy"), timeFormat(u"hh':'mm':'ss tt") {}

const char16_t *ToolsConfigClass::LineEndText() const
{
    // The number can come from the settings without a range check, so 0 or 9 also gives CR LF.
    switch (lineEndKind) {
    case 2: return u"\r";
    case 3: return u"\n";
    default: return u"\r\n";
    }
}

GeneralConfigClass::GeneralConfigClass(const char16_t *userDataFolder)
    : outputViewer(kOutputViewer), userDataFolder_(userDataFolder ? userDataFolder : u"")
{
    defaultConfigurationFile = DefaultFileName(1);
    outputFile = DefaultFileName(3);
}

void GeneralConfigClass::CopyFrom(const GeneralConfigClass &other)
{
    flags = other.flags;
    defaultConfigurationFile = other.defaultConfigurationFile;
    outputViewer = other.outputViewer;
    outputFile = other.outputFile;
    nextConfigurationFile = other.nextConfigurationFile;
    workName = other.workName;
}

StrStoreW GeneralConfigClass::DefaultFileName(int kind) const
{
    switch (kind) {
    case 1: return inFolder(userDataFolder_, kDefaultConfigurationName);
    case 3: return inFolder(userDataFolder_, u"output.txt");
    default: return StrStoreW(u"");
    }
}

int GeneralConfigClass::ResetConfigurationFileName(int flags)
{
    // ReadFromRegistry relies on this when the settings yield an empty name.
    if (flags & 1)
        defaultConfigurationFile = DefaultFileName(1);
    return 0;
}
