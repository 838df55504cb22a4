// ZELRunJob through the dlopen'ed library: refused jobs leave no result
// handle behind and say why in the job's error text; job types this build
// does not carry keep the caller's job handle.
#include "ZelLibrary.h"

#include "engine/api/zelvalidator.h"

#include <fstream>

namespace {

class JobRun : public LibraryFixture {
protected:
    // The configuration as the command-line checker loads it.
    void loadDefaultConfiguration()
    {
        ASSERT_EQ(zel.SetStringW(config, ZELCFGCONFIGFILE, utf16(ZEL_DEFAULT_CONFIGURATION).c_str()), 0);
        ASSERT_EQ(zel.HTMLConfiguration(0, config, ZELCONFIGLOADNEXT), config);
    }

    static std::u16string utf16(const std::string &ascii) { return std::u16string(ascii.begin(), ascii.end()); }

    std::string jobErrors() { return narrow(textOf(zel.GetStringW(job, ZELJOBERRORTEXT))); }

    static std::string narrow(const std::u16string &text) { return std::string(text.begin(), text.end()); }

    // Runs with standard error captured; the answer and what the run reported.
    std::pair<int, std::string> run()
    {
        int answer = 0;
        std::string report = reportOf([&] { answer = zel.RunJob(0, config, job, 0); });
        return {answer, report};
    }
};

}

TEST_F(JobRun, BadHandlesAndAnUnsetTypeLeaveNoResult)
{
    const int handles = zel.GetNumberOfHandles(0);
    std::string report = reportOf([&] { EXPECT_EQ(zel.RunJob(0, config, 99, 0), -1); });
    EXPECT_TRUE(has(report, "ZELRunJob():\n\nbad handle")) << report;
    report = reportOf([&] { EXPECT_EQ(zel.RunJob(0, job, job, 0), -2); });
    EXPECT_TRUE(has(report, "ZELRunJob():\n\nbad handle")) << report;

    auto [answer, typeReport] = run();
    EXPECT_EQ(answer, -3);
    EXPECT_TRUE(has(typeReport, "ZELRunJob():\n\nbad job type")) << typeReport;
    EXPECT_EQ(zel.GetNumberOfHandles(0), handles);
}

// A freed job number would be taken by the next new handle while the caller
// still runs jobs on it.
TEST_F(JobRun, TypesNotCarriedSayWhichAndKeepTheJob)
{
    const struct {
        int type;
        const char *name;
    } cases[] = {{7, "check links"},       {8, "extract/check links"}, {9, "spell check"},
                 {10, "style sheet check"}, {14, "JavaScript lint"},    {15, "link check link list"}};
    const int handles = zel.GetNumberOfHandles(0);
    for (const auto &c : cases) {
        ASSERT_EQ(zel.SetInteger(job, ZELJOBTYPE, c.type), 0);
        auto [answer, report] = run();
        EXPECT_EQ(answer, -20) << c.type;
        EXPECT_TRUE(has(report, "ZEL Tagwarden: Job Type Not Available\n  Not available in this edition.")) << report;
        EXPECT_TRUE(has(jobErrors(), "2008052800: The " + std::string(c.name) + " job is not available")) << jobErrors();
        EXPECT_EQ(zel.GetIntegerEZ(job, ZELJOBTYPE), c.type) << "the job handle is still the caller's";
        EXPECT_EQ(zel.GetNumberOfHandles(0), handles);
    }
    int next = zel.GetNewHandle(ZELNEWJOB);
    EXPECT_NE(next, job);
    zel.FreeHandle(next, 0);
}

TEST_F(JobRun, AMissingDocumentIsReportedAndItsResultFreed)
{
    loadDefaultConfiguration();
    const int handles = zel.GetNumberOfHandles(0);
    ASSERT_EQ(zel.SetInteger(job, ZELJOBTYPE, ZELJOBVALIDATE), 0);
    ASSERT_EQ(zel.SetStringW(job, ZELJOBDOCUMENTNAME, utf16((user.root() / "missing.html").string()).c_str()), 0);
    ASSERT_EQ(zel.SetFlag(job, ZELJOBFLAGS, ZELJOBFLAGLOADFILE, 1), 0);
    auto [answer, report] = run();
    EXPECT_EQ(answer, -11);
    EXPECT_TRUE(has(jobErrors(), "error loading job source document - does document exist?")) << jobErrors();
    EXPECT_EQ(zel.GetNumberOfHandles(0), handles);

    // The next run starts with an empty error text.
    ASSERT_EQ(zel.SetInteger(job, ZELJOBTYPE, 8), 0);
    run();
    EXPECT_FALSE(has(jobErrors(), "does document exist")) << jobErrors();
}

