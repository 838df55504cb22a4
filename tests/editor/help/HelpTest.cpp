// Help, links, dynamic help and the outside tools: the program report, the
// help page of a context, the context near the caret, and the programs a
// document is handed to.
#include "editor/document/fileinfoclass.h"
#include "editor/engine/EngineExports.h"
#include "editor/help/DynamicHelp.h"
#include "editor/help/HelpCommands.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/web/WebAddresses.h"
#include "editor/window/DocumentTabsSeam.h"
#include "tests/editor/web/EngineRecorders.h"
#include "tests/editor/window/WindowTestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Takes the place of the engine's own lookup with a vocabulary of two properties and two tags, so
// the contexts found in these tests depend on nothing else. The answer is 1 for a known name and 0
// for other names and other questions.
int32_t knownNames(int32_t, int32_t id, const char16_t *name)
{
    // A string view must not be built from a null pointer, so a null name is read as an empty one.
    const std::u16string_view n(name ? name : u"");
    if (id == ZELCFGISCSSPROPERTYANY)
        return n == u"color" || n == u"font-size";
    if (id == ZELCFGISTAGNAME)
        return n == u"table" || n == u"p";
    return 0;
}

class Help : public WindowFixture {
protected:
    // Makes the window first and then replaces two of the engine's functions: names are looked up
    // in knownNames, and help pages are recorded instead of opened. The record is emptied too, so
    // that a test can count its addresses from zero.
    TZELQEForm &ready()
    {
        readyForm();
        Engine().ZELGetInteger4EZW = knownNames;
        Engine().ZELDisplayHelpW = recordHelp;
        openedAddresses.clear();
        return *form;
    }
    // A folder on PATH with a program that writes its arguments, one a
    // line, to the file given.
    std::filesystem::path fakeProgram(const char *name, const std::filesystem::path &output)
    {
        const auto folder = user.root() / "fakebin";
        std::filesystem::create_directories(folder);
        const auto program = folder / name;
        // The script writes to a ".part" file and renames it when done. A rename within one folder
        // happens in one step, so whoever sees the final name sees the whole content. An argument
        // with a space in it stays on one line.
        std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << output.string()
                               << ".part'\nmv '" << output.string() << ".part' '" << output.string() << "'\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        // The folder goes in front of the old PATH, so this program is found before an installed
        // one of the same name.
        setenv("PATH", (folder.string() + ":" + std::getenv("PATH")).c_str(), 1);
        return program;
    }
    // The program runs as a process of its own, so its output can come later than the command that
    // started it. Up to five seconds are allowed, with events handled meanwhile; the file's
    // existence is enough to know that it is complete.
    std::string waitForFile(const std::filesystem::path &file)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(file); }, 5000));
        return readFileText(file);
    }
    fileinfoclass *openFile(const char *name, const char *text)
    {
        const auto path = user.root() / name;
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the tab is opened.
        std::ofstream(path) << text;
        EXPECT_EQ(AddNewFileTab(*form, utf8ToUtf16(path.string()).c_str(), -1, 0x8), 0);
        return MainDocumentTabs()->GetCurrentFile();
    }
};

TEST_F(Help, TheProgramReportHasItsLinesInOrder)
{
    ready();
    const QStringList lines = ProgramInfoReport().split(QLatin1Char('\n'));
    // The checks below reach index 15, so fewer than 16 lines must stop the test here.
    ASSERT_GE(lines.size(), 16);
    EXPECT_EQ(lines[0], QStringLiteral("PROGRAM NAME: ZEL Tagwarden Lite"));
    EXPECT_EQ(lines[1], QStringLiteral("VERSIONSTRING: 10.02"));
    EXPECT_EQ(lines[2], QStringLiteral("VERSIONINTERNALSTRING: 10.0211"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("DLLVERSIONSTRING: ")));
    EXPECT_EQ(lines[7], QStringLiteral("EUREKALOG: NO"));
    EXPECT_EQ(lines[8], QStringLiteral("PORTABLE MODE: false"));
    EXPECT_EQ(lines[9], QStringLiteral("Qt: v") + QString::fromLatin1(qVersion()));
    EXPECT_EQ(lines[11], QStringLiteral("--- ADVANCED ---"));
    EXPECT_TRUE(lines[15].startsWith(QStringLiteral("WINDOWS TEMP FOLDER: /")));
    // The report ends with a line break, which leaves an empty last piece after the split.
    EXPECT_EQ(lines.last(), QString());
}

