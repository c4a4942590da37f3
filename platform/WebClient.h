#pragma once
// The one choke point for HTTP: URL-encoded form POSTs and GETs with headers
// and a time-out, awaited from a routine or sent fire-and-forget. Every
// request is logged; every failure is logged with its address and reason.
// Time-outs run on the platform clock.
#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <coroutine>
#include <memory>

class Clock;
class QNetworkReply;

struct WebResult {
    bool connectionFailed = false;  // no whole answer: refused, unreachable, timed out, cut off
    bool timedOut = false;
    int status = 0;                 // HTTP status when an answer came (also one cut off)
    QByteArray body;
    QString error;                  // the reason, for the debug log

    bool ok() const { return !connectionFailed && status >= 200 && status < 300; }
    bool httpError() const { return !connectionFailed && !ok(); }
    QString text() const { return QString::fromUtf8(body); }
};

using FormFields = QList<QPair<QString, QString>>;
using Headers = QList<QPair<QByteArray, QByteArray>>;

class WebClient;

class WebCall {
public:
    WebCall(WebClient &client, QObject *owner, std::shared_ptr<struct WebPending> pending)
        : m_client(client), m_owner(owner), m_pending(std::move(pending)) {}
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> handle);
    WebResult await_resume() const;

private:
    WebClient &m_client;
    QPointer<QObject> m_owner;
    std::shared_ptr<struct WebPending> m_pending;
};

class WebClient : public QObject {
    Q_OBJECT
public:
    explicit WebClient(Clock &clock, QObject *parent = nullptr);

    // Total: the request gives up `timeoutSeconds` after it was sent. Idle: it
    // gives up once nothing has arrived for `timeoutSeconds` (a large answer on
    // a slow link goes on as long as bytes keep coming) and, when
    // `totalSeconds` is above 0, also that long after it was sent, however
    // the bytes trickle in.
    enum class Timeout { Total, Idle };

    // co_await web.post(this, url, {{"app", "Velmo"}}, 10.0)
    WebCall post(QObject *owner, const QUrl &url, const FormFields &form, double timeoutSeconds = 0.0,
                 Timeout kind = Timeout::Total, double totalSeconds = 0.0);
    WebCall get(QObject *owner, const QUrl &url, const Headers &headers = {}, double timeoutSeconds = 0.0,
                Timeout kind = Timeout::Total, double totalSeconds = 0.0);
    void postAndForget(const QUrl &url, const FormFields &form);
    void getAndForget(const QUrl &url, const Headers &headers = {});

    static QByteArray encodeForm(const FormFields &form);
    int inFlight() const { return m_inFlight; }

private:
    std::shared_ptr<WebPending> start(QNetworkReply *reply, const QString &what, double timeoutSeconds,
                                      Timeout kind = Timeout::Total, double totalSeconds = 0.0);

    Clock &m_clock;
    QNetworkAccessManager m_nam;  // a child: the replies in flight are among this object's children
    int m_inFlight = 0;
};
