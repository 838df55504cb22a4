/*
 * Drives the tip window in its two modes: a single hint tied to bits of a flag word, and a list of
 * tips that can be stepped through. ShowTips decides whether a hint is wanted, then opens a
 * modeless window, a modal one for an owner, or asks the dialog service where no window can be
 * used. Closing writes the check box back into the flags. The window pointer and the saved place
 * are shared by all tests, so the fixture resets both.
 */
#include "util/ui/TJXTipForm.h"

#include "platform/DialogService.h"
#include "util/StrStoreExW.h"

#include "NumberLists.h"
#include "tests/support/QtTestApp.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <thread>

namespace {

// The empty text ends the list and is not counted, leaving three tips.
const char16_t *const kTips[] = {u"First tip", u"Second tip", u"Third tip", u""};

class TJXTipFormTest : public testing::Test {
protected:
    // The saved place outlives a single test; emptied here, it cannot move the next window.
    TJXTipFormTest() { tipFormPosition().setString(u""); }
    ~TJXTipFormTest() override
    {
        // The flag word a test handed over lived in its body, which has
        // ended: the window must not write to it when it goes.
        if (JXTipForm())
            JXTipForm()->flagWord = nullptr;
        // Runs before the members are destroyed, so the application still exists while the window
        // goes. Deleting null is harmless when no window was opened.
        delete JXTipForm();
    }

    QtTestApp app;
};

}

