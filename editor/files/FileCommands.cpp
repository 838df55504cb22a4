/*
 * Carries out file commands by walking the tab bars, asking the user where a choice is needed, and
 * handing documents to the opener or to the tabs' saving object. Opening collects paths first,
 * from one of two dialogs, then sends them one at a time to AddNewFileTab. The save functions are
 * layered: all tab bars, one bar, one tab, with a nonzero answer passed straight up to end the
 * whole walk. Closing and reloading work on the first tab bar only and finish with a status
 * message that counts the results. Walks stop once the program is exiting.
 */
#include "editor/files/FileCommands.h"

#include "editor/dialogs/Presenter.h"
#include "editor/document/ProgramState.h"
#include "editor/document/DocumentText.h"
#include "editor/document/fileinfoclass.h"
#include "editor/document/fileinfoextraclass.h"
#include "editor/encoding/TFileEncodingDlg.h"
#include "editor/files/FileDialogFilters.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/WindowHelpers.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/tabs/DocumentSaving.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/tabs/TabOpener.h"
#include "editor/tabs/TabsWindow.h"
#include "editor/tabs/tabinfoclass.h"
#include "platform/DocumentOpener.h"
#include "platform/FileSystem.h"
#include "platform/NumberText.h"
#include "platform/DialogService.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/JXTDInfo.h"
#include "util/PathProcessorW.h"
#include "util/PointerArrayManagerW.h"
#include "util/StrStoreWView.h"
#include "util/TaskDialog.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTabBar>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Opened for writing and closed at once; never over a file that appeared
// meanwhile.
bool createEmptyFile(const std::u16string &name)
{
    // The x in the mode makes fopen fail when the file already exists, so a file made by another
    // program after the question was asked is left intact.
    std::FILE *file = std::fopen(nativePath(name).c_str(), "wx");
    if (!file)
        return false;
    return std::fclose(file) == 0;
}

bool shiftDown()
{
    // Asks the window system for the keys held now; keyboardModifiers() would give the state as of
    // the last event Qt handled.
    return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
}

bool walking()
{
    // Tested before each document, so an exit that begins during one step ends the walk before the
    // next.
    return !ProgramExiting();
}

std::u16string documentsText(int count, const char16_t *what)
{
    return decimalText(count) + (count == 1 ? u" document" : u" documents") + what;
}

QTabBar *mainTabControl(DocumentTabs &tabs)
{
    PointerArrayManagerW *list = tabs.tabList();
    // The list's first entry holds the main tabs. With no list or no first entry the answer is
    // null, and both callers then return without a message.
    auto *first = list ? static_cast<tabinfoclass *>(list->getPointer(0)) : nullptr;
    return first ? first->tabControl : nullptr;
}

// The full path, or the address of a web document; empty for an untitled one.
std::u16string pathText(fileinfoclass *document)
{
    if (!document)
        return {};
    StrStoreW text;
    document->GetString(text, 0x002 | 0x008 | 0x400);
    return std::u16string(textView(text));
}

}