TEST_F(JobRun, AConfigurationWithoutElementsCannotValidate)
{
    const int handles = zel.GetNumberOfHandles(0);
    ASSERT_EQ(zel.SetInteger(job, ZELJOBTYPE, ZELJOBVALIDATE), 0);
    ASSERT_EQ(zel.SetStringW(job, ZELJOBSOURCETEXT, u"<p>x</p>"), 0);
    auto [answer, report] = run();
    EXPECT_EQ(answer, -19);
    EXPECT_TRUE(has(report, "ZEL Tagwarden: Cannot Validate\n  Can't validate.")) << report;
    EXPECT_TRUE(has(jobErrors(), "2008052806: no user defined tag names in configuration")) << jobErrors();
    EXPECT_EQ(zel.GetNumberOfHandles(0), handles);
}

// Lines the caller set are checked as they are: nothing is loaded, and no
// output file is written unless the job asks for one.
TEST_F(JobRun, CallerLinesAreNotLoadedAndWriteNoOutputFile)
{
    loadDefaultConfiguration();
    const std::filesystem::path output = narrow(textOf(zel.GetStringW(config, ZELCFGOUTPUTFILE)));
    ASSERT_FALSE(output.empty());
    ASSERT_EQ(zel.SetInteger(job, ZELJOBTYPE, ZELJOBVALIDATE), 0);
    ASSERT_EQ(zel.SetStringW(job, ZELJOBDOCUMENTNAME, utf16((user.root() / "missing.html").string()).c_str()), 0);
    ASSERT_EQ(zel.SetStringW(job, ZELJOBSOURCETEXT, u"<p>x</p>"), 0);
    auto [answer, report] = run();
    ASSERT_GE(answer, 0) << report;
    EXPECT_EQ(zel.GetIntegerEZ(job, ZELJOBSOURCELINECOUNT), 1);
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_EQ(zel.FreeHandle(answer, 0), answer);
}

// A text job on a file goes back over the file; second job flag 1 also
// echoes the lines, each ended by a carriage return alone.
TEST_F(JobRun, ATextJobRewritesItsFileAndEchoesItsLines)
{
    const std::filesystem::path document = user.root() / "doc.html";
    std::ofstream(document, std::ios::binary) << "<P CLASS=A>X</P>\r\n<BR>\r\n";
    ASSERT_EQ(zel.SetInteger(job, ZELJOBTYPE, ZELJOBLOWERCASETAGS), 0);
    ASSERT_EQ(zel.SetStringW(job, ZELJOBDOCUMENTNAME, utf16(document.string()).c_str()), 0);
    ASSERT_EQ(zel.SetFlag(job, ZELJOBFLAGS, ZELJOBFLAGLOADFILE, 1), 0);
    ASSERT_EQ(zel.SetFlag(job, ZELJOBFLAGS2, ZELJOBFLAG2STANDARDOUTPUT, 1), 0);
    testing::internal::CaptureStdout();
    auto [answer, report] = run();
    const std::string echoed = testing::internal::GetCapturedStdout();
    ASSERT_GE(answer, 0) << report;
    EXPECT_EQ(echoed, "<p class=a>X</p>\r<br>\r");
    EXPECT_EQ(readText(document), "<p class=a>X</p>\r\n<br>\r\n");
    EXPECT_EQ(zel.GetIntegerEZ(answer, ZELRESULTLINECOUNT), 2);
    EXPECT_EQ(textOf(zel.GetString2W(answer, ZELRESULTLINE, 0)), u"<p class=a>X</p>");
    EXPECT_EQ(zel.GetFlag(answer, ZELRESULTFLAGS, 0x4), 0);
    EXPECT_EQ(zel.GetFlag(job, ZELJOBFLAGS, ZELJOBFLAGWRITEOUTPUT), 1);
    zel.FreeHandle(answer, 0);

    // Nothing left to change: nothing to write.
    ASSERT_EQ(zel.SetFlag(job, ZELJOBFLAGS2, ZELJOBFLAG2STANDARDOUTPUT, 0), 0);
    std::filesystem::remove(document.string() + ".bak");
    auto [again, againReport] = run();
    ASSERT_GE(again, 0) << againReport;
    EXPECT_EQ(zel.GetFlag(again, ZELRESULTFLAGS, 0x10), 1);
    EXPECT_FALSE(std::filesystem::exists(document.string() + ".bak"));
}

