#include "HttpWorker.h"

#include <QTimer>

#include <unistd.h>

namespace VelmoServices {

HttpWorker::HttpWorker(HandlerFactory factory, int idleTimeoutMs, int maxConnections)
    : m_factory(std::move(factory)), m_sweep(new QTimer(this)), m_idleTimeoutMs(idleTimeoutMs),
      m_maxConnections(qMax(1, maxConnections))
{
    m_clock.start();
    // Often enough that a connection is closed within 1.5 idle times (or 1 s
    // over); the timer runs only while there are connections.
    m_sweep->setInterval(qBound(10, idleTimeoutMs / 2, 1000));
    connect(m_sweep, &QTimer::timeout, this, &HttpWorker::sweep);
}

HttpWorker::~HttpWorker()
{
    // Connections go before the handler they point at.
    qDeleteAll(m_connections);
    m_connections.clear();
}

void HttpWorker::drain()
{
    m_draining = true;
    const QList<HttpConnection *> connections = m_connections.values();
    for (HttpConnection *connection : connections)
        connection->drain();
}

void HttpWorker::adopt(qintptr descriptor)
{
    if (m_draining) {
        ::close(int(descriptor));
        return;
    }
    if (m_connections.size() >= m_maxConnections && !makeRoom()) {
        ::close(int(descriptor));
        return;
    }
    if (!m_handler)
        m_handler = m_factory();
    const quint64 id = ++m_nextId;
    auto *connection = new HttpConnection(
        descriptor, id, &*m_handler, [this](quint64 to, HttpReply reply) { post(to, std::move(reply)); },
        [this] { return m_clock.elapsed(); }, this);
    if (!connection->isOpen()) {
        delete connection;
        return;
    }
    m_connections.insert(id, connection);
    const qint64 open = s_open.fetch_add(1, std::memory_order_relaxed) + 1;
    for (qint64 peak = s_peak.load(std::memory_order_relaxed);
         open > peak && !s_peak.compare_exchange_weak(peak, open, std::memory_order_relaxed);) {
    }
    connect(connection, &HttpConnection::finished, this, [this, id, connection] {
        if (m_connections.remove(id)) {
            s_open.fetch_sub(1, std::memory_order_relaxed);
            connection->deleteLater();
        }
        if (m_connections.isEmpty())
            m_sweep->stop();
    });
    if (!m_sweep->isActive())
        m_sweep->start();
}

void HttpWorker::post(quint64 connectionId, HttpReply reply)
{
    QMutexLocker lock(&m_postedMutex);
    m_posted.append({connectionId, std::move(reply)});
    // One wake-up of this thread for all answers posted until it runs.
    if (m_posted.size() == 1)
        QMetaObject::invokeMethod(this, &HttpWorker::deliverPosted, Qt::QueuedConnection);
}

void HttpWorker::deliverPosted()
{
    QList<QPair<quint64, HttpReply>> posted;
    {
        QMutexLocker lock(&m_postedMutex);
        posted.swap(m_posted);
    }
    // A connection closed meanwhile is no longer found, and its answer is dropped.
    for (const auto &[connectionId, reply] : std::as_const(posted)) {
        if (HttpConnection *connection = m_connections.value(connectionId))
            connection->deliver(reply);
    }
}

qint64 HttpWorker::takePeak()
{
    return s_peak.exchange(s_open.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

bool HttpWorker::makeRoom()
{
    HttpConnection *oldest = nullptr;
    qint64 oldestSince = 0;
    for (HttpConnection *connection : std::as_const(m_connections)) {
        const auto since = connection->idleSinceMs();
        if (since && (!oldest || *since < oldestSince)) {
            oldest = connection;
            oldestSince = *since;
        }
    }
    if (!oldest)
        return false;
    oldest->close();
    s_closedForRoom.fetch_add(1, std::memory_order_relaxed);
    return true;
}

void HttpWorker::sweep()
{
    const QList<HttpConnection *> connections = m_connections.values();
    for (HttpConnection *connection : connections)
        connection->closeIfIdle(m_idleTimeoutMs);
}

} // namespace VelmoServices
