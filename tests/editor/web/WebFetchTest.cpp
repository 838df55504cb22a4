// Opening documents from the web against a server of our own on 127.0.0.1:
// the page in a tab with its response data, the log of the exchange, the
// failures and their messages, the request's header lines, credentials
// only for the host asked, a fetch that waits and the window's close.
#include "editor/document/fileinfoclass.h"
#include "editor/document/fileinfoextraclass.h"
#include "editor/engine/EngineExports.h"
#include "editor/settings/interfaceclass.h"
#include "editor/tabs/DocumentTabs.h"
#include "editor/document/DocumentText.h"
#include "editor/web/TUpdateCheckForm.h"
#include "editor/web/WebCommands.h"
#include "editor/web/WebFetch.h"
#include "editor/web/WebHttpClient.h"
#include "tests/editor/web/LocalHttpServer.h"
#include "tests/editor/window/WindowTestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QLabel>
#include <QNetworkProxy>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Runs the web commands and WebHttpClient against servers on the loopback address that live in the
// same process and on the same event loop. StartWebDownload returns at once and the test then
// waits for a tab, while fetchAndWait blocks in a nested event loop until the answer, a failure or
// the limit. Results are read from the current tab's webData, the recorded dialogs and the
// requests the server kept. The HTTPS tests use QSslServer with a certificate read from the
// fixture files. Since client and server share one thread, any waiting has to keep the event loop
// running.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(ZEL_WEB_FIXTURES "/") + QString::fromLatin1(name));
    // A missing file is recorded as a failure under its name, and the function then goes on and
    // returns empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// A certificate of our own for 127.0.0.1, made for these tests and trusted
// nowhere unless a test says so.
QSslCertificate testCertificate()
{
    return QSslCertificate(fixture("selfsigned-cert.pem"));
}

QSslConfiguration testServerTls()
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(testCertificate());
    // The key has to be the one belonging to the certificate, and the algorithm named here has to
    // fit the file, or the server could not complete a handshake.
    tls.setPrivateKey(QSslKey(fixture("selfsigned-key.pem"), QSsl::Rsa));
    return tls;
}

// Kept outside the fixture because recordPassed is a plain function put in place of an engine
// export and cannot capture anything. It keeps its content between uses, so a test clears it
// first.
std::vector<std::pair<int, std::u16string>> passedToJob;

// Leaves the job number unnamed and unused, and turns null text into an empty string, since a
// std::u16string must not be built from null.
int32_t recordPassed(int32_t, int32_t id, const char16_t *text)
{
    passedToJob.emplace_back(id, text ? text : u"");
    return 0;
}

