// The text jobs on real documents: the tag-case, quote, remove-tags and
// convert tools through RunToolJob, written back over the document as the
// job run does, in the document's own encoding.
#include "JobFixture.h"

#include "engine/jobs/JobOutputFiles.h"
#include "engine/jobs/ToolJobs.h"

#include <string>
#include <vector>

namespace {

std::string joinCrLf(const std::vector<std::string> &lines)
{
    return joinLines(lines, "\r\n");
}

std::u16string u16(const std::string &ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

// Splits each unit into two bytes and adds no byte order mark; callers put one in front where they
// need it. U+20AC becomes AC 20 in little endian and 20 AC in big endian.
std::string utf16Bytes(const std::u16string &text, bool bigEndian)
{
    std::string bytes;
    for (char16_t c : text) {
        const char hi = char(c >> 8), lo = char(c & 0xFF);
        bytes += bigEndian ? hi : lo;
        bytes += bigEndian ? lo : hi;
    }
    return bytes;
}

class ToolJobs : public JobFixture {
protected:
    // Loads the document, runs the tool and answers what RunToolJob did.
    int run(const std::string &bytes, int jobType)
    {
        // The tests read status bits after each of several runs, so bits left by an earlier run
        // must not show.
        result->status = 0;
        loadDocument("doc.html", bytes, jobType);
        return RunToolJob(&args);
    }
};

}

TEST_F(ToolJobs, TagCaseChangesOnlyTagTextOutsideQuotesCommentsServerCodeAndScriptContent)
{
    struct Case {
        int jobType;
        std::vector<std::string> lines, expected;
        int answer;
    };
    // Job type 1 writes lower case and 2 upper case. Unquoted values change with the tag
    // (CLASS=Main becomes class=main), while quoted ones stay. Script content is left alone up to
    // its end tag, but "<SCRIPT SRC=X.JS />" has no content, so the "<P" after it is a tag again.
    // That tag runs on to the next line, where ID=Two must change as well. In the last case "< 10"
    // is text because a digit starts no name, yet "<< C" ends in "< C", which counts as a tag
    // despite the blank, so C becomes c.
    const std::vector<Case> cases = {
        {1,
         {"<!DOCTYPE HTML PUBLIC \"X\">",
          "<HTML><BODY CLASS=Main TITLE=\"Keep ME\" DATA-X='Q \"B\"'>Text STAYS <!-- <B>C</B> --> <?PHP ECHO \"<B>\" ?>",
          "<SCRIPT TYPE=\"text/javascript\">if (a<B) { x = \"<P>\"; }</SCRIPT>",
          "<STYLE>P { COLOR: Red }</ STYLE ><IMG SRC='A.PNG' ALT=Big/><% IF X %>",
          "<SCRIPT SRC=X.JS /><P", "  ID=Two>After</P><SCRIPT>", "var T = a<B;", "</SCRIPT><BR>"},
         {"<!DOCTYPE HTML PUBLIC \"X\">",
          "<html><body class=main title=\"Keep ME\" data-x='Q \"B\"'>Text STAYS <!-- <B>C</B> --> <?PHP ECHO \"<B>\" ?>",
          "<script type=\"text/javascript\">if (a<B) { x = \"<P>\"; }</script>",
          "<style>P { COLOR: Red }</ style ><img src='A.PNG' alt=big/><% IF X %>",
          "<script src=x.js /><p", "  id=two>After</p><script>", "var T = a<B;", "</script><br>"},
         TOOL_CHANGED},
        {2, {"<p class=a title='b'>x</p>"}, {"<P CLASS=A TITLE='b'>x</P>"}, TOOL_CHANGED},
        {1, {"<p class=a TITLE='B'>TEXT</p>"}, {"<p class=a title='B'>TEXT</p>"}, TOOL_CHANGED},
        {1, {"<p class=a title='B'>TEXT <SCRIPT>x</p>"}, {"<p class=a title='B'>TEXT <script>x</p>"}, TOOL_CHANGED},
        {1, {"<p class=x title='B'>TEXT</p>", "<?PHP ?>"}, {"<p class=x title='B'>TEXT</p>", "<?PHP ?>"}, TOOL_UNCHANGED},
        // A "<" that no tag name follows is text.
        {1, {"<P>If X < 10 Then <= Go", "A<>B << C</P>"}, {"<p>If X < 10 Then <= Go", "A<>B << c</p>"}, TOOL_CHANGED},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lines[0]);
        const std::string document = joinCrLf(c.lines);
        EXPECT_EQ(run(document, c.jobType), c.answer);
        // The status bit 0x10 and the answer TOOL_UNCHANGED must go together, in both directions.
        EXPECT_EQ((result->status & 0x10) != 0, c.answer == TOOL_UNCHANGED);
        // The output is written even for the unchanged case, which must give back the same bytes.
        ASSERT_EQ(WriteJobOutputFile(&args, JOB_OUTPUT_REPLACE), 0);
        EXPECT_EQ(readText(file("doc.html")), joinCrLf(c.expected));
    }
}

