/*
 * Covers storing a window's place as a number list and applying it again. The text begins with 1
 * and the count, followed by left, top, width, height and a maximized flag. Saving merges the
 * form's present state with the text already stored, so the tests preload that text; restoring
 * also accepts a list without the flag.
 */
#include "util/ui/FormPosition.h"

#include "util/IntStoreW.h"
#include "util/StrStoreExW.h"
#include "util/ui/FormHelpers.h"

#include "NumberLists.h"
#include "tests/support/QtTestApp.h"

#include <gtest/gtest.h>

namespace {

class FormPositionTest : public testing::Test {
protected:
    // The application is declared before the form because members are built in this order and
    // destroyed in reverse, and a QWidget must not exist without it.
    QtTestApp app;
    QWidget form;
};

}

TEST_F(FormPositionTest, SavesTheMovedFormAndWithOptionOneKeepsTheStoredPlace)
{
    StrStoreExW position(u"1,4,10,20,300,200,");
    form.setGeometry(15, 25, 320, 240);
    EXPECT_TRUE(SaveFormPosition(position, &form, 0));
    EXPECT_EQ(std::u16string(position.getString()), u"1,5,15,25,320,240,0,");

    // Option 1 takes the new size but keeps the stored 10, 20; with nothing stored the place
    // becomes -1, -1.
    position.setString(u"1,4,10,20,300,200,");
    EXPECT_TRUE(SaveFormPosition(position, &form, 1));
    EXPECT_EQ(numbersOf(position), (std::vector<int>{10, 20, 320, 240, 0}));

    position.setString(u"");
    EXPECT_TRUE(SaveFormPosition(position, &form, 1));
    EXPECT_EQ(numbersOf(position), (std::vector<int>{-1, -1, 320, 240, 0}));
    EXPECT_FALSE(SaveFormPosition(position, nullptr, 0));
}

TEST_F(FormPositionTest, RestoresBoundsAndRefusesShortOrBrokenLists)
{
    form.setGeometry(5, 6, 200, 100);
    struct Case {
        const char16_t *text;
        int result;
        QRect after;
    };
    // Fewer than four numbers are refused. A width of 0 still answers 1 but leaves the form alone,
    // so the result alone does not prove that the form moved.
    const Case cases[] = {
        {u"1,3,50,50,750,", 0, QRect(5, 6, 200, 100)},
        {u"garbage", 0, QRect(5, 6, 200, 100)},
        {u"1,4,50,50,0,442,", 1, QRect(5, 6, 200, 100)},
        {u"1,4,50,50,450,300,", 1, QRect(50, 50, 450, 300)},
    };
    for (const Case &c : cases) {
        StrStoreExW position(c.text);
        EXPECT_EQ(RestoreFormPosition(position, &form), c.result) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(form.geometry(), c.after) << QString::fromUtf16(c.text).toStdString();
    }
    EXPECT_EQ(RestoreFormPosition(StrStoreExW(u"1,4,50,50,450,300,"), nullptr), 0);
}

TEST_F(FormPositionTest, AStoredTopBelowTheDesktopIsPulledBack)
{
    QRect desktop = desktopRect();
    const int bottom = desktop.y() + desktop.height();
    IntStoreW v;
    // Only 50 units would remain visible, so the form is raised until its lower edge meets the
    // desktop's.
    for (int n : {20, bottom - 50, 300, 200})
        v.addInt(n);
    StrStoreExW position;
    position.setNumberList(v);
    ASSERT_EQ(RestoreFormPosition(position, &form), 1);
    EXPECT_EQ(form.geometry().bottom() + 1, bottom);
}

TEST_F(FormPositionTest, MaximizedPlaceRoundTripsAndUnmaximizesToTheSavedBounds)
{
    StrStoreExW position(u"1,5,30,40,400,250,1,");
    ASSERT_EQ(RestoreFormPosition(position, &form), 1);
    form.show();
    EXPECT_TRUE(form.isMaximized());

    // While maximized, the normal bounds are saved with flag 1, not the size of the screen;
    // otherwise leaving the maximized state later would have no useful size to return to.
    StrStoreExW saved;
    EXPECT_TRUE(SaveFormPosition(saved, &form, 0));
    EXPECT_EQ(numbersOf(saved), (std::vector<int>{30, 40, 400, 250, 1}));

    form.showNormal();
    EXPECT_FALSE(form.isMaximized());
    EXPECT_EQ(form.geometry(), QRect(30, 40, 400, 250));
}

TEST_F(FormPositionTest, MinimizedFormKeepsTheStoredBounds)
{
    form.setGeometry(15, 25, 320, 240);
    form.show();
    form.setWindowState(Qt::WindowMinimized);
    // The stored bounds differ from the form's own on purpose: when minimized the stored ones win,
    // and the maximized flag is reset to 0.
    StrStoreExW position(u"1,5,10,20,300,200,1,");
    EXPECT_TRUE(SaveFormPosition(position, &form, 0));
    EXPECT_EQ(numbersOf(position), (std::vector<int>{10, 20, 300, 200, 0}));
}
