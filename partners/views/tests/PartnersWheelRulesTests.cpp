// The wheel's figures from the server's game config.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "partners/views/wheel/PartnersWheelRules.h"

namespace Tovak::Application::Views {
namespace {

namespace Rules = PartnersWheelRules;

// An index beyond the list wraps by its remainder, 3 over 2 bets giving 1, and an empty list gives
// 0 where a plain remainder would divide by zero.
TEST(PartnersWheelRulesTest, TheStoredBetWrapsAndNoBetsDivideNothing) {
    EXPECT_EQ(Rules::BetIndex(3, 2), 1) << "bets [1, 5] with a stored 3 select 5";
    EXPECT_EQ(Rules::BetIndex(0, 2), 0);
    // C++ gives -1 % 2 as -1, which is no index; the wrapped answer is the last bet.
    EXPECT_EQ(Rules::BetIndex(-1, 2), 1);
    EXPECT_EQ(Rules::BetIndex(4, 0), 0);
}

TEST(PartnersWheelRulesTest, WedgesReadTheirValueAtTheBetWithGoldOnTheHighest) {
    // Arguments are the values, the bet and the wedge count: 1000 at bet 10 is 10000, shown as
    // "10K", and 15 becomes 150.
    const std::vector<Rules::Wedge> wedges = Rules::Wedges({1000, 15, 10}, 10, 3);
    std::vector<std::string> labels;
    std::vector<bool> gold;
    for (const Rules::Wedge& wedge : wedges) {
        labels.push_back(Rules::WedgeLabel(*wedge.value));
        gold.push_back(wedge.highest);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"10K", "150", "100"}));
    EXPECT_EQ(gold, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Rules::WedgeLabel(*Rules::Wedges({1000, 15, 10}, 5, 3)[0].value), "5,000");

    // Thousands shorten only from 10000 up, and the rest is cut, not rounded: 999999 stays "999K"
    // and 1500000 reads "1M".
    const std::pair<int, const char*> labelCases[] = {{9999, "9,999"}, {10000, "10K"},   {999999, "999K"},
                                                      {1500000, "1M"}, {100001, "100K"}, {100000, "100K"}};
    for (const auto& [value, label] : labelCases) {
        EXPECT_EQ(Rules::WedgeLabel(value), label) << value;
    }

    // Server data that does not fill the wheel shows nothing where it is missing.
    const std::vector<Rules::Wedge> short_ = Rules::Wedges({5, 8}, 1, 4);
    // Four wedges come back for two values; the check has to stop the test before the indexing
    // below.
    ASSERT_EQ(short_.size(), 4u);
    EXPECT_EQ(short_[1].value, 8);
    EXPECT_TRUE(short_[1].highest);
    EXPECT_FALSE(short_[2].value.has_value());
    EXPECT_FALSE(Rules::Wedges({}, 1, 3)[0].value.has_value());
}

TEST(PartnersWheelRulesTest, ASpinStopsItsWedgeUnderThePointerTheLongWay) {
    constexpr int Wedges = 12;
    for (int k : {0, 1, 7, 11}) {
        // Twelve wedges are 30 degrees each, and j moves the stop by 10, so the pointer stays
        // within wedge k.
        for (int j : {-1, 0, 1}) {
            const std::optional<float> angle = Rules::StopAngle(Wedges, k, j);
            ASSERT_TRUE(angle.has_value());
            EXPECT_EQ(Rules::WedgeUnderPointer(*angle, Wedges), k) << "k " << k << " j " << j;
            // The smallest turn is k 0 with j 1: 10 - 720 = -710.
            EXPECT_LE(*angle, -710.0f) << "two turns at least, not the short way";
        }
    }
    EXPECT_FLOAT_EQ(*Rules::StopAngle(Wedges, 2, 1), 10 - (60 + 720));
    EXPECT_FALSE(Rules::StopAngle(Wedges, 12, 0).has_value()) << "a WinField beyond the wedges";
    EXPECT_FALSE(Rules::StopAngle(Wedges, -1, 0).has_value());
}

TEST(PartnersWheelRulesTest, ThePointerTicksAfterHalfAStopThenEveryThirdOfAWedge) {
    Rules::PointerTicker ticker(12);  // a stop of 10 degrees
    std::vector<int> ticksAt;
    // Half a stop is 5 degrees, then ticks follow every 10; the next, at 35, lies past the loop.
    for (int degree = 1; degree <= 30; ++degree) {
        if (ticker.Advance(1)) {
            ticksAt.push_back(degree);
        }
    }
    EXPECT_EQ(ticksAt, (std::vector<int>{5, 15, 25}));
}

TEST(PartnersWheelRulesTest, OneTokenShortCannotSpin) {
    // A bet of 5 at 10 tokens costs 50, and a balance equal to the cost is enough.
    EXPECT_TRUE(Rules::CanAfford(50, 5, 10));
    EXPECT_FALSE(Rules::CanAfford(49, 5, 10));
}

}  // namespace
}  // namespace Tovak::Application::Views
