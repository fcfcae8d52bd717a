/*
 * Calls bingo balls through the shared info fixture and checks the strip that shows the latest
 * nine. The view keeps its balls newest first and parents each to the slot for its age, so a new
 * call pushes the others one slot on; once nine exist, the oldest ball object is taken again. The
 * tests also change the state of the round and of the lucky daub to see the view or its balls
 * hide.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bingo/views/RoundScreenSprites.h"
#include "bingo/views/info/BallCallsHistoryTemplate.h"
#include "bingo/views/info/BallCallsHistoryView.h"
#include "bingo/views/tests/InfoViewFixture.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {
namespace {

struct HistoryFixture : Testing::InfoViewFixture {
    BallCallsHistoryView& view = Add("GRP_BallCalls", {0, 1.2f}, BuildBallCallsHistory);

    // The slot a ball sits in; -1 outside the slots.
    int SlotOf(const BallView& ball) const {
        for (std::size_t slot = 0; slot < view._bingoBallsPosition.size(); ++slot) {
            if (ball.GetTransform().Parent() == view._bingoBallsPosition[slot].Get()) {
                return static_cast<int>(slot);
            }
        }
        return -1;
    }
};

TEST(BallCallsHistoryView, BallsTakeTheirColumnsLookAndTheTenthReusesTheFirst) {
    HistoryFixture h;
    // With 75 balls each of the five columns spans 15 numbers, and the list holds both edges of
    // several: 15 still looks like B, 16 is the first I, 45 the last N and 46 the first G.
    const int numbers[] = {1, 15, 16, 30, 45, 46, 61, 75, 33};
    for (int number : numbers) {
        h.Call(number);
    }
    ASSERT_EQ(h.view.Balls().size(), 9u);
    const char* looks[] = {"Ball/B", "Ball/B", "Ball/I", "Ball/I", "Ball/N",
                           "Ball/G", "Ball/O", "Ball/O", "Ball/N"};
    for (std::size_t age = 0; age < 9; ++age) {
        // The newest ball is at the front, so the first number called is at index 8 and the ninth
        // at index 0.
        const BallView& ball = *h.view.Balls()[8 - age];
        EXPECT_EQ(ball.Object().Name(), "BingoBall_" + std::to_string(numbers[age]));
        EXPECT_EQ(ball._numberText->Text(), std::to_string(numbers[age]));
        EXPECT_EQ(ball._sprite->Sprite(), RoundScreenSprites::Load(looks[age])) << numbers[age];
        EXPECT_EQ(h.SlotOf(ball), static_cast<int>(8 - age));
    }
    const BallView* first = h.view.Balls().back().Get();
    h.Call(7);
    ASSERT_EQ(h.view.Balls().size(), 9u);
    EXPECT_EQ(h.view.Balls().front().Get(), first);
    EXPECT_EQ(first->Object().Name(), "BingoBall_7");
    EXPECT_EQ(h.SlotOf(*first), 0);
    EXPECT_EQ(first->GetTransform().LocalScale(), Engine::Vector3(0.62f, 0.62f, 0.62f));
    EXPECT_EQ(h.SlotOf(*h.view.Balls().back()), 8);
}

// The newest slot pops in and comes back to its resting size whatever the frames' pace, a slow frame passing
// the pop's end unsampled too.
TEST(BallCallsHistoryView, TheNewestSlotSettlesAtItsSizeAfterItsPopWhateverTheFramePace) {
    for (const double frame : {1.0 / 60, 0.19, 0.25}) {
        HistoryFixture h;
        Engine::Transform& newest = *h.view._bingoBallsPosition[0];
        // Read before the call, since the call starts the pop that changes the scale.
        const float resting = newest.LocalScale().x;
        h.Call(12);
        // Rounding up runs each pace for about a second or more: 0.19 s needs 6 steps, or 1.14 s,
        // and 0.25 s needs 4.
        for (int step = 0; step < static_cast<int>(std::ceil(1.0 / frame)); ++step) {
            h.f.driver.Step(Core::TimeSpan::FromSeconds(frame));
        }
        EXPECT_FLOAT_EQ(newest.LocalScale().x, resting) << frame << " s frames";
        EXPECT_FLOAT_EQ(newest.LocalScale().y, resting) << frame << " s frames";
    }
}

TEST(BallCallsHistoryView, ColumnStepFollowsTheGamesBallsAndAnEmptyGameLogsEachBall) {
    HistoryFixture h;
    EXPECT_EQ(h.view.GetBingoSprite(60, 75), RoundScreenSprites::Load("Ball/G"));
    // A game of 90 balls has columns of 90 / 5 = 18, so 18 closes the first and 19 opens the
    // second.
    EXPECT_EQ(h.view.GetBingoSprite(18, 90), RoundScreenSprites::Load("Ball/B"));
    EXPECT_EQ(h.view.GetBingoSprite(19, 90), RoundScreenSprites::Load("Ball/I"));
    h.round->roundRules = std::make_unique<Api::RoundRules>();
    // With no balls in the game there is no column width to divide by; each call logs an error and
    // the ball takes the first column's look.
    h.round->roundRules->set_number_of_bingo_balls(0);
    Framework::LogCapture console;
    h.Call(40);
    h.Call(70);
    EXPECT_EQ(console.Count(Framework::ConsoleLevel::Error), 2u);
    EXPECT_TRUE(
        console.Contains("The bingo ball number is out range: bingoBallNumber=70, numberOfBingoBalls=0"));
    EXPECT_EQ(h.view.Balls().front()->_sprite->Sprite(), RoundScreenSprites::Load("Ball/B"));
}

// The bar stands only under balls shown: none before the first ball, nor after a reset or the round's end.
TEST(BallCallsHistoryView, AResetHidesTheOldBallsWhichMoveOnUntilReusedAndTheBarWithThem) {
    HistoryFixture h;
    EXPECT_FALSE(h.view._bar->Enabled());
    for (int number : {3, 20, 40}) {
        h.Call(number);
    }
    EXPECT_TRUE(h.view._bar->Enabled());
    h.round->ballCalls.Clear();
    for (const auto& ball : h.view.Balls()) {
        EXPECT_FALSE(ball->Object().ActiveSelf());
    }
    EXPECT_FALSE(h.view._bar->Enabled());
    h.Call(50);
    EXPECT_TRUE(h.view._bar->Enabled());
    // The three hidden balls stay in the list after the reset, so the new one makes four and
    // pushes the ball called first to slot 3.
    ASSERT_EQ(h.view.Balls().size(), 4u);
    EXPECT_TRUE(h.view.Balls()[0]->Object().ActiveSelf());
    EXPECT_FALSE(h.view.Balls()[1]->Object().ActiveSelf());
    EXPECT_EQ(h.SlotOf(*h.view.Balls()[3]), 3);

    h.round->isRoundFinishRoutineInProgress.SetValue(true);
    EXPECT_FALSE(h.view.Balls()[0]->Object().ActiveSelf());
    EXPECT_FALSE(h.view._bar->Enabled());
}

TEST(BallCallsHistoryView, HiddenDuringTheLuckyDaubYetStillFilled) {
    HistoryFixture h;
    h.luckyDaub->isLuckyDaubRoutineInProgress.SetValue(true);
    EXPECT_FALSE(h.view.Object().ActiveSelf());
    // An inactive view still takes the calls, so on its return the balls called meanwhile are
    // there, the last one in front.
    h.Call(12);
    h.Call(64);
    h.luckyDaub->isLuckyDaubRoutineInProgress.SetValue(false);
    EXPECT_TRUE(h.view.Object().ActiveSelf());
    ASSERT_EQ(h.view.Balls().size(), 2u);
    EXPECT_EQ(h.view.Balls()[0]->Object().Name(), "BingoBall_64");
}

}  // namespace
}  // namespace Tovak::BingoClient
