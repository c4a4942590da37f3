#pragma once

#include <QByteArray>

#include <array>
#include <atomic>
#include <cstdint>

namespace VelmoServices {

// What the services count for /metrics (Prometheus text format): answers by
// path and status, and a histogram of the time from a complete request to
// its answer. Paths are the services' own routes (a review counts under
// /api/zib/review, whatever its id), so the series stay few. Counters are
// kept in shards, one per thread as far as they go, so threads that answer
// at once do not write to the same memory.
class Metrics
{
public:
    // Upper bounds of the histogram's buckets, in seconds.
    static constexpr std::array<double, 13> kBuckets{0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025, 0.05,
                                                     0.1,    0.25,  0.5,    1.0,   2.5,   5.0};

    static Metrics &instance();

    // Any thread.
    void answered(const QByteArray &path, int status, qint64 nanoseconds);

    // The counters as Prometheus text, followed by extra (gauges and
    // counters of other parts, already in that format).
    QByteArray text(const QByteArray &extra) const;

    // The route a path counts under.
    static int routeOf(const QByteArray &path);

private:
    static constexpr int kShards = 8;
    static constexpr int kRoutes = 15;
    static constexpr int kStatuses = 12;

    struct alignas(64) Shard
    {
        std::array<std::array<std::atomic<quint64>, kStatuses>, kRoutes> requests{};
        std::array<std::atomic<quint64>, kBuckets.size() + 1> buckets{};
        std::atomic<quint64> count{0};
        std::atomic<quint64> sumNanoseconds{0};
    };

    static int statusIndex(int status);
    Shard &shard();

    std::array<Shard, kShards> m_shards;
    std::atomic<int> m_nextShard{0};
};

} // namespace VelmoServices
