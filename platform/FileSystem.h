// File-system calls on UTF-16 paths. Paths are POSIX; the name handed to the
// operating system is the path in UTF-8.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

std::string nativePath(const char16_t *path);
std::string nativePath(const std::u16string &path);

// Opens a C stream ("rb", "wb", ...) on a UTF-16 path; null on failure.
FILE *openFile(const char16_t *path, const char *mode);

bool fileExists(const char16_t *path);
// Copies source over target, replacing it atomically (a temporary file in the
// target's folder renamed over it); an existing target keeps its permissions.
// False when anything failed; the old target is then unchanged.
bool copyFileReplacing(const char16_t *source, const char16_t *target);
// Replaces target with bytes the same way; a new target gets newFileMode.
bool writeFileReplacing(const char16_t *target, std::string_view bytes, unsigned newFileMode = 0600);
// Creates a folder and any missing parents (new folders get mode); true when
// the folder exists afterwards.
bool createFolders(const char16_t *path, unsigned mode = 0700);
