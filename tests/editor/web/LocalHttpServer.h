// A small HTTP server of our own on 127.0.0.1 for the tests of the web
// fetch and the update check: each path answers with the raw bytes given
// (status line, header lines and body), or not at all (a silent server);
// every request's text is kept. Runs on the test's event loop.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

class LocalHttpServer : public QTcpServer {
public:
    LocalHttpServer()
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { take(socket); });
            }
        });
    }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
    // The answer to a path ("/a.html"; a request's query is not compared).
    void route(const QByteArray &path, const QByteArray &answer) { routes_[path] = answer; }
    // A page with its content type.
    void page(const QByteArray &path, const QByteArray &body, const QByteArray &type = "text/html; charset=windows-1252",
              const QByteArray &status = "200 OK")
    {
        route(path, "HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
                        QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }
    // Paths that never answer.
    void silent(const QByteArray &path) { silent_.append(path); }

    QList<QByteArray> requests;
    QList<QByteArray> paths;

private:
    void take(QTcpSocket *socket)
    {
        QByteArray &buffer = pending_[socket];
        buffer += socket->readAll();
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray request = buffer.left(end);
        buffer.clear();
        requests.append(request);
        const QByteArray target = request.split(' ').value(1);
        paths.append(target);
        const QByteArray path = target.split('?').value(0);
        if (silent_.contains(path))
            return;
        socket->write(routes_.value(path, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"));
        socket->disconnectFromHost();
    }

    QHash<QByteArray, QByteArray> routes_;
    QList<QByteArray> silent_;
    QHash<QTcpSocket *, QByteArray> pending_;
};

// The value of a header in a request's text; null when the header is absent.
inline QByteArray headerOf(const QByteArray &request, const QByteArray &name)
{
    for (const QByteArray &line : request.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return QByteArray();
}
