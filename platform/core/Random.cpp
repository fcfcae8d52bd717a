/*
 * Generates 64-bit words from a four-word state and maps them to integers, fractions, floats and
 * points. Bounded integers go through Below, which uses the upper half of a word. Each draw
 * advances the state, so the number and order of calls decide what later calls return.
 */
#include "platform/core/Random.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace Tovak::Core {

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t value, int bits) {
    return (value << bits) | (value >> (64 - bits));
}

std::uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

Random::Random() : Random(EntropySeed()) {}

Random::Random(std::uint64_t seed) {
    Reseed(seed);
}

void Random::Reseed(std::uint64_t seed) {
    // SplitMix64 spreads any seed, 0 included, over the whole state; it never yields four zeros.
    for (auto& word : state_) {
        // The mixer advances the local seed through its reference, so each word comes from a
        // different step.
        word = SplitMix64(seed);
    }
}

std::uint64_t Random::NextUInt64() {
    // The result is taken before the state changes. The updates below build on words changed by
    // earlier ones, so another order would give another sequence.
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

std::uint32_t Random::NextUInt32() {
    return static_cast<std::uint32_t>(NextUInt64() >> 32);
}

std::uint32_t Random::Below(std::uint32_t bound) {
    // Lemire's multiply-and-shift, rejecting the few low products that would bias the result.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt32()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        // This is 2^32 modulo the bound: 6 for a bound of 10, so low halves 0 to 5 are drawn
        // again. A bound of 0 never reaches the division, because low < 0 cannot hold.
        const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt32()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

int Random::Next() {
    return static_cast<int>(Below(INT_MAX));
}

int Random::Next(int maxExclusive) {
    if (maxExclusive < 0) {
        throw std::invalid_argument("Random::Next: the exclusive bound " + std::to_string(maxExclusive) +
                                    " is negative");
    }
    // A bound of 0 returns without a draw and leaves the sequence where it was.
    return maxExclusive == 0 ? 0 : static_cast<int>(Below(static_cast<std::uint32_t>(maxExclusive)));
}

int Random::Next(int minInclusive, int maxExclusive) {
    if (minInclusive > maxExclusive) {
        throw std::invalid_argument("Random::Next: the lower bound " + std::to_string(minInclusive) +
                                    " is above the upper bound " + std::to_string(maxExclusive));
    }
    // Subtracted in 64 bits because the span may not fit an int: the widest one is 4294967295,
    // which still fits 32 unsigned bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    if (span == 0) {
        return minInclusive;
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Below(span));
}

double Random::NextDouble() {
    // Keeps the top 53 bits, a double's precision. The largest result is 1 - 2^-53, so 1 cannot
    // come out.
    return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53;
}

float Random::Range(float minInclusive, float maxInclusive) {
    // 24 random bits over [0, 1] with both ends included, as many as a float's mantissa holds.
    const double unit = static_cast<double>(NextUInt32() >> 8) / static_cast<double>((1U << 24) - 1);
    const double value = minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * unit;
    // std::clamp needs its bounds in order, while callers may pass them reversed.
    const float low = std::min(minInclusive, maxInclusive);
    const float high = std::max(minInclusive, maxInclusive);
    return std::clamp(static_cast<float>(value), low, high);
}

// Draws points in the enclosing square until one lies in the circle. About 79% do (pi / 4), so the
// number of draws used varies from call to call.
CirclePoint Random::InsideUnitCircle() {
    while (true) {
        const float x = Range(-1.0F, 1.0F);
        const float y = Range(-1.0F, 1.0F);
        if (x * x + y * y <= 1.0F) {
            return {x, y};
        }
    }
}

SpherePoint Random::OnUnitSphere() {
    // Archimedes: the height is evenly spread over [-1, 1], and so is the area of the band above it.
    const double z = 2.0 * NextDouble() - 1.0;
    const double angle = 2.0 * std::numbers::pi * NextDouble();
    // The radius of the sphere's horizontal circle at height z: 0.8 at z = 0.6.
    const double ring = std::sqrt(std::max(0.0, 1.0 - z * z));
    return {static_cast<float>(ring * std::cos(angle)), static_cast<float>(ring * std::sin(angle)),
            static_cast<float>(z)};
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace Tovak::Core
