// The main window's handlers of the File menu's file commands: each hands
// its command to the file commands with the window's tabs.
#include "editor/files/FileCommands.h"
#include "editor/files/RecentLists.h"

#include "editor/program/ProgramHooks.h"
#include "editor/tabs/DocumentSaving.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/tabs/TabsWindow.h"
#include "editor/window/TZELQEForm.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>

namespace {

template <class Command>
void withTabs(Command command)
{
    if (DocumentTabs *tabs = MainDocumentTabs())
        command(*tabs);
}

// Shift with a save command asks for the encoding too. Tested here, for
// the user's command only: the save's own second pass and Save All must
// not ask again while the key is held.
void saveSelected(int options)
{
    if (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier)
        options |= SaveWithEncoding;
    withTabs([options](DocumentTabs &tabs) {
        if (tabs.window().ready())
            SaveTabByIndex(tabs, nullptr, -1, options, nullptr);
    });
}

}

void TZELQEForm::FileOpenClick()
{
    withTabs([](DocumentTabs &tabs) { OpenFiles(tabs, false, nullptr, 0, 0, nullptr); });
}

void TZELQEForm::FileOpenWithEncodingClick()
{
    withTabs([](DocumentTabs &tabs) { OpenFiles(tabs, true, nullptr, 0, 0, nullptr); });
}

void TZELQEForm::FileSaveClick()
{
    saveSelected(0);
}

void TZELQEForm::FileSaveWithEncodingClick()
{
    saveSelected(SaveWithEncoding);
}

void TZELQEForm::FileSaveAsClick()
{
    saveSelected(SaveAskName);
}

void TZELQEForm::FileSaveCopyClick()
{
    saveSelected(SaveCopy);
}

void TZELQEForm::FileSaveAllClick()
{
    withTabs([](DocumentTabs &tabs) {
        if (tabs.window().ready())
            SaveALLFiles(tabs);
    });
}

void TZELQEForm::FileCloseAllClick()
{
    withTabs([](DocumentTabs &tabs) {
        if (!tabs.window().ready())
            return;
        // The dynamic help would follow documents while they close.
        ProgramHooks &hooks = programHooks();
        const bool helpTimer = hooks.dynamicHelpTimerRunning();
        hooks.setDynamicHelpTimerRunning(false);
        tabs.saving().CloseALLFiles(0);
        hooks.setDynamicHelpTimerRunning(helpTimer);
    });
}

void TZELQEForm::FileCloseCompleteClick()
{
    withTabs([](DocumentTabs &tabs) {
        if (tabs.window().ready())
            CloseComplete(tabs);
    });
}

void TZELQEForm::FileReloadAllClick()
{
    withTabs([](DocumentTabs &tabs) {
        if (tabs.window().ready())
            ReloadAllDocuments(tabs, 0);
    });
}

void TZELQEForm::EditorPopupOpenFileClick()
{
    withTabs([](DocumentTabs &tabs) { OpenFileFromSelection(tabs); });
}

void TZELQEForm::FileCopyPathToClipboardClick()
{
    withTabs([](DocumentTabs &tabs) { CopyDocumentPath(tabs.GetCurrentFile()); });
}

void TZELQEForm::FileOpenFileLocationClick()
{
    withTabs([](DocumentTabs &tabs) { OpenDocumentLocation(tabs.GetCurrentFile()); });
}

void TZELQEForm::MainFileSubmenuPopup()
{
    QAction *location = action("FileOpenFileLocation");
    DocumentTabs *tabs = MainDocumentTabs();
    if (location)
        location->setEnabled(tabs && CanOpenDocumentLocation(*tabs));
}

void TZELQEForm::FileRecentFilesPopup()
{
    QMenu *list = menu("FileRecentFiles");
    if (DocumentTabs *tabs = MainDocumentTabs(); tabs && list)
        BuildRecentFilesMenu(*list, *tabs);
}

void TZELQEForm::FileOpenBtnMenuPopup()
{
    // The recent-folder submenu and a separator stay on top.
    QMenu *list = menu("FileOpenBtnMenu");
    if (DocumentTabs *tabs = MainDocumentTabs(); tabs && list)
        BuildRecentFilesMenu(*list, *tabs, 2);
}

void TZELQEForm::FileOpenFromRecentFolderPopup()
{
    QMenu *list = menu("FileOpenFromRecentFolder");
    if (DocumentTabs *tabs = MainDocumentTabs(); tabs && list)
        BuildRecentFolderMenu(*list, *tabs, false);
}

void TZELQEForm::FileSaveAsToRecentFolderPopup()
{
    QMenu *list = menu("FileSaveAsToRecentFolder");
    if (DocumentTabs *tabs = MainDocumentTabs(); tabs && list)
        BuildRecentFolderMenu(*list, *tabs, true);
}
