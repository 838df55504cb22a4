// The text jobs: lower- or upper-case the tag text, remove tags, quote
// unquoted attribute values, copy the text for a new line end, and expand
// templates (engine/jobs/TemplateJob.h). Each tool copies the job's document
// line by line into the result's output lines and works on the copies; the
// output store takes the document's code page and byte-order mark, so that a
// document written back keeps its encoding. The tools own nothing beyond
// their state for one job.
#pragma once

#include <string_view>

class ArgsClass;
class FileStoreW;

// Answers of RunToolJob.
enum : int {
    TOOL_CHANGED = 0,
    TOOL_UNCHANGED = 1,
    TOOL_INCONSISTENT = -1,
    TOOL_NO_BLOCK = -2,
    TOOL_BAD_TYPE = -3,
};

// Runs the tool of the job's type (1-5, 11, 12, 13, 16). An unchanged
// document also sets result status bit 0x10 (nothing to write); a failed
// template sets status bit 1.
int RunToolJob(ArgsClass *args);

// The state of the tag-case tool across the lines of one job. The cursor
// walks a zero-terminated line that the tool changes in place.
struct TagCaseState {
    char16_t quote = u'x';
    char16_t serverMarker = u'x';
    char16_t *cursor = nullptr;
    bool inTag = false;
    // In a tag and outside quotes.
    bool tagText = false;
    bool inComment = false;
    bool inDeclaration = false;
    bool inServerBlock = false;
    // 1 lower, 2 upper.
    int kind = 1;
    bool changed = false;
    // Script and style content is program text, never markup: the open tag
    // was a script or style tag, and the walk is inside its content.
    bool scriptOrStyleTag = false;
    bool inContent = false;
    const char16_t *contentElement = nullptr;
    // The tag's last unit outside quotes and white space was "/": its ">"
    // closes an empty element, which has no content.
    bool slashBeforeClose = false;
};

// Maps the tag text of the rest of the line. 0, or -1 without a cursor or
// when the state shows a tag open inside a comment or declaration.
int ConvertTagCase(TagCaseState &state);
// Appends one whole line (a text without line ends) to a tool's output.
void appendOutputLine(FileStoreW &output, std::u16string_view text);

// The quote tool on the job's document into the result's output lines. 0,
// or -1 without job or result.
int QuoteAttributeValuesTool(ArgsClass &args);
