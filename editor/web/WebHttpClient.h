// WebHttpClient: one HTTP or HTTPS GET at a time, written over a socket of
// our own so that the request carries exactly the header lines asked for
// (no agent and no Accept-Language unless given). HTTPS is checked against
// the system's certificate authorities and the host name; a redirect is
// followed (at most ten), never from https to http, and the credentials go
// only to the host first asked. Every line sent and received is reported
// through the callbacks, and the body goes to a device of the caller's (a
// file) or, up to a cap, into memory. Callbacks run on the thread that
// owns the client, from its event loop. Owned by whoever fetches: the web
// fetch's request, the update check.
#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkProxy>
#include <QSslCertificate>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QAbstractSocket;
class QIODevice;
class QTimer;

class WebHttpClient : public QObject {
public:
    struct Request {
        QUrl url;
        // Empty: the header line is not sent.
        QString agent;
        QString language;
        bool sendCredentials = false;
        QString userName;
        QString password;
        QNetworkProxy proxy{QNetworkProxy::NoProxy};
        // The first request's path and query exactly as encoded here (a
        // parsed address would decode "%2e"); empty: the address's.
        QByteArray target;
    };

    explicit WebHttpClient(QObject *parent = nullptr);
    ~WebHttpClient() override;

    // Every line of the request as sent (credentials hidden).
    std::function<void(const QString &)> onCommand;
    // Every header line of a response, its status line first.
    std::function<void(const QString &)> onHeaderLine;
    std::function<void(const QString &)> onCookie;
    // A redirect to this address is being followed; the body so far and
    // the header lines were of the answer that redirected.
    std::function<void(const QString &)> onLocationChange;
    // The request ended: error 0, or the reason in errorText().
    std::function<void(int error)> onDone;

    // The body goes to the device (not owned, kept open by the caller);
    // without one into memory, of which at most memoryCap bytes are kept
    // (more ends the request with an error).
    void setSink(QIODevice *device) { sink_ = device; }
    void setMemoryCap(qint64 bytes) { memoryCap_ = bytes; }
    // No data for this long ends the request with an error.
    void setIdleTimeout(int milliseconds) { idleTimeoutMs_ = milliseconds; }

    // False (with errorText) when the address is not http or https, or
    // https is not available; the request then does not start.
    bool start(const Request &request);
    bool busy() const { return busy_; }
    // Ends a running request; onDone follows at once with an error whose
    // text is the reason.
    void abort(const QString &reason = QStringLiteral("Aborted"));
    // Authorities trusted for HTTPS beyond the system's (a company's own).
    void setExtraAuthorities(const QList<QSslCertificate> &certificates) { extraAuthorities_ = certificates; }

    int statusCode() const { return status_; }
    const QString &reasonPhrase() const { return reason_; }
    const QString &contentType() const { return contentType_; }
    const QString &errorText() const { return errorText_; }
    const QUrl &location() const { return location_; }
    const QByteArray &body() const { return body_; }
    static bool httpsAvailable();

private:
    void connectTo(const QUrl &url);
    void sendRequest();
    void readSome();
    bool parseHeaders();
    bool takeBody(const char *data, qint64 n);
    bool takeChunked();
    void responseComplete();
    void fail(const QString &text);
    void finish(int error);
    void dropSocket();

    Request request_;
    QUrl current_;
    // A child of the client, so that it never outlives it.
    QAbstractSocket *socket_ = nullptr;
    QTimer *idle_ = nullptr;
    QIODevice *sink_ = nullptr;
    QList<QSslCertificate> extraAuthorities_;
    qint64 memoryCap_ = -1;
    int idleTimeoutMs_ = 60000;
    bool busy_ = false;
    // Plain http through an HTTP proxy: the request line names the whole
    // address and goes to the proxy.
    bool viaProxy_ = false;
    int redirects_ = 0;

    enum class Stage { Headers, Body, Chunks, Done } stage_ = Stage::Headers;
    QByteArray buffer_;
    QByteArray body_;
    qint64 remaining_ = -1;
    qint64 chunkLeft_ = -1;
    int headerBytes_ = 0;
    int status_ = 0;
    QString reason_;
    QString contentType_;
    QString errorText_;
    QUrl location_;
    QByteArray locationHeader_;
};
