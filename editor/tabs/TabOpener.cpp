/*
 * Takes a request for a tab through its stages: refuse, hand over to a download, select a document
 * already open, or create, load, list and select a new one. AddNewFileTab runs these stages in
 * order and the other methods serve it or call it. A document is put on its control's document
 * list first, then gets its tab, and only then can be selected. A web address ends the call early,
 * because the page is opened later through the parameter record that openFromWeb attaches to the
 * request. UpdateTabControls uses the same path to fill empty tab controls with placeholders.
 */
#include "editor/tabs/TabOpener.h"

#include "editor/document/DocumentText.h"
#include "editor/document/FileTypeTable.h"
#include "editor/files/RecentLists.h"
#include "editor/document/ProgramState.h"
#include "editor/document/fileinfoclass.h"
#include "editor/document/fileinfoextraclass.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/WindowHelpers.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/tabs/TabsWindow.h"
#include "editor/tabs/ValidationCommand.h"
#include "editor/tabs/tabinfoclass.h"
#include "platform/DialogService.h"
#include "platform/FileSystem.h"
#include "platform/TextCase.h"
#include "platform/Utf.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/JXTDInfo.h"
#include "util/PathProcessorW.h"
#include "util/PointerArrayManagerW.h"
#include "util/StrStoreWView.h"
#include "util/TaskDialog.h"

#include <QCoreApplication>
#include <QTabBar>
#include <QWidget>

#include <cstdlib>
#include <new>
#include <string>
#include <unistd.h>

namespace {

constexpr uint32_t kValidateOnOpen = 0x2;

// Null until setWebDownloadStarter is called; openFromWeb then returns -9 for each address.
WebDownloadStarter webDownloadStarter = nullptr;



bool containsNoCase(std::u16string_view text, std::u16string_view part)
{
    return foldedCopyW(text).find(foldedCopyW(part)) != std::u16string::npos;
}

bool isWebAddress(std::u16string_view name)
{
    auto startsWith = [name](std::u16string_view prefix) {
        // The length is tested first so that the counted comparison does not read past a short
        // name: "http:/" has 6 characters, the prefix 7, so it fails here.
        return name.size() >= prefix.size() &&
               compareIgnoreCaseCountedW(name.data(), prefix.size(), prefix.data(), prefix.size()) == 0;
    };
    return startsWith(u"http://") || startsWith(u"https://");
}

std::u16string encodingOf(fileinfoclass &document)
{
    StrStoreW description;
    document.GetEncodingDescription(description, 11);
    return std::u16string(textView(description));
}

// Compares exactly, case included, and returns the first match or -1.
int recentIndexOf(const StringArrayStoreW &list, const char16_t *name)
{
    for (unsigned i = 0; i < list.getCount(); ++i)
        if (std::u16string_view(list.getString(i)) == std::u16string_view(name))
            return int(i);
    return -1;
}

}

void setWebDownloadStarter(WebDownloadStarter starter)
{
    webDownloadStarter = starter;
}

std::u16string NewDownloadTarget()
{
    prgclass *program = Program();
    if (!program || !program->state->tempFolder.getStringLength())
        return {};
    std::string pattern = utf16ToUtf8(std::u16string(textView(program->state->tempFolder))) + "/ZELAddNewHTTP-XXXXXX.txt";
    // mkstemps replaces the XXXXXX inside the string itself and needs the length of the suffix
    // after it, 4 for ".txt". It also creates the file, so the name stays reserved after the
    // descriptor is closed, and whoever gets the name has to remove the file.
    const int fd = ::mkstemps(pattern.data(), 4);
    if (fd < 0)
        return {};
    ::close(fd);
    return utf8ToUtf16(pattern);
}

AddNewFileTabParmClass::AddNewFileTabParmClass() = default;
AddNewFileTabParmClass::~AddNewFileTabParmClass() = default;

TabOpener::TabOpener(DocumentTabs &tabs) : tabs_(tabs) {}
TabOpener::~TabOpener() = default;

