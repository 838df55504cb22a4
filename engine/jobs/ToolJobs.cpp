/*
 * Runs one text tool, chosen by job type, over the job's document and fills the result's output
 * lines. RunToolJob empties the output and counters first, then turns the tool's answer into
 * status bits. The tag-case and quote tools are state machines fed one line at a time: their state
 * must outlive the line loop, because tags, comments, quoted values and script content may run
 * over line ends. Both use the same helpers to decide what opens a tag and where script or style
 * content stops.
 */
#include "engine/jobs/ToolJobs.h"

#include "engine/config/ConfigClass.h"
#include "engine/jobs/TemplateJob.h"
#include "engine/model/ArgsClass.h"
#include "engine/model/JobClass.h"
#include "engine/model/ResultClass.h"
#include "platform/DialogService.h"
#include "platform/TextCase.h"
#include "util/CharTypes.h"
#include "util/FileStoreW.h"
#include "util/StrStoreWView.h"
#include "util/TagRemoverState.h"
#include "util/TaskDialog.h"

#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr uint32_t kUnchangedStatus = 0x10;
constexpr uint32_t kFailedStatus = 0x1;

// A zero-terminated text starts with the prefix (which holds no 0 unit).
bool startsWith(const char16_t *p, std::u16string_view prefix)
{
    for (char16_t c : prefix) {
        // The terminating 0 differs from every prefix unit, so a text shorter than the prefix
        // fails here before p can pass its end.
        if (*p != c)
            return false;
        ++p;
    }
    return true;
}

bool startsWithIgnoreCase(std::u16string_view text, size_t at, std::u16string_view prefix)
{
    // The test of at comes first because the subtraction is unsigned and would wrap for an index
    // past the end.
    return at <= text.size() && text.size() - at >= prefix.size() &&
           compareIgnoreCaseCountedW(text.data() + at, prefix.size(), prefix.data(), prefix.size()) == 0;
}

bool isNameUnit(char16_t c)
{
    return c == u'-' || c == u'_' || c == u':' || c == u'.' || IsCharTypeW(c, C1_ALPHA | C1_DIGIT);
}