int OpenFiles(DocumentTabs &tabs, bool encodingItem, const char16_t *folder, int options, int codePage,
              const char16_t *file)
{
    // A window that is not ready gives 0, the same answer as a finished run; 1 is kept for a
    // dialog that was cancelled or could not be had.
    if (!tabs.window().ready() || ProgramExiting())
        return 0;
    prgclass *program = Program();
    interfaceclass &ui = *program->interfaceSettings;
    const bool withEncoding = (options & OpenFilesWithEncoding) || encodingItem || shiftDown();
    if (file && *file) {
        const std::u16string_view path(file);
        // The folder part is stored before the dialog runs, so it stays even if the user cancels.
        // "/home/u/a.htm" gives "/home/u"; for "/a.htm" the slash is at 0 and one character is
        // kept, giving "/" and not an empty text.
        const size_t slash = path.rfind(u'/');
        if (slash != std::u16string_view::npos)
            ui.lastOpenFileFolder.setString(std::u16string(path.substr(0, slash ? slash : 1)).c_str());
    } else if (folder && *folder) {
        ui.lastOpenFileFolder.setString(folder);
    }

    EncodingOpenDialog open;
    FileRequest &request = open.request;
    request.owner = tabs.window().window();
    request.title = u"Select File or Files to Open";
    request.filter = QtFileFilter(ui.filterText);
    request.filterIndex = ui.defaultFilterIndex;
    request.multiple = true;
    if (file && *file) {
        request.fileName = file;
        open.files = {file};
    } else {
        request.fileName = std::u16string(textView(ui.lastOpenFileFolder));
        // The final slash marks the text as a folder with no file name: "/home/u" becomes
        // "/home/u/".
        if (!request.fileName.empty() && !request.fileName.ends_with(u'/'))
            request.fileName += u'/';
    }
    std::vector<std::u16string> chosen;
    if (withEncoding) {
        TFileEncodingDlg *dialog = FileEncodingDialog(tabs.window().window());
        if (!dialog)
            return 1;
        dialog->setWindowTitle(QStringLiteral("Open File with Encoding"));
        std::u16string typed;
        bool autodetect = false;
        if (!dialog->ExecuteForOpen(&open, typed, codePage, autodetect))
            return 1;
        // Two or more picked files are taken as they are and the typed text is ignored. With one
        // file picked but the path box left empty, the list is cleared and the function ends with
        // 0 below.
        chosen = open.files;
        // One file: the path box may have been edited; none picked but a
        // name typed: that name.
        if (chosen.size() <= 1 && !typed.empty())
            chosen = {typed};
        else if (chosen.size() == 1)
            chosen.clear();
    } else {
        int filterIndex = request.filterIndex;
        if (!presenter().askFiles(request, chosen, filterIndex))
            return 1;
        // Reached only when the dialog was accepted, so a cancel leaves the remembered filter as
        // it was.
        ui.defaultFilterIndex = filterIndex;
    }
    if (chosen.empty())
        return 0;
    // Replaces the folder stored above: the next dialog starts in the folder of the first file
    // chosen, whatever folders the others came from.
    StrStoreW first(chosen.front().c_str());
    first.removeLastPathSegment(1);
    ui.lastOpenFileFolder = first;

    const intptr_t owner = windowHandleOf(tabs.window().window());
    for (size_t i = 0; i < chosen.size() && walking(); ++i) {
        std::u16string name = chosen[i];
        StrStoreW extension;
        extension.getFileExtension(StrStoreW(name.c_str()), 1);
        // A bare name gets the default extension only if no such file exists. An existing "README"
        // opens as it is, while a missing "index" becomes "index.htm" when the setting is "htm".
        if (!extension.getStringLength() && !fileExists(name.c_str()))
            name += u"." + std::u16string(textView(program->options->defaultFileExtension));
        bool created = false;
        // The name may just have gained an extension, so existence is tested afresh. Declining the
        // question or failing to create the file skips this file only; the rest are still opened.
        if (!fileExists(name.c_str())) {
            JXTDInfo info;
            const std::u16string text = u"Cannot open the file \"" + name +
                                        u"\".\n\nThe file may not exist. Do you want to create this file?";
            if (ShowTaskDialog(owner, text.c_str(), u"ZEL Tagwarden: Can't Open File", MB_YESNO | MB_ICONQUESTION,
                               u"Can't open file. Create it?", &info) != IDYES)
                continue;
            if (!createEmptyFile(name)) {
                ShowStatus(u"Could not create \"" + name + u"\".", StatusRed | StatusBeep);
                continue;
            }
            created = true;
        }
        AddNewFileTabParmClass parameters;
        parameters.source = name.c_str();
        // 0 and all negative values become -1, the opener's value for detecting the encoding.
        parameters.codePage = codePage > 0 ? codePage : -1;
        // Every file but the last gets the flag, so the selection does not jump from tab to tab:
        // of three files, the first two carry it.
        if (i + 1 < chosen.size())
            parameters.openFlags |= OpenNotSelected;
        // A file created just now is empty, so there is nothing in it to validate.
        if (created)
            parameters.openFlags |= OpenNoValidation;
        if (options & OpenFilesFromRecentList)
            parameters.openFlags |= OpenFromRecentList;
        tabs.opener().AddNewFileTab(parameters);
    }
    return 0;
}

