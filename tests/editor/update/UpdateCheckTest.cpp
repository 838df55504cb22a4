// The update check against a server of our own: the quick notice and its
// day, the full answer's instructions, what a server may not do (open
// other than web addresses, put markup or links in the dialogs, send
// without end), a second check while one runs, and a silent web->
#include "editor/engine/EngineExports.h"
#include "editor/program/ProductNames.h"
#include "editor/update/UpdateCheck.h"
#include "platform/qt/TaskDialogWidget.h"
#include "util/JXRegistryExW.h"
#include "tests/editor/web/LocalHttpServer.h"
#include "tests/editor/web/EngineRecorders.h"
#include "tests/editor/window/WindowTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Gives each test a web server of its own, which the update check reaches through an environment
// variable. The server is optional so that it can be made after the application object and taken
// down before it.
class UpdateCheck : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // After the application object: the server runs on its event loop.
        web.emplace();
        // Set before checker() makes the window, so no check can start with another address.
        // setenv copies the text, so the temporary byte array may go away afterwards.
        setenv("ZEL_UPDATE_SERVER", web->base().toLocal8Bit().constData(), 1);
        // The consent notice was seen.
        JXRegistryExW &registry = *program->registry;
        registry.SetRootKey(HKEY_CURRENT_USER);
        registry.OpenKey(kProductKey, true);
        registry.WriteInteger(u"ACTipFlags", 0);
        registry.CloseKey();
        // The recorder of opened addresses is shared by the tests, so leftovers of an earlier one
        // would be counted here.
        openedAddresses.clear();
    }
    void TearDown() override
    {
        // The environment belongs to the process and would carry over into later tests.
        unsetenv("ZEL_UPDATE_SERVER");
        // The window goes before the server, since a test may end while a check is still waiting
        // for its answer.
        form.reset();
        web.reset();
        WindowFixture::TearDown();
    }
    // Makes the window ready first, because the checker is the window's, and sends the engine's
    // help calls to a recorder. The reference is good only while the form lives.
    UpdateChecker &checker()
    {
        readyForm();
        Engine().ZELDisplayHelpW = recordHelp;
        return *WindowUpdateChecker();
    }
    int countTitled(const std::u16string &title) const
    {
        int n = 0;
        for (const DialogRequest &r : dialogs.requests())
            n += r.title == title;
        return n;
    }
    const DialogRequest *titled(const std::u16string &title) const
    {
        // Static, so that the pointer returned still points to something after the call. The next
        // call refills the list, so use one result before asking for another.
        static std::vector<DialogRequest> seen;
        seen = dialogs.requests();
        for (const DialogRequest &r : seen)
            if (r.title == title)
                return &r;
        return nullptr;
    }

    std::optional<LocalHttpServer> web;
};

TEST(DayNumber, CountsYearsMonthsAndDaysAsTheStoredDaysDo)
{
    // The numbers are true day counts: 24 years with six leap days are 8766 days, and 30 more lead
    // to 31 January, so 730511 + 8796 = 739307. The first of February is then one more.
    EXPECT_EQ(DayNumber(QDate(2000, 1, 1)), 730511);
    EXPECT_EQ(DayNumber(QDate(2024, 1, 31)), 739307);
    EXPECT_EQ(DayNumber(QDate(2024, 2, 1)), 739308);
}

TEST(PlainServerText, KeepsOnlySimpleEmphasisAndBreaks)
{
    // Permitted tags pass exactly as written, with their case and closing slash.
    EXPECT_EQ(PlainServerText(QStringLiteral("a <b>b</b> <I>i</I><br/><p>p</p>")),
              QStringLiteral("a <b>b</b> <I>i</I><br/><p>p</p>"));
    // Other tags are dropped, but the text around and between them stays.
    EXPECT_EQ(PlainServerText(QStringLiteral("x<img src=\"file:///etc/passwd\">y<a href='http://e'>z</a>")),
              QStringLiteral("xyz"));
    // An attribute is enough to drop even a permitted tag. The end tag is judged by itself and
    // stays, so the result need not be balanced.
    EXPECT_EQ(PlainServerText(QStringLiteral("<b onclick=x>b</b><script>")), QStringLiteral("b</b>"));
}

