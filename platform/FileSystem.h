// File-system calls on UTF-16 paths. Paths are POSIX; the name handed to the
// operating system is the path in UTF-8.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <sys/types.h>

struct LocalTime;

std::string nativePath(const char16_t *path);
std::string nativePath(const std::u16string &path);

// Opens a C stream ("rb", "wb", ...) on a UTF-16 path; null on failure.
FILE *openFile(const char16_t *path, const char *mode);

bool fileExists(const char16_t *path);
// Why a file could not be opened for reading.
struct OpenFailure {
    enum Kind { None, Missing, Folder, Pipe, Device, Socket, Denied, Other };
    Kind kind = None;
    // The system's error number where it gave one (0 otherwise).
    int error = 0;
};
// Opens a plain file for reading in binary mode, never blocking; null for a
// folder, fifo, device or socket, or when it cannot be opened, with the
// reason in why when it is given.
FILE *openRegularFileForReading(const char16_t *path, OpenFailure *why = nullptr);
// The reason in a user's words, as a sentence's end ("it is a folder",
// "Permission denied").
std::u16string openFailureText(const OpenFailure &failure);
// Copies source over target, replacing it atomically (a temporary file in the
// target's folder renamed over it); an existing target keeps its permissions.
// False when anything failed; the old target is then unchanged.
bool copyFileReplacing(const char16_t *source, const char16_t *target);
// Replaces target with bytes the same way; a new target gets newFileMode.
bool writeFileReplacing(const char16_t *target, std::string_view bytes, unsigned newFileMode = 0600);
// Creates a folder and any missing parents (new folders get mode); true when
// the folder exists afterwards.
bool createFolders(const char16_t *path, unsigned mode = 0700);

// The last modification time of an open stream's file, in local time.
bool fileModifiedTime(FILE *stream, LocalTime &out);
// The last modification time of an open stream's file (nanoseconds since
// 1970, UTC) and its size in bytes.
bool fileTimeAndSize(FILE *stream, int64_t &modified, int64_t &size);

// Writes a file so that a failed write leaves the old file as it was. A new
// text goes to a temporary file in the target's folder, renamed over the
// target by commit (an existing target keeps its permissions, a new file gets
// the usual 0666 less the umask; a symbolic link keeps pointing at the
// replaced file), and the folder is synced after the rename. Where no
// temporary file can be made beside an existing, writable target (a read-only
// folder), the text is written into the target itself, with a copy of the old
// text kept in our private temporary folder until the write succeeded; a
// failed write puts the copy back. An append goes to the file itself and is
// cut back to its old size when it fails. Not committing discards what was
// written.
class SafeFileWriter {
public:
    SafeFileWriter() = default;
    SafeFileWriter(const SafeFileWriter &) = delete;
    SafeFileWriter &operator=(const SafeFileWriter &) = delete;
    ~SafeFileWriter();

    // False when the file (or its temporary file) cannot be opened, or when
    // an existing file may not be written. newFileMode: the permissions of a
    // file that does not exist yet (-1: 0666 less the umask).
    bool open(const char16_t *path, bool append, int newFileMode = -1);
    FILE *stream() const { return stream_; }
    // For an append: the file's size before it.
    off_t existingSize() const { return oldSize_; }
    // Flushes, syncs and puts the file in place; false when anything failed
    // (the old file is then unchanged).
    bool commit();
    void discard();

private:
    bool openInPlace();
    bool restoreFromCopy();

    FILE *stream_ = nullptr;
    std::string target_;
    std::string temp_;
    // Writing into the target itself; copy_ holds its old text.
    bool inPlace_ = false;
    std::string copy_;
    bool append_ = false;
    off_t oldSize_ = 0;
    mode_t mode_ = 0;
};
