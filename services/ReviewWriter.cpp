/*
 * Moves reviews from the submitting threads through a queue into database transactions. submit()
 * appends and wakes run(), which takes a batch, stores it without holding the lock, raises the
 * tally and then calls each done() on the writer's thread. Successful commits are counted for
 * runCheckpoints(), which works on a second thread with its own ServicesDatabase. One mutex guards
 * the queue, the stop flag and the commit count.
 */
#include "ReviewWriter.h"

#include <QDateTime>
#include <QThread>

namespace VelmoServices {

ReviewWriter::ReviewWriter(ReviewTally &tally) : m_tally(tally) {}

ReviewWriter::~ReviewWriter()
{
    stop();
}

void ReviewWriter::start(Opener opener)
{
    m_thread = QThread::create([this, opener] { run(opener); });
    m_thread->setObjectName(QStringLiteral("review-writer"));
    m_thread->start();
    m_checkpointer = QThread::create([this, opener] { runCheckpoints(opener); });
    m_checkpointer->setObjectName(QStringLiteral("review-checkpoints"));
    m_checkpointer->start();
}

void ReviewWriter::stop()
{
    if (!m_thread)
        return;
    {
        QMutexLocker lock(&m_mutex);
        // Set under the mutex, so a thread that has just checked the flag and is about to wait
        // cannot miss the wake-up.
        m_stopping = true;
        m_wake.wakeAll();
        m_checkpointDue.wakeAll();
    }
    for (QThread *thread : {m_thread, m_checkpointer}) {
        thread->wait();
        delete thread;
    }
    m_thread = m_checkpointer = nullptr;
}

void ReviewWriter::submit(qint64 challengeId, bool great, Done done)
{
    Pending pending{{challengeId, great, QString()}, std::move(done)};
    QMutexLocker lock(&m_mutex);
    m_queue.push_back(std::move(pending));
    m_wake.wakeOne();
}

void ReviewWriter::run(const Opener &opener)
{
    ServicesDatabase database;
    // When the database cannot be opened now, each batch tries again.
    bool opened = opener(database, nullptr) && database.leaveCheckpointsToOthers();
    for (;;) {
        std::vector<Pending> batch;
        {
            QMutexLocker lock(&m_mutex);
            while (m_queue.empty() && !m_stopping)
                m_wake.wait(&m_mutex);
            // The wait ends with an empty queue only when stopping. Reviews still queued are
            // stored first: 1,300 of them go out in batches of 512, 512 and 276.
            if (m_queue.empty())
                return;
            const size_t taken = qMin(m_queue.size(), kMaxBatch);
            batch.assign(std::make_move_iterator(m_queue.begin()),
                         std::make_move_iterator(m_queue.begin() + qsizetype(taken)));
            m_queue.erase(m_queue.begin(), m_queue.begin() + qsizetype(taken));
        }
        if (!opened)
            opened = opener(database, nullptr) && database.leaveCheckpointsToOthers();
        // Every review of a transaction is stored with the time it is written.
        const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
        QList<ReviewRecord> reviews;
        reviews.reserve(qsizetype(batch.size()));
        for (Pending &pending : batch) {
            pending.review.time = now;
            reviews.append(pending.review);
        }
        const auto counts = database.addReviews(reviews);
        if (counts) {
            m_tally.observe(*counts);
            QMutexLocker lock(&m_mutex);
            if (++m_commitsSinceCheckpoint >= kCommitsPerCheckpoint)
                m_checkpointDue.wakeOne();
        }
        const QString error = counts ? QString() : database.lastError();
        const bool unavailable = !counts && database.lastErrorIsUnavailable();
        // The mutex is not held here, so done() may call submit(); a slow done() delays the next
        // batch.
        for (const Pending &pending : batch)
            pending.done(counts.has_value(), unavailable, error);
    }
}

void ReviewWriter::runCheckpoints(const Opener &opener)
{
    ServicesDatabase database;
    bool opened = opener(database, nullptr);
    QMutexLocker lock(&m_mutex);
    for (;;) {
        while (m_commitsSinceCheckpoint < kCommitsPerCheckpoint && !m_stopping)
            m_checkpointDue.wait(&m_mutex);
        // Unlike run(), this leaves without finishing pending work: a checkpoint that is due when
        // stopping is not made.
        if (m_stopping)
            return;
        // Reset before the checkpoint runs, so commits made meanwhile count towards the next one.
        // The lock is let go for the same span, or submit() and run() would wait for the disk.
        m_commitsSinceCheckpoint = 0;
        lock.unlock();
        if (!opened)
            opened = opener(database, nullptr);
        // A checkpoint that fails is tried again after the next commits; the
        // log only grows meanwhile.
        if (opened)
            database.checkpoint();
        lock.relock();
    }
}

} // namespace VelmoServices
