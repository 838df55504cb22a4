/*
 * Keeps an ini file as a parsed view in memory together with a log of the edits not yet saved.
 * Each edit that changes something goes into both, so reads see it at once and a reload can lay it
 * over newer file contents. A save writes the view when the file on disk is still the one last
 * seen, and otherwise parses the file again and replays the log on it. The functions ending in
 * Locked, and the helpers they share, expect the caller to hold the mutex, which is not recursive.
 */
#include "platform/SettingsFile.h"

#include "platform/FileSystem.h"
#include "platform/Utf.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <utility>
#include <unistd.h>

namespace {

enum class ReadStatus { Missing, Read, Failed };

using Identity = SettingsFile::FileIdentity;

Identity identityOf(const struct stat &st)
{
    Identity id;
    id.exists = true;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    id.size = static_cast<unsigned long long>(st.st_size);
    id.modifiedSeconds = st.st_mtim.tv_sec;
    id.modifiedNanoseconds = st.st_mtim.tv_nsec;
    return id;
}

Identity identityOfPath(const std::string &path)
{
    struct stat st;
    // A path that cannot be examined gives the default identity, the same one readFileBytes()
    // leaves for a missing file, so a file that stays missing compares as unchanged.
    if (::stat(path.c_str(), &st) != 0)
        return Identity();
    return identityOf(st);
}

// Reads at most one byte more than a document may hold, so that the parser
// sees a file that is too long. Anything but a regular file (a fifo would
// block, a folder cannot be read) is a failure.
ReadStatus readFileBytes(const std::string &path, std::string &bytes, Identity &identity)
{
    bytes.clear();
    identity = Identity();
    // O_NONBLOCK lets the open of a fifo return without waiting for a writer, so that the check
    // below can turn it down.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadStatus::Failed;
    }
    // Taken from the open descriptor, so it describes the file whose bytes are read even if
    // another process renames a new one over the path meanwhile.
    identity = identityOf(st);
    size_t limit = IniFile::kMaxFileBytes + 1;
    bytes.resize(std::min<unsigned long long>(limit, static_cast<unsigned long long>(st.st_size)));
    size_t got = 0;
    for (;;) {
        // A full buffer must grow before the next read, since a read of zero bytes would look like
        // the end of the file. A file of 100 bytes fills its buffer at once, the buffer grows
        // within the limit, and the next read returns 0 and ends the loop. A file that grew after
        // fstat is thus still read on, up to the limit.
        if (got == bytes.size()) {
            if (bytes.size() >= limit)
                break;
            bytes.resize(std::min(limit, bytes.size() + 65536));
        }
        ssize_t r = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            ::close(fd);
            return ReadStatus::Failed;
        }
        if (r == 0)
            break;
        got += size_t(r);
    }
    bytes.resize(got);
    ::close(fd);
    return ReadStatus::Read;
}

// A save killed before its rename leaves its temporary file (the target's
// name, a dot and six letters or digits) beside the target. Called under the
// save lock, when no other save of the file is under way, to remove them.
void removeStaleTemporaries(const std::string &target)
{
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
    const std::string prefix = target.substr(slash == std::string::npos ? 0 : slash + 1) + ".";
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        // For registry.ini the prefix is "registry.ini." with 13 characters, so only names of 19
        // characters pass. The lock file registry.ini.lock, with four characters after the dot,
        // and the .bad copy, with three, are therefore left alone.
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix))
            continue;
        const std::string_view tail = name.substr(prefix.size());
        if (!std::all_of(tail.begin(), tail.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            continue;
        const std::string path = folder + "/" + std::string(name);
        struct stat st;
        // lstat does not follow links, so a symbolic link with a matching name is skipped, as are
        // folders and files of other users.
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid())
            ::unlink(path.c_str());
    }
    ::closedir(dir);
}

