// The command pump: runs the queued commands (the program's own command
// line, what a second start handed over, internal requests such as "-Quit")
// one after the other on the main window's idle, never inside each other.
// The first word of an entry picks the command from the table; an entry
// whose first word is no command is a list of documents to open. What each
// command does is asked of CommandHandlers, whose defaults do nothing for
// the features still to come; the main window gives its own.
#pragma once

#include "util/StrStoreW.h"

#include <cstdint>

class QWidget;

class CommandHandlers {
public:
    virtual ~CommandHandlers();

    // The main window; null before it exists.
    virtual QWidget *mainWindow();
    virtual void bringToFront();
    // "-1": the engine options dialog.
    virtual void openEngineOptions();
    // "-2": the configuration editor (not in this build).
    virtual void openConfigurationEditor();
    // "-4" (page 0) and "-EditorOptionsOpenFileTypesPage" (the file types
    // page): the editor options dialog.
    virtual void openEditorOptions(int page);
    // "-6" and "-x".
    virtual void addFileAssociations();
    virtual void removeFileAssociations();
    // The one-time notice of a TipFlags bit (0x20 full screen, 0x40 and
    // 0x100 the integrated browser, 0x4000 PHP syntax checks), and the tips.
    virtual void showNotice(uint32_t tipFlag);
    virtual void showStartupTips();
    // The update check with its options.
    virtual void checkForUpdates(int options);
    // "-CheckForFileTimeChange".
    virtual void checkFilesChangedOnDisk(int mode);
    // A word of an entry that is no command: a path, or a web address.
    virtual void openDocument(const StrStoreW &name);
    // "-Quit" handed over by another start: the window closes as the user
    // closes it, asking about changed documents; a cancel ends the request.
    virtual void closeMainWindow();
};

// Runs the queue until it is empty, "-Quit" or "-PAUSE" stops it; nothing
// while it runs already further down the stack, or without a program.
void ProcessQueuedCommands(CommandHandlers &handlers);
