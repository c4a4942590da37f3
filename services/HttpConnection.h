#pragma once

#include "HttpReply.h"
#include "HttpRequestParser.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <optional>

class QTcpSocket;

namespace VelmoServices {

// One client connection: reads requests one after the other (keep-alive and
// pipelining for HTTP/1.1, one request for HTTP/1.0), hands each complete
// request to the handler and writes its answer.
//
// Memory per connection is bounded: the socket buffers at most
// kSocketBufferBytes, the request buffer at most one request within the
// parser's bounds, and the next request is not read before the previous
// answer has left. A refused request is answered, the sending side is shut
// and what the client still sends is read and dropped until it hangs up, so
// the client sees the answer instead of a reset connection.
class HttpConnection : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<HttpReply(const HttpRequest &)>;
    // Hands a deferred answer to the connection with that id, in its thread;
    // callable from any thread.
    using Poster = std::function<void(quint64 connectionId, HttpReply reply)>;

    static constexpr qint64 kSocketBufferBytes = 16 * 1024;

    // Takes over the connected socket descriptor; nowMs reads the worker's clock.
    HttpConnection(qintptr descriptor, quint64 id, const Handler *handler, Poster poster,
                   std::function<qint64()> nowMs, QObject *parent = nullptr);
    ~HttpConnection() override;

    bool isOpen() const;
    // Writes the deferred answer the connection is waiting for.
    void deliver(const HttpReply &reply);
    // Closes the connection when it has made no progress (no request
    // completed, no answer byte taken by the client) for idleMs.
    void closeIfIdle(qint64 idleMs);
    // Since when it made no progress; empty while it waits for its own
    // answer (it is not idle then).
    std::optional<qint64> idleSinceMs() const;
    // Closes it at once.
    void close();
    // The program stops: no further request is read; an idle connection
    // closes now, one with a request in hand once its answer has left.
    void drain();

signals:
    void finished();

private:
    enum class Phase { Reading, Waiting, Draining };

    void process();
    void answer(const HttpRequest &request, const HttpReply &reply, bool keepAlive, int heldBackMs);
    void refuse(int status, const QByteArray &reason);
    void write(const HttpReply &reply, bool keepAlive);
    void shutDownSendingSide();
    void progressed() { m_lastProgressMs = m_nowMs(); }

    QTcpSocket *m_socket = nullptr;
    quint64 m_id = 0;
    const Handler *m_handler = nullptr;
    Poster m_poster;
    std::function<qint64()> m_nowMs;
    HttpRequestParser m_parser;
    QByteArray m_buffer;
    Phase m_phase = Phase::Reading;
    bool m_closeWhenWritten = false; // shut the sending side once the answer left
    bool m_inProcess = false;
    bool m_draining = false;
    QElapsedTimer m_requestTime; // since the request in hand was complete
    // The request whose deferred answer is awaited.
    HttpRequest m_waitingFor;
    QByteArray m_waitingNote;
    bool m_waitingKeepAlive = true;
    qint64 m_lastProgressMs = 0;
};

} // namespace VelmoServices
