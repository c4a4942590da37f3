#include "HttpConnection.h"

#include "Metrics.h"
#include "RequestLog.h"

#include <QScopedValueRollback>
#include <QTcpSocket>
#include <QTimer>

#include <exception>

#include <sys/socket.h>
#include <unistd.h>

namespace VelmoServices {

namespace {

// Room for one request of the largest kind, after empty lines before it.
constexpr qsizetype kMaxBufferBytes = 2 * HttpRequestParser::kMaxHeadBytes + HttpRequestParser::kMaxBodyBytes;
// Answers up to this size go out in one write with their header block.
constexpr qsizetype kJoinedWriteBytes = 16 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Status";
    }
}

} // namespace

HttpConnection::HttpConnection(qintptr descriptor, quint64 id, const Handler *handler, Poster poster,
                               std::function<qint64()> nowMs, QObject *parent)
    : QObject(parent), m_socket(new QTcpSocket(this)), m_id(id), m_handler(handler), m_poster(std::move(poster)),
      m_nowMs(std::move(nowMs))
{
    // The idle time counts from here, so a client that connects and sends nothing also times out.
    m_lastProgressMs = m_nowMs();
    // On failure the socket has not taken the descriptor, so it is closed here; no signals get
    // connected and isOpen() stays false.
    if (!m_socket->setSocketDescriptor(descriptor)) {
        ::close(int(descriptor));
        return;
    }
    // A full socket buffer stops reading from the network: the client waits.
    m_socket->setReadBufferSize(kSocketBufferBytes);
    // Turns off Nagle's algorithm, so the end of an answer is not held back until the client
    // acknowledges earlier bytes.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::process);
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
        // Each chunk the network takes counts as progress, so a slow but steady download is not
        // idle. Once all is out, process() must run again, because it returns early while bytes
        // are still unsent.
        progressed();
        if (m_socket->bytesToWrite() > 0)
            return;
        if (m_closeWhenWritten)
            shutDownSendingSide();
        else
            process();
    });
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpConnection::finished);
}

HttpConnection::~HttpConnection() = default;

bool HttpConnection::isOpen() const
{
    // ClosingState counts as open: after disconnectFromHost() the rest of the answer may still be
    // going out.
    return m_socket->state() == QAbstractSocket::ConnectedState || m_socket->state() == QAbstractSocket::ClosingState;
}

void HttpConnection::closeIfIdle(qint64 idleMs)
{
    if (m_phase == Phase::Waiting || m_nowMs() - m_lastProgressMs < idleMs)
        return;
    close();
}

std::optional<qint64> HttpConnection::idleSinceMs() const
{
    if (m_phase == Phase::Waiting)
        return std::nullopt;
    return m_lastProgressMs;
}

void HttpConnection::drain()
{
    m_draining = true;
    if (m_phase == Phase::Waiting || m_socket->bytesToWrite() > 0)
        return;
    close();
}

void HttpConnection::close()
{
    m_socket->abort();
    emit finished();
}

