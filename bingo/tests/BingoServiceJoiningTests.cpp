/*
 * Checks what the service publishes on joining a round: its cards, balls, bingos, shape and
 * thresholds, and the calls it makes to its collaborators. A test builds a round state, feeds it
 * through Join and compares the service's properties and the recorded calls with it. Signals are
 * connected and saved round data is written before the join, because the service raises the one
 * and reads the other while joining. Some tests then join again, send balls, advance the clock or
 * end the round to see what is kept and what is cleared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bingo/Bingo75Utils.h"
#include "bingo/CardViewModel.h"
#include "bingo/ClientRoundDataStore.h"
#include "bingo/testing/BingoServiceFixture.h"
#include "framework/Config.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/common/MultiplierConfigItem.pb.h"

namespace Tovak::BingoClient {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::MakeBall;
using Testing::MakeBingoCalls;
using Testing::MakeCard;
using Testing::MakeRound;

// Reads the rule text that a join leaves in the global logging context; an unset value reads as
// empty text.
std::string RoundRule() {
    const auto value = Logging::GlobalContext::Get("round_rule");
    return value ? Logging::PropertyText(*value) : "";
}

class BingoServiceJoiningTest : public Testing::BingoServiceFixture {
protected:
    // Round 1 with two cards out of index order and a card bought for round 2, three balls and one bingo.
    Api::RoundState ScriptedState() {
        // The last two numbers are the 8 bingos left and the pool of 10.
        Api::RoundState state = State(MakeRound("round-1"), 30, 8, 10);
        *state.mutable_next_round() = MakeRound("round-2");
        *state.add_cards() = MakeCard("card-b", "round-1", 1);
        *state.add_cards() = MakeCard("card-n", "round-2", 0);
        *state.add_cards() = MakeCard("card-a", "round-1", 0);
        // Added oldest first, whereas the service lists the newest first: 14, 9, 5.
        for (int ball : {5, 9, 14}) {
            state.add_ball_calls(ball);
        }
        *state.add_bingo_calls() = MakeBingoCalls({"player-7"}, 8).bingo_calls(0);
        return state;
    }
};

TEST_F(BingoServiceJoiningTest, AScriptedJoinAndPlayThroughPublishTheRound) {
    int initializedPool = -1;
    auto connection = service->BingoCallsInitialized().Connect(
        [&](const IBingoViewModel::BingoCallList&, int pool) { initializedPool = pool; });

    Join(ScriptedState());

    EXPECT_EQ(service->RoundId(), "round-1");
    // The cards come back in index order and without card-n, which belongs to the next round and
    // is counted as scheduled instead.
    EXPECT_THAT(CardIds(), ElementsAre("card-a", "card-b"));
    EXPECT_EQ(service->ScheduledRoundCardsCount(), 1);
    EXPECT_THAT(Balls(), ElementsAre(14, 9, 5));
    EXPECT_EQ(service->BingoLeft().Value(), 8);
    EXPECT_EQ(service->BingoPool(), 10);
    ASSERT_EQ(service->BingoCalls().Count(), 1);
    EXPECT_EQ(service->BingoCalls()[0]->player_id(), "player-7");
    EXPECT_EQ(initializedPool, 10);
    EXPECT_EQ(RoundRule(), "basic");
    EXPECT_TRUE(Framework::Config::HasNextRound);
    EXPECT_TRUE(service->WasNumberCalled(9));
    EXPECT_FALSE(service->WasNumberCalled(10));
    EXPECT_EQ(container->gameState, BingoClient::GameState::InGame);
    EXPECT_THAT(container->RunningWatchdogs(), ElementsAre(Core::TimeSpan::FromSeconds(9)));
    EXPECT_THAT(Calls("RoundStart"), ElementsAre("RoundStart"));
    EXPECT_THAT(Calls("AddCards"), ElementsAre("AddCards(2)"));
    EXPECT_THAT(Calls("RoundChanged"), ElementsAre("RoundChanged(round-1, 0 prizes, true)"));
    EXPECT_EQ(Calls("SetRoundStartTime").size(), 1u);

    // MakeBall takes the new ball, the earlier ones with the newest first, and the bingos left.
    Ball(MakeBall(20, {14, 9, 5}, 8));
    Ball(MakeBall(21, {20, 14, 9, 5}, 8));

    EXPECT_THAT(Balls(), ElementsAre(21, 20, 14, 9, 5));
    EXPECT_THAT(audio->calls, ElementsAre("PlayBallNumber(20)", "PlayBallNumber(21)"));
    const auto joins = Sent(Framework::AnalyticsHook::each_round_join);
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].Data->Find("cards_played")->ToString(), "2");
    // Four balls are the three of the state and ball 20, so the event went out with the first ball
    // after the join, and ball 21 sent no second one. The two cards leave out card-n.
    EXPECT_EQ(joins[0].Data->Find("balls_called")->ToString(), "4");
    EXPECT_EQ(joins[0].ContextKeys.front(), "round_id");
}

// The shape is a bit mask with the first pattern flag in the lowest bit, and -1 stands for a round
// without a special shape. The rule is the pattern as text in cell order, or a word for basic and
// blackout.
struct ShapeCase {
    const char* name;
    bool speedBingo;
    bool blackout;
    std::vector<bool> pattern;
    int shape;
    std::string rule;
};

class BingoServiceShapeTest : public BingoServiceJoiningTest,
                              public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(BingoServiceShapeTest, TheRoundRulesGiveTheShapeAndItsRuleText) {
    const ShapeCase& shape = GetParam();
    if (shape.speedBingo) {
        // Switches the card layout outside the service, so it has to come before the join and be
        // undone at the end.
        Bingo75Utils::SetupSpeedBingo();
    }
    Api::Round round = MakeRound("round-1");
    round.mutable_round_rules()->set_blackout_mode_enabled(shape.blackout);
    for (bool flag : shape.pattern) {
        round.mutable_round_rules()->add_custom_bingo_pattern(flag);
    }
    int updates = 0;
    auto connection = service->CustomShapeUpdated().Connect([&] { ++updates; });

    Join(State(round));
    // The second join brings the same shape and must not announce it again. The count therefore
    // stays at 1, or at 0 for the basic round, whose -1 is also the value before any join.
    Join(State(round));

    EXPECT_EQ(service->CurrentCustomShape(), shape.shape);
    EXPECT_EQ(RoundRule(), shape.rule);
    EXPECT_EQ(updates, shape.shape == -1 ? 0 : 1);
    // None of the checks above is an ASSERT, so this line is reached after a failed one too.
    // Without it the layout of three by three would carry over into later tests.
    Bingo75Utils::SetupDefaultBingo();
}

// The pattern 11001 has flags 0, 1 and 4 set, so its mask is 1 + 2 + 16 = 19. A blackout sets one
// bit per cell: 2^25 - 1 = 33554431 for five by five, and 2^9 - 1 = 511 for three by three. The
// case names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BingoServiceShapeTest,
    ::testing::Values(ShapeCase{"Basic", false, false, {}, -1, "basic"},
                      ShapeCase{"Custom", false, false, {true, true, false, false, true}, 0b10011, "11001"},
                      ShapeCase{"BlackoutOnFiveByFive", false, true, {}, 33554431, "blackout"},
                      ShapeCase{"BlackoutOnThreeByThree", true, true, {}, 511, "blackout"},
                      ShapeCase{
                          "BlackoutBeatsACustomPattern", false, true, {true, false}, 33554431, "blackout"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BingoServiceJoiningTest, ThePostTutorialHandIsSetUpOnceThePlayersAssetsAreLoaded) {
    Rx::Subject<Rx::Unit> loaded;
    player->addressablesLoaded = loaded.AsObservable();
    Join(ScriptedState());
    EXPECT_THAT(Calls("InitializeHand"), IsEmpty()) << "not at joining";

    loaded.OnNext(Rx::Unit{});
    // A second signal must not set the hand up again.
    loaded.OnNext(Rx::Unit{});
    EXPECT_THAT(Calls("InitializeHand"), ElementsAre("InitializeHand"));
    EXPECT_THAT(Calls("CardPackageBuyActive"), ElementsAre("CardPackageBuyActive(false, 0.1)"))
        << "the joined round has cards";
}

TEST_F(BingoServiceJoiningTest, TheShapeIsAnnouncedOnlyWhenItChangesBetweenRounds) {
    Api::Round custom = MakeRound("round-1");
    custom.mutable_round_rules()->add_custom_bingo_pattern(true);
    int updates = 0;
    auto connection = service->CustomShapeUpdated().Connect([&] { ++updates; });

    // The single flag gives shape 1. Going from -1 to 1 is the first change and back to -1 in
    // round-2 the second; round-3 changes nothing.
    Join(State(custom));
    Join(State(MakeRound("round-2")));
    Join(State(MakeRound("round-3")));

    EXPECT_EQ(updates, 2);
    EXPECT_EQ(service->CurrentCustomShape(), -1);
}

TEST_F(BingoServiceJoiningTest, ACardWithoutAMultiplierPlaysWithTheCurrentOneAndEveryCardIsHardSet) {
    // The card without a multiplier takes this 3, while the other keeps its 5. Both values are
    // then hard set, in card order.
    multipliers->currentMultiplier->set_multiplier(3);
    Api::RoundState state = State(MakeRound("round-1"));
    *state.add_cards() = MakeCard("card-a", "round-1", 0);
    Api::Card card = MakeCard("card-b", "round-1", 1);
    card.set_multiplier(5);
    *state.add_cards() = card;

    Join(state);

    EXPECT_EQ(service->Cards()[0]->Multiplier(), 3);
    EXPECT_EQ(service->Cards()[1]->Multiplier(), 5);
    EXPECT_THAT(Calls("MultiplierHardSet"), ElementsAre("MultiplierHardSet(3)", "MultiplierHardSet(5)"));
}

TEST_F(BingoServiceJoiningTest, JoiningWithOneBingoLeftStartsTheRoundOverAndKeepsTheCards) {
    Api::RoundState state = ScriptedState();
    // One bingo left counts as a round already over: balls, bingo calls and pool are emptied,
    // while the current and the scheduled cards stay.
    state.set_bingo_left(1);

    Join(state);

    EXPECT_EQ(service->RoundId(), "round-1");
    EXPECT_THAT(CardIds(), ElementsAre("card-a", "card-b"));
    EXPECT_THAT(Balls(), IsEmpty());
    EXPECT_EQ(service->BingoCalls().Count(), 0);
    EXPECT_EQ(service->BingoLeft().Value(), 0);
    EXPECT_EQ(service->BingoPool(), 0);
    EXPECT_EQ(service->ScheduledRoundCardsCount(), 1);

    // The ball names 14, 9 and 5 as called before it, yet only 30 is listed, so the cleared balls
    // do not come back. The bingos left are taken from the ball.
    Ball(MakeBall(30, {14, 9, 5}, 7));

    EXPECT_THAT(Balls(), ElementsAre(30));
    EXPECT_EQ(service->BingoLeft().Value(), 7);
}

TEST_F(BingoServiceJoiningTest, JoiningWithTwoBingosLeftKeepsTheBalls) {
    Api::RoundState state = ScriptedState();
    // The neighbouring value, at which the state is still taken as it is.
    state.set_bingo_left(2);

    Join(state);

    EXPECT_THAT(Balls(), ElementsAre(14, 9, 5));
    EXPECT_EQ(service->BingoLeft().Value(), 2);
    EXPECT_EQ(service->BingoCalls().Count(), 1);
}

TEST_F(BingoServiceJoiningTest, ARestoredDaubTheServerLacksIsQueuedOnceWithItsFields) {
    // The player daubed cells 0 and 1 of card-a before the socket closed; the server got cell 1 only.
    auto saved = std::make_shared<CardViewModel>(MakeCard("card-a", "round-1", 0));
    saved->Daubs()[0] = true;
    saved->Daubs()[1] = true;
    // Saves through a separate store on the fixture's storage. The player and round ids have to be
    // those the service looks under, or nothing is restored.
    ClientRoundDataStore(storage, driver.Clock()).SaveToClientRoundData("player-1", "round-1", {saved}, {});
    Api::RoundState state = ScriptedState();
    // This is the position in the state's list and not the card's index: ScriptedState adds card-a
    // last.
    Api::Card& card = *state.mutable_cards(2);
    ASSERT_EQ(card.card_id(), "card-a");
    card.set_card_daubs(1, true);

    Join(state);

    // Cell 1 is known to both sides and needs no request. Cell 0 is sent with its number 1 and the
    // three balls called so far.
    ASSERT_EQ(api->daubs.size(), 1u);
    const auto& daub = api->daubs[0];
    EXPECT_EQ(daub.request.card_id(), "card-a");
    EXPECT_EQ(daub.request.cell_index(), 0);
    EXPECT_EQ(daub.request.cell_number(), 1);
    EXPECT_EQ(daub.request.balls_called(), 3);
    EXPECT_FALSE(daub.request.booster_daub());
    EXPECT_FALSE(daub.forceSend);
    ASSERT_TRUE(daub.analytics);
    EXPECT_EQ(daub.analytics->Find("round_id")->ToString(), "round-1");
    EXPECT_EQ(daub.analytics->Find("card")->ToString(), "3");
    EXPECT_EQ(daub.analytics->Find("player_xp_amount")->ToString(), "2");
    EXPECT_TRUE(service->WasRoundPlayed());
}

TEST_F(BingoServiceJoiningTest, ARestoredBadBingoLockRunsOnAndItsEndGoesThroughTheCardStateUpdate) {
    auto saved = std::make_shared<CardViewModel>(MakeCard("card-a", "round-1", 0));
    // The end of the lock comes from the saved card, while the bad bingo state itself comes from
    // the server's card below.
    saved->SetTimeoutServerTime(InSeconds(40));
    ClientRoundDataStore(storage, driver.Clock()).SaveToClientRoundData("player-1", "round-1", {saved}, {});
    Api::RoundState state = ScriptedState();
    state.mutable_cards(2)->set_card_state(Api::bad_bingo);
    std::vector<std::string> updated;
    auto connection = service->CardStateUpdated().Connect(
        [&](const std::shared_ptr<ICardViewModel>& card) { updated.push_back(card->CardId()); });

    Join(state);
    ASSERT_EQ(service->Cards()[0]->CardId(), "card-a");
    EXPECT_EQ(service->Cards()[0]->BingoTimeout(), Core::TimeSpan::FromSeconds(40));
    // The clock stops at 39.5 and then at 40.5 seconds, on both sides of the 40 second lock. Its
    // end raises one update and makes the card playable.
    Advance(39.5);
    EXPECT_THAT(updated, IsEmpty());
    Advance(1);

    EXPECT_THAT(updated, ElementsAre("card-a"));
    EXPECT_EQ(service->Cards()[0]->CardState(), Api::playable);
}

TEST_F(BingoServiceJoiningTest, ARoundEndWithoutANextRoundMovesToTheMainRoomAndClearsTheRound) {
    Join(ScriptedState());
    calls->clear();

    // The empty notification names no next round, which sends the player to the main room. The
    // round id and the count of scheduled cards survive the clearing.
    service->SwitchToNextRound(Api::RoundFinishedNotification(), true);

    EXPECT_THAT(Calls("JoinMainRoom"), ElementsAre("JoinMainRoom"));
    EXPECT_EQ(service->RoundId(), "round-1");
    EXPECT_THAT(CardIds(), IsEmpty());
    EXPECT_EQ(service->ScheduledRoundCardsCount(), 1);
    EXPECT_THAT(Balls(), IsEmpty());
    EXPECT_EQ(service->BingoCalls().Count(), 0);
    EXPECT_EQ(service->BingoPool(), 0);
    EXPECT_EQ(container->gameState, BingoClient::GameState::WaitingToStart);
}

TEST_F(BingoServiceJoiningTest, AStateWithoutARoundIsAnErrorAndChangesNothing) {
    Api::RoundState state = ScriptedState();
    // The rest of the state stays filled, so the empty call list below shows that none of it was
    // acted on.
    state.clear_round();

    Join(state);

    EXPECT_EQ(service->RoundId(), std::nullopt);
    EXPECT_EQ(service->Cards().Count(), 0);
    EXPECT_THAT(*calls, IsEmpty());
    EXPECT_EQ(Logged("ERROR", "no round").size(), 1u);
}

TEST_F(BingoServiceJoiningTest, WithoutANextRoundNoneIsScheduledAndTheRoomClosingHintShows) {
    Api::RoundState state = ScriptedState();
    // The card for round-2 stays in the state, yet it is not counted as scheduled without a next
    // round.
    state.clear_next_round();

    Join(state);

    EXPECT_EQ(service->ScheduledRoundCardsCount(), 0);
    EXPECT_FALSE(Framework::Config::HasNextRound);
    EXPECT_THAT(Calls("SetHintRoomCloseActive"), ElementsAre("SetHintRoomCloseActive(true)"));
}

TEST_F(BingoServiceJoiningTest, ASecondCardWithAKnownIdIsLoggedAndDropped) {
    Api::RoundState state = State(MakeRound("round-1"));
    *state.add_cards() = MakeCard("card-a", "round-1", 0);
    *state.add_cards() = MakeCard("card-a", "round-1", 1);

    Join(state);

    EXPECT_THAT(CardIds(), ElementsAre("card-a"));
    // The first card wins: index 0 is kept and not the 1 of the second.
    EXPECT_EQ(service->Cards()[0]->Index(), 0);
    EXPECT_EQ(Logged("ERROR", "card-a").size(), 1u);
}

TEST_F(BingoServiceJoiningTest, ThresholdsOnAPoolOfFortyWithHalfThresholdsInTheRules) {
    struct Case {
        int bingoLeft;
        bool lateJoin;
        bool postFtue;
        bool lastWinners;
    };
    // The values lie on both sides of the limits 20 and 10. Late joining holds at 21 but not at
    // 20, so more than half of the pool must be left. Joining after the FTUE holds at 11 but not
    // at 10, so more than a quarter must be left. Last winners and autoplay hold at 19 but not at
    // 20, so less than half must be left.
    for (const Case& c :
         {Case{21, true, true, false}, Case{20, false, true, false}, Case{19, false, true, true},
          Case{11, false, true, true}, Case{10, false, false, true}}) {
        Api::Round round = MakeRound("round-1");
        // A percentage of the pool: 50 of 40 bingos gives the autoplay limit of 20.
        round.mutable_round_rules()->set_autoplay_bingo_call_threshold(50);
        Join(State(round, 30, c.bingoLeft, 40));
        EXPECT_EQ(service->IsLateRoundJoinBingoThresholdValid(), c.lateJoin) << c.bingoLeft;
        EXPECT_EQ(service->IsPostFtueJoinBingoThresholdValid(), c.postFtue) << c.bingoLeft;
        EXPECT_EQ(service->IsLastWinnersThresholdValid(), c.lastWinners) << c.bingoLeft;
        EXPECT_EQ(service->IsAutoplayBingoCallThresholdValid(), c.lastWinners) << c.bingoLeft;
    }
}

}  // namespace
}  // namespace Tovak::BingoClient
