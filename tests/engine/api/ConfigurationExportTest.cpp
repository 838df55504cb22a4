// ZELHTMLConfiguration: loading, the refused save flags, resets with and
// without their question, cleaning, and a failed load that ends the call;
// through the dlopen'ed library, where nobody answers (a question is No).
// Linked in, with scripted answers: Yes to the reset question.
#include "ZelLibrary.h"

#include "engine/api/HandleTable.h"
#include "engine/api/Library.h"
#include "engine/api/zelvalidator.h"
#include "engine/config/CfgStoreW.h"
#include "engine/config/ConfigClass.h"
#include "platform/DialogService.h"

namespace {

// Drives the export through the loaded library. A load or a reset that went through answers with
// the configuration's handle, so the tests compare with config where others might expect 0.
class LibraryConfiguration : public LibraryFixture {
protected:
    void SetUp() override
    {
        // The base comes first because the next line already uses its library and its
        // configuration handle.
        LibraryFixture::SetUp();
        ASSERT_EQ(zel.SetString(config, ZELCFGDEFAULTCONFIGFILE, ZEL_DEFAULT_CONFIGURATION), 0);
    }

    // Whether the configuration store knows the element: 0 for an empty
    // store and for the built-in tables alike.
    int knowsHtml() { return zel.GetInteger4EZW(config, ZELCFGISTAGNAME, u"html"); }
};

}

TEST_F(LibraryConfiguration, LoadsTheDefaultFileAndRefusesToSaveIt)
{
    // The do-nothing flag outweighs the load flag beside it: the answer is 0, not the handle, and
    // no file is read.
    EXPECT_EQ(zel.HTMLConfiguration(0, config, ZELCONFIGDONOTHING | ZELCONFIGLOADDEFAULT), 0);
    EXPECT_EQ(knowsHtml(), 0) << "0x100 does nothing";
    EXPECT_EQ(zel.HTMLConfiguration(0, config, ZELCONFIGLOADMAKECURRENT | ZELCONFIGLOADDEFAULT), config);
    EXPECT_EQ(knowsHtml(), 1);
    // A refused save shows no dialog; the -9 is all the caller gets.
    std::string report = reportOf([&] {
        EXPECT_EQ(zel.HTMLConfiguration(0, config, ZELCONFIGSAVE), -9);
        // The reset flags are not carried out either: html is still known afterwards, so the
        // refusal comes before the reset.
        EXPECT_EQ(zel.HTMLConfiguration(0, config, ZELCONFIGSAVEAS | ZELCONFIGRESETBUILTINS | ZELCONFIGRESETCARRYOUT), -9);
    });
    EXPECT_EQ(report, "");
    EXPECT_EQ(knowsHtml(), 1);

    // 99 was never handed out, so the call ends with the bad handle report before any load.
    report = reportOf([&] { EXPECT_EQ(zel.HTMLConfiguration(0, 99, ZELCONFIGLOADDEFAULT), -1); });
    EXPECT_TRUE(has(report, "ZELHTMLConfiguration():\n\nbad handle")) << report;
}

TEST_F(LibraryConfiguration, ALoadShowsItsOutcomeOnlyWhenAsked)
{
    const std::string failed = "ZEL Tagwarden: Error Loading Configuration File\n  An error occurred loading the configuration.";
    const std::string loaded = "ZEL Tagwarden: Success\n  The configuration was loaded successfully.";
    std::string report = reportOf([&] { EXPECT_EQ(zel.HTMLConfiguration(0, config, ZELCONFIGLOADDEFAULT), config); });
    EXPECT_EQ(report, "");
    report = reportOf(
        [&] { EXPECT_EQ(zel.HTMLConfiguration(0, config, ZELCONFIGLOADDEFAULT | ZELCONFIGLOADDIALOGS), config); });
    EXPECT_TRUE(has(report, loaded)) << report;
    EXPECT_FALSE(has(report, failed)) << report;

    // This setting names the file for ZELCONFIGLOADNEXT, while ZELCONFIGLOADDEFAULT goes by the
    // one set in SetUp.
    ASSERT_EQ(zel.SetString(config, ZELCFGCONFIGFILE, "/no/such/folder/missing.cfg"), 0);
    report = reportOf(
        [&] { EXPECT_EQ(zel.HTMLConfiguration(0, config, ZELCONFIGLOADNEXT | ZELCONFIGLOADDIALOGS), -3); });
    EXPECT_TRUE(has(report, failed)) << report;
    EXPECT_FALSE(has(report, loaded)) << report;
}

