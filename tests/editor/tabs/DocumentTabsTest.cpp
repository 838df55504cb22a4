// Documents in the main window's tabs as a user meets them: the command
// line's names, the blank placeholder, a document that is open already,
// closing with the question to save (a middle click too), moving between
// tabs, reloading, and the exit that a second start asks for.
#include "editor/document/DocumentText.h"
#include "editor/tabs/DocumentSaving.h"
#include "editor/view/EditDocument.h"
#include "tests/editor/tabs/TabsTestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QLabel>
#include <QTest>

namespace {

namespace fs = std::filesystem;

using DocumentTabsTest = TabsFixture;

// The lines end in CR LF, and several tests compare whole files with this text, so a save that
// altered line ends would be noticed.
const char kPage[] = "<!DOCTYPE html>\r\n<html lang=\"en\"><head><title>t</title></head>\r\n<body>\r\n<p>x</p>\r\n"
                     "</body>\r\n</html>\r\n";

// Inserts at position 0, wherever the caret is, so the new text stands before the page. It goes
// through Scintilla as an edit, which makes the document modified.
void typeInto(fileinfoclass &document, const char *utf8)
{
    document.Text().host().SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 0UL, utf8);
}

TEST_F(DocumentTabsTest, TheCommandLinesNamesBecomeTabsAndThePlaceholderGivesWay)
{
    write("a.html", kPage);
    write("b c.css", "p { color: red }\n");
    // The names must be in place before the editor starts, as it opens them on its way up. One
    // holds a space and must stay a single name.
    commandLine({u"a.html", u"b c.css"});
    TZELQEForm &w = startEditor();
    EXPECT_EQ(captions(), (QStringList{"a.html", "b c.css"}));
    // The name given last ends up as the selected tab.
    EXPECT_EQ(tabs().currentIndex(), 1);
    EXPECT_EQ(EditDocumentOf(w.LMDEdit1), &current()->Edit());
    EXPECT_EQ(w.LMDEdit1->text(), QStringLiteral("p { color: red }\n"));
    // Two and not three: the placeholder has left the list of documents as well as the tab bar.
    EXPECT_EQ(state().documents.getCount(), 2u);
    EXPECT_EQ(w.windowTitle(), QString::fromStdU16String(u"ZEL Tagwarden Lite v10.02 - " + file("b c.css").u16string()));
    EXPECT_EQ(dialogs.count(), 0u);
    keepPicture(w, "zel-two-tabs.png");
}

TEST_F(DocumentTabsTest, ABatchSwitchIsNoDocumentToOpen)
{
    write("a.html", kPage);
    commandLine({u"-b5", u"a.html"});
    startEditor();
    EXPECT_EQ(captions(), QStringList{"a.html"});
    EXPECT_EQ(dialogs.count(), 0u);
}

TEST_F(DocumentTabsTest, AnOpenPathSelectsItsTabAndAnotherCaseIsAnotherFile)
{
    write("page.html", kPage);
    // The two names differ only in case, so this needs a file system that keeps such files apart.
    write("Page.html", kPage);
    write("a.html", kPage);
    startEditor();
    EXPECT_EQ(captions(), QStringList{"[Untitled]"});
    ASSERT_EQ(open(file("page.html")), 0);
    ASSERT_EQ(open(file("Page.html")), 0);
    ASSERT_EQ(open(file("a.html")), 0);
    EXPECT_EQ(captions(), (QStringList{"page.html", "Page.html", "a.html"}));
    // Opening a path that has a tab also returns 0; only the unchanged count and the selected tab
    // show that nothing was added.
    EXPECT_EQ(open(file("page.html")), 0);
    EXPECT_EQ(tabs().count(), 3);
    EXPECT_EQ(tabs().currentIndex(), 0);
    EXPECT_EQ(form->StatusTextStatusBarLabel->text(),
              QStringLiteral("Already opened: \"page.html\" [Unicode (UTF-8)]."));
}

