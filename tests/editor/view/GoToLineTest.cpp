// The Go To Line dialog: the line count it offers, where each input sends
// the caret, the flash of the target line and the two error boxes.
#include "editor/view/EditViewSetup.h"
#include "editor/view/GoToLine.h"
#include "editor/view/LineColouring.h"
#include "editor/view/TGoToLineForm.h"
#include "editor/view/TextPositions.h"
#include "tests/editor/view/ViewTestSupport.h"
#include "tests/support/QtTestApp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace {

using Sci = QsciScintillaBase;

// Runs EditGoToLineClick on a real Scintilla view while a GoToLineHost stands in for the
// surroundings. The helper goTo installs a runForm callback that reads the label, fills both
// fields and returns the user's answer, and a messageBox callback turns each error box into a Box.
// Tests then compare the return code, the caret and the collected boxes. Both callbacks and the
// box list live as long as the fixture, so a test that needs a fresh count clears the list first.
// One test empties runForm to let the real dialog run modally.
struct Box {
    std::u16string text, title, instruction;
    unsigned style;
};

class GoToLineTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        colouring = std::make_unique<LineColouring>(&ui(), &options());
        view = std::make_unique<QsciScintilla>();
        SetupEditView(view.get(), DocumentViewKind, options());
        setText(*view, "<p>\r\nsee\r\nthe end\r\n");
        host.colouring = colouring.get();
        host.messageBox = [this](const char16_t *text, const char16_t *title, unsigned style,
                                 const char16_t *instruction) {
            // The callback receives style before instruction, but Box stores instruction before
            // style, so the order here differs from the parameter list. The strings are copied, so
            // the pointers need only live during the call; none of them may be null.
            boxes.push_back({text, title, instruction, style});
            return 1;
        };
    }
    void TearDown() override
    {
        // The view goes first and the base last, the reverse of SetUp, because the colouring holds
        // pointers to the settings that the base fixture provides.
        view.reset();
        colouring.reset();
        ViewFixture::TearDown();
    }
    // Answers the dialog with the two fields; Cancel when accept is false.
    int goTo(const QString &line, const QString &character, bool accept = true)
    {
        // The arguments are captured by value because the callback stays in host after goTo
        // returns and would run again at the next click.
        host.runForm = [&, line, character, accept](QDialog *form) {
            auto *goTo = static_cast<TGoToLineForm *>(form);
            offered = goTo->GoToLineLabel->text();
            goTo->GoToLineEdit->setText(line);
            goTo->GoToCharEdit->setText(character);
            return accept ? QDialog::Accepted : QDialog::Rejected;
        };
        return EditGoToLineClick(view.get(), host);
    }
    int caret() const { return TextPositions(*view).caret(); }
    // Scintilla counts bytes and caret() counts UTF-16 units. The texts here are ASCII, so the two
    // numbers agree.
    void caretAt(long position) { view->SendScintilla(Sci::SCI_GOTOPOS, position); }

    std::unique_ptr<LineColouring> colouring;
    std::unique_ptr<QsciScintilla> view;
    GoToLineHost host;
    std::vector<Box> boxes;
    QString offered;
};

TEST_F(GoToLineTest, OffersTheLinesOfTheDocumentAndGoesAfterTheLastCharacterOfTheLine)
{
    setText(*view, "one\ntwo\nthree");
    EXPECT_EQ(goTo(QStringLiteral("2"), QStringLiteral("9")), 0);
    EXPECT_EQ(offered, QStringLiteral("Go to &line (1-3):"));
    EXPECT_EQ(caret(), 7);
    EXPECT_TRUE(boxes.empty());
    ASSERT_TRUE(view->SendScintilla(Sci::SCI_MARKERGET, 1L) & (1u << FlashLineMarker));
    FlashLineClass *flash = colouring->flashLines().FindFlashLineOnLine(view.get(), 1);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->backgroundColor, 0x008000u);
}

// An empty string is a field left blank. The box is the expected title, or null when no error may
// appear.
struct Input {
    const char *line;
    const char *character;
    int caret;
    const char16_t *box;
};

