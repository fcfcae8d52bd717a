/*
 * Checks when the host's collections service announces the prize items of a hot round. The fixture
 * raises room pushes on a fake API (a join, a ball, a round's end) and records each announcement
 * as a list of item ids with their buddy flags. The tests then compare how many announcements came
 * and what they held after each push. The order of pushes is the point: a hot round found on
 * joining is announced at once, while one that follows another waits for its first ball.
 */
#include <gtest/gtest.h>

#include "bingo/testing/FakeBingoApiService.h"
#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "host/CollectionsHostService.h"
#include "host/tests/HostTestFixture.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/common/Collection.pb.h"
#include "protocol/common/RoundState.pb.h"

namespace Tovak::BingoClient::Testing {
namespace {

using PrizeItems = Application::ICollectionsHostService::PrizeItems;

// Sets nothing but the id, which is what the service has to look up in the known collections.
void AddItem(google::protobuf::RepeatedPtrField<Api::CollectionItem>* items, const std::string& id) {
    items->Add()->set_collection_item_id(id);
}

// A round whose rules list the regular and the buddy's items by id.
Api::Round HotRound(bool hot, std::vector<std::string> regular, std::vector<std::string> buddy = {}) {
    Api::Round round;
    round.set_round_id("round-1");
    round.mutable_round_rules()->set_is_hot(hot);
    // The order of the ids is kept, and the tests rely on it when they compare whole
    // announcements.
    for (const std::string& id : regular) {
        AddItem(round.mutable_round_rules()->mutable_collection_items(), id);
    }
    for (const std::string& id : buddy) {
        AddItem(round.mutable_round_rules()->mutable_buddy_collection_items(), id);
    }
    return round;
}

// The service over the fake room and the collections service, which knows "pet-1" and "pet-2".
struct CollectionsHostServiceTest : HostApplication::Testing::HostTestFixture, ::testing::Test {
    std::shared_ptr<FakeBingoApiService> api = std::make_shared<FakeBingoApiService>();
    std::shared_ptr<Application::FakeCollectionsService> collections =
        std::make_shared<Application::FakeCollectionsService>();
    std::shared_ptr<CollectionsHostService> service =
        std::make_shared<CollectionsHostService>(api, collections);
    // One inner vector for each raise of the event, so the outer size counts announcements and not
    // items.
    std::vector<std::vector<std::pair<std::string, bool>>> announced;
    int roundsFinished = 0;
    // Declared after the service and the records its handler writes to, so at destruction the
    // connections go before them.
    Core::EventConnection watchAnnounced;
    Core::EventConnection watchFinished;

    CollectionsHostServiceTest() {
        // Both ids sit in one collection named "farm"; an id outside it, such as "unknown", has no
        // item to be announced with.
        auto farm = std::make_shared<Api::Collection>();
        farm->set_collection_id("farm");
        farm->add_items()->set_collection_item_id("pet-1");
        farm->add_items()->set_collection_item_id("pet-2");
        collections->collections["farm"] = farm;
        collections->isFeatureEnabled = true;
        service->Initialize();
        watchAnnounced = service->FirstBallCalled().Connect([this](const PrizeItems& items) {
            // Copies the id and the flag out of the pushed items, so that later comparisons do not
            // depend on how long those items live.
            std::vector<std::pair<std::string, bool>> entries;
            for (const auto& item : items) {
                entries.emplace_back(item.Item->collection_item_id(), item.IsBuddy);
            }
            announced.push_back(entries);
        });
        watchFinished = service->RoundFinished().Connect([this] { ++roundsFinished; });
    }
    ~CollectionsHostServiceTest() override { service->Dispose(); }

    // The round is copied into a fresh state, so one round value can serve several pushes.
    void Join(const Api::Round& round) {
        auto state = std::make_shared<Api::RoundState>();
        *state->mutable_round() = round;
        api->gameJoined.Raise(state);
    }
    void Ball() { api->ballCalled.Raise(std::make_shared<Api::BallCallNotification>()); }
    // Passing nullopt leaves the next_round field unset, which differs from sending an empty
    // round: protobuf reports a message field as present once it has been touched through its
    // mutable accessor.
    void Finish(const std::optional<Api::Round>& next) {
        auto finished = std::make_shared<Api::RoundFinishedNotification>();
        if (next) {
            *finished->mutable_next_round() = *next;
        }
        api->roundFinished.Raise(finished);
    }
};

// Of the three regular ids, the empty one and the unknown one are dropped without stopping the
// rest, so four listed ids give two entries. The two balls after that must not repeat the
// announcement.
TEST_F(CollectionsHostServiceTest, AHotRoundJoinedMidwayIsAnnouncedAtOnceAndItsBallsAnnounceNothing) {
    Join(HotRound(true, {"pet-1", "", "unknown"}, {"pet-2"}));
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], (std::vector<std::pair<std::string, bool>>{{"pet-1", false}, {"pet-2", true}}));
    Ball();
    Ball();
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_EQ(Logged("#collectionHost isHotRound True isInitialized True"), 1);
}

// Follows three rounds. The first is not hot and its ball announces nothing; the second is hot and
// gives one announcement for two balls; the third is not hot, so the count stays at 1.
TEST_F(CollectionsHostServiceTest, TheNextHotRoundIsAnnouncedAtItsFirstBallAndARoundThatIsNotHotNever) {
    Join(HotRound(false, {"pet-1"}));
    Ball();
    EXPECT_TRUE(announced.empty());
    Finish(HotRound(true, {"pet-2"}));
    EXPECT_EQ(roundsFinished, 1);
    EXPECT_TRUE(announced.empty()) << "announced at the first ball, not at the end";
    Ball();
    Ball();
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], (std::vector<std::pair<std::string, bool>>{{"pet-2", false}}));
    Finish(HotRound(false, {"pet-1"}));
    Ball();
    EXPECT_EQ(announced.size(), 1u);
}

// The hot round ends before a ball is called and no round follows. The late ball would reveal
// "pet-1" if the service still held on to it.
TEST_F(CollectionsHostServiceTest, ARoundThatEndsUnannouncedLeavesNothingForTheNextOne) {
    Join(HotRound(false, {}));
    Finish(HotRound(true, {"pet-1"}));
    Finish(std::nullopt);
    EXPECT_EQ(roundsFinished, 2);
    Ball();
    EXPECT_TRUE(announced.empty());
}

// The two lists are not merged by id: "pet-1" appears twice, first as the regular item and then as
// the buddy's.
TEST_F(CollectionsHostServiceTest, AnItemOnBothCardsIsListedOnceAsEachWithItsOwnFlag) {
    Join(HotRound(true, {"pet-1"}, {"pet-1"}));
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], (std::vector<std::pair<std::string, bool>>{{"pet-1", false}, {"pet-1", true}}));
}

// The switch is turned off after Initialize has run, so the test also shows that the service does
// not keep the value it had then. The end of the round is still passed on once.
TEST_F(CollectionsHostServiceTest, WithTheFeatureOffNothingIsAnnouncedButRoundsStillEnd) {
    collections->isFeatureEnabled = false;
    Join(HotRound(true, {"pet-1"}));
    Finish(HotRound(true, {"pet-2"}));
    Ball();
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(roundsFinished, 1);
}

}  // namespace
}  // namespace Tovak::BingoClient::Testing
