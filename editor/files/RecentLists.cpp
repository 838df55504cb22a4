/*
 * Keeps the lists of recently used files and folders and builds the menus that use them again. The
 * lists live in the program's interface settings: AddToRecentLists puts in a path and its folder,
 * the two menu builders read the lists afresh on each call, and LoadRecentLists and
 * SaveRecentLists move both between the settings and the registry store. Menu items hold their own
 * copy of the path, because a list can change while its menu exists. With no program object there
 * is no list to work on, and the functions return early.
 */
#include "editor/files/RecentLists.h"

#include "editor/document/ProgramState.h"
#include "editor/files/FileCommands.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/ProductNames.h"
#include "editor/program/prgclass.h"
#include "editor/settings/interfaceclass.h"
#include "editor/tabs/DocumentSaving.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/tabs/TabOpener.h"
#include "editor/tabs/TabsWindow.h"
#include "platform/TextCase.h"
#include "platform/DialogService.h"
#include "platform/qt/QtWindowHandle.h"
#include "util/JXRegistryExW.h"
#include "util/JXTDInfo.h"
#include "util/StrStoreWView.h"
#include "util/StringArrayStoreW.h"
#include "util/TaskDialog.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Limits both menus, and is also the limit passed when either list is loaded or saved.
constexpr int kShown = 15;

StringArrayStoreW *recentFiles()
{
    prgclass *program = Program();
    return program ? &program->interfaceSettings->recentFiles : nullptr;
}

StringArrayStoreW *recentFolders()
{
    prgclass *program = Program();
    return program ? &program->interfaceSettings->recentFolders : nullptr;
}

std::u16string keyOf(const char16_t *subkey)
{
    return std::u16string(kProductKey) + u"\\" + subkey;
}

int addFront(StringArrayStoreW &list, const char16_t *text)
{
    // Stays -1 unless the call sets it; AddToRecentLists then attaches no encoding to the entry.
    int at = -1;
    list.addStringEx2(text, SAS_PTR_TEXT, &at, SAS_REMOVE_DUPLICATES | SAS_CASE_SENSITIVE);
    return at;
}

bool askToClear(DocumentTabs &tabs, const char16_t *text)
{
    JXTDInfo info;
    // Any answer other than Yes counts as no.
    return ShowTaskDialog(windowHandleOf(tabs.window().window()), text, u"ZEL Tagwarden: Clear List?",
                          MB_YESNO | MB_ICONQUESTION, u"Are you sure?", &info) == IDYES;
}

QAction *addItem(QMenu &menu, const std::u16string &caption, const std::u16string &hint)
{
    // A caption's "&" is the path's own character, not an accelerator.
    QString text = QString::fromStdU16String(caption);
    // Qt shows a doubled "&" as one: "R&D" is passed as "R&&D" and appears as "R&D".
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    QAction *item = menu.addAction(text);
    item->setStatusTip(QString::fromStdU16String(hint));
    return item;
}

// The clear item's handler keeps these pointers for as long as the menu item can be triggered, so
// they must point at lasting text such as string literals.
struct ClearTexts {
    const char16_t *caption;
    const char16_t *hint;
    const char16_t *question;
    const char16_t *done;
};

// A separator and the item that empties the list, after a question.
void addClearItem(QMenu &menu, DocumentTabs &tabs, StringArrayStoreW *(*list)(), const ClearTexts &texts)
{
    menu.addSeparator();
    QAction *clear = addItem(menu, texts.caption, texts.hint);
    // The texts are captured by value because the caller passes a temporary. The list is fetched
    // through its function at click time, not held as a pointer. tabs is held by reference and
    // must outlive the menu, whose destruction ends the connection.
    QObject::connect(clear, &QAction::triggered, &menu, [&tabs, list, texts] {
        if (!askToClear(tabs, texts.question)) {
            ShowStatus(u"Clear cancelled.", StatusGreen);
            return;
        }
        if (StringArrayStoreW *entries = list())
            entries->clear(true, 0);
        ShowStatus(texts.done, StatusGreen);
    });
}

}

void AddToRecentLists(const char16_t *path, int codePage, int byteOrderMark)
{
    StringArrayStoreW *files = recentFiles();
    if (!path || !*path || !files)
        return;
    const int at = addFront(*files, path);
    // The encoding is stored only when a code page is known, in the entry's data 0, with the byte
    // order mark in data 1. A negative mark is not stored.
    if (at >= 0 && codePage > 0) {
        files->setData(unsigned(at), 0, codePage);
        if (byteOrderMark >= 0)
            files->setData(unsigned(at), 1, byteOrderMark);
    }
    StrStoreW folder(path);
    folder.removeLastPathSegment(1);
    // A path without a folder part adds no folder. recentFolders() cannot be null here, because
    // recentFiles() above has already shown that there is a program.
    if (folder.getStringLength())
        addFront(*recentFolders(), folder.getString());
}