TEST(DialogServerText, ShowsBreaksAsLinesAndNoTags)
{
    // A paragraph's end becomes a line break and its start nothing, so two paragraphs give
    // "first\nsecond\n". A less-than sign followed by a space starts no tag, which keeps the
    // comparison in the last case whole.
    const std::pair<const char *, const char *> cases[] = {
        {"a <b>b</b> <I>i</I>", "a b i"},
        {"one<br>two<BR/>three<br />four", "one\ntwo\nthree\nfour"},
        {"<p>first</p><p>second</p>", "first\nsecond\n"},
        {"x<img src=\"file:///etc/passwd\">y<a href='http://e'>z</a>", "xyz"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
    };
    for (const auto &[given, shown] : cases)
        EXPECT_EQ(DialogServerText(QString::fromLatin1(given)), QString::fromLatin1(shown)) << given;
}

TEST_F(UpdateCheck, AQuickNoticeStoresTheDayAndItsDialogIsShownOnce)
{
    // The length counts all 13 characters of the reply, from the first colon to Hi. The route
    // names just the path; the query the check adds is compared below.
    web->route("/php/quickupdatecheck.php", "HTTP/1.1 200 OK\r\nContent-Length: 13\r\n\r\n:MSGBOX: ::Hi");
    UpdateChecker &c = checker();
    // Day 0 makes the quick check due, whatever today is.
    ui().quickUpdateCheckLastDate = 0;
    c.StartAutomaticUpdateCheck();
    // The day is stored only once the reply has been handled, so it serves as the sign that the
    // check is over.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui().quickUpdateCheckLastDate == DayNumber(); }, 5000));
    EXPECT_EQ(web->paths.value(0), QByteArray("/php/quickupdatecheck.php?majorv=V100&minorv=100211&e=lite&r=1"));
    EXPECT_EQ(headerOf(web->requests.value(0), "User-Agent"), QByteArray("ZEL Tagwarden Update Check"));
    EXPECT_EQ(countTitled(u"ZEL Tagwarden: New Update Notification"), 1);
    // Turning the day back makes the second check really ask again. The day is stored anew, but
    // the same notice does not come up twice.
    ui().quickUpdateCheckLastDate = 0;
    c.StartAutomaticUpdateCheck();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui().quickUpdateCheckLastDate == DayNumber(); }, 5000));
    EXPECT_EQ(countTitled(u"ZEL Tagwarden: New Update Notification"), 1);
}

