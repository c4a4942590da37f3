#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

// Small blocking HTTP client for tests against velmo-services: each call runs
// its own event loop until the answer (or timeoutMs) arrives.
namespace ServicesHttp {

struct Response
{
    int status = 0;            // HTTP status; 0 when no answer came
    QByteArray body;
    QByteArray contentType;
    QList<QPair<QByteArray, QByteArray>> headers;
    QString error;             // set when the connection failed or timed out
    qint64 elapsedMs = 0;

    QByteArray header(const QByteArray &name) const;
};

using Headers = QList<QPair<QByteArray, QByteArray>>;

Response get(const QUrl &url, const Headers &headers = {}, int timeoutMs = 10000);
Response post(const QUrl &url, const QByteArray &body,
              const QByteArray &contentType = "application/x-www-form-urlencoded", int timeoutMs = 10000);

// URL-encoded form body. Values are percent-encoded in full ("+" becomes
// %2B, a blank %20); with blanksAsPlus a blank is written "+" as HTML forms do.
QByteArray form(const QList<QPair<QString, QString>> &fields, bool blanksAsPlus = false);

} // namespace ServicesHttp
