// The configuration the engine works on never outlives the configuration or
// the store it names: freeing them clears the library's current pointers.
#include "engine/api/ConfigurationLoad.h"
#include "engine/api/HandleTable.h"
#include "engine/api/Library.h"
#include "engine/api/RegistryOptions.h"
#include "engine/api/zelvalidator.h"
#include "engine/config/CfgStoreW.h"
#include "engine/config/ConfigClass.h"

#include "ZelLibrary.h"
#include "platform/DialogService.h"

#include <gtest/gtest.h>

namespace {

// There is no TearDown: each test frees the handle itself, since what freeing does to the current
// pointers is part of what it checks.
class CurrentConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        handle = ZELGetNewHandle(1);
        ASSERT_GE(handle, 0);
        config = lookupConfig(handle);
        ASSERT_TRUE(config);
    }

    FreshUser user;
    ScriptedDialogService dialogs;
    ScopedDialogService scope{&dialogs};
    int handle = -1;
    ConfigClass *config = nullptr;
};

}

TEST_F(CurrentConfigurationTest, AFailedLoadLeavesItCurrentUntilItsHandleIsFreed)
{
    config->general.defaultConfigurationFile.setString(u"/nonexistent/none.cfg");
    // The load answers -3 for the missing file, yet it has already created the store and made it
    // current, which is the state the rest of the test starts from.
    EXPECT_EQ(loadConfigurationFile(0, handle, 1), -3);
    CfgStoreW *store = config->cfgStore.get();
    ASSERT_TRUE(store);
    EXPECT_EQ(currentConfiguration().store, store);
    EXPECT_EQ(currentConfiguration().config, config);

    int other = ZELGetNewHandle(1);
    ASSERT_GE(other, 0);
    EXPECT_EQ(ZELFreeHandle(other, 0), other);
    EXPECT_EQ(currentConfiguration().store, store) << "freeing another configuration changes nothing";

    // From here on store and config point to freed objects, so only the library's own pointers may
    // be looked at.
    EXPECT_EQ(ZELFreeHandle(handle, 0), handle);
    EXPECT_EQ(currentConfiguration().store, nullptr);
    EXPECT_EQ(currentConfiguration().config, nullptr);
}

TEST_F(CurrentConfigurationTest, CopyingSettingsIntoTheCurrentOneDropsItsStore)
{
    int source = ZELGetNewHandle(1);
    ASSERT_GE(source, 0);
    CfgStoreW *store = MakeCurrent(*config, 0);
    ASSERT_TRUE(store);
    // Copies the settings of source over those of handle. The target loses its store in the
    // process, so the current store has to become null while the current configuration stays.
    EXPECT_EQ(ZELHandleOperation(source, handle, 1), 0);
    EXPECT_EQ(config->cfgStore.get(), nullptr);
    EXPECT_EQ(currentConfiguration().store, nullptr);
    EXPECT_EQ(currentConfiguration().config, config) << "the configuration itself is still there";

    EXPECT_EQ(ZELFreeHandle(handle, 0), handle);
    EXPECT_EQ(currentConfiguration().config, nullptr);
}

TEST_F(CurrentConfigurationTest, ComparisonsOrderNumbersByNameInTheStoreTheyAreGiven)
{
    CfgStoreW &store = *MakeCurrent(*config, 0);
    // The reset gives the numbers compared below known names; the order comes from those names.
    ASSERT_EQ(store.ResetToBuiltIns(), 0);
    // Built-in value types: 0 "(neg integer)", 1 "(percent)", 6 "(string)".
    EXPECT_LT(CompareValueTypeNumbers(store, 0, 1), 0);
    // "(string)" sorts after "(percent)", hence a positive result, and a number compared with
    // itself gives 0.
    EXPECT_GT(CompareValueTypeNumbers(store, 6, 1), 0);
    EXPECT_EQ(CompareValueTypeNumbers(store, 6, 6), 0);
    // Categories: 0 "(all)" before 1 "(undefined)".
    EXPECT_LT(CompareCategoryNumbers(store, 0, 1), 0);
    EXPECT_EQ(ZELFreeHandle(handle, 0), handle);
}