// Only documents with a path can match, so blank ones are never found. The out parameter is
// written on a match only.
fileinfoclass *TabOpener::FindOpenFile(const char16_t *name, QTabBar **tabControl)
{
    if (ProgramExiting() || !name || !*name)
        return nullptr;
    PointerArrayManagerW *list = tabs_.documents();
    for (unsigned i = 0; list && i < list->getCount(); ++i) {
        auto *document = static_cast<fileinfoclass *>(list->getPointer(i));
        if (document && document->path.getStringLength() && std::u16string_view(document->path.getString()) == name) {
            if (tabControl)
                *tabControl = tabs_.tabControlOf(tabs_.window().activeView());
            return document;
        }
    }
    return nullptr;
}

bool TabOpener::askAboutFileType(const char16_t *name)
{
    StrStoreW fileName;
    PathProcessorW::getFileName(fileName, name, false);
    const std::u16string text = u"The file \"" + std::u16string(textView(fileName)) +
                                u"\" does not have a recognizable file type.\n\n" +
                                u"Would you like to open this file in the editor anyway?";
    JXTDInfo info;
    info.SetFooterInfo(u"You can add your own recognizable file types using the 'File Types' page at 'Options->Editor "
                       u"Options' to avoid this message in the future.",
                       0);
    info.verificationText = std::make_unique<StrStoreW>(u"Open 'File Types' options page");
    const int answer = ShowTaskDialog(windowHandleOf(tabs_.window().window()), text.c_str(),
                                      u"ZEL Tagwarden: Open in Editor?", MB_YESNO | MB_ICONQUESTION, u"Open in editor?",
                                      &info);
    // The check box counts whatever the answer was: the options page is queued even if the user
    // declines to open the file.
    if (info.resultFlags & JXTD_RESULT_VERIFIED)
        if (prgclass *program = Program())
            program->state->QueueCommand(u"-EditorOptionsOpenFileTypesPage", QueueAtEnd);
    return answer == IDYES;
}

// Returns 0 once the download has started, -1 without memory and -9 if it did not start. Until the
// starter reports 0, the request and its tab record both belong to this function.
int TabOpener::openFromWeb(AddNewFileTabParmClass &parameters)
{
    // Each download gets a file of its own, so that two addresses opened
    // at once neither overwrite nor delete each other's page.
    const std::u16string target = NewDownloadTarget();
    std::unique_ptr<fileinfoextraclass> web;
    try {
        // The caller keeps its own request: the download takes a copy.
        if ((parameters.openFlags & OpenWebDataSource) && parameters.webSource)
            web = std::make_unique<fileinfoextraclass>(*parameters.webSource);
        else {
            web = std::make_unique<fileinfoextraclass>();
            web->WebRequestUrl.setString(parameters.source);
        }
    } catch (const std::bad_alloc &) {
        return -1;
    }
    web->WebLocalFile.setString(target.c_str());
    web->WebMode = 2;
    auto record = std::make_unique<AddNewFileTabParmClass>();
    record->tabControl = parameters.tabControl;
    // 0x080F is OpenUntitled, OpenAsHtml, OpenAdoptsWebData and OpenNoTypeQuestion (0x1 + 0x2 +
    // 0x4 + 0x8) with OpenUntitledSaved (0x800): the page opens without a path, counts as saved
    // and takes over the web data.
    record->openFlags = 0x080F;
    // The record outlives this call when the download starts, so it holds its own copy of the name
    // rather than a pointer into the local string.
    record->ownedName = std::make_unique<StrStoreW>(target.c_str());
    web->WebTabParameters = record.get();
    if (!target.empty() && webDownloadStarter && webDownloadStarter(web) == 0) {
        // The started download now owns both objects. Letting the unique_ptrs go keeps them from
        // being deleted here while it still uses them.
        record.release();
        web.release();
        return 0;
    }
    // The record is destroyed before the request, in reverse order of declaration, so the raw link
    // is cleared to leave no pointer to a deleted record.
    if (web)
        web->WebTabParameters = nullptr;
    // NewDownloadTarget has already created the file, which nobody will fill now.
    if (!target.empty())
        std::remove(nativePath(target).c_str());
    return -9;
}

