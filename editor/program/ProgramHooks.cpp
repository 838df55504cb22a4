/*
 * Holds the pointer through which start-up, exit and settings code reaches the installed hooks.
 * Callers get an object even when nothing is installed, so they need no null test.
 */
#include "editor/program/ProgramHooks.h"

#include "editor/files/FileAssociations.h"

namespace {

ProgramHooks *installed = nullptr;

}

ProgramHooks::~ProgramHooks() = default;

void ProgramHooks::removeFileAssociations(QWidget *window, int options)
{
    // Only bit 0 is passed on: options 3 becomes 1.
    RemoveFileAssociations(window, options & 1);
}
void ProgramHooks::afterMainWindowBuilt(QWidget *, bool) {}
bool ProgramHooks::closeAllDocuments(int)
{
    // True lets the exit go on; false would mean that the user cancelled.
    return true;
}
void ProgramHooks::stopTimers() {}
bool ProgramHooks::dynamicHelpTimerRunning()
{
    return false;
}
void ProgramHooks::setDynamicHelpTimerRunning(bool) {}
void ProgramHooks::keepSearchAndToolbarState() {}
void ProgramHooks::savePrinterOptions() {}
void ProgramHooks::detachViews() {}
void ProgramHooks::destroyTools() {}
void ProgramHooks::freeDocumentCopies() {}
void ProgramHooks::writeOpenFiles(const StringArrayStoreW &) {}
void ProgramHooks::keepPanelFontAndPosition() {}
void ProgramHooks::keepDropWindowPosition() {}
void ProgramHooks::writeRecentLists() {}
void ProgramHooks::destroyInserters() {}
void ProgramHooks::saveSpellChecker() {}
void ProgramHooks::keepOpenFromWebChoice(uint32_t &) {}
bool ProgramHooks::writeFileTypes(JXRegistryExW &)
{
    return true;
}

ProgramHooks &programHooks()
{
    static ProgramHooks defaults;
    return installed ? *installed : defaults;
}

ProgramHooks *installProgramHooks(ProgramHooks *hooks)
{
    // The caller can hand the answer back later to restore the earlier hooks; null stands for the
    // defaults.
    ProgramHooks *previous = installed;
    installed = hooks;
    return previous;
}
