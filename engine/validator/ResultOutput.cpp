// The result's output lines: the report (text form) and the KEY=VALUE form,
// with the header and statistics the JSON form shares; the structure view.
#include "engine/validator/ValEngineClassW.h"

#include "engine/config/ProductInfo.h"
#include "engine/config/ValueIds.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/model/JobClass.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/ResultClass.h"
#include "engine/model/StructureStoreW.h"
#include "engine/validator/ResultOutputParts.h"
#include "platform/FileSystem.h"
#include "platform/FormatW.h"
#include "platform/LocalTime.h"
#include "platform/TextCase.h"
#include "util/DateTimeText.h"
#include "util/ExceptionSite.h"
#include "util/FileStoreW.h"
#include "util/JsonText.h"
#include "util/StrStoreWView.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

namespace {

// Turns a run into output lines: produceResults writes header, statistics and message list, and
// produceStructure the structure view. kKeyForm in the job's flags picks KEY=VALUE lines,
// kJsonForm in the second word turns those into JSON, and otherwise a report for reading is
// written. Header and statistics both take their numbers from resultFigures, and writeResultPair
// renders one pair in either machine form according to jsonOutput. Both entry points set their own
// bit in engineState, so a second call writes nothing.
constexpr char16_t kValidatorName[] = u"ZEL Tagwarden Lite";

// Job flag word bits.
constexpr uint32_t kKeyForm = 0x1;
// With a job present, produceStructure writes nothing unless this bit is set.
constexpr uint32_t kStructureView = 0x8000;
// Second job flag word bits.
constexpr uint32_t kNoMessageList = 0x2;
// Counts only together with kKeyForm; alone it leaves the text report in place.
constexpr uint32_t kJsonForm = 0x8;

// Output option word 1001.
constexpr uint32_t kIncludeHtml = 0x1;
// Read only when kIncludeHtml is on: the whole source is then listed first and the messages after
// it. Without this bit the messages are placed between the source lines.
constexpr uint32_t kMessagesAtBottom = 0x4;
constexpr uint32_t kShowDocumentStructure = 0x40;
// Validator option word 1000 and character option word 1002.
constexpr uint32_t kIgnoreTextInPercents = 0x10;
constexpr uint32_t kValidateEntities = 0x2;

// An index past the end of the counters reads as 0, so a result with a shorter array still gives
// figures.
int counter(const ResultClass &result, unsigned index)
{
    return index < result.counters.getCount() ? result.counters[index] : 0;
}

// A counter of the structure store; -1 when there is no store.
int structureCount(const ResultClass &result, int kind)
{
    return result.structure ? result.structure->getTypeCount(kind) : -1;
}

// Text appended as output text and the line ended (9000), or the line left
// open for the next text (9001).
void writeLine(ResultClass &result, const std::u16string &text)
{
    result.outputLines.appendText(text.c_str());
}

// The next append continues this line, so a caller has to end it with writeLine, with an empty
// text if nothing more is to come.
void writePartial(ResultClass &result, const std::u16string &text)
{
    result.outputLines.appendText(text.c_str(), FileStoreW::AppendKeepOpen);
}

// The width of 4 pads small values: 7.5 becomes " 7.5" and 60 becomes "60.0". JSON allows the
// leading space before a number.
std::u16string percentText(float value)
{
    return formatW(u"%4.1f", {double(value)});
}

}

