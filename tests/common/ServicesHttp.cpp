#include "ServicesHttp.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>

namespace ServicesHttp {

namespace {

Response run(QNetworkAccessManager &nam, QNetworkReply *reply)
{
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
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
        QByteArray encoded = QUrl::toPercentEncoding(value);
        if (blanksAsPlus)
            encoded.replace("%20", "+");
        parts.append(QUrl::toPercentEncoding(name) + '=' + encoded);
    }
    return parts.join('&');
}

RawConnection::RawConnection(quint16 port, int timeoutMs) : m_socket(std::make_unique<QTcpSocket>())
{
    m_socket->connectToHost(QHostAddress::LocalHost, port);
    m_socket->waitForConnected(timeoutMs);
}

RawConnection::~RawConnection() = default;

bool RawConnection::isConnected() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

bool RawConnection::send(const QByteArray &bytes)
{
    if (!isConnected() || m_socket->write(bytes) != bytes.size())
        return false;
    while (m_socket->bytesToWrite() > 0) {
        if (!m_socket->waitForBytesWritten(10000))
            return false;
    }
    return true;
}

bool RawConnection::fill(int timeoutMs)
{
    if (m_socket->bytesAvailable() == 0 && !m_socket->waitForReadyRead(timeoutMs))
        return false;
    m_buffer += m_socket->readAll();
    return true;
}

Response RawConnection::readAnswer(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    auto left = [&] { return int(qMax<qint64>(1, timeoutMs - timer.elapsed())); };
    Response r;
    qsizetype headEnd = -1;
    while ((headEnd = m_buffer.indexOf("\r\n\r\n")) < 0) {
        if (timer.elapsed() >= timeoutMs || !fill(left())) {
            r.error = QStringLiteral("no answer");
            return r;
        }
    }
    const QList<QByteArray> lines = m_buffer.left(headEnd).split('\n');
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        r.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    length = r.header("Content-Length").toLongLong();
    r.contentType = r.header("Content-Type");
    const qsizetype bodyStart = headEnd + 4;
    while (m_buffer.size() < bodyStart + length) {
        if (timer.elapsed() >= timeoutMs || !fill(left())) {
            r.error = QStringLiteral("answer cut off");
            return r;
        }
    }
    const QList<QByteArray> statusLine = lines.first().split(' ');
    r.status = statusLine.size() >= 2 ? statusLine[1].toInt() : 0;
    r.body = m_buffer.mid(bodyStart, length);
    m_buffer.remove(0, bodyStart + length);
    r.elapsedMs = timer.elapsed();
    return r;
}

bool RawConnection::waitClosedByServer(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (m_socket->state() != QAbstractSocket::UnconnectedState) {
        if (timer.elapsed() >= timeoutMs)
            return false;
        m_socket->waitForReadyRead(int(qMax<qint64>(1, timeoutMs - timer.elapsed())));
        m_socket->readAll();
    }
    return true;
}

} // namespace ServicesHttp