// Loads until it succeeds or the user gives up. On success the document is on its owning list and
// 0 is returned; on a negative result it has been deleted here, and the caller must not touch it
// again.
int TabOpener::loadWithRetries(fileinfoclass &document, AddNewFileTabParmClass &parameters,
                                    std::u16string &statusText)
{
    prgclass *program = Program();
    const int flags = parameters.openFlags;
    const char16_t *name = parameters.source;
    PointerArrayManagerW *list = document.owningList;
    for (;;) {
        if (document.LoadFromFile(name, 1) == 0) {
            // The document is listed only after its text has loaded, so a failed attempt never
            // leaves an entry for a deleted document.
            if (!list || list->push(&document) < 0) {
                ReportFunctionError(-2, u"AddNewFileTab", u"addPointerEx() failed");
                delete &document;
                return -2;
            }
            StrStoreW caption;
            if (flags & OpenUntitled) {
                document.hasFile = 0;
                document.AssignScheme();
                if (flags & OpenUntitledSaved)
                    tabs_.SetFileSaved(&document);
                else
                    tabs_.SetFileChanged(&document);
                statusText = u"Opened";
            } else {
                document.hasFile = 1;
                document.SetFileTime(name);
                tabs_.SetFileSaved(&document);
                document.AssignScheme();
                if (!(flags & OpenNotRecent))
                    AddToRecentLists(name, document.currentCodePage, document.currentByteOrderMark ? 1 : 0);
                document.GetCaption(caption, 1);
                statusText = u"Opened " + std::u16string(textView(caption));
            }
            statusText += encodingOf(document);
            return 0;
        }
        // Removal is offered only if the request came from the recent list and the name is still
        // on it.
        const bool offerRemove = (flags & OpenFromRecentList) && program &&
                                 recentIndexOf(program->interfaceSettings->recentFiles, name) >= 0;
        JXTDInfo info;
        info.AddCustomButton(u"&Try Again");
        if (offerRemove)
            info.AddCustomButton(u"&Remove from List");
        info.flags |= JXTD_NO_OK | JXTD_ADD_CANCEL;
        std::u16string text = u"An error occurred trying to open \"" + std::u16string(name) + u"\".\n\n" +
                              u"The document may not exist or it may have been renamed, deleted, moved, or temporarily "
                              u"locked by an anti-virus program.";
        if (document.lastError.getStringLength())
            text += u"\n\nMore info: " + std::u16string(textView(document.lastError));
        const int answer =
            ShowTaskDialog(windowHandleOf(tabs_.window().window()), text.c_str(), u"ZEL Tagwarden: Error Opening File",
                           MB_OK | MB_ICONERROR,
                           offerRemove ? u"Can't open document from the recent files list." : u"Can't open document.",
                           &info);
        // The custom buttons answer by their order of adding: 100 is Try Again, 101 is Remove from
        // List. Try Again loads into the same document object; every other answer leads to the
        // deletion below.
        if (answer == 100)
            continue;
        if (answer == 101 && offerRemove) {
            StringArrayStoreW &recent = program->interfaceSettings->recentFiles;
            // The dialog was open in the meantime, so the position is looked up afresh instead of
            // being kept from the check before it.
            const int at = recentIndexOf(recent, name);
            if (at >= 0)
                recent.deleteAt(unsigned(at), true);
        }
        delete &document;
        SafeSetFocus(tabs_.window().activeView());
        return -6;
    }
}

