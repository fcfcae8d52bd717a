// The daily bonus and premium boost endpoints of the local back end over HTTPS, on the area's own clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>

#include "backend/BackendState.h"
#include "backend/LocalBackend.h"
#include "backend/areas/DailyBonusArea.h"
#include "backend/areas/RewardArea.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/DailyBonusResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/common/PayRules.pb.h"

namespace Tovak::Backend {
namespace {

// Checks the daily bonus by asking for its state with GET and collecting it with POST, while the
// time stands still unless a test moves it. The area reads its clock from now, so adding to that
// field is how a day passes. Script calls on the area set up the starting position, such as a
// bonus that is due or a boost that is running. The results are then compared in three places: the
// answers, the player's balances and the queue of pending rewards in RewardArea.
class DailyBonusAreaTest : public ::testing::Test {
protected:
    DailyBonusAreaTest() {
        // The lambda reads the member at each call, so later changes of now reach the area. As now
        // is declared before backend, it is set before the back end exists and outlives it.
        Area().SetClock([this] { return now; });
    }

    Api::DailyBonusResponse Send(const std::string& method) {
        Net::HttpTransferRequest request;
        request.url = backend.Environment().ApiEndpointUri + "rewards/daily-bonus/";
        request.method = method;
        request.headers = {"Content-Type: application/protobuf",
                           "Authorization: Bearer " + backend.SessionToken()};
        std::optional<Net::HttpTransferOutcome> outcome;
        // The callback fills a local by reference, so the pump below keeps this call waiting until
        // the outcome is there.
        transport.Start(request, [&](Net::HttpTransferOutcome done) { outcome = std::move(done); });
        EXPECT_TRUE(driver.PumpIoUntil([&] { return outcome.has_value(); }));
        Api::DailyBonusResponse reply;
        // Should the wait run out, value_or supplies a default outcome, so the check fails in the
        // ordinary way and the empty optional is not read.
        EXPECT_EQ(outcome.value_or(Net::HttpTransferOutcome{}).statusCode, 200);
        EXPECT_TRUE(Api::Parse(outcome.value_or(Net::HttpTransferOutcome{}).body, reply));
        return reply;
    }
    std::int64_t Amount(Api::ItemId item) const {
        std::lock_guard lock(backend.State().mutex);
        return backend.State().player.Amount(item);
    }
    DailyBonusArea& Area() { return backend.Area<DailyBonusArea>(); }

