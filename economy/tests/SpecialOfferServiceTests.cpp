// The special offers' rules of card packages, showings and low balances, with the device's counters in a
// preferences file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "economy/contracts/store/IStoreCustomData.h"
#include "economy/contracts/testing/FakeEconomyPopUps.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "economy/offers/SpecialOfferService.h"
#include "economy/tests/EconomyTestSupport.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "net/testing/FakeApplicationApiService.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/api/AddReferralLinkRequest.pb.h"
#include "protocol/api/AddReferralLinkResponse.pb.h"
#include "protocol/api/ApplyBoosterRequest.pb.h"
#include "protocol/api/ApplyBoosterResponse.pb.h"
#include "protocol/api/ApplyLuckyRocketRequest.pb.h"
#include "protocol/api/ApplyLuckyRocketResponse.pb.h"
#include "protocol/api/ApplyReferralCodeResponse.pb.h"
#include "protocol/api/ApplyRewardForVideoResponse.pb.h"
#include "protocol/api/AssignInviterRequest.pb.h"
#include "protocol/api/AssignInviterResponse.pb.h"
#include "protocol/api/BankruptcyProtectionInfoResponse.pb.h"
#include "protocol/api/CRMPopupsResponse.pb.h"
#include "protocol/api/ChainOfferClaimResponse.pb.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/DailyBonusResponse.pb.h"
#include "protocol/api/DeepLinkResponse.pb.h"
#include "protocol/api/EventsResponse.pb.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/api/FollowHostsResponse.pb.h"
#include "protocol/api/FriendsLeaderboardResponse.pb.h"
#include "protocol/api/FriendshipStatusRequest.pb.h"
#include "protocol/api/FriendshipStatusResponse.pb.h"
#include "protocol/api/GeneratePlayerNameResponse.pb.h"
#include "protocol/api/InviterInfoRequest.pb.h"
#include "protocol/api/InviterInfoResponse.pb.h"
#include "protocol/api/LeaderboardInfoResponse.pb.h"
#include "protocol/api/LeaderboardResponse.pb.h"
#include "protocol/api/PlayerHostFollowsResponse.pb.h"
#include "protocol/api/PlayerInventoryResponse.pb.h"
#include "protocol/api/PlayerProfileResponse.pb.h"
#include "protocol/api/PullTabCardPurchaseRequest.pb.h"
#include "protocol/api/PullTabCardPurchaseResponse.pb.h"
#include "protocol/api/PullTabEventResponse.pb.h"
#include "protocol/api/PullTabRowRevealRequest.pb.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/api/ReadPlayerMessageResponse.pb.h"
#include "protocol/api/ReferralTrackResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/api/SendFreeGiftResponse.pb.h"
#include "protocol/api/SingleStageEventResponse.pb.h"
#include "protocol/api/StartStreamResponse.pb.h"
#include "protocol/api/StopStreamResponse.pb.h"
#include "protocol/api/SystemStateResponse.pb.h"
#include "protocol/api/UnreadPlayerMessagesResponse.pb.h"
#include "protocol/api/UpdateFriendshipStatusResponse.pb.h"
#include "protocol/api/ValidatePlayerNameResponse.pb.h"
#include "protocol/common/StoreTimedLimit.pb.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;

// The service builds its show counter's key from this id, and the tests spell that key out in full
// as com.tovak.starterpack.1_ShowTimes. A new id here means changing those literals too.
constexpr const char* StarterPack = "com.tovak.starterpack.1";

// The starter pack's rules as the catalogue's custom data gives them.
class StarterPackRules final : public IStoreStarterPackOfferData {
public:
    // The values go to fields inherited from the base, which a derived initialiser list can't set,
    // so they are assigned in the body. The class adds no fields of its own, so a copy into the
    // base type keeps all six values.
    StarterPackRules(int firstTimeRounds, int nextTimeRounds, int showTimes, int minCoins, int minCredits,
                     int minBoosters) {
        firstTimeRounds_ = firstTimeRounds;
        nextTimeRounds_ = nextTimeRounds;
        showTimes_ = showTimes;
        minCoins_ = minCoins;
        minBingoCredits_ = minCredits;
        minBoosters_ = minBoosters;
    }
};

// Lets a test choose what the log-in answer says about the starter pack. Set the flag before
// StartSession, because the service is built and initialised there.
class LoggedInApi final : public Net::Testing::FakeApplicationApiService {
public:
    bool StarterPackPurchased() const override { return starterPackPurchased; }
    bool starterPackPurchased = false;
};

