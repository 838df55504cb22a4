/*
 * Reads and writes named settings, either under a key of the base class or, once SetIniFile has
 * turned on IniMode, in a section of an ini file. A key has to be opened before values are used,
 * as that picks the key or the section; the value methods then branch on the mode. Under a
 * current-user key, a value that is missing can be taken from a mirror object that looks below
 * .DEFAULT of HKEY_USERS. Ini writes are counted as pending and reach the file when UpdateIniFile
 * saves them. File errors are shown once per kind for the whole process until an ini save
 * succeeds.
 */
#include "util/JXRegistryExW.h"

#include "platform/DialogService.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/NumberText.h"
#include "platform/SettingsFile.h"
#include "util/StrStoreWView.h"

#include <atomic>
#include <new>

namespace {

// The section in effect while no key is open in ini mode, so that values used too early do not
// land in a real section.
constexpr const char16_t *kSectionError = u"Section_Error";
// These stand at the start of a stored path in place of folderText_ and driveText_; see
// CompactPath and ExpandPath.
constexpr std::u16string_view kFolderMarker = u"**:\\";
constexpr std::u16string_view kDriveMarker = u"*:";

// Process-wide: whether each kind of ini error has been shown, and the
// window that owns the messages.
std::atomic<bool> reported[5];
std::atomic<intptr_t> messageOwner{0};

// Lets a null name, key or value pass as an empty one.
std::u16string_view viewOf(const char16_t *s)
{
    return s ? std::u16string_view(s) : std::u16string_view();
}

const char16_t *boolText(bool value)
{
    return value ? u"1" : u"0";
}

}

JXRegistryExW::JXRegistryExW(bool defaultUserMirror) : section_(kSectionError)
{
    SetDefaultUserMirror(defaultUserMirror);
}

JXRegistryExW::~JXRegistryExW()
{
    // CloseAndSave may throw, and an exception leaving a destructor would end the program.
    try {
        CloseAndSave();
    } catch (...) {
    }
}

void JXRegistryExW::SetDefaultUserMirror(bool on)
{
    // Flag and object must both agree with the request; if just one does, the mirror is built anew
    // or removed.
    if (on == ((flags_ & MirrorOn) != 0) && on == (mirror_ != nullptr))
        return;
    mirror_.reset();
    if (!on) {
        flags_ &= ~MirrorOn;
        return;
    }
    try {
        // Made with false, so that the mirror does not create a mirror of its own, and that one
        // another, without end.
        mirror_ = std::make_unique<JXRegistryExW>(false);
    } catch (const std::bad_alloc &) {
        throw Exception(u"2011021800");
    }
    mirror_->SetRootKey(HKEY_USERS);
    flags_ |= MirrorOn;
}

void JXRegistryExW::Reset(bool mirrorOn)
{
    CloseAndSave();
    SetDefaultUserMirror(mirrorOn);
}

// Closes the key and saves the ini file, but leaves IniMode on. The ini object is released after a
// good save, and the next OpenKey opens it again by its remembered name.
bool JXRegistryExW::CloseAndSave()
{
    section_ = kSectionError;
    bool ok = true;
    // Fetched before the key is closed, because it is asked afterwards why saving failed and
    // whether a damaged file was put aside.
    auto user = settingsStore().hive(HKEY_CURRENT_USER);
    if (!RegistryKey::CloseKey()) {
        reportFileError(user && user->readInPart() ? 4 : 1, settingsStore().locations().userFile);
        ok = false;
    }
    if (const std::u16string copy = user ? user->takeDamagedCopy() : std::u16string(); !copy.empty())
        reportFileError(5, settingsStore().locations().userFile, copy);
    if (mirror_)
        mirror_->RegistryKey::CloseKey();
    // The ini save stands first on purpose: with ok in front, a failed key save would skip it.
    return UpdateIniFile(true) && ok;
}

bool JXRegistryExW::SetIniFile(bool on, const char16_t *fileName)
{
    if (!on) {
        if (!(flags_ & IniMode))
            return true;
        // Pending changes get one last attempt here. The file is let go whatever comes of it, and
        // the answer tells whether they were saved.
        bool ok = UpdateIniFile(true);
        ini_.reset();
        pendingChanges_ = 0;
        flags_ &= ~IniMode;
        return ok;
    }
    if (!fileName || !*fileName)
        throw Exception(u"filename is NULL or empty");
    // Changes belong to the file they were made in, so the old file is saved before its name and
    // object are replaced, and the count starts again at 0.
    UpdateIniFile(true);
    pendingChanges_ = 0;
    iniFileName_.setString(fileName);
    ini_ = settingsStore().openIniFile(std::u16string(fileName));
    if (!ini_) {
        // With IniMode off, later calls go to the keys of the base class. The new name is already
        // stored, so the message names the right file.
        flags_ &= ~IniMode;
        ReportIniError(2);
        return false;
    }
    flags_ |= IniMode;
    return true;
}