// A "<" opens a tag only when a tag name or the "/" of an end tag follows
// it, after optional white space (or the line ends, the tag going on in the
// next one): in "x < 10" or "a <= b" it is text, whose case and "=" the
// tools must leave alone. at is the index of the "<".
bool opensTag(std::u16string_view text, size_t at)
{
    size_t i = at + 1;
    while (i < text.size() && isSpaceW(text[i]))
        ++i;
    if (i == text.size())
        return true;
    const char16_t c = text[i];
    return c == u'/' || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The element whose content a tag opens when its name, after optional white
// space, is "script" or "style"; null for any other tag. at is just after
// the "<". A longer name ("scripts", "style-box") is another element.
const char16_t *scriptOrStyleName(std::u16string_view text, size_t at)
{
    while (at < text.size() && isSpaceW(text[at]))
        ++at;
    // The literals have static storage, so the returned pointer stays valid in a state that is
    // kept from line to line.
    for (const char16_t *name : {u"script", u"style"}) {
        const size_t n = std::char_traits<char16_t>::length(name);
        if (startsWithIgnoreCase(text, at, name) && (at + n == text.size() || !isNameUnit(text[at + n])))
            return name;
    }
    return nullptr;
}

// At a "<": when "<", optional white space, "/", optional white space and
// the element name (ignoring case) follow, the index after the name, else 0.
size_t contentEndAfter(std::u16string_view text, size_t at, const char16_t *element)
{
    if (!element || at >= text.size() || text[at] != u'<')
        return 0;
    size_t i = at + 1;
    while (i < text.size() && isSpaceW(text[i]))
        ++i;
    if (i >= text.size() || text[i] != u'/')
        return 0;
    ++i;
    while (i < text.size() && isSpaceW(text[i]))
        ++i;
    const std::u16string_view name(element);
    // In "</ script>" the name starts at 3 and the answer is 9, the index of the ">". A real
    // answer is never 0, since "<", "/" and the name come before it.
    return startsWithIgnoreCase(text, i, name) ? i + name.size() : 0;
}

// The document's own code page: the one it was loaded in, or, for lines the
// caller handed over, the job's code page when it names one.
int documentCodePage(const JobClass &job)
{
    // A job code page of 0 or less counts as not named and leaves the store's own code page in
    // force.
    if (job.settings.sourceKind != 1 && job.settings.codePage > 0)
        return job.settings.codePage;
    return job.source.getLoadedCodePage();
}

int tagCaseTool(JobClass &job, FileStoreW &output, int kind)
{
    TagCaseState state;
    state.kind = kind;
    std::u16string buffer;
    const unsigned n = job.source.getLineCount();
    for (unsigned i = 0; i < n; ++i) {
        const StrStoreW *line = job.source.lineAt(i);
        buffer.assign(line ? textView(*line) : std::u16string_view());
        // Needed for each line: assign may move the buffer, and the last walk left the cursor at
        // the end of the line before. The rest of the state carries over.
        state.cursor = buffer.data();
        if (ConvertTagCase(state) < 0)
            return TOOL_INCONSISTENT;
        appendOutputLine(output, buffer);
    }
    return state.changed ? TOOL_CHANGED : TOOL_UNCHANGED;
}

int removeTagsTool(JobClass &job, const ConfigClass *config, FileStoreW &output)
{
    TagRemoverState state;
    const unsigned n = job.source.getLineCount();
    for (unsigned i = 0; i < n; ++i) {
        const StrStoreW *line = job.source.lineAt(i);
        appendOutputLine(output, line ? textView(*line) : std::u16string_view());
        // The tags are cut from the copy just appended, so the job's document keeps its text.
        if (StrStoreW *copy = output.lineAt(output.getLineCount() - 1)) {
            state.cursor = nullptr;
            state.removeTags(*copy);
        }
    }
    // The lines were edited in place behind the store's back, so their lengths are counted again
    // before the clean-up steps.
    output.recountLineLengths();
    // Without a removed tag the clean-up steps are skipped as well, so blank lines or entities
    // alone do not make a document count as changed.
    if (!state.removed)
        return TOOL_UNCHANGED;
    const uint32_t tools = config ? config->tools.flags : 0;
    if (tools & 2)
        output.collapseBlankLines();
    // Decoding has to follow the removal: "&lt;b&gt;" is text, and decoded earlier it would look
    // like a tag.
    if (tools & 4)
        output.decodeEntities();
    return TOOL_CHANGED;
}

void copyLines(const FileStoreW &source, FileStoreW &output)
{
    const unsigned n = source.getLineCount();
    for (unsigned i = 0; i < n; ++i) {
        const StrStoreW *line = source.lineAt(i);
        appendOutputLine(output, line ? textView(*line) : std::u16string_view());
    }
}

void showNotAvailable(intptr_t window, const char16_t *title, const char16_t *text)
{
    ShowTaskDialog(window, text, title, MB_OK | MB_ICONERROR, u"Not available in this edition.", nullptr);
}

// The quote tool's state across the lines of one job.
struct QuoteState {
    bool inTag = false;
    bool inComment = false;
    bool inDeclaration = false;
    // May be set together with inTag: server code can stand inside a tag, which goes on after the
    // block.
    bool inServerBlock = false;
    // The "?" or "%" that opened the block; only the same unit followed by ">" closes it.
    char16_t serverMarker = u'x';
    bool inQuotedValue = false;
    char16_t quote = u'x';
    // Holds while a script or style start tag is open; its ">" turns this into inContent.
    bool scriptOrStyleTag = false;
    bool inContent = false;
    const char16_t *contentElement = nullptr;
    // The tag's last unit outside values and white space was "/": its ">"
    // closes an empty element, which has no content.
    bool slashBeforeClose = false;
    // Values quoted so far; 0 at the end means that the document is unchanged.
    int count = 0;
};

// i must lie inside the text. A "<" that ends the line opens no block.
bool opensServerBlock(std::u16string_view text, size_t i)
{
    return text[i] == u'<' && i + 1 < text.size() && (text[i + 1] == u'?' || text[i + 1] == u'%');
}

// An unquoted value from start, copied into out in double quotes; answers
// where the scan goes on. An empty value is left as it stands.
size_t quoteValue(QuoteState &s, std::u16string_view text, size_t start, std::u16string &out)
{
    size_t end = start;
    // Only white space or ">" ends the value, so a further "=" belongs to it: href=x?a=1 becomes
    // href="x?a=1".
    while (end < text.size() && !isSpaceW(text[end]) && text[end] != u'>')
        ++end;
    size_t valueEnd = end;
    // A "/" right before the closing ">" belongs to the tag, not to the value: width=5/> becomes
    // width="5"/>. In href=/dir/ id=a another attribute follows, so the slash stays in the value.
    if (end > start && text[end - 1] == u'/') {
        size_t k = end;
        while (k < text.size() && isSpaceW(text[k]))
            ++k;
        if (k < text.size() && text[k] == u'>')
            valueEnd = end - 1;
    }
    if (valueEnd == start)
        return start;
    out += u'"';
    out.append(text.substr(start, valueEnd - start));
    // A value that already ends in a double quote, such as 5", gets only the opening one and
    // becomes "5".
    if (text[valueEnd - 1] != u'"')
        out += u'"';
    ++s.count;
    // The value is now the tag's last text, so an earlier "/" no longer stands before the close. A
    // slash left out of the value is read next by quoteLine, which sets the flag again.
    s.slashBeforeClose = false;
    return valueEnd;
}

// Copies one line to out, adding quotes on the way. The order of the branches carries meaning: an
// open value, server block, comment, declaration or script content takes each unit before the tag
// rules see it, so a ">" or "=" in there changes nothing in the tag.
void quoteLine(QuoteState &s, std::u16string_view text, std::u16string &out)
{
    const size_t n = text.size();
    size_t i = 0;
    // Past the end this gives 0, which matches none of the markers it is compared with.
    auto next = [&](size_t at) { return at + 1 < n ? text[at + 1] : u'\0'; };
    while (i < n) {
        const char16_t c = text[i];
        if (s.inQuotedValue) {
            if (c == s.quote)
                s.inQuotedValue = false;
            out += c;
            ++i;
        } else if (s.inServerBlock) {
            if (c == s.serverMarker && next(i) == u'>') {
                s.inServerBlock = false;
                out.append(text.substr(i, 2));
                i += 2;
            } else {
                out += c;
                ++i;
            }
        } else if (s.inComment) {
            size_t j = i + 2;
            if (c == u'-' && next(i) == u'-') {
                // White space may stand between "--" and ">", so "-- >" closes the comment too.
                // The ">" must be on the same line as the "--".
                while (j < n && isSpaceW(text[j]))
                    ++j;
            }
            if (c == u'-' && next(i) == u'-' && j < n && text[j] == u'>') {
                s.inComment = false;
                out.append(text.substr(i, j + 1 - i));
                i = j + 1;
            } else {
                out += c;
                ++i;
            }
        } else if (s.inDeclaration) {
            if (c == u'>')
                s.inDeclaration = false;
            out += c;
            ++i;
        } else if (s.inContent) {
            // The end tag is copied through its name without setting inTag; its ">" then passes as
            // plain text, as nothing in it needs quoting.
            if (size_t after = contentEndAfter(text, i, s.contentElement)) {
                s.inContent = false;
                s.contentElement = nullptr;
                out.append(text.substr(i, after - i));
                i = after;
            } else {
                out += c;
                ++i;
            }
        } else if (!s.inTag) {
            size_t take = 1;
            if (c == u'<') {
                // Tested before "<!", which would match here too and end the comment at its first
                // ">".
                if (text.substr(i, 4) == u"<!--") {
                    s.inComment = true;
                    // All four units are taken at once, so the dashes of the opening cannot serve
                    // as those of the close in "<!-->".
                    take = 4;
                } else if (next(i) == u'!') {
                    s.inDeclaration = true;
                    take = 2;
                } else if (opensServerBlock(text, i)) {
                    s.inServerBlock = true;
                    s.serverMarker = next(i);
                    // Taking the marker along keeps "<%>" from being read as a block that closes
                    // at once.
                    take = 2;
                } else if (opensTag(text, i)) {
                    s.inTag = true;
                    s.contentElement = scriptOrStyleName(text, i + 1);
                    s.scriptOrStyleTag = s.contentElement != nullptr;
                    s.slashBeforeClose = false;
                }
            }
            out.append(text.substr(i, take));
            i += take;
        } else if (c == u'>') {
            s.inTag = false;
            // "<style>" starts content, while "<style/>" does not. Without this the text after an
            // empty element would be passed over until an end tag that may never come.
            s.inContent = s.scriptOrStyleTag && !s.slashBeforeClose;
            s.scriptOrStyleTag = false;
            out += c;
            ++i;
        } else if (opensServerBlock(text, i)) {
            s.inServerBlock = true;
            s.serverMarker = next(i);
            out.append(text.substr(i, 2));
            i += 2;
        } else if (c == u'=') {
            size_t j = i + 1;
            while (j < n && isSpaceW(text[j]))
                ++j;
            const char16_t v = j < n ? text[j] : u'\0';
            if (v == u'"' || v == u'\'') {
                s.inQuotedValue = true;
                s.quote = v;
                s.slashBeforeClose = false;
                out.append(text.substr(i, j + 1 - i));
                i = j + 1;
            } else if (j >= n || v == u'>' || opensServerBlock(text, j)) {
                // No value on this line, or server code that writes it.
                out.append(text.substr(i, j - i));
                // The scan stops on the ">" or "<" rather than after it, so that the branch for
                // that unit handles it in the next round.
                i = j;
            } else {
                // White space between "=" and a value is dropped: a= 5 becomes a="5".
                out += u'=';
                const size_t after = quoteValue(s, text, j, out);
                // Nothing was quoted, as in a= />, so the white space skipped after the "=" is put
                // back.
                if (after == j)
                    out.append(text.substr(i + 1, j - i - 1));
                i = after;
            }
        } else {
            // White space leaves the flag alone, so "/ >" closes an empty element just as "/>"
            // does.
            if (!isSpaceW(c))
                s.slashBeforeClose = c == u'/';
            out += c;
            ++i;
        }
    }
}

}

