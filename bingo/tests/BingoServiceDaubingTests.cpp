/*
 * Checks how the service handles a tap on a card cell: it daubs the cell, consumes the daub if its
 * number was called, sends the request and pays the reward, or takes the daub back. The tests join
 * a round with two cards, tap cells and read the recorded calls, sounds and card bits. The saving
 * tests swap the round storage for one that counts its writes, and tap inside a frame, since the
 * round data is written at the end of the frame and not at each daub.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "bingo/BitArrayExtensions.h"
#include "bingo/CardViewModel.h"
#include "bingo/ClientRoundData.h"
#include "bingo/ClientRoundDataStore.h"
#include "bingo/testing/BingoServiceFixture.h"
#include "bingo/testing/CardBuilders.h"
#include "framework/storage/JsonSerializer.h"
#include "platform/core/FrameLoop.h"
#include "protocol/common/MultiplierConfigItem.pb.h"

namespace Tovak::BingoClient {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::MakeBall;
using Testing::MakeCard;
using Testing::MakeRound;
using ::testing::SizeIs;

// Cell c holds the number c + 1 below the free centre (cell 12), c above it.
constexpr int CalledCell = 0;    // number 1, called
// The ball that calls it is sent by the tests themselves, so it can come before or after the daub.
constexpr int UncalledCell = 4;  // number 5

class BingoServiceDaubingTest : public Testing::BingoServiceFixture {
protected:
    // Round 1 with card-a and card-b, balls 1 and 2 called.
    void JoinWith(Api::Card second = MakeCard("card-b", "round-1", 1),
                  Api::Card first = MakeCard("card-a", "round-1", 0)) {
        Api::RoundState state = State(MakeRound("round-1"), -10);
        *state.add_cards() = std::move(first);
        *state.add_cards() = std::move(second);
        state.add_ball_calls(1);
        state.add_ball_calls(2);
        Join(state);
        calls->clear();
        audio->calls.clear();
    }

    CardViewModel& Card(int index) { return static_cast<CardViewModel&>(*service->Cards()[index]); }
    // Daubed and Consumed differ after a tap on a number not yet called: the cell is daubed, but
    // the daub is consumed only by a tap made once the ball is out.
    bool Daubed(int card, int cell) { return Card(card).Daubs()[cell]; }
    bool Consumed(int card, int cell) { return Card(card).ConsumedDaubs()[cell]; }
    std::vector<std::string> DaubSounds() const {
        std::vector<std::string> sounds;
        for (const auto& line : audio->calls) {
            if (line.starts_with("PlaySound(Daub")) {
                sounds.push_back(line);
            }
        }
        return sounds;
    }
};

TEST_F(BingoServiceDaubingTest, ACalledNumberIsConsumedOnceWithItsRewardAndRequest) {
    multipliers->currentMultiplier->set_daub_xp(7);
    JoinWith();

    service->DaubCell(1, CalledCell);
    service->DaubCell(1, CalledCell);

    EXPECT_TRUE(Daubed(1, CalledCell));
    EXPECT_TRUE(Consumed(1, CalledCell));
    // A request line reads card id, cell, number, balls called and two flags. The filter matches
    // by prefix, so it also finds DaubCellOnCard, which both taps record, while only the first tap
    // sends a request.
    EXPECT_THAT(Calls("DaubCell"),
                ElementsAre("DaubCellOnCard(1, 0)", "DaubCell(card-b, 0, 1, 2, false, false)",
                            "DaubCellOnCard(1, 0)"));
    EXPECT_THAT(DaubSounds(), SizeIs(1));
    ASSERT_THAT(inventory->daubRewards, SizeIs(1));
    EXPECT_EQ(inventory->daubRewards[0].CardId, "card-b");
    EXPECT_EQ(inventory->daubRewards[0].Amount, 7);
    const auto& analytics = *api->daubs[0].analytics;
    EXPECT_EQ(analytics.Find("round_id")->ToString(), "round-1");
    EXPECT_EQ(analytics.Find("card")->ToString(), "2");
    EXPECT_EQ(analytics.Find("daub_count")->ToString(), "1");
    EXPECT_EQ(analytics.Find("player_xp_amount")->ToString(), "7");
}

TEST_F(BingoServiceDaubingTest, AnUncalledDaubIsTakenBackUnlessItsBallComesInTime) {
    JoinWith();
    std::vector<int> updated;
    auto connection = Card(0).CellUpdated().Connect([&](int cell) { updated.push_back(cell); });

    service->DaubCell(0, UncalledCell);
    EXPECT_TRUE(Daubed(0, UncalledCell));
    // The take-back falls between 0.29 and 0.31 seconds. The daub and its removal each raise
    // CellUpdated, hence the two entries below.
    Advance(0.29);
    EXPECT_TRUE(Daubed(0, UncalledCell));
    Advance(0.02);
    EXPECT_FALSE(Daubed(0, UncalledCell));
    EXPECT_THAT(updated, ElementsAre(UncalledCell, UncalledCell));

    service->DaubCell(0, UncalledCell);
    Advance(0.2);
    // Ball 5 comes 0.2 seconds into the wait, so the daub stays. The ball does not consume it, and
    // no request goes out until the player taps again.
    Ball(MakeBall(5, {2, 1}, 10));
    Advance(0.2);
    EXPECT_TRUE(Daubed(0, UncalledCell));
    EXPECT_FALSE(Consumed(0, UncalledCell));
    EXPECT_THAT(Calls("DaubCell("), IsEmpty());

    service->DaubCell(0, UncalledCell);  // un-daubs
    EXPECT_FALSE(Daubed(0, UncalledCell));
    service->DaubCell(0, UncalledCell);  // daubs and consumes
    EXPECT_TRUE(Consumed(0, UncalledCell));
    // The ball count in the request is now 3, for balls 1, 2 and 5.
    EXPECT_THAT(Calls("DaubCell("), ElementsAre("DaubCell(card-a, 4, 5, 3, false, false)"));
    // The cell changed five times, by three daubs, one un-daub and one take-back, but only four
    // sounds were played.
    EXPECT_THAT(DaubSounds(), SizeIs(4));
}

TEST_F(BingoServiceDaubingTest, ACollectionCellIsSentAtOnceAndCountedThreeSecondsLater) {
    Api::Card card = MakeCard("card-a", "round-1", 0);
    Testing::AddPrize(card, CalledCell, Api::Coins, "item-7").set_collection_item_rarity(Api::rarity_gold);
    // The arguments run second card, then first, so the card with the prize lands at index 0.
    JoinWith(MakeCard("card-b", "round-1", 1), card);

    service->DaubCell(0, CalledCell);
    // The last flag is true here and false for a plain cell: the item makes the request go out
    // without waiting.
    EXPECT_THAT(Calls("DaubCell("), ElementsAre("DaubCell(card-a, 0, 1, 2, false, true)"));
    // The count runs on a timer of its own and arrives between 2.9 and 3.1 seconds after the daub.
    Advance(2.9);
    EXPECT_THAT(Calls("AddCollected"), IsEmpty());
    Advance(0.2);
    EXPECT_THAT(Calls("AddCollected"), ElementsAre("AddCollectedCountForItemId(item-7, " +
                                                   std::to_string(Api::rarity_gold) + ", true)"));
}

TEST_F(BingoServiceDaubingTest, ABuddyCardClaimsButNeitherAdvancesTheBoosterNorTellsTheGuide) {
    Api::Card buddy = MakeCard("card-b", "round-1", 1);
    buddy.set_is_buddy(true);
    Api::RewardItem& coins = *Testing::AddPrize(buddy, CalledCell, Api::Coins).add_reward_items();
    coins.set_item_id(Api::Coins);
    coins.set_amount(50);
    inventory->boosterQuantity = 1;
    Api::Round round = MakeRound("round-1");
    // The state is built by hand because JoinWith does not set this rule. With five daubs needed,
    // a single one moves the count to 1 without making the booster ready.
    round.mutable_round_rules()->set_daubs_needed_for_booster(5);
    Api::RoundState state = State(round, -10);
    *state.add_cards() = MakeCard("card-a", "round-1", 0);
    *state.add_cards() = buddy;
    state.add_ball_calls(1);
    state.add_ball_calls(2);
    Join(state);
    calls->clear();

    service->DaubCell(1, CalledCell);
    // The prefix without a bracket matters: it would also find a DaubCellOnCard line, which a
    // buddy's daub must not record. The reward and the coin claim come as for the player's own
    // card.
    EXPECT_THAT(Calls("DaubCell"), ElementsAre("DaubCell(card-b, 0, 1, 2, false, false)"));
    EXPECT_THAT(inventory->daubRewards, SizeIs(1));
    EXPECT_EQ(service->DaubsDoneForBooster(), 0);
    EXPECT_THAT(Calls("SetBoosterReady"), IsEmpty());
    EXPECT_THAT(Calls("ExecuteCoinBooster"), ElementsAre("ExecuteCoinBooster(round-1, card-b)"));

    // The buddy's daub did not use the number up: the player's own daub of it counts.
    service->DaubCell(0, CalledCell);
    EXPECT_EQ(service->DaubsDoneForBooster(), 1);
}

TEST_F(BingoServiceDaubingTest, TapsThatChangeNothing) {
    struct Case {
        const char* name;
        Api::CardState state;
        bool locked;
        int cell;
    };
    const Case cases[] = {
        {"won card", Api::bingo, false, CalledCell},
        {"bad bingo card", Api::bad_bingo, false, CalledCell},
        {"locked card", Api::playable, true, CalledCell},
        {"booster-daubed cell", Api::playable, false, 12},
    };
    for (const Case& c : cases) {
        JoinWith();
        // Each case joins again, so the state and the lock are set on the card that this join
        // gave.
        Card(0).SetCardState(c.state);
        Card(0).SetIsLocked(c.locked);
        // A copy, since a reference would change along with the card and compare equal whatever
        // the tap did.
        const Api::BitArray before = Card(0).Daubs();

        service->DaubCell(0, c.cell);

        EXPECT_EQ(Card(0).Daubs(), before) << c.name;
        EXPECT_THAT(audio->calls, IsEmpty()) << c.name;
        EXPECT_THAT(Calls("DaubCell("), IsEmpty()) << c.name;
    }
    // An index past the two cards is refused with a log line that names the count and the round
    // ids.
    service->DaubCell(5, 0);
    EXPECT_THAT(Logged("ERROR",
                       "Invalid DaubCell call \u2013 index 5 out of range (count 2). Current roundId: "
                       "round-1. Existed card's roundId: round-1"),
                SizeIs(1));
}

TEST_F(BingoServiceDaubingTest, ADaubTheApiDidNotQueueIsUndoneAndLogged) {
    // Auto daub makes a daub set the hinted bit too, so the undo has three bits to clear: daubed,
    // consumed and hinted.
    autoDaub->isActive = true;
    api->daubCellAnswer = false;
    JoinWith();
    std::vector<int> updated;
    auto connection = Card(0).CellUpdated().Connect([&](int cell) { updated.push_back(cell); });

    service->DaubCell(0, CalledCell);

    EXPECT_FALSE(Daubed(0, CalledCell));
    EXPECT_FALSE(Consumed(0, CalledCell));
    EXPECT_FALSE(Card(0).HintedDaubs()[CalledCell]);
    EXPECT_THAT(updated, ElementsAre(CalledCell, CalledCell));
    EXPECT_THAT(Logged("ERROR", "was not queued"), SizeIs(1));

    api->daubCellAnswer = true;
    // The same cell works on the next tap, so the undo must not leave the cell or its number
    // marked as used.
    service->DaubCell(0, CalledCell);
    EXPECT_TRUE(Consumed(0, CalledCell));
    EXPECT_TRUE(Card(0).HintedDaubs()[CalledCell]);
}

// Files in memory, with the number of writes of each.
class CountingFileStorage final : public Framework::IFileStorage {
public:
    // A file never written counts 0 and is not added to the map. The std::less<> of both maps
    // allows the lookup by string_view without building a string.
    int Writes(std::string_view name) const {
        const auto found = writes_.find(name);
        return found == writes_.end() ? 0 : found->second;
    }

protected:
    const Framework::IJsonSerializer& Serializer() const override { return serializer_; }
    void StoreText(std::string_view name, std::string_view text) override {
        files_.insert_or_assign(std::string(name), std::string(text));
        // A new name starts at 0 in the map, so its first store gives 1.
        ++writes_[std::string(name)];
    }
    std::optional<std::string> LoadText(std::string_view name) override {
        const auto found = files_.find(name);
        return found == files_.end() ? std::nullopt : std::optional(found->second);
    }
    // Drops the file, so a later load finds nothing, but keeps its write count.
    void SetAsideDamaged(std::string_view name, std::exception_ptr) override {
        files_.erase(std::string(name));
    }

private:
    Framework::JsonSerializer serializer_;
    std::map<std::string, std::string, std::less<>> files_;
    std::map<std::string, int, std::less<>> writes_;
};

class BingoServiceDaubSavingTest : public BingoServiceDaubingTest {
protected:
    // Hands out the same object each time, so the tests count and read the very file that the
    // service writes.
    std::shared_ptr<Framework::IFileStorage> RoundStorage() override { return counting; }

    static constexpr std::string_view Key = ClientRoundDataStore::ClientRoundDataStorageKey;
    int Writes() const { return counting->Writes(Key); }
    // The daubs of the card as the file holds them, or -1 without an entry.
    int SavedDaubs(const std::string& cardId) {
        // A missing file loads as no value and is treated as an empty list. Round and card must
        // both match. The saved daubs are a bit mask of 25 cells, so -1 cannot be a real value.
        for (const ClientRoundData& entry :
             counting->Load<std::vector<ClientRoundData>>(Key).value_or(std::vector<ClientRoundData>{})) {
            for (const ClientCard& card : entry.ClientCards) {
                if (entry.RoundId == "round-1" && card.CardId == cardId) {
                    return card.BinaryDaubs;
                }
            }
        }
        return -1;
    }
    // Gives the card's bits in the form of BinaryDaubs, so that the two compare directly.
    int DaubsOf(int card) { return BitArrayExtensions::ToInt32(Card(card).Daubs()); }
    // Runs the work within the next frame.
    void InFrame(std::function<void()> work) {
        // The step runs the queued work before InFrame returns, so the work may capture the
        // caller's locals by reference.
        Core::PostToMainThread(std::move(work));
        driver.Step();
    }

    std::shared_ptr<CountingFileStorage> counting = std::make_shared<CountingFileStorage>();
};

TEST_F(BingoServiceDaubSavingTest, AFrameOfDaubsWritesTheRoundDataOnceAtItsEnd) {
    JoinWith();
    const int before = Writes();
    int duringFrame = -1;

    InFrame([&] {
        service->DaubCell(0, CalledCell);
        service->DaubCell(1, CalledCell);
        service->DaubCell(0, UncalledCell);
        // Still inside the frame: three daubs on two cards have written nothing yet.
        duringFrame = Writes();
    });

    EXPECT_EQ(duringFrame, before);
    EXPECT_EQ(Writes(), before + 1);
    EXPECT_EQ(SavedDaubs("card-a"), DaubsOf(0));
    EXPECT_EQ(SavedDaubs("card-b"), DaubsOf(1));
    EXPECT_TRUE(Daubed(0, UncalledCell));

    // Frames without a daub must not write again.
    driver.StepFrames(3);
    EXPECT_EQ(Writes(), before + 1);
}

TEST_F(BingoServiceDaubSavingTest, ADaubOfTheLastFrameIsWrittenOnQuitAndOnDispose) {
    JoinWith();
    int onQuit = -1;
    InFrame([&] {
        service->DaubCell(0, CalledCell);
        driver.Loop().Quit();
        // Read before the frame ends, which proves that Quit itself wrote the daub and not the
        // usual write at the end of the frame.
        onQuit = SavedDaubs("card-a");
    });
    EXPECT_EQ(onQuit, DaubsOf(0));

    int onDispose = -1;
    InFrame([&] {
        service->DaubCell(1, CalledCell);
        // Taken before the service goes, as DaubsOf reaches the card through it. The comparison is
        // made here too and a mismatch becomes -1, so the check after the frame needs no service.
        const int daubs = DaubsOf(1);
        service->Dispose();
        service.reset();
        onDispose = SavedDaubs("card-b") == daubs ? daubs : -1;
    });
    EXPECT_NE(onDispose, -1);
}

}  // namespace
}  // namespace Tovak::BingoClient
