/*
 * Regenerates the templated sections of a document, reading the source lines once and appending to
 * a separate output. Lines outside a section are copied; inside one, the symbol list is copied and
 * evaluated, the file named by the TEMPLATE symbol is expanded, and the expansion takes the place
 * of the old section body. Markers and list stay in the output, so the result can be processed
 * again. TemplateTool drives this, with EvaluateTemplateSymbolLine filling the symbol store that
 * expandTemplateLine later reads. That store serves the whole document, so symbols defined in one
 * section remain there for the next.
 */
#include "engine/jobs/TemplateJob.h"

#include "engine/config/ConfigClass.h"
#include "engine/config/ProductInfo.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/jobs/ToolJobs.h"
#include "engine/model/ArgsClass.h"
#include "engine/model/JobClass.h"
#include "engine/model/SymbolValueStoreW.h"
#include "platform/DialogService.h"
#include "platform/FileSystem.h"
#include "platform/LocalTime.h"
#include "platform/NumberText.h"
#include "platform/Utf.h"
#include "util/CharTypes.h"
#include "util/DateTimeText.h"
#include "util/ErrorStoreW.h"
#include "util/FileStoreW.h"
#include "util/PathProcessorW.h"
#include "util/StrStoreExW.h"
#include "util/StrStoreWView.h"
#include "util/TaskDialog.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {

// Left without its closing "-->" because the symbol list follows inside the same HTML comment. The
// markers are compared with starts_with, so one that is indented is not recognised.
constexpr std::u16string_view kSectionStart = u"<!-- TEMPLATESTART";
constexpr std::u16string_view kSectionEnd = u"<!-- TEMPLATEEND -->";
constexpr std::u16string_view kListEnd = u"-->";

// What the expansions of one document may add: a template that names a large
// symbol many times must not exhaust memory.
constexpr unsigned long long kMaxExpandedUnits = (unsigned long long)FileStoreW::kMaxFileBytes;

constexpr uint32_t kNoTemplateDialogs = 0x10000;

void showError(intptr_t window, const std::u16string &text, const char16_t *title, const char16_t *instruction)
{
    ShowTaskDialog(window, text.c_str(), title, MB_OK | MB_ICONERROR, instruction, nullptr);
}

// The view borrows the store's text and is good only while that line stays unchanged. A null line
// reads as an empty one.
std::u16string_view lineText(const FileStoreW &store, unsigned index)
{
    const StrStoreW *line = store.lineAt(index);
    return line ? textView(*line) : std::u16string_view();
}

// A null or empty picture is the formatter's default.
const char16_t *pictureOf(const char16_t *symbol, const StrStoreW *setting)
{
    // A symbol that is not null wins even when its text is empty, in which case the setting is not
    // consulted.
    if (symbol)
        return symbol;
    return setting && setting->getStringLength() ? setting->getString() : nullptr;
}

// Runs once a section's symbol list is complete, because the list may set TIMEFORMAT and
// DATEFORMAT. Both texts come from one clock reading, so they cannot fall on different sides of
// midnight.
void defineTimeAndDate(SymbolValueStoreW &symbols, const ConfigClass *config)
{
    const LocalTime now = localTimeNow();
    StrStoreW text;
    formatTime(text, pictureOf(symbols.getSymbolValue(u"TIMEFORMAT", 0), config ? &config->tools.timeFormat : nullptr),
               now);
    symbols.addSymbolValueEx(u"CURRENTTIME", text, 0, 0);
    formatDate(text, pictureOf(symbols.getSymbolValue(u"DATEFORMAT", 0), config ? &config->tools.dateFormat : nullptr),
               now);
    symbols.addSymbolValueEx(u"CURRENTDATE", text, 0, 0);
}

// "$$" is one "$", $"NAME" the symbol's value (nothing for an undefined
// one); false for a $" without its closing quote.
bool expandTemplateLine(std::u16string_view line, SymbolValueStoreW &symbols, std::u16string &out)
{
    out.clear();
    for (size_t i = 0; i < line.size();) {
        // At the end of the line this is NUL, so a trailing "$" reaches the last branch and is
        // copied as it stands.
        const char16_t next = i + 1 < line.size() ? line[i + 1] : u'\0';
        if (line[i] != u'$') {
            out += line[i++];
        } else if (next == u'$') {
            out += u'$';
            i += 2;
        } else if (next == u'"') {
            // For a$"X"b the "$" is at 1 and the closing quote at 4: the name is the one character
            // at 3, and scanning resumes at 5. The quote must close on the same line.
            const size_t close = line.find(u'"', i + 2);
            if (close == std::u16string_view::npos)
                return false;
            const std::u16string name(line.substr(i + 2, close - i - 2));
            // The value is appended without being scanned again, so a "$" inside it stays literal.
            // An empty name adds nothing and is not looked up.
            if (const char16_t *value = name.empty() ? nullptr : symbols.getSymbolValue(name.c_str(), 0))
                out += value;
            i = close + 1;
        } else {
            out += u'$';
            ++i;
        }
    }
    return true;
}

