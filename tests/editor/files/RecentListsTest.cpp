// The recent files and folders: newest first, 15 at most, each path once as
// it is spelled, and the menus built from them.
#include "editor/files/RecentLists.h"
#include "editor/program/ExitSequence.h"
#include "editor/settings/prgconfigclass.h"
#include "editor/settings/interfaceclass.h"
#include "tests/editor/files/MenuCaptions.h"
#include "tests/editor/tabs/TabsTestSupport.h"

#include <QAction>
#include <QMenu>

namespace {

using RecentListsTest = TabsFixture;

// Each path added goes to the front and the list holds 15, so the sixteenth addition costs the
// first one its place. The test reads the stored list, then the menu built from it, then empties
// both through the menu's own last item.
TEST_F(RecentListsTest, ASixteenthFileDropsTheOldestAndTheMenuShowsFifteenWithClear)
{
    startEditor();
    // Pages 1 to 16 go in by number, so page16 ends at index 0, page2 at index 14, and page1 is
    // gone. Only page16 gets a number other than 0 as second argument.
    for (int i = 1; i <= 16; ++i)
        AddToRecentLists((u"/site/page" + std::u16string(QString::number(i).toStdU16String()) + u".html").c_str(),
                         i == 16 ? 1252 : 0);
    StringArrayStoreW &files = ui().recentFiles;
    ASSERT_EQ(files.getCount(), 15u);
    EXPECT_EQ(std::u16string(files.getString(0)), u"/site/page16.html");
    EXPECT_EQ(std::u16string(files.getString(14)), u"/site/page2.html");
    // The number given with page16 comes back as it was, while page15, added with 0, reads back as
    // -1.
    EXPECT_EQ(files.getData(0, 0), 1252);
    EXPECT_EQ(files.getData(1, 0), -1);
    // All sixteen files lie in "/site", and a folder is kept once, so a single entry is left.
    ASSERT_EQ(ui().recentFolders.getCount(), 1u);
    EXPECT_EQ(std::u16string(ui().recentFolders.getString(0)), u"/site");

    QMenu menu;
    BuildRecentFilesMenu(menu, documentTabs());
    const QStringList captions = captionsOf(menu);
    // 15 files, a separator and the clearing item make 17, which puts the separator at 15 and the
    // clearing item at 16.
    ASSERT_EQ(captions.size(), 17);
    EXPECT_EQ(captions[0], QStringLiteral("/site/page16.html"));
    EXPECT_EQ(captions[15], QStringLiteral("-"));
    EXPECT_EQ(captions[16], QStringLiteral("Clear Recent Files List"));

    // Clearing asks first.
    dialogs.pushButton(IDYES);
    // The answer has to be queued before this call, because the question is asked while the item
    // is being triggered.
    menu.actions().last()->trigger();
    EXPECT_EQ(files.getCount(), 0u);
    // Building into the same menu replaces its 17 old items, and an empty list brings neither a
    // separator nor a clearing item.
    BuildRecentFilesMenu(menu, documentTabs());
    EXPECT_TRUE(menu.actions().isEmpty());
}

TEST_F(RecentListsTest, PathsThatDifferInCaseAreTwoFilesAndAReopenedOneMovesToTheFront)
{
    startEditor();
    AddToRecentLists(u"/site/page.html", 0);
    AddToRecentLists(u"/site/Page.html", 0);
    // The third call repeats the first path. It adds no entry but moves that path in front of
    // "/site/Page.html", which was the newest until then.
    AddToRecentLists(u"/site/page.html", 0);
    ASSERT_EQ(ui().recentFiles.getCount(), 2u);
    EXPECT_EQ(std::u16string(ui().recentFiles.getString(0)), u"/site/page.html");
    EXPECT_EQ(std::u16string(ui().recentFiles.getString(1)), u"/site/Page.html");
}

TEST_F(RecentListsTest, FolderMenusAreSortedIgnoringCaseWhileTheListStaysNewestFirst)
{
    startEditor();
    // Newest first this gives /c, /A, /b, so the order expected in the menu can only come from
    // sorting it.
    for (const char16_t *path : {u"/b/x.html", u"/A/x.html", u"/c/x.html"})
        AddToRecentLists(path, 0);
    QMenu menu;
    BuildRecentFolderMenu(menu, documentTabs(), false);
    EXPECT_EQ(captionsOf(menu), (QStringList{"/A", "/b", "/c", "-", "Clear Recent Folders List"}));
    EXPECT_EQ(menu.actions()[0]->statusTip(), QStringLiteral("Open from folder \"/A\"."));
    EXPECT_EQ(std::u16string(ui().recentFolders.getString(0)), u"/c");
    // The last argument chooses between opening and saving, which shows in the status tips. The
    // menu is filled again, so "/b" is still at index 1.
    BuildRecentFolderMenu(menu, documentTabs(), true);
    EXPECT_EQ(menu.actions()[1]->statusTip(), QStringLiteral("Save to folder \"/b\"."));
}

TEST_F(RecentListsTest, AnOpenedFileIsRememberedWithItsFolder)
{
    write("a.html", "<p>a</p>\n");
    startEditor();
    ASSERT_EQ(open(file("a.html")), 0);
    ASSERT_GE(ui().recentFiles.getCount(), 1u);
    EXPECT_EQ(std::u16string(ui().recentFiles.getString(0)), file("a.html").u16string());
    EXPECT_EQ(std::u16string(ui().recentFolders.getString(0)), file("").parent_path().u16string());
}

}

