/*
 * Copies files with an optional backup of the target, and carries one file over from two older
 * folders in turn. The options decide whether an existing target or backup stops a copy.
 */
#include "util/FileCopy.h"

#include "platform/FileSystem.h"

#include <string>

namespace {

std::u16string joined(const char16_t *folder, const char16_t *name)
{
    std::u16string path = folder;
    path += u'/';
    path += name ? name : u"";
    return path;
}

}

bool FileExistsW(const char16_t *path)
{
    return fileExists(path);
}

int CopyFileWithBackup(const char16_t *source, const char16_t *target, unsigned options)
{
    if ((options & COPY_ONLY_WHEN_MISSING) && FileExistsW(target))
        return 2;
    int result = 0;
    if (options & COPY_BACKUP) {
        std::u16string backup = std::u16string(target ? target : u"") + u".bak";
        if ((options & COPY_KEEP_BACKUP) && FileExistsW(backup.c_str()))
            result = 1;
        else
            result = copyFileReplacing(target, backup.c_str()) ? 0 : -2;
    }
    if (result == 1)
        return 1;
    // A failed backup does not stop the copy; if the copy fails as well, -1 replaces the -2.
    if (!copyFileReplacing(source, target))
        return -1;
    return result;
}

void CopyFileFromOlderFolders(const char16_t *name, const char16_t *targetFolder, const char16_t *firstFolder,
                              const char16_t *secondFolder, unsigned options)
{
    std::u16string target = joined(targetFolder ? targetFolder : u"", name);
    int result = 0;
    if (firstFolder && *firstFolder)
        result = CopyFileWithBackup(joined(firstFolder, name).c_str(), target.c_str(), options);
    // After a successful first copy the second still runs and replaces it, unless
    // COPY_ONLY_WHEN_MISSING now finds the target and answers 2.
    if (result != 1 && result != 2 && secondFolder && *secondFolder)
        CopyFileWithBackup(joined(secondFolder, name).c_str(), target.c_str(), options);
}
