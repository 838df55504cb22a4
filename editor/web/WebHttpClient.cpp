/*
 * Fetches one address at a time with GET over a socket, following redirects on a new socket for
 * each hop. start() leads to connectTo, the connected socket to sendRequest, and arriving bytes to
 * readSome, which passes them to parseHeaders and then to takeBody or takeChunked according to
 * stage_. Whatever ends a started request goes through responseComplete or fail into finish, which
 * calls onDone. That handler may free the client, so a caller told that the request has ended must
 * not touch its members.
 */
#include "editor/web/WebHttpClient.h"

#include <QIODevice>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <utility>
#include <vector>

namespace {

// Ten redirects are followed; the eleventh fails, which also ends a loop of redirects.
constexpr int kMaxRedirects = 10;
// A server's header block larger than this is no answer of a web page.
constexpr int kMaxHeaderBytes = 64 * 1024;

bool sameServer(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == QLatin1String("https") ? 443 : 80) ==
               b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

bool isWebScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

}

WebHttpClient::WebHttpClient(QObject *parent) : QObject(parent)
{
    idle_ = new QTimer(this);
    idle_->setSingleShot(true);
    // Restarted on connecting, on sending and whenever data arrives, so it limits silence and not
    // the length of the whole download.
    connect(idle_, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("No answer from the server for %1 seconds").arg(idleTimeoutMs_ / 1000)); });
}

WebHttpClient::~WebHttpClient()
{
    // Cleared so that destroying the client is not reported to its owner as the end of a request.
    onDone = nullptr;
    dropSocket();
}

bool WebHttpClient::httpsAvailable()
{
    return QSslSocket::supportsSsl();
}

// On false only errorText_ is set and onDone is not called. After true the end is reported through
// onDone.
bool WebHttpClient::start(const Request &request)
{
    if (busy_) {
        errorText_ = QStringLiteral("A request is still running");
        return false;
    }
    if (!request.url.isValid() || !isWebScheme(request.url) || request.url.host().isEmpty()) {
        errorText_ = QStringLiteral("Only http and https addresses can be fetched");
        return false;
    }
    if (request.url.scheme().toLower() == QLatin1String("https") && !httpsAvailable()) {
        errorText_ = QStringLiteral("HTTPS is not available");
        return false;
    }
    request_ = request;
    // These fields belong to the whole request, across its redirects; connectTo resets what
    // belongs to a single hop.
    redirects_ = 0;
    location_.clear();
    body_.clear();
    errorText_.clear();
    busy_ = true;
    connectTo(request.url);
    return true;
}

void WebHttpClient::abort(const QString &reason)
{
    if (busy_)
        fail(reason);
}

