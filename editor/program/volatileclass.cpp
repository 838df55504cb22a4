/*
 * Fills the shared run-time state at the start and takes it down in order at the end. The
 * constructor settles the temporary folder, the engine library's names and the built-in inserters;
 * it does not load the engine. The destructor empties the lists whose objects may call the engine
 * before it unloads the library.
 */
#include "editor/program/volatileclass.h"

#include "editor/inserters/inserterclass.h"
#include "editor/program/ProductNames.h"
#include "platform/Folders.h"
#include "util/JXTDInfo.h"
#include "platform/DialogService.h"
#include "util/TaskDialog.h"

#include <dlfcn.h>

namespace {

void reportMissingTempFolder(const std::u16string &folder)
{
    JXTDInfo info;
    std::u16string instruction = u"The temporary folder \"" + folder + u"\" does not exist.";
    ShowTaskDialog(0, u"This may cause miscellaneous problems and should be fixed.",
                   u"Tagwarden: Temporary Folder Does Not Exist", MB_OK | MB_ICONERROR, instruction.c_str(), &info);
}

}

volatileclass::volatileclass()
{
    // Temporary files go to a folder of this user's alone.
    std::u16string base = systemTempFolder();
    // Empty when the system's folder is missing or no private one could be had. Both cases are
    // reported under the system folder's name, and the start goes on with an empty tempFolder.
    std::u16string temp = folderExists(base) ? privateTempFolder(base) : std::u16string();
    if (temp.empty())
        reportMissingTempFolder(base);
    tempFolder.setString(temp.c_str());

    firstLibraryName.setString(kFirstLibraryName);
    secondLibraryName.setString(kSecondLibraryName);

    // The inserters below are made with new and handed to the list, which needs this function to
    // destroy them.
    inserters.setDeleter(deleteInserter);
    inserters.push(new inserterclass(u"TagInserter", u"Tag Inserter", u"TagInserterMenuSPX", 1, u"taginsertercfg.txt", 100, 10));
    inserters.push(new inserterclass(u"CSSInserter", u"CSS Inserter", u"CSSInserterMenuSPX", 2, u"cssinsertercfg.txt", 150, 20));
    inserters.push(new inserterclass(u"UserInserter", u"User Inserter", u"UserInserterMenuSPX", 8192,
                                     u"userinsertercfg.txt", 200, 30));
    inserters.push(new inserterclass(u"JavaScriptInserter", u"JavaScript Inserter", u"JavaScriptInserterMenuSPX",
                                     0x4000, u"javascriptinsertercfg.txt", 250, 40));
    inserters.push(new inserterclass(u"PHPInserter", u"PHP Inserter", u"PHPInserterMenuSPX", 4096,
                                     u"phpinsertercfg.txt", 300, 50));
}

volatileclass::~volatileclass()
{
    tabStrips.clear(true, 0);
    documents.clear(true, 0);
    fileTypes.clear(true, 0);
    inserters.clear(true, 0);
    // Last: everything above may still have called the engine.
    if (engineLibrary) {
        dlclose(engineLibrary);
        engineLibrary = nullptr;
    }
    // The engine is already unloaded here, so the destruction of objects in the pending lists must
    // not call it.
    ClearPendingLists();
}

void volatileclass::ClearDocumentList(int options)
{
    // An exact comparison, not a bit test: 3 does nothing.
    if (options == 1)
        documents.clear(true, 0);
}

void volatileclass::ClearPendingLists()
{
    webDataToFree.clear(true, 0);
    objectsToFree.clear(true, 0);
}