int SaveTabByIndex(DocumentTabs &tabs, QTabBar *tabControl, int index, int options, const char16_t *folder)
{
    if (!tabControl)
        tabControl = tabs.GetCurrentTabControl();
    if (!tabControl)
        return ReportFunctionError(-3, u"SaveFileTab", u"cannot get TabControl");
    // An index below -1 names no tab, and SaveFileTab is called with a null document. -1 goes on
    // to the lookup below and stands for the selected tab.
    if (index < 0 && index != -1)
        return tabs.saving().SaveFileTab(tabControl, nullptr, options, folder);
    // currentIndex() is -1 in a tab bar without tabs. A lookup that finds no document is reported
    // and answered with -1.
    fileinfoclass *document = GetDocumentOfTab(tabControl, index < 0 ? tabControl->currentIndex() : index);
    if (!document)
        return ReportFunctionError(-1, u"SaveFileTab", u"ficptr is NULL, bad index?");
    return tabs.saving().SaveFileTab(tabControl, document, options, folder);
}

int SaveALLFiles(DocumentTabs &tabs)
{
    if (ProgramExiting())
        return -5;
    PointerArrayManagerW *list = tabs.tabList();
    if (!list)
        return ReportFunctionError(-2, u"SaveALLFiles", u"tabinfoarray is NULL");
    QTabBar *current = tabs.GetCurrentTabControl();
    // The walk may leave another tab selected, so the current document is remembered here and
    // selected again at the end.
    fileinfoclass *remembered = tabs.GetCurrentFile();
    int result = 0;
    // The first nonzero result, a cancel or an error, ends the walk and is what the caller gets.
    for (unsigned i = 0; i < list->getCount() && result == 0; ++i)
        if (auto *info = static_cast<tabinfoclass *>(list->getPointer(i)))
            result = SaveAllTabFiles(tabs, info->tabControl);
    // Runs after a cancelled save too. The tab is looked up first because the remembered document
    // may no longer be in this tab bar.
    if (remembered && current && GetTabIndexOfDocument(current, remembered) >= 0)
        tabs.SelectTab(current, remembered, nullptr, 0);
    return result;
}

int SaveAllTabFiles(DocumentTabs &tabs, QTabBar *tabControl)
{
    tabinfoclass *info = TabInfoOf(tabControl);
    if (!info)
        return ReportFunctionError(-1, u"SaveAllTabFiles", u"tabinfo is NULL");
    if (!info->documents)
        return ReportFunctionError(-2, u"SaveAllTabFiles", u"filearray is NULL");
    for (int i = 0; i < tabControl->count(); ++i) {
        if (ProgramExiting())
            return -5;
        // The flags leave it to SaveFileTab to pass over unmodified and read-only documents; an
        // answer of 0 moves the walk on.
        const int answer = SaveTabByIndex(tabs, tabControl, i, SaveIfModified | SaveSkipReadOnly, nullptr);
        if (answer != 0)
            return answer;
    }
    return 0;
}

