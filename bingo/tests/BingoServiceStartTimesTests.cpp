/*
 * Checks how the service determines a round's start and what it times by it: the mini game's
 * states, the next ball call, the failsafe and the first round's guide. Time is simulated and
 * moved on by Advance, so the expected times are exact. A join supplies the current round's start,
 * a change message stores one under its round id, and SwitchToNextRound looks that up when the
 * round becomes current. The recorded miniGameStates and calls have to be cleared wherever the
 * setup leaves entries of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "bingo/testing/BingoServiceFixture.h"
#include "framework/Config.h"
#include "framework/time/DateTimeUtils.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;
using Framework::MiniGameState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::MakeBall;
using Testing::MakeCard;
using Testing::MakeRound;

class BingoServiceStartTimesTest : public Testing::BingoServiceFixture {
protected:
    // The clock stands still between calls, so a time computed here after a join equals the one
    // the service computed during it.
    Core::DateTime Now() { return driver.Clock().UtcNow(); }

    // Round 1 starting in the given seconds, with a card when asked and round 2 scheduled, with a card of
    // round 2 when asked.
    Api::RoundState WaitingState(double startsIn, bool withCard, bool withNextRoundCard = false) {
        Api::RoundState state = State(MakeRound("round-1"), startsIn);
        *state.mutable_next_round() = MakeRound("round-2");
        if (withCard) {
            *state.add_cards() = MakeCard("card-a", "round-1", 0);
        }
        if (withNextRoundCard) {
            *state.add_cards() = MakeCard("card-n", "round-2", 0);
        }
        return state;
    }

    // Switches to round 2, whose start is the given seconds from now, with a card of round 2.
    void SwitchToRoundTwo(double startsIn) {
        // The new start has to be stored before the switch, because a round without a known start
        // falls back to 30 s from now.
        Api::RoundState state = WaitingState(60, false, true);
        Join(state);
        Api::RoundStartTimeChanged change;
        change.set_round_id("round-2");
        change.set_round_start_time(InSeconds(startsIn));
        api->ChangeStartTime(change);
        // The join has announced states for round 1 already. Clearing them leaves only what the
        // switch causes.
        miniGameStates.clear();
        Api::RoundFinishedNotification finished;
        *finished.mutable_next_round() = MakeRound("round-2");
        service->SwitchToNextRound(finished, true);
    }
};

TEST_F(BingoServiceStartTimesTest, AnEmptyOrUnreadableStartIsThirtySecondsFromNow) {
    Api::RoundState state = WaitingState(0, false);
    state.set_round_start_time("");
    Join(state);
    EXPECT_EQ(service->RoundStartTime(), Now() + TimeSpan::FromSeconds(30));

    // Moving on by 2 s tells a fresh fallback from a stale one: the first start would now be only
    // 28 s away.
    Advance(2);
    // A space in place of the exchange format's layout makes this text unreadable, which is logged
    // as an error together with the text.
    state.set_round_start_time("2024-01-01 00:01:00");
    Join(state);
    EXPECT_EQ(service->RoundStartTime(), Now() + TimeSpan::FromSeconds(30));
    EXPECT_EQ(Logged("ERROR", "2024-01-01 00:01:00").size(), 1u);
}

TEST_F(BingoServiceStartTimesTest, TheStartIsReadInTheExchangeFormatAsUtc) {
    Join(WaitingState(12.5, false));
    EXPECT_EQ(service->RoundStartTime(), Now() + TimeSpan::FromSeconds(12.5));
    EXPECT_EQ(service->RoundStartTime().Kind(), Core::DateTimeKind::Utc);
    EXPECT_EQ(Logged("INFO", "SetRoundStartTimer(): '" + InSeconds(12.5) + "' Round: 'round-1'").size(), 1u);
}

TEST_F(BingoServiceStartTimesTest, AChangeForTheScheduledRoundShowsOnlyOnceItIsCurrent) {
    Join(WaitingState(30, true));
    const Core::DateTime start = service->RoundStartTime();
    calls->clear();

    Api::RoundStartTimeChanged change;
    change.set_round_id("round-2");
    change.set_round_start_time(InSeconds(90));
    api->ChangeStartTime(change);

    // The change is only stored for now: neither the visible start nor any scheduled call is
    // touched until round 2 becomes current.
    EXPECT_EQ(service->RoundStartTime(), start);
    EXPECT_THAT(Calls("SetRoundStartTime"), IsEmpty());
    EXPECT_THAT(Calls("ScheduleNextBallCallDue"), IsEmpty());

    Api::RoundFinishedNotification finished;
    *finished.mutable_next_round() = MakeRound("round-2");
    service->SwitchToNextRound(finished, true);
    EXPECT_EQ(service->RoundStartTime(), Now() + TimeSpan::FromSeconds(90));
}

TEST_F(BingoServiceStartTimesTest, AChangeForTheCurrentRoundReschedulesEverythingThatWaitsForIt) {
    Join(WaitingState(30, true));
    calls->clear();

    Api::RoundStartTimeChanged change;
    change.set_round_id("round-1");
    change.set_round_start_time(InSeconds(40));
    api->ChangeStartTime(change);

    const std::string start = InSeconds(40);
    EXPECT_EQ(service->RoundStartTime(), Now() + TimeSpan::FromSeconds(40));
    // The next ball call is due 9 s after the start, so the old one at 30 + 9 = 39 s is disposed
    // of before the new one at 40 + 9 = 49 s is scheduled.
    EXPECT_THAT(*calls,
                ElementsAre("DisposeNextBallCallDue(39s)", "ScheduleNextBallCallDue(49s)",
                            "SetRoundStartTime(" + start + ")", "ScheduleFailsafe(" + start + ", false)"));
    EXPECT_EQ(Logged("WARN", "OnRoundTimeStartChanged(): '" + start + "' Round: 'round-1'").size(), 1u);
}

TEST_F(BingoServiceStartTimesTest, AnUnknownRoundsStartIsAnErrorAndFallsBackToThirtySeconds) {
    Join(WaitingState(30, false));
    // The join announced round-1 and round-2 only, so no start is stored for round-9.
    Api::RoundFinishedNotification finished;
    *finished.mutable_next_round() = MakeRound("round-9");

    service->SwitchToNextRound(finished, true);

    EXPECT_EQ(service->RoundStartTime(), Now() + TimeSpan::FromSeconds(30));
    EXPECT_EQ(Logged("ERROR", "GetRoundStartTimer() time is null for round='round-9'").size(), 1u);
}

TEST_F(BingoServiceStartTimesTest, WithCardsTwentySecondsAheadTheMiniGameIsForcedThenGetsReadyThenStops) {
    Join(WaitingState(20, true));
    EXPECT_THAT(miniGameStates, ElementsAre(MiniGameState::Forced));

    // Get-ready is due 8 s before the start, 12 s into the wait, and the stop 1 s before it, at 19
    // s. The steps stop just short of and just past each point: 11.9, 12.1, 18.9 and 19.1 s.
    Advance(11.9);
    EXPECT_THAT(miniGameStates, ElementsAre(MiniGameState::Forced));
    Advance(0.2);
    EXPECT_THAT(miniGameStates, ElementsAre(MiniGameState::Forced, MiniGameState::GetReadyForBingo));
    Advance(6.8);
    EXPECT_EQ(miniGameStates.size(), 2u);
    Advance(0.2);
    EXPECT_THAT(miniGameStates,
                ElementsAre(MiniGameState::Forced, MiniGameState::GetReadyForBingo, MiniGameState::Disabled));
}

TEST_F(BingoServiceStartTimesTest, ASwitchFiveSecondsAheadGetsReadyAtOnceAndStopsSevenSecondsLater) {
    // 5 s is already inside the 8 s limit, so the notice comes at once. The stop keeps its
    // distance of 7 s, as from 12 to 19 s in the test above, and here falls 2 s after the start.
    SwitchToRoundTwo(5);
    driver.Step();
    EXPECT_THAT(miniGameStates, ElementsAre(MiniGameState::GetReadyForBingo));

    Advance(7);
    EXPECT_THAT(miniGameStates, ElementsAre(MiniGameState::GetReadyForBingo, MiniGameState::Disabled));
}

TEST_F(BingoServiceStartTimesTest, ASwitchHalfASecondAheadSchedulesNoNotice) {
    SwitchToRoundTwo(0.5);
    // Long enough for a stop 7 s after a notice to have shown up as well.
    Advance(10);
    EXPECT_THAT(miniGameStates, IsEmpty());
}

TEST_F(BingoServiceStartTimesTest, TheWaitingStateFollowsTheCards) {
    struct Case {
        const char* name;
        bool card;
        bool nextRoundCard;
        std::vector<MiniGameState> states;
    };
    const Case cases[] = {
        {"no cards at all", false, false, {MiniGameState::Optional}},
        {"cards for the next round only", false, true, {MiniGameState::Forced}},
        {"cards for this round", true, false, {MiniGameState::Forced}},
    };
    for (const Case& c : cases) {
        // The same service is joined again for each case, so the states of the previous one have
        // to go first.
        miniGameStates.clear();
        Join(WaitingState(30, c.card, c.nextRoundCard));
        EXPECT_EQ(miniGameStates, c.states) << c.name;
    }
}

TEST_F(BingoServiceStartTimesTest, CloseToTheStartARefreshAnnouncesOptionalOnlyWithoutPlayableCards) {
    Api::RoundState state = WaitingState(5, true);
    Join(state);
    EXPECT_THAT(miniGameStates, IsEmpty());

    // A card that already has its bingo is no longer playable, which leaves the player without a
    // playable card and makes the mini game optional.
    state.mutable_cards(0)->set_card_state(Api::bingo);
    Join(state);
    EXPECT_THAT(miniGameStates, ElementsAre(MiniGameState::Optional));
}

// Cards held 5 s before the start, or bought 30 s early (the waiting state then announces the mini game and
// nothing refreshes it before the first ball): either way the guide moves on at the start.
TEST_F(BingoServiceStartTimesTest, TheFirstRoundsGuideMovesOnAtTheStartUnlessCollectionPrizesWait) {
    for (const auto& [prizes, seconds] : {std::pair{false, 5}, std::pair{true, 5}, std::pair{false, 30}}) {
        SCOPED_TRACE(seconds);
        postTutorial->isActiveNow = true;
        collections->hasCollectionPrizes = prizes;
        Join(WaitingState(seconds, true));
        // Stops 0.1 s before the start, where the guide must not have moved yet. The next 0.2 s
        // carry the clock across it.
        Advance(seconds - 0.1);
        EXPECT_THAT(Calls("TrySetStep"), IsEmpty()) << prizes;
        Advance(0.2);
        if (prizes) {
            EXPECT_THAT(Calls("TrySetStep"), IsEmpty());
        } else {
            EXPECT_THAT(Calls("TrySetStep"), ElementsAre("TrySetStep(4)"));
            EXPECT_THAT(Calls("FormAndSendAnalytics"),
                        ElementsAre("FormAndSendAnalytics(funnel_first_round_joined, false)"));
        }
        // Otherwise the step recorded in this pass would fail the emptiness check of the next one.
        calls->clear();
    }
}

TEST_F(BingoServiceStartTimesTest, EveryBallOnAPlayableCardDisablesTheMiniGame) {
    Join(WaitingState(0, true));
    // Whatever the join announced is dropped, so the one state left comes from the ball.
    miniGameStates.clear();

    Ball(MakeBall(3, {}, 10));

    EXPECT_THAT(miniGameStates, ElementsAre(MiniGameState::Disabled));
}

TEST_F(BingoServiceStartTimesTest, TheMiniGameCanBePlayedUntilEightSecondsBeforeTheStart) {
    Join(WaitingState(10, false));
    EXPECT_TRUE(service->CanPlayMiniGame());
    // Leaves 8.1 s, which still allows a game. The next 0.1 s bring it to exactly 8 s, and the
    // limit itself no longer does.
    Advance(1.9);
    EXPECT_TRUE(service->CanPlayMiniGame());
    Advance(0.1);
    EXPECT_FALSE(service->CanPlayMiniGame());
}

TEST_F(BingoServiceStartTimesTest, TheWaitingFlowsControlTheMiniGameOnlyWhileTheServiceLives) {
    ASSERT_TRUE(waitingFlows->miniGameControl);
    waitingFlows->miniGameControl->ForceEnableMiniGame();
    waitingFlows->miniGameControl->DisableMiniGame();
    EXPECT_THAT(miniGameStates, ElementsAre(MiniGameState::Forced, MiniGameState::Disabled));

    std::weak_ptr<BingoService> weak = service;
    service->Dispose();
    // Moving the pointer out and resetting it releases the fixture's reference. The weak pointer
    // then shows that nothing else, the waiting flows' control included, keeps the service alive.
    auto keep = std::move(service);
    keep.reset();
    ASSERT_TRUE(weak.expired());
    // The control outlives the service, so a call through it must do nothing: the count stays at
    // the two states from before.
    waitingFlows->miniGameControl->ForceEnableMiniGame();
    EXPECT_EQ(miniGameStates.size(), 2u);
    service = nullptr;
}

TEST_F(BingoServiceStartTimesTest, TheUiIsOverlappedByTheSlotLobbyOrTheGiftPanel) {
    EXPECT_FALSE(service->IsUiOverlapped());
    service->SetSlotLobbyOpen(true);
    EXPECT_TRUE(service->IsUiOverlapped());
    // The lobby is closed first, so the second overlap can only come from the gift panel.
    service->SetSlotLobbyOpen(false);
    gifts->isPanelOpen = true;
    EXPECT_TRUE(service->IsUiOverlapped());
}

}  // namespace
}  // namespace Tovak::BingoClient