class WebFetch : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // After the application object: the server runs on its event loop.
        web.emplace();
    }
    void TearDown() override
    {
        // The form goes first, while the server it may still be talking to exists. The server goes
        // before the base teardown, as it needs the application's event loop.
        form.reset();
        web.reset();
        WindowFixture::TearDown();
    }
    std::unique_ptr<fileinfoextraclass> requestFor(const QString &address)
    {
        auto request = std::make_unique<fileinfoextraclass>();
        request->WebRequestUrl.setString(address.toStdU16String().c_str());
        return request;
    }
    // A fetch that waits, into a file of the test's own.
    int fetchAndWait(fileinfoextraclass &request, std::chrono::milliseconds limit = kWaitLimit)
    {
        // Placed under the test user's own root, so the fetch writes nothing outside it. A second
        // fetch in the same test uses the same file again.
        const std::u16string file = utf8ToUtf16((user.root() / "page.txt").string());
        request.WebLocalFile.setString(file.c_str());
        // Has to be set before the call: this mode marks the fetch as one that waits, and
        // OpenUrlIntoDocument then returns 0 for success or -1 for failure.
        request.WebMode = 4;
        return OpenUrlIntoDocument(request, limit);
    }
    // The progress windows on screen.
    std::vector<TUpdateCheckForm *> shownProgressWindows() const
    {
        std::vector<TUpdateCheckForm *> shown;
        // Looks through the dialogs under the main form and keeps those that are progress windows
        // and visible, so hidden ones do not count.
        for (QDialog *d : form->findChildren<QDialog *>())
            if (auto *p = dynamic_cast<TUpdateCheckForm *>(d); p && p->isVisible())
                shown.push_back(p);
        return shown;
    }
    fileinfoclass *webDocument(const QString &address)
    {
        DocumentTabs *tabs = MainDocumentTabs();
        fileinfoclass *current = tabs ? tabs->GetCurrentFile() : nullptr;
        // Only the current tab is looked at, and the address compared is the one requested, even
        // after a redirect. Null covers no tabs, no current file, no web data and another address,
        // which lets the waiting loops use the result as their condition.
        if (current && current->webData &&
            QString::fromUtf16(current->webData->WebRequestUrl.getString()) == address)
            return current;
        return nullptr;
    }
    QString statusText() const { return form->StatusTextStatusBarLabel->text(); }
    const DialogRequest *lastDialog() const
    {
        // Static so that the returned pointer outlives the call. The next call refills the list,
        // so an earlier pointer must not be used after it.
        static std::vector<DialogRequest> seen;
        seen = dialogs.requests();
        return seen.empty() ? nullptr : &seen.back();
    }

    // Optional because the server has to be built after the application object and destroyed
    // before it, which a plain member could not do.
    std::optional<LocalHttpServer> web;
};

TEST_F(WebFetch, APageOpensInATabWithItsResponseData)
{
    // The byte E9 is e acute in windows-1252, the charset that page() announces by default.
    // Finding U+00E9 in the text below shows that the header's charset was used for decoding.
    web->page("/a.html", "<p>caf\xe9</p>");
    readyForm();
    const QString address = web->base() + QStringLiteral("/a.html");
    // Zero says only that the download has started; the page arrives while the next line keeps the
    // event loop running.
    ASSERT_EQ(StartWebDownload(requestFor(address), u"ZELOpenFromWeb.txt", 1), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return webDocument(address) != nullptr; }, 5000));
    fileinfoclass *document = webDocument(address);
    EXPECT_EQ(statusText(), QStringLiteral("Status: 200, Reason: OK, Charset: windows-1252"));
    EXPECT_EQ(QString::fromUtf16(document->webData->WebMimeType.getString()), QStringLiteral("text/html"));
    EXPECT_EQ(QString::fromUtf16(document->webData->WebResponseHeaders.getLine(0)), QStringLiteral("HTTP/1.1 200 OK"));
    EXPECT_NE(document->Text().text().find(u"caf\u00e9"), std::u16string::npos);
    ASSERT_TRUE(document->webData->WebProgressWindow);
    const QString log = document->webData->WebProgressWindow->logText();
    EXPECT_TRUE(log.contains(QStringLiteral("Command> GET /a.html HTTP/1.1"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Header> HTTP/1.1 200 OK")));
    EXPECT_TRUE(log.contains(QStringLiteral("StatusCode   = 200")));
    EXPECT_TRUE(log.contains(QStringLiteral("Proxy> No proxy being used")));
    // The download's own file is gone once the tab has the page.
    EXPECT_FALSE(QFile::exists(QString::fromUtf16(document->webData->WebLocalFile.getString())));
}

TEST_F(WebFetch, AWebDocumentReloadsFromItsAddress)
{
    web->page("/a.html", "first");
    readyForm();
    const QString address = web->base() + QStringLiteral("/a.html");
    ASSERT_EQ(StartWebDownload(requestFor(address), u"ZELOpenFromWeb.txt", 1), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return webDocument(address) != nullptr; }, 5000));
    // Changes the body and the charset together, so the reload has to take over the new response
    // data as well as the new text.
    web->page("/a.html", "second", "text/html; charset=utf-8");
    fileinfoclass *document = webDocument(address);
    EXPECT_EQ(document->Reload(), 2);
    EXPECT_EQ(document->Text().text(), u"second");
    EXPECT_EQ(QString::fromUtf16(document->webData->WebCharset.getString()), QStringLiteral("utf-8"));
    // The second request shows that Reload asked the server again instead of using stored data.
    EXPECT_EQ(web->requests.size(), 2);
}

