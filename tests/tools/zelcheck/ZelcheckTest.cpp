// The zelcheck tool as a user runs it on small pages: as a fresh user (its
// own settings folders), with the library and configuration of the build.
#include "../../support/ChildProgram.h"
#include "../../support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Checked {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class Zelcheck : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("HOME", folder_.path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
    }

    // A page of the test's folder with the text.
    std::string page(const std::string &name, const std::string &text)
    {
        const auto path = folder_ / name;
        writeFileText(path, text);
        return path.string();
    }

    Checked zelcheck(const std::vector<std::string> &arguments)
    {
        Checked run;
        const std::string out = (folder_ / "stdout").string(), err = (folder_ / "stderr").string();
        run.exitCode = runProgram(ZEL_ZELCHECK, arguments, out, err);
        run.out = readFileText(out);
        run.err = readFileText(err);
        return run;
    }

    TempFolder folder_;
};

bool has(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

}

TEST_F(Zelcheck, WrongArgumentsShowTheUsage)
{
    const std::string p = page("a.html", "<p>x</p>\n");
    for (const std::vector<std::string> &arguments :
         {std::vector<std::string>{}, {"--format"}, {"--format", "xml", p}, {"--config"}, {"--verbose", p}}) {
        Checked run = zelcheck(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(has(run.err, "usage: zelcheck [--config FILE] [--format messages|text|key|json] FILE...")) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// A file that cannot be checked makes the run fail, and the others are
// still checked.
TEST_F(Zelcheck, AMissingFileFailsTheRunAndTheOthersAreChecked)
{
    const std::string missing = (folder_ / "missing.html").string();
    Checked run = zelcheck({missing, page("empty.html", "")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(has(run.err, "zelcheck: " + missing + ": not checked (-11): 2008052801: error loading job source "
                             "document - does document exist?"))
        << run.err;
    EXPECT_TRUE(has(run.out, "empty.html:0:0: warning -1: Source document is empty.")) << run.out;
}

TEST_F(Zelcheck, AConfigurationFileThatDoesNotLoadStopsTheRun)
{
    Checked run = zelcheck({"--config", (folder_ / "none.cfg").string(), page("a.html", "<p>x</p>\n")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(has(run.err, "none.cfg could not be loaded (-3)")) << run.err;
    EXPECT_EQ(run.out, "");

    run = zelcheck({"--config", ZEL_DEFAULT_CONFIGURATION, page("b.html", "")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(has(run.out, "b.html:0:0: warning -1: Source document is empty.")) << run.out;
}
