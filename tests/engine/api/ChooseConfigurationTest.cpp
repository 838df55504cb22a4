// Choosing and loading the current configuration's file: the open question
// (Cancel where no QApplication runs), a good, a corrupt and a missing file.
#include "ZelLibrary.h"

#include "engine/api/ChooseConfiguration.h"
#include "engine/api/HandleTable.h"
#include "engine/api/Library.h"
#include "engine/api/RegistryOptions.h"
#include "engine/config/CfgStoreW.h"
#include "engine/config/ConfigClass.h"
#include "platform/DialogService.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

// Gives each test a fresh user and a new configuration made current. The results to tell apart are
// 0 for a loaded file, 1 for a cancelled question and -1 for a file that could not be loaded.
class ChooseConfiguration : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ensureLibraryAttached());
        handle = newHandle(1);
        config = lookupConfig(handle);
        ASSERT_NE(config, nullptr);
        // ChooseAndLoadConfiguration is not told which configuration to use; it works on the
        // current one, so this has to come before choose().
        MakeCurrent(*config, 0);
    }
    // Runs before the members are destroyed, so the handle is freed while the scripted dialogs and
    // the user's folders still exist.
    void TearDown() override { freeHandle(handle, 0); }

    int choose(const std::u16string &defaultName, int ask, int finish)
    {
        // Earlier requests are dropped so that titles() speaks of this call alone.
        dialogs.clear();
        config->general.defaultConfigurationFile.setString(defaultName.c_str());
        return ChooseAndLoadConfiguration(0, ask, finish);
    }
    std::vector<std::u16string> titles() const
    {
        std::vector<std::u16string> out;
        for (const DialogRequest &r : dialogs.requests())
            out.push_back(r.title);
        return out;
    }
    // A configuration that has no store yet counts as having no tags.
    int tags() { return config->cfgStore ? config->cfgStore->GetCount(CFG_TABLE_TAGS) : 0; }

    FreshUser user;
    TempFolder folder;
    ScriptedDialogService dialogs;
    ScopedDialogService scope{&dialogs};
    int handle = -1;
    ConfigClass *config = nullptr;
};

const std::u16string kAsk = u"Specify Configuration File and Click Open";

}

TEST_F(ChooseConfiguration, LoadsTheDefaultFileWithoutAskingAndReportsSuccessWhenToFinish)
{
    // The u prefix carries over to the narrow literal next to it, which makes the path UTF-16.
    const std::u16string good = u"" ZEL_DEFAULT_CONFIGURATION;
    EXPECT_EQ(choose(good, 0, 0), 0);
    EXPECT_TRUE(titles().empty());
    EXPECT_GT(tags(), 0);
    // The file that was loaded is also recorded as the next configuration file.
    EXPECT_EQ(std::u16string(config->general.nextConfigurationFile.getString()), good);
    EXPECT_EQ(choose(good, 0, 1), 0);
    EXPECT_EQ(titles(), std::vector<std::u16string>{u"ZEL Tagwarden: Success"});
}

TEST_F(ChooseConfiguration, AnEmptyOrOverlongNameOrAskAsksAndCancelChangesNothing)
{
    // Neither an empty name nor one of 600 characters is tried as a file: each leads straight to
    // the question, and no error is shown.
    for (const std::u16string &name : {std::u16string(), std::u16string(600, u'a')}) {
        EXPECT_EQ(choose(name, 0, 1), 1);
        EXPECT_EQ(titles(), std::vector<std::u16string>{kAsk});
    }
    // A usable name is asked about too when ask is 1.
    EXPECT_EQ(choose(u"" ZEL_DEFAULT_CONFIGURATION, 1, 1), 1);
    EXPECT_EQ(titles(), std::vector<std::u16string>{kAsk});
    EXPECT_EQ(tags(), 0);
}

TEST_F(ChooseConfiguration, ACorruptFileIsReportedAndTheConfigurationResetToItsBuiltInTables)
{
    // Tags from a good file come first, so that the drop in their number at the end shows they
    // were not kept after the failure.
    ASSERT_EQ(choose(u"" ZEL_DEFAULT_CONFIGURATION, 0, 0), 0);
    const int loaded = tags();
    const std::filesystem::path corrupt = folder.path() / "corrupt.cfg";
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before choose() reads it.
    std::ofstream(corrupt, std::ios::binary) << "not a configuration at all";
    EXPECT_EQ(choose(corrupt.u16string(), 0, 1), -1);
    EXPECT_EQ(titles(), (std::vector<std::u16string>{u"ZEL Tagwarden: Corrupt Configuration File",
                                                     u"ZEL Tagwarden: Configuration Reset"}));
    EXPECT_EQ(dialogs.requests()[0].text,
              u"The configuration file \"" + corrupt.u16string() +
                  u"\" contains corrupt data, is not a configuration file, or is for a different version of ZEL "
                  u"Tagwarden. No configuration could be loaded.");
    // The built-in tables hold fewer tags than the default file, so a smaller count means the
    // reset took place.
    EXPECT_LT(tags(), loaded);
}

TEST_F(ChooseConfiguration, AMissingFileIsReportedWithThePossibleCauseWhenItsFolderIsMissing)
{
    const std::u16string error = u"ZEL Tagwarden: Error Opening Configuration";
    const std::u16string cause = u"ZEL Tagwarden: Possible Cause";
    const std::u16string inFolder = (folder.path() / "missing.cfg").u16string();
    EXPECT_EQ(choose(inFolder, 0, 1), -1);
    EXPECT_EQ(titles(), std::vector<std::u16string>{error});
    EXPECT_EQ(dialogs.requests()[0].text, u"There was an error opening the configuration file \"" + inFolder +
                                              u"\". The configuration could not be loaded.");
    // Here nothing precedes the leading slash or backslash, unlike the name above in a folder that
    // exists, and that brings the second dialog. The backslash counts as a separator too.
    for (const char16_t *name : {u"/tagwardV100-missing.cfg", u"\\tagwardV100.cfg"}) {
        EXPECT_EQ(choose(name, 0, 1), -1);
        EXPECT_EQ(titles(), (std::vector<std::u16string>{error, cause}));
    }
}
