// ProgramConfigClass: the one process-wide object of the engine library,
// created at attach and destroyed at unload (engine/api/Library.h owns it).
// It knows the folders, portable mode, the shared settings object, the
// library's three locks, the program-wide flag word and the two rings of
// returned strings.
//
// Lock order: job lock, then handle lock, then ring lock (innermost). The
// locks are re-entrant for the thread that holds them. The settings lock
// guards the shared settings object during one settings pass; the pass calls
// nothing but the settings layer, so it nests inside any of the others and
// none is taken inside it.
#pragma once

#include "util/StrStoreW.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class JXRegistryExW;

// Where the program configuration looks; the defaults come from the platform.
struct ProgramSetup {
    std::u16string programFolder;
    std::u16string tempBase;
    std::u16string dataHome;
    std::thread::id mainThread;
    // The owner of the message boxes that setting up shows; 0 for none.
    intptr_t messageOwner = 0;

    static ProgramSetup fromSystem(std::thread::id mainThread);
};

class ProgramConfigClass {
public:
    static constexpr unsigned kRingSlots = 1024;
    static constexpr uint32_t kPortableFlag = 0x100;

    explicit ProgramConfigClass(const ProgramSetup &setup);
    ~ProgramConfigClass();
    ProgramConfigClass(const ProgramConfigClass &) = delete;
    ProgramConfigClass &operator=(const ProgramConfigClass &) = delete;

    // Copies kept in the rings: valid until 1024 further copies went into the
    // same ring. Null in, null out; an empty text answers a static empty
    // string that uses no slot.
    const char *ReturnAnsiString(const char16_t *text);
    const char16_t *ReturnWideString(const char16_t *text);
    const char16_t *ReturnStrStore(const StrStoreW &text);

    // With flag 1 and no browser known yet, reads the browser's path from the
    // machine settings; 0, or -2 when no settings object could be made.
    int FindBrowser(int flags);

    bool portable() const { return (flags.load() & kPortableFlag) != 0; }
    bool onMainThread() const { return std::this_thread::get_id() == mainThread; }
    JXRegistryExW *registry() { return registry_.get(); }

    StrStoreW tempFolder;
    StrStoreW programFolder;
    StrStoreW installFolder;
    StrStoreW userDataFolder;
    StrStoreW appDataFolder;
    bool userDataAvailable = false;
    StrStoreW browserPath;
    // Value 26000: bit 0x100 portable mode; the editor sets 4 once bound.
    std::atomic<uint32_t> flags{0};
    std::recursive_mutex handleLock;
    std::recursive_mutex jobLock;
    std::recursive_mutex ringLock;
    std::recursive_mutex settingsLock;
    StrStoreW editorVersion;
    StrStoreW editorEdition;
    StrStoreW optionsIniPath;
    std::thread::id mainThread;

private:
    void chooseUserDataFolder(const ProgramSetup &setup);
    // The user switched the per-user data folder off ("AppDataFolder" = "none").
    bool appDataSwitchedOff();
    void openSettings(intptr_t messageOwner);

    std::array<std::unique_ptr<char[]>, kRingSlots> ansiRing_;
    unsigned ansiNext_ = 0;
    std::array<std::unique_ptr<char16_t[]>, kRingSlots> wideRing_;
    unsigned wideNext_ = 0;
    std::unique_ptr<JXRegistryExW> registry_;
};
