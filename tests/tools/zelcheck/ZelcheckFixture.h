// The zelcheck tool run as a user runs it: as a fresh user (its own
// settings folders), with the library and configuration of the build, on
// pages the test writes into its folder.
#pragma once

#include "../../support/ChildProgram.h"
#include "../../support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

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

inline bool has(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// The lines that hold the part.
inline std::vector<std::string> with(const std::vector<std::string> &lines, const std::string &part)
{
    std::vector<std::string> found;
    for (const std::string &l : lines)
        if (l.find(part) != std::string::npos)
            found.push_back(l);
    return found;
}

// The lines, each ended by a line end.
inline std::string joined(const std::vector<std::string> &lines)
{
    std::string s;
    for (const std::string &l : lines)
        s += l + "\n";
    return s;
}

// The message numbers that report a failing configuration program, as they
// stand on a printed line.
inline const std::vector<std::string> kProgramFailureNumbers = {" 305: ", " 306: ", " 307: ", " 308: ",
                                                                " 309: ", " 310: ", " 430: ", " 431: ",
                                                                " 435: ", " 437: ", " 460: "};

inline void expectNoProgramFailure(const std::vector<std::string> &lines)
{
    for (const std::string &failure : kProgramFailureNumbers)
        EXPECT_EQ(with(lines, failure), std::vector<std::string>{}) << joined(lines);
}
