/*
 * Saves, closes and reloads the documents in the editor's tabs, asking the user wherever work or a
 * file on disk could be lost. SaveFileTab is the centre: it settles the questions and the file
 * name, then calls itself with the asking options cleared to do the writing. Closing runs through
 * the tabs from last to first and leaves each document to CloseFileTab. The check for changes on
 * disk looks at the current document and passes it to ReloadDocument when it is to be read again.
 * Answers from dialogs and calls travel as small integers, so their values must stay in step
 * between the methods.
 */
#include "editor/tabs/DocumentSaving.h"

#include "editor/dialogs/Presenter.h"
#include "editor/document/DocumentText.h"
#include "editor/document/ProgramState.h"
#include "editor/document/fileinfoclass.h"
#include "editor/encoding/TFileEncodingDlg.h"
#include "editor/files/FileCommands.h"
#include "editor/files/FileDialogFilters.h"
#include "editor/files/RecentLists.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/WindowHelpers.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/tabs/TabOpener.h"
#include "editor/tabs/TabsWindow.h"
#include "editor/tabs/ValidationCommand.h"
#include "editor/tabs/tabinfoclass.h"
#include "platform/CodePageConverter.h"
#include "platform/DialogService.h"
#include "platform/FileSystem.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/JXTDInfo.h"
#include "util/PathProcessorW.h"
#include "util/PointerArrayManagerW.h"
#include "util/StrStoreWView.h"
#include "util/TaskDialog.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTabBar>

#include <string>
#include <vector>

namespace {

// Bit of flags2V45 that makes ReloadDocument validate a document again if it had a result before
// the reload.
constexpr uint32_t kRevalidateOnReload = 0x20000000;



std::u16string captionOf(fileinfoclass &document)
{
    StrStoreW caption;
    document.GetCaption(caption, 1);
    return std::u16string(textView(caption));
}

// The folder goes into lastSaveFileFolder. SaveFileTab adds a slash when one is needed, so it does
// not matter whether one is left at the end.
std::u16string folderOf(const std::u16string &path)
{
    StrStoreW folder(path.c_str());
    folder.removeLastPathSegment(1);
    return std::u16string(textView(folder));
}

}

DocumentSaving::DocumentSaving(DocumentTabs &tabs) : tabs_(tabs) {}

