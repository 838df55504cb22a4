// The status message's protection, colours and notices, the message boxes
// that echo into it, and the caption.
#include "editor/engine/EngineCalls.h"
#include "editor/program/TSplashForm.h"
#include "editor/window/DocumentTabsSeam.h"
#include "editor/window/PopupNotice.h"
#include "editor/window/StatusMessenger.h"
#include "tests/editor/window/WindowTestSupport.h"

#include "platform/qt/QtWindowHandle.h"

#include <QLabel>

namespace {

// Drives a main window through ShowStatusMessage() and its callers, then compares the return value
// with what the status bar label shows. SetUp() builds the form without running its first idle and
// gives the messenger a clock that reads the member now, so tests move time by adding to that
// number instead of waiting. Message boxes are recorded in dialogs, so a test can compare a box
// with its echo in the label. A coloured message still stands when the next call comes, so tests
// step the clock past two seconds wherever an earlier message must not interfere.
class StatusMessages : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        makeForm();
        form->statusMessenger().setClock([this] { return now; });
    }
    int show(const char16_t *text, unsigned flags) { return form->ShowStatusMessage(text, flags); }
    QString label() const { return form->StatusTextStatusBarLabel->text(); }
    bool bold() const { return form->StatusTextStatusBarLabel->font().bold(); }
    QString style() const { return form->StatusTextStatusBarLabel->styleSheet(); }

    int64_t now = 100000;
};

TEST_F(StatusMessages, AColouredMessageIsProtectedForTwoSeconds)
{
    struct Step {
        // Added to the clock before this step's message, so it counts from the step before, not
        // from the coloured message. In the first case "worse" comes 500 + 500 + 500 = 1500 ms
        // after "bad", still inside the protection.
        int64_t afterMs;
        const char16_t *text;
        unsigned flags;
        // 1 when the message was taken, 2 when it was dropped because a protected one still
        // stands.
        int result;
        const char16_t *shown;
    };
    const std::vector<std::vector<Step>> cases = {
        // Red, then plain and green within 2 s: dropped; red replaces it.
        {{0, u"bad", StatusRed, 1, u"bad"},
         {500, u"plain", 0, 2, u"bad"},
         {500, u"good", StatusGreen, 2, u"bad"},
         {500, u"worse", StatusRed, 1, u"worse"}},
        // Green, then navy within 2 s: shown.
        {{0, u"good", StatusGreen, 1, u"good"}, {300, u"note", StatusNavy, 1, u"note"}},
        // After more than 2 s a plain message shows.
        {{0, u"bad", StatusRed, 1, u"bad"}, {2001, u"plain", 0, 1, u"plain"}},
        // Exactly 2 s is not more than 2 s.
        {{0, u"bad", StatusRed, 1, u"bad"}, {2000, u"plain", 0, 2, u"bad"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // Longer than the two seconds, so the last message of the previous case cannot protect
        // itself into this one.
        now += 10000;
        show(nullptr, StatusClear);
        for (const Step &s : cases[i]) {
            now += s.afterMs;
            EXPECT_EQ(show(s.text, s.flags), s.result);
            EXPECT_EQ(label(), QString::fromUtf16(s.shown));
        }
    }
}

TEST_F(StatusMessages, ColourAndBoldGoBackWithAPlainMessage)
{
    show(u"bad", StatusRed);
    EXPECT_TRUE(bold());
    EXPECT_TRUE(style().contains(QStringLiteral("#ff0000")));
    // With both colour bits set, red wins over green.
    show(u"good", StatusGreen | StatusRed);
    EXPECT_TRUE(style().contains(QStringLiteral("#ff0000")));
    // Without this step the plain message would be dropped and the red would stay.
    now += 3000;
    show(u"calm", 0);
    EXPECT_FALSE(bold());
    EXPECT_TRUE(style().isEmpty());
    // No clock step is needed here: the plain "calm" before it has no protection.
    show(u"well", StatusGreen);
    EXPECT_TRUE(style().contains(QStringLiteral("#008000")));
    now += 3000;
    show(u"deep", StatusNavy);
    EXPECT_TRUE(style().contains(QStringLiteral("#000080")));
}

TEST_F(StatusMessages, AnEmptyTextChangesNothingNotEvenTheColour)
{
    show(u"old text", 0);
    now += 3000;
    // The result is 1 although nothing is shown, so a caller cannot tell an empty text from a
    // shown one by it.
    EXPECT_EQ(show(u"", StatusRed | StatusBeep), 1);
    EXPECT_EQ(show(nullptr, StatusRed), 1);
    EXPECT_EQ(label(), QStringLiteral("old text"));
    EXPECT_FALSE(bold());
    EXPECT_TRUE(style().isEmpty());
    // Nor did it protect itself.
    EXPECT_EQ(show(u"next", 0), 1);
    // The clock has not moved since the empty red messages. Had either started the two seconds,
    // this plain text would have been dropped with 2.
    EXPECT_EQ(label(), QStringLiteral("next"));
}

TEST_F(StatusMessages, LineBreaksBecomeSingleBlanks)
{
    // A run of breaks counts as one: the three after "one" give one blank, not three.
    show(u"one\n\n\ntwo\nthree", 0);
    EXPECT_EQ(label(), QStringLiteral("one two three"));
    EXPECT_EQ(statusLine(u"no break"), u"no break");
    show(u"in the caption", StatusCaption);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("in the caption"));
}

TEST_F(StatusMessages, MarkupShowsWithoutTagsAndAsANotice)
{
    show(u"<b>Hello</b> there", StatusMarkup);
    EXPECT_EQ(label(), QStringLiteral("Hello there"));
    // The label gets the text without its tags, while the notice keeps the markup to render it.
    PopupNotice *notice = form->statusMessenger().notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->currentText(), QStringLiteral("<b>Hello</b> there"));
    // The first notice is still open, so the second text queues behind it; waiting() leaves out
    // the one on show and gives 1, not 2.
    show(u"second", StatusMarkup);
    EXPECT_EQ(notice->waiting(), 1);
}

