#pragma once
// The one random source of the game; seedable so tests can replay a draw.
#include <cstdint>
#include <random>

class Random {
public:
    explicit Random(std::uint32_t seed = std::random_device{}()) : m_engine(seed) {}
    void reseed(std::uint32_t seed) { m_engine.seed(seed); }
    // A uniform integer from minInclusive to maxExclusive - 1; minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive)
    {
        if (maxExclusive <= minInclusive + 1)
            return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(m_engine);
    }

private:
    std::mt19937 m_engine;
};