TEST_F(WebFetch, ARedirectKeepsOnlyTheFinalAnswer)
{
    // The redirect carries a header line and a body of its own, so that anything kept from it can
    // be recognised later.
    web->route("/old", "HTTP/1.1 302 Found\r\nLocation: /a.html\r\nX-Old: 1\r\nContent-Length: 3\r\n\r\nold");
    web->page("/a.html", "new");
    readyForm();
    const QString address = web->base() + QStringLiteral("/old");
    ASSERT_EQ(StartWebDownload(requestFor(address), u"ZELOpenFromWeb.txt", 1), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return webDocument(address) != nullptr; }, 5000));
    fileinfoextraclass &request = *webDocument(address)->webData;
    // Flag 2 records that a redirect was followed. The original address stays in the request, and
    // GetString(64) gives the final one.
    EXPECT_TRUE(request.WebRequestFlags & 2);
    EXPECT_EQ(QString::fromUtf16(request.GetString(64)), web->base() + QStringLiteral("/a.html"));
    ASSERT_TRUE(request.WebProgressWindow);
    EXPECT_TRUE(request.WebProgressWindow->logText().contains(QStringLiteral("Location> Changing to: ") +
                                                             web->base() + QStringLiteral("/a.html")));
    // getLine returns null after the last line, which ends the loop.
    for (int i = 0; request.WebResponseHeaders.getLine(i); ++i)
        EXPECT_FALSE(QString::fromUtf16(request.WebResponseHeaders.getLine(i)).startsWith(QStringLiteral("X-Old")));
    EXPECT_EQ(webDocument(address)->Text().text(), u"new");
    // An engine job gets the final answer's charset, type and header lines.
    passedToJob.clear();
    Engine().ZELSetStringW = recordPassed;
    request.PassToJob(7);
    // Checked before indexing, because the comparisons below rely on the order: charset, content
    // type, then the header lines. The content type is the full header value here, whereas
    // WebMimeType holds it without the charset.
    ASSERT_GE(passedToJob.size(), 3u);
    EXPECT_EQ(passedToJob[0], (std::pair<int, std::u16string>{ZELJOBCHARSET, u"windows-1252"}));
    EXPECT_EQ(passedToJob[1], (std::pair<int, std::u16string>{ZELJOBCONTENTTYPE, u"text/html; charset=windows-1252"}));
    EXPECT_EQ(passedToJob[2], (std::pair<int, std::u16string>{ZELJOBHTTPHEADER, u"HTTP/1.1 200 OK"}));
    for (const auto &[id, text] : passedToJob)
        EXPECT_EQ(text.find(u"X-Old"), std::u16string::npos);
}

