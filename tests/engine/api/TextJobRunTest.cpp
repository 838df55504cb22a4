// Text jobs through ZELRunJob in the dlopen'ed library, as the editor runs
// them on a file: the document is rewritten in place in its own encoding,
// an unchanged or read-only one is left alone, the quote tool counts what it
// quoted, templates expand, and the ".bak" copy stays only when the tools
// options say so. The log entry of a validation with errors only.
#include "ZelLibrary.h"

#include "engine/api/zelvalidator.h"
#include "platform/Utf.h"

#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Writes the low byte of each code unit first, as UTF-16LE needs. No byte order mark is added, so
// callers put "\xFF\xFE" in front.
std::string utf16le(const std::u16string &text)
{
    std::string bytes;
    for (char16_t c : text) {
        bytes += char(c & 0xFF);
        bytes += char(c >> 8);
    }
    return bytes;
}

// Each test works on one file in the fresh user's folder: write its bytes, run the job on it, then
// read the bytes back.
class TextJobRun : public LibraryFixture {
protected:
    fs::path document() const { return user.root() / "doc.html"; }

    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before a job starts. Binary mode and exact bytes matter, as the tests compare line ends and
    // byte order marks.
    void writeDocument(const std::string &bytes) { std::ofstream(document(), std::ios::binary) << bytes; }

    // Runs the job on the document file; the result handle (freed by the
    // test's end through freeResult) or the run's negative answer.
    int run(int type, std::string *dialogs = nullptr)
    {
        EXPECT_EQ(zel.SetInteger(job, ZELJOBTYPE, type), 0);
        EXPECT_EQ(zel.SetStringW(job, ZELJOBDOCUMENTNAME, utf8ToUtf16(document().string()).c_str()), 0);
        // Makes the job read its text from the named file and not from source lines set on the
        // handle.
        EXPECT_EQ(zel.SetFlag(job, ZELJOBFLAGS, ZELJOBFLAGLOADFILE, 1), 0);
        int answer = 0;
        // Dialog text is caught on every run, so that a failed run can show it even when the
        // caller didn't ask for it.
        const std::string report = reportOf([&] { answer = zel.RunJob(0, config, job, 0); });
        if (dialogs)
            *dialogs = report;
        EXPECT_GE(answer, 0) << report;
        return answer;
    }

    // The job's rewrite of the document: the bytes it leaves and the status.
    std::string rewritten(int type, const std::string &before)
    {
        writeDocument(before);
        const int answer = run(type);
        // A negative answer is an error code, not a handle, so there is nothing to ask or free.
        if (answer >= 0) {
            EXPECT_EQ(zel.GetFlag(answer, ZELRESULTFLAGS, 0x4), 0) << "written";
            zel.FreeHandle(answer, 0);
        }
        return readText(document());
    }
};

}

TEST_F(TextJobRun, LowerCasingKeepsQuotedValuesScriptContentAndTheDocumentsEncoding)
{
    // The unquoted value Big is lowered together with the names, while the quoted title and the
    // script's "a<B" must stay.
    const std::string page = "<P CLASS=Big TITLE=\"Keep ME\">X</P>\r\n<SCRIPT>if (a<B) x = 1;</SCRIPT>\r\n";
    EXPECT_EQ(rewritten(ZELJOBLOWERCASETAGS, page),
              "<p class=big title=\"Keep ME\">X</p>\r\n<script>if (a<B) x = 1;</script>\r\n");

    EXPECT_EQ(rewritten(ZELJOBLOWERCASETAGS, "\xEF\xBB\xBF<P TITLE=\"\xC3\xA9\">\xC3\xA9</P>\r\n"),
              "\xEF\xBB\xBF<p title=\"\xC3\xA9\">\xC3\xA9</p>\r\n");

    // U+6F22 has no place in Windows-1252, so it would be lost if the text passed through an 8-bit
    // form on its way.
    const std::string before = "\xFF\xFE" + utf16le(u"<P TITLE=\"\u00e9\">\u00e9\u6f22</P>\r\n");
    const std::string after = "\xFF\xFE" + utf16le(u"<p title=\"\u00e9\">\u00e9\u6f22</p>\r\n");
    EXPECT_EQ(rewritten(ZELJOBLOWERCASETAGS, before), after);
}

