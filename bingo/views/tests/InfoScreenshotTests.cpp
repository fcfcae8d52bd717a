#include <gtest/gtest.h>

#include <string>

#include "bingo/contracts/fakes/FakeCardViewModel.h"
#include "bingo/views/info/BallCallsHistoryTemplate.h"
#include "bingo/views/info/BallCallsHistoryView.h"
#include "bingo/views/info/BingoCallsLeftView.h"
#include "bingo/views/info/CardsInfoView.h"
#include "bingo/views/info/InfoTemplates.h"
#include "bingo/views/info/NextRoundInfoView.h"
#include "bingo/views/info/NextRoundView.h"
#include "bingo/views/tests/HeadlessShot.h"
#include "bingo/views/tests/InfoViewFixture.h"
#include "framework/time/DateTimeHelper.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;

// The round information drawn headless at 1080 x 1920 over the round screen.
struct InfoScreenshotFixture : Testing::InfoViewFixture {
    Testing::HeadlessShot shot{f.world};
    BallCallsHistoryView& balls = Add("GRP_BallCalls", {0, 1.25f}, BuildBallCallsHistory);
    NextRoundView& countdown = Add("GRP_NextRound", {-1.3f, -0.8f}, BuildNextRound);
    BingoCallsLeftView& counter = Add("GRP_BingosLeft", {3.95f, -0.8f}, BuildBingoCallsLeft);

    void Shoot(const std::string& name) { shot.Shoot(name); }
};

TEST(RoundInfoScreenshots, CountdownBeforeTheRound) {
    InfoScreenshotFixture s;
    s.counter.Object().SetActive(false);
    s.Add("GRP_CardsInfo", {3.85f, -0.8f}, BuildCardsInfo);
    for (int card = 0; card < 3; ++card) {
        auto model = std::make_shared<FakeCardViewModel>();
        model->cells.assign(25, 1);
        s.round->cards.Add(model);
    }
    s.round->roundStartTime = Framework::DateTimeHelper::UtcServerTime() + TimeSpan::FromSeconds(42.5);
    s.countdown.SetActive(true);
    s.f.driver.RunFor(TimeSpan::FromSeconds(2.5), 30);
    s.Shoot("round-info-countdown");
    EXPECT_EQ(s.countdown._timerText->Text(), "40");
}

TEST(RoundInfoScreenshots, NineBallsAndAYellowCounter) {
    InfoScreenshotFixture s;
    s.countdown.Object().SetActive(false);
    s.counter.Show(40);
    for (int number : {7, 22, 35, 48, 64, 12, 29, 41, 57, 70}) {
        s.Call(number);
        s.f.driver.RunFor(TimeSpan::FromSeconds(0.4), 30);
    }
    s.counter.UpdateBingoCallsLeft(11);
    s.f.driver.RunFor(TimeSpan::FromSeconds(0.5), 30);
    s.Shoot("round-info-balls-and-counter");
    EXPECT_EQ(s.counter.CurrentState(), BingoCallsLeftView::BingoLeftTrigger::StateYellow);
}

}  // namespace
}  // namespace Tovak::BingoClient
