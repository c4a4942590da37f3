#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPair>

#include <functional>
#include <memory>
#include <optional>

namespace VelmoServices {

class DeferredReply;

// One answer of the services. holdBackMs > 0 writes it that much later (the
// icon delay); deferred set means the answer comes later from another thread
// (a stored review). Either way it is dropped when the client hangs up
// meanwhile.
struct HttpReply
{
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    int holdBackMs = 0;
    std::shared_ptr<DeferredReply> deferred;
    // Extra text for the request log line (what a test may want to see).
    QByteArray logNote;
};

// An answer that another thread gives later: complete() may come before or
// after the connection layer has said where the answer goes.
class DeferredReply
{
public:
    using Receiver = std::function<void(HttpReply)>;

    void complete(HttpReply reply)
    {
        QMutexLocker lock(&m_mutex);
        if (!m_receiver) {
            m_reply = std::move(reply);
            return;
        }
        Receiver receiver = std::move(m_receiver);
        lock.unlock();
        receiver(std::move(reply));
    }

    void setReceiver(Receiver receiver)
    {
        QMutexLocker lock(&m_mutex);
        if (!m_reply) {
            m_receiver = std::move(receiver);
            return;
        }
        HttpReply reply = std::move(*m_reply);
        m_reply.reset();
        lock.unlock();
        receiver(std::move(reply));
    }

private:
    QMutex m_mutex;
    Receiver m_receiver;
    std::optional<HttpReply> m_reply;
};

} // namespace VelmoServices