TEST_F(LibraryConfiguration, ResetsAskWhenToldAndNoChangesNothing)
{
    ASSERT_EQ(zel.HTMLConfiguration(0, config, ZELCONFIGLOADDEFAULT), config);
    // 0x40006 asks before it does anything. With nobody to answer, the question counts as No, so
    // the call returns 0 and the loaded tags stay.
    std::string report = reportOf([&] { EXPECT_EQ(zel.HTMLConfiguration(0, config, 0x40006), 0); });
    EXPECT_TRUE(has(report, "ZEL Tagwarden: Reset Configuration?\n  Are you sure you want to reset")) << report;
    EXPECT_EQ(knowsHtml(), 1);

    report = reportOf([&] {
        // These flags reset without a question but still announce it afterwards.
        EXPECT_EQ(zel.HTMLConfiguration(0, config, ZELCONFIGRESETBUILTINS | ZELCONFIGRESETCARRYOUT), config);
    });
    EXPECT_TRUE(has(report, "ZEL Tagwarden: Configuration Reset\n  The configuration has been reset.")) << report;
    EXPECT_EQ(knowsHtml(), 0);

    // The reset above already left html unknown, so the file is loaded again; otherwise the last
    // check would pass even if the next reset did nothing.
    ASSERT_EQ(zel.HTMLConfiguration(0, config, ZELCONFIGLOADDEFAULT), config);
    report = reportOf([&] {
        EXPECT_EQ(zel.HTMLConfiguration(0, config, ZELCONFIGRESETEMPTY | ZELCONFIGRESETCARRYOUT | ZELCONFIGNORESETDIALOG),
                  config);
    });
    EXPECT_EQ(report, "");
    EXPECT_EQ(knowsHtml(), 0);
}

TEST_F(LibraryConfiguration, AFailedLoadEndsTheCallBeforeAnythingReportsSuccess)
{
    ASSERT_EQ(zel.SetString(config, ZELCFGCONFIGFILE, "/no/such/folder/missing.cfg"), 0);
    // Each of these would show a dialog if it were reached, so the empty report proves that the
    // failed load returned -3 ahead of them all.
    const int everythingAfter = ZELCONFIGRESETBUILTINS | ZELCONFIGRESETCARRYOUT | ZELCONFIGCLEAN | ZELCONFIGSHOWLOADERROR |
                                ZELCONFIGSHOWLOADSUCCESS;
    std::string report = reportOf([&] { EXPECT_EQ(zel.HTMLConfiguration(0, config, ZELCONFIGLOADNEXT | everythingAfter), -3); });
    EXPECT_EQ(report, "");

    report = reportOf([&] {
        // The same flags without a load. The clean question counts as No, but unlike the reset
        // question it does not end the call, and both outcome messages appear although no file was
        // read.
        EXPECT_EQ(zel.HTMLConfiguration(0, config, ZELCONFIGCLEAN | ZELCONFIGSHOWLOADERROR | ZELCONFIGSHOWLOADSUCCESS),
                  config);
    });
    EXPECT_TRUE(has(report, "ZEL Tagwarden: Clean Configuration?")) << report;
    EXPECT_TRUE(has(report, "ZEL Tagwarden: Error Loading Configuration File\n  An error occurred loading the configuration."))
        << report;
    EXPECT_TRUE(has(report, "ZEL Tagwarden: Success\n  The configuration was loaded successfully.")) << report;
}

