// ticlass: one item of a text inserter, read from the inserter's
// configuration file: its caption, the top-level menu and submenu path it
// goes in, the text it inserts (a "|" splits what goes before and after
// the selection), its hint, flags, command and picture, and the text Shift
// puts in front. LoadInserterConfiguration reads a file (node-tree text,
// root element "zeltaginserterconfiguration", one "tag" element per item)
// into an inserter's item list, which owns the items.
#pragma once

#include "util/StrStoreW.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class ErrorStoreW;

// Item flags.
enum : int32_t {
    InserterNewLine = 0x1,
    InserterKeepCase = 0x2,
    InserterSeparator = 0x4,
    InserterHides = 0x8,
    InserterKeepCaseToo = 0x10,
    InserterKeepCaseInXhtml = 0x20,
    InserterXhtmlEmptyTag = 0x40,
    InserterLongSeparator = 0x80,
    InserterUtf8 = 0x100,
};

class ticlass {
public:
    StrStoreW caption;
    StrStoreW menu;
    StrStoreW insertText;
    StrStoreW hint;
    int32_t flags = 0;
    // 0 insert, 1 edit this inserter's file, 2 reload this inserter.
    int32_t command = 0;
    int32_t image = 0;
    std::optional<StrStoreW> shiftPrependText;
    std::optional<StrStoreW> submenu;
};

using InserterItems = std::vector<std::unique_ptr<ticlass>>;

// The error number of a file without the root element.
inline constexpr int kInserterRootMissing = 2004120701;

// 0 loaded (the items replace the list's); -2 the file cannot be read or
// parsed (the reader's error copied); -3 no root element. errors (may be
// null) is cleared first.
int LoadInserterConfiguration(InserterItems &items, const char16_t *path, ErrorStoreW *errors);
