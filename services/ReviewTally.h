#pragma once

#include "ServicesDatabase.h"

#include <QHash>
#include <QMutex>

#include <atomic>

namespace VelmoServices {

// The like and dislike counts of every reviewed challenge, in memory, shared
// by the worker threads. Filled from the database at start, raised by every
// review this process stores, and read again from the database at most once
// per refresh interval, so that reviews stored by other processes on the same
// database show up too.
//
// Counts only grow, so every count read from the database is merged by
// taking the larger value: a late or early reading never lowers a count.
// Readings and this process's increments come from one thread (the review
// writer's), one after the other, so a reading never holds a commit whose
// increment is still to come, and nothing is counted twice.
class ReviewTally
{
public:
    struct Snapshot
    {
        QHash<qint64, ReviewCounts> counts;
        quint64 generation = 0;
    };

    static constexpr int kRefreshIntervalMs = 1000;

    // Merges counts read from the database; the generation moves on when
    // anything changed.
    void observe(const QHash<qint64, ReviewCounts> &counts);
    // Adds what a committed transaction of this process added.
    void add(const CountIncrements &increments);
    Snapshot snapshot() const;
    quint64 generation() const { return m_generation.load(std::memory_order_acquire); }

    // True for the one caller that should read the counts from the database
    // now: the first one after the refresh interval has passed.
    bool claimRefresh(qint64 nowMs);

private:
    mutable QMutex m_mutex;
    QHash<qint64, ReviewCounts> m_counts;
    std::atomic<quint64> m_generation{0};
    std::atomic<qint64> m_lastRefreshMs{0};
};

} // namespace VelmoServices