void appendOutputLine(FileStoreW &output, std::u16string_view text)
{
    auto line = std::make_unique<StrStoreW>(0, int(text.size() + 1));
    // A missing line arrives as a default view, whose data pointer is null, so an empty text is
    // not handed on.
    if (!text.empty())
        line->appendString(text.data(), int(text.size()));
    output.appendLine(std::move(line));
}

int ConvertTagCase(TagCaseState &s)
{
    if (!s.cursor)
        return TOOL_INCONSISTENT;
    char16_t *p = s.cursor;
    // Taken once for the whole walk: units are replaced one for one, so the line keeps its length.
    const char16_t *const end = p + std::char_traits<char16_t>::length(p);
    auto rest = [&] { return std::u16string_view(p, size_t(end - p)); };
    while (*p) {
        // The walk opens comments and declarations only outside tags, so this combination can only
        // come from a state that was inconsistent when passed in.
        if (s.inTag && (s.inComment || s.inDeclaration))
            return TOOL_INCONSISTENT;
        if (s.inServerBlock) {
            // Reading p[1] is within bounds, because *p is not the terminating 0.
            if (p[0] == s.serverMarker && p[1] == u'>') {
                s.inServerBlock = false;
                s.serverMarker = u'x';
                p += 2;
            } else {
                ++p;
            }
            continue;
        }
        if (s.inComment) {
            if (startsWith(p, u"-->")) {
                s.inComment = false;
                p += 3;
            } else {
                ++p;
            }
            continue;
        }
        if (s.inDeclaration) {
            if (*p == u'>')
                s.inDeclaration = false;
            ++p;
            continue;
        }
        if (s.inContent) {
            if (*p != u'<' || !contentEndAfter(rest(), 0, s.contentElement)) {
                ++p;
                continue;
            }
            // The end tag is tag text like any other.
            s.inContent = false;
            s.contentElement = nullptr;
        }
        // Stands before the quote test, so server code is recognized inside a quoted value too,
        // and quote marks within the code do not end that value.
        if (p[0] == u'<' && (p[1] == u'?' || p[1] == u'%')) {
            s.inServerBlock = true;
            s.serverMarker = p[1];
            p += 2;
            continue;
        }
        if (!s.inTag) {
            // opensTag refuses "!", so comments and declarations are let in separately.
            if (*p == u'<' && (p[1] == u'!' || opensTag(rest(), 0))) {
                if (startsWith(p, u"<!--")) {
                    s.inComment = true;
                    p += 4;
                    continue;
                }
                if (p[1] == u'!') {
                    s.inDeclaration = true;
                    p += 2;
                    continue;
                }
                s.inTag = true;
                s.tagText = true;
                s.slashBeforeClose = false;
                s.contentElement = scriptOrStyleName(rest(), 1);
                s.scriptOrStyleTag = s.contentElement != nullptr;
            }
            ++p;
            continue;
        }
        // "x" stands for no open quote; it cannot clash, since only the two quote marks are ever
        // stored here.
        if (s.quote != u'x') {
            if (*p == s.quote) {
                s.quote = u'x';
                s.tagText = true;
                s.slashBeforeClose = false;
            }
            ++p;
            continue;
        }
        if (*p == u'>') {
            s.inTag = false;
            s.tagText = false;
            s.inContent = s.scriptOrStyleTag && !s.slashBeforeClose;
            s.scriptOrStyleTag = false;
            ++p;
            continue;
        }
        if (*p == u'"' || *p == u'\'') {
            s.quote = *p;
            s.tagText = false;
            ++p;
            continue;
        }
        if (!isSpaceW(*p))
            s.slashBeforeClose = *p == u'/';
        // Everything outside quotes is mapped, unquoted values included: with kind 1, <A
        // HREF=Page> becomes <a href=page>. A kind other than 2 means lower case.
        const char16_t mapped = s.kind == 2 ? toUpperW(*p) : toLowerW(*p);
        if (mapped != *p) {
            *p = mapped;
            s.changed = true;
        }
        ++p;
    }
    // The cursor rests on the terminating 0, so another call without a new cursor does nothing.
    s.cursor = p;
    return 0;
}

