#pragma once

#include "ReviewTally.h"
#include "ServicesDatabase.h"

#include <QMutex>
#include <QString>
#include <QWaitCondition>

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
// A second thread copies the log into the database file (checkpoints), so
// the disk syncs a checkpoint waits for never hold up the reviews.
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

    explicit ReviewWriter(ReviewTally &tally);
    ~ReviewWriter();
    ReviewWriter(const ReviewWriter &) = delete;
    ReviewWriter &operator=(const ReviewWriter &) = delete;

    void start(Opener opener);
    // Waits for the reviews handed in so far, then ends the thread.
    void stop();

    // Any thread.
    void submit(qint64 challengeId, bool great, Done done);

private:
    struct Pending
    {
        ReviewRecord review;
        Done done;
    };

    void run(const Opener &opener);
    void runCheckpoints(const Opener &opener);

    ReviewTally &m_tally;
    QThread *m_thread = nullptr;
    QThread *m_checkpointer = nullptr;
    QMutex m_mutex;
    QWaitCondition m_wake;
    std::vector<Pending> m_queue;
    bool m_stopping = false;
    int m_commitsSinceCheckpoint = 0;
    QWaitCondition m_checkpointDue;
};

} // namespace VelmoServices
