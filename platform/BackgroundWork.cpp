#include "BackgroundWork.h"

#include <QMetaObject>
#include <QThread>
#include <algorithm>

BackgroundWork::BackgroundWork(QObject *parent) : QObject(parent)
{
    // A few workers: the large pieces (a content document) come one at a
    // time, the small ones (icons to decode) side by side; the other cores
    // stay with the renderer.
    m_pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 1, 4));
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
