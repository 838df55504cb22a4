/*
 * Moves a document between its file and its text and keeps the records that go with it: saved
 * state, code page, and the file time and size that reveal a change from outside. Loading runs
 * through LoadFileIntoDocument, which also holds the view in place; saving runs from Save through
 * SaveToFile. A load or plain save has to record the new time and size, or CheckFileTimeChanged
 * would take the editor's own write for a foreign one. Web pages are fetched into a temporary file
 * and then loaded the same way.
 */
#include "editor/document/DocumentFiles.h"

#include "editor/document/DocumentEncoding.h"
#include "editor/document/DocumentText.h"
#include "editor/document/DocumentWindow.h"
#include "editor/document/fileinfoclass.h"
#include "editor/document/fileinfoextraclass.h"
#include "editor/engine/EngineExports.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/view/EditDocument.h"
#include "editor/view/LineColouring.h"
#include "platform/DialogService.h"
#include "platform/FileSystem.h"
#include "platform/Utf.h"
#include "util/EditorFiles.h"
#include "util/FileStoreW.h"
#include "util/JXTDInfo.h"
#include "util/PathProcessorW.h"
#include "util/StrStoreWView.h"
#include "util/TaskDialog.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

using Sci = QsciScintillaBase;

std::u16string decimal(int n)
{
    // Digits and the minus sign are ASCII, so widening each char gives correct UTF-16.
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

// The active view when it shows the text.
QsciScintilla *viewShowing(DocumentText &text)
{
    DocumentWindow *window = DocumentsWindow();
    QsciScintilla *view = window ? window->activeView() : nullptr;
    return view && EditDocumentOf(view) == &text.edit() ? view : nullptr;
}

void reportSaveFailure(const char16_t *path, const std::u16string &reason)
{
    // Uses the main window's message box while there is one, else a task dialog, so that the
    // failure is shown either way.
    JXTDInfo info;
    StrStoreW message;
    FormatSaveErrorMessage(message, path, &info, reason.c_str());
    if (MainWindowLink *window = MainWindow())
        window->MessageBoxEx(message.getString(), u"ZEL Tagwarden: Save Failed", &info, u"Can't save.", MessageError);
    else
        ShowTaskDialog(0, message.getString(), u"ZEL Tagwarden: Save Failed", MB_OK | MB_ICONERROR, u"Can't save.",
                       &info);
}

int saveFileFormat()
{
    prgclass *program = Program();
    // Without a program object 1 is used, which lineBreakOfSaveFormat turns into CR LF.
    return program ? program->options->saveFileFormat : 1;
}

}

// Answers 0 when loaded, -1 when the load failed, -2 without a text and -3 without an existing
// file. Only -1 fills in error.
int LoadFileIntoDocument(const char16_t *path, DocumentText *text, int codePage, StrStoreW &error)
{
    if (!text)
        return -2;
    if (!path || !fileExists(path))
        return -3;
    QsciScintilla *view = viewShowing(*text);
    long topLine = 0, caretLine = 0, caretColumn = 0;
    const bool updates = view && view->updatesEnabled();
    // The caret is kept as line and column, since a byte position would point elsewhere once the
    // text before it has changed.
    if (view) {
        topLine = view->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
        const long caret = view->SendScintilla(Sci::SCI_GETCURRENTPOS);
        caretLine = view->SendScintilla(Sci::SCI_LINEFROMPOSITION, caret);
        caretColumn = view->SendScintilla(Sci::SCI_GETCOLUMN, caret);
        view->setUpdatesEnabled(false);
    }
    if (DocumentWindow *window = DocumentsWindow())
        if (LineColouring *colouring = window->lineColouring())
            colouring->flashLines().RemoveFlashLinesOfDocument(text->edit().identity());
    std::u16string reason;
    const bool loaded = text->load(path, codePage, reason);
    // Runs after a failed load too, otherwise the view would stay with its updates switched off.
    if (view) {
        const long lines = view->SendScintilla(Sci::SCI_GETLINECOUNT);
        // If the caret's line is gone, the caret stays where the load left it. Scrolling stops at
        // the last line: a top line of 100 becomes 39 in a text of 40 lines.
        if (caretLine < lines)
            view->SendScintilla(Sci::SCI_GOTOPOS, view->SendScintilla(Sci::SCI_FINDCOLUMN, caretLine, caretColumn));
        view->SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, std::min(topLine, lines - 1));
        view->setUpdatesEnabled(updates);
    }
    if (!loaded) {
        assignText(error, reason);
        return -1;
    }
    return 0;
}

