/*
 * Runs the fetch of one request from start to end. OpenUrlIntoDocument prepares the progress
 * window, the client with its callbacks and the local file, then starts the client. The client's
 * end arrives in OnWebRequestDone, which settles WebResult and reports a failure, and
 * FinishUrlRequest closes the file and sets bit 8 of WebMode. Without bit 4 the request then goes
 * to OpenWebDocument, which takes it over; with bit 4 the caller keeps it and polls bit 8 from
 * short event loops.
 */
#include "editor/web/WebFetch.h"

#include "editor/document/fileinfoextraclass.h"
#include "editor/engine/EngineExports.h"
#include "editor/program/MainWindowLink.h"
#include "editor/program/WindowHelpers.h"
#include "editor/program/prgclass.h"
#include "editor/program/volatileclass.h"
#include "editor/web/TUpdateCheckForm.h"
#include "editor/web/WebCommands.h"
#include "editor/web/WebHttpClient.h"
#include "util/JXTDInfo.h"
#include "util/NetworkConfigClassW.h"
#include "util/StrStoreWView.h"
#include "util/ui/WindowControl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

QString qtext(const StrStoreW &text)
{
    return QString::fromStdU16String(std::u16string(textView(text)));
}

std::u16string u16(const QString &text)
{
    return text.toStdU16String();
}

void log(fileinfoextraclass &request, const QString &line)
{
    if (request.WebProgressWindow)
        request.WebProgressWindow->AddLogLine(line);
}

QWidget *mainWidget()
{
    MainWindowLink *link = MainWindow();
    return link ? link->window() : nullptr;
}

void showFailure(const std::u16string &text, const char16_t *title, const char16_t *instruction,
                 JXTDInfo *info = nullptr)
{
    // Stands in when the caller passes no info, so the message box gets an object either way.
    JXTDInfo own;
    if (MainWindowLink *window = MainWindow())
        window->MessageBoxEx(text.c_str(), title, info ? info : &own, instruction, MessageError);
}

// Holds a close of the main window back while a fetch waits, and closes it
// once the wait is over.
class CloseDuringWait : public QObject {
public:
    explicit CloseDuringWait(QWidget *window) : window_(window)
    {
        if (window_)
            window_->installEventFilter(this);
    }
    ~CloseDuringWait() override
    {
        if (!window_)
            return;
        window_->removeEventFilter(this);
        // Queued, so the window closes from the event loop after the waiting function has
        // returned, not from inside this destructor.
        if (closeAsked_)
            QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The close is swallowed here and only remembered; the destructor asks for it again.
        if (watched == window_ && event->type() == QEvent::Close) {
            closeAsked_ = true;
            event->ignore();
            return true;
        }
        return false;
    }

private:
    // Turns null if the window is destroyed during the wait, and the destructor then leaves it
    // alone.
    QPointer<QWidget> window_;
    bool closeAsked_ = false;
};

// The body's file, owned by the fetch's client while it runs.
QFile *bodyFileOf(WebHttpClient &client)
{
    // Found by object name, which must match the one set in OpenUrlIntoDocument.
    return client.findChild<QFile *>(QStringLiteral("WebLocalFile"));
}

int FinishUrlRequest(fileinfoextraclass &request, WebHttpClient &client)
{
    if (request.WebResult >= 0) {
        request.WebContentType.setString(u16(client.contentType()).c_str());
        // The type alone, without parameters: "text/html; charset=utf-8" gives "text/html". The
        // charset is taken from the full header value below.
        std::u16string mime = u16(client.contentType().section(QLatin1Char(';'), 0, 0).trimmed());
        request.WebMimeType.setString(mime.c_str());
        request.WebCharset.setCharsetFromContentType(request.WebContentType.getString());
    }
    // Closed before OpenWebDocument runs, so that buffered bytes are written out when the tab
    // reads the file. Without the delete it would live on as a child of the client until the
    // client's deferred deletion.
    if (QFile *file = bodyFileOf(client)) {
        file->close();
        delete file;
    }
    // Gives, for example, "Status: 200, Reason: OK, Charset: utf-8"; the last two parts appear
    // only when known.
    std::u16string status = u"Status: " + u16(QString::number(client.statusCode()));
    if (!client.reasonPhrase().isEmpty())
        status += u", Reason: " + u16(client.reasonPhrase());
    if (request.WebCharset.getStringLength())
        status += u", Charset: " + std::u16string(textView(request.WebCharset));
    const bool bad = client.statusCode() >= 400 && client.statusCode() <= 599;
    if (MainWindowLink *window = MainWindow())
        window->ShowStatusMessage(status.c_str(), bad ? StatusRed : StatusGreen);
    // Ends the wait loop in OpenUrlIntoDocument, so it is set only after the response fields are
    // filled and the file is closed.
    request.WebMode |= 8;
    // Read before OpenWebDocument, after which the request may no longer exist.
    const int result = request.WebResult;
    if (!(request.WebMode & 4))
        OpenWebDocument(&request);
    return result;
}

