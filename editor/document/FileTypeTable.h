// The file types the editor knows: for each a description, the name of its
// syntax scheme, its number (what a document records), the extensions that
// select it, its switches (bit 0x1 colouring on, 0x8 the colour scheme's
// entry, 0x10 never matched by extension) and the characters that separate
// words in it. The built-in table, in its fixed order; the run-time state
// owns the entries (volatileclass::fileTypes), made on first use.
// QScintilla's lexers stand for the schemes (SchemeLexer).
#pragma once

#include "util/StrStoreW.h"

#include <cstdint>

class PointerArrayManagerW;

class parserclass {
public:
    int32_t fileType = 0;
    uint32_t flags = 0x7FFF0003;
    StrStoreW description;
    StrStoreW schemeName;
    // Comma-separated, without dots.
    StrStoreW extensions;
    StrStoreW delimiters{u"{}+-*()=,;><$[]^|'\""};
};

// The file type numbers that name no entry.
enum : int {
    NoMatchingFileType = 7,
    NoExtensionFileType = 10,
};

// The program's table, filled with the built-in entries the first time.
PointerArrayManagerW &FileTypeTable();
// Mode 1: by scheme name (ignoring case); 2: by number. Null when none.
parserclass *FindParser(const PointerArrayManagerW &table, int mode, int fileType, const char16_t *name);
// The first entry (in order, those with flag 0x10 left out) whose
// extensions hold the extension, ignoring case; null when none.
parserclass *FindParserByExtension(const PointerArrayManagerW &table, const char16_t *extension);
