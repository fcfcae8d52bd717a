/*
 * Calls the economy mocks directly, with no scene loaded, and pins down the answers that callers
 * in the test scenes depend on. Many of those answers are streams that deliver while being
 * subscribed to, which a small helper counts. State shows up through the mocks' own getters, a
 * fake key-value store, a fake pop-up record and the captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "economy/contracts/testing/FakeEconomyPopUps.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "mocks/NotSupportedException.h"
#include "mocks/scenes/economy/MockDailyBonusService.h"
#include "mocks/scenes/economy/MockInAppService.h"
#include "mocks/scenes/economy/MockPremiumBoostService.h"
#include "mocks/scenes/economy/MockRewardService.h"
#include "mocks/scenes/economy/MockSpecialOfferService.h"
#include "mocks/scenes/economy/MockXsollaService.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Mock {
namespace {

// Disposes the subscription straight away, so only values delivered during Subscribe itself are
// counted. A stream that answered a frame later would give 0, which is why an expected 1 also
// means "at once".
int Values(const Rx::Observable<Rx::Unit>& stream) {
    int values = 0;
    stream.Subscribe([&](const Rx::Unit&) { ++values; }).Dispose();
    return values;
}

TEST(MockRewardServiceTest, EachFetchPutsBothGoldenBallRewardsBack) {
    Application::Testing::AppLogCapture log;
    MockRewardService rewards;
    rewards.Initialize();
    // Asks the service anew on each call, so the result follows every fetch and collect.
    const auto pending = [&] { return rewards.GetBonusRewardsByType(Api::golden_ball_milestone); };
    EXPECT_TRUE(pending().empty());
    // A null reward with nothing pending still gets its one value, so a waiting caller is not left
    // hanging.
    EXPECT_EQ(Values(rewards.CollectBonusReward(nullptr, nullptr)), 1);

    EXPECT_EQ(Values(rewards.FetchRewards()), 1);
    ASSERT_EQ(pending().size(), 2U);
    const auto first = pending()[0];
    EXPECT_EQ(first->reward_id(), "golden_ball_milestone_1");
    EXPECT_EQ(first->payout(0).item_id(), Api::SingleDaubBooster);
    EXPECT_EQ(first->golden_ball_milestone_reward_data().milestone_index(), 3);
    EXPECT_EQ(first->golden_ball_milestone_reward_data().event_id(), "golden_ball_event_1");
    EXPECT_EQ(pending()[1]->payout(0).item_id(), Api::TripleDaubBooster);
    EXPECT_EQ(pending()[1]->golden_ball_milestone_reward_data().milestone_index(), 4);
    EXPECT_TRUE(rewards.GetBonusRewardsByType(Api::webstore).empty());
    // The lookup by id finds nothing even for an id that is pending under its type at this moment.
    EXPECT_EQ(rewards.GetBonusRewardByRewardId("golden_ball_milestone_1"), nullptr);

    // The list goes from 2 to 1 on the collect and back to 2 on the next fetch. A fetch that
    // appended its rewards would give 3.
    EXPECT_EQ(Values(rewards.CollectBonusReward(first, nullptr)), 1);
    EXPECT_EQ(pending().size(), 1U);
    EXPECT_EQ(Values(rewards.FetchRewards()), 1);
    EXPECT_EQ(pending().size(), 2U);
    // This counter stays at 0 with two rewards pending, so it cannot stand in for the size of the
    // list.
    EXPECT_EQ(rewards.PendingRewardsCount().Value(), 0);
    // One warning for each of the two fetches above.
    EXPECT_EQ(log.Count("WARN|FetchRewards()"), 2);
    rewards.Dispose();
}

TEST(MockSpecialOfferServiceTest, EachCardPackageCountsOneMoreRoundInTheScenesPreferences) {
    auto preferences = std::make_shared<Framework::FakeKeyValueStorage>();
    MockSpecialOfferService offers(preferences);
    for (int n = 0; n < 3; ++n) {
        offers.CardPackagePurchased();
    }
    // Three purchases from an unset key give 3, read through the store the test handed in.
    EXPECT_EQ(preferences->GetInt("RoundsPlayed", 0), 3);
    EXPECT_FALSE(offers.IsOfferReady("com.tovak.coins.1") || offers.IsOfferPurchased("com.tovak.coins.1"));
    EXPECT_EQ(Values(offers.OpenPopup("com.tovak.coins.1")), 1);
}

TEST(MockDailyBonusServiceTest, ShowsTheCannedPayoutAndCollectsNothing) {
    auto popUps = std::make_shared<Application::FakeEconomyPopUps>();
    // The player collects: the collect step answers at once.
    popUps->record->pressCollect = true;
    DailyBonus::MockDailyBonusService bonus(popUps);
    EXPECT_EQ(Values(bonus.ShowDailyBonus()), 1);
    EXPECT_EQ(popUps->record->shown, std::vector<std::string>{"DailyBonusReward"});
    const auto payout = DailyBonus::MockDailyBonusService::Payout();
    ASSERT_EQ(payout.size(), 5U);
    EXPECT_EQ(std::make_pair(payout[2].item_id(), payout[2].amount()), std::make_pair(Api::Coins, 2400));
    EXPECT_TRUE(bonus.IsDailyBonusReady() && bonus.IsInitialized() && !bonus.IsDailyBonusApplied());
    // Two separate calls both read the full thirty minutes.
    const auto first = bonus.DailyBonusTimeToCollect();
    const auto second = bonus.DailyBonusTimeToCollect();
    EXPECT_EQ(first.Value(), Core::TimeSpan::FromMinutes(30));
    EXPECT_EQ(second.Value(), Core::TimeSpan::FromMinutes(30));
    EXPECT_THROW((void)bonus.GetDailyBonusInfo(0), NotSupportedException);
}

TEST(EconomyMocksTest, TheStoreBoostAndWebShopOfTheScenesDoNothingOrRefuse) {
    MockInAppService store;
    // One flag serves every callback below, so a single call from the purchase, the initialization
    // or the restore fails the test. Purchase still returns true, which therefore says nothing
    // about a result to come.
    bool answered = false;
    EXPECT_TRUE(store.Purchase(
        "com.tovak.coins.1", [&](const auto&, const auto&) { answered = true; },
        [&](auto) { answered = true; }));
    store.InitializeStore(
        {}, [&](bool) { answered = true; }, nullptr);
    store.Restore(nullptr, [&](bool) { answered = true; });
    EXPECT_FALSE(answered);
    EXPECT_EQ(store.GetRealMoneyPrice("anything"), "0.00");
    EXPECT_FALSE(store.IsStoreInitialized());

    DailyBonus::MockPremiumBoostService boost;
    EXPECT_FALSE(boost.IsEnabled() || boost.IsActive() || boost.IsEnded());
    EXPECT_EQ(boost.Payout().size(), 0);

    MockXsollaService shop;
    // The refusal is thrown by the call itself; GenerateToken throws although nobody subscribes to
    // its result.
    EXPECT_THROW(shop.OpenWebShop(), NotSupportedException);
    EXPECT_THROW(shop.LoadConfig(), NotSupportedException);
    EXPECT_THROW((void)shop.GenerateToken("PlayerId", "US"), NotSupportedException);
    EXPECT_THROW(shop.OpenWebDirectPurchase("com.tovak.coins.1"), NotSupportedException);
}

}  // namespace
}  // namespace Tovak::Mock
