// Test-side writer of configuration files of any format and record version,
// for fixtures the configuration compiler never makes (older versions,
// damaged fields). Gives the bytes; tests read them from memory or a file.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct FixtureRecord {
    int version = 4;
    int number = 0;
    int type = 0;
    int category = 0;
    std::u16string name;
    std::array<std::vector<int>, 5> lists;
    // Version 1: the first five are the 32-byte block's slots.
    std::vector<int> slots;
    std::vector<std::u16string> columns;
    // -1: as many as there are columns.
    int stringCount = -1;
};

struct FixtureConfig {
    int version = 10;
    std::vector<std::u16string> strings;
    std::vector<int> active;
    std::array<std::vector<FixtureRecord>, 6> tables;
    // Written as the records come when empty: the position of each number.
    std::array<std::vector<int>, 6> indexes;
};

class FixtureBytes {
public:
    void int32(int32_t v)
    {
        uint32_t u = uint32_t(v);
        for (int i = 0; i < 4; ++i)
            bytes_.push_back(char(u >> (8 * i)));
    }
    void text(const std::u16string &s)
    {
        int32(2);
        int32(int32_t(s.size()));
        for (char16_t c : s) {
            bytes_.push_back(char(c & 0xff));
            bytes_.push_back(char(c >> 8));
        }
    }
    void list(const std::vector<int> &values)
    {
        int32(1);
        int32(int32_t(values.size()));
        for (int v : values)
            int32(v);
    }
    const std::string &bytes() const { return bytes_; }

private:
    std::string bytes_;
};

inline int fixtureStringCount(int version)
{
    return version <= 1 ? 0 : version <= 4 ? 5 : 10;
}

inline void writeFixtureRecord(FixtureBytes &out, const FixtureRecord &r)
{
    out.int32(r.version);
    out.int32(r.number);
    out.int32(r.type);
    out.int32(r.category);
    if (r.version == 1)
        for (size_t k = 0; k < 5; ++k)
            out.int32(k < r.slots.size() ? r.slots[k] : -1);
    out.text(r.name);
    for (const auto &l : r.lists)
        out.list(l);
    if (r.version == 1)
        return;
    out.list(r.slots);
    out.int32(r.stringCount != -1 ? r.stringCount : int(r.columns.size()));
    for (const auto &c : r.columns)
        out.text(c);
}

inline std::string fixtureFile(const FixtureConfig &c)
{
    FixtureBytes out;
    out.int32(c.version);
    out.int32(0);
    out.int32(0);
    for (const auto &t : c.tables)
        out.int32(int32_t(t.size()));
    for (int i = 0; i < fixtureStringCount(c.version); ++i)
        out.text(size_t(i) < c.strings.size() ? c.strings[size_t(i)] : u"");
    out.list(c.active);
    for (size_t t = 0; t < 6; ++t) {
        std::vector<int> index = c.indexes[t];
        if (index.empty())
            for (size_t p = 0; p < c.tables[t].size(); ++p) {
                int n = c.tables[t][p].number;
                if (n >= 0 && n < 999) {
                    if (index.size() <= size_t(n))
                        index.resize(size_t(n) + 1, -1);
                    index[size_t(n)] = int(p);
                }
            }
        out.list(index);
    }
    for (const auto &t : c.tables)
        for (const auto &r : t)
            writeFixtureRecord(out, r);
    return out.bytes();
}

// A stream over the bytes, for CfgStoreW::Read; closed by the caller.
inline FILE *fixtureStream(const std::string &bytes)
{
    FILE *f = std::tmpfile();
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::rewind(f);
    }
    return f;
}

inline FixtureRecord fixtureRecord(int number, const std::u16string &name, int type = 0, int category = 0)
{
    FixtureRecord r;
    r.number = number;
    r.name = name;
    r.type = type;
    r.category = category;
    return r;
}

// Reads the bytes into a store through CfgStoreW::Read; its answer.
template <class Store>
int readFixture(Store &store, const std::string &bytes, int handle = -1)
{
    FILE *f = fixtureStream(bytes);
    int r = store.Read(f, u"fixture.cfg", handle);
    std::fclose(f);
    return r;
}
