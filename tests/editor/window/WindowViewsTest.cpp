// The main window's editor views as a user meets them: what they show and
// how they look, the active view, the caret place and insert mark of the
// status bar, Go To Line from the menu, its key, the pop-up and the status
// bar, the flash of its line, the window's keys reaching the window from a
// focused view, and the line colours at exit.
#include "editor/document/fileinfoclass.h"
#include "editor/program/ProgramHooks.h"
#include "editor/tabs/tabinfoclass.h"
#include "editor/view/EditDocument.h"
#include "editor/view/EditorShortcuts.h"
#include "editor/view/LineColouring.h"
#include "editor/view/TGoToLineForm.h"
#include "editor/view/TextPositions.h"
#include "tests/editor/window/WindowTestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <string>

namespace {

using Sci = QsciScintillaBase;

class WindowViews : public WindowFixture {
protected:
    // A ready window, active, with the first view focused and holding text.
    TZELQEForm &activeForm(const char *text)
    {
        TZELQEForm &w = readyForm();
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        w.LMDEdit1->setFocus();
        w.LMDEdit1->SendScintilla(Sci::SCI_SETTEXT, text);
        settle();
        return w;
    }
    static void settle()
    {
        // Scintilla tells caret moves when it paints.
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QTest::qWait(5);
        }
    }
    static int caret(QsciScintilla *view) { return TextPositions(*view).caret(); }
    // Answers the Go To Line dialog once it is up; offered gets its label.
    void answerGoToLine(const QString &line, const QString &character)
    {
        offered.clear();
        QtTestApp::whenModal([this, line, character](QWidget *modal) {
            auto *form = qobject_cast<TGoToLineForm *>(modal);
            ASSERT_NE(form, nullptr);
            offered = form->GoToLineLabel->text();
            form->GoToLineEdit->setText(line);
            form->GoToCharEdit->setText(character);
            form->OKBtn->click();
        });
    }

    QString offered;
};

TEST_F(WindowViews, BothViewsShowTheirTabsPlaceholderWithLineNumbersAndFolds)
{
    TZELQEForm &w = readyForm();
    ASSERT_NE(w.MasterEditDocument, nullptr);
    for (auto [view, tabs] : {std::pair{w.LMDEdit1, w.LMDTabControl1}, std::pair{w.LMDEdit2, w.LMDTabControl2}}) {
        fileinfoclass *shown = GetDocumentOfTab(tabs, -1);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->IsPlaceholder());
        EXPECT_EQ(EditDocumentOf(view), &shown->Edit());
        // A fresh user: line numbers and the fold bar.
        EXPECT_GT(view->marginWidth(0), 0);
        EXPECT_GT(view->marginWidth(2), 0);
        EXPECT_EQ(view->contextMenuPolicy(), Qt::CustomContextMenu);
    }
    EXPECT_TRUE(w.LMDResultsMessageEdit->isReadOnly());
    EXPECT_EQ(w.LMDResultsMessageEdit->wrapMode(), QsciScintilla::WrapWord);
}