TEST_F(WebFetch, FailedAnswersSayWhatToCheck)
{
    struct Case {
        QByteArray status;
        bool advice;
        bool explanation;
    };
    // The 301 has no Location, so there is nowhere to go and it counts as a failure. The table
    // separates the two hints: network advice for 500 and 301, the longer explanation for 404, and
    // neither for 403.
    const Case cases[] = {{"404 Not Found", false, true}, {"500 Internal Server Error", true, false},
                          {"403 Forbidden", false, false}, {"301 Moved Permanently", true, false}};
    readyForm();
    for (const Case &c : cases) {
        // Replaces the answer for the same path in each round.
        web->route("/x", "HTTP/1.1 " + c.status + "\r\nContent-Length: 0\r\n\r\n");
        dialogs.clear();
        auto request = requestFor(web->base() + QStringLiteral("/x"));
        EXPECT_EQ(fetchAndWait(*request), -1) << c.status.constData();
        const DialogRequest *shown = lastDialog();
        ASSERT_NE(shown, nullptr);
        const QString text = QString::fromStdU16String(shown->text);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Failed: ") + QString::fromLatin1(c.status))) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("You may want to check your network connection")), c.advice);
        EXPECT_EQ(QString::fromStdU16String(shown->details).contains(QStringLiteral("An HTTP 404 response code")),
                  c.explanation);
        EXPECT_EQ(shown->title, u"ZEL Tagwarden: Open From The Web Failed");
    }
    // A server that is not there fails too, with the network advice.
    web->close();
    dialogs.clear();
    auto request = requestFor(web->base() + QStringLiteral("/x"));
    // No answer arrives at all now, so the message has no status to report and must still give the
    // network advice.
    EXPECT_EQ(fetchAndWait(*request), -1);
    ASSERT_NE(lastDialog(), nullptr);
    EXPECT_NE(lastDialog()->text.find(u"check your network connection"), std::u16string::npos);
}

TEST_F(WebFetch, AnAgentOrLanguageNotSpecifiedIsNotSent)
{
    web->page("/a.html", "x");
    readyForm();
    auto bare = requestFor(web->base() + QStringLiteral("/a.html"));
    // An empty agent must drop the header line altogether, so that no default name is sent in its
    // place.
    bare->WebRequestAgent.setString(u"");
    ASSERT_EQ(fetchAndWait(*bare), 0);
    auto given = requestFor(web->base() + QStringLiteral("/a.html"));
    given->WebRequestAgent.setString(u"Tester/1.0");
    given->WebRequestLanguage.setString(u"de");
    ASSERT_EQ(fetchAndWait(*given), 0);
    // The fetches run one after the other, so index 0 is the bare request and index 1 the one with
    // both values.
    ASSERT_EQ(web->requests.size(), 2);
    EXPECT_TRUE(headerOf(web->requests[0], "User-Agent").isNull());
    EXPECT_TRUE(headerOf(web->requests[0], "Accept-Language").isNull());
    EXPECT_EQ(headerOf(web->requests[1], "User-Agent"), QByteArray("Tester/1.0"));
    EXPECT_EQ(headerOf(web->requests[1], "Accept-Language"), QByteArray("de"));
}

TEST_F(WebFetch, CredentialsGoOnlyToTheHostAsked)
{
    // Both servers use the loopback address and differ only in their port, so the credentials must
    // be bound to host and port together.
    LocalHttpServer other;
    other.page("/b.html", "b");
    web->route("/secret", "HTTP/1.1 302 Found\r\nLocation: " + other.base().toLatin1() +
                              "/b.html\r\nContent-Length: 0\r\n\r\n");
    readyForm();
    const QString address = web->base() + QStringLiteral("/secret");
    auto request = requestFor(address);
    request->WebRequestFlags = 1;
    request->WebRequestUserName.setString(u"ann");
    request->WebRequestPassword.setString(u"pw");
    // Ownership moves to the download here; afterwards the data is reached through the document in
    // the tab.
    ASSERT_EQ(StartWebDownload(std::move(request), u"ZELOpenFromWeb.txt", 1), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return webDocument(address) != nullptr; }, 5000));
    // One request means that the credentials went out with the first one, without waiting for the
    // server to demand them.
    ASSERT_EQ(web->requests.size(), 1);
    ASSERT_EQ(other.requests.size(), 1);
    EXPECT_EQ(headerOf(web->requests[0], "Authorization"), "Basic " + QByteArray("ann:pw").toBase64());
    EXPECT_TRUE(headerOf(other.requests[0], "Authorization").isNull());
    // The log never shows the secret.
    const fileinfoextraclass &data = *webDocument(address)->webData;
    ASSERT_TRUE(data.WebProgressWindow);
    const QString log = data.WebProgressWindow->logText();
    EXPECT_TRUE(log.contains(QStringLiteral("Authorization: Basic (hidden)")));
    EXPECT_FALSE(log.contains(QString::fromLatin1(QByteArray("ann:pw").toBase64())));
}

