// ZELDisplayHelpW and ZELDisplayHelp through the dlopen'ed library: topic
// pages from the help folder, the flag pages, links with and without a
// fragment, the redirect page, failures. The desktop's opener is a script
// named xdg-open on a private PATH that writes down what it was given; the
// help file is named in the fresh user's settings. Linked in: the options
// dialog's help and About through the library's host and the failure text
// of a recorded opener.
#include "ZelLibrary.h"

#include "engine/api/Library.h"
#include "engine/api/UiModule.h"
#include "engine/api/zelvalidator.h"
#include "engine/config/ProgramConfigClass.h"
#include "engine/jobs/DocumentLinks.h"
#include "platform/DialogService.h"
#include "platform/DocumentOpener.h"
#include "tests/support/FakePrograms.h"

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The stream is a temporary, so the file is complete and closed when the function returns.
void writeFileText(const fs::path &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::u16string u16path(const fs::path &path)
{
    return path.u16string();
}

// Each test has its own help folder, settings and opener script, so what the library starts can be
// read back as lines of text.
class HelpExportsTest : public LibraryFixture {
protected:
    void SetUp() override
    {
        fs::create_directories(help.path() / "Documentation");
        for (const char *page : {"engine_options.htm", "configuration_flag_descriptions.htm", "engine_css_flags_node.htm"})
            writeFileText(help.path() / "Documentation" / page, "<p>help</p>");
        fs::create_directories(user.configHome() / "zel-tagwarden");
        // The settings name a .chm file that is never created: topic pages are looked up in its
        // folder, and that is all these tests need.
        writeFileText(user.configHome() / "zel-tagwarden" / "registry.ini",
                      "[HCU_Software\\Bramwick\\ZEL Tagwarden Lite v6]\nHTMLHelpFileV100=" + docs() +
                          "/zelvalidator.chm\n");
        programs.install("xdg-open");
        // Comes last, so that the settings file and the opener are in place before the base brings
        // up the library.
        LibraryFixture::SetUp();
    }

    std::string docs() const { return (help.path() / "Documentation").string(); }
    std::string redirectPage() const
    {
        return (user.dataHome() / "Bramwick/ZEL Tagwarden Lite/10.0/urlredir.html").string();
    }
    // What xdg-open was given, once it was started that many times.
    std::vector<std::string> opened(size_t count) const
    {
        // Waits for that many lines, as the opener is a separate process that may still be running
        // when the export returns. With the script's name cut off, a line holds the number of
        // arguments and then the arguments, as in "1|/docs/a.html".
        std::vector<std::string> lines = programs.calls(count);
        for (std::string &line : lines)
            line = line.substr(std::string("xdg-open|").size());
        return lines;
    }

    TempFolder help;
    FakePrograms programs;
};

}

TEST_F(HelpExportsTest, TopicPagesOpenFromTheHelpFolderAndAMissingOneIsNamed)
{
    // A page without a fragment is handed to the opener directly, with no redirect page in
    // between.
    EXPECT_EQ(zel.DisplayHelpW(0, ZELHELPTOPIC, u"engine_options.htm", 0), 0);
    EXPECT_EQ(opened(1), std::vector<std::string>{"1|" + docs() + "/engine_options.htm"});

    // The failure shows only in the dialog, as the call still answers 0. The path in the message
    // keeps its fragment.
    std::string report = reportOf([&] { EXPECT_EQ(zel.DisplayHelpW(0, ZELHELPTOPIC, u"missing.htm#x", 0), 0); });
    EXPECT_TRUE(has(report, "ZEL Tagwarden: HtmlHelpW() Failed\n  An HTML Help error occurred.")) << report;
    EXPECT_TRUE(has(report, "An error occurred opening the HTML Help path \"" + docs() + "/missing.htm#x\".")) << report;
}

TEST_F(HelpExportsTest, FlagPagesSplitAt600AndKeepTheirAnchorThroughTheRedirectPage)
{
    // The two flags on either side of the split: 599 is the last on the configuration page and 600
    // the first on the CSS page.
    const std::pair<int, std::string> cases[] = {
        {599, "configuration_flag_descriptions.htm#flag599"},
        {600, "engine_css_flags_node.htm#flag600"},
    };
    size_t n = 0;
    for (const auto &[flag, page] : cases) {
        EXPECT_EQ(zel.DisplayHelp(0, 35000, flag, 0), 0);
        // The list of calls grows from case to case, so one more line is awaited each time and the
        // last one belongs to this flag.
        const std::vector<std::string> calls = opened(++n);
        ASSERT_EQ(calls.size(), n) << flag;
        EXPECT_EQ(calls.back(), "1|" + redirectPage()) << flag;
        // Both cases open the same redirect file, so only its content tells the pages apart. It is
        // read before the next call writes it again.
        EXPECT_TRUE(has(readText(redirectPage()), "content=\"0;url=file://" + docs() + "/" + page + "\"")) << flag;
    }
}

