/*
 * Starts real programs through RunProgram and judges them by their effects: touch must create a
 * file with an awkward name, and a program that does not exist must lead to one message box. A
 * scripted dialog service records the boxes, so no window waits for a user.
 */
#include "util/ProgramStart.h"

#include "platform/DialogService.h"
#include "platform/Utf.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Within a minute: a busy machine may take its time to run the program.
bool appears(const fs::path &p)
{
    // 6000 rounds of 10 ms make 60 seconds. Polling is needed because the file may appear after
    // RunProgram has returned.
    for (int i = 0; i < 6000; ++i) {
        if (fs::exists(p))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}

TEST(ProgramStart, PassesTheArgumentsAsOneArgumentWithoutAShell)
{
    std::string pattern = (fs::temp_directory_path() / "zel-run-XXXXXX").string();
    // mkdtemp writes the final name into pattern, so dir is taken from it only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    fs::path dir = pattern;
    // A shell would split this at the blank and run the part after ";".
    fs::path odd = dir / "out file; touch injected";
    ScriptedDialogService dialogs;
    ScopedDialogService scope(&dialogs);

    EXPECT_EQ(RunProgram(0, 1, utf8ToUtf16(odd.string()).c_str(), u"touch", 0), 1);
    EXPECT_TRUE(appears(odd));
    fs::path quoted = dir / "quoted";
    EXPECT_EQ(RunProgram(0, 1, utf8ToUtf16(quoted.string()).c_str(), u" \"touch\"", 1), 1);
    EXPECT_TRUE(appears(quoted));
    // A relative path, since an injected touch would write to the working directory.
    EXPECT_FALSE(fs::exists("injected"));
    EXPECT_EQ(dialogs.count(), 0u);
    fs::remove_all(dir);
}

TEST(ProgramStart, AFailedStartIsReportedInAMessageBox)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scope(&dialogs);
    EXPECT_EQ(RunProgram(42, 1, u"/tmp/x.txt", u"\"/nonexistent/viewer\"", 0), -1);
    // Stops the test before requests()[0] is read from an empty list.
    ASSERT_EQ(dialogs.count(), 1u);
    DialogRequest r = dialogs.requests()[0];
    EXPECT_EQ(r.parentWindow, 42);
    EXPECT_EQ(r.text, u"There was an error starting the application \"/nonexistent/viewer\".");
    EXPECT_EQ(r.title, u"Error Starting Application");
    EXPECT_EQ(r.style, unsigned(MB_SETFOREGROUND | MB_ICONERROR));
}