// Saves if changes are pending and, with free, releases the file. Having no file open counts as
// success.
bool JXRegistryExW::UpdateIniFile(bool free)
{
    if (!ini_)
        return true;
    bool ok = true;
    if (pendingChanges_ > 0) {
        try {
            ok = ini_->save();
        } catch (const std::exception &) {
            ok = false;
        }
        if (ok) {
            pendingChanges_ = 0;
            // A good save arms the messages again, so a later failure is shown even if the same
            // kind was shown before.
            for (auto &flag : reported)
                flag = false;
        } else {
            ReportIniError(ini_->readInPart() ? 4 : 1);
        }
    }
    // Changes that could not be written stay pending, and the file that
    // holds them stays with this object, for the next save to try again.
    if (free && ok)
        ini_.reset();
    return ok;
}

void JXRegistryExW::openMirrorKey(const char16_t *key)
{
    if (!(flags_ & MirrorOn) || !mirror_ || RootKey() != HKEY_CURRENT_USER)
        return;
    flags_ |= MirrorKeyOpen;
    // The key may come with or without a leading backslash: \Software\X and Software\X both become
    // \.DEFAULT\Software\X.
    std::u16string path = (key && key[0] == u'\\') ? u"\\.DEFAULT" : u"\\.DEFAULT\\";
    path += viewOf(key);
    mirror_->RegistryKey::OpenKeyReadOnly(path.c_str());
}

bool JXRegistryExW::OpenKey(const char16_t *key, bool canCreate)
{
    if (flags_ & IniMode)
        return OpenKeyIni(key, canCreate);
    // Cleared first, because openMirrorKey returns early for other roots, and values would then
    // still be read from the mirror key of the previous call.
    flags_ &= ~MirrorKeyOpen;
    bool ok;
    try {
        ok = RegistryKey::OpenKey(key, canCreate);
    } catch (const std::exception &) {
        ok = false;
    }
    openMirrorKey(key);
    return ok;
}

bool JXRegistryExW::OpenKeyReadOnly(const char16_t *key)
{
    if (flags_ & IniMode)
        return OpenKeyIni(key, false);
    flags_ &= ~MirrorKeyOpen;
    openMirrorKey(key);
    try {
        return RegistryKey::OpenKeyReadOnly(key);
    } catch (const std::exception &) {
        return false;
    }
}

// Opening a section just composes its name; nothing is looked up or created, which is why the
// second argument is unused.
bool JXRegistryExW::OpenKeyIni(const char16_t *key, bool)
{
    if (!ini_) {
        if (iniFileName_.getStringLength())
            ini_ = settingsStore().openIniFile(std::u16string(textView(iniFileName_)));
        if (!ini_) {
            ReportIniError(2);
            return false;
        }
    }
    // The root becomes a prefix, so the same key under both roots gives two sections. Under
    // HKEY_CURRENT_USER the key \Software\X gives HCU_\Software\X; the backslash is kept, so
    // Software\X names a different section.
    if (RootKey() == HKEY_LOCAL_MACHINE)
        section_ = u"HLM_";
    else if (RootKey() == HKEY_CURRENT_USER)
        section_ = u"HCU_";
    else
        throw Exception(u"JXRegistryExW::OpenKeyIni(): bad RootKey");
    section_ += viewOf(key);
    return true;
}

void JXRegistryExW::CloseKey()
{
    if (flags_ & IniMode)
        section_ = kSectionError;
    else
        RegistryKey::CloseKey();
}

// Does not ask the mirror, so a value the readers would take from there counts as not existing. A
// closed ini file answers false, where the readers throw.
bool JXRegistryExW::ValueExists(const char16_t *name) const
{
    if (!(flags_ & IniMode))
        return RegistryKey::ValueExists(name);
    return ini_ && ini_->valueExists(section_, viewOf(name));
}

// missing speaks of the object's own key and stays true when the mirror supplies the text. The
// readers can then write the mirrored value into the user's own key.
std::optional<std::u16string> JXRegistryExW::readWithMirror(const char16_t *name, bool &missing) const
{
    auto text = readValueText(name);
    missing = !text;
    if (!missing || !(flags_ & MirrorKeyOpen) || !mirror_)
        return text;
    return mirror_->readValueText(name);
}

