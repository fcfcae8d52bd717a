// The reward hub over the local back end and the real REST session; the overlay is a recording one whose
// reward pop-ups press collect.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/contracts/testing/FakeInventoryService.h"
#include "app/contracts/testing/FakePlayerViewModel.h"
#include "app/testing/FakeEventStatusService.h"
#include "app/testing/FakeFeaturePopUps.h"
#include "backend/BackendState.h"
#include "backend/LocalBackend.h"
#include "backend/areas/RewardArea.h"
#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "collections/contracts/testing/FakeEggsViewModel.h"
#include "economy/contracts/testing/FakeCrmTriggerService.h"
#include "economy/contracts/testing/FakeDailyBonusService.h"
#include "economy/contracts/testing/FakePurchaseService.h"
#include "economy/contracts/testing/FakeStoreService.h"
#include "economy/contracts/testing/FakeXsollaViewModel.h"
#include "economy/rewards/RewardService.h"
#include "economy/store/StoreItem.h"
#include "economy/tests/EconomyTestSupport.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "net/ApplicationApiService.h"
#include "net/HttpApiRequestService.h"
#include "net/SessionSettings.h"
#include "net/TokenData.h"
#include "platform/core/IoActivity.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/Subject.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CollectionItem.pb.h"
#include "protocol/common/StoreItem.pb.h"
#include "protocol/common/TovakEvent.pb.h"
#include "social/contracts/testing/FakeInboxService.h"

namespace Tovak::Application::Testing {
namespace {

using Backend::RewardArea;
using Strings = std::vector<std::string>;

class RewardServiceTest : public ::testing::Test {
protected:
    RewardServiceTest() {
        Net::TokenData token;
        token.Token = backend.SessionToken();
        storage->Store<Net::TokenData>(Net::SessionSettings{}.tokenKey, token);
        api->Initialize();
        popUps->pressCollect = true;
        hub->Inject(errors);
        hub->Initialize();
    }
    ~RewardServiceTest() override {
        hub->Dispose();
        api->Dispose();
        driver.PumpIo(std::chrono::seconds(2));
    }

    // Runs the stream to its end, its I/O waited for; whether it ended (with an error too). Counts its values
    // and tells whether it failed, where asked.
    bool Run(Rx::Observable<Rx::Unit> stream, int* values = nullptr, bool* failed = nullptr) {
        bool ended = false;
        const Rx::Disposable subscription = stream.Subscribe(
            [values](Rx::Unit) {
                if (values != nullptr) {
                    ++*values;
                }
            },
            [&ended, failed](std::exception_ptr) {
                ended = true;
                if (failed != nullptr) {
                    *failed = true;
                }
            },
            [&ended] { ended = true; });
        // The session's retries wait on the clock: frames run while nothing is in flight.
        for (int frame = 0; frame < 3000 && !ended; ++frame) {
            driver.PumpIoUntil([&ended] { return ended || Core::IoActivity::InFlight() == 0; });
            if (!ended) {
                driver.Step();
            }
        }
        subscription.Dispose();
        return ended;
    }
    void Fetch() { ASSERT_TRUE(Run(hub->FetchRewards())); }
    // Moves the clock a frame at a time, each frame's I/O waited for.
    void Advance(double seconds) {
        const Core::DateTime end = driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds);
        while (driver.Clock().UtcNow() < end) {
            driver.Step();
            driver.PumpIoUntil([] { return Core::IoActivity::InFlight() == 0; });
        }
    }
    // A catalogue item whose custom data names the eggs it gives.
    static std::shared_ptr<const IStoreItem<IStoreCustomData>> EggsPack() {
        auto message = std::make_shared<Api::StoreItem>();
        message->set_item_id("com.tovak.eggs.1");
        message->set_custom_data(R"({"Eggs": {"EggsPlain": 3}})");
        return std::make_shared<StoreItemOfItemData>(message, Api::RealMoney);
    }
    RewardArea& Area() { return backend.Area<RewardArea>(); }
    std::string Add(Api::BonusRewardType type, const RewardArea::Payout& payout, int level = 0,
                    const std::string& eventId = "") {
        Api::BonusReward reward;
        reward.set_type(type);
        for (const auto& [item, amount] : payout) {
            Api::RewardItem& added = *reward.add_payout();
            added.set_item_id(item);
            added.set_amount(amount);
        }
        if (level > 0) {
            reward.mutable_level_up_reward_data()->set_level(level);
        }
        if (!eventId.empty()) {
            reward.mutable_event_reward_data()->set_event_id(eventId);
            reward.mutable_event_reward_data()->set_event_type(Api::basic_event);
        }
        return Area().AddBonusReward(reward);
    }
    std::int64_t ServerAmount(Api::ItemId item) const {
        std::lock_guard lock(backend.State().mutex);
        return backend.State().player.Amount(item);
    }