    // 2030-01-01T00:00:00Z.
    std::int64_t now = 1893456000;
    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
};

// A player who never collected finds the bonus ready, with no time in the answer that a client on another
// clock could misread; a collection moves it a day on from then.
TEST_F(DailyBonusAreaTest, ACollectionPaysAndMovesTheNextBonusADayOn) {
    const Api::DailyBonusResponse ready = Send("GET");
    EXPECT_TRUE(ready.can_collect()) << "never collected";
    EXPECT_EQ(ready.next_reward_time(), "");
    ASSERT_EQ(ready.reward_size(), 2);
    EXPECT_TRUE(ready.has_premium_boost_data()) << "the boost is offered";
    EXPECT_FALSE(ready.premium_boost_data().is_active());
    // "A bigger daily bonus": the boost's payout beats the plain reward in each of its items.
    for (const Api::RewardItem& plain : ready.reward()) {
        const auto& boosted = ready.premium_boost_data().payout();
        const auto same = std::find_if(boosted.begin(), boosted.end(), [&](const Api::RewardItem& item) {
            return item.item_id() == plain.item_id();
        });
        // This has to stop the test, since the next line dereferences same.
        ASSERT_NE(same, boosted.end()) << plain.item_id();
        EXPECT_GT(same->amount(), plain.amount()) << plain.item_id();
    }

    const std::int64_t coins = Amount(Api::Coins);
    const Api::DailyBonusResponse paid = Send("POST");
    EXPECT_EQ(paid.reward_size(), 2);
    EXPECT_EQ(paid.next_reward_time(), "2030-01-02T00:00:00.000Z");
    EXPECT_EQ(Amount(Api::Coins), coins + DailyBonusArea::DailyCoins);

    // A second POST on the same day is no error: Send still expects 200, and only the reward list
    // is empty.
    EXPECT_EQ(Send("POST").reward_size(), 0) << "collected for the day";
    const Api::DailyBonusResponse waiting = Send("GET");
    EXPECT_FALSE(waiting.can_collect());
    EXPECT_EQ(waiting.next_reward_time(), "2030-01-02T00:00:00.000Z");
    // The clock now stands exactly at the announced next_reward_time, and the bonus must be ready
    // at that very second.
    now += DailyBonusArea::Day;
    EXPECT_TRUE(Send("GET").can_collect());
    // Both POSTs count, the one that paid and the one that came too early.
    EXPECT_EQ(Area().Collections(), 2);
}

// The script's bonus collected earlier today leaves the player and the next bonus as a collection does.
TEST_F(DailyBonusAreaTest, ABonusCollectedTodayByTheScriptIsPaidAndTheNextComesADayOn) {
    const std::int64_t coins = Amount(Api::Coins);
    const std::int64_t credits = Amount(Api::BingoCredits);
    // The script pays straight into the player's balances without a request, so they are read
    // before and after it.
    Area().SetCollectedToday();
    EXPECT_EQ(Amount(Api::Coins), coins + DailyBonusArea::DailyCoins);
    EXPECT_EQ(Amount(Api::BingoCredits), credits + DailyBonusArea::DailyCredits);
    const Api::DailyBonusResponse waiting = Send("GET");
    EXPECT_FALSE(waiting.can_collect());
    EXPECT_EQ(waiting.next_reward_time(), "2030-01-02T00:00:00.000Z");
    EXPECT_EQ(Send("POST").reward_size(), 0) << "collected for the day";
}

TEST_F(DailyBonusAreaTest, ARunningBoostCountsTheStreakAndItsLengthQueuesTheMegaReward) {
    Area().SetNextBonusIn(0);
    // The streak starts one short of its length, so the single collection below fills it and
    // queues the mega reward.
    Area().SetPremiumBoost(true, true, DailyBonusArea::StreakLength - 1);
    const Api::DailyBonusResponse paid = Send("POST");
    // The two plain items and the two of the boost are listed separately, not merged by item.
    EXPECT_EQ(paid.reward_size(), 4) << "the boost adds its payout";
    EXPECT_TRUE(paid.premium_boost_data().is_active());
    EXPECT_EQ(paid.premium_boost_data().progress(), DailyBonusArea::StreakLength);
    // Thirty days after the clock's 1 January.
    EXPECT_EQ(paid.premium_boost_data().end_time(), "2030-01-31T00:00:00.000Z");
    const Api::RewardsListResponse pending = backend.Area<RewardArea>().Pending();
    ASSERT_EQ(pending.bonus_rewards_size(), 1);
    EXPECT_EQ(pending.bonus_rewards(0).type(), Api::premium_daily_bonus_mega_reward);
    EXPECT_EQ(pending.bonus_rewards(0).premium_daily_bonus_mega_reward_data().progress(),
              DailyBonusArea::StreakLength);

    Area().SetPremiumBoost(false, false);
    EXPECT_FALSE(Send("GET").has_premium_boost_data()) << "the feature off";
}

// Once the boost runs, the bonus the state announces is the bonus a collection pays.
TEST_F(DailyBonusAreaTest, ARunningBoostsBonusIsAnnouncedAsItIsPaid) {
    Area().SetNextBonusIn(0);
    Area().SetPremiumBoost(true, true, 0);
    // An item can stand in the reward twice, once plain and once from the boost, so its amounts
    // are added up before answers are compared.
    const auto total = [](const Api::DailyBonusResponse& answer, Api::ItemId id) {
        std::int64_t sum = 0;
        for (const Api::RewardItem& item : answer.reward()) {
            sum += item.item_id() == id ? item.amount() : 0;
        }
        return sum;
    };
    const Api::DailyBonusResponse announced = Send("GET");
    const std::int64_t coins = Amount(Api::Coins);
    const std::int64_t credits = Amount(Api::BingoCredits);
    const Api::DailyBonusResponse paid = Send("POST");
    for (Api::ItemId id : {Api::Coins, Api::BingoCredits}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(total(announced, id), total(paid, id));
    }
    // The plain reward counts once and the boost's payout adds twice as much, which makes three
    // times the daily amount.
    EXPECT_EQ(total(announced, Api::Coins), 3 * DailyBonusArea::DailyCoins);
    EXPECT_EQ(Amount(Api::Coins), coins + 3 * DailyBonusArea::DailyCoins);
    EXPECT_EQ(Amount(Api::BingoCredits), credits + 3 * DailyBonusArea::DailyCredits);
}

TEST_F(DailyBonusAreaTest, TheLogInBonusRewardsFollowThePayRules) {
    const Api::PayRules rules = DailyBonusArea::LogInBonusPayRules();
    ASSERT_EQ(rules.seven_days_size(), 7);
    ASSERT_EQ(rules.calendar_reward_size(), 4);
    // The two arguments count differently. The 3 is the day itself, whose rule is at index 2
    // because the list starts at 0; the 9 comes out as calendar day 10, one higher.
    Area().AddLogInBonusRewards(3, 9);
    const Api::RewardsListResponse pending = backend.Area<RewardArea>().Pending();
    ASSERT_EQ(pending.bonus_rewards_size(), 2);
    EXPECT_EQ(pending.bonus_rewards(0).type(), Api::seven_days);
    EXPECT_EQ(pending.bonus_rewards(0).seven_days_reward_data().day(), 3);
    EXPECT_EQ(pending.bonus_rewards(0).payout(0).amount(), rules.seven_days(2).payout(0).amount());
    EXPECT_EQ(pending.bonus_rewards(1).type(), Api::calendar_reward);
    EXPECT_EQ(pending.bonus_rewards(1).calendar_reward_data().day(), 10);
}

}  // namespace
}  // namespace Tovak::Backend
