#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

namespace Tovak::Core {

struct CirclePoint {
    float x = 0;
    float y = 0;
};

struct SpherePoint {
    float x = 0;
    float y = 0;
    float z = 0;
};

// A seedable source of random numbers (xoshiro256**). The same seed gives the same sequence on every
// machine: the mappings to ranges are our own, not the standard library's distributions. An instance
// is not safe to share between threads; the shared one belongs to the main thread.
//
// It is also a standard uniform random bit generator, so std::shuffle and the standard distributions
// take it (their mappings are the library's own, repeatable on one standard library only).
class Random {
public:
    using result_type = std::uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() { return NextUInt64(); }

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
    // A point on the sphere of radius 1 around the origin, evenly spread over its surface.
    SpherePoint OnUnitSphere();

    // The index of one of the weights, each chosen in proportion to its weight. A weight that is negative
    // or not a number counts as 0 and is never chosen. None when the weights sum to 0 or less (or there
    // are none, or their sum is beyond a double): nothing can be chosen, and the caller says what then
    // happens.
    template <typename Weights>
    std::optional<std::size_t> PickWeighted(const Weights& weights);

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

template <typename Weights>
std::optional<std::size_t> Random::PickWeighted(const Weights& weights) {
    const auto finite = [](auto weight) {
        const auto value = static_cast<double>(weight);
        return std::isfinite(value) ? value : 0.0;
    };
    double sum = 0;
    double usable = 0;
    for (const auto& weight : weights) {
        sum += finite(weight);
        usable += std::max(finite(weight), 0.0);
    }
    if (!(sum > 0) || !std::isfinite(usable)) {
        return std::nullopt;
    }
    const double target = NextDouble() * usable;
    double reached = 0;
    std::size_t index = 0;
    std::optional<std::size_t> last;
    for (const auto& weight : weights) {
        const double value = finite(weight);
        if (value > 0) {
            reached += value;
            last = index;
            if (target < reached) {
                return index;
            }
        }
        ++index;
    }
    // Rounding can leave the target a hair above the last sum; it belongs to the last usable weight.
    return last;
}

}  // namespace Tovak::Core
