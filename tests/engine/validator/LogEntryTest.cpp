// The log entry a validation appends to the log file.
#include "ResultOutputSupport.h"

#include "engine/config/ConfigClass.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Reads in binary, so line ends are compared as written. A file that cannot be opened gives an
// empty string, not a failure.
std::string readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A run on a two-line document that logs into its own home folder. The constructor turns all four
// logging bits off, so a test states with logging() just what it wants.
class LoggedRun : public OutputRun {
public:
    LoggedRun() : OutputRun({u"<p>", u"<p class=\u00e9t\u00e9>"})
    {
        logFile = home_.path() / "log.txt";
        ZELSetStringW(engine->getPrivateOptionHandle(), ZELCFGLOGFILE, utf8ToUtf16(logFile.string()).c_str());
        setOption(ZELCFGLOGGINGFLAGS40, 0xF, false);
    }

    void logging(uint32_t bits) { setOption(ZELCFGLOGGINGFLAGS40, bits, true); }

    std::filesystem::path logFile;
};

// The search resumes one character after each hit, so overlapping matches count too.
size_t occurrences(const std::string &text, const std::string &part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

}

TEST(LogEntry, ErrorsOnlyAreListedWhileEveryKindIsCounted)
{
    LoggedRun run;
    run.error(2, 4, u"an error about \u00e9t\u00e9");
    run.warning(1, 1, u"a warning");
    run.engine->AddComment(ValEngineClassW::kCallerComment, u"a comment", 0);
    run.engine->PrintWarningEx(122);

    // With logging off the answer is still 1: having nothing to write is not a failure, so the
    // missing file is what proves that no entry was made.
    EXPECT_EQ(run.engine->writeLogEntry(), 1);
    EXPECT_FALSE(std::filesystem::exists(run.logFile)) << "logging is off";

    run.logging(0x8 | 0x1);
    EXPECT_EQ(run.engine->writeLogEntry(), 1);
    const std::string log = readFile(run.logFile);
    // Bit 0x8 writes the entry and 0x1 lists the errors. The totals cover the other kinds too, and
    // the 122 filed with PrintWarningEx is counted under messages, not warnings.
    for (const char *line : {"\n--------------------------------------------------\n\n"
                             "*** This document contains errors and/or warnings. ***\n\nVal Date: ",
                             "\nDocument: page.html\n   Lines: 2\n  Errors: 1\nWarnings: 1\nComments: 1\n"
                             "Messages: 1\n\n[ZEL] Error number 1 in line 2:4:\nan error about \u00e9t\u00e9\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\nin\n" << log;
    for (const char *left : {"a warning", "a comment", "Message text not available.", "   2: "})
        EXPECT_EQ(log.find(left), std::string::npos) << left;

    // A second run appends.
    EXPECT_EQ(run.engine->writeLogEntry(), 1);
    // Each entry holds this label once, so two of them mean that the first entry was kept.
    EXPECT_EQ(occurrences(readFile(run.logFile), "Val Date: "), 2u);
}

TEST(LogEntry, SourceLinesAreListedOncePerLine)
{
    LoggedRun run;
    run.error(2, 4, u"first");
    run.error(2, 9, u"second");
    run.warning(1, 1, u"a warning");
    run.logging(0x8 | 0x1 | 0x2 | 0x4);
    EXPECT_EQ(run.engine->writeLogEntry(), 1);
    const std::string log = readFile(run.logFile);
    EXPECT_NE(log.find("\n\n   1: <p>\n\n[ZEL] Warning number 1 in line 1:1:\na warning\n\n"
                       "   2: <p class=\u00e9t\u00e9>\n\n[ZEL] Error number 1 in line 2:4:\nfirst\n\n"
                       "[ZEL] Error number 2 in line 2:9:\nsecond\n"),
              std::string::npos)
        << log;
}

TEST(LogEntry, UnwritableLogFileFallsBackToTheDefaultOrReportsTheFailure)
{
    for (bool fallback : {false, true}) {
        LoggedRun run;
        run.logging(0x8);
        const std::u16string missing = utf8ToUtf16((run.home_.path() / "missing" / "log.txt").string());
        ZELSetStringW(run.configHandle, ZELCFGLOGFILE, missing.c_str());
        // The constructor gave the private handle a path that works, so it is replaced here as
        // well. Nothing creates the folder "missing", so opening the file fails.
        ZELSetStringW(run.engine->getPrivateOptionHandle(), ZELCFGLOGFILE, missing.c_str());
        const std::string defaultLog = u8(run.engine->config->log.DefaultLogFileName(1).getString());
        if (fallback) {
            std::filesystem::create_directories(std::filesystem::path(defaultLog).parent_path());
            // The temporary stream closes at the end of this statement, so "old" is on disk before
            // the entry is appended.
            std::ofstream(defaultLog) << "old\n";
            run.dialogs.pushButton(IDYES);
        }
        // With the default log in place the single dialog is a question, and Yes sends the entry
        // there. Without it the single dialog is an error box and the answer is 0.
        EXPECT_EQ(run.engine->writeLogEntry(), fallback ? 1 : 0);
        const std::vector<DialogRequest> asked = run.dialogs.requests();
        ASSERT_EQ(asked.size(), 1u);
        if (fallback) {
            EXPECT_EQ(asked[0].title, u"ZEL Tagwarden: Try to Fix?");
            const std::string log = readFile(defaultLog);
            EXPECT_TRUE(log.starts_with("old\n")) << log;
            EXPECT_NE(log.find("Val Date: "), std::string::npos);
        } else {
            EXPECT_EQ(asked[0].title, u"ZEL Tagwarden: Error Opening Log File");
            EXPECT_EQ(asked[0].text,
                      u"An error occurred while attempting to write to the log file. The log entries will not be "
                      u"written.");
            EXPECT_EQ(asked[0].icon, DialogRequest::Icon::Error);
        }
    }
}