void WebHttpClient::connectTo(const QUrl &url)
{
    current_ = url;
    stage_ = Stage::Headers;
    buffer_.clear();
    headerBytes_ = 0;
    status_ = 0;
    reason_.clear();
    contentType_.clear();
    locationHeader_.clear();
    // -1 means that no length is known, and for chunkLeft_ that a chunk size line comes next.
    remaining_ = -1;
    chunkLeft_ = -1;
    const bool secure = url.scheme().toLower() == QLatin1String("https");
    if (secure) {
        // The request is sent on encrypted, not on connected, so nothing of it leaves before the
        // handshake is done.
        auto *ssl = new QSslSocket(this);
        socket_ = ssl;
        if (!extraAuthorities_.isEmpty()) {
            QSslConfiguration tls = ssl->sslConfiguration();
            // Added to the authorities already in the configuration, not put in their place.
            tls.addCaCertificates(extraAuthorities_);
            ssl->setSslConfiguration(tls);
        }
        // Certificate or host name errors end the handshake: nothing is
        // ignored.
        connect(ssl, &QSslSocket::encrypted, this, &WebHttpClient::sendRequest);
    } else {
        socket_ = new QTcpSocket(this);
        connect(socket_, &QAbstractSocket::connected, this, &WebHttpClient::sendRequest);
    }
    // Plain http goes to an HTTP proxy as a request for the whole address;
    // a tunnel (what the socket would ask the proxy for) is commonly
    // allowed only to the https port.
    viaProxy_ = !secure && request_.proxy.type() == QNetworkProxy::HttpProxy;
    // For plain http the code below connects to the proxy itself, so the socket must not use one
    // as well. For https the socket gets the proxy and builds the tunnel.
    socket_->setProxy(viaProxy_ ? QNetworkProxy(QNetworkProxy::NoProxy) : request_.proxy);
    connect(socket_, &QIODevice::readyRead, this, &WebHttpClient::readSome);
    connect(socket_, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // A body without a known length ends where the server closes, so here the close is the
        // normal end. With a Content-Length of 100 and 60 bytes taken, remaining_ is 40 and the
        // close is an error.
        if (error == QAbstractSocket::RemoteHostClosedError && stage_ == Stage::Body && remaining_ < 0) {
            // Reading the last bytes can end the request, and its handler may delete this client;
            // the QPointer tells before any member is used.
            QPointer<WebHttpClient> self(this);
            readSome();
            if (self && busy_ && stage_ == Stage::Body)
                responseComplete();
            return;
        }
        if (busy_ && socket_)
            fail(socket_->errorString());
    });
    connect(socket_, &QAbstractSocket::disconnected, this, [this] {
        if (!busy_)
            return;
        QPointer<WebHttpClient> self(this);
        // Bytes still waiting in the socket may complete the answer, so they are read before the
        // close is judged. A chunked answer that has not reached its last chunk fails here.
        readSome();
        if (!self)
            return;
        if (busy_ && stage_ == Stage::Body && remaining_ < 0)
            responseComplete();
        else if (busy_)
            fail(QStringLiteral("The server closed the connection before its answer was complete"));
    });
    const quint16 port = quint16(url.port(secure ? 443 : 80));
    // Started before connecting, so that a host that never answers is covered too.
    idle_->start(idleTimeoutMs_);
    if (secure)
        static_cast<QSslSocket *>(socket_)->connectToHostEncrypted(url.host(), port);
    else if (viaProxy_)
        socket_->connectToHost(request_.proxy.hostName(), request_.proxy.port());
    else
        socket_->connectToHost(url.host(), port);
}

void WebHttpClient::sendRequest()
{
    if (!socket_)
        return;
    QByteArray path = current_.path(QUrl::FullyEncoded).toLatin1();
    if (path.isEmpty())
        path = "/";
    if (current_.hasQuery())
        path += '?' + current_.query(QUrl::FullyEncoded).toLatin1();
    // The caller's own target replaces path and query for the first hop only; a redirect uses the
    // address the server gave.
    if (redirects_ == 0 && !request_.target.isEmpty())
        path = request_.target;
    const bool secure = current_.scheme().toLower() == QLatin1String("https");
    QByteArray host = QUrl::toAce(current_.host());
    // The port is named only when it is not the scheme's own: "host:8080", but plain "host" for
    // http on port 80.
    if (current_.port() > 0 && current_.port() != (secure ? 443 : 80))
        host += ':' + QByteArray::number(current_.port());

    // Each line as sent, and as the log shows it when that differs.
    std::vector<std::pair<QByteArray, QByteArray>> lines;
    auto add = [&lines](const QByteArray &line, const QByteArray &shown = QByteArray()) {
        lines.emplace_back(line, shown);
    };
    add("GET " + (viaProxy_ ? "http://" + host + path : path) + " HTTP/1.1");
    add("Host: " + host);
    // Only for plain http. In a tunnel the socket deals with the proxy's log-in, and a header here
    // would reach the web server instead.
    if (viaProxy_ && !request_.proxy.user().isEmpty()) {
        const QByteArray pair = (request_.proxy.user() + QLatin1Char(':') + request_.proxy.password()).toUtf8();
        add("Proxy-Authorization: Basic " + pair.toBase64(), "Proxy-Authorization: Basic (hidden)");
    }
    // Header values are one line each: a line break from the user would
    // start a header of its own.
    auto oneLine = [](const QString &text) {
        QByteArray value = text.toUtf8();
        value.replace('\r', ' ').replace('\n', ' ');
        return value;
    };
    if (!request_.agent.isEmpty())
        add("User-Agent: " + oneLine(request_.agent));
    if (!request_.language.isEmpty())
        add("Accept-Language: " + oneLine(request_.language));
    add("Accept: */*");
    // Compared with the first address at each hop, so a redirect to another host, port or scheme
    // does not receive the user's name and password.
    if (request_.sendCredentials && sameServer(current_, request_.url)) {
        const QByteArray pair = (request_.userName + QLatin1Char(':') + request_.password).toUtf8();
        add("Authorization: Basic " + pair.toBase64(), "Authorization: Basic (hidden)");
    }
    // Each hop has its own socket, and the close can mark the end of a body without a length.
    add("Connection: close");
    QByteArray wire;
    for (const auto &[line, shown] : lines) {
        wire += line + "\r\n";
        // The log gets the shown form where there is one, so passwords stay out of it.
        if (onCommand)
            onCommand(QString::fromUtf8(shown.isEmpty() ? line : shown));
    }
    wire += "\r\n";
    socket_->write(wire);
    idle_->start(idleTimeoutMs_);
}