int fileinfoclass::LoadFromFile(const char16_t *path, int flags)
{
    lastError.setString(u"");
    // Without flag 1 nothing is loaded, and the answer is still 0.
    if (!(flags & 1))
        return 0;
    if (LoadFileIntoDocument(path, text_.get(), currentCodePage, lastError) != 0)
        return -1;
    // Read back from the text, because the page used can differ from the one asked for, as when a
    // byte-order mark decides.
    currentCodePage = loadedCodePage = text_->codePage;
    currentByteOrderMark = loadedByteOrderMark = text_->usePreamble;
    overlongLineCache = -1;
    SetSaved(true);
    SetFileTime(path);
    return 0;
}

// Flags 0x1 and 0x4 write a temporary file, 0x2 a copy to target; these leave the saved state and
// the file time alone and show a failure in a dialog. Without them it is the real save, which
// leaves the reason for a failure in lastError.
int fileinfoclass::SaveToFile(const char16_t *target, int codePage, bool usePreamble, int flags)
{
    lastError.setString(u"");
    const std::u16string_view lineBreak = lineBreakOfSaveFormat(saveFileFormat());
    const bool temporary = flags & (0x1 | 0x4);
    if (temporary || (flags & 0x2)) {
        std::u16string name;
        if (temporary) {
            // The document remembers one temporary file, so the previous one is deleted before its
            // name is lost.
            if (temporaryFilePath.getStringLength())
                std::remove(nativePath(temporaryFilePath.getString()).c_str());
            temporaryFilePath.setString(u"");
            if (target && *target) {
                name = target;
            } else {
                StrStoreW base;
                GetString(base, 0x40);
                StrStoreW folder = base, file;
                folder.removeLastPathSegment(1);
                PathProcessorW::getFileName(file, base.getString(), false);
                // The name is placed beside the document. For a.htm it is ~zel__a.htm, then
                // ~zel_1_a.htm, ~zel_2_a.htm while names are taken; with 0x4 it starts as
                // ~zel_wb_a.htm.
                const std::u16string prefix =
                    std::u16string(textView(folder)) + u"/~zel_" + ((flags & 0x4) ? u"wb" : u"");
                name = prefix + u"_" + std::u16string(textView(file));
                for (int counter = 1; fileExists(name.c_str()); ++counter)
                    name = prefix + decimal(counter) + u"_" + std::u16string(textView(file));
            }
            // Noted before writing, so that the next call also removes what a failed save left
            // behind.
            temporaryFilePath.setString(name.c_str());
        } else {
            if (!target || !*target)
                return -3;
            name = target;
        }
        std::u16string reason;
        if (!text_->save(name.c_str(), codePage, codePage >= 0 && usePreamble, lineBreak, reason)) {
            reportSaveFailure(name.c_str(), reason);
            return -1;
        }
        return 0;
    }
    std::u16string reason;
    if (!text_->save(target, codePage, codePage >= 0 && usePreamble, lineBreak, reason)) {
        std::u16string error(textView(lastError));
        if (!error.empty())
            error += u", ";
        assignText(lastError, error + reason);
        return -1;
    }
    SetSaved(true);
    // An unknown time is recorded as zeros here, without the message that SetFileTime gives.
    int64_t size = 0;
    bool known = false;
    const int64_t time = getFileTimeAndSize(target, &size, &known);
    fileTime = known ? time : 0;
    fileSize = known ? size : 0;
    fileTimeKnown = known;
    return 0;
}

int fileinfoclass::Save()
{
    const int result = SaveToFile(path.getString(), currentCodePage, currentByteOrderMark, 0);
    // A document that had no loaded page yet takes over its current one.
    UpdateLoadedCodePage();
    return result;
}

// Answers 1 when reloaded from the file, 2 from the web, 0 when there is nothing to reload from,
// and a negative value on failure, which keeps the messages.
int fileinfoclass::Reload()
{
    int result = 0;
    if (hasFile)
        result = LoadFromFile(path.getString(), 1) == 0 ? 1 : -1;
    else if (webData && webData->WebRequestUrl.getStringLength())
        result = reloadFromWeb();
    if (result >= 0)
        ClearMessages(1 | 2);
    return result;
}

