// Programs started detached run on their own: the caller's standard streams
// stay the caller's, so that a reader of its output sees the output end
// when the caller ends, not when the started program does.
#include "platform/Process.h"

#include "platform/Utf.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

TEST(DetachedProgram, GetsNoneOfTheCallersStandardStreams)
{
    TempFolder folder;
    const std::filesystem::path script = folder.path() / "where";
    const std::filesystem::path record = folder.path() / "streams";
    // The shell's own streams, read before any redirection of its own.
    std::ofstream(script, std::ios::binary)
        << "#!/bin/sh\na=$(readlink /proc/$$/fd/0); b=$(readlink /proc/$$/fd/1); c=$(readlink /proc/$$/fd/2)\n"
           "printf '%s\\n%s\\n%s\\n' \"$a\" \"$b\" \"$c\" > '" +
               record.string() + ".part'\nmv '" + record.string() + ".part' '" + record.string() + "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    ASSERT_TRUE(startDetached(utf8ToUtf16(script.string()), {}));
    for (int i = 0; i < 6000 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(readFileText(record), "/dev/null\n/dev/null\n/dev/null\n");
}
