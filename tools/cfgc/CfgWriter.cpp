/*
 * Orders a compiled configuration, turns it into the bytes of the binary file and puts them on
 * disk. putInEngineOrder has to run before configurationFileBytes, because the number indexes
 * written there hold positions in the sorted tables. Bytes collects all output in one string,
 * built completely before writeFileReplacing touches the disk.
 */
#include "tools/cfgc/CfgWriter.h"

#include "platform/TextCase.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

class Bytes {
public:
    void int32(int32_t v)
    {
        // The low byte goes first whatever the host's byte order: 10 becomes 0A 00 00 00, and -1
        // becomes FF four times.
        uint32_t u = uint32_t(v);
        for (int i = 0; i < 4; ++i)
            out.push_back(char(u >> (8 * i)));
    }
    void text(const std::u16string &s)
    {
        int32(2);
        // The length counts UTF-16 units, not bytes: "ab" is written as 2, 2 and then 61 00 62 00.
        int32(int32_t(s.size()));
        for (char16_t c : s) {
            out.push_back(char(c & 0xff));
            out.push_back(char(c >> 8));
        }
    }
    void list(const std::vector<int> &values)
    {
        int32(1);
        int32(int32_t(values.size()));
        for (int v : values)
            int32(v);
    }
    std::string out;
};

constexpr int kRecordVersion = 4;
constexpr int kFormatVersion = 10;

bool recordBefore(const CompiledRecord &a, const CompiledRecord &b)
{
    int c = collateNamesW(a.name.data(), a.name.size(), b.name.data(), b.name.size());
    // Names that collate as equal are ordered by number; std::sort is not stable, so without this
    // their order would not be fixed.
    return c != 0 ? c < 0 : a.number < b.number;
}

// Turns the table's order around: element n is the position of record number n, or -1 when there
// is none. Numbers 2 and 0 at positions 0 and 1 give 1, -1, 0. Each number must already be 0 or
// more, since it is used as an index.
std::vector<int> numberIndex(const std::vector<CompiledRecord> &table)
{
    std::vector<int> index;
    for (size_t p = 0; p < table.size(); ++p) {
        size_t n = size_t(table[p].number);
        if (index.size() <= n)
            index.resize(n + 1, -1);
        index[n] = int(p);
    }
    return index;
}

}

void putInEngineOrder(CompiledConfig &config)
{
    for (auto &table : config.tables)
        std::sort(table.begin(), table.end(), recordBefore);
    // Taken after the sort above, which decides the positions.
    std::vector<int> position = numberIndex(config.tables[3]);
    auto positionOf = [&](int n) { return n >= 0 && size_t(n) < position.size() ? position[size_t(n)] : -1; };
    std::sort(config.active.begin(), config.active.end(), [&](int a, int b) {
        // Numbers without a category record have position -1 and come first, ordered by number
        // among themselves.
        return positionOf(a) != positionOf(b) ? positionOf(a) < positionOf(b) : a < b;
    });
}

std::string configurationFileBytes(const CompiledConfig &config)
{
    Bytes b;
    b.int32(kFormatVersion);
    b.int32(0);
    b.int32(0);
    for (const auto &table : config.tables)
        b.int32(int32_t(table.size()));
    for (const std::u16string &s : config.strings)
        b.text(s);
    b.list(config.active);
    // The indexes of all tables come before the first record of any table.
    for (const auto &table : config.tables)
        b.list(numberIndex(table));
    for (const auto &table : config.tables)
        for (const CompiledRecord &r : table) {
            b.int32(kRecordVersion);
            b.int32(r.number);
            b.int32(r.type);
            b.int32(r.category);
            b.text(r.name);
            for (const auto &l : r.lists)
                b.list(l);
            b.list(r.slots);
            b.int32(int32_t(r.columns.size()));
            for (const std::u16string &c : r.columns)
                b.text(c);
        }
    return b.out;
}

bool writeFileReplacing(const std::string &path, const std::string &bytes, std::string &reason)
{
    std::filesystem::path target(path);
    std::filesystem::path temporary = target;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        // Closing flushes the buffered bytes, so a full disk may show only now; the stream is
        // therefore tested after it.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            reason = "cannot write " + path;
            return false;
        }
    }
    std::error_code failed;
    std::filesystem::rename(temporary, target, failed);
    if (failed) {
        // The rename's error code may be overwritten here, as the reported reason does not use it.
        std::filesystem::remove(temporary, failed);
        reason = "cannot replace " + path;
        return false;
    }
    return true;
}