TEST_F(WebFetch, ASecondFetchOfARunningRequestIsRefused)
{
    // The server reads the request and leaves the connection open, so the download is certain to
    // be still running at the second call.
    web->silent("/slow");
    readyForm();
    auto owned = requestFor(web->base() + QStringLiteral("/slow"));
    // Taken before the move, which leaves owned empty; the running download keeps the object
    // alive.
    fileinfoextraclass *request = owned.get();
    ASSERT_EQ(StartWebDownload(std::move(owned), u"ZELOpenFromWeb.txt", 1), 0);
    EXPECT_EQ(OpenUrlIntoDocument(*request), -4);
    // Ends the download, which would otherwise stay open because the server never answers.
    AbortUrlRequest(*request);
}

TEST_F(WebFetch, AnHttpsServerWithoutATrustedCertificateIsRefused)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS in this Qt";
    QSslServer server;
    server.setSslConfiguration(testServerTls());
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    int requests = 0;
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [&] {
        // Counts data that arrives after decryption. Zero at the end shows that the client gave up
        // during the handshake, before it sent the address or any header line.
        while (QTcpSocket *socket = server.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [&requests] { ++requests; });
    });
    readyForm();
    auto request = requestFor(QStringLiteral("https://127.0.0.1:%1/a.html").arg(server.serverPort()));
    EXPECT_EQ(fetchAndWait(*request), -1);
    EXPECT_EQ(requests, 0);
    ASSERT_NE(lastDialog(), nullptr);
    EXPECT_EQ(lastDialog()->title, u"ZEL Tagwarden: Open From The Web Failed");
    EXPECT_NE(QString::fromStdU16String(lastDialog()->text).indexOf(QStringLiteral("certificate"), 0, Qt::CaseInsensitive),
              -1)
        << utf16ToUtf8(lastDialog()->text);
}

TEST_F(WebFetch, OnlyWebAddressesAreFetched)
{
    readyForm();
    auto request = requestFor(QStringLiteral("file:///etc/passwd"));
    EXPECT_EQ(fetchAndWait(*request), -1);
}

TEST_F(WebFetch, TheWindowClosesOnlyAfterAFetchThatWaits)
{
    web->silent("/slow");
    TZELQEForm &w = readyForm();
    auto request = requestFor(web->base() + QStringLiteral("/slow"));
    // Both timers fire inside the event loop of the waiting fetch: the close comes at 100 ms and
    // the abort at 300 ms. The fetch returns because of the abort, while the request captured by
    // reference still exists.
    QTimer::singleShot(100, &w, [&w] { w.close(); });
    QTimer::singleShot(300, &w, [&request] { AbortUrlRequest(*request); });
    EXPECT_EQ(fetchAndWait(*request), -1);
    // The close came during the wait and must not have taken effect, and the window must be usable
    // again once the wait is over.
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isEnabled());
}