int fileinfoclass::reloadFromWeb()
{
    prgclass *program = Program();
    if (!fetchWebPage || !program || !program->state->tempFolder.getStringLength())
        return -2;
    // A name of its own: a second reload or download never shares it.
    std::string pattern =
        utf16ToUtf8(std::u16string(textView(program->state->tempFolder))) + "/ZELReloadFromWeb-XXXXXX.txt";
    // 4 is the length of ".txt", which mkstemps needs to find the X's in front of it. It creates
    // the file and writes the final name into pattern, so target can be made only afterwards.
    const int fd = ::mkstemps(pattern.data(), 4);
    if (fd < 0)
        return -2;
    ::close(fd);
    const std::u16string target = utf8ToUtf16(pattern);
    webData->WebLocalFile.setString(target.c_str());
    webData->WebMode = 4;
    int result = -2;
    if (fetchWebPage(*webData) == 0 && webData->WebResult >= 0) {
        // Must come before LoadFromFile, which decodes with currentCodePage.
        currentCodePage = webData->GetCodePage(currentCodePage);
        UpdateLoadedCodePage();
        if (LoadFromFile(target.c_str(), 1) == 0)
            result = 2;
    }
    // Removed after success and failure alike; a loaded text no longer needs the file.
    std::remove(pattern.c_str());
    return result;
}

int fileinfoclass::SetFileTime(const char16_t *filePath)
{
    int64_t size = 0;
    bool known = false;
    const int64_t time = getFileTimeAndSize(filePath, &size, &known);
    if (known) {
        fileTime = time;
        fileSize = size;
        fileTimeKnown = true;
        return 0;
    }
    if (MainWindowLink *window = MainWindow())
        window->MessageBoxEx(u"fileinfoclass::SetFileTime() failed", u"", nullptr, u"", MessageError | MessageNoDialog);
    fileTime = 0;
    fileSize = 0;
    fileTimeKnown = false;
    return -1;
}

// Answers 0 for unchanged or no file, 1 for changed, 2 for gone and -1 when time and size cannot
// be read.
int fileinfoclass::CheckFileTimeChanged(int flags)
{
    if (!hasFile)
        return 0;
    if (fileExists(path.getString())) {
        int64_t size = 0;
        bool known = false;
        const int64_t time = getFileTimeAndSize(path.getString(), &size, &known);
        if (!known)
            return -1;
        // Any difference counts, not just a later time, so an older copy put back is noticed too.
        // The size catches a change that left the time the same.
        return time != fileTime || size != fileSize ? 1 : 0;
    }
    if (!(flags & 1))
        return 2;
    // Reports a vanished file once: the first call with flag 1 clears the records below and marks
    // the document unsaved, and the next one ends here with 0.
    if (fileSize == 0 && !fileTimeKnown)
        return 0;
    fileTime = 0;
    fileSize = 0;
    fileTimeKnown = false;
    SetSaved(false);
    return 2;
}

void fileinfoclass::SetDefaultCodePage(int codePage)
{
    // A default never replaces a page that is already known; -1 and 0 stand for none.
    if (loadedCodePage != -1 || text_->codePage != 0)
        return;
    text_->codePage = codePage;
    loadedCodePage = codePage;
    if (currentCodePage == -1)
        currentCodePage = codePage;
}

void fileinfoclass::UpdateLoadedCodePage()
{
    if (currentCodePage != -1 && loadedCodePage == -1) {
        loadedCodePage = currentCodePage;
        loadedByteOrderMark = currentByteOrderMark;
    }
}

// Takes ownership; null drops the data held so far. Flag 2 keeps the current code page.
void fileinfoclass::AttachWebData(std::unique_ptr<fileinfoextraclass> web, int flags)
{
    webData = std::move(web);
    if (!(flags & 2) && webData)
        currentCodePage = webData->GetCodePage(currentCodePage);
}

int fileinfoclass::ReplaceTextFromJob(int result, int flags)
{
    prgclass *program = Program();
    if (flags & 4)
        return 0;
    if (result < 0 || !program || !program->state->engineBound())
        return -1;
    if (currentCodePage >= 0) {
        text_->codePage = currentCodePage;
        text_->usePreamble = currentByteOrderMark;
    }
    std::u16string replacement;
    const std::u16string_view lineBreak = lineBreakOfSaveFormat(program->options->saveFileFormat);
    // The index runs until the engine gives null. Breaks go between lines only, so "a" and "b"
    // become "a", lineBreak, "b" with none at the end.
    for (int i = 0;; ++i) {
        const char16_t *line = Engine().ZELGetString2W(result, ZELRESULTLINE, i);
        if (!line)
            break;
        if (i)
            replacement += lineBreak;
        replacement += line;
    }
    text_->setText(replacement);
    overlongLineCache = -1;
    if (flags & 1)
        SetSaved(false);
    return 0;
}

int fileinfoclass::CopyLinesToFileStore(FileStoreW &store, int flags) const
{
    const int lines = text_->lineCount();
    // With flag 1 at most the first 25 lines are copied; a document of 10 lines gives all 10.
    const int n = (flags & 1) ? std::min(lines, 25) : lines;
    for (int i = 0; i < n; ++i) {
        const std::u16string line = text_->line(i);
        store.appendText(line.c_str());
    }
    return 0;
}
