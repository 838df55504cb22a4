// The channel between a running program and a second start of it: a local
// socket (QLocalServer) in the user's private runtime folder, reachable only
// by that user. The running program listens (InstanceServer); the second
// start connects and asks one request (askInstance), which the server's
// handler answers on the server's thread. A socket left by a program that
// died is found stale (nobody answers) and replaced.
//
// A request carries a kind, the sender's working folder and a text; the
// answer is a text. Texts are capped: a longer request is refused by the
// sender, never cut.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLocalServer;

struct InstanceRequest {
    QString kind;
    QString folder;
    QString text;
};

// The socket path of a channel name in the user's runtime folder; empty
// without one.
QString instanceSocketPath(const QString &name);

class InstanceServer : public QObject {
public:
    using Handler = std::function<QString(const InstanceRequest &)>;

    // Longest text a request may carry, in UTF-16 units.
    static constexpr int kMaxTextUnits = 1 << 16;

    explicit InstanceServer(Handler handler, QObject *parent = nullptr);
    ~InstanceServer() override;

    // Listens on the socket path, replacing a stale socket; false when
    // another live program listens there or the socket cannot be made.
    bool listen(const QString &socketPath);
    bool isListening() const;
    QString socketPath() const;

private:
    void serve();

    Handler handler_;
    QLocalServer *server_;
};

// Asks the program listening at the socket path; the answer, or nothing
// when nobody listens, the request is over the cap, or no answer came in
// time.
std::optional<QString> askInstance(const QString &socketPath, const InstanceRequest &request, int timeoutMs = 5000);
