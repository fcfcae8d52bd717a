// The golden ball drop pop-up over a scripted event: the multiplier stepper and the baskets' values, a drop
// paid or refused and the controls it holds, the rules panel at an event's first opening, headless.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/ViewKit.h"
#include "liveops/contracts/NullLiveOpsServices.h"
#include "liveops/contracts/testing/FakeGoldenBallDropRewardViewModel.h"
#include "liveops/views/goldenball/Ball.h"
#include "liveops/views/goldenball/BoosterBumper.h"
#include "liveops/views/goldenball/GameField.h"
#include "liveops/views/goldenball/GameFieldPicture.h"
#include "liveops/views/goldenball/GoldenBallDropPopUpTemplate.h"
#include "liveops/views/goldenball/GoldenBallDropPopupView.h"
#include "liveops/views/goldenball/GoldenBallEventFinishedPopUpTemplate.h"
#include "liveops/views/goldenball/GoldenBallEventFinishedPopupView.h"
#include "liveops/views/goldenball/WinField.h"
#include "liveops/views/tests/EventViewsFixture.h"
#include "liveops/views/tests/GoldenBallDropPopUpFixture.h"
#include "platform/core/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/RenderTesting.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CellPrize.pb.h"
#include "protocol/common/GoldenBallBumper.pb.h"
#include "protocol/common/GoldenBallEventFinishedRewardData.pb.h"
#include "protocol/common/GoldenBallMilestone.pb.h"