TEST_F(Help, TheHelpPageOfAContextCarriesItsKindNameAndVersion)
{
    // The kind goes into m, 1 for a property and 2 for a tag, the name into h and the version into
    // v. Punctuation is escaped with small hex digits and a space becomes "+", so "!--" turns into
    // "%21%2d%2d" and "10.0211 Lite" into "10%2e0211+Lite".
    EXPECT_EQ(HelpPageAddress(1, QStringLiteral("color")),
              MakerPage(QStringLiteral("/help.php")) + QStringLiteral("?m=1&h=color&v=10%2e0211+Lite"));
    EXPECT_EQ(HelpPageAddress(2, QStringLiteral("!--")),
              MakerPage(QStringLiteral("/help.php")) + QStringLiteral("?m=2&h=%21%2d%2d&v=10%2e0211+Lite"));
}

TEST_F(Help, TheContextIsFoundNearTheCaret)
{
    ready();
    DynamicHelp &help = *WindowDynamicHelp();
    struct Case {
        const char *line;
        const char *caretBefore;
        int kind;
        const char *name;
    };
    // The caret stands before the second text. In the first case that is column 11, before "red",
    // and the property to its left is found. In the fourth "margin" is unknown to knownNames, and
    // the "color" of the finished declaration is not taken in its place.
    const Case cases[] = {{"p { color: red }", "red", 1, "color"},
                          {"<table border=1>", "border", 2, "table"},
                          {"<p>some text", "text", 2, "p"},
                          {"color: red; margin", "margin", -1, ""},
                          {"<unknown x>", "x", -1, ""}};
    QsciScintilla *view = form->CurrentEditView;
    for (const Case &c : cases) {
        // The result lives in the help object from one case to the next, so without this reset the
        // "p" of the third case could still be there in the fourth.
        help.kind = -1;
        help.name.clear();
        view->setText(QString::fromLatin1(c.line));
        view->setCursorPosition(0, int(std::string_view(c.line).find(c.caretBefore)));
        // The timer's handler is called directly, so the result can be read at once without
        // waiting for a tick.
        help.DynamicHelpTimer();
        EXPECT_EQ(help.kind, c.kind) << c.line;
        EXPECT_EQ(help.name, QString::fromLatin1(c.name)) << c.line;
    }
}

