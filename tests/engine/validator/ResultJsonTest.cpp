// The JSON form of a result's output lines, read back by a JSON parser.
#include "ResultOutputSupport.h"

#include "tests/support/ChildProgram.h"

#include <algorithm>
#include <clocale>
#include <fstream>
#include <sstream>

namespace {

// The fixture tests this path for execute permission and python() starts the same path, so a
// change here moves both together.
constexpr const char *kPython = "/usr/bin/python3";

std::string readFile(const std::string &path)
{
    // Binary mode keeps line ends as they were written. A file that can't be opened reads as an
    // empty string, not as a failure.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The run's output lines as the report file holds them.
std::string saveOutput(OutputRun &run, const std::string &name)
{
    // The lines are produced when they are first asked for, so this call has to come before
    // outputLines is saved.
    run.output();
    const std::string path = (run.home_.path() / name).string();
    EXPECT_EQ(run.result().outputLines.saveFile(utf8ToUtf16(path).c_str(), u"\n", 0), 0);
    return path;
}

// Runs python3 with the arguments; its standard output, or the failure with
// its error text.
testing::AssertionResult python(std::vector<std::string> arguments, std::string &out)
{
    // Both names come from the last argument, so the list must not be empty, and they must be
    // built before the next statement moves it away. A last argument of result.json gives
    // result.json.out and result.json.err.
    const std::string outPath = arguments.back() + ".out", errPath = arguments.back() + ".err";
    const int code = runProgram(kPython, std::move(arguments), outPath, errPath);
    // Filled before the exit code is looked at, so the caller has the partial output of a failed
    // run too.
    out = readFile(outPath);
    if (code != 0)
        return testing::AssertionFailure() << "python3 exited " << code << ": " << readFile(errPath);
    return testing::AssertionSuccess();
}

testing::AssertionResult parsesAsJson(const std::string &file)
{
    std::string out;
    return python({"-m", "json.tool", file}, out);
}

// Numbers are formatted under this locale until the end of the scope.
class ScopedLocale {
public:
    // setlocale returns null for a locale that is not installed and changes nothing, so the caller
    // must ask isSet() before relying on it. The destructor goes back to "C", not to whatever was
    // set before.
    explicit ScopedLocale(const char *name) : set_(setlocale(LC_ALL, name) != nullptr) {}
    ~ScopedLocale() { setlocale(LC_ALL, "C"); }
    bool isSet() const { return set_; }

private:
    bool set_;
};

class ResultJson : public testing::Test {
protected:
    void SetUp() override
    {
        if (access(kPython, X_OK) != 0)
            GTEST_SKIP() << "python3 is not installed";
    }
};

}

TEST_F(ResultJson, MessagesQuotingAnyTextAreReadBackByAJsonParser)
{
    std::vector<const char16_t *> document(20, u"<p>");
    OutputRun run({});
    for (const char16_t *line : document)
        run.job().source.appendText(line);
    // One line of twenty read: a percentage below 10 keeps its blank.
    run.engine->currentLocation.line = 1;
    run.keyForm(true);
    // The cast to u16string comes first so that + appends to a string. 0xD800 is followed by a
    // blank and so stays half a pair, while U+1F600 is a complete one.
    const std::u16string tricky = std::u16string(u"quote \" back \\ slash / ctl\x01\x1f tab\t cr\r lf\n "
                                                 u"\u00e9 \u6f22 lone ") +
                                  char16_t(0xD800) + u" pair \U0001F600";
    run.error(2, 3, tricky.c_str(), 4);
    run.error(1, -1, u"[12] [3] flagged");
    run.job().settings.documentName.setString(u"dir/\"odd\".html");

    const std::string file = saveOutput(run, "result.json");
    std::string out;
    ASSERT_TRUE(python({"-c",
                        "import json,sys\n"
                        "d = json.load(open(sys.argv[1], encoding='utf-8'))\n"
                        "print(json.dumps([d['filename'], d['percentlineschecked'], d['linesinfile'],\n"
                        "  [sorted(m.items()) for m in d['messages']]]))\n",
                        file},
                       out));
    EXPECT_EQ(out, "[\"dir/\\\"odd\\\".html\", 5.0, 20, ["
                   "[[\"linenumber\", 1], [\"message\", \"flagged\"], [\"messageflag\", 12], [\"messageflag2\", 3], "
                   "[\"messagenumber\", 2], [\"messagetype\", \"ERROR\"]], "
                   "[[\"charlocation\", 3], [\"charlocationlength\", 4], [\"linenumber\", 2], [\"message\", "
                   "\"quote \\\" back \\\\ slash / ctl\\u0001\\u001f tab\\t cr\\r lf\\n \\u00e9 \\u6f22 lone \\ufffd "
                   "pair \\ud83d\\ude00\"], [\"messagenumber\", 1], [\"messagetype\", \"ERROR\"]]]]\n");
    // Parsing loses the blank before 5.0, so the raw text is searched for it.
    EXPECT_TRUE(run.outputText().find("\"percentlineschecked\": 5.0,") != std::string::npos);
}

TEST_F(ResultJson, FormWithoutMessageListAndFormWithoutMessagesParse)
{
    // With noList a message exists but the list is suppressed; without it the list is written and
    // stays empty. Either way the last entry must not end in a comma.
    for (bool noList : {true, false}) {
        OutputRun run({u"<p>"});
        run.keyForm(true);
        if (noList) {
            run.job().settings.flags2 |= 0x2;
            run.error(1, 1, u"left out");
        }
        const Lines lines = run.output();
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines.front(), "{");
        EXPECT_EQ(lines.back(), "}");
        // The suppressed message still counts towards the maximum: "left out" has 8 characters.
        if (noList)
            EXPECT_EQ(lines[lines.size() - 2], "\"maxmessagechars\":8");
        else
            EXPECT_EQ(Lines(lines.end() - 3, lines.end()), (Lines{"\"messages\":[", "]", "}"}));
        EXPECT_TRUE(parsesAsJson(saveOutput(run, "result.json")));
    }
}

TEST_F(ResultJson, NumbersKeepTheirDecimalPointUnderAGermanLocale)
{
    // Declared before the runs so that it outlives them. German writes 75,0, and a comma there
    // would split the JSON number.
    ScopedLocale german("de_DE.UTF-8");
    if (!german.isSet())
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed (scripts/install-deps.sh generates it)";
    OutputRun run({u"a", u"b", u"c", u"d"});
    run.engine->currentLocation.line = 3;
    run.keyForm(true);
    const Lines lines = run.output();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "\"percentlineschecked\":75.0,"), lines.end());
    EXPECT_TRUE(parsesAsJson(saveOutput(run, "result.json")));

    // The plain report formats its seconds separately, so it is checked under the same locale.
    // 1.25 is exact in binary and needs no rounding.
    OutputRun text({u"a"});
    text.result().elapsedSeconds = 1.25f;
    const Lines report = text.output();
    EXPECT_NE(std::find(report.begin(), report.end(), "     Number of lines checked: 1 in 1.25 seconds"),
              report.end());
}
