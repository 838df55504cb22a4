// Writing a job's output over its document or to its output file, with the
// ".bak" copy, permissions, links and refusals; and the dialogs and viewer at
// the end of a validation.
#include "JobFixture.h"

#include "engine/jobs/JobOutputFiles.h"
#include "engine/jobs/ToolJobs.h"
#include "engine/model/MsgStoreEngineLink.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/SingleMsgStoreW.h"
#include "platform/DocumentOpener.h"
#include "platform/Process.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

unsigned modeOf(const fs::path &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0;
}

class JobOutputFiles : public JobFixture {
protected:
    // A lower-casing job run on the document, ready to be written.
    void lowerCase(const std::string &name, const std::string &bytes)
    {
        loadDocument(name, bytes, 1);
        ASSERT_EQ(RunToolJob(&args), TOOL_CHANGED);
    }
};

}

TEST_F(JobOutputFiles, TheBackupCopyReplacesAnOlderOneAndStaysOnlyWithToolsOption1)
{
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        config->tools.flags = keep ? 0x1 : 0x7ffa;
        writeBytes(file("doc.html.bak"), "ancient");
        lowerCase("doc.html", "<P>Text</P>\r\n");
        EXPECT_EQ(WriteJobOutputFile(&args, JOB_OUTPUT_REPLACE), 0);
        EXPECT_EQ(readText(file("doc.html")), "<p>Text</p>\r\n");
        EXPECT_EQ(fs::exists(file("doc.html.bak")), keep);
        if (keep) {
            EXPECT_EQ(readText(file("doc.html.bak")), "<P>Text</P>\r\n");
        }
    }
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(JobOutputFiles, AReadOnlyDocumentStaysAsItWasWithItsOldBackup)
{
    writeBytes(file("doc.html.bak"), "old copy");
    lowerCase("doc.html", "<P>Text</P>\r\n");
    ASSERT_EQ(::chmod(file("doc.html").c_str(), 0444), 0);

    EXPECT_EQ(WriteJobOutputFile(&args, JOB_OUTPUT_REPLACE), -1);
    EXPECT_EQ(readText(file("doc.html")), "<P>Text</P>\r\n");
    EXPECT_EQ(modeOf(file("doc.html")), 0444u);
    EXPECT_EQ(readText(file("doc.html.bak")), "old copy");
    ASSERT_EQ(dialogs.count(), 1u);
    const DialogRequest r = dialogs.requests()[0];
    EXPECT_EQ(r.title, u"ZEL Tagwarden: Error Renaming File");
    EXPECT_EQ(r.instruction, u"Can't rename file.");
    EXPECT_EQ(r.icon, DialogRequest::Icon::Error);
    EXPECT_EQ(r.text, u"There was an error trying to rename the file \"" + file("doc.html").u16string() +
                          u"\". Tagwarden cannot continue with this operation.");

    dialogs.clear();
    job->settings.outputFileName.setString(file("gone.html").u16string().c_str());
    EXPECT_EQ(WriteJobOutputFile(&args, JOB_OUTPUT_REPLACE), -1);
    EXPECT_EQ(titles(), std::vector<std::u16string>{u"ZEL Tagwarden: Error Renaming File"});
    EXPECT_FALSE(fs::exists(file("gone.html")));
}

TEST_F(JobOutputFiles, ARewrittenDocumentKeepsItsPermissionsAndALinkKeepsPointingAtIt)
{
    writeBytes(file("real/doc.html"), "<P>Text</P>\r\n");
    ASSERT_EQ(::chmod(file("real/doc.html").c_str(), 0640), 0);
    fs::create_symlink(file("real/doc.html"), file("link.html"));
    loadExistingDocument("link.html", 1);
    ASSERT_EQ(RunToolJob(&args), TOOL_CHANGED);

    EXPECT_EQ(WriteJobOutputFile(&args, JOB_OUTPUT_REPLACE), 0);
    EXPECT_TRUE(fs::is_symlink(file("link.html")));
    EXPECT_EQ(readText(file("real/doc.html")), "<p>Text</p>\r\n");
    EXPECT_EQ(modeOf(file("real/doc.html")), 0640u);
}

