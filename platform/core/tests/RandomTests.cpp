#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/core/Random.h"

namespace Tovak::Core {
namespace {

// One draw of every kind, so that a sequence covers all the mappings.
std::vector<double> Draws(Random& random, int rounds) {
    std::vector<double> out;
    for (int i = 0; i < rounds; ++i) {
        out.push_back(random.Next());
        out.push_back(random.Next(10));
        out.push_back(random.Next(-5, 5));
        out.push_back(random.NextDouble());
        out.push_back(random.Range(-2.0F, 2.0F));
        const CirclePoint point = random.InsideUnitCircle();
        out.push_back(point.x);
        out.push_back(point.y);
    }
    return out;
}

TEST(RandomTests, TheSameSeedGivesTheSameSequence) {
    Random a(42);
    Random b(42);
    Random c(43);
    const std::vector<double> first = Draws(a, 50);
    EXPECT_EQ(first, Draws(b, 50));
    EXPECT_NE(first, Draws(c, 50));
    a.Reseed(42);
    EXPECT_EQ(Draws(a, 50), first);
    // Seed 0 is as good as any other.
    Random zero(0);
    EXPECT_NE(Draws(zero, 1), std::vector<double>(7, 0.0));
}

TEST(RandomTests, IntegersStayWithinTheirBoundsAndReachEveryValue) {
    struct Row {
        int min;
        int maxExclusive;
    };
    const std::vector<Row> rows = {{0, 1}, {0, 3}, {-3, 2}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 3}};
    Random random(7);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.min);
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) {
            const int value = random.Next(row.min, row.maxExclusive);
            ASSERT_GE(value, row.min);
            ASSERT_LT(value, row.maxExclusive);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(row.maxExclusive - row.min));
    }
    for (int i = 0; i < 1000; ++i) {
        const int full = random.Next(INT_MIN, INT_MAX);
        ASSERT_LT(full, INT_MAX);
        const int bounded = random.Next(6);
        ASSERT_GE(bounded, 0);
        ASSERT_LT(bounded, 6);
        ASSERT_GE(random.Next(), 0);
        ASSERT_LT(random.Next(), INT_MAX);
    }
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_THROW(random.Next(-1), std::invalid_argument);
    EXPECT_THROW(random.Next(3, 2), std::invalid_argument);
}

TEST(RandomTests, IntegersAreEvenlySpread) {
    Random random(11);
    std::vector<int> counts(6, 0);
    constexpr int Draws = 60'000;
    for (int i = 0; i < Draws; ++i) {
        ++counts[random.Next(6)];
    }
    for (int count : counts) {
        EXPECT_NEAR(count, Draws / 6, Draws / 60);
    }
}

TEST(RandomTests, FloatsCoverInclusiveRanges) {
    struct Row {
        float min;
        float max;
    };
    const std::vector<Row> rows = {
        {0.0F, 1.0F}, {-5.5F, 2.25F}, {3.0F, -3.0F}, {1.0F, 1.0F}, {-1e38F, 1e38F}};
    Random random(5);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.min);
        const float low = std::min(row.min, row.max);
        const float high = std::max(row.min, row.max);
        double sum = 0;
        constexpr int Draws = 20'000;
        for (int i = 0; i < Draws; ++i) {
            const float value = random.Range(row.min, row.max);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
            sum += value;
        }
        EXPECT_NEAR(sum / Draws, (static_cast<double>(low) + high) / 2,
                    (static_cast<double>(high) - low) * 0.02);
    }
    for (int i = 0; i < 1000; ++i) {
        const double value = random.NextDouble();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
    }
}

TEST(RandomTests, PointsFillTheUnitCircle) {
    Random random(3);
    int quadrants[4] = {};
    int outerRing = 0;
    constexpr int Draws = 20'000;
    for (int i = 0; i < Draws; ++i) {
        const CirclePoint p = random.InsideUnitCircle();
        const float radiusSquared = p.x * p.x + p.y * p.y;
        ASSERT_LE(radiusSquared, 1.0F);
        ++quadrants[(p.x >= 0 ? 1 : 0) + (p.y >= 0 ? 2 : 0)];
        // Spread over the area: the ring beyond radius 1/sqrt(2) holds half of it.
        outerRing += radiusSquared > 0.5F ? 1 : 0;
    }
    for (int count : quadrants) {
        EXPECT_NEAR(count, Draws / 4, Draws / 40);
    }
    EXPECT_NEAR(outerRing, Draws / 2, Draws / 40);
}

TEST(RandomTests, TheSharedGeneratorCanBeReseededOrReplaced) {
    Random::Shared().Reseed(99);
    const std::vector<double> reseeded = Draws(Random::Shared(), 5);
    Random::Shared() = Random(99);
    EXPECT_EQ(Draws(Random::Shared(), 5), reseeded);
    Random expected(99);
    Random::Shared().Reseed(99);
    EXPECT_EQ(Random::Shared().Next(1000), expected.Next(1000));
}

}  // namespace
}  // namespace Tovak::Core
