#include "editor/window/WindowProgramHooks.h"

#include "editor/files/RecentLists.h"
#include "editor/print/DocumentPrinting.h"
#include "editor/program/prgclass.h"
#include "editor/schemes/FileTypeTable.h"
#include "editor/settings/interfaceclass.h"
#include "editor/spell/SpellCheckerOptions.h"
#include "editor/tips/StartupTips.h"
#include "editor/view/LineColouring.h"
#include "editor/window/DocumentTabsSeam.h"
#include "editor/window/TZELQEForm.h"
#include "util/IntStoreW.h"

#include <QMainWindow>

WindowProgramHooks::WindowProgramHooks(TZELQEForm &form) : form_(form), previous_(installProgramHooks(this))
{
    LoadRecentLists();
    InstallEditorTipHooks();
}

WindowProgramHooks::~WindowProgramHooks()
{
    installProgramHooks(previous_);
}

void WindowProgramHooks::afterMainWindowBuilt(QWidget *, bool firstRun)
{
    form_.UpdateCaption(nullptr, nullptr);
    form_.UpdateMenuChecks();
    form_.HideAbsentFeatures(0x20);
    // Dropped files are taken once the validation commands open them.
    if (firstRun)
        form_.startGettingStartedTimer();
}

void WindowProgramHooks::writeRecentLists()
{
    SaveRecentLists();
}

void WindowProgramHooks::savePrinterOptions()
{
    SavePrinterOptions(form_);
}

void WindowProgramHooks::saveSpellChecker()
{
    // The options are saved whenever they change and the added words when
    // added; only the word parser is left to free.
    SpellCheckerOptions(nullptr, SpellServiceFreeParser);
}

void WindowProgramHooks::writeOpenFiles(const StringArrayStoreW &files)
{
    SaveLastOpenFiles(files);
}

bool WindowProgramHooks::closeAllDocuments(int options)
{
    return CloseAllDocuments(form_, options);
}

void WindowProgramHooks::freeDocumentCopies()
{
    FreeDocumentCopies(form_);
}

void WindowProgramHooks::keepSearchAndToolbarState()
{
    if (prgclass *program = Program()) {
        IntStoreW numbers;
        for (uint8_t option : form_.searchOptions)
            numbers.addInt(option);
        program->interfaceSettings->editorSearchDlgOptions.setNumberList(numbers);
    }
    form_.SaveToolbarPositions(0);
}

void WindowProgramHooks::detachViews()
{
    form_.lineColouring().detachViews();
}

void WindowProgramHooks::destroyTools()
{
    // The options dialog and the HTTP clients go with their own features.
    form_.lineColouring().flashLines().clear();
}

void WindowProgramHooks::keepPanelFontAndPosition()
{
    prgclass *program = Program();
    if (!program)
        return;
    if (!form_.ResultsPanel->isHidden())
        program->interfaceSettings->horzSplit1Position = form_.ResultsPanel->height();
    // The current view's font goes back to the options with the view set-up.
    form_.RememberFormPosition();
}

bool WindowProgramHooks::writeFileTypes(JXRegistryExW &registry)
{
    return WriteFileTypesToRegistry(&FileTypeTable(), registry, FileTypesKey()) >= 0;
}
