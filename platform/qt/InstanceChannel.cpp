/*
 * Carries one request and one answer over a local socket. askInstance sends a size-prefixed frame;
 * serve() collects it in a buffer per connection, checks it, runs the handler and writes a reply
 * without a size, then disconnects. Both sides apply the same limits through fits() and must use
 * the same stream version and magic number.
 */
#include "platform/qt/InstanceChannel.h"

#include "platform/Folders.h"

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

namespace {

constexpr quint32 kMagic = 0x5A454C31; // "ZEL1"
// A request frame: magic, kind, folder, text (QDataStream strings).
constexpr qint64 kMaxFrameBytes = qint64(InstanceServer::kMaxTextUnits) * 2 + 3 * 4096;

bool fits(const InstanceRequest &request)
{
    return request.text.size() <= InstanceServer::kMaxTextUnits && request.kind.size() <= 1024 &&
           request.folder.size() <= 4096;
}

QByteArray frameOf(const InstanceRequest &request)
{
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    // Pinned so that both ends read the strings alike even when built with different Qt releases.
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << request.kind << request.folder << request.text;
    QByteArray frame;
    QDataStream header(&frame, QIODevice::WriteOnly);
    // Four bytes, big-endian: a body of 300 bytes is preceded by 00 00 01 2C.
    header << quint32(body.size());
    return frame + body;
}

// A complete frame at the front of buffer is taken out of it.
std::optional<QByteArray> takeFrame(QByteArray &buffer)
{
    // Three outcomes: nothing means wait for more bytes, an empty array means refuse the
    // connection, anything else is the body.
    if (buffer.size() < 4)
        return std::nullopt;
    QDataStream header(buffer);
    quint32 size = 0;
    header >> size;
    // Tested before waiting for the body, so an oversized announcement is refused at once. The cap
    // is 143360 bytes; the largest request that fits() allows takes 141328.
    if (qint64(size) > kMaxFrameBytes)
        return QByteArray();
    if (buffer.size() < qint64(4 + size))
        return std::nullopt;
    QByteArray body = buffer.mid(4, size);
    buffer.remove(0, 4 + size);
    return body;
}

bool someoneListens(const QString &path)
{
    // Connects and drops the connection without sending anything; a live server sees it come and
    // go without its handler running.
    QLocalSocket probe;
    probe.connectToServer(path);
    bool live = probe.waitForConnected(1000);
    probe.abort();
    return live;
}

}

QString instanceSocketPath(const QString &name)
{
    std::u16string folder = userRuntimeFolder();
    if (folder.empty())
        return {};
    return QString::fromStdU16String(folder) + QLatin1Char('/') + name;
}

InstanceServer::InstanceServer(Handler handler, QObject *parent)
    : QObject(parent), handler_(std::move(handler)), server_(new QLocalServer(this))
{
    // Must be set before listen(), which applies it when creating the socket.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &InstanceServer::serve);
}

InstanceServer::~InstanceServer()
{
    server_->close();
}

bool InstanceServer::listen(const QString &socketPath)
{
    // Listening with access options puts the new socket in place of an old
    // one without asking: a live program's socket is never taken.
    if (socketPath.isEmpty() || someoneListens(socketPath))
        return false;
    // Reached only after nobody answered on the path.
    QLocalServer::removeServer(socketPath);
    return server_->listen(socketPath);
}

bool InstanceServer::isListening() const
{
    return server_->isListening();
}

QString InstanceServer::socketPath() const
{
    return server_->fullServerName();
}

void InstanceServer::serve()
{
    // Takes all connections that are waiting, not just one per signal.
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Shared with the lambda and kept between its calls, since a frame may arrive in several
        // pieces.
        auto buffer = std::make_shared<QByteArray>();
        QPointer<QLocalSocket> guard(socket);
        connect(socket, &QLocalSocket::readyRead, this, [this, guard, buffer] {
            if (!guard)
                return;
            *buffer += guard->readAll();
            std::optional<QByteArray> body = takeFrame(*buffer);
            if (!body)
                return;
            InstanceRequest request;
            quint32 magic = 0;
            QDataStream in(*body);
            in.setVersion(QDataStream::Qt_6_0);
            in >> magic >> request.kind >> request.folder >> request.text;
            // Everything is checked before the handler sees it; a bad frame drops the connection
            // with no reply, which askInstance reports as no answer.
            if (body->isEmpty() || magic != kMagic || in.status() != QDataStream::Ok || !fits(request)) {
                guard->abort();
                return;
            }
            // The handler may run a nested event loop (a dialog): the socket
            // may be gone when it returns.
            QString answer = handler_ ? handler_(request) : QString();
            if (!guard)
                return;
            QByteArray reply;
            QDataStream out(&reply, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_6_0);
            out << kMagic << answer;
            guard->write(reply);
            guard->flush();
            // Closes only after the pending reply bytes are written.
            guard->disconnectFromServer();
        });
    }
}

std::optional<QString> askInstance(const QString &socketPath, const InstanceRequest &request, int timeoutMs)
{
    if (socketPath.isEmpty() || !fits(request))
        return std::nullopt;
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    // The timeout applies to each wait separately, so a whole call may take several times
    // timeoutMs.
    if (!socket.waitForConnected(timeoutMs))
        return std::nullopt;
    socket.write(frameOf(request));
    if (!socket.waitForBytesWritten(timeoutMs))
        return std::nullopt;
    QByteArray reply;
    for (;;) {
        // A failed wait ends the loop only if nothing is left to read: the server disconnects
        // right after replying, and its last bytes may already be here.
        if (!socket.waitForReadyRead(timeoutMs) && socket.bytesAvailable() == 0)
            break;
        reply += socket.readAll();
        // The reply has no size, so it is parsed from its start after each read; a partial one
        // leaves the stream in an error state and the loop goes on.
        QDataStream in(reply);
        in.setVersion(QDataStream::Qt_6_0);
        quint32 magic = 0;
        QString answer;
        in >> magic >> answer;
        if (in.status() == QDataStream::Ok && magic == kMagic)
            return answer;
        if (socket.state() != QLocalSocket::ConnectedState)
            break;
    }
    return std::nullopt;
}