// A document named relative to the working folder is found there, and so is
// a template named relative to it; an absolute template path needs the
// document's whole path to resolve against.
std::u16string absoluteDocumentPath(const std::u16string &document)
{
    if (document.empty() || document[0] == u'/')
        return document;
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(nativePath(document)), ec);
    // When the working folder cannot be applied, the name is used as given and path resolution
    // decides what becomes of it.
    return ec ? document : fileNameToUtf16(path.string());
}

bool loadTemplate(FileStoreW &file, const StrStoreW &path)
{
    // A template names any path: a folder or a fifo must neither load nor
    // wait for a writer.
    FILE *stream = openRegularFileForReading(path.getString());
    return stream && file.loadFileEx(stream, true, -1, FileStoreW::LoadDetectEncoding) == 1;
}

}

// Dialogs are allowed unless a job is present and its flag forbids them; an argument block without
// a job allows them.
bool TemplateDialogsAllowed(const ArgsClass &args)
{
    return !(args.job && (args.job->settings.flags & kNoTemplateDialogs));
}

// Accepts a blank line, NAME=text or NAME:=expression, and answers false for anything else, which
// ends the tool run. Only leading space is skipped: the name is letters and digits with the
// operator directly after it, so "TITLE = x" is refused.
bool EvaluateTemplateSymbolLine(intptr_t window, const StrStoreW &line, SymbolValueStoreW &symbols)
{
    const std::u16string_view text = textView(line);
    size_t i = 0;
    while (i < text.size() && isSpaceW(text[i]))
        ++i;
    if (i == text.size())
        return true;
    const size_t nameStart = i;
    while (i < text.size() && IsCharTypeW(text[i], C1_ALPHA | C1_DIGIT))
        ++i;
    if (i == nameStart || i == text.size())
        return false;
    const std::u16string name(text.substr(nameStart, i - nameStart));
    if (text[i] == u'=') {
        // Everything after the first "=" is the value, spaces included: "A=b=c" gives A the text
        // "b=c".
        symbols.addSymbolValueEx(name.c_str(), std::u16string(text.substr(i + 1)).c_str(), 0, 0);
        return true;
    }
    if (text[i] != u':' || i + 1 == text.size() || text[i + 1] != u'=')
        return false;

    // A new interpreter for each line, so no interpreter state passes from one expression to the
    // next.
    InterpreterW interpreter;
    StrStoreExW expression(std::u16string(text.substr(i + 2)).c_str());
    ErrorStoreW errors;
    StrStoreW value;
    interpreter.evaluateTemplateLine(value, expression, errors);
    if (errors.hasError()) {
        showError(window,
                  u"An error occurred processing the template tool function in the line \"" + std::u16string(text) +
                      u"\". Error " + errors.getText() + u".",
                  u"ZEL Tagwarden: Template Tool Function Error", u"Template tool function error.");
        return false;
    }
    symbols.addSymbolValueEx(name.c_str(), value, 0, 0);
    return true;
}

