// The Options menu's switches in a main window: wrapping, the engine's
// checks through this build's library, the log file's commands, and the
// Help and Tools items that share their part.
#include "editor/engine/EngineExports.h"
#include "editor/settings/interfaceclass.h"
#include "tests/editor/window/WindowTestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QDialog>
#include <QLabel>
#include <QTest>

#include <filesystem>

namespace {

// Drives a main window through its menu actions and checks what each one changed in the settings,
// the view or the engine. SetUp names the engine library, then a test builds its window with
// makeForm or readyForm before touching form. From there choose triggers an action by name and
// ticked reads its check mark, while Engine(), given the handle from state(), tells what the
// engine itself holds. Answers to dialogs have to be queued before the command that asks for them.
class OptionsMenuTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // Set before a test body runs, because the tests create the form themselves and the engine
        // is looked for under this name.
        state().firstLibraryName.setString(utf8ToUtf16(ZEL_ENGINE_LIBRARY).c_str());
    }
    bool ticked(const char *item) { return form->action(item)->isChecked(); }
    void choose(const char *item) { form->action(item)->trigger(); }
    long rightTextMargin() { return form->LMDEdit1->SendScintilla(QsciScintillaBase::SCI_GETMARGINRIGHT); }
    void useLogFile(const std::filesystem::path &path)
    {
        Engine().ZELSetStringW(state().ConfigHandle(), ZELCFGLOGFILE, path.u16string().c_str());
    }
};

TEST_F(OptionsMenuTest, WrapAtMarginTurnsWordWrapOnTooAndStaysForLater)
{
    makeForm();
    interfaceclass &settings = ui();
    // Both switches start cleared, whatever the settings held: 0x2 is word wrap and 0x200000 is
    // wrap at margin.
    settings.flags40 &= ~(0x2u | 0x200000u);
    choose("OptionsWrapAtMargin");
    EXPECT_EQ(settings.flags40 & 0x200000u, 0u) << "before the first idle nothing changes";

    form->ApplicationEvents1Idle();
    // The start-up's coloured status texts are kept a moment.
    QTest::qWait(2100);
    // The same command that was ignored before the idle call now sets two bits at once, since a
    // margin to wrap at means nothing while word wrap is off.
    choose("OptionsWrapAtMargin");
    EXPECT_EQ(settings.flags40 & (0x2u | 0x200000u), 0x2u | 0x200000u);
    EXPECT_EQ(form->StatusTextStatusBarLabel->text(), QStringLiteral("Turning on word wrap too."));
    EXPECT_EQ(form->LMDEdit1->wrapMode(), QsciScintilla::WrapWord);
    // The text area ends at the margin line: what is left of the view's
    // width after 80 columns.
    EXPECT_GT(rightTextMargin(), 0);
    const long wide = rightTextMargin();
    // The text stays 80 columns wide, so a wider window must leave more to the right of it.
    // processEvents lets the resize be handled before the margin is read again.
    form->resize(1200, 900);
    QApplication::processEvents();
    EXPECT_GT(rightTextMargin(), wide);

    // Switching word wrap off clears 0x2 alone. The remembered 0x200000 is why ViewWordWrap below
    // brings the margin back without wrap at margin being chosen again.
    choose("OptionsWordWrap");
    EXPECT_EQ(settings.flags40 & (0x2u | 0x200000u), 0x200000u);
    EXPECT_EQ(form->LMDEdit1->wrapMode(), QsciScintilla::WrapNone);
    EXPECT_EQ(rightTextMargin(), 0);
    choose("ViewWordWrap");
    EXPECT_GT(rightTextMargin(), 0);
}

TEST_F(OptionsMenuTest, EngineChecksAreTickedAsTheEngineHasThem)
{
    readyForm();
    ASSERT_TRUE(state().engineBound());
    // Called directly in place of opening the submenu; it sets the ticks from the engine's flags.
    form->OptionsValidatorEngineOptionsPopup();
    EXPECT_TRUE(ticked("OptionsEnableCSSChecking"));
    choose("OptionsEnableCSSChecking");
    EXPECT_FALSE(ticked("OptionsEnableCSSChecking"));
    // Asking the engine shows that the click reached it and did not just change the tick.
    EXPECT_EQ(Engine().ZELGetFlag(state().ConfigHandle(), ZELCFGCSSFLAGS, 1), 0);
    // Opening the submenu again must not tick (and so switch on) anything.
    form->OptionsValidatorEngineOptionsPopup();
    EXPECT_FALSE(ticked("OptionsEnableCSSChecking"));
    choose("OptionsEnableCSSChecking");
    EXPECT_TRUE(ticked("OptionsEnableCSSChecking"));
    EXPECT_EQ(Engine().ZELGetFlag(state().ConfigHandle(), ZELCFGCSSFLAGS, 1), 1);

    struct Absent {
        const char *item;
        const char16_t *says;
    };
    for (const Absent a : {Absent{"OptionsEnableAccessibilityChecking", u"Accessibility checking is not available."},
                           Absent{"OptionsEnableHTMLTidy", u"HTML Tidy is not available."}}) {
        // The engine tells the user itself, in a dialog of its own.
        QString told;
        // The handler has to be in place before the action is triggered, because the dialog is
        // modal and holds up choose until it is closed. It gathers the text of the labels first,
        // then ends the dialog.
        QtTestApp::whenModal([&told](QWidget *modal) {
            for (QLabel *label : modal->findChildren<QLabel *>())
                told += label->text() + QLatin1Char('\n');
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->done(0);
        });
        choose(a.item);
        // A check the engine cannot offer must not stay ticked after the attempt.
        EXPECT_FALSE(ticked(a.item)) << a.item;
        EXPECT_TRUE(told.contains(QString::fromUtf16(a.says))) << told.toStdString();
    }
}