TEST_F(JobOutputFiles, AFailedWriteLeavesTheDocumentAndNoBackup)
{
    lowerCase("doc.html", "<P>Text</P>\r\n");
    result->outputLines.setCodePage(424242);
    EXPECT_EQ(WriteJobOutputFile(&args, JOB_OUTPUT_REPLACE), -2);
    EXPECT_EQ(readText(file("doc.html")), "<P>Text</P>\r\n");
    EXPECT_FALSE(fs::exists(file("doc.html.bak")));
    EXPECT_EQ(WriteJobOutputFile(&args, JOB_OUTPUT_PLAIN), -2);
    EXPECT_EQ(readText(file("doc.html")), "<P>Text</P>\r\n");

    ArgsClass empty;
    EXPECT_EQ(WriteJobOutputFile(nullptr, JOB_OUTPUT_PLAIN), -3);
    empty.result = result;
    EXPECT_EQ(WriteJobOutputFile(&empty, JOB_OUTPUT_PLAIN), -4);
}

TEST_F(JobOutputFiles, AValidationWritesItsOutputFilePlainlyButNeverOverItsDocument)
{
    loadDocument("doc.html", "<p>x</p>\r\n", 6);
    result->outputLines.appendText(u"Report \u00e9");
    job->settings.outputFileName.setString(file("doc.html.val").u16string().c_str());
    writeBytes(file("doc.html.val"), "an older report that was longer");
    EXPECT_EQ(WriteJobOutputFile(&args, JOB_OUTPUT_PLAIN), 0);
    EXPECT_EQ(readText(file("doc.html.val")), "Report \xE9\r\n");

    fs::create_symlink(file("doc.html"), file("alias.html"));
    for (const char *name : {"doc.html", "alias.html"}) {
        SCOPED_TRACE(name);
        job->settings.outputFileName.setString(file(name).u16string().c_str());
        for (int mode : {JOB_OUTPUT_PLAIN, JOB_OUTPUT_REPLACE}) {
            dialogs.clear();
            EXPECT_EQ(WriteJobOutputFile(&args, mode), mode == JOB_OUTPUT_PLAIN ? -5 : -1);
            EXPECT_EQ(readText(file("doc.html")), "<p>x</p>\r\n");
            EXPECT_EQ(titles(), std::vector<std::u16string>{u"ZEL Tagwarden: Error Opening Output File"});
        }
    }
    // A clean document that is not viewed loses its output file, never itself.
    config->general.flags = 0x8;
    job->settings.flags |= 0x20000000;
    ReportJobCompletion(&args, 1);
    EXPECT_EQ(readText(file("doc.html")), "<p>x</p>\r\n");

    dialogs.clear();
    job->settings.outputFileName.setString(file("no/such/folder/out.txt").u16string().c_str());
    EXPECT_EQ(WriteJobOutputFile(&args, JOB_OUTPUT_PLAIN), -5);
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, u"There was an error opening the output file \"" +
                                              file("no/such/folder/out.txt").u16string() +
                                              u"\". Tagwarden cannot continue with this operation.");
    EXPECT_EQ(dialogs.requests()[0].instruction, u"Can't open output file.");
}

namespace {

class EveryMessageKept : public MsgStoreEngineLink {
public:
    bool optionFlag(int id, uint32_t) override { return id == MsgStoreW::kOutputFlags; }
    int optionInteger(int) override { return 100; }
};

struct Started {
    std::u16string program;
    std::vector<std::u16string> arguments;
};

class EndOfJob : public JobFixture {
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        oldStarter = setProcessStarter([this](const std::u16string &program, const std::vector<std::u16string> &a) {
            started.push_back({program, a});
            return true;
        });
        job->settings.jobType = 6;
        job->settings.documentName.setString(u"/site/page.html");
        config->general.outputViewer.setString(u"");
    }
    void TearDown() override
    {
        setProcessStarter(std::move(oldStarter));
        JobFixture::TearDown();
    }

    // A validation that found errors and warnings and wrote its output.
    void validated(int errors, int warnings)
    {
        result->messages.reset(new MsgStoreW);
        result->messages->setEngine(&engine);
        for (int i = 0; i < errors + warnings; ++i) {
            auto *m = new SingleMsgStoreW(result->messages.get());
            m->setFromText(nullptr, 1, -1, i < errors ? MSGTYPE_ERROR : MSGTYPE_WARNING, u"text");
            result->messages->addMessage(m);
        }
        writeBytes(output, "report");
        job->settings.outputFileName.setString(output.u16string().c_str());
        dialogs.clear();
    }

    size_t opened() const { return opener.requests().size() + started.size(); }

    EveryMessageKept engine;
    RecordingDocumentOpener opener;
    ScopedDocumentOpener openerScope{&opener};
    ProcessStarter oldStarter;
    std::vector<Started> started;
    fs::path output = file("page.html.val");
};

}

