// volatileclass: the run-time state the whole editor shares: folders,
// the run-state flag word, the command queue, the engine library's handle
// and configuration handle, the window bounds kept while maximised, and the
// lists of documents, tab strips, inserters and file types. One, owned by
// the program object (prgclass) and destroyed with it; the engine library
// is unloaded only at its end, after every list that may still call it.
#pragma once

#include "util/NetworkConfigClassW.h"
#include "util/PointerArrayManagerW.h"
#include "util/StrStoreW.h"
#include "util/StringArrayStoreW.h"

#include <cstdint>

class QWidget;

// Bits of the run-state flag word.
enum RunStateBits : uint32_t {
    // The first start after installation.
    FirstRunBit = 0x1,
    // The automatic update check queued its question.
    UpdateQuestionBit = 0x2,
    InterfaceUpdateBit = 0x4,
    // "-Quit" arrived: the main window closes, discarding changes.
    QuitSignalBit = 0x8,
    // From construction to the end of the main window's constructor.
    MainWindowBuildingBit = 0x10,
    // No start-up tips and no automatic update check.
    QuietStartBit = 0x40,
    // The engine could not be used: the idle handler ends the program.
    FatalQuitBit = 0x100,
};

// QueueCommand options.
enum : int {
    QueueAtEnd = 0,
    QueueAtFront = 1,
    QueueReplacingEqual = 2,
};

class volatileclass {
public:
    volatileclass();
    ~volatileclass();
    volatileclass(const volatileclass &) = delete;
    volatileclass &operator=(const volatileclass &) = delete;

    // Option 1 destroys every document; other options do nothing.
    void ClearDocumentList(int options);
    // Destroys the objects waiting to be freed.
    void ClearPendingLists();

    // The engine library (editor/engine/EngineLibrary.cpp).
    // 0 bound; -1 cannot be loaded, -2 an export is missing, -3 too old.
    int LoadDLL(QWidget *window);
    // A new configuration handle, kept and answered; -1 when none. Raises
    // when the library cannot be loaded.
    int LoadDLLConfig();
    // The kept configuration handle, made when there is none.
    int ConfigHandle();
    void QuitOnFatalError();
    // Loaded with all of its functions.
    bool engineBound() const;
    // Bound, and not older than this editor accepts.
    bool engineUsable() const;

    // The command queue (editor/commands/CommandQueue.cpp). A text handed
    // over by another start is marked so (data 0 of its entry is 1): a
    // "-Quit" from outside closes the window as the user would.
    void QueueCommand(const char16_t *text, int options, bool fromAnotherStart = false);

    bool hasRunState(uint32_t bits) const { return (runStateFlags & bits) != 0; }

    bool layoutReady = false;
    int32_t fullScreenState = -1;
    uint8_t stateBeforeFullScreen = 0;
    StrStoreW documentationFolder;
    // Our private temporary folder; empty when none could be had.
    StrStoreW tempFolder;
    StrStoreW programTemplatesFolder;
    StrStoreW userTemplatesFolder;
    StrStoreW lastValidatedDocument;
    bool startedWithCommandLine = false;
    bool normalBoundsKnown = false;
    int32_t normalLeft = 0, normalTop = 0, normalWidth = 0, normalHeight = 0;
    int32_t engineConfigHandle = -1;
    StringArrayStoreW commandQueue{-1};
    NetworkConfigClassW networkSettings;
    bool mainWindowReady = false;
    // dlopen handle; null until the library is loaded.
    void *engineLibrary = nullptr;
    int32_t engineVersion = 0;
    PointerArrayManagerW documents;
    PointerArrayManagerW tabStrips;
    bool exiting = false;
    bool resultsSelectionInProgress = false;
    StringArrayStoreW openAtExit{-1};
    QWidget *dialogParentWindow = nullptr;
    PointerArrayManagerW inserters;
    uint32_t runStateFlags = MainWindowBuildingBit;
    PointerArrayManagerW fileTypes;
    // The library's file names; a name with a "/" is used as it stands,
    // others are looked for beside the program, then in ../lib.
    StrStoreW firstLibraryName;
    StrStoreW secondLibraryName;
    PointerArrayManagerW endTagNames;
    int32_t programRuns = 0;
    PointerArrayManagerW webDataToFree;
    PointerArrayManagerW objectsToFree;
};