    Core::TestDriver driver;
    Backend::LocalBackend backend;
    std::shared_ptr<Net::HttpApiRequestService> http = std::make_shared<Net::HttpApiRequestService>(
        Net::HttpApiSettings{[this] { return backend.Environment().ApiEndpointUri; }},
        Net::HttpTransportOptions{backend.CertificatePem()});
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<Net::ApplicationApiService> api =
        std::make_shared<Net::ApplicationApiService>(http, storage, Net::SessionSettings{}, driver.Clock());
    std::shared_ptr<FakeInventoryService> inventory = std::make_shared<FakeInventoryService>();
    std::shared_ptr<Framework::FakePlayerService> player = std::make_shared<Framework::FakePlayerService>();
    std::shared_ptr<FakePlayerViewModel> playerView = std::make_shared<FakePlayerViewModel>();
    FakeFeaturePopUps popUpFakes;
    // What the pop-ups of every owner asked for, in one order.
    std::shared_ptr<Framework::FakePopUpRecord> popUps = popUpFakes.record;
    std::shared_ptr<FakeCrmTriggerService> crm = std::make_shared<FakeCrmTriggerService>();
    std::shared_ptr<FakePurchaseService> purchases = std::make_shared<FakePurchaseService>();
    std::shared_ptr<FakeDailyBonusService> dailyBonus = std::make_shared<FakeDailyBonusService>();
    std::shared_ptr<FakeStoreService> store = std::make_shared<FakeStoreService>();
    std::shared_ptr<FakeEventStatusService> eventStatus = std::make_shared<FakeEventStatusService>();
    std::shared_ptr<FakeXsollaViewModel> webShop = std::make_shared<FakeXsollaViewModel>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenService> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenService>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> errors =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<FakeEggsViewModel> eggs = std::make_shared<FakeEggsViewModel>();
    std::shared_ptr<FakeMomentsViewModel> moments = std::make_shared<FakeMomentsViewModel>();
    std::shared_ptr<FakeEventService> events = std::make_shared<FakeEventService>();
    std::shared_ptr<FakeInboxService> inbox = std::make_shared<FakeInboxService>();
    std::shared_ptr<RewardService> hub = std::make_shared<RewardService>(
        api, inventory, player, playerView, popUpFakes.gatekeeper, popUpFakes.economy, popUpFakes.room,
        popUpFakes.liveOps, popUpFakes.collections, popUpFakes.partners, crm, purchases, dailyBonus, store,
        eventStatus, loading, webShop, eggs, moments, events, inbox);
};

TEST_F(RewardServiceTest, AFetchKeepsTheHeldRewardAndAlwaysRepublishesTheInviteCount) {
    const std::string invite = Add(Api::ref_code_invitee, {{Api::Coins, 100}});
    std::vector<int> counts;
    const Rx::Disposable subscription =
        hub->PendingRewardsCount().Subscribe([&counts](int count) { counts.push_back(count); });
    Fetch();
    const IRewardViewModel::Reward first = hub->GetBonusRewardByRewardId(invite);
    ASSERT_NE(first, nullptr);
    Fetch();
    EXPECT_EQ(hub->GetBonusRewardByRewardId(invite), first) << "the held object, not the new one";
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 1})) << "each fetch notifies, changed or not";
    EXPECT_EQ(hub->GetBonusRewardsByType(Api::ref_code_invitee).size(), 1u);
    subscription.Dispose();
}