// The order of the steps matters: the web test comes before the search for an open document, and
// that search before the file-type question, so a document already open is selected without
// asking. From the creation of the document on, a failed load or a failed push to the list deletes
// it.
int TabOpener::AddNewFileTab(AddNewFileTabParmClass &parameters)
{
    if (ProgramExiting())
        return 3;
    prgclass *program = Program();
    const int flags = parameters.openFlags;
    // With OpenNoFocus the switch keeps the value it had, which may still be true; it is not
    // cleared here.
    if (!(flags & OpenNoFocus))
        tabs_.focusAfterOpening = true;
    // OpenSelectFlag4 (0x100) becomes selection flag 4, while OpenQuiet passes with its own value:
    // open flags 0x1100 give 0x1004.
    const int selectionFlags = ((flags & OpenSelectFlag4) ? 4 : 0) | (flags & OpenQuiet);
    // An empty name counts as none and leads to a blank document.
    const char16_t *name = parameters.source && *parameters.source ? parameters.source : nullptr;

    if (name && containsNoCase(name, u"/~zel_")) {
        const std::u16string text = u"This appears to be a ZEL Tagwarden temporary file.\n\nThe file is \"" +
                                    std::u16string(name) + u"\".";
        JXTDInfo info;
        if (ShowTaskDialog(windowHandleOf(tabs_.window().window()), text.c_str(), u"ZEL Tagwarden: Open this Document?",
                           MB_YESNO | MB_ICONQUESTION, u"Open this file anyway?", &info) == IDNO)
            return 4;
    }
    // A web request object needs no name. An address given without OpenFromWeb is treated as a
    // file name from here on.
    if (((flags & OpenWebDataSource) && parameters.webSource) || ((flags & OpenFromWeb) && name && isWebAddress(name)))
        return openFromWeb(parameters);

    QTabBar *openIn = nullptr;
    if (fileinfoclass *open = FindOpenFile(name, &openIn)) {
        if (!(flags & OpenNotSelected)) {
            QTabBar *tabs = parameters.tabControl ? parameters.tabControl : openIn;
            if (tabs_.SelectTab(tabs, open, nullptr, selectionFlags | 2) < 0)
                return -3;
        }
        if (tabs_.focusAfterOpening)
            SafeSetFocus(tabs_.window().activeView());
        if (!(flags & OpenQuiet)) {
            StrStoreW caption;
            open->GetCaption(caption, 1);
            ShowStatus(u"Already opened: " + std::u16string(textView(caption)) + encodingOf(*open), StatusGreen);
        }
        return 0;
    }

    if (name && !(flags & OpenNoTypeQuestion)) {
        // A name without an extension raises the question only if the options set no file type for
        // such names; an unrecognized type always does.
        const int type = GetFileTypeIdFromText(name);
        const bool noExtensionType = program && program->options->noExtensionFileTypeId.getStringLength();
        if ((type == NoMatchingFileType || (type == NoExtensionFileType && !noExtensionType)) && !askAboutFileType(name))
            return 1;
    }

    QTabBar *tabControl = parameters.tabControl ? parameters.tabControl : tabs_.GetCurrentTabControl();
    if (!tabControl)
        return ReportFunctionError(-8, u"AddNewFileTab", u"cannot get TabControl");
    tabinfoclass *info = TabInfoOf(tabControl);
    if (!info || !info->documents)
        return ReportFunctionError(-7, u"AddNewFileTab", u"tabinfo is NULL");
    fileinfoclass *document = nullptr;
    try {
        document = new fileinfoclass(info->documents);
    } catch (const std::bad_alloc &) {
        return ReportFunctionError(-1, u"AddNewFileTab", u"file is NULL");
    }
    document->currentCodePage = parameters.codePage;
    if (parameters.result)
        *parameters.result = document;
    // This has to precede the OpenAsHtml step, which reads the request address from the attached
    // data.
    if ((flags & OpenAdoptsWebData) && pendingWebData)
        document->AttachWebData(std::move(pendingWebData), 1);
    if (flags & OpenPlaceholder)
        document->SetStateFlag(PlaceholderState, true);
    document->resultsList = tabs_.window().resultsList();
    // The type is 1 unless the web address yields a recognized one. It is set before AssignScheme
    // runs in either branch below.
    if (flags & OpenAsHtml) {
        int type = 1;
        if (document->webData) {
            type = GetFileTypeIdFromName(document->webData->WebRequestUrl.getString(), nullptr, 2);
            if (type == NoMatchingFileType)
                type = 1;
        }
        document->forcedFileType = type;
    }

    if (name) {
        // An untitled document is loaded from the named file but gets no path here, since the file
        // is only the source of its text.
        if (!(flags & OpenUntitled)) {
            document->path.setString(name);
            document->hasFile = 1;
        }
        std::u16string statusText;
        const int loaded = loadWithRetries(*document, parameters, statusText);
        // loadWithRetries has deleted the document, so the pointer already handed to the caller is
        // taken back.
        if (loaded < 0) {
            if (parameters.result)
                *parameters.result = nullptr;
            return loaded;
        }
        if (!(flags & OpenQuiet))
            ShowStatus(statusText, StatusGreen);
    } else {
        document->AssignScheme();
        // A blank document is put on the list here; for a named one loadWithRetries has done it.
        if (info->documents->push(document) < 0) {
            delete document;
            return ReportFunctionError(-2, u"AddNewFileTab", u"addPointerEx() failed");
        }
        tabs_.SetFileSaved(document);
    }

    if (tabinfoclass::AddNewTabNew(tabs_.tabList(), info->documents, document) < 0)
        return ReportFunctionError(-11, u"AddNewFileTab", u"tabinfoclass::AddNewTabNew() failed");
    if (!(flags & OpenNotSelected) && tabs_.SelectTab(tabControl, document, nullptr, selectionFlags) < 0)
        return -3;

    // Two tabs with a placeholder in front mean that the new document has just joined it. An
    // untouched placeholder is closed; one the user has typed into loses its mark and stays as an
    // ordinary document.
    if (tabControl->count() == 2)
        if (auto *first = static_cast<fileinfoclass *>(info->documents->getPointer(0)); first && first->IsPlaceholder()) {
            if (!first->IsModified())
                tabs_.CloseFileTab(tabControl, first,
                                   ((flags & OpenSelectFlag4) ? 0x24 : CloseQuietStatus) | (flags & OpenQuiet));
            else
                first->SetStateFlag(PlaceholderState, false);
        }

    tabs_.window().updateInterface(16);
    if (!(flags & OpenNoValidation) && program && (program->interfaceSettings->flags2V45 & kValidateOnOpen) &&
        document->IsValidatable()) {
        // repaint() draws at once instead of waiting for the event loop, so the new document is
        // visible before validation begins.
        if (QWidget *window = tabs_.window().window())
            window->repaint();
        ValidateIt(tabs_, document, ValidateGivenDocument, -1);
    }
    // While the window is still starting, neither the front window nor the focus is changed.
    if (tabs_.window().ready() && tabs_.focusAfterOpening) {
        BringFormToFront(tabs_.window().window(), 0x02);
        SafeSetFocus(tabs_.window().activeView());
    }
    return 0;
}

