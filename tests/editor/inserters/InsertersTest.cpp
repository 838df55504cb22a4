// The text inserters: the loader's reading of a configuration file (the
// root element, attribute defaults, the shift text, submenu paths), the
// files that ship, the toolbar built from them and an item's insertion,
// and the failure message, told once the engine's configuration exists.
#include "editor/inserters/InserterToolbars.h"
#include "editor/inserters/inserterclass.h"
#include "editor/inserters/ticlass.h"
#include "editor/tabs/ValidationCommand.h"
#include "tests/editor/edit/CommandsTestSupport.h"
#include "tests/support/TempFolder.h"
#include "util/ErrorStoreW.h"
#include "util/StrStoreWView.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

// Copies the stored characters into a string of its own, which can be compared with a literal and
// does not depend on the store afterwards.
std::u16string textOf(const StrStoreW &s)
{
    return std::u16string(textView(s));
}

// These tests need no window, only files. The folder belongs to the fixture, so each test has its
// own and both can use names such as "a.txt".
class InserterFiles : public ::testing::Test {
protected:
    std::u16string write(const std::string &name, const std::string &content)
    {
        const std::filesystem::path path = folder.path() / name;
        writeFileText(path, content);
        return path.u16string();
    }
    TempFolder folder;
};

TEST_F(InserterFiles, ARootElementInUpperCaseIsMissing)
{
    InserterItems items;
    ErrorStoreW errors;
    const std::u16string path = write("a.txt", "<ZELTAGINSERTERCONFIGURATION><tag caption=\"x\" /></ZELTAGINSERTERCONFIGURATION>");
    // -3 means that the file was read but has no such root element, as names in XML depend on
    // case. A missing file and one that breaks off in the middle of a tag both give -2.
    EXPECT_EQ(LoadInserterConfiguration(items, path.c_str(), &errors), -3);
    EXPECT_EQ(errors.getNumber(), 2004120701);
    EXPECT_EQ(std::u16string(errors.getMessage()), u"can't find \"zeltaginserterconfiguration\" tag");
    EXPECT_EQ(LoadInserterConfiguration(items, (folder.path() / "none.txt").u16string().c_str(), &errors), -2);
    EXPECT_EQ(LoadInserterConfiguration(items, write("b.txt", "<zeltaginserterconfiguration><tag").c_str(), &errors), -2);
}

TEST_F(InserterFiles, AttributesTakeTheirDefaults)
{
    InserterItems items;
    const std::u16string path =
        write("a.txt", "<?xml version=\"1.0\"?>\n<zeltaginserterconfiguration version=\"2\">\n"
                       "  <tag inserttext=\"&lt;b&gt;|&lt;/b&gt;\" />\n  text between\n  <other caption=\"no\" />\n"
                       "  <tag flags=\"16\" command=\" -2x\" image=\"abc\" caption=\"C\" hint=\"H\" menu=\"M\" "
                       "submenu=\"A->B\" shiftprependtext=\"&lt;br&gt;\" unknown=\"1\" />\n"
                       "  <tag flags=\"4\" />\n  <tag flags=\"-99999999999\" inserttext=\"a&#9;b&#13;c\" />\n"
                       "</zeltaginserterconfiguration>\n");
    // The error store may be null when the caller wants only the result.
    ASSERT_EQ(LoadInserterConfiguration(items, path.c_str(), nullptr), 0);
    // Four tag elements count. The text between them and the element named "other" are passed over
    // without an error.
    ASSERT_EQ(items.size(), 4u);
    // Without a caption the insert text serves as one. The hint is made from it as well, but loses
    // the "|" that marks the caret.
    EXPECT_EQ(textOf(items[0]->caption), u"<b>|</b>");
    EXPECT_EQ(textOf(items[0]->hint), u"<b></b>");
    // A missing submenu is no object at all, not an empty text, so it must be tested before it is
    // read.
    EXPECT_FALSE(items[0]->submenu);
    // The file says 16 and the item has 18, so the loader itself adds bit 2 to this item.
    EXPECT_EQ(items[1]->flags, 18);
    // Numbers are read from the front: in " -2x" the space is skipped and the "x" ignored, and
    // "abc" has no digits and gives 0.
    EXPECT_EQ(items[1]->command, -2);
    EXPECT_EQ(items[1]->image, 0);
    EXPECT_EQ(textOf(*items[1]->submenu), u"A->B");
    EXPECT_EQ(textOf(*items[1]->shiftPrependText), u"<br>");
    // An item with flags 4 and no texts gets "-" as its caption and an empty hint.
    EXPECT_EQ(textOf(items[2]->caption), u"-");
    EXPECT_EQ(textOf(items[2]->hint), u"");
    // A number below the 32-bit range stops at the smallest value and does not wrap round.
    EXPECT_EQ(items[3]->flags, INT32_MIN);
    // The tab and the carriage return of the insert text are left out of the caption made from it.
    EXPECT_EQ(textOf(items[3]->caption), u"abc");
}

