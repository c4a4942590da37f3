#pragma once

#include "ReviewTally.h"
#include "ServicesDatabase.h"

#include <QList>
#include <QMutex>
#include <QReadWriteLock>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QThread;

namespace VelmoServices {

// Stores reviews on a thread of its own, with group commit: the reviews
// handed in while one transaction is written all go into the next one, so
// the cost of a commit is shared by every review that waited for it. A
// review's done() runs once its transaction is committed (and the tally has
// the new counts) or has failed; nothing of a failed transaction is stored.
//
// On a database server several writer threads, each with a connection of
// its own, take batches from the one queue, so that one batch travels to
// the server and back while the next is written. (SQLite takes one writer
// at a time, so it gets one thread.)
//
// A writer reads the counts of every challenge again when asked
// (requestRefresh) while no transaction is between its commit and the
// tally's increment, so the tally takes in other processes' reviews without
// counting its own twice.
//
// A second thread copies the log into the database file (checkpoints), so
// the disk syncs a checkpoint waits for never hold up the reviews. Only
// letting the log start again holds the writer back (for a copy of what
// came since the last checkpoint and one disk sync), at most every
// kRestartIntervalMs.
class ReviewWriter
{
public:
    // unavailable: the database could not be reached.
    using Done = std::function<void(bool stored, bool unavailable, const QString &error)>;
    // Opens the writer's own connection, in the writer's thread.
    using Opener = std::function<bool(ServicesDatabase &database, QString *error)>;

    static constexpr size_t kMaxBatch = 512;
    // About 1,000 pages of log, as SQLite's own automatic checkpoints.
    static constexpr int kCommitsPerCheckpoint = 200;
    static constexpr int kRestartIntervalMs = 2000;

    explicit ReviewWriter(ReviewTally &tally);
    ~ReviewWriter();
    ReviewWriter(const ReviewWriter &) = delete;
    ReviewWriter &operator=(const ReviewWriter &) = delete;

    // writers: threads that store batches side by side.
    void start(Opener opener, int writers = 1);
    // Waits for the reviews handed in so far, then ends the threads.
    void stop();

    // Any thread.
    void submit(qint64 challengeId, bool great, Done done);
    // Any thread: the counts are read from the database again, soon.
    void requestRefresh();

    // Reviews waiting for a writer, and transactions committed so far.
    qsizetype queueDepth() const;
    quint64 batchesCommitted() const { return m_batches.load(std::memory_order_relaxed); }

private:
    struct Pending
    {
        ReviewRecord review;
        Done done;
    };

    void run(const Opener &opener);
    void store(ServicesDatabase &database, std::vector<Pending> &batch);
    void refresh(ServicesDatabase &database);
    void runCheckpoints(const Opener &opener);

    ReviewTally &m_tally;
    QList<QThread *> m_writers;
    QThread *m_checkpointer = nullptr;
    // Held (shared) by a writer from its commit until the tally has the
    // increment; a refresh holds it alone while it reads.
    QReadWriteLock m_committing;
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    std::vector<Pending> m_queue;
    bool m_stopping = false;
    bool m_refreshWanted = false;
    std::atomic<bool> m_countsUnreadable{false};
    std::atomic<quint64> m_batches{0};
    int m_commitsSinceCheckpoint = 0;
    QWaitCondition m_checkpointDue;
};

} // namespace VelmoServices
