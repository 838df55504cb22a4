/*
 * Builds TaskDialogWidget directly from a request, works its controls from code and reads the
 * outcome with answer(). No modal loop is involved: clicks and key events take effect before the
 * call returns, so the state can be checked on the next line. Tests start from one plain yes/no
 * request and change the fields they are about, which makes any further control on the dialog the
 * result of those fields.
 */
#include "platform/qt/TaskDialogWidget.h"

#include "tests/support/QtTestApp.h"

#include <QCheckBox>
#include <QCommandLinkButton>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Leaves details, footer, verification text and input unset; the test for absent controls depends
// on that. Cancelling is allowed without a Cancel button.
DialogRequest yesNoRequest()
{
    DialogRequest r;
    r.kind = DialogRequest::Kind::TaskDialog;
    r.title = u"ZEL Tagwarden: Reset?";
    r.instruction = u"Reset the validator options?";
    r.text = u"Are you sure?";
    r.icon = DialogRequest::Icon::Question;
    r.buttons = {{IDYES, u"&Yes"}, {IDNO, u"&No"}};
    r.cancelAllowed = true;
    return r;
}

void pressEscape(QWidget *w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

class TaskDialogWidgetTest : public testing::Test {
protected:
    // Qt needs an application object before any widget is created. As a fixture member it is built
    // before the test body and outlives the dialogs declared there.
    QtTestApp app;
};

}

TEST_F(TaskDialogWidgetTest, FirstButtonIsDefaultAndEscapeAnswersCancel)
{
    TaskDialogWidget dialog(yesNoRequest());
    auto buttons = dialog.buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->text(), "&Yes");
    EXPECT_EQ(buttons[1]->text(), "&No");
    // The request names no default button, so the first one takes the role.
    EXPECT_EQ(dialog.defaultPushButton(), dialog.button(IDYES));
    EXPECT_TRUE(dialog.button(IDYES)->isDefault());
    EXPECT_FALSE(dialog.button(IDNO)->isDefault());
    EXPECT_EQ(dialog.windowTitle(), "ZEL Tagwarden: Reset?");

    dialog.show();
    pressEscape(&dialog);
    EXPECT_FALSE(dialog.isVisible());
    // The answer is IDCANCEL although no button has that id.
    EXPECT_EQ(dialog.answer().button, IDCANCEL);
}

TEST_F(TaskDialogWidgetTest, EscapeAndCloseBoxDoNothingWhenCancelIsNotAllowed)
{
    DialogRequest r = yesNoRequest();
    // The third field marks a button as custom, which matters once command links are requested.
    r.buttons = {{100, u"&Save", true}, {101, u"Do&n't Save", true}};
    r.cancelAllowed = false;
    // The second button is chosen on purpose, so falling back to the first would be noticed.
    r.defaultButton = 101;
    TaskDialogWidget dialog(r);
    EXPECT_EQ(dialog.defaultPushButton(), dialog.button(101));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);

    dialog.show();
    pressEscape(&dialog);
    // With cancelling off, close() is refused like Escape, and the dialog stays up until a button
    // answers it.
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    dialog.button(100)->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.answer().button, 100);
}

TEST_F(TaskDialogWidgetTest, CustomButtonsBecomeCommandLinksAndCommonButtonsStayInTheRow)
{
    DialogRequest r = yesNoRequest();
    // The line break splits a command link's caption: the first line becomes its text and the rest
    // its description. Cancel is not marked as custom and so stays an ordinary button.
    r.buttons = {{100, u"&Try Again", true}, {101, u"&Remove from List\nForget this file", true}, {IDCANCEL, u"Cancel"}};
    r.commandLinks = true;
    TaskDialogWidget dialog(r);
    auto *tryAgain = qobject_cast<QCommandLinkButton *>(dialog.button(100));
    auto *remove = qobject_cast<QCommandLinkButton *>(dialog.button(101));
    ASSERT_TRUE(tryAgain && remove);
    EXPECT_EQ(remove->text(), "&Remove from List");
    EXPECT_EQ(remove->description(), "Forget this file");
    EXPECT_EQ(qobject_cast<QCommandLinkButton *>(dialog.button(IDCANCEL)), nullptr);
}

TEST_F(TaskDialogWidgetTest, DetailsToggleBetweenItsTwoCaptions)
{
    DialogRequest r = yesNoRequest();
    r.details = u"Line 1\nLine 2";
    r.expandCaption = u"More...";
    r.collapseCaption = u"Less...";
    TaskDialogWidget dialog(r);
    ASSERT_NE(dialog.detailsToggle(), nullptr);
    EXPECT_FALSE(dialog.detailsShown());
    // The caption names what the next click will do, so it reads More... while the details are
    // hidden.
    EXPECT_EQ(dialog.detailsToggle()->text(), "More...");
    dialog.detailsToggle()->click();
    EXPECT_TRUE(dialog.detailsShown());
    EXPECT_EQ(dialog.detailsToggle()->text(), "Less...");
    dialog.detailsToggle()->click();
    EXPECT_FALSE(dialog.detailsShown());
}

