// The template tool on documents with template sections: symbols, template
// files found relative to the document, "$" references, the replaced old
// expansion, and the dialog of each error.
#include "JobFixture.h"

#include "engine/jobs/ToolJobs.h"
#include "platform/LocalTime.h"

#include <string>
#include <vector>

namespace {

std::string lf(const std::vector<std::string> &lines)
{
    return joinLines(lines, "\n");
}

// Widens each char by value, which is right for ASCII only. That covers the expected lines here,
// including the test folder's path as long as it is plain ASCII.
std::vector<std::u16string> u16lines(const std::vector<std::string> &lines)
{
    std::vector<std::u16string> out;
    for (const std::string &line : lines)
        out.emplace_back(line.begin(), line.end());
    return out;
}

class TemplateJob : public JobFixture {
protected:
    // Several tests call this more than once on the same fixture, so the status bits and recorded
    // dialogs of the previous run are cleared first. The 4 is the job type of the template tool.
    int run(const std::string &name, const std::string &document)
    {
        result->status = 0;
        dialogs.clear();
        loadDocument(name, document, 4);
        return RunToolJob(&args);
    }
};

}

TEST_F(TemplateJob, ExpandsEverySectionWithTheSymbolsDefinedSoFar)
{
    // One line holds four cases. The symbol TITLE is replaced, "$$" becomes one "$", an undefined
    // symbol becomes nothing and a "$" before another character stays. So "costs $$5
    // $"UNDEFINED"|$x" comes out as "costs $5 |$x". The second line asks for "greeting" in lower
    // case and must find GREETING.
    writeBytes(file("site/parts/head.tpl"), lf({"<title>$\"TITLE\"</title> costs $$5 $\"UNDEFINED\"|$x", "<h1>$\"greeting\"</h1>"}));
    // This template is used by the second section, which defines no symbols beyond TEMPLATE. TITLE
    // and DATEFORMAT must therefore carry over from the first section.
    writeBytes(file("shared/foot.tpl"), lf({"<p>$\"TITLE\" in $\"CURRENTFILE\" v$\"VALIDATORVERSION\"</p>",
                                             "<p>$\"CURRENTYEAR\"=$\"CURRENTDATE\"</p>"}));
    // With "=" the value is everything after the sign, so TITLE keeps its leading blank and its
    // double blank, while the blanks before the name are dropped. With ":=" the right side is
    // evaluated and gives "Hello, world".
    const std::vector<std::string> head = {
        "<html>", "<!-- TEMPLATESTART", "TEMPLATE=parts/head.tpl", "  TITLE= Home  page", "",
        "GREETING:=\"Hello, \" + \"world\"", "DATEFORMAT=yyyy", "-->"};
    const std::vector<std::string> tail = {"<p>body</p>", "<!-- TEMPLATESTART", "TEMPLATE=../shared/foot.tpl", "-->"};
    std::vector<std::string> document = head;
    // The old expansion holds a section start and end of its own. The tool has to pair them: if it
    // stopped at the first end marker, the outer one would be left behind in the output.
    for (const char *line : {"old head", "<!-- TEMPLATESTART", "nested", "<!-- TEMPLATEEND -->", "<!-- TEMPLATEEND -->"})
        document.push_back(line);
    document.insert(document.end(), tail.begin(), tail.end());
    document.push_back("<!-- TEMPLATEEND -->");
    document.push_back("</html>");

    EXPECT_EQ(run("site/page.html", lf(document)), TOOL_CHANGED);
    EXPECT_TRUE(dialogs.requests().empty());
    EXPECT_EQ(result->status, 0u);
    // CURRENTYEAR follows the clock, so the expected year is read at run time. DATEFORMAT=yyyy
    // cuts CURRENTDATE down to the same four digits, which is why both sides of the "=" match.
    const std::string year = std::to_string(localTimeNow().year);
    std::vector<std::string> expected = head;
    for (const char *line : {"<title> Home  page</title> costs $5 |$x", "<h1>Hello, world</h1>", "<!-- TEMPLATEEND -->"})
        expected.push_back(line);
    expected.insert(expected.end(), tail.begin(), tail.end());
    expected.push_back("<p> Home  page in " + file("site/page.html").string() + " v10.02</p>");
    expected.push_back("<p>" + year + "=" + year + "</p>");
    expected.push_back("<!-- TEMPLATEEND -->");
    expected.push_back("</html>");
    EXPECT_EQ(outputLines(), u16lines(expected));

    // The first output is now the input. Its old expansion equals the new one, so the tool must
    // answer unchanged and set status bit 0x10.
    EXPECT_EQ(run("site/page.html", lf(expected)), TOOL_UNCHANGED) << "the expansion replaces itself";
    EXPECT_EQ(result->status, 0x10u);
}