TEST(ShippedInserterFiles, EachLoadsWithoutError)
{
    for (const char *name : {"taginsertercfg.txt", "cssinsertercfg.txt", "userinsertercfg.txt",
                             "javascriptinsertercfg.txt", "phpinsertercfg.txt"}) {
        InserterItems items;
        ErrorStoreW errors;
        const std::u16string path = (std::filesystem::path(ZEL_DATA_FOLDER) / name).u16string();
        EXPECT_EQ(LoadInserterConfiguration(items, path.c_str(), &errors), 0) << name;
        // A file that gives no items could still load with 0, so the number of items is checked
        // too.
        EXPECT_GT(items.size(), 3u) << name;
    }
}

class InserterToolbar : public CommandsFixture {
protected:
    inserterclass &tagInserter() { return *InserterToolbarsOf(*form)->inserterWithKey(1); }
    // The menu bar is created with the toolbar's content, and a missing one would be a null
    // reference, so call this only after the toolbar has been built.
    QMenuBar &menus(QToolBar &toolbar) { return *toolbar.findChild<QMenuBar *>(); }
    // Looks only at the widget's own actions, not into their submenus, so a path such as Lists,
    // Ordered, Start has to be walked level by level. The first match wins, and null means that
    // there is none.
    static QAction *find(QWidget &parent, const QString &caption)
    {
        for (QAction *a : parent.actions())
            if (a->text() == caption)
                return a;
        return nullptr;
    }
};

// "one" and "two" share a path and must land in the same Start menu. "long" has the same path text
// with flag 128, which changes how it is split.
const char kItems[] = "<zeltaginserterconfiguration>\n"
                      "<tag menu=\"Lists\" submenu=\"Ordered->Start\" caption=\"one\" inserttext=\"1\" />\n"
                      "<tag menu=\"Lists\" submenu=\"Ordered->Start\" caption=\"two\" inserttext=\"2\" />\n"
                      "<tag menu=\"Text\" caption=\"text\" inserttext=\"text\" shiftprependtext=\"&lt;br&gt;\" />\n"
                      "<tag menu=\"Text\" caption=\"img\" inserttext=\"&lt;img src=&quot;|&quot;&gt;\" flags=\"64\" />\n"
                      "<tag menu=\"Lists\" submenu=\"Ordered->Start\" flags=\"128\" caption=\"long\" />\n"
                      "</zeltaginserterconfiguration>\n";

