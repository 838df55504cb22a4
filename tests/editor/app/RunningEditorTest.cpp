// The editor this test process runs, with its main window and command
// window, and the zel program of the build started a second time from
// another folder, as a user does from a shell there: the running editor
// opens that folder's file.
#include "editor/commands/InstanceHandOver.h"
#include "editor/document/fileinfoclass.h"
#include "editor/program/volatileclass.h"
#include "editor/settings/EditorSettings.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/window/TZELQEForm.h"
#include "tests/editor/EditorTestSupport.h"
#include "tests/editor/app/ZelRun.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QTabBar>

namespace fs = std::filesystem;

namespace {

using zeltest::ZelRun;

// An editor living in the test process, driven by hand: no event loop runs, so the tests call the
// idle handler and process events themselves.
class RunningEditor : public ProgramFixture {
protected:
    void SetUp() override
    {
        // QApplication keeps references to argc and argv for its whole life, so they must outlast
        // this function.
        static int argc = 1;
        static char name[] = "editor_app_tests";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        ProgramFixture::SetUp();
        ASSERT_TRUE(LoadEditorSettings(*program));
        program->state->firstLibraryName.setString(utf8ToUtf16(ZEL_ENGINE_LIBRARY).c_str());
        form = std::make_unique<TZELQEForm>();
        commandWindow = std::make_unique<TZELEditorMessageWindow>(form.get());
        // Without a listening command window the second start would have no editor to reach, and
        // the test would prove nothing.
        ASSERT_TRUE(commandWindow->isListening());
        form->ApplicationEvents1Idle();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // Takes things down in reverse: the command window was made on the form, the form needs
        // the program, and every widget must be gone before the QApplication.
        commandWindow.reset();
        form.reset();
        ProgramFixture::TearDown();
        app.reset();
    }

    std::unique_ptr<QApplication> app;
    std::unique_ptr<TZELQEForm> form;
    std::unique_ptr<TZELEditorMessageWindow> commandWindow;
};

TEST_F(RunningEditor, ANameFromASecondStartInAnotherFolderOpensThatFoldersFile)
{
    // Both folders hold a page.html with different contents, so a bare name resolved against the
    // wrong folder shows up in the path and text below.
    writeFileText(user.root() / "one/page.html", "<p>one</p>\n");
    writeFileText(user.root() / "two/page.html", "<p>two</p>\n");
    ZelRun zel(user, ZEL_EDITOR, {"page.html"}, user.root() / "two");
    // wait() keeps processing this process's events, which lets the editor here respond while the
    // second program is still running.
    EXPECT_EQ(zel.wait(), 7) << zel.errors();
    form->ApplicationEvents1Idle();
    QApplication::processEvents();
    QTabBar &tabs = *form->LMDTabControl1;
    // Fatal on failure, because the checks below read tab 0.
    ASSERT_EQ(tabs.count(), 1);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("page.html"));
    fileinfoclass *document = MainDocumentTabs()->GetCurrentFile();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(fs::path(document->path.getString()), user.root() / "two/page.html");
    EXPECT_EQ(form->LMDEdit1->text(), QStringLiteral("<p>two</p>\n"));
}

}
