/*
 * Checks the counter of bingos left and the panel of card counts by feeding them numbers and
 * running simulated time. The counter takes a real count at once when it is lower than the shown
 * one and, once low enough, runs down by itself towards 1 while its colour follows. The card panel
 * appears after a delay, counting the round's cards or, during a round without them, the scheduled
 * ones, and goes away when the game's state changes.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "bingo/contracts/testing/FakeCardViewModel.h"
#include "bingo/views/info/BingoCallsLeftView.h"
#include "bingo/views/info/CardsInfoView.h"
#include "bingo/views/info/InfoTemplates.h"
#include "bingo/views/tests/InfoViewFixture.h"
#include "framework/logging/testing/LogCapture.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;
using State = BingoCallsLeftView::BingoLeftTrigger;

struct CounterFixture : Testing::InfoViewFixture {
    BingoCallsLeftView& view = Add("GRP_BingosLeft", {0, 0}, BuildBingoCallsLeft);

    std::string Shown() const { return view._bingosLeftText->Text(); }
    void Run(double seconds) { f.driver.RunFor(TimeSpan::FromSeconds(seconds)); }
};

TEST(BingoCallsLeftView, ColoursAndTheStepDownToOne) {
    CounterFixture c;
    c.view.Show(100);
    EXPECT_EQ(c.view._bingosLeftLabel->Text(), "BINGOS\nLEFT");
    // No time passes in this loop, so each count comes straight from the calls and the counter's
    // own run-down plays no part.
    for (int real = 100; real >= 31; --real) {
        c.view.UpdateBingoCallsLeft(real);
    }
    EXPECT_EQ(c.Shown(), "31");
    EXPECT_EQ(c.view.CurrentState(), State::Appear);
    c.view.UpdateBingoCallsLeft(30);
    EXPECT_EQ(c.view.CurrentState(), State::StateYellow);
    c.view.UpdateBingoCallsLeft(15);
    EXPECT_EQ(c.Shown(), "15");
    c.Run(0.99);
    EXPECT_EQ(c.Shown(), "15");
    c.Run(0.02);
    EXPECT_EQ(c.Shown(), "13");  // ceil(0.02 x 100) off
    c.Run(0.5);
    EXPECT_EQ(c.Shown(), "11");
    EXPECT_EQ(c.view.CurrentState(), State::StateYellow);
    c.Run(0.5);
    // 15 - 2 - 2 - 2 = 9. The shown 11 was still yellow, so the change to red follows the shown
    // number: the real count has been 15 all along.
    EXPECT_EQ(c.Shown(), "9");
    EXPECT_EQ(c.view.CurrentState(), State::StateRed);
    c.Run(5);
    EXPECT_EQ(c.Shown(), "1");
    EXPECT_EQ(c.view.CurrentState(), State::StateRed);  // stays red as it steps down
    EXPECT_EQ(c.view._bingosLeftLabel->Text(), "BINGO\nLEFT");
    // The run-down stops at 1; 0 comes from the real count, which also ends the stepping.
    c.view.UpdateBingoCallsLeft(0);
    EXPECT_EQ(c.Shown(), "0");
    EXPECT_FALSE(c.view.IsSteppingDown());
    // The animator needs frames to carry the trigger through to its state.
    c.f.driver.StepFrames(3);
    EXPECT_TRUE(c.view._bingosLeftAnimator->GetCurrentAnimatorStateInfo(0).IsName("Red"));
}

TEST(BingoCallsLeftView, ARealCountAboveTheShownOneHoldsAndWaitsLonger) {
    CounterFixture c;
    c.view.Show(100);
    c.view.UpdateBingoCallsLeft(14);
    c.Run(3.1);  // 14 -> 12 -> 10 -> 8 -> 7 -> 5 -> 3
    const std::string ahead = c.Shown();
    ASSERT_LT(std::stoi(ahead), 12);
    // A real 12 above the shown number does not raise it, but puts off the next step: it comes 1.5
    // s later, between the 1.49 and 1.51 s tried here.
    c.view.UpdateBingoCallsLeft(12);
    EXPECT_EQ(c.Shown(), ahead);
    c.Run(1.49);
    EXPECT_EQ(c.Shown(), ahead);
    c.Run(0.02);
    EXPECT_LT(std::stoi(c.Shown()), std::stoi(ahead));
    c.view.UpdateBingoCallsLeft(1);
    EXPECT_EQ(c.Shown(), "1");
}

TEST(BingoCallsLeftView, NoMaximumShowsEachCountAsItComes) {
    CounterFixture c;
    // Without a maximum there is no share to work out a step or a colour from, so the counter
    // neither runs down nor leaves its first state.
    c.view.Show(0);
    for (int real : {7, 3, 1}) {
        c.view.UpdateBingoCallsLeft(real);
        EXPECT_EQ(c.Shown(), std::to_string(real));
    }
    c.Run(3);
    EXPECT_EQ(c.Shown(), "1");
    EXPECT_EQ(c.view.CurrentState(), State::Appear);
    EXPECT_THROW(c.view.SetState(static_cast<State>(9)), std::out_of_range);
}

TEST(BingoCallsLeftView, HidingStopsTheStepDown) {
    CounterFixture c;
    c.view.Show(100);
    c.view.UpdateBingoCallsLeft(10);
    c.view.Object().SetActive(false);
    // Three seconds are well past the first step, which would be due after one.
    c.Run(3);
    EXPECT_EQ(c.Shown(), "10");
}

std::shared_ptr<FakeCardViewModel> CardWithCells() {
    auto card = std::make_shared<FakeCardViewModel>();
    card->cells.assign(25, 1);
    return card;
}

TEST(CardsInfoView, CurrentCardsBeforeTheFirstBallAndNextRoundsDuringARoundWithout) {
    Testing::InfoViewFixture f;
    CardsInfoView& view = f.Add("GRP_CardsInfo", {0, 0}, BuildCardsInfo);
    const auto shownCards = [&] {
        int shown = 0;
        for (const auto& card : view._cards) {
            shown += card->ActiveSelf() ? 1 : 0;
        }
        return shown;
    };
    EXPECT_FALSE(view.Object().ActiveSelf());
    f.round->cards.Add(CardWithCells());
    f.round->cards.Add(CardWithCells());
    f.f.driver.RunFor(TimeSpan::FromSeconds(1.2));
    EXPECT_FALSE(view.Object().ActiveSelf());
    // 1.2 + 0.15 = 1.35 s, so the delay before the panel appears ends between these two times.
    f.f.driver.RunFor(TimeSpan::FromSeconds(0.15));
    EXPECT_TRUE(view.Object().ActiveSelf());
    EXPECT_EQ(shownCards(), 2);

    Framework::LogCapture console;
    f.game->SetGameState(BingoClient::GameState::InGame);
    EXPECT_TRUE(console.Contains("GameStateChanged"));
    EXPECT_FALSE(view.Object().ActiveSelf());

    f.round->cards.Clear();
    f.round->scheduledRoundCardsCount = 3;
    f.f.driver.RunFor(TimeSpan::FromSeconds(1.35));
    EXPECT_TRUE(view.Object().ActiveSelf());
    EXPECT_EQ(shownCards(), 3);
    f.game->SetGameState(BingoClient::GameState::WaitingToStart);
    EXPECT_FALSE(view.Object().ActiveSelf());
}

}  // namespace
}  // namespace Tovak::BingoClient