// Works in stages and leaves the defaults standing where a source is absent: without a job the
// line count and size stay 0, and without a result all the other figures do. It only reads the
// engine, so header and statistics can both call it.
ResultFigures resultFigures(const ValEngineClassW &engine)
{
    ResultFigures f;
    if (engine.job)
        f.linesInFile = engine.job->source.getLineCount();
    if (engine.job)
        f.documentSize = engine.job->source.getSize(0);
    if (!engine.result)
        return f;
    const ResultClass &r = *engine.result;
    f.serverSections = counter(r, 1);
    f.linesIgnored = counter(r, 2);
    f.htmlComments = counter(r, 4);

    // The current location starts every run at line 1: a document the loop
    // never read (empty, refused, of a kind not checked, sent to DTD
    // validation) has checked none.
    const bool read = f.linesInFile > 0 && engine.docKind == DOCUMENT_KIND_HTML &&
                      !(engine.engineState & ENGINE_DTD_VALIDATION);
    if (read) {
        // The current line can lie past the last line, so it is capped at the line count before
        // the ignored lines are taken off.
        const long long line = std::min<long long>(engine.currentLocation.line, f.linesInFile);
        f.linesChecked = int(std::clamp<long long>(line - f.linesIgnored, 0, INT_MAX));
    }
    if (f.linesInFile > 0)
        f.percentLinesChecked = float(f.linesChecked) / float(f.linesInFile) * 100.0f;

    // Counter 6 is raised by validateTag for tags whose name starts with a server-side marker or
    // "jsp:", so those do not count as start tags.
    f.startTags = structureCount(r, 0) - counter(r, 6);
    f.endTags = structureCount(r, 4);
    f.references = structureCount(r, 3);
    // Guards the division. With 40 start tags and 30 end tags the figure is 75.0; the writers
    // print it only when there are start tags.
    if (f.startTags != 0)
        f.percentClosed = float(f.endTags) / float(f.startTags) * 100.0f;
    return f;
}

int reportLineWidth(ValEngineClassW &engine)
{
    const int width = engine.optionInteger(ID_CFG_LINE_LENGTH);
    return width >= 1 ? width : INT_MAX;
}

void dateAndTimeNow(StrStoreW &date, StrStoreW &time)
{
    const LocalTime now = localTimeNow();
    formatDate(date, nullptr, now);
    formatTime(time, nullptr, now);
}

// On false both texts are left as they were, since the failing paths return before
// getFileDateTimeText. The stream is opened only to ask for its times and is closed here.
bool documentFileDate(const char16_t *name, StrStoreW &date, StrStoreW &time)
{
    if (!name || !*name)
        return false;
    FILE *stream = openRegularFileForReading(name);
    if (!stream)
        return false;
    getFileDateTimeText(stream, date, time);
    fclose(stream);
    return true;
}

void ValEngineClassW::produceResults()
{
    if (engineState & ENGINE_RESULTS_WRITTEN)
        return;
    // Set before the checks below, so a call that finds no result or job also counts as the one
    // write.
    engineState |= ENGINE_RESULTS_WRITTEN;
    if (!result || !job || privateHandle < 0)
        return;
    // Messages quote documents in any script: the report is written as
    // UTF-8 (without a mark, as text files are here), never in an 8-bit
    // code page that would lose what it cannot show.
    result->outputLines.setCodePage(65001);
    result->outputLines.setWriteMark(false);

    const bool keyForm = (job->settings.flags & kKeyForm) != 0;
    // Must be settled before the header, because writeResultPair and the message list depend on
    // it. It is assigned on both outcomes, so a value from an earlier run does not linger.
    jsonOutput = keyForm && (job->settings.flags2 & kJsonForm);
    if (jsonOutput)
        writeLine(*result, u"{");
    writeResultHeader();
    writeResultStatistics();
    // When the list is left out, writeResultStatistics has to know it too: its last pair then goes
    // without a comma.
    if (!(job->settings.flags2 & kNoMessageList)) {
        if (jsonOutput)
            writeJsonMessages();
        else
            writeResultMessages();
    }
    // Both machine forms get an end mark, by which a reader can tell that the output is complete.
    // The structure text is added to the text report only, since it would break the KEY=VALUE and
    // JSON forms.
    if (keyForm)
        writeLine(*result, jsonOutput ? u"}" : u"ENDOFFILE=YES");
    else if (optionFlag(ID_CFG_OUTPUT_FLAGS40, kShowDocumentStructure) && result->structure)
        result->structure->buildStructureText(result->outputLines, outputOptions);
}