TEST_F(HelpExportsTest, ALinkWithAFragmentIsOpenedThroughTheRedirectPage)
{
    // The blanks around the link are trimmed. Inside it the space becomes %20 and the ampersand
    // &amp; in the address, while the visible text keeps its space.
    EXPECT_EQ(zel.DisplayHelpW(0, 35001, u"  /docs/a b&c.html#sec  ", 0), 0);
    EXPECT_EQ(opened(1), std::vector<std::string>{"1|" + redirectPage()});
    // Compared whole, with the UTF-8 byte order mark in front, since a browser has to follow
    // exactly this text.
    EXPECT_EQ(readText(redirectPage()),
              "\xEF\xBB\xBF<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
              "\"http://www.w3.org/TR/html4/loose.dtd\">\n"
              "<html><head><title>ZEL Tagwarden URL Redirect</title>\n"
              "<meta http-equiv=\"refresh\" content=\"0;url=file:///docs/a%20b&amp;c.html#sec\">\n"
              "</head><body>\n"
              "<a href=\"file:///docs/a%20b&amp;c.html#sec\">file:///docs/a b&amp;c.html#sec</a>\n"
              "</body></html>\n");
}

TEST_F(HelpExportsTest, LinksAreHandedOverWholeAsOneArgument)
{
    const std::string cwd = fs::current_path().string();
    struct Case {
        std::u16string text;
        int flags;
        std::string argument;
    };
    // The semicolon, the $( ) and the quotes must arrive unchanged, which they would not if a
    // shell read the command. 0x10 hands over a link with a fragment without the redirect page. 1
    // turns a path into a file URL: a relative one is completed with the current folder, and one
    // that already has the scheme, in either case, is left alone.
    const Case cases[] = {
        {u"https://example.org/x?a=1;b=$(id)", 0, "https://example.org/x?a=1;b=$(id)"},
        {u"https://example.org/x#top", 0x10, "https://example.org/x#top"},
        {u"/docs/it's \"here\".html", 0, "/docs/it's \"here\".html"},
        {u"/docs/a.html", 1, "file:///docs/a.html"},
        {u"docs/a.html", 1, "file://" + cwd + "/docs/a.html"},
        {u"FILE:///docs/a.html", 1, "FILE:///docs/a.html"},
    };
    // Nothing to open: no program starts.
    EXPECT_EQ(zel.DisplayHelpW(0, 35001, u"", 0), 0);
    std::vector<std::string> expected;
    for (const Case &c : cases) {
        EXPECT_EQ(zel.DisplayHelpW(0, 35001, c.text.c_str(), c.flags), 0);
        expected.push_back("1|" + c.argument);
    }
    // An 8-bit text is Windows-1252.
    EXPECT_EQ(zel.DisplayHelp(0, 35001, reinterpret_cast<intptr_t>("/docs/\xE9t\xE9.html"), 0), 0);
    // The byte E9 is an accented e in Windows-1252 and becomes the two bytes C3 A9 in the UTF-8
    // argument.
    expected.push_back("1|/docs/\xC3\xA9t\xC3\xA9.html");
    // The openers run on their own, so their lines come in any order.
    std::vector<std::string> lines = opened(expected.size());
    std::sort(lines.begin(), lines.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lines, expected);
}

TEST_F(HelpExportsTest, AnOpenerThatCannotStartIsReportedAndTheCallStillAnswersZero)
{
    // PATH is private to the test, so without the script no opener is found, not even one
    // installed on the machine.
    programs.remove("xdg-open");
    std::string report = reportOf([&] { EXPECT_EQ(zel.DisplayHelpW(0, 35001, u"/docs/a.html", 0), 0); });
    EXPECT_TRUE(has(report, "ZEL Tagwarden: Could Not Open Document\n  Can't open document.")) << report;
    EXPECT_TRUE(has(report, "unable to open the document \"/docs/a.html\".")) << report;
}