TEST_F(WindowViews, TheFocusedViewIsTheActiveOneAndTheStatusBarFollowsItsCaret)
{
    ui().flags40 |= 0x8000;
    TZELQEForm &w = activeForm("one\ntwo\nthree");
    EXPECT_EQ(w.DocLocationStatusBarLabel->text(), QStringLiteral("1: 1"));
    EXPECT_EQ(w.EditorStatusBarInsOvrLabel->text(), QStringLiteral("INS"));
    w.LMDEdit1->SendScintilla(Sci::SCI_GOTOPOS, 6L);
    settle();
    EXPECT_EQ(w.DocLocationStatusBarLabel->text(), QStringLiteral("2: 3"));
    // A tab counts as one character.
    w.LMDEdit1->SendScintilla(Sci::SCI_SETTEXT, "\tab\ncd");
    w.LMDEdit1->SendScintilla(Sci::SCI_GOTOPOS, 2L);
    settle();
    EXPECT_EQ(w.DocLocationStatusBarLabel->text(), QStringLiteral("1: 3"));

    // The insert mark switches the active view's overwrite mode; so does
    // the Insert key in the view.
    QTest::mouseClick(w.EditorStatusBarInsOvrLabel, Qt::LeftButton);
    EXPECT_TRUE(w.LMDEdit1->overwriteMode());
    EXPECT_EQ(w.EditorStatusBarInsOvrLabel->text(), QStringLiteral("OVR"));
    QTest::keyClick(w.LMDEdit1, Qt::Key_Insert);
    settle();
    EXPECT_FALSE(w.LMDEdit1->overwriteMode());
    EXPECT_EQ(w.EditorStatusBarInsOvrLabel->text(), QStringLiteral("INS"));

    // The second view of the split takes over with its own caret.
    w.LMDEdit2->setFocus();
    settle();
    EXPECT_EQ(w.CurrentEditView, w.LMDEdit2);
    EXPECT_EQ(w.DocLocationStatusBarLabel->text(), QStringLiteral("1: 1"));
    w.LMDEdit1->setFocus();
    settle();
    EXPECT_EQ(w.CurrentEditView, w.LMDEdit1);
    EXPECT_EQ(w.DocLocationStatusBarLabel->text(), QStringLiteral("1: 3"));
}

TEST_F(WindowViews, CtrlGOnThreeLinesGoesAfterTheLastCharacterAndFlashesGreen)
{
    TZELQEForm &w = activeForm("one\ntwo\nthree");
    keepPicture(w, "main-window-three-lines.png");
    answerGoToLine(QStringLiteral("2"), QStringLiteral("9"));
    QTest::keyClick(w.LMDEdit1, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(offered.remove(QLatin1Char('&')), QStringLiteral("Go to line (1-3):"));
    EXPECT_EQ(caret(w.LMDEdit1), 7);
    EXPECT_TRUE(w.LMDEdit1->SendScintilla(Sci::SCI_MARKERGET, 1L) & (1u << FlashLineMarker));
    FlashLineClass *flash = w.lineColouring().flashLines().FindFlashLineOnLine(w.LMDEdit1, 1);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->backgroundColor, 0x008000u);
    EXPECT_EQ(dialogs.count(), 0u);
    settle();
    // The view has the focus as soon as the window is active again.
    EXPECT_EQ(w.focusWidget(), w.LMDEdit1);
}

TEST_F(WindowViews, ABadLineWithAGoodCharacterMovesOnTheCaretsLineAndReportsTheLine)
{
    TZELQEForm &w = activeForm("one\ntwo\nthree");
    w.LMDEdit1->SendScintilla(Sci::SCI_GOTOPOS, 9L);
    answerGoToLine(QStringLiteral("7"), QStringLiteral("2"));
    w.action("EditGoToLine")->trigger();
    EXPECT_EQ(caret(w.LMDEdit1), 9);
    ASSERT_EQ(dialogs.count(), 1u);
    const DialogRequest box = dialogs.requests()[0];
    EXPECT_EQ(box.title, u"ZEL Tagwarden: Invalid Line Number");
    EXPECT_EQ(box.instruction, u"The line number entered is invalid.");
    EXPECT_EQ(box.text, u"Valid line numbers are 1 to 3.");
    EXPECT_EQ(box.icon, DialogRequest::Icon::Error);
    // The message box's echo, in red.
    EXPECT_EQ(w.StatusTextStatusBarLabel->text(), QStringLiteral("Valid line numbers are 1 to 3."));
    EXPECT_TRUE(w.StatusTextStatusBarLabel->font().bold());
}