// Returns 0 when the document was saved or needed no saving, 1 when the user backed out, and -6
// when writing failed; the other failures are reported as they are found. Without a tab control
// the current one is used, and without a document the one in its current tab. Every save, the
// nested calls included, passes the checks at the top.
int DocumentSaving::SaveFileTab(QTabBar *tabControl, fileinfoclass *document, int options, const char16_t *folder)
{
    if (ProgramExiting())
        return -5;
    prgclass *program = Program();
    if (!tabControl)
        tabControl = tabs_.GetCurrentTabControl();
    if (!tabControl)
        return ReportFunctionError(-3, u"SaveFileTab", u"cannot get TabControl");
    if (!document)
        document = GetDocumentOfTab(tabControl, -1);
    if (!document)
        return ReportFunctionError(-1, u"SaveFileTab", u"ficptr is NULL, bad index?");
    interfaceclass &ui = *program->interfaceSettings;
    // Copies and saves with a chosen encoding need the dialog, so both imply asking for a name.
    // The nested calls clear these options together, or the dialog would come up again.
    if (options & (SaveCopy | SaveWithEncoding))
        options |= SaveAskName;
    // Remembered even if the save is cancelled later. This is also how the folder reaches the
    // dialog for a document that has no file yet.
    if (folder && *folder)
        ui.lastSaveFileFolder.setString(folder);
    if (GetTabIndexOfDocument(tabControl, document) < 0)
        return ReportFunctionError(-7, u"SaveFileTab", u"tabindex<0");
    if (!TabInfoOf(tabControl))
        return ReportFunctionError(-4, u"SaveFileTab", u"tabinfo is NULL");
    const intptr_t owner = windowHandleOf(tabs_.window().window());
    int result = 0;
    // SaveIfModified skips only documents that have a file; an unmodified new one still gets the
    // Save As dialog. A skipped document keeps result 0 and still has its tab caption updated
    // below.
    const bool skip = ((options & SaveIfModified) && document->hasFile && !document->IsModified()) ||
                      ((options & SaveSkipReadOnly) && document->Text().readOnly());
    if (!skip) {
        // The nested calls pass SaveNoDiskCheck, because by then the user has settled on the file
        // and agreed to any overwriting.
        if (!(options & SaveNoDiskCheck) && document->hasFile && fileExists(document->path.getString()) &&
            document->CheckFileTimeChanged(0) == 1) {
            JXTDInfo info;
            info.flags |= JXTD_SAVE_BUTTONS | JXTD_NO_CANCEL;
            const std::u16string text = captionOf(*document) +
                                        u" has changed on disk. Are you sure that you want to save this file and "
                                        u"overwrite the changes on disk?";
            // 100 is the answer that goes ahead with the save; any other leaves the file as it is.
            if (ShowTaskDialog(owner, text.c_str(), u"ZEL Tagwarden: Overwrite Changes?", MB_ICONQUESTION,
                               u"Overwrite changes on disk?", &info) != 100)
                return 1;
        }
        // Second half of saving a copy: the path was put in saveCopyPath before the nested call.
        // The document keeps its own path and is not marked as saved, because its own file has not
        // been written.
        if (options & SaveWriteCopy) {
            const std::u16string copy(textView(document->saveCopyPath));
            if (document->SaveToFile(copy.c_str(), document->copyCodePage, document->copyByteOrderMark, 0x2) == 0) {
                const int codePage = document->copyCodePage;
                const char16_t *description = codePage > 0 ? codePageDescription(codePage) : nullptr;
                ShowStatus(u"Saved copy to \"" + copy + u"\"" +
                               (description ? u" [" + std::u16string(description) + u"]" : std::u16string()) + u".",
                           StatusGreen);
            } else {
                result = -6;
                ShowStatus(u"Error saving copy to \"" + copy + u"\".", StatusRed | StatusBeep);
            }
        } else if (!document->hasFile || (options & SaveAskName)) {
            // Brings the document to the front, so the user sees which one the dialog is naming.
            tabs_.SelectTab(tabControl, document, nullptr, 0);
            const bool copy = options & SaveCopy;
            FileRequest request;
            request.save = true;
            request.owner = tabs_.window().window();
            request.title = copy ? u"Save Copy/Backup As" : u"Save As";
            request.filter = QtFileFilter(ui.filterText);
            request.filterIndex = ui.defaultFilterIndex;
            if (document->hasFile) {
                StrStoreW name;
                PathProcessorW::getFileName(name, document->path.getString(), false);
                // With a folder given, the document's file name is proposed in that folder;
                // otherwise its full present path is.
                request.fileName = folder && *folder ? std::u16string(folder) + u"/" + std::u16string(textView(name))
                                                     : std::u16string(textView(document->path));
            } else {
                request.fileName = std::u16string(textView(ui.lastSaveFileFolder));
                // The closing slash makes the dialog start inside the folder with no name filled
                // in: "/srv/site" becomes "/srv/site/".
                if (!request.fileName.empty() && !request.fileName.ends_with(u'/'))
                    request.fileName += u'/';
            }
            TFileEncodingDlg *encodingDialog =
                (options & SaveWithEncoding) ? FileEncodingDialog(tabs_.window().window()) : nullptr;
            if (encodingDialog)
                encodingDialog->setWindowTitle(copy ? QStringLiteral("Save Copy/Backup with Encoding")
                                                    : QStringLiteral("Save File with Encoding"));
            // Asks until a name is accepted or the user cancels. A "continue" asks again, starting
            // from request.fileName, so refused names are stored there first and can be corrected
            // instead of typed again.
            for (;;) {
                std::u16string chosen;
                if (encodingDialog) {
                    EncodingSaveDialog save{request, request.fileName};
                    // Edited in local variables, so cancelling this dialog leaves the document's
                    // encoding alone. A copy has its own code page and signature, apart from those
                    // of the document.
                    int codePage = copy ? document->copyCodePage : document->currentCodePage;
                    bool signature = copy ? document->copyByteOrderMark : document->currentByteOrderMark;
                    encodingDialog->edPath->setReadOnly(false);
                    encodingDialog->edPath->setText(QString::fromStdU16String(request.fileName));
                    if (!encodingDialog->ExecuteForSave(&save, codePage, signature)) {
                        result = 1;
                        break;
                    }
                    (copy ? document->copyCodePage : document->currentCodePage) = codePage;
                    (copy ? document->copyByteOrderMark : document->currentByteOrderMark) = signature;
                    chosen = encodingDialog->edPath->text().toStdU16String();
                } else {
                    std::vector<std::u16string> names;
                    int filterIndex = request.filterIndex;
                    if (!presenter().askFiles(request, names, filterIndex)) {
                        result = 1;
                        break;
                    }
                    // Kept in the settings for later saves as well as for another round of this
                    // loop.
                    ui.defaultFilterIndex = request.filterIndex = filterIndex;
                    chosen = names.empty() ? std::u16string() : names.front();
                }
                if (chosen.empty())
                    continue;
                StrStoreW extension;
                extension.getFileExtension(StrStoreW(chosen.c_str()), 1);
                // With "html" as the default extension, "notes" becomes "notes.html". An existing
                // file without an extension, such as "Makefile", is taken as chosen. This comes
                // before the checks below, so they test the final name.
                if (!extension.getStringLength() && !fileExists(chosen.c_str()))
                    chosen += u"." + std::u16string(textView(program->options->defaultFileExtension));
                QTabBar *openIn = nullptr;
                fileinfoclass *open = tabs_.opener().FindOpenFile(chosen.c_str(), &openIn);
                // Saving under the document's own name is allowed, but a copy may not land on any
                // open document, its own included.
                if (open && (open != document || copy)) {
                    JXTDInfo info;
                    info.SetFooterInfo(u"Please choose another filename or first close the open document with the "
                                       u"same filename.",
                                       0);
                    const std::u16string text =
                        std::u16string(copy ? u"Cannot save copy/backup as \"" : u"Cannot save as \"") + chosen +
                        u"\" because that document is open in the editor.";
                    // OK returns to the file dialog with the refused name filled in; Cancel gives
                    // up the save.
                    if (ShowTaskDialog(owner, text.c_str(), u"ZEL Tagwarden: Cannot Save", MB_OKCANCEL | MB_ICONERROR,
                                       u"Can't save document.", &info) == IDCANCEL) {
                        result = 1;
                        break;
                    }
                    request.fileName = chosen;
                    continue;
                }
                // No question when the document is saved under the path it already has, since
                // replacing that file is what saving means.
                if (fileExists(chosen.c_str()) &&
                    (!document->hasFile || chosen != std::u16string_view(document->path.getString()))) {
                    JXTDInfo info;
                    info.SetFooterWarning(u"If overwritten, then the contents of the overwritten file will be lost.", 0);
                    const std::u16string text = u"Document \"" + chosen + u"\" already exists. Overwrite?";
                    const int answer = ShowTaskDialog(owner, text.c_str(), u"ZEL Tagwarden: Document Already Exists",
                                                      MB_YESNOCANCEL | MB_ICONQUESTION, u"Overwrite document?", &info);
                    if (answer == IDCANCEL) {
                        result = 1;
                        break;
                    }
                    // No goes back to choose another name, while Cancel ends the save.
                    if (answer != IDYES) {
                        request.fileName = chosen;
                        continue;
                    }
                }
                if (copy) {
                    // The nested call reads its target from here. It gets no folder, so the
                    // remembered save folder stays as it is.
                    document->saveCopyPath.setString(chosen.c_str());
                    result = SaveFileTab(tabControl, document,
                                         (options & ~(SaveAskName | SaveCopy | SaveWithEncoding)) | SaveWriteCopy |
                                             SaveNoDiskCheck,
                                         nullptr);
                    break;
                }
                document->path.setString(chosen.c_str());
                // Must be set before the nested call: a document without a file would be sent back
                // to this dialog.
                document->hasFile = 1;
                tabs_.SetFileSaved(document);
                ui.lastSaveFileFolder.setString(folderOf(chosen).c_str());
                result = SaveFileTab(tabControl, document, (options & ~(SaveAskName | SaveWithEncoding)) | SaveNoDiskCheck,
                                     nullptr);
                // A path whose save failed does not enter the recent lists.
                if (result >= 0)
                    AddToRecentLists(chosen.c_str(), document->currentCodePage);
                document->AssignScheme();
                break;
            }
        } else {
            if (document->Save() == 0) {
                // A negative code page means that none has been set for copies yet. The first
                // successful save supplies one, and later saves leave it alone, so an encoding
                // picked for copies is not overwritten.
                if (document->copyCodePage < 0) {
                    document->copyCodePage = document->currentCodePage;
                    document->copyByteOrderMark = document->currentByteOrderMark;
                }
                tabs_.SetFileSaved(document);
                document->SetStateFlag(PlaceholderState, false);
                StrStoreW name, encoding;
                document->GetString(name, 1);
                document->GetEncodingDescription(encoding, 11);
                ShowStatus(u"Saved \"" + std::u16string(textView(name)) + u"\"" + std::u16string(textView(encoding)),
                       StatusGreen);
                tabs_.window().updateCaption();
            } else {
                // A failed write leaves the document marked as changed, so the unsaved text is not
                // taken for saved.
                tabs_.SetFileChanged(document);
                result = -6;
                JXTDInfo info;
                info.SetFooterInfo(u"Check the path, filename, and disk access rights (is the file read-only?, is it "
                                   u"in use by another process?).",
                                   0);
                std::u16string text = u"Error saving " + captionOf(*document) + u".";
                if (document->lastError.getStringLength())
                    text += u"\n\nMore info: " + std::u16string(textView(document->lastError));
                ShowTaskDialog(owner, text.c_str(), u"ZEL Tagwarden: Error", MB_OK | MB_ICONERROR,
                               u"Can't save document.", &info);
            }
        }
    }
    // Writing a copy changes neither the document's name nor its state, so its tab caption needs
    // no update.
    if (options & (SaveCopy | SaveWriteCopy))
        return result;
    if (tabinfoclass::UpdateTabCaption(tabs_.tabList(), document, document->owningList ? document->owningList
                                                                                        : tabs_.documents(),
                                       0) < 0)
        return ReportFunctionError(-2, u"UpdateTab", u"UpdateTabName() failed");
    if (result == 1)
        ShowStatus(u"Save cancelled.", StatusGreen);
    return result;
}

