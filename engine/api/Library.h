// The library's process-wide objects and their life: the program
// configuration, the access-control object, the handle table and the few
// current values the engine reads. Attach runs once, on the first export
// call; detach runs when the library is unloaded (or the process ends).
#pragma once

#include "util/StrStoreExW.h"
#include "util/TipFormPosition.h"

#include <atomic>
#include <cstdint>
#include <thread>

class AccessControlW;
class CfgStoreW;
class ConfigClass;
class PointerArrayManagerW;
class ProgramConfigClass;
class StrStoreW;

// Runs the attach work once; false when it failed (every export then
// answers its failure code).
bool ensureLibraryAttached();
// Frees every handle and the process-wide objects. Safe to call twice.
void detachLibrary();

// Null outside the attach/detach window.
ProgramConfigClass *programConfig();
AccessControlW *accessControl();
PointerArrayManagerW *handleTable();

// The thread that loaded the library.
std::thread::id loadingThread();

StrStoreW &helpFilePath();
// Owner of the library's windows (value 16008); 0 for none.
std::atomic<intptr_t> &applicationWindow();
// The help viewer's session cookie (value 16010); 0 while help was never
// opened.
std::atomic<int> &helpCookie();

// The configuration the engine works on: set by MakeCurrent, read by the
// validator. Each access takes a lock of its own (held for nothing else), so
// that a configuration freed on one thread never leaves a pointer to it
// behind for another.
struct CurrentConfiguration {
    CfgStoreW *store = nullptr;
    ConfigClass *config = nullptr;
    intptr_t parentWindow = 0;
};
// A copy of the current values.
CurrentConfiguration currentConfiguration();
// Makes a configuration and its store current; a parent window of 0 keeps
// the one there is.
void setCurrentConfiguration(ConfigClass *config, CfgStoreW *store, intptr_t parentWindow);
// Called when a configuration or its store goes: clears whichever current
// pointer names it (either may be null).
void forgetCurrentConfiguration(const ConfigClass *config, const CfgStoreW *store);