bool JXRegistryExW::ReadBool(const char16_t *name, bool &value, int)
{
    if (flags_ & IniMode)
        return ReadBoolIni(name, value);
    bool missing;
    auto text = readWithMirror(name, missing);
    if (text)
        if (auto n = textToInteger(*text))
            value = *n != 0;
    // A missing value is written back without asking for WriteDefault, unlike integers and
    // strings. What is written is the mirror's value if there was one, else the caller's default.
    return !missing || WriteBool(name, value);
}

bool JXRegistryExW::ReadInteger(const char16_t *name, int &value, int options)
{
    if (flags_ & IniMode)
        return ReadIntegerIni(name, value, options);
    bool missing;
    auto text = readWithMirror(name, missing);
    if (text)
        if (auto n = textToInteger(*text))
            value = *n;
    return !missing || !(options & WriteDefault) || WriteInteger(name, value);
}

bool JXRegistryExW::ReadString(const char16_t *name, StrStoreW &value, int options)
{
    if (flags_ & IniMode)
        return ReadStringIni(name, value, options);
    bool missing;
    auto text = readWithMirror(name, missing);
    if (text)
        assignText(value, *text);
    // An empty default is not stored when SkipEmptyDefault is given; that still counts as success.
    if (!missing || !(options & WriteDefault) || ((options & SkipEmptyDefault) && !value.getStringLength()))
        return true;
    return WriteString(name, value);
}

// IniMode can be on without a file, for example after CloseAndSave and before the next OpenKey.
void JXRegistryExW::requireIni() const
{
    if (!ini_)
        throw Exception(u"2011021801: ini is NULL");
}

bool JXRegistryExW::writeIni(const char16_t *name, std::u16string_view text)
{
    requireIni();
    bool ok;
    try {
        ok = ini_->write(section_, viewOf(name), text);
    } catch (const std::exception &) {
        ok = false;
    }
    // Counted after success alone, since UpdateIniFile saves when the count is above 0. The file
    // itself is not written here.
    if (ok)
        ++pendingChanges_;
    return ok;
}

bool JXRegistryExW::ReadBoolIni(const char16_t *name, bool &value)
{
    requireIni();
    try {
        if (auto text = ini_->read(section_, viewOf(name))) {
            // Text that is not a number keeps the value passed in.
            value = textToInteger(*text).value_or(value ? 1 : 0) != 0;
            return true;
        }
    } catch (const std::exception &) {
        ReportIniError(3);
        return false;
    }
    return writeIni(name, boolText(value));
}

bool JXRegistryExW::ReadIntegerIni(const char16_t *name, int &value, int options)
{
    requireIni();
    try {
        if (auto text = ini_->read(section_, viewOf(name))) {
            // Here text that is not a number gives 0, whereas ReadInteger outside ini mode keeps
            // the default.
            value = textToInteger(*text).value_or(0);
            return true;
        }
    } catch (const std::exception &) {
        ReportIniError(3);
        return false;
    }
    return !(options & WriteDefault) || writeIni(name, decimalText(value));
}

bool JXRegistryExW::ReadStringIni(const char16_t *name, StrStoreW &value, int options)
{
    requireIni();
    try {
        if (auto text = ini_->read(section_, viewOf(name))) {
            assignText(value, *text);
            // Stored paths may start with a marker, so callers that pass PathValue get the full
            // path back.
            if (options & PathValue)
                ExpandPath(value);
            return true;
        }
    } catch (const std::exception &) {
        ReportIniError(3);
        return false;
    }
    if (!(options & WriteDefault) || ((options & SkipEmptyDefault) && !value.getStringLength()))
        return true;
    // The options go along so that a default path is stored in its compact form too.
    return WriteStringIni(name, value, options);
}

bool JXRegistryExW::WriteBool(const char16_t *name, bool value, int)
{
    if (flags_ & IniMode)
        return writeIni(name, boolText(value));
    // Writes go to the object's own key and leave the mirror alone.
    return writeValueText(name, boolText(value));
}

bool JXRegistryExW::WriteInteger(const char16_t *name, int value, int)
{
    if (flags_ & IniMode)
        return WriteIntegerIni(name, value);
    return writeValueText(name, decimalText(value));
}

bool JXRegistryExW::WriteString(const char16_t *name, const StrStoreW &value, int options)
{
    if (flags_ & IniMode)
        return WriteStringIni(name, value, options);
    // PathValue has no effect here; markers are used in ini files alone.
    return writeValueText(name, textView(value));
}

bool JXRegistryExW::WriteString(const char16_t *name, const char16_t *value, int options)
{
    if (flags_ & IniMode)
        return WriteStringIni(name, value, options);
    return writeValueText(name, viewOf(value));
}