TEST_F(UpdateCheck, AQuickReplyWithoutNoticeStoresNothing)
{
    // The reply lacks the :MSGBOX: mark, so it counts as no notice.
    web->route("/php/quickupdatecheck.php", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nHi");
    UpdateChecker &c = checker();
    ui().quickUpdateCheckLastDate = 0;
    c.StartAutomaticUpdateCheck();
    ASSERT_TRUE(QTest::qWaitFor([&] { return web->requests.size() == 1; }, 5000));
    // The request has reached the server, but its reply may still be on the way. The pause gives a
    // wrongly stored day time to show up.
    QTest::qWait(200);
    EXPECT_EQ(ui().quickUpdateCheckLastDate, 0);
    // A started-quietly editor asks nothing.
    state().runStateFlags |= QuietStartBit;
    c.StartAutomaticUpdateCheck();
    QTest::qWait(200);
    EXPECT_EQ(web->requests.size(), 1);
}

TEST_F(UpdateCheck, AnOldLastFullCheckQueuesTheQuestionWhenThatIsWanted)
{
    UpdateChecker &c = checker();
    // The fake engine's last full check is day 0, long ago.
    ui().flags4 &= ~0x80000u;
    // Cleared first, so that finding the bit afterwards proves this call set it.
    state().runStateFlags &= ~UpdateQuestionBit;
    c.StartAutomaticUpdateCheck();
    EXPECT_TRUE(state().runStateFlags & UpdateQuestionBit);
    // When the full check is overdue, the question takes the place of the quick check, and nothing
    // is sent.
    EXPECT_TRUE(web->requests.isEmpty());
    // This option decides whether the request is queued: without it the search gives -1, with it a
    // position from 0 up.
    options().optionFlags &= ~0x8000000u;
    c.RequestUpdateCheck();
    EXPECT_EQ(state().commandQueue.findString(u"-CheckForUpdates", 1 | 4), -1);
    options().optionFlags |= 0x8000000u;
    c.RequestUpdateCheck();
    EXPECT_GE(state().commandQueue.findString(u"-CheckForUpdates", 1 | 4), 0);
}

TEST_F(UpdateCheck, AFullAnswerShapesItsDialogsAndOpensOnlyWebAddresses)
{
    // The No answer skips the line after the question, so the first address is never opened. Of
    // the other three only the http one is, and its carriage return is cut off. The lower-case
    // instruction works like the others.
    const QByteArray body = "DISPLAYQUESTIONMESSAGE=Go?\n"
                            "GOTOURL=https://example.org/skipped\n"
                            "JXTDINFOSETFOOTERINFO=a\\nb\n"
                            "displayinfomessage=x\\ny <img src=\"file:///etc/x\"><b>bold</b>\n"
                            "GOTOURL=file:///etc/passwd\n"
                            "GOTOURL=zel-custom:run\n"
                            "GOTOURL=http://example.org/ok\r\n";
    web->route("/php/updatechecklite.php3",
                 "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    UpdateChecker &c = checker();
    dialogs.pushButton(IDNO);
    c.CheckForUpdates("HelpCheckVersion", 0);
    // The dialogs and addresses are complete only when the check has ended, so all that follows
    // waits for that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c.checking(); }, 5000));
    EXPECT_TRUE(web->paths.value(0).startsWith("/php/updatechecklite.php3?version=10%2e0211&configversion=")) << web->paths.value(0).constData();
    EXPECT_TRUE(web->paths.value(0).endsWith("&flags=6660")) << web->paths.value(0).constData();
    ASSERT_EQ(openedAddresses.size(), 1u);
    EXPECT_EQ(openedAddresses[0], u"http://example.org/ok");
    const DialogRequest *info = titled(u"ZEL Tagwarden: Update Check Information Message");
    ASSERT_NE(info, nullptr);
    // In the message the backslash and n stay two characters, while the footer turns them into a
    // line break. The image and bold tags are gone.
    EXPECT_EQ(info->text, u"x\\ny bold");
    EXPECT_EQ(info->footer, u"a\nb");
    EXPECT_FALSE(info->hyperlinks);
    EXPECT_EQ(form->StatusTextStatusBarLabel->text(), QStringLiteral("Update check complete."));
    // The message as the user's window shows it.
    TaskDialogWidget shown(*info);
    shown.show();
    QApplication::processEvents();
    // Saving a picture does not create its folder, so that is made first.
    QDir().mkpath(QStringLiteral(ZEL_TEST_ARTIFACTS));
    shown.grab().save(QStringLiteral(ZEL_TEST_ARTIFACTS "/update-check-message.png"));
}

TEST_F(UpdateCheck, ASecondCheckWhileOneRunsOnlySaysSo)
{
    // The server takes the request and never answers, so the first check is sure to be running
    // when the second one starts.
    web->silent("/php/updatechecklite.php3");
    UpdateChecker &c = checker();
    c.CheckForUpdates(nullptr, 0);
    c.CheckForUpdates(nullptr, 0);
    EXPECT_EQ(form->StatusTextStatusBarLabel->text(), QStringLiteral("Already checking for updates."));
}

TEST_F(UpdateCheck, ASilentServerGivesTheFailureAfterTheTimeOut)
{
    web->silent("/php/updatechecklite.php3");
    UpdateChecker &c = checker();
    // The usual limit is checked before it is shortened; 20 seconds would outlast the wait of five
    // below.
    EXPECT_EQ(c.timeoutMs, 20000);
    c.timeoutMs = 300;
    c.CheckForUpdates(nullptr, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c.checking(); }, 5000));
    const DialogRequest *failure = titled(u"Tagwarden: Update Check Failed");
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->instruction, u"A problem occurred performing the update check.");
}

TEST_F(UpdateCheck, AnAnswerBeyondItsCapIsNotRead)
{
    QByteArray body;
    // Adds lines until the body is just over the cap, by at most one line of 21 bytes. Each line
    // would show a message if it were read.
    while (body.size() <= UpdateChecker::kMaxAnswerBytes)
        body += "DISPLAYINFOMESSAGE=x\n";
    web->route("/php/updatechecklite.php3",
                 "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    UpdateChecker &c = checker();
    c.CheckForUpdates(nullptr, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c.checking(); }, 5000));
    // Not even the lines within the cap may take effect: the answer is dropped as a whole.
    EXPECT_EQ(countTitled(u"ZEL Tagwarden: Update Check Information Message"), 0);
}

}