// Closes the tabs of one tab control, the one belonging to the first entry in the tab list.
// Anything but a full close, whether an error, a cancel or an empty list, comes back as 1.
int DocumentSaving::CloseALLFiles(int options)
{
    PointerArrayManagerW *list = tabs_.tabList();
    if (!list)
        return ReportFunctionError(1, u"CloseALLFiles", u"tabinfoarray is NULL");
    auto *first = static_cast<tabinfoclass *>(list->getPointer(0));
    return first && CloseAllTabFiles(first->tabControl, options) == 0 ? 0 : 1;
}

// Returns 0 when all tabs were gone through, 1 when the user cancelled and -3 when closing failed.
// Stopping early leaves the tabs closed so far closed and skips the refresh at the end.
int DocumentSaving::CloseAllTabFiles(QTabBar *tabControl, int options)
{
    tabinfoclass *info = TabInfoOf(tabControl);
    if (!info)
        return ReportFunctionError(-1, u"CloseAllTabFiles", u"tabinfo is NULL");
    if (!info->documents)
        return ReportFunctionError(-2, u"CloseAllTabFiles", u"filearray is NULL");
    bool saveAll = false;
    // Taken once before the loop, so Save All is still offered for the last tab of several, when
    // only one is left.
    const bool several = tabControl->count() > 1;
    // Runs backwards because closing a tab moves those after it down by one. With three tabs the
    // order is 2, 1, 0, and the indexes still to come stay valid.
    for (int i = tabControl->count() - 1; i >= 0; --i) {
        fileinfoclass *document = GetDocumentOfTab(tabControl, i);
        if (!document)
            continue;
        int flags = CloseOne | CloseOneOfSeveral | CloseNoPlaceholder;
        if (several)
            flags |= CloseOfferSaveAll;
        if (saveAll)
            flags |= CloseSaveWithoutAsking;
        if (options & CloseAllRemember)
            flags |= CloseRemember;
        if (options & CloseAllDiscard)
            flags |= CloseWithoutAsking;
        if (options & CloseAllAskOnly)
            flags |= CloseAskOnly;
        const int answer = tabs_.CloseFileTab(tabControl, document, flags);
        if (answer == 1)
            return 1;
        if (answer < 0)
            return -3;
        // The user chose to save all: the remaining documents are saved without a question. The
        // one just answered for has been dealt with by CloseFileTab.
        if (answer == 3)
            saveAll = true;
    }
    if (!(options & CloseAllNoRefresh))
        tabs_.opener().UpdateTabControls();
    return 0;
}

