// SettingsFile: one ini file on disk, shared by everything in the process
// that keeps settings in it (the settings store hands out shared pointers;
// the last holder frees it). Every reader sees every writer's changes at
// once. save() writes this process's changes since its last save, merged into
// what other processes saved meanwhile: under an advisory lock it reads the
// file again, applies only the values and sections changed or deleted here,
// and replaces the file atomically, keeping its permissions. Between saves
// the file is read again whenever another process has replaced it.
//
// Thread-safe: every member takes the file's mutex. A read-only file (the
// machine-wide settings) refuses every change.
#pragma once

#include "platform/IniFile.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SettingsFile {
public:
    // An empty path keeps the settings in memory only: saving them fails.
    SettingsFile(std::u16string path, bool readOnly);

    const std::u16string &path() const { return path_; }
    bool readOnly() const { return readOnly_; }

    // Reads the file, keeping unsaved changes on top; a missing file is an
    // empty one. False when the file exists but cannot be read.
    bool load();
    // load() when the file on disk is not the one last read or written.
    void refreshIfChanged();

    std::optional<std::u16string> read(std::u16string_view section, std::u16string_view name) const;
    bool valueExists(std::u16string_view section, std::u16string_view name) const;
    bool sectionExists(std::u16string_view section, bool orSubsections) const;
    std::vector<std::u16string> valueNames(std::u16string_view section) const;
    std::vector<std::u16string> subsectionNames(std::u16string_view prefix) const;

    // Each answers false, changing nothing, when the file is read-only.
    bool write(std::u16string_view section, std::u16string_view name, std::u16string_view value);
    bool remove(std::u16string_view section, std::u16string_view name);
    // Only when the old value exists and the new name does not.
    bool rename(std::u16string_view section, std::u16string_view oldName, std::u16string_view newName);
    bool addSection(std::u16string_view section);
    bool eraseSection(std::u16string_view section, bool withSubsections);

    bool hasPendingChanges() const;
    // True when nothing was pending or everything was written; on failure the
    // changes stay pending for the next save. A file that could be read only
    // in part (beyond the document's bounds) is never written: that would
    // lose what was left out.
    bool save();
    bool readInPart() const;
    // Where a file that held no settings text (random or binary data) was
    // copied when it was read, before the settings started afresh, the first
    // time it is asked after that read; empty otherwise. A damaged file whose
    // copy cannot be written counts as read in part, so that it is never
    // replaced.
    std::u16string takeDamagedCopy();

    // How long save() waits for another process's lock before it gives up.
    static constexpr int kLockWaitMilliseconds = 5000;

    // What tells one version of the file from the next.
    struct FileIdentity {
        bool exists = false;
        unsigned long long device = 0, inode = 0, size = 0;
        long long modifiedSeconds = 0, modifiedNanoseconds = 0;
        bool operator==(const FileIdentity &) const = default;
    };

private:
    // Changes since the last save, kept so that a save can lay them over a
    // fresh copy of the file. A section erase drops the changes made before
    // it inside its range, so erases apply first and the rest after them.
    struct SectionChanges {
        std::u16string name;
        bool added = false;
        // Folded value name -> name and new text (nullopt: deleted).
        std::map<std::u16string, std::pair<std::u16string, std::optional<std::u16string>>> values;
    };
    struct Erase {
        std::u16string name;
        bool withSubsections;
    };

    bool loadLocked();
    SectionChanges &changesFor(std::u16string_view section);
    void applyChanges(IniFile &ini) const;
    bool saveLocked();

    const std::u16string path_;
    const bool readOnly_;
    mutable std::mutex mutex_;
    IniFile view_;
    FileIdentity identity_;
    bool readInPart_ = false;
    bool damagedKept_ = false;
    std::u16string damagedCopy_;
    std::vector<Erase> erases_;
    std::map<std::u16string, SectionChanges> changes_;
};
