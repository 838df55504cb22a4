// TabOpener: how every document reaches a tab: a new blank document,
// a file (with its encoding), a web address, or a downloaded page. It
// refuses temporary copies and unknown file types unless the user wants
// them, selects a document that is open already instead of opening it
// twice, offers Try Again when loading fails, lets the blank placeholder
// give way to the first file, keeps every tab control from being empty,
// and validates what it opened when the settings ask for it. Owned by the
// main window's tabs (DocumentTabs); holds the web data a download hands
// to the document it opens.
#pragma once

#include "util/StrStoreW.h"

#include <memory>

class DocumentTabs;
class QTabBar;
class fileinfoclass;
class fileinfoextraclass;

// Open flags.
enum : int {
    OpenUntitled = 0x1,
    OpenAsHtml = 0x2,
    OpenAdoptsWebData = 0x4,
    OpenNoTypeQuestion = 0x8,
    OpenFromWeb = 0x10,
    OpenWebDataSource = 0x20,
    OpenNoValidation = 0x40,
    OpenSelectFlag4 = 0x100,
    OpenNotSelected = 0x200,
    OpenNotRecent = 0x400,
    OpenUntitledSaved = 0x800,
    OpenQuiet = 0x1000,
    OpenPlaceholder = 0x2000,
    OpenNoFocus = 0x4000,
    OpenFromRecentList = 0x8000,
};

class AddNewFileTabParmClass {
public:
    AddNewFileTabParmClass();
    ~AddNewFileTabParmClass();
    AddNewFileTabParmClass(const AddNewFileTabParmClass &) = delete;
    AddNewFileTabParmClass &operator=(const AddNewFileTabParmClass &) = delete;

    // Null: the active view's.
    QTabBar *tabControl = nullptr;
    // The file name or address; null for a new blank document.
    const char16_t *source = nullptr;
    // With OpenWebDataSource instead of the name; not owned.
    fileinfoextraclass *webSource = nullptr;
    // Receives the new document when not null.
    fileinfoclass **result = nullptr;
    // -1: detect.
    int codePage = -1;
    int openFlags = 0;
    std::unique_ptr<StrStoreW> ownedName;
};

class TabOpener {
public:
    explicit TabOpener(DocumentTabs &tabs);
    ~TabOpener();

    // 0 opened or open already; 1 refused at the file-type question, 3
    // exiting, 4 refused at the temporary-copy question; -1 no memory, -3
    // the selection failed, -6 not loaded, -9 the download did not start,
    // -2, -7, -8, -11 internal failures.
    int AddNewFileTab(AddNewFileTabParmClass &parameters);
    // The document whose path is the name (compared case-sensitively), with
    // the active view's tab control; null while exiting or for no name.
    fileinfoclass *FindOpenFile(const char16_t *name, QTabBar **tabControl);
    // Each tab control without tabs gets a blank placeholder document.
    int UpdateTabControls();
    void FileNewClick();

    // What the next document opened with OpenAdoptsWebData takes over.
    std::unique_ptr<fileinfoextraclass> pendingWebData;

private:
    int openFromWeb(AddNewFileTabParmClass &parameters);
    bool askAboutFileType(const char16_t *name);
    int loadWithRetries(fileinfoclass &document, AddNewFileTabParmClass &parameters, std::u16string &statusText);

    DocumentTabs &tabs_;
};

// Starts the download of a request for a tab (mode 2, its tab record in
// WebTabParameters); 0 when it started, and the download then owns the
// request. The web fetch installs it; without one no download starts.
using WebDownloadStarter = int (*)(std::unique_ptr<fileinfoextraclass> &request);
void setWebDownloadStarter(WebDownloadStarter starter);

// A new file of the user's private temporary folder for one download
// ("ZELAddNewHTTP-XXXXXX.txt"); empty when none could be made.
std::u16string NewDownloadTarget();
