// The zel program as a user starts it, offscreen, as a fresh user: the
// settings of a first run, portable mode, the hand-over of a second start,
// and a start without the engine library.
#include "editor/commands/InstanceHandOver.h"
#include "editor/program/ProductNames.h"
#include "editor/program/volatileclass.h"
#include "tests/editor/EditorTestSupport.h"
#include "tests/editor/app/ZelRun.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

// Runs the built zel as a child process and judges it by its exit code, the settings files it
// leaves and the dialog lines on its standard error. The ZelStart tests give zel a fresh user,
// wait for a settings line to appear or for the program to end, and then read the files. In the
// SecondStart tests this process plays the running editor: the fixture's message window receives
// what zel sends, and queue() shows what reached the shared program state. The last test checks
// the desktop entry with an external tool.
extern char **environ;

namespace fs = std::filesystem;

namespace {

using zeltest::ZelRun;
using zeltest::eventuallyHolds;

const std::string kInterface = kEditorSection + "\\Interface";
const std::string kProduct = "HCU_Software\\Bramwick\\ZEL Tagwarden Lite v6";
const std::string kFilters = kEditorSection + "\\Shell\\FileFilters";

// Holds only while the first run is still open: ProgramRuns is 0 here, and the callers expect 1
// once that run has closed. String14 is the last filter, so String15 has to be absent.
void expectFirstRunSettings(const std::string &ini)
{
    EXPECT_EQ(iniValue(ini, kProduct, "FirstTimeAfterInstallEditorV100"), "0");
    EXPECT_EQ(iniValue(ini, kEditorSection, "ProgramRuns"), "0");
    EXPECT_EQ(iniValue(ini, kInterface, "EditorPreciseScrollbarsMaxSize"), "200000");
    EXPECT_EQ(iniValue(ini, kInterface, "MainFormWidth"), "780");
    EXPECT_EQ(iniValue(ini, kFilters, "String14"), "WML Files (*.wml)");
    EXPECT_EQ(iniValue(ini, kFilters, "String15"), "(absent)");
}

// A program folder of its own: a copy of zel in bin/ beside lib/ and share/.
fs::path installCopy(const fs::path &root, bool withLibrary)
{
    const fs::path build = ZEL_BUILD_ROOT;
    fs::create_directories(root / "bin");
    fs::copy_file(ZEL_EDITOR, root / "bin/zel");
    // Without the library neither lib/ nor share/ is made, so the copy in bin/ stands alone.
    if (withLibrary) {
        fs::create_directories(root / "lib");
        // A library the build did not make is skipped, because copy_file throws when its source is
        // missing.
        for (const char *name : {"libzelvalidator.so", "libzelvalidator_ui.so"})
            if (fs::exists(build / "lib" / name))
                fs::copy_file(build / "lib" / name, root / "lib" / name);
        fs::create_directories(root / "share");
        // The shared data is linked, not copied, so anything written through this path would land
        // in the build tree.
        fs::create_directory_symlink(build / "share/zel-tagwarden", root / "share/zel-tagwarden");
    }
    return root / "bin/zel";
}

TEST(ZelStart, AFreshUserGetsTheDefaultsAndTheRunIsCountedAtClose)
{
    FreshEditorUser user;
    ZelRun zel(user, ZEL_EDITOR, {}, user.root());
    // The child writes its settings in its own time, so the file is polled for this line before it
    // is read.
    ASSERT_TRUE(eventuallyHolds(user.registryFile(), "FirstTimeAfterInstallDLLV100=0")) << zel.errors();
    std::string ini = readFileText(user.registryFile());
    // canonical() resolves symbolic links, so the recorded folder must be the resolved one; it
    // throws if the folder does not exist.
    EXPECT_EQ(iniValue(ini, kProduct, "InstallDirV100"), fs::canonical(fs::path(ZEL_BUILD_ROOT) / "share/zel-tagwarden").string());
    expectFirstRunSettings(ini);
    // The program has no reason of its own to end, so the request must come before wait(). Exit
    // code 0 and the count going from 0 to 1 together show an orderly close.
    zel.terminate();
    EXPECT_EQ(zel.wait(), 0);
    EXPECT_EQ(iniValue(readFileText(user.registryFile()), kEditorSection, "ProgramRuns"), "1");
    EXPECT_EQ(zeltest::dialogsBesideTips(zel.errors()), "") << zel.errors();
}

TEST(ZelStart, AnOptionsFileBesideTheProgramKeepsEverythingThere)
{
    FreshEditorUser user;
    fs::path program = installCopy(user.root() / "portable", true);
    // An empty file is enough to switch to portable mode, but it has to be there before zel
    // starts.
    writeFileText(program.parent_path() / "zeloptions.ini", "");
    ZelRun zel(user, program, {}, user.root());
    const fs::path options = program.parent_path() / "zeloptions.ini";
    ASSERT_TRUE(eventuallyHolds(options, "FirstTimeAfterInstallDLLV100=0")) << zel.errors();
    expectFirstRunSettings(readFileText(options));
    zel.terminate();
    EXPECT_EQ(zel.wait(), 0);
    EXPECT_EQ(iniValue(readFileText(options), kEditorSection, "ProgramRuns"), "1");
    // Of this user's registry only the toolbar positions, which stay there
    // in portable mode too.
    const std::string registry = readFileText(user.registryFile());
    EXPECT_NE(iniValue(registry, kInterface, "ToolbarPositions"), "(absent)");
    EXPECT_EQ(iniValue(registry, kInterface, "Flags40"), "(absent)");
    // The whole text is searched, so a ProgramRuns under any section would be found.
    EXPECT_EQ(registry.find("ProgramRuns"), std::string::npos) << registry;
    EXPECT_TRUE(fs::is_directory(program.parent_path() / "PortableUserData"));
}

TEST(ZelStart, WithoutTheEngineLibraryNothingIsSaved)
{
    FreshEditorUser user;
    fs::path program = installCopy(user.root() / "nolib", false);
    ZelRun zel(user, program, {}, user.root());
    // Nothing terminates zel here: it has to end by itself after the message, and still with exit
    // code 0.
    EXPECT_EQ(zel.wait(), 0);
    const std::string errors = zel.errors();
    EXPECT_NE(errors.find("dialog: libzelvalidatorliteV100.so | Can't load DLL. Can't continue. | Cannot load validator "
                          "DLL (this DLL is required)."),
              std::string::npos)
        << errors;
    const std::string ini = readFileText(user.registryFile());
    // The count keeps its starting 0 and is not raised at the end, and no install folder is
    // recorded.
    EXPECT_EQ(iniValue(ini, kEditorSection, "ProgramRuns"), "0");
    EXPECT_EQ(iniValue(ini, kProduct, "InstallDirV100"), "(absent)");
}

// The running editor is this test process; the second start is zel.
class SecondStart : public ProgramFixture {
protected:
    void SetUp() override
    {
        // QApplication keeps references to argc and argv, which must live as long as it does,
        // hence the statics.
        static int argc = 1;
        static char name[] = "editor_app_tests";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        ProgramFixture::SetUp();
        window = std::make_unique<TZELEditorMessageWindow>(nullptr);
        // Without a listening window zel would find no running editor, and the tests below would
        // have nothing to show.
        ASSERT_TRUE(window->isListening());
    }
    void TearDown() override
    {
        // The reverse of SetUp: the window goes while the program state and the application still
        // exist, and the application goes last.
        window.reset();
        ProgramFixture::TearDown();
        app.reset();
    }
    std::vector<std::u16string> queue() const
    {
        // Copies the entries and leaves them queued. Read it after zel.wait(), when the second
        // start has finished sending.
        std::vector<std::u16string> entries;
        for (unsigned i = 0; i < program->state->commandQueue.getCount(); ++i)
            entries.push_back(program->state->commandQueue.getString(i));
        return entries;
    }