TEST_F(TemplateJob, EachErrorShowsItsDialogUnlessTheJobSuppressesThemAndMarksTheResultFailed)
{
    writeBytes(file("good.tpl"), "x\n");
    writeBytes(file("bad.tpl"), lf({"fine $$", "a $\"OPEN"}));
    // A folder with a template's name exists on disk but cannot be read as a file. It must give
    // the same dialog as a missing file.
    std::filesystem::create_directories(file("folder.tpl"));
    // Thirty steps up pass the root from any test folder less than thirty levels deep. That makes
    // the path itself impossible to form, which is a different error from a file that is not
    // there.
    std::string climb;
    for (int i = 0; i < 30; ++i)
        climb += "../";
    const std::string start = "<!-- TEMPLATESTART\n";
    struct Case {
        std::string document;
        std::u16string title;
    };
    // Each document is built to reach one error. Some also lack the end marker, and their expected
    // titles fix the order of the checks: a bad symbol line, a bad path and a file that cannot be
    // opened are all reported before a missing TEMPLATEEND. "NAME value" fails for want of "=",
    // and "_X" because a name may not start with an underscore.
    const std::vector<Case> cases = {
        {start + "TEMPLATE=good.tpl\n", u"ZEL Tagwarden: Cannot Find End of Symbol List"},
        {start + "A1=1\n-->\n<!-- TEMPLATEEND -->\n", u"ZEL Tagwarden: TEMPLATE Symbol Not Defined"},
        {start + "TEMPLATE=" + climb + "x.tpl\n-->\n", u"ZEL Tagwarden: Cannot Get Path to Template File"},
        {start + "TEMPLATE=missing.tpl\n-->\n", u"ZEL Tagwarden: Cannot Open Template File"},
        {start + "TEMPLATE=folder.tpl\n-->\n", u"ZEL Tagwarden: Cannot Open Template File"},
        {start + "TEMPLATE=bad.tpl\n-->\n<!-- TEMPLATEEND -->\n", u"ZEL Tagwarden: Format Error"},
        {start + "TEMPLATE=good.tpl\n-->\nold\n", u"ZEL Tagwarden: Cannot Find <!-- TEMPLATEEND -->"},
        {start + "TEMPLATE=good.tpl\nNAME value\n-->\n", u"ZEL Tagwarden: Error in Symbol List"},
        {start + "_X=1\n-->\n", u"ZEL Tagwarden: Error in Symbol List"},
    };
    for (bool suppressed : {false, true}) {
        // Sets or clears only the suppressing bit, so the other job flags are the same in both
        // passes.
        job->settings.flags = suppressed ? job->settings.flags | 0x10000 : job->settings.flags & ~0x10000u;
        for (const Case &c : cases) {
            SCOPED_TRACE(c.document);
            // A failed expansion still answers TOOL_CHANGED. Only bit 1 of the status tells a
            // caller that it failed, and that bit must be set with or without dialogs.
            EXPECT_EQ(run("doc.html", c.document), TOOL_CHANGED);
            EXPECT_EQ(result->status & 1, 1u);
            EXPECT_EQ(titles(), suppressed ? std::vector<std::u16string>{} : std::vector<std::u16string>{c.title});
        }
    }

    // The loop ends with dialogs suppressed, so the bit is cleared before the message texts are
    // checked.
    job->settings.flags &= ~0x10000u;
    run("doc.html", start + "TEMPLATE=bad.tpl\n-->\n<!-- TEMPLATEEND -->\n");
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text,
              u"A format error occurred processing line number 2 in the template file \"bad.tpl\" called from \"" +
                  file("doc.html").u16string() +
                  u"\". The correct format for specifying a symbol in a template file is $\"SYMBOLNAME\" (with double "
                  u"quotes).");
    EXPECT_EQ(dialogs.requests()[0].instruction, u"Format error.");
    run("doc.html", start + "TEMPLATE=missing.tpl\n-->\n");
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text,
              u"The template file (as defined by TEMPLATE) \"missing.tpl\" cannot be opened in \"" +
                  file("doc.html").u16string() + u"\".\n\nThe full path of the file that could not be opened is \"" +
                  file("missing.tpl").u16string() + u"\".");
    run("doc.html", start + "A1=1\nA2 = 2\n-->\n");
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text,
              u"Cannot get a valid symbol and value from line number 3 in \"" + file("doc.html").u16string() + u"\".");
}