// Runs inside the client's own finish(), as its onDone callback. Unless the request is a waiting
// one, it may be gone when this returns.
void OnWebRequestDone(fileinfoextraclass &request, int error)
{
    // The client stays until its callback has returned.
    std::unique_ptr<WebHttpClient> client = std::move(request.WebHttpClient);
    if (!client)
        return;
    // Taken out of the request so that freeing the request cannot delete a client that is still on
    // the call stack. deleteLater leaves the deletion to the event loop.
    WebHttpClient *c = client.release();
    c->deleteLater();
    const int status = c->statusCode();
    log(request, QString());
    log(request, QStringLiteral("StatusCode   = %1").arg(status));
    log(request, QStringLiteral("ReasonPhrase = %1").arg(c->reasonPhrase()));
    if (error)
        log(request, QStringLiteral("Error> %1").arg(c->errorText()));
    // Status 0 means that no status line was read. A 301 gets here only without a usable Location
    // header, because the client follows the others itself, so there is no page to show.
    if (error || status >= 400 || status == 301 || status == 0) {
        request.WebResult = -1;
        if (request.WebProgressWindow)
            request.WebProgressWindow->MarkDone();
        // The server's phrase comes first, then the client's error text, then a placeholder. A 404
        // reads "Failed: 404 Not Found"; a refused connection has status 0 and shows the socket's
        // error text.
        QString reason = c->reasonPhrase();
        if (error && !c->errorText().isEmpty())
            reason = reason.isEmpty() ? c->errorText() : reason;
        std::u16string text = u"Failed: " + u16(QString::number(status)) + u" " +
                              (reason.isEmpty() ? std::u16string(u"[no reason given]") : u16(reason));
        JXTDInfo info;
        // These three answers show that the server was reached, so the hint about network and
        // proxy would mislead.
        if (status != 401 && status != 403 && status != 404)
            text += u"; You may want to check your network connection and proxy settings.";
        if (status == 404)
            info.details.setString(
                u"An HTTP 404 response code means that the client (in this case ZEL Tagwarden) was able to make a "
                u"request to the server but the server was not able to find what was requested or was configured "
                u"to not fulfill the request and could not reveal the reason why. Check the URL to make sure it is "
                u"correct.");
        showFailure(text, u"ZEL Tagwarden: Open From The Web Failed", u"Failed.", &info);
    }
    if (request.WebProgressWindow)
        request.WebProgressWindow->RequestFinished();
    FinishUrlRequest(request, *c);
}

}

QNetworkProxy ProxyOf(const NetworkConfigClassW &settings)
{
    // NoProxy, unlike Qt's default proxy type, also keeps a proxy set for the whole application
    // out of use.
    if (!(settings.flags & NetworkConfigClassW::kUseProxy) || !settings.proxyHost.getStringLength())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    bool ok = false;
    const int port = qtext(settings.proxyPort).toInt(&ok);
    // A port that is no number from 1 to 65535 becomes 80: "8080" stays 8080, while an empty text,
    // "abc" and "70000" all give 80.
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, qtext(settings.proxyHost), quint16(ok && port > 0 && port < 65536 ? port : 80));
    proxy.setUser(qtext(settings.proxyUserName));
    proxy.setPassword(qtext(settings.proxyPassword));
    return proxy;
}