void WebHttpClient::readSome()
{
    if (!socket_ || !busy_)
        return;
    const QByteArray data = socket_->readAll();
    if (data.isEmpty())
        return;
    idle_->start(idleTimeoutMs_);
    if (stage_ == Stage::Headers) {
        buffer_ += data;
        // False means that the request ended, failed or moved on to a new socket, and the client
        // may be freed, so nothing is read from it afterwards.
        if (!parseHeaders())
            return;
        // Still in Headers means that the blank line has not come yet; buffer_ keeps the part for
        // the next call.
        if (stage_ == Stage::Headers || !busy_)
            return;
        // The read that completed the headers may already hold the start of the body.
        const QByteArray rest = buffer_;
        buffer_.clear();
        if (stage_ == Stage::Body)
            takeBody(rest.constData(), rest.size());
        else if (stage_ == Stage::Chunks) {
            buffer_ = rest;
            takeChunked();
        }
        return;
    }
    if (stage_ == Stage::Body)
        takeBody(data.constData(), data.size());
    else if (stage_ == Stage::Chunks) {
        buffer_ += data;
        takeChunked();
    }
}

// Returns true when more data is needed or the body stage was entered, and false when the caller
// must stop.
bool WebHttpClient::parseHeaders()
{
    for (;;) {
        // Accepts header blocks that end with CRLF CRLF or with bare LF LF, whichever comes first,
        // and skip drops the 4 or 2 bytes of the blank line.
        const int end = buffer_.indexOf("\r\n\r\n");
        const int endLf = buffer_.indexOf("\n\n");
        int blockEnd = -1;
        int skip = 0;
        if (end >= 0 && (endLf < 0 || end < endLf)) {
            blockEnd = end;
            skip = 4;
        } else if (endLf >= 0) {
            blockEnd = endLf;
            skip = 2;
        }
        if (blockEnd < 0) {
            if (buffer_.size() > kMaxHeaderBytes) {
                fail(QStringLiteral("The server's header lines are too long"));
                return false;
            }
            return true;
        }
        // A block that arrives complete in one large read does not pass the check above, so the
        // limit of 65536 bytes is tested here as well.
        if (blockEnd > kMaxHeaderBytes) {
            fail(QStringLiteral("The server's header lines are too long"));
            return false;
        }
        const QByteArray block = buffer_.left(blockEnd);
        buffer_.remove(0, blockEnd + skip);
        const QList<QByteArray> lines = block.split('\n');
        const QByteArray statusLine = lines.value(0).trimmed();
        if (!statusLine.startsWith("HTTP/")) {
            fail(QStringLiteral("The server's answer is not HTTP"));
            return false;
        }
        const QList<QByteArray> parts = statusLine.split(' ');
        bool ok = false;
        status_ = parts.value(1).toInt(&ok);
        if (!ok || status_ < 100 || status_ > 999) {
            fail(QStringLiteral("The server's answer is not HTTP"));
            return false;
        }
        // Whatever follows the two first words and their spaces: in "HTTP/1.1 404 Not Found" it
        // starts at 8 + 3 + 2 = 13. Without a phrase it is empty.
        reason_ = QString::fromLatin1(statusLine.mid(parts.value(0).size() + parts.value(1).size() + 2)).trimmed();
        if (onHeaderLine)
            onHeaderLine(QString::fromLatin1(statusLine));
        // Reset for each block, so that nothing from an interim answer carries over to the final
        // one.
        bool chunked = false;
        qint64 length = -1;
        contentType_.clear();
        locationHeader_.clear();
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            if (line.isEmpty())
                continue;
            if (onHeaderLine)
                onHeaderLine(QString::fromLatin1(line));
            const int colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-type")
                contentType_ = QString::fromLatin1(value);
            else if (name == "location")
                locationHeader_ = value;
            else if (name == "set-cookie" && onCookie)
                onCookie(QString::fromLatin1(value));
            else if (name == "transfer-encoding" && value.toLower().contains("chunked"))
                chunked = true;
            else if (name == "content-length") {
                bool number = false;
                const qint64 n = value.toLongLong(&number);
                // A length that is no number or is negative is ignored, and the body then runs
                // until the server closes.
                if (number && n >= 0)
                    length = n;
            }
        }
        // The header and cookie callbacks may have aborted the request.
        if (!busy_)
            return false;
        // An interim answer: the real one follows.
        if (status_ >= 100 && status_ < 200)
            continue;
        const bool redirect = (status_ == 301 || status_ == 302 || status_ == 303 || status_ == 307 ||
                               status_ == 308) &&
                              !locationHeader_.isEmpty();
        if (redirect) {
            const QUrl target = current_.resolved(QUrl::fromEncoded(locationHeader_));
            if (!target.isValid() || !isWebScheme(target) || target.host().isEmpty()) {
                fail(QStringLiteral("The server redirected to an address that is not http or https"));
                return false;
            }
            if (current_.scheme().toLower() == QLatin1String("https") &&
                target.scheme().toLower() != QLatin1String("https")) {
                fail(QStringLiteral("Refused a redirect from https to http"));
                return false;
            }
            if (++redirects_ > kMaxRedirects) {
                fail(QStringLiteral("Too many redirects"));
                return false;
            }
            location_ = target;
            body_.clear();
            if (onLocationChange)
                onLocationChange(target.toString());
            // The callback may have aborted the request; connecting now would go on with one
            // already reported as ended.
            if (!busy_)
                return false;
            // connectTo overwrites socket_, so the old socket is cut off first and its late
            // signals cannot disturb the new hop.
            dropSocket();
            connectTo(target);
            return false;
        }
        // No body bytes will follow, so waiting for data would last until the close or the
        // time-out.
        if (status_ == 204 || status_ == 304 || length == 0) {
            responseComplete();
            return false;
        }
        // With chunks the length is ignored and remaining_ stays -1, since the chunk sizes mark
        // the end.
        if (chunked) {
            stage_ = Stage::Chunks;
            chunkLeft_ = -1;
        } else {
            stage_ = Stage::Body;
            remaining_ = length;
        }
        return true;
    }
}