TEST_F(EndOfJob, TheQuestionTheViewerAndTheCleanOutputFollowTheOptions)
{
    struct Case {
        const char *what;
        uint32_t general, jobFlags;
        int errors;
        int answer;
        std::vector<std::u16string> titles;
        size_t viewers;
        bool outputKept;
    };
    const std::u16string ask = u"ZEL Tagwarden: Open Viewer?";
    const std::u16string box = u"ZEL Tagwarden: Validation Check Complete";
    const std::vector<Case> cases = {
        {"clean, not viewed when clean, No", 0x8, 0, 0, IDNO, {ask}, 0, false},
        {"clean, not viewed when clean, Yes", 0x8, 0, 0, IDYES, {ask}, 1, true},
        {"errors, not viewed when clean", 0x8, 0, 1, IDNO, {}, 1, true},
        {"always open", 0x4 | 0x8, 0, 0, IDNO, {}, 1, true},
        {"the job's never-ask word wins", 0x4, 0x20, 1, IDNO, {ask}, 0, true},
        {"no end-of-job dialogs", 0x8, 0x20000000, 0, IDYES, {}, 0, false},
        {"never a viewer for .val", 0x2 | 0x1, 0, 2, IDYES, {box}, 0, true},
        {"the job's .val word wins", 0x2, 0x80 | 0x100 | 0x200 | 0x400, 2, IDYES, {box}, 0, true},
        {"never a viewer, quiet job", 0x2 | 0x1, 0x800, 0, IDYES, {}, 0, true},
        {"quiet job, clean", 0x8, 0x2, 0, IDYES, {}, 0, false},
        {"quiet job that keeps its output", 0x8, 0x1, 0, IDYES, {}, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        config->general.flags = c.general;
        job->settings.flags = c.jobFlags;
        validated(c.errors, 0);
        const size_t before = opened();
        dialogs.pushButton(c.answer);
        EXPECT_EQ(ReportJobCompletion(&args, 1), 0);
        EXPECT_EQ(titles(), c.titles);
        EXPECT_EQ(opened() - before, c.viewers);
        EXPECT_EQ(fs::exists(output), c.outputKept);
    }

    config->general.flags = 0x8;
    job->settings.flags = 0;
    validated(0, 0);
    EXPECT_EQ(ReportJobCompletion(&args, 0), 0);
    EXPECT_TRUE(dialogs.requests().empty());
    EXPECT_TRUE(fs::exists(output));
}

TEST_F(EndOfJob, TheCompletionBoxAndTheQuestionNameTheDocumentAndItsCounts)
{
    config->general.flags = 0x2 | 0x1;
    validated(3, 2);
    ReportJobCompletion(&args, 1);
    ASSERT_EQ(dialogs.count(), 1u);
    DialogRequest r = dialogs.requests()[0];
    EXPECT_EQ(r.instruction, u"Validation complete.");
    EXPECT_EQ(r.icon, DialogRequest::Icon::Information);
    EXPECT_EQ(r.text, u"The validation check of \"/site/page.html\" is complete. This document contains 3 error(s) and "
                      u"2 warning(s). The output file \"" +
                          output.u16string() + u"\" was created with the validation results.");

    config->general.flags = 0;
    validated(0, 1);
    ReportJobCompletion(&args, 1);
    ASSERT_EQ(dialogs.count(), 1u);
    r = dialogs.requests()[0];
    EXPECT_EQ(r.instruction, u"Do you want to open the viewer?");
    EXPECT_EQ(r.icon, DialogRequest::Icon::Question);
    EXPECT_EQ(r.text, u"The validation check of \"/site/page.html\" is complete. This document contains 0 error(s) and "
                      u"1 warning(s). Do you want to open the viewer with the results?");
}

TEST_F(EndOfJob, TheViewerIsTheDesktopsDefaultProgramOrANamedProgramGivenTheFileAsOneArgument)
{
    config->general.flags = 0x4 | 0x10;
    for (const char16_t *viewer : {u"", u"  notepad.exe ", u"C:\\Windows\\NOTEPAD.EXE"}) {
        config->general.outputViewer.setString(viewer);
        validated(1, 0);
        ReportJobCompletion(&args, 1);
    }
    const std::vector<RecordingDocumentOpener::Request> requests = opener.requests();
    ASSERT_EQ(requests.size(), 3u);
    for (const RecordingDocumentOpener::Request &request : requests) {
        EXPECT_EQ(request.program, u"");
        EXPECT_EQ(request.target, output.u16string());
    }
    EXPECT_TRUE(started.empty());

    config->general.outputViewer.setString(u"\"/opt/my viewer/view\"");
    output = file("-odd name; $(x).val");
    validated(1, 0);
    ReportJobCompletion(&args, 1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, u"/opt/my viewer/view");
    EXPECT_EQ(started[0].arguments, std::vector<std::u16string>{output.u16string()});
}
