// zelcheck's verdicts on the conformance suite (tests/conformance): a
// NAME-isvalid.html document must get no error, a NAME-novalid.html one at
// least one, on the line its first comment names ("<!-- line N: ... -->").
// The wrong verdicts still to be mended are listed in known-wrong.txt: they
// are printed, and one that has become right must leave the list.
#include "ZelcheckFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

// Built in two passes: the file name and the first comment give what is expected, then the output
// of zelcheck fills in the errors. A document without errors keeps the defaults.
struct Verdict {
    bool valid = false;
    int namedLine = 0;
    std::set<int> errorLines;
    bool anyError = false;
};

int namedLine(const std::filesystem::path &file)
{
    std::ifstream in(file);
    std::string first;
    std::getline(in, first);
    const size_t at = first.find("<!-- line ");
    return at == std::string::npos ? 0 : std::atoi(first.c_str() + at + 10);
}

// Each line is a file name, a space and the reason; without a space the whole line is the name. If
// the file is missing the map is empty, and every wrong verdict then fails the test.
std::map<std::string, std::string> knownWrong(const std::filesystem::path &folder)
{
    std::map<std::string, std::string> known;
    std::ifstream in(folder / "known-wrong.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const size_t space = line.find(' ');
        known[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
    }
    return known;
}

class ConformanceSuite : public Zelcheck {};

TEST_F(ConformanceSuite, EveryVerdictIsRightOrKnown)
{
    const std::filesystem::path folder = ZEL_CONFORMANCE_SUITE;
    std::map<std::string, Verdict> verdicts;
    std::vector<std::string> arguments;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Both endings have 13 characters. Asking for more than 13 keeps size() - 13 from wrapping
        // around on a short name.
        const bool valid = name.size() > 13 && name.compare(name.size() - 13, 13, "-isvalid.html") == 0;
        const bool invalid = name.size() > 13 && name.compare(name.size() - 13, 13, "-novalid.html") == 0;
        if (!valid && !invalid)
            continue;
        // The key is the same string that is passed to zelcheck, because the output lines are
        // matched to their documents by it.
        Verdict &v = verdicts[entry.path().string()];
        v.valid = valid;
        v.namedLine = valid ? 0 : namedLine(entry.path());
        EXPECT_TRUE(valid || v.namedLine > 0) << name << ": its first comment names no line";
        arguments.push_back(entry.path().string());
    }
    // Without a lower limit, an empty or wrong folder would pass with nothing checked.
    ASSERT_GE(verdicts.size(), 60u);
    const Checked run = zelcheck(arguments);
    ASSERT_LE(run.exitCode, 1) << run.err;
    std::istringstream lines(run.out);
    std::string line;
    while (std::getline(lines, line)) {
        // FILE:LINE:COL: error NUMBER: TEXT
        const size_t kind = line.find(": error ");
        if (kind == std::string::npos)
            continue;
        // The line is taken apart from the right, so a colon within the path does no harm: in
        // "/s/a-novalid.html:12:5: error ..." the colon before 5 is found first, then the one
        // before 12.
        const size_t column = line.rfind(':', kind - 1);
        const size_t row = column == std::string::npos ? column : line.rfind(':', column - 1);
        if (row == std::string::npos)
            continue;
        auto found = verdicts.find(line.substr(0, row));
        if (found == verdicts.end())
            continue;
        found->second.anyError = true;
        found->second.errorLines.insert(std::atoi(line.c_str() + row + 1));
    }

    const std::map<std::string, std::string> known = knownWrong(folder);
    std::vector<std::string> wrong, stillKnown, mended;
    for (const auto &[path, v] : verdicts) {
        const std::string name = std::filesystem::path(path).filename().string();
        std::string why;
        if (v.valid && v.anyError)
            why = "a conforming document gets an error (line " + std::to_string(*v.errorLines.begin()) + ")";
        else if (!v.valid && !v.anyError)
            why = "a broken document gets no error";
        else if (!v.valid && !v.errorLines.count(v.namedLine))
            why = "flagged, but not at line " + std::to_string(v.namedLine);
        const bool isKnown = known.count(name) != 0;
        if (!why.empty() && isKnown)
            stillKnown.push_back(name + ": " + why + " (" + known.at(name) + ")");
        else if (!why.empty())
            wrong.push_back(name + ": " + why);
        else if (isKnown)
            mended.push_back(name);
    }
    if (!stillKnown.empty())
        std::printf("Known wrong verdicts (%zu of %zu documents):\n%s", stillKnown.size(), verdicts.size(),
                    joined(stillKnown).c_str());
    EXPECT_TRUE(wrong.empty()) << "Wrong verdicts:\n" << joined(wrong);
    // Only documents found in the folder are looked up, so an entry whose file is gone is not
    // reported here.
    EXPECT_TRUE(mended.empty()) << "Right now, to be taken off known-wrong.txt:\n" << joined(mended);
}

}
