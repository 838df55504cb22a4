/*
 * Follows a DialogRequest through QtDialogService to its DialogAnswer in the cases that decide its
 * route: no application, a call from another thread, and a call on the GUI thread. Where a dialog
 * does appear, the test registers a callback with QtTestApp::whenModal before calling show(),
 * because show() returns only once the dialog has been answered. The callback inspects the live
 * widget and then presses a button or key to end it. The last test covers the mapping between
 * widgets and the integer handles that requests carry.
 */
#include "platform/qt/QtDialogService.h"
#include "platform/qt/QtWindowHandle.h"
#include "platform/qt/TaskDialogWidget.h"

#include "tests/support/QtTestApp.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <thread>

namespace {

// The box starts checked and cancelling is allowed although no Cancel button is listed; the tests
// below rely on both.
DialogRequest taskRequest()
{
    DialogRequest r;
    r.kind = DialogRequest::Kind::TaskDialog;
    r.title = u"ZEL Tagwarden: Validate All Results";
    r.text = u"3 documents validated";
    r.buttons = {{IDYES, u"&Yes"}, {IDNO, u"&No"}};
    r.cancelAllowed = true;
    r.verificationText = u"Show these results";
    r.verificationChecked = true;
    return r;
}

}

TEST(QtDialogService, WithoutQApplicationAnswersHeadlessAtOnce)
{
    // The test is only meaningful while no Qt application exists, so an application object left
    // over from elsewhere must stop it here.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    QtDialogService service;
    EXPECT_FALSE(QtDialogService::canShowDialogs());
    testing::internal::CaptureStderr();
    DialogAnswer a = service.show(taskRequest());
    std::string err = testing::internal::GetCapturedStderr();
    // Without a screen the answer is No, not Cancel, though the request allows cancelling. The box
    // keeps the state it was requested with, and the title goes to stderr.
    EXPECT_EQ(a.button, IDNO);
    EXPECT_TRUE(a.verificationChecked);
    EXPECT_NE(err.find("ZEL Tagwarden: Validate All Results"), std::string::npos);
}

TEST(QtDialogService, OnAnotherThreadHandsTheRequestToItsFallback)
{
    QtTestApp app;
    ScriptedDialogService scripted;
    scripted.pushButton(IDYES);
    QtDialogService service(&scripted);
    DialogAnswer a;
    bool couldShow = true;
    // The application exists, but canShowDialogs() answers for the calling thread, so it is false
    // here. The results are read only after join(), which makes the worker's writes visible.
    std::thread worker([&] {
        couldShow = QtDialogService::canShowDialogs();
        a = service.show(taskRequest());
    });
    worker.join();
    EXPECT_FALSE(couldShow);
    EXPECT_EQ(a.button, IDYES);
    EXPECT_EQ(scripted.count(), 1u);
}

TEST(QtDialogService, ShowsATaskDialogOnTheGuiThreadAndAnswersThePressedButton)
{
    QtTestApp app;
    QtDialogService service;
    EXPECT_TRUE(QtDialogService::canShowDialogs());
    QWidget *seen = nullptr;
    QtTestApp::whenModal([&](QWidget *modal) {
        seen = modal;
        auto *dialog = qobject_cast<TaskDialogWidget *>(modal);
        ASSERT_NE(dialog, nullptr);
        // The request starts with the box checked, so unchecking it proves that the answer comes
        // from the widget.
        dialog->verificationBox()->setChecked(false);
        dialog->button(IDNO)->click();
    });
    DialogAnswer a = service.show(taskRequest());
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(a.button, IDNO);
    EXPECT_FALSE(a.verificationChecked);
}

TEST(QtDialogService, MessageBoxesAreQMessageBoxesWithTheRequestsButtons)
{
    QtTestApp app;
    QtDialogService service;
    QStringList captions;
    QtTestApp::whenModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *b : box->buttons())
            captions << b->text();
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->defaultButton()->text(), "Yes");
        // Escape must reach the Cancel button, giving IDCANCEL. sendEvent handles the key before
        // it returns.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &esc);
    });
    DialogAnswer a = service.show(messageBoxRequest(0, u"Save changes?", u"ZEL Tagwarden", MB_YESNOCANCEL | MB_ICONWARNING));
    EXPECT_EQ(a.button, IDCANCEL);
    // Only the presence of the captions is checked, since Qt orders message box buttons by
    // platform convention.
    EXPECT_TRUE(captions.contains("Yes") && captions.contains("No") && captions.contains("Cancel"));
}

TEST(QtWindowHandle, MapsOnlyLiveWidgetsOfThisProcess)
{
    QtTestApp app;
    QWidget form;
    QWidget child(&form);
    EXPECT_EQ(widgetFromHandle(windowHandleOf(&form)), &form);
    // A child's handle leads back to its top-level window, not to the child.
    EXPECT_EQ(widgetFromHandle(windowHandleOf(&child)), &form);
    EXPECT_EQ(widgetFromHandle(0), nullptr);
    // An arbitrary number must be looked up and rejected, never used as a pointer.
    EXPECT_EQ(widgetFromHandle(intptr_t(0x12345678)), nullptr);
}