TEST_F(OptionsMenuTest, LogFileIsViewedAndDeletedOnlyWhenThere)
{
    readyForm();
    const std::filesystem::path log = user.root() / "validation.log";
    useLogFile(log);
    // Emptied so that back() below can only be this command's message.
    dialogs.clear();
    choose("OptionsLoggingView");
    ASSERT_FALSE(dialogs.requests().empty());
    EXPECT_EQ(dialogs.requests().back().text, u"There is currently no log file on disk.");

    writeFileText(log, "validated\n");
    dialogs.clear();
    // The answer is queued ahead of the question: No must leave the file alone, and Yes, on the
    // second round, must remove it.
    dialogs.pushButton(IDNO);
    choose("OptionsLoggingDelete");
    EXPECT_EQ(dialogs.requests().back().title, u"Tagwarden: Delete Log File?");
    EXPECT_TRUE(std::filesystem::exists(log));
    dialogs.pushButton(IDYES);
    choose("OptionsLoggingDelete");
    EXPECT_FALSE(std::filesystem::exists(log));
}

TEST_F(OptionsMenuTest, LoggingIsSwitchedInTheEngine)
{
    readyForm();
    // The starting state is read, not assumed: from 0 the command must give 1 and a tick, from 1
    // it must give 0 and no tick.
    const int before = Engine().ZELGetFlag(state().ConfigHandle(), ZELCFGLOGGINGFLAGS40, 8);
    choose("OptionsLoggingEnable");
    EXPECT_EQ(Engine().ZELGetFlag(state().ConfigHandle(), ZELCFGLOGGINGFLAGS40, 8), before ? 0 : 1);
    EXPECT_EQ(ticked("OptionsLoggingEnable"), before == 0);
}

}

#include "editor/window/DocumentTabsSeam.h"
#include "util/ui/TJXTipForm.h"

namespace {

TEST_F(OptionsMenuTest, StartupTipsShowOnRequestAndQuickQuoteQuotesTheValues)
{
    readyForm();
    // With bit 0x2 cleared the tips are off at start-up, so a visible tip window can only come
    // from the menu command.
    ui().tipFlags &= ~0x2u;
    choose("HelpStartupTips");
    TJXTipForm *tips = JXTipForm();
    ASSERT_NE(tips, nullptr) << "shown even when the tips are off at start-up";
    EXPECT_TRUE(tips->isVisible());
    EXPECT_NE(tips->tipList, nullptr);
    delete tips;

    const std::filesystem::path page = user.root() / "quote.html";
    writeFileText(page, "<p class=a id=b>x</p>\n");
    ASSERT_EQ(AddNewFileTab(*form, page.u16string().c_str(), 0, 0), 0);
    QApplication::processEvents();
    choose("ToolsQuote");
    EXPECT_TRUE(form->CurrentEditView->text().startsWith(QStringLiteral("<p class=\"a\" id=\"b\">x</p>")))
        << form->CurrentEditView->text().toStdString();
}

}

#include "editor/schemes/FileTypeTable.h"
#include "editor/schemes/parserclass.h"

namespace {

TEST_F(OptionsMenuTest, TheLayoutGivesTheCurrentDocumentItsSchemeAgain)
{
    readyForm();
    const std::filesystem::path page = user.root() / "scheme.html";
    writeFileText(page, "<p>x</p>\n");
    ASSERT_EQ(AddNewFileTab(*form, page.u16string().c_str(), 0, 0), 0);
    QApplication::processEvents();
    QsciScintilla &view = *form->CurrentEditView;
    ASSERT_NE(view.lexer(), nullptr);
    parserclass *html = FindParser(&FileTypeTable(), 2, 1, nullptr);
    ASSERT_NE(html, nullptr);
    // The entry belongs to the table behind FileTypeTable(), not to this test. The destructor puts
    // its flags back even when a failed ASSERT leaves the test early.
    struct Restore {
        parserclass &entry;
        uint32_t flags;
        ~Restore() { entry.flags = flags; }
    } restore{*html, html->flags};

    // Bit 1 switches highlighting for the type. Clearing it leaves the open view's lexer alone
    // until a layout applies the scheme again.
    html->flags &= ~1u;
    EXPECT_EQ(form->UpdateLayout(0x10), 0);
    EXPECT_NE(view.lexer(), nullptr) << "0x10 spares the scheme";
    // Word wrap is chosen only because it runs a layout without 0x10. It is chosen a second time
    // below, which also returns the wrapping to where it was.
    choose("OptionsWordWrap");
    EXPECT_EQ(view.lexer(), nullptr) << "highlighting is off for the type now";
    html->flags |= 1u;
    choose("OptionsWordWrap");
    EXPECT_NE(view.lexer(), nullptr);
}

}
