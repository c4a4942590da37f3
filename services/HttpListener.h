#pragma once

#include "HttpWorker.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;
class QThread;
class QTimer;

namespace VelmoServices {

// The listening socket on 127.0.0.1: accepts connections and hands them
// round-robin to worker threads, which hold maxConnections between them
// (the longest idle one closes when a new one needs its place).
//
// After a burst of connections has gone, the memory they held is handed
// back to the system: the allocator keeps what is freed otherwise, and a
// process that once held 20,000 connections would stay that large.
//
// It accepts by itself instead of through QTcpServer: when no file
// descriptor is left, Qt 6.4's QTcpServer retries accept() at once, forever
// (a busy loop at full CPU that accepts nothing). Here accepting pauses for
// a moment and resumes, so clients get in again as soon as idle connections
// have been closed.
class HttpListener : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTrimCheckMs = 1000;
    static constexpr int kStopPollMs = 20;
    // Connections that must have gone since the last peak before memory is
    // handed back.
    static constexpr qint64 kTrimAfterClosed = 256;

    HttpListener(int threads, const HttpWorker::HandlerFactory &factory, int idleTimeoutMs, int maxConnections,
                 QObject *parent = nullptr);
    ~HttpListener() override;

    // Listens on 127.0.0.1:port (0 picks a free port).
    bool listen(quint16 port, QString *error);
    // Closes the listening socket and lets every worker drain its
    // connections; done runs (in this thread) once none is left or
    // deadlineMs have passed.
    void stop(int deadlineMs, std::function<void()> done);
    quint16 port() const { return m_port; }

private:
    void acceptPending();
    void returnMemoryAfterBurst();

    QList<QThread *> m_threads;
    QList<HttpWorker *> m_workers;
    qsizetype m_next = 0;
    int m_descriptor = -1;
    quint16 m_port = 0;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_retry = nullptr;
    QTimer *m_trim = nullptr;
    bool m_acceptFailing = false;
};

} // namespace VelmoServices