// Tab controls that have tabs are passed over, so repeated calls add nothing. Any nonzero result
// of AddNewFileTab, positive ones included, ends the loop and is returned, leaving later controls
// as they are.
int TabOpener::UpdateTabControls()
{
    if (ProgramExiting())
        return 1;
    PointerArrayManagerW *list = tabs_.tabList();
    if (!list || !list->getCount())
        return ReportFunctionError(-1, u"UpdateTabControls", u"no tabs in tabinfoarray");
    bool added = false;
    for (unsigned i = 0; i < list->getCount(); ++i) {
        auto *record = static_cast<tabinfoclass *>(list->getPointer(i));
        if (!record || !record->tabControl || record->tabControl->count())
            continue;
        AddNewFileTabParmClass blank;
        blank.tabControl = record->tabControl;
        // The placeholder mark is what later lets AddNewFileTab close this document when a first
        // real one arrives.
        blank.openFlags = OpenPlaceholder | OpenSelectFlag4;
        const int result = AddNewFileTab(blank);
        if (result)
            return result;
        added = true;
    }
    if (tabs_.window().ready())
        SafeSetFocus(tabs_.window().activeView());
    if (added)
        tabs_.window().updateCaption();
    return 0;
}

void TabOpener::FileNewClick()
{
    // The defaults do the work: no source makes a blank document, and no tab control means the
    // current one.
    AddNewFileTabParmClass blank;
    AddNewFileTab(blank);
}
