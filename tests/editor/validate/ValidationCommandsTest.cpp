// The validation commands as the user runs them: F6 on a page with two
// stray end tags fills the results list, selects the first error and moves
// the caret to its line; a click on another row goes there; Alt+Down wraps;
// Validate All counts what it could and could not validate; Ctrl+C in the
// list copies only the selected message; dropped files open in tabs.
#include "editor/results/ResultsList.h"
#include "editor/results/msginfoclass.h"
#include "editor/validate/ValidationCommands.h"
#include "editor/view/LineColouring.h"
#include "tests/editor/edit/CommandsTestSupport.h"

#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>

namespace {

using Validation = CommandsFixture;

// Stray end tags on lines 4 and 7.
const char kStray[] = "<!DOCTYPE html>\n<html lang=\"en\"><head><title>Stray</title></head>\n<body>\n"
                      "<p>One</span> two.</p>\n<p>Three.</p>\n<p>Four.</p>\n<p>Five</span> six.</p>\n</body>\n</html>\n";
// A page that validates without errors. Validate All counts it as validated but not among the
// documents with errors, and the drop test uses it as plain content for two files.
const char kClean[] = "<!DOCTYPE html>\n<html lang=\"en\"><head><title>Clean</title></head>\n<body>\n<p>Fine.</p>\n"
                      "</body>\n</html>\n";

QTreeWidgetItem *rowOfLine(QTreeWidget &list, const QString &line)
{
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        if (list.topLevelItem(i)->text(0) == QStringLiteral("Error") && list.topLevelItem(i)->text(1) == line)
            return list.topLevelItem(i);
    return nullptr;
}

// Keeps a picture of the widget for someone to look at. The result of the save is not checked, so
// a picture that cannot be written does not fail the test.
void saveArtifact(QWidget &w, const char *name)
{
    // Pending layout and paint events run first, so that the picture shows the finished state and
    // not a half-updated one.
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(ZEL_TEST_ARTIFACTS));
    w.grab().save(QStringLiteral(ZEL_TEST_ARTIFACTS "/") + QLatin1String(name));
}

