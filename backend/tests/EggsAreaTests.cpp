// The eggs of the local back end over HTTPS, on the area's own clock: starting, opening when ready or at
// once for credits, dismissing, the animal rewards they queue, and the wild egg's checked pick.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "backend/BackendState.h"
#include "backend/LocalBackend.h"
#include "backend/areas/CollectionsArea.h"
#include "backend/areas/EggsArea.h"
#include "backend/tests/BackendPost.h"
#include "net/HttpTransport.h"
#include "platform/core/DateTime.h"
#include "platform/core/TestDriver.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/api/EggFeatureConfig.pb.h"
#include "protocol/api/EggIncubationResponse.pb.h"
#include "protocol/api/EggRequest.pb.h"
#include "protocol/api/PlayerEggsResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/common/Collection.pb.h"

namespace Tovak::Backend {
namespace {

using Strings = std::vector<std::string>;

// Each test gets its own back end, reached through a real HTTPS transport, so eggs, credits and
// rewards never carry over between tests. Requests check what a client sees, while the direct
// calls into the areas and the state set up or read what the test needs besides.
class EggsAreaTest : public ::testing::Test {
protected:
    // The clock reads nowMs at every call, so a test moves time just by adding to it. The lambda
    // keeps a pointer to the fixture: nowMs is declared before the back end and so is destroyed
    // after it, which keeps the clock readable for as long as the back end lives.
    EggsAreaTest() {
        Eggs().SetClock([this] { return nowMs.load(); });
    }

    // The outcome is handed back unchecked, since callers expect refusals as often as a 200.
    Net::HttpTransferOutcome Act(const std::string& path, const std::string& eggId) {
        Api::EggRequest asked;
        asked.set_egg_id(eggId);
        return Testing::PostTo(driver, transport, backend, path, Api::Encode(asked));
    }
    // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value; after
    // a failed parse the test goes on with whatever the message holds.
    Api::PlayerEggsResponse List() {
        const Net::HttpTransferOutcome outcome = Testing::GetFrom(driver, transport, backend, "eggs/list");
        Api::PlayerEggsResponse lists;
        EXPECT_EQ(outcome.statusCode, 200);
        EXPECT_TRUE(Api::Parse(outcome.body, lists));
        return lists;
    }
    std::vector<Api::BonusReward> Bonuses() {
        const Net::HttpTransferOutcome outcome = Testing::GetFrom(driver, transport, backend, "rewards/");
        Api::RewardsListResponse list;
        EXPECT_TRUE(Api::Parse(outcome.body, list));
        return {list.bonus_rewards().begin(), list.bonus_rewards().end()};
    }
    // Without an item id the wild egg field stays unset, as touching it through mutable_ would
    // already mark it present. That form collects an ordinary reward, and also shows how a wild
    // egg answers when no pick is sent.
    Net::HttpTransferOutcome Collect(const std::string& rewardId, const std::string& collectionId = {},
                                     const std::string& itemId = {}) {
        Api::CollectRewardsRequest asked;
        if (!itemId.empty()) {
            asked.mutable_wild_egg_reward()->set_collection_id(collectionId);
            asked.mutable_wild_egg_reward()->set_collection_item_id(itemId);
        }
        return Testing::PostTo(driver, transport, backend, "rewards/" + rewardId + "/collect",
                               Api::Encode(asked));
    }
    // Reads the count from the area itself, not through a request. An animal or rarity that is not
    // listed gives -1, which keeps it apart from one listed with a count of 0.
    int Collected(const std::string& collectionId, const std::string& itemId,
                  Api::CollectionItemRarity rarity) {
        const Api::Collection collection = backend.Area<CollectionsArea>().Collection(collectionId);
        for (const Api::CollectionItem& item : collection.items()) {
            if (item.collection_item_id() == itemId) {
                for (const Api::ItemRarity& entry : item.item_rarities()) {
                    if (entry.rarity() == rarity) {
                        return entry.collected_count();
                    }
                }
            }
        }
        return -1;
    }
    std::int64_t Credits() {
        std::lock_guard lock(backend.State().mutex);
        return backend.State().player.Amount(Api::BingoCredits);
    }
    // Spends the whole balance and then grants the amount, so the result is exact whatever the
    // player began with. Both steps share one lock, and the balance is read directly because
    // Credits() would take the same mutex again.
    void SetCredits(std::int64_t amount) {
        std::lock_guard lock(backend.State().mutex);
        backend.State().player.Spend(Api::BingoCredits, backend.State().player.Amount(Api::BingoCredits));
        backend.State().player.Grant(Api::BingoCredits, amount);
    }
    static int CodeOf(const Net::HttpTransferOutcome& outcome) { return Testing::ErrorCodeOf(outcome); }
    EggsArea& Eggs() { return backend.Area<EggsArea>(); }