namespace Tovak::Views {
namespace {

using Application::IGoldenBallDropViewModel;
using Testing::EventModel;
using GoldenBallDropPopUpTest = Testing::GoldenBallDropPopUpFixture;

TEST_F(GoldenBallDropPopUpTest, TheMultiplierStepsThroughItsListAndScalesTheBasketsAndTheCost) {
    GoldenBallDropPopupView& view = Open();
    EXPECT_EQ(view._multiplierText->Text(), "x1");
    EXPECT_EQ(BasketTexts(view), (std::vector<std::string>{"1", "5", "10", "20", "10", "5", "1"}));
    EXPECT_EQ(view._dropCostText->Text(), "A drop costs 3");
    EXPECT_EQ(view._balanceText->Text(), "40");
    view._multiplierButton->OnClick().Raise();
    view._multiplierButton->OnClick().Raise();
    Wait(0.05);
    EXPECT_EQ(view._multiplierText->Text(), "x5");
    EXPECT_EQ(BasketTexts(view), (std::vector<std::string>{"5", "25", "50", "100", "50", "25", "5"}));
    EXPECT_EQ(view.Field().WinFields()[3]->Value(), 100) << "the board scores what it shows";
    EXPECT_EQ(view._dropCostText->Text(), "A drop costs 15");
    view._multiplierButton->OnClick().Raise();
    Wait(0.05);
    EXPECT_EQ(view._multiplierText->Text(), "x1");
    EXPECT_EQ(BasketTexts(view)[3], "20");
}

// The pop-up's context binds its ball pool (the session's has none): one drop's worth made with it, inside
// the board's physics, and reused by the next drop.
TEST_F(GoldenBallDropPopUpTest, ThePopUpsOwnContextPoolsItsBalls) {
    GoldenBallDropPopupView& view = Open();
    ASSERT_NE(popUpContext, nullptr);
    const auto pool = popUpContext->Container().Resolve<Ball::Pool>();
    EXPECT_EQ(container.TryResolve<Ball::Pool>(), nullptr);
    EXPECT_EQ(view.Field().Balls(), pool.get());
    EXPECT_EQ(pool->NumTotal(), 3) << "balls per drop";
    view._dropBallButtons[0]->OnClick().Raise();
    Wait(0.35);
    ASSERT_EQ(pool->Active().size(), 3u);
    EXPECT_EQ(pool->Active()[0]->Object().Parent(), &view.Field()._ballsContainer->Object());
    Wait(10);
    model->onGameReset.Raise(false);
    view._dropBallButtons[1]->OnClick().Raise();
    Wait(0.35);
    EXPECT_EQ(pool->Active().size(), 3u);
    EXPECT_EQ(pool->NumTotal(), 3) << "no new ball once the pool is warm";
}

// A slot given a bumper that is full already shows it full and pays it once after the cooldown, then takes
// the next free bumper (none here).
TEST_F(GoldenBallDropPopUpTest, ABumperThatComesFullPaysAfterItsCooldown) {
    model->bumpers[1]->set_points(10);
    GoldenBallDropPopupView& view = Open();
    BoosterBumper& bumper = *view.Field().BumperViews()[1];
    int paid = 0;
    auto connection = bumper.RewardCollected().Connect([&](const Api::GoldenBallBumper&) { ++paid; });
    EXPECT_FLOAT_EQ(bumper.Progress(), 1);
    EXPECT_TRUE(bumper.IsBusy());
    Shoot("golden-ball-bumper-paying");
    Wait(0.6);
    EXPECT_EQ(paid, 0);
    Wait(0.2);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(bumper.Bumper(), nullptr);
    Wait(2);
    EXPECT_EQ(paid, 1);
}

TEST_F(GoldenBallDropPopUpTest, ARefusedDropEnablesTheControlsAgainAndDropsNothing) {
    model->balance = 5;
    model->multiplierIndex = 1;
    GoldenBallDropPopupView& view = Open();
    view._dropBallButtons[1]->OnClick().Raise();
    EXPECT_EQ(model->drops, 1);
    Wait(1);
    EXPECT_EQ(view._balanceText->Text(), "5");
    EXPECT_EQ(Controls(view), std::vector<bool>(6, true));
    EXPECT_EQ(view.Picture().ShownBalls(), 0);
    EXPECT_TRUE(view.Field().Balls()->Active().empty());
}

TEST_F(GoldenBallDropPopUpTest, AGrantedDropHoldsTheControlsUntilTheServiceEndsIt) {
    model->balance = 6;
    model->multiplierIndex = 1;
    GoldenBallDropPopupView& view = Open();
    view._dropBallButtons[2]->OnClick().Raise();
    EXPECT_EQ(view._balanceText->Text(), "0") << "the service's balance, lowered before the balls fall";
    EXPECT_EQ(Controls(view), std::vector<bool>(6, false));
    Wait(0.35);
    EXPECT_EQ(view.Field().Balls()->Active().size(), 3u);
    EXPECT_EQ(view.Picture().ShownBalls(), 3);
    Wait(0.5);
    Shoot("golden-ball-drop");
    Wait(10);
    EXPECT_EQ(model->landed.size(), 3u) << "every ball landed or was taken off";
    EXPECT_EQ(view.Picture().ShownBalls(), 0);
    EXPECT_EQ(Controls(view), std::vector<bool>(6, false)) << "only the service ends a drop";
    model->onGameReset.Raise(false);
    EXPECT_EQ(Controls(view), std::vector<bool>(6, true));
    EXPECT_EQ(*rewards->calls, std::vector<std::string>{"CollectPendingRewards"}) << "no bumper completed";
}

// The opening collects what waits; a drop whose bumpers completed collects their rewards as it ends; a
// bumper's payout reaches the balance 0.6 s later, when its tokens have flown.
TEST_F(GoldenBallDropPopUpTest, RewardsAreCollectedAsTheyFallDueAndABumpersPayoutShowsInTheBalanceLater) {
    GoldenBallDropPopupView& view = Open();
    EXPECT_EQ(*rewards->calls, std::vector<std::string>{"CollectPendingRewards"});
    view._dropBallButtons[0]->OnClick().Raise();
    model->balance += 3;
    BoosterBumper& bumper = *view.Field().BumperViews()[0];
    Api::GoldenBallBumper paid = *bumper.Bumper();
    paid.mutable_payout()->set_item_id(Api::GoldenBallTokens);
    paid.mutable_payout()->set_amount(3);
    bumper.RewardCollected().Raise(paid);
    Wait(0.5);
    EXPECT_EQ(view._balanceText->Text(), "37");
    Wait(0.15);
    EXPECT_EQ(view._balanceText->Text(), "40");
    model->onGameReset.Raise(true);
    EXPECT_EQ(*rewards->calls, (std::vector<std::string>{"CollectPendingRewards", "CollectBumpersRewards"}));
    EXPECT_EQ(Controls(view), std::vector<bool>(6, true));
}

TEST_F(GoldenBallDropPopUpTest,
       AnEventsFirstOpeningShowsTheRulesUntilThePlayerStartsAndTheInfoButtonShowsThemAgain) {
    model->introSeen = false;
    GoldenBallDropPopupView& view = Open();
    EXPECT_TRUE(model->introSeen);
    ASSERT_TRUE(view._infoPanel->Object().ActiveSelf());
    EXPECT_EQ(view._infoPanel->_buttonText->Text(), "LET\xE2\x80\x99S DROP!");
    EXPECT_FALSE(view._closeButton->Interactable());
    Shoot("golden-ball-intro");
    view._closeInfoButton->OnClick().Raise();
    EXPECT_FALSE(view._infoPanel->Object().ActiveSelf());
    EXPECT_TRUE(view._closeButton->Interactable());
    view._infoButton->OnClick().Raise();
    EXPECT_TRUE(view._infoPanel->Object().ActiveSelf());
    EXPECT_EQ(view._infoPanel->_buttonText->Text(), "BACK");
    EXPECT_FALSE(view._closeButton->Interactable());

    // The next opening of the same event goes straight to the board.
    GoldenBallDropPopupView& again = Open();
    EXPECT_FALSE(again._infoPanel->Object().ActiveSelf());
    EXPECT_TRUE(again._closeButton->Interactable());
}

TEST_F(GoldenBallDropPopUpTest, ClosingTellsTheServiceOnce) {
    GoldenBallDropPopupView& view = Open();
    view._closeButton->OnClick().Raise();
    view._closeButton->OnClick().Raise();
    Wait(0.5);
    EXPECT_EQ(model->closed, 1);
}

// The event's end: the converted points as a plain number and the payout in the row; collecting runs the
// collect action once and confirms the pop-up.
TEST_F(GoldenBallDropPopUpTest, TheFinishedPopUpShowsTheConvertedPointsAndThePayoutAndCollectsOnce) {
    Api::BonusReward reward;
    reward.mutable_golden_ball_event_finished_reward_data()->set_converted_points(12500);
    for (const auto& [item, amount] : {std::pair{Api::Coins, 25000}, std::pair{Api::BingoCredits, 40}}) {
        Api::RewardItem& paid = *reward.add_payout();
        paid.set_item_id(item);
        paid.set_amount(amount);
    }
    auto& view = Instantiate<GoldenBallEventFinishedPopupView>(GoldenBallEventFinishedPopUpTemplate::Build());
    int collected = 0;
    view.SetDoOnCollect([&] {
        ++collected;
        return Rx::Observable<>::ReturnUnit();
    });
    int confirmed = 0;
    Rx::Disposable confirmations = view.ConfirmedAsObservable().Subscribe([&] { ++confirmed; });
    view.SetData(reward);
    view.Open();
    Wait(0.5);
    EXPECT_EQ(view._convertedPointsCount->Text(), "12500");
    EXPECT_EQ(view._rewardView->ActiveRewardsCount, 2);
    Shoot("golden-ball-finished");
    view._confirmButton->OnClick().Raise();
    view._confirmButton->OnClick().Raise();
    Wait(3);
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(view.HasCollected());
    EXPECT_EQ(confirmed, 1) << "the collection confirms the pop-up, which closes it";
}

// The pop-up's dimmer covers the whole screen at the players' window and at the reference screen: the screen
// under it (white here) shows beside the panel at most a fifth as bright (the dimmer's 80%), to the edges.
TEST_F(GoldenBallDropPopUpTest, TheDimmerCoversTheWholeScreenAtTheWindowsSize) {
    Engine::RectTransform& under = Backdrop("LOBBY");
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{972, 1728}}) {
        screen.Resize(width, height);
        under.Object().GetComponent<Engine::Image>()->SetColor(Engine::Color::White());
        GoldenBallDropPopupView& view = Open();
        const Application::Views::Testing::Box dim =
            Application::Views::Testing::BoxOf(*view.Object().Find("Backdrop"));
        EXPECT_NEAR(dim.left, 0, 0.5f) << width;
        EXPECT_NEAR(dim.bottom, 0, 0.5f) << width;
        EXPECT_NEAR(dim.right, width, 0.5f) << width;
        EXPECT_NEAR(dim.top, height, 0.5f) << width;
        EXPECT_LE(Engine::Testing::BrightestAtSides(screen.Pixels(), width, height), 80)
            << width << " x " << height;
        under.Object().GetComponent<Engine::Image>()->SetColor(Framework::ViewKit::Palette::Background);
        Shoot("golden-ball-dimmed-" + std::to_string(width));
        view.Object().Destroy();
        Wait(0.1);
    }
}

}  // namespace
}  // namespace Tovak::Views