// The advisory lock that serialises saves between processes; flock, so that
// it also holds between two descriptors of one process.
class SaveLock {
public:
    bool acquire(const std::string &lockPath, int waitMilliseconds)
    {
        // The lock file is created when missing and left in place afterwards. Deleting it would
        // let one process lock a new file of that name while another still holds the old one.
        fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ < 0)
            return false;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
        for (;;) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
                return true;
            if (errno != EWOULDBLOCK && errno != EINTR)
                return false;
            // Checked after the attempt, so even a wait of zero tries the lock once.
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~SaveLock()
    {
        // Closing the descriptor gives up the lock, so every way out of saveLocked() releases it.
        if (fd_ >= 0)
            ::close(fd_);
    }

private:
    int fd_ = -1;
};

// A settings file kept elsewhere through a symbolic link is replaced where it
// lies, so that the link survives.
std::u16string replaceTarget(const std::u16string &path)
{
    std::string native = nativePath(path);
    struct stat st;
    if (::lstat(native.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    // Follows a chain of links to its end. The result is allocated by realpath and has to be freed
    // here.
    char *resolved = ::realpath(native.c_str(), nullptr);
    if (!resolved)
        return path;
    std::u16string target = fileNameToUtf16(resolved);
    std::free(resolved);
    return target;
}

std::u16string folderOf(const std::u16string &path)
{
    // "/a/b.ini" gives "/a", "/b.ini" gives "/" and "b.ini" gives an empty string, which tells
    // saveLocked() that there is no folder to create.
    size_t slash = path.rfind(u'/');
    if (slash == std::u16string::npos)
        return std::u16string();
    return path.substr(0, slash == 0 ? 1 : slash);
}

// Both names must already be folded. With subsections, the character after the erased name has to
// be the separator: erasing "ab" covers "ab", the separator and "c", but not "abc".
bool inRange(const std::u16string &foldedSection, const std::u16string &foldedErase, bool withSubsections)
{
    if (foldedSection == foldedErase)
        return true;
    return withSubsections && foldedSection.size() > foldedErase.size() &&
           foldedSection.starts_with(foldedErase) &&
           foldedSection[foldedErase.size()] == IniFile::kSubsectionSeparator;
}

}

SettingsFile::SettingsFile(std::u16string path, bool readOnly) : path_(std::move(path)), readOnly_(readOnly) {}

bool SettingsFile::load()
{
    std::lock_guard lock(mutex_);
    return loadLocked();
}

bool SettingsFile::loadLocked()
{
    if (path_.empty()) {
        view_.clear();
        applyChanges(view_);
        return true;
    }
    std::string bytes;
    FileIdentity identity;
    ReadStatus status = readFileBytes(nativePath(path_), bytes, identity);
    // Returns before anything is changed, so the last good view and its identity stay in use.
    if (status == ReadStatus::Failed)
        return false;
    // A file of random or binary data holds no settings; it is kept beside as
    // it was, and the settings start afresh, to replace it at the next save.
    if (status == ReadStatus::Read && IniFile::isDamaged(bytes)) {
        damagedCopy_ = path_ + u".bad";
        if (!writeFileReplacing(damagedCopy_.c_str(), bytes, 0600))
            damagedCopy_.clear();
        damagedKept_ = !damagedCopy_.empty();
        if (!damagedKept_) {
            // Without the copy the file is the only place its bytes are kept.
            readInPart_ = true;
            view_.clear();
            applyChanges(view_);
            // Remembering the damaged file's identity keeps refreshIfChanged() from reading it
            // again until it changes.
            identity_ = identity;
            return true;
        }
        bytes.clear();
    }
    // With a damaged file the bytes are empty by now, yet identity_ below still names that file.
    // The next save therefore finds it unchanged and writes the view over it without parsing the
    // damaged bytes. A later complete read also clears readInPart_.
    readInPart_ = !view_.parse(bytes);
    applyChanges(view_);
    identity_ = identity;
    return true;
}

void SettingsFile::refreshIfChanged()
{
    std::lock_guard lock(mutex_);
    if (path_.empty())
        return;
    // A failed reload leaves identity_ as it was, so the next call tries again.
    if (identityOfPath(nativePath(path_)) != identity_)
        loadLocked();
}

std::optional<std::u16string> SettingsFile::read(std::u16string_view section, std::u16string_view name) const
{
    std::lock_guard lock(mutex_);
    // Returns a copy, because the pointer leads into view_, which another thread may change once
    // the lock is released.
    if (const std::u16string *v = view_.findValue(section, name))
        return *v;
    return std::nullopt;
}

bool SettingsFile::valueExists(std::u16string_view section, std::u16string_view name) const
{
    std::lock_guard lock(mutex_);
    return view_.valueExists(section, name);
}

bool SettingsFile::sectionExists(std::u16string_view section, bool orSubsections) const
{
    std::lock_guard lock(mutex_);
    return orSubsections ? view_.sectionTreeExists(section) : view_.sectionExists(section);
}

std::vector<std::u16string> SettingsFile::valueNames(std::u16string_view section) const
{
    std::lock_guard lock(mutex_);
    return view_.valueNames(section);
}

std::vector<std::u16string> SettingsFile::subsectionNames(std::u16string_view prefix) const
{
    std::lock_guard lock(mutex_);
    return view_.subsectionNames(prefix);
}

SettingsFile::SectionChanges &SettingsFile::changesFor(std::u16string_view section)
{
    // Keyed by the folded name, so spellings that fold alike share one entry; the first spelling
    // is the one replayed.
    auto [it, fresh] = changes_.try_emplace(foldedName(section));
    if (fresh)
        it->second.name = std::u16string(section);
    return it->second;
}

bool SettingsFile::write(std::u16string_view section, std::u16string_view name, std::u16string_view value)
{
    std::lock_guard lock(mutex_);
    if (readOnly_)
        return false;
    // Settings written again with the value they hold (the program's version,
    // say, on every start) change nothing and are not saved, unless another
    // process replaced the file since it was read: then the value is written
    // over whatever that one saved.
    const std::u16string *held = view_.findValue(section, name);
    if (held && *held == value && (path_.empty() || identityOfPath(nativePath(path_)) == identity_))
        return true;
    view_.writeString(section, name, value);
    // One entry per folded value name, so the last edit wins: writing "1", then "2", then removing
    // the value leaves a single entry that says deleted.
    changesFor(section).values[foldedName(name)] = {std::u16string(name), std::u16string(value)};
    return true;
}

bool SettingsFile::remove(std::u16string_view section, std::u16string_view name)
{
    std::lock_guard lock(mutex_);
    if (readOnly_)
        return false;
    // Nothing is logged for a value the view does not hold, so one that another process has added
    // meanwhile survives the next save.
    if (!view_.valueExists(section, name))
        return true;
    view_.deleteValue(section, name);
    changesFor(section).values[foldedName(name)] = {std::u16string(name), std::nullopt};
    return true;
}

bool SettingsFile::rename(std::u16string_view section, std::u16string_view oldName, std::u16string_view newName)
{
    std::lock_guard lock(mutex_);
    if (readOnly_)
        return false;
    const std::u16string *old = view_.findValue(section, oldName);
    if (!old || view_.valueExists(section, newName))
        return false;
    // Copied first, since old points into view_ and the deletion below may invalidate it.
    std::u16string text = *old;
    view_.deleteValue(section, oldName);
    view_.writeString(section, newName, text);
    SectionChanges &changes = changesFor(section);
    // Logged as a deletion and a write, so a replay stores the text seen here even if another
    // process has since changed the old value.
    changes.values[foldedName(oldName)] = {std::u16string(oldName), std::nullopt};
    changes.values[foldedName(newName)] = {std::u16string(newName), std::move(text)};
    return true;
}

bool SettingsFile::addSection(std::u16string_view section)
{
    std::lock_guard lock(mutex_);
    if (readOnly_)
        return false;
    if (!view_.sectionExists(section)) {
        view_.addSection(section);
        // The flag is needed for a section that stays empty, as it has no values whose replay
        // would create it.
        changesFor(section).added = true;
    }
    return true;
}

bool SettingsFile::eraseSection(std::u16string_view section, bool withSubsections)
{
    std::lock_guard lock(mutex_);
    if (readOnly_)
        return false;
    view_.eraseSection(section, withSubsections);
    std::u16string key = foldedName(section);
    // Earlier edits inside the range have to go, because changes are replayed after erases and
    // would bring the section back. This comes before the early return below, so that edits made
    // after a first erase are dropped by a second one.
    std::erase_if(changes_, [&](const auto &entry) { return inRange(entry.first, key, withSubsections); });
    // An erase that already covers this one is enough. After A was erased with its subsections,
    // erasing a subsection of A adds nothing; after A was erased alone, erasing it with
    // subsections is wider and has to be recorded.
    for (const Erase &e : erases_)
        if (inRange(key, foldedName(e.name), e.withSubsections) && (e.withSubsections || !withSubsections))
            return true;
    // Narrower erases inside the new range are now redundant.
    std::erase_if(erases_, [&](const Erase &e) { return inRange(foldedName(e.name), key, withSubsections); });
    // Recorded even when the view has no such section, because another process may have added it
    // to the file.
    erases_.push_back({std::u16string(section), withSubsections});
    return true;
}

// Leaves the log as it is, so the same edits can be replayed on every reload and again at the
// save. If the file held a=1 and b=2, b=3 is pending here and another process saved a=5, the
// result is a=5 and b=3.
void SettingsFile::applyChanges(IniFile &ini) const
{
    for (const Erase &e : erases_)
        ini.eraseSection(e.name, e.withSubsections);
    for (const auto &[key, section] : changes_) {
        if (section.added)
            ini.addSection(section.name);
        for (const auto &[folded, value] : section.values) {
            if (value.second)
                ini.writeString(section.name, value.first, *value.second);
            else
                ini.deleteValue(section.name, value.first);
        }
    }
}

bool SettingsFile::hasPendingChanges() const
{
    std::lock_guard lock(mutex_);
    return !erases_.empty() || !changes_.empty();
}

bool SettingsFile::save()
{
    std::lock_guard lock(mutex_);
    return saveLocked();
}

bool SettingsFile::readInPart() const
{
    std::lock_guard lock(mutex_);
    return readInPart_;
}

std::u16string SettingsFile::takeDamagedCopy()
{
    std::lock_guard lock(mutex_);
    // Clears the flag as it reads it, so the copy is reported once for each damaged read.
    const bool kept = std::exchange(damagedKept_, false);
    return kept ? damagedCopy_ : std::u16string();
}

bool SettingsFile::saveLocked()
{
    // Comes before the read-only check, so saving a file without pending changes succeeds whatever
    // its kind.
    if (erases_.empty() && changes_.empty())
        return true;
    if (readOnly_ || path_.empty() || readInPart_)
        return false;
    std::u16string target = replaceTarget(path_);
    std::u16string folder = folderOf(target);
    // The lock file lies in this folder, so the folder has to exist before the lock is taken.
    if (!folder.empty() && !createFolders(folder.c_str()))
        return false;
    std::string native = nativePath(target);
    SaveLock saveLock;
    // Named after the resolved target, so processes that reach the file through different links
    // use the same lock. It is held until the function returns; otherwise another save could come
    // between the identity check and the replacement. The object's mutex is held during the wait
    // too, so readers in other threads can be blocked for as long as kLockWaitMilliseconds.
    if (!saveLock.acquire(native + ".lock", kLockWaitMilliseconds))
        return false;
    removeStaleTemporaries(native);

    // The view is the file as last read or written with every change here
    // laid over it; only a file that another process replaced since has to
    // be read again.
    IniFile merged;
    if (identityOfPath(native) == identity_) {
        merged = view_;
    } else {
        std::string bytes;
        FileIdentity identity;
        // A missing file is no failure: its bytes are empty, and the file is made anew from the
        // logged changes alone.
        if (readFileBytes(native, bytes, identity) == ReadStatus::Failed)
            return false;
        if (!merged.parse(bytes)) {
            readInPart_ = true;
            return false;
        }
        applyChanges(merged);
    }
    // On failure view_ and the log are untouched, because the merge was built in a separate
    // document, and the next save can try again.
    if (!writeFileReplacing(target.c_str(), merged.serialize(), 0600))
        return false;
    view_ = std::move(merged);
    erases_.clear();
    changes_.clear();
    // Taken while the lock is still held, so that this save is not later mistaken for a change by
    // another process.
    identity_ = identityOfPath(native);
    return true;
}