int ReadNetworkConfigFromEngine(NetworkConfigClassW *settings, int flags)
{
    if (!settings)
        return -1;
    // Cleared first, so that without a bound engine or a valid handle the proxy bit is off and
    // ProxyOf answers no proxy. That case still returns 0.
    settings->flags = 0;
    prgclass *program = Program();
    if (program && program->state->engineBound()) {
        const int handle = program->state->ConfigHandle();
        if (handle >= 0) {
            settings->flags = Engine().ZELGetIntegerEZ(handle, ZELCFGNETWORKOPTIONS);
            auto text = [handle](int id) {
                const char16_t *s = Engine().ZELGetStringW(handle, id);
                // setString gets an empty text rather than null when the engine has no value.
                return s ? s : u"";
            };
            settings->proxyHost.setString(text(ZELCFGPROXYHOST));
            settings->proxyPort.setString(text(ZELCFGPROXYPORT));
            settings->proxyUserName.setString(text(ZELCFGPROXYUSER));
            settings->proxyPassword.setString(text(ZELCFGPROXYPASSWORD));
        }
    }
    // Flag 1 wins when both flags are given.
    if (flags & 1)
        settings->userAgent = DefaultUserAgent(1);
    else if (flags & 2)
        settings->userAgent.setString(u"ZEL Tagwarden Update Check");
    return 0;
}

// The client's abort reports through onDone before it returns. A request that is not waited for
// may therefore be freed when this returns, and the caller must not use it afterwards.
void AbortUrlRequest(fileinfoextraclass &request)
{
    request.WebMode |= 16;
    if (request.WebHttpClient)
        request.WebHttpClient->abort();
}