void HttpConnection::process()
{
    // Writing can report bytesWritten at once, which calls back in here.
    if (m_inProcess)
        return;
    const QScopedValueRollback guard(m_inProcess, true);
    if (m_draining && m_phase == Phase::Reading) {
        if (m_socket->bytesToWrite() == 0)
            close();
        return;
    }
    if (m_phase == Phase::Draining) {
        m_socket->skip(m_socket->bytesAvailable());
        return;
    }
    while (m_phase == Phase::Reading && !m_draining && m_socket->state() == QAbstractSocket::ConnectedState) {
        // The next request waits until the previous answer has left.
        if (m_socket->bytesToWrite() > 0)
            return;
        const qsizetype room = kMaxBufferBytes - m_buffer.size();
        if (room > 0 && m_socket->bytesAvailable() > 0)
            m_buffer += m_socket->read(room);
        switch (m_parser.parse(m_buffer)) {
        case HttpRequestParser::State::NeedMore:
            if (m_parser.takeContinueRequest()) {
                m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
                m_socket->flush();
            }
            if (m_socket->bytesAvailable() == 0 || m_buffer.size() >= kMaxBufferBytes)
                return;
            continue;
        case HttpRequestParser::State::Refused:
            refuse(m_parser.refusalStatus(), m_parser.refusalReason());
            return;
        case HttpRequestParser::State::Complete:
            break;
        }
        const bool keepAlive = m_parser.keepAlive();
        HttpRequest request = m_parser.takeRequest();
        m_buffer.remove(0, m_parser.consumed());
        m_parser.reset();
        request.peer = m_socket->peerAddress();
        progressed();
        m_requestTime.start();

        HttpReply reply;
        try {
            reply = (*m_handler)(request);
        } catch (const std::exception &e) {
            reply = HttpReply();
            reply.status = 500;
            reply.body = QByteArray("internal error: ") + e.what();
        }
        if (reply.deferred) {
            m_phase = Phase::Waiting;
            m_waitingFor = request;
            m_waitingKeepAlive = keepAlive;
            m_waitingNote = reply.logNote;
            const auto deferred = reply.deferred;
            deferred->setReceiver([poster = m_poster, id = m_id](HttpReply late) { poster(id, std::move(late)); });
            return;
        }
        if (reply.holdBackMs > 0) {
            // The timer belongs to this connection and dies with it, so an
            // answer to a client that gave up is never written.
            m_phase = Phase::Waiting;
            QTimer::singleShot(reply.holdBackMs, this, [this, request, reply, keepAlive] {
                m_phase = Phase::Reading;
                answer(request, reply, keepAlive, reply.holdBackMs);
                process();
            });
            return;
        }
        answer(request, reply, keepAlive, 0);
    }
}

void HttpConnection::deliver(const HttpReply &reply)
{
    if (m_phase != Phase::Waiting)
        return;
    m_phase = Phase::Reading;
    const HttpRequest request = std::exchange(m_waitingFor, HttpRequest());
    HttpReply late = reply;
    // A late reply without a note of its own takes the one the handler gave when it deferred.
    if (late.logNote.isEmpty())
        late.logNote = std::exchange(m_waitingNote, QByteArray());
    // When the client has hung up, nothing is written and no log line appears either, as answer()
    // does both.
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        answer(request, late, m_waitingKeepAlive, 0);
    // Picks up requests that arrived during the wait, when process() left them unread.
    process();
}

void HttpConnection::answer(const HttpRequest &request, const HttpReply &reply, bool keepAlive, int heldBackMs)
{
    RequestLog::write(request.method, request.path, reply.status, heldBackMs, reply.logNote);
    Metrics::instance().answered(request.path, reply.status, m_requestTime.nsecsElapsed());
    keepAlive = keepAlive && !m_draining;
    write(reply, keepAlive);
    progressed();
    if (!keepAlive)
        m_socket->disconnectFromHost();
}

void HttpConnection::refuse(int status, const QByteArray &reason)
{
    const HttpRequest &request = m_parser.request();
    RequestLog::write(request.method.isEmpty() ? QByteArray("-") : request.method,
                      request.path.isEmpty() ? QByteArray("-") : request.path, status, 0, reason);
    Metrics::instance().answered(request.path, status, 0);
    HttpReply reply;
    reply.status = status;
    reply.body = reason;
    m_phase = Phase::Draining;
    m_buffer.clear();
    m_closeWhenWritten = true;
    write(reply, false);
    if (m_socket->bytesToWrite() == 0)
        shutDownSendingSide();
    m_socket->skip(m_socket->bytesAvailable());
}

void HttpConnection::shutDownSendingSide()
{
    // The client reads the answer and hangs up; what it still sends is dropped.
    m_closeWhenWritten = false;
    // Shuts only the sending direction on the raw descriptor; disconnectFromHost() would close the
    // socket for reading too.
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
}

void HttpConnection::write(const HttpReply &reply, bool keepAlive)
{
    QByteArray head;
    head.reserve(256);
    head += "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    // On a kept-alive connection this length is how the client finds the end of the answer.
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    for (const auto &[name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    if (reply.body.size() <= kJoinedWriteBytes) {
        m_socket->write(head + reply.body);
    } else {
        // The body is shared with the server's cache, not copied.
        m_socket->write(head);
        m_socket->write(reply.body);
    }
    // Sends what the network takes now; the event loop writes the rest and reports it through
    // bytesWritten.
    m_socket->flush();
}

} // namespace VelmoServices
