#include "HttpListener.h"

#include "ServicesLog.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <malloc.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace VelmoServices {

namespace {
constexpr int kAcceptRetryMs = 100;
}

HttpListener::HttpListener(int threads, const HttpWorker::HandlerFactory &factory, int idleTimeoutMs,
                           int maxConnections, QObject *parent)
    : QObject(parent), m_retry(new QTimer(this)), m_trim(new QTimer(this))
{
    threads = qMax(1, threads);
    // Connections go round-robin, so each worker holds its share.
    const int perWorker = (maxConnections + threads - 1) / threads;
    for (int i = 0; i < threads; ++i) {
        auto *thread = new QThread(this);
        thread->setObjectName(QStringLiteral("http-worker-%1").arg(i));
        auto *worker = new HttpWorker(factory, idleTimeoutMs, perWorker);
        worker->moveToThread(thread);
        connect(thread, &QThread::finished, worker, &QObject::deleteLater);
        thread->start();
        m_threads.append(thread);
        m_workers.append(worker);
    }
    m_retry->setSingleShot(true);
    m_retry->setInterval(kAcceptRetryMs);
    connect(m_retry, &QTimer::timeout, this, [this] {
        if (!m_notifier)
            return;
        m_notifier->setEnabled(true);
        acceptPending();
    });
    m_trim->setInterval(kTrimCheckMs);
    connect(m_trim, &QTimer::timeout, this, &HttpListener::returnMemoryAfterBurst);
    m_trim->start();
}

void HttpListener::stop(int deadlineMs, std::function<void()> done)
{
    delete m_notifier;
    m_notifier = nullptr;
    m_retry->stop();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    for (HttpWorker *worker : std::as_const(m_workers))
        QMetaObject::invokeMethod(worker, &HttpWorker::drain, Qt::QueuedConnection);
    auto *poll = new QTimer(this);
    auto *deadline = new QElapsedTimer;
    deadline->start();
    connect(poll, &QTimer::timeout, this, [poll, deadline, deadlineMs, done = std::move(done)] {
        if (HttpWorker::openConnections() > 0 && !deadline->hasExpired(deadlineMs))
            return;
        poll->stop();
        poll->deleteLater();
        delete deadline;
        done();
    });
    poll->start(kStopPollMs);
}

void HttpListener::returnMemoryAfterBurst()
{
    if (HttpWorker::takePeak() - HttpWorker::openConnections() >= kTrimAfterClosed)
        malloc_trim(0);
}

HttpListener::~HttpListener()
{
    // The notifier goes before its descriptor is closed, so it never watches a closed or reused
    // number.
    delete m_notifier;
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    // Each thread is waited for, because destroying a QThread that still runs ends the program.
    for (QThread *thread : std::as_const(m_threads)) {
        thread->quit();
        thread->wait();
    }
}

bool HttpListener::listen(quint16 port, QString *error)
{
    // The error text is built before ::close(), which may overwrite errno.
    auto failed = [&](const char *step) {
        if (error)
            *error = QStringLiteral("cannot listen on 127.0.0.1:%1: %2 (%3)")
                         .arg(port)
                         .arg(QString::fromLocal8Bit(std::strerror(errno)), QLatin1String(step));
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = -1;
        return false;
    };
    // Non-blocking, so accept4() reports an empty queue instead of hanging the loop in
    // acceptPending().
    m_descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_descriptor < 0)
        return failed("socket");
    // A restart on the same port must not wait for old connections to time out.
    const int on = 1;
    ::setsockopt(m_descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(m_descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        return failed("bind");
    if (::listen(m_descriptor, SOMAXCONN) != 0)
        return failed("listen");
    socklen_t length = sizeof address;
    // Reads back the port the system picked when port was 0.
    if (::getsockname(m_descriptor, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return failed("getsockname");
    m_port = ntohs(address.sin_port);
    m_notifier = new QSocketNotifier(m_descriptor, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &HttpListener::acceptPending);
    return true;
}

void HttpListener::acceptPending()
{
    for (;;) {
        const int descriptor = ::accept4(m_descriptor, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor >= 0) {
            if (m_acceptFailing) {
                m_acceptFailing = false;
                qCInfo(lcConnections) << "accepting connections again";
            }
            HttpWorker *worker = m_workers[m_next++ % m_workers.size()];
            if (!QMetaObject::invokeMethod(worker, [worker, descriptor] { worker->adopt(descriptor); },
                                           Qt::QueuedConnection))
                ::close(descriptor);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return;
        // Out of descriptors or memory: the clients wait in the listen queue
        // while accepting pauses.
        if (!m_acceptFailing) {
            m_acceptFailing = true;
            qCWarning(lcConnections).noquote().nospace() << "cannot accept a connection (" << std::strerror(errno)
                                                          << "); trying again every " << kAcceptRetryMs << " ms";
        }
        m_notifier->setEnabled(false);
        m_retry->start();
        return;
    }
}

} // namespace VelmoServices
