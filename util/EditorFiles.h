// File helpers of the editor's commands: a file's time and size (to notice
// that it changed on disk), the code page a file declares, handing a
// document or an address to the user's own program for it, and the text of
// a failed save. Paths are POSIX.
#pragma once

#include "util/StrStoreW.h"

#include <cstdint>

class JXTDInfo;

// The file's last modification time (nanoseconds since 1970, UTC) and, when
// size is given, its size in bytes. A file that cannot be opened for reading
// gives 0, leaves the size and sets success false.
int64_t getFileTimeAndSize(const char16_t *fileName, int64_t *size, bool *success);
// The code page the file's first 1023 bytes give (byte-order mark, "<?xml"
// declaration, meta charset, "@charset"); -1 for an empty name, a file that
// cannot be read, or no finding.
int detectFileCodePage(const char16_t *fileName);
// Hands the trimmed text to the desktop's program for it. Flag 1: the text is
// a file path, handed over as a "file://" address (unless it is one). 1 when
// handed over; 0 for an empty text, and 0 after telling the user when no
// program could be started.
int OpenDocumentWithShell(intptr_t owner, const char16_t *document, unsigned flags);
// "Error saving NAME." and, with an error text, "More info: " and it; the
// dialog information gets the footer that says what to check.
void FormatSaveErrorMessage(StrStoreW &out, const char16_t *fileName, JXTDInfo *info, const char16_t *errorText);