void CloseComplete(DocumentTabs &tabs)
{
    QTabBar *tabControl = mainTabControl(tabs);
    if (!tabControl || ProgramExiting())
        return;
    int closed = 0, validated = 0;
    bool cancelled = false;
    // Runs from the last tab down, because closing a tab shifts those after it. With tabs 0 to 4,
    // closing 3 moves 4 to place 3, and 4 was already visited; going upward would miss a document
    // after each close.
    for (int i = tabControl->count() - 1; i >= 0 && walking(); --i) {
        fileinfoclass *document = GetDocumentOfTab(tabControl, i);
        // A negative handle means there is no validation result: the document is neither counted
        // nor closed.
        if (!document || document->resultHandle < 0)
            continue;
        // Counted before the next test, so documents that this test keeps open still show in the
        // validated total.
        ++validated;
        if (document->GetInteger(4096) != 0)
            continue;
        // 1 is the user's cancel and ends the walk. Other nonzero answers only leave the document
        // out of the closed count.
        const int answer = tabs.CloseFileTab(tabControl, document, CloseOne | CloseOneOfSeveral);
        if (answer == 1) {
            cancelled = true;
            break;
        }
        if (answer == 0)
            ++closed;
    }
    // Two closed out of three validated reads "2 documents closed. 3 documents validated."; after
    // a cancel the second sentence is replaced by the cancel notice.
    std::u16string text = documentsText(closed, u" closed.");
    text += cancelled ? std::u16string(u" Operation cancelled by user.")
                      : u" " + documentsText(validated, u" validated.");
    ShowStatus(text, StatusGreen);
}

void ReloadAllDocuments(DocumentTabs &tabs, int options)
{
    QTabBar *tabControl = mainTabControl(tabs);
    if (!tabControl || ProgramExiting())
        return;
    QTabBar *currentControl = tabs.GetCurrentTabControl();
    fileinfoclass *remembered = tabs.GetCurrentFile();
    int reloaded = 0;
    bool cancelled = false;
    for (int i = 0; i < tabControl->count() && walking(); ++i) {
        fileinfoclass *document = GetDocumentOfTab(tabControl, i);
        if (!document || !document->HasSourceToReload())
            continue;
        // With option 1 a document is reloaded only if it has a file and the time check answers
        // exactly 1.
        if ((options & 1) && (!document->hasFile || document->CheckFileTimeChanged(0) != 1))
            continue;
        // Each document is brought to the front before its reload; the tab selected at the start
        // comes back after the loop.
        tabs.SelectTab(tabControl, document, nullptr, 0);
        const int answer = tabs.saving().ReloadDocument(document, 1);
        // A cancelled reload answers 4, unlike the 1 of CloseFileTab. Other nonzero answers are
        // not counted, and the walk goes on.
        if (answer == 4) {
            cancelled = true;
            break;
        }
        if (answer == 0)
            ++reloaded;
    }
    if (remembered && currentControl && GetTabIndexOfDocument(currentControl, remembered) >= 0)
        tabs.SelectTab(currentControl, remembered, nullptr, 0);
    // With this option and two reloads the message says "3 documents reloaded."; the extra one is
    // added after a cancel too.
    if (options & 2)
        ++reloaded;
    ShowStatus(documentsText(reloaded, u" reloaded.") + (cancelled ? u" Operation cancelled by user." : u""),
               StatusGreen);
}

void CopyDocumentPath(fileinfoclass *document)
{
    const std::u16string path = pathText(document);
    // pathText is empty for a null document as well, so this one test covers both no document and
    // an untitled one.
    if (path.empty()) {
        ShowStatus(u"Path NOT copied. Is a full path available?", StatusRed | StatusBeep);
        return;
    }
    QApplication::clipboard()->setText(QString::fromStdU16String(path));
    ShowStatus(u"Path copied.", StatusGreen);
}

void OpenDocumentLocation(fileinfoclass *document)
{
    const std::u16string path = pathText(document);
    if (path.empty()) {
        ShowStatus(u"Can't get the path. Is a full path available?", StatusRed | StatusBeep);
        return;
    }
    // An absolute path is on this machine; an address is not.
    if (!document->hasFile || !path.starts_with(u'/')) {
        ShowStatus(u"Not a local file.", StatusRed | StatusBeep);
        return;
    }
    StrStoreW folder(path.c_str());
    folder.removeLastPathSegment(1);
    // When removing the file name leaves nothing, as can happen for a file directly under the
    // root, "/" is opened instead.
    const std::u16string target(textView(folder).empty() ? u"/" : textView(folder));
    if (documentOpener().open(target) != 0) {
        ShowStatus(u"Could not open \"" + target + u"\".", StatusRed | StatusBeep);
        return;
    }
    ShowStatus(u"Opened \"" + target + u"\".", 0);
}

