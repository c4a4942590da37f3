#include "ServicesHttp.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace ServicesHttp {

namespace {

Response run(QNetworkAccessManager &nam, QNetworkReply *reply)
{
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished will not emit the signal again, and the loop would never
    // end.
    if (!reply->isFinished())
        loop.exec();
    Response r;
    r.elapsedMs = timer.elapsed();
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.body = reply->isOpen() ? reply->readAll() : QByteArray();
    r.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    for (const auto &pair : reply->rawHeaderPairs())
        r.headers.append(pair);
    // HTTP error statuses are answers, not failures.
    if (reply->error() != QNetworkReply::NoError && r.status == 0)
        r.error = reply->errorString();
    reply->deleteLater();
    Q_UNUSED(nam);
    return r;
}

} // namespace

QByteArray Response::header(const QByteArray &name) const
{
    // Names match in any case; of repeated fields the first wins.
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

Response get(const QUrl &url, const Headers &headers, int timeoutMs)
{
    QNetworkAccessManager nam;
    QNetworkRequest request(url);
    // This also ends the loop in run when the server stays silent: the reply is aborted and then
    // emits finished.
    request.setTransferTimeout(timeoutMs);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    return run(nam, nam.get(request));
}

Response post(const QUrl &url, const QByteArray &body, const QByteArray &contentType, int timeoutMs)
{
    QNetworkAccessManager nam;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return run(nam, nam.post(request, body));
}

QByteArray form(const QList<QPair<QString, QString>> &fields, bool blanksAsPlus)
{
    QByteArrayList parts;
    for (const auto &[name, value] : fields) {
        // Encoding comes first, so a real plus is already %2B when blanks turn into "+": "a b+c"
        // becomes "a+b%2Bc".
        QByteArray encoded = QUrl::toPercentEncoding(value);
        if (blanksAsPlus)
            encoded.replace("%20", "+");
        parts.append(QUrl::toPercentEncoding(name) + '=' + encoded);
    }
    return parts.join('&');
}

} // namespace ServicesHttp