void BuildRecentFilesMenu(QMenu &menu, DocumentTabs &tabs, int keep)
{
    // Works on a copy of the action list, since removeAction changes the menu's own. With keep at
    // 2 the first two items stay and removal starts at the third.
    const QList<QAction *> items = menu.actions();
    for (qsizetype i = std::max(keep, 0); i < items.size(); ++i) {
        menu.removeAction(items[i]);
        // Only actions the menu owns are deleted; one with another parent is just taken out, as
        // its owner still holds it.
        if (items[i]->parent() == &menu)
            delete items[i];
    }
    StringArrayStoreW *files = recentFiles();
    if (!files)
        return;
    bool any = false;
    // Looks at the first 15 places, so an empty entry uses up a place and the menu can be shorter.
    for (unsigned i = 0; i < unsigned(kShown) && i < files->getCount(); ++i) {
        const char16_t *entry = files->getString(i);
        if (!entry || !*entry)
            continue;
        const std::u16string path(entry);
        QAction *item = addItem(menu, path, u"Open \"" + path + u"\".");
        item->setData(int(i));
        // The entry is found again by its path when clicked, because its index may have moved
        // since the menu was built. If it has gone, nothing happens.
        QObject::connect(item, &QAction::triggered, &menu, [&tabs, path] {
            StringArrayStoreW *list = recentFiles();
            const int at = list ? list->findString(path.c_str(), 1 | 4) : -1;
            if (at < 0)
                return;
            const int codePage = list->getData(unsigned(at), 0);
            // Shift sends the file through the encoding dialog with its stored code page
            // preselected; a plain click opens it directly.
            if (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) {
                OpenFiles(tabs, true, nullptr, OpenFilesWithEncoding | OpenFilesFromRecentList, codePage,
                          path.c_str());
                return;
            }
            AddNewFileTabParmClass parameters;
            parameters.source = path.c_str();
            parameters.codePage = codePage >= 0 ? codePage : -1;
            parameters.openFlags = OpenFromRecentList;
            tabs.opener().AddNewFileTab(parameters);
        });
        any = true;
    }
    // With no entries there is nothing to clear, so the separator and the clear item are left out.
    if (!any)
        return;
    addClearItem(menu, tabs, recentFiles, {u"Clear Recent Files List", u"Clear all entries in the recent files list.",
                                           u"Are you sure you want to clear the recent files list?",
                                           u"Recent files list cleared."});
}

void BuildRecentFolderMenu(QMenu &menu, DocumentTabs &tabs, bool save)
{
    menu.clear();
    StringArrayStoreW *folders = recentFolders();
    if (!folders)
        return;
    std::vector<std::u16string> sorted;
    for (unsigned i = 0; i < folders->getCount(); ++i)
        if (const char16_t *entry = folders->getString(i); entry && *entry)
            sorted.emplace_back(entry);
    // Comparing without case treats "/Web" and "/web" as equal, and the stable sort then keeps
    // them in list order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const std::u16string &a, const std::u16string &b) {
        return compareIgnoreCaseCountedW(a.data(), a.size(), b.data(), b.size()) < 0;
    });
    // The cut comes after the sort: of 20 folders, the first 15 in name order are shown.
    if (sorted.size() > size_t(kShown))
        sorted.resize(size_t(kShown));
    for (const std::u16string &folder : sorted) {
        QAction *item =
            addItem(menu, folder, (save ? u"Save to folder \"" : u"Open from folder \"") + folder + u"\".");
        // The folder is captured by value, since the sorted vector is gone by the time an item is
        // clicked. Saving asks for a name starting from this folder; opening shows the dialog
        // there.
        QObject::connect(item, &QAction::triggered, &menu, [&tabs, folder, save] {
            if (save)
                SaveTabByIndex(tabs, nullptr, -1, SaveAskName, folder.c_str());
            else
                OpenFiles(tabs, false, folder.c_str(), 0, 0, nullptr);
        });
    }
    if (sorted.empty())
        return;
    addClearItem(menu, tabs, recentFolders,
                 {u"Clear Recent Folders List", u"Clear all entries in the recent folders list.",
                  u"Are you sure you want to clear the recent folder list?", u"Recent folder list cleared."});
}

namespace {

// Both recent lists with their keys, loaded or saved.
void storeRecentLists(bool save)
{
    prgclass *program = Program();
    if (!program || !program->registry)
        return;
    interfaceclass &ui = *program->interfaceSettings;
    // Loading and saving share this table and the same limit, so a list is read back from the key
    // it was written to. A new recent list needs its row here.
    const std::pair<StringArrayStoreW *, const char16_t *> lists[] = {{&ui.recentFiles, u"Editor\\Reopen"},
                                                                      {&ui.recentFolders, u"Editor\\ReopenFolders"}};
    for (const auto &[list, key] : lists) {
        if (save)
            list->saveToRegistry(program->registry.get(), HKEY_CURRENT_USER, keyOf(key).c_str(), kShown, 0);
        else
            list->loadFromRegistry(program->registry.get(), HKEY_CURRENT_USER, keyOf(key).c_str(), kShown, 0);
    }
}

}

void LoadRecentLists()
{
    storeRecentLists(false);
}

void SaveRecentLists()
{
    storeRecentLists(true);
}

void SaveLastOpenFiles(const StringArrayStoreW &files)
{
    prgclass *program = Program();
    if (!program || !program->registry)
        return;
    StringArrayStoreW copy = files;
    // Called on a copy because the caller's list is const. It is passed -2 where the recent lists
    // pass their limit of 15.
    copy.saveToRegistry(program->registry.get(), HKEY_CURRENT_USER, keyOf(u"Editor\\LastOpenFiles").c_str(), -2, 0);
}