TEST_F(DocumentTabsTest, AModifiedPlaceholderStaysAsAnOrdinaryDocument)
{
    write("a.html", kPage);
    write("b.html", kPage);
    startEditor();
    fileinfoclass *blank = current();
    ASSERT_TRUE(blank && blank->IsPlaceholder());
    typeInto(*blank, "notes");
    // Typing alone ends its life as a placeholder, so the next document opened goes beside it
    // instead of replacing it.
    EXPECT_FALSE(blank->IsPlaceholder());
    ASSERT_EQ(open(file("a.html")), 0);
    EXPECT_EQ(captions(), (QStringList{"[Untitled]**", "a.html"}));

    // Closes a.html, which is unmodified and asks nothing. The typed text is then current, and
    // button 101 lets it go without a save. A fresh placeholder appears in its place, and this one
    // gives way to b.html again.
    documentTabs().CloseFileTab(&tabs(), current(), CloseOne);
    dialogs.pushButton(101);
    documentTabs().CloseFileTab(&tabs(), current(), CloseOne);
    EXPECT_EQ(captions(), QStringList{"[Untitled]"});
    ASSERT_TRUE(current()->IsPlaceholder());
    ASSERT_EQ(open(file("b.html")), 0);
    EXPECT_EQ(captions(), QStringList{"b.html"});
}

TEST_F(DocumentTabsTest, AMiddleClickOnAModifiedTabAsksAndCancelKeepsIt)
{
    write("a.html", kPage);
    write("b.html", kPage);
    startEditor();
    ASSERT_EQ(open(file("a.html")), 0);
    ASSERT_EQ(open(file("b.html")), 0);
    // The edit goes to the tab that is not selected, so the closing question has to name the
    // clicked document and not the current one.
    fileinfoclass *a = GetDocumentOfTab(&tabs(), 0);
    typeInto(*a, "<!-- edited -->");
    EXPECT_EQ(captions(), (QStringList{"a.html**", "b.html"}));

    // The answer is queued before the click, because the question is asked and answered while the
    // click is being handled.
    dialogs.pushButton(IDCANCEL);
    QTest::mouseClick(&tabs(), Qt::MiddleButton, {}, tabs().tabRect(0).center());
    const std::vector<DialogRequest> questions = asked(u"ZEL Tagwarden: Save Changes?");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].instruction, u"Save changes to \"a.html\"?");
    EXPECT_EQ(captions(), (QStringList{"a.html**", "b.html"}));

    // Save writes the file in its own encoding, then the tab goes.
    dialogs.pushButton(100);
    QTest::mouseClick(&tabs(), Qt::MiddleButton, {}, tabs().tabRect(0).center());
    EXPECT_EQ(captions(), QStringList{"b.html"});
    // The comment was inserted at the very start, so the file is the comment followed by the old
    // page, byte for byte.
    EXPECT_EQ(readFileText(file("a.html")), "<!-- edited -->" + std::string(kPage));
    // An unmodified tab closes without a question, from the split view's
    // tab bar as well, which shows the same documents.
    form->LMDEdit2Panel->show();
    QApplication::processEvents();
    QTabBar &second = *form->LMDTabControl2;
    ASSERT_EQ(second.count(), 1);
    EXPECT_EQ(second.tabText(0), QStringLiteral("b.html"));
    QTest::mouseClick(&second, Qt::MiddleButton, {}, second.tabRect(0).center());
    // Closing the last document leaves a new placeholder, and both bars show it.
    EXPECT_EQ(captions(), QStringList{"[Untitled]"});
    EXPECT_EQ(second.count(), 1);
    // Two questions in all, from the cancelled and the saved closing of a.html; closing b.html
    // added none.
    EXPECT_EQ(asked(u"ZEL Tagwarden: Save Changes?").size(), 2u);
}