TEST_F(Help, TheItemNamesTheContextWithinTwoSecondsAndF1OpensItsPage)
{
    // The bit is set before the window is made, so the item is there from the start.
    ui().flags5 |= 0x1000;
    ready();
    QAction *item = form->findChild<QAction *>(QStringLiteral("DynamicHelpItem"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    form->CurrentEditView->setText(QStringLiteral("p { color: red }"));
    // Column 12 lies inside "red", which covers columns 11 to 13, so the context is the property
    // "color".
    form->CurrentEditView->setCursorPosition(0, 12);
    // Here nobody calls the handler: the item's text has to change through the running timer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return item->text() == QStringLiteral("color (F1)"); }, 2000))
        << item->text().toStdString();
    form->show();
    // A key press reaches the window's shortcuts only while the window is active, so the test
    // waits for that before sending F1.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form->CurrentEditView, Qt::Key_F1);
    ASSERT_EQ(openedAddresses.size(), 1u);
    EXPECT_EQ(QString::fromStdU16String(openedAddresses[0]), HelpPageAddress(1, QStringLiteral("color")));
    form->action("ViewMenusDynamicHelp")->trigger();
    EXPECT_FALSE(item->isVisible());
    // F1 still answers, with the hidden item's advice.
    QTest::keyClick(form->CurrentEditView, Qt::Key_F1);
    EXPECT_EQ(form->StatusTextStatusBarLabel->text(),
              QStringLiteral("Dyanmic Help is not on. Choose 'View->Menus->Dynamic Help' to turn it on."));
    // The count is still 1: the second F1 put its advice in the status bar and opened no page.
    EXPECT_EQ(openedAddresses.size(), 1u);
}

TEST_F(Help, F1OpensTheContextsPageThroughTheLibrarysOpener)
{
    if (std::string_view(ZEL_ENGINE_LIBRARY).empty())
        GTEST_SKIP() << "no engine library in this build";
    // The library is named before the window is made. This test uses readyForm and not ready,
    // which would put the recorder in place of the opener that is to be tried.
    state().firstLibraryName.setString(utf8ToUtf16(ZEL_ENGINE_LIBRARY).c_str());
    const auto output = user.root() / "xdg-open-arguments.txt";
    fakeProgram("xdg-open", output);
    ui().flags5 |= 0x1000;
    readyForm();
    QAction *item = form->findChild<QAction *>(QStringLiteral("DynamicHelpItem"));
    ASSERT_NE(item, nullptr);
    form->CurrentEditView->setText(QStringLiteral("p { color: red }"));
    form->CurrentEditView->setCursorPosition(0, 12);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item->text() == QStringLiteral("color (F1)"); }, 2000))
        << item->text().toStdString();
    item->trigger();
    // Only the end of the address is compared; the host in front of it is left open.
    EXPECT_NE(waitForFile(output).find("/help.php?m=1&h=color&v=10%2e0211+Lite"), std::string::npos);
}

TEST_F(Help, LinksOpenTheirPages)
{
    ready();
    form->action("LinksSpecsCSS21")->trigger();
    form->action("LinksReference")->trigger();
    form->action("HelpOnlineChecker")->trigger();
    // The three commands are recorded in the order they were triggered, so each index below
    // belongs to one of them.
    ASSERT_EQ(openedAddresses.size(), 3u);
    EXPECT_EQ(openedAddresses[0], u"https://www.w3.org/TR/CSS21/");
    EXPECT_EQ(QString::fromStdU16String(openedAddresses[1]),
              MakerPage(QStringLiteral("/htmlandcssreference/?source=ZEL+Tagwarden&v=ZELLITE100211")));
    EXPECT_EQ(QString::fromStdU16String(openedAddresses[2]), OnlineCheckerPage());
}

TEST_F(Help, UltraEditGetsThePathAsOneArgument)
{
    ready();
    const auto output = user.root() / "uex-arguments.txt";
    fakeProgram("uex", output);
    // The space in the name is the point: a path split at it would be written as two lines, where
    // one is expected.
    fileinfoclass *document = openFile("my page.html", "<p>x</p>\n");
    ASSERT_NE(document, nullptr);
    EditWithUltraEditClick(*form);
    EXPECT_EQ(waitForFile(output), (user.root() / "my page.html").string() + "\n");
}

TEST_F(Help, TopStyleIsNeverFound)
{
    ready();
    ValidateStyleSheetwithTopStyle1Click(*form);
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.requests()[0].title, u"ZEL Tagwarden: TopStyle Not Found");
    EXPECT_EQ(dialogs.requests()[0].instruction, u"Can't find a compatible version of TopStyle.");
}

TEST_F(Help, ViewingAFileWithoutExtensionAsksForOne)
{
    ready();
    ASSERT_NE(openFile("README", "text\n"), nullptr);
    // Opening README can raise a dialog of its own, so the list is emptied to leave only what the
    // command asks.
    dialogs.clear();
    ViewExternalBtnClick(*form);
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.requests()[0].instruction, u"A file extension is required.");
    EXPECT_TRUE(openedAddresses.empty());
}

}
