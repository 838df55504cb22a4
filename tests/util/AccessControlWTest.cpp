#include "util/AccessControlW.h"

#include "platform/DialogService.h"
#include "platform/IniFile.h"
#include "util/JXRegistryExW.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

constexpr const char16_t *kSection = u"HCU_Software\\Bramwick\\ZEL Tagwarden Lite v6\\Control";

class UpdateCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        locations.userFile = u16path(folder / "registry.ini");
        settingsStore().relocate(locations);
        control.setRegistry(&registry);
    }
    void TearDown() override { settingsStore().relocate(SettingsLocations()); }

    std::optional<int> stored() const
    {
        IniFile ini;
        ini.parse(readFileText(folder / "registry.ini"));
        const std::u16string *v = ini.findValue(kSection, u"LastUpdateCheck");
        return v ? textToInteger(*v) : std::nullopt;
    }

    TempFolder folder;
    SettingsLocations locations;
    JXRegistryExW registry{true};
    AccessControlW control;
};

}

TEST(AccessControlW, DayNumbersApproximateTheDate)
{
    struct Case {
        int year, month, day, number;
    } cases[] = {
        {2026, 12, 21, 740363}, {2011, 5, 31, 734681}, {2011, 6, 1, 734681},
        {2011, 1, 31, 734559},  {2011, 2, 1, 734560},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AccessControlW::dayNumberOf(c.year, c.month, c.day), c.number) << c.year << "-" << c.month << "-" << c.day;
    AccessControlW fresh;
    EXPECT_EQ(fresh.dayNumber(), AccessControlW::today());
    EXPECT_EQ(AccessControlW::today(), AccessControlW::dayNumberOf(CurrentYear(), CurrentMonth(), CurrentDay()));
}

TEST(AccessControlW, WithoutARegistryNothingHappens)
{
    AccessControlW control;
    EXPECT_EQ(control.loadLastUpdateCheck(2), 0);
    EXPECT_EQ(control.saveLastUpdateCheck(0x10), 0);
}

TEST_F(UpdateCheck, LoadingAMissingValueStoresTheCurrentDay)
{
    EXPECT_EQ(control.loadLastUpdateCheck(0), 0);
    EXPECT_FALSE(fs::exists(folder / "registry.ini"));

    EXPECT_EQ(control.loadLastUpdateCheck(2), AccessControlW::today());
    EXPECT_EQ(stored(), AccessControlW::today());
}

TEST_F(UpdateCheck, LoadAnswersTheStoredDayAndSaveStoresToday)
{
    registry.OpenKey(u"Software\\Bramwick\\ZEL Tagwarden Lite v6\\Control", true);
    registry.WriteInteger(u"LastUpdateCheck", 734000);
    registry.CloseAndSave();
    EXPECT_EQ(control.loadLastUpdateCheck(2), 734000);
    EXPECT_EQ(control.dayNumber(), 734000);

    EXPECT_EQ(control.saveLastUpdateCheck(0), 1);
    EXPECT_EQ(stored(), 734000);
    EXPECT_EQ(control.saveLastUpdateCheck(0x10), 1);
    EXPECT_EQ(control.dayNumber(), AccessControlW::today());
    EXPECT_EQ(stored(), AccessControlW::today());
}

TEST_F(UpdateCheck, FailuresAreAnswered)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    fs::path ini = folder / "zeloptions.ini";
    ASSERT_TRUE(registry.SetIniFile(true, u16path(ini).c_str()));
    fs::create_directory(ini);
    EXPECT_EQ(control.saveLastUpdateCheck(0x10), 0);
    EXPECT_EQ(control.loadLastUpdateCheck(2), -1);
}