// Appends to the output and writes counters[0], so the output must be empty and that counter must
// exist beforehand; RunToolJob sees to both.
int QuoteAttributeValuesTool(ArgsClass &args)
{
    if (!args.job || !args.result)
        return -1;
    QuoteState state;
    FileStoreW &source = args.job->source;
    FileStoreW &output = args.result->outputLines;
    std::u16string out;
    const unsigned n = source.getLineCount();
    for (unsigned i = 0; i < n; ++i) {
        const StrStoreW *line = source.lineAt(i);
        out.clear();
        quoteLine(state, line ? textView(*line) : std::u16string_view(), out);
        appendOutputLine(output, out);
    }
    args.result->counters[0] = state.count;
    if (state.count == 0)
        args.result->status |= kUnchangedStatus;
    return 0;
}

int RunToolJob(ArgsClass *args)
{
    if (!args || !args->job || !args->result)
        return TOOL_NO_BLOCK;
    JobClass &job = *args->job;
    ResultClass &result = *args->result;
    result.status &= ~kFailedStatus;
    result.counters.clear();
    // Creates counter 0, which the quote tool later assigns by index.
    result.counters.addInt(0);
    FileStoreW &output = result.outputLines;
    output.reset();
    output.setCodePage(documentCodePage(job));
    output.setWriteMark(job.source.getWriteMark());

    int answer = TOOL_CHANGED;
    switch (job.settings.jobType) {
    case 1:
    case 2: answer = tagCaseTool(job, output, job.settings.jobType); break;
    case 3: answer = removeTagsTool(job, args->config, output); break;
    case 4:
        if (TemplateTool(args->window, *args, job.source, output, job.settings.documentName.getString())) {
            // TemplateTool reports only success or failure, so a change is found by comparing the
            // whole output with the document.
            answer = output.equals(job.source) ? TOOL_UNCHANGED : TOOL_CHANGED;
        } else {
            // The answer stays TOOL_CHANGED here; a caller learns of the failure from the status
            // bit alone.
            result.status |= kFailedStatus;
        }
        break;
    // Equal text still counts as changed, because the new line ends do not show in the lines.
    case 5: copyLines(job.source, output); break;
    case 11:
        if (QuoteAttributeValuesTool(*args) < 0)
            return TOOL_INCONSISTENT;
        answer = result.counters[0] == 0 ? TOOL_UNCHANGED : TOOL_CHANGED;
        break;
    case 12:
    case 13:
        // The output has already been emptied; the bit tells the caller that there is nothing to
        // write, although the answer is TOOL_CHANGED.
        result.status |= kUnchangedStatus;
        showNotAvailable(args->window, u"ZEL Tagwarden: HTML Tidy Tool Not Available",
                         u"The HTML Tidy Tool is not available in ZEL Tagwarden Lite.");
        return TOOL_CHANGED;
    case 16:
        result.status |= kUnchangedStatus;
        showNotAvailable(args->window, u"ZEL Tagwarden: Path Mapping Tool Not Available",
                         u"The Path Mapping Tool is not available in ZEL Tagwarden Lite.");
        return TOOL_CHANGED;
    default: return TOOL_BAD_TYPE;
    }
    if (answer == TOOL_UNCHANGED)
        result.status |= kUnchangedStatus;
    return answer;
}