bool JXRegistryExW::WriteIntegerIni(const char16_t *name, int value)
{
    return writeIni(name, decimalText(value));
}

bool JXRegistryExW::WriteStringIni(const char16_t *name, const StrStoreW &value, int options)
{
    if (!(options & PathValue))
        return writeIni(name, textView(value));
    // A separate string, so that the caller's value keeps the full path.
    StrStoreW compact;
    CompactPath(compact, value.getString(), false);
    return writeIni(name, textView(compact));
}

bool JXRegistryExW::WriteStringIni(const char16_t *name, const char16_t *value, int options)
{
    if (!(options & PathValue))
        return writeIni(name, viewOf(value));
    StrStoreW compact;
    CompactPath(compact, value, false);
    return writeIni(name, textView(compact));
}

bool JXRegistryExW::ExpandPath(StrStoreW &path) const
{
    if (!(flags_ & IniMode))
        return false;
    std::u16string_view text = textView(path);
    std::u16string expanded;
    if (text.starts_with(kFolderMarker))
        expanded = std::u16string(textView(folderText_)) + std::u16string(text.substr(kFolderMarker.size()));
    else if (text.starts_with(kDriveMarker))
        expanded = std::u16string(textView(driveText_)) + std::u16string(text.substr(kDriveMarker.size()));
    else
        return false;
    assignText(path, expanded);
    return true;
}

void JXRegistryExW::CompactPath(StrStoreW &out, const char16_t *path, bool append) const
{
    // Without append, out is emptied before path is read, so path must not point into out's own
    // text.
    if (!append)
        out.setString(u"");
    std::u16string_view text = viewOf(path);
    // File names are case-sensitive here, and an empty folder or drive text
    // stands for nothing.
    auto in = [&](const StrStoreW &prefix) {
        return prefix.getStringLength() && text.starts_with(textView(prefix));
    };
    std::u16string compact;
    if ((flags_ & IniMode) && in(folderText_))
        compact = std::u16string(kFolderMarker) + std::u16string(text.substr(folderText_.getStringLength()));
    else if ((flags_ & IniMode) && in(driveText_))
        compact = std::u16string(kDriveMarker) + std::u16string(text.substr(driveText_.getStringLength()));
    else
        compact = text;
    out.appendString(compact.c_str(), int(compact.size()));
}

void JXRegistryExW::ReportIniError(int kind) const
{
    reportFileError(kind, std::u16string(textView(iniFileName_)));
}

void JXRegistryExW::reportFileError(int kind, const std::u16string &fileName, const std::u16string &copy)
{
    // Both tables are indexed by kind - 1: 1 a failed save, 2 a file that cannot be opened, 3 a
    // failed read, 4 a file read in part, 5 a damaged file. Their order must match the kinds
    // passed in.
    static const char16_t *const titles[] = {u"Error - Cannot Update INI File", u"Error - Cannot Create Object",
                                             u"Error - Cannot Read from Object", u"Error - Cannot Update INI File",
                                             u"Error - Cannot Read INI File"};
    static const char16_t *const openings[] = {u"Cannot update \"", u"Cannot create needed object for \"",
                                               u"An exception occurred trying to read from \"",
                                               u"Cannot update \"", u"Cannot read \""};
    // The range is checked before the index is used. exchange sets the flag and gives its former
    // value in one step, so of two threads with the same error one shows the message.
    if (kind < 1 || kind > 5 || reported[kind - 1].exchange(true))
        return;
    // The openings end inside a quotation, so each text added below has to start with the closing
    // quote.
    std::u16string text = openings[kind - 1] + fileName;
    if (kind == 5)
        text += u"\": it holds no settings (random or binary data). It was kept as \"" + copy +
                u"\", and the settings start afresh.";
    else if (kind == 4)
        text += u"\": the file is too large to be read completely (over 16 MiB, over 200,000 entries or a line "
                u"of over a million characters), and saving it would lose what could not be read.\n\n"
                u"The file is left as it is. Please make it smaller, and then restart the program.";
    else
        text += u"\".\n\nIs the drive and file still there? Is it read-only?\n\n"
                u"Please save any work if needed, fix this problem, and then restart the program.";
    showMessageBox(messageOwner, text, titles[kind - 1], MB_OK | MB_ICONERROR);
}

void JXRegistryExW::SaveFailureAlreadyTold()
{
    // Slot 0 is kind 1, the failed save. It stays silent until an ini save with pending changes
    // succeeds.
    reported[0] = true;
}

// One owner serves the whole process, so the last window set here is used by every object's
// messages.
void JXRegistryExW::SetMessageOwner(intptr_t window)
{
    messageOwner = window;
}
