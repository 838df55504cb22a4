// Paths given relative to the program's folder: a stored name that starts
// with a backslash (the form the settings keep) names a file in the folder of
// the running executable. POSIX paths, "/" or anything else, stay as they are.
#pragma once

class StrStoreW;

// Replaces a leading backslash by the program folder and "/"; answers 0.
int ExpandProgramPath(StrStoreW &path);
// The same with the folder the caller keeps (ProgramConfigClass's).
int ExpandProgramPath(StrStoreW &path, const char16_t *programFolder);