// Fills structureLines, apart from the report's outputLines, so it does not depend on whether
// produceResults ran. Without a job the flag is not asked for, and the structure is written if the
// result has one.
void ValEngineClassW::produceStructure()
{
    if (engineState & ENGINE_STRUCTURE_WRITTEN)
        return;
    engineState |= ENGINE_STRUCTURE_WRITTEN;
    if (job && !(job->settings.flags & kStructureView))
        return;
    if (!result || !result->structure)
        return;
    result->structure->buildStructureText(result->structureLines,
                                          outputOptions | StructureStoreW::TextNoLeadingLine);
}

// With key LINESCHECKED and value 120 this writes LINESCHECKED=120 in the KEY form and
// "linechecked" is not used: the JSON key is the same name in lower case, followed by :120 and a
// comma if asked for. The KEY form ignores isString, comma and escape.
void ValEngineClassW::writeResultPair(const char16_t *key, const char16_t *value, bool isString, bool comma,
                                      unsigned escape)
{
    if (!result)
        return;
    const std::u16string_view k(key ? key : u""), v(value ? value : u"");
    std::u16string line;
    if (!jsonOutput) {
        line.append(k).append(u"=").append(v);
    } else {
        std::u16string lowered(k);
        for (char16_t &c : lowered)
            c = toLowerW(c);
        line += u'"';
        appendJsonEscaped(line, lowered);
        line += u"\":";
        if (isString) {
            line += u'"';
            appendJsonEscaped(line, v, escape);
            line += u'"';
        } else {
            // Copied without quotes or escapes, so the caller must pass text that is already a
            // valid JSON number.
            line.append(v);
        }
        if (comma)
            line += u',';
    }
    // Overwrites messageText. The value has been copied into the line by now, so it may itself
    // point into messageText.
    assignText(messageText, line);
    result->outputLines.appendText(messageText);
}

// The KEY and JSON forms get five pairs and return before the dates; the text report adds the
// file's date and the time of the check.
void ValEngineClassW::writeResultHeader()
{
    if (!result || !job || privateHandle < 0)
        return;
    const ResultFigures f = resultFigures(*this);
    const char16_t *name = job->settings.documentName.getString();
    if (!name)
        name = u"";
    const std::u16string size = formatW(u"%d", {static_cast<long long>(f.documentSize)});
    if (job->settings.flags & kKeyForm) {
        writeResultPair(u"VALIDATOR", kValidatorName, true, true);
        writeResultPair(u"VERSION", kProductVersion, true, true);
        writeResultPair(u"FILENAME", name, true, true, JsonNameBytes);
        // The Windows build answered characters here too, not bytes.
        writeResultPair(u"BYTESIZE", size.c_str(), false, true);
        writeResultPair(u"CHARSIZE", size.c_str(), false, true);
        return;
    }
    result->outputLines.appendText(kResultSeparator);
    writeLine(*result, u"");
    writeLine(*result, std::u16string(kValidatorName) + u" v" + kProductVersion + u"\nChecking \"" + name +
                           u"\" (" + size + u" characters).\n");
    StrStoreW date, time;
    // A document name that does not open as a regular file simply gets no date line.
    if (documentFileDate(name, date, time))
        writeLine(*result,
                  std::u16string(u"File date is ") + date.getString() + u" at " + time.getString() + u".\n");
    dateAndTimeNow(date, time);
    writePartial(*result, std::u16string(u"File checked on ") + date.getString() + u" at " + time.getString() + u".");
    writeLine(*result, u"\n\n");
}

