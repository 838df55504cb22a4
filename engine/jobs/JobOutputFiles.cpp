#include "engine/jobs/JobOutputFiles.h"

#include "engine/model/MsgStoreW.h"

#include "engine/config/ConfigClass.h"
#include "engine/jobs/DocumentLinks.h"
#include "engine/model/ArgsClass.h"
#include "engine/model/JobClass.h"
#include "engine/model/ResultClass.h"
#include "platform/AnsiCodePage.h"
#include "platform/CodePageConverter.h"
#include "platform/DialogService.h"
#include "platform/FileSystem.h"
#include "platform/NumberText.h"
#include "platform/Process.h"
#include "platform/TextCase.h"
#include "util/FileStoreW.h"
#include "util/ProgramStart.h"
#include "util/StrStoreW.h"
#include "util/TaskDialog.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kNoEndOfJobDialogs = 0x20000000;

std::u16string textOf(const char16_t *s)
{
    return s ? std::u16string(s) : std::u16string();
}

void showFileError(intptr_t window, const std::u16string &text, const char16_t *title, const char16_t *instruction)
{
    ShowTaskDialog(window, text.c_str(), title, MB_OK | MB_ICONERROR | MB_SETFOREGROUND, instruction, nullptr);
}

void showRenameError(intptr_t window, const char16_t *fileName)
{
    showFileError(window,
                  u"There was an error trying to rename the file \"" + textOf(fileName) +
                      u"\". Tagwarden cannot continue with this operation.",
                  u"ZEL Tagwarden: Error Renaming File", u"Can't rename file.");
}

void showOpenError(intptr_t window, const char16_t *fileName)
{
    showFileError(window,
                  u"There was an error opening the output file \"" + textOf(fileName) +
                      u"\". Tagwarden cannot continue with this operation.",
                  u"ZEL Tagwarden: Error Opening Output File", u"Can't open output file.");
}

fs::path osPath(const char16_t *name)
{
    return fs::path(nativePath(name));
}

enum class FileState { Missing, Writable, Refused };

// A file whose permissions give nobody write access is read-only for every
// job, whoever runs it; anything but a plain file is never written over.
// Whether the system lets this user write it SafeFileWriter tells.
FileState fileState(const char16_t *name)
{
    std::error_code ec;
    const fs::file_status st = fs::status(osPath(name), ec);
    if (st.type() == fs::file_type::not_found)
        return FileState::Missing;
    if (ec || st.type() != fs::file_type::regular)
        return FileState::Refused;
    const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (st.permissions() & write) == fs::perms::none ? FileState::Refused : FileState::Writable;
}

bool pathExists(const std::u16string &name)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(osPath(name.c_str()), ec));
}

bool removePath(const std::u16string &name)
{
    std::error_code ec;
    return fs::remove(osPath(name.c_str()), ec) && !ec;
}

// The same file under two names: the same text, or one file reached through
// a link or another spelling of its path.
bool sameFile(const char16_t *a, const char16_t *b)
{
    if (!a || !b || !*a || !*b)
        return false;
    if (std::u16string_view(a) == std::u16string_view(b))
        return true;
    std::error_code ec;
    return fs::equivalent(osPath(a), osPath(b), ec) && !ec;
}

bool openForWriting(const char16_t *fileName, SafeFileWriter &writer)
{
    return fileState(fileName) != FileState::Refused && writer.open(fileName, false);
}

// The written lines are committed whole or not at all.
bool writeLines(ResultClass &result, SafeFileWriter &writer, const char16_t *lineEnd)
{
    if (result.outputLines.writeTo(writer.stream(), lineEnd, 0) < 0) {
        writer.discard();
        return false;
    }
    return writer.commit();
}

