#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <memory>

class QTcpSocket;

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

// One raw TCP connection to the services, for requests no HTTP client would
// send (cut or oversized header blocks, HTTP/1.0, several requests at once).
class RawConnection
{
public:
    explicit RawConnection(quint16 port, int timeoutMs = 10000);
    ~RawConnection();

    bool isConnected() const;
    // Writes bytes; false when the connection is gone.
    bool send(const QByteArray &bytes);
    // Reads one answer (status line, header fields, Content-Length body);
    // status 0 when none came within the time-out or the connection closed first.
    Response readAnswer(int timeoutMs = 10000);
    // True when the server closes the connection within the time-out.
    bool waitClosedByServer(int timeoutMs = 10000);

private:
    bool fill(int timeoutMs);

    std::unique_ptr<QTcpSocket> m_socket;
    QByteArray m_buffer;
};

} // namespace ServicesHttp
