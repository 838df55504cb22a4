// The log entry a validation appends to the log file when logging is on.
#include "engine/validator/ValEngineClassW.h"

#include "engine/config/ConfigClass.h"
#include "engine/config/ValueIds.h"
#include "engine/model/JobClass.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/ResultClass.h"
#include "engine/validator/ResultOutputParts.h"
#include "platform/DialogService.h"
#include "platform/FormatW.h"
#include "util/ExceptionSite.h"
#include "util/FileStoreW.h"
#include "util/TaskDialog.h"

#include <climits>
#include <string>

namespace {

// Logging option word 1006.
constexpr uint32_t kLogErrors = 0x1;
constexpr uint32_t kLogWarnings = 0x2;
constexpr uint32_t kLogSourceLines = 0x4;
constexpr uint32_t kLoggingOn = 0x8;

// Turns a null pointer into an empty string, because building a std::u16string from null is
// undefined.
std::u16string textOf(const char16_t *s)
{
    return s ? std::u16string(s) : std::u16string();
}

// Reads the file name from the host at each call, so a name set between two calls takes effect.
// True means that a name was set and saveFile returned 0.
bool appendToLog(ValidatorHost &host, FileStoreW &entry, int handle)
{
    const std::u16string name = textOf(host.getString(handle, ID_CFG_LOG_FILE));
    return !name.empty() && entry.saveFile(name.c_str(), u"\n", FileStoreW::WriteAppend) == 0;
}

}

// Returns 1 when the entry was written or when there was nothing to do (no private handle, logging
// off, no job), and 0 after the user has been told that writing failed. The entry is built in
// memory first, so the second attempt can write the same text.
int ValEngineClassW::writeLogEntry()
{
    try {
        if (privateHandle < 0 || !optionFlag(ID_CFG_LOGGING_FLAGS40, kLoggingOn) || !job)
            return 1;
        const MsgStoreW *store = getMessageStore();
        const int errors = store ? store->getErrorCount() : 0;
        const int warnings = store ? store->getWarningCount() : 0;

        // Written as UTF-8 for the same reason as the report.
        FileStoreW entry;
        entry.setCodePage(65001);
        entry.setWriteMark(false);
        entry.appendText(kResultSeparator);
        entry.appendText(u"");
        if (errors || warnings)
            entry.appendText(u"*** This document contains errors and/or warnings. ***\n\n");

        StrStoreW date, time;
        dateAndTimeNow(date, time);
        entry.appendText((u"Val Date: " + textOf(date.getString()) + u"\n").c_str());
        entry.appendText((u"Val Time: " + textOf(time.getString()) + u"\n").c_str());
        entry.appendText((u"Document: " + textOf(host.getString(job->ownHandle, ID_JOB_DISPLAY_NAME)) + u"\n").c_str());
        // The date and time strings are reused here, which works because the validation time has
        // already been copied into the entry. Both document lines are left out when no file date
        // is found.
        if (documentFileDate(job->settings.documentName.getString(), date, time))
            entry.appendText((u"Doc Date: " + textOf(date.getString()) + u"\nDoc Time: " + textOf(time.getString()) +
                              u"\n")
                                 .c_str());
        if (job->settings.outputFileName.getStringLength())
            entry.appendText((u"  Output: " + textOf(job->settings.outputFileName.getString()) + u"\n").c_str());
        entry.appendText(formatW(u"   Lines: %u\n", {job->source.getLineCount()}).c_str());
        entry.appendText(formatW(u"  Errors: %d\n", {errors}).c_str());
        entry.appendText(formatW(u"Warnings: %d\n", {warnings}).c_str());
        entry.appendText(formatW(u"Comments: %d\n", {store ? store->getCommentCount() : 0}).c_str());
        entry.appendText(formatW(u"Messages: %d\n", {store ? store->getMessageCount() : 0}).c_str());

        const bool logErrors = optionFlag(ID_CFG_LOGGING_FLAGS40, kLogErrors);
        const bool logWarnings = optionFlag(ID_CFG_LOGGING_FLAGS40, kLogWarnings);
        if (store && (logErrors || logWarnings)) {
            // Fetched again because the pointer above is const, and moving the output cursor
            // changes the store.
            MsgStoreW &messages = *getMessageStore();
            const bool withLines = optionFlag(ID_CFG_LOGGING_FLAGS40, kLogSourceLines);
            const int width = reportLineWidth(*this);
            const unsigned count = messages.getKeptCount();
            messages.setOutputCursor(0);
            // Resets the numbering through the first message, with no output file, before the loop
            // formats anything.
            if (count > 0)
                messages.getMessageByIndex(1)->formatText(nullptr, MSGFORM_RESET_NUMBERING, 0, false);
            // A start value no real line has, so the first message's line always counts as new.
            int listed = INT_MIN;
            for (unsigned i = 0; i < count; ++i) {
                // The cursor counts from 0 while getMessageByIndex counts from 1, hence the
                // different arguments for the same message.
                messages.setOutputCursor(int(i));
                SingleMsgStoreW &message = *messages.getMessageByIndex(int(i) + 1);
                const int type = message.getType();
                const bool isError = type >= MSGTYPE_ERROR && type <= 2;
                const bool isWarning = type == MSGTYPE_WARNING || type == MSGTYPE_TAGWARNING;
                if (!(isError && logErrors) && !(isWarning && logWarnings))
                    continue;
                const int line = message.getLocation().line;
                if (withLines && line != listed && writeSourceLines(entry, line, line))
                    listed = line;
                message.formatText(&entry, MSGFORM_TEXT, width, false);
            }
            // Leaves the cursor past the last message, whichever messages the options filtered
            // out.
            messages.setOutputCursor(int(count));
        }

        if (appendToLog(host, entry, privateHandle))
            return 1;
        if (config && config->CheckFiles(3) > 0) {
            // Stores the path that config now holds as the host's setting, since appendToLog looks
            // the name up there; without this the retry would use the old name.
            host.setString(privateHandle, ID_CFG_LOG_FILE, config->log.logFile.getString());
            if (appendToLog(host, entry, privateHandle))
                return 1;
        }
        ShowTaskDialog(window,
                       u"An error occurred while attempting to write to the log file. The log entries will not be "
                       u"written.",
                       u"ZEL Tagwarden: Error Opening Log File", MB_OK | MB_ICONERROR, nullptr, nullptr);
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041175");
    }
}
