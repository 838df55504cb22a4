// Checks of a configuration store's tables and a small configuration to
// read, shared by the store's reading tests here and those that read with
// the configuration language (tests/engine/interpreter).
#pragma once

#include "engine/config/CfgStoreW.h"
#include "platform/TextCase.h"
#include "tests/engine/config/CfgFixture.h"

#include <gtest/gtest.h>

#include <string>

inline std::u16string str(const char16_t *s)
{
    return s ? std::u16string(s) : std::u16string(u"<null>");
}

// A small version 10 configuration whose tables are not in the engine's
// order: the reader must sort them itself.
inline FixtureConfig smallConfig()
{
    FixtureConfig c;
    c.strings = {u"description", u"2.0"};
    c.active = {3, 2};
    auto &tags = c.tables[0];
    tags.push_back(fixtureRecord(0, u"(everywhere)", 1));
    tags.push_back(fixtureRecord(1, u"(first tag)", 2));
    tags.push_back(fixtureRecord(4, u"p", 0, 2));
    tags.push_back(fixtureRecord(2, u"HTML", 0, 2));
    tags.push_back(fixtureRecord(3, u"body", 0, 3));
    tags[2].lists[0] = {3};
    tags[2].lists[2] = {2, 1};
    tags[2].slots = {1, 0, -1, -1, -1, 0};
    tags[3].slots = {1, 0};
    auto &atts = c.tables[1];
    atts.push_back(fixtureRecord(0, u"(ignore all)", 1));
    atts.push_back(fixtureRecord(1, u"title", 0, 2));
    atts.push_back(fixtureRecord(2, u"id", 0, 2));
    atts[1].lists[0] = {0};
    atts[2].lists[0] = {0};
    c.tables[2].push_back(fixtureRecord(0, u"(string 4)", 4));
    auto &cats = c.tables[3];
    cats.push_back(fixtureRecord(0, u"(all)", 1, -1));
    cats.push_back(fixtureRecord(1, u"(undefined)", 2, -1));
    cats.push_back(fixtureRecord(3, u"zeta", 0, -1));
    cats.push_back(fixtureRecord(2, u"alpha", 0, -1));
    return c;
}

inline int readInto(CfgStoreW &store, const std::string &bytes)
{
    return readFixture(store, bytes);
}

inline void expectEmpty(const CfgStoreW &store)
{
    for (int t = 0; t < CfgStoreW::kTables; ++t)
        EXPECT_EQ(store.GetCount(t), 0) << "table " << t;
    EXPECT_EQ(str(store.GetFileName().getString()), u"(no configuration file loaded)");
    EXPECT_EQ(store.GetFormatVersion(), 10);
    EXPECT_FALSE(store.IsLoaded());
    EXPECT_EQ(store.GetActiveCategories().getCount(), 0u);
}

// The invariant every table keeps: name order by the engine's comparator,
// equal names by number, and an index entry for each record.
inline void expectOrdered(const CfgStoreW &store)
{
    for (int t = 0; t < CfgStoreW::kTables; ++t) {
        for (int p = 0; p < store.GetCount(t); ++p) {
            int n = store.GetNumber(t, 1, p);
            EXPECT_EQ(store.GetNumber(t, 0, n), n);
            EXPECT_EQ(str(store.GetName(t, 0, n)), str(store.GetName(t, 1, p)));
            if (p == 0)
                continue;
            int c = collateNamesW(store.GetName(t, 1, p - 1), store.GetName(t, 1, p));
            EXPECT_TRUE(c < 0 || (c == 0 && store.GetNumber(t, 1, p - 1) < n)) << "table " << t << " position " << p;
        }
    }
}
