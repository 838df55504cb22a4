// The default configuration the build compiles from data/config, loaded the
// way a program gets it: a new configuration handle that reads its settings
// and loads its configuration file, for a user who has never run the program.
#include "engine/api/HandleTable.h"
#include "engine/api/zelvalidator.h"
#include "engine/config/CfgStoreW.h"
#include "engine/config/ConfigClass.h"

#include "ZelLibrary.h"
#include "platform/DialogService.h"
#include "platform/TextCase.h"

#include <gtest/gtest.h>

namespace {

#ifdef ZEL_DEFAULT_CONFIGURATION

// The 1 makes GetName count by position in name order. SearchForName follows the same rule: with 1
// it answers a position, with 0 the number of the record.
std::u16string name(const CfgStoreW &store, int table, int position)
{
    return store.GetName(table, 1, position);
}

TEST(DefaultConfiguration, NewHandleLoadsItAndFindsEveryElementAndAttributeByName)
{
    FreshUser user;
    ScriptedDialogService dialogs;
    ScopedDialogService scope(&dialogs);
    int handle = ZELGetNewHandle(1 | 8 | 0x10);
    ASSERT_GE(handle, 0);
    ConfigClass *config = lookupConfig(handle);
    // The store is checked along with the handle because a handle can exist without one, and the
    // next line dereferences it.
    ASSERT_TRUE(config && config->cfgStore);
    CfgStoreW &store = *config->cfgStore;
    EXPECT_TRUE(store.IsLoaded());
    EXPECT_EQ(store.GetFormatVersion(), 10);
    EXPECT_TRUE(store.HasUserTagNames());

    for (int table : {CFG_TABLE_TAGS, CFG_TABLE_ATTRIBUTES}) {
        ASSERT_GT(store.GetCount(table), 10);
        for (int p = 0; p < store.GetCount(table); ++p) {
            std::u16string n = name(store, table, p);
            // Several records may share a name, and the search then answers the first of them. If
            // the name at position 7 is found at 5, then 5, 6 and 7 must all compare equal; a gap
            // would mean the names are out of order.
            int first = store.SearchForName(table, 1, n.c_str());
            ASSERT_GE(first, 0) << std::string(n.begin(), n.end());
            ASSERT_LE(first, p);
            for (int q = first; q <= p; ++q)
                EXPECT_EQ(collateNamesW(name(store, table, q).c_str(), n.c_str()), 0);
        }
    }
    // Elements every HTML configuration needs, with the fields the engine
    // reads written explicitly.
    for (const char16_t *element : {u"html", u"head", u"title", u"body", u"p", u"div", u"a", u"img", u"table",
                                    u"ul", u"li", u"script", u"style", u"input", u"br"}) {
        int n = store.SearchForName(CFG_TABLE_TAGS, 0, element);
        ASSERT_GE(n, 0) << std::string(element, element + 5);
        // An unset slot reads -1, so anything from 0 up means the field was written in the source.
        EXPECT_GE(store.GetSlot(CFG_TABLE_TAGS, 0, n, 0), 0);
        EXPECT_GE(store.GetSlot(CFG_TABLE_TAGS, 0, n, 1), 0);
        EXPECT_GE(store.GetListCount(CFG_TABLE_TAGS, 0, n, 0), 1);
    }
    // The loop above accepts any value that is not negative. These two are pinned exactly, so that
    // swapped or shifted fields would be noticed.
    EXPECT_EQ(store.GetSlot(CFG_TABLE_TAGS, 0, store.SearchForName(CFG_TABLE_TAGS, 0, u"img"), 0), 2);
    EXPECT_EQ(store.GetSlot(CFG_TABLE_TAGS, 0, store.SearchForName(CFG_TABLE_TAGS, 0, u"script"), 1), 1);
    for (const char16_t *attribute : {u"id", u"class", u"style", u"href", u"src", u"alt", u"lang", u"title"}) {
        int n = store.SearchForName(CFG_TABLE_ATTRIBUTES, 0, attribute);
        ASSERT_GE(n, 0) << std::string(attribute, attribute + 3);
        EXPECT_GE(store.GetListCount(CFG_TABLE_ATTRIBUTES, 0, n, 0), 1);
    }
    EXPECT_GT(store.GetListCount(CFG_TABLE_TAGS, 0, store.SearchForName(CFG_TABLE_TAGS, 0, u"p"), 3), 3)
        << "p's expanded attribute list holds the global attributes";
    EXPECT_GT(store.GetActiveCategories().getCount(), 0u);
    // ZELFreeHandle answers with the handle it freed, so this also expects the new handle to have
    // been number 0.
    EXPECT_EQ(ZELFreeHandle(handle, 0), 0);
}

#else

// Has the same name as the real test, so a build without the sources lists it as skipped instead
// of leaving it out.
TEST(DefaultConfiguration, NewHandleLoadsItAndFindsEveryElementAndAttributeByName)
{
    GTEST_SKIP() << "the build has no configuration sources in data/config";
}

#endif

}
