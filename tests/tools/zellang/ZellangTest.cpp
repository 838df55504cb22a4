// The zellang tool as a developer runs it: a functions file and a program.
#include "../../support/ChildProgram.h"
#include "../../support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The program's exit code and what it printed.
std::pair<int, std::string> runZellang(const std::vector<std::string> &arguments)
{
    TempFolder folder;
    const std::string out = (folder / "stdout").string();
    int code = runProgram(ZEL_ZELLANG, arguments, out, "/dev/null");
    return {code, readFileText(out)};
}

}

TEST(Zellang, ReadsAFunctionsFileWithOrWithoutAByteOrderMark)
{
    TempFolder folder;
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
        SCOPED_TRACE(mark.empty() ? "without a mark" : "with a mark");
        const auto file = folder / "functions.zel";
        writeFileText(file, mark + "function twice() { #n = #n * 2; }\n");
        auto [code, output] = runZellang({"-f", file.string(), "-e", "#n = 3; @twice();"});
        EXPECT_EQ(code, 0);
        EXPECT_EQ(output, "n=6\n");
    }
}

TEST(Zellang, RunsTheNumberedProgramsThatNeedNoDocument)
{
    auto [code, output] = runZellang({"-e", "$value = \"p.html#top\"; runProgram(32, 32); #r = runProgram(3, 33, 4096);"});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(output, "internallinksarray[0]=top\nnuminternallinks=1\nr=0\nvalue=p.html#top\n");
}
