#pragma once

#include "HttpConnection.h"

#include <QElapsedTimer>
#include <QObject>
#include <QHash>

#include <atomic>
#include <functional>
#include <optional>

class QTimer;

namespace VelmoServices {

// The connections of one thread. Each worker makes its own request handler
// in its own thread (so a handler may hold a database connection of that
// thread) and closes connections that made no progress for the idle time.
// It holds at most maxConnections: a new one takes the place of the one
// that has been idle longest (none idle: the new one is closed).
class HttpWorker : public QObject
{
    Q_OBJECT
public:
    using HandlerFactory = std::function<HttpConnection::Handler()>;

    HttpWorker(HandlerFactory factory, int idleTimeoutMs, int maxConnections);
    ~HttpWorker() override;

    // Runs in the worker's thread: takes over an accepted socket.
    void adopt(qintptr descriptor);
    // Any thread: hands a deferred answer to one of this worker's connections.
    void post(quint64 connectionId, HttpReply reply);
    // Runs in the worker's thread: the program stops (HttpConnection::drain);
    // connections handed over later are closed at once.
    void drain();

    // Connections closed so far by any worker to make room for new ones.
    static quint64 closedForRoom() { return s_closedForRoom.load(std::memory_order_relaxed); }
    // Connections open in all workers now, and the most open at once since
    // the last takePeak() (which starts the next period at the present count).
    static qint64 openConnections() { return s_open.load(std::memory_order_relaxed); }
    static qint64 takePeak();

private:
    void sweep();
    bool makeRoom();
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
    int m_maxConnections;
    bool m_draining = false;
    static inline std::atomic<quint64> s_closedForRoom{0};
    static inline std::atomic<qint64> s_open{0};
    static inline std::atomic<qint64> s_peak{0};
};

} // namespace VelmoServices