TEST_F(WebFetch, HttpsAnswersAreReadButNeverRedirectToHttp)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS in this Qt";
    // This page would answer if the client followed the redirect, so the empty request list at the
    // end proves that it did not even connect with a request.
    web->page("/a.html", "plain");
    struct Case {
        QByteArray answer;
        bool ok;
        QString error;
    };
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nsecure", true, QString()},
        {"HTTP/1.1 302 Found\r\nLocation: " + web->base().toLatin1() + "/a.html\r\nContent-Length: 0\r\n\r\n", false,
         QStringLiteral("Refused a redirect from https to http")},
    };
    for (const Case &c : cases) {
        QSslServer server;
        server.setSslConfiguration(testServerTls());
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [&] {
            while (QTcpSocket *socket = server.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, &c] {
                    // Answers at the first data received, without looking for the end of the
                    // request; that is enough for a single short GET.
                    socket->readAll();
                    socket->write(c.answer);
                    socket->disconnectFromHost();
                });
        });
        WebHttpClient client;
        // Makes the self-signed certificate acceptable to this client alone; the preceding HTTPS
        // test relies on it being refused by default.
        client.setExtraAuthorities({testCertificate()});
        // Empty until onDone runs, which keeps "not finished" apart from "finished with 0", the
        // code for success.
        std::optional<int> error;
        client.onDone = [&error](int e) { error = e; };
        WebHttpClient::Request request;
        request.url = QUrl(QStringLiteral("https://127.0.0.1:%1/a.html").arg(server.serverPort()));
        ASSERT_TRUE(client.start(request));
        ASSERT_TRUE(QTest::qWaitFor([&] { return error.has_value(); }, 10000)) << c.answer.constData();
        EXPECT_EQ(*error == 0, c.ok) << client.errorText().toStdString();
        EXPECT_EQ(client.errorText(), c.error);
        if (c.ok) {
            EXPECT_EQ(client.body(), QByteArray("secure"));
        }
    }
    // The http server never heard of the refused redirect.
    EXPECT_TRUE(web->requests.isEmpty());
}

TEST_F(WebFetch, AFetchThatWaitsGivesUpAtItsLimit)
{
    web->silent("/slow");
    TZELQEForm &w = readyForm();
    auto request = requestFor(web->base() + QStringLiteral("/slow"));
    QElapsedTimer clock;
    clock.start();
    // The limit of 300 ms appears in the message as 0.3 seconds.
    EXPECT_EQ(fetchAndWait(*request, 300ms), -1);
    // Far above the limit, so a slow machine passes while a wait that ignores its limit fails.
    EXPECT_LT(clock.elapsed(), 5000);
    // Bit 8 marks a request that ran out of time.
    EXPECT_TRUE(request->WebMode & 8);
    EXPECT_TRUE(w.isEnabled());
    ASSERT_NE(lastDialog(), nullptr);
    EXPECT_EQ(lastDialog()->title, u"ZEL Tagwarden: Open From The Web Failed");
    EXPECT_NE(lastDialog()->text.find(u"No complete answer within 0.3 seconds"), std::u16string::npos)
        << utf16ToUtf8(lastDialog()->text);

    // A request given other data while it waits loses its client, which
    // then never reports: the wait still ends at its limit.
    auto reassigned = requestFor(web->base() + QStringLiteral("/slow"));
    QTimer::singleShot(100, &w, [&reassigned] { reassigned->Assign(fileinfoextraclass()); });
    clock.restart();
    EXPECT_EQ(fetchAndWait(*reassigned, 300ms), -1);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(w.isEnabled());
}