TEST_F(TaskDialogWidgetTest, NoDetailsNoFooterNoBoxGiveNoSuchControls)
{
    TaskDialogWidget dialog(yesNoRequest());
    // Each accessor returns null when the request did not ask for its control, so callers must
    // test the result before using it.
    EXPECT_EQ(dialog.detailsToggle(), nullptr);
    EXPECT_EQ(dialog.footerLabel(), nullptr);
    EXPECT_EQ(dialog.verificationBox(), nullptr);
    EXPECT_EQ(dialog.inputWidget(), nullptr);
}

TEST_F(TaskDialogWidgetTest, VerificationBoxAndFooterComeBackInTheAnswer)
{
    DialogRequest r = yesNoRequest();
    r.verificationText = u"Show these results";
    r.verificationChecked = true;
    r.footer = u"Changes will be lost if not saved.";
    r.footerIcon = DialogRequest::Icon::Warning;
    TaskDialogWidget dialog(r);
    ASSERT_NE(dialog.verificationBox(), nullptr);
    EXPECT_TRUE(dialog.verificationBox()->isChecked());
    ASSERT_NE(dialog.footerLabel(), nullptr);
    EXPECT_EQ(dialog.footerLabel()->text(), "Changes will be lost if not saved.");
    // The box started checked, so a false in the answer can only come from this change.
    dialog.verificationBox()->setChecked(false);
    dialog.button(IDNO)->click();
    DialogAnswer a = dialog.answer();
    EXPECT_EQ(a.button, IDNO);
    EXPECT_FALSE(a.verificationChecked);
}

TEST_F(TaskDialogWidgetTest, MarkupInTextsShowsAsWrittenAndOnlyAnchorsBecomeLinks)
{
    DialogRequest r = yesNoRequest();
    // The text mixes stray angle brackets, a bold tag and a real anchor. With links on, everything
    // but the anchor is escaped, the & inside its address becomes &amp; and the line break becomes
    // <br>, because the label then shows HTML.
    r.text = u"Do not enter the '<' and '>' characters: <b>span</b>.\nSee <a href=\"https://example.org/x?a=1&b=2\">help</a>.";
    r.hyperlinks = true;
    TaskDialogWidget withLinks(r);
    QString html = withLinks.contentLabel()->text();
    EXPECT_TRUE(html.contains("&lt;b&gt;span&lt;/b&gt;")) << html.toStdString();
    EXPECT_TRUE(html.contains("<a href=\"https://example.org/x?a=1&amp;b=2\">help</a>")) << html.toStdString();
    EXPECT_TRUE(html.contains("<br>"));

    // With links off the label is plain text and receives the string untouched, so even the anchor
    // shows as written.
    r.hyperlinks = false;
    TaskDialogWidget plain(r);
    EXPECT_EQ(plain.contentLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(plain.contentLabel()->text(), QString::fromStdU16String(r.text));
}

TEST_F(TaskDialogWidgetTest, InputFieldsStartWithTheTextAndAnswerWhatIsLeftThere)
{
    DialogRequest r = yesNoRequest();
    r.kind = DialogRequest::Kind::Input;
    r.buttons = {{IDOK, u"OK"}, {IDCANCEL, u"Cancel"}};
    r.inputText = u"span";
    {
        TaskDialogWidget dialog(r);
        auto *edit = qobject_cast<QLineEdit *>(dialog.inputWidget());
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), "span");
        edit->setText("div");
        dialog.button(IDOK)->click();
        EXPECT_EQ(dialog.answer().inputText, u"div");
    }
    // This kind gives a date field in place of the text line. Its text is read and answered as
    // year-month-day; the leap day shows that a real date is parsed.
    r.inputKind = 4;
    r.inputText = u"2024-02-29";
    {
        TaskDialogWidget dialog(r);
        auto *date = qobject_cast<QDateEdit *>(dialog.inputWidget());
        ASSERT_NE(date, nullptr);
        EXPECT_EQ(date->date(), QDate(2024, 2, 29));
        date->setDate(QDate(2025, 1, 5));
        // No button has been pressed, so answer() reads the field as it stands. Month and day are
        // padded to two digits: 5 January becomes 01-05.
        EXPECT_EQ(dialog.answer().inputText, u"2025-01-05");
    }
}
