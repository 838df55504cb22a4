/*
 * Checks that a WindowControl puts back what its flags select when it goes out of scope, once
 * through an exception and once at a normal block end.
 */
#include "util/ui/WindowControl.h"

#include "tests/support/QtTestApp.h"

#include <QGuiApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(WindowControl, CaptionAndCursorComeBackWhenTheOperationThrows)
{
    QtTestApp app;
    QWidget form;
    form.setWindowTitle(QStringLiteral("Before"));
    try {
        WindowControl saver(WindowControl::ScreenCursor | WindowControl::ControlText, &form);
        saver.setScreenCursor(Qt::WaitCursor);
        // Qt keeps override cursors on a stack; setting the cursor twice shows that no entry is
        // left behind after the restore.
        saver.setScreenCursor(Qt::WaitCursor);
        form.setWindowTitle(QStringLiteral("Validating..."));
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        throw std::runtime_error("operation failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Before"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(WindowControl, AControlsTextAndOwnCursorAreRestored)
{
    QtTestApp app;
    QWidget form;
    auto *label = new QLabel(QStringLiteral("Ready"), &form);
    {
        WindowControl saver(WindowControl::ControlText | WindowControl::ControlCursor, label);
        label->setText(QStringLiteral("Busy"));
        label->setCursor(Qt::WaitCursor);
    }
    EXPECT_EQ(label->text(), QStringLiteral("Ready"));
    // Qt sets this attribute when a widget gets a cursor of its own, so the label must be back to
    // having none, not merely show the old shape.
    EXPECT_FALSE(label->testAttribute(Qt::WA_SetCursor));
}

}