TEST_F(WebFetch, TheProgressWindowClosesAfterADownloadOnlyWhenAskedAndItWentWell)
{
    web->page("/a.html", "fine");
    struct Case {
        bool closeWhenDone;
        bool keepOnTop;
        const char *path;
        bool closes;
    };
    // The window closes by itself only in the first case, where the option is on and the page
    // arrives. The second asks for a path without a route and gets a 404, so the window stays to
    // show what went wrong.
    const Case cases[] = {{true, false, "/a.html", true},
                          {true, false, "/missing.html", false},
                          {false, false, "/a.html", false},
                          {false, true, "/a.html", false}};
    readyForm();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.closeWhenDone ? " closing when done" : " kept") +
                     (c.keepOnTop ? " on top" : ""));
        // Both bits are set or cleared explicitly in each round, so no case inherits the choice of
        // the one before.
        ui().flags4 = c.closeWhenDone ? (ui().flags4 | 0x8) : (ui().flags4 & ~0x8u);
        ui().flags4 = c.keepOnTop ? (ui().flags4 | 0x200000) : (ui().flags4 & ~0x200000u);
        dialogs.clear();
        const QString address = web->base() + QString::fromLatin1(c.path);
        ASSERT_EQ(StartWebDownload(requestFor(address), u"ZELOpenFromWeb.txt", 1), 0);
        ASSERT_EQ(shownProgressWindows().size(), 1u);
        // A window that closes also goes.
        QPointer<TUpdateCheckForm> progress = shownProgressWindows().front();
        // The pointer turns null when the window is destroyed, so null also counts as finished;
        // testing ProgressDone alone would read a deleted window.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !progress || progress->ProgressDone; }, 5000));
        QApplication::processEvents();
        EXPECT_EQ(shownProgressWindows().empty(), c.closes);
        if (!c.closes) {
            ASSERT_TRUE(progress);
            EXPECT_TRUE(progress->CloseBtn->isEnabled());
            EXPECT_FALSE(progress->CancelBtn->isEnabled());
            EXPECT_TRUE(progress->MainLabel->text().endsWith(QStringLiteral(" DONE")));
            EXPECT_EQ(progress->windowFlags().testFlag(Qt::WindowStaysOnTopHint), c.keepOnTop);
            // The log is readable: its lines are over 10 pixels high.
            EXPECT_GT(progress->ProgressEdit->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0L), 10);
            // True only for the failed download, whose window is kept as a picture.
            if (!c.keepOnTop && c.closeWhenDone) {
                QDir().mkpath(QStringLiteral(ZEL_TEST_ARTIFACTS));
                progress->grab().save(QStringLiteral(ZEL_TEST_ARTIFACTS "/open-progress-failed.png"));
            }
            // Each round has to end without a progress window, because the next one expects to
            // find exactly one.
            progress->CloseBtnClick();
        }
        EXPECT_TRUE(shownProgressWindows().empty());
    }
}

TEST_F(WebFetch, PlainHttpAsksAnHttpProxyForTheWholeAddress)
{
    // The server stands in for the proxy: it is asked for the address
    // itself, never for a tunnel, and is the only one asked.
    web->route("http://pages.invalid:8080/a.html",
               "HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\nproxied");
    WebHttpClient client;
    std::optional<int> error;
    client.onDone = [&error](int e) { error = e; };
    QStringList sent;
    client.onCommand = [&sent](const QString &line) { sent << line; };
    WebHttpClient::Request request;
    // Names under "invalid" are reserved and never resolve, so the body can only have come by way
    // of the proxy.
    request.url = QUrl(QStringLiteral("http://pages.invalid:8080/a.html"));
    request.proxy = QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), web->serverPort(),
                                  QStringLiteral("ann"), QStringLiteral("pw"));
    ASSERT_TRUE(client.start(request));
    ASSERT_TRUE(QTest::qWaitFor([&] { return error.has_value(); }, 5000));
    EXPECT_EQ(*error, 0) << client.errorText().toStdString();
    EXPECT_EQ(client.body(), QByteArray("proxied"));
    ASSERT_EQ(web->requests.size(), 1);
    // A proxy gets the whole address in the request line, and the server's routes match it as a
    // path. A tunnel would have begun with CONNECT instead.
    EXPECT_TRUE(web->requests[0].startsWith("GET http://pages.invalid:8080/a.html HTTP/1.1\r\n"));
    // Names the server wanted, not the proxy that was contacted.
    EXPECT_EQ(headerOf(web->requests[0], "Host"), QByteArray("pages.invalid:8080"));
    EXPECT_EQ(headerOf(web->requests[0], "Proxy-Authorization"), "Basic " + QByteArray("ann:pw").toBase64());
    EXPECT_TRUE(sent.contains(QStringLiteral("Proxy-Authorization: Basic (hidden)"))) << sent.join(u'|').toStdString();
}

}
