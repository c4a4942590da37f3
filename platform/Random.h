#pragma once
// The one random source of the game; seedable so tests can replay a draw.
#include <QRandomGenerator>
#include <cstdint>
#include <random>

class Random {
public:
    // Unseeded: the engine starts from the system's entropy, and draws that
    // must not repeat across installations (ids) come from that source itself.
    Random() : m_engine(std::random_device{}()) {}
    explicit Random(std::uint32_t seed) : m_engine(seed), m_seeded(true) {}
    void reseed(std::uint32_t seed)
    {
        m_engine.seed(seed);
        m_seeded = true;
    }
    bool seeded() const { return m_seeded; }

    // A uniform integer from minInclusive to maxExclusive - 1; minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive)
    {
        if (maxExclusive <= minInclusive + 1)
            return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(m_engine);
    }

    // The same, drawn from the system's entropy source unless the source was
    // seeded (a seeded run replays its draws). An engine started from one
    // 32-bit seed can make at most 2^32 different ids.
    int unpredictable(int minInclusive, int maxExclusive)
    {
        if (m_seeded || maxExclusive <= minInclusive + 1)
            return range(minInclusive, maxExclusive);
        return QRandomGenerator::system()->bounded(minInclusive, maxExclusive);
    }

private:
    std::mt19937 m_engine;
    bool m_seeded = false;
};