TEST_F(DocumentTabsTest, AViewThatGetsTheFocusShowsItsOwnTabsDocument)
{
    for (const char *name : {"a.html", "b.html"})
        write(name, kPage);
    startEditor();
    for (const char *name : {"a.html", "b.html"})
        ASSERT_EQ(open(file(name)), 0);
    form->LMDEdit2Panel->show();
    QApplication::processEvents();
    QTabBar &second = *form->LMDTabControl2;
    ASSERT_EQ(second.count(), 2);
    fileinfoclass *a = GetDocumentOfTab(&second, 0);
    fileinfoclass *b = GetDocumentOfTab(&second, 1);
    // The first pass runs as if a tab selection were under way, the second as if the user had gone
    // into the view. The first leaves the view as it was, so the second meets the same mismatch.
    for (const bool selecting : {true, false}) {
        // The second bar's tab moved without its view following.
        fileinfoclass *wanted = EditDocumentOf(form->LMDEdit2) == &a->Edit() ? b : a;
        {
            // With its signals blocked the bar moves without telling anyone, which leaves it on
            // one document and the view on the other.
            const QSignalBlocker quiet(&second);
            second.setCurrentIndex(wanted == a ? 0 : 1);
        }
        // The other view is made current first, so the check below shows that entering the second
        // one changed it.
        form->CurrentEditView = form->LMDEdit1;
        documentTabs().switchingTabs = selecting;
        form->LMDEditEnter(form->LMDEdit2);
        documentTabs().switchingTabs = false;
        EXPECT_EQ(form->CurrentEditView, form->LMDEdit2);
        if (selecting) {
            // A tab selection is what focused it: it is left to finish.
            EXPECT_NE(EditDocumentOf(form->LMDEdit2), &wanted->Edit());
        } else {
            EXPECT_EQ(EditDocumentOf(form->LMDEdit2), &wanted->Edit());
            EXPECT_EQ(current(), wanted);
        }
    }
}

TEST_F(DocumentTabsTest, ClosingATabSelectsTheOneInItsPlaceAndTheCommandsWrap)
{
    for (const char *name : {"1.html", "2.html", "3.html"}) {
        write(name, kPage);
        ASSERT_EQ(std::string(name).size(), 6u);
    }
    startEditor();
    for (const char *name : {"1.html", "2.html", "3.html"})
        ASSERT_EQ(open(file(name)), 0);
    // From the last tab, index 2, next wraps round to 0, and previous goes from there back to 2.
    form->ViewNextDocumentClick();
    EXPECT_EQ(tabs().currentIndex(), 0);
    form->ViewPreviousDocumentClick();
    EXPECT_EQ(tabs().currentIndex(), 2);
    form->FirstTabBtnClick();
    EXPECT_EQ(tabs().currentIndex(), 0);
    form->ViewNextDocumentClick();
    EXPECT_EQ(tabs().currentIndex(), 1);
    // Closing index 1 of three moves 3.html into that place, and it is selected. The next close
    // takes the last tab, so the selection falls back to 1.html.
    form->FileCloseClick();
    EXPECT_EQ(captions(), (QStringList{"1.html", "3.html"}));
    EXPECT_EQ(tabs().currentIndex(), 1);
    EXPECT_EQ(EditDocumentOf(form->LMDEdit1), &current()->Edit());
    EXPECT_EQ(std::u16string(current()->path.getString()), file("3.html").u16string());
    EXPECT_EQ(form->StatusTextStatusBarLabel->text(), QStringLiteral("Closed \"2.html\"."));
    form->FileCloseClick();
    EXPECT_EQ(captions(), QStringList{"1.html"});
    form->FileCloseClick();
    EXPECT_EQ(captions(), QStringList{"[Untitled]"});
    EXPECT_TRUE(current()->IsPlaceholder());
}

TEST_F(DocumentTabsTest, ReloadTakesTheFileAgainAndAsksBeforeDiscardingChanges)
{
    write("a.html", kPage);
    startEditor();
    // A placeholder has no file to read again, so the command is refused with a message.
    form->FileReloadClick();
    EXPECT_EQ(asked(u"ZEL Tagwarden: Can't Reload").size(), 1u);
    ASSERT_EQ(open(file("a.html")), 0);
    // File and document are changed in different ways, so the text afterwards tells which of the
    // two was kept.
    writeFileText(file("a.html"), "<p>new</p>\r\n");
    typeInto(*current(), "x");
    dialogs.pushButton(101);
    form->FileReloadClick();
    // The end pointer leaves out the closing null that sizeof counts. Widening char by char is
    // enough because the page is plain ASCII.
    EXPECT_EQ(current()->Text().text(), u"x" + std::u16string(kPage, kPage + sizeof kPage - 1));
    dialogs.pushButton(100);
    form->FileReloadClick();
    EXPECT_EQ(current()->Text().text(), u"<p>new</p>\r\n");
    EXPECT_FALSE(current()->IsModified());
    EXPECT_EQ(captions(), QStringList{"a.html"});
}