TEST_F(InserterToolbar, ItemsGoInTheirMenusAndInsertTheirText)
{
    TZELQEForm &w = openPage("x.html", "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                                       "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n<p>\n");
    // The file is set before the command that builds the toolbar, since the menus are made from
    // what is loaded then.
    tagInserter().configFile.setString(write("tags.txt", kItems).c_str());
    ui().textInserterFlags = 1;
    InserterToolbars &inserters = *InserterToolbarsOf(w);
    inserters.InserterCommand(1, 2);
    QToolBar *toolbar = inserters.toolbarOf(tagInserter());
    ASSERT_NE(toolbar, nullptr);
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_EQ(toolbar->windowTitle(), QStringLiteral("Tag Inserter"));
    QAction *lists = find(menus(*toolbar), QStringLiteral("Lists"));
    // Each level is asserted before it is used, because the next lookup goes through its menu
    // pointer.
    ASSERT_TRUE(lists && lists->menu());
    QAction *ordered = find(*lists->menu(), QStringLiteral("Ordered"));
    ASSERT_TRUE(ordered && ordered->menu());
    QAction *start = find(*ordered->menu(), QStringLiteral("Start"));
    ASSERT_TRUE(start && start->menu());
    EXPECT_NE(find(*start->menu(), QStringLiteral("one")), nullptr);
    EXPECT_NE(find(*start->menu(), QStringLiteral("two")), nullptr);
    // With flag 128 the separator is "-->>": the path is one segment.
    EXPECT_NE(find(*lists->menu(), QStringLiteral("Ordered->Start")), nullptr);
    // An item with a shift text is shown with a bullet in front, so it is not found under its
    // plain caption. The img item has no shift text and keeps its own.
    QAction *textItem = find(*find(menus(*toolbar), QStringLiteral("Text"))->menu(), QStringLiteral("\u2022 text"));
    ASSERT_NE(textItem, nullptr);
    EXPECT_EQ(textItem->statusTip(), QStringLiteral("text (SHIFT prepends \"<br>\")"));

    view().setFocus();
    caretAt(1, 3);
    find(*find(menus(*toolbar), QStringLiteral("Text"))->menu(), QStringLiteral("img"))->trigger();
    // The "|" between the quotes only marks where the caret goes, so it must not appear in the
    // document.
    EXPECT_NE(text().find(u"<p><img src=\"\" />"), std::u16string::npos) << QString::fromStdU16String(text()).toStdString();
    textItem->trigger();
    EXPECT_NE(text().find(u"text"), std::u16string::npos);

    // Hiding by command also clears the inserter's bit, so the setting agrees with what is on the
    // screen.
    inserters.InserterCommand(1, 16);
    EXPECT_FALSE(ui().textInserterFlags & 1);
    EXPECT_FALSE(toolbar->isVisible());
}

TEST_F(InserterToolbar, AFloatingInserterGoesAndComesWithTheApplication)
{
    TZELQEForm &w = openPage("x.html", "<p>\n");
    tagInserter().configFile.setString(write("tags.txt", kItems).c_str());
    ui().textInserterFlags = 1;
    InserterToolbars &inserters = *InserterToolbarsOf(w);
    inserters.InserterCommand(1, 2);
    QToolBar *toolbar = inserters.toolbarOf(tagInserter());
    ASSERT_NE(toolbar, nullptr);
    inserters.ApplicationStateChanged(Qt::ApplicationActive);
    // Docked, it is part of the window and stays.
    inserters.ApplicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(toolbar->isVisible());
    // Floating, it is a window of its own.
    toolbar->setWindowFlags(Qt::Tool);
    toolbar->show();
    ASSERT_TRUE(toolbar->isFloating());
    inserters.ApplicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(toolbar->isVisible());
    // The idle step must not bring the toolbar back while the application is in the background.
    w.ApplicationEvents1Idle();
    EXPECT_FALSE(toolbar->isVisible());
    inserters.ApplicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(toolbar->isVisible());
    // Closed by the user, it does not come back with the application.
    inserters.InserterCommand(1, 16);
    // The toolbar was already closed when the application left, so there is nothing to hide now
    // and nothing to bring back on return.
    inserters.ApplicationStateChanged(Qt::ApplicationInactive);
    inserters.ApplicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(toolbar->isVisible());
}

TEST_F(InserterToolbar, AFileThatFailsIsToldOnceTheConfigurationExists)
{
    TZELQEForm &w = openPage("x.html", "<p>\n");
    tagInserter().configFile.setString(file("missing.txt").u16string().c_str());
    InserterToolbars &inserters = *InserterToolbarsOf(w);
    ui().textInserterFlags = 1;
    // Drops a toolbar that may have been built already, so the next ShowInserters has to load the
    // missing file.
    inserters.Update2(tagInserter(), InserterDestroy);
    const int handle = state().engineConfigHandle;
    // A handle of -1 stands for an engine without its configuration. The real one is kept, because
    // the second half of the test needs it back.
    state().engineConfigHandle = -1;
    // Two calls without a configuration give no message and leave the bit set, so the load is
    // still due later.
    inserters.ShowInserters(InsertersFollowBits);
    inserters.ShowInserters(InsertersFollowBits);
    EXPECT_TRUE(asked(u"ZEL Tagwarden: Failed to Load Inserter Configuration").empty());
    EXPECT_TRUE(ui().textInserterFlags & 1);
    state().engineConfigHandle = handle;
    // The first of these calls tells the failure and clears the bit. The second then finds nothing
    // to show, so the message appears once and not at each call.
    inserters.ShowInserters(InsertersFollowBits);
    inserters.ShowInserters(InsertersFollowBits);
    const auto told = asked(u"ZEL Tagwarden: Failed to Load Inserter Configuration");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].text.find(u"Make sure that the file exists and that it is in the correct format."),
              std::u16string::npos);
    EXPECT_FALSE(ui().textInserterFlags & 1);
}

