#include "HttpWorker.h"

#include <QTimer>

namespace VelmoServices {

HttpWorker::HttpWorker(HandlerFactory factory, int idleTimeoutMs)
    : m_factory(std::move(factory)), m_sweep(new QTimer(this)), m_idleTimeoutMs(idleTimeoutMs)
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

void HttpWorker::adopt(qintptr descriptor)
{
    if (!m_handler)
        m_handler = m_factory();
    auto *connection = new HttpConnection(descriptor, &*m_handler, [this] { return m_clock.elapsed(); }, this);
    if (!connection->isOpen()) {
        delete connection;
        return;
    }
    m_connections.insert(connection);
    connect(connection, &HttpConnection::finished, this, [this, connection] {
        if (m_connections.remove(connection))
            connection->deleteLater();
        if (m_connections.isEmpty())
            m_sweep->stop();
    });
    if (!m_sweep->isActive())
        m_sweep->start();
}

void HttpWorker::sweep()
{
    const QList<HttpConnection *> connections(m_connections.cbegin(), m_connections.cend());
    for (HttpConnection *connection : connections)
        connection->closeIfIdle(m_idleTimeoutMs);
}

} // namespace VelmoServices
