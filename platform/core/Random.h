#pragma once

#include <cstdint>

namespace Tovak::Core {

struct CirclePoint {
    float x = 0;
    float y = 0;
};

// A seedable source of random numbers (xoshiro256**). The same seed gives the same sequence on every
// machine: the mappings to ranges are our own, not the standard library's distributions. An instance
// is not safe to share between threads; the shared one belongs to the main thread.
class Random {
public:
    // Seeded from the system's entropy.
    Random();
    explicit Random(std::uint64_t seed);

    void Reseed(std::uint64_t seed);

    // 0 up to but not including 2^31 - 1.
    int Next();
    // 0 up to but not including maxExclusive; 0 when it is 0; throws std::invalid_argument when negative.
    int Next(int maxExclusive);
    // minInclusive up to but not including maxExclusive; minInclusive when they are equal; throws
    // std::invalid_argument when minInclusive is greater.
    int Next(int minInclusive, int maxExclusive);
    // 0 up to but not including 1.
    double NextDouble();
    // A float between the bounds, both of which can come out; the bounds may be given either way round.
    float Range(float minInclusive, float maxInclusive);
    // A point inside or on the circle of radius 1 around the origin, evenly spread over its area.
    CirclePoint InsideUnitCircle();

    std::uint32_t NextUInt32();
    std::uint64_t NextUInt64();

    // The program's shared generator (card rules, weighted picks, ...). Tests reseed it, or assign
    // another generator to it, to make a run repeatable.
    static Random& Shared();

private:
    // Evenly in [0, bound) for bound > 0, without modulo bias.
    std::uint32_t Below(std::uint32_t bound);

    std::uint64_t state_[4] = {};
};

}  // namespace Tovak::Core