    std::unique_ptr<QApplication> app;
    std::unique_ptr<TZELEditorMessageWindow> window;
};

TEST_F(SecondStart, ANameGoesToTheRunningEditorAsAFullPath)
{
    fs::create_directories(user.root() / "site");
    // The child's working folder is site/, so "page.htm" has to arrive as site/page.htm. The file
    // itself is never created; the name alone is handed over.
    ZelRun zel(user, ZEL_EDITOR, {"page.htm"}, user.root() / "site");
    EXPECT_EQ(zel.wait(), 7) << zel.errors();
    EXPECT_EQ(queue(), std::vector<std::u16string>{utf8ToUtf16((user.root() / "site/page.htm").string())});
    EXPECT_EQ(zel.errors().find("dialog:"), std::string::npos) << zel.errors();
}

TEST_F(SecondStart, WithoutANameItAsksAndNoBringsTheRunningEditorForward)
{
    // The last argument is the scripted answer to the question. Exit code 7 goes with a start that
    // left its command to the running editor.
    ZelRun zel(user, ZEL_EDITOR, {}, user.root(), "No\n");
    EXPECT_EQ(zel.wait(), 7) << zel.errors();
    EXPECT_NE(zel.errors().find("dialog: Tagwarden: Run Another Instance? | Run another instance? | Another instance of "
                                "ZEL Tagwarden is already running."),
              std::string::npos)
        << zel.errors();
    EXPECT_NE(zel.errors().find("| Yes, No\n"), std::string::npos);
    EXPECT_EQ(queue(), std::vector<std::u16string>{u"-BringToFront"});
}

TEST_F(SecondStart, AQuietStartDropsTheNameAfterTheSwitch)
{
    // "one.htm" is swallowed with the switch, and only "two.htm" arrives, made a full path.
    ZelRun zel(user, ZEL_EDITOR, {"-quietstart", "one.htm", "two.htm"}, user.root());
    EXPECT_EQ(zel.wait(), 7) << zel.errors();
    EXPECT_EQ(queue(), std::vector<std::u16string>{utf8ToUtf16((user.root() / "two.htm").string())});
}

TEST_F(SecondStart, AnOpenEngineOptionsDialogStopsAnotherInstance)
{
    // The window is found by its caption, so it must stay open until zel has ended. As a local it
    // is destroyed before TearDown removes the application.
    QWidget options;
    options.setWindowTitle(QString::fromUtf16(kEngineOptionsCaption));
    options.show();
    ZelRun zel(user, ZEL_EDITOR, {}, user.root(), "Yes\n");
    // The answer is Yes, yet the start is refused with 10 instead of 7 and queues nothing.
    EXPECT_EQ(zel.wait(), 10) << zel.errors();
    EXPECT_NE(zel.errors().find("dialog: Tagwarden: Close Window First | Please close window. | Before running ZEL "
                                "Tagwarden Lite, both the options dialog box and Configuration Editor must be closed."),
              std::string::npos)
        << zel.errors();
    EXPECT_TRUE(queue().empty());
}

TEST(DesktopEntry, PassesTheValidator)
{
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "desktop-file-validate is not installed";
    // Standard error is joined to the output, so a mere warning fails the check for empty output
    // below.
    const std::string command = std::string("desktop-file-validate '") + ZEL_DESKTOP_FILE + "' 2>&1";
    std::string output;
    FILE *pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << output;
    EXPECT_EQ(output, "");
    const std::string entry = readFileText(ZEL_DESKTOP_FILE);
    // The line breaks on both sides make this match a whole line and not part of another.
    EXPECT_NE(entry.find("\nName=ZEL Tagwarden Lite\n"), std::string::npos);
    EXPECT_NE(entry.find("\nExec=zel %F\n"), std::string::npos);
    EXPECT_EQ(entry.find("MimeType"), std::string::npos);
}

}