    // 2024-03-01T18:30:00.000Z.
    std::atomic<std::int64_t> nowMs{1'709'317'800'000};
    Core::TestDriver driver;
    LocalBackend backend;
    // Must stay declared after the back end, whose certificate it needs while being built.
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
};

TEST_F(EggsAreaTest, TheConfigurationIsOnFromLevelFiveAndTheIncubatorStartsEmpty) {
    const Net::HttpTransferOutcome outcome = Testing::GetFrom(driver, transport, backend, "eggs/get_config");
    Api::EggFeatureConfig config;
    ASSERT_TRUE(Api::Parse(outcome.body, config));
    EXPECT_TRUE(config.enabled());
    EXPECT_EQ(config.unlock_level(), EggsArea::UnlockLevel);
    const Api::PlayerEggsResponse lists = List();
    EXPECT_EQ(lists.allocated_eggs_size(), 0);
    EXPECT_EQ(lists.unallocated_eggs_size(), 0);

    // Four slots, then aside.
    for (int i = 0; i < 5; ++i) {
        Eggs().GiveEgg(Api::EggsSilver);
    }
    // Of the five eggs given, four fill the slots and the fifth goes to the unallocated list.
    EXPECT_EQ(List().allocated_eggs_size(), EggsArea::Slots);
    EXPECT_EQ(List().unallocated_eggs_size(), 1);
    EXPECT_EQ(backend.UnknownRequests(), Strings{});
}

TEST_F(EggsAreaTest, AStartedEggOpensOnlyAtItsEndOnTheServersClockAndItsAnimalIsCountedOnce) {
    const std::string egg = Eggs().GiveEgg(Api::EggsSilver);
    const std::string other = Eggs().GiveEgg(Api::EggsGold);

    const Net::HttpTransferOutcome started = Act("eggs/start_incubation", egg);
    Api::EggIncubationResponse reply;
    ASSERT_TRUE(Api::Parse(started.body, reply));
    EXPECT_EQ(reply.end_time(), "2024-03-01T19:30:00.000Z");
    EXPECT_EQ(List().allocated_eggs(0).incubation_end_time(), "2024-03-01T19:30:00.000Z");
    // The second egg has a slot too, but only one egg may incubate at a time.
    EXPECT_EQ(CodeOf(Act("eggs/start_incubation", other)), EggsArea::AnotherIncubatingCode);

    // 18:30 plus 59 minutes is 19:29, a minute short of the end, and the refused egg must keep its
    // slot.
    nowMs += 59 * 60'000;
    EXPECT_EQ(CodeOf(Act("eggs/open", egg)), EggsArea::NotReadyCode);
    EXPECT_EQ(List().allocated_eggs_size(), 2);
    // Now exactly 19:30: the end itself already counts as ready.
    nowMs += 60'000;
    EXPECT_EQ(Act("eggs/open", egg).statusCode, 200);
    EXPECT_EQ(List().allocated_eggs_size(), 1);

    const std::vector<Api::BonusReward> rewards = Bonuses();
    ASSERT_EQ(rewards.size(), 1U);
    ASSERT_EQ(rewards[0].type(), Api::collection_item_egg_reward);
    // The test does not fix which animal comes out, so its ids are taken from the reward. The
    // reference points into the rewards vector, which must outlive it.
    const Api::CollectionItemEggRewardData& animal = rewards[0].collection_item_egg_reward_data();
    EXPECT_EQ(animal.rarity(), Api::rarity_silver);
    const int before = Collected(animal.collection_id(), animal.collection_item_id(), Api::rarity_silver);
    // Stops at the -1 of an unlisted animal, which would make the comparison below meaningless.
    ASSERT_GE(before, 0);
    EXPECT_EQ(Collect(rewards[0].reward_id()).statusCode, 200);
    // The same reward id is refused the second time, and the count below proves that it paid only
    // once.
    EXPECT_EQ(Collect(rewards[0].reward_id()).statusCode, 400);
    EXPECT_EQ(Collected(animal.collection_id(), animal.collection_item_id(), Api::rarity_silver), before + 1);
    EXPECT_EQ(backend.UnknownRequests(), Strings{});
}

TEST_F(EggsAreaTest, AnInstantOpenIsPricedAndChargedByTheServerOrRefused) {
    const std::string incubating = Eggs().GiveEgg(Api::EggsSilver, 45 * 60);  // 100 credits, 60 minutes
    const std::string waiting = Eggs().GiveEgg(Api::EggsGold);                // 200 credits
    SetCredits(150);

    // An egg not yet started costs its full 200, more than the 150 held; the refusal takes neither
    // credits nor egg.
    EXPECT_EQ(CodeOf(Act("eggs/instant_open", waiting)), EggsArea::NotEnoughCreditsCode);
    EXPECT_EQ(Credits(), 150);
    EXPECT_EQ(List().allocated_eggs_size(), 2);

    EXPECT_EQ(Act("eggs/instant_open", incubating).statusCode, 200);
    // The price follows the time left: 45 of 60 minutes of 100 credits is 75, leaving 150 - 75 =
    // 75. The test's clock stands still, so the price cannot drift between the calls.
    EXPECT_EQ(Credits(), 75);
    EXPECT_EQ(List().allocated_eggs_size(), 1);
    EXPECT_EQ(Bonuses().size(), 1U);

    // A fault: 500, nothing charged.
    SetCredits(500);
    // The fault hits one request only; the same call repeated then succeeds and charges 200 once,
    // 500 to 300.
    Eggs().FailNext("/eggs/instant_open");
    EXPECT_EQ(Act("eggs/instant_open", waiting).statusCode, 500);
    EXPECT_EQ(Credits(), 500);
    EXPECT_EQ(Act("eggs/instant_open", waiting).statusCode, 200);
    EXPECT_EQ(Credits(), 300);
}

TEST_F(EggsAreaTest, OnlyAnEggAsideCanBeDismissed) {
    // The slots must be full first, or the gold egg would take one instead of going aside.
    for (int i = 0; i < EggsArea::Slots; ++i) {
        Eggs().GiveEgg(Api::EggsPlain);
    }
    const std::string aside = Eggs().GiveEgg(Api::EggsGold);
    // An egg in a slot gets the same code as an id that does not exist.
    EXPECT_EQ(CodeOf(Act("eggs/dismiss_unallocated_egg", List().allocated_eggs(0).egg_id())),
              EggsArea::NoSuchEggCode);
    EXPECT_EQ(Act("eggs/dismiss_unallocated_egg", aside).statusCode, 200);
    EXPECT_EQ(List().unallocated_eggs_size(), 0);
    EXPECT_EQ(List().allocated_eggs_size(), EggsArea::Slots);
    EXPECT_EQ(CodeOf(Act("eggs/open", "no-such-egg")), EggsArea::NoSuchEggCode);
}

TEST_F(EggsAreaTest, AWildEggsPickIsCheckedAndBecomesItsOpenedReward) {
    const std::string wild = Eggs().AddWildEggReward(Api::rarity_gold);
    EXPECT_EQ(CodeOf(Collect(wild, "forest", "no-such-animal")), EggsArea::BadWildEggPickCode);
    EXPECT_EQ(CodeOf(Collect(wild)), EggsArea::BadWildEggPickCode);
    // Neither a wrong pick nor a missing one uses up the reward, so a valid pick can still follow.
    ASSERT_EQ(Bonuses().size(), 1U);

    // A wild egg takes two collects: this one turns the pick into an opened reward that keeps the
    // gold rarity, and collecting that reward adds the animal.
    EXPECT_EQ(Collect(wild, "forest", "fox").statusCode, 200);
    const std::vector<Api::BonusReward> rewards = Bonuses();
    ASSERT_EQ(rewards.size(), 1U);
    EXPECT_EQ(rewards[0].type(), Api::collection_item_wild_egg_reward);
    EXPECT_EQ(rewards[0].collection_item_wild_egg_reward_data().collection_item_id(), "fox");
    EXPECT_EQ(rewards[0].collection_item_wild_egg_reward_data().rarity(), Api::rarity_gold);
    // Read between the two collects, so the rise of one belongs to the second. That collect uses
    // the id from the list just read, not the one the wild egg was added under.
    const int before = Collected("forest", "fox", Api::rarity_gold);
    EXPECT_EQ(Collect(rewards[0].reward_id()).statusCode, 200);
    EXPECT_EQ(Collected("forest", "fox", Api::rarity_gold), before + 1);
}

}  // namespace
}  // namespace Tovak::Backend
