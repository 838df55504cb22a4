/*
 * Takes ShowTaskDialog from its flags and texts to a real Qt widget and back to the id it returns.
 * The fixture makes the Qt service current for each test, so the plain function call ends in a
 * TaskDialogWidget. As the call blocks until the dialog ends, each test first registers a callback
 * that examines and answers the dialog, and checks what it recorded afterwards.
 */
#include "platform/qt/QtDialogService.h"
#include "platform/qt/QtWindowHandle.h"
#include "platform/qt/TaskDialogWidget.h"
#include "util/JXTDInfo.h"
#include "util/TaskDialog.h"

#include "tests/support/QtTestApp.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The order of the members matters. They are built from top to bottom and destroyed in reverse, so
// scope lets go of the service before it is destroyed, and the application outlives both.
class QtTaskDialogTest : public testing::Test {
protected:
    QtTestApp app;
    QtDialogService service;
    ScopedDialogService scope{&service};
};

}

TEST_F(QtTaskDialogTest, YesNoQuestionShowsBothButtonsAndEscapeAnswersCancel)
{
    QStringList captions;
    bool yesIsDefault = false;
    QtTestApp::whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TaskDialogWidget *>(modal);
        ASSERT_NE(dialog, nullptr);
        for (QPushButton *b : dialog->buttons())
            captions << b->text();
        yesIsDefault = dialog->defaultPushButton() == dialog->button(IDYES);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(dialog, &esc);
    });
    // Escape gives IDCANCEL even though the dialog offers only Yes and No, so callers must expect
    // a third answer.
    EXPECT_EQ(ShowTaskDialog(0, u"Are you sure?", u"ZEL Tagwarden: Reset?", 0x24, nullptr, nullptr), IDCANCEL);
    EXPECT_EQ(captions, (QStringList{"Yes", "No"}));
    EXPECT_TRUE(yesIsDefault);
}

TEST_F(QtTaskDialogTest, SaveSetIsModalToTheOwnerAndAnswersTheCustomButton)
{
    QWidget owner;
    owner.setWindowTitle("Editor");
    owner.show();
    JXTDInfo info;
    info.flags |= JXTD_SAVE_BUTTONS;
    info.SetFooterInfo(u"Automatic saving can be enabled in the Editor Options so that this question is not asked.", 0);
    QWidget *parent = nullptr;
    QString defaultCaption;
    QtTestApp::whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TaskDialogWidget *>(modal);
        ASSERT_NE(dialog, nullptr);
        // The parent and the default caption are recorded while the dialog is up, for checking
        // after the call returns.
        parent = dialog->parentWidget();
        defaultCaption = dialog->defaultPushButton()->text();
        dialog->button(101)->click();
    });
    // The owner travels as an integer handle and must come back as the same widget, or the dialog
    // would not be modal to it. The id of the pressed custom button is returned unchanged.
    EXPECT_EQ(ShowTaskDialog(windowHandleOf(&owner), u"index.html must be saved before viewing.",
                             u"ZEL Tagwarden: Save Document Now?", MB_ICONQUESTION, u"Save document now?", &info),
              101);
    EXPECT_EQ(parent, &owner);
    EXPECT_EQ(defaultCaption, "&Save");
}