TEST_F(TextJobRun, AnUnchangedDocumentIsNotWritten)
{
    // The tags are in lower case already, and TEXT is content that the tool leaves alone, so the
    // job has nothing to change.
    writeDocument("<p class=x>TEXT</p>\n");
    chmod(document().c_str(), 0640);
    struct stat before {};
    ASSERT_EQ(stat(document().c_str(), &before), 0);
    const int answer = run(ZELJOBLOWERCASETAGS);
    ASSERT_GE(answer, 0);
    EXPECT_EQ(zel.GetFlag(answer, ZELRESULTFLAGS, 0x10), 1);
    EXPECT_EQ(zel.GetFlag(answer, ZELRESULTFLAGS, 0x4), 0) << "nothing to write is no failure";
    struct stat after {};
    ASSERT_EQ(stat(document().c_str(), &after), 0);
    // Replacing a file by renaming gives it another inode, and writing into it changes its time;
    // together the two checks rule out both ways.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(readText(document()), "<p class=x>TEXT</p>\n");
    EXPECT_FALSE(fs::exists(document().string() + ".bak"));
    zel.FreeHandle(answer, 0);
}

TEST_F(TextJobRun, TheQuoteToolCountsTheValuesItQuoted)
{
    writeDocument("<td width=50 nowrap class = big>x=1</td>\r\n");
    const int answer = run(ZELJOBQUOTEVALUES);
    ASSERT_GE(answer, 0);
    // width and class are counted. nowrap has no value, and "x=1" is text between tags. In the
    // rewritten tag the blank after "class =" goes, while the one before the equals sign stays.
    EXPECT_EQ(zel.GetInteger2EZ(answer, ZELRESULTSTATCOUNTER, 0), 2);
    EXPECT_EQ(readText(document()), "<td width=\"50\" nowrap class =\"big\">x=1</td>\r\n");
    zel.FreeHandle(answer, 0);
}

TEST_F(TextJobRun, TwoTemplateSectionsExpandWithTheSymbolsDefinedSoFar)
{
    ASSERT_EQ(zel.SetInteger(job, ZELJOBLINEEND, 2), 0) << "line feeds";
    // $"WHO" takes the symbol's value, "$$" gives one dollar sign, and the undefined NOBODY gives
    // nothing, so the line becomes "Ann Lee paid $5".
    std::ofstream(user.root() / "part.tpl", std::ios::binary) << "<p>$\"WHO\" paid $$5$\"NOBODY\"</p>\n";
    // The second section defines nothing, so it can expand only if the template name and WHO carry
    // over from the first. "old" is there to be replaced, while the section markers and "between"
    // must survive.
    const std::string page = "<!-- TEMPLATESTART\n"
                             "TEMPLATE=part.tpl\n"
                             "WHO=Ann Lee\n"
                             "-->\n"
                             "old\n"
                             "<!-- TEMPLATEEND -->\n"
                             "between\n"
                             "<!-- TEMPLATESTART\n"
                             "-->\n"
                             "<!-- TEMPLATEEND -->\n";
    EXPECT_EQ(rewritten(ZELJOBTEMPLATE, page), "<!-- TEMPLATESTART\n"
                                               "TEMPLATE=part.tpl\n"
                                               "WHO=Ann Lee\n"
                                               "-->\n"
                                               "<p>Ann Lee paid $5</p>\n"
                                               "<!-- TEMPLATEEND -->\n"
                                               "between\n"
                                               "<!-- TEMPLATESTART\n"
                                               "-->\n"
                                               "<p>Ann Lee paid $5</p>\n"
                                               "<!-- TEMPLATEEND -->\n");
}

TEST_F(TextJobRun, AReadOnlyDocumentStaysAsItWas)
{
    // Refused for every user, root too: nobody is meant to write it.
    writeDocument("<P>X</P>\n");
    chmod(document().c_str(), 0444);
    std::string dialogs;
    const int answer = run(ZELJOBLOWERCASETAGS, &dialogs);
    // The run still gives a result handle although the file could not be replaced; the failure
    // shows in flag 0x4 and the dialog, and the handle has to be freed as usual.
    ASSERT_GE(answer, 0);
    EXPECT_EQ(zel.GetFlag(answer, ZELRESULTFLAGS, 0x4), 1) << "the output was not written";
    EXPECT_TRUE(has(dialogs, "ZEL Tagwarden: Error Renaming File\n  Can't rename file.")) << dialogs;
    EXPECT_EQ(readText(document()), "<P>X</P>\n");
    struct stat st {};
    ASSERT_EQ(stat(document().c_str(), &st), 0);
    // The permissions must be as they were too, and no ".bak" copy may be left behind by the
    // failed attempt.
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    EXPECT_FALSE(fs::exists(document().string() + ".bak"));
    zel.FreeHandle(answer, 0);
}

