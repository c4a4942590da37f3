#include "Metrics.h"

#include <iterator>

namespace VelmoServices {

namespace {

// The routes, each by its path (or the start of it, for the paths that carry
// a value); "other" for any other path, "-" for a request whose line could
// not be read.
struct Route
{
    const char *path;
    bool prefix;
};
constexpr Route kRouteTable[] = {
    {"/health", false},
    {"/metrics", false},
    {"/api/zib/load", false},
    {"/api/zib/review/", true},
    {"/Zib/Velmo/icon_new_", true},
    {"/json/", false},
    {"/Orvane/querypost.php", false},
    {"/Orvane/insertpostgetid.php", false},
    {"/Tool/inserting.php", false},
    {"/Zib/jsonselect.php", false},
    {"/Zib/getcategorycontentpost.php", false},
    {"/support/new_ticket/", true},
    {"/store/velmo", false},
    {"other", false},
    {"-", false},
};
constexpr int kOther = int(std::size(kRouteTable)) - 2;
constexpr int kUnread = int(std::size(kRouteTable)) - 1;

// The statuses the services answer; the last index for any else.
constexpr int kStatusCodes[] = {200, 400, 401, 404, 405, 411, 413, 431, 500, 503, 505};

QByteArray label(int route)
{
    const Route &r = kRouteTable[route];
    QByteArray path(r.path);
    // "/api/zib/review/" reads better as "/api/zib/review".
    if (r.prefix && path.endsWith('/'))
        path.chop(1);
    return path;
}

} // namespace

Metrics &Metrics::instance()
{
    static Metrics metrics;
    return metrics;
}

int Metrics::routeOf(const QByteArray &path)
{
    static_assert(std::size(kRouteTable) == kRoutes);
    if (path.isEmpty() || path == "-")
        return kUnread;
    if (path == "/json")
        return 5;
    for (int i = 0; i < kOther; ++i) {
        const Route &r = kRouteTable[i];
        if (r.prefix ? path.startsWith(r.path) : path == r.path)
            return i;
    }
    return kOther;
}

int Metrics::statusIndex(int status)
{
    static_assert(std::size(kStatusCodes) + 1 == kStatuses);
    for (int i = 0; i < int(std::size(kStatusCodes)); ++i) {
        if (kStatusCodes[i] == status)
            return i;
    }
    return kStatuses - 1;
}

Metrics::Shard &Metrics::shard()
{
    thread_local const int index = m_nextShard.fetch_add(1, std::memory_order_relaxed) % kShards;
    return m_shards[size_t(index)];
}

void Metrics::answered(const QByteArray &path, int status, qint64 nanoseconds)
{
    Shard &s = shard();
    s.requests[size_t(routeOf(path))][size_t(statusIndex(status))].fetch_add(1, std::memory_order_relaxed);
    size_t bucket = 0;
    while (bucket < kBuckets.size() && double(nanoseconds) > kBuckets[bucket] * 1e9)
        ++bucket;
    s.buckets[bucket].fetch_add(1, std::memory_order_relaxed);
    s.count.fetch_add(1, std::memory_order_relaxed);
    s.sumNanoseconds.fetch_add(quint64(qMax<qint64>(0, nanoseconds)), std::memory_order_relaxed);
}

QByteArray Metrics::text(const QByteArray &extra) const
{
    QByteArray out;
    out += "# HELP velmo_requests_total Requests answered, by path and status.\n"
           "# TYPE velmo_requests_total counter\n";
    for (int route = 0; route < kRoutes; ++route) {
        for (int status = 0; status < kStatuses; ++status) {
            quint64 n = 0;
            for (const Shard &s : m_shards)
                n += s.requests[size_t(route)][size_t(status)].load(std::memory_order_relaxed);
            if (n == 0)
                continue;
            const QByteArray code =
                status < int(std::size(kStatusCodes)) ? QByteArray::number(kStatusCodes[status]) : QByteArray("other");
            out += "velmo_requests_total{path=\"" + label(route) + "\",status=\"" + code + "\"} "
                   + QByteArray::number(n) + '\n';
        }
    }
    out += "# HELP velmo_request_duration_seconds Time from a complete request to its answer.\n"
           "# TYPE velmo_request_duration_seconds histogram\n";
    quint64 cumulative = 0;
    for (size_t bucket = 0; bucket <= kBuckets.size(); ++bucket) {
        for (const Shard &s : m_shards)
            cumulative += s.buckets[bucket].load(std::memory_order_relaxed);
        const QByteArray le = bucket < kBuckets.size() ? QByteArray::number(kBuckets[bucket]) : QByteArray("+Inf");
        out += "velmo_request_duration_seconds_bucket{le=\"" + le + "\"} " + QByteArray::number(cumulative) + '\n';
    }
    quint64 count = 0, sum = 0;
    for (const Shard &s : m_shards) {
        count += s.count.load(std::memory_order_relaxed);
        sum += s.sumNanoseconds.load(std::memory_order_relaxed);
    }
    out += "velmo_request_duration_seconds_sum " + QByteArray::number(double(sum) / 1e9, 'f', 6) + '\n';
    out += "velmo_request_duration_seconds_count " + QByteArray::number(count) + '\n';
    return out + extra;
}

} // namespace VelmoServices
