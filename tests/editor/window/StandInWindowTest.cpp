// The main window's first form: its place from the settings, its status
// texts, and its close before the engine was bound.
#include "editor/engine/EngineCalls.h"
#include "editor/program/TSplashForm.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/EditorSettings.h"
#include "editor/settings/interfaceclass.h"
#include "editor/window/TZELQEForm.h"
#include "platform/qt/QtWindowHandle.h"
#include "platform/qt/TaskDialogWidget.h"
#include "tests/editor/EditorTestSupport.h"

#include <QApplication>
#include <QStatusBar>

#include <cstdlib>

namespace {

// Gives each test its own QApplication around the program fixture. The application is made first
// and destroyed last, because Qt widgets can exist only while it does.
class StandInWindow : public ProgramFixture {
protected:
    void SetUp() override
    {
        // QApplication keeps references to argc and argv for as long as it lives. It outlives this
        // method, so they are static and not locals.
        static int argc = 1;
        static char name[] = "editor_window_tests";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        ProgramFixture::SetUp();
        // A fatal failure here makes the test framework skip the test's body, so no form is built
        // on settings that did not load.
        ASSERT_TRUE(LoadEditorSettings(*program));
    }
    void TearDown() override
    {
        // The base goes first, so whatever it releases is released while the application still
        // exists.
        ProgramFixture::TearDown();
        app.reset();
    }
    // With ZEL_SCREENSHOTS set, what a user would see goes there.
    static void keepPicture(QWidget &widget, const char *name)
    {
        // Lets pending show, layout and paint events run, so that the grabbed picture has its
        // final look.
        QApplication::processEvents();
        if (const char *folder = std::getenv("ZEL_SCREENSHOTS"))
            widget.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
    }

    std::unique_ptr<QApplication> app;
};

TEST_F(StandInWindow, TakesItsPlaceFromTheSettingsAndEndsTheSplash)
{
    program->interfaceSettings->flags5 |= 0x100;
    ShowSplash();
    // Fatal, since the splash is dereferenced for its picture two lines on.
    ASSERT_NE(SplashForm(), nullptr);
    SetSplashStatus(u"Reading registry...", 0);
    keepPicture(*SplashForm(), "splash.png");
    // Constructing the form is what ends the splash, registers it as ZELQEForm() and clears the
    // building bit; the checks on these come before show().
    TZELQEForm form;
    EXPECT_EQ(SplashForm(), nullptr);
    EXPECT_EQ(ZELQEForm(), &form);
    EXPECT_FALSE(program->state->hasRunState(MainWindowBuildingBit));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ZEL Tagwarden Lite"));
    EXPECT_EQ(form.geometry().width(), program->interfaceSettings->mainFormWidth);
    form.show();
    form.ShowStatusMessage(u"Quit signal received.", StatusNavy);
    EXPECT_EQ(form.statusBar()->currentMessage(), QStringLiteral("Quit signal received."));
    keepPicture(form, "main-window.png");
}

TEST_F(StandInWindow, StartUpStepsReachTheStatusBarOnceItIsReady)
{
    TZELQEForm form;
    // The form exists but is not marked ready, so the step leaves the status bar empty. The same
    // call after mainWindowReady is set does reach it, and with option 0 the caption stays as it
    // was.
    SetSplashStatus(u"Reading registry...", 0);
    EXPECT_EQ(form.statusBar()->currentMessage(), QString());
    program->state->mainWindowReady = true;
    SetSplashStatus(u"Initializing DLL pointers...", 0);
    EXPECT_EQ(form.statusBar()->currentMessage(), QStringLiteral("Initializing DLL pointers..."));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ZEL Tagwarden Lite"));
    EXPECT_TRUE(form.statusBar()->styleSheet().contains(QStringLiteral("#007000")));
    // Option 1 makes the step the caption too.
    SetSplashStatus(u"Loading DLL...", 1);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Loading DLL..."));
}

TEST_F(StandInWindow, AFailedEngineCallIsToldThroughTheMainWindow)
{
    TZELQEForm form;
    ReportEngineCallError(EngineErrorRunJob);
    // Fatal, because the first request is read next.
    ASSERT_EQ(dialogs.count(), 1u);
    const DialogRequest r = dialogs.requests()[0];
    EXPECT_EQ(r.title, u"Tagwarden: ZELRunJob() Failed");
    EXPECT_NE(r.instruction, u"Function failure.");
    // The message must belong to the form's own window, which is why the form is built before the
    // error is reported.
    EXPECT_EQ(r.parentWindow, windowHandleOf(&form));
    EXPECT_EQ(form.statusBar()->currentMessage(), QStringLiteral("ZELRunJob() failed."));
}

TEST_F(StandInWindow, ClosesWithoutSavingBeforeTheEngineIsBound)
{
    // The form is on the stack, so close() may hide it but must not delete it.
    TZELQEForm form;
    form.show();
    EXPECT_TRUE(form.close());
    EXPECT_EQ(iniValue(registryText(), kEditorSection, "ProgramRuns"), "0");
    EXPECT_FALSE(program->state->exiting);
}

TEST_F(StandInWindow, TheQuestionOfASecondStartReadsWell)
{
    DialogRequest request;
    request.kind = DialogRequest::Kind::TaskDialog;
    request.title = u"Tagwarden: Run Another Instance?";
    request.instruction = u"Run another instance?";
    request.text = u"Another instance of ZEL Tagwarden is already running.\n\nDo you still want to run another instance?";
    request.icon = DialogRequest::Icon::Question;
    request.buttons = messageBoxButtons(MB_YESNO);
    request.footer = u"This question can be disabled in the 'Startup' page at 'Options->Editor Options'.";
    request.footerIcon = DialogRequest::Icon::Warning;
    // Built straight from the request and shown without a modal loop, so the test goes on without
    // waiting for an answer. MB_YESNO must come out as two buttons.
    TaskDialogWidget dialog(request);
    dialog.show();
    EXPECT_EQ(dialog.buttons().size(), 2u);
    keepPicture(dialog, "run-another-instance.png");
}

}