// Writes the same figures either as pairs or as aligned report lines. Without a message store all
// message counts are 0.
void ValEngineClassW::writeResultStatistics()
{
    if (!result || !job || privateHandle < 0)
        return;
    const ResultFigures f = resultFigures(*this);
    const MsgStoreW *store = getMessageStore();
    const int comments = store ? store->getCommentCount() : 0;
    const int messages = store ? store->getMessageCount() : 0;
    const int errors = store ? store->getErrorCount() : 0;
    const int warnings = store ? store->getWarningCount() : 0;
    const bool entities = optionFlag(ID_CFG_ENTITY_FLAGS40, kValidateEntities);
    const bool serverSections = optionFlag(ID_CFG_VALIDATOR_FLAGS40, kIgnoreTextInPercents);

    if (job->settings.flags & kKeyForm) {
        auto number = [this](const char16_t *key, const std::u16string &value, bool comma = true) {
            writeResultPair(key, value.c_str(), false, comma);
        };
        auto integer = [](long long v) { return formatW(u"%d", {v}); };
        number(u"LINESCHECKED", integer(f.linesChecked));
        // The percentage is left out for an empty document, as PERCENTCLOSED is without start
        // tags, so readers must not expect these keys in each result.
        if (f.linesInFile > 0)
            number(u"PERCENTLINESCHECKED", percentText(f.percentLinesChecked));
        number(u"LINESINFILE", formatW(u"%u", {f.linesInFile}));
        number(u"LINESIGNORED", integer(f.linesIgnored));
        if (entities)
            number(u"NUMBEROFENTITIES", integer(f.references));
        number(u"NUMBEROFTAGNAMES", integer(f.startTags));
        number(u"NUMBEROFCLOSINGTAGS", integer(f.endTags));
        if (f.startTags > 0)
            number(u"PERCENTCLOSED", percentText(f.percentClosed));
        if (serverSections)
            number(u"SERVERSECTIONS", integer(f.serverSections));
        number(u"NUMBEROFHTMLCOMMENTS", integer(f.htmlComments));
        number(u"NUMBEROFVALIDATORCOMMENTS", integer(comments));
        number(u"NUMBEROFMESSAGES", integer(messages));
        number(u"NUMBEROFERRORS", integer(errors));
        number(u"NUMBEROFWARNINGS", integer(warnings));
        // The last pair before the message list. The comma is needed only when the list follows;
        // with kNoMessageList the closing brace comes next and a comma would make the JSON
        // invalid.
        number(u"MAXMESSAGECHARS", integer(store ? store->getMaxMessageLength() : 0),
               !(job->settings.flags2 & kNoMessageList));
        return;
    }

    ResultClass &r = *result;
    // Only errors and warnings count here: the line also appears when the run gave other messages
    // or comments.
    if (errors == 0 && warnings == 0)
        writeLine(r, u"[ZEL] No errors or warnings were detected!\n\n");
    writeLine(r, formatW(u"     Number of lines checked: %d in %.2f seconds", {f.linesChecked, double(r.elapsedSeconds)}));
    writeLine(r, formatW(u"      Number of programs run: %d", {interpreter ? interpreter->getProgramsRun() : 0}));
    writePartial(r, formatW(u" Number of lines in document: %u", {f.linesInFile}));
    // The line before was left open, so an empty text is still written to end it when there is no
    // percentage. The end tag line below works the same way.
    writeLine(r, f.linesInFile > 0 ? formatW(u" (%4.1f%% of lines checked)\n", {double(f.percentLinesChecked)}) : u"");
    writeLine(r, formatW(u"     Number of lines ignored: %d\n", {f.linesIgnored}));
    if (entities)
        writeLine(r, formatW(u"Number of character entities: %d\n", {f.references}));
    writeLine(r, formatW(u"        Number of start tags: %d\n", {f.startTags}));
    writePartial(r, formatW(u"          Number of end tags: %d", {f.endTags}));
    writeLine(r, f.startTags > 0 ? formatW(u" (%4.1f%% of start tags with end tags)\n", {double(f.percentClosed)})
                                 : u"");
    if (serverSections)
        writeLine(r, formatW(u"Number of <%% ... %%> sections: %d\n", {f.serverSections}));
    writeLine(r, formatW(u"     Number of HTML comments: %d\n\n", {f.htmlComments}));
    writeLine(r, formatW(u"Number of validator comments: %d\n", {comments}));
    writeLine(r, formatW(u"          Number of messages: %d\n", {messages}));
    writePartial(r, formatW(u"            Number of errors: %d", {errors}));
    if (store && store->getFirstErrorLine() > 0)
        writePartial(r, formatW(u" (first in line %d)", {store->getFirstErrorLine()}));
    writePartial(r, formatW(u"\n          Number of warnings: %d", {warnings}));
    if (store && store->getFirstWarningLine() > 0)
        writePartial(r, formatW(u" (first in line %d)", {store->getFirstWarningLine()}));
    writeLine(r, u"");
    writeLine(r, kResultSeparator);
}

