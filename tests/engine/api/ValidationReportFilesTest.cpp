// What a validation writes to files through ZELRunJob: the report in the
// output file and the entry in the log, both UTF-8, so that messages quoting
// text of any script keep it.
#include "ZelLibrary.h"

#include "engine/api/zelvalidator.h"
#include "platform/Utf.h"

#include <fstream>

namespace {

class ValidationReportFiles : public LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        ASSERT_EQ(zel.SetStringW(config, ZELCFGCONFIGFILE, utf8ToUtf16(ZEL_DEFAULT_CONFIGURATION).c_str()), 0);
        ASSERT_EQ(zel.HTMLConfiguration(0, config, ZELCONFIGLOADNEXT), config);
    }
};

}

TEST_F(ValidationReportFiles, ReportAndLogEntryKeepNonWesternTextInUtf8)
{
    const std::filesystem::path report = user.root() / "report.txt", log = user.root() / "log.txt";
    // A job on lines of its own rewrites its output file in place.
    std::ofstream(report) << "old report\n";
    ASSERT_EQ(zel.SetStringW(config, ZELCFGLOGFILE, utf8ToUtf16(log.string()).c_str()), 0);
    ASSERT_EQ(zel.SetFlag(config, ZELCFGLOGGINGFLAGS40, 0x8 | 0x1, 1), 0);
    ASSERT_EQ(zel.SetInteger(job, ZELJOBTYPE, ZELJOBVALIDATE), 0);
    ASSERT_EQ(zel.SetStringW(job, ZELJOBSOURCETEXT, u"<p>x</p>\n</\u6f22\u5b57>"), 0);
    ASSERT_EQ(zel.SetStringW(job, ZELJOBOUTPUTFILE, utf8ToUtf16(report.string()).c_str()), 0);
    ASSERT_EQ(zel.SetFlag(job, ZELJOBFLAGS, ZELJOBFLAGWRITEOUTPUT, 1), 0);
    std::string dialogs;
    const int answer = [&] {
        int a = 0;
        dialogs = reportOf([&] { a = zel.RunJob(0, config, job, 0); });
        return a;
    }();
    ASSERT_GE(answer, 0) << dialogs;

    const std::string quoted = "The end tag for \"\xe6\xbc\xa2\xe5\xad\x97\" was found";
    for (const std::filesystem::path &file : {report, log}) {
        const std::string text = readText(file);
        EXPECT_FALSE(text.starts_with("\xef\xbb\xbf")) << file << " begins with a byte-order mark";
        EXPECT_TRUE(has(text, quoted)) << file << ":\n" << text << dialogs;
    }
    // The report written at the end of the pass is the one a caller reads.
    const int lines = zel.GetIntegerEZ(answer, ZELRESULTLINECOUNT);
    EXPECT_GT(lines, 0);
    EXPECT_EQ(zel.GetIntegerEZ(answer, ZELRESULTLINECOUNT), lines);
    EXPECT_TRUE(has(readText(report), "Number of lines checked: 2 in ")) << readText(report);
    zel.FreeHandle(answer, 0);
}
