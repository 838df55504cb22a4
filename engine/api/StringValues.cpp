// Plain string values of configurations, jobs and results.
#include "engine/api/StringValues.h"

#include "engine/api/DllError.h"
#include "engine/api/HandleTable.h"
#include "engine/api/IntegerValues.h"
#include "engine/api/Library.h"
#include "engine/config/CfgStoreW.h"
#include "engine/config/ConfigClass.h"
#include "engine/config/ProgramConfigClass.h"
#include "engine/model/JobClass.h"
#include "engine/model/ResultClass.h"
#include "util/CharsetNames.h"

#include <memory>

namespace {

constexpr const char16_t *kGet = u"ZELGetStringW";
constexpr const char16_t *kSet = u"ZELSetStringW";

// A getter answers no code, so its caller sees only null, the same as for a reserved id; the
// report tells the two apart.
const char16_t *refusedGet()
{
    return failedGet(0, kGet, ZELERR_BAD_ID);
}

// Ids that are accepted without effect: reading gives null and writing gives 0, neither with a
// report. Setting 7016, for example, answers 0 and a later read still answers null.
bool isReservedConfigString(int id)
{
    return id == 7009 || (id >= 7015 && id <= 7020) || (id >= 7050 && id <= 7052) || (id >= 7070 && id <= 7072) ||
           id == 7092;
}

const char16_t *configVersion(ConfigClass &c)
{
    // May still leave no store, hence the null test below; a missing store or version gives empty
    // text rather than null.
    c.EnsureCfgStore(1);
    const StrStoreW *version = c.cfgStore ? c.cfgStore->GetConfigurationString(1) : nullptr;
    return version && version->getString() ? version->getString() : u"";
}

const char16_t *getConfigString(ConfigClass &c, int id)
{
    switch (id) {
    case 7000: return c.general.defaultConfigurationFile.getString();
    case 7001: return configVersion(c);
    case 7002: return c.network.proxyHost.getString();
    case 7003: return c.network.proxyPort.getString();
    case 7004: return c.general.outputFile.getString();
    case 7005: return c.general.outputViewer.getString();
    case 7006: return c.network.proxyUserName.getString();
    case 7007: return c.network.proxyPassword.getString();
    case 7008: return c.log.logFile.getString();
    case 7010: return c.general.nextConfigurationFile.getString();
    case 7011: return c.validator.errorsSound.getString();
    case 7012: return c.validator.noErrorsSound.getString();
    case 7013: return c.tools.timeFormat.getString();
    case 7014: return c.tools.dateFormat.getString();
    case 7091: return c.callerName.getString();
    // Unlike 7001, this does not ask for a store to be made: without one the answer is empty text.
    case 7093: return c.cfgStore ? c.cfgStore->LoadFailure().c_str() : u"";
    // Null without a report, yet setConfigString refuses these three with -3, as they are not in
    // the reserved list.
    case 7073: case 7080: case 7090: return nullptr;
    default: return isReservedConfigString(id) ? nullptr : refusedGet();
    }
}

// The writable settings. Ids that can be read but are missing here (7001, 7004, 7005, 7011, 7012,
// 7093) end as -3 in setConfigString.
StrStoreW *configSetting(ConfigClass &c, int id)
{
    switch (id) {
    case 7000: return &c.general.defaultConfigurationFile;
    case 7002: return &c.network.proxyHost;
    case 7003: return &c.network.proxyPort;
    case 7006: return &c.network.proxyUserName;
    case 7007: return &c.network.proxyPassword;
    case 7008: return &c.log.logFile;
    case 7010: return &c.general.nextConfigurationFile;
    case 7013: return &c.tools.timeFormat;
    case 7014: return &c.tools.dateFormat;
    case 7091: return &c.callerName;
    default: return nullptr;
    }
}

int setConfigString(ConfigClass &c, int id, const char16_t *text)
{
    if (StrStoreW *setting = configSetting(c, id)) {
        setting->setString(text);
        return 0;
    }
    return isReservedConfigString(id) ? 0 : ZELError(-3, kSet, ZELERR_BAD_ID);
}

const char16_t *documentExtension(const JobClass &j)
{
    if (j.settings.documentName.getStringLength() == 0)
        return nullptr;
    StrStoreW extension;
    extension.getFileExtension(j.settings.documentName);
    // The local extension dies with this call, so the answer has to be the copy in the wide ring.
    return programConfig()->ReturnStrStore(extension);
}

const char16_t *displayName(const JobClass &j)
{
    if (j.settings.documentName.getStringLength())
        return j.settings.documentName.getString();
    return j.settings.documentTitle.getString();
}

// Ids 8002, 8006 and 8009 can only be written and are refused here; 8003, 8007 and 8010 can only
// be read.
const char16_t *getJobString(JobClass &j, int id)
{
    JobClass::Config &s = j.settings;
    switch (id) {
    case 8000: return s.documentName.getString();
    case 8001: return s.outputFileName.getString();
    case 8003: return documentExtension(j);
    case 8004: return s.documentTitle.getString();
    case 8005: return nullptr;
    case 8007: return s.errors.getText();
    case 8008: return s.contentType.getString();
    case 8010: return displayName(j);
    default: return refusedGet();
    }
}

int setCharset(JobClass &j, const char16_t *name)
{
    const int codePage = charsetNameToCodePage(name);
    // An unknown name leaves the job's code page as it was. Success is 1 here, not the 0 of the
    // other ids.
    if (codePage < 0)
        return 0;
    setJobCodePage(j, codePage);
    return 1;
}

void setContentType(JobClass &j, const char16_t *text)
{
    const char16_t *end = text;
    // Keeps what stands before the first semicolon: "text/html; charset=utf-8" is stored as the 9
    // characters "text/html". Blanks are not trimmed, and text starting with a semicolon stores an
    // empty type.
    while (*end && *end != u';')
        ++end;
    j.settings.contentType.setStringAndStringLength(text, int(end - text));
}

void appendHeaderLine(JobClass &j, const char16_t *text)
{
    // Made on the first header line; later lines add to the same store.
    if (!j.headerLines)
        j.headerLines = std::make_unique<FileStoreW>();
    j.headerLines->appendText(text);
}

int setJobString(JobClass &j, int id, const char16_t *text)
{
    JobClass::Config &s = j.settings;
    switch (id) {
    case 8000: s.documentName.setString(text); return 0;
    case 8001: s.outputFileName.setString(text); return 0;
    // Adds to the source, so a document can be handed over in several calls; names and titles are
    // replaced instead.
    case 8002: j.source.appendText(text); return 0;
    case 8004: s.documentTitle.setString(text); return 0;
    case 8005: return 0;
    case 8006: return setCharset(j, text);
    case 8008: setContentType(j, text); return 0;
    case 8009: appendHeaderLine(j, text); return 0;
    default: return ZELError(-4, kSet, ZELERR_BAD_ID);
    }
}

const char16_t *getResultString(int id)
{
    // Other ids give null without a report, unknown ones included.
    return id == 9005 ? u"" : nullptr;
}

int setResultString(ResultClass &r, int id, const char16_t *text)
{
    switch (id) {
    case 9000: r.outputLines.appendText(text); return 0;
    // Same target as 9000; only the append mode differs.
    case 9001: r.outputLines.appendText(text, FileStoreW::AppendKeepOpen); return 0;
    case 9002: r.structureLines.appendText(text); return 0;
    case 9003: r.structureLines.appendText(text, FileStoreW::AppendKeepOpen); return 0;
    case 9004: return 0;
    default: return ZELError(-5, kSet, ZELERR_BAD_ID);
    }
}

}

