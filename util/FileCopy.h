// File tests and copies with backups, used to carry user files over from the
// folders of older installations. Paths are POSIX; a copy replaces its
// target atomically and keeps the target's permissions.
#pragma once

// True when the file opens for reading.
bool FileExistsW(const char16_t *path);

enum : unsigned {
    // Copy the old target to target + ".bak" first.
    COPY_BACKUP = 1,
    // With COPY_BACKUP: when the ".bak" exists already, copy nothing.
    COPY_KEEP_BACKUP = 2,
    // Copy nothing when the target exists.
    COPY_ONLY_WHEN_MISSING = 4,
};

// 0 copied; 1 nothing copied because the backup exists; 2 nothing copied
// because the target exists; -1 the copy failed; -2 only the backup failed
// (the source was copied).
int CopyFileWithBackup(const char16_t *source, const char16_t *target, unsigned options);
// Copies folder/name to targetFolder/name from the first older folder, then
// from the second, unless the first answered 1 or 2. An empty or null folder
// is skipped.
void CopyFileFromOlderFolders(const char16_t *name, const char16_t *targetFolder, const char16_t *firstFolder,
                              const char16_t *secondFolder, unsigned options);
