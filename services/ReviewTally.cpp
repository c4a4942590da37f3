#include "ReviewTally.h"

namespace VelmoServices {

void ReviewTally::observe(const QHash<qint64, ReviewCounts> &counts)
{
    QMutexLocker lock(&m_mutex);
    bool changed = false;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        ReviewCounts &known = m_counts[it.key()];
        // Known 5 great and 2 bad merged with a reading of 4 and 3 gives 5 and 3.
        const ReviewCounts merged{qMax(known.great, it->great), qMax(known.bad, it->bad)};
        if (merged != known) {
            known = merged;
            changed = true;
        }
    }
    if (changed)
        m_generation.fetch_add(1, std::memory_order_acq_rel);
}

void ReviewTally::add(const CountIncrements &increments)
{
    if (increments.isEmpty())
        return;
    QMutexLocker lock(&m_mutex);
    for (const auto &[id, added] : increments) {
        ReviewCounts &known = m_counts[id];
        known.great += added.great;
        known.bad += added.bad;
    }
    m_generation.fetch_add(1, std::memory_order_acq_rel);
}

ReviewTally::Snapshot ReviewTally::snapshot() const
{
    QMutexLocker lock(&m_mutex);
    return {m_counts, m_generation.load(std::memory_order_acquire)};
}

bool ReviewTally::claimRefresh(qint64 nowMs)
{
    qint64 last = m_lastRefreshMs.load(std::memory_order_relaxed);
    if (nowMs - last < kRefreshIntervalMs)
        return false;
    // Of several threads that read the same last time, one exchange succeeds; the others find the
    // value changed and get false.
    return m_lastRefreshMs.compare_exchange_strong(last, nowMs, std::memory_order_relaxed);
}

} // namespace VelmoServices
