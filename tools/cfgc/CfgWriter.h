// The configuration file as the compiler writes it: every record with its
// final number and fields, the ten strings and the active categories; and
// the writer of the binary format (version 10, records of version 4, tables
// in the engine's name order, number indexes by position).
#pragma once

#include <array>
#include <string>
#include <vector>

struct CompiledRecord {
    int number = -1;
    int type = 0;
    int category = -1;
    std::u16string name;
    std::array<std::vector<int>, 5> lists;
    // Element k is slot k; -1 unset.
    std::vector<int> slots;
    std::array<std::u16string, 4> columns;
};

struct CompiledConfig {
    std::array<std::u16string, 10> strings;
    // Category numbers, in any order: the writer orders them by position.
    std::vector<int> active;
    std::array<std::vector<CompiledRecord>, 6> tables;
};

// Sorts every table with the engine's name comparator (equal names by
// number) and the active list by category position.
void putInEngineOrder(CompiledConfig &config);
// The file's bytes; the config must be in engine order.
std::string configurationFileBytes(const CompiledConfig &config);
// Writes the bytes through a temporary file in the same folder, so that a
// failed write leaves the old file; false with the reason.
bool writeFileReplacing(const std::string &path, const std::string &bytes, std::string &reason);