void OpenFileFromSelection(DocumentTabs &tabs)
{
    QsciScintilla *view = tabs.window().activeView();
    if (!view || !tabs.window().ready())
        return;
    std::u16string selected = view->selectedText().toStdU16String();
    // Only the first line of the selection counts: "a.css" is left of "a.css", a line break and
    // "b.css". A selection that starts with a line break becomes empty and opens nothing.
    const size_t cr = selected.find_first_of(u"\r\n");
    if (cr != std::u16string::npos)
        selected.erase(cr);
    if (selected.empty())
        return;
    std::u16string name = selected;
    fileinfoclass *document = tabs.GetCurrentFile();
    // Only a relative name is resolved, against the path of the current document, and only if that
    // document has a file. Absolute paths and addresses with a scheme go to the opener unchanged,
    // and so does a name that could not be resolved.
    if (document && document->hasFile && !selected.starts_with(u'/') && !PathProcessorW::hasScheme(selected.c_str())) {
        StrStoreW resolved;
        if (PathProcessorW::resolvePath(resolved, document->path.getString(), selected.c_str(),
                                        PathProcessorW::FILE_PATH | PathProcessorW::BASE_IS_DOCUMENT) == 0 &&
            resolved.getStringLength())
            name = textView(resolved);
    }
    AddNewFileTabParmClass parameters;
    parameters.source = name.c_str();
    tabs.opener().AddNewFileTab(parameters);
}

bool CanOpenDocumentLocation(DocumentTabs &tabs)
{
    fileinfoclass *document = tabs.GetCurrentFile();
    // A web document keeps the menu item off even when it has a path.
    return document && document->hasFile && document->path.getStringLength() && !document->IsWebDocument();
}

int OpenWebDocument(DocumentTabs &tabs, std::unique_ptr<fileinfoextraclass> request,
                    const std::u16string &downloadedFile, bool failed)
{
    auto removeDownload = [&downloadedFile] {
        if (!downloadedFile.empty())
            std::remove(nativePath(downloadedFile).c_str());
    };
    // Each of these cases answers 1 and opens nothing; the request is freed with its unique_ptr.
    if (failed || !request || ProgramExiting() || downloadedFile.empty()) {
        removeDownload();
        return 1;
    }
    // Must be in place before the open, since OpenAdoptsWebData tells the opener to take the data
    // over from here.
    tabs.opener().pendingWebData = std::move(request);
    fileinfoclass *opened = nullptr;
    AddNewFileTabParmClass parameters;
    parameters.source = downloadedFile.c_str();
    parameters.result = &opened;
    parameters.openFlags = OpenUntitled | OpenUntitledSaved | OpenAdoptsWebData | OpenAsHtml | OpenNoTypeQuestion |
                           OpenNotRecent | OpenQuiet | OpenNoFocus;
    // This setting belongs to the tabs and outlives the call, so it is switched off for this one
    // open and then put back to what it was.
    const bool focus = tabs.focusAfterOpening;
    tabs.focusAfterOpening = false;
    const int answer = tabs.opener().AddNewFileTab(parameters);
    tabs.focusAfterOpening = focus;
    // Web data the open did not take stays with no document.
    tabs.opener().pendingWebData.reset();
    if (answer == 0 && opened)
        opened->Text().setReadOnly(false);
    // Deleted only after AddNewFileTab has returned, because the page is opened from this file.
    removeDownload();
    // Negative codes pass through and positive ones become 1: -3 stays -3, while 4 gives 1.
    return answer == 0 ? 0 : (answer < 0 ? answer : 1);
}