// The first line (from 1) that the lines' own code page cannot hold, 0 when
// it holds them all. A tool keeps a document in the page it was read in,
// and a page such as Windows-1252 has no room for what a decoded reference
// or a template may bring; writing it would turn those characters into "?".
// A U+FFFD the document was read with is no loss of ours.
unsigned firstUnwritableLine(const FileStoreW &lines)
{
    const int cp = lines.getLoadedCodePage() < 0 ? 0 : lines.getLoadedCodePage();
    if (isUnicodeCodePage(cp))
        return 0;
    std::string bytes;
    std::u16string back;
    for (unsigned i = 0; i < lines.getLineCount(); ++i) {
        const StrStoreW *line = lines.lineAt(i);
        if (!line)
            continue;
        const std::u16string_view text(line->getString(), line->getStringLength());
        if (cp == 0) {
            bytes = wideToAnsi(text);
            back = ansiToWide(bytes);
        } else if (!utf16ToCodePage(cp, text, bytes) || !codePageToUtf16(cp, bytes, back)) {
            return 0; // A page we cannot write: the writer says so.
        }
        if (back.size() != text.size())
            return i + 1;
        for (size_t k = 0; k < text.size(); ++k)
            if (back[k] != text[k] && text[k] != u'\uFFFD')
                return i + 1;
    }
    return 0;
}

bool checkCodePageHoldsLines(intptr_t window, const FileStoreW &lines, const std::u16string &name)
{
    const unsigned line = firstUnwritableLine(lines);
    if (line == 0)
        return true;
    const int cp = lines.getLoadedCodePage() < 0 ? 1252 : lines.getLoadedCodePage();
    showFileError(window,
                  u"The file \"" + name + u"\" is kept in code page " + decimalText(cp == 0 ? 1252 : cp) +
                      u", which cannot hold every character of line " + decimalText(int(line)) +
                      u" of the new text. The file was left as it was.",
                  u"ZEL Tagwarden: Error Writing File", u"Can't write file.");
    return false;
}

// The programs a Windows setting names for plain text, and no program at
// all, mean the desktop's own choice for the file.
bool isDesktopDefaultViewer(const std::u16string &viewer)
{
    const size_t cut = viewer.find_last_of(u"/\\");
    const std::u16string name = cut == std::u16string::npos ? viewer : viewer.substr(cut + 1);
    return name.empty() || compareIgnoreCaseW(name.c_str(), u"notepad.exe") == 0;
}

std::u16string viewerProgram(const StrStoreW &setting)
{
    StrStoreW viewer(setting);
    viewer.trim();
    std::u16string text(viewer.getString(), viewer.getStringLength());
    if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"')
        text = text.substr(1, text.size() - 2);
    return text;
}

void openViewer(ProgramConfigClass *program, intptr_t window, const ConfigClass &config, const std::u16string &output)
{
    const std::u16string viewer = viewerProgram(config.general.outputViewer);
    if (isDesktopDefaultViewer(viewer)) {
        OpenDocumentOrUrl(program, window, output.c_str(), OPEN_KEEP_FRAGMENT);
        return;
    }
    const unsigned maximized = (config.general.flags & 0x10) ? 1 : 0;
    RunProgram(window, 1, fileArgument(output).c_str(), viewer.c_str(), maximized);
}

}

bool OpenJobOutputFile(intptr_t window, const char16_t *fileName, SafeFileWriter &writer)
{
    if (openForWriting(fileName, writer))
        return true;
    showOpenError(window, fileName);
    return false;
}

bool ReplaceWithBackup(intptr_t window, const char16_t *fileName, StrStoreW &backupName, SafeFileWriter &writer)
{
    const std::u16string backup = textOf(fileName) + u".bak";
    backupName.setString(backup.c_str());
    // Checked before anything changes: a document that cannot be rewritten
    // keeps its old ".bak" copy too.
    if (fileState(fileName) != FileState::Writable || !writer.open(fileName, false)) {
        showRenameError(window, fileName);
        return false;
    }
    if (pathExists(backup) && !removePath(backup)) {
        writer.discard();
        showFileError(window,
                      u"An error occurred while attempting to delete the backup file \"" + backup +
                          u"\". Tagwarden cannot continue with this operation.",
                      u"ZEL Tagwarden: Error Deleting File", u"Can't delete file.");
        return false;
    }
    if (!copyFileReplacing(fileName, backup.c_str())) {
        writer.discard();
        showRenameError(window, fileName);
        return false;
    }
    return true;
}

void RestoreFromBackup(const char16_t *fileName, const char16_t *backupName)
{
    // The writer replaces the file only when the whole text is written, so
    // after a failure the file still holds its old text and the copy can go;
    // a file that is gone gets the copy back.
    const std::u16string file = textOf(fileName), backup = textOf(backupName);
    if (backup.empty() || !pathExists(backup))
        return;
    if (pathExists(file)) {
        removePath(backup);
        return;
    }
    std::error_code ec;
    fs::rename(osPath(backup.c_str()), osPath(file.c_str()), ec);
}