TEST_F(GoToLineTest, EachInputSendsTheCaretAndReportsAtMostOneError)
{
    // Lines "<p>", "see", "the end", "" with CR LF; the caret starts in "see".
    const Input inputs[] = {
        {"3", "5", 14, nullptr},
        // Past the line's end: just after its last character.
        {"2", "5", 8, nullptr},
        {"3", "", 10, nullptr},
        {"", "2", 6, nullptr},
        {"4", "", 19, nullptr},
        {"", "", 5, nullptr},
        // A bad line with a good character position: on the caret's line.
        {"7", "3", 7, u"ZEL Tagwarden: Invalid Line Number"},
        {"0", "", 5, u"ZEL Tagwarden: Invalid Line Number"},
        {"2", "0", 5, u"ZEL Tagwarden: Invalid Character Position"},
        {"99999999999", "1", 5, u"ZEL Tagwarden: Invalid Line Number"},
        {"0", "0", 5, u"ZEL Tagwarden: Invalid Line Number"},
    };
    for (const Input &input : inputs) {
        SCOPED_TRACE(testing::Message() << input.line << " / " << input.character);
        // Offset 5 is the start of "see", and each case needs it again because a blank or bad line
        // number falls back to the caret's line. With "7" and "3" the caret ends at 5 + 2 = 7 in
        // spite of the error.
        caretAt(5);
        boxes.clear();
        // The result is 0 for bad input too: it says that the dialog was accepted, not that the
        // numbers were valid.
        EXPECT_EQ(goTo(QString::fromLatin1(input.line), QString::fromLatin1(input.character)), 0);
        EXPECT_EQ(caret(), input.caret);
        if (!input.box) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, input.box);
        EXPECT_EQ(boxes[0].style, unsigned(MB_OK | MB_ICONERROR));
    }
    caretAt(0);
    boxes.clear();
    // The empty line after the last CR LF counts, which makes the upper bound 4 rather than 3.
    goTo(QStringLiteral("9"), QString());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].instruction, u"The line number entered is invalid.");
    EXPECT_EQ(boxes[0].text, u"Valid line numbers are 1 to 4.");
    boxes.clear();
    goTo(QString(), QStringLiteral("0"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].instruction, u"The character position is invalid.");
    EXPECT_EQ(boxes[0].text, u"You've entered an invalid character position.");
}

TEST_F(GoToLineTest, CancelDoesNothingAndAnEmptyDocumentIsReported)
{
    caretAt(5);
    EXPECT_EQ(goTo(QStringLiteral("1"), QStringLiteral("1"), false), 1);
    EXPECT_EQ(caret(), 5);
    setText(*view, "");
    // The list was not cleared after the cancelled call, so finding exactly one box below also
    // shows that Cancel raised none. The codes are 0 for accepted, 1 for cancelled, 2 for an empty
    // document and -1 without a view.
    EXPECT_EQ(goTo(QStringLiteral("1"), QString()), 2);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u"ZEL Tagwarden: Document Empty");
    EXPECT_EQ(boxes[0].instruction, u"This document is empty.");
    EXPECT_EQ(boxes[0].text, u"This document is empty. Can't go to a line.");
    EXPECT_EQ(EditGoToLineClick(nullptr, host), -1);
}

TEST_F(GoToLineTest, TheDialogTakesDigitsOnlyAndRunsModallyOverTheWindow)
{
    QWidget window;
    window.resize(500, 300);
    window.show();
    host.window = &window;
    host.runForm = {};
    setText(*view, "one\ntwo\nthree");
    QString label;
    // Has to be set up before the click below, which does not return until the modal dialog is
    // closed.
    QtTestApp::whenModal([&](QWidget *modal) {
        auto *form = qobject_cast<TGoToLineForm *>(modal);
        ASSERT_NE(form, nullptr);
        label = form->GoToLineLabel->text();
        keepPicture(*form, "go-to-line.png");
        // Keys are sent one by one because setText would bypass a validator. Only "2" may remain
        // of "2x-", which again leads to offset 7.
        QTest::keyClicks(form->GoToLineEdit, QStringLiteral("2x-"));
        QTest::keyClicks(form->GoToCharEdit, QStringLiteral("9"));
        form->OKBtn->click();
    });
    EXPECT_EQ(EditGoToLineClick(view.get(), host), 0);
    EXPECT_EQ(label, QStringLiteral("Go to &line (1-3):"));
    EXPECT_EQ(caret(), 7);
}

TEST_F(GoToLineTest, TheStatusBarOpensGoToLineOrTogglesOverwrite)
{
    // The result follows the new overwrite state: true when the click turns it on, false when the
    // next one turns it off.
    EXPECT_TRUE(EditorStatusBarLabelClick(StatusBarOverwriteItem, view.get(), host));
    EXPECT_TRUE(view->overwriteMode());
    EXPECT_FALSE(EditorStatusBarLabelClick(StatusBarOverwriteItem, view.get(), host));
    bool asked = false;
    host.runForm = [&](QDialog *) {
        asked = true;
        return int(QDialog::Rejected);
    };
    EditorStatusBarLabelClick(StatusBarPositionItem, view.get(), host);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(EditorStatusBarLabelClick(StatusBarOverwriteItem, nullptr, host));
}

}