// Answers 1 when the source ends outside a section, which includes a document with no section at
// all, and 0 on failure. After a failure output still holds the lines appended so far, so a caller
// must go by the answer.
int TemplateTool(intptr_t window, ArgsClass &args, FileStoreW &source, FileStoreW &output, const char16_t *documentName)
{
    const bool dialogs = TemplateDialogsAllowed(args);
    const std::u16string document = documentName ? documentName : u"";
    auto fail = [&](const std::u16string &text, const char16_t *title, const char16_t *instruction) {
        if (dialogs)
            showError(window, text, title, instruction);
        return 0;
    };

    SymbolValueStoreW symbols;
    symbols.addSymbolValueEx(u"CURRENTFILE", document.c_str(), 0, 0);
    symbols.addSymbolValueEx(u"VALIDATORVERSION", kProductVersion, 0, 0);
    symbols.addSymbolValueEx(u"CURRENTYEAR", int32_t(localTimeNow().year), 0, 0);
    source.getCursor().reset();

    const unsigned n = source.getLineCount();
    // Counts over all sections, so many small expansions meet the same limit as one large one.
    unsigned long long expanded = 0;
    std::u16string out;
    unsigned i = 0;
    // Each pass handles one section; i is the next source line not yet consumed.
    for (;;) {
        while (i < n && !lineText(source, i).starts_with(kSectionStart))
            appendOutputLine(output, lineText(source, i++));
        if (i == n)
            return 1;
        appendOutputLine(output, lineText(source, i++));

        for (;; ++i) {
            if (i == n)
                return fail(u"Reached the end of the document without finding the end of the symbol list in \"" +
                                document + u"\".",
                            u"ZEL Tagwarden: Cannot Find End of Symbol List", u"Can't find end of symbol list.");
            // Copied before it is evaluated, so the list and its closing line reach the output
            // unexpanded.
            appendOutputLine(output, lineText(source, i));
            // The list ends only at a line that begins with "-->". An indented one is taken for a
            // symbol line and refused.
            if (lineText(source, i).starts_with(kListEnd)) {
                ++i;
                defineTimeAndDate(symbols, args.config);
                break;
            }
            const StrStoreW *symbolLine = source.lineAt(i);
            if (!symbolLine || !EvaluateTemplateSymbolLine(window, *symbolLine, symbols))
                return fail(u"Cannot get a valid symbol and value from line number " + decimalText(i + 1) + u" in \"" +
                                document + u"\".",
                            u"ZEL Tagwarden: Error in Symbol List", u"Error!");
        }

        const char16_t *templateName = symbols.getSymbolValue(u"TEMPLATE", 0);
        if (!templateName)
            return fail(u"The symbol TEMPLATE was not defined in the symbol list in \"" + document +
                            u"\". This symbol must be defined.",
                        u"ZEL Tagwarden: TEMPLATE Symbol Not Defined", u"TEMPLATE not defined.");
        const std::u16string templateText = templateName;
        StrStoreW path;
        if (PathProcessorW::resolvePath(path, absoluteDocumentPath(document).c_str(), templateText.c_str(),
                                        PathProcessorW::FILE_PATH | PathProcessorW::BASE_IS_DOCUMENT) < 0 ||
            path.getStringLength() == 0)
            return fail(u"Could not get an absolute path to the template file from the base filename path \"" +
                            document + u"\" and the template path (as defined by TEMPLATE) \"" + templateText +
                            u"\". Please make sure that TEMPLATE specifies a valid path to a template file.",
                        u"ZEL Tagwarden: Cannot Get Path to Template File", u"Can't get path.");
        FileStoreW templateFile;
        if (!loadTemplate(templateFile, path))
            return fail(u"The template file (as defined by TEMPLATE) \"" + templateText + u"\" cannot be opened in \"" +
                            document + u"\".\n\nThe full path of the file that could not be opened is \"" +
                            path.getString() + u"\".",
                        u"ZEL Tagwarden: Cannot Open Template File", u"Can't open template file.");

        // Template lines are expanded but not searched for sections: markers in a template go to
        // the output as ordinary text.
        for (unsigned t = 0; t < templateFile.getLineCount(); ++t) {
            if (!expandTemplateLine(lineText(templateFile, t), symbols, out))
                return fail(u"A format error occurred processing line number " + decimalText(t + 1) +
                                u" in the template file \"" + templateText + u"\" called from \"" + document +
                                u"\". The correct format for specifying a symbol in a template file is "
                                u"$\"SYMBOLNAME\" (with double quotes).",
                            u"ZEL Tagwarden: Format Error", u"Format error.");
            // The extra unit stands for the line end, so empty lines count too. The check precedes
            // the append, and the line that passes the limit is not stored.
            expanded += out.size() + 1;
            if (expanded > kMaxExpandedUnits)
                return fail(u"The template file \"" + templateText + u"\" called from \"" + document +
                                u"\" expands to more text than a document may hold.",
                            u"ZEL Tagwarden: Template Too Large", u"Template too large.");
            appendOutputLine(output, out);
        }

        // Drops the old body up to the matching end marker. Nested sections are counted, since an
        // earlier expansion may have brought its own markers. With the lines start, end, end,
        // depth goes to 1, the first end takes it back to 0, and the second closes the section.
        for (int depth = 0;; ++i) {
            if (i == n)
                return fail(u"Cannot find the TEMPLATEEND marker in \"" + document + u"\".",
                            u"ZEL Tagwarden: Cannot Find <!-- TEMPLATEEND -->", u"Can't find TEMPLATEEND marker.");
            const std::u16string_view line = lineText(source, i);
            if (line.starts_with(kSectionStart)) {
                ++depth;
            } else if (line.starts_with(kSectionEnd) && depth-- == 0) {
                appendOutputLine(output, line);
                ++i;
                break;
            }
        }
    }
}