TEST_F(Validation, F6ShowsTheRowsAndWalksToTheirLines)
{
    TZELQEForm &w = openPage("stray.html", kStray);
    QTest::keyClick(w.LMDEdit1, Qt::Key_F6);
    settle();
    QTreeWidget &list = *w.ResultsListView;
    EXPECT_FALSE(w.ResultsPanel->isHidden());
    // At least two, not exactly two: the list may hold rows besides the two errors, which is why
    // the rows are looked up by type and line and not by index.
    ASSERT_GE(list.topLevelItemCount(), 2);
    EXPECT_EQ(list.headerItem()->text(0), QStringLiteral("Type"));
    EXPECT_EQ(list.headerItem()->text(1), QStringLiteral("Line"));
    EXPECT_EQ(list.headerItem()->text(2), QStringLiteral("Message"));
    QTreeWidgetItem *first = rowOfLine(list, QStringLiteral("4"));
    QTreeWidgetItem *second = rowOfLine(list, QStringLiteral("7"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(list.selectedItems().value(0), first);
    EXPECT_EQ(caretLine(), 3);
    EXPECT_EQ(w.CurrentEditView, w.LMDEdit1);
    const QString pane = w.LMDResultsMessageEdit->text();
    // The message pane repeats the text of the selected row, may add more after it, and closes
    // with a line of dashes. Only the start and the end are fixed here.
    EXPECT_TRUE(pane.startsWith(first->text(2))) << pane.toStdString();
    EXPECT_TRUE(pane.endsWith(QStringLiteral("---")));
    EXPECT_TRUE(status().contains(QStringLiteral("2 errors"))) << status().toStdString();
    EXPECT_EQ(current()->GetLineMarkerKind(3), 1);
    // Line 7 carries its error's colour (line 4 flashes first).
    EXPECT_TRUE(w.LMDEdit1->SendScintilla(QsciScintillaBase::SCI_MARKERGET, 6L) & (1u << ErrorLineMarker));
    saveArtifact(w, "zel-results-after-f6.png");

    // A click on the row of line 7 goes there.
    const QRect second7 = list.visualItemRect(second);
    // visualItemRect gives viewport coordinates and the viewport is the widget that receives the
    // mouse, so the click goes there and not to the list itself.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second7.center());
    settle();
    EXPECT_EQ(caretLine(), 6);

    // Alt+Down from the last row wraps to the first.
    QTreeWidgetItem *last = list.topLevelItem(list.topLevelItemCount() - 1);
    // Making the row current stands for the user's selection. After the command the selected row
    // must be index 0, whatever its type, and not the first error row.
    list.setCurrentItem(last);
    settle();
    w.action("ViewNextMessage")->trigger();
    settle();
    EXPECT_EQ(list.selectedItems().value(0), list.topLevelItem(0));
}

// Showing the same message again while the selection timer runs does nothing; once the timer has
// stopped, the same message moves the caret again. The caret line serves as evidence: 6 after the
// first call, 0 after the ignored one, 6 after the last.
TEST_F(Validation, TheSameMessageIsHandedOverOnceWithinTheGuard)
{
    TZELQEForm &w = openPage("stray.html", kStray);
    ValidationCommands &commands = *ValidationCommandsOf(w);
    commands.ToolsValidateClick();
    settle();
    msginfoclass *message = MessageOfRow(rowOfLine(*w.ResultsListView, QStringLiteral("7")));
    ASSERT_NE(message, nullptr);
    commands.ShowSelectedMessage(current(), message, false);
    EXPECT_EQ(caretLine(), 6);
    caretAt(0, 0);
    commands.ShowSelectedMessage(current(), message, false);
    EXPECT_EQ(caretLine(), 0);
    // The timer must still be running here, or the unmoved caret above would not show that the
    // guard was the cause. Stopping it by hand then stands for its running out, so the test need
    // not wait.
    ASSERT_TRUE(commands.selectionTimer()->isActive());
    commands.selectionTimer()->stop();
    commands.ShowSelectedMessage(current(), message, false);
    EXPECT_EQ(caretLine(), 6);
}

// Four documents are open: stray.html and clean.html can be validated, a.css and the blank one
// cannot. That gives 2 validated and 2 not, with both errors coming from stray.html, hence 1
// document with errors and 2 total errors.
TEST_F(Validation, ValidateAllCountsWhatItCouldNotValidate)
{
    write("a.css", "p { color: red; }\n");
    write("clean.html", kClean);
    TZELQEForm &w = openPage("stray.html", kStray);
    ASSERT_EQ(open(file("a.css")), 0);
    ASSERT_EQ(open(file("clean.html")), 0);
    // A blank document is one that cannot be validated, with no question.
    RunTabCommand(w, TabCommand::FileNew);
    ASSERT_EQ(documentTabs().documents()->getCount(), 4u);
    // This flag lets the summary appear. The queued answer presses OK with the "Show these
    // results" box unticked, and that must clear the flag again.
    ui().flags4 |= 0x800000;
    dialogs.clear();
    dialogs.push({IDOK, false, {}});
    ValidationCommandsOf(w)->ValidateAllDocuments(0);
    const auto summary = asked(u"ZEL Tagwarden: Validate All Results");
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0].text, u"2 documents validated\n2 documents can't be validated\n1 document with errors\n"
                               u"0 documents with warnings\n2 total errors\n0 total warnings");
    EXPECT_EQ(summary[0].verificationText, u"Show these results");
    // Neither the blank document nor the style sheet may stop the run with a question; they are
    // just counted as not validated.
    EXPECT_TRUE(asked(u"ZEL Tagwarden: Empty Document").empty());
    EXPECT_TRUE(asked(u"ZEL Tagwarden: Open Document Now?").empty());
    // Unticked: no summary any more.
    EXPECT_FALSE(ui().flags4 & 0x800000);
    // The record of the first run is dropped, so that finding no summary below speaks for the
    // second run alone.
    dialogs.clear();
    ValidationCommandsOf(w)->ValidateAllDocuments(0);
    EXPECT_TRUE(asked(u"ZEL Tagwarden: Validate All Results").empty());
}

// With a count of 1 the first four lines say "document", with 2 "documents". The two totals keep
// their plural at any count, so a single warning still reads "1 total warnings".
TEST(ValidateAllSummary, CountsTakeTheirPluralWordsButTheTotalsDoNot)
{
    ValidateAllCounts counts{2, 1, 1, 1, 2, 1};
    EXPECT_EQ(ValidateAllSummaryText(counts), u"2 documents validated\n1 document can't be validated\n"
                                               u"1 document with errors\n1 document with warnings\n2 total errors\n"
                                               u"1 total warnings");
}