// The process id keeps test processes running at the same time out of each other's folders. Tests
// in one process share the path, so the folder is emptied first and no test starts with the
// counters of the one before.
std::filesystem::path FreshFolder() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("economy-offers-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

struct SpecialOfferTest : ::testing::Test {
    // The service is disposed while its preferences file still exists, and the folder goes last.
    // The fixture's members are destroyed only after this body.
    ~SpecialOfferTest() override {
        if (service) {
            service->Dispose();
        }
        std::filesystem::remove_all(folder);
    }

    // A session on the device's counters: the starter pack registered with its rules.
    void StartSession(StarterPackRules rules = StarterPackRules(3, 5, 2, 500, 5, 2)) {
        // Only the service is replaced. The preferences, store, inventory, api and pop-ups carry
        // over, so a second call in one test acts like a restart on the same device: stored
        // counters survive, while state held in the service is lost.
        if (service) {
            service->Dispose();
        }
        auto item = std::make_shared<FakeStoreItemOf<IStoreStarterPackOfferData>>(StarterPack, 4.99F);
        item->CustomData() = rules;
        // The item has to be in the store before SetOffer, which takes the offer's rules from it.
        store->offerItems[StarterPack] = item;
        service = std::make_shared<SpecialOfferService>(store, inventory, api, popUps, preferences);
        service->Initialize();
        service->SetOffer(StarterPack);
    }
    // Returns how many pop-ups this one call added, 0 or 1 in these tests, rather than the running
    // total. It also checks that OpenPopup emits exactly one value, so callers waiting on it
    // continue even when the offer is ignored.
    int Open() {
        const std::size_t before = popUps->record->shown.size();
        Rx::Testing::Recorder<Rx::Unit> opened;
        opened.Watch(service->OpenPopup(StarterPack));
        EXPECT_EQ(opened.values.size(), 1U);
        return static_cast<int>(popUps->record->shown.size() - before);
    }
    void Packages(int count) {
        for (int i = 0; i < count; ++i) {
            service->CardPackagePurchased();
        }
    }

    // Declaration order matters from here on: log needs the driver's clock and preferences needs
    // the folder, and members are initialised from top to bottom.
    Core::TestDriver driver;
    LogCapture log{driver.Clock()};
    std::filesystem::path folder = FreshFolder();
    std::shared_ptr<Engine::PreferencesStore> preferences =
        std::make_shared<Engine::PreferencesStore>(folder / "preferences.json");
    std::shared_ptr<FakeStoreViewModel> store = std::make_shared<FakeStoreViewModel>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<LoggedInApi> api = std::make_shared<LoggedInApi>();
    std::shared_ptr<FakeEconomyPopUps> popUps = std::make_shared<FakeEconomyPopUps>();
    std::shared_ptr<SpecialOfferService> service;
};

TEST_F(SpecialOfferTest, TheOfferShowsAfterItsRoundsAndOneTimeMoreThanItsShowTimes) {
    StartSession();
    std::vector<int> shown;
    // 3 packages before the first showing, then 5 between showings; sessions come and go between.
    for (int step = 0; step < 3; ++step) {
        shown.push_back(Open());
        Packages(1);
    }
    shown.push_back(Open());
    // A showing sets the package count back to 0, so the next 5 are counted from here. This key
    // carries no offer id, unlike the show counter below.
    EXPECT_EQ(preferences->GetInt("RoundsPlayed"), 0);
    EXPECT_EQ(preferences->GetInt("com.tovak.starterpack.1_ShowTimes"), 1);
    // Each round tries at 4 packages, one short, and again at 5. The 4 also prove that the show
    // count was read back from preferences: a session that had lost it would apply the first
    // threshold of 3 and show too early. Rounds one and two raise the count to 2 and then 3; round
    // three has its 5 packages but is refused.
    for (int round = 0; round < 3; ++round) {
        StartSession();
        Packages(4);
        shown.push_back(Open());
        Packages(1);
        shown.push_back(Open());
    }
    EXPECT_THAT(shown, ElementsAre(0, 0, 0, 1, 0, 1, 0, 1, 0, 0));
    // The limit is compared with the showings already made, and a count equal to it still passes.
    // With showTimes 2, the offer shows at counts 0, 1 and 2 and stops at 3.
    EXPECT_EQ(preferences->GetInt("com.tovak.starterpack.1_ShowTimes"), 3);
    EXPECT_EQ(log.Count("Offer ignored: first rounds played 2/3"), 1);
    EXPECT_EQ(log.Count("Offer ignored: next rounds played 5/5, shown 3/2 times"), 1);
    EXPECT_EQ(log.Count("ANALYTICS|offer_starter_pack_popup"), 3);
}

TEST_F(SpecialOfferTest, ALowBalanceMakesTheOfferReadyForTheSession) {
    // All three balances start above their minimums of 500 coins, 5 credits and 2 boosters, so
    // only the later drop to 400 coins can make the offer ready.
    inventory->coins.SetValue(10'000);
    inventory->bingoCredits.SetValue(100);
    inventory->boosterQuantity = 10;
    StartSession();
    EXPECT_FALSE(service->IsOfferReady(StarterPack));
    inventory->coins.SetValue(400);
    EXPECT_TRUE(service->IsOfferReady(StarterPack));
    inventory->coins.SetValue(20'000);
    EXPECT_TRUE(service->IsOfferReady(StarterPack)) << "ready stays for the session";
}

TEST_F(SpecialOfferTest, AStartBelowTheThresholdIsSeenAtTheLobbysCheck) {
    inventory->coins.SetValue(100);
    inventory->bingoCredits.SetValue(100);
    inventory->boosterQuantity = 10;
    StartSession();
    // FindRule reads the state as it stands, whereas IsOfferReady on the next line compares the
    // balances again. The order matters, since asking IsOfferReady first would already have made
    // the rule ready.
    EXPECT_FALSE(service->FindRule(StarterPack)->IsReady) << "the first balance is only recorded";
    EXPECT_TRUE(service->IsOfferReady(StarterPack));
}

TEST_F(SpecialOfferTest, BoostersHaveNoFirstValueGuard) {
    inventory->coins.SetValue(10'000);
    inventory->bingoCredits.SetValue(100);
    inventory->boosterQuantity = 1;
    StartSession();
    // One booster is under the minimum of 2, and the first change notice is enough to make the
    // rule ready. Coins and credits are well above theirs, so boosters alone cause it.
    inventory->inventoryChanged.RaiseSafe();
    EXPECT_TRUE(service->FindRule(StarterPack)->IsReady);
}

TEST_F(SpecialOfferTest, BoughtAtLogInOrInTheStore) {
    api->starterPackPurchased = true;
    StartSession();
    EXPECT_TRUE(service->IsOfferPurchased(StarterPack));

    // The new session takes its answer from the api again, so the purchase seen by the previous
    // service doesn't carry over.
    api->starterPackPurchased = false;
    StartSession();
    EXPECT_FALSE(service->IsOfferPurchased(StarterPack));
    std::vector<std::string> purchased;
    const Core::EventConnection heard =
        service->OfferPurchased().Connect([&purchased](const std::string& id) { purchased.push_back(id); });
    Rx::Testing::Recorder<Rx::Unit> applied;
    // Both calls emit a value, hence 2 in the recorder, but only the registered offer's id raises
    // OfferPurchased. The bundle's id passes through without an event.
    applied.Watch(service->ApplyOfferPurchase("com.tovak.storebundle.1"));
    applied.Watch(service->ApplyOfferPurchase(StarterPack));
    EXPECT_EQ(applied.values.size(), 2U);
    EXPECT_THAT(purchased, ElementsAre(StarterPack));
    EXPECT_TRUE(service->IsOfferPurchased(StarterPack));
}

TEST_F(SpecialOfferTest, AnOfferWithoutAStoreItemNeverShowsNorCounts) {
    StartSession();
    store->offerItems.clear();
    // Registering again with the store empty replaces the rules StartSession had set. Without
    // minimums to compare against, even 0 coins leaves the offer not ready.
    service->SetOffer(StarterPack);
    inventory->coins.SetValue(0);
    EXPECT_FALSE(service->IsOfferReady(StarterPack));
    Packages(10);
    // A requirement of -1 rounds is met by any package count, so the pop-up opens.
    EXPECT_EQ(Open(), 1) << "no store item: -1 rounds, shown count 0";
    EXPECT_FALSE(preferences->HasKey("com.tovak.starterpack.1_ShowTimes"));
    EXPECT_EQ(Open(), 1) << "the count is never written, so each call is a first showing";
    Rx::Testing::Recorder<Rx::Unit> unknown;
    // An id that was never passed to SetOffer still completes with one value and leaves only a log
    // line.
    unknown.Watch(service->OpenPopup("com.tovak.other"));
    EXPECT_EQ(unknown.values.size(), 1U);
    EXPECT_EQ(log.Count("Offer 'com.tovak.other' is not initialized."), 1);
}

}  // namespace
}  // namespace Tovak::Application::Testing
