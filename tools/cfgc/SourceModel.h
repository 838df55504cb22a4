// What the configuration sources say, before numbers are assigned: records
// with their keys and the keys they refer to, the configuration strings and
// the active categories, each with the source place it came from. Made by
// the source reader, consumed by the compiler.
#pragma once

#include "tools/cfgc/Diagnostics.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// A text and the place of its first line (programs report errors by line).
struct SourceText {
    std::u16string text;
    SourcePlace origin;
};

struct KeyRef {
    std::u16string key;
    SourcePlace place;
};

enum class RecordKind { Element, Attribute, Group, ValueType, Category, Entity };

struct SourceRecord {
    RecordKind kind = RecordKind::Element;
    std::u16string name;
    std::u16string key;
    SourcePlace place;
    std::optional<int> fixedNumber;
    std::optional<KeyRef> category;
    // Element: 0 parents, 1 forbidden parents, 2 attributes; attribute: 0
    // values; group: 0 members.
    std::array<std::vector<KeyRef>, 3> lists;
    // Element slot 0, value-type slot 0 and code; unset until given.
    std::optional<int> endTag;
    std::optional<int> quote;
    std::optional<int> code;
    bool rawText = false;
    bool warnNoAttributes = false;
    bool required = false;
    bool recommended = false;
    bool exactCase = false;
    // Columns 0-3 as the record kind places them.
    std::array<std::optional<SourceText>, 4> columns;
};

// A line kept out of the compiled configuration until the interpreter has
// the built-ins it calls: "# pending NAME...: TEXT" in a source or in a
// program text. In a program the line stays, blank, so that the lines after
// it keep their numbers.
struct PendingCall {
    std::vector<std::u16string> names;
    SourcePlace place;
};

struct SourceConfig {
    // Strings set once by "string N".
    std::array<std::optional<SourceText>, 10> strings;
    // Pieces of strings 2-5 given by the program keywords, joined in order.
    std::array<std::vector<SourceText>, 10> pieces;
    std::vector<KeyRef> active;
    bool allowDtdLists = false;
    std::vector<SourceRecord> records;
    std::vector<PendingCall> pending;
};

int tableOf(RecordKind kind);
const char *kindWord(RecordKind kind);
