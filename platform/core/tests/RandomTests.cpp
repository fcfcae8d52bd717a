/*
 * Checks the generator in two ways: by exact rules, such as repeatable sequences, bounds and
 * refused arguments, and by statistics, where thousands of draws are counted and compared with the
 * share that is due. Seeds are fixed, so a statistical check gives the same counts on every run
 * instead of failing by chance. Each test builds its own generator; the last one also changes the
 * one that Random::Shared returns and leaves it changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/core/Random.h"

namespace Tovak::Core {
namespace {

// One draw of every kind, so that a sequence covers all the mappings.
std::vector<double> Draws(Random& random, int rounds) {
    // Each round gives seven values, as the point adds two. A double holds every int and float
    // exactly, so comparing two of these lists compares the draws themselves.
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
    // By now 50 rounds have been drawn, so this shows that reseeding leaves nothing behind from
    // the earlier sequence.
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
    // The last two rows lie at the ends of int, where adding an offset to the minimum could
    // overflow if it were done carelessly.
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
        // As the bounds were checked above, a count equal to the width means that every value came
        // up: -3 to 2 has to give five. The widest row has five values, so 500 draws are ample.
        // The subtraction fits in an int for these narrow rows only.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(row.maxExclusive - row.min));
    }
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 4,294,967,295, which does not fit in an int.
        const int full = random.Next(INT_MIN, INT_MAX);
        ASSERT_LT(full, INT_MAX);
        const int bounded = random.Next(6);
        ASSERT_GE(bounded, 0);
        ASSERT_LT(bounded, 6);
        ASSERT_GE(random.Next(), 0);
        ASSERT_LT(random.Next(), INT_MAX);
    }
    // An empty range whose bounds are equal gives that bound back; only a range that runs
    // backwards is refused.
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
        // Each value is due 10,000 times and may be off by 1,000. The standard deviation is about
        // 91, so an even generator stays far inside, while a clear bias falls outside.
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
        // Range accepts its bounds in either order, as the row from 3 to -3 shows, so they are
        // sorted before comparing.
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
        // The mean may miss the middle by 2% of the width: for -5.5 to 2.25 that is 0.155 around
        // -1.625. For the row from 1 to 1 the tolerance is 0, so each draw has to be exactly 1.
        // The sums are done in double to keep rounding small.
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
        // The signs form the index: x adds 1 and y adds 2, so (-0.3, 0.4) counts in quadrant 2.
        ++quadrants[(p.x >= 0 ? 1 : 0) + (p.y >= 0 ? 2 : 0)];
        // Spread over the area: the ring beyond radius 1/sqrt(2) holds half of it.
        outerRing += radiusSquared > 0.5F ? 1 : 0;
    }
    for (int count : quadrants) {
        // Each quadrant is due 5,000 points, give or take 500.
        EXPECT_NEAR(count, Draws / 4, Draws / 40);
    }
    EXPECT_NEAR(outerRing, Draws / 2, Draws / 40);
}

TEST(RandomTests, PointsCoverTheUnitSphereEvenly) {
    Random random(13);
    int octants[8] = {};
    int upperCap = 0;
    constexpr int Draws = 40'000;
    for (int i = 0; i < Draws; ++i) {
        const SpherePoint p = random.OnUnitSphere();
        // The coordinates are rounded floats, so the squared length can only be close to 1. Points
        // inside the ball would fail here.
        ASSERT_NEAR(p.x * p.x + p.y * p.y + p.z * p.z, 1.0F, 1e-5F);
        // As with the quadrants, with z adding 4: (0.6, -0.8, 0) counts in octant 5.
        ++octants[(p.x >= 0 ? 1 : 0) + (p.y >= 0 ? 2 : 0) + (p.z >= 0 ? 4 : 0)];
        // The cap above z = 0.5 holds a quarter of the surface (not a sixth of it, as a cube's corners
        // would).
        upperCap += p.z > 0.5F ? 1 : 0;
    }
    for (int count : octants) {
        EXPECT_NEAR(count, Draws / 8, Draws / 80);
    }
    // The area of a cap grows in proportion to its height, here 0.5 out of a diameter of 2, so
    // 10,000 of the 40,000 points are due.
    EXPECT_NEAR(upperCap, Draws / 4, Draws / 40);
}

TEST(RandomTests, WeightedPicksFollowTheWeights) {
    Random random(21);
    // Only the weights 1 and 3 take part, with a sum of 4: index 0 is due a quarter of the picks
    // and index 2 three quarters. Zero, negative, NaN and infinite entries still keep their
    // places, so the result indexes the list as given.
    const std::vector<double> weights = {1, 0, 3, -2, std::nan(""), std::numeric_limits<double>::infinity()};
    std::array<int, 6> counts = {};
    constexpr int Draws = 40'000;
    for (int i = 0; i < Draws; ++i) {
        const std::optional<std::size_t> pick = random.PickWeighted(weights);
        ASSERT_TRUE(pick.has_value());
        ++counts[*pick];
    }
    EXPECT_NEAR(counts[0], Draws / 4, Draws / 40);
    EXPECT_NEAR(counts[2], Draws * 3 / 4, Draws / 40);
    EXPECT_EQ(counts[1] + counts[3] + counts[4] + counts[5], 0);
    // Whole-number weights, and a single usable weight, which is always the pick.
    EXPECT_EQ(random.PickWeighted(std::vector<int>{0, 0, 7}), std::optional<std::size_t>(2));
}

TEST(RandomTests, WeightsThatSumToNothingChooseNothing) {
    Random random(4);
    const std::vector<std::vector<float>> rows = {
        {}, {0}, {0, 0, 0}, {-1, 0.5F}, {-3}, {std::nanf("")}, {std::numeric_limits<float>::infinity()},
    };
    for (const auto& weights : rows) {
        SCOPED_TRACE(weights.size());
        const Random before = random;
        EXPECT_EQ(random.PickWeighted(weights), std::nullopt);
        // Nothing was drawn either: the sequence goes on as if the pick had not been asked for.
        Random copy = before;
        EXPECT_EQ(random.NextUInt64(), copy.NextUInt64());
    }
}

TEST(RandomTests, WorksAsAStandardBitGenerator) {
    std::vector<int> cards(20);
    std::iota(cards.begin(), cards.end(), 0);
    std::vector<int> first = cards;
    std::vector<int> second = cards;
    Random a(8);
    Random b(8);
    std::shuffle(first.begin(), first.end(), a);
    std::shuffle(second.begin(), second.end(), b);
    EXPECT_EQ(first, second);
    // Guards against a shuffle that does nothing, which the comparison of the two equal seeds
    // would not notice.
    EXPECT_NE(first, cards);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), cards.begin()));
    std::uniform_int_distribution<int> die(1, 6);
    for (int i = 0; i < 100; ++i) {
        const int roll = die(a);
        ASSERT_GE(roll, 1);
        ASSERT_LE(roll, 6);
    }
}

TEST(RandomTests, TheSharedGeneratorCanBeReseededOrReplaced) {
    Random::Shared().Reseed(99);
    const std::vector<double> reseeded = Draws(Random::Shared(), 5);
    // The reference returned by Shared can be assigned to, and a generator put in its place
    // behaves like one reseeded with the same number.
    Random::Shared() = Random(99);
    EXPECT_EQ(Draws(Random::Shared(), 5), reseeded);
    Random expected(99);
    Random::Shared().Reseed(99);
    EXPECT_EQ(Random::Shared().Next(1000), expected.Next(1000));
}

}  // namespace
}  // namespace Tovak::Core