// Each snippet of the Tag inserter's sections, blocks, text, media and
// forms, with "x" typed where the caret goes, in a page: the page passes.
TEST_F(InserterToolbar, TheTagSnippetsMakeAValidPage)
{
    InserterItems items;
    const std::u16string tags = (std::filesystem::path(ZEL_DATA_FOLDER) / "taginsertercfg.txt").u16string();
    ASSERT_EQ(LoadInserterConfiguration(items, tags.c_str(), nullptr), 0);
    std::u16string body;
    int snippets = 0;
    for (const auto &item : items) {
        const std::u16string menu = textOf(item->menu);
        // Left out are items that run a command, separators and the menus not named here, since
        // their texts are not meant to stand in a page body by themselves.
        if (item->command || (item->flags & InserterSeparator) ||
            !(menu == u"Sections" || menu == u"Blocks" || menu == u"Text" || menu == u"Media" || menu == u"Forms"))
            continue;
        std::u16string snippet = textOf(item->insertText);
        // Carriage returns in the insert text become newlines, like the other line ends of the
        // page.
        for (char16_t &c : snippet)
            if (c == u'\r')
                c = u'\n';
        // The caret mark gives way to a sample text, so "<b>|</b>" would become "<b>x</b>". A time
        // element gets a date, because "x" is not a valid time. A snippet without the mark stays
        // as it is.
        if (const size_t at = snippet.find(u'|'); at != std::u16string::npos)
            snippet.replace(at, 1, snippet.compare(0, 5, u"<time") == 0 ? u"2026-12-29" : u"x");
        // HTML allows a figcaption only inside a figure, so this snippet needs one around it to be
        // valid.
        if (snippet.compare(0, 11, u"<figcaption") == 0)
            snippet = u"<figure>" + snippet + u"</figure>";
        body += snippet + u"\n";
        ++snippets;
    }
    // If the menu names no longer matched, the body would be empty and the page would pass without
    // testing anything.
    EXPECT_GT(snippets, 30);
    const std::u16string page = u"<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                                u"<title>Snippets</title>\n</head>\n<body>\n" + body + u"</body>\n</html>\n";
    openPage("snippets.html", QString::fromStdU16String(page).toStdString());
    ValidateIt(documentTabs(), nullptr, ValidateCurrentDocument, -1);
    // A negative handle would mean that there is no result, and the count of 0 below would then
    // say nothing about the page.
    ASSERT_GE(current()->resultHandle, 0);
    EXPECT_EQ(current()->GetInteger(1), 0) << QString::fromStdU16String(page).toStdString();
}

}
