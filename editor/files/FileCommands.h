// The File menu's commands behind its items: opening files through the open
// dialog (creating a missing one on request), saving a tab, Save All, Close
// Complete, Reload All, and the path commands (copy a document's path, open
// its folder, open the file the selection names). Saving one document,
// closing all and the change-on-disk check are DocumentSaving's; these
// functions walk the tabs and ask the user. They hold no state: the
// settings they read and write are the program's, the tabs the window's.
#pragma once

#include <memory>
#include <string>

class DocumentTabs;
class QTabBar;
class fileinfoclass;
class fileinfoextraclass;

// Options of OpenFiles.
enum : int {
    OpenFilesWithEncoding = 0x1,
    OpenFilesFromRecentList = 0x4,
};

// folder and file may be null. codePage: preselected and opened with (0 or
// -1: detect). 0, or 1 when the dialog was cancelled.
int OpenFiles(DocumentTabs &tabs, bool encodingItem, const char16_t *folder, int options, int codePage,
              const char16_t *file);
// Index -1: the control's selected tab; null control: the current one.
int SaveTabByIndex(DocumentTabs &tabs, QTabBar *tabControl, int index, int options, const char16_t *folder);
// 0 all done, 1 cancelled, negative on failure.
int SaveALLFiles(DocumentTabs &tabs);
int SaveAllTabFiles(DocumentTabs &tabs, QTabBar *tabControl);
// Closes every validated document of the main tabs without errors and
// warnings.
void CloseComplete(DocumentTabs &tabs);
// Options: 1 only documents whose file changed on disk; 2 count one more.
void ReloadAllDocuments(DocumentTabs &tabs, int options);
void CopyDocumentPath(fileinfoclass *document);
void OpenDocumentLocation(fileinfoclass *document);
// Opens the file or address the current view's selection names.
void OpenFileFromSelection(DocumentTabs &tabs);
// A page downloaded for a new tab: opened from downloadedFile as an
// untitled web document that takes over the request's data, not modified,
// quietly and without the focus; the downloaded file is deleted. Nothing
// is opened while the program exits or after a failed download (the file
// is deleted all the same). 0 opened, 1 not, negative when the open failed.
int OpenWebDocument(DocumentTabs &tabs, std::unique_ptr<fileinfoextraclass> request,
                    const std::u16string &downloadedFile, bool failed);
// Whether the File menu offers Open File Location for the current document.
bool CanOpenDocumentLocation(DocumentTabs &tabs);
