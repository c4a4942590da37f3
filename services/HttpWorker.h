#pragma once

#include "HttpConnection.h"

#include <QElapsedTimer>
#include <QObject>
#include <QHash>

#include <functional>
#include <optional>

class QTimer;

namespace VelmoServices {

// The connections of one thread. Each worker makes its own request handler
// in its own thread (so a handler may hold a database connection of that
// thread) and closes connections that made no progress for the idle time.
class HttpWorker : public QObject
{
    Q_OBJECT
public:
    using HandlerFactory = std::function<HttpConnection::Handler()>;

    HttpWorker(HandlerFactory factory, int idleTimeoutMs);
    ~HttpWorker() override;

    // Runs in the worker's thread: takes over an accepted socket.
    void adopt(qintptr descriptor);
    // Any thread: hands a deferred answer to one of this worker's connections.
    void post(quint64 connectionId, HttpReply reply);

private:
    void sweep();
    void deliverPosted();

    HandlerFactory m_factory;
    std::optional<HttpConnection::Handler> m_handler;
    QHash<quint64, HttpConnection *> m_connections;
    quint64 m_nextId = 0;
    // Deferred answers handed in by other threads, delivered in one go.
    QMutex m_postedMutex;
    QList<QPair<quint64, HttpReply>> m_posted;
    QTimer *m_sweep = nullptr;
    QElapsedTimer m_clock;
    int m_idleTimeoutMs;
};

} // namespace VelmoServices
