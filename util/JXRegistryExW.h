// JXRegistryExW: the one door through which both deliverables keep their
// settings. A registry object over the process-wide settings store with
// typed reads that fall back to a default and can write it back, an optional
// mirror rooted at HKEY_USERS through which values missing for the current
// user come from "\.DEFAULT", and an ini mode (portable mode) in which every
// key is a section "HCU_" or "HLM_" followed by the key path of an ini file,
// with path values kept relative to the program's folder.
//
// Owned by whoever makes it; the program configuration and the editor's
// program object own the shared ones and use them under their own locks.
// Every object in a process sees the same settings: registry mode goes to
// the settings store, and one ini file is one shared document.
#pragma once

#include "platform/RegistryKey.h"
#include "util/StrStoreW.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SettingsFile;

class JXRegistryExW : public RegistryKey {
public:
    // Flag word bits.
    enum : unsigned {
        MirrorOn = 0x1,
        // The key opened last is open in the mirror too.
        MirrorKeyOpen = 0x2,
        IniMode = 0x4,
    };
    // Option bits of the typed reads and writes.
    enum : int {
        // Write the default back when the value is missing.
        WriteDefault = 0x1,
        // ...but not an empty text.
        SkipEmptyDefault = 0x2,
        // Ini mode: expand a path on reading, compact it on writing.
        PathValue = 0x4,
    };

    explicit JXRegistryExW(bool defaultUserMirror = false);
    ~JXRegistryExW() override;

    void SetDefaultUserMirror(bool on);
    // CloseAndSave, then the mirror on or off.
    void Reset(bool mirrorOn);
    // Closes the own and the mirror's key and saves: the settings store in
    // registry mode, the ini file (which is then let go) in ini mode. False
    // when a save failed (reported once).
    bool CloseAndSave();
    // On: an empty or null name raises "filename is NULL or empty"; false
    // (and reported) when the file cannot be read. Off: saves and leaves ini
    // mode.
    bool SetIniFile(bool on, const char16_t *fileName);
    // Writes the ini file when this object has changes pending; with free the
    // object then lets the file go. False when the write failed (reported
    // once): the changes and the file stay for the next update.
    bool UpdateIniFile(bool free);

    // False when the key is missing and cannot be made (in ini mode: only
    // when the ini file cannot be read).
    bool OpenKey(const char16_t *key, bool canCreate);
    bool OpenKeyReadOnly(const char16_t *key);
    // Another root than the current user's or the machine's raises
    // "JXRegistryExW::OpenKeyIni(): bad RootKey".
    bool OpenKeyIni(const char16_t *key, bool canCreate);
    void CloseKey();
    // The value exists under the open key, in ini mode in its section.
    bool ValueExists(const char16_t *name) const;

    // The variable holds the default on entry and the result on return. A
    // value that cannot be read leaves it; a missing one is taken from the
    // mirror when it is open and written back (booleans always, the others
    // with WriteDefault). False only when a write-back failed, or in ini
    // mode when reading failed. The ini forms raise "2011021801: ini is NULL"
    // without an ini file.
    bool ReadBool(const char16_t *name, bool &value, int options = 0);
    bool ReadInteger(const char16_t *name, int &value, int options = 0);
    bool ReadString(const char16_t *name, StrStoreW &value, int options = 0);
    bool ReadBoolIni(const char16_t *name, bool &value);
    bool ReadIntegerIni(const char16_t *name, int &value, int options);
    bool ReadStringIni(const char16_t *name, StrStoreW &value, int options);

    // False when the value could not be written.
    bool WriteBool(const char16_t *name, bool value, int options = 0);
    bool WriteInteger(const char16_t *name, int value, int options = 0);
    bool WriteString(const char16_t *name, const StrStoreW &value, int options = 0);
    bool WriteString(const char16_t *name, const char16_t *value, int options = 0);
    bool WriteIntegerIni(const char16_t *name, int value);
    bool WriteStringIni(const char16_t *name, const StrStoreW &value, int options);
    bool WriteStringIni(const char16_t *name, const char16_t *value, int options);

    // Ini mode only: "**:\" in front becomes the folder text, else "*:" the
    // drive text; answers whether it replaced.
    bool ExpandPath(StrStoreW &path) const;
    // Ini mode only: a path in the folder text is written "**:\" + the rest,
    // else one on the drive text "*:" + the rest; any other path unchanged.
    void CompactPath(StrStoreW &out, const char16_t *path, bool append) const;

    // Deleting. Registry mode: the key with its subkeys under the current
    // root; ini mode: the key's section (DeleteKeyIni, which first opens the
    // ini file again when it was let go). False when that failed.
    bool DeleteKey(const char16_t *key);
    bool DeleteKeyIni(const char16_t *key);
    // Closes the open key and deletes the given one when it holds no values
    // (its subkeys are not looked at). In ini mode a section that cannot be
    // read counts as not empty (and is reported once).
    void DeleteKeyIfEmpty(const char16_t *key);
    // A value of the open key; true also when there was none.
    bool DeleteValue(const char16_t *name);
    // The names of the open key's values (in ini mode its section's).
    std::vector<std::u16string> GetValueNames() const;

    // Option bits of ReadStringBuffer and WriteStringEx (WriteDefault,
    // SkipEmptyDefault and PathValue as above).
    // Reads a text value into a buffer of size units, cut to size - 1 and
    // always terminated. A missing value comes from the mirror, then is
    // written from the buffer with WriteDefault (not an empty one with
    // SkipEmptyDefault), and the answer is that write's.
    bool ReadStringBuffer(const char16_t *name, char16_t *buffer, int size, int options);
    bool WriteStringEx(const char16_t *name, const char16_t *text, int options);

    // Kind 1 cannot update, 2 cannot create, 3 cannot read, 4 cannot update
    // a file that was read only in part: each shown at most once until an
    // ini file is next written successfully.
    void ReportIniError(int kind) const;
    // The window that owns the error messages (the application's window).
    static void SetMessageOwner(intptr_t window);
    // A notice already said that this user's files cannot be written: a
    // failed save of the settings is not reported again.
    static void SaveFailureAlreadyTold();

    void SetDriveText(const char16_t *text) { driveText_.setString(text ? text : u""); }
    void SetFolderText(const char16_t *text) { folderText_.setString(text ? text : u""); }
    const StrStoreW &DriveText() const { return driveText_; }
    const StrStoreW &FolderText() const { return folderText_; }
    unsigned Flags() const { return flags_; }
    const std::u16string &CurrentSection() const { return section_; }
    const StrStoreW &IniFileName() const { return iniFileName_; }
    int PendingChanges() const { return pendingChanges_; }
    JXRegistryExW *Mirror() const { return mirror_.get(); }

private:
    void requireIni() const;
    bool writeIni(const char16_t *name, std::u16string_view text);
    // The value under the open key, else the mirror's; missing says which.
    std::optional<std::u16string> readWithMirror(const char16_t *name, bool &missing) const;
    void openMirrorKey(const char16_t *key);
    static void reportFileError(int kind, const std::u16string &fileName, const std::u16string &copy = {});

    StrStoreW driveText_;
    StrStoreW folderText_;
    std::unique_ptr<JXRegistryExW> mirror_;
    unsigned flags_ = 0;
    std::shared_ptr<SettingsFile> ini_;
    std::u16string section_;
    StrStoreW iniFileName_;
    int pendingChanges_ = 0;
};
