// WindowProgramHooks: the main window's answers to the program's start-up
// and exit (ProgramHooks): after the window is built, the caption, menu
// ticks, hidden features and the Getting Started timer; at exit the search
// settings and toolbar positions, the views' line colours and flashing
// lines, and the results panel's height and the window's place. Installed
// by the main window for its lifetime; the documents' and tools' hooks join
// it as they come.
#pragma once

#include "editor/program/ProgramHooks.h"

class TZELQEForm;

class WindowProgramHooks : public ProgramHooks {
public:
    explicit WindowProgramHooks(TZELQEForm &form);
    ~WindowProgramHooks() override;

    void afterMainWindowBuilt(QWidget *mainWindow, bool firstRun) override;
    bool closeAllDocuments(int options) override;
    void freeDocumentCopies() override;
    void keepSearchAndToolbarState() override;
    void detachViews() override;
    void destroyTools() override;
    void keepPanelFontAndPosition() override;
    void writeRecentLists() override;
    void savePrinterOptions() override;
    void saveSpellChecker() override;
    void writeOpenFiles(const StringArrayStoreW &files) override;
    bool writeFileTypes(JXRegistryExW &registry) override;

private:
    TZELQEForm &form_;
    ProgramHooks *previous_;
};