// Lists the kept messages as keys or as text, and in the text form may weave them into the source.
// The store's output cursor is moved along with the loop and left at the count.
void ValEngineClassW::writeResultMessages()
{
    try {
        MsgStoreW *store = getMessageStore();
        if (!result || !job || privateHandle < 0 || !store)
            return;
        FileStoreW &out = result->outputLines;
        const bool keyForm = (job->settings.flags & kKeyForm) != 0;
        const int lineCount = int(std::min<unsigned>(job->source.getLineCount(), INT_MAX));
        const int width = reportLineWidth(*this);

        store->setOutputCursor(0);
        bool interleaved = false;
        if (!keyForm && optionFlag(ID_CFG_OUTPUT_FLAGS40, kIncludeHtml)) {
            if (optionFlag(ID_CFG_OUTPUT_FLAGS40, kMessagesAtBottom)) {
                writeSourceLines(out, 1, lineCount);
                out.appendText(kResultSeparator);
            } else {
                interleaved = true;
            }
        }
        const unsigned count = store->getKeptCount();
        // Called with no lines to write to, only to restart the numbering before the first message
        // is formatted.
        if (count > 0)
            store->getMessageByIndex(1)->formatText(nullptr, MSGFORM_RESET_NUMBERING, 0, false);

        // The last source line already written; 0 means none yet.
        int listed = 0;
        for (unsigned i = 0; i < count; ++i) {
            store->setOutputCursor(int(i));
            SingleMsgStoreW &message = *store->getMessageByIndex(int(i) + 1);
            const int line = message.getLocation().line;
            const bool comment = message.getType() == MSGTYPE_COMMENT;
            if (interleaved) {
                // A message past the last line still follows the lines
                // before it.
                const int until = comment ? lineCount : std::min(line - 1, lineCount);
                if (writeSourceLines(out, listed + 1, until))
                    listed = until;
            }
            if (keyForm) {
                message.formatText(&out, MSGFORM_KEYS, 0, false);
                continue;
            }
            if (interleaved && !comment && writeSourceLines(out, line, line))
                listed = line;
            message.formatText(&out, MSGFORM_TEXT, width, interleaved);
        }
        store->setOutputCursor(int(count));
        // Writes the source lines after the last message, or the whole document when there were no
        // messages.
        if (interleaved)
            writeSourceLines(out, listed + 1, lineCount);
        if (!keyForm)
            out.appendText(kResultSeparator);
    } catch (...) {
        rethrowAtSite(u"2011041119");
    }
}

// Takes lines counted from 1, both ends included, and refuses an empty or out-of-range span
// without writing anything. Callers rely on the false to leave their count of listed lines alone.
bool ValEngineClassW::writeSourceLines(FileStoreW &lines, int first, int last)
{
    if (!job || first < 1 || first > last || unsigned(last) > job->source.getLineCount())
        return false;
    lines.appendText(u"");
    std::u16string text;
    for (int k = first; k <= last; ++k) {
        const StrStoreW *source = job->source.lineAt(unsigned(k - 1));
        const std::u16string_view line = source ? textView(*source) : std::u16string_view();
        text = formatW(u"%4d: ", {k});
        // A line of exactly kMaxListedChars is kept whole; one character more and it is cut there
        // and ends in "...".
        if (line.size() > size_t(SingleMsgStoreW::kMaxListedChars)) {
            text.append(line.substr(0, size_t(SingleMsgStoreW::kMaxListedChars)));
            text += u"...";
        } else {
            text.append(line);
        }
        lines.appendText(text.c_str());
    }
    return true;
}
