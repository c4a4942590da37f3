#pragma once

#include "HttpConnection.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSet>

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

private:
    void sweep();

    HandlerFactory m_factory;
    std::optional<HttpConnection::Handler> m_handler;
    QSet<HttpConnection *> m_connections;
    QTimer *m_sweep = nullptr;
    QElapsedTimer m_clock;
    int m_idleTimeoutMs;
};

} // namespace VelmoServices