TEST_F(TextJobRun, TheBackupCopyStaysOnlyWithToolsOption1)
{
    const std::string backup = document().string() + ".bak";
    // The default options keep it.
    ASSERT_EQ(zel.GetFlag(config, ZELCFGTOOLSFLAGS40, 0x1), 1);
    ASSERT_EQ(zel.SetFlag(config, ZELCFGTOOLSFLAGS40, 0x1, 0), 0);
    // An older copy is planted so that the check below shows the file is really removed, and not
    // just never made.
    std::ofstream(backup) << "older copy\r\n";
    EXPECT_EQ(rewritten(ZELJOBUPPERCASETAGS, "<p>x</p>\r\n"), "<P>x</P>\r\n");
    EXPECT_FALSE(fs::exists(backup)) << "an older copy is replaced, and the new one goes";

    ASSERT_EQ(zel.SetFlag(config, ZELCFGTOOLSFLAGS40, 0x1, 1), 0);
    EXPECT_EQ(rewritten(ZELJOBLOWERCASETAGS, "<P>y</P>\r\n"), "<p>y</p>\r\n");
    // The copy holds the bytes from before this run, not those of the first rewrite.
    EXPECT_EQ(readText(backup), "<P>y</P>\r\n");
}

TEST_F(TextJobRun, ALogEntryWithErrorsOnlyListsTheErrorsAndCountsEveryKind)
{
    // The file name must be set before the next call, which loads it and answers with the same
    // configuration handle.
    ASSERT_EQ(zel.SetStringW(config, ZELCFGCONFIGFILE, utf8ToUtf16(ZEL_DEFAULT_CONFIGURATION).c_str()), 0);
    ASSERT_EQ(zel.HTMLConfiguration(0, config, ZELCONFIGLOADNEXT), config);
    const fs::path log = user.root() / "log.txt";
    ASSERT_EQ(zel.SetStringW(config, ZELCFGLOGFILE, utf8ToUtf16(log.string()).c_str()), 0);
    // The four low bits are cleared first, so that exactly 0x8 and 0x1 are on whatever the
    // defaults are.
    ASSERT_EQ(zel.SetFlag(config, ZELCFGLOGGINGFLAGS40, 0xF, 0), 0);
    ASSERT_EQ(zel.SetFlag(config, ZELCFGLOGGINGFLAGS40, 0x8 | 0x1, 1), 0);
    ASSERT_EQ(zel.SetInteger(job, ZELJOBTYPE, ZELJOBVALIDATE), 0);
    // A ">" that opens no tag (a warning) and a stray end tag (an error).
    ASSERT_EQ(zel.SetStringW(job, ZELJOBSOURCETEXT, u"<!DOCTYPE html>"), 0);
    ASSERT_EQ(zel.SetStringW(job, ZELJOBSOURCETEXT, u"<html><head><title>t</title></head><body>"), 0);
    ASSERT_EQ(zel.SetStringW(job, ZELJOBSOURCETEXT, u"<p>a > b</q></p></body></html>"), 0);
    int answer = 0;
    const std::string dialogs = reportOf([&] { answer = zel.RunJob(0, config, job, 0); });
    ASSERT_GE(answer, 0) << dialogs;
    // The counts are taken from the result and compared with the log, so the test doesn't depend
    // on how many messages the configuration produces.
    const int errors = zel.GetIntegerEZ(answer, ZELRESULTERRORCOUNT);
    const int warnings = zel.GetIntegerEZ(answer, ZELRESULTWARNINGCOUNT);
    ASSERT_GT(errors, 0);
    // Without a warning in the result, the last check on the log would pass even if warnings were
    // listed.
    ASSERT_GT(warnings, 0) << "the fixture needs a warning to leave out";

    const std::string text = readText(log);
    EXPECT_TRUE(has(text, "  Errors: " + std::to_string(errors) + "\n")) << text;
    EXPECT_TRUE(has(text, "Warnings: " + std::to_string(warnings) + "\n")) << text;
    EXPECT_TRUE(has(text, "Comments: ")) << text;
    EXPECT_TRUE(has(text, "Messages: ")) << text;
    EXPECT_TRUE(has(text, "The end tag for \"q\" was found")) << text;
    // The count line "Warnings: " is still there, so the search is for the label of a listed
    // message, which must be absent.
    EXPECT_FALSE(has(text, "[ZEL] Warning")) << text;
    zel.FreeHandle(answer, 0);
}
