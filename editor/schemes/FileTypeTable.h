// The file type table: the built-in file types in their fixed order, with
// the values the user changed merged from the settings under
// FileTypesAndParsers and written back there at every settings save, and
// the look-ups the documents, views and options dialog make in it. The
// table is the run-time state's (volatileclass::fileTypes), which owns the
// entries; it is filled once while the main window is built.
#pragma once

#include <cstdint>

class JXRegistryExW;
class PointerArrayManagerW;
class parserclass;

// The file type numbers that name no entry: an extension no entry has,
// and a name without extension.
enum : int {
    NoMatchingFileType = 7,
    NoExtensionFileType = 10,
};

// "Software\Bramwick\ZEL Tagwarden Lite v6\FileTypesAndParsers".
const char16_t *FileTypesKey();
// The program's table (a table of its own while there is no program),
// built on first use when the main window has not built it yet.
PointerArrayManagerW &FileTypeTable();

// The 18 built-in entries, then the settings merged in. -1 without a
// table, -2 when the settings step failed, else 0.
int InitFileTypes(PointerArrayManagerW *table);
// Texts are copied (null leaves a field empty; null delimiters keep the
// default); the scheme path is built from the install data folder when
// there is a scheme file name and a folder. Null when the entry could not
// be made.
parserclass *AddFileType(PointerArrayManagerW *table, const char16_t *description, const char16_t *schemeName,
                         int fileType, const char16_t *extensions, const char16_t *schemeFileName,
                         const char16_t *delimiters, uint32_t extraFlags);
// Only the built-in entries' subkeys are read; a missing value is written
// back (except SchemeFileV100). -1 without a table, -2 when a key or value
// could not be opened, read or written, else 0. The registry object is
// closed and saved afterwards.
int ReadFileTypesFromRegistry(PointerArrayManagerW *table, JXRegistryExW &registry, const char16_t *keyPath);
int WriteFileTypesToRegistry(PointerArrayManagerW *table, JXRegistryExW &registry, const char16_t *keyPath);

enum : int {
    FindBySchemeName = 1,
    FindByFileType = 2,
};
// The first entry whose scheme name equals the name ignoring case (mode 1)
// or whose number equals the file type (mode 2); null otherwise.
parserclass *FindParser(const PointerArrayManagerW *table, int mode, int fileType, const char16_t *name);
// The first entry, in order and leaving out those never matched by
// extension, whose extensions hold the extension ignoring case; null when
// none.
parserclass *FindParserByExtension(const PointerArrayManagerW *table, const char16_t *extension);
// Mode 1 the extensions (when the number is -1 or the entry's), 2 the
// description, 3 "On" or "Off"; null otherwise.
const char16_t *GetFileTypeColumnText(const parserclass *entry, int mode, int fileType);
// Mode 1 only: the scheme name of the first entry from start on whose
// description equals the text ignoring case; null text: the entry at start.
const char16_t *GetSchemeNameFromDescription(const PointerArrayManagerW *table, int mode, const char16_t *description,
                                             int start);