TEST_F(TJXTipFormTest, HintIsShownOnlyWhileItsBitsAreWantedUnlessForced)
{
    // Bit 0x2 is missing from 0x1, so the hint counts as dismissed. Forcing it with 1 overrides
    // that, but not a missing flag word.
    uint32_t flags = 0x1;
    ShowTips(nullptr, u"It is not recommended to allow multi-line quotes.", &flags, 0, 0x2);
    EXPECT_EQ(JXTipForm(), nullptr);
    ShowTips(nullptr, u"It is not recommended to allow multi-line quotes.", nullptr, 1, 0x2);
    EXPECT_EQ(JXTipForm(), nullptr);
    ShowTips(nullptr, u"It is not recommended to allow multi-line quotes.", &flags, 1, 0x2);
    ASSERT_NE(JXTipForm(), nullptr);
    EXPECT_TRUE(JXTipForm()->isVisible());
    EXPECT_TRUE(JXTipForm()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(JXTipForm()->windowTitle(), "Tip");
    EXPECT_TRUE(JXTipForm()->PreviousTipButton->isHidden());
    EXPECT_TRUE(JXTipForm()->NextTipButton->isHidden());
    EXPECT_FALSE(JXTipForm()->NotAgainCheckBox->isChecked());

    // The next hint replaces the window.
    QPointer<TJXTipForm> first = JXTipForm();
    // The QPointer turns null only when its object is destroyed, which proves that the old window
    // was deleted and not just reused.
    ShowTips(nullptr, u"Another", &flags, 1, 0x4);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(JXTipForm(), nullptr);
    EXPECT_EQ(JXTipForm()->TipTextBox->toPlainText(), "\nAnother");
}

TEST_F(TJXTipFormTest, TheCheckBoxDecidesWhetherTheHintIsWantedAgain)
{
    // Of 0x13 only the hint's own bit 0x2 may change: ticking the box clears it, giving 0x11, and
    // the other bits stay.
    uint32_t flags = 0x13;
    ShowTips(nullptr, u"hint", &flags, 0, 0x2);
    ASSERT_NE(JXTipForm(), nullptr);
    JXTipForm()->NotAgainCheckBox->setChecked(true);
    JXTipForm()->OKBtn->click();
    EXPECT_FALSE(JXTipForm()->isVisible());
    EXPECT_EQ(flags, 0x11u);

    // The bit is now clear, so the hint has to be forced. Closing with the box unticked sets the
    // bit again.
    ShowTips(nullptr, u"hint", &flags, 1, 0x2);
    JXTipForm()->close();
    EXPECT_EQ(flags, 0x13u);
}

TEST_F(TJXTipFormTest, TextAlwaysStartsWithOneEmptyLine)
{
    TJXTipForm form;
    struct Case {
        const char16_t *text;
        QString shown;
    };
    // One line break is put in front unless the text brings its own. A final line end is dropped,
    // and an empty or null text stays empty without the extra line.
    const Case cases[] = {
        {u"One line", "\nOne line"},
        {u"Line one\r\nLine two", "\nLine one\nLine two"},
        {u"\nStarts with its own", "\nStarts with its own"},
        {u"a\n\nb\r\n", "\na\n\nb"},
        {u"", ""},
        {nullptr, ""},
    };
    for (const Case &c : cases) {
        form.SetTipText(c.text);
        EXPECT_EQ(form.TipTextBox->toPlainText(), c.shown);
        // The cursor must be back at the start, or a long tip could open scrolled to its end.
        EXPECT_EQ(form.TipTextBox->textCursor().position(), 0);
    }
}

TEST_F(TJXTipFormTest, ListModeStepsThroughTheTipsAndWraps)
{
    TJXTipForm form;
    form.tipList = kTips;
    // InitTips moves on before showing, so index 0 leads to the second tip, titled #2 because
    // titles count from 1.
    form.currentIndex = 0;
    form.showAtStartup = 1;
    form.InitTips();
    EXPECT_EQ(form.tipCount, 3);
    EXPECT_EQ(form.windowTitle(), "Tip #2 of 3");
    EXPECT_EQ(form.TipTextBox->toPlainText(), "\nSecond tip");
    EXPECT_FALSE(form.NextTipButton->isHidden());
    EXPECT_EQ(form.NotAgainCheckBox->text(), "&Show tips at startup");
    // In list mode a tick means that tips are wanted, the opposite of its meaning for a single
    // hint.
    EXPECT_TRUE(form.NotAgainCheckBox->isChecked());

    form.NextTipButton->click();
    EXPECT_EQ(form.windowTitle(), "Tip #3 of 3");
    // Stepping past the last tip returns to the first, and stepping back from the first goes to
    // the last.
    form.NextTipButton->click();
    EXPECT_EQ(form.windowTitle(), "Tip #1 of 3");
    form.PreviousTipButton->click();
    EXPECT_EQ(form.windowTitle(), "Tip #3 of 3");

    form.NotAgainCheckBox->setChecked(false);
    // The box is carried into showAtStartup by this call.
    form.SaveTipState();
    EXPECT_EQ(form.showAtStartup, 0);
}

TEST_F(TJXTipFormTest, IndexPastTheEndStartsOverAndAnEmptyListShowsNothing)
{
    TJXTipForm form;
    form.tipList = kTips;
    // A stored index can be larger than the list, for instance when the list became shorter; 7 of
    // 3 begins again at the first tip.
    form.currentIndex = 7;
    form.InitTips();
    EXPECT_EQ(form.windowTitle(), "Tip #1 of 3");

    // With no tips both steps must do nothing: there is no entry to show and no count to wrap by.
    const char16_t *const none[] = {u""};
    TJXTipForm empty;
    empty.tipList = none;
    empty.InitTips();
    empty.NextTip();
    empty.PreviousTip();
    EXPECT_EQ(empty.tipCount, 0);
    EXPECT_EQ(empty.windowTitle(), "Tip");
}

TEST_F(TJXTipFormTest, ModalHintForAnOwnerIsCentredKeepsTheSavedPlaceAndIsFreed)
{
    QWidget owner;
    owner.setGeometry(100, 100, 800, 600);
    owner.show();
    // The size comes from this text but the position does not: the window is centred on its owner,
    // at 100 + 308 / 2 = 254 and 100 + 429 / 2 = 314, rounded down.
    tipFormPosition().setString(u"1,5,10,20,492,171,0,");
    uint32_t flags = 0x2;
    QRect seen;
    // Has to be arranged before ShowTips, which returns only after the modal window is closed. The
    // geometry is copied here because the window is gone afterwards.
    QtTestApp::whenModal([&](QWidget *modal) {
        auto *tip = dynamic_cast<TJXTipForm *>(modal);
        ASSERT_NE(tip, nullptr);
        seen = tip->geometry();
        tip->NotAgainCheckBox->setChecked(true);
        tip->OKBtn->click();
    });
    ShowTips(&owner, u"To enable or disable logging, go to the 'Logging' page.", &flags, 0, 0x2);
    EXPECT_EQ(seen.topLeft(), QPoint(100 + (800 - 492) / 2, 100 + (600 - 171) / 2));
    EXPECT_EQ(JXTipForm(), nullptr);
    EXPECT_EQ(flags, 0u);
    // The centred position must not replace the saved one, or the next free-standing tip would
    // open there.
    EXPECT_EQ(numbersOf(tipFormPosition()), (std::vector<int>{10, 20, 492, 171, 0}));
}

TEST_F(TJXTipFormTest, ModelessWindowSavesItsPlaceWhenClosed)
{
    uint32_t flags = 0x8;
    ShowTips(nullptr, u"hint", &flags, 0, 0x8);
    ASSERT_NE(JXTipForm(), nullptr);
    JXTipForm()->setGeometry(40, 50, 520, 200);
    // Closing, not moving, is what stores the place; the list ends in 0 because the window is not
    // maximized.
    JXTipForm()->close();
    EXPECT_EQ(numbersOf(tipFormPosition()), (std::vector<int>{40, 50, 520, 200, 0}));
    // A new window opens where the last one was.
    ShowTips(nullptr, u"hint", &flags, 1, 0x8);
    EXPECT_EQ(JXTipForm()->geometry(), QRect(40, 50, 520, 200));
}

TEST(TJXTipFormHeadless, WithoutQApplicationTheHintGoesToTheDialogService)
{
    // The branch under test is taken only without an application, so none may be left over from
    // another test.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    ScriptedDialogService scripted;
    ScopedDialogService scope(&scripted);
    // The scripted answer is queued before the call: OK with the box ticked, which must clear bit
    // 0x2 and turn 0x6 into 0x4.
    DialogAnswer a;
    a.button = IDOK;
    a.verificationChecked = true;
    scripted.push(a);
    uint32_t flags = 0x6;
    ShowTips(nullptr, u"It is not recommended to allow multi-line quotes.", &flags, 0, 0x2);
    ASSERT_EQ(scripted.count(), 1u);
    DialogRequest r = scripted.requests()[0];
    EXPECT_EQ(r.title, u"Tip");
    EXPECT_EQ(r.text, u"It is not recommended to allow multi-line quotes.");
    EXPECT_EQ(r.verificationText, u"&Do not show this again");
    EXPECT_EQ(flags, 0x4u);
    EXPECT_EQ(JXTipForm(), nullptr);
}

TEST_F(TJXTipFormTest, AnotherThreadAsksTheServiceAndLeavesTheWindowAlone)
{
    // The window is opened first, on the main thread, to show that the worker's request neither
    // replaces it nor changes its text.
    uint32_t flags = 0x2;
    ShowTips(nullptr, u"window", &flags, 0, 0x2);
    TJXTipForm *window = JXTipForm();
    ASSERT_NE(window, nullptr);
    ScriptedDialogService scripted;
    ScopedDialogService scope(&scripted);
    // Qt widgets may be used only on the main thread, so the worker's hint has to go to the
    // service. Joining before the checks ends its use of the flags and the service.
    std::thread worker([&] { ShowTips(nullptr, u"from a worker", &flags, 0, 0x2); });
    worker.join();
    EXPECT_EQ(scripted.count(), 1u);
    EXPECT_EQ(JXTipForm(), window);
    EXPECT_EQ(window->TipTextBox->toPlainText(), "\nwindow");
}
