// The dialog module: a process without Qt never maps it, nor Qt, whatever it
// asks; one with Qt whose module is missing or broken gets a clear error
// where a dialog was asked for, and every other call as before.
#include "ZelLibrary.h"

#include "engine/api/zelvalidator.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(DialogModule, AHostWithoutQtAsksForTheOptionsDialogWithoutMappingQt)
{
    FreshUser user;
    HostRun run = runHost({"new:1", "options:$0:1", "qtmapped"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.answers.size(), 3u);
    EXPECT_EQ(run.answers[1], 2);
    EXPECT_EQ(run.answers[2], 0) << "a headless dialog needs no Qt";
}

TEST(DialogModule, AMissingOrBrokenModuleIsReportedWhereADialogIsAskedFor)
{
    struct Case {
        const char *name;
        const char *moduleText; // null: copy moduleFile instead
        const char *moduleFile; // both null: no module file at all
        const char *why;
    };
    const Case cases[] = {
        {"missing", nullptr, nullptr, "No such file"},
        {"not a library", "not an ELF file\n", nullptr, "too short"},
        {"no entry point", nullptr, ZEL_VALIDATOR_LIBRARY, "it has no entry point"},
        {"another build", nullptr, ZEL_STALE_UI_MODULE, "it belongs to another build of the library"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FreshUser user;
        // A copy of the library is a library of its own, which looks for its
        // module beside itself.
        TempFolder folder;
        const fs::path library = folder.path() / "libzelvalidator.so";
        fs::copy_file(ZEL_VALIDATOR_LIBRARY, library);
        const fs::path module = folder.path() / "libzelvalidator_ui.so";
        if (c.moduleText)
            std::ofstream(module) << c.moduleText;
        else if (c.moduleFile)
            fs::copy_file(c.moduleFile, module);
        ZelLibrary lib;
        ASSERT_TRUE(lib.load(library.string()));
        const int h = lib.GetNewHandle(1);
        ASSERT_GE(h, 0);

        testing::internal::CaptureStderr();
        const int options = lib.OpenValidatorOptions(0, h, 1);
        const int about = lib.DisplayMessage(0, ZELDISPLAYABOUT, 0);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(options, -3);
        EXPECT_GE(about, 0);
        EXPECT_TRUE(has(errors, "ZEL Tagwarden: Dialogs Not Available")) << errors;
        EXPECT_TRUE(has(errors, module.string() + " could not be used")) << errors;
        EXPECT_TRUE(has(errors, c.why)) << errors;

        // The progress window is silently absent.
        EXPECT_EQ(lib.SetInteger(h, 4004, 6), 0);
        EXPECT_EQ(lib.FreeHandle(h, 0), 0);
    }
}