const char16_t *failedGet(int code, const char16_t *function, int kind)
{
    ZELError(code, function, kind);
    return nullptr;
}

const char16_t *getString(int handle, int id)
{
    ValidatorBaseClass *object = lookupObject(handle);
    if (!object)
        return failedGet(0, kGet, ZELERR_BAD_HANDLE);
    // The type tag decides the cast, so it must match the object's real class.
    switch (object->type) {
    case HANDLE_TYPE_CONFIG: return getConfigString(*static_cast<ConfigClass *>(object), id);
    case HANDLE_TYPE_JOB: return getJobString(*static_cast<JobClass *>(object), id);
    case HANDLE_TYPE_RESULT: return getResultString(id);
    default: return nullptr;
    }
}

int setString(int handle, int id, const char16_t *text)
{
    ValidatorBaseClass *object = lookupObject(handle);
    if (!object)
        return ZELError(-2, kSet, ZELERR_BAD_HANDLE);
    // Null counts as empty text from here on; the scan in setContentType relies on a non-null
    // pointer.
    if (!text)
        text = u"";
    // The code of a refused id tells the kind of object: -3 configuration, -4 job, -5 result; -1
    // stands for another type.
    switch (object->type) {
    case HANDLE_TYPE_CONFIG: return setConfigString(*static_cast<ConfigClass *>(object), id, text);
    case HANDLE_TYPE_JOB: return setJobString(*static_cast<JobClass *>(object), id, text);
    case HANDLE_TYPE_RESULT: return setResultString(*static_cast<ResultClass *>(object), id, text);
    default: return -1;
    }
}
