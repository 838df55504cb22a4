// The scripted presenter: questions, file and print dialogs answered from a
// script's lines, then by their defaults, each written to standard error.
#include "editor/dialogs/Presenter.h"
#include "tests/support/TempFolder.h"

#include <QApplication>
#include <QPrinter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Feeds a script of four answers to the presenter taken from the environment, then asks more than
// the script holds, to see the defaults take over. Every request also leaves a line on standard
// error, which is captured and checked at the end.
TEST(ScriptedPresenter, AnswersEachRequestWithTheNextLineThenTheDefault)
{
    TempFolder folder;
    // The plus sign ticks the verification box and "yes" picks the button; the second line is the
    // path the file dialog returns.
    writeFileText(folder / "script", "+yes\n/home/u/page.htm\nprint\nCancel\n");
    // Has to be set before the presenter is installed from the environment.
    setenv("ZEL_DIALOG_SCRIPT", (folder / "script").c_str(), 1);
    static int argc = 1;
    static char name[] = "editor_dialogs_tests";
    static char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    installPresenterFromEnvironment();
    EditorPresenter &p = presenter();

    testing::internal::CaptureStderr();
    DialogRequest question;
    question.title = u"Tagwarden: Question";
    question.instruction = u"Go on?";
    question.text = u"One\ntwo";
    question.buttons = {{IDYES, u"&Yes"}, {IDNO, u"&No"}};
    question.verificationText = u"Don't ask again";
    DialogAnswer answer = p.show(question);
    EXPECT_EQ(answer.button, IDYES);
    EXPECT_TRUE(answer.verificationChecked);

    std::u16string path = u"unchanged";
    EXPECT_TRUE(p.askFile({false, nullptr, u"Open", u"All Files (*)", u""}, path));
    EXPECT_EQ(path, u"/home/u/page.htm");

    QPrinter printer;
    EXPECT_TRUE(p.askPrint({nullptr, u"Print", &printer, false}));
    EXPECT_FALSE(p.askPrint({nullptr, u"Page Setup", &printer, true}));
    // The script has run out: the file and print dialogs are cancelled.
    EXPECT_FALSE(p.askPrint({nullptr, u"Print", &printer, false}));
    EXPECT_FALSE(p.askFile({true, nullptr, u"Save As", u"", u"/x.htm"}, path));
    // A cancelled dialog leaves the caller's path as it was.
    EXPECT_EQ(path, u"/home/u/page.htm");
    const std::string errors = testing::internal::GetCapturedStderr();
    // The line break in the text is written as \n, which keeps a request on one line, and the
    // buttons lose their ampersands.
    EXPECT_NE(errors.find("dialog: Tagwarden: Question | Go on? | One\\ntwo | Yes, No\n"), std::string::npos) << errors;
    EXPECT_NE(errors.find("dialog: Page Setup |  |  | OK, Cancel\n"), std::string::npos) << errors;
    EXPECT_NE(errors.find("dialog: Save As |  | /x.htm | Save, Cancel\n"), std::string::npos) << errors;
}

}
