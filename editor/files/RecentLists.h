// The recent files and folders of the File menu: adding an opened or saved
// file to both lists (newest first, 15 at most, the same path only once,
// compared exactly as paths are), and the menus built from them when they
// open: Open Recent File, Open from Recent Folder and Save As to Recent
// Folder, each with its Clear item. The lists are the interface settings';
// the menus' items are made anew each time and owned by their menu.
#pragma once

class DocumentTabs;
class QMenu;
class StringArrayStoreW;

// An empty path does nothing. codePage above 0 is kept with the file (the
// byte-order mark too, when 0 or 1).
void AddToRecentLists(const char16_t *path, int codePage, int byteOrderMark = -1);
// The items from position keep on are made anew (the Open button's
// drop-down keeps its first two).
void BuildRecentFilesMenu(QMenu &menu, DocumentTabs &tabs, int keep = 0);
// save: Save As to the folder, else open from it. Sorted ignoring case;
// the stored order stays newest first.
void BuildRecentFolderMenu(QMenu &menu, DocumentTabs &tabs, bool save);

// Editor\Reopen and Editor\ReopenFolders: 15 values each, with the code
// pages.
void LoadRecentLists();
void SaveRecentLists();
// Editor\LastOpenFiles: every document open at exit, counted.
void SaveLastOpenFiles(const StringArrayStoreW &files);
