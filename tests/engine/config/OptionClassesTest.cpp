// Option classes of a configuration: defaults, copies and the file check.
#include "engine/config/ConfigClass.h"

#include "TestConfigurationHost.h"
#include "platform/DialogService.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// Copying into a std::u16string makes EXPECT_EQ compare the characters; two raw pointers would be
// compared by address.
std::u16string text(const StrStoreW &s)
{
    return s.getString();
}

}

// Each name is the folder, a "/" and a fixed file name, so "/data" gives "/data/log.txt".
TEST(OptionClasses, DefaultNamesLieInTheUserDataFolder)
{
    ConfigClass config(u"/data", nullptr, testConfigurationHost());
    EXPECT_EQ(text(config.general.defaultConfigurationFile), u"/data/tagwardV100.cfg");
    EXPECT_EQ(text(config.general.outputFile), u"/data/output.txt");
    EXPECT_EQ(text(config.log.logFile), u"/data/log.txt");
    EXPECT_EQ(text(config.general.DefaultFileName(2)), u"");
    EXPECT_EQ(text(config.log.DefaultLogFileName(0)), u"");
    EXPECT_EQ(text(config.registryKey), u"Software\\Bramwick\\ZEL Tagwarden Lite v6\\Validator DLL");

    // An empty folder still gets the separator, so the names land in the root folder instead of
    // becoming relative ones.
    ConfigClass without(u"", nullptr, testConfigurationHost());
    EXPECT_EQ(text(without.general.defaultConfigurationFile), u"/tagwardV100.cfg");
    EXPECT_EQ(text(without.log.logFile), u"/log.txt");
    EXPECT_EQ(text(without.general.outputFile), u"/output.txt");
}

// The argument selects what is reset. With 8 the line length stays 99; with 2 it returns to 60 and
// the validator flags to their default, but the sound file set above is kept.
TEST(OptionClasses, ValidatorDefaultsComeBackOnlyWithTheirFlags)
{
    ValidatorConfigClass v;
    v.lineLength = 99;
    v.validatorFlags = 1;
    v.errorsSound.setString(u"beep.wav");
    v.SetDefaults(8);
    EXPECT_EQ(v.lineLength, 99);
    v.SetDefaults(2);
    EXPECT_EQ(v.lineLength, 60);
    EXPECT_EQ(v.validatorFlags, 0x3701eb17u);
    EXPECT_EQ(text(v.errorsSound), u"beep.wav");
}

TEST(OptionClasses, CopyTakesTheSettingsButNotTheToolsOrName)
{
    ConfigClass source(u"/data", nullptr, testConfigurationHost());
    // The numbers differ from section to section, so a value copied into the wrong section would
    // show up below.
    source.general.flags = 1;
    source.log.flags = 2;
    source.validator.maximumErrors = 3;
    source.network.proxyPassword.setString(u"secret");
    source.tools.flags = 4;
    source.callerName.setString(u"ZELEditor");
    ConfigClass target(u"/data", nullptr, testConfigurationHost());
    target.CopyFrom(source);
    EXPECT_EQ(target.general.flags, 1u);
    EXPECT_EQ(target.log.flags, 2u);
    EXPECT_EQ(target.validator.maximumErrors, 3);
    EXPECT_EQ(text(target.network.proxyPassword), u"secret");
    EXPECT_EQ(target.tools.flags, ToolsConfigClass::kDefaultFlags);
    EXPECT_EQ(text(target.callerName), u"");
}

TEST(OptionClasses, CheckFilesOffersTheDefaultOnlyWhenItCanHelp)
{
    // Locals are destroyed in reverse order: the configuration goes first, then the scope while
    // its dialog service still exists, and the folder last.
    TempFolder folder;
    ScriptedDialogService dialogs;
    ScopedDialogService scope(&dialogs);
    ConfigClass config(folder.path().u16string().c_str(), nullptr, testConfigurationHost());
    config.general.defaultConfigurationFile.setString(u"/nowhere/my.cfg");
    // The results tell four cases apart: -2 when there is no default to offer, -1 when nothing
    // needs fixing, 0 when the user declines and 1 when the default was taken over.
    EXPECT_EQ(config.CheckFiles(1), -2) << "no default configuration to offer";
    EXPECT_EQ(dialogs.count(), 0u);
    EXPECT_EQ(config.CheckFiles(2), -2);

    config.general.outputFile.setString(u"/nowhere/out.txt");
    // The answer has to be queued before the call that shows the dialog.
    dialogs.pushButton(IDNO);
    EXPECT_EQ(config.CheckFiles(4), 0) << "the default output file need not exist";
    ASSERT_EQ(dialogs.count(), 1u);
    DialogRequest r = dialogs.requests()[0];
    EXPECT_EQ(r.title, u"ZEL Tagwarden: Try to Fix?");
    EXPECT_EQ(r.instruction, u"Do you want to try to fix this problem?");
    std::u16string output = (folder.path() / "output.txt").u16string();
    EXPECT_EQ(r.text, u"The output file \"/nowhere/out.txt\" can't be written to.\n\nDo you want to try to fix this by "
                      u"using the default file \"" + output + u"\" instead?");

    // The unnamed stream creates an empty file and closes it at once. Its existence is enough for
    // the default to be offered now.
    std::ofstream(folder.path() / "tagwardV100.cfg");
    dialogs.pushButton(IDYES);
    EXPECT_EQ(config.CheckFiles(1), 1);
    EXPECT_EQ(text(config.general.defaultConfigurationFile), (folder.path() / "tagwardV100.cfg").u16string());
    // Index 1 is the second dialog, because the declined one stays recorded at index 0.
    EXPECT_NE(dialogs.requests()[1].text.find(u"The configuration file \"/nowhere/my.cfg\" doesn't exist."),
              std::u16string::npos);
    EXPECT_EQ(config.CheckFiles(1), -1) << "an existing file needs no fix";
}
