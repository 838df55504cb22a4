/*
 * Checks the arithmetic that keeps windows reachable and the helpers that apply it to real
 * widgets. The first tests pass a desktop rectangle or run without an application, so they depend
 * on no screen. The fixture tests read the real desktop and compute their expectations from it,
 * since its size varies between machines.
 */
#include "util/ui/FormHelpers.h"

#include "tests/support/QtTestApp.h"

#include <QLineEdit>

#include <gtest/gtest.h>

TEST(KeepRectOnDesktop, MovesOnlyEdgesThatLeaveTheDesktop)
{
    struct Case {
        QRect desktop;
        int left, top, width, height;
        int wantLeft, wantTop;
    };
    const QRect one(0, 0, 1920, 1080);
    // Two screens, the left one at negative coordinates.
    const QRect two(-1280, 0, 3200, 1080);
    // A window may hang over the right or bottom edge while more than 50 units of it stay on the
    // desktop. With a bottom of 1080, top 1029 is kept, while 1030 is pulled to 1080 - 300 = 780.
    // On the double desktop the right edge is -1280 + 3200 = 1920, so left 1900 becomes 1520.
    const Case cases[] = {
        {one, 100, 100, 400, 300, 100, 100},
        {one, 100, -10, 400, 300, 100, 0},
        {one, 100, 1029, 400, 300, 100, 1029},
        {one, 100, 1030, 400, 300, 100, 780},
        {one, 100, 5000, 400, 300, 100, 780},
        {one, -5, 100, 400, 300, 0, 100},
        {one, 1870, 100, 400, 300, 1520, 100},
        {one, -5, -5, 400, 300, 0, 0},
        {two, -1200, 100, 400, 300, -1200, 100},
        {two, -1300, 100, 400, 300, -1280, 100},
        {two, 1900, 100, 400, 300, 1520, 100},
    };
    for (const Case &c : cases) {
        int left = c.left, top = c.top;
        bool moved = KeepRectOnDesktop(c.desktop, left, top, c.width, c.height);
        EXPECT_EQ(left, c.wantLeft) << c.left << "," << c.top;
        EXPECT_EQ(top, c.wantTop) << c.left << "," << c.top;
        // The result must be true exactly when a coordinate changed.
        EXPECT_EQ(moved, left != c.left || top != c.top);
    }
}

TEST(KeepRectOnDesktop, ChangesNothingWithoutScreens)
{
    // No application may be alive here, or there would be screens to measure. The position then
    // stays as it is and the small default size is used.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    int left = -500, top = 99999;
    EXPECT_FALSE(KeepRectOnDesktop(left, top, 100, 100));
    EXPECT_EQ(left, -500);
    EXPECT_EQ(top, 99999);
    int w = 0, h = 0;
    DefaultFormSize(w, h);
    EXPECT_EQ(w, 750);
    EXPECT_EQ(h, 442);
}

class FormHelpersTest : public testing::Test {
protected:
    // Widgets need a running application; as a member it outlives those made in the test body.
    QtTestApp app;
};

TEST_F(FormHelpersTest, SetFormBoundsKeepsMissingValuesAndTheDesktop)
{
    QRect desktop = desktopRect();
    ASSERT_FALSE(desktop.isEmpty());
    QWidget form;
    form.setGeometry(10, 20, 300, 200);
    SetFormBounds(&form, 40, std::nullopt);
    EXPECT_EQ(form.geometry(), QRect(40, 20, 300, 200));
    // The omitted left keeps the 40 set before. QRect::bottom() is one less than y + height, which
    // is why the expectation uses the sum.
    SetFormBounds(&form, std::nullopt, desktop.bottom() + 100, 320, 240);
    EXPECT_EQ(form.geometry(), QRect(40, desktop.y() + desktop.height() - 240, 320, 240));
}

TEST_F(FormHelpersTest, KeepFormOnDesktopMovesOnlyAFormThatLeftIt)
{
    QRect desktop = desktopRect();
    QWidget form;
    form.setGeometry(30, 40, 200, 100);
    KeepFormOnDesktop(&form);
    EXPECT_EQ(form.geometry(), QRect(30, 40, 200, 100));
    form.setGeometry(desktop.x() - 300, desktop.y() + desktop.height() + 10, 200, 100);
    KeepFormOnDesktop(&form);
    EXPECT_EQ(form.geometry(), QRect(desktop.x(), desktop.y() + desktop.height() - 100, 200, 100));
    KeepFormOnDesktop(nullptr);
}

TEST_F(FormHelpersTest, DefaultSizeFollowsTheDesktop)
{
    QRect desktop = desktopRect();
    int w = 0, h = 0;
    DefaultFormSize(w, h);
    // One short dimension is enough for the smaller size.
    bool small = desktop.width() < 1280 || desktop.height() < 1050;
    EXPECT_EQ(w, small ? 750 : 850);
    EXPECT_EQ(h, small ? 442 : 650);
}

TEST_F(FormHelpersTest, FocusGoesOnlyToVisibleEnabledFocusableControls)
{
    QWidget form;
    auto *edit = new QLineEdit(&form);
    // A form not yet shown makes its child invisible. Afterwards each step spoils one condition
    // and restores the previous one, so every 0 has a single cause.
    EXPECT_EQ(FocusControlSafely(edit), 0);
    form.show();
    EXPECT_EQ(FocusControlSafely(edit), 1);
    edit->setEnabled(false);
    EXPECT_EQ(FocusControlSafely(edit), 0);
    edit->setEnabled(true);
    edit->setFocusPolicy(Qt::NoFocus);
    EXPECT_EQ(FocusControlSafely(edit), 0);
    EXPECT_EQ(FocusControlSafely(nullptr), 0);
}