TEST_F(HelpExportsTest, UnsupportedIdentifiersAnswerMinusOneWithTheirDialog)
{
    // The wide and the narrow export each name themselves in the title and have their own wording,
    // so both are checked.
    std::string report = reportOf([&] {
        EXPECT_EQ(zel.DisplayHelpW(0, 35003, u"x", 0), -1);
        EXPECT_EQ(zel.DisplayHelp(0, 35003, 0, 0), -1);
    });
    EXPECT_TRUE(has(report, "Unsupported Argument in Function Call to ZELDisplayHelpW()\n  A bad argument was supplied."))
        << report;
    EXPECT_TRUE(has(report, "Unsupported Argument in Function Call to ZELDisplayHelp()\n  An unsupported argument"))
        << report;
}

TEST(LibraryUiHost, TheOptionsDialogsHelpAndAboutReachTheExports)
{
    FreshUser user;
    TempFolder help;
    writeFileText(help.path() / "engine_tools_node.htm", "<p>tools</p>");
    ASSERT_TRUE(ensureLibraryAttached());
    // The help file is set directly in the linked-in library here, not through a settings file,
    // and again only its folder counts.
    helpFilePath().setString(u16path(help.path() / "zelvalidator.chm").c_str());
    ScriptedDialogService dialogs;
    ScopedDialogService dialogScope(&dialogs);
    // Takes the place of starting a program: requests are recorded and can be read at once, with
    // no waiting as for the script.
    RecordingDocumentOpener opener;
    ScopedDocumentOpener openerScope(&opener);

    EXPECT_EQ(libraryUiHost().displayHelp(0, ZELHELPTOPIC, u"engine_tools_node.htm", 0), 0);
    ASSERT_EQ(opener.requests().size(), 1u);
    EXPECT_EQ(opener.requests()[0].program, u"");
    EXPECT_EQ(opener.requests()[0].target, u16path(help.path() / "engine_tools_node.htm"));
    EXPECT_EQ(libraryUiHost().displayMessage(0, ZELDISPLAYABOUT, 0), 0);
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.requests()[0].title, u"ZEL Tagwarden: About ZEL Tagwarden Lite...");
}

TEST(DocumentLinks, AFailedStartNamesTheSystemsErrorAndABrowserGetsTheText)
{
    FreshUser user;
    ASSERT_TRUE(ensureLibraryAttached());
    ScriptedDialogService dialogs;
    ScopedDialogService dialogScope(&dialogs);
    RecordingDocumentOpener opener;
    ScopedDocumentOpener openerScope(&opener);

    // Makes the opener fail with error 2, which the system describes as "No such file or
    // directory"; that text has to turn up in the dialog.
    opener.answer(2);
    // OpenDocumentOrUrl answers 0 for a failed start and 1 for a good one. The message names the
    // document without the #sec of the link.
    EXPECT_EQ(OpenDocumentOrUrl(programConfig(), 0, u"/docs/a.html#sec", 0), 0);
    ASSERT_EQ(dialogs.count(), 1u);
    const DialogRequest r = dialogs.requests()[0];
    EXPECT_EQ(r.icon, DialogRequest::Icon::Error);
    EXPECT_EQ(r.text, u"The operating system was unable to open the document \"/docs/a.html\".\n\nFor URLs or HTML "
                      u"documents, there may need to be an installed web browser and/or an active Internet "
                      u"connection.\n\nFor other document types, there may need to be an associated program.\n\nMore "
                      u"info: hInstApp error code 2; GetLastError() is 2: \"No such file or directory\"");

    opener.answer(0);
    // With a browser set and OPEN_WITH_BROWSER given, the request names that program, and the path
    // reaches it as a file URL because of the second flag.
    programConfig()->browserPath.setString(u"/opt/browser/bin/browser");
    EXPECT_EQ(OpenDocumentOrUrl(programConfig(), 0, u"/docs/a.html", OPEN_WITH_BROWSER | OPEN_AS_FILE_URL), 1);
    // The failed attempt was recorded as well, so the browser's request is the second one.
    ASSERT_EQ(opener.requests().size(), 2u);
    EXPECT_EQ(opener.requests()[1].program, u"/opt/browser/bin/browser");
    EXPECT_EQ(opener.requests()[1].target, u"file:///docs/a.html");
}