TEST_F(Validation, CtrlCInTheListCopiesTheSelectedMessageOnly)
{
    TZELQEForm &w = openPage("stray.html", kStray);
    ValidationCommandsOf(w)->ToolsValidateClick();
    settle();
    QTreeWidget &list = *w.ResultsListView;
    list.setFocus();
    QTreeWidgetItem *row = rowOfLine(list, QStringLiteral("7"));
    ASSERT_NE(row, nullptr);
    list.setCurrentItem(row);
    settle();
    // A known text goes on the clipboard first, so that a copy that did nothing leaves "before"
    // behind and fails the checks below.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // Qt sends ShortcutOverride before it looks for a matching shortcut, and accepting it makes
    // the key arrive as an ordinary key press. The list has to accept Ctrl+C here, or a shortcut
    // on the same key would take it before the list could copy.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(&list, &override);
    EXPECT_TRUE(override.isAccepted());
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(row->text(2))) << copied.toStdString();
    EXPECT_FALSE(copied.contains(rowOfLine(list, QStringLiteral("4"))->text(2)) &&
                 rowOfLine(list, QStringLiteral("4"))->text(2) != row->text(2));
    // The top row serves as the message that must be absent. The assertion that its text differs
    // from the selected one is what gives the absence checks below their meaning.
    const QString other = list.topLevelItem(0)->text(2);
    ASSERT_NE(other, row->text(2));
    EXPECT_FALSE(copied.contains(other));

    // The list's pop-up copies the same, or every message.
    QMenu *copyMenu = w.menu("ResultsPopupCopyToClipboard");
    ASSERT_NE(copyMenu, nullptr);
    EXPECT_EQ(copyMenu->title(), QStringLiteral("&Copy Messages to Clipboard"));
    // Reset again, so that the text left by Ctrl+C cannot pass for the work of the menu command.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    w.action("ResultsPopupCopySelectedToClipboardInText")->trigger();
    EXPECT_FALSE(QApplication::clipboard()->text().contains(other));
    EXPECT_TRUE(QApplication::clipboard()->text().contains(row->text(2)));
    w.action("ResultsPopupCopyToClipboardInText")->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(other));
    EXPECT_TRUE(QApplication::clipboard()->text().contains(row->text(2)));
}

TEST_F(Validation, DroppedFilesOpenInTabsAndOnlyTheLastIsSelected)
{
    write("one.html", kClean);
    write("two.html", kClean);
    std::filesystem::create_directories(file("folder"));
    TZELQEForm &w = openPage("stray.html", kStray);
    const QString one = QString::fromStdU16String(file("one.html").u16string());
    const QString two = QString::fromStdU16String(file("two.html").u16string());
    const QString folder = QString::fromStdU16String(file("folder").u16string());
    // The folder comes first and gets no tab. The two files are added behind stray.html in the
    // order given, so two.html has index 2 and is the current tab.
    ValidationCommandsOf(w)->OnDropFiles({folder, one, two});
    EXPECT_EQ(captions(), (QStringList{"stray.html", "one.html", "two.html"}));
    EXPECT_EQ(tabs().currentIndex(), 2);
    EXPECT_FALSE(w.windowTitle().startsWith(QLatin1Char('[')));
    // Here one.html is already open at index 1, but it is not the last name and the last one is a
    // folder. The current tab therefore stays at index 2.
    ValidationCommandsOf(w)->OnDropFiles({one, folder});
    EXPECT_EQ(tabs().currentIndex(), 2);
}

TEST_F(Validation, ConvertTextFileFormatRewritesTheChosenFileOnDiskAndOffersItAgain)
{
    TZELQEForm &w = openPage("stray.html", kStray);
    write("lf.txt", "one\ntwo\n");
    const std::u16string chosen = file("lf.txt").u16string();
    const std::u16string before = text();
    // The queued path is the answer to the first file dialog. Nothing is queued for the second
    // run, so that dialog counts as cancelled.
    files.paths.push_back(chosen);
    w.action("ToolsConvert")->trigger();
    settle();
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].title, u"Select File to Convert");
    EXPECT_FALSE(files.requests[0].multiple);
    // Each LF on disk has become CR LF. The file is read back from disk because it was never
    // opened in a tab.
    EXPECT_EQ(readFileText(file("lf.txt")), "one\r\ntwo\r\n");
    EXPECT_EQ(status(), QStringLiteral("Convert Text File Format Tool processing completed successfully."));
    // The open document is not the tool's.
    EXPECT_EQ(text(), before);
    EXPECT_EQ(captions(), QStringList{"stray.html"});

    // The next run starts at the file converted last; a cancel runs nothing.
    w.action("ToolsConvert")->trigger();
    settle();
    ASSERT_EQ(files.requests.size(), 2u);
    EXPECT_EQ(files.requests[1].fileName, chosen);
}

// The part after the last slash is shown, or the whole name when it has no slash. Length must not
// cut anything: the first name has 315 characters and still yields page.html, and a last part of
// 260 characters comes back whole.
TEST(DroppedNames, TheWholeNameIsKeptAndItsLastPartShown)
{
    const std::u16string longName = u"/tmp/" + std::u16string(300, u'a') + u"/page.html";
    EXPECT_EQ(DroppedNameShown(longName), u"page.html");
    EXPECT_EQ(DroppedNameShown(u"/x/" + std::u16string(260, u'b')), std::u16string(260, u'b'));
    EXPECT_EQ(DroppedNameShown(u"plain.html"), u"plain.html");
}

}