// Looks at the current document only. With bit 1 in mode it just reports a change as 1 or 0 and
// asks nothing; in other modes it acts on the change itself and returns 0. Bits 2 and 4 offer
// Reload All, and bit 4 also reloads the other documents at once. Bit 1 of state carries a Reload
// All answer from one call to the next.
int DocumentSaving::CheckFilesChangedOnDisk(int mode, int *state)
{
    fileinfoclass *document = tabs_.GetCurrentFile();
    if (!document || !document->hasFile)
        return 0;
    if (mode & 1)
        return document->CheckFileTimeChanged(0) == 1 ? 1 : 0;
    const int found = document->CheckFileTimeChanged(1);
    const intptr_t owner = windowHandleOf(tabs_.window().window());
    if (found == 1) {
        // Done before the question, so it happens whether or not the user reloads, and also when
        // changes are to be ignored.
        document->SetFileTime(document->path.getString());
        bool reload = state && (*state & 1);
        bool reloadOthers = false;
        if (!reload) {
            prgclass *program = Program();
            // docChangeAction 1 asks, 3 leaves the document as it is, and other values reload
            // without asking. Without program settings the user is asked.
            const int action = program ? program->options->docChangeAction : 1;
            if (action == 3)
                return 0;
            if (action == 1) {
                JXTDInfo info;
                info.flags |= JXTD_RELOAD_BUTTONS | JXTD_NO_CANCEL;
                if (mode & (2 | 4))
                    info.flags |= JXTD_RELOAD_ALL;
                const std::u16string text = u"Document " + captionOf(*document) + u" has changed on disk. Reload?";
                const int answer = ShowTaskDialog(owner, text.c_str(), u"ZEL Tagwarden: Reload Document?",
                                                  MB_ICONQUESTION, u"Reload document?", &info);
                // With mode 2 and state 0, the answer 102 sets state to 1. The next call made with
                // the same state then reloads its document without showing this question.
                if (answer == 102 && state)
                    *state |= 1;
                reload = answer == 100 || answer == 102;
                reloadOthers = answer == 102 && (mode & 4);
            } else {
                reload = true;
            }
        }
        if (reload)
            ReloadDocument(document, 0);
        // Reload All: the other changed documents too, this one counted.
        if (reloadOthers)
            ReloadAllDocuments(tabs_, 1 | 2);
    } else if (found == 2) {
        JXTDInfo info;
        const std::u16string text = u"Warning! Document " + captionOf(*document) +
                                    u" appears to no longer exist.\n\nIt may have been deleted, renamed, moved.\n\nIf "
                                    u"this is a document on a networked drive then the network connection may have "
                                    u"failed.";
        ShowTaskDialog(owner, text.c_str(), u"ZEL Tagwarden: Warning", MB_OK | MB_ICONWARNING,
                       u"Warning! Document gone.", &info);
    }
    return 0;
}

