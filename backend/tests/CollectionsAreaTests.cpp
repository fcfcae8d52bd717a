// The collections of the local back end over HTTPS: the pages, hot rounds' animals on the cards, and the
// catches that queue rewards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/BackendState.h"
#include "backend/LocalBackend.h"
#include "backend/areas/CollectionsArea.h"
#include "backend/areas/RoomArea.h"
#include "backend/tests/BackendPost.h"
#include "net/HttpTransport.h"
#include "platform/core/TestDriver.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/CollectionRequest.pb.h"
#include "protocol/api/CollectionResponse.pb.h"
#include "protocol/api/PurchaseCardRequest.pb.h"
#include "protocol/api/PurchaseCardResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::Backend {
namespace {

using ::testing::ElementsAre;

// Follows an animal from a bought card to a spent set, using HTTPS for what a client asks and the
// areas directly for what a script sets. Buy takes cards for the room's current round, Daub hands
// a cell and the called balls to the shared state, and a catch queues rewards that Bonuses lists.
// Collecting a set's reward then lowers the counts that Count reads. Order matters: rounds must be
// hot before the purchase for the cards to carry prizes, and the cell's number must be called
// before its daub catches anything.
class CollectionsAreaTest : public ::testing::Test {
protected:
    template <class T>
    T Parsed(const Net::HttpTransferOutcome& outcome) {
        T reply;
        // EXPECT is used because ASSERT returns without a value and so fits only void functions.
        // After a failure the caller still gets a reply, perhaps an empty one.
        EXPECT_EQ(outcome.statusCode, 200) << outcome.body;
        EXPECT_TRUE(Api::Parse(outcome.body, reply));
        return reply;
    }
    // An empty key asks for the first page; an id asks for that collection alone.
    Api::CollectionResponse Page(const std::string& key, const std::string& id = {}) {
        Api::CollectionRequest asked;
        asked.set_last_evaluated_key(key);
        asked.set_collection_id(id);
        return Parsed<Api::CollectionResponse>(
            Testing::PostTo(driver, transport, backend, "collections/get-paginated", Api::Encode(asked)));
    }
    std::vector<Api::Card> Buy() {
        Api::PurchaseCardRequest buy;
        buy.set_card_package_id("pack-2");
        buy.set_multiplier(1);
        const auto reply = Parsed<Api::PurchaseCardResponse>(
            Testing::PostTo(driver, transport, backend,
                            "rounds/" + Room().RoundId() + "/purchase-card-package", Api::Encode(buy)));
        // The cards are copied into the vector because reply ends with this call.
        return {reply.cards().begin(), reply.cards().end()};
    }
    // The room's daub frame of the cell, as the room hands it on.
    void Daub(const Api::Card& card, int cell) {
        // The called balls are fetched before the state's mutex is taken, so no call into the room
        // is made with the lock held.
        const std::vector<int> called = Room().BallsCalled();
        std::lock_guard lock(backend.State().mutex);
        backend.State().TellDaub(card, cell, called);
    }
    std::vector<Api::BonusReward> Bonuses() {
        const auto list =
            Parsed<Api::RewardsListResponse>(Testing::GetFrom(driver, transport, backend, "rewards/"));
        return {list.bonus_rewards().begin(), list.bonus_rewards().end()};
    }
    // Both numbers are positions in the lists, not ids: Count("forest", 8, 1) reads the second
    // rarity of the ninth item.
    int Count(const std::string& collection, int item, int rarity) {
        return Area().Collection(collection).items(item).item_rarities(rarity).collected_count();
    }
    CollectionsArea& Area() { return backend.Area<CollectionsArea>(); }
    RoomArea& Room() { return backend.Area<RoomArea>(); }

    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
};

TEST_F(CollectionsAreaTest, NineCollectionsComeInPagesOfThreeOrOneById) {
    std::vector<std::string> seen;
    std::string key;
    int pages = 0;
    // The first request has no key, so the test for an empty one can only come after a page. Nine
    // collections by three make three pages, the last with an empty key; the limit of 5 ends the
    // loop should the key never run out.
    do {
        const Api::CollectionResponse page = Page(key);
        EXPECT_EQ(page.all_collection_ids_size(), 9);
        EXPECT_TRUE(page.collections_config().enabled());
        EXPECT_EQ(page.collections_config().unlock_level(), 5);
        EXPECT_EQ(page.collections_config().collections_size(), 3);
        for (const Api::Collection& collection : page.collections_config().collections()) {
            seen.push_back(collection.collection_id());
        }
        key = page.last_evaluated_key();
        ++pages;
    } while (!key.empty() && pages < 5);
    EXPECT_EQ(pages, 3);
    EXPECT_THAT(seen, ElementsAre("savanna", "forest", "ocean", "farm", "jungle", "arctic", "desert",
                                  "wetland", "mountain"));

    const Api::CollectionResponse ocean = Page("", "ocean");
    ASSERT_EQ(ocean.collections_config().collections_size(), 1);
    EXPECT_EQ(ocean.collections_config().collections(0).items_size(), 12);
    EXPECT_TRUE(ocean.last_evaluated_key().empty());
    const Api::Collection forest = Page("", "forest").collections_config().collections(0);
    EXPECT_EQ(forest.items_size(), 10);
    // The tenth and last animal of the forest does not count towards the set, which leaves items 0
    // to 8 as the ones a completion needs.
    EXPECT_TRUE(forest.items(9).set_completion_excluded());
    const Api::Collection savanna = Page("", "savanna").collections_config().collections(0);
    EXPECT_TRUE(savanna.collection_data(1).is_collected());
    EXPECT_EQ(savanna.items(0).item_rarities(1).collected_count(), 1);
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

TEST_F(CollectionsAreaTest, RoundsAreNotHotUntilTheScriptSaysSo) {
    // The lock lasts only for the lambda, so it is free again when Buy sends its request.
    const auto rules = [&] {
        Api::RoundRules held;
        std::lock_guard lock(backend.State().mutex);
        backend.State().FillRules("round-1", held);
        return held;
    };
    EXPECT_FALSE(rules().is_hot());
    // With no card in the reply, at throws and fails the test instead of reading past the end.
    EXPECT_TRUE(Buy().at(0).card_features().cell_prizes().empty());
    Area().SetHotRounds(true);
    EXPECT_TRUE(rules().is_hot());
    EXPECT_TRUE(rules().is_hot_chance());
    EXPECT_EQ(rules().collection_items_size(), 2);
}

// The fox of the forest's silver set is the last one missing: its catch completes the set, and spending the
// set lowers every counted item's silver count.
TEST_F(CollectionsAreaTest, ACalledPrizeCellsDaubCatchesItsAnimalOnceAndCompletesTheSet) {
    // This is a copy, so the loop can walk its items while SetCollectedCount changes the area's
    // own.
    const Api::Collection forest = Area().Collection("forest");
    for (const Api::CollectionItem& item : forest.items()) {
        Area().SetCollectedCount(item.collection_item_id(), Api::rarity_silver,
                                 item.collection_item_id() == "fox" ? 0 : 1);
    }
    // Switched on before the purchase, because cards bought while rounds are not hot have no cell
    // prizes.
    Area().SetHotRounds(true);
    const std::vector<Api::Card> cards = Buy();
    ASSERT_GE(cards.size(), 2u);
    const Api::Card& card = cards[0];
    ASSERT_EQ(card.card_features().cell_prizes_size(), 1);
    EXPECT_EQ(card.card_features().cell_prizes(0).collection_item_id(), "fox");
    EXPECT_EQ(cards[1].card_features().cell_prizes(0).collection_item_id(), "owl");

    Daub(card, CollectionsArea::FoxCell);  // its number not called yet
    EXPECT_TRUE(Bonuses().empty());
    // The cell holds the number to call. With it called, the first daub catches the fox; the
    // second must add neither a catch nor a reward.
    Room().CallBall(card.cells(CollectionsArea::FoxCell));
    Daub(card, CollectionsArea::FoxCell);
    Daub(card, CollectionsArea::FoxCell);
    EXPECT_THAT(Area().Catches(),
                ElementsAre(card.card_id() + ":" + std::to_string(CollectionsArea::FoxCell)));
    const std::vector<Api::BonusReward> bonuses = Bonuses();
    // One daub queues two rewards, the animal first and then the set it completed.
    ASSERT_EQ(bonuses.size(), 2u);
    EXPECT_EQ(bonuses[0].type(), Api::collection_item_reward);
    EXPECT_EQ(bonuses[0].collection_item_reward_data().collection_item_id(), "fox");
    EXPECT_EQ(bonuses[0].collection_item_reward_data().multiplier(), 2);
    EXPECT_FLOAT_EQ(bonuses[0].collection_item_reward_data().xp_multiplier(), 2.5f);
    EXPECT_EQ(bonuses[0].collection_item_reward_data().rarity(), Api::rarity_silver);
    EXPECT_EQ(bonuses[1].type(), Api::collection_reward);
    EXPECT_EQ(bonuses[1].collection_reward_data().collection_id(), "forest");
    EXPECT_EQ(Count("forest", 0, 1), 1);

    EXPECT_EQ(
        Testing::PostTo(driver, transport, backend, "rewards/" + bonuses[1].reward_id() + "/collect", "")
            .statusCode,
        200);
    // Spending takes one from each counted item, so silver counts of 1 fall to 0, from the first
    // item to the ninth. The set stays marked as collected, and only the fox's own reward is still
    // waiting.
    EXPECT_EQ(Count("forest", 0, 1), 0);
    EXPECT_EQ(Count("forest", 8, 1), 0);
    EXPECT_TRUE(Area().Collection("forest").collection_data(1).is_collected());
    EXPECT_EQ(Bonuses().size(), 1u);
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

}  // namespace
}  // namespace Tovak::Backend
