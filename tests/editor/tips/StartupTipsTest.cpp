// The start-up tips and one-time notices: which tip shows next, what
// closing the window keeps in the settings, and when a notice may show.
#include "editor/tips/StartupTips.h"
#include "tests/editor/DocumentTestSupport.h"
#include "util/ui/TJXTipForm.h"

#include <QCheckBox>
#include <QPlainTextEdit>

namespace {

class StartupTipsTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        InstallEditorTipHooks();
    }
    void TearDown() override
    {
        delete JXTipForm();
        DocumentFixture::TearDown();
    }
};

TEST_F(StartupTipsTest, EachStartShowsTheTipAfterTheOneShownLast)
{
    EXPECT_EQ(ui().tipCurrentIndex, -1);
    ShowStartupTips(false);
    TJXTipForm *form = JXTipForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tip #1 of 28"));
    EXPECT_TRUE(form->NotAgainCheckBox->isChecked());
    form->OKBtnClick();
    EXPECT_EQ(ui().tipCurrentIndex, 0);
    EXPECT_TRUE(ui().tipFlags & 0x2);
    delete form;

    ShowStartupTips(false);
    form = JXTipForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tip #2 of 28"));
    // Unticked, the next start shows none; the Help menu's item still does.
    form->NotAgainCheckBox->setChecked(false);
    form->OKBtnClick();
    EXPECT_FALSE(ui().tipFlags & 0x2);
    delete form;
    ShowStartupTips(false);
    EXPECT_EQ(JXTipForm(), nullptr);
    ShowStartupTips(true);
    ASSERT_NE(JXTipForm(), nullptr);
    EXPECT_EQ(JXTipForm()->windowTitle(), QStringLiteral("Tip #3 of 28"));
}

TEST_F(StartupTipsTest, AStoredIndexOutOfRangeStillOpensOnATip)
{
    // Past the end counts as the last tip, so the list wraps to the first;
    // a damaged negative index starts from the beginning.
    const struct {
        int stored;
        const char *caption;
    } cases[] = {{3, "Tip #5 of 28"}, {27, "Tip #1 of 28"}, {28, "Tip #1 of 28"},
                 {500, "Tip #1 of 28"}, {-7, "Tip #1 of 28"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        delete JXTipForm();
        ui().tipCurrentIndex = c.stored;
        ShowStartupTips(true);
        ASSERT_NE(JXTipForm(), nullptr);
        EXPECT_EQ(JXTipForm()->windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_FALSE(JXTipForm()->TipTextBox->toPlainText().isEmpty());
    }
}

TEST_F(StartupTipsTest, ANoticeWaitsForTheMainWindowAndNamesF11ForFullScreen)
{
    state().mainWindowReady = false;
    ShowNotice(0x20);
    EXPECT_EQ(JXTipForm(), nullptr);
    state().mainWindowReady = true;
    ShowNotice(0x20);
    ASSERT_NE(JXTipForm(), nullptr);
    const QString text = JXTipForm()->TipTextBox->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("or press F11."))) << text.toStdString();
    JXTipForm()->NotAgainCheckBox->setChecked(true);
    JXTipForm()->OKBtnClick();
    EXPECT_FALSE(ui().tipFlags & 0x20);
}

TEST_F(StartupTipsTest, TheListHoldsTwentyEightTipsAndTheGivenTextsAsTheyStand)
{
    int count = 0;
    while (kStartupTips[count][0])
        ++count;
    EXPECT_EQ(count, kStartupTipCount);
    EXPECT_EQ(std::u16string(kStartupTips[26]), u"You can middle-click on a document tab to close it.");
    EXPECT_EQ(std::u16string(kStartupTips[8]), u"Press Ctrl+G to quickly go to a specific line and character location.");
}

}

namespace {

const std::string kProductSection = "HCU_Software\\Bramwick\\ZEL Tagwarden Lite v6";

TEST_F(StartupTipsTest, TheConsentFlagsLiveUnderTheProductKeyAndAreWrittenAgainWhenTheProgramGoes)
{
    // Missing: the value in memory is written as the default.
    ACTipFlags = 0x7FFFFFFF;
    loadACTipFlags();
    EXPECT_EQ(iniValue(registryText(), kProductSection, "ACTipFlags"), "2147483647");

    ACTipFlags = 0x7FFFFFFE;
    saveACTipFlags();
    ACTipFlags = 1;
    loadACTipFlags();
    EXPECT_EQ(ACTipFlags, 0x7FFFFFFEu);

    // The program object takes its settings store down last: the flags of
    // this run reach the file, with no program registered any more.
    ACTipFlags = 0x7FFFFFF0;
    setProgram(nullptr);
    program.reset();
    EXPECT_EQ(iniValue(registryText(), kProductSection, "ACTipFlags"), "2147483632");
    makeProgram();
    ACTipFlags = 0x7FFFFFFF;
}

}