namespace {

TEST_F(RecentListsTest, TheOpenButtonsDropDownListsTheRecentFilesBelowTheFolderMenu)
{
    startEditor();
    QMenu *dropDown = form->menu("FileOpenBtnMenu");
    ASSERT_NE(dropDown, nullptr);
    ASSERT_NE(form->action("FileOpenBtn"), nullptr);
    EXPECT_EQ(form->action("FileOpenBtn")->menu(), dropDown);
    // The handler is called directly, as an opening of the drop-down would. With no recent files
    // only the two fixed items are there, without a clearing item.
    form->FileOpenBtnMenuPopup();
    EXPECT_EQ(captionsOf(*dropDown), (QStringList{"Open from Recent Fol&der...", "-"}));

    AddToRecentLists(u"/site/a.html", 0);
    // Qt reads a single "&" in an item's text as the mark of a shortcut letter, so the caption
    // expected below has it doubled.
    AddToRecentLists(u"/site/b&c.html", 0);
    // Built afresh at each opening, the first two items kept.
    for (int round = 0; round < 2; ++round) {
        // If a round added to what the last one left, the second would show both files twice.
        form->FileOpenBtnMenuPopup();
        EXPECT_EQ(captionsOf(*dropDown), (QStringList{"Open from Recent Fol&der...", "-", "/site/b&&c.html",
                                                      "/site/a.html", "-", "Clear Recent Files List"}));
    }
    EXPECT_EQ(dropDown->actions()[0]->menu(), form->menu("FileOpenFromRecentFolder"));
    // Index 3 is the older file: the folder submenu, the separator and the newer file come before
    // it.
    EXPECT_EQ(dropDown->actions()[3]->statusTip(), QStringLiteral("Open \"/site/a.html\"."));
    keepPicture(*form, "main-window.png");
    dropDown->popup(form->mapToGlobal(QPoint(20, 60)));
    keepPicture(*dropDown, "open-drop-down.png");
    dropDown->hide();
}

TEST_F(RecentListsTest, TheDocumentsOpenAtExitAreReopenedAtTheNextStartInTabOrder)
{
    write("a.html", "<p>a</p>\n");
    write("b.html", "<p>b</p>\n");
    startEditor();
    // This bit governs both halves: whether the exit writes down the open documents and whether
    // the start opens them again. It must be set before ExitSequence runs.
    options().optionFlags |= 0x400000;
    ASSERT_EQ(open(file("a.html")), 0);
    ASSERT_EQ(open(file("b.html")), 0);
    ASSERT_TRUE(ExitSequence());
    // The first window goes before makeProgram prepares the second run.
    form.reset();

    makeProgram();
    useRealEngine();
    // The bit is checked here and not set again, so the second run depends on what the first one
    // left behind.
    ASSERT_TRUE(options().optionFlags & 0x400000);
    startEditor();
    EXPECT_EQ(captions(), (QStringList{"a.html", "b.html"}));

    // Off at exit, nothing is written: the list of the last run stays.
    options().optionFlags &= ~0x400000u;
    // With a.html closed, a list written at this exit would hold b.html alone. Both names at the
    // last start therefore show that the earlier list was kept.
    documentTabs().CloseFileTab(&tabs(), GetDocumentOfTab(&tabs(), 0), 0);
    ASSERT_EQ(captions(), QStringList{"b.html"});
    ASSERT_TRUE(ExitSequence());
    form.reset();
    makeProgram();
    useRealEngine();
    // The bit was off at the exit, so it is set again before startEditor, which needs it to reopen
    // anything.
    options().optionFlags |= 0x400000;
    startEditor();
    EXPECT_EQ(captions(), (QStringList{"a.html", "b.html"}));
}

}