int WriteJobOutputFile(ArgsClass *args, int mode)
{
    if (!args || !args->result)
        return -3;
    if (!args->job)
        return -4;
    JobClass &job = *args->job;
    const std::u16string name = textOf(job.settings.outputFileName.getString());
    const char16_t *lineEnd = JobClass::LineEndText(&job, args->config);

    // A report written over the document would lose it, and the clean-
    // document step would then delete what is left.
    if (!job.isToolJob() && sameFile(name.c_str(), job.settings.documentName.getString())) {
        showFileError(args->window,
                      u"The output file \"" + name +
                          u"\" is the document being checked. Tagwarden cannot continue with this operation.",
                      u"ZEL Tagwarden: Error Opening Output File", u"Can't open output file.");
        return mode == JOB_OUTPUT_REPLACE ? -1 : -5;
    }

    if (job.isToolJob() && !checkCodePageHoldsLines(args->window, args->result->outputLines, name))
        return -2;

    SafeFileWriter writer;
    if (mode == JOB_OUTPUT_REPLACE) {
        StrStoreW backup;
        if (!ReplaceWithBackup(args->window, name.c_str(), backup, writer))
            return -1;
        if (!writeLines(*args->result, writer, lineEnd)) {
            RestoreFromBackup(name.c_str(), backup.getString());
            return -2;
        }
        if (!(args->config && (args->config->tools.flags & 1)))
            removePath(backup.getString());
        return 0;
    }
    if (!OpenJobOutputFile(args->window, name.c_str(), writer))
        return -5;
    return writeLines(*args->result, writer, lineEnd) ? 0 : -2;
}

int ReportJobCompletion(ArgsClass *args, int flags)
{
    if (!(flags & 1) || !args || !args->job || !args->config)
        return 0;
    const JobClass &job = *args->job;
    const ConfigClass &config = *args->config;
    const uint32_t jobFlags = job.settings.flags;
    const uint32_t general = config.general.flags;
    const MsgStoreW *messages = args->result ? args->result->messages.get() : nullptr;
    const int errors = countMessages(messages, 1);
    const int warnings = countMessages(messages, 2);

    bool view = !(jobFlags & kNoEndOfJobDialogs);
    const bool always = (jobFlags & 0x20) ? (jobFlags & 0x40) : (general & 0x4);
    const bool neverVal = (jobFlags & 0x80) ? (jobFlags & 0x100) : (general & 0x2);
    const bool clean = errors == 0 && warnings == 0;
    const bool noViewClean = general & 0x8;
    const bool val = JobClass::UseValFile(&job, &config) > 0;
    const std::u16string document = textOf(job.settings.documentName.getString());
    const std::u16string output = textOf(job.settings.outputFileName.getString());
    const std::u16string summary = u"The validation check of \"" + document + u"\" is complete. This document contains " +
                                   decimalText(errors) + u" error(s) and " + decimalText(warnings) + u" warning(s). ";

    if (neverVal && val) {
        if (!(jobFlags & (0x1 | 0x2 | 0x800 | 0x1000)))
            ShowTaskDialog(args->window,
                           (summary + u"The output file \"" + output + u"\" was created with the validation results.")
                               .c_str(),
                           u"ZEL Tagwarden: Validation Check Complete",
                           MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND, u"Validation complete.", nullptr);
        view = false;
    }
    if (view && !always) {
        if (noViewClean && clean && (jobFlags & (0x800 | 0x2 | 0x1))) {
            view = false;
        } else if (!noViewClean || clean) {
            view = ShowTaskDialog(args->window, (summary + u"Do you want to open the viewer with the results?").c_str(),
                                  u"ZEL Tagwarden: Open Viewer?", MB_YESNO | MB_ICONQUESTION | MB_SETFOREGROUND,
                                  u"Do you want to open the viewer?", nullptr) == IDYES;
        }
    }
    if (view)
        openViewer(args->program, args->window, config, output);
    if (noViewClean && clean && !view && !(jobFlags & 0x1) && !sameFile(output.c_str(), document.c_str()))
        removePath(output);
    return 0;
}