// Takes n bytes into the sink, or into body_ without one. False means that the request has ended,
// well or badly, and the caller must return without using the client.
bool WebHttpClient::takeBody(const char *data, qint64 n)
{
    // Bytes beyond the announced length are dropped: with 10 remaining and 15 received, 10 are
    // taken.
    if (remaining_ >= 0 && n > remaining_)
        n = remaining_;
    if (n > 0) {
        if (sink_) {
            if (sink_->write(data, n) != n) {
                fail(QStringLiteral("Could not write the answer: %1").arg(sink_->errorString()));
                return false;
            }
        } else {
            // Checked before appending, so body_ never grows past the cap; a negative cap sets no
            // limit. A sink has no such limit.
            if (memoryCap_ >= 0 && body_.size() + n > memoryCap_) {
                fail(QStringLiteral("The answer is larger than %1 bytes").arg(memoryCap_));
                return false;
            }
            body_.append(data, n);
        }
    }
    if (remaining_ >= 0) {
        remaining_ -= n;
        if (remaining_ == 0 && stage_ == Stage::Body) {
            responseComplete();
            return false;
        }
    }
    return true;
}

// Works through buffer_ and returns when more data is needed. "5", "hello" and "0" on lines of
// their own give the body "hello": 5 sets chunkLeft_, the data uses it up, and 0 ends the answer.
bool WebHttpClient::takeChunked()
{
    while (busy_ && stage_ == Stage::Chunks) {
        if (chunkLeft_ < 0) {
            const int lineEnd = buffer_.indexOf('\n');
            if (lineEnd < 0) {
                // A size line is short, so 1024 bytes without a line end are taken as a broken
                // answer instead of being collected further.
                if (buffer_.size() > 1024) {
                    fail(QStringLiteral("The server's answer is not valid HTTP"));
                    return false;
                }
                return true;
            }
            QByteArray sizeText = buffer_.left(lineEnd).trimmed();
            buffer_.remove(0, lineEnd + 1);
            // The line break after a chunk's data shows up here as an empty line and is skipped.
            if (sizeText.isEmpty())
                continue;
            const int semicolon = sizeText.indexOf(';');
            // Extensions after ";" are cut off: "1a;x=y" leaves "1a", which is 26 in hexadecimal.
            if (semicolon >= 0)
                sizeText.truncate(semicolon);
            bool ok = false;
            const qint64 size = sizeText.trimmed().toLongLong(&ok, 16);
            if (!ok || size < 0) {
                fail(QStringLiteral("The server's answer is not valid HTTP"));
                return false;
            }
            if (size == 0) {
                responseComplete();
                return false;
            }
            chunkLeft_ = size;
        }
        if (buffer_.isEmpty())
            return true;
        // A chunk may arrive in parts; what is missing stays in chunkLeft_ for the next call.
        const qint64 n = std::min<qint64>(chunkLeft_, buffer_.size());
        const qint64 saved = remaining_;
        // Keeps takeBody from counting a chunk against a length. It is not restored after a false,
        // because the client may be gone by then.
        remaining_ = -1;
        if (!takeBody(buffer_.constData(), n))
            return false;
        remaining_ = saved;
        buffer_.remove(0, int(n));
        chunkLeft_ -= n;
        if (chunkLeft_ == 0)
            chunkLeft_ = -1;
    }
    return true;
}

void WebHttpClient::responseComplete()
{
    // Set before the socket is dropped, so that nothing arriving later is taken as body.
    stage_ = Stage::Done;
    dropSocket();
    finish(0);
}

void WebHttpClient::fail(const QString &text)
{
    // Only the first failure counts, so one request cannot report its end twice.
    if (!busy_)
        return;
    errorText_ = text;
    stage_ = Stage::Done;
    dropSocket();
    finish(-1);
}

void WebHttpClient::finish(int error)
{
    // Cleared before the handler runs, so the handler finds the client idle.
    busy_ = false;
    idle_->stop();
    // The handler may free this client: nothing here after it.
    if (onDone)
        onDone(error);
}

void WebHttpClient::dropSocket()
{
    if (!socket_)
        return;
    QAbstractSocket *socket = socket_;
    // Nulled and disconnected before abort(), so that the signals abort() sends do not come back
    // into the error and disconnect handlers as a new failure.
    socket_ = nullptr;
    socket->disconnect(this);
    socket->abort();
    // It may be the sender of the signal running now.
    socket->deleteLater();
}
