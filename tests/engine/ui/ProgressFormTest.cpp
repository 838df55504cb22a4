// The progress window: shown only on the thread that loaded the library while
// a QApplication runs there.
#include "engine/api/Library.h"
#include "engine/api/LibraryHosts.h"
#include "engine/api/ProgressForm.h"
#include "engine/config/ConfigClass.h"
#include "engine/ui/ProgressWindow.h"

#include "tests/engine/api/ZelLibrary.h"

#include <QApplication>
#include <QProgressBar>
#include <gtest/gtest.h>

#include <thread>

namespace {

// Each test gets its own QApplication on the thread that runs it. TearDown destroys the window
// before the members go, because a widget must not outlive its QApplication.
class ProgressWindow : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ensureLibraryAttached()); }
    void TearDown() override { destroyProgressWindow(); }

    FreshUser user;
    // QApplication keeps references to argc and argv, so they are declared before app and outlive
    // it.
    int argc = 1;
    char name[8] = "test";
    char *argv[1] = {name};
    QApplication app{argc, argv};
    ConfigClass config{u"/data", nullptr, libraryConfigurationHost()};
};

}

TEST_F(ProgressWindow, NeverShowOptionIsOverriddenOnlyByBitFour)
{
    // 0x40 is the bit behind the form's "Never show the progress bar" box.
    config.general.flags |= 0x40;
    EXPECT_EQ(showProgressWindow(config, 1), 0);
    EXPECT_EQ(progressWindow(), nullptr);
    // 6 is 2 | 4, and its bit 4 beats the option. The call with 1 also answered 0, so the result
    // does not tell whether a window came up.
    EXPECT_EQ(showProgressWindow(config, 6), 0);
    TProgressForm *window = progressWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ZEL Tagwarden Lite v10.02"));
    EXPECT_EQ(window->ProgressBar1->value(), 0);
    EXPECT_EQ(window->ProgressBar1->maximum(), 100);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(ProgressWindow, FirstShowingTakesTheConfiguredPlaceLaterOnesKeepTheWindowsOwn)
{
    config.interface.progressLeft = 40;
    config.interface.progressTop = 30;
    showProgressWindow(config, 1);
    TProgressForm *window = progressWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ProgressForm"));
    EXPECT_EQ(window->pos(), QPoint(40, 30));
    // The place and the bar value are both changed, so the next showing can prove that it keeps
    // 200,150 rather than going back to 40,30, and that it puts the bar back to 0.
    window->move(200, 150);
    window->ProgressBar1->setValue(50);
    EXPECT_EQ(hideProgressWindow(1), 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(showProgressWindow(config, 2), 0);
    EXPECT_EQ(progressWindow(), window) << "hiding keeps the window";
    EXPECT_EQ(window->pos(), QPoint(200, 150));
    EXPECT_EQ(window->ProgressBar1->value(), 0);
    int left = 0, top = 0;
    EXPECT_TRUE(progressWindowPosition(left, top));
    EXPECT_EQ(left, 200);
    EXPECT_EQ(top, 150);
    // Showing with 0 hides a visible window.
    EXPECT_EQ(showProgressWindow(config, 0), 0);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ProgressWindow, HidingBeforeAnyShowingDoesNothing)
{
    EXPECT_EQ(hideProgressWindow(1), 0);
    EXPECT_EQ(hideProgressWindow(0), 0);
    EXPECT_EQ(progressWindow(), nullptr);
}

TEST_F(ProgressWindow, OtherThreadsSucceedWithoutTouchingTheWindow)
{
    // The start values differ from what is expected, so the zeros and the null can only come from
    // the other thread.
    int shown = -1, hidden = -1;
    TProgressForm *seen = reinterpret_cast<TProgressForm *>(1);
    std::thread other([&] {
        shown = showProgressWindow(config, 6);
        hidden = hideProgressWindow(1);
        seen = progressWindow();
    });
    other.join();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(progressWindow(), nullptr) << "no window was made";
}
