#include "ReviewWriter.h"

#include "ServicesLog.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>

#include <utility>

namespace VelmoServices {

ReviewWriter::ReviewWriter(ReviewTally &tally) : m_tally(tally) {}

ReviewWriter::~ReviewWriter()
{
    stop();
}

void ReviewWriter::start(Opener opener, int writers)
{
    for (int i = 0; i < qMax(1, writers); ++i) {
        QThread *thread = QThread::create([this, opener] { run(opener); });
        thread->setObjectName(i == 0 ? QStringLiteral("review-writer") : QStringLiteral("review-writer-%1").arg(i));
        thread->start();
        m_writers.append(thread);
    }
    m_checkpointer = QThread::create([this, opener] { runCheckpoints(opener); });
    m_checkpointer->setObjectName(QStringLiteral("review-checkpoints"));
    m_checkpointer->start();
}

void ReviewWriter::stop()
{
    if (m_writers.isEmpty())
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_stopping = true;
        m_wake.wakeAll();
        m_checkpointDue.wakeAll();
    }
    for (QThread *thread : m_writers + QList<QThread *>{m_checkpointer}) {
        thread->wait();
        delete thread;
    }
    m_writers.clear();
    m_checkpointer = nullptr;
}

qsizetype ReviewWriter::queueDepth() const
{
    QMutexLocker lock(&m_mutex);
    return qsizetype(m_queue.size());
}

void ReviewWriter::submit(qint64 challengeId, bool great, Done done)
{
    Pending pending{{challengeId, great, QString()}, std::move(done)};
    QMutexLocker lock(&m_mutex);
    m_queue.push_back(std::move(pending));
    m_wake.wakeOne();
}

void ReviewWriter::requestRefresh()
{
    QMutexLocker lock(&m_mutex);
    m_refreshWanted = true;
    m_wake.wakeOne();
}

void ReviewWriter::run(const Opener &opener)
{
    ServicesDatabase database;
    // When the database cannot be opened now, each batch tries again.
    bool opened = opener(database, nullptr) && database.leaveCheckpointsToOthers();
    for (;;) {
        std::vector<Pending> batch;
        bool refreshing = false;
        {
            QMutexLocker lock(&m_mutex);
            while (m_queue.empty() && !m_refreshWanted && !m_stopping)
                m_wake.wait(&m_mutex);
            if (m_queue.empty() && m_stopping)
                return;
            refreshing = std::exchange(m_refreshWanted, false);
            const size_t taken = qMin(m_queue.size(), kMaxBatch);
            batch.assign(std::make_move_iterator(m_queue.begin()),
                         std::make_move_iterator(m_queue.begin() + qsizetype(taken)));
            m_queue.erase(m_queue.begin(), m_queue.begin() + qsizetype(taken));
        }
        if (!opened)
            opened = opener(database, nullptr) && database.leaveCheckpointsToOthers();
        if (!batch.empty())
            store(database, batch);
        if (refreshing)
            refresh(database);
    }
}

void ReviewWriter::store(ServicesDatabase &database, std::vector<Pending> &batch)
{
    // Every review of a transaction is stored with the time it is written.
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    QList<ReviewRecord> reviews;
    reviews.reserve(qsizetype(batch.size()));
    for (Pending &pending : batch) {
        pending.review.time = now;
        reviews.append(pending.review);
    }
    const CountIncrements increments = countIncrements(reviews);
    bool stored = false;
    {
        QReadLocker committing(&m_committing);
        stored = database.addReviews(reviews, increments);
        if (stored)
            m_tally.add(increments);
    }
    if (stored) {
        m_batches.fetch_add(1, std::memory_order_relaxed);
        QMutexLocker lock(&m_mutex);
        if (++m_commitsSinceCheckpoint >= kCommitsPerCheckpoint)
            m_checkpointDue.wakeOne();
    }
    const QString error = stored ? QString() : database.lastError();
    const bool unavailable = !stored && database.lastErrorIsUnavailable();
    for (const Pending &pending : batch)
        pending.done(stored, unavailable, error);
}

void ReviewWriter::refresh(ServicesDatabase &database)
{
    QWriteLocker reading(&m_committing);
    const auto counts = database.reviewCounts();
    if (counts)
        m_tally.observe(*counts);
    // Counts as last known are served meanwhile; one line when it starts.
    if (!counts && !m_countsUnreadable.exchange(true))
        qCWarning(lcDatabase).noquote() << "cannot read the review counts (" + database.lastError()
                                               + "); serving the last known";
    if (counts)
        m_countsUnreadable = false;
}

void ReviewWriter::runCheckpoints(const Opener &opener)
{
    ServicesDatabase database;
    bool opened = opener(database, nullptr);
    QElapsedTimer sinceRestart;
    sinceRestart.start();
    QMutexLocker lock(&m_mutex);
    for (;;) {
        while (m_commitsSinceCheckpoint < kCommitsPerCheckpoint && !m_stopping)
            m_checkpointDue.wait(&m_mutex);
        if (m_stopping)
            return;
        m_commitsSinceCheckpoint = 0;
        lock.unlock();
        if (!opened)
            opened = opener(database, nullptr);
        // A checkpoint that fails is tried again after the next commits; the
        // log only grows meanwhile.
        const bool restart = sinceRestart.elapsed() >= kRestartIntervalMs;
        if (opened && database.checkpoint(restart) && restart)
            sinceRestart.restart();
        lock.relock();
    }
}

} // namespace VelmoServices
