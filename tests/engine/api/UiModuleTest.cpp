// The dialog module: a process without Qt never maps it, nor Qt, whatever it
// asks; one with Qt whose module is missing or broken gets a clear error
// where a dialog was asked for, and every other call as before.
#include "ZelLibrary.h"

#include "engine/api/zelvalidator.h"
#include "tests/support/QtTestApp.h"

#include <QApplication>
#include <QWidget>

#include <dlfcn.h>
#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The address ranges a file is mapped at in this process.
std::vector<std::pair<uintptr_t, uintptr_t>> mappingsOf(const fs::path &file)
{
    std::vector<std::pair<uintptr_t, uintptr_t>> ranges;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        unsigned long begin = 0, end = 0;
        if (line.find(file.string()) != std::string::npos && std::sscanf(line.c_str(), "%lx-%lx", &begin, &end) == 2)
            ranges.emplace_back(begin, end);
    }
    return ranges;
}

int occurrences(const std::string &text, const std::string &part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

int visibleWindows()
{
    int shown = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        shown += w->isVisible();
    return shown;
}

}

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

        // The open dialog's stand-in goes through the library's own service,
        // which tells of the module itself: once per question, not twice.
        testing::internal::CaptureStderr();
        lib.HTMLConfiguration(0, h, ZELCONFIGCHOOSEANDLOAD);
        const std::string chooseErrors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(occurrences(chooseErrors, "ZEL Tagwarden: Dialogs Not Available"), 1) << chooseErrors;

        // The progress window is silently absent.
        EXPECT_EQ(lib.SetInteger(h, 4004, 6), 0);
        EXPECT_EQ(lib.FreeHandle(h, 0), 0);
        EXPECT_TRUE(mappingsOf(module).empty()) << "a module that cannot be used is not kept loaded";
    }
}

TEST(DialogModule, ALibraryLoadedAgainAfterAnUnloadShowsItsWindowsThroughTheSameModule)
{
    FreshUser user;
    QtTestApp app;
    // Two copies of the library beside one module: the second is loaded only
    // once the first is gone, and the first's pages are kept unusable, so a
    // module still calling into the first one faults.
    TempFolder folder;
    const fs::path built = fs::path(ZEL_VALIDATOR_LIBRARY).parent_path();
    const fs::path lib = folder.path() / "lib";
    fs::create_directory(lib);
    fs::create_directory_symlink(fs::absolute(built.parent_path() / "share"), folder.path() / "share");
    const fs::path first = lib / "libzelvalidator.so";
    const fs::path second = lib / "libzelvalidator2.so";
    fs::copy_file(ZEL_VALIDATOR_LIBRARY, first);
    fs::copy_file(ZEL_VALIDATOR_LIBRARY, second);
    fs::copy_file(built / "libzelvalidator_ui.so", lib / "libzelvalidator_ui.so");
    std::vector<std::pair<void *, size_t>> fences;
#if defined(__SANITIZE_ADDRESS__)
    // A library that has shown a window keeps what the module may still call
    // until the process ends, so unloading it leaves that behind (about
    // 10 KB): the leak checker would report it.
    __lsan::ScopedDisabler keptByTheModule;
#endif
    for (const fs::path &library : {first, second}) {
        SCOPED_TRACE(library.filename().string());
        ZelLibrary zel;
        ASSERT_TRUE(zel.load(library.string()));
        const int h = zel.GetNewHandle(1);
        ASSERT_GE(h, 0);
        EXPECT_EQ(zel.SetInteger(h, 4004, 6), 0);
        EXPECT_EQ(visibleWindows(), 1) << "the progress window";
        EXPECT_EQ(zel.FreeHandle(h, 0), 0);
        const auto ranges = mappingsOf(library);
        ASSERT_EQ(dlclose(zel.module), 0);
        EXPECT_EQ(visibleWindows(), 0) << "the unload frees the window";
        for (auto [begin, end] : ranges) {
            void *fence = mmap(reinterpret_cast<void *>(begin), end - begin, PROT_NONE,
                               MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
            if (fence != MAP_FAILED)
                fences.emplace_back(fence, end - begin);
        }
    }
    for (auto [fence, size] : fences)
        munmap(fence, size);
}