TEST_F(DocumentTabsTest, ActivatingTheWindowAsksAtOnceToReloadAFileChangedOnDisk)
{
    write("a.html", kPage);
    commandLine({u"a.html"});
    TZELQEForm &w = startEditor();
    writeFileText(file("a.html"), "<p>new</p>\r\n");
    dialogs.pushButton(100);
    QEvent activated(QEvent::WindowActivate);
    // sendEvent returns when the window has handled the event, and no idle is run, so the question
    // must come from the activation itself.
    QApplication::sendEvent(&w, &activated);
    EXPECT_EQ(asked(u"ZEL Tagwarden: Reload Document?").size(), 1u);
    EXPECT_EQ(current()->Text().text(), u"<p>new</p>\r\n");
}

TEST_F(DocumentTabsTest, TheIdleEnablesCommandsByTheDocumentsTextAndItsOlderVersions)
{
    // This file is not empty, but holds only spaces, a tab and line ends; for these commands that
    // counts as no text.
    write("blank.html", " \r\n\t\r\n");
    write("a.html", kPage);
    commandLine({u"blank.html", u"a.html"});
    TZELQEForm &w = startEditor();
    for (auto [index, visible] : {std::pair{0, false}, std::pair{1, true}}) {
        SelectTabWithIndex(w, w.LMDTabControl1, index, 0);
        // The commands are brought up to date in the idle and not by the tab change, so it has to
        // run before they are looked at.
        idle();
        for (const char *name : {"FilePrint", "FilePrintBtn", "SearchFind", "ValidateBtn"}) {
            QAction *command = w.action(name);
            ASSERT_NE(command, nullptr) << name;
            EXPECT_EQ(command->isEnabled(), visible) << name << " on tab " << index;
        }
    }
    // Undo also goes back to an older version the document keeps.
    EXPECT_FALSE(w.action("EditUndo")->isEnabled());
    // Nothing has been typed, so this older version is the only thing Undo could go back to. Redo
    // is not affected by it.
    current()->undoCopy = std::make_unique<fileinfoclass>(nullptr);
    idle();
    EXPECT_TRUE(w.action("EditUndo")->isEnabled());
    EXPECT_FALSE(w.action("EditRedo")->isEnabled());
}

TEST_F(DocumentTabsTest, AnUntitledDocumentIsSavedUnderTheNameAskedFor)
{
    startEditor();
    typeInto(*current(), "<p>mine</p>\n");
    // The scripted answer to the file question has no extension; the file is written as mine.html.
    files.paths.push_back(file("mine").u16string());
    // With null for the tab and the document, the current document is the one saved.
    EXPECT_EQ(documentTabs().saving().SaveFileTab(nullptr, nullptr, 0, nullptr), 0);
    EXPECT_EQ(files.asked, std::vector<std::u16string>{u"Save As"});
    // The typed line ended in a bare LF, and the save writes CR LF.
    EXPECT_EQ(readFileText(file("mine.html")), "<p>mine</p>\r\n");
    EXPECT_EQ(captions(), QStringList{"mine.html"});
    EXPECT_EQ(current()->GetFileType(0), 1);
    EXPECT_FALSE(current()->IsModified());
}

TEST_F(DocumentTabsTest, AQuitFromAnotherStartAsksAboutChangesAndCancelKeepsTheWindow)
{
    write("a.html", kPage);
    TZELQEForm &w = startEditor();
    ASSERT_EQ(open(file("a.html")), 0);
    typeInto(*current(), "changed ");
    // The command only waits in the queue here; the idle below carries it out, so the answer has
    // to be scripted in between.
    state().QueueCommand(u"-Quit", QueueAtEnd, true);
    dialogs.pushButton(IDCANCEL);
    idle();
    EXPECT_EQ(asked(u"ZEL Tagwarden: Save Changes?").size(), 1u);
    EXPECT_TRUE(w.isVisible());
    // A cancelled question must also take back the exit, or the editor would go on as if it were
    // closing.
    EXPECT_FALSE(state().exiting);
    EXPECT_EQ(captions(), QStringList{"a.html**"});
    EXPECT_EQ(readFileText(file("a.html")), kPage);
}

}