// The output file of the configuration cannot be written and the user
// declines the default one: the run still answers its result.
TEST_F(JobRun, AnUnwrittenOutputFileIsAStatusNotAFailure)
{
    loadDefaultConfiguration();
    ASSERT_EQ(zel.SetInteger(job, ZELJOBTYPE, ZELJOBVALIDATE), 0);
    ASSERT_EQ(zel.SetStringW(job, ZELJOBSOURCETEXT, u"<p>x</p>"), 0);
    ASSERT_EQ(zel.SetStringW(job, ZELJOBOUTPUTFILE, zel.GetStringW(config, ZELCFGOUTPUTFILE)), 0);
    ASSERT_EQ(zel.SetFlag(job, ZELJOBFLAGS, ZELJOBFLAGWRITEOUTPUT, 1), 0);
    auto [answer, report] = run();
    ASSERT_GE(answer, 0) << report;
    EXPECT_TRUE(has(report, "ZEL Tagwarden: Try to Fix?")) << report;
    EXPECT_EQ(zel.GetFlag(answer, ZELRESULTFLAGS, 0x4), 1);
    EXPECT_EQ(zel.GetFlag(answer, ZELRESULTSTATUS, 2), 1);
}

// What a document's run changes stays with that run: ColdFusion handling of
// a "cfm" page lives on the run's own option handle, and the categories the
// DOCTYPE narrowed come back for the next caller.
TEST_F(JobRun, ARunLeavesTheCallersConfigurationAsItWas)
{
    loadDefaultConfiguration();
    ASSERT_EQ(zel.GetInteger4EZW(config, ZELCFGTAGHASENDTAG, u"center"), 1);
    ASSERT_EQ(zel.SetInteger(job, ZELJOBTYPE, ZELJOBVALIDATE), 0);
    ASSERT_EQ(zel.SetStringW(job, ZELJOBDOCUMENTNAME, u"page.cfm"), 0);
    ASSERT_EQ(zel.SetStringW(job, ZELJOBSOURCETEXT, u"<!DOCTYPE html>"), 0);
    ASSERT_EQ(zel.SetStringW(job, ZELJOBSOURCETEXT, u"<html><head><title>t</title></head><body>"), 0);
    ASSERT_EQ(zel.SetStringW(job, ZELJOBSOURCETEXT, u"<center>x</center><cfif x></cfif></body></html>"), 0);
    auto [answer, report] = run();
    ASSERT_GE(answer, 0) << report;
    EXPECT_EQ(zel.GetFlag(config, ZELCFGVALIDATORFLAGS40, 0x200000), 0);
    EXPECT_EQ(zel.GetInteger4EZW(config, ZELCFGTAGHASENDTAG, u"center"), 1) << "categories restored";

    // The symbols of the run answer through its result.
    const int doctypes = zel.GetInteger4EZW(answer, ZELRESULTSYMBOLINDEX, u"doctypecount");
    ASSERT_GE(doctypes, 0);
    EXPECT_EQ(zel.GetInteger2EZ(answer, ZELRESULTSYMBOLVALUECOUNT, doctypes), 1);
    EXPECT_EQ(textOf(zel.GetString4W(answer, ZELRESULTSYMBOLVALUE, doctypes, 0)), u"1");
    EXPECT_EQ(zel.FreeHandle(answer, 0), answer);
}

// A job run twice has two results, each with its engine: the older one
// still writes its output while the job lives, and the job freed before it
// leaves that engine nothing to reach through.
TEST_F(JobRun, AJobFreedBeforeItsOlderResult)
{
    loadDefaultConfiguration();
    ASSERT_EQ(zel.SetInteger(job, ZELJOBTYPE, ZELJOBVALIDATE), 0);
    ASSERT_EQ(zel.SetStringW(job, ZELJOBSOURCETEXT, u"<p>x</b>"), 0);
    auto [first, firstReport] = run();
    ASSERT_GE(first, 0) << firstReport;
    auto [second, secondReport] = run();
    ASSERT_GE(second, 0) << secondReport;
    EXPECT_GT(zel.GetIntegerEZ(first, ZELRESULTLINECOUNT), 0) << "the older result's output";
    EXPECT_EQ(zel.FreeHandle(job, 0), job);
    job = -1;
    EXPECT_EQ(zel.GetIntegerEZ(first, ZELRESULTERRORCOUNT), 1);
    EXPECT_GE(zel.GetIntegerEZ(first, ZELRESULTLINECOUNT), 0);
    EXPECT_EQ(zel.FreeHandle(first, 0), first);
    EXPECT_EQ(zel.FreeHandle(second, 0), second);
}