TEST_F(StatusMessages, AnUpdateNotificationOpensItsDialogOnlyOnce)
{
    show(u"Version 11 is out", StatusUpdateNotice | StatusUpdateDialog);
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.requests()[0].title, u"ZEL Tagwarden: New Update Notification");
    EXPECT_EQ(dialogs.requests()[0].instruction, u"A new update notification is available:");
    EXPECT_EQ(std::u16string(ui().quickUpdateCheckLastMessage.getString()), u"Version 11 is out");
    // The text now equals the one kept in quickUpdateCheckLastMessage, so the count of boxes stays
    // at 1, though the label is still written.
    show(u"Version 11 is out", StatusUpdateNotice | StatusUpdateDialog);
    EXPECT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(label(), QStringLiteral("Version 11 is out"));
}

TEST_F(StatusMessages, MessageBoxesEchoAndAnswerAsTheirFlagsSay)
{
    // The answer has to be in place before the call, because MessageBoxEx() returns only once the
    // box is answered.
    dialogs.pushButton(IDYES);
    // The empty title is replaced by the program's name. A yes/no box hands back its button
    // without MessageReturnResult.
    EXPECT_EQ(form->MessageBoxEx(u"Go on?", u"", nullptr, u"Question.", MessageYesNo), IDYES);
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.requests()[0].title, u"ZEL Tagwarden Lite");
    EXPECT_EQ(dialogs.requests()[0].icon, DialogRequest::Icon::Question);
    EXPECT_EQ(label(), QStringLiteral("Go on?"));
    now += 3000;
    // With no text the instruction is echoed instead, and with no dialog there is no button to
    // return, hence 0.
    EXPECT_EQ(form->MessageBoxEx(u"", u"T", nullptr, u"The instruction.", MessageError | MessageNoDialog), 0);
    EXPECT_EQ(label(), QStringLiteral("The instruction."));
    EXPECT_TRUE(style().contains(QStringLiteral("#ff0000")));
    EXPECT_EQ(dialogs.count(), 1u);
    // Lets the red echo's protection run out, so that the unchanged label below is due to
    // MessageNoEcho and not to a dropped message.
    now += 3000;
    dialogs.pushButton(IDOK);
    // OK is pressed, yet the result is 0: a plain information box gives its button back only with
    // MessageReturnResult, as the last call here does.
    EXPECT_EQ(form->MessageBoxEx(u"Done.", u"T", nullptr, u"I.", MessageInformation | MessageNoEcho), 0);
    EXPECT_EQ(label(), QStringLiteral("The instruction."));
    EXPECT_EQ(dialogs.requests()[1].icon, DialogRequest::Icon::Information);
    dialogs.pushButton(IDOK);
    EXPECT_EQ(form->MessageBoxEx(u"Done.", u"T", nullptr, u"I.", MessageReturnResult), IDOK);
}

