/*
 * Checks the round's information panel: the countdown to the next round, the winners and regular
 * lists of bingo calls, and the counter of bingos left. Calls restored on joining are shown
 * together, while live ones pass through a queue that spaces them out, runs faster while calls
 * wait and drops some when full. The tests raise events on the fake round, then run the driver to
 * the edges of the waiting times.
 */
#include <gtest/gtest.h>

#include "bingo/contracts/testing/FakeCardViewModel.h"
#include "bingo/views/info/GameInfoView.h"
#include "bingo/views/info/InfoTemplates.h"
#include "bingo/views/tests/InfoViewFixture.h"
#include "framework/time/DateTimeHelper.h"
#include "protocol/common/BingoCall.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;

std::shared_ptr<const Api::BingoCall> BingoCall(int place, std::string name = "") {
    auto call = std::make_shared<Api::BingoCall>();
    call->set_place(place);
    call->set_display_name(name.empty() ? "Player " + std::to_string(place) : name);
    return call;
}

struct GameInfoFixture : Testing::InfoViewFixture {
    // Built by a member initialiser, which runs after the base fixture is complete, so MakeView
    // can use the round and the scene.
    GameInfoView& view = MakeView();

    GameInfoView& MakeView() {
        // The rules, start time and bingos left are in place before the view is added, so it never
        // starts on an empty round.
        round->roundRules = std::make_unique<Api::RoundRules>();
        round->roundStartTime = Framework::DateTimeHelper::UtcServerTime() + TimeSpan::FromSeconds(30);
        round->bingoLeft.SetValue(40);
        return Add("GRP_GameInfo", {0, 0}, BuildGameInfo);
    }
    BingoCallsWinnerView& Winners() const { return *view._bingoCallsHistory; }
    BingoCallsRegularView& Regular() const { return *view._bingoCallsRegular; }
    // Real calls shown in the winners panel (the hidden placeholder left out).
    std::size_t WinnersShown() const {
        std::size_t shown = 0;
        for (const auto& item : Winners().Pool()) {
            shown += item->Object().ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
    void Live(int place) { round->bingoCallAdded.Raise(*BingoCall(place)); }
    void Run(double seconds) { f.driver.RunFor(TimeSpan::FromSeconds(seconds)); }
};

TEST(GameInfoView, CountdownWhileWaitingThenTheRoundPanelsAtTheFirstBall) {
    GameInfoFixture g;
    g.round->ballCalls.Clear();
    g.Call(5);  // the reset's wait needs a ball list that was reset first
    g.round->ballCalls.Clear();
    EXPECT_TRUE(g.view._nextRound->IsTicking());
    EXPECT_FALSE(g.Winners().Object().ActiveSelf());
    EXPECT_FALSE(g.view._bingoCallsLeft->Object().ActiveSelf());
    g.Call(12);
    EXPECT_FALSE(g.view._nextRound->IsTicking());
    EXPECT_TRUE(g.Winners().Object().ActiveSelf());
    EXPECT_TRUE(g.view._bingoCallsLeft->Object().ActiveSelf());
    EXPECT_EQ(g.view._bingoCallsLeft->_bingosLeftText->Text(), "40");

    g.round->roundTimerStateChanged.Raise(true);
    EXPECT_TRUE(g.view._nextRound->IsTicking());
    // The finish of a round hides the winners again, even though their panel was opened by a ball.
    g.round->isRoundFinishRoutineInProgress.SetValue(true);
    EXPECT_FALSE(g.Winners().Object().ActiveSelf());
}

TEST(GameInfoView, LiveCallsArePacedAndRestoredOnesShownAtOnce) {
    GameInfoFixture g;
    IBingoViewModel::BingoCallList restored;
    for (int place = 1; place <= 25; ++place) {
        restored.Add(BingoCall(place));
    }
    g.round->bingoCallsInitialized.Raise(restored, 15);
    EXPECT_EQ(g.WinnersShown(), 6u);
    EXPECT_FALSE(g.view.IsPacing());
    // The counter shows the round's own bingos left, 40, and not the 15 that came with the
    // restored calls.
    EXPECT_EQ(g.view._bingoCallsLeft->_bingosLeftText->Text(), "40");

    g.Live(26);  // collapses the panel and is itself not shown
    EXPECT_TRUE(g.Winners().IsCollapsed());
    EXPECT_TRUE(g.Regular().Pool().empty());
    g.Live(27);
    g.Live(28);
    // Call 26 started the pacing, so 27 and 28 wait behind it.
    EXPECT_EQ(g.view.QueuedCalls(), 2u);
    // With calls waiting the pace is 1.5, which cuts the 0.75 s collapse to 0.5 s: nothing at 0.49
    // s, the first call at 0.51 s.
    g.Run(0.49);
    EXPECT_TRUE(g.Regular().Pool().empty());
    g.Run(0.02);  // 0.75 / 1.5
    ASSERT_EQ(g.Regular().Pool().size(), 1u);
    EXPECT_EQ(g.Regular().Pool()[0]->_placeText->Text(), "27");
    g.Run(0.16);
    EXPECT_EQ(g.Regular().Pool().size(), 1u);
    g.Run(0.02);  // 0.25 / 1.5
    EXPECT_EQ(g.Regular().Pool().size(), 2u);
    // The queue has run empty, so the animation is back at normal speed.
    EXPECT_FLOAT_EQ(g.Winners().PanelAnimator()->Speed(), 1);

    // A cleared ball list stands for a new round: the collapsed panel opens and empties, so places
    // 1 and 2 go to the winners again.
    g.round->ballCalls.Clear();
    EXPECT_FALSE(g.Winners().IsCollapsed());
    EXPECT_TRUE(g.Winners().Pool().empty());
    g.Live(1);
    g.Live(2);
    EXPECT_EQ(g.WinnersShown(), 1u);
    EXPECT_FLOAT_EQ(g.Winners().PanelAnimator()->Speed(), 1.5f);
    // At the faster pace a winner's 1.0 s wait takes about 0.667 s, which lies between the checks
    // at 0.65 and 0.68 s.
    g.Run(0.65);
    EXPECT_EQ(g.WinnersShown(), 1u);
    g.Run(0.03);  // 1.0 / 1.5
    EXPECT_EQ(g.WinnersShown(), 2u);
}

// The counter's maximum is the round's whole pool, whether the server sends the whole pool or the pool left.
TEST(GameInfoView, TheCounterMaximumIsTheRoundsPoolOnAJoinMidRoundOrAtItsStart) {
    struct Case {
        const char* what;
        int pool;
        int left;
        int calls;
    };
    const Case cases[] = {
        {"a join after 20 bingos of 30", 30, 10, 20},
        {"a join at the round's start", 30, 30, 0},
        {"a server that sends the pool left", 10, 10, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameInfoFixture g;
        g.round->bingoLeft.SetValue(c.left);
        IBingoViewModel::BingoCallList restored;
        for (int place = 1; place <= c.calls; ++place) {
            restored.Add(BingoCall(place));
        }
        g.round->bingoCallsInitialized.Raise(restored, c.pool);
        // Bingos left and calls made add up to 30 in all three rows: 10 + 20, 30 + 0 and 10 + 20.
        // Taking the sent pool as it is would give 10 in the last one.
        EXPECT_EQ(g.view._bingoCallsLeft->BingoLeftMaximum(), 30);
        EXPECT_EQ(g.view._bingoCallsLeft->_bingosLeftText->Text(), std::to_string(c.left));
    }
}

TEST(GameInfoView, AFullQueueDropsTheOldestLaterCallButNeverATopOneNorForThePlayer) {
    GameInfoFixture g;
    auto mine = std::make_shared<FakeCardViewModel>();
    // Ties place 90 to one of the player's cards, which is what makes the later call with that
    // place the player's own.
    mine->cardPlace = 90;
    g.round->cards.Add(mine);
    g.Live(1);  // shown, the pacing starts
    // Ten calls, 30 to 39, fill the queue exactly to its limit.
    for (int place = 30; place < 40; ++place) {
        g.Live(place);
    }
    EXPECT_EQ(g.view.QueuedCalls(), 10u);
    g.Live(40);
    EXPECT_EQ(g.view.QueuedCalls(), 10u);  // 30 went
    g.Live(90);
    EXPECT_EQ(g.view.QueuedCalls(), 11u);  // the player's own pushes none out

    GameInfoFixture top;
    top.Live(1);
    for (int place = 2; place <= 11; ++place) {
        top.Live(place);
    }
    EXPECT_EQ(top.view.QueuedCalls(), 10u);
    // The waiting calls are places 2 to 11, none of which may be dropped, so the queue grows to
    // eleven.
    top.Live(50);
    EXPECT_EQ(top.view.QueuedCalls(), 11u);
}

}  // namespace
}  // namespace Tovak::BingoClient
