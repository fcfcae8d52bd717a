/*
 * Tests the buddy, which plays a second card for the player, on top of the real round service and
 * a fake API. A test joins a round, pushes balls and lets the manual clock run, then reads the
 * daubs and bingo calls that the buddy sent to the fake. The round's rules decide when the buddy
 * is active, while the switch is kept in the key-value storage. State changes are counted from the
 * end of SetUp on. The last test covers the mock service and needs none of this.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bingo/BingoBuddyService.h"
#include "bingo/MockBingoBuddyService.h"
#include "bingo/testing/BingoServiceFixture.h"
#include "bingo/testing/CardBuilders.h"
#include "framework/ServerDrivenConfig.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"

namespace Tovak::BingoClient::BingoBuddy {
namespace {

using Testing::MakeBall;
using Testing::MakeCard;
using Testing::MakeRound;

// The buddy over the real round service.
class BingoBuddyServiceTest : public Testing::BingoServiceFixture {
protected:
    void SetUp() override {
        // The base comes first, as the buddy is built on its API and round service.
        BingoServiceFixture::SetUp();
        // The round service is passed twice because it fills two of the buddy's roles.
        buddy = std::make_shared<BingoBuddyService>(api, service, service, keyValues);
        buddy->Initialize();
        // Connected after Initialize, so changes raised during the start are not counted.
        stateChangedConnection_ = buddy->StateChanged().Connect([this] { ++stateChanges; });
    }
    void TearDown() override {
        // The buddy lets go before the base takes down the services it listens to.
        buddy->Dispose();
        BingoServiceFixture::TearDown();
    }
    // Times are offsets in seconds from now. The defaults, -10 and 600, put the present inside the
    // buddy period; 10 and 20 put it ahead.
    Api::Round BuddyRound(double startsIn = -10, double endsIn = 600, bool enabled = true) {
        Api::Round round = MakeRound("round-1");
        Api::RoundRules& rules = *round.mutable_round_rules();
        rules.set_is_buddy_enabled(enabled);
        rules.set_buddy_start_time(InSeconds(startsIn));
        rules.set_buddy_end_time(InSeconds(endsIn));
        rules.set_is_buddy_round(true);
        rules.set_autoplay_bingo_call_threshold(20);
        return round;
    }
    // An own card and a buddy card; the buddy card may carry an uncollected golden ball on cell 20.
    void JoinBuddyRound(bool goldenBall = false) {
        Api::RoundState state = State(BuddyRound(), -1, 10, 10);
        *state.add_cards() = MakeCard("card-own", "round-1", 0);
        Api::Card buddyCard = MakeCard("card-buddy", "round-1", 1);
        buddyCard.set_is_buddy(true);
        if (goldenBall) {
            // Cell 20 is outside the first column, so completing that column with the balls 1 to 5
            // leaves the prize uncollected.
            Testing::AddPrize(buddyCard, 20, Api::GoldenBall);
        }
        *state.add_cards() = buddyCard;
        Join(state);
    }
    // The ball, the 3 s wait, and the card panel's pattern check that follows a daub on screen.
    void CallAndWait(int ball, int bingoLeft = 10) {
        Ball(MakeBall(ball, {}, bingoLeft, "round-1"));
        Advance(BingoBuddyService::DaubCellDelaySeconds);
        // Index 1 is the buddy card, as JoinBuddyRound creates it. Without this check the
        // completed pattern would go unnoticed, as no card panel runs here.
        service->MatchPatterns(1);
    }
    std::vector<std::string> BuddyDaubs() const {
        std::vector<std::string> daubs;
        for (const auto& daub : api->daubs) {
            // Daubs of the player's own card land in the same list and must not count.
            if (daub.request.card_id() == "card-buddy") {
                daubs.push_back(std::to_string(daub.request.cell_number()));
            }
        }
        return daubs;
    }
    std::size_t BingoCallsOf(const std::string& cardId) const {
        return static_cast<std::size_t>(
            std::count_if(api->bingoCallRequests.begin(), api->bingoCallRequests.end(),
                          [&](const auto& call) { return call.card_id() == cardId; }));
    }

    std::shared_ptr<Framework::FakeKeyValueStorage> keyValues =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<BingoBuddyService> buddy;
    int stateChanges = 0;

private:
    // Declared after `buddy` and so destroyed before it.
    Core::EventConnection stateChangedConnection_;
};

TEST_F(BingoBuddyServiceTest, ABuddyRoundDaubsThreeSecondsAfterEachBallAndCallsTheCompleteCard) {
    JoinBuddyRound();
    EXPECT_TRUE(buddy->IsActive());
    Ball(MakeBall(1, {}, 10, "round-1"));
    // 2.9 s is just short of the three-second delay; the next step makes it 3.1 s.
    Advance(2.9);
    EXPECT_TRUE(BuddyDaubs().empty());
    Advance(0.2);
    EXPECT_THAT(BuddyDaubs(), ::testing::ElementsAre("1"));
    // With the 1 already daubed, these make four of the five numbers in the column, so there is
    // nothing to call yet.
    for (int ball : {2, 3, 4}) {
        CallAndWait(ball);
    }
    EXPECT_EQ(BingoCallsOf("card-buddy"), 0u);
    // The fifth number completes the first column; the next ball's attempt calls it.
    CallAndWait(5);
    // The card holds 1 to 24, so 40 daubs nothing and serves purely as the next ball that triggers
    // an attempt.
    CallAndWait(40);
    EXPECT_EQ(BingoCallsOf("card-buddy"), 1u);
    // The own card has the same numbers, yet the buddy leaves it to the player.
    EXPECT_EQ(BingoCallsOf("card-own"), 0u);
    EXPECT_THAT(BuddyDaubs(), ::testing::ElementsAre("1", "2", "3", "4", "5"));
}

TEST_F(BingoBuddyServiceTest, AnUncollectedGoldenBallHoldsTheCallUntilTheAutoplayThreshold) {
    JoinBuddyRound(true);
    for (int ball : {1, 2, 3, 4, 5, 40}) {
        CallAndWait(ball);
    }
    // The same balls led to a call in the test before; the golden ball alone makes the difference.
    EXPECT_EQ(BingoCallsOf("card-buddy"), 0u);
    // Others' bingos leave one of ten, under the threshold of 20 %; the next ball's attempt calls.
    api->CallBingos(Testing::MakeBingoCalls({"player-7"}, 1, "round-1"));
    // Stops the test if the threshold is not in effect, as the call below depends on it: 1 of 10
    // left is 10 %, under 20 %.
    ASSERT_TRUE(service->IsAutoplayBingoCallThresholdValid());
    // Passes 1 because the helper's default would announce ten bingos left again and undo the
    // condition.
    CallAndWait(41, 1);
    EXPECT_EQ(BingoCallsOf("card-buddy"), 1u);
}

TEST_F(BingoBuddyServiceTest, ACardListResetCancelsThePendingDaubs) {
    JoinBuddyRound();
    // This daub is due after 3 s; the join comes after 1 s, and the 5 s that follow go well past
    // the due time.
    Ball(MakeBall(1, {}, 10, "round-1"));
    Advance(1);
    // The next round's join resets the list.
    Join(State(MakeRound("round-2")));
    Advance(5);
    EXPECT_TRUE(BuddyDaubs().empty());
}

TEST_F(BingoBuddyServiceTest, ABallOfAnotherRoundOrBeforeAnyRoundDoesNothing) {
    // No round has been joined yet, so this ball has no card to go to, and joining later does not
    // make up for it.
    Ball(MakeBall(1, {}, 10, "round-1"));
    JoinBuddyRound();
    // Names a different round than the joined one, so it is ignored although the 2 is on the buddy
    // card.
    Ball(MakeBall(2, {}, 10, "round-9"));
    Advance(5);
    EXPECT_TRUE(BuddyDaubs().empty());
}

TEST_F(BingoBuddyServiceTest, TheSwitchIsStoredEvenWhileInactiveAndReadsFalseThen) {
    // Stored as off beforehand, so that the first SetIsOn(true) is a real change.
    keyValues->flags["IsBuddyOn"] = false;
    EXPECT_FALSE(buddy->IsOn());
    buddy->SetIsOn(true);
    EXPECT_TRUE(keyValues->flags.at("IsBuddyOn"));
    EXPECT_EQ(stateChanges, 1);
    EXPECT_FALSE(buddy->IsOn());
    EXPECT_EQ(buddy->CardMultiplier(), 1);
    // Setting the same value again is no change: the count stays at 1 and just one analytics event
    // has been sent.
    buddy->SetIsOn(true);
    EXPECT_EQ(stateChanges, 1);
    EXPECT_EQ(Sent(Framework::AnalyticsHook::buddy_feature).size(), 1u);

    JoinBuddyRound();
    // The stored switch shows as soon as a buddy round is active, without being set again.
    EXPECT_TRUE(buddy->IsOn());
    struct Row {
        std::optional<int> cardMultiplier;
        int factor;
    };
    // The factor is the configured multiplier plus one for the player's own card: 0 gives 1, 1
    // gives 2, 3 gives 4. Without a config it is 2, as for a multiplier of 1.
    for (const Row& row : {Row{std::nullopt, 2}, Row{1, 2}, Row{0, 1}, Row{3, 4}}) {
        if (row.cardMultiplier) {
            Api::BingoBuddyConfig config;
            config.set_enabled(true);
            config.set_card_multiplier(*row.cardMultiplier);
            Framework::ServerDriven().BingoBuddyConfig = config;
        } else {
            Framework::ServerDriven().BingoBuddyConfig.reset();
        }
        EXPECT_EQ(buddy->CardMultiplier(), row.factor);
    }
    // Disabling the feature in the config wins over an active round and a switch that is on.
    Api::BingoBuddyConfig off;
    off.set_enabled(false);
    Framework::ServerDriven().BingoBuddyConfig = off;
    EXPECT_FALSE(buddy->IsEnabled());
    EXPECT_FALSE(buddy->IsOn());
}

TEST_F(BingoBuddyServiceTest, TheStateWakesAtTheStartAndTheEndOfThePeriod) {
    // The period runs from 10 to 20 s after the join, which itself raises the first change.
    Api::RoundState state = State(BuddyRound(10, 20));
    Join(state);
    EXPECT_EQ(stateChanges, 1);
    EXPECT_FALSE(buddy->IsStarted());
    Advance(9.9);
    EXPECT_EQ(stateChanges, 1);
    // Brings the time to 10.1 s, just past the start; the 10 s after that reach 20.1 s, just past
    // the end.
    Advance(0.2);
    EXPECT_EQ(stateChanges, 2);
    EXPECT_TRUE(buddy->IsActive());
    Advance(10);
    EXPECT_EQ(stateChanges, 3);
    EXPECT_TRUE(buddy->IsEnded());
    // Once the period is over nothing is left to wake, so another minute adds no change.
    Advance(60);
    EXPECT_EQ(stateChanges, 3);
}

TEST_F(BingoBuddyServiceTest, AnUnreadableTimeCountsAsPassedAndARoundEndWithoutNextRoundKeepsTheState) {
    Api::Round round = BuddyRound();
    // Replaces the valid start with text that is no time; the end stays 600 s ahead, so the round
    // can still be active.
    round.mutable_round_rules()->set_buddy_start_time("soon");
    Join(State(round));
    EXPECT_TRUE(buddy->IsStarted());
    EXPECT_FALSE(Logged("ERROR", "Failed to parse bingo buddy start time: soon").empty());
    // An empty message names no next round, so the buddy keeps the state of the finished one.
    api->FinishRound(Api::RoundFinishedNotification());
    EXPECT_TRUE(buddy->IsActive());
}

TEST(MockBingoBuddyServiceTest, NeverActiveAndTheSwitchStaysInMemory) {
    MockBingoBuddyService mock;
    int changes = 0;
    auto connection = mock.StateChanged().Connect([&] { ++changes; });
    // Takes effect at once although the mock is inactive, where the real service would still read
    // false.
    mock.SetIsOn(true);
    EXPECT_TRUE(mock.IsOn());
    EXPECT_FALSE(mock.IsActive());
    EXPECT_EQ(mock.CardMultiplier(), 1);
    // The switch did change, but the mock raises no event for it.
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace Tovak::BingoClient::BingoBuddy