int OpenUrlIntoDocument(fileinfoextraclass &request, std::chrono::milliseconds waitLimit)
{
    // A request has one client at a time; replacing a busy one would cut off the fetch that still
    // writes to the same fields.
    if (request.WebHttpClient && request.WebHttpClient->busy()) {
        request.WebResult = -4;
        return -4;
    }
    const bool secure = qtext(request.WebRequestUrl).trimmed().startsWith(QLatin1String("https"), Qt::CaseInsensitive);
    if (secure && !WebHttpClient::httpsAvailable()) {
        showFailure(u"This build of Qt has no TLS support: an HTTPS link cannot be opened.",
                    u"Tagwarden: Open From The Web Failed", u"Can't open HTTPS links.");
        request.WebResult = -3;
        return -3;
    }
    std::optional<WindowControl> cursor;
    // The wait cursor needs a GUI application, so it is left out under a plain QCoreApplication.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        cursor.emplace(WindowControl::ScreenCursor, nullptr);
        cursor->setScreenCursor(Qt::WaitCursor);
    }
    request.WebResult = 0;
    request.ResetResponse();
    std::u16string fetch(textView(request.WebRequestUrl));
    if (const size_t hash = fetch.rfind(u'#'); hash != std::u16string::npos)
        fetch.resize(hash);
    request.WebFetchUrl.setString(fetch.c_str());
    const std::u16string opening = u"Opening \"" + fetch + u"\"...";
    if (MainWindowLink *window = MainWindow())
        window->ShowStatusMessage(opening.c_str(), StatusGreen);

    QWidget *owner = mainWidget();
    auto *progress = new TUpdateCheckForm(owner);
    // Window and request point at each other: the window gets the request it shows, and log()
    // reaches the window through the request.
    progress->ProgressRequest = &request;
    request.WebProgressWindow = progress;
    progress->MainLabel->setText(QString::fromStdU16String(opening));
    progress->setWindowTitle(QStringLiteral("Tagwarden: Open Progress - ") + QString::fromStdU16String(fetch));
    progress->show();

    request.WebHttpClient = std::make_unique<WebHttpClient>();
    WebHttpClient &client = *request.WebHttpClient;
    NetworkConfigClassW network;
    ReadNetworkConfigFromEngine(&network, 1);
    WebHttpClient::Request get;
    get.url = QUrl(QString::fromStdU16String(fetch), QUrl::TolerantMode);
    get.agent = qtext(request.WebRequestAgent);
    get.language = qtext(request.WebRequestLanguage);
    get.proxy = ProxyOf(network);
    if (request.WebRequestFlags & 1) {
        get.sendCredentials = true;
        get.userName = qtext(request.WebRequestUserName);
        get.password = qtext(request.WebRequestPassword);
    }
    // The callbacks hold the bare pointer. The request owns the client while it runs, so the
    // pointer stays valid for as long as they can be called.
    fileinfoextraclass *r = &request;
    client.onHeaderLine = [r](const QString &line) {
        log(*r, QStringLiteral("Header> ") + line);
        r->WebResponseHeaders.appendLine(std::make_unique<StrStoreW>(u16(line).c_str()));
    };
    client.onCommand = [r](const QString &line) { log(*r, QStringLiteral("Command> ") + line); };
    client.onCookie = [r](const QString &cookie) { log(*r, QStringLiteral("Cookie> ") + cookie); };
    client.onLocationChange = [r, &client](const QString &location) {
        r->WebRequestFlags |= 2;
        r->WebLocation.setString(u16(location).c_str());
        log(*r, QStringLiteral("Location> Changing to: ") + location);
        // Only the final answer's body and header lines are kept.
        if (QFile *file = bodyFileOf(client))
            file->resize(0), file->seek(0);
        r->WebResponseHeaders.reset();
    };
    client.onDone = [r](int error) { OnWebRequestDone(*r, error); };
    if (get.proxy.type() == QNetworkProxy::HttpProxy)
        log(request, QStringLiteral("Proxy> Using proxy '%1:%2'").arg(get.proxy.hostName()).arg(get.proxy.port()));
    else
        log(request, QStringLiteral("Proxy> No proxy being used"));

    request.WebResponseHeaders.reset();
    // A fetch that does not wait may end, and free the request, before
    // this returns.
    const bool waits = request.WebMode & 4;
    // The client is the parent, so on a failed start the file goes away with it. Opening truncates
    // whatever the file held before.
    auto *file = new QFile(qtext(request.WebLocalFile), &client);
    file->setObjectName(QStringLiteral("WebLocalFile"));
    bool started = file->open(QIODevice::WriteOnly | QIODevice::Truncate);
    QString failure = started ? QString() : file->errorString();
    if (started) {
        client.setSink(file);
        started = client.start(get);
        if (!started)
            failure = client.errorText();
    }
    // A client that answers false from start() does not call onDone, so the clean-up is done here
    // and the request stays with the caller, in the waiting mode too.
    if (!started) {
        request.WebResult = -1;
        progress->RequestFinished();
        request.WebHttpClient.reset();
        showFailure(u"Failed: " + (failure.isEmpty() ? std::u16string(u"[no reason given]") : u16(failure)),
                    u"ZEL Tagwarden: Open From The Web Failed", u"Failed.");
        request.WebResult = -1;
        return -1;
    }
    if (!waits)
        return 0;
    {
        // The time-out and the close guard keep a silent server or a quit
        // from leaving the window disabled, or closing it under the wait.
        CloseDuringWait guard(owner);
        // The nested event loops below go on delivering user input; with the main form disabled
        // the user cannot start other commands there in the middle of the wait.
        EnableMainForm(false);
        QElapsedTimer waited;
        waited.start();
        // The request is still valid here, because in mode 4 FinishUrlRequest does not hand it on.
        while (!(request.WebMode & 8)) {
            if (waited.elapsed() > waitLimit.count()) {
                if (request.WebHttpClient && request.WebHttpClient->busy()) {
                    // The abort runs OnWebRequestDone at once and so sets bit 8; going round again
                    // lets the loop condition see it. The default limit of 120000 ms reads "120
                    // seconds" in the text.
                    request.WebHttpClient->abort(
                        QStringLiteral("No complete answer within %1 seconds").arg(double(waitLimit.count()) / 1000));
                    continue;
                }
                // A client gone without its end (the request was reassigned)
                // never reports: the wait ends without an answer.
                if (!(request.WebMode & 8)) {
                    request.WebResult = -1;
                    break;
                }
            }
            // Events are handled for 100 ms at a time, so the end of the fetch and the time limit
            // are noticed with about that delay.
            QEventLoop loop;
            QTimer::singleShot(100, &loop, &QEventLoop::quit);
            loop.exec();
        }
        EnableMainForm(true);
    }
    return request.WebResult;
}
