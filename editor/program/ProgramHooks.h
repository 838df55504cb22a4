// ProgramHooks: where the program's start-up, exit and settings call into
// windows, lists and tools that other parts of the editor provide: the
// document tabs and their close-all, the recent lists, the search and
// toolbar state, timers, printer settings, the spell checker, file types,
// file associations. Each hook's default does nothing (or answers that
// nothing was there), so the program runs before they exist; the code that
// brings one installs a subclass that overrides it. Process-wide; the
// installed object is not owned.
#pragma once

#include <cstdint>

class JXRegistryExW;
class QWidget;
class StringArrayStoreW;

class ProgramHooks {
public:
    virtual ~ProgramHooks();

    // Start-up.
    // Removing the file associations for "-x" (options bit 0: tell the
    // outcome); the answer is not used. The default removes them.
    virtual void removeFileAssociations(QWidget *window, int options);
    // After the main window exists: caption, menu ticks, results images,
    // hidden features, dropped files, the Getting Started timer.
    virtual void afterMainWindowBuilt(QWidget *mainWindow, bool firstRun);

    // Exit, in the order the exit sequence calls them.
    // Closes every document of every tab strip with the close-all options;
    // false when the user cancelled.
    virtual bool closeAllDocuments(int options);
    // The update check's time-out and the dynamic-help timer.
    virtual void stopTimers();
    // Whether the dynamic-help timer runs; the close query stops it while the
    // exit runs and starts it again when the exit is refused.
    virtual bool dynamicHelpTimerRunning();
    virtual void setDynamicHelpTimerRunning(bool running);
    // The search settings into EditorSearchDlgOptions; toolbar positions.
    virtual void keepSearchAndToolbarState();
    virtual void savePrinterOptions();
    // Detaching the editor views' line handlers.
    virtual void detachViews();
    // The options dialog, flashing lines and the HTTP clients.
    virtual void destroyTools();
    virtual void freeDocumentCopies();
    // Writes the list of documents open at exit (Editor\LastOpenFiles).
    virtual void writeOpenFiles(const StringArrayStoreW &files);
    // The results panel's height, the current view's font, the window's
    // position on the desktop.
    virtual void keepPanelFontAndPosition();
    virtual void keepDropWindowPosition();
    // Editor\Reopen and Editor\ReopenFolders.
    virtual void writeRecentLists();
    virtual void destroyInserters();
    virtual void saveSpellChecker();

    // Settings.
    // The open-from-the-web dialog's remembered choice into Flags40.
    virtual void keepOpenFromWebChoice(uint32_t &flags40);
    // The file type table under FileTypesAndParsers; false when it failed.
    virtual bool writeFileTypes(JXRegistryExW &registry);
};

ProgramHooks &programHooks();
// Installs hooks (null: the defaults) and answers the previous ones.
ProgramHooks *installProgramHooks(ProgramHooks *hooks);