TEST(ConfigurationExport, YesToTheResetQuestionMakesTheConfigurationCurrentAndAnswersOne)
{
    FreshUser user;
    ASSERT_TRUE(ensureLibraryAttached());
    const int handle = newHandle(1);
    ConfigClass *config = lookupConfig(handle);
    ASSERT_NE(config, nullptr);
    config->general.defaultConfigurationFile.setString(u"" ZEL_DEFAULT_CONFIGURATION);
    ScriptedDialogService dialogs;
    ScopedDialogService scope(&dialogs);
    ASSERT_EQ(ZELHTMLConfiguration(0, handle, ZELCONFIGLOADDEFAULT), handle);
    const int tags = config->cfgStore->GetCount(CFG_TABLE_TAGS);
    ASSERT_GT(tags, 0);
    // A second configuration is made current here, so that the check after the first Yes can only
    // hold if that call switched back.
    const int other = newHandle(1);
    ASSERT_EQ(ZELHTMLConfiguration(0, other, ZELCONFIGRESETBUILTINS), other);
    ASSERT_EQ(currentConfiguration().config, lookupConfig(other));

    // The answer has to be queued before the call, because the dialog is answered while the export
    // runs.
    dialogs.pushButton(IDYES);
    EXPECT_EQ(ZELHTMLConfiguration(0, handle, 0x40006), 1);
    EXPECT_EQ(currentConfiguration().config, config);
    EXPECT_EQ(config->cfgStore->GetCount(CFG_TABLE_TAGS), tags) << "without 0x8 nothing is reset";

    dialogs.pushButton(IDYES);
    // This value contains 0x8, which 0x40006 lacks, so now the tables are reset and the tag count
    // falls to that of the built-in ones.
    EXPECT_EQ(ZELHTMLConfiguration(0, handle, 0x4000c), 1);
    EXPECT_LT(config->cfgStore->GetCount(CFG_TABLE_TAGS), tags);
    const std::vector<DialogRequest> r = dialogs.requests();
    // Two questions and one notice. The first Yes reset nothing and so announced nothing, which
    // puts the notice last, at index 2; the loads and the call on the other handle showed no
    // dialog.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].icon, DialogRequest::Icon::Question);
    EXPECT_EQ(r[2].title, u"ZEL Tagwarden: Configuration Reset");
    freeHandle(handle, 0);
    freeHandle(other, 0);
}

// File names are case-sensitive: a missing next file spelt like the missing
// default file in another case is another file, and the default file that
// would stand in for the default is not offered for it.
TEST(ConfigurationExport, ANextFileSpeltLikeTheDefaultInAnotherCaseIsAnotherFile)
{
    FreshUser user;
    ASSERT_TRUE(ensureLibraryAttached());
    const int handle = newHandle(1);
    ConfigClass *config = lookupConfig(handle);
    ASSERT_NE(config, nullptr);
    const std::filesystem::path fallback = config->general.DefaultFileName(1).getString();
    // Remembers whether the file was there already, so that the end of the test removes only a
    // copy it made itself.
    const bool madeFallback = !std::filesystem::exists(fallback);
    if (madeFallback) {
        std::filesystem::create_directories(fallback.parent_path());
        std::filesystem::copy_file(ZEL_DEFAULT_CONFIGURATION, fallback);
    }
    // The two names differ only in the case of their first letter, and neither file exists.
    config->general.defaultConfigurationFile.setString((user.root() / "Missing.cfg").u16string().c_str());
    config->general.nextConfigurationFile.setString((user.root() / "missing.cfg").u16string().c_str());
    ScriptedDialogService dialogs;
    ScopedDialogService scope(&dialogs);
    dialogs.pushButton(IDYES);
    EXPECT_EQ(ZELHTMLConfiguration(0, handle, ZELCONFIGLOADDEFAULT | ZELCONFIGLOADNEXT), -3);
    EXPECT_TRUE(dialogs.requests().empty());

    // Spelt alike, it is the default file, and the stand-in is offered.
    config->general.nextConfigurationFile = config->general.defaultConfigurationFile;
    EXPECT_EQ(ZELHTMLConfiguration(0, handle, ZELCONFIGLOADDEFAULT | ZELCONFIGLOADNEXT), handle);
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].title, u"ZEL Tagwarden: Try to Fix?");
    freeHandle(handle, 0);
    if (madeFallback)
        std::filesystem::remove(fallback);
}