TEST_F(ToolJobs, ADocumentIsRewrittenInItsOwnCodePageWithItsOwnMark)
{
    // Both non-ASCII characters exist in all the encodings tested. They stand in a quoted value
    // and in the text, where the tool changes nothing, so any difference in their bytes comes from
    // reading or writing.
    const std::u16string before = u"<P TITLE=\"\u00e9\">\u00e9\u20ac</P>\r\n";
    const std::u16string after = u"<p title=\"\u00e9\">\u00e9\u20ac</p>\r\n";
    // The expected bytes are spelled out by hand, so they do not depend on the conversions being
    // tested. Only the two non-ASCII characters used above are handled.
    auto utf8 = [](const std::u16string &s) {
        std::string out;
        for (char16_t c : s) {
            if (c == u'\u00e9')
                out += "\xC3\xA9";
            else if (c == u'\u20ac')
                out += "\xE2\x82\xAC";
            else
                out += char(c);
        }
        return out;
    };
    // The euro sign is the byte 0x80 in Windows-1252 but is absent from Latin-1, so this case
    // tells the two code pages apart.
    auto ansi = [](const std::u16string &s) {
        std::string out;
        for (char16_t c : s)
            out += c == u'\u00e9' ? '\xE9' : c == u'\u20ac' ? '\x80' : char(c);
        return out;
    };
    // Where there is no mark the encoding has to be found from the bytes alone, and the rewritten
    // file must not gain a mark.
    const std::vector<std::pair<std::string, std::pair<std::string, std::string>>> cases = {
        {"UTF-8 with mark", {"\xEF\xBB\xBF" + utf8(before), "\xEF\xBB\xBF" + utf8(after)}},
        {"UTF-8 without mark", {utf8(before), utf8(after)}},
        {"UTF-16LE with mark", {"\xFF\xFE" + utf16Bytes(before, false), "\xFF\xFE" + utf16Bytes(after, false)}},
        {"UTF-16LE without mark", {utf16Bytes(before, false), utf16Bytes(after, false)}},
        {"UTF-16BE with mark", {"\xFE\xFF" + utf16Bytes(before, true), "\xFE\xFF" + utf16Bytes(after, true)}},
        {"Windows-1252", {ansi(before), ansi(after)}},
    };
    for (const auto &[name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(run(bytes.first, 1), TOOL_CHANGED);
        ASSERT_EQ(WriteJobOutputFile(&args, JOB_OUTPUT_REPLACE), 0);
        EXPECT_EQ(readText(file("doc.html")), bytes.second);
    }
}

TEST_F(ToolJobs, ConvertWritesEveryLineWithTheJobsLineEnd)
{
    // Kind 1 is CR LF. The input ends its lines with LF only, so the line ends are all that
    // changes; the mark, the empty line and the two-byte character must come through as they were.
    job->settings.lineEndKind = 1;
    EXPECT_EQ(run("\xEF\xBB\xBFone\n\xC3\xA9\n\nlast\n", 5), TOOL_CHANGED);
    EXPECT_EQ(result->status & 0x10, 0u);
    ASSERT_EQ(WriteJobOutputFile(&args, JOB_OUTPUT_REPLACE), 0);
    EXPECT_EQ(readText(file("doc.html")), "\xEF\xBB\xBFone\r\n\xC3\xA9\r\n\r\nlast\r\n");
}

TEST_F(ToolJobs, QuoteToolQuotesUnquotedValuesOfTagsOnly)
{
    struct Case {
        std::vector<std::string> lines, expected;
        int count;
    };
    // The count is the number of values that were given quotes. In the first case width and class
    // make 2: nowrap has no value and x=1 is text. "class = big" loses the blank after "=" but
    // keeps the one before it. A "/" right before ">" closes the tag and is not part of the value,
    // so src=a.js/ gives "a.js". In the last case a value made by server code and an empty value
    // are both left alone, which gives 0.
    const std::vector<Case> cases = {
        {{"<td width=50 nowrap class = big>x=1</td>"}, {"<td width=\"50\" nowrap class =\"big\">x=1</td>"}, 2},
        {{"<br class=x/><img src=a.png />"}, {"<br class=\"x\"/><img src=\"a.png\" />"}, 2},
        {{"<script>var a = \"<b x=1>\";</script><!-- <i y=2> -- ><p z=3>", "<style>p{x:y} a=b</ style >"},
         {"<script>var a = \"<b x=1>\";</script><!-- <i y=2> -- ><p z=\"3\">", "<style>p{x:y} a=b</ style >"}, 1},
        {{"<script src=a.js/><p class=b>", "<SCRIPT>", "if (a<b) c=d;", "</SCRIPT><i e=f>"},
         {"<script src=\"a.js\"/><p class=\"b\">", "<SCRIPT>", "if (a<b) c=d;", "</SCRIPT><i e=\"f\">"}, 3},
        {{"<a", "href=x.html title='t=u' alt=\"v w\">"}, {"<a", "href=\"x.html\" title='t=u' alt=\"v w\">"}, 1},
        {{"<td a=1>If x < 10 then x=2, <= y=3 <", " c=4>"}, {"<td a=\"1\">If x < 10 then x=2, <= y=3 <", " c=\"4\">"}, 2},
        {{"<!DOCTYPE html x=y><?php $a=1 ?><a href=<?php echo $u ?>><b c=>"},
         {"<!DOCTYPE html x=y><?php $a=1 ?><a href=<?php echo $u ?>><b c=>"}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lines[0]);
        // With nothing to quote, the answer, the counter and the status bit must all say so.
        EXPECT_EQ(run(joinCrLf(c.lines), 11), c.count ? TOOL_CHANGED : TOOL_UNCHANGED);
        EXPECT_EQ(result->counters[0], c.count);
        EXPECT_EQ((result->status & 0x10) != 0, c.count == 0);
        std::vector<std::u16string> expected;
        for (const std::string &line : c.expected)
            expected.push_back(u16(line));
        EXPECT_EQ(outputLines(), expected);
    }
}

TEST_F(ToolJobs, RemoveTagsCombinesBlankLinesAndDecodesReferencesAsTheToolsOptionsSay)
{
    const std::string document = joinCrLf({"<p>One &amp; <b", "class=x>two</b></p>", "", "", "<i>three</i>"});
    // Bit 2 combines blank lines and bit 4 decodes references. The two empty lines become one and
    // "&amp;" becomes "&". The tag broken over two lines goes, but the line break inside it stays,
    // so "One & " and "two" remain separate lines.
    config->tools.flags = 2 | 4;
    EXPECT_EQ(run(document, 3), TOOL_CHANGED);
    EXPECT_EQ(outputLines(), (std::vector<std::u16string>{u"One & ", u"two", u"", u"three"}));

    config->tools.flags = 0;
    EXPECT_EQ(run(document, 3), TOOL_CHANGED);
    EXPECT_EQ(outputLines(), (std::vector<std::u16string>{u"One &amp; ", u"two", u"", u"", u"three"}));

    // The options are still 0, so the reference is not decoded, and without a tag to remove the
    // text stays as it was.
    EXPECT_EQ(run("no tags &amp; here\r\n", 3), TOOL_UNCHANGED);
    EXPECT_EQ(result->status & 0x10, 0x10u);
}

TEST_F(ToolJobs, ToolsThatDoNotExistSayNotAvailableAndBadCallsAnswerTheirCodes)
{
    // These job types are known but have no tool behind them. The answer is TOOL_CHANGED, yet
    // status bit 0x10 is set, so the answer alone does not show that nothing was done.
    for (int type : {12, 13, 16}) {
        SCOPED_TRACE(type);
        dialogs.clear();
        EXPECT_EQ(run("<P>\r\n", type), TOOL_CHANGED);
        EXPECT_EQ(result->status & 0x10, 0x10u);
        ASSERT_EQ(dialogs.count(), 1u);
        const DialogRequest r = dialogs.requests()[0];
        EXPECT_EQ(r.title, type == 16 ? u"ZEL Tagwarden: Path Mapping Tool Not Available"
                                      : u"ZEL Tagwarden: HTML Tidy Tool Not Available");
        EXPECT_EQ(r.instruction, u"Not available in this edition.");
        EXPECT_EQ(r.icon, DialogRequest::Icon::Error);
    }
    // Numbers without any tool get a code of their own and not the "not available" dialog.
    EXPECT_EQ(run("<P>\r\n", 6), TOOL_BAD_TYPE);
    EXPECT_EQ(run("<P>\r\n", -1), TOOL_BAD_TYPE);
    EXPECT_EQ(RunToolJob(nullptr), TOOL_NO_BLOCK);
    // An argument block with nothing attached must be refused with the same code as a null one.
    ArgsClass empty;
    EXPECT_EQ(RunToolJob(&empty), TOOL_NO_BLOCK);

    // A state that was never set up must be noticed and answered with a code before the conversion
    // starts.
    TagCaseState state;
    EXPECT_EQ(ConvertTagCase(state), TOOL_INCONSISTENT);
}

// A Windows-1252 document cannot hold what a decoded reference or a
// template may bring: it is left as it was rather than written with "?".
TEST_F(ToolJobs, ADocumentWhoseCodePageCannotHoldTheNewTextIsLeftAsItWas)
{
    // The lone byte E9 is not valid UTF-8, so the document is read as Windows-1252. U+6F22 has no
    // place in that code page.
    const std::string document = "<p>&#x6F22; caf\xE9</p>\r\n";
    config->tools.flags = 4;
    // The tool itself succeeds, because decoding happens in memory. The problem only appears when
    // the text is written back.
    EXPECT_EQ(run(document, 3), TOOL_CHANGED);
    dialogs.clear();
    EXPECT_EQ(WriteJobOutputFile(&args, JOB_OUTPUT_REPLACE), -2);
    EXPECT_EQ(readText(file("doc.html")), document);
    // The refusal must leave no backup behind, just as it leaves the document untouched.
    EXPECT_FALSE(std::filesystem::exists(file("doc.html.bak")));
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.requests()[0].title, u"ZEL Tagwarden: Error Writing File");
    // The dialog has to name the line that holds the character which does not fit.
    EXPECT_NE(dialogs.requests()[0].text.find(u"line 1"), std::u16string::npos);

    // What the page holds is written, an undecodable byte as it was read.
    EXPECT_EQ(run("<p>&amp; caf\xE9 \x81</p>\r\n", 3), TOOL_CHANGED);
    // The option to decode is still on, and the resulting "&" fits the page. The byte 0x81 stands
    // for no character in Windows-1252, but since it came from the document it must not count as
    // text that cannot be written.
    EXPECT_EQ(WriteJobOutputFile(&args, JOB_OUTPUT_REPLACE), 0);
}
