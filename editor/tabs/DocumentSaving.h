// DocumentSaving: writing documents to their files and what the tabs and
// the exit need of it until the file commands are there: saving one
// document (its own file, or a name asked for), closing every document
// with the question to save, noticing that the current document's file
// changed on disk, and reloading a document from its file. Owned by the
// main window's tabs (DocumentTabs).
#pragma once

class DocumentTabs;
class QTabBar;
class fileinfoclass;

// Save options.
enum : int {
    SaveAskName = 1,
    SaveIfModified = 2,
    SaveNoDiskCheck = 4,
    SaveSkipReadOnly = 8,
    // The name and encoding chosen are the copy's (asks a name).
    SaveCopy = 16,
    // Writes the copy path in the copy encoding.
    SaveWriteCopy = 32,
    // The file encoding dialog instead of the save dialog (asks a name).
    SaveWithEncoding = 64,
};

// Close-all options.
enum : int {
    CloseAllRemember = 1,
    CloseAllDiscard = 2,
    CloseAllNoRefresh = 8,
    CloseAllAskOnly = 16,
};

class DocumentSaving {
public:
    explicit DocumentSaving(DocumentTabs &tabs);

    // 0 done or skipped, 1 cancelled, -6 the write failed; -1, -3, -4, -5,
    // -7 internal failures and exiting.
    int SaveFileTab(QTabBar *tabControl, fileinfoclass *document, int options, const char16_t *folder);
    // 0 done, 1 cancelled or failed.
    int CloseALLFiles(int options);
    int CloseAllTabFiles(QTabBar *tabControl, int options);
    // Mode 1: only tell (1 when the current document's file changed);
    // otherwise ask to reload it (bits 2 and 4 offer Reload All).
    // state: bit 1 reload without asking (and set when Reload All was
    // chosen). Else 0.
    int CheckFilesChangedOnDisk(int mode, int *state);
    // 1 no document, 2 it cannot be reloaded, 3 Don't Reload, 4 cancelled,
    // 0 after a reload was tried. Flag 1 offers Cancel.
    int ReloadDocument(fileinfoclass *document, int flags);
    void FileReloadClick();

private:
    DocumentTabs &tabs_;
};
