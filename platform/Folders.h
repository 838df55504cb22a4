// Where things live on this system: the running program, a loaded library,
// the per-user data and temporary folders, and the installed data. Paths are
// POSIX and come back without a trailing "/"; an empty text means the folder
// could not be determined.
#pragma once

#include <string>
#include <vector>

// The running executable (/proc/self/exe) and its folder.
std::u16string executablePath();
std::u16string executableFolder();
// The loaded module (shared library or executable) that holds the given
// address, and its folder.
std::u16string modulePath(const void *address);
std::u16string moduleFolder(const void *address);

// $TMPDIR when set, else /tmp.
std::u16string systemTempFolder();
// Our private temporary folder below base ("zel-tagwarden-UID", mode 0700,
// owned by the user; created when missing). Empty when it cannot be had
// safely, for example when another user owns that name.
std::u16string privateTempFolder(const std::u16string &base);
// The user's private runtime folder: $XDG_RUNTIME_DIR when it is a folder
// of this user's that only they may enter, else our private temporary folder
// below the system's. Empty when neither can be had safely.
std::u16string userRuntimeFolder();
// The per-user application data folder: $XDG_DATA_HOME, else ~/.local/share.
std::u16string userDataHome();
// The per-user configuration folder: $XDG_CONFIG_HOME, else ~/.config.
std::u16string userConfigHome();
// The installed data beside a module folder: <folder>/../share/zel-tagwarden
// when that folder exists (the install prefix, or the build tree's own data
// folder), else empty.
std::u16string installDataFolder(const std::u16string &moduleFolder);

// The user's login name, empty when the system knows none.
std::u16string userLoginName();

std::u16string folderOf(const std::u16string &path);
bool folderExists(const std::u16string &path);
// Names of the plain files in a folder whose names end with suffix.
std::vector<std::u16string> filesWithSuffix(const std::u16string &folder, const std::u16string &suffix);