TEST_F(WindowViews, ThePopUpAndTheCaretPlaceOpenGoToLineTooButNotBeforeTheStartUp)
{
    TZELQEForm &early = makeForm();
    bool asked = false;
    // A dialog that came up anyway does not hold the test.
    QTimer::singleShot(1000, &early, [&asked] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            asked = true;
            dialog->reject();
        }
    });
    early.action("EditGoToLine")->trigger();
    EXPECT_FALSE(asked);
    form.reset();

    TZELQEForm &w = activeForm("one\ntwo\nthree");
    answerGoToLine(QStringLiteral("3"), QString());
    w.action("TBXItem5")->trigger();
    EXPECT_EQ(caret(w.LMDEdit1), 8);
    answerGoToLine(QStringLiteral("1"), QStringLiteral("2"));
    QTest::mouseClick(w.DocLocationStatusBarLabel, Qt::LeftButton);
    EXPECT_EQ(caret(w.LMDEdit1), 1);
    EXPECT_EQ(offered.remove(QLatin1Char('&')), QStringLiteral("Go to line (1-3):"));
}

TEST_F(WindowViews, EveryKeyOfTheWindowIsTakenFromTheViews)
{
    TZELQEForm &w = readyForm();
    const QList<QKeySequence> &released = EditorWindowShortcuts();
    // The keys that move with the settings (Ctrl+B and Ctrl+I) sit on one
    // pair of items or the other.
    ui().flags3 ^= 0x4000000;
    w.UpdateInterface(0x40000);
    ui().flags3 ^= 0x4000000;
    w.UpdateInterface(0x40000);
    for (QAction *a : w.findChildren<QAction *>())
        for (const QKeySequence &key : a->shortcuts())
            EXPECT_TRUE(released.contains(key)) << a->objectName().toStdString() << " "
                                                << key.toString().toStdString();
}

TEST_F(WindowViews, MessageLineHighlightingFollowsTheOptionAndTheExitEndsTheFlashes)
{
    TZELQEForm &w = activeForm("one\ntwo\nthree");
    program->options->optionFlags |= 0x20000000;
    w.UpdateInterface(0x80);
    EXPECT_TRUE(w.LineHighlighting);
    EXPECT_TRUE(w.lineColouring().lineHighlighting());
    program->options->optionFlags &= ~0x20000000u;
    w.UpdateInterface(0x80);
    EXPECT_FALSE(w.lineColouring().lineHighlighting());

    answerGoToLine(QStringLiteral("2"), QString());
    w.EditGoToLineClick();
    EXPECT_EQ(w.lineColouring().flashLines().liveCount(), 1u);
    programHooks().detachViews();
    programHooks().destroyTools();
    EXPECT_EQ(w.lineColouring().flashLines().liveCount(), 0u);
    EXPECT_FALSE(w.LMDEdit1->SendScintilla(Sci::SCI_MARKERGET, 1L) & (1u << FlashLineMarker));
}

TEST_F(WindowViews, AfterTheStartUpTheStatusBarShowsNoneOfItsSteps)
{
    TZELQEForm &w = readyForm();
    // The engine's loading steps showed in green and stay protected.
    EXPECT_EQ(w.StatusTextStatusBarLabel->text(), QStringLiteral("Initializing DLL pointers..."));
    w.ApplicationEvents1Idle();
    ASSERT_GE(state().engineConfigHandle, 0);
    EXPECT_EQ(w.StatusTextStatusBarLabel->text(), QString());
    EXPECT_FALSE(w.StatusTextStatusBarLabel->font().bold());
    EXPECT_EQ(w.ShowStatusMessage(u"hint", 0), 1);

    // A failure told meanwhile stays, and so does what a document's opening
    // or validation told after the loading.
    for (auto [text, flags] : {std::pair{u"Something failed.", unsigned(StatusRed)},
                               std::pair{u"Opened /tmp/page.html", unsigned(StatusGreen)}}) {
        form.reset();
        makeForm().ApplicationEvents1Idle();
        form->ShowStatusMessage(text, flags);
        form->ApplicationEvents1Idle();
        EXPECT_EQ(form->StatusTextStatusBarLabel->text(), QString::fromUtf16(text));
    }
}

}