TEST_F(StatusMessages, FixedNoticesAndSearchNotFound)
{
    // Each of the two bits opens a box of its own, so one call makes two requests.
    form->ShowFixedNotice(0x1 | 0x2);
    ASSERT_EQ(dialogs.count(), 2u);
    EXPECT_EQ(dialogs.requests()[0].text, u"There are no messages available.");
    EXPECT_EQ(dialogs.requests()[1].title, u"ZEL Tagwarden: Feature Not Available");
    // A second argument of 0 keeps the box away; 1 in the call below opens it.
    EXPECT_EQ(form->ShowSearchNotFound(u"needle", 0), 0);
    EXPECT_EQ(dialogs.count(), 2u);
    form->ShowSearchNotFound(u"needle", 1);
    ASSERT_EQ(dialogs.count(), 3u);
    EXPECT_EQ(dialogs.requests()[2].text, u"Search string 'needle' not found");
}

TEST_F(StatusMessages, HintsOfMenuItemsGoToTheStatusBar)
{
    form->ApplicationHint(QStringLiteral("Create a new blank document."));
    EXPECT_EQ(label(), QStringLiteral("Create a new blank document."));
    // An empty hint leaves the last one standing rather than blanking the label.
    form->ApplicationHint(QString());
    EXPECT_EQ(label(), QStringLiteral("Create a new blank document."));
}

TEST_F(StatusMessages, StartUpStepsReachTheStatusBarOnceTheWindowIsReady)
{
    state().mainWindowReady = false;
    // A step that comes before the window is ready is not shown, and the label stays empty.
    SetSplashStatus(u"Reading registry...", 0);
    EXPECT_EQ(label(), QString());
    state().mainWindowReady = true;
    SetSplashStatus(u"Initializing DLL pointers...", 0);
    EXPECT_EQ(label(), QStringLiteral("Initializing DLL pointers..."));
    EXPECT_TRUE(style().contains(QStringLiteral("#008000")));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ZEL Tagwarden Lite v10.02"));
    // Option 1 makes the step the caption too.
    SetSplashStatus(u"Loading DLL...", 1);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Loading DLL..."));
}

TEST_F(StatusMessages, AFailedEngineCallIsToldThroughTheMainWindow)
{
    // The call names no window: the report finds the main window itself, makes it the box's parent
    // and echoes there in red.
    ReportEngineCallError(EngineErrorRunJob);
    ASSERT_EQ(dialogs.count(), 1u);
    const DialogRequest r = dialogs.requests()[0];
    EXPECT_EQ(r.title, u"Tagwarden: ZELRunJob() Failed");
    // This error code has a wording of its own in place of the general one.
    EXPECT_NE(r.instruction, u"Function failure.");
    EXPECT_EQ(r.parentWindow, windowHandleOf(form.get()));
    EXPECT_EQ(label(), QStringLiteral("ZELRunJob() failed."));
    EXPECT_TRUE(style().contains(QStringLiteral("#ff0000")));
}

TEST(WindowCaption, TellsTheDocumentItsChangesAndReadOnly)
{
    struct Case {
        // The last two values are the changed mark, shown as "**", and read-only. The last row has
        // no name, so a single " - " stands before the read-only mark.
        TabDocument document;
        const char16_t *caption;
    };
    const Case cases[] = {
        {{nullptr, u"[Untitled]", false, false}, u"ZEL Tagwarden Lite v10.02 - [Untitled]"},
        {{nullptr, u"[Untitled]", true, false}, u"ZEL Tagwarden Lite v10.02 - [Untitled]**"},
        {{nullptr, u"/home/a/b.html", true, true}, u"ZEL Tagwarden Lite v10.02 - /home/a/b.html** - [READ-ONLY]"},
        {{nullptr, u"", false, true}, u"ZEL Tagwarden Lite v10.02 - [READ-ONLY]"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(composeCaption(&c.document), c.caption);
    EXPECT_EQ(composeCaption(nullptr), u"ZEL Tagwarden Lite v10.02");
}

TEST_F(StatusMessages, TheCaptionWithoutDocumentsAndWhileShuttingDown)
{
    form->UpdateCaption(nullptr, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ZEL Tagwarden Lite v10.02"));
    // The form keeps the caption in CaptionText as well, and the two have to agree.
    EXPECT_EQ(form->CaptionText, u"ZEL Tagwarden Lite v10.02");
    // Qt would append a display name to every dialog's title.
    EXPECT_NE(QGuiApplication::applicationDisplayName(), QStringLiteral("ZEL Tagwarden Lite v10.02"));
    state().exiting = true;
    EXPECT_EQ(form->BuildCaption(nullptr, nullptr), std::optional<std::u16string>(u"[shutting down]"));
    // Taken back so that TearDown() does not destroy the form with the flag still set.
    state().exiting = false;
}

}
