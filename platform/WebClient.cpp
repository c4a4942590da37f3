#include "WebClient.h"
#include "Clock.h"
#include "Logging.h"
#include "Routine.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <functional>

// Shared by the WebCall and the reply's handlers, so it outlives whichever goes first. There is
// one resume slot, hence one waiter per request.
struct WebPending {
    bool done = false;
    WebResult result;
    std::function<void()> resume;
};

namespace {
// Errors of the connection or of the HTTP exchange itself, as opposed to the
// error statuses a server answers with (404, 500, ...).
bool transferFailed(QNetworkReply::NetworkError error)
{
    // Qt groups its error codes by range. HostNotFoundError (3) gives true; ContentNotFoundError
    // (203, a 404) and InternalServerError (401, a 500) give false, as the server did answer.
    const int code = int(error);
    return (code >= 1 && code <= 199) || (code >= 301 && code <= 399);
}
}  // namespace

bool WebCall::await_ready() const noexcept
{
    // True when the reply finished before the co_await. Suspending then would wait forever,
    // because the finished handler has already run.
    return m_pending->done;
}

void WebCall::await_suspend(std::coroutine_handle<> handle)
{
    m_pending->resume = [handle] { handle.resume(); };
}

WebResult WebCall::await_resume() const
{
    // The owner may have gone during the wait; throwing here ends the routine before it touches
    // that owner again.
    if (!routine::ownerAlive(m_owner))
        throw routine::RoutineStopped();
    // Handed over, not copied: a large answer then lives once, with its reader.
    return std::move(m_pending->result);
}

WebClient::WebClient(Clock &clock, QObject *parent) : QObject(parent), m_clock(clock), m_nam(this)
{
    // Redirects are followed, except from https to http.
    m_nam.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QByteArray WebClient::encodeForm(const FormFields &form)
{
    QByteArray out;
    for (const auto &[key, value] : form) {
        if (!out.isEmpty())
            out += '&';
        // Key and value are escaped separately, so a "&" or "=" inside them cannot split a field:
        // ("a b", "1&2") becomes a%20b=1%262.
        out += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

std::shared_ptr<WebPending> WebClient::start(QNetworkReply *reply, const QString &what, double timeoutSeconds,
                                             Timeout kind, double totalSeconds)
{
    auto pending = std::make_shared<WebPending>();
    ++m_inFlight;
    QPointer<QNetworkReply> guard(reply);
    const auto giveUp = [guard, pending] {
        if (guard && !pending->done) {
            pending->result.timedOut = true;
            guard->abort();
        }
    };
    // The time-out's clock call; an idle time-out is set again whenever bytes
    // of the answer arrive. The limit on the whole exchange is never set again.
    auto timer = std::make_shared<quint64>(0);
    auto wholeTimer = std::make_shared<quint64>(0);
    const auto arm = [this, timer, timeoutSeconds, giveUp] {
        if (*timer)
            m_clock.cancel(*timer);
        *timer = m_clock.callAfter(timeoutSeconds, giveUp);
    };
    if (timeoutSeconds > 0) {
        arm();
        if (kind == Timeout::Idle) {
            // readyRead comes with every part of the body (downloadProgress is
            // held back to one in 100 ms of real time).
            connect(reply, &QNetworkReply::readyRead, this, arm);
            connect(reply, &QNetworkReply::metaDataChanged, this, arm);
            if (totalSeconds > 0)
                *wholeTimer = m_clock.callAfter(totalSeconds, giveUp);
        }
    }
    connect(reply, &QNetworkReply::finished, this, [this, reply, pending, what, timer, wholeTimer] {
        for (const quint64 call : {*timer, *wholeTimer})
            if (call)
                m_clock.cancel(call);
        --m_inFlight;
        WebResult &r = pending->result;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (reply->isOpen())
            r.body = reply->readAll();
        if (status.isValid() && !r.timedOut && !transferFailed(reply->error())) {
            r.status = status.toInt();
            if (!r.ok())
                r.error = QStringLiteral("HTTP %1").arg(r.status);
        } else {
            // No answer, or one whose transfer broke off (a connection dropped
            // mid-body): whatever status came first, the request failed.
            r.connectionFailed = true;
            r.status = status.isValid() ? status.toInt() : 0;
            r.error = r.timedOut ? QStringLiteral("timed out") : reply->errorString();
        }
        if (r.ok())
            qCDebug(lcWeb) << what << reply->url().toString() << r.status;
        else
            qCWarning(lcWeb) << "request failed:" << what << reply->url().toString() << r.error;
        reply->deleteLater();
        pending->done = true;
        if (auto resume = std::move(pending->resume))
            resume();
    });
    return pending;
}

WebCall WebClient::post(QObject *owner, const QUrl &url, const FormFields &form, double timeoutSeconds, Timeout kind,
                        double totalSeconds)
{
    QNetworkRequest req(url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    auto pending = start(m_nam.post(req, encodeForm(form)), QStringLiteral("POST"), timeoutSeconds, kind, totalSeconds);
    return WebCall(*this, owner, pending);
}

WebCall WebClient::get(QObject *owner, const QUrl &url, const Headers &headers, double timeoutSeconds, Timeout kind,
                       double totalSeconds)
{
    QNetworkRequest req(url);
    for (const auto &[name, value] : headers)
        req.setRawHeader(name, value);
    auto pending = start(m_nam.get(req), QStringLiteral("GET"), timeoutSeconds, kind, totalSeconds);
    return WebCall(*this, owner, pending);
}

void WebClient::postAndForget(const QUrl &url, const FormFields &form)
{
    QNetworkRequest req(url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // The returned state is dropped here; the finished handler holds its own reference until the
    // reply ends.
    start(m_nam.post(req, encodeForm(form)), QStringLiteral("POST"), 0);
}

void WebClient::getAndForget(const QUrl &url, const Headers &headers)
{
    QNetworkRequest req(url);
    for (const auto &[name, value] : headers)
        req.setRawHeader(name, value);
    start(m_nam.get(req), QStringLiteral("GET"), 0);
}
