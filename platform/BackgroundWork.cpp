#include "BackgroundWork.h"

#include <QMetaObject>

BackgroundWork::BackgroundWork(QObject *parent) : QObject(parent)
{
    // One worker: the pieces of work are few and large, and one at a time
    // leaves the other cores to the renderer.
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(5000);
}

BackgroundWork::~BackgroundWork()
{
    m_pool.waitForDone();
}

void BackgroundWork::start(std::function<void()> work, std::function<void()> done)
{
    ++m_inFlight;
    // The destructor drains the pool first, so `this` outlives every piece of
    // work; a hand-back still queued then is dropped with the object.
    m_pool.start([this, work = std::move(work), done = std::move(done)]() mutable {
        work();
        QMetaObject::invokeMethod(this, [this, done = std::move(done)] {
            --m_inFlight;
            done();
        }, Qt::QueuedConnection);
    });
}