TEST_F(TemplateJob, AFailingFunctionLineIsReportedEvenWhenTheToolsDialogsAreSuppressed)
{
    job->settings.flags |= 0x10000;
    // The flag that silences the tool's own errors does not cover a function that fails inside a
    // ":=" line. The dialog quotes that line whole, followed by the function's error number and
    // text.
    EXPECT_EQ(run("doc.html", "<!-- TEMPLATESTART\nX:=FileContents(\"/no/such/file\")\n-->\n"), TOOL_CHANGED);
    EXPECT_EQ(result->status & 1, 1u);
    ASSERT_EQ(dialogs.count(), 1u);
    const DialogRequest r = dialogs.requests()[0];
    EXPECT_EQ(r.title, u"ZEL Tagwarden: Template Tool Function Error");
    EXPECT_EQ(r.instruction, u"Template tool function error.");
    EXPECT_EQ(r.text, u"An error occurred processing the template tool function in the line "
                      u"\"X:=FileContents(\"/no/such/file\")\". Error 2006102700: cannot open file \"/no/such/file\" for "
                      u"reading (does it exist?).");
}

TEST_F(TemplateJob, TemplatePathsResolveAgainstTheDocumentWhereverItIsNamedFrom)
{
    writeBytes(file("sub/rel.tpl"), "relative\n");
    writeBytes(file("abs.tpl"), "absolute\n");
    const std::filesystem::path before = std::filesystem::current_path();
    // The current folder is now the parent of sub, where no rel.tpl exists. The first section can
    // only succeed if its path is taken from the document's folder.
    std::filesystem::current_path(folder.path());
    const std::string document = lf({"<!-- TEMPLATESTART", "TEMPLATE=rel.tpl", "-->", "<!-- TEMPLATEEND -->",
                                     "<!-- TEMPLATESTART", "TEMPLATE=" + file("abs.tpl").string(), "-->",
                                     "<!-- TEMPLATEEND -->"});
    writeBytes(file("sub/doc.html"), document);
    // The job is set up by hand instead of through run, so that the document keeps its relative
    // name. With a full name the test would not show that a relative one is resolved too.
    job->settings.jobType = 4;
    job->settings.documentName.setString(u"sub/doc.html");
    ASSERT_EQ(job->source.loadFileEx(u"sub/doc.html", "rb", -1, FileStoreW::LoadDetectEncoding), 1);
    const int answer = RunToolJob(&args);
    std::filesystem::current_path(before);
    EXPECT_EQ(answer, TOOL_CHANGED);
    EXPECT_EQ(titles(), std::vector<std::u16string>{});
    EXPECT_EQ(outputLines(), u16lines({"<!-- TEMPLATESTART", "TEMPLATE=rel.tpl", "-->", "relative", "<!-- TEMPLATEEND -->",
                                       "<!-- TEMPLATESTART", "TEMPLATE=" + file("abs.tpl").string(), "-->", "absolute",
                                       "<!-- TEMPLATEEND -->"}));
}
