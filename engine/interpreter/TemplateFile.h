// Reads the file a template line's FileContents names: its text decoded by
// byte order mark (UTF-8, UTF-16LE, UTF-16BE), else as UTF-8 when it is valid
// UTF-8, else in the ANSI code page; its lines (ended by CR LF, LF or CR)
// joined with CR LF, none after the last. Files too big for a text are
// refused before they are read.
#pragma once

class StrStoreW;

enum class TemplateFileResult { Loaded, CannotOpen, TooLong };

TemplateFileResult loadTemplateFile(const char16_t *path, StrStoreW &out);
