// parserclass: one file type of the editor: the description shown to the
// user, the name of its scheme, its number (what a document records), the
// extensions that select it, its scheme file and the characters that
// separate words in it, and its switches. Plain data; the file type table
// (FileTypeTable.h) owns every entry for the program's whole run.
#pragma once

#include "util/StrStoreW.h"

#include <cstdint>

// Bits of parserclass::flags.
enum ParserFlagBits : uint32_t {
    // Syntax colouring on for the type.
    ParserHighlighting = 0x1,
    // Live spelling for the type.
    ParserLiveSpelling = 0x4,
    // The entry is the colour scheme every document shares.
    ParserColourScheme = 0x8,
    // Never matched by extension and not listed in the options dialog.
    ParserHidden = 0x10,
};

class parserclass {
public:
    int32_t fileType = 0;
    // Bits 1 and 16 to 30 mean nothing to the editor; they are kept as read.
    uint32_t flags = 0x7FFF0003;
    StrStoreW description;
    // Names the scheme and the entry's registry key; never read from there.
    StrStoreW schemeName;
    // Comma-separated, without dots.
    StrStoreW extensions;
    // Full path; empty when the entry has no scheme file.
    StrStoreW schemeFile;
    // The bare name the path is built from.
    StrStoreW schemeFileName;
    StrStoreW delimiters{kDefaultDelimiters};

    static constexpr const char16_t *kDefaultDelimiters = u"{}+-*()=,;><$[]^|'\"";

    bool isColourScheme() const { return (flags & ParserColourScheme) != 0; }
    bool highlighting() const { return (flags & ParserHighlighting) != 0; }
};