// One collection for each answer: what leaves the hub, what is refreshed, what the player sees.
TEST_F(RewardServiceTest, ACollectionSucceedsCountsAnAlreadyCollectedOneAndRecoversFromAFailure) {
    struct Case {
        std::string name;
        bool unlockable;
        int goldenBalls;
        int failures;
        bool collectedBefore;
        bool removed;
        bool errorShown;
    };
    const std::vector<Case> cases = {
        {"success", false, 0, 0, false, true, false},
        {"success with unlockables and a golden ball", true, 1, 0, false, true, false},
        {"already collected (code 9)", false, 0, 0, true, true, false},
        // More failures than the session's retries.
        {"server failure", false, 1, 10, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Api::BonusReward reward;
        reward.set_type(Api::deep_link);
        Api::RewardItem& coins = *reward.add_payout();
        coins.set_item_id(Api::Coins);
        coins.set_amount(50);
        if (c.goldenBalls > 0) {
            Api::RewardItem& balls = *reward.add_payout();
            balls.set_item_id(Api::GoldenBallTokens);
            balls.set_amount(c.goldenBalls);
        }
        if (c.unlockable) {
            reward.add_unlockables()->set_id(3);
        }
        const std::string id = Area().AddBonusReward(reward);
        Fetch();
        const IRewardViewModel::Reward held = hub->GetBonusRewardByRewardId(id);
        ASSERT_NE(held, nullptr);
        if (c.collectedBefore) {
            ASSERT_TRUE(Run(hub->CollectBonusReward(held, nullptr)));
        }
        Area().FailNextCollects(c.failures);
        inventory->inventory.updates.clear();
        errors->errorIds.clear();
        const int statusUpdates = eventStatus->updates;
        const std::int64_t serverCoins = ServerAmount(Api::Coins);

        ASSERT_TRUE(Run(hub->CollectBonusReward(held, nullptr)));
        EXPECT_EQ(hub->GetBonusRewardByRewardId(id) == nullptr, c.removed);
        EXPECT_EQ(ServerAmount(Api::Coins), serverCoins + (c.removed && !c.collectedBefore ? 50 : 0));
        ASSERT_EQ(inventory->inventory.updates.size(), 1u) << "refreshed, after a failure too";
        EXPECT_EQ(inventory->inventory.updates[0], c.unlockable && c.failures == 0);
        EXPECT_EQ(eventStatus->updates - statusUpdates, c.goldenBalls > 0 && c.failures == 0 ? 1 : 0);
        EXPECT_EQ(errors->errorIds.size(), c.errorShown ? 1u : 0u);
        EXPECT_TRUE(hub->QueuedRewardIds().empty());
        Area().FailNextCollects(0);
        Run(hub->CollectBonusReward(held, nullptr));
    }
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

TEST_F(RewardServiceTest, LevelUpsShowLowestFirstAndASecondCallQueuesNothing) {
    const std::string seven = Add(Api::level_up_reward, {{Api::Coins, 70}}, 7);
    const std::string five = Add(Api::level_up_reward, {{Api::Coins, 50}}, 5);
    const std::string six = Add(Api::level_up_reward, {{Api::Coins, 60}}, 6);
    Fetch();
    const Rx::Observable<Rx::Unit> first = hub->ShowPendingLevelUpRewards();
    const Rx::Observable<Rx::Unit> second = hub->ShowPendingLevelUpRewards();
    EXPECT_EQ(hub->QueuedRewardIds().size(), 3u) << "queued at the call";
    ASSERT_TRUE(Run(first));
    ASSERT_TRUE(Run(second));
    EXPECT_EQ(Area().Collected(), (Strings{five, six, seven}));
    EXPECT_EQ(popUps->shown, (Strings{"LevelUp", "LevelUp", "LevelUp"}));
    EXPECT_EQ(inventory->calls,
              (Strings{"SetLevel(5)", "SendLevelUpAnalytics(5)", "SetLevel(6)", "SendLevelUpAnalytics(6)",
                       "SetLevel(7)", "SendLevelUpAnalytics(7)"}));
}

TEST_F(RewardServiceTest, AFailedLevelUpCollectionSetsNoLevel) {
    Add(Api::level_up_reward, {{Api::Coins, 70}}, 7);
    Fetch();
    Area().FailNextCollects(10);
    ASSERT_TRUE(Run(hub->ShowPendingLevelUpRewards()));
    EXPECT_TRUE(inventory->calls.empty()) << "no level, unlocks or analytics without the collection";
    EXPECT_TRUE(crm->calls->empty());
    EXPECT_EQ(errors->errorIds.size(), 1u);
    EXPECT_EQ(hub->GetPendingLevelUpCount(), 1);
    EXPECT_TRUE(hub->QueuedRewardIds().empty()) << "it may be shown again";
}

TEST_F(RewardServiceTest, AnEventsRewardsFoldIntoItsFirstAndAPhantomShowsNothing) {
    // a1, a2 (event A) then b1: two pop-ups, a1's collecting both of A.
    Add(Api::bonus_reward_event, {{Api::Coins, 10}}, 0, "A");
    Add(Api::bonus_reward_event, {{Api::Coins, 20}, {Api::BingoCredits, 1}}, 0, "A");
    const std::string b1 = Add(Api::bonus_reward_event, {{Api::Coins, 5}}, 0, "B");
    Fetch();
    ASSERT_TRUE(Run(hub->ShowPendingEventRewards(false)));
    EXPECT_EQ(popUps->shown, (Strings{"EventReward", "EventReward"}));
    const Strings collected = Area().Collected();
    ASSERT_EQ(collected.size(), 3u);
    EXPECT_EQ(collected.back(), b1);

    // a1, b1, a2: a2 is collected with a1, so its turn shows and collects nothing.
    popUps->shown.clear();
    Add(Api::bonus_reward_event, {{Api::Coins, 10}}, 0, "C");
    Add(Api::bonus_reward_event, {{Api::Coins, 5}}, 0, "D");
    Add(Api::bonus_reward_event, {{Api::Coins, 20}}, 0, "C");
    Fetch();
    const std::int64_t coins = ServerAmount(Api::Coins);
    ASSERT_TRUE(Run(hub->ShowPendingEventRewards(false)));
    EXPECT_EQ(popUps->shown, (Strings{"EventReward", "EventReward"}));
    EXPECT_EQ(ServerAmount(Api::Coins), coins + 35);
    EXPECT_TRUE(hub->QueuedRewardIds().empty());
    EXPECT_EQ(hub->GetBonusRewardsByType(Api::bonus_reward_event).size(), 0u);
}

TEST_F(RewardServiceTest, PrioritizedCalendarRewardsRunInReverse) {
    const std::string c1 = Add(Api::calendar_reward, {{Api::Coins, 1}});
    const std::string c2 = Add(Api::calendar_reward, {{Api::Coins, 2}});
    Fetch();
    const Rx::Observable<Rx::Unit> chain = hub->ShowPendingCalendarRewards(true);
    EXPECT_EQ(hub->QueuedRewardIds(), (std::deque<std::string>{c2, c1}));
    ASSERT_TRUE(Run(chain));
    EXPECT_EQ(Area().Collected(), (Strings{c2, c1}));
}

TEST_F(RewardServiceTest, AStudioRewardOfWildEggsAloneIsDroppedAndAnEmptyReferralBonusCollectsWithoutAPopUp) {
    const std::string studio =
        Add(Api::interactive_screen, {{Api::EggsPlainWild, 1}, {Api::EggsGoldWild, 1}});
    const std::string referral = Add(Api::referral_login_bonus, {});
    Fetch();
    ASSERT_TRUE(Run(hub->ShowPendingStudioRewards()));
    EXPECT_EQ(hub->GetBonusRewardByRewardId(studio), nullptr);
    ASSERT_TRUE(Run(hub->ShowPendingReferralLoginRewards()));
    EXPECT_TRUE(popUps->shown.empty());
    EXPECT_EQ(Area().Collected(), Strings{referral});
}

// A wild egg: the egg arrives, the player picks an item of its rarity, and the reward is collected with the
// pick, the loading screen shown meanwhile; closing the selection without a pick collects nothing.
TEST_F(RewardServiceTest, AWildEggIsCollectedWithThePickedItemAndNotWithoutOne) {
    Api::BonusReward egg;
    egg.set_type(Api::wild_egg_reward);
    egg.mutable_wild_egg_reward_data()->set_rarity(Api::rarity_gold);
    const std::string id = Area().AddBonusReward(egg);
    Fetch();
    ASSERT_TRUE(Run(hub->ShowPendingWildEggReward()));
    EXPECT_EQ(popUps->shown, (Strings{"WildEggReceiving", "WildEggSelection"}));
    EXPECT_TRUE(Area().Collected().empty());
    ASSERT_NE(hub->GetBonusRewardByRewardId(id), nullptr);
    ASSERT_TRUE(popUpFakes.collections->wildEggItemSelected);

    // An animal the back end's collections hold, which it checks.
    Api::CollectionItem item;
    item.set_collection_item_id("owl");
    const std::size_t fetches = backend.RequestsTo("/rewards/").size();
    ASSERT_TRUE(Run(popUpFakes.collections->wildEggItemSelected("forest", item)));
    EXPECT_EQ(Area().Collected(), Strings{id});
    const auto collects = backend.RequestsTo("/rewards/" + id + "/collect");
    ASSERT_EQ(collects.size(), 1u);
    Api::CollectRewardsRequest request;
    collects[0].ParseBody(request);
    EXPECT_EQ(request.wild_egg_reward().collection_id(), "forest");
    EXPECT_EQ(request.wild_egg_reward().collection_item_id(), "owl");
    EXPECT_EQ(backend.RequestsTo("/rewards/").size(), fetches + 1);
    EXPECT_EQ(loading->loadingCalls, (std::vector<bool>{true, false}));
    // The pop-up lets go of its handler when it goes; the fake keeps it.
    popUpFakes.collections->wildEggItemSelected = nullptr;
}

TEST_F(RewardServiceTest, AWheelGiftWithoutItsSecondPartIsAPlainReward) {
    const auto [gift, credits] = Area().AddWheelGiftReward(25, 40);
    Fetch();
    ASSERT_TRUE(Run(hub->CollectBonusReward(hub->GetBonusRewardByRewardId(credits), nullptr)));
    Fetch();
    ASSERT_TRUE(Run(hub->ShowPendingWheelGameRewards()));
    EXPECT_EQ(popUps->shown, Strings{"DeepLinkReward"});
    EXPECT_EQ(Area().Collected(), (Strings{credits, gift}));
}

// A prize pop-up the player leaves open while the chain that asked for it is cancelled (the room's next show
// game took that chain's place): a later fetch and call show it no second time; once collected and closed it
// is gone. One closed without collecting may be shown again.
TEST_F(RewardServiceTest, AnOpenPrizePopUpIsShownOnceThoughItsChainIsCancelled) {
    Rx::Subject<Rx::Unit> closed;
    popUps->holdOpen = closed;
    const std::string prize = Add(Api::wheel_game, {{Api::Coins, 1000}});
    Fetch();
    hub->ShowPendingWheelGameRewards().Subscribe().Dispose();
    ASSERT_EQ(popUps->shown, Strings{"GenericReward"});
    Fetch();
    const Rx::Disposable second = hub->ShowPendingWheelGameRewards().Subscribe();
    EXPECT_EQ(popUps->shown, Strings{"GenericReward"}) << "still open: not shown a second time";
    EXPECT_EQ(hub->QueuedRewardIds(), std::deque<std::string>{prize});
    const std::int64_t coins = ServerAmount(Api::Coins);
    ASSERT_TRUE(Run(popUps->collectActions.front()()));
    closed.EmitAndComplete(Rx::Unit{});
    EXPECT_TRUE(hub->QueuedRewardIds().empty());
    Fetch();
    ASSERT_TRUE(Run(hub->ShowPendingWheelGameRewards()));
    EXPECT_EQ(popUps->shown, Strings{"GenericReward"});
    EXPECT_EQ(ServerAmount(Api::Coins), coins + 1000);

    Rx::Subject<Rx::Unit> dismissed;
    popUps->holdOpen = dismissed;
    Add(Api::wheel_game, {{Api::Coins, 500}});
    Fetch();
    hub->ShowPendingWheelGameRewards().Subscribe().Dispose();
    dismissed.EmitAndComplete(Rx::Unit{});
    EXPECT_TRUE(hub->QueuedRewardIds().empty());
    popUps->holdOpen.reset();
    ASSERT_TRUE(Run(hub->ShowPendingWheelGameRewards()));
    EXPECT_EQ(popUps->shown, (Strings{"GenericReward", "GenericReward", "GenericReward"}));
    second.Dispose();
}

// A purchase of three eggs whose egg reward the server creates late: fetched again every 2 s, and shown once
// it is there, after every open pop-up; one that never comes ends in the error pop-up after ten fetches.
TEST_F(RewardServiceTest, APurchasesEggsAreFetchedUntilTheyArriveOrTenTimes) {
    LogCapture log(driver.Clock());
    purchases->TriggerSuccessfulPurchaseCollected(EggsPack());
    Advance(1);
    EXPECT_EQ(log.Count("No moments pack or eggs purchased reward yet!"), 1);
    Advance(4);
    EXPECT_EQ(log.Count("No moments pack or eggs purchased reward yet!"), 3);
    Add(Api::collection_item_egg_reward, {{Api::EggsPlain, 3}});
    Advance(3);
    EXPECT_EQ(log.Count("No moments pack or eggs purchased reward yet!"), 3);
    EXPECT_EQ(popUpFakes.gatekeeper->waits, 1);
    EXPECT_EQ(popUps->shown, Strings{"EggOpen"});
    EXPECT_EQ(loading->waitingCalls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(errors->errorIds.empty());

    log.Clear();
    popUps->shown.clear();
    loading->waitingCalls.clear();
    purchases->TriggerSuccessfulPurchaseCollected(EggsPack());
    Advance(25);
    EXPECT_EQ(log.Count("No moments pack or eggs purchased reward yet!"), 10);
    EXPECT_EQ(errors->errorIds, std::vector<Framework::GenericErrorPopupId>{
                                    Framework::GenericErrorPopupId::StoreAdditionalRewardError});
    EXPECT_EQ(loading->waitingCalls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(popUps->shown.empty());
}

// The invitee's reward comes before the inviter's; the bingo hall's rewards wait for its section of the
// configuration.
TEST_F(RewardServiceTest, SingleRewardsAndRewardsWithoutAPopUp) {
    Add(Api::ref_code_inviter, {{Api::Coins, 1}});
    const std::string invitee = Add(Api::ref_code_invitee, {{Api::Coins, 2}});
    Add(Api::bingo_hall_unclaimed_reward, {{Api::Coins, 3}});
    Fetch();
    ASSERT_TRUE(Run(hub->ShowNextPendingFriendInviteReward()));
    EXPECT_EQ(popUps->shown, Strings{"FriendInviteeReward"});
    EXPECT_EQ(Area().Collected(), Strings{invitee});
    popUps->shown.clear();
    ASSERT_TRUE(Run(hub->ShowPendingBingoHallMilestoneRewards()));
    EXPECT_TRUE(popUps->shown.empty());
    EXPECT_EQ(Area().Collected().size(), 1u);
}

TEST_F(RewardServiceTest, BackFromTheWebShopItsRewardsAreFetchedAndShown) {
    webShop->webstorePurchase.RaiseSafe();
    Advance(1);
    EXPECT_TRUE(popUps->shown.empty()) << "nothing pending, nothing shown";
    const std::string shop = Area().AddWebstoreReward({{Api::Coins, 900}}, "com.tovak.web.1", 4.99F);
    webShop->webstorePurchase.RaiseSafe();
    Advance(1);
    EXPECT_EQ(popUps->shown, Strings{"WebStoreCongrats"});
    EXPECT_EQ(Area().Collected(), Strings{shop});
}

TEST_F(RewardServiceTest, ARoundWonIsShownCollectedOnceAndGone) {
    {
        std::lock_guard lock(backend.State().mutex);
        backend.State().roundWins.push_back(Backend::RoundWin{"round-1", 1, 20, 300, 1});
    }
    Fetch();
    const Rx::Observable<Rx::Unit> first = hub->ShowPendingRoundRewards();
    const Rx::Observable<Rx::Unit> second = hub->ShowPendingRoundRewards();
    const std::int64_t credits = ServerAmount(Api::BingoCredits);
    ASSERT_TRUE(Run(first));
    ASSERT_TRUE(Run(second));
    EXPECT_EQ(popUps->shown, Strings{"RoundReward"}) << "a round reward collected is not shown again";
    EXPECT_EQ(backend.RequestsTo("/rewards/round-reward-round-1/collect").size(), 1u);
    EXPECT_EQ(ServerAmount(Api::BingoCredits), credits + 300);
    EXPECT_EQ(Area().Pending().round_rewards_size(), 0);
}

// A round reward whose collection fails at the server: logged, dropped from the client's list and the
// RewardCollectError pop-up shown. The server still holds it: the next fetch brings it back, and it collects.
TEST_F(RewardServiceTest, AFailedRoundRewardCollectionShowsItsErrorAndTheNextFetchBringsItBack) {
    {
        std::lock_guard lock(backend.State().mutex);
        backend.State().roundWins.push_back(Backend::RoundWin{"round-1", 1, 20, 300, 1});
    }
    Fetch();
    const std::int64_t credits = ServerAmount(Api::BingoCredits);
    // More failures than the session's retries.
    Area().FailNextCollects(10);
    ASSERT_TRUE(Run(hub->ShowPendingRoundRewards()));
    EXPECT_EQ(popUps->shown, Strings{"RoundReward"});
    EXPECT_EQ(errors->errorIds, std::vector<Framework::GenericErrorPopupId>{
                                    Framework::GenericErrorPopupId::RewardCollectError});
    ASSERT_EQ(errors->shown.size(), 1u);
    EXPECT_NE(errors->shown[0].find("Reward Service -> CollectRoundReward Exception"), std::string::npos)
        << errors->shown[0];
    EXPECT_EQ(ServerAmount(Api::BingoCredits), credits);
    EXPECT_EQ(Area().Pending().round_rewards_size(), 1) << "the server still holds it";

    popUps->shown.clear();
    ASSERT_TRUE(Run(hub->ShowPendingRoundRewards()));
    EXPECT_TRUE(popUps->shown.empty()) << "dropped from the client's list";
    Area().FailNextCollects(0);
    Fetch();
    ASSERT_TRUE(Run(hub->ShowPendingRoundRewards()));
    EXPECT_EQ(popUps->shown, Strings{"RoundReward"});
    EXPECT_EQ(ServerAmount(Api::BingoCredits), credits + 300);
    EXPECT_EQ(Area().Pending().round_rewards_size(), 0);
}

// A purchase refreshes the events status unless the first event token its bundle carries has no amount.
TEST_F(RewardServiceTest, APurchaseRefreshesTheEventsStatusUnlessItsFirstEventTokenIsEmpty) {
    using Bundle = std::vector<std::pair<Api::ItemId, int>>;
    struct Case {
        const char* name;
        Bundle bundle;
        int refreshes;
    };
    const std::vector<Case> cases = {
        {"no bundle", {}, 1},
        {"no event token", {{Api::Coins, 500}}, 1},
        {"golden balls", {{Api::Coins, 500}, {Api::GoldenBallTokens, 5}}, 1},
        {"partners tokens of 0", {{Api::PartnersTokens, 0}}, 0},
        {"the first token of 0, a later one of 3", {{Api::GoldenBallTokens, 0}, {Api::PartnersTokens, 3}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto message = std::make_shared<Api::StoreItem>();
        message->set_item_id("com.tovak.coins.1");
        for (const auto& [item, amount] : c.bundle) {
            Api::RewardItem& reward = *message->mutable_bundle()->add_rewards();
            reward.set_item_id(item);
            reward.set_amount(amount);
        }
        const int before = eventStatus->updates;
        purchases->TriggerSuccessfulPurchaseCollected(
            std::make_shared<StoreItemOfItemData>(message, Api::RealMoney));
        Advance(0.1);
        EXPECT_EQ(eventStatus->updates - before, c.refreshes);
    }
    EXPECT_TRUE(popUps->shown.empty()) << "nothing to show without moments or eggs";
}

// A reward with moments packs: the album when none is loaded, every pack pop-up asked for together, the last
// one collecting, then a fetch and the moments rewards that came with it.
TEST_F(RewardServiceTest, PacksFollowTheAlbumTogetherAndTheMomentsRewardsFetchedAfterThem) {
    Api::BonusReward purchase;
    purchase.set_type(Api::moments_pack_purchase);
    purchase.add_pack_rewards()->set_pack_id("pack-1");
    purchase.add_pack_rewards()->set_pack_id("pack-2");
    const std::string id = Area().AddBonusReward(purchase);
    Fetch();
    const Strings before = Area().Collected();
    // Arrives for the fetch after the packs.
    const std::string set = Add(Api::moments_set, {{Api::Coins, 50}});
    ASSERT_TRUE(Run(hub->ShowPendingMomentsPackPurchased()));
    EXPECT_EQ(*moments->calls, Strings{"FetchIfEmptyAlbumData"});
    EXPECT_EQ(popUps->shown,
              (Strings{"MomentsPackReward", "MomentsPackReward", "MomentsSetCompletedReward"}));
    ASSERT_EQ(popUps->collects.size(), 3u);
    EXPECT_FALSE(popUps->collects[0].second) << "only the last pack collects";
    EXPECT_TRUE(popUps->collects[1].second);
    Strings collected = before;
    collected.push_back(id);
    collected.push_back(set);
    EXPECT_EQ(Area().Collected(), collected);
}

// The round's packs follow its pop-up, the last of them collecting the round reward once.
TEST_F(RewardServiceTest, ARoundsPacksFollowItsPopUpAndTheLastCollectsIt) {
    {
        std::lock_guard lock(backend.State().mutex);
        backend.State().roundWins.push_back(Backend::RoundWin{"round-2", 1, 22, 300, 1, 2});
    }
    Fetch();
    ASSERT_TRUE(Run(hub->ShowPendingRoundRewards()));
    EXPECT_EQ(*moments->calls, Strings{"FetchIfEmptyAlbumData"});
    EXPECT_EQ(popUps->shown, (Strings{"RoundReward", "MomentsPackReward", "MomentsPackReward"}));
    ASSERT_EQ(popUps->collects.size(), 3u);
    EXPECT_FALSE(popUps->collects[0].second);
    EXPECT_FALSE(popUps->collects[1].second);
    EXPECT_TRUE(popUps->collects[2].second);
    EXPECT_EQ(backend.RequestsTo("/rewards/round-reward-round-2/collect").size(), 1u);
}

// Collections refresh the eggs and show the ones that came; an event's collection counts its stage down,
// a finished event goes and a running staged one with no stage left shows its pop-up.
TEST_F(RewardServiceTest, CollectionsFollowUpTheEggsAndTheEvents) {
    const auto staged = [this](const std::string& eventId, int stage, int total) {
        Api::BonusReward reward;
        reward.set_type(Api::bonus_reward_event);
        Api::RewardItem& coins = *reward.add_payout();
        coins.set_item_id(Api::Coins);
        coins.set_amount(10);
        Api::EventRewardData& data = *reward.mutable_event_reward_data();
        data.set_event_id(eventId);
        data.set_event_type(Api::staged_event);
        data.mutable_staged_data()->set_stage_number(stage);
        data.mutable_staged_data()->set_total_stages(total);
        return Area().AddBonusReward(reward);
    };
    staged("done", 3, 3);
    staged("running", 1, 3);
    // A staged payload without its stages is the event's last; a type outside the five kinds never is.
    const auto odd = [this](const std::string& eventId, int type) {
        Api::BonusReward reward;
        reward.set_type(Api::bonus_reward_event);
        Api::EventRewardData& data = *reward.mutable_event_reward_data();
        data.set_event_id(eventId);
        data.set_event_type(static_cast<Api::EventType>(type));
        return Area().AddBonusReward(reward);
    };
    odd("bare", Api::staged_event);
    odd("strange", 9);
    Api::TovakEvent running;
    running.set_event_id("running");
    events->activeEvents.push_back(running);
    events->pendingStages["running"] = 1;
    Fetch();
    ASSERT_TRUE(Run(hub->ShowPendingEventRewards(false)));
    EXPECT_EQ(*events->calls,
              (Strings{"DecreasePendingStages(done)", "RemoveEvent(done)", "DecreasePendingStages(running)",
                       "ShowEventPopup(running)", "DecreasePendingStages(bare)", "RemoveEvent(bare)",
                       "DecreasePendingStages(strange)"}));
    EXPECT_EQ(*eggs->calls, (Strings{"UpdateStatus", "ShowPendingEggs", "UpdateStatus", "ShowPendingEggs",
                                     "UpdateStatus", "ShowPendingEggs", "UpdateStatus", "ShowPendingEggs"}));
}

// The referral bonus goes to the inbox, whose message collects it later, without a pop-up as its payout is
// empty; a reward the inbox does not take shows now.
TEST_F(RewardServiceTest, TheInboxTakesTheReferralBonusAndItsMessageCollectsIt) {
    const std::string referral = Add(Api::referral_login_bonus, {});
    inbox->taken.push_back(referral);
    Fetch();
    const Strings before = Area().Collected();
    ASSERT_TRUE(Run(hub->ShowPendingReferralLoginRewards()));
    EXPECT_EQ(inbox->offered, Strings{referral});
    EXPECT_EQ(Area().Collected(), before) << "waiting in the inbox";
    EXPECT_TRUE(hub->QueuedRewardIds().empty());
    ASSERT_EQ(inbox->steps.size(), 1u);
    // The message's "Okay!" runs the step: it must yield once, without an error, for the inbox to take the
    // message away.
    int values = 0;
    bool failed = false;
    ASSERT_TRUE(Run(inbox->steps.front()(), &values, &failed));
    EXPECT_EQ(values, 1);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(popUps->shown.empty());
    Strings collected = before;
    collected.push_back(referral);
    EXPECT_EQ(Area().Collected(), collected);
}

// The prize wheel's win is not paid at the win: the room's pending-wheel step hands it to the inbox, and the
// balance holds it once the message's pop-up collects it; a later step neither offers it again nor pays
// twice.
TEST_F(RewardServiceTest, TheWheelsPrizeWaitsInTheInboxAndItsMessagePaysItOnce) {
    const std::string prize = Add(Api::wheel_game, {{Api::Coins, 250}});
    inbox->taken.push_back(prize);
    Fetch();
    const std::int64_t coins = ServerAmount(Api::Coins);
    ASSERT_TRUE(Run(hub->ShowPendingWheelGameRewards()));
    EXPECT_EQ(inbox->offered, Strings{prize});
    EXPECT_TRUE(popUps->shown.empty());
    EXPECT_EQ(ServerAmount(Api::Coins), coins) << "waiting in the inbox";
    ASSERT_EQ(inbox->steps.size(), 1u);

    popUps->pressCollect = true;
    ASSERT_TRUE(Run(inbox->steps.front()()));
    EXPECT_EQ(popUps->shown, Strings{"GenericReward"});
    EXPECT_EQ(ServerAmount(Api::Coins), coins + 250);
    EXPECT_EQ(Area().Collected(), Strings{prize});

    Fetch();
    ASSERT_TRUE(Run(hub->ShowPendingWheelGameRewards()));
    EXPECT_EQ(inbox->offered, Strings{prize});
    EXPECT_EQ(ServerAmount(Api::Coins), coins + 250);
}

// Moments open to the player: a level-up reloads the album and shows the welcome pack fetched with it.
TEST_F(RewardServiceTest, ALevelUpFetchesTheWelcomePackWhenMomentsAreOpen) {
    moments->momentsAvailableForPlayer = true;
    Add(Api::level_up_reward, {{Api::Coins, 100}}, 4);
    Fetch();
    Add(Api::moments_welcome_pack, {{Api::MomentsPackCommon, 1}});
    ASSERT_TRUE(Run(hub->ShowPendingLevelUpRewards()));
    Advance(0.1);
    EXPECT_EQ(*moments->calls, Strings{"FetchAlbumData"});
    EXPECT_EQ(popUps->shown, (Strings{"LevelUp", "MomentsIntro"}));
}

}  // namespace
}  // namespace Tovak::Application::Testing
