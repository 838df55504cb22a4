// What the writers of a result's output share (ResultOutput.cpp,
// ResultJson.cpp, LogEntry.cpp): the figures of the run, the report's line
// width and the date texts. Internal to the validator.
#pragma once

#include <cstdint>

class StrStoreW;
class ValEngineClassW;

// The separator between the parts of a report and of a log entry.
inline constexpr char16_t kResultSeparator[] =
    u"\n--------------------------------------------------\n";

struct ResultFigures {
    // Lines the loop read, less those inside ignored sections; 0 for a
    // document the loop never read.
    int linesChecked = 0;
    unsigned linesInFile = 0;
    float percentLinesChecked = 0; // only when linesInFile > 0
    int startTags = 0;
    int endTags = 0;
    int references = 0;
    float percentClosed = 0; // only when startTags > 0
    int64_t documentSize = 0;
    // Statistics counters 1, 2 and 4.
    int serverSections = 0;
    int linesIgnored = 0;
    int htmlComments = 0;
};

ResultFigures resultFigures(const ValEngineClassW &engine);

// The width messages are wrapped at: the configured line length, or no
// wrapping at all when that is below 1 (a message must never be lost).
int reportLineWidth(ValEngineClassW &engine);

// Today's long date and the time now.
void dateAndTimeNow(StrStoreW &date, StrStoreW &time);
// The last-write date and time of the document when its name opens as an
// existing file; false otherwise.
bool documentFileDate(const char16_t *name, StrStoreW &date, StrStoreW &time);
