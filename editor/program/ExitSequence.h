// The end of a run: when the main window is asked to close, the documents
// are closed (the user may cancel), then lists, window state and settings
// are saved in a fixed order, and the engine's options are written. Nothing
// is saved when the engine library was never bound.
#pragma once

// The main window's close query: true when it may close. Stops the
// dynamic-help timer while the exit runs and starts it again when the exit
// is refused.
bool OnMainFormCloseQuery();
bool ExitSequence();