// Returns 1 without a document, 2 when there is nothing to reload from, and 3 or 4 when the user
// keeps the changes. Past that point it returns 0, and a failed reload is reported in a message
// box. Unsaved changes are asked about here, so callers need not do it themselves, even after a
// Reload All.
int DocumentSaving::ReloadDocument(fileinfoclass *document, int flags)
{
    if (!document)
        return 1;
    const intptr_t owner = windowHandleOf(tabs_.window().window());
    if (!document->HasSourceToReload()) {
        JXTDInfo info;
        ShowTaskDialog(owner, u"This document cannot be reloaded.", u"ZEL Tagwarden: Can't Reload",
                       MB_OK | MB_ICONWARNING, u"Can't reload document.", &info);
        return 2;
    }
    const std::u16string caption = captionOf(*document);
    if (document->IsModified()) {
        JXTDInfo info;
        info.flags |= JXTD_RELOAD_BUTTONS;
        // Only callers that pass bit 1, such as the menu command, get a Cancel button; the check
        // for changes on disk passes 0.
        if (!(flags & 1))
            info.flags |= JXTD_NO_CANCEL;
        info.SetFooterWarning(u"You will lose your changes if you reload.", 0);
        const std::u16string text = u"Lose changes and reload " + caption + u"?";
        const int answer = ShowTaskDialog(owner, text.c_str(), u"ZEL Tagwarden: Reload Document?", MB_ICONQUESTION,
                                          u"Reload document?", &info);
        // 101 declines the reload, 100 confirms it, and whatever else comes back counts as a
        // cancel. The two refusals have different results so that a caller can tell them apart.
        if (answer == 101)
            return 3;
        if (answer != 100)
            return 4;
    }
    // Read before Reload, because what counts below is whether the document had a result before
    // its text was replaced.
    const bool hadResult = document->resultHandle >= 0;
    const int reloaded = document->Reload();
    if (reloaded < 0) {
        const std::u16string text = u"Error reloading " + caption + u"." +
                                    (reloaded == -2 ? u" Could not reload from the web."
                                                    : u" The document may have been renamed, deleted, or moved.");
        if (MainWindowLink *window = MainWindow())
            window->MessageBoxEx(text.c_str(), u"ZEL Tagwarden: Error", nullptr, u"Can't reload document.",
                                 MessageError);
    } else {
        // The indicator belongs to the current document, so reloading one in the background must
        // not touch it.
        if (document == tabs_.GetCurrentFile())
            tabs_.UpdateModifiedIndicator(4, !document->IsModified(), document->Text().readOnly());
        StrStoreW encoding;
        document->GetEncodingDescription(encoding, 11);
        ShowStatus(u"Reloaded " + caption + std::u16string(textView(encoding)), StatusGreen);
        prgclass *program = Program();
        if (hadResult && program && (program->interfaceSettings->flags2V45 & kRevalidateOnReload))
            ValidateIt(tabs_, document, ValidateGivenDocument, -1);
    }
    tabs_.window().updateCaption();
    return 0;
}

void DocumentSaving::FileReloadClick()
{
    // Bit 1 allows Cancel. With no current document, ReloadDocument gets null and returns without
    // a message.
    if (tabs_.window().ready())
        ReloadDocument(tabs_.GetCurrentFile(), 1);
}
